// The comparison data across shops on a database built from schema/: the
// queries of the kinds, their answers read into requests, the cells a
// group of shops makes, and the buffer's order, eviction and buckets.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "goods/Utrvpgs.h"
#include "qx7data/Kmquery.h"
#include "qx7files/Mqueue.h"
#include "tests/support/WykazyNaBazie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Lets a test write a set of ids as a braced list, such as Zbior{7, 8}. It adds no data of its
// own, so its address goes wherever a TVelSetOfIntegers is expected.
struct Zbior : TVelSetOfIntegers {
  Zbior(std::initializer_list<int> v) {
    for (int x : v) Add(x);
  }
};

// The fixture plays every part of the exchange on one thread: Zamow puts requests into kolejka,
// Obsluz runs them through query and hands them back to the buffer. A test can therefore look at
// the buffer between any two of these steps.
class DanePorownania : public WykazyNaBazieTest {
protected:
  void SetUp() override {
    WykazyNaBazieTest::SetUp();
    // The queue holds untyped pointers, so it is given a deleter that knows their real type.
    // Requests thrown away by ClearAll are freed through it; those taken out with GetAny belong to
    // the taker.
    kolejka.OnDeleteData = [](TObject*, void* d) { delete static_cast<TTRVPGSKwerenda*>(d); };
    query = std::make_unique<TKMQuery>(nullptr);
    baza->PowiazQuery(query.get());
  }
  // The queue and the query are let go before the base class's TearDown, since the query is bound
  // to the database that the base class provides.
  void TearDown() override {
    kolejka.ClearAll();
    query.reset();
    wykazy.reset();
    UstawSystemoweSeparatory(0, 0);
    WykazyNaBazieTest::TearDown();
  }
  // Settings 227 and 229 decide whether the goods card supplies a value where the shop has no lock
  // of its own. Wykonaj and PrzygotujSQL take the settings through wykazy, so a change made here
  // counts for the next query.
  void Karta(int numer, bool wlaczona) { wykazy->GetParam(numer, true)->SetAsInteger(wlaczona ? 1 : 0); }
  // Every request of the queue taken out, run on the database and taken in.
  void Obsluz(TTRVPGSBufor& bufor) {
    // GetAny returns null on an empty queue, which ends the loop.
    while (auto* k = static_cast<TTRVPGSKwerenda*>(kolejka.GetAny())) {
      k->Wykonaj(wykazy.get(), query.get());
      int sklep = -1;
      bufor.Przyjmij(k, sklep);
      // The request is deleted straight after Przyjmij, so nothing the buffer keeps may point into
      // it.
      delete k;
    }
  }
  // The request for one kind, shop and goods, run at once.
  std::unique_ptr<TTRVPGSKwerenda> Uruchom(std::uint8_t typ, int sklepId, std::vector<int> towary) {
    // This path goes round both the buffer and the queue. The objects stay in the order of towary,
    // so GetDana(0) belongs to the first goods id given, provided no id repeats.
    auto k = std::make_unique<TTRVPGSKwerenda>();
    for (int t : towary) k->Dodaj(typ, sklepId, t);
    k->Wykonaj(wykazy.get(), query.get());
    return k;
  }
  // kolumny maps a shop id to a column number, and the cell is made from all the shops mapped to
  // kol. Several shops under one number form a group.
  std::string Komorka(TTRVPGSBufor& bufor, std::uint8_t typ, int towId, TVelIntegerIndex& kolumny, int kol = 0) {
    AnsiString t;
    bufor.Tekst(t, typ, towId, kol, &kolumny);
    return t;
  }

  TMQueue kolejka;
  std::unique_ptr<TKMQuery> query;
};

TEST_F(DanePorownania, KindsHaveTheirCaptionsAndClasses) {
  EXPECT_EQ(NazwaTypuDanych(0), "Blokada dostawców");
  EXPECT_EQ(NazwaTypuDanych(5), "Narzucana cena zakupu netto");
  EXPECT_EQ(NazwaTypuDanych(12), "Narzucana cena noc. brutto");
  EXPECT_EQ(NazwaTypuDanych(14), "Stan w magazynach sklepów");
  EXPECT_EQ(NazwaTypuDanych(15), "");
  EXPECT_EQ(UtworzDane(15, 1, 1), nullptr);
  // Kinds run from 0 to 14. Kinds 0 to 3 are locks, shown as words, and from 4 up come prices and
  // stock, which are numbers and go to the right. A new object starts in the waiting state
  // whatever its kind.
  for (int typ = 0; typ <= 14; ++typ) {
    std::unique_ptr<TTRVPGSDana> d(UtworzDane(typ, 7, 9));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetTypDanych(), typ);
    EXPECT_EQ(d->SklepId, 7);
    EXPECT_EQ(d->TowId, 9);
    EXPECT_EQ(d->StanDanej, PGSOczekuje);
    EXPECT_EQ(d->CzyDoPrawej(), typ >= 4);
  }
}

