// The goods of suppliers and producers on a database built from schema/:
// Dostawca rows, the supplier blocks of a shop, Towar.Producent, the shops'
// replicas, the stamps, the change log and the transaction rule.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "contractors/Dtrvkont.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/KontrahentTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A set of ids that lives until the end of the full expression (or of the
// holder it is bound to).
struct Zbior {
  // The braces in Zbior({1, 2}) pick this constructor; ids go in one by one through Add, and an
  // empty list leaves an empty set.
  Zbior(std::initializer_list<int> ids) {
    for (int id : ids) z.Add(id);
  }
  // Takes the vector of a table row, as in Zbior(p.towary). It is explicit, so a bare vector does
  // not turn into a set unnoticed.
  explicit Zbior(const std::vector<int>& ids) {
    for (int id : ids) z.Add(id);
  }
  // Hands out a reference to z, not a copy, so the Zbior has to outlive whatever keeps that
  // reference.
  operator const TVelSetOfIntegers&() const { return z; }
  // Open to the tests because an optional restriction is passed as a pointer, &oba.z, which the
  // conversion to a reference does not give.
  TVelSetOfIntegers z;
};

// Lists the ids in the set's own index order, separated by commas and without sorting them here.
// An empty set gives an empty text.
std::string Tekst(const TVelSetOfIntegers& z) {
  std::string t;
  for (int i = 0; i < z.GetCount(); ++i) t += (i ? "," : "") + std::to_string(z.GetValues(i));
  return t;
}

// The rows are chosen so that each rule has one item to show it. Goods 2 alone have both a
// non-empty CKU and BlokDostawcow = 1; goods 3 have a CKU but no block. Contractor 8 has a
// Dostawca row while its Dostawca flag is 0, and contractor 9 has the flag but no row.
class KontrahentTowaryTest : public trvtest::KontrahentBazaTest {
protected:
  // DbTest::SetUp has to come first, since Natywnie dereferences baza. Only the lists' data module
  // is created; k stays empty here because the functions under test are free functions that take
  // wykazy.
  void SetUp() override {
    DbTest::SetUp();
    Natywnie(
        "insert into Towar (TowId, Nazwa, CenaEw, CKU, BlokDostawcow, Producent) values"
        " (1, 'Mąka pszenna 1 kg', 2.5, '', 0, null),"
        " (2, 'Cukier biały 1 kg', 3.2, 'C-2', 1, null),"
        " (3, 'Sól kamienna', 1.1, 'C-3', 0, 9),"
        " (4, 'Olej rzepakowy 1 l', 7.9, null, 0, null);"
        "insert into Kontrahent (KontrId, Nazwa, Dostawca, Producent) values"
        " (7, 'Hurtownia Spożywcza Łódź', 1, 0),"
        " (8, 'Młyn Kujawski', 0, 0),"
        " (9, 'Zakłady Solne Kłodawa', 1, 1),"
        " (50, 'Sklep Gdańsk', 0, 0);"
        "insert into Sklep (SklepId, NrSklepu) values (50, 2);"
        "insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart) values (7, 1, 2.4, 0), (7, 2, 3.0, 0),"
        " (8, 1, 2.45, 0);"
        "insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (50, 2, 0);");
    UtworzWykazy();
  }

  // The qualified call is needed: inside the class the plain name would find this method again,
  // not the helper that takes a database.
  std::string Wiersze(const std::string& sql) { return trvtest::Wiersze(*baza, sql); }
  // Which rows carry a stamp.
  std::string Stemple() {
    // Goods count as stamped when both columns are set, so a row with just one of them would be
    // missing from the result. Goods come before contractors in the expected texts, for example
    // "T3; K7".
    return Wiersze("select 'T' || TowId from Towar where Zmiana is not null and ZmianaIstotna is not null"
                   " union all select 'K' || KontrId from Kontrahent where Zmiana is not null");
  }
  // Reads the whole log in the order of writing, whatever the contractor, so a test that compares
  // it exactly must empty the log between its cases.
  std::string Zmiany() { return Wiersze("select Id, Kod, Opis from RejestrZmian order by RzId"); }
  // Turns the data module into that of a chain shop. CentralaSieci is not touched, so a test that
  // has set it must clear it first.
  void SklepSieci() {
    wykazy->IloscSklepowWSieci = 3;
    wykazy->GetParam(220, true)->SetAsInteger(2);
  }

};

