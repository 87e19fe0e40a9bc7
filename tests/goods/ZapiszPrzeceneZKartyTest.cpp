// The frozen repricing of a retail price changed on the goods card: the
// user's price-change document of the day per warehouse, its lines added,
// merged and removed, on a database built from schema/.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvmag.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Changes the retail price of one goods item through Zmien and reads the recorded price-change
// lines back with Linie. Most tests chain calls of Zmien, and the old price given to each call
// matters: it is compared with the price the line before ended at. The clock, the connected user,
// the stock in Istw and two settings decide which document and which warehouses are used, so SetUp
// fixes them and single tests alter one at a time.
class PrzecenaZKarty : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // A fixed day keeps two changes in one test from falling on different sides of midnight, and
    // matches the date the first test looks for.
    SetClock([] { return EncodeDateTime(2026, 12, 18, 9, 15, 0, 0); });
    ZainstalujWartosciTowaruDlaPozycji();
    ZainstalujUstawieniaMagazynu();
    // Warehouse 1 has 5 pieces and warehouse 2 has none, so with the setting chosen below only
    // warehouse 1 gets a line.
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep Rynek');"
        "insert into Magazyn (MagId, Nazwa) values (2, 'Hurtownia Kraków');"
        "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
        "insert into Towar (TowId, Nazwa, Kod, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod,"
        " Aktywny) values (10, 'Kawa mielona 250 g', '5900001000012', 1, 0, 2300, 6.5, 10, 10, 10, 10, 1);"
        "insert into Istw (TowId, MagId, StanMag) values (10, 1, 5);"
        "insert into Istw (TowId, MagId, StanMag) values (10, 2, 0)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    Ustaw(24, "1");
    Ustaw(0, "0");
  }
  void TearDown() override {
    // The module holds a raw pointer to the database, so it goes before the base class cleans up.
    wykazy.reset();
    // Takes the test clock away so that the fixed day does not reach later tests.
    SetClock(nullptr);
    DbTest::TearDown();
  }
  void Ustaw(int numer, const char* wartosc) { wykazy->GetParam(numer, true)->SetAsString(wartosc); }

  // Sets the item's retail price as the card saves it and records the
  // change from the old one.
  void Zmien(Extended stara, Extended nowa) {
    // The new price is stored first because Wczytaj then reads it from the table; the old one is
    // no longer there and has to be passed on separately.
    baza->ExecSQL("update Towar set CenaDet = " + LiczbaDoSQL(nowa) + " where TowId = 10");
    // A new module for each change, so nothing loaded for an earlier price is reused.
    TDataModulePtr<TDmTRVTowar> t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    t->Wczytaj(10);
    ZapiszPrzeceneZKarty(wykazy.get(), t.get(), stara);
  }

  // For a change from 10 to 12, CenaDet is 10 and CenaPoRab is 12. CenaPrzedRab takes the item's
  // CenaEw, and IloscPlus is the stock of the warehouse, which may be negative.
  struct Linia {
    int MagId, UzId;
    double CenaDet, CenaPoRab, CenaPrzedRab, IloscPlus, IloscMinus;
  };
  // Sorting by warehouse, user and position gives the indexes used in the tests a fixed meaning.
  std::vector<Linia> Linie() {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(
        "select D.MagId, D.UzId, P.CenaDet, P.CenaPoRab, P.CenaPrzedRab, P.IloscPlus, P.IloscMinus\r\n"
        "from Dok D, PozDok P\r\nwhere P.DokId = D.DokId and D.TypDok = 19 and P.TowId = 10\r\n"
        "order by D.MagId, D.UzId, P.Kolejnosc");
    q.Open();
    std::vector<Linia> wynik;
    // The fields are read by number, so the select list and the members of Linia must keep the
    // same order. The casts are needed because narrowing is not allowed inside braces.
    for (q.First(); !q.GetEof(); q.Next())
      wynik.push_back({q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger(),
                       static_cast<double>(q.GetField(2)->GetAsExtended()),
                       static_cast<double>(q.GetField(3)->GetAsExtended()),
                       static_cast<double>(q.GetField(4)->GetAsExtended()),
                       static_cast<double>(q.GetField(5)->GetAsExtended()),
                       static_cast<double>(q.GetField(6)->GetAsExtended())});
    return wynik;
  }
  std::string Wartosc(const std::string& sql) { return trvtest::Wartosc(*baza, sql); }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(PrzecenaZKarty, TheFirstChangeOfTheDayMakesTheUsersDocumentWithOneLine) {
  Zmien(10, 12);
  const auto l = Linie();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].MagId, 1);
  EXPECT_EQ(l[0].UzId, baza->GetUzId());
  EXPECT_DOUBLE_EQ(l[0].CenaDet, 10);
  EXPECT_DOUBLE_EQ(l[0].CenaPoRab, 12);
  EXPECT_DOUBLE_EQ(l[0].CenaPrzedRab, 6.5);
  EXPECT_DOUBLE_EQ(l[0].IloscPlus, 5);
  EXPECT_DOUBLE_EQ(l[0].IloscMinus, 0);
  EXPECT_EQ(Wartosc("select count(*) from Dok where TypDok = 19"), "1");
  EXPECT_EQ(Wartosc("select Opcja1 from Dok where TypDok = 19"), "0");
  EXPECT_EQ(Wartosc("select Opcja2 from Dok where TypDok = 19"), "1");
  EXPECT_EQ(Wartosc("select Opcja3 from Dok where TypDok = 19"), "1");
  EXPECT_EQ(Wartosc("select Aktywny from Dok where TypDok = 19"), "1");
  EXPECT_EQ(Wartosc("select count(*) from Dok where TypDok = 19 and Data = {d '2026-12-18'}"), "1");
  EXPECT_NE(Wartosc("select NrDok from Dok where TypDok = 19").find("Karta"), std::string::npos);
  EXPECT_EQ(Wartosc("select Stawka from PozDok where TowId = 10"), "2300");
  // Recording the change values the stock at a new price but leaves the quantity as it was.
  EXPECT_EQ(Wartosc("select StanMag from Istw where TowId = 10 and MagId = 1"), "5");
}

