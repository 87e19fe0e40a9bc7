// trvadmin create: a new database from the schema files, never over a file;
// trvadmin demo: one with the demo data, read back through the real layers.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "export/Dtrvlifk.h"
#include "framework/Kskladn.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Utrvean.h"
#include "qx7data/Kmquery.h"
#include "tools/Trvdemo.h"
#include "tests/support/PgKlaster.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "tests/tools/ProgramTest.h"
#include "trvdb/Trvexcep.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

namespace {

// Runs trvadmin as a separate program and judges it by its exit code, its output and the database
// it leaves, which the tests then open through the application's own classes. In these tests 0
// means done, 1 a refused or failed job and 2 a wrong command line. SprawdzDemo and
// SprawdzTowaryDemo hold the demo data's rules and serve database files and PostgreSQL alike. The
// signed-in name and the environment belong to the whole process, so the tests set them before the
// step that depends on them.
class Trvadmin : public trvtest::ProgramTest {
protected:
  // trvadmin with the arguments.
  int Run(const std::string& args) { return Uruchom(std::string(TRVADMIN) + " " + args); }
};

TEST_F(Trvadmin, CreateBuildsADatabaseWithItsAdministrator) {
  // The child program inherits the environment, so a folder left in this variable would replace
  // the usual schema.
  unsetenv("TRV_SCHEMA_DIR");
  const std::string db = tmp.File("nowa.db");
  // An assertion, as the rest of the test has nothing to open without the database.
  ASSERT_EQ(Run("create " + db), 0) << Output();
  // The user who made it signs in as its administrator; "admin" is nobody.
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  EXPECT_EQ(baza.GetUzId(), 1);
  EXPECT_EQ(baza.GetIdentyfikatorUzytkownika(), TTRVBazaDanych::LoginSystemu());
  // The administrator's full set of rights; the later tests expect the same 95 of an added
  // administrator.
  EXPECT_EQ(baza.GetUprawnienia()->GetCount(), 95);
  TTRVBazaDanych inny(4, "");
  EXPECT_THROW(inny.Polacz(db, 3, "admin", "", false), ETRVBladBazy);
  // Another operating-system user is refused.
  TTRVBazaDanych::UstawZalogowanego("ktos_inny");
  EXPECT_THROW(inny.Polacz(db, 3, "", "", false), ETRVBladBazy);
}

// A firm whose only administrator cannot sign in (his login renamed, or
// he left): whoever may write the database registers another one.
TEST_F(Trvadmin, AdminRegistersAnotherAdministratorOfAnExistingDatabase) {
  // Three logins are tried on one database: a new one, one that an inactive user has, and one
  // differing from it only in letter case. The final counts then show that repeated and refused
  // runs added nothing.
  unsetenv("TRV_SCHEMA_DIR");
  const std::string db = tmp.File("firma.db");
  ASSERT_EQ(Run("create " + db), 0) << Output();
  {
    // The block ends this connection's object before trvadmin is run on the same file.
    TTRVBazaDanych baza(4, "");
    ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
    // kasia starts inactive and with rights 57 and 13 only, so the later run has both something to
    // switch on and something to keep.
    baza.ExecSQLSkrypt("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) values (5, 'kasia', 'Kasia', 0);"
                       "insert into Uprawnienie (UzId, Rodzaj) values (5, 57);"
                       "insert into Uprawnienie (UzId, Rodzaj) values (5, 13)");
  }
  // A new login: a second administrator with every right, as the first.
  ASSERT_EQ(Run("admin " + db + " kierownik"), 0) << Output();
  EXPECT_NE(Output().find("Dodano administratora kierownik"), std::string::npos) << Output();
  // Polacz is given no login, so the name set here decides who signs in; it has to be set before
  // connecting.
  TTRVBazaDanych::UstawZalogowanego("kierownik");
  {
    TTRVBazaDanych baza(4, "");
    ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
    EXPECT_EQ(baza.GetIdentyfikatorUzytkownika(), "kierownik");
    EXPECT_EQ(baza.GetUprawnienia()->GetCount(), 95);
    EXPECT_EQ(trvtest::Wiersze(baza, "select count(*) from Uzytkownik where Identyfikator = 'kierownik'", "; ", ""),
              "1");
    // The rows are joined with "; ", so a second log entry for this table would show as "131; 131"
    // and fail.
    EXPECT_EQ(trvtest::Wiersze(baza, "select Kod from RejestrZmian where Tabela = 2 order by RzId", "; ", ""), "131");
  }
  // A user of that login: active again, with 0 and 60 beside his rights.
  ASSERT_EQ(Run("admin " + db + " kasia"), 0) << Output();
  TTRVBazaDanych::UstawZalogowanego("kasia");
  {
    TTRVBazaDanych baza(4, "");
    ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
    // Number 5 is the row inserted above: the user was taken up again, not added a second time.
    EXPECT_EQ(baza.GetUzId(), 5);
    EXPECT_EQ(trvtest::Wiersze(baza, "select Rodzaj from Uprawnienie where UzId = 5 order by Rodzaj", ",", ""),
              "0,13,57,60");
  }
  // Run again, nothing more.
  ASSERT_EQ(Run("admin " + db + " kasia"), 0) << Output();
  // Letter case alone does not make another user; no database, no file.
  EXPECT_EQ(Run("admin " + db + " Kasia"), 1);
  EXPECT_NE(Output().find("tylko wielkością liter"), std::string::npos) << Output();
  EXPECT_EQ(Run("admin " + tmp.File("brak.db") + " kasia"), 1);
  EXPECT_FALSE(std::filesystem::exists(tmp.File("brak.db")));
  // An empty login is still an argument and is refused with 1; leaving it out, as in the next
  // line, is a wrong command line and gives 2.
  EXPECT_EQ(Run("admin " + db + " ''"), 1);
  EXPECT_EQ(Run("admin " + db), 2);
  // Back to the user who made the database, whose right to sign in must have survived the added
  // administrators.
  TTRVBazaDanych::UstawZalogowanego("");
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  // Three users: the first administrator, kasia and kierownik. A row for "Kasia" or for the empty
  // login would make it four.
  EXPECT_EQ(trvtest::Wiersze(baza, "select count(*) from Uzytkownik", "; ", ""), "3");
  // The two old rights and the two added ones; the repeated run must not store a pair twice.
  EXPECT_EQ(trvtest::Wiersze(baza, "select count(*) from Uprawnienie where UzId = 5", "; ", ""), "4");
}

// The file holds plain text, not a database, so the unchanged content proves that nothing was
// opened for writing or replaced. A missing path and an unknown command end with 2 before any work
// on a file.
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
  // Written first on purpose: it inserts into a table that 00-core.sql creates, so the run
  // succeeds only when the files are taken by name and not in the order they were made.
  trvtest::WriteFile((dir / "10-dok.sql").string(), "INSERT INTO Konfig (ParGrupa, ParNazwa) VALUES ('a', 'b');\n");
  trvtest::WriteFile((dir / "00-core.sql").string(),
                     "CREATE TABLE Konfig (ParGrupa TEXT COLLATE PL, ParNazwa TEXT COLLATE PL);\n"
                     "CREATE TABLE Uzytkownik (UzId INTEGER PRIMARY KEY, Identyfikator TEXT COLLATE PL);\n"
                     "INSERT INTO Uzytkownik VALUES (1, 'admin');\n");
  // Reaches trvadmin through the inherited environment and stays set for both runs below.
  setenv("TRV_SCHEMA_DIR", dir.c_str(), 1);
  EXPECT_EQ(Run("create " + tmp.File("a.db")), 0) << Output();
  // Repeats a table of 00-core.sql and runs last, so the failure comes when b.db already has
  // tables and rows; the file must go all the same.
  trvtest::WriteFile((dir / "20-blad.sql").string(), "CREATE TABLE Konfig (x);\n");
  EXPECT_EQ(Run("create " + tmp.File("b.db")), 1);
  EXPECT_NE(Output().find("already exists"), std::string::npos) << Output();
  EXPECT_FALSE(std::filesystem::exists(tmp.File("b.db")));
  unsetenv("TRV_SCHEMA_DIR");
}

