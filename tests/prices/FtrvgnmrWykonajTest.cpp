// The run of the group imposition on a database built from schema/: the
// prices computed from the goods buffer in net and gross mode, the change
// margins, the skipped goods, the freeze and markdown documents, the
// committed batches and what a failing goods item leaves; the entry from
// the goods list with its right, dialog, password and final message.
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvhsrw.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "prices/Ftrvgnmr.h"
#include "qx7tools/Velcont.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <string>

using namespace trvtest;

namespace {

const char* const kTytul = "Grupowe narzucanie warunków sprzedaży";

class NarzucanieRun : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    // As at the program's start: document lines read their goods values.
    ZainstalujWartosciTowaruDlaPozycji();
    for (int nr : {0, 1, 2, 3, 4}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (5, 'Główny')");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Kawa i herbata')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
  }
  void TearDown() override {
    UstawCzytnikWartosciTowaru({});
    StockUiTest::TearDown();
  }
  // A goods item with its prices (net), rate and the stock of warehouse 5,
  // stamped as changed so that the goods buffer reads it.
  void Towar(int id, double cenaEw, double det, double stan = 0, const std::string& inne = "",
             const std::string& wartosci = "") {
    baza->ExecSQL("insert into Towar (TowId, Zmiana, AsId, JMId, Skrot, Nazwa, Kod, Stawka, CenaEw, CenaDet, CenaHurt, CenaNoc,"
                  " CenaDod" + inne + ") values (" + std::to_string(id) + ", getdate(), 3, 1, 'KAWA" + std::to_string(id) + "', 'Kawa ziarnista " + std::to_string(id) + "', '59" +
                  std::to_string(100000 + id) + "', 2300, " + std::to_string(cenaEw) + ", " + std::to_string(det) +
                  ", 0, 0, 0" + wartosci + ")");
    baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (" + std::to_string(id) + ", 5, " +
                  std::to_string(stan) + ")");
    towary.Add(id);
  }
  bool Uruchom(TFmTRVGrupoweNarzucanieMarzy& d) {
    return UruchomZPostepem(wykazy.get(), true, nullptr,
                            [&d](TFmTRVProgress* p) { WykonajGrupoweNarzucanie(&d, p); });
  }
  double Cena(const char* kolumna, int towId) {
    return Kwota(std::string("select ") + kolumna + " from Towar where TowId = " + std::to_string(towId));
  }

  TVelSetOfIntegers towary{100};
};

// Gross mode: 10.00 net at 25 % "w 100" is 13.33 net, 16.27 gross, written
// as 16.27 / 1.22; the change-log entry precedes the goods.
TEST_F(NarzucanieRun, GrossRetailPriceFromTheMargin) {
  wykazy->GetParam(0, true)->SetAsInteger(1);
  Towar(1, 10, 12);
  baza->ExecSQL("update Towar set Stawka = 2200");
  TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
  d.Marza.SetWartosc(0.25L);
  d.WpisacCeneDet = true;
  ASSERT_TRUE(Uruchom(d));
  EXPECT_NEAR(Cena("CenaDet", 1), 13.3361, 1e-9);
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 621 and Tabela = 0 and Id = -1 and Id2 = -1"),
            "Det25 / 1");
  EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
}

// Gross mode with the calculators' endings: each price goes to its level's
// calculator as net and comes back gross before it is rounded; the night
// change margin drops an ending within 1 % of the old price.
TEST_F(NarzucanieRun, GrossPricesBroughtToTheEndingsOfTheirLevels) {
  wykazy->GetParam(0, true)->SetAsInteger(1);
  const char* const poziomy[][2] = {{"MarzownikDet", "X.99"}, {"MarzownikHurt", "X.49"}, {"MarzownikNoc", "X.X9"}};
  for (const auto& p : poziomy) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("OdCeny0", "0", 0);
    zbior.DodajParametr("Zaokraglanie0", "0", 0);
    zbior.DodajParametr("Koncowki0", p[1], 0);
    baza->ZapiszKonfiguracje(&zbior, p[0]);
  }
  // Gross 12.30, 9.84 and 13.53.
  Towar(1, 5, 10);
  baza->ExecSQL("update Towar set CenaHurt = 8, CenaNoc = 11 where TowId = 1");
  TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
  d.DociagnacCeneDet = d.DociagnacCeneHurt = d.DociagnacCeneNoc = true;
  d.MarginesNoc.SetWartosc(0.01L);
  ASSERT_TRUE(Uruchom(d));
  EXPECT_NEAR(Cena("CenaDet", 1), 9.7480, 1e-9);   // 11.99 / 1.23
  EXPECT_NEAR(Cena("CenaHurt", 1), 7.7154, 1e-9);  // 9.49 / 1.23
  EXPECT_NEAR(Cena("CenaNoc", 1), 11, 1e-9);       // 13.49 kept out
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 621"), "DKoncHKoncNKonc/ 1");
}

