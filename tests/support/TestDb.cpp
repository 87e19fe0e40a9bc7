#include "tests/support/TestDb.h"

#include "trvdb/Trvschema.h"

#include <cstdlib>

namespace trvtest {

std::string CreateTestDatabase(const std::filesystem::path& dir, const std::string& name) {
  // The programs under test sign in as the administrator of the new database.
  TTRVBazaDanych::UstawZalogowanego("admin");
  const std::string path = (dir / name).string();
  TRVUtworzBaze(path, (SourceDir() / "schema").string());
  return path;
}

void DbTest::SetUp() {
  TrvTest::SetUp();
  unsetenv("TRV_USER");
  unsetenv("TRV_DB");
  dbPath = CreateTestDatabase(tmp.Path());
  baza = std::make_unique<TTRVBazaDanych>(4, "test");
  baza->Polacz(dbPath, 3, "", "", false);
}

void DbTest::TearDown() {
  baza.reset();
  TrvTest::TearDown();
}

}  // namespace trvtest
