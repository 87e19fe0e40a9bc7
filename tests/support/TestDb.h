#pragma once
// A real database for tests: built from schema/ in the test's temporary
// folder, with a database object connected to it as the administrator.
#include "tests/support/TestSupport.h"
#include "trvdb/Trvbaza.h"

#include <memory>
#include <string>

namespace trvtest {

// Builds a fresh database from schema/ at dir/name; answers its path. From
// then on the sign-in stands for its administrator "admin".
std::string CreateTestDatabase(const std::filesystem::path& dir, const std::string& name = "trv.db");

// A fresh database from schema/ in dir (its path into dbPath) and baza
// connected to it as the administrator; answers whether it connected.
bool PolaczZNowaBaza(const std::filesystem::path& dir, std::string& dbPath, std::unique_ptr<TTRVBazaDanych>& baza);

// Base fixture: a fresh database (dbPath) and baza connected to it.
class DbTest : public TrvTest {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
};

}  // namespace trvtest