// Net mode, discount mode: the change margin keeps an old retail price 1 %
// below the computed one, without a markdown line, while the extra price
// and the wholesale price follow the computed retail price; a purchase
// price of 0 computes no retail price and the wholesale follows the old one.
TEST_F(NarzucanieRun, ChangeMarginsAndPricesThatFollowTheRetailPrice) {
  Towar(1, 8, 10.56, 5);
  Towar(2, 8, 10.00, 5);
  Towar(3, 0, 5.00, 5);
  wykazy->GetParam(89, true)->SetAsInteger(1);
  TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
  d.Marza.SetWartosc(0.25L);
  d.Rabat.SetWartosc(0.1L);
  d.MarginesDet.SetWartosc(0.02L);
  d.WpisacCeneDet = d.WpisacCeneHurt = true;
  d.OpcjaCenyDod = 4;
  d.OpcjaPrzeceny = 5;
  ASSERT_TRUE(Uruchom(d));
  const struct {
    int towId;
    double det, hurt, dod;
  } oczekiwane[] = {{1, 10.56, 9.60, 10.67}, {2, 10.67, 9.60, 10.67}, {3, 5.00, 4.50, 5.00}};
  for (const auto& o : oczekiwane) {
    SCOPED_TRACE(o.towId);
    EXPECT_NEAR(Cena("CenaDet", o.towId), o.det, 1e-9);
    EXPECT_NEAR(Cena("CenaHurt", o.towId), o.hurt, 1e-9);
    EXPECT_NEAR(Cena("CenaDod", o.towId), o.dod, 1e-9);
  }
  EXPECT_EQ(Liczba("select count(*) from Dok"), 1);
  EXPECT_EQ(Liczba("select TypDok from Dok"), 18);
  EXPECT_EQ(Liczba("select Opcja4 from Dok"), 1);
  // Razem: the new gross value less the old one.
  EXPECT_EQ(Tekst("select Netto || ' ' || Podatek || ' ' || NettoDet || ' ' || PodatekDet || ' ' || Razem from Dok"),
            "53.33 12.27 50.0 11.5 4.1");
  EXPECT_EQ(Tekst("select TowId || ' ' || IloscPlus || ' ' || CenaDet || ' ' || CenaPoRab || ' ' || TypPoz || ' ' ||"
                  " CenaPrzedRab from PozDok"),
            "2 5.0 10.0 10.67 6 8.0");
}

// The documents of each option over two warehouses: which stock gives a
// line and with what quantity; documents without lines are not saved.
TEST_F(NarzucanieRun, FreezeAndMarkdownDocumentsByOption) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (7, 'Sklep przy Długiej')");
  const struct {
    int opcja;
    double stan5, stan7;
    const char* linie;  // MagId:quantity of each saved line, by warehouse
    int typDok;
  } przypadki[] = {
      {1, 0, 0, "", 0},         {1, 4, -2, "5:4.0", 19},       {2, 0, 0, "5:0.0 7:0.0", 19},
      {3, 4, 0, "5:4.0", 18},   {4, -3, 2, "5:0.0 7:2.0", 18}, {5, -3, 0, "5:-3.0 7:0.0", 18},
  };
  int towId = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opcja);
    ++towId;
    towary.Clear();
    Towar(towId, 8, 9, p.stan5);
    baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (" + std::to_string(towId) + ", 7, " +
                  std::to_string(p.stan7) + ")");
    TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
    d.Marza.SetWartosc(0.2L);
    d.WpisacCeneDet = true;
    d.OpcjaPrzeceny = static_cast<unsigned char>(p.opcja);
    ASSERT_TRUE(Uruchom(d));
    EXPECT_NEAR(Cena("CenaDet", towId), 10, 1e-9);
    const std::string z = "from Dok D join PozDok P on P.DokId = D.DokId where P.TowId = " + std::to_string(towId);
    std::string linie = Tekst("select group_concat(MagId || ':' || IloscPlus, ' ') from (select D.MagId, P.IloscPlus " +
                              z + " order by D.MagId)");
    if (linie == "<null>") linie = "";
    EXPECT_EQ(linie, p.linie);
    if (p.typDok == 0) continue;
    EXPECT_EQ(Liczba("select count(*) from Dok where DokId not in (select DokId from PozDok)"), 0);
    EXPECT_EQ(Liczba("select min(D.TypDok) " + z), p.typDok);
    EXPECT_EQ(Liczba("select max(D.TypDok) " + z), p.typDok);
    EXPECT_EQ(Liczba("select min(D.Opcja3) " + z), 1);
    EXPECT_EQ(Liczba("select min(P.TypPoz) " + z), p.typDok == 19 ? 0 : 6);
    if (p.typDok == 19) {
      EXPECT_EQ(Liczba("select max(D.Opcja1) + max(D.Opcja2) " + z), 0);
      const std::string nr = Tekst("select min(D.NrDok) " + z);
      EXPECT_EQ(nr.substr(nr.size() - 5), "/Auto") << nr;
    } else
      EXPECT_EQ(Liczba("select min(D.Opcja2) " + z), 1);
  }
}