// The IBAN check of a Polish account: the 24 digits, "PL" as 2521 and the
// two check digits, mod 97, give 1.
bool IbanPoprawny(const std::string& nrb) {
  // Length and digits come first, as the loop below turns characters into numbers by subtracting
  // '0'.
  if (nrb.size() != 26 || nrb.find_first_not_of("0123456789") != std::string::npos) return false;
  int r = 0;
  // The 30-digit number fits no built-in integer, so the remainder is carried digit by digit: for
  // 109010... it goes 1, 10, 12, 23, 37, 79. It stays below 97, so the product never overflows.
  for (char c : nrb.substr(2) + "2521" + nrb.substr(0, 2)) r = (r * 10 + (c - '0')) % 97;
  return r == 1;
}

// The local IbanPoprawny is tried on a known number first, since it then serves as the measure for
// TRVNumerKonta. One changed digit and one missing digit must both fail.
TEST(Iban, AccountNumbersGetTheirCheckDigits) {
  EXPECT_TRUE(IbanPoprawny("61109010140000071219812874"));
  EXPECT_FALSE(IbanPoprawny("61109010140000071219812875"));
  EXPECT_FALSE(IbanPoprawny("6110901014000007121981287"));
  // A published example: sort code 1090101 + check digit 4.
  EXPECT_EQ(TRVNumerKonta("1090101", "0000071219812874"), "61109010140000071219812874");
  // The parts add up to 26 digits: two check digits, seven of the sort code, its own check digit
  // and sixteen of the customer's number. The all-zero code covers sums that come to nothing.
  for (const char* bank : {"1020404", "1240450", "1140200", "0000000"}) {
    const std::string nrb = TRVNumerKonta(bank, "0123456789012345");
    // Two separate implementations must agree, so an error shared by the generator and
    // TRVCzyPoprawnyNRB would still show.
    EXPECT_TRUE(IbanPoprawny(nrb)) << nrb;
    EXPECT_TRUE(TRVCzyPoprawnyNRB(nrb)) << nrb;
  }
  EXPECT_FALSE(TRVCzyPoprawnyNRB("61109010140000071219812875"));
  // A sort code of six digits and then a letter in the customer's number: both are refused by an
  // exception and not padded or skipped.
  EXPECT_THROW(TRVNumerKonta("109010", "0000071219812874"), std::invalid_argument);
  EXPECT_THROW(TRVNumerKonta("1090101", "00000712198128x4"), std::invalid_argument);
}

