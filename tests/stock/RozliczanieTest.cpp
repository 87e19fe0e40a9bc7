// The settlement of saved documents against lots on a database built from
// schema/: receipts opening and re-using lots, re-saves that keep, cut, grow
// or release rows, documents and lines that take no lots, issues without a
// lot to take from, production cost and the marks of changed documents.
#include "qx7tools/Velcont.h"
#include "stock/Dtrvrozl.h"
#include "stock/Utrvprtm.h"
#include "tests/stock/PartieTestBase.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <string>

using trvtest::PartieTest;

namespace {

// Writes document headers and lines straight into Dok and PozDok, runs the settlement module over
// them and compares the lots in PrtMag, the rows in RozPrtMag and the number counter as text. In
// RozPrtMag a row with Znaczenie 0 carries the quantity a line has on a lot; one with Znaczenie 1
// and a NULL quantity ties the line to a lot it opened, even after the quantity is released. Tests
// change the stored rows by SQL and settle again, so one module serves several settlements and is
// cleared before each.
class Rozliczanie : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    // Row 117 switches lots on: once it is deleted, the case "no lots in use" gets false from the
    // settlement and its rows are released.
    baza->ExecSQL("insert into Upgrade (Nr) values (117)");
    // ObslugaPartii of the goods picks the profile by number: 0 is A00, which does not track lots,
    // 1 is A01, which does.
    baza->ExecSQL(
        "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Standard'),"
        " ('ProfilePrtMag', 'A01_Nazwa', 'Partie'), ('ProfilePrtMag', 'A01_PartieWOkresieOtwartym', '1')");
    // The counter holds the last number drawn, so the first lot gets 42, which the format writes
    // with four digits as L0042.
    baza->ExecSQL("insert into NumDok (TypNumeru, Licznik, Format) values (1001, 41, 'L\\4N')");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Sklep')");
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, ObslugaPartii, TermWazn, CenaEw) values (1, 'Jogurt', 1, 30, 3.10),"
        " (2, 'Mąka', 1, 0, 2.20), (3, 'Sól', 0, 0, 1.00), (4, 'Cukier', 1, 0, 3.00), (5, 'Olej', 1, 0, 8.00)");
    // Refreshed once Towar is filled and before the module is created on wykazy, so that the
    // settlement finds these goods.
    wykazy->OdswiezBuforTowarow(false);
    modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  }
  // The module was created on wykazy of the base fixture, so it goes before the base class tears
  // down.
  void TearDown() override {
    modul.reset();
    PartieTest::TearDown();
  }
  // The header has no number or contractor and is the first of its day; a test that needs other
  // values updates the row afterwards.
  void Dokument(int dokId, int typDok, int magId = 1, int aktywny = 1) {
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (" +
                  std::to_string(dokId) + ", " + std::to_string(typDok) + ", " + std::to_string(magId) + ", " +
                  std::to_string(Marzec) + ", 1, " + std::to_string(aktywny) + ")");
  }
  // A receipt line passes minus as 0, an issue line plus as 0. cena goes to CenaPoRab, while
  // CenaMag is fixed at 2.00, a price no test expects on a lot.
  void Linia(int dokId, int kolejnosc, int towId, double plus, double minus, double cena, int typPoz = 2,
             int stawka = 2300, int typTowaru = 0) {
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                  " CenaMag, Stawka, TypTowaru) values (" +
                  std::to_string(dokId) + ", " + std::to_string(kolejnosc) + ", " + std::to_string(kolejnosc) +
                  ", " + std::to_string(towId) + ", " + std::to_string(typPoz) + ", " + std::to_string(plus) + ", " +
                  std::to_string(minus) + ", " + std::to_string(cena) + ", 2.00, " + std::to_string(stawka) + ", " +
                  std::to_string(typTowaru) + ")");
  }
  // Settles the document as the line write does.
  bool Rozlicz(int dokId) {
    TKMQuery q;
    // The header is read back from Dok, so a test that changes MagId, TypDok or Aktywny by SQL
    // settles the document as it is now stored.
    trvtest::Otworz(q, *baza, "select MagId, TypDok, Aktywny, Data, KolejnyWDniu from Dok where DokId = " +
                        std::to_string(dokId));
    modul->Wyczysc();
    const bool wynik = modul->RozliczDokument(dokId, q.GetField(0)->GetAsInteger(),
                                              static_cast<std::int16_t>(q.GetField(1)->GetAsInteger()), 0, -1,
                                              q.GetField(2)->GetAsInteger() != 0, q.GetField(3)->GetAsDateTime(),
                                              q.GetField(4)->GetAsInteger());
    // Comes after the settlement, because it marks the documents gathered in ZmienioneDokumenty;
    // the value returned is that of the settlement alone.
    modul->OznaczZmianeDokumentow();
    return wynik;
  }
  std::vector<std::string> Rozpis(int dokId) {
    return Wiersze("select TowId, PMId, Znaczenie, Kolejnosc, IloscPrt from RozPrtMag where DokId = " +
                   std::to_string(dokId) + " order by TowId, PMId, Znaczenie, Kolejnosc");
  }
  // Day number 45352; the test that moves a document one day on expects 45353.
  const double Marzec = EncodeDate(2024, 3, 1);
  TDataModulePtr<TDmTRVRozliczanieDokumentu> modul;
};