TEST_F(DanePorownania, QueriesOfTheKindsReadAsWritten) {
  TVelIntegerIndex indeks;
  // The keys are the ids 10 to 170; the values 0 to 16 do not appear in the list.
  for (int i = 1; i <= 17; ++i) indeks.Add(i * 10, i - 1);
  // The second argument is the indent of each line and the third the number of ids per line. With
  // 1 and 16, the first line takes 10 to 160 and ends in a comma, and 170 goes alone to a second
  // line, again after one space.
  EXPECT_EQ(ListaIdDoSQL(&indeks, 1, 16),
            " 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160,\r\n 170");
  // A negative indent counts as none, so the text starts with the first id.
  EXPECT_EQ(ListaIdDoSQL(&indeks, -3, 100).substr(0, 8), "10, 20, ");
  TVelIntegerIndex pusty;
  EXPECT_EQ(ListaIdDoSQL(&pusty, 4, 2), "");
  TVelIntegerIndex dwa;
  // The ids are added as 5, 3 but the queries below read " 3, 5": the list follows the key order
  // of the index, not the order of adding.
  dwa.Add(5, 0);
  dwa.Add(3, 1);
  const std::string kom = "/* Dane dla porownania towarow na grupach sklepow */\r\n";
  // The shop is tested inside the join condition, not in the where clause. Goods without a flags
  // row for shop 12 therefore still give a row, with nulls, and the card's value can be used for
  // them.
  const std::string flagi =
      "from Towar T left outer join SklepFlagi SF on (T.TowId = SF.TowId and SF.SklepId = 12)\r\n"
      "where T.Aktywny <> 0 and T.CKU <> ''\r\n"
      "and T.TowId in (\r\n"
      " 3, 5)\r\n";
  // With karta on, a price query also selects the card's price and the tax rate, and kind 1
  // selects TowId again as IdZKarty. Kind 0 has no card column even with the settings on.
  struct Przypadek {
    int typ;
    bool karta;
    std::string sql;
  } przypadki[] = {
      {4, true, kom + "select T.TowId,\r\n T.CenaEw as CenaZKarty,\r\n T.Stawka,\r\n"
                      " SF.BlokCenyZak as Blok, SF.NarzCenaZak as NarzCena\r\n" + flagi},
      {9, false, kom + "select T.TowId,\r\n SF.BlokCenSp as Blok, SF.NarzCenaHurt as NarzCena\r\n" + flagi},
      {10, true, kom + "select T.TowId,\r\n T.CenaDod as CenaZKarty,\r\n T.Stawka,\r\n"
                       " SF.BlokCenSp as Blok, SF.NarzCenaDod as NarzCena\r\n" + flagi},
      {0, true, kom + "select T.TowId,\r\n SF.BlokDostawcow as Blok\r\n" + flagi},
      {1, true, kom + "select T.TowId,\r\n T.TowId as IdZKarty,\r\n SF.BlokCenyZak as Blok\r\n" + flagi},
      {2, false, kom + "select T.TowId,\r\n SF.BlokCenSp as Blok\r\n" + flagi},
      {14, true, kom + "select TowId,\r\n (select sum(StanMag) from SklepIstw\r\n"
                       "  where SklepId = SklepTowar.SklepId and SklepTowId = SklepTowar.SklepTowid) as Stan\r\n"
                       "from SklepTowar\r\nwhere SklepId = 12\r\nand TypTowaru in (0, 1, 3)\r\n"
                       "and TowId in (\r\n 3, 5)\r\n"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.typ);
    // Both settings are switched together, so a case need not say which of them its kind reads.
    Karta(227, p.karta);
    Karta(229, p.karta);
    std::unique_ptr<TTRVPGSDana> d(UtworzDane(p.typ, 12, 3));
    AnsiString sql;
    // One object writes the query for the whole list: it was made for goods 3, yet the text asks
    // for both ids of dwa.
    d->PrzygotujSQL(wykazy.get(), 12, sql, &dwa);
    EXPECT_EQ(sql, p.sql);
  }
}