TEST_F(Trvadmin, AFailedDemoFillLeavesNoFile) {
  // A schema without the contractors: the database is built, the fill fails.
  const auto dir = tmp.Path() / "schema";
  std::filesystem::create_directories(dir);
  for (const char* plik : {"00-core.sql", "32-codes.sql"})
    std::filesystem::copy_file(std::filesystem::path(TRV_SCHEMA_DIR) / plik, dir / plik);
  setenv("TRV_SCHEMA_DIR", dir.c_str(), 1);
  EXPECT_EQ(Run("demo " + tmp.File("d.db")), 1);
  unsetenv("TRV_SCHEMA_DIR");
  // The message tells that the fill stopped at a missing table, and not that the program failed
  // for some other reason.
  EXPECT_NE(Output().find("no such table"), std::string::npos) << Output();
  EXPECT_FALSE(std::filesystem::exists(tmp.File("d.db")));
}

using TWiersze = std::function<std::vector<std::vector<std::string>>(const std::string&)>;

// The demo's goods: valid codes, every item in an assortment, suppliers among
// the suppliers, stock only in warehouses there are; the record reads them.
void SprawdzTowaryDemo(TTRVBazaDanych& baza, const TWiersze& wiersze) {
  // The loop below reads the columns by position: 1 is the code, 2 the type, 5 the retail, 6 the
  // wholesale and 7 the purchase price.
  const auto towary = wiersze("select TowId, Kod, TypTowaru, AsId, JMId, CenaDet, CenaHurt, CenaEw from Towar");
  EXPECT_GE(towary.size(), 40u);
  EXPECT_LE(towary.size(), 60u);
  std::set<std::string> kody;
  for (const auto& r : towary) {
    SCOPED_TRACE(r[0]);
    EXPECT_EQ(SprawdzEAN(r[1]), 2) << r[1];
    kody.insert(r[1]);
    EXPECT_GT(std::stod(r[5]), 0);
    EXPECT_LT(std::stod(r[6]), std::stod(r[5]));  // wholesale below retail
    // Type 2 is a service, for which no relation between purchase and sale price is required; the
    // queries below leave services out of the stock rules too.
    if (r[2] != "2") {
      EXPECT_LT(std::stod(r[7]), std::stod(r[5]));  // bought below the sale price
    }
  }
  // A set drops repeats, so equal sizes mean that no two goods share a code.
  EXPECT_EQ(kody.size(), towary.size());
  // Orphans: goods outside the assortments or units, sub-assortments of
  // nothing, supplier rows of non-suppliers, stock of missing warehouses.
  for (const char* sql :
       {"select TowId from Towar where AsId is null or AsId not in (select AsId from Asort)",
        "select TowId from Towar where JMId is null or JMId not in (select JMId from JM)",
        "select Id from Zasob where Tabela = 1052 and Typ = 'TREE_PARENT' and Sciezka not in"
        " (select cast(AsId as text) from Asort)",
        "select TowId from Dostawca where KontrId not in (select KontrId from Kontrahent where Dostawca = 1)"
        " or TowId not in (select TowId from Towar)",
        "select TowId from Istw where MagId not in (select MagId from Magazyn) or TowId not in (select TowId"
        " from Towar where TypTowaru <> 2)",
        "select TowId from Towar where TypTowaru <> 2 and TowId not in (select TowId from Istw where MagId = 1)",
        "select TowId from Towar where TypTowaru = 0 and TowId not in (select TowId from Dostawca)",
        "select TowId from Powiazanie where OpakId not in (select TowId from Towar where TypTowaru = 1)"})
    EXPECT_TRUE(wiersze(sql).empty()) << sql;
  // A tree with sub-assortments, weighed goods, services, a package.
  EXPECT_GE(wiersze("select Id from Zasob where Tabela = 1052 and Typ = 'TREE_PARENT'").size(), 2u);
  EXPECT_GE(wiersze("select TowId from Towar t join JM j on j.JMId = t.JMId where j.Nazwa = 'kg'").size(), 2u);
  EXPECT_GE(wiersze("select TowId from Towar where TypTowaru = 2").size(), 2u);
  EXPECT_GE(wiersze("select TowId from Powiazanie").size(), 1u);
  // The query above found no stock row of a missing warehouse, so equal counts mean that each
  // warehouse has some stock.
  EXPECT_EQ(wiersze("select distinct MagId from Istw").size(), wiersze("select MagId from Magazyn").size());
  // Today's price changes in the log, each naming a goods item.
  const auto zmiany = wiersze("select r.Opis from RejestrZmian r join Towar t on t.TowId = r.Id"
                              " where r.Kod = 213 and r.Tabela = 9 and r.Czas >= " + std::to_string(static_cast<double>(Date())));
  EXPECT_GE(zmiany.size(), 2u);
  // rfind from position 0 finds the text only at the very start, so this is a test of the prefix.
  for (const auto& r : zmiany) EXPECT_EQ(r[0].rfind("z ", 0), 0u) << r[0];

  // Through the goods record: the beer with its bottle, a promoted item with
  // its regular price set aside above the current one.
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
  auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  t->Wczytaj(37);
  EXPECT_EQ(t->GetNazwa(), "Piwo jasne pełne 0,5 l butelka");
  // Item 40 is the bottle: the record gets the link to its package as well as its own fields.
  EXPECT_EQ(t->GetOpakId(), 40);
  EXPECT_EQ(SprawdzEAN(t->GetKod()), 2);
  EXPECT_EQ(t->GetStawka(), 2300);
  t->Wczytaj(20);
  TTRVTowStareCeny stare;
  // Reads the prices set aside for item 20; without such a row the comparison below would have
  // nothing to stand on.
  ASSERT_TRUE(stare.Wczytaj(wykazy.get(), 20));
  EXPECT_GT(static_cast<double>(stare.CenaDet), static_cast<double>(t->GetCenaDet()));
  t.reset();
}

