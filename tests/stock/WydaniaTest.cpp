// Issues first in first out and returns into lots on a database built from
// schema/: the lots before the document, the line's lot number first,
// receipt corrections at their price and supplier, returns to deliveries and
// from issues, and the receipt named by a return's text literally.
#include "stock/Dtrvrozl.h"
#include "tests/stock/PartieTestBase.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/DateUtils.h"

#include <memory>
#include <string>

using trvtest::PartieTest;

namespace {

// Each test writes lots, documents and lines straight into the tables, lets Rozlicz run the real
// settlement over them, then reads back the RozPrtMag rows and the lots' Pozostalo. Everything
// uses goods 1 in store 1 unless a test inserts more itself.
class Wydania : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    PartieWszystkichTowarow();
    baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (1, 'Jogurt', 0)");
    // The refresh comes after the insert so that the buffer holds goods 1. Goods added later by a
    // test stay outside it.
    wykazy->OdswiezBuforTowarow(false);
    modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The module was made on the raw pointer from wykazy, so it has to go before the base fixture
    // takes its own objects down.
    modul.reset();
    PartieTest::TearDown();
  }
  // A lot with its quantity row from a receipt of that date.
  void Partia(int pmId, double ilosc, const std::string& data, int kolejny, double cena = 2, const char* nr = "null",
              const char* kontr = "null") {
    // The date, lot number and supplier are pasted in as SQL text: "null" leaves them empty, and a
    // lot number must bring its own quotes, as in "'A1'". Pozostalo starts equal to the received
    // quantity.
    baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Data, KolejnyWDniu, Stawka, CenaZak, NrPartii,"
                  " KontrId, Pozostalo) values (1, " +
                  std::to_string(pmId) + ", 1, 1, " + data + ", " + std::to_string(kolejny) + ", 2300, " +
                  std::to_string(cena) + ", " + nr + ", " + kontr + ", " + std::to_string(ilosc) + ")");
    // The receiving document is numbered 900 + pmId, so lot 1 comes from document 901. Only this
    // quantity row is written; a test that needs the delivery's header in Dok inserts it itself.
    baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (1, " +
                  std::to_string(pmId) + ", 0, " + std::to_string(900 + pmId) + ", 1, " + std::to_string(ilosc) + ")");
  }
  // The supplier is not stored in Dok. It is kept in kontr_ and handed over by the next Rozlicz,
  // so a settlement gets the supplier of the latest Dokument call, -1 when that call named none.
  void Dokument(int dokId, int typDok, const std::string& data, int kolejny, int kontrId = -1) {
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (" +
                  std::to_string(dokId) + ", " + std::to_string(typDok) + ", 1, " + data + ", " +
                  std::to_string(kolejny) + ", 1)");
    kontr_ = kontrId;
  }
  // Kolejnosc and NrPozycji are fixed at 1, so this gives a document its single line; tests with
  // more lines insert them directly. Here nr comes without quotes, unlike in Partia, because the
  // statement adds them.
  void Linia(int dokId, double plus, double minus, double cena = 2, const char* nr = nullptr) {
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                  " Stawka, TypTowaru) values (" +
                  std::to_string(dokId) + ", 1, 1, 1, 2, " + std::to_string(plus) + ", " + std::to_string(minus) +
                  ", " + std::to_string(cena) + ", 2300, 0)");
    if (nr)
      baza->ExecSQL("insert into TekstPoz values (" + std::to_string(dokId) + ", 1, 1, '" + nr + "')");
  }
  void Rozlicz(int dokId) {
    TKMQuery q;
    // Type, date and number within the day are read back from Dok, so the settlement sees exactly
    // what the test stored. Tests call this repeatedly on one document after changing its line.
    trvtest::Otworz(q, *baza, "select TypDok, Data, KolejnyWDniu from Dok where DokId = " + std::to_string(dokId));
    modul->Wyczysc();
    modul->RozliczDokument(dokId, 1, static_cast<std::int16_t>(q.GetField(0)->GetAsInteger()), 0, kontr_, true,
                           q.GetField(1)->GetAsDateTime(), q.GetField(2)->GetAsInteger());
  }
  // Gives "lot|quantity" per row, negative for goods taken out and positive for goods put back.
  // Sorting by lot hides the order in which lots were used, but two rows for one lot would show as
  // two entries.
  std::vector<std::string> Rozpis(int dokId) {
    return Wiersze("select PMId, IloscPrt from RozPrtMag where Znaczenie = 0 and DokId = " + std::to_string(dokId) +
                   " order by PMId");
  }
  TDataModulePtr<TDmTRVRozliczanieDokumentu> modul;
  int kontr_ = -1;
};