TEST_F(Rozliczanie, AReceiptOpensANumberedLotAndAnotherAtANewPrice) {
  Dokument(10, 2);
  Linia(10, 1, 1, 10, 0, 4.5);
  EXPECT_TRUE(Rozlicz(10));
  // The expiry date is the document's date plus TermWazn of the goods: 1 March and 30 days give 31
  // March.
  EXPECT_EQ(Wiersz("select PMId, MagId, NrPartii, CenaZak, DataWazn, Pozostalo, Dostarczono, Status from PrtMag"),
            "1|1|L0042|4.5|" + std::to_string(static_cast<int>(EncodeDate(2024, 3, 31))) + "|10|10|1");
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|1|0|1|10", "1|1|1|1|NULL"}));
  EXPECT_EQ(Wiersz("select Licznik from NumDok where TypNumeru = 1001"), "42");
  // Settled again unchanged: nothing moves.
  const auto przed = Wiersze("select * from PrtMag");
  Rozlicz(10);
  EXPECT_EQ(Wiersze("select * from PrtMag").size(), przed.size());
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|1|0|1|10", "1|1|1|1|NULL"}));
  // The counter is checked as well, since releasing the lot and opening it anew could leave
  // similar rows but use up a number.
  EXPECT_EQ(Wiersz("select Licznik from NumDok where TypNumeru = 1001"), "42");
  // A new price releases the row and opens the next lot.
  baza->ExecSQL("update PozDok set CenaPoRab = 4.8 where DokId = 10");
  Rozlicz(10);
  // The abandoned lot is not deleted: it stays with nothing remaining and Status 0, and keeps its
  // number.
  EXPECT_EQ(Wiersze("select PMId, NrPartii, CenaZak, Pozostalo, Status from PrtMag order by PMId"),
            (std::vector<std::string>{"1|L0042|4.5|0|0", "2|L0043|4.8|10|1"}));
  // The Znaczenie 1 row of lot 1 outlives its quantity row and still links the line to the lot it
  // opened first.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|1|1|1|NULL", "1|2|0|1|10", "1|2|1|1|NULL"}));
}