// The demo data read back through the layers from the database db.
void SprawdzDemo(const std::string& db) {
  // Takes a file path or a server's address, as Polacz does, so one set of rules covers both kinds
  // of database.
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  EXPECT_EQ(baza.GetUzId(), 1);
  {
    // The data modules live in this block and are gone before the connection is closed at the end.
    auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
    EXPECT_EQ(wykazy->GetParam(209, true)->GetValue(), "Przedsiębiorstwo Handlowe „Sezam”");
    EXPECT_EQ(wykazy->GetParam(213, true)->GetValue(), "Kraków");
    EXPECT_EQ(wykazy->GetParam(217, true)->GetValue(), "Bank Pekao S.A.");
    EXPECT_TRUE(IbanPoprawny(wykazy->GetParam(218, true)->GetValue())) << wykazy->GetParam(218, true)->GetValue();
    EXPECT_EQ(wykazy->GetParam(219, true)->GetValue().size(), 10u);

    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    k->Wczytaj(1);
    EXPECT_TRUE(k->GetDostawca());
    EXPECT_EQ(k->GetNazwa(), "Młyn Zbożowy „Kłos” Sp. z o.o.");
    EXPECT_EQ(k->GetBank(), "PKO Bank Polski S.A.");
    EXPECT_TRUE(IbanPoprawny(k->GetKonto())) << k->GetKonto();
    // Kept aside because the same object k is loaded again with the shop's copy, which overwrites
    // its fields.
    const std::string konto = k->GetKonto();
    // Shop 5's copy of the same supplier.
    k->WczytajKopie(5, 11, false);
    EXPECT_EQ(k->GetNazwa(), "Młyn Zbożowy „Kłos” Sp. z o.o.");
    EXPECT_EQ(k->GetKonto(), konto);
    k.reset();
  }

  // Every supplier's account passes; unpaid purchase invoices and
  // corrections with terms, at the head office and in the shops' replicas.
  auto wiersze = [&](const std::string& sql) {
    std::vector<std::vector<std::string>> w;
    // A fresh query for each call, with the fields turned to text, so the callers compare strings
    // or convert a column themselves.
    TKMQuery q;
    trvtest::Otworz(q, baza, sql);
    for (; !q.GetEof(); q.Next()) {
      std::vector<std::string> r;
      for (int i = 0; i < q.GetFieldCount(); ++i) r.push_back(q.GetField(i)->GetAsString());
      w.push_back(r);
    }
    return w;
  };
  const auto konta = wiersze("select Konto from Kontrahent where Dostawca = 1");
  // At least two rows, or the loop below would pass without having looked at an account.
  EXPECT_GE(konta.size(), 2u);
  for (const auto& r : konta) EXPECT_TRUE(IbanPoprawny(r[0])) << r[0];

  // Obligations are negative: an unpaid invoice has DoZaplaty below Zaplacono.
  const std::string nieZaplacone = "round(DoZaplaty - Zaplacono, 4) < 0 and TypDok in (31, 32) and TerminPlat > 0";
  std::set<std::string> dostawcy;
  for (const auto& r : wiersze("select KontrId from Dok join DokKontr using (DokId) where " + nieZaplacone))
    dostawcy.insert(r[0]);
  // The set counts a supplier once however many invoices he has, so the unpaid ones must be spread
  // over two suppliers at least.
  EXPECT_GE(dostawcy.size(), 2u);
  // Corrections are the one kind allowed a positive amount, which lowers the debt; an invoice of
  // type 31 may not have it, as the query after next makes sure.
  EXPECT_FALSE(wiersze("select 1 from Dok where TypDok = 32 and DoZaplaty > 0 and TerminPlat > 0").empty());
  // Something paid and something still owed: the demo must contain a partly paid document.
  EXPECT_FALSE(wiersze("select 1 from Dok where Zaplacono < 0 and " + nieZaplacone).empty());
  EXPECT_TRUE(wiersze("select 1 from Dok where TypDok = 31 and DoZaplaty >= 0").empty());
  std::set<std::string> sklepy;
  // A shop numbers its suppliers itself, so the pair of shop and local number is translated to the
  // head office's KontrId by SklepKontr.
  for (const auto& r : wiersze("select d.SklepId, k.KontrId from SklepDok d join SklepKontr k on"
                               " k.SklepId = d.SklepId and k.SklepKontrId = d.SklepKontrId"
                               " join Sklep s on s.SklepId = d.SklepId where " + nieZaplacone)) {
    // An empty text would mean a shop's supplier not tied to one of the head office.
    EXPECT_FALSE(r[1].empty());
    sklepy.insert(r[0]);
  }
  // Exactly two shops must have unpaid documents; a shop missing from Sklep is dropped by the
  // join.
  EXPECT_EQ(sklepy.size(), 2u);
  SprawdzTowaryDemo(baza, wiersze);
  baza.Odlacz();
}

