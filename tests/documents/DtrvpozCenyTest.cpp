// The price and supplier effects of a new document's lines, the batch and
// stock lists of the line write, the goods' values put on a line, and the
// position check of a save.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/Utrvwerp.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "tests/documents/DocTestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Base fixture for the price tests: a document for a fixed day, a small set of goods and
// warehouses, and helpers that read prices, costs and change log rows back from the database. A
// test fills the shared document d with Nowy and Linia, then either calls the price step alone
// through Aktualizuj or runs it as part of d->Zapisz.
class CenyPozycji : public trvtest::DokumentNaDzien {
protected:
  void SetUp() override {
    DokumentNaDzien::SetUp();
    Natywnie("insert into Towar (TowId, Nazwa, TypTowaru, CenaEw, CenaDet) values (1, 'Mleko 2%', 0, 1, 3.49),"
             " (2, 'Chleb razowy', 0, 3.2, 5.99), (3, 'Transport', 2, 0, 50), (7, 'Cukier biały', 0, 3.5, 4.79);"
             "insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Sklep przy Długiej'), (5, 'Hurtownia'),"
             " (7, 'Sklep na Rynku');");
    // The goods above went in by plain SQL, so the goods buffer is reloaded before the document
    // module that works with wykazy is made.
    wykazy->OdswiezBuforTowarow(false);
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  // Stock and cost are strings pasted into the SQL as they stand, so a case sets exactly the
  // decimals it names. Warehouse 5 is the default here, in Koszt and in Aktualizuj; the three must
  // agree or a test reads a row the price step never touched.
  void Istw(int towId, const std::string& stan, const std::string& koszt, int magId = 5) {
    Natywnie("insert into Istw (TowId, MagId, StanMag, CenaMag) values (" + std::to_string(towId) + ", " +
             std::to_string(magId) + ", " + stan + ", " + koszt + ");");
  }
  std::string Koszt(int towId, int magId = 5) {
    return Wartosc("select CenaMag from Istw where TowId = " + std::to_string(towId) +
                   " and MagId = " + std::to_string(magId));
  }
  std::string CenaEw(int towId) { return Wartosc("select CenaEw from Towar where TowId = " + std::to_string(towId)); }
  // Returns the change log in write order, each row as "Kod Opis /Tabela/Id". For example "211 z 1
  // na 2 netto /9/1" is code 211 for goods 1 in table 9.
  std::vector<std::string> Zmiany() {
    std::vector<std::string> w;
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select Kod, Opis, Tabela, Id from RejestrZmian order by RzId");
    for (; !q.GetEof(); q.Next())
      w.push_back(q.GetField(0)->GetAsString() + " " + q.GetField(1)->GetAsString() + " /" +
                  q.GetField(2)->GetAsString() + "/" + q.GetField(3)->GetAsString());
    return w;
  }
  void Aktualizuj(bool cenaEw, bool tylkoPrzychody, bool centrala = false) {
    TKMQuery q;
    TDmTRVPozycjeDok* p = d->GetPozycje();
    p->UstawPozycje(0);
    p->AktualizujCenyTowaru(&q, 5, cenaEw, tylkoPrzychody, centrala);
    EXPECT_EQ(p->GetPozycja(), 0);
  }

};

TEST_F(CenyPozycji, TheAverageCostAndLastPurchasePriceFollowTheLines) {
  struct Linia_ {
    int typPoz;
    double plus, minus, cena;
  };
  // Receipts use a weighted average: 10 at 1 plus 10 at 2 gives 30 / 20 = 1.5. With stock at zero
  // or below the old cost does not count: for -5 at 1 the formula would give 15 / 5 = 3, but 2 is
  // expected. The issue would give (15 - 39.96) / 6, which is negative, hence 0. In the last row
  // 100001.5 / 100001 is about 1.000005, too small a change to store or log.
  const struct {
    const char* nazwa;
    const char* stan;  // "" for no stock row
    const char* koszt;
    std::vector<Linia_> linie;
    bool cenaEw;
    bool tylkoPrzychody;
    const char* kosztPo;
    const char* cenaEwPo;
    std::vector<std::string> zmiany;
  } przypadki[] = {
      {"receipt into stock", "10", "1", {{2, 10, 0, 2}}, true, false, "1.5", "2",
       {"212 MagId = 5, z 1 na 1.5 netto /9/1", "211 z 1 na 2 netto /9/1"}},
      {"receipt into negative stock", "-5", "1", {{2, 10, 0, 2}}, true, false, "2", "2",
       {"212 MagId = 5, z 1 na 2 netto /9/1", "211 z 1 na 2 netto /9/1"}},
      {"receipt into no stock", "0", "1", {{2, 10, 0, 2}}, true, false, "2", "2",
       {"212 MagId = 5, z 1 na 2 netto /9/1", "211 z 1 na 2 netto /9/1"}},
      {"two receipts into an empty warehouse", "0", "0", {{2, 5, 0, 1}, {2, 5, 0, 3}}, true, false, "2", "3",
       {"212 MagId = 5, z 0 na 2 netto /9/1", "211 z 1 na 3 netto /9/1"}},
      {"an issue clips the cost to 0", "10", "1.5", {{4, 4, 0, 9.99}}, true, false, "0", "1",
       {"212 MagId = 5, z 1.5 na 0 netto /9/1"}},
      {"an issue skipped with receipts only", "10", "1.5", {{4, 4, 0, 9.99}}, true, true, "1.5", "1", {}},
      {"a change in the fifth decimal", "100000", "1", {{2, 1, 0, 1.5}}, false, false, "1", "1", {}},
  };
  for (const auto& c : przypadki) {
    // The cases share one database, so stock, log, purchase price and change stamp go back to the
    // start. Without this the "z 1 na" texts would begin from the price the previous case left.
    Natywnie("delete from Istw; delete from RejestrZmian; update Towar set CenaEw = 1, Zmiana = null;");
    if (*c.stan) Istw(1, c.stan, c.koszt);
    Nowy(2);
    for (const auto& l : c.linie) Linia(1, l.typPoz, l.plus, l.minus, l.cena);
    Aktualizuj(c.cenaEw, c.tylkoPrzychody);
    EXPECT_EQ(Koszt(1), c.kosztPo) << c.nazwa;
    EXPECT_EQ(CenaEw(1), c.cenaEwPo) << c.nazwa;
    EXPECT_EQ(Zmiany(), c.zmiany) << c.nazwa;
    // The goods row is stamped exactly when something was logged, so a step that changes nothing
    // must leave Zmiana null.
    EXPECT_EQ(Ile("Towar", "TowId = 1 and Zmiana is not null"), c.zmiany.empty() ? 0 : 1) << c.nazwa;
    // The price step leaves the quantity alone: the stock row still holds the figure the case
    // began with.
    EXPECT_EQ(Ile("Istw", "TowId = 1 and StanMag = " + std::string(c.stan)), *c.stan ? 1 : 0) << c.nazwa;
  }
}

TEST_F(CenyPozycji, AServiceMovesNoPriceAndTheHeadOfficeStampsItsShops) {
  Istw(3, "0", "0");
  Nowy(2);
  // The last argument is the goods type, 2 for a service. The price 80 would show up in the log or
  // in CenaEw if the step took this line for ordinary goods.
  Linia(3, 2, 10, 0, 80, 2);
  Aktualizuj(true, false);
  EXPECT_TRUE(Zmiany().empty());
  EXPECT_EQ(CenaEw(3), "0");

  Istw(1, "10", "1");
  // Two shops hold goods 1 and one row belongs to goods 2. The count of 2 below therefore shows
  // that both shops are stamped and that the row of goods 2 is not.
  Natywnie("insert into SklepFlagi (SklepId, TowId) values (101, 1), (102, 1), (101, 2);");
  Nowy(2);
  Linia(1, 2, 10, 0, 2);
  Aktualizuj(true, false, true);
  EXPECT_EQ(Ile("SklepFlagi", "ZmianaTylkoCen is not null"), 2);
  EXPECT_EQ(Ile("Towar", "TowId = 1 and ZmianaTylkoCen is not null"), 1);
}

TEST_F(CenyPozycji, TheInsertsPriceStepFollowsTheTypeAndSettings) {
  Istw(1, "10", "1");
  Istw(2, "10", "3");
  Ustaw(78, "1");
  // An incoming and an outgoing line of milk on a packaging document.
  Ustaw(108, "0");
  Nowy(1);
  Linia(1, 2, 10, 0, 2);
  Linia(1, 2, 0, 4, 9.99);
  d->Zapisz();
  // Only the incoming line counts: (10 + 20) / 20 = 1.5. Had the 4 pieces out at 9.99 been
  // included, the sum would be negative and the cost would be clipped to 0. The purchase price
  // likewise comes from the line at 2, not from the one at 9.99.
  EXPECT_EQ(Koszt(1), "1.5");
  EXPECT_EQ(CenaEw(1), "2");

  // A return to the supplier changes costs only with setting 105.
  for (const char* ustawienie : {"0", "1"}) {
    Ustaw(105, ustawienie);
    // The save in each pass moves the stock, so both passes are set back to 10 at 3 to keep the
    // arithmetic the same.
    Natywnie("update Istw set StanMag = 10, CenaMag = 3 where TowId = 2;");
    Nowy(4);
    Linia(2, 2, 0, 2, 1);
    d->Zapisz();
    // 10 at 3.00, 2 out at 1.00: (30 - 2) / 8.
    EXPECT_EQ(Koszt(2), std::string(ustawienie) == "0" ? "3" : "3.5") << ustawienie;
    // Whatever setting 105 says, the return leaves the last purchase price at its starting 3.2;
    // only the cost may move.
    EXPECT_EQ(CenaEw(2), "3.2") << ustawienie;
  }
}

TEST_F(CenyPozycji, AShopOfAChainKeepsTheLockedPricesAndSuppliers) {
  Ustaw(220, "1");
  wykazy->IloscSklepowWSieci = 5;
  Ustaw(78, "1");
  // Goods 1 has only its purchase price locked and goods 2 only its suppliers, so each lock is
  // seen to work without the other. Goods 7 has neither.
  Natywnie("update Towar set CKU = 'C1', BlokCenyZak = 1 where TowId = 1;"
           "update Towar set CKU = 'C2', BlokDostawcow = 1 where TowId = 2;"
           "insert into Kontrahent (KontrId, Nazwa) values (40, 'Mleczarnia Mazowsze');");
  Istw(1, "10", "1");
  Istw(2, "10", "3");
  Istw(7, "0", "0");
  Nowy(2);
  d->SetKontrId(40);
  Linia(1, 2, 10, 0, 2);
  Linia(2, 2, 10, 0, 5);
  Linia(7, 2, 10, 0, 4);
  Linia(3, 2, 1, 0, 50, 2);
  d->Zapisz();
  // The locked purchase price stays; the cost still follows.
  EXPECT_EQ(CenaEw(1), "1");
  EXPECT_EQ(Koszt(1), "1.5");
  // A supplier lock does not hold the price: goods 2 takes the new 5.
  EXPECT_EQ(CenaEw(2), "5");
  // Suppliers: not the goods with locked suppliers, not the service.
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select TowId from Dostawca where KontrId = 40 order by TowId");
  std::vector<int> dostawy;
  for (; !q.GetEof(); q.Next()) dostawy.push_back(q.GetField(0)->GetAsInteger());
  // Goods 1 is listed although its price is locked, because that lock does not cover suppliers.
  EXPECT_EQ(dostawy, (std::vector<int>{1, 7}));
}

TEST_F(CenyPozycji, ThreeHundredGoodsReadTheLocksWithoutAList) {
  Ustaw(220, "1");
  wykazy->IloscSklepowWSieci = 5;
  std::string sql = "insert into Towar (TowId, Nazwa, CKU, BlokCenyZak) values ";
  // Goods 100 to 400 are created, and only the round hundreds 100, 200, 300 and 400 carry the
  // price lock.
  for (int t = 100; t < 401; ++t)
    sql += (t > 100 ? ", (" : "(") + std::to_string(t) + ", 'Towar " + std::to_string(t) + "', 'C', " +
           (t % 100 == 0 ? "1" : "0") + ")";
  Natywnie(sql + ";");
  wykazy->OdswiezBuforTowarow(false);
  for (const int lista : {3, 299}) {
    Nowy(2);
    for (int t = 101; t <= 100 + lista; ++t) Linia(t, 2, 1, 0, 1);
    // With 299 lines goods 200 is already among 101 to 399, so this adds it a second time. It must
    // still count once: the locked goods found are 200 and 300, hence 2.
    Linia(200, 2, 1, 0, 1);
    Polecenia.clear();
    TVelSetOfIntegers wynik;
    EXPECT_EQ(d->GetPozycje()->ZbierzTowaryZBlokadaCenZakupu(&wynik), lista == 299 ? 2 : 1) << lista;
    EXPECT_TRUE(wynik.Contains(200));
    // Goods 400 is locked but not on the document. In the long case the query has no list to keep
    // it out, so the result must be limited to the document's goods in another way.
    EXPECT_FALSE(wynik.Contains(400));
    EXPECT_EQ(wynik.Contains(300), lista == 299);
    // Either way the locks are read with one query, not one for each line; the short document
    // names its goods in the statement and the long one does not.
    ASSERT_EQ(Polecenia.size(), 1u);
    EXPECT_EQ(Polecenia[0].find("TowId in (") != std::string::npos, lista != 299) << lista;
  }
}

TEST_F(CenyPozycji, TheBatchListNetsAndParkedKindsComeBack) {
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // Opens the collecting of changes that ZakonczZmianyStanow closes at the end of the test.
  p->PrzygotujZmianyStanow(false);
  p->DodajZmianePozostalo(20, 2, 2);
  p->DodajZmianePozostalo(20, 1, 1.5);
  p->DodajZmianePozostalo(10, 5, 1);
  p->DodajZmianePozostalo(20, 2, -2);
  // Changes with the same document and line number are summed, and a sum of zero drops out: 2 - 2
  // removes (20, 2). What is left is (10, 5) and (20, 1), sorted by key and not by order of
  // arrival.
  ASSERT_EQ(p->DSZmianaPozostalo.size(), 2u);
  EXPECT_EQ(p->DSZmianaPozostalo[0].DokId, 10);
  EXPECT_EQ(p->DSZmianaPozostalo[1].DokId, 20);
  // These two calls cancel the remaining entries, so the write below must send no statement and
  // report no document.
  p->DodajZmianePozostalo(20, 1, -1.5);
  p->DodajZmianePozostalo(10, 5, -1);
  Polecenia.clear();
  TVelSetOfIntegers dokumenty;
  p->ZapiszZmianyPozostalo(&dokumenty);
  EXPECT_TRUE(Polecenia.empty());
  EXPECT_TRUE(dokumenty.GetIsEmpty());

  // A parked type is the real one plus 100, so 103 comes back as 3 and 100 itself as 0. Types
  // below 100 pass through unchanged.
  const struct {
    int przed, po;
  } typy[] = {{7, 7}, {103, 3}, {100, 0}, {2, 2}};
  for (const auto& t : typy) {
    p->DodajPozycje(1);
    p->SetKodTypuPoz(t.przed);
  }
  p->ZawiesTypyPozycji(false);
  for (int i = 0; i < 4; ++i) {
    p->UstawPozycje(i);
    EXPECT_EQ(p->GetKodTypuPoz(), typy[i].po) << typy[i].przed;
  }
  p->ZakonczZmianyStanow();
}

TEST_F(CenyPozycji, TheGoodsValuesGoOnTheLine) {
  // As at the program's start.
  ZainstalujWartosciTowaruDlaPozycji();
  Istw(2, "4", "2.75");
  auto towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  towar->Wczytaj(2);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->DodajPozycje(2);
  p->UstawIloscICene(4.1, 3, 0, 0);
  // A cost that differs from the 2.75 in stock, so the test can tell a value left alone from one
  // read again.
  p->SetCenaMag(1.11);
  // Warehouse -1 means the line's cost is not touched, while the retail price and goods type are
  // still copied. The last argument asks for old prices, but none are set yet, so the current 5.99
  // is used.
  p->UstawZTowaru(towar.get(), -1, true);
  EXPECT_NEAR(p->GetCenaMag(), 1.11, 1e-9);
  EXPECT_NEAR(p->GetCenaDet(), 5.99, 1e-9);
  EXPECT_EQ(p->GetTypTowaru(), 0);
  p->UstawZTowaru(towar.get(), 5, false);
  EXPECT_NEAR(p->GetCenaMag(), 2.75, 1e-9);
  // Goods 2 has no stock row in warehouse 7. The cost becomes 0 and does not keep the 2.75 of the
  // previous call.
  p->UstawZTowaru(towar.get(), 7, false);
  EXPECT_EQ(p->GetCenaMag(), 0);
  TTRVStareCeny* stare = towar->GetStareCeny();
  // Once the old prices carry an Id, a call with true takes 6.49 from them, and a call with false
  // goes back to 5.99.
  stare->Id = 1;
  stare->CenaDet = 6.49;
  p->UstawZTowaru(towar.get(), -1, true);
  EXPECT_NEAR(p->GetCenaDet(), 6.49, 1e-9);
  p->UstawZTowaru(towar.get(), -1, false);
  EXPECT_NEAR(p->GetCenaDet(), 5.99, 1e-9);
  // Quantity and price were set by hand before any goods values were copied, and none of the calls
  // may change them.
  EXPECT_EQ(p->GetIloscPlus(), 3);
  EXPECT_NEAR(p->GetCenaPoRab(), 4.1, 1e-9);
  // The reader is set outside the fixture, so it is removed here; otherwise it would stay in force
  // for later tests.
  UstawCzytnikWartosciTowaru({});
}

// ---------------------------------------------------------------- the position check

class WeryfikacjaPozycji : public CenyPozycji {
protected:
  // Adds stock in warehouses 1 and 2 and a stored document 30 in warehouse 1. Its first line
  // brought in 10 of goods 1; its second, of type 4, took out 3 of goods 2 although the 3 stands
  // in IloscPlus.
  void SetUp() override {
    CenyPozycji::SetUp();
    Istw(1, "100", "1", 1);
    Istw(2, "50", "3", 1);
    Istw(1, "10", "1", 2);
    Istw(2, "5", "3", 2);
    Natywnie("insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny)"
             " values (30, 1, 1, 45366, 1, 'D/30', 5, 1);"
             "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, TypTowaru)"
             " values (30, 1, 1, 1, 2, 10, 0, 0), (30, 2, 2, 2, 4, 3, 0, 0);");
    w = std::make_unique<TTRVWeryfikacjaPozycji>(wykazy.get());
  }
  // The set and the list of stocks run in parallel: the position of a goods id in one is its index
  // in the other. Goods not in the set give -9999, so a missing entry fails the comparison and
  // does not read past the list.
  Extended Oczekiwany(const TVelSetOfIntegers& towary, const std::vector<Extended>& stany, int towId) {
    const int i = towary.IndexOf(towId);
    return i < 0 ? -9999 : stany[i];
  }
  std::unique_ptr<TTRVWeryfikacjaPozycji> w;
};

TEST_F(WeryfikacjaPozycji, TheExpectedStockFollowsBothWarehouses) {
  Nowy(5, 1);
  Linia(1, 2, 4, 0, 2);
  Linia(2, 2, 1, 0, 2);
  Linia(3, 2, 7, 0, 50, 2);
  // A type 5 line moves no stock, so goods 7 ends at 2 and not at 11.
  Linia(7, 5, 9, 0, 2);
  Linia(7, 2, 2, 0, 2);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // New: stock plus the change; the item without a stock row keeps the change.
  w->ZapamietajPrzedZapisem(p, -1, -1, 1, true);
  EXPECT_TRUE(w->PoprzednieTowary.GetIsEmpty());
  EXPECT_EQ(w->AktualneTowary.GetCount(), 3);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 1), 104);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 2), 51);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 7), 2);
  EXPECT_FALSE(w->AktualneTowary.Contains(3));

  // Moved from 1 to 2: 1 loses the stored effect, 2 gains the new one.
  w->UsunPozycje();
  // Warehouse 1 gets the stored lines taken back: 100 - 10 = 90 and 50 + 3 = 53. Warehouse 2 gets
  // the new ones: 10 + 4 = 14 and 5 + 1 = 6.
  w->ZapamietajPrzedZapisem(p, 30, 1, 2, true);
  EXPECT_EQ(Oczekiwany(w->PoprzednieTowary, w->PoprzednieStany, 1), 90);
  EXPECT_EQ(Oczekiwany(w->PoprzednieTowary, w->PoprzednieStany, 2), 53);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 1), 14);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 2), 6);

  // One warehouse: stock - old + new on both sides.
  w->UsunPozycje();
  // Both effects now meet in one stock: 100 - 10 + 4 = 94 and 50 + 3 + 1 = 54.
  w->ZapamietajPrzedZapisem(p, 30, 1, 1, true);
  EXPECT_EQ(Oczekiwany(w->PoprzednieTowary, w->PoprzednieStany, 1), 94);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 1), 94);
  EXPECT_EQ(Oczekiwany(w->AktualneTowary, w->AktualneStany, 2), 54);

  // Deleted now: only the previous side.
  w->UsunPozycje();
  w->ZapamietajPrzedZapisem(p, 30, 1, 1, false);
  EXPECT_TRUE(w->AktualneTowary.GetIsEmpty());
  EXPECT_EQ(Oczekiwany(w->PoprzednieTowary, w->PoprzednieStany, 2), 53);
}

