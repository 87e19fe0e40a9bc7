// A contractor's conditions on chosen goods and producers on a database
// built from schema/: the in-memory rules, the load and the save.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "prices/Utrvrabw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks two in-memory sets of a contractor's conditions: discounts and fixed prices on goods,
// kept in Odbiorca, and discounts on producers, kept in OdbProd or DostProd. A set is made for one
// contractor, filled by Wczytaj, changed in memory and written by Zapisz, while CzyZmieniony tells
// whether anything waits to be saved. Settings 135 to 137 switch the features, and the tests set
// them before making a set. Stan is one stored Odbiorca row, read back by SQL to compare with what
// was expected.
struct Stan {
  int towId, zamowil;
  // Empty stands for NULL in the table, which must stay distinct from a stored 0.
  std::optional<double> rabat, cena;
  bool operator==(const Stan&) const = default;
};

// Lets a failed comparison print the rows readably, with null for an empty value.
std::ostream& operator<<(std::ostream& os, const Stan& s) {
  return os << "{" << s.towId << ", " << s.zamowil << ", " << (s.rabat ? std::to_string(*s.rabat) : "null") << ", "
            << (s.cena ? std::to_string(*s.cena) : "null") << "}";
}

class Warunki : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    // All three features start switched on; a test that needs less calls Ustaw again.
    Ustaw(true, true, true);
  }
  void Ustaw(bool producenci, bool rabaty, bool ceny) {
    wykazy->GetParam(135, true)->SetAsInteger(producenci);
    wykazy->GetParam(136, true)->SetAsInteger(rabaty);
    wykazy->GetParam(137, true)->SetAsInteger(ceny);
  }
  std::vector<Stan> Odbiorca(int kontrId) {
    TKMQuery q;
    // The order by goods id lets the rows be compared with a literal list.
    trvtest::Otworz(q, *baza, "select TowId, Zamowil, RabatTow, StalaCena from Odbiorca where KontrId = " +
                        std::to_string(kontrId) + " order by TowId");
    std::vector<Stan> wynik;
    for (; !q.GetEof(); q.Next()) {
      Stan s{q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger(), std::nullopt, std::nullopt};
      // NULL is tested before the value is read, or it could not be told from 0.
      if (!q.GetField(2)->GetIsNull()) s.rabat = static_cast<double>(q.GetField(2)->GetAsExtended());
      if (!q.GetField(3)->GetIsNull()) s.cena = static_cast<double>(q.GetField(3)->GetAsExtended());
      wynik.push_back(s);
    }
    return wynik;
  }
};

TEST_F(Warunki, DiscountsAndFixedPricesExcludeEachOther) {
  TTRVRabatyNaWybraneTowary w(wykazy.get(), 5);
  // Starts at a value no call should return, so an untouched x would show.
  Extended x = -1;
  w.UstawRabat(1, 1.5L);  // clamped
  ASSERT_TRUE(w.PodajRabat(1, x));
  EXPECT_EQ(x, 0.9999L);
  w.UstawRabat(1, 0);  // a discount-only row goes
  EXPECT_FALSE(w.PodajRabat(1, x));
  // A missing discount gives false and also sets the value to 0.
  EXPECT_EQ(x, 0);
  TVelSetOfIntegers towary;
  w.PodajTowary(&towary);
  EXPECT_TRUE(towary.GetIsEmpty());

  w.UstawRabat(2, 0.1L);
  w.UstawStalaCene(2, 12.34567L);  // the fixed price clears the discount
  EXPECT_FALSE(w.PodajRabat(2, x));
  ASSERT_TRUE(w.PodajStalaCene(2, x));
  // Fixed prices are rounded to four decimal places: 12.34567 becomes 12.3457.
  EXPECT_NEAR(static_cast<double>(x), 12.3457, 1e-9);
  w.UstawRabat(2, 0.05L);  // and the other way round
  EXPECT_FALSE(w.PodajStalaCene(2, x));
  ASSERT_TRUE(w.PodajRabat(2, x));
  EXPECT_EQ(x, 0.05L);
  w.UstawRabat(3, 0);  // 0 on a missing row adds nothing
  w.UstawStalaCene(4, 7);
  w.PodajTowary(&towary);
  // Item 1 went with its discount and item 3 was never added, which leaves 2 and 4.
  EXPECT_EQ(towary.GetCount(), 2);
  EXPECT_TRUE(towary.Contains(2) && towary.Contains(4));
  EXPECT_THROW(w.UstawStalaCene(5, 1e11L), ETRVWDError);
  EXPECT_TRUE(w.CzyZmieniony());

  TTRVRabatyNaWybraneTowary kopia(wykazy.get(), 6);
  kopia.UstawRabat(9, 0.2L);
  // The copy replaces what the target held: its own item 9 is gone. The count of 2 also shows that
  // the refused price for item 5 left no row behind.
  kopia.KopiujZ(&w);
  kopia.PodajTowary(&towary);
  EXPECT_EQ(towary.GetCount(), 2);
  ASSERT_TRUE(kopia.PodajStalaCene(4, x));
  EXPECT_EQ(x, 7);
}