TEST_F(Trvadmin, DemoFillsANewDatabaseOnceAndLoadsThroughTheLayers) {
  unsetenv("TRV_SCHEMA_DIR");
  const std::string db = tmp.File("demo.db");
  ASSERT_EQ(Run("demo " + db), 0) << Output();
  // The second run is refused before the data is examined, so SprawdzDemo also shows that the
  // refusal left the first run's data whole.
  EXPECT_EQ(Run("demo " + db), 1);
  EXPECT_NE(Output().find("Plik już istnieje"), std::string::npos) << Output();
  SprawdzDemo(db);
}

// The same on an empty database of a PostgreSQL server.
TEST_F(Trvadmin, CreateAndDemoOnAServer) {
  TRV_WYMAGA_POSTGRESQL();
  unsetenv("TRV_SCHEMA_DIR");
  auto& klaster = trvtest::PgKlaster::Wspolny();
  const std::string pusta = klaster.NowaBaza("trv_pusta");
  // The address holds ? and &, which the shell would take for its own signs without the quotes.
  ASSERT_EQ(Run("create '" + pusta + "'"), 0) << Output();
  // The database itself was there before the first run as well; what makes the difference now is
  // that it is no longer empty.
  EXPECT_EQ(Run("create '" + pusta + "'"), 1);
  {
    TTRVBazaDanych baza(4, "");
    ASSERT_TRUE(baza.Polacz(pusta, 3, "", "", false));
    EXPECT_EQ(baza.GetUprawnienia()->GetCount(), 95);
  }
  // A second administrator on the server, by the role's name.
  ASSERT_EQ(Run("admin '" + pusta + "' kierownik"), 0) << Output();
  // Only the capital letter differs from the login just added, and it is refused as on a database
  // file.
  EXPECT_EQ(Run("admin '" + pusta + "' Kierownik"), 1);
  TTRVBazaDanych::UstawZalogowanego("kierownik");
  {
    TTRVBazaDanych baza(4, "");
    ASSERT_TRUE(baza.Polacz(pusta, 3, "", "", false));
    EXPECT_EQ(baza.GetIdentyfikatorUzytkownika(), "kierownik");
    EXPECT_EQ(baza.GetUprawnienia()->GetCount(), 95);
  }
  // The demo database must be opened by the user who made it: SprawdzDemo expects user number 1.
  TTRVBazaDanych::UstawZalogowanego("");
  const std::string db = klaster.NowaBaza("trv_demo");
  ASSERT_EQ(Run("demo '" + db + "'"), 0) << Output();
  EXPECT_NE(Output().find("Utworzono bazę danych z danymi przykładowymi postgresql://"), std::string::npos) << Output();
  EXPECT_EQ(Run("demo '" + db + "'"), 1);
  SprawdzDemo(db);
}