TEST_F(WeryfikacjaPozycji, TheStoredLinesAreComparedWithTheRemembered) {
  // The stored row that matches the line built in the loop, 4 pieces at 2.5 worth 10. Each case
  // deletes and inserts it again, then spoils it with its own statement.
  const std::string bazowy =
      "delete from PozDok where DokId = 40; delete from Partia where DokId = 40;"
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, PoziomCen, Metoda,"
      " CenaDomyslna, CenaPrzedRab, RabatProc, CenaPoRab, Wartosc, CenaDet, CenaMag, Stawka, TypTowaru, IleWZgrzewce)"
      " values (40, 1, 1, 1, 2, 4, 0, 1, 1, 0, 2.5, 0, 2.5, 10, 0, 0, 2300, 0, 0);";
  // Prices are compared to four decimals: 2.50004 passes as 2.5 and 2.5001 does not. Batch texts
  // ignore a trailing blank but not letter case.
  const struct {
    const char* nazwa;
    const char* zmiana;
    const char* partia;  // Cecha1 remembered; "" for no batch
    const char* blad;    // "" for none
  } przypadki[] = {
      {"equal", "", "", ""},
      {"fifth decimal", "update PozDok set CenaPoRab = 2.50004 where DokId = 40;", "", ""},
      {"fourth decimal", "update PozDok set CenaPoRab = 2.5001 where DokId = 40;", "",
       "Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola CenaPoRab"},
      {"trailing blank", "insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Cecha1) values (40, 1, 0, 1, 'ABC ');",
       "ABC", ""},
      {"letter case", "insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Cecha1) values (40, 1, 0, 1, 'abc');",
       "ABC", "Weryfikacja pozycji, PorownajPoZapisie: niezgodność pola Cecha1"},
      {"no batch stored", "", "ABC", "Weryfikacja pozycji, PorownajPoZapisie: w bazie brakuje partii"},
      {"a line too many", "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId) values (40, 2, 2, 1);", "",
       "Weryfikacja pozycji, PorownajPoZapisie: za dużo pozycji w bazie"},
  };
  for (const auto& c : przypadki) {
    Natywnie(bazowy + c.zmiana);
    Nowy(5, 1);
    Linia(1, 2, 4, 0, 2.5);
    TDmTRVPozycjeDok* p = d->GetPozycje();
    if (*c.partia) {
      p->GetDodatkoweDane()->TypPartii = 0;
      p->GetDodatkoweDane()->Cecha1 = c.partia;
    }
    w = std::make_unique<TTRVWeryfikacjaPozycji>(wykazy.get());
    // Warehouse 9 has no stock row here. The lines are inserted by hand and move no stock, so with
    // warehouse 1 the check would expect 104 and still find 100.
    w->ZapamietajPrzedZapisem(p, -1, -1, 9, true);
    std::string blad;
    try {
      w->PorownajPoZapisie(40);
    } catch (const Exception& e) {
      blad = e.Message();
    }
    EXPECT_EQ(blad, c.blad) << c.nazwa;
  }
}