// A line that goes back to the price of the lot it opened before takes that
// lot again with its number: no automatic number is drawn for it.
TEST_F(Rozliczanie, ALotTakenBackByItsLineDrawsNoNewNumber) {
  Dokument(10, 2);
  Linia(10, 1, 1, 10, 0, 4.5);
  Rozlicz(10);
  baza->ExecSQL("update PozDok set CenaPoRab = 4.8 where DokId = 10");
  Rozlicz(10);
  // Two prices have drawn two numbers, 42 and 43, from the starting 41.
  EXPECT_EQ(Wiersz("select Licznik from NumDok where TypNumeru = 1001"), "43");
  baza->ExecSQL("update PozDok set CenaPoRab = 4.5 where DokId = 10");
  Rozlicz(10);
  // The 10 units move back whole: lot 1 has Status 1 again, and lot 2 is emptied but keeps L0043.
  EXPECT_EQ(Wiersze("select PMId, NrPartii, CenaZak, Pozostalo, Status from PrtMag order by PMId"),
            (std::vector<std::string>{"1|L0042|4.5|10|1", "2|L0043|4.8|0|0"}));
  EXPECT_EQ(Wiersz("select Licznik from NumDok where TypNumeru = 1001"), "43");
  // The next new lot gets the next number.
  Dokument(11, 2);
  Linia(11, 1, 1, 5, 0, 5.1);
  Rozlicz(11);
  EXPECT_EQ(Wiersz("select NrPartii from PrtMag where PMId = 3"), "L0044");
}

// While the price is the same the lot still fits, so a new quantity changes its row in place: 10,
// then 6, then 12, on a single lot.
TEST_F(Rozliczanie, ChangedQuantitiesCutOrGrowTheRowsSplitLinesStayWhileTheyAgree) {
  Dokument(10, 2);
  Linia(10, 1, 2, 10, 0, 3);
  Rozlicz(10);
  baza->ExecSQL("update PozDok set IloscPlus = 6 where DokId = 10");
  Rozlicz(10);
  EXPECT_EQ(Wiersz("select IloscPrt from RozPrtMag where Znaczenie = 0"), "6");
  baza->ExecSQL("update PozDok set IloscPlus = 12 where DokId = 10");
  Rozlicz(10);
  EXPECT_EQ(Wiersz("select IloscPrt from RozPrtMag where Znaczenie = 0"), "12");
  EXPECT_EQ(Wiersz("select count(*) from PrtMag"), "1");

  // A line split over two prices keeps both rows while quantity and value agree.
  Dokument(11, 2);
  // The line is worth 10 x 11.2 = 112, and so are the two rows added below: 4 x 10 + 6 x 12 = 112,
  // on 4 + 6 = 10 units.
  Linia(11, 1, 4, 10, 0, 11.2);
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Stawka, CenaZak) values (4, 1, 1, 1, 2300, 10),"
                " (4, 2, 1, 1, 2300, 12)");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (4, 1, 0, 11, 1, 4), (4, 2, 0, 11, 1, 6)");
  Rozlicz(11);
  EXPECT_EQ(Rozpis(11), (std::vector<std::string>{"4|1|0|1|4", "4|2|0|1|6"}));
  // The line is now worth 110 against 112 on its rows, so both rows go and one new lot takes all
  // 10 units at 11.
  baza->ExecSQL("update PozDok set CenaPoRab = 11 where DokId = 11");
  Rozlicz(11);
  EXPECT_EQ(Rozpis(11), (std::vector<std::string>{"4|3|0|1|10", "4|3|1|1|NULL"}));
  EXPECT_EQ(Wiersz("select CenaZak from PrtMag where TowId = 4 and PMId = 3"), "11");
}

