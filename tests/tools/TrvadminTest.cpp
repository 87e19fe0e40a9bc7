// trvadmin create: a new database from the schema files, never over a file.
#include "tests/support/TestDb.h"
#include "trvdb/Trvexcep.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

class Trvadmin : public trvtest::TrvTest {
protected:
  int Run(const std::string& args) {
    const std::string cmd = std::string(TRVADMIN) + " " + args + " > " + tmp.File("out.txt") + " 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string Output() { return trvtest::ReadFile(tmp.File("out.txt")); }
};

TEST_F(Trvadmin, CreateBuildsADatabaseWithItsAdministrator) {
  unsetenv("TRV_SCHEMA_DIR");
  const std::string db = tmp.File("nowa.db");
  ASSERT_EQ(Run("create " + db), 0) << Output();
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "admin", "", false));
  EXPECT_EQ(baza.GetUprawnienia()->GetCount(), 95);
}

TEST_F(Trvadmin, CreateRefusesAnExistingFile) {
  const std::string db = tmp.File("jest.db");
  trvtest::WriteFile(db, "cudze dane");
  EXPECT_EQ(Run("create " + db), 1);
  EXPECT_NE(Output().find("Plik już istnieje"), std::string::npos) << Output();
  EXPECT_EQ(trvtest::ReadFile(db), "cudze dane");
  EXPECT_EQ(Run("create"), 2);
  EXPECT_EQ(Run("drop " + db), 2);
}

TEST_F(Trvadmin, SchemaFilesRunInNameOrderAndAFailureLeavesNoFile) {
  const auto dir = tmp.Path() / "schema";
  std::filesystem::create_directories(dir);
  trvtest::WriteFile((dir / "10-dok.sql").string(), "INSERT INTO Konfig (ParGrupa, ParNazwa) VALUES ('a', 'b');\n");
  trvtest::WriteFile((dir / "00-core.sql").string(),
                     "CREATE TABLE Konfig (ParGrupa TEXT COLLATE PL, ParNazwa TEXT COLLATE PL);\n");
  setenv("TRV_SCHEMA_DIR", dir.c_str(), 1);
  EXPECT_EQ(Run("create " + tmp.File("a.db")), 0) << Output();
  trvtest::WriteFile((dir / "20-blad.sql").string(), "CREATE TABLE Konfig (x);\n");
  EXPECT_EQ(Run("create " + tmp.File("b.db")), 1);
  EXPECT_NE(Output().find("already exists"), std::string::npos) << Output();
  EXPECT_FALSE(std::filesystem::exists(tmp.File("b.db")));
  unsetenv("TRV_SCHEMA_DIR");
}

}  // namespace