TEST_F(WeryfikacjaPozycji, ASaveCheckedOnPassesOrLeavesNothing) {
  wykazy->WeryfikacjaPozycji = true;
  // A line without goods and a service do not upset the check.
  Nowy(5, 1);
  Linia(1, 2, 4, 0, 2);
  d->GetPozycje()->DodajPozycje(-1);
  Linia(3, 2, 1, 0, 50, 2);
  const int id = d->Zapisz();
  EXPECT_EQ(Wartosc("select StanMag from Istw where TowId = 1 and MagId = 1"), "104");
  // Three lines were added but two are stored: the line without goods is not written, and the
  // check must not miss it.
  EXPECT_EQ(Ile("PozDok", "DokId = " + std::to_string(id)), 2);

  // Something behind the write changes the stock: the save fails whole.
  // (Once: the server's triggers fire again for their own updates.)
  Natywnie("create trigger Obok after update on Istw when new.StanMag > old.StanMag + 1 begin"
           " update Istw set StanMag = StanMag + 1 where TowId = new.TowId and MagId = new.MagId and StanMag = new.StanMag;"
           " end;");
  Nowy(5, 1);
  // The receipt takes the stock from 50 to 55, the trigger makes it 56, and the check expects 55.
  Linia(2, 2, 5, 0, 3);
  try {
    d->Zapisz();
    FAIL() << "saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Weryfikacja pozycji, PorownajPoZapisie: niezgodność stanu dla aktualnego magazynu");
  }
  // The exception must leave no open transaction. The stock is back at 50, and the two documents
  // are number 30 and the one saved above.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Wartosc("select StanMag from Istw where TowId = 2 and MagId = 1"), "50");
  EXPECT_EQ(Ile("Dok"), 2);
}