TEST_F(DanePorownania, OrderingMakesRequestsOfOneKindAndShop) {
  TTRVPGSBufor bufor;
  TVelSetOfIntegers pusty;
  Zbior towary{1, 2};
  Zbior sklepy{7};
  // An empty set of goods or of shops is an order already fulfilled: the answer is true, and
  // neither the queue nor the buffer changes.
  EXPECT_TRUE(bufor.Zamow(&kolejka, 6, &pusty, &sklepy));
  EXPECT_TRUE(bufor.Zamow(&kolejka, 6, &towary, &pusty));
  EXPECT_EQ(kolejka.CountAll(), 0);
  EXPECT_EQ(bufor.Kolejnosc.Ilosc, 0);

  // The same pair twice: one object, one request entry.
  EXPECT_TRUE(bufor.Zamow(&kolejka, 6, &towary, &sklepy));
  // The objects of the first call are still waiting, so the second call finds nothing to ask for.
  EXPECT_TRUE(bufor.Zamow(&kolejka, 6, &towary, &sklepy));
  EXPECT_EQ(bufor.Kolejnosc.Ilosc, 2);
  ASSERT_EQ(kolejka.CountAll(), 1);
  // This empties the queue alone. The two objects of kind 6 stay in the buffer as waiting, so
  // ordering them again would queue nothing; the next step uses another kind.
  kolejka.ClearAll();

  // 300 goods of one shop: 255 and 45; with a second shop two more.
  TVelSetOfIntegers wiele;
  for (int i = 1; i <= 300; ++i) wiele.Add(1000 + i);
  Zbior dwaSklepy{7, 8};
  EXPECT_TRUE(bufor.Zamow(&kolejka, 14, &wiele, &dwaSklepy));
  // A request holds at most 255 objects and never mixes shops, so the remainder of shop 7 is not
  // filled up with goods of shop 8: 2 shops x (255 + 45) makes 4 requests.
  ASSERT_EQ(kolejka.CountAll(), 4);
  std::vector<std::pair<int, int>> zamowione;
  while (auto* k = static_cast<TTRVPGSKwerenda*>(kolejka.GetAny())) {
    // The first object stands for the whole request here, and the loop below checks that the
    // others share its kind and shop.
    zamowione.push_back({k->GetDana(0)->SklepId, k->GetIlosc()});
    for (int i = 0; i < k->GetIlosc(); ++i) {
      EXPECT_EQ(k->GetDana(i)->GetTypDanych(), 14);
      EXPECT_EQ(k->GetDana(i)->SklepId, k->GetDana(0)->SklepId);
    }
    delete k;
  }
  // The order matters too: requests leave the queue as they were put in, shop by shop, the full
  // one before the remainder.
  EXPECT_EQ(zamowione, (std::vector<std::pair<int, int>>{{7, 255}, {7, 45}, {8, 255}, {8, 45}}));

  // A full queue: false at once, nothing created.
  for (int i = 0; i < PGSPelnaKolejka; ++i) kolejka.Put(new TTRVPGSKwerenda, 0);
  const int przed = bufor.Kolejnosc.Ilosc;
  Zbior nowe{5000};
  EXPECT_FALSE(bufor.Zamow(&kolejka, 14, &nowe, &sklepy));
  // A refused order must leave no object behind. A waiting object without a request would pass for
  // ordered, as the repeated order above shows, and its data would not be asked for again.
  EXPECT_EQ(bufor.Kolejnosc.Ilosc, przed);
  EXPECT_EQ(bufor.ZnajdzDana(14, 7, 5000), nullptr);
  kolejka.ClearAll();
  // A queue that fills while ordering stops there; the rest comes later.
  for (int i = 0; i < PGSPelnaKolejka - 1; ++i) kolejka.Put(new TTRVPGSKwerenda, 0);
  Zbior trzySklepy{21, 22, 23};
  EXPECT_FALSE(bufor.Zamow(&kolejka, 14, &nowe, &trzySklepy));
  EXPECT_NE(bufor.ZnajdzDana(14, 21, 5000), nullptr);
  EXPECT_EQ(kolejka.CountAll(), PGSPelnaKolejka);
  EXPECT_EQ(bufor.ZnajdzDana(14, 22, 5000), nullptr);
  EXPECT_EQ(bufor.ZnajdzDana(14, 23, 5000), nullptr);
}