TEST_F(Wydania, IssuesTakeTheOldestLotsAndTheLastOneTakesTheRest) {
  Partia(1, 10, "45300", 1);
  Partia(2, 8, "45301", 1);
  Dokument(10, 10, "45400", 1);
  Linia(10, 0, 15);
  Rozlicz(10);
  // 15 is split as all 10 of lot 1 and 5 of the 8 in lot 2.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-10", "2|-5"}));
  baza->ExecSQL("update PozDok set IloscMinus = 20 where DokId = 10");
  baza->ExecSQL("delete from RozPrtMag where DokId = 10");
  // The rows were deleted by hand, which does not give the quantities back, so the lots are reset
  // to 10 and 8 before the second settlement.
  for (int pm : {1, 2})
    baza->ExecSQL("update PrtMag set Pozostalo = " + std::string(pm == 1 ? "10" : "8") +
                  " where PMId = " + std::to_string(pm));
  Rozlicz(10);
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-10", "2|-10"}));
  // 20 is 2 more than the 18 in stock. The newest lot carries the shortage: 8 - 10 = -2.
  EXPECT_EQ(Wiersz("select Pozostalo from PrtMag where PMId = 2"), "-2");
}

TEST_F(Wydania, OnlyLotsFromBeforeTheDocumentAreUsed) {
  Partia(1, 5, "null", 0);    // no date: always before
  Partia(2, 5, "45400", 3);   // same day, later number
  Partia(3, 5, "45401", 1);   // later day
  Partia(4, 5, "45400", 1);   // same day, earlier number
  Dokument(10, 10, "45400", 2);
  Linia(10, 0, 8);
  Rozlicz(10);
  // Lots 1 and 4 qualify with 5 each. The undated one is emptied first and lot 4 gives the
  // remaining 3.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-5", "4|-3"}));
}

TEST_F(Wydania, TheLastLotTakingTheRestIsTheNewestEvenBesideAnUndatedOne) {
  Partia(1, 10, "null", 0, 1);
  Partia(2, 10, "45300", 1, 3);
  Dokument(10, 10, "45400", 1);
  Linia(10, 0, 25);
  Rozlicz(10);
  // 25 against 20 in stock leaves 5 uncovered. They fall on dated lot 2, while undated lot 1 stops
  // at 0.
  EXPECT_EQ(Wiersze("select PMId, Pozostalo from PrtMag order by PMId"), (std::vector<std::string>{"1|0", "2|-5"}));
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-10", "2|-15"}));
}

TEST_F(Wydania, ALinesLotNumberGoesFirst) {
  Partia(1, 10, "45300", 1, 2, "'A1'");
  Partia(2, 3, "45301", 1, 2, "'B7'");
  Dokument(10, 10, "45400", 1);
  Linia(10, 0, 5, 2, "B7");
  Rozlicz(10);
  // Lot B7 is newer but is emptied first for its 3; the other 2 come from the oldest lot by the
  // usual order.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-2", "2|-3"}));
}

// Lot 1 differs from the correction in price and supplier, lot 2 in supplier alone. Only lot 3 has
// both price 3 and supplier 8, so it gives all 4 although it is the newest.
TEST_F(Wydania, AReceiptCorrectionTakesItsPriceAndSupplier) {
  Partia(1, 10, "45300", 1, 2, "null", "7");
  Partia(2, 10, "45301", 1, 3, "null", "7");
  Partia(3, 10, "45302", 1, 3, "null", "8");
  Dokument(10, 2, "45400", 1, 8);
  Linia(10, 0, 4, 3);
  Rozlicz(10);
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"3|-4"}));
}

TEST_F(Wydania, AReturnToTheSupplierTakesWhatTheDeliveryLeft) {
  // This is the header of the delivery whose quantity row Partia(1, ...) writes under 900 + 1.
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (901, 2, 1, 45300, 1, 1)");
  Partia(1, 3, "45300", 1, 2, "null", "7");
  Partia(2, 10, "45301", 1, 2, "null", "7");
  Dokument(10, 4, "45400", 1, 7);
  // Ties return 10 to delivery 901, whose lot has only 3 left. The missing 2 come from lot 2,
  // which has the same supplier and price.
  baza->ExecSQL("insert into Zaleznosc values (10, 901)");
  Linia(10, 0, 5, 2);
  Rozlicz(10);
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-3", "2|-2"}));
}

