// Lots carried over on a database built from schema/: transfers in and
// VAT-rate changes on marked copies of their source lots, shifts on lots
// taking over the shifted lot, press settlements on the delivery lots.
#include "stock/Dtrvrozl.h"
#include "tests/stock/PartieTestBase.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"

#include <string>

using trvtest::PartieTest;

namespace {

// Settles documents against warehouse lots and checks which lots the quantities land on. SetUp
// seeds lots A and B of goods 1 with 10 each; a test then writes a document, its lines and the
// quantity rows that already exist straight into the tables, calls Rozlicz, and reads RozPrtMag
// and PrtMag back. Quantity rows are those with Znaczenie 0, negative when stock leaves a lot and
// positive when it enters. The header must be stored before Rozlicz, which takes the document's
// type and warehouse from it.
class Kopie : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    PartieWszystkichTowarow();
    baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (1, 'Jogurt', 0), (2, 'Jogurt luz', 0)");
    // The goods were inserted by SQL, so the goods buffer is reloaded before any settlement looks
    // them up.
    wykazy->OdswiezBuforTowarow(false);
    // Lots A (1) and B (2) of goods 1 in warehouse 1.
    baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Data, KolejnyWDniu, Stawka, CenaZak, NrPartii,"
                  " DataWazn, Pozostalo) values (1, 1, 1, 1, 45300, 1, 2300, 2, 'A-1', 45500, 10),"
                  " (1, 2, 1, 1, 45301, 1, 2300, 3, 'B-2', 45501, 10)");
    // A detail row of kind 101 on lot A; the transfer test expects it on the lot's copy as well.
    baza->ExecSQL("insert into SzczegPrtMag values (1, 1, 101, 'opis A')");
    modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The module was built on wykazy, so it is released before the base fixture goes.
    modul.reset();
    PartieTest::TearDown();
  }
  // Every document gets date 45400 and day order 1, the same two values Rozlicz passes on. The
  // date lies after both seeded lots, 45300 and 45301.
  void Dokument(int dokId, int typDok, int magId) {
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, Aktywny) values (" +
                  std::to_string(dokId) + ", " + std::to_string(typDok) + ", " + std::to_string(magId) +
                  ", 45400, 1, 1)");
  }
  // Incoming and outgoing quantities go into separate columns, both not negative here. The default
  // price 2 and rate 2300 equal those of lot A, so a test that must tell the line's price from the
  // lot's passes its own.
  void Linia(int dokId, int kolejnosc, int towId, int typPoz, double plus, double minus, double cena = 2,
             int stawka = 2300) {
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                  " Stawka, TypTowaru) values (" +
                  std::to_string(dokId) + ", " + std::to_string(kolejnosc) + ", " + std::to_string(kolejnosc) + ", " +
                  std::to_string(towId) + ", " + std::to_string(typPoz) + ", " + std::to_string(plus) + ", " +
                  std::to_string(minus) + ", " + std::to_string(cena) + ", " + std::to_string(stawka) + ", 0)");
  }
  // Books a signed quantity on a lot as if a document had been settled before: -4 takes four
  // pieces out. The document needs no Dok row, which the tests use for deliveries such as 900 or
  // 40.
  void Wiersz0(int dokId, int kolejnosc, int towId, int pmId, double ilosc) {
    baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (" +
                  std::to_string(towId) + ", " + std::to_string(pmId) + ", 0, " + std::to_string(dokId) + ", " +
                  std::to_string(kolejnosc) + ", " + std::to_string(ilosc) + ")");
  }
  void Rozlicz(int dokId) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select TypDok, MagId from Dok where DokId = " + std::to_string(dokId));
    // One module serves every call in a test, so what the previous settlement left is cleared
    // first.
    modul->Wyczysc();
    modul->RozliczDokument(dokId, q.GetField(1)->GetAsInteger(),
                           static_cast<std::int16_t>(q.GetField(0)->GetAsInteger()), 0, -1, true, 45400, 1);
  }
  // Each quantity row of the document with its lot's mark.
  std::vector<std::string> Wiersze0(int dokId) {
    return Wiersze(
        "select R.Kolejnosc, R.IloscPrt, P.MagId, P.Stawka, P.CenaZak,"
        " (select Tekst from SzczegPrtMag where TowId = R.TowId and PMId = R.PMId and TypDanych = 0)"
        " from RozPrtMag R, PrtMag P where R.DokId = " +
        std::to_string(dokId) + " and R.Znaczenie = 0 and P.TowId = R.TowId and P.PMId = R.PMId order by R.PMId");
  }
  TDataModulePtr<TDmTRVRozliczanieDokumentu> modul;
};