// Kinds 4 and 5 are the purchase price, gross and net; 6 and 7 are the retail price, gross and
// net. Gross is worked out from the unrounded price and rounded once: 3.4567 x 1.23 = 4.2517 gives
// 4.25, while rounding to 3.46 first would give 4.26.
TEST_F(DanePorownania, ImposedPricesComeFromTheLockOrTheCard) {
  // Rates are in hundredths of a percent: 2300 is 23 % and 500 is 5 %. The -1 of item 3 marks it
  // as exempt.
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Aktywny, CKU, Stawka, CenaEw, CenaDet, CenaHurt) values "
      "(1, 'Mleko UHT 1 l', 1, '101', 2300, 2.10, 3.20, 3.00),"
      "(2, 'Chleb żytni', 1, '102', 0, 4.00, 5.00, 4.50),"
      "(3, 'Usługa krojenia', 1, '103', -1, 1.00, 1.50, 1.40),"
      "(4, 'Masło 200 g', 1, '104', 500, 5.555, 7.99, 7.50),"
      "(5, 'Towar usunięty', 0, '105', 2300, 1, 1, 1),"
      "(6, 'Towar bez CKU', 1, '', 2300, 1, 1, 1)");
  // BlokCenSp goes with the imposed sale prices and BlokCenyZak with the purchase price. Item 1
  // has just the first lock and item 4 just the second. Items 5 and 6 have both, which shows that
  // the goods filter comes before any lock.
  baza->ExecSQL(
      "insert into SklepFlagi (SklepId, TowId, BlokCenSp, BlokCenyZak, NarzCenaDet, NarzCenaZak) values "
      "(7, 1, 1, 0, 3.4567, 0), (7, 4, 0, 1, 0, 1.2345), (7, 5, 1, 1, 2, 2), (7, 6, 1, 1, 2, 2)");
  struct Przypadek {
    int typ;
    bool karta;
    int towId;
    std::uint8_t stan;
    Extended cena;
    bool zKarty;
  } przypadki[] = {
      // The shop's lock: its imposed price, rounded to 2 decimals.
      {7, false, 1, PGSWczytana, 3.46, false},
      {6, false, 1, PGSWczytana, 4.25, false},  // 3.4567 x 1.23
      // No lock, no card setting: nothing.
      {7, false, 2, PGSBrak, 0, false},
      // No lock, the card setting on: the card's price, gross by the rate
      // (0 and exempt leave it net).
      {7, true, 2, PGSWczytana, 5.00, true},
      {6, true, 2, PGSWczytana, 5.00, true},
      {6, true, 3, PGSWczytana, 1.50, true},
      {6, true, 1, PGSWczytana, 4.25, false},
      {4, false, 4, PGSWczytana, 1.30, false},  // 1.2345 x 1.05
      {5, false, 4, PGSWczytana, 1.23, false},
      {4, true, 4, PGSWczytana, 1.30, false},
      {4, true, 1, PGSWczytana, 2.58, true},  // 2.10 x 1.23
      // Inactive goods and goods without a central code give no row.
      {7, true, 5, PGSBrak, 0, false},
      {7, true, 6, PGSBrak, 0, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.typ) + "/" + std::to_string(p.towId) + (p.karta ? " z kartą" : ""));
    Karta(227, p.karta);
    Karta(229, p.karta);
    // Goods 99 rides along in each request. It gets no row back, and that must turn its waiting
    // state into PGSBrak without touching the other object.
    auto k = Uruchom(p.typ, 7, {p.towId, 99});
    auto* d = static_cast<TTRVPGSDanaNarzCena*>(k->GetDana(0));
    EXPECT_EQ(d->StanDanej, p.stan);
    EXPECT_DOUBLE_EQ(static_cast<double>(d->Cena), static_cast<double>(p.cena));
    EXPECT_EQ(d->ZKarty, p.zKarty);
    EXPECT_EQ(k->GetDana(1)->StanDanej, PGSBrak) << "a goods id not in the database";
  }
}

TEST_F(DanePorownania, AFailedQueryLeavesEveryObjectFailed) {
  // This query is not bound to any database, so running anything on it fails.
  TKMQuery niepowiazane(nullptr);
  auto k = std::make_unique<TTRVPGSKwerenda>();
  k->Dodaj(14, 7, 1);
  k->Dodaj(14, 7, 2);
  // The repeated pair is dropped, so the request holds 2 objects and index 2 is past its end,
  // where GetDana gives null.
  k->Dodaj(14, 7, 2);
  EXPECT_EQ(k->GetIlosc(), 2);
  // Wykonaj turns the error into the state of its objects and does not let the exception out. Its
  // caller has to look at StanDanej to learn of a failure.
  EXPECT_NO_THROW(k->Wykonaj(wykazy.get(), &niepowiazane));
  EXPECT_EQ(k->GetDana(0)->StanDanej, PGSBlad);
  EXPECT_EQ(k->GetDana(1)->StanDanej, PGSBlad);
  EXPECT_EQ(k->GetDana(2), nullptr);
  // A table the query needs is gone.
  baza->ExecSQL("drop table SklepIstw");
  auto k2 = Uruchom(14, 7, {1});
  EXPECT_EQ(k2->GetDana(0)->StanDanej, PGSBlad);
  // An empty request runs nothing.
  TTRVPGSKwerenda pusta;
  // The unbound query is used once more, with no objects that could receive an error state.
  EXPECT_NO_THROW(pusta.Wykonaj(wykazy.get(), &niepowiazane));
}