TEST_F(Warunki, SwitchedOffFeaturesHideTheirValues) {
  baza->ExecSQL("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) values "
                "(5, 1, 0, 0.1, null), (5, 2, 0, null, 9.99)");
  // Item 1 has just a discount and item 2 just a fixed price, so each switch can be seen to hide
  // its own value and not the other.
  const struct {
    bool rabaty, ceny;
    bool maRabat, maCene;
  } przypadki[] = {{true, true, true, true}, {true, false, true, false}, {false, true, false, true},
                   {false, false, false, false}};
  for (const auto& p : przypadki) {
    Ustaw(false, p.rabaty, p.ceny);
    TTRVRabatyNaWybraneTowary w(wykazy.get(), 5);
    w.Wczytaj();
    Extended x = 0;
    EXPECT_EQ(w.PodajRabat(1, x), p.maRabat) << p.rabaty << p.ceny;
    EXPECT_EQ(w.PodajStalaCene(2, x), p.maCene) << p.rabaty << p.ceny;
    // The call is ignored without an error while fixed prices are off.
    w.UstawStalaCene(3, 5);  // with fixed prices off nothing is added
    EXPECT_EQ(w.PodajStalaCene(3, x), p.ceny);
  }
}

TEST_F(Warunki, SaveWritesTheRowsAndKeepsWhatTheUserNeverSaw) {
  // Goods 3 and 4 have BlokCenSp set, so at the chain shop below the set loads just 1 and 2 of the
  // contractor's four rows.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, CKU, BlokCenSp) values "
                "(1, 'Mleko', '', 0), (2, 'Chleb', 'C2', 0), (3, 'Masło', 'C3', 1), (4, 'Ser', 'C4', 1)");
  baza->ExecSQL("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) values "
                "(5, 1, 0, 0.1, null), (5, 2, 3, null, 4.5), (5, 3, 0, 0.2, null), (5, 4, 3, null, 8), "
                "(6, 1, 0, 0.3, null)");
  // a shop of a chain: the goods whose prices the head office locks are not loaded
  wykazy->IloscSklepowWSieci = 20;
  wykazy->GetParam(220, true)->SetAsInteger(7);
  TTRVRabatyNaWybraneTowary w(wykazy.get(), 5);
  w.Wczytaj();
  TVelSetOfIntegers towary;
  w.PodajTowary(&towary);
  EXPECT_EQ(towary.GetCount(), 2);
  EXPECT_FALSE(w.CzyZmieniony());
  w.UsunTowar(1);       // not ordered: deleted
  w.UsunTowar(2);       // ordered 3 times: kept with both values NULL
  w.UstawRabat(7, 0.125L);  // new
  EXPECT_TRUE(w.CzyZmieniony());
  w.Zapisz();
  EXPECT_FALSE(w.CzyZmieniony());
  // Rows 3 and 4 survive although the set never held them, so a save must not clear the
  // contractor's rows and write its own anew.
  EXPECT_EQ(Odbiorca(5), (std::vector<Stan>{{2, 3, std::nullopt, std::nullopt},
                                            {3, 0, 0.2, std::nullopt},
                                            {4, 3, std::nullopt, 8.0},
                                            {7, 0, 0.125, std::nullopt}}));
  // Contractor 6 has a condition on the same item 1, which the delete for contractor 5 must not
  // touch.
  EXPECT_EQ(Odbiorca(6), (std::vector<Stan>{{1, 0, 0.3, std::nullopt}}));
}

