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

bool PolaczZNowaBaza(const std::filesystem::path& dir, std::string& dbPath, std::unique_ptr<TTRVBazaDanych>& baza) {
  dbPath = CreateTestDatabase(dir);
  baza = std::make_unique<TTRVBazaDanych>(4, "test");
  return baza->Polacz(dbPath, 3, "", "", false);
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