// A new lot holds what recomputing it gives: the origin data of the stored
// document (its date, number within the day, number, contractor and the
// line's position), delivered and remaining the line's quantity; rows left
// for the next lot id by a lot removed elsewhere count as the recomputation
// counts them.
TEST_F(Rozliczanie, ANewLotHoldsWhatItsRecomputationGives) {
  // The storage types are compared too, because a real 45353 prints like an integer one. NrPartii
  // is left out: the counter is not put back between the cases.
  const char* const kolumny =
      "select Data, KolejnyWDniu, NrDostawy, KontrId, NrPozycji, Pozostalo, Dostarczono, Status, typeof(Data),"
      " typeof(Pozostalo) from PrtMag where TowId = 2 and PMId = 1";
  const struct {
    bool pozostawione;
    const char* wiersz;
  } przypadki[] = {
      {false, "45353|3|PZ 7/2024|77|4|10.5|10.5|1|real|real"},
      {true, "45353|3|PZ 7/2024|77|4|12.5|10.5|1|real|real"},
  };
  for (const auto& p : przypadki) {
    // Emptying the tables lets the new lot have id 1 in both cases, the id that the query and the
    // row left behind rely on.
    baza->ExecSQLSkrypt("delete from Dok; delete from DokKontr; delete from PozDok; delete from PrtMag;"
                        " delete from RozPrtMag;");
    Dokument(10, 2);
    // These values differ from what Dokument writes, and position 4 below differs from Kolejnosc
    // 1, so a field taken from the wrong column cannot match by chance.
    baza->ExecSQL("update Dok set NrDok = 'PZ 7/2024', KolejnyWDniu = 3, Data = Data + 1 where DokId = 10");
    baza->ExecSQL("insert into DokKontr (DokId, KontrId) values (10, 77)");
    Linia(10, 1, 2, 10.5, 0, 4.5);
    baza->ExecSQL("update PozDok set NrPozycji = 4 where DokId = 10");
    // The row belongs to document 5, which is not in Dok, and puts 2 units on lot 1 before that
    // lot exists: remaining becomes 10.5 + 2 = 12.5, delivered stays 10.5.
    if (p.pozostawione)
      baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (2, 1, 0, 5, 1, 2)");
    Rozlicz(10);
    EXPECT_EQ(Wiersz(kolumny), p.wiersz) << p.pozostawione;
    PrzeliczPartie(wykazy.get(), 2, 1, true, true, false);
    EXPECT_EQ(Wiersz(kolumny), p.wiersz) << p.pozostawione;
  }
}