// ------------------------------------------------------------------ suppliers

TEST_F(KontrahentTowaryTest, AddingGoodsToASupplier) {
  // A new row takes its purchase price from Towar.CenaEw: goods 3 cost 1.1 and appear as "3|1.1".
  // Goods already held get neither a second row nor a stamp, which is why adding {1, 3} to
  // contractor 7 stamps T3 but not T1. In the fourth case the row exists and just the flag is
  // missing, so the flag is set, K8 is stamped and "+D" is logged. With ZarzDostK on, the row is
  // added but the flag stays 0 and nothing is logged.
  struct Przypadek {
    const char* opis;
    int kontrId;
    std::vector<int> towary;
    bool centralaZarzadza;
    const char* dostawcy;  // the contractor's Dostawca rows after
    const char* stemple;
    const char* zmiany;
    const char* flaga;
  } przypadki[] = {
      {"goods it has", 7, {1, 2}, false, "1|2.4; 2|3", "", "", "1"},
      {"one new item", 7, {1, 3}, false, "1|2.4; 2|3; 3|1.1", "T3; K7", "", "1"},
      {"empty set", 8, {}, false, "1|2.45", "", "", "0"},
      {"own goods, not yet a supplier", 8, {1}, false, "1|2.45", "K8", "8|305|+D", "1"},
      {"the head office manages suppliers", 8, {4}, true, "1|2.45; 4|7.9", "T4; K8", "", "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Stamps and log are compared as whole tables, so leftovers of an earlier case would fail the
    // next. Contractor 8 loses its flag again and goods 3 and 4 their supplier rows, which brings
    // back the state of SetUp.
    Natywnie(
        "update Towar set Zmiana = null, ZmianaIstotna = null; update Kontrahent set Zmiana = null;"
        "update Kontrahent set Dostawca = 0 where KontrId = 8;"
        "delete from Dostawca where TowId in (3, 4); delete from RejestrZmian;");
    // Set in each pass, because the same data module serves all the cases.
    wykazy->KontrolaCentralna->ZarzDostK = p.centralaZarzadza;
    DodajTowaryDostawcy(wykazy.get(), p.kontrId, Zbior(p.towary));
    EXPECT_EQ(Wiersze("select TowId, CenaZak from Dostawca where KontrId = " + std::to_string(p.kontrId) +
                      " order by TowId"),
              p.dostawcy);
    EXPECT_EQ(Stemple(), p.stemple);
    EXPECT_EQ(Zmiany(), p.zmiany);
    EXPECT_EQ(Wiersze("select Dostawca from Kontrahent where KontrId = " + std::to_string(p.kontrId)), p.flaga);
    // The test opened no transaction, so none may be left open after the call.
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  }
}

TEST_F(KontrahentTowaryTest, RemovingGoodsFromASupplierKeepsItsFlag) {
  // Contractor 7 holds goods 2 but not 4, so one row goes and T4 gets no stamp. The contractor
  // itself is stamped once something was removed.
  UsunTowaryDostawcy(wykazy.get(), 7, Zbior({2, 4}));
  EXPECT_EQ(Wiersze("select TowId from Dostawca where KontrId = 7"), "1");
  EXPECT_EQ(Stemple(), "T2; K7");
  EXPECT_EQ(Wiersze("select Dostawca from Kontrahent where KontrId = 7"), "1");
  Natywnie("update Towar set Zmiana = null, ZmianaIstotna = null; update Kontrahent set Zmiana = null;");
  // Goods 3 are not among this contractor's goods: with nothing to delete, not even the contractor
  // is stamped.
  UsunTowaryDostawcy(wykazy.get(), 7, Zbior({3}));
  EXPECT_EQ(Stemple(), "");
}

TEST_F(KontrahentTowaryTest, SupplierBlocksOfAShop) {
  // Goods 1 have no SklepFlagi row in shop 50 and goods 2 have one with the flag at 0, so this one
  // call has to both insert a row and update one.
  DodajBlokadyDostawcyWSklepie(50, wykazy.get(), 7, Zbior({1, 2}));
  DodajBlokadyDostawcyWSklepie(50, wykazy.get(), 9, Zbior({1}));
  // Already restricted to this supplier: nothing more.
  DodajBlokadyDostawcyWSklepie(50, wykazy.get(), 9, Zbior({1}));
  // The stamps hold changing times, so they are reduced to 0 or 1 before the comparison.
  EXPECT_EQ(Wiersze("select TowId, BlokDostawcow, BlokCenyZak, case when Zmiana is null then 0 else 1 end,"
                    " case when ZmianaIstotna is null then 0 else 1 end"
                    " from SklepFlagi where SklepId = 50 order by TowId"),
            "1|1|0|1|1; 2|1|0|1|1");
  EXPECT_EQ(Wiersze("select TowId, KontrId from SklepNarzDost order by TowId, KontrId"), "1|7; 1|9; 2|7");
  TVelSetOfIntegers towary;
  // The return value is the number of ids put into the set.
  EXPECT_EQ(PobierzBlokadyDostawcyWSklepie(50, wykazy.get(), 7, towary), 2);
  EXPECT_EQ(Tekst(towary), "1,2");

  // Another supplier stays allowed: the block stays.
  UsunBlokadyDostawcyWSklepie(50, wykazy.get(), 7, Zbior({1}), true);
  EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 50 and TowId = 1"), "1");
  // Supplier 9 was the last one allowed for goods 1, so now the flag is cleared.
  UsunBlokadyDostawcyWSklepie(50, wykazy.get(), 9, Zbior({1}), true);
  EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 50 and TowId = 1"), "0");
  // Without odblokuj the flag is never cleared.
  UsunBlokadyDostawcyWSklepie(50, wykazy.get(), 7, Zbior({2}), false);
  EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 50 and TowId = 2"), "1");
  // The allowed pair of goods 2 is deleted as well, even though its flag was kept.
  EXPECT_EQ(Wiersze("select count(*) from SklepNarzDost"), "0");
}

TEST_F(KontrahentTowaryTest, CentrallyBlockedGoodsAreAChainShopsOnly) {
  TVelSetOfIntegers towary;
  const TVelSetOfIntegers pusty;
  const Zbior oba({1, 2});
  // Outside a chain, and in the next step at the head office, the answer is 0 although goods 2 are
  // blocked.
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, nullptr), 0);
  wykazy->CentralaSieci = true;
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, nullptr), 0);
  // SklepSieci leaves this flag alone, so it is taken back by hand before the shop case.
  wykazy->CentralaSieci = false;
  SklepSieci();
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, nullptr), 1);
  EXPECT_EQ(Tekst(towary), "2");
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, &oba.z), 1);
  // An empty restriction is not the same as nullptr: nullptr means no restriction, an empty set
  // lets nothing through. The result set is emptied too.
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, &pusty), 0);
  EXPECT_EQ(Tekst(towary), "");

  // A large restriction is applied while reading.
  TVelSetOfIntegers duzy;
  // Ids 3 to 299 make 297 values without goods 2, so the answer is 0; adding 2 below brings the
  // blocked item back.
  for (int i = 3; i < 300; ++i) duzy.Add(i);
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, &duzy), 0);
  duzy.Add(2);
  EXPECT_EQ(PobierzTowaryZBlokadaDostawcow(wykazy.get(), towary, &duzy), 1);
}