// The keyword form of libpq's address is a server's, never a file named with
// its password.
TEST_F(Trvadmin, CreateTakesTheKeywordFormForAServer) {
  TRV_WYMAGA_POSTGRESQL();
  unsetenv("TRV_SCHEMA_DIR");
  const std::string pusta = trvtest::PgKlaster::Wspolny().NowaBaza("trv_slowa");
  const size_t h = pusta.find("?host=") + 6;
  const std::string baza = pusta.substr(14, pusta.find('?') - 14);
  const std::string adres =
      "host=" + pusta.substr(h, pusta.find('&', h) - h) + " dbname=" + baza + " user=postgres password=tajne";
  const std::string folder = tmp.Folder("praca");
  // Run from inside an empty folder: if the address were taken for a relative file name, the new
  // file would appear there and the folder would not stay empty.
  ASSERT_EQ(Uruchom("cd '" + folder + "' && " + TRVADMIN + " create '" + adres + "'"), 0) << Output();
  EXPECT_NE(Output().find("Utworzono bazę danych host="), std::string::npos) << Output();
  // The message repeats the address, but the password in it must not reach the output.
  EXPECT_EQ(Output().find("tajne"), std::string::npos) << Output();
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  TTRVBazaDanych b(4, "");
  // Opened by the other form of the address, which proves that the tables went to this very
  // database on the server.
  ASSERT_TRUE(b.Polacz(pusta, 3, "", "", false));
  EXPECT_EQ(b.GetUprawnienia()->GetCount(), 95);
}