TEST_F(Kopie, ATransferInBooksOnCopiesOfTheFollowedLots) {
  Dokument(50, 11, 1);
  Linia(50, 1, 1, 2, 0, 6);
  Wiersz0(50, 1, 1, 1, -4);
  Wiersz0(50, 1, 1, 2, -2);
  Dokument(60, 12, 2);
  // Ties transfer 60 to document 50, whose rows tell it which lots the goods came from: 4 of A and
  // 2 of B.
  baza->ExecSQL("insert into Zaleznosc values (60, 50)");
  Linia(60, 1, 1, 2, 6, 0);
  Linia(60, 2, 1, 2, 1, 0, 7);  // no counterpart in the followed document
  Rozlicz(60);
  EXPECT_EQ(Wiersze0(60), (std::vector<std::string>{"1|4|2|2300|2|1;MM;60;50", "1|2|2|2300|3|2;MM;60;50",
                                                 "2|1|2|2300|7|NULL"}));
  EXPECT_EQ(Wiersz("select NrPartii || '|' || DataWazn from PrtMag where PMId = 3"), "A-1|45500.0");
  EXPECT_EQ(Wiersz("select Tekst from SzczegPrtMag where PMId = 3 and TypDanych = 101"), "opis A");
  // Settling an unchanged document again must neither open lots nor add quantity rows.
  const auto przed = Wiersze("select * from PrtMag order by PMId");
  Rozlicz(60);
  EXPECT_EQ(Wiersze("select * from PrtMag order by PMId").size(), przed.size());
  EXPECT_EQ(Wiersze0(60).size(), 3u);
  baza->ExecSQL("update PozDok set IloscPlus = 5 where DokId = 60 and Kolejnosc = 1");
  Rozlicz(60);
  // With 5 pieces the first copy keeps its 4 and the second drops from 2 to 1.
  EXPECT_EQ(Wiersze0(60)[0], "1|4|2|2300|2|1;MM;60;50");
  EXPECT_EQ(Wiersze0(60)[1], "1|1|2|2300|3|2;MM;60;50");
  baza->ExecSQL("update PozDok set IloscPlus = 8 where DokId = 60 and Kolejnosc = 1");
  Rozlicz(60);
  const auto k = Wiersze0(60);
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[0], "1|4|2|2300|2|1;MM;60;50");
  EXPECT_EQ(k[1], "1|2|2|2300|3|2;MM;60;50");
  EXPECT_EQ(k[3], "1|2|2|2300|2|NULL");  // the rest on a new lot at the line's price
  // Another transfer of lot A into the same warehouse books on its copy, emptied or not.
  baza->ExecSQL("delete from RozPrtMag where DokId = 60");
  Dokument(70, 11, 1);
  Linia(70, 1, 1, 2, 0, 1);
  Wiersz0(70, 1, 1, 1, -1);
  Dokument(80, 12, 2);
  baza->ExecSQL("insert into Zaleznosc values (80, 70)");
  Linia(80, 1, 1, 2, 1, 0);
  Rozlicz(80);
  // Lot 3 is the copy of A that document 60 made; document 80 uses it again instead of making
  // another.
  EXPECT_EQ(Wiersz("select PMId from RozPrtMag where DokId = 80 and Znaczenie = 0"), "3");
}

TEST_F(Kopie, AVatChangeCopiesItsLotsAtTheNewRate) {
  Dokument(90, 100, 1);
  Linia(90, 1, 1, 4, 10, 0, 2, 2300);  // the old rate goes out
  Linia(90, 2, 1, 2, 10, 0, 2, 800);   // the new rate comes in
  // The old-rate line is already booked out, 7 from A and 3 from B; the new-rate line has to
  // repeat this split.
  Wiersz0(90, 1, 1, 1, -7);
  Wiersz0(90, 1, 1, 2, -3);
  Rozlicz(90);
  // The outgoing rows stay on the original lots, which carry no mark. The incoming 10 become 7 and
  // 3 on copies at rate 800, each with its source lot's price.
  EXPECT_EQ(Wiersze0(90), (std::vector<std::string>{"1|-7|1|2300|2|NULL", "1|-3|1|2300|3|NULL",
                                                 "2|7|1|800|2|1;VAT;90", "2|3|1|800|3|2;VAT;90"}));
  // A new-rate line without a pair is settled like a receipt.
  Dokument(91, 100, 1);
  // Goods 2 has no old-rate line in this document, so the lot takes the line's price 4 and no
  // mark.
  Linia(91, 1, 2, 2, 5, 0, 4, 800);
  Rozlicz(91);
  EXPECT_EQ(Wiersze0(91), (std::vector<std::string>{"1|5|1|800|4|NULL"}));
}