TEST_F(KontrahentTowaryTest, GoodsAvailableToASupplier) {
  TVelSetOfIntegers towary;
  // Outside a chain all four goods are available, even to a supplier without any Dostawca row.
  EXPECT_EQ(PobierzTowaryDostepneDlaDostawcy(wykazy.get(), 9, towary), 4);
  SklepSieci();
  // The centrally coded, blocked item only for its existing supplier.
  PobierzTowaryDostepneDlaDostawcy(wykazy.get(), 9, towary);
  // Goods 3 also have a CKU but no block, so they stay; goods 2 alone drop out for supplier 9.
  EXPECT_EQ(Tekst(towary), "1,3,4");
  PobierzTowaryDostepneDlaDostawcy(wykazy.get(), 7, towary);
  EXPECT_EQ(Tekst(towary), "1,2,3,4");
  PobierzTowaryDostawcy(wykazy.get(), 7, towary);
  EXPECT_EQ(Tekst(towary), "1,2");
}

TEST_F(KontrahentTowaryTest, GoodsTheShopsReplicasTieToASupplier) {
  // Each shop has ids of its own. In shop 50 contractor 100 stands for 7 and goods 10 for 1; goods
  // 11 are tied to no TowId; goods 12 belong to contractor 101, that is 8. In shop 51 contractor
  // 200 is again 7 and goods 20 are 3.
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (51, 'Sklep Sopot');"
      "insert into Sklep (SklepId, NrSklepu) values (51, 3);"
      "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (50, 100, 7), (51, 200, 7), (50, 101, 8);"
      "insert into SklepTowar (SklepId, SklepTowId, TowId) values (50, 10, 1), (50, 11, null), (51, 20, 3),"
      " (50, 12, 4);"
      "insert into SklepDost (SklepId, SklepTowId, SklepKontrId) values (50, 10, 100), (50, 11, 100),"
      " (51, 20, 200), (50, 12, 101);");
  TVelSetOfIntegers towary;
  // A leftover id, to show that the call replaces the contents of the set and does not add to
  // them.
  towary.Add(99);
  EXPECT_EQ(PobierzTowaryDostawcyZeSklepu(50, wykazy.get(), 7, towary), 1);
  EXPECT_EQ(Tekst(towary), "1");
  // Over all the shops goods 3 of shop 51 join goods 1; goods 11 still have no TowId to report.
  EXPECT_EQ(PobierzTowaryDostawcyZeSklepow(wykazy.get(), 7, towary), 2);
  EXPECT_EQ(Tekst(towary), "1,3");
}

