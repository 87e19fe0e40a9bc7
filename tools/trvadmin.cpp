// trvadmin: administers the programs' databases.
//   trvadmin create FILE   builds a new database from the schema files
//   trvadmin demo FILE     builds one and fills it with the demo data
//   trvadmin demo FILE --documents N
//                          the same firm with N unpaid purchase documents
//   trvadmin admin FILE LOGIN
//                          LOGIN (a system user or a server role) becomes an
//                          administrator of the existing database FILE
// FILE may be a "postgresql://" address of an empty server database. The user
// running trvadmin (on a server: the role it signs in as) becomes the new
// database's administrator.
#include "tools/Trvdemo.h"
#include "trvdb/Trvpolacz.h"
#include "trvdb/Trvschema.h"
#include "qx7tools/Mexcept.h"
#include "vcl/core/SysUtils.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int Usage() {
  std::cerr << "Użycie: trvadmin create PLIK | trvadmin demo PLIK [--documents N] | trvadmin admin PLIK LOGIN\n"
               "  create PLIK  tworzy nową bazę danych ze schematu (istniejącego pliku nie nadpisuje)\n"
               "  demo PLIK    tworzy nową bazę danych z danymi przykładowymi (firma, sklepy, dostawcy, faktury)\n"
               "  --documents N  centrala ma N nierozliczonych dokumentów zakupu u wielu dostawców\n"
               "  admin PLIK LOGIN  użytkownik systemu (na serwerze: rola) LOGIN zostaje administratorem istniejącej bazy\n"
               "PLIK może być adresem pustej bazy na serwerze PostgreSQL: postgresql://użytkownik@serwer/baza\n"
               "  albo host=serwer dbname=baza user=użytkownik\n"
               "Katalog schematu: $TRV_SCHEMA_DIR, domyślnie "
            << TRV_SCHEMA_DIR << "\n";
  return 2;
}

std::string SchemaDir() {
  if (const char* d = std::getenv("TRV_SCHEMA_DIR"); d && *d) return d;
  return TRV_SCHEMA_DIR;
}

// A whole positive number of documents, else 0.
int Dokumentow(const std::string& tekst) {
  if (tekst.empty() || tekst.size() > 7 || tekst.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(tekst);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4 && argc != 5) return Usage();
  const std::string command = argv[1], file = argv[2];
  if ((argc == 4) != (command == "admin")) return Usage();
  int dokumentow = 0;
  if (argc == 5) {
    if (command != "demo" || std::string(argv[3]) != "--documents") return Usage();
    dokumentow = Dokumentow(argv[4]);
    if (dokumentow <= 0) {
      std::cerr << "trvadmin: liczba dokumentów musi być dodatnią liczbą całkowitą (do 9999999): " << argv[4] << "\n";
      return 2;
    }
  }
  try {
    if (command == "admin") {
      const bool nowy = TRVDodajAdministratora(file, argv[3]);
      std::cout << (nowy ? "Dodano administratora " : "Administratorem jest teraz ") << Trim(argv[3]) << " w bazie "
                << TRVPolaczenieDoPokazania(file) << "\n";
      return 0;
    }
    if (command == "create") {
      TRVUtworzBaze(file, SchemaDir());
      try {
        TRVZarejestrujAdministratora(file);
      } catch (...) {
        if (!TRVCzyAdresSerwera(file)) {
          std::error_code ec;
          for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(file + suffix, ec);
        }
        throw;
      }
      std::cout << "Utworzono bazę danych " << TRVPolaczenieDoPokazania(file) << "\n";
      return 0;
    }
    if (command == "demo") {
      TRVUtworzBazeDemo(file, SchemaDir(), dokumentow);
      std::cout << "Utworzono bazę danych z danymi przykładowymi " << TRVPolaczenieDoPokazania(file) << "\n";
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