// A price group shows its lowest and highest price, or one price when all agree. "?" stands for a
// shop still awaited and "!" for a failed one; shops without a price are left out.
TEST_F(DanePorownania, AGroupOfShopsMakesOneCell) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Aktywny, CKU, Stawka, CenaDet) values (1, 'Mleko', 1, '1', 0, 9)");
  baza->ExecSQL(
      "insert into SklepFlagi (SklepId, TowId, BlokCenSp, NarzCenaDet) values (7, 1, 1, 10), (8, 1, 1, 10), "
      "(9, 1, 1, 12.5), (10, 1, 1, 10)");
  TTRVPGSBufor bufor;
  TVelIntegerIndex kolumny;
  // Column 0 groups shops 7, 8 and 9, and column 1 groups shops 10 and 11.
  for (int s : {7, 8, 9}) kolumny.Add(s, 0);
  kolumny.Add(10, 1);
  kolumny.Add(11, 1);
  Zbior towary{1};
  // Shop 11 is left out on purpose of the later check: column 1 then has one shop with a price and
  // one that was not ordered.
  Zbior sklepy{7, 8, 9, 10};
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny), "?");
  ASSERT_TRUE(bufor.Zamow(&kolejka, 7, &towary, &sklepy));
  // A pair that is waiting for its answer reads the same as one never ordered.
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny), "?");
  TMAlignment w = maLeftTop;
  bufor.Wyrownanie(w, 7, 1, 0, &kolumny);
  // The "?" is centred although the kind is aligned to the right; the right alignment comes once
  // the values are in.
  EXPECT_EQ(w, maCenter);
  Obsluz(bufor);
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny), "10,00..12,50");
  bufor.Wyrownanie(w, 7, 1, 0, &kolumny);
  EXPECT_EQ(w, maRightBottom);
  // Shop 11 has not been ordered: the column waits.
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny, 1), "?");
  Zbior sklep11{11};
  ASSERT_TRUE(bufor.Zamow(&kolejka, 7, &towary, &sklep11));
  Obsluz(bufor);
  // Shop 11 has now answered without a price, so it no longer holds the column back, and the 10.00
  // of shop 10 stands alone.
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny, 1), "10,00") << "shop 11 has no price";
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny, 5), "") << "a column without shops";
  // The grouping belongs to the caller. The same buffer read without shop 9 has three equal prices
  // and shows one of them, with no new order.
  TVelIntegerIndex rowne;
  rowne.Add(7, 0);
  rowne.Add(8, 0);
  rowne.Add(10, 0);
  EXPECT_EQ(Komorka(bufor, 7, 1, rowne), "10,00");
  TMAlignment bez = maRightBottom;
  bufor.Wyrownanie(bez, 7, 1, 5, &kolumny);
  EXPECT_EQ(bez, maRightBottom) << "the grid's alignment stays";

  // A failed shop makes the group "!", whatever else it holds.
  auto blad = std::make_unique<TTRVPGSKwerenda>();
  blad->Dodaj(7, 8, 1);
  OznaczBlad(blad->GetDana(0));
  int sklep = -1;
  bufor.Przyjmij(blad.get(), sklep);
  EXPECT_EQ(sklep, 8);
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny), "!");
  // A response for a pair the buffer does not hold is ignored.
  auto obca = std::make_unique<TTRVPGSKwerenda>();
  obca->Dodaj(7, 99, 1);
  // sklep still holds 8 from the previous call, so reading -1 proves that Przyjmij writes it even
  // when it takes nothing in.
  bufor.Przyjmij(obca.get(), sklep);
  EXPECT_EQ(sklep, -1);
  bufor.Wyczysc();
  EXPECT_EQ(bufor.GetIloscKubelkow(), 0);
  // After clearing, the loaded prices are gone and the cell is back to the state of goods never
  // ordered.
  EXPECT_EQ(Komorka(bufor, 7, 1, kolumny), "?");
}