// ------------------------------------------------------------------ producers

TEST_F(KontrahentTowaryTest, ProducersOfGoods) {
  TVelSetOfIntegers towary;
  bool producent = false;
  EXPECT_EQ(PobierzTowaryProducenta(wykazy.get(), 9, towary, &producent), 1);
  EXPECT_TRUE(producent);
  // With the id -1 no goods are found, and the flag keeps the value true from the call before.
  EXPECT_EQ(PobierzTowaryProducenta(wykazy.get(), -1, towary, &producent), 0);
  EXPECT_TRUE(producent);

  // Goods it already has: nothing written.
  UstawProducentaTowarow(wykazy.get(), 9, Zbior({3}));
  EXPECT_EQ(Stemple(), "");
  // Clearing another producer's goods changes nothing.
  UsunProducentaTowarow(wykazy.get(), 8, Zbior({3}));
  EXPECT_EQ(Stemple(), "");
  EXPECT_EQ(Wiersze("select Producent from Towar where TowId = 3"), "9");

  // At the head office the shops' rows of the goods are stamped too.
  wykazy->CentralaSieci = true;
  Natywnie("insert into SklepFlagi (SklepId, TowId) values (50, 4);");
  // Goods 3 pass straight from producer 9 to 8 without being cleared first. The former producer
  // gets no stamp, and two goods give a single "+P" row in the log.
  UstawProducentaTowarow(wykazy.get(), 8, Zbior({3, 4}));
  EXPECT_EQ(Wiersze("select TowId, Producent from Towar where Producent is not null order by TowId"), "3|8; 4|8");
  EXPECT_EQ(Stemple(), "T3; T4; K8");
  EXPECT_EQ(Wiersze("select case when Zmiana is null then 0 else 1 end from SklepFlagi where TowId = 4"), "1");
  EXPECT_EQ(Zmiany(), "8|305|+P");
  PobierzTowaryProducenta(wykazy.get(), 8, towary, &producent);
  EXPECT_TRUE(producent);

  UsunProducentaTowarow(wykazy.get(), 8, Zbior({4}));
  EXPECT_EQ(Wiersze("select Producent from Towar where TowId = 4"), "NULL");
  // The contractor stays marked as a producer after goods are taken from it.
  EXPECT_EQ(Wiersze("select Producent from Kontrahent where KontrId = 8"), "1");

  // Empties the log, so that the three calls below are judged alone: the second finds the flag set
  // and the third has the id -1, which leaves one row.
  Natywnie("delete from RejestrZmian;");
  OznaczJakoProducenta(wykazy.get(), 7);
  OznaczJakoProducenta(wykazy.get(), 7);
  OznaczJakoProducenta(wykazy.get(), -1);
  EXPECT_EQ(Zmiany(), "7|305|+P");
}