TEST_F(Trvadmin, DemoDocumentsAreDueFromTheirDateOfReceipt) {
  const std::string db = tmp.File("demo.db");
  ASSERT_EQ(Run("demo " + db), 0) << Output();
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  TKMQuery q;
  baza.PowiazQuery(&q);
  // Received one to four days after the document's date, never after today.
  for (const char* tabela : {"Dok", "SklepDok"}) {
    // The smallest and largest differences bound the whole table, so no row has to be read by
    // itself. The count is looked at first, since over no rows they would be NULL.
    q.GetSQL()->SetText(std::string("select count(*), min(DataDod - Data), max(DataDod - Data), max(DataDod) from ") +
                        tabela + " where TypDok in (31, 32)");
    q.Open();
    EXPECT_GT(q.GetField(0)->GetAsInteger(), 0) << tabela;
    EXPECT_GE(q.GetField(1)->GetAsFloat(), 1.0) << tabela;
    EXPECT_LE(q.GetField(2)->GetAsFloat(), 4.0) << tabela;
    // The latest date of receipt is at most today, so no document lies in the future.
    EXPECT_LE(q.GetField(3)->GetAsFloat(), static_cast<double>(Date())) << tabela;
    q.Close();
  }
  baza.Odlacz();
}

TEST_F(Trvadmin, DemoWithManyDocumentsIsQuickAndEveryDocumentIsExportable) {
  // Zero and "12x" are both wrong command lines, so the number must be positive and read to its
  // last character; "create" does not take the option at all. No file may come of the three runs.
  EXPECT_EQ(Run("demo " + tmp.File("a.db") + " --documents 0"), 2);
  EXPECT_NE(Output().find("liczba dokumentów"), std::string::npos) << Output();
  EXPECT_EQ(Run("demo " + tmp.File("a.db") + " --documents 12x"), 2);
  EXPECT_EQ(Run("create " + tmp.File("a.db") + " --documents 5"), 2);
  EXPECT_FALSE(std::filesystem::exists(tmp.File("a.db")));

  constexpr int Dokumentow = 10000;
  const std::string db = tmp.File("duza.db");
  // The steady clock is not moved by changes of the system time. The measure covers the whole run
  // of the program, its start and the schema included.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Run("demo " + db + " --documents " + std::to_string(Dokumentow)), 0) << Output();
  const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(sekund, 10.0) << "a few seconds";

  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  {
    auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
    // The export's list of all suppliers' obligations, combined, with the
    // demo's saved payment forms (transfer and compensation).
    auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, wykazy.get(), 1);
    // The filters are set before Odswiez, which fills the list by them.
    lista->Naleznosci = false;
    lista->LaczZobowiazania = true;
    lista->WgFiltraFormPlatnosci = true;
    TLkSkladniki& formy = *lista->FiltrFormPlatnosci;
    formy.DodajStan(0, "Pomiń", "Pomiń");
    formy.DodajStan(1, "Uwzględnij", "Uwzględnij");
    // Codes 0 to 6 are all entered, but only 1 and 5 get state 1, "Uwzględnij"; the others get 0
    // and are passed over.
    for (int kod = 0; kod <= 6; ++kod)
      formy.DodajSkladnik(kod, kod == 1 || kod == 5 ? 1 : 0, 0, "FPL_" + std::to_string(kod), "forma");
    lista->Odswiez();
    // Exactly as many as were ordered: a document with a form of payment outside the filter, or
    // already settled, would be missing here.
    ASSERT_EQ(lista->GetIlosc(), Dokumentow);

    std::set<int> dokumenty;
    int korekt = 0;
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      int k1 = 0, id = 0;
      ASSERT_TRUE(lista->GetKlucz(k1, id));
      // Collected in a set, so that the size compared after the loop reveals a document listed
      // twice.
      dokumenty.insert(id);
      // Dates are day numbers, so an unset date of 0 fails here.
      ASSERT_GT(lista->GetDataPlat(), 40000.0) << lista->GetNrDok();
      // The comparison adds 1 for a correction and 0 otherwise; of 10000 documents more than 500
      // must be corrections.
      korekt += lista->GetTypDok() == 32;
    }
    EXPECT_EQ(dokumenty.size(), static_cast<size_t>(Dokumentow));
    EXPECT_GT(korekt, Dokumentow / 20);
    std::set<int> kontrahenci;
    TKMQuery q;
    baza.PowiazQuery(&q);
    q.GetSQL()->SetText("select distinct KontrId from DokKontr");
    for (q.Open(); !q.GetEof(); q.Next()) kontrahenci.insert(q.GetField(0)->GetAsInteger());
    // The documents must be spread over many payees, or the export would be tried on a few names
    // only.
    EXPECT_GE(kontrahenci.size(), 200u);

    // Every payee with a valid account and a name of its own.
    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    std::set<std::string> nazwy;
    bool polskieLitery = false;
    for (int id : kontrahenci) {
      k->Wczytaj(id);
      EXPECT_TRUE(k->GetDostawca()) << id;
      EXPECT_TRUE(TRVCzyPoprawnyNRB(k->GetKonto())) << id << " " << k->GetKonto();
      // insert tells by its second value whether the name was new, so a repeated name fails at
      // once and is printed.
      EXPECT_TRUE(nazwy.insert(k->GetNazwa()).second) << k->GetNazwa();
      // In UTF-8 the letters ą, ć, ę, ł, ń, ś, ź and ż begin with byte C4 or C5, which cannot
      // occur inside another letter. An ó begins with C3 and does not count. One such name is
      // enough.
      polskieLitery = polskieLitery || k->GetNazwa().find_first_of("\xc4\xc5") != std::string::npos;
    }
    EXPECT_TRUE(polskieLitery);
    k.reset();
    lista.reset();
  }
  baza.Odlacz();
}