// Stock another program left with a fourth decimal: the check expects the
// stock as stored plus the change, and the save passes.
TEST_F(WeryfikacjaPozycji, ACheckedSaveOnStockWithFourDecimalsPasses) {
  wykazy->WeryfikacjaPozycji = true;
  Natywnie("update Istw set StanMag = 100.0006 where TowId = 1 and MagId = 1;");
  Nowy(5, 1);
  Linia(1, 2, 4, 0, 2);
  EXPECT_NO_THROW(d->Zapisz());
  // The fourth decimal has to survive on both sides. An expected stock rounded to three decimals
  // would be 104.001, which is 0.0004 off.
  EXPECT_EQ(Wartosc("select StanMag from Istw where TowId = 1 and MagId = 1"), "104.0006");
}

TEST_F(WeryfikacjaPozycji, ACheckedReceiptPassesWithLotsInUse) {
  Natywnie("insert into Upgrade (Nr) values (117);"
           "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Standard'),"
           " ('ProfilePrtMag', 'A01_Nazwa', 'Partie'), ('ProfilePrtMag', 'A01_PartieWOkresieOtwartym', '1');"
           "update Towar set ObslugaPartii = 1, Zmiana = 45366.4;");
  wykazy->OdswiezBuforTowarow(false);
  wykazy->WeryfikacjaPozycji = true;
  Nowy(2, 1);
  Linia(1, 2, 10, 0, 4.5);
  // The receipt is saved first because the issue below needs a stored lot to draw from.
  d->Zapisz();
  // An issue from that lot: the settlement re-prices the line after the check.
  Nowy(1, 1);
  Linia(1, 2, 0, 4, 9.99);
  const int id = d->Zapisz();
  // The line was entered at 9.99 but ends with the lot's cost of 4.5, and the save still passes
  // the check. The stock is 100 + 10 - 4 = 106.
  EXPECT_EQ(Wartosc("select CenaMag from PozDok where DokId = " + std::to_string(id)), "4.5");
  EXPECT_EQ(Wartosc("select StanMag from Istw where TowId = 1 and MagId = 1"), "106");
}

