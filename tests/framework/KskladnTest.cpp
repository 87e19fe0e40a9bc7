// The multi-choice list: states, items by id, by key and by row, the summary,
// defaults, copies, and the states kept in the owner's settings under the
// list's key prefix.
#include "framework/Kskladn.h"

#include "tests/support/TestSupport.h"
#include "vcl/core/Registry.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace trvtest;

namespace {

// Payment forms as a filter of an export would list them: state 1 chosen, 0 not.
void FormyPlatnosci(TLkSkladniki& l) {
  // Clearing also drops the prefix and the list's default state, so it has to run before the
  // setters below; run last, it would undo them.
  l.Wyczysc();
  l.SetPrefiksKlucza("FormaPlatn_");
  l.DodajStan(0, "Pomiń", "");
  l.DodajStan(1, "Uwzględnij", "Tak");
  l.UstawStanDomyslny(0);
  // The numbers after the id are the current state and the item's own default. Item 30 starts in
  // state 2 although just 0 and 1 are defined: an item's state is stored without a check against
  // the list of states.
  l.DodajSkladnik(10, 1, 1, "Przelew", "Przelew");
  l.DodajSkladnik(20, 0, 0, "Gotowka", "Gotówka");
  l.DodajSkladnik(30, 2, 1, "Kompensata", "Kompensata");
}

struct Wiersz {
  bool istnieje, zaznaczony;
  std::string tekst;
  bool operator==(const Wiersz&) const = default;
};

Wiersz WierszListy(TLkSkladniki& l, int w) {
  // The outputs start with values a missing row must not give back, so a call that left them
  // untouched would fail the comparison with {false, false, ""}.
  Wiersz r{true, true, "śmieci"};
  l.GetWiersz(w, r.istnieje, r.zaznaczony, r.tekst);
  return r;
}

TEST(KskladnTest, ANewListIsEmpty) {
  TLkSkladniki l;
  EXPECT_EQ(l.GetIloscStanow(), 0);
  EXPECT_EQ(l.GetIloscSkladnikow(), 0);
  EXPECT_EQ(l.GetPrefiksKlucza(), "");
  EXPECT_EQ(l.GetStan(1), 0);
  EXPECT_EQ(l.GetPodsumowanie(), "wybranych: 0 z 0");
}

TEST(KskladnTest, ItemsAreFoundByIdWithDefaultsForAnAbsentId) {
  TLkSkladniki l;
  FormyPlatnosci(l);
  // 7 differs from the state of each item and from zero, so the answer for id 99 can come from the
  // list's default alone. The per-item default of an absent id is 0 all the same.
  l.UstawStanDomyslny(7);
  EXPECT_EQ(l.GetIloscSkladnikow(), 3);
  EXPECT_EQ(l.GetStan(20), 0);
  EXPECT_EQ(l.GetStan(30), 2);
  EXPECT_EQ(l.GetStan(99), 7);  // the list's default state
  EXPECT_EQ(l.GetStanDomyslnySkladnika(30), 1);
  EXPECT_EQ(l.GetStanDomyslnySkladnika(99), 0);
  EXPECT_EQ(l.GetKlucz(20), "Gotowka");
  EXPECT_EQ(l.GetNazwe(20), "Gotówka");
  EXPECT_EQ(l.GetKlucz(99), "");
  EXPECT_EQ(l.GetNazwe(99), "");

  l.UstawStan(20, 1);
  l.UstawStan(99, 1);  // nothing
  EXPECT_EQ(l.GetStan(20), 1);
  EXPECT_EQ(l.GetIloscSkladnikow(), 3);

  // The first item with an id is the one that counts.
  l.DodajSkladnik(10, 5, 5, "Drugi", "Drugi przelew");
  EXPECT_EQ(l.GetNazwe(10), "Przelew");
  l.UstawStan(10, 0);
  EXPECT_EQ(l.GetStan(10), 0);
  EXPECT_EQ(l.GetStan(l.GetIdWgIndeksu(3)), 0);  // the second item answers through the first
}

TEST(KskladnTest, StatesArePositionedAndTakeTheNameWhenTheShortNameIsEmpty) {
  TLkSkladniki l;
  FormyPlatnosci(l);
  l.DodajStan(5, "Częściowo", "");
  EXPECT_EQ(l.GetIloscStanow(), 3);
  std::vector<std::tuple<int, int, std::string, std::string>> stany;
  // In a record of Stany, Id is the position counted from 0, Stan the value given to DodajStan and
  // Klucz the short name: state 5, added third, comes back with Id 2.
  for (int i = 0; i < l.Stany.GetIlosc(); ++i) {
    TLkSkladnikRec r;
    ASSERT_TRUE(l.Stany.Pobierz(i, &r));
    stany.emplace_back(r.Id, r.Stan, r.Nazwa, r.Klucz);
  }
  EXPECT_EQ(stany, (std::vector<std::tuple<int, int, std::string, std::string>>{
                       {0, 0, "Pomiń", "Pomiń"}, {1, 1, "Uwzględnij", "Tak"}, {2, 5, "Częściowo", "Częściowo"}}));
}

TEST(KskladnTest, SummaryCountsItemsOutsideTheListsDefaultState) {
  // Each row holds the list's default, the items' states and the summary. With default 2 the four
  // items in state 1 count and the one in state 2 does not; counting non-zero states, or states
  // unlike the items' own default 0, would give 5.
  const std::vector<std::tuple<int, std::vector<int>, std::string>> przypadki = {
      {0, {1, 0, 2}, "wybranych: 2 z 3"},
      {0, {0, 0, 0}, "wybranych: 0 z 3"},
      {1, {1, 0, 2}, "wybranych: 2 z 3"},
      {2, {1, 1, 1, 1, 2}, "wybranych: 4 z 5"},
      {0, {}, "wybranych: 0 z 0"},
  };
  for (const auto& [domyslny, stany, tekst] : przypadki) {
    TLkSkladniki l;
    l.UstawStanDomyslny(domyslny);
    for (size_t i = 0; i < stany.size(); ++i)
      l.DodajSkladnik(static_cast<int>(i), stany[i], 0, "k" + std::to_string(i), "n");
    EXPECT_EQ(l.GetPodsumowanie(), tekst) << domyslny << " " << stany.size();
  }
}

TEST(KskladnTest, KeysMatchExactlyAndDefaultsAreEachItemsOwn) {
  TLkSkladniki l;
  FormyPlatnosci(l);
  l.UstawStanWgKlucza("gotowka", 1);  // letter case counts
  EXPECT_EQ(l.GetStan(20), 0);
  l.UstawStanWgKlucza("Gotowka", 1);
  EXPECT_EQ(l.GetStan(20), 1);
  l.UstawStanWgKlucza("Brak", 1);
  l.UstawStan(10, 0);
  // The items go back to 1, 0 and 1, their own defaults; the list's default of 0 would have put
  // all three at 0.
  l.PrzywrocDomyslne();
  EXPECT_EQ(l.GetStan(10), 1);
  EXPECT_EQ(l.GetStan(20), 0);
  EXPECT_EQ(l.GetStan(30), 1);
}

TEST(KskladnTest, RowsGiveExistenceCheckAndNameAndSetStatesOneOrZero) {
  TLkSkladniki l;
  FormyPlatnosci(l);
  EXPECT_EQ(WierszListy(l, 0), (Wiersz{true, true, "Przelew"}));
  EXPECT_EQ(WierszListy(l, 1), (Wiersz{true, false, "Gotówka"}));
  EXPECT_EQ(WierszListy(l, 2), (Wiersz{true, true, "Kompensata"}));  // state 2 is checked
  for (int w : {-1, 3}) {
    EXPECT_EQ(WierszListy(l, w), (Wiersz{false, false, ""})) << w;
    EXPECT_EQ(l.GetIdWgIndeksu(w), -1) << w;
  }
  EXPECT_EQ(l.GetIdWgIndeksu(2), 30);

  // Setting a row writes 1 or 0 over whatever state was there, so item 30 loses its state 2 below.
  l.UstawWiersz(true, 1);
  l.UstawWiersz(false, 2);
  l.UstawWiersz(true, 3);  // outside: nothing
  l.UstawWiersz(true, -1);
  EXPECT_EQ(l.GetStan(20), 1);
  EXPECT_EQ(l.GetStan(30), 0);
  EXPECT_EQ(l.GetIloscSkladnikow(), 3);
}

TEST(KskladnTest, ACopyIsIndependentAndClearingEmptiesEverything) {
  TLkSkladniki l;
  FormyPlatnosci(l);
  l.UstawStanDomyslny(3);
  l.SetTytul("Wybierz formy płatności");
  TLkSkladniki kopia;
  // This item is there to be replaced: after the copy the count is 3, not 4, and id 1 has no name.
  kopia.DodajSkladnik(1, 1, 1, "stary", "Stary");
  kopia.Kopiuj(l);
  EXPECT_EQ(kopia.GetPrefiksKlucza(), "FormaPlatn_");
  EXPECT_EQ(kopia.GetTytul(), "Wybierz formy płatności");
  EXPECT_EQ(kopia.GetStan(99), 3);
  EXPECT_EQ(kopia.GetIloscSkladnikow(), 3);
  EXPECT_EQ(kopia.GetNazwe(1), "");
  kopia.UstawStan(10, 0);
  EXPECT_EQ(l.GetStan(10), 1);
  EXPECT_EQ(kopia.GetStan(10), 0);

  l.Wyczysc();
  EXPECT_EQ(l.GetIloscSkladnikow(), 0);
  EXPECT_EQ(l.GetIloscStanow(), 0);
  EXPECT_EQ(l.GetPrefiksKlucza(), "");
  EXPECT_EQ(l.GetTytul(), "");
  EXPECT_EQ(l.GetStan(99), 0);
  EXPECT_EQ(kopia.GetIloscSkladnikow(), 3);
}

// The owner keeps each item's state under the prefix plus the item's key and
// accepts a stored state only below the number of states.
class KskladnUstawieniaTest : public TrvTest {};

// The closing brace of the inner block destroys the first list and its registry object, so the
// second half starts from new objects and can learn the changed states from the registry alone.
TEST_F(KskladnUstawieniaTest, StatesStoredUnderThePrefixComeBackIntoANewList) {
  const std::string klucz = "SOFTWARE\\QUILLON\\TRVWin\\Eksport";
  {
    TLkSkladniki l;
    FormyPlatnosci(l);
    l.UstawStan(20, 1);
    l.UstawStan(10, 0);
    auto r = std::make_unique<TRegistry>();
    r->SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r->OpenKey(klucz, true));
    // Rows lead to ids, and ids to keys and states. The value name joins prefix and key, as in
    // FormaPlatn_Przelew.
    for (int w = 0; w < l.GetIloscSkladnikow(); ++w) {
      const int id = l.GetIdWgIndeksu(w);
      r->WriteInteger(l.GetPrefiksKlucza() + l.GetKlucz(id), l.GetStan(id));
    }
    r->WriteInteger(l.GetPrefiksKlucza() + "Kompensata", 5);  // beyond the states
  }
  TLkSkladniki l;
  FormyPlatnosci(l);
  auto r = std::make_unique<TRegistry>();
  r->SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r->OpenKeyReadOnly(klucz));
  for (int w = 0; w < l.GetIloscSkladnikow(); ++w) {
    const AnsiString k = l.GetKlucz(l.GetIdWgIndeksu(w));
    int stan = 0;
    // With two states a stored value has to be below 2. For Kompensata 5 < 2 fails, so the item
    // keeps the 2 that FormyPlatnosci gave it; a value that cannot be read leaves its item alone
    // in the same way.
    if (r->TryReadInteger(l.GetPrefiksKlucza() + k, stan) && stan < l.GetIloscStanow()) l.UstawStanWgKlucza(k, stan);
  }
  EXPECT_EQ(l.GetStan(10), 0);
  EXPECT_EQ(l.GetStan(20), 1);
  EXPECT_EQ(l.GetStan(30), 2);  // the stored 5 was not taken
  EXPECT_EQ(l.GetPodsumowanie(), "wybranych: 2 z 3");
}

}  // namespace