// The demo's customers carry their terms and credit; the regular customer
// its card, valid for a year.
TEST_F(Trvadmin, DemoCustomersAndARegularCustomer) {
  unsetenv("TRV_SCHEMA_DIR");
  const std::string db = tmp.File("odbiorcy.db");
  ASSERT_EQ(Run("demo " + db), 0) << Output();
  TTRVBazaDanych baza(4, "");
  ASSERT_TRUE(baza.Polacz(db, 3, "", "", false));
  {
    auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    // One record object is loaded three times; each Wczytaj must replace the previous contractor's
    // values, as customer 21 and cardholder 23 differ in GetOdbiorca.
    k->Wczytaj(21);
    EXPECT_TRUE(k->GetOdbiorca());
    EXPECT_FALSE(k->GetDostawca());
    EXPECT_EQ(k->GetTermPlatOdb(), 14);
    // Money and discount are compared as doubles with a small tolerance, since 0.03 has no exact
    // binary form.
    EXPECT_NEAR(static_cast<double>(k->GetMaxKredyt()), 20000, 1e-9);
    EXPECT_NEAR(static_cast<double>(k->GetRabatOdb()), 0.03, 1e-9);
    k->Wczytaj(22);
    EXPECT_EQ(k->GetMaxPoTermPlat(), -1);
    k->Wczytaj(23);
    EXPECT_FALSE(k->GetOdbiorca());
    EXPECT_EQ(k->GetKodKarty(), "2900012345");
    EXPECT_TRUE(k->GetKartaAktywna());
    // Both sides are cut to whole days, so a time of day in the card's date does not matter; the
    // year is counted as 365 days from today.
    EXPECT_EQ(static_cast<int>(k->GetTermWaznKarty()), static_cast<int>(Date()) + 365);
    EXPECT_EQ(k->GetPoziomRabatu(), 2);
  }
  baza.Odlacz();
}

}  // namespace