// Saved inside a caller's transaction that rolls back: the sets keep their
// changes, so the retry takes the goods item and the producer off again.
TEST_F(Warunki, ASaveTheCallerRollsBackIsWrittenAgainByTheRetry) {
  baza->ExecSQL("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) values "
                "(5, 1, 0, 0.1, null), (5, 2, 0, null, 4.5)");
  baza->ExecSQL("insert into OdbProd (OdbId, ProdId, RabatProd) values (5, 1, 0.1), (5, 2, 0.2)");
  TTRVRabatyNaWybraneTowary w(wykazy.get(), 5);
  w.Wczytaj();
  TTRVRabatyNaTowaryProducenta p(wykazy.get(), 5, 0);
  p.Wczytaj();
  w.UsunTowar(2);
  p.UsunRabat(2);
  // The caller's transaction encloses both saves, so their writes are not final when Zapisz
  // returns.
  baza->StartTransakcji();
  w.Zapisz();
  p.Zapisz();
  baza->WycofTransakcji();
  // Had the saves forgotten the removals here, the retry would write nothing and item 2 and
  // producer 2 would stay in the database.
  EXPECT_TRUE(w.CzyZmieniony());
  EXPECT_TRUE(p.CzyZmieniony());
  EXPECT_EQ(Odbiorca(5).size(), 2u);

  w.Zapisz();
  p.Zapisz();
  EXPECT_EQ(Odbiorca(5), (std::vector<Stan>{{1, 0, 0.1, std::nullopt}}));
  EXPECT_EQ(trvtest::Wiersze(*baza, "select ProdId from OdbProd where OdbId = 5"), "1");
  EXPECT_FALSE(w.CzyZmieniony());
  EXPECT_FALSE(p.CzyZmieniony());
}

TEST_F(Warunki, SaveLeavesTheColumnOfASwitchedOffFeatureAsStored) {
  baza->ExecSQL("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena) values "
                "(5, 1, 0, 0.1, 2.5), (5, 2, 0, null, 4.5), (5, 3, 0, 0.2, null)");
  Ustaw(false, true, false);
  TTRVRabatyNaWybraneTowary w(wykazy.get(), 5);
  w.Wczytaj();
  // With fixed prices off, setting a discount does not clear the stored price: row 1 ends with
  // 0.15 and still 2.5. With both features on, the two would exclude each other.
  w.UstawRabat(1, 0.15L);
  // Row 3 holds neither an order nor a fixed price, so it is deleted outright.
  w.UsunTowar(3);
  w.Zapisz();
  // row 2 was loaded without a discount: nothing to keep, but its fixed price stays
  EXPECT_EQ(Odbiorca(5), (std::vector<Stan>{{1, 0, 0.15, 2.5}, {2, 0, std::nullopt, 4.5}}));

  // both features off: nothing is saved
  Ustaw(false, false, false);
  TTRVRabatyNaWybraneTowary wylaczone(wykazy.get(), 5);
  wylaczone.Wczytaj();
  // With both features off the change is dropped at once, so there is nothing to save.
  wylaczone.UstawRabat(9, 0.5L);
  EXPECT_FALSE(wylaczone.CzyZmieniony());
  wylaczone.Zapisz();
  EXPECT_EQ(Odbiorca(5).size(), 2u);
}

