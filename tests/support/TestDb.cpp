#include "tests/support/TestDb.h"

#include "tests/support/PgKlaster.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvschema.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdio>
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

// A name against gtest's filter ("a:b-c:d", each a pattern).
bool WFiltrze(const std::string& filtr, const std::string& nazwa) {
  auto pasuje = [&nazwa](const std::string& lista) {
    size_t od = 0;
    while (od <= lista.size()) {
      size_t ko = lista.find(':', od);
      if (ko == std::string::npos) ko = lista.size();
      const std::string w = lista.substr(od, ko - od);
      if (!w.empty() && fnmatch(w.c_str(), nazwa.c_str(), 0) == 0) return true;
      od = ko + 1;
    }
    return false;
  };
  const size_t minus = filtr.find('-');
  const std::string tak = minus == std::string::npos ? filtr : filtr.substr(0, minus);
  const std::string nie = minus == std::string::npos ? std::string() : filtr.substr(minus + 1);
  return (tak.empty() || pasuje(tak)) && !pasuje(nie);
}

// On the server the listed tests do not run: each the filter would run is
// told skipped with its reason, and the filter leaves it out.
void WykluczNaSerwerze() {
  if (!TestyNaSerwerze()) return;
  std::string filtr = ::testing::GTEST_FLAG(filter);
  std::string wykluczone;
  const ::testing::UnitTest* u = ::testing::UnitTest::GetInstance();
  for (int i = 0; i < u->total_test_suite_count(); ++i) {
    const ::testing::TestSuite* s = u->GetTestSuite(i);
    for (int j = 0; j < s->total_test_count(); ++j) {
      const std::string nazwa = std::string(s->name()) + "." + s->GetTestInfo(j)->name();
      if (!WFiltrze(filtr, nazwa)) continue;
      for (const auto& [wzor, powod] : Pominiete())
        if (fnmatch(wzor.c_str(), nazwa.c_str(), 0) == 0) {
          std::printf("[  SKIPPED ] %s (na serwerze: %s)\n", nazwa.c_str(), powod.c_str());
          wykluczone += (wykluczone.empty() ? "" : ":") + nazwa;
          break;
        }
    }
  }
  if (wykluczone.empty()) return;
  ::testing::GTEST_FLAG(filter) = filtr + (filtr.find('-') == std::string::npos ? "-" : ":") + wykluczone;
}

const bool zarejestrowany = [] {
  if (TestyNaSerwerze()) ::testing::AddGlobalTestEnvironment(new SerwerTestow);
  PoFlagachTestow = &WykluczNaSerwerze;
  return true;
}();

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
