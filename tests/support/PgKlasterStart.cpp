// trv_pg_klaster start DIR SCHEMA | stop DIR: the PostgreSQL cluster that a
// ctest run shares among its test programs. A cluster that cannot start is
// no failure: the programs then start their own or skip, and say why.
#include "tests/support/PgKlaster.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const std::string polecenie = argc > 1 ? argv[1] : "";
  if (polecenie == "start" && argc == 4) {
    std::string powod;
    if (!trvtest::UruchomKlasterPg(argv[2], powod)) {
      std::cout << "PostgreSQL nie działa: " << powod << "\n";
      trvtest::ZatrzymajKlasterPg(argv[2]);
      return 0;
    }
    try {
      trvtest::UtworzWzorPg(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::cout << "Schemat na serwerze: " << e.what() << "\n";
      trvtest::ZatrzymajKlasterPg(argv[2]);
      return 1;
    }
    std::cout << "PostgreSQL działa w " << argv[2] << "\n";
    return 0;
  }
  if (polecenie == "stop" && argc == 3) {
    trvtest::ZatrzymajKlasterPg(argv[2]);
    return 0;
  }
  std::cerr << "Użycie: trv_pg_klaster start KATALOG SCHEMAT | stop KATALOG\n";
  return 2;
}