TEST_F(Warunki, ANewContractorLoadsNothingAndSavesUnderItsNewId) {
  // Rows are planted under id -1 so that a load that queried for a new contractor would find them
  // and fail the test.
  baza->ExecSQL("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow) values (-1, 1, 0, 0.1)");
  baza->ExecSQL("insert into OdbProd (OdbId, ProdId, RabatProd) values (-1, 1, 0.1)");
  TTRVRabatyNaWybraneTowary w(wykazy.get(), -1);
  w.Wczytaj();
  TVelSetOfIntegers towary;
  w.PodajTowary(&towary);
  EXPECT_TRUE(towary.GetIsEmpty());
  TTRVRabatyNaTowaryProducenta p(wykazy.get(), -1, 0);
  p.Wczytaj();
  p.PodajProducentow(&towary);
  EXPECT_TRUE(towary.GetIsEmpty());
  w.UstawStalaCene(8, 3.2L);
  // The id is given after the conditions were entered but before Zapisz, which writes under the
  // KontrId held at that moment.
  w.KontrId = 12;
  w.Zapisz();
  EXPECT_EQ(Odbiorca(12), (std::vector<Stan>{{8, 0, std::nullopt, 3.2}}));
}

TEST_F(Warunki, ProducerDiscountsOfASupplierAreAlwaysActive) {
  baza->ExecSQL("insert into OdbProd (OdbId, ProdId, RabatProd) values (5, 1, 0.1), (5, 2, 0.2)");
  baza->ExecSQL("insert into DostProd (DostId, ProdId, RabatProd) values (5, 3, 0.3)");
  // Kind 0 reads the customer's two rows in OdbProd and depends on setting 135. Kind 1 reads the
  // supplier's one row in DostProd whatever the setting. Kind 2 is inactive and loads nothing even
  // with the setting on.
  const struct {
    bool ustawienie135;
    int rodzaj;
    bool aktywne;
    int ilosc;
  } przypadki[] = {{true, 0, true, 2}, {false, 0, false, 0}, {true, 1, true, 1}, {false, 1, true, 1},
                   {true, 2, false, 0}};
  for (const auto& c : przypadki) {
    Ustaw(c.ustawienie135, false, false);
    TTRVRabatyNaTowaryProducenta p(wykazy.get(), 5, static_cast<std::uint8_t>(c.rodzaj));
    // Aktywne is already decided when the set is made, before anything is loaded.
    EXPECT_EQ(p.Aktywne, c.aktywne) << c.rodzaj;
    p.Wczytaj();
    TVelSetOfIntegers producenci;
    p.PodajProducentow(&producenci);
    EXPECT_EQ(producenci.GetCount(), c.ilosc) << c.rodzaj << c.ustawienie135;
  }
  Ustaw(false, false, false);
  TTRVRabatyNaTowaryProducenta dostawca(wykazy.get(), 5, 1);
  dostawca.Wczytaj();
  dostawca.UstawRabat(4, 2);  // clamped
  // Unlike the goods discounts, where 0 removes a discount-only row, here a row goes through
  // UsunRabat.
  dostawca.UstawRabat(5, 0);  // 0 stays a row
  dostawca.UsunRabat(3);
  EXPECT_TRUE(dostawca.CzyZmieniony());
  dostawca.Zapisz();
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select ProdId, RabatProd from DostProd where DostId = 5 order by ProdId");
  std::vector<std::pair<int, double>> wiersze;
  for (; !q.GetEof(); q.Next())
    wiersze.emplace_back(q.GetField(0)->GetAsInteger(), static_cast<double>(q.GetField(1)->GetAsExtended()));
  // Producer 3 was removed, 4 was cut from 2 to 0.9999, and 5 is stored with 0.
  EXPECT_EQ(wiersze, (std::vector<std::pair<int, double>>{{4, 0.9999}, {5, 0}}));
  // a customer's producer discounts stay untouched while the setting is off
  TTRVRabatyNaTowaryProducenta odbiorca(wykazy.get(), 5, 0);
  // The set is inactive, so this discount never reaches the table and the two seeded rows remain.
  odbiorca.UstawRabat(9, 0.5L);
  odbiorca.Zapisz();
  // The query is used again, so it is closed before it gets a new text.
  q.Close();
  q.GetSQL()->SetText("select count(*) from OdbProd where OdbId = 5");
  q.Open();
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 2);
}

}  // namespace