TEST_F(DanePorownania, LockCellsCountTheShops) {
  TTRVPGSBufor bufor;
  Zbior towary{1};
  // Shops 1..30: the cases put their states into the buffer by responses.
  auto ustaw = [&](int sklepId, std::uint8_t stan, bool zablokowany, bool zKarty) {
    Zbior s{sklepId};
    bufor.Zamow(&kolejka, 1, &towary, &s);
    kolejka.ClearAll();
    TTRVPGSKwerenda odp;
    odp.Dodaj(1, sklepId, 1);
    auto* d = static_cast<TTRVPGSDanaBlokada*>(odp.GetDana(0));
    d->StanDanej = stan;
    d->Zablokowany = zablokowany;
    d->ZKarty = zKarty;
    int sklep = -1;
    bufor.Przyjmij(&odp, sklep);
  };
  // The number in the text counts both sorts of lock: 2 in shops and 1 from the card make "3
  // blokady (1 z karty)". The noun follows Polish plurals, so 22 takes "blokady" but 12 takes
  // "blokad". A lone lock is written without a number.
  struct Przypadek {
    int zablokowane, zKarty, bez;
    const char* tekst;
  } przypadki[] = {
      {1, 0, 0, "blokada"},   {0, 1, 0, "blokada (z karty)"},     {0, 0, 1, ""},
      {12, 0, 0, "12 blokad"}, {2, 1, 0, "3 blokady (1 z karty)"}, {22, 0, 0, "22 blokady"},
      {0, 0, 3, ""},          {5, 0, 2, "5 blokad"},              {0, 0, 0, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    bufor.Wyczysc();
    TVelIntegerIndex kolumny;
    int sklep = 1;
    // sklep runs on through all three loops, so no shop id is used twice within a case.
    for (int i = 0; i < p.zablokowane; ++i, ++sklep) {
      ustaw(sklep, PGSWczytana, true, false);
      kolumny.Add(sklep, 0);
    }
    for (int i = 0; i < p.zKarty; ++i, ++sklep) {
      ustaw(sklep, PGSWczytana, false, true);
      kolumny.Add(sklep, 0);
    }
    for (int i = 0; i < p.bez; ++i, ++sklep) {
      // Odd turns give a shop without data and even ones a loaded shop without a lock. Neither
      // adds to the count.
      ustaw(sklep, i % 2 ? PGSBrak : PGSWczytana, false, false);
      kolumny.Add(sklep, 0);
    }
    EXPECT_EQ(Komorka(bufor, 1, 1, kolumny), p.tekst);
  }
}

TEST_F(DanePorownania, LocksAndStockAreReadFromTheShops) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Aktywny, CKU) values (1, 'Mleko', 1, '1'), (2, 'Ser', 1, '2')");
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId, BlokCenyZak) values (7, 1, 1), (7, 2, 0)");
  Karta(227, true);
  auto k = Uruchom(1, 7, {1, 2});
  auto* a = static_cast<TTRVPGSDanaBlokada*>(k->GetDana(0));
  auto* b = static_cast<TTRVPGSDanaBlokada*>(k->GetDana(1));
  // The shop's own lock goes first: with the card setting on, goods 1 is still reported as locked
  // by the shop and not from the card.
  EXPECT_TRUE(a->Zablokowany);
  EXPECT_FALSE(a->ZKarty);
  EXPECT_FALSE(b->Zablokowany);
  EXPECT_TRUE(b->ZKarty);
  Karta(227, false);
  // The assignment frees the previous request, and a and b pointed into it, so they must not be
  // used from here on.
  k = Uruchom(1, 7, {2});
  EXPECT_FALSE(static_cast<TTRVPGSDanaBlokada*>(k->GetDana(0))->ZKarty);
  EXPECT_EQ(k->GetDana(0)->StanDanej, PGSWczytana);

  // Stock: the shop's goods of types 0, 1 and 3, negative stock summed, two
  // rows of one item added; an item the shop does not carry shows nothing.
  baza->ExecSQL(
      "insert into SklepTowar (SklepId, SklepTowId, TowId, TypTowaru) values (7, 501, 1, 0), (7, 502, 1, 3), "
      "(7, 503, 2, 2), (8, 601, 1, 1)");
  // Goods 1 in shop 7 has two items: 10.5 - 12.25 = -1.75 for 501 and 0.125 for 502, together
  // -1.625. Shop 8 adds 3, which makes 1.375. Item 503 is of type 2 and is filtered out, so goods
  // 2 has no stock to show.
  baza->ExecSQL(
      "insert into SklepIstw (SklepId, SklepTowId, StanMag) values (7, 501, 10.5), (7, 501, -12.25), "
      "(7, 502, 0.125), (7, 503, 4), (8, 601, 3)");
  TTRVPGSBufor bufor;
  Zbior towary{1, 2};
  Zbior sklepy{7, 8};
  ASSERT_TRUE(bufor.Zamow(&kolejka, PGSStanMag, &towary, &sklepy));
  Obsluz(bufor);
  TVelIntegerIndex jeden, razem;
  jeden.Add(7, 0);
  razem.Add(7, 0);
  razem.Add(8, 0);
  EXPECT_EQ(Komorka(bufor, PGSStanMag, 1, jeden), "-1,625");
  EXPECT_EQ(Komorka(bufor, PGSStanMag, 2, jeden), "");
  EXPECT_EQ(Komorka(bufor, PGSStanMag, 1, razem), "1,375");
  EXPECT_EQ(Komorka(bufor, PGSStanMag, 2, razem), "");
}

