#pragma once
// A throwaway PostgreSQL cluster for one test program: started on first use
// (initdb into a temporary folder owned by an unprivileged user, the server
// listening only on a Unix socket in that folder), stopped and removed when
// the program ends. Without the server's programs it does not start and
// says why, and the tests that need it skip with that reason.
#include <string>

namespace trvtest {

class PgKlaster {
public:
  // The program's cluster (started now if not yet).
  static PgKlaster& Wspolny();
  bool Dziala() const { return dziala_; }
  // Why it does not run.
  const std::string& Powod() const { return powod_; }
  // A new empty database; answers its address.
  std::string NowaBaza(const std::string& nazwa);
  // A new database with the schema from schema/ (a copy of one built on
  // first use); answers its address.
  std::string NowaBazaZeSchematem(const std::string& nazwa);
  std::string Adres(const std::string& baza) const;

  ~PgKlaster();

private:
  PgKlaster();
  bool dziala_ = false, wzor_ = false;
  std::string powod_, katalog_, bin_, uzytkownik_;
};

}  // namespace trvtest

// Skips the test when the program's cluster does not run.
#define TRV_WYMAGA_POSTGRESQL()                                                  \
  do {                                                                           \
    if (!::trvtest::PgKlaster::Wspolny().Dziala())                               \
      GTEST_SKIP() << "PostgreSQL: " << ::trvtest::PgKlaster::Wspolny().Powod(); \
  } while (0)