// Lines and documents that take no lots release what they hold.
TEST_F(Rozliczanie, LinesAndDocumentsWithoutLotsReleaseTheirRows) {
  // wynik is false where the whole document takes no lots (inactive, type 51, lots not in use) and
  // true where just the line takes none.
  const struct {
    const char* opis;
    std::function<void()> zmiana;
    bool wynik;
  } przypadki[] = {
      {"another goods", [this] { baza->ExecSQL("update PozDok set TowId = 5 where DokId = 10"); }, true},
      {"another warehouse", [this] { baza->ExecSQL("update Dok set MagId = 2 where DokId = 10"); }, true},
      {"inactive", [this] { baza->ExecSQL("update Dok set Aktywny = 0 where DokId = 10"); }, false},
      {"a payment document", [this] { baza->ExecSQL("update Dok set TypDok = 51 where DokId = 10"); }, false},
      {"a service", [this] { baza->ExecSQL("update PozDok set TypTowaru = 2 where DokId = 10"); }, true},
      {"TypPoz 5", [this] { baza->ExecSQL("update PozDok set TypPoz = 5 where DokId = 10"); }, true},
      {"no lots in use", [this] { baza->ExecSQL("delete from Upgrade"); }, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    baza->ExecSQLSkrypt("delete from Dok; delete from PozDok; delete from PrtMag; delete from RozPrtMag;");
    // Puts back the row that the case "no lots in use" deletes, so the cases do not depend on
    // their order.
    baza->ExecSQL("insert or ignore into Upgrade (Nr) values (117)");
    Dokument(10, 2);
    Linia(10, 1, 2, 10, 0, 3);
    Rozlicz(10);
    // Without a quantity row to start from, the zero counts after the change would prove nothing.
    ASSERT_EQ(Wiersz("select count(*) from RozPrtMag where Znaczenie = 0"), "1");
    p.zmiana();
    // A new module settles the changed data, so nothing kept by the one that opened the lot can
    // influence the result.
    modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
    if (p.opis == std::string("another goods")) {
      // The new goods' lot is opened; the former goods' row goes.
      EXPECT_TRUE(Rozlicz(10));
      EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where Znaczenie = 0 and TowId = 2"), "0");
      EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where Znaczenie = 0 and TowId = 5"), "1");
      continue;
    }
    if (p.opis == std::string("another warehouse")) {
      EXPECT_TRUE(Rozlicz(10));
      // The lot is reached through the line's quantity row, so this shows where the quantity lies
      // now, not merely that a lot exists in warehouse 2.
      EXPECT_EQ(Wiersz("select MagId from PrtMag P, RozPrtMag R where R.Znaczenie = 0 and P.TowId = R.TowId and"
                       " P.PMId = R.PMId"),
                "2");
      continue;
    }
    EXPECT_EQ(Rozlicz(10), p.wynik);
    // A release deletes the quantity row and empties the lot, while the Znaczenie 1 row stays.
    // PrtMag holds a single lot here, so the last query needs no condition.
    EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where Znaczenie = 0"), "0");
    EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where Znaczenie = 1"), "1");
    EXPECT_EQ(Wiersz("select Pozostalo from PrtMag"), "0");
  }
}

TEST_F(Rozliczanie, UntrackedGoodsKeepWhatFitsAndOpeningBalancesKeepOtherRates) {
  Dokument(10, 2);
  Linia(10, 1, 3, 10, 0, 1);  // goods 3: profile 0, not tracked
  // The two lots differ in rate alone. The line has the default rate 2300 and 10 units, so the row
  // on lot 1 grows from 4 to 10 and the 3 units on the 800 lot are dropped.
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Stawka, CenaZak) values (3, 1, 1, 1, 2300, 1),"
                " (3, 2, 1, 1, 800, 1)");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (3, 1, 0, 10, 1, 4), (3, 2, 0, 10, 1, 3)");
  Rozlicz(10);
  // The row of the line's rate takes the line; the other goes; no lot is opened.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"3|1|0|1|10"}));
  EXPECT_EQ(Wiersz("select count(*) from PrtMag"), "2");

  // For type 14 a differing rate is no ground for release: the line is at 800, yet its row on a
  // lot at 2300 stays.
  Dokument(11, 14);
  Linia(11, 1, 2, 10, 0, 3, 2, 800);
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Stawka, CenaZak) values (2, 1, 1, 1, 2300, 3)");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (2, 1, 0, 11, 1, 10)");
  Rozlicz(11);
  // No Znaczenie 1 row appears, because the line kept a lot it already had and opened none.
  EXPECT_EQ(Rozpis(11), (std::vector<std::string>{"2|1|0|1|10"}));
}

TEST_F(Rozliczanie, AnIssueWithoutLotsOpensANegativeLot) {
  const struct {
    int typDok;
    const char* cena;
  } przypadki[] = {{10, "5.5"}, {5, "2.2"}};
  int dokId = 20;
  for (const auto& p : przypadki) {
    Dokument(++dokId, p.typDok);
    // Nothing is in stock, so issuing 4 leaves the new lot at 0 - 4 = -4.
    Linia(dokId, 1, 2, 0, 4, 5.5, 2);
    Rozlicz(dokId);
    EXPECT_EQ(Wiersz("select P.NrPartii, P.DataWazn, P.CenaZak, P.Pozostalo from PrtMag P, RozPrtMag R"
                     " where R.DokId = " +
                     std::to_string(dokId) + " and R.Znaczenie = 0 and P.TowId = R.TowId and P.PMId = R.PMId"),
              std::string("NULL|NULL|") + p.cena + "|-4")
        << p.typDok;
  }
  // Two lots were opened and the counter has not moved: a lot opened by an issue draws no number.
  EXPECT_EQ(Wiersz("select Licznik from NumDok where TypNumeru = 1001"), "41");
}