TEST_F(WeryfikacjaPozycji, AllocationsAreRememberedInKeyOrderOnce) {
  TTRVWerPozNode n;
  n.DodajRozliczenie(20, 2, 1);
  n.DodajRozliczenie(10, 5, 2);
  n.DodajRozliczenie(20, 1, 3);
  // Entries are added out of order on purpose. They are kept sorted by document and then by line:
  // (10, 5), (20, 1), (20, 2).
  ASSERT_EQ(n.Rozliczenia.size(), 3u);
  EXPECT_EQ(n.Rozliczenia[0]->PrtDokId, 10);
  EXPECT_EQ(n.Rozliczenia[1]->PrtKolejnosc, 1);
  EXPECT_EQ(n.Rozliczenia[2]->PrtKolejnosc, 2);
  // Starts at a value that neither lookup returns, so the test sees that a hit writes the stored 3
  // and that a miss writes 0 and does not leave the old figure.
  Extended ilosc = 9;
  EXPECT_TRUE(n.ZnajdzRozliczenie(20, 1, ilosc));
  EXPECT_EQ(ilosc, 3);
  EXPECT_FALSE(n.ZnajdzRozliczenie(20, 3, ilosc));
  EXPECT_EQ(ilosc, 0);
  try {
    // The same key is refused even with a different quantity; it is neither added to the first
    // entry nor put in its place.
    n.DodajRozliczenie(20, 1, 4);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Weryfikacja pozycji, DodajRozliczenie: ponowne dodanie z tym samym kluczem");
  }
}

}  // namespace
