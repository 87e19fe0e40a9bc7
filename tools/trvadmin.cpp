// trvadmin: administers the programs' databases.
//   trvadmin create FILE   builds a new database from the schema files
//   trvadmin demo FILE     builds one and fills it with the demo data
#include "tools/Trvdemo.h"
#include "trvdb/Trvschema.h"
#include "qx7tools/Mexcept.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage() {
  std::cerr << "Użycie: trvadmin create PLIK | trvadmin demo PLIK\n"
               "  create PLIK  tworzy nową bazę danych ze schematu (istniejącego pliku nie nadpisuje)\n"
               "  demo PLIK    tworzy nową bazę danych z danymi przykładowymi (firma, sklepy, dostawcy, faktury)\n"
               "Katalog schematu: $TRV_SCHEMA_DIR, domyślnie "
            << TRV_SCHEMA_DIR << "\n";
  return 2;
}

std::string SchemaDir() {
  if (const char* d = std::getenv("TRV_SCHEMA_DIR"); d && *d) return d;
  return TRV_SCHEMA_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string command = argv[1], file = argv[2];
  try {
    if (command == "create") {
      TRVUtworzBaze(file, SchemaDir());
      std::cout << "Utworzono bazę danych " << file << "\n";
      return 0;
    }
    if (command == "demo") {
      TRVUtworzBazeDemo(file, SchemaDir());
      std::cout << "Utworzono bazę danych z danymi przykładowymi " << file << "\n";
      return 0;
    }
    return Usage();
  } catch (const std::exception& e) {
    EMException::Texts t = EMException::TextsOf(&e);
    std::cerr << "trvadmin: " << (t.code.empty() ? "" : t.code + ": ") << t.message << "\n";
    if (!t.description.empty()) std::cerr << t.description << "\n";
    return 1;
  }
}
