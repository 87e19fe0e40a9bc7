// The extension trvpl: a plain SQLite connection (the library's C API, as
// the sqlite3 shell uses it) and the shell itself read the programs'
// database in the same Polish order and with the same LIKE as the programs'
// own connection.
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/tools/ProgramTest.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Wiersze = std::vector<std::string>;

// Reads the same table by two routes, a plain sqlite3 handle and the programs' TTRVBazaDanych.
// Both Kolumna overloads return a list of strings, so one expected list can serve for either
// route.
class Trvpl : public trvtest::ProgramTest {
protected:
  // A plain connection with or without the extension.
  struct Polaczenie {
    sqlite3* db = nullptr;
    // Runs after a failed open as well: sqlite3_open_v2 can leave a handle that still has to be
    // closed, and closing a null one does nothing.
    ~Polaczenie() { sqlite3_close_v2(db); }
  };
  std::unique_ptr<Polaczenie> Otworz(const std::string& plik, bool zRozszerzeniem) {
    auto p = std::make_unique<Polaczenie>();
    // No SQLITE_OPEN_CREATE, so a wrong path gives an error and not a new empty database. EXPECT
    // is used because ASSERT needs a function returning void.
    EXPECT_EQ(sqlite3_open_v2(plik.c_str(), &p->db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    if (zRozszerzeniem) {
      // Loading is off by default in SQLite. This switch opens only the C call, not the SQL
      // function load_extension(), and must come before the load.
      EXPECT_EQ(sqlite3_db_config(p->db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 1, nullptr), SQLITE_OK);
      char* blad = nullptr;
      EXPECT_EQ(sqlite3_load_extension(p->db, TRVPL, nullptr, &blad), SQLITE_OK) << (blad ? blad : "");
      sqlite3_free(blad);
    }
    return p;
  }
  // The first column of every row; the engine's message when it fails.
  static Wiersze Kolumna(sqlite3* db, const std::string& sql, std::string* blad = nullptr) {
    Wiersze w;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    // A failed prepare keeps its code in rc, skips the loop and ends in the same check as a failed
    // step; st is then null, which sqlite3_finalize accepts.
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      // The text belongs to the statement and lasts only until the next step, so it is copied
      // here.
      w.push_back(t ? reinterpret_cast<const char*>(t) : "NULL");
    }
    if (rc != SQLITE_DONE) {
      if (blad) *blad = sqlite3_errmsg(db);
      else ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return w;
  }
  static Wiersze Kolumna(TTRVBazaDanych& baza, const std::string& sql) {
    TKMQuery q;
    // Qualified, since the fixture's own Otworz hides the helper's name.
    trvtest::Otworz(q, baza, sql);
    Wiersze w;
    for (; !q.GetEof(); q.Next()) w.push_back(q.GetField(0)->GetAsString());
    return w;
  }
};

TEST_F(Trvpl, APlainConnectionReadsInPolishOrderAndMatchesTheProgramsLike) {
  const std::string db = tmp.File("trv.db");
  ASSERT_EQ(Uruchom(std::string(TRVADMIN) + " create " + db), 0) << Output();
  {
    auto bez = Otworz(db, false);
    std::string blad;
    // The query names no collation: PL comes from the column, so without the extension even
    // preparing the sort fails.
    Kolumna(bez->db, "select Nazwa from Kontrahent order by Nazwa", &blad);
    EXPECT_EQ(blad, "no such collation sequence: PL");
  }
  auto p = Otworz(db, true);
  int id = 0;
  for (const char* n : {"Bcd", "Łódź", "Ąbc", "lublin", "Abc", "Żuraw", "Źródło", "Zebra", "100% pewności",
                        "Młyn_Kłos", "ćma", "Cebula  "})
    Kolumna(p->db, "insert into Kontrahent (KontrId, Nazwa) values (" + std::to_string(++id) + ", '" + n + "')");
  EXPECT_EQ(Kolumna(p->db, "select Nazwa from Kontrahent order by Nazwa"),
            (Wiersze{"100% pewności", "Abc", "Ąbc", "Bcd", "Cebula  ", "ćma", "lublin", "Łódź", "Młyn_Kłos", "Zebra",
                     "Źródło", "Żuraw"}));
  // Equality under the collation: case and trailing blanks do not count.
  EXPECT_EQ(Kolumna(p->db, "select Nazwa from Kontrahent where Nazwa = 'ŁÓDŹ'"), Wiersze{"Łódź"});
  EXPECT_EQ(Kolumna(p->db, "select Nazwa from Kontrahent where Nazwa = 'cebula'"), Wiersze{"Cebula  "});

  // LIKE answers as on the programs' connection, pattern by pattern.
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  // Brackets go beyond SQLite's own LIKE. "%[_]%" finds only the name with an underscore, while
  // "%_%" would match any name that is not empty.
  const struct {
    const char* wzorzec;
    Wiersze oczekiwane;
  } wzorce[] = {
      {"ł%", {"Łódź"}},
      {"%Ą%", {"Ąbc"}},
      // Ranges run in the letter order: Ć comes after C, Ź and Ż after Z.
      {"[a-c]%", {"Abc", "Ąbc", "Bcd", "Cebula  "}},
      {"[^a-z]%", {"100% pewności", "Źródło", "Żuraw"}},
      {"100[%]%", {"100% pewności"}},
      {"%[_]%", {"Młyn_Kłos"}},
      {"_ł%", {"Młyn_Kłos"}},
      {"LUBLIN", {"lublin"}},
      {"[źż]%", {"Źródło", "Żuraw"}},
  };
  for (const auto& w : wzorce) {
    const std::string sql =
        std::string("select Nazwa from Kontrahent where Nazwa like '") + w.wzorzec + "' order by Nazwa";
    EXPECT_EQ(Kolumna(p->db, sql), w.oczekiwane) << w.wzorzec;
    EXPECT_EQ(Kolumna(baza, sql), w.oczekiwane) << w.wzorzec;
  }
  // The escape makes the middle percent sign literal: anything, a %, then anything.
  EXPECT_EQ(Kolumna(p->db, "select Nazwa from Kontrahent where Nazwa like '%!%%' escape '!'"),
            Wiersze{"100% pewności"});
  baza.Odlacz();
}

TEST_F(Trvpl, TheShellListsTheDemoSuppliersInTheProgramsOrder) {
  ASSERT_STRNE(SQLITE3_SHELL, "") << "brak programu sqlite3 (scripts/deps go instaluje)";
  const std::string db = tmp.File("demo.db");
  ASSERT_EQ(Uruchom(std::string(TRVADMIN) + " demo " + db), 0) << Output();
  const std::string zapytanie = "select Nazwa from Kontrahent order by Nazwa";
  EXPECT_NE(Uruchom(std::string(SQLITE3_SHELL) + " " + db + " '" + zapytanie + "'"), 0);
  EXPECT_NE(Output().find("no such collation sequence: PL"), std::string::npos) << Output();

  // -cmd loads the extension before the query runs. The inner quotes keep .load and its path one
  // argument, so neither the path nor the query may hold an apostrophe.
  ASSERT_EQ(Uruchom(std::string(SQLITE3_SHELL) + " -cmd '.load " + TRVPL + "' " + db + " '" + zapytanie + "'"), 0)
      << Output();
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  std::string oczekiwane;
  for (const std::string& n : Kolumna(baza, zapytanie)) oczekiwane += n + "\n";
  baza.Odlacz();
  // Two empty lists would compare equal, so the demo must first yield at least 100 bytes of names.
  EXPECT_GE(oczekiwane.size(), 100u);
  EXPECT_EQ(Output(), oczekiwane);
}

}  // namespace