// A user tied to warehouse 5 sees only its stock, but the markdown is made
// for every warehouse: warehouse 7 gets its stock and its stock price.
TEST_F(NarzucanieRun, AUserOfOneWarehouseMarksDownTheStockOfEveryWarehouse) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (7, 'Sklep przy Długiej')");
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (" + std::to_string(baza->GetUzId()) +
                ", 2000, 5)");
  baza->OdswiezDaneUzytkownika();
  wykazy->GetParam(51, true)->SetAsInteger(1);
  Towar(1, 8, 9, 4);
  baza->ExecSQL("update Istw set CenaMag = 7.25 where TowId = 1");
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) values (1, 7, 6, 7.5)");
  const struct {
    int opcja;
    const char* linie;  // MagId:quantity:stock price of each saved line
  } przypadki[] = {{3, "5:4.0:7.25 7:6.0:7.5"}, {5, "5:4.0:7.25 7:6.0:7.5"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opcja);
    baza->ExecSQLSkrypt("delete from PozDok; delete from RozbicieDok; delete from Dok;"
                        " update Towar set CenaDet = 9, Zmiana = getdate()");
    TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
    d.Marza.SetWartosc(0.2L);
    d.WpisacCeneDet = true;
    d.OpcjaPrzeceny = static_cast<unsigned char>(p.opcja);
    ASSERT_TRUE(Uruchom(d));
    EXPECT_EQ(Tekst("select group_concat(MagId || ':' || IloscPlus || ':' || CenaMag, ' ') from (select D.MagId,"
                    " P.IloscPlus, P.CenaMag from Dok D join PozDok P on P.DokId = D.DokId order by D.MagId)"),
              p.linie);
  }
}

// In a chain shop the head office's price lock skips a central item; a
// stored default already equal to the dialog's (in either form) is not
// written, so such goods are not saved at all; a marked item that no longer
// exists is passed over.
TEST_F(NarzucanieRun, LockedAndUnchangedGoodsAreNotSaved) {
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetValue("2");
  wykazy->GetParam(4, true)->SetAsInteger(1);
  const std::string kolumny = ", CKU, BlokCenSp, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu";
  Towar(1, 8, 10, 0, kolumny, ", 'C1', 1, 0.1, 0, 0, 0");
  Towar(2, 8, 10, 0, kolumny, ", 'C2', 0, 0.1, 0, 0, 0");
  Towar(3, 8, 10, 0, kolumny, ", '', 1, 0.25, 0, 0.2, 0");
  Towar(4, 8, 10, 0, kolumny, ", '', 0, 0.3333, 1, 0.25, 1");
  towary.Add(99);  // deleted since it was marked
  TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
  d.Marza.SetWartosc(0.25L);
  d.MarzaHurt.SetWartosc(0.2L);
  d.WpisacMarze = d.WpisacRabat = true;
  ASSERT_TRUE(Uruchom(d));
  EXPECT_EQ(Tekst("select group_concat(TowId) from Towar where ZmianaIstotna is not null"), "2");
  EXPECT_NEAR(Kwota("select Marza from Towar where TowId = 2"), 0.25, 1e-9);
  EXPECT_NEAR(Kwota("select HurtRabat from Towar where TowId = 2"), 0.2, 1e-9);
  EXPECT_NEAR(Kwota("select Marza from Towar where TowId = 1"), 0.1, 1e-9);
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 621"), "Mar25 MaH20 / 5");
}