TEST_F(DanePorownania, TheLeastRecentlyUsedObjectMakesRoom) {
  TTRVPGSBufor bufor;
  // Adding takes two steps: DodajDana files the object under its key, and Kolejnosc.Dodaj enters
  // it as the newest in the order of use. DodajDana returns null for a key already held, and then
  // there is nothing to enter.
  auto dodaj = [&bufor](std::uint8_t typ, int sklepId, int towId) {
    TTRVPGSDana* d = bufor.DodajDana(typ, sklepId, towId);
    if (d) bufor.Kolejnosc.Dodaj(d);
    return d;
  };
  // The oldest is shop 1's stock; the second oldest a lock.
  TTRVPGSDana* najstarsza = dodaj(PGSStanMag, 1, 1);
  ASSERT_NE(dodaj(0, 1, 1), nullptr);
  // With the two objects above, the ids from 2 to PGSPojemnosc - 1 fill the buffer exactly to its
  // capacity.
  for (int i = 2; i < PGSPojemnosc; ++i) ASSERT_NE(dodaj(PGSStanMag, 2, i), nullptr);
  ASSERT_EQ(bufor.Kolejnosc.Ilosc, PGSPojemnosc);
  EXPECT_EQ(dodaj(PGSStanMag, 2, 5), nullptr) << "held already";
  // Reading a cell counts as a use: the lock becomes the newest.
  TVelIntegerIndex kolumny;
  kolumny.Add(1, 0);
  AnsiString t;
  bufor.Tekst(t, 0, 1, 0, &kolumny);
  // The 100,001st object pushes the oldest out and reuses it for its kind.
  TTRVPGSDana* nowa = dodaj(PGSStanMag, 3, 1);
  EXPECT_EQ(nowa, najstarsza);
  EXPECT_EQ(nowa->SklepId, 3);
  EXPECT_EQ(nowa->StanDanej, PGSOczekuje);
  EXPECT_EQ(bufor.ZnajdzDana(PGSStanMag, 1, 1), nullptr);
  EXPECT_NE(bufor.ZnajdzDana(0, 1, 1), nullptr);
  EXPECT_EQ(bufor.Kolejnosc.Ilosc, PGSPojemnosc);
  // A lock now pushes out the oldest stock object, which is freed.
  EXPECT_NE(dodaj(3, 9, 9), nullptr);
  // This is where the reading above shows its effect. Without it the lock of shop 1 would be the
  // oldest by now and would have gone in place of goods 2.
  EXPECT_EQ(bufor.ZnajdzDana(PGSStanMag, 2, 2), nullptr);
  EXPECT_EQ(bufor.Kolejnosc.Ilosc, PGSPojemnosc);
  // Every bucket holds at most 20 objects, all in key order.
  int razem = 0;
  // The previous object is carried over from one bucket to the next, so the order is checked
  // across bucket borders as well.
  const TTRVPGSDana* poprzednia = nullptr;
  for (int i = 0; i < bufor.GetIloscKubelkow(); ++i) {
    KubelekDanych* k = bufor.GetKubelek(i);
    EXPECT_GT(k->Ilosc, 0);
    EXPECT_LE(k->Ilosc, PGSMaksWKubelku);
    int n = 0;
    for (TTRVPGSDana* d = k->Pierwsza; d; d = d->NastepnaWKubelku, ++n) {
      EXPECT_EQ(d->Kubelek, k);
      if (poprzednia) {
        // A result of 1 means that the key passed in lies after the object's key, so equal
        // neighbours would fail too.
        ASSERT_EQ(PorownajKlucz(poprzednia, d->GetTypDanych(), d->SklepId, d->TowId), 1);
      }
      poprzednia = d;
    }
    EXPECT_EQ(n, k->Ilosc);
    razem += n;
  }
  // The buckets and the order of use must hold the same number of objects, so eviction has to take
  // an object out of both.
  EXPECT_EQ(razem, PGSPojemnosc);
}