TEST_F(Wydania, ACustomerReturnGoesBackIntoTheIssuesLots) {
  Partia(1, 10, "45300", 1);
  Partia(2, 10, "45301", 1);
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (20, 5, 1, 45350, 1, 1),"
                " (30, 33, 1, 45351, 1, 1)");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 1, 0, 20, 1, -3), (1, 2, 0, 20, 1, -2)");
  // The invoice 30 settles the issue 20 and the return 10.
  baza->ExecSQL("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (30, 1, 20), (30, 2, 10)");
  Dokument(10, 7, "45400", 1);
  Linia(10, 4, 0);
  Rozlicz(10);
  // The issue took 3 from lot 1 and 2 from lot 2, so a return of 4 fills lot 1's share first and
  // puts 1 into lot 2.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|3", "2|1"}));
  baza->ExecSQL("update PozDok set IloscPlus = 5 where DokId = 10");
  // The earlier rows are still there this time. Settling again must bring them to the new
  // quantity, 3 and 2, and not add to them.
  Rozlicz(10);
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|3", "2|2"}));
}

TEST_F(Wydania, ACustomerReturnGivesBackALotTheIssueTookOnTwoLinesThroughOneRow) {
  Partia(1, 10, "45300", 1);
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (20, 5, 1, 45350, 1, 1),"
                " (30, 33, 1, 45351, 1, 1)");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 1, 0, 20, 1, -3), (1, 1, 0, 20, 2, -3)");
  // Rows inserted directly leave Pozostalo at 10, so the issue's 3 + 3 is subtracted here by hand.
  baza->ExecSQL("update PrtMag set Pozostalo = 4 where PMId = 1");
  baza->ExecSQL("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (30, 1, 20), (30, 2, 10)");
  Dokument(10, 7, "45400", 1);
  Linia(10, 5, 0);
  Rozlicz(10);
  // 5 is more than either issue line took, yet within their sum of 6, so it fits in one row and
  // the lot goes from 4 to 9.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|5"}));
  EXPECT_EQ(Wiersz("select Pozostalo from PrtMag where PMId = 1"), "9");
  // Saved at 4 and again: the one row follows, the lot keeps 10 - 6 + 4.
  baza->ExecSQL("update PozDok set IloscPlus = 4 where DokId = 10");
  // The first pass lowers the row from 5 to 4 and the lot from 9 to 8. The second has nothing to
  // change and would reveal a quantity booked twice.
  for (int i = 0; i < 2; ++i) {
    Rozlicz(10);
    EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|4"})) << i;
    EXPECT_EQ(Wiersz("select Pozostalo from PrtMag where PMId = 1"), "8") << i;
  }
  // At 6 the lot takes back all the issue took from it.
  baza->ExecSQL("update PozDok set IloscPlus = 6 where DokId = 10");
  Rozlicz(10);
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|6"}));
  EXPECT_EQ(Wiersz("select Pozostalo from PrtMag where PMId = 1"), "10");
}

TEST_F(Wydania, AReturnToTheSupplierTakesALotTheDeliveryFilledOnTwoLinesOnce) {
  // Lot 1 got 4 and 6 from two lines of delivery 901; an earlier return took
  // 7, so the deliveries left 3. Lot 2 of the same supplier and price has 10.
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (901, 2, 1, 45300, 1, 1),"
                " (950, 4, 1, 45310, 1, 1)");
  Partia(1, 4, "45300", 1, 2, "null", "7");
  Partia(2, 10, "45301", 1, 2, "null", "7");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 1, 0, 901, 2, 6), (1, 1, 0, 950, 1, -7)");
  // Partia set 4 for the first delivery line only; with the rows above the lot holds 4 + 6 - 7 =
  // 3.
  baza->ExecSQL("update PrtMag set Pozostalo = 3 where PMId = 1");
  Dokument(10, 4, "45400", 1, 7);
  baza->ExecSQL("insert into Zaleznosc values (10, 901)");
  Linia(10, 0, 5, 2);
  Rozlicz(10);
  // Lot 1 is offered once with its 3, not once for each delivery line, so the other 2 of the 5
  // come from lot 2.
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-3", "2|-2"}));
  EXPECT_EQ(Wiersz("select Pozostalo from PrtMag where PMId = 1"), "0");
  EXPECT_EQ(Wiersz("select Pozostalo from PrtMag where PMId = 2"), "8");
  // Saved again unchanged: the rows stay.
  Rozlicz(10);
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-3", "2|-2"}));
}