// Merged, the two changes would read from 10 to 10, which says nothing, so the line is removed
// while its document stays.
TEST_F(PrzecenaZKarty, AChangeAndItsReversalTheSameDayLeaveTheDocumentWithoutTheLine) {
  Zmien(10, 12);
  Zmien(12, 10);
  EXPECT_TRUE(Linie().empty());
  EXPECT_EQ(Wartosc("select count(*) from Dok where TypDok = 19"), "1");
}

// 10 to 12 and 12 to 15 become 10 to 15. The quantity stays 5, since the same pieces are repriced
// and not another 5.
TEST_F(PrzecenaZKarty, TwoChangesTheSameDayMergeIntoOneLine) {
  Zmien(10, 12);
  Zmien(12, 15);
  const auto l = Linie();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_DOUBLE_EQ(l[0].CenaDet, 10);
  EXPECT_DOUBLE_EQ(l[0].CenaPoRab, 15);
  EXPECT_DOUBLE_EQ(l[0].IloscPlus, 5);
}

TEST_F(PrzecenaZKarty, AStockChangeBetweenTheChangesGivesASecondLine) {
  Zmien(10, 12);
  // The first line covers 5 pieces and the next change covers 8, so one line could not describe
  // both.
  baza->ExecSQL("update Istw set StanMag = 8 where TowId = 10 and MagId = 1");
  Zmien(12, 15);
  const auto l = Linie();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_DOUBLE_EQ(l[0].CenaPoRab, 12);
  EXPECT_DOUBLE_EQ(l[0].IloscPlus, 5);
  EXPECT_DOUBLE_EQ(l[1].CenaDet, 12);
  EXPECT_DOUBLE_EQ(l[1].CenaPoRab, 15);
  EXPECT_DOUBLE_EQ(l[1].IloscPlus, 8);
  EXPECT_EQ(Wartosc("select count(*) from Dok where TypDok = 19"), "1");
}