TEST_F(DanePorownania, BucketsSplitDropAndMerge) {
  TTRVPGSBufor bufor;
  auto ilosci = [&bufor] {
    std::vector<int> v;
    for (int i = 0; i < bufor.GetIloscKubelkow(); ++i) v.push_back(bufor.GetKubelek(i)->Ilosc);
    return v;
  };
  // The 21st object would overfill a bucket of 20, so it is split into 10 and 11. Keys in rising
  // order always land in the last bucket, which is the one that splits.
  for (int t = 1; t <= 21; ++t) ASSERT_NE(bufor.DodajDana(PGSStanMag, 1, t), nullptr);
  EXPECT_EQ(ilosci(), (std::vector<int>{10, 11}));
  // The last bucket grows from 11 to 20 with goods 22 to 30, and goods 31 makes it split again.
  for (int t = 22; t <= 31; ++t) bufor.DodajDana(PGSStanMag, 1, t);
  EXPECT_EQ(ilosci(), (std::vector<int>{10, 10, 11}));
  // Keys before all go to the first bucket.
  bufor.DodajDana(0, 1, 1);
  EXPECT_EQ(bufor.GetKubelek(0)->Pierwsza->GetTypDanych(), 0);
  EXPECT_EQ(ilosci(), (std::vector<int>{11, 10, 11}));
  EXPECT_FALSE(bufor.UsunDana(PGSStanMag, 1, nullptr, 500));
  // 9 left, but 9 and either neighbour make 10 or more: no merge.
  ASSERT_TRUE(bufor.UsunDana(PGSStanMag, 1, nullptr, 15));
  EXPECT_EQ(ilosci(), (std::vector<int>{11, 9, 11}));
  // Down to a total below 10 with a neighbour: the smaller pair merges.
  for (int t : {1, 2, 3, 4, 5, 6, 7, 8}) ASSERT_TRUE(bufor.UsunDana(PGSStanMag, 1, nullptr, t));
  EXPECT_EQ(ilosci(), (std::vector<int>{3, 9, 11})) << "3 + 9 is not below 10";
  // The middle bucket shrinks from 9 to 8, 7 and 6. Beside the 3 of the first one the totals are
  // 11, 10 and 9, so the merge comes with the third removal.
  ASSERT_TRUE(bufor.UsunDana(PGSStanMag, 1, nullptr, 16));
  ASSERT_TRUE(bufor.UsunDana(PGSStanMag, 1, nullptr, 17));
  ASSERT_TRUE(bufor.UsunDana(PGSStanMag, 1, nullptr, 18));
  EXPECT_EQ(ilosci(), (std::vector<int>{9, 11}));
  // Removing the last object of a bucket drops it.
  TTRVPGSBufor maly;
  maly.DodajDana(PGSStanMag, 1, 1);
  ASSERT_TRUE(maly.UsunDana(PGSStanMag, 1, nullptr, 1));
  EXPECT_EQ(maly.GetIloscKubelkow(), 0);
  for (int t = 1; t <= 21; ++t) maly.DodajDana(PGSStanMag, 1, t);
  // The right bucket keeps goods 11 alone. Its total with the left one is 10 + 1 = 11, which is
  // not below 10, so both remain.
  for (int t = 12; t <= 21; ++t) ASSERT_TRUE(maly.UsunDana(PGSStanMag, 1, nullptr, t));
  EXPECT_EQ(maly.GetIloscKubelkow(), 2);
  // The right bucket emptied: dropped, and the left one is alone again.
  ASSERT_TRUE(maly.UsunDana(PGSStanMag, 1, nullptr, 11));
  EXPECT_EQ(maly.GetIloscKubelkow(), 1);
  // A kept object is unlinked but not freed.
  TTRVPGSDana* d = maly.ZnajdzDana(PGSStanMag, 1, 4);
  // Passing the object itself as the third argument keeps it alive, where nullptr has it freed.
  // Its links are cleared, and the caller must delete it.
  ASSERT_TRUE(maly.UsunDana(PGSStanMag, 1, d, 4));
  EXPECT_EQ(d->Kubelek, nullptr);
  EXPECT_EQ(d->NastepnaWKubelku, nullptr);
  delete d;
}

}  // namespace
