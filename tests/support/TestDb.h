#pragma once
// A real database for tests: built from schema/ in the test's temporary
// folder, with a database object connected to it as the administrator.
// With TRV_TEST_SILNIK=postgresql in the environment every such database is
// a database of the run's PostgreSQL cluster instead (PgKlaster), built from
// the same schema: the same tests then run on the server.
#include "tests/support/TestSupport.h"
#include "trvdb/Trvbaza.h"

#include <memory>
#include <string>

namespace trvtest {

// Whether the tests' databases are on the server (TRV_TEST_SILNIK=postgresql).
bool TestyNaSerwerze();

// Builds a fresh database from schema/ at dir/name (on the server: a new
// database of the cluster); answers its path (its address). From then on the
// sign-in stands for its administrator "admin".
std::string CreateTestDatabase(const std::filesystem::path& dir, const std::string& name = "trv.db");

// A fresh database from schema/ in dir (its path into dbPath) and baza
// connected to it as the administrator; answers whether it connected.
bool PolaczZNowaBaza(const std::filesystem::path& dir, std::string& dbPath, std::unique_ptr<TTRVBazaDanych>& baza);

// A script of the test's own in SQLite's text (tables and triggers of the
// schema's shape, "insert or ignore"): on the file as SQLite takes it, on the
// server through the connection's translation.
void Natywnie(TTRVBazaDanych& baza, const std::string& sql);

// Base fixture: a fresh database (dbPath) and baza connected to it.
class DbTest : public TrvTest {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
};

}  // namespace trvtest

// Skips a test that needs the database file itself (its pages, its file
// name, the SQLite library on it) when the tests run on the server.
#define TRV_TYLKO_PLIK(powod)                                                     \
  do {                                                                            \
    if (::trvtest::TestyNaSerwerze()) GTEST_SKIP() << "Tylko na pliku: " << powod; \
  } while (0)