// A marked goods item the buffer missed at its refresh (an older change
// time) is computed from its values in the database, not skipped.
TEST_F(NarzucanieRun, GoodsTheBufferLacksAreReadFromTheDatabase) {
  Towar(1, 8, 10);
  wykazy->OdswiezBuforTowarow(false);
  Towar(2, 8, 10);
  baza->ExecSQL("update Towar set Zmiana = 0.5 where TowId = 2");
  TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
  d.Marza.SetWartosc(0.25L);
  d.WpisacCeneDet = true;
  ASSERT_TRUE(Uruchom(d));
  // 8.00 at 25 % "w 100": 10.6667, rounded to 10.67.
  EXPECT_NEAR(Cena("CenaDet", 1), 10.67, 1e-9);
  EXPECT_NEAR(Cena("CenaDet", 2), 10.67, 1e-9);
}

// The new price comes from the goods row as stored, read in the run's own
// transaction, never from the buffer: here the buffer holds an older row
// (written behind its back with an older change counter and stamp, which
// its refresh does not read again on the file database).
TEST_F(NarzucanieRun, ThePriceFollowsTheStoredRowNotTheBuffer) {
  Towar(1, 8, 10);
  wykazy->OdswiezBuforTowarow(false);
  baza->ExecSQL("update Towar set CenaEw = 12, Zmiana = 0.5, NrZmiany = 0 where TowId = 1");
  TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &towary);
  d.Marza.SetWartosc(0.25L);
  d.WpisacCeneDet = true;
  ASSERT_TRUE(Uruchom(d));
  // 12.00 at 25 % "w 100": 16.00.
  EXPECT_NEAR(Cena("CenaDet", 1), 16, 1e-9);
}

class NarzucanieWejscie : public NarzucanieRun {
protected:
  void SetUp() override {
    NarzucanieRun::SetUp();
    ZainstalujPytanieOHaslo();
    baza->ZapiszHasloUzytkownika(baza->GetUzId(), "Cennik 9");
    Prawa({11, 60});
  }
  void TearDown() override {
    UstawPytanieOHaslo(nullptr);
    NarzucanieRun::TearDown();
  }
  // The options kept from the last run: margin 25 %, written and computed,
  // markdowns of positive stock (przecena 3) or none (0).
  void ZapisaneOpcje(int przecena = 3) {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\GrupoweNarzucanieCenSp\\" +
                              TRegistry::EscapeKeyName(baza->GetNazwaPolaczenia()),
                          true));
    r.WriteFloat("Marza", 0.25);
    r.WriteInteger("WpisacMarze", 1);
    r.WriteInteger("WpisacCeneDet", 1);
    r.WriteInteger("DociagnacCeneDet", 0);
    r.WriteInteger("OpcjaPrzeceny", przecena);
  }
  // The person confirms the dialog, answers Yes and gives the password; the
  // final message is confirmed.
  void Potwierdz() {
    NaNastepnymOknie<TFmTRVGrupoweNarzucanieMarzy>(script, [this](auto* d) {
      script.AnswerBox(IDYES);
      PodajHaslo("Cennik 9");
      PressKey(d, VK_F2);
      script.AnswerBox(IDOK);
    });
  }
};

// Without right 11 the entry answers false and shows and writes nothing.
TEST_F(NarzucanieWejscie, WithoutRight11NothingIsShown) {
  Prawa({10, 12, 60});
  Towar(1, 8, 10, 1);
  EXPECT_FALSE(GrupoweNarzucanieWarunkowSprzedazy(wykazy.get(), &towary));
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  EXPECT_NEAR(Cena("CenaDet", 1), 10, 1e-9);
}

