#include "tests/support/TestDb.h"

#include "tests/support/PgKlaster.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvschema.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

namespace trvtest {

namespace {

// On the server every test of the program skips when the cluster does not run.
class SerwerTestow : public ::testing::Environment {
public:
  void SetUp() override {
    if (!PgKlaster::Wspolny().Dziala()) GTEST_SKIP() << "PostgreSQL: " << PgKlaster::Wspolny().Powod();
  }
};

const bool zarejestrowany = [] {
  if (TestyNaSerwerze()) ::testing::AddGlobalTestEnvironment(new SerwerTestow);
  return true;
}();

// The tests that do not run on the server, each with its reason: lines
// "pattern reason" of tests/support/PominieteNaSerwerze.txt (a pattern as
// gtest's filter takes it, "Suite.Test" or "Suite.*").
const std::vector<std::pair<std::string, std::string>>& Pominiete() {
  static const std::vector<std::pair<std::string, std::string>> lista = [] {
    std::vector<std::pair<std::string, std::string>> l;
    std::ifstream f(SourceDir() / "tests" / "support" / "PominieteNaSerwerze.txt");
    std::string linia;
    while (std::getline(f, linia)) {
      if (linia.empty() || linia[0] == '#') continue;
      const size_t spacja = linia.find(' ');
      if (spacja == std::string::npos) continue;
      l.emplace_back(linia.substr(0, spacja), linia.substr(spacja + 1));
    }
    return l;
  }();
  return lista;
}

// Skips the running test when the list names it (its body does not run when
// this is called from its fixture's SetUp).
void PominNaSerwerze() {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!t) return;
  const std::string nazwa = std::string(t->test_suite_name()) + "." + t->name();
  for (const auto& [wzor, powod] : Pominiete())
    if (fnmatch(wzor.c_str(), nazwa.c_str(), 0) == 0) GTEST_SKIP() << "Na serwerze: " << powod;
}

}  // namespace

bool TestyNaSerwerze() {
  const char* s = std::getenv("TRV_TEST_SILNIK");
  return s && std::strcmp(s, "postgresql") == 0;
}

std::string CreateTestDatabase(const std::filesystem::path& dir, const std::string& name) {
  (void)zarejestrowany;
  // The programs under test sign in as the administrator of the new database.
  TTRVBazaDanych::UstawZalogowanego("admin");
  if (TestyNaSerwerze()) {
    PominNaSerwerze();
    static int numer = 0;
    return PgKlaster::Wspolny().NowaBazaZeSchematem("t" + std::to_string(++numer));
  }
  const std::string path = (dir / name).string();
  TRVUtworzBaze(path, (SourceDir() / "schema").string());
  return path;
}

bool PolaczZNowaBaza(const std::filesystem::path& dir, std::string& dbPath, std::unique_ptr<TTRVBazaDanych>& baza) {
  dbPath = CreateTestDatabase(dir);
  baza = std::make_unique<TTRVBazaDanych>(4, "test");
  return baza->Polacz(dbPath, 3, "", "", false);
}

void Natywnie(TTRVBazaDanych& baza, const std::string& sql) {
  auto* plik = dynamic_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie());
  if (plik)
    plik->ExecuteNative(sql);
  else
    baza.ExecSQLSkrypt(sql);
}

void DbTest::SetUp() {
  TrvTest::SetUp();
  unsetenv("TRV_USER");
  unsetenv("TRV_DB");
  PolaczZNowaBaza(tmp.Path(), dbPath, baza);
}

void DbTest::TearDown() {
  baza.reset();
  TrvTest::TearDown();
}

}  // namespace trvtest