// The cost of 36.00 is shared by value when both products have a price: 2 x 10 + 4 x 5 = 40, and
// 36 / 40 = 0.9 turns 10 and 5 into 9 and 4.5. When one price is 0 it is shared by quantity: 36 /
// (2 + 4) = 6 for each.
TEST_F(Rozliczanie, ProductionGivesTheIngredientsCostToTheProducts) {
  const struct {
    double cena2;
    const char* ceny;
  } przypadki[] = {{5, "9|4.5"}, {0, "6|6"}};
  int dokId = 30;
  for (const auto& p : przypadki) {
    ++dokId;
    // Removes the product lots of the previous case. The ingredient's lot uses the document's id
    // as PMId, so it cannot collide with the earlier one.
    baza->ExecSQL("delete from PrtMag where TowId in (4, 5)");
    baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Stawka, CenaZak, Pozostalo) values"
                  " (2, " + std::to_string(dokId) + ", 1, 1, 2300, 3, 100)");
    // Shares of an issue are stored as negative numbers. With this row in place the ingredient
    // already has a lot at 3.00 to take its cost from.
    baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (2, " +
                  std::to_string(dokId) + ", 0, " + std::to_string(dokId) + ", 1, -12)");
    Dokument(dokId, 25);
    Linia(dokId, 1, 2, 0, 12, 3, 2);   // ingredient: 12 x 3.00 = 36.00 from its lot
    Linia(dokId, 2, 4, 2, 0, 10, 2);   // products
    Linia(dokId, 3, 5, 4, 0, p.cena2, 2);
    Rozlicz(dokId);
    EXPECT_EQ(Wiersz("select A.CenaZak, B.CenaZak from PrtMag A, PrtMag B, RozPrtMag RA, RozPrtMag RB"
                     " where RA.DokId = " + std::to_string(dokId) + " and RA.Kolejnosc = 2 and RA.Znaczenie = 0"
                     " and RB.DokId = RA.DokId and RB.Kolejnosc = 3 and RB.Znaczenie = 0"
                     " and A.TowId = RA.TowId and A.PMId = RA.PMId and B.TowId = RB.TowId and B.PMId = RB.PMId"),
              p.ceny)
        << p.cena2;
  }
}

TEST_F(Rozliczanie, ManyChangedDocumentsAreMarkedInChunks) {
  baza->StartTransakcji();
  for (int i = 1; i <= 300; ++i) {
    Dokument(i, 2);
    // The set is filled by hand, so the marking is tested without any settlement.
    modul->ZmienioneDokumenty.Add(i);
  }
  baza->KoniecTransakcji();
  // Brings all marks down to 1, so that a greater value can come from the marking alone.
  baza->ExecSQL("update Dok set Zmiana = 1");
  modul->OznaczZmianeDokumentow();
  EXPECT_EQ(Wiersz("select count(*) from Dok where Zmiana > 1"), "300");
  const std::string dump = baza->KontekstDump();
  size_t n = 0;
  // The dump holds the text of the statements run; the reset above is not counted, as it sets a
  // plain 1.
  for (size_t p = dump.find("update Dok set Zmiana = getdate()"); p != std::string::npos;
       p = dump.find("update Dok set Zmiana = getdate()", p + 1))
    ++n;
  // 300 ids went out in two statements, so one statement takes at least 150 of them but not all
  // 300.
  EXPECT_EQ(n, 2u);
}

TEST_F(Rozliczanie, InsideTheCallersTransactionARollbackLeavesNothing) {
  Dokument(10, 2);
  Linia(10, 1, 1, 10, 0, 4.5);
  baza->StartTransakcji();
  Rozlicz(10);
  // The settlement must leave the caller's transaction open; had it committed, the rollback below
  // would have nothing to undo.
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(Wiersz("select count(*) from PrtMag"), "0");
  EXPECT_EQ(Wiersz("select count(*) from RozPrtMag"), "0");
  // The number drawn is given back too, so the counter is changed within the same transaction as
  // the lots.
  EXPECT_EQ(Wiersz("select Licznik from NumDok where TypNumeru = 1001"), "41");
}

}  // namespace