// Without markdown documents 45 changed goods go in committed batches of 20,
// 20 and 5: a goods item that cannot be saved rolls back only its own batch.
// With a markdown document the prices and the document commit together: the
// failing goods item takes back every price.
TEST_F(NarzucanieWejscie, AFailingGoodsItemKeepsOnlyWhatCommitsWithItsDocument) {
  const struct {
    int przecena;
    int zly;  // the goods item without a code, 0: none
    int zmienionych;
  } przypadki[] = {{3, 0, 45}, {3, 30, 0}, {3, 45, 0}, {3, 1, 0}, {0, 0, 45}, {0, 30, 20}, {0, 45, 40}, {0, 1, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.przecena) + " " + std::to_string(p.zly));
    baza->ExecSQLSkrypt("delete from Towar; delete from Istw; delete from PozDok; delete from RozbicieDok; delete from Dok; delete from RejestrZmian");
    towary.Clear();
    for (int i = 1; i <= 45; ++i) Towar(i, 8, 10, 2);
    if (p.zly) baza->ExecSQL("update Towar set Kod = '' where TowId = " + std::to_string(p.zly));
    ZapisaneOpcje(p.przecena);
    script.boxes.clear();
    Potwierdz();
    EXPECT_TRUE(GrupoweNarzucanieWarunkowSprzedazy(wykazy.get(), &towary));
    EXPECT_EQ(Liczba("select count(*) from Towar where CenaDet = 10.67"), p.zmienionych);
    EXPECT_EQ(Liczba("select count(*) from Towar where Marza = 0.25"), p.zmienionych);
    const int wDokumencie = p.przecena ? p.zmienionych : 0;
    EXPECT_EQ(Liczba("select count(*) from Dok"), wDokumencie ? 1 : 0);
    EXPECT_EQ(Liczba("select count(*) from PozDok P join Towar T on T.TowId = P.TowId"
                     " where T.CenaDet = 10.67 and P.IloscPlus = 2"),
              wDokumencie);
    EXPECT_EQ(Liczba("select count(*) from PozDok"), wDokumencie);
    if (p.przecena) {
      EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 621"), "MarDet25 Przec+ / 45");
    }
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Caption, kTytul);
    if (p.zly) {
      EXPECT_EQ(script.boxes[1].Text, "Operacja została przerwana.\r\nCzęść zmian nie została uwzględniona.");
      EXPECT_EQ(TakeExceptions().size(), 1u);
    } else {
      EXPECT_EQ(script.boxes[1].Text, "Operacja zakończona pomyślnie");
    }
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  }
}

// A markdown document that cannot be saved takes back the new prices with
// it, so the retry changes the prices and writes the document.
TEST_F(NarzucanieWejscie, AFailingMarkdownTakesBackThePricesAndTheRetryMakesBoth) {
  for (int i = 1; i <= 25; ++i) Towar(i, 8, 10, 2);
  baza->ExecSQLSkrypt("create trigger BlokadaDok before insert on Dok begin"
                      " select raise(abort, 'zapis dokumentów zablokowany'); end");
  ZapisaneOpcje();
  Potwierdz();
  EXPECT_TRUE(GrupoweNarzucanieWarunkowSprzedazy(wykazy.get(), &towary));
  EXPECT_EQ(Liczba("select count(*) from Towar where CenaDet = 10.67"), 0);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, "Operacja została przerwana.\r\nCzęść zmian nie została uwzględniona.");
  const std::vector<ShownException> bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE((bledy[0].message + bledy[0].description).find("zapis dokumentów zablokowany"), std::string::npos);
  EXPECT_FALSE(baza->GetCzyWTransakcji());

  baza->ExecSQL("drop trigger BlokadaDok");
  script.boxes.clear();
  Potwierdz();
  EXPECT_TRUE(GrupoweNarzucanieWarunkowSprzedazy(wykazy.get(), &towary));
  EXPECT_EQ(Liczba("select count(*) from Towar where CenaDet = 10.67"), 25);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 1);
  EXPECT_EQ(Liczba("select count(*) from PozDok"), 25);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, "Operacja zakończona pomyślnie");
}

// A stop asked before the first goods item: the change-log entry with the
// options and the count of the marked goods stays, no goods item and no
// document is written, and the person is told that part of the changes was
// not made. The worker waits for a write lock of
// another connection while the person presses "Przerwij".
TEST_F(NarzucanieWejscie, AStopBeforeTheGoodsWritesNoGoods) {
  PostepOdRazu();
  for (int i = 1; i <= 120; ++i) Towar(i, 8, 10, 2);
  ZapisaneOpcje();
  TTRVBazaDanych druga(4, "test");
  druga.Polacz(dbPath, 3, "", "", false);
  druga.StartTransakcji();
  druga.ExecSQL("update Magazyn set Nazwa = Nazwa");
  bool przerwano = false;
  PrzyPostepie = [&](TFmTRVProgress* p) {
    if (przerwano || p->Ukryte) return;
    EXPECT_TRUE(p->StatBar->FindButton("Przerwij")->DoClick());
    druga.WycofTransakcji();
    przerwano = true;
  };
  Potwierdz();
  EXPECT_TRUE(GrupoweNarzucanieWarunkowSprzedazy(wykazy.get(), &towary));
  EXPECT_TRUE(przerwano);
  EXPECT_EQ(Tekst("select group_concat(Opis) from RejestrZmian where Kod = 621"), "MarDet25 Przec+ / 120");
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 0);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, "Operacja została przerwana.\r\nCzęść zmian nie została uwzględniona.");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

}  // namespace
