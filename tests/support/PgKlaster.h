#pragma once
// A throwaway PostgreSQL cluster for the tests: initdb into a folder owned by
// an unprivileged user, the server listening only on a Unix socket in that
// folder. A ctest run starts one for all test programs (trv_pg_klaster, a
// fixture of ctest) and stops it at the end; a test program run on its own
// starts its own on first use and stops it when it ends. Without the
// server's programs it does not start and says why, and the tests that need
// it skip with that reason.
#include <string>
#include <vector>

namespace trvtest {

// Starts a cluster in the folder (created, or emptied of an old one);
// false with the reason when it cannot.
bool UruchomKlasterPg(const std::string& katalog, std::string& powod);
// Stops the cluster of the folder and removes the folder.
void ZatrzymajKlasterPg(const std::string& katalog);
// The address of a database of the cluster in the folder.
std::string AdresKlastraPg(const std::string& katalog, const std::string& baza);
// Builds the database of the schema from which the tests copy theirs.
void UtworzWzorPg(const std::string& katalog, const std::string& katalogSchematu);

class PgKlaster {
public:
  // The program's cluster: the run's shared one, else its own (started now
  // if not yet).
  static PgKlaster& Wspolny();
  bool Dziala() const { return dziala_; }
  // Why it does not run.
  const std::string& Powod() const { return powod_; }
  // A new empty database of this process (the name gets the process id);
  // answers its address.
  std::string NowaBaza(const std::string& nazwa);
  // A new database with the schema from schema/, a copy of the one built
  // once; answers its address.
  std::string NowaBazaZeSchematem(const std::string& nazwa);

  ~PgKlaster();

private:
  PgKlaster();
  bool dziala_ = false, wlasny_ = false, wzor_ = false;
  std::string powod_, katalog_;
  // The databases this process made (dropped at its end).
  std::vector<std::string> bazy_;
};

}  // namespace trvtest

// Skips the test when the program's cluster does not run.
#define TRV_WYMAGA_POSTGRESQL()                                                  \
  do {                                                                           \
    if (!::trvtest::PgKlaster::Wspolny().Dziala())                               \
      GTEST_SKIP() << "PostgreSQL: " << ::trvtest::PgKlaster::Wspolny().Powod(); \
  } while (0)