// ------------------------------------------------------------------ transactions

TEST_F(KontrahentTowaryTest, EachChangerLeavesTheCallersTransactionAndUndoesItsOwn) {
  // The lambdas capture this set by reference and run later, in both loops, so it needs a name and
  // the lifetime of the whole test.
  const Zbior towary({3, 4});
  const std::pair<const char*, std::function<void()>> zmieniajace[] = {
      {"DodajTowaryDostawcy", [&] { DodajTowaryDostawcy(wykazy.get(), 8, towary); }},
      {"UsunTowaryDostawcy", [&] { UsunTowaryDostawcy(wykazy.get(), 7, Zbior({1, 2})); }},
      {"DodajBlokady", [&] { DodajBlokadyDostawcyWSklepie(50, wykazy.get(), 7, towary); }},
      {"UsunBlokady", [&] { UsunBlokadyDostawcyWSklepie(50, wykazy.get(), 7, towary, true); }},
      {"OznaczJakoProducenta", [&] { OznaczJakoProducenta(wykazy.get(), 8); }},
      {"UstawProducenta", [&] { UstawProducentaTowarow(wykazy.get(), 8, towary); }},
      {"UsunProducenta", [&] { UsunProducentaTowarow(wykazy.get(), 9, towary); }},
  };
  // Gives UsunBlokady a pair of goods 3 and supplier 7 to delete; without it the call would change
  // nothing and the EXPECT_NE below would fail.
  Natywnie("insert into SklepNarzDost values (50, 3, 7); insert into SklepFlagi (SklepId, TowId, BlokDostawcow)"
           " values (50, 3, 1);");
  // Packs the state into one row that can be compared as text. The coalesce matters: in SQL,
  // joining with NULL gives NULL, and group_concat would then skip that row unseen.
  const char* const stan =
      "select (select group_concat(KontrId || ':' || TowId) from Dostawca),"
      " (select group_concat(TowId || ':' || coalesce(Producent, '')) from Towar),"
      " (select group_concat(KontrId || ':' || Dostawca || Producent || coalesce(Zmiana, '')) from Kontrahent),"
      " (select count(*) from SklepNarzDost), (select count(*) from RejestrZmian)";
  // Serves both loops, since each pass has to end in exactly this state.
  const std::string przed = Wiersze(stan);
  for (const auto& [nazwa, zmien] : zmieniajace) {
    SCOPED_TRACE(nazwa);
    baza->StartTransakcji();
    zmien();
    // The changer joins the open transaction and neither commits nor rolls it back; the check
    // after it proves that it did write something.
    EXPECT_TRUE(baza->GetCzyWTransakcji());
    EXPECT_NE(Wiersze(stan), przed);
    baza->WycofTransakcji();
    EXPECT_EQ(Wiersze(stan), przed);
  }
  // A failing statement undoes what the call's own transaction wrote.
  Natywnie(
      "create trigger BezStempla before update on Kontrahent begin select raise(abort, 'odmowa'); end;"
      "create trigger BezStemplaTowaru before update on Towar begin select raise(abort, 'odmowa'); end;");
  // The triggers stay in the database, so this loop has to be the last. This time the caller opens
  // no transaction: each changer must reach an update of Kontrahent or Towar, throw, and close its
  // own transaction with all its writes undone.
  for (const auto& [nazwa, zmien] : zmieniajace) {
    SCOPED_TRACE(nazwa);
    EXPECT_THROW(zmien(), std::exception);
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    EXPECT_EQ(Wiersze(stan), przed);
  }
}

}  // namespace