TEST_F(Kopie, AShiftCarriesTheLotOverToAnotherGoods) {
  // Receipt rows for the 10 pieces each seeded lot holds, under documents that exist only as
  // numbers.
  Wiersz0(900, 1, 1, 1, 10);
  Wiersz0(901, 1, 1, 2, 10);
  Dokument(95, 78, 1);
  Linia(95, 1, 1, 2, 0, 5);
  Linia(95, 2, 2, 2, 5, 0, 9);
  Linia(95, 3, 1, 2, 0, 2);
  Linia(95, 4, 2, 2, 4, 0, 9);
  Rozlicz(95);
  // Line 2 takes over lot A's 5; line 4 only what line 3 released (2 of A); a shift opens no lot for the rest.
  EXPECT_EQ(Wiersze("select R.Kolejnosc, R.IloscPrt, P.NrPartii, P.CenaZak, P.DataWazn from RozPrtMag R, PrtMag P"
                    " where R.DokId = 95 and R.Znaczenie = 0 and R.TowId = 2 and P.TowId = R.TowId and P.PMId = R.PMId"
                    " order by R.Kolejnosc, R.PMId"),
            (std::vector<std::string>{"2|5|A-1|2|45500", "4|2|A-1|2|45500"}));
}

// A shift or VAT-rate change line whose goods was changed gives the former
// goods' rows back: that goods keeps no stock the document no longer moves.
TEST_F(Kopie, ALineOfAnotherGoodsNowGivesTheFormerGoodsRowsBack) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (3, 'Jogurt grecki', 0)");
  wykazy->OdswiezBuforTowarow(false);
  Wiersz0(900, 1, 1, 1, 10);
  Dokument(95, 78, 1);
  Linia(95, 1, 1, 2, 0, 5);
  Linia(95, 2, 2, 2, 5, 0, 9);
  Rozlicz(95);
  // Checked with ASSERT, because the zero expected further down means nothing unless goods 2 held
  // the 5 first.
  ASSERT_EQ(Wiersz("select sum(Pozostalo) from PrtMag where TowId = 2"), "5");
  baza->ExecSQL("update PozDok set TowId = 3 where DokId = 95 and Kolejnosc = 2");
  Rozlicz(95);
  EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where DokId = 95 and Znaczenie = 0 and TowId = 2"), "0");
  // A sum over no rows would be NULL, so "0" shows that the lot of goods 2 is still there,
  // emptied.
  EXPECT_EQ(Wiersz("select sum(Pozostalo) from PrtMag where TowId = 2"), "0");
  EXPECT_EQ(Wiersz("select sum(Pozostalo) from PrtMag where TowId = 3"), "5");

  Dokument(90, 100, 1);
  Linia(90, 1, 1, 4, 3, 0, 2, 2300);
  Linia(90, 2, 1, 2, 3, 0, 2, 800);
  Wiersz0(90, 1, 1, 2, -3);
  Rozlicz(90);
  ASSERT_EQ(Wiersz("select sum(Pozostalo) from PrtMag where TowId = 1 and Stawka = 800"), "3");
  // Here both lines of the document change goods, while in the shift only the incoming one did.
  baza->ExecSQL("update PozDok set TowId = 2 where DokId = 90");
  Rozlicz(90);
  EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where DokId = 90 and Znaczenie = 0 and Kolejnosc = 2 and TowId = 1"),
            "0");
  EXPECT_EQ(Wiersz("select sum(Pozostalo) from PrtMag where TowId = 1 and Stawka = 800"), "0");
}

TEST_F(Kopie, APressSettlementBooksOnTheDeliveryLots) {
  Wiersz0(40, 1, 1, 1, 10);
  Wiersz0(41, 1, 1, 2, 10);
  Dokument(96, 82, 1);
  Linia(96, 1, 1, 2, 0, 5);
  // Splits the line's 5 pieces by delivery: 3 against document 40, which brought lot A, and 2
  // against document 41, which brought lot B.
  baza->ExecSQL("insert into RozliczeniePartii values (96, 1, 40, 1, 3), (96, 1, 41, 1, 2)");
  Rozlicz(96);
  // The rows are negative because the line issues goods, and they sit on lots 1 and 2 themselves,
  // not on copies.
  EXPECT_EQ(Wiersze("select PMId, IloscPrt from RozPrtMag where DokId = 96 and Znaczenie = 0 order by PMId"),
            (std::vector<std::string>{"1|-3", "2|-2"}));
}

}  // namespace