TEST_F(Wydania, GoodsTheBufferDoesNotHoldAreReadFromTheDatabase) {
  // Profile 1 takes no lots; goods 2 and 3 come after the buffer was read.
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A01_Nazwa', 'Bez')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (2, 'Kefir', 1), (3, 'Ser', 0)");
  // The module is made anew after the Konfig row is in place, but the goods buffer is not
  // refreshed and still lacks goods 2 and 3.
  modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  Dokument(10, 2, "45400", 1);
  baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                " Stawka, TypTowaru) values (10, 1, 1, 2, 2, 5, 0, 2, 2300, 0), (10, 2, 2, 3, 2, 4, 0, 2, 2300, 0)");
  Rozlicz(10);
  EXPECT_EQ(Wiersze("select TowId, Kolejnosc, IloscPrt from RozPrtMag where Znaczenie = 0 and DokId = 10"),
            (std::vector<std::string>{"3|2|4"}));
  // A line of goods that exists nowhere refuses the settlement, naming it.
  baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                " Stawka, TypTowaru) values (10, 3, 3, 77, 2, 1, 0, 2, 2300, 0)");
  try {
    Rozlicz(10);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Brak towaru w bazie danych (id towaru: 77). Nie można rozliczyć partii pozycji dokumentu.");
  }
}

TEST_F(Wydania, ABufferNeverReadAsksTheDatabase) {
  auto bufor = std::make_unique<TTRVBuforTowarow>(nullptr, baza.get());
  TTRVBuforTowarow* dawny = wykazy->BuforTowarow;
  // The module below is made while the lists point at this unloaded buffer. The former one is put
  // back before bufor is freed at the end of the test.
  wykazy->BuforTowarow = bufor.get();
  modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  Partia(1, 10, "45300", 1);
  Dokument(10, 10, "45400", 1);
  Linia(10, 0, 4);
  Rozlicz(10);
  wykazy->BuforTowarow = dawny;
  EXPECT_EQ(Rozpis(10), (std::vector<std::string>{"1|-4"}));
}

TEST_F(Wydania, AReturnedReceiptIsFoundByItsNumberTakenLiterally) {
  Partia(1, 10, "45300", 1);
  Partia(2, 10, "45301", 1);
  // Receipt 22 has an empty number, so the last case names it by its DokId.
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny, NrDok) values"
                " (20, 21, 1, 45350, 1, 1, 'P_1'), (21, 21, 1, 45350, 2, 1, 'PX1'), (22, 21, 1, 45350, 3, 1, '')");
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 1, 0, 20, 1, -2), (1, 2, 0, 21, 1, -2), (1, 2, 0, 22, 1, -2)");
  const struct {
    const char* tekst;
    int pmId;
  } przypadki[] = {{"PX1", 2}, {"P_1", 1}, {"22", 2}};
  // "P_1" as a pattern would also match "PX1", the newer receipt, whose lot 2 comes first.
  int dokId = 40;
  for (const auto& p : przypadki) {
    ++dokId;
    Dokument(dokId, 8, "45400", 1);
    // The return names its receipt in the document text with Znaczenie 29.
    baza->ExecSQL("insert into TekstDok values (" + std::to_string(dokId) + ", 29, '" + p.tekst + "')");
    Linia(dokId, 1, 0);
    Rozlicz(dokId);
    EXPECT_EQ(Rozpis(dokId), (std::vector<std::string>{std::to_string(p.pmId) + "|1"})) << p.tekst;
  }
  TVelListOfIntegers lista(10);
  baza->ExecSQL("insert into TekstDok values (41, 28, 'x')");
  // Document 42 is the second case, with the text "P_1": receipt 20 alone is found, not 21.
  EXPECT_EQ(modul->PoprzednieWydania(&lista, 42, 1, 8), 1);
  EXPECT_EQ(lista.GetValues(0), 20);
  // As a pattern "P%" would match both P_1 and PX1; taken literally it names no receipt.
  baza->ExecSQL("update TekstDok set Tekst = 'P%' where DokId = 42 and Znaczenie = 29");
  EXPECT_EQ(modul->PoprzednieWydania(&lista, 42, 1, 8), 0);
}

}  // namespace