TEST_F(PrzecenaZKarty, AnotherUserGetsADocumentOfTheirOwn) {
  Zmien(10, 12);
  baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) values (7, 'kasia', 'Katarzyna', 1)");
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (7, 60)");
  // Reconnects the same database object, so the data module made in SetUp keeps working and now
  // acts for user 7.
  ASSERT_TRUE(baza->Polacz(dbPath, 3, "kasia", "", false));
  ASSERT_EQ(baza->GetUzId(), 7);
  Zmien(12, 15);
  const auto l = Linie();
  // The lines come sorted by user id within the warehouse, so the first user's line is expected
  // before that of user 7.
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[0].UzId, 7);
  EXPECT_DOUBLE_EQ(l[0].CenaPoRab, 12);
  EXPECT_EQ(l[1].UzId, 7);
  EXPECT_DOUBLE_EQ(l[1].CenaDet, 12);
  EXPECT_DOUBLE_EQ(l[1].CenaPoRab, 15);
  EXPECT_EQ(Wartosc("select count(*) from Dok where TypDok = 19"), "2");
}

TEST_F(PrzecenaZKarty, ADocumentOfAnotherDayIsNotExtended) {
  Zmien(10, 12);
  SetClock([] { return EncodeDateTime(2026, 12, 19, 8, 0, 0, 0); });
  // The price returns to 10 on purpose: on the same day this would have removed the line, so two
  // lines show that the earlier document was left alone.
  Zmien(12, 10);
  EXPECT_EQ(Linie().size(), 2u);
  EXPECT_EQ(Wartosc("select count(*) from Dok where TypDok = 19"), "2");
}

// The third warehouse has a stock of -2. Setting "0" records nothing, "1" only the warehouse with
// 5 pieces, and "2" all three, including zero and negative stock.
TEST_F(PrzecenaZKarty, TheSettingDecidesWhichWarehousesGetALine) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (3, 'Magazyn zwrotów')");
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (10, 3, -2)");
  struct Przypadek {
    const char* ustawienie;
    std::vector<std::pair<int, double>> linie;  // MagId, IloscPlus
  };
  const Przypadek przypadki[] = {
      {"0", {}},
      {"1", {{1, 5}}},
      {"2", {{1, 5}, {2, 0}, {3, -2}}},
  };
  for (const auto& p : przypadki) {
    // Lines are deleted before the documents they refer to. Without this a pass would find the
    // document of the pass before, as the day and the user are the same.
    baza->ExecSQL("delete from PozDok");
    baza->ExecSQL("delete from Dok");
    Ustaw(24, p.ustawienie);
    Zmien(10, 12);
    const auto l = Linie();
    // Stops the test on a wrong count, because the loop below uses the same index for both lists.
    ASSERT_EQ(l.size(), p.linie.size()) << p.ustawienie;
    for (size_t i = 0; i < l.size(); ++i) {
      EXPECT_EQ(l[i].MagId, p.linie[i].first) << p.ustawienie;
      EXPECT_DOUBLE_EQ(l[i].IloscPlus, p.linie[i].second) << p.ustawienie;
    }
  }
}

TEST_F(PrzecenaZKarty, GrossPricesMatchAtTheirGrossValues) {
  // 9.7549 and 9.7561 net are 12.00 gross at 23 %, but 9.75 and 9.76 net.
  struct Przypadek {
    const char* brutto;
    size_t linie;
  };
  for (const auto& p : {Przypadek{"1", 1}, Przypadek{"0", 2}}) {
    baza->ExecSQL("delete from PozDok");
    baza->ExecSQL("delete from Dok");
    Ustaw(0, p.brutto);
    Zmien(10, 9.7549L);
    // The old price differs slightly from the 9.7549 just stored. Compared gross, both are 12.00
    // and the changes merge into one line; compared net, 9.76 does not continue 9.75 and a second
    // line is made.
    Zmien(9.7561L, 11);
    EXPECT_EQ(Linie().size(), p.linie) << "gross " << p.brutto;
  }
}

}  // namespace
