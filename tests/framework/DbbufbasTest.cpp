// Record buffers on a small buffer of numbered amounts: appending and merging,
// reading by index and in place, whole-buffer copies and the keyed sort.
#include "framework/Dbbufbas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Zywe counts the records alive: both constructors raise it and the destructor lowers it. It is
// static, so assigning one record to another leaves it alone.
struct TKwota : DataRecBase {
  int Nr = 0;
  std::string Opis;
  double Kwota = 0;
  inline static int Zywe = 0;
  TKwota() { ++Zywe; }
  TKwota(int nr, std::string opis, double kwota) : Nr(nr), Opis(std::move(opis)), Kwota(kwota) { ++Zywe; }
  ~TKwota() override { --Zywe; }
};

// Key 0: by number (the merge key); key 1: by amount, then description.
class TKwoty : public DataBufBase {
public:
  // The sign of the result gives the order and 0 means equal. Under key 1 equal amounts fall
  // through to the description, so 30/"a" comes before 30/"d". The subtraction of numbers relies
  // on the small, non-negative numbers that these tests put in, whose difference fits an int.
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) override {
    auto* x = static_cast<const TKwota*>(a);
    auto* y = static_cast<const TKwota*>(b);
    ++porownania;
    if (klucz == 1) {
      if (x->Kwota != y->Kwota) return x->Kwota < y->Kwota ? -1 : 1;
      return x->Opis.compare(y->Opis);
    }
    return x->Nr - y->Nr;
  }
  void KopiujRekord(DataRecBase* dst, const DataRecBase* src) override {
    *static_cast<TKwota*>(dst) = *static_cast<const TKwota*>(src);
  }
  // Only the amount moves over. The held record keeps its number and description: 20 "x" merged
  // with 5 "inny opis" gives 25 "x".
  void Polacz(DataRecBase* istniejacy, const DataRecBase* nowy) override {
    static_cast<TKwota*>(istniejacy)->Kwota += static_cast<const TKwota*>(nowy)->Kwota;
  }
  DataRecBase* NowyRekord() override { return new TKwota; }

  // Reads each record in place through GetRekord, so the result is the buffer's present order by
  // index.
  std::vector<int> Numery() {
    std::vector<int> n;
    for (int i = 0; i < GetIlosc(); ++i) {
      DataRecBase* r = nullptr;
      EXPECT_TRUE(GetRekord(i, r));
      n.push_back(static_cast<TKwota*>(r)->Nr);
    }
    return n;
  }
  // Raised on every comparison, which lets a test see that sorting an empty buffer compares
  // nothing.
  int porownania = 0;
};

TEST(DbbufbasTest, AppendedRecordsAreCopiesReadBackByIndex) {
  TKwoty buf;
  TKwota r(7, "faktura", 12.5);
  buf.Dodaj(&r);
  r.Nr = 8;  // the caller's record stays the caller's
  buf.Dodaj(&r);
  EXPECT_EQ(buf.GetIlosc(), 2);
  EXPECT_EQ(buf.LiczbaRekordow, 2);
  EXPECT_EQ(buf.Numery(), (std::vector<int>{7, 8}));

  TKwota wynik;
  ASSERT_TRUE(buf.Pobierz(0, &wynik));
  EXPECT_EQ(wynik.Nr, 7);
  EXPECT_EQ(wynik.Opis, "faktura");
  EXPECT_EQ(wynik.Kwota, 12.5);

  // Changing the copy read out leaves the held record alone; changing in place does not.
  wynik.Kwota = 99;
  DataRecBase* w = nullptr;
  ASSERT_TRUE(buf.GetRekord(0, w));
  EXPECT_EQ(static_cast<TKwota*>(w)->Kwota, 12.5);
  static_cast<TKwota*>(w)->Kwota = 1;
  ASSERT_TRUE(buf.Pobierz(0, &wynik));
  EXPECT_EQ(wynik.Kwota, 1);
}

TEST(DbbufbasTest, IndexesOutsideTheRecordsAreRefusedAndLeaveTheOutValueAlone) {
  TKwoty buf;
  TKwota r(1, "a", 1);
  TKwota wynik(-5, "bez zmian", 3);
  // Starts at a known record rather than null, so a refused read that cleared or moved the pointer
  // would show.
  DataRecBase* w = &wynik;
  EXPECT_FALSE(buf.Pobierz(0, &wynik));
  EXPECT_FALSE(buf.GetRekord(0, w));
  buf.Dodaj(&r);
  buf.Dodaj(&r);
  // With two records held, -1 and 2 are the nearest indexes outside the range 0 to 1.
  for (int i : {-1, 2}) {
    EXPECT_FALSE(buf.Pobierz(i, &wynik)) << i;
    EXPECT_FALSE(buf.GetRekord(i, w)) << i;
  }
  EXPECT_EQ(wynik.Nr, -5);
  EXPECT_EQ(wynik.Opis, "bez zmian");
  EXPECT_EQ(w, &wynik);
}

TEST(DbbufbasTest, UniqueBufferMergesAnEqualRecordIntoTheHeldOne) {
  TKwoty buf;
  buf.Unikalne = true;
  for (auto [nr, kwota] : {std::pair{1, 10.0}, {2, 20.0}, {3, 30.0}}) {
    TKwota r(nr, "x", kwota);
    buf.Dodaj(&r);
  }
  // Equal to the second record by number alone. Its description differs, to show which of the two
  // survives the merge.
  TKwota drugi(2, "inny opis", 5);
  buf.Dodaj(&drugi);
  EXPECT_EQ(buf.GetIlosc(), 3);
  EXPECT_EQ(buf.LiczbaRekordow, 3);
  TKwota wynik;
  ASSERT_TRUE(buf.Pobierz(1, &wynik));
  EXPECT_EQ(wynik.Kwota, 25);
  EXPECT_EQ(wynik.Opis, "x");

  // Without merging an equal record is appended.
  buf.Unikalne = false;
  buf.Dodaj(&drugi);
  EXPECT_EQ(buf.GetIlosc(), 4);
  EXPECT_EQ(buf.LiczbaRekordow, 4);
}

TEST(DbbufbasTest, ACopyHoldsItsOwnRecordsAndTheMergeFlag) {
  // Taken before the inner block makes any record and compared after the block has destroyed both
  // buffers, so a record leaked or freed twice would shift the count.
  const int przed = TKwota::Zywe;
  {
    TKwoty zrodlo;
    zrodlo.Unikalne = true;
    for (int nr : {1, 2}) {
      TKwota r(nr, "z", nr * 10.0);
      zrodlo.Dodaj(&r);
    }
    TKwoty kopia;
    // A record already in the target shows that Kopiuj replaces the contents: the result is 1, 2
    // and not 9, 1, 2.
    TKwota stary(9, "stary", 0);
    kopia.Dodaj(&stary);
    kopia.Kopiuj(zrodlo);
    EXPECT_TRUE(kopia.Unikalne);
    EXPECT_EQ(kopia.LiczbaRekordow, 2);
    EXPECT_EQ(kopia.Numery(), (std::vector<int>{1, 2}));

    DataRecBase* w = nullptr;
    ASSERT_TRUE(kopia.GetRekord(0, w));
    // Writing 777 into the copy must leave the source at 1 * 10.0 = 10, which fails if the two
    // buffers share records.
    static_cast<TKwota*>(w)->Kwota = 777;
    TKwota wynik;
    ASSERT_TRUE(zrodlo.Pobierz(0, &wynik));
    EXPECT_EQ(wynik.Kwota, 10);

    // A buffer copied onto itself keeps its records.
    kopia.Kopiuj(kopia);
    EXPECT_EQ(kopia.Numery(), (std::vector<int>{1, 2}));

    kopia.Wyczysc();
    EXPECT_EQ(kopia.GetIlosc(), 0);
    EXPECT_EQ(kopia.LiczbaRekordow, 0);
    EXPECT_EQ(zrodlo.GetIlosc(), 2);
  }
  // Every record was freed with its buffer.
  EXPECT_EQ(TKwota::Zywe, przed);
}

TEST(DbbufbasTest, SortOrdersByTheGivenKey) {
  TKwoty buf;
  buf.Sortuj(0);  // empty: nothing
  EXPECT_EQ(buf.porownania, 0);
  TKwota jeden(5, "a", 1);
  buf.Dodaj(&jeden);
  buf.Sortuj(0);
  EXPECT_EQ(buf.Numery(), std::vector<int>{5});

  buf.Wyczysc();
  const std::vector<std::tuple<int, std::string, double>> dane = {
      {4, "d", 30}, {1, "a", 50}, {3, "c", 10}, {5, "e", 30}, {2, "b", 20}, {6, "a", 30}};
  for (auto& [nr, opis, kwota] : dane) {
    TKwota r(nr, opis, kwota);
    buf.Dodaj(&r);
  }
  buf.Sortuj(0);
  EXPECT_EQ(buf.Numery(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // By amount the order starts with 3 (10) and 2 (20). The three records of 30 follow by
  // description, "a" 6, "d" 4, "e" 5, and the 50 of number 1 ends it.
  buf.Sortuj(1);
  EXPECT_EQ(buf.Numery(), (std::vector<int>{3, 2, 6, 4, 5, 1}));
}

TEST(DbbufbasTest, SortHandlesManyRecordsWithDuplicatesAndSortedInput) {
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 los(7);
  for (int wariant = 0; wariant < 3; ++wariant) {
    TKwoty buf;
    std::vector<int> oczekiwane;
    for (int i = 0; i < 20000; ++i) {
      // Variant 0 draws from 0 to 49, so each number comes up many times; variant 1 rises from 0
      // to 19999; variant 2 falls from 20000 to 1. Many equal keys and ordered input are the cases
      // where a simple quicksort turns slow or recurses deeply.
      int nr = wariant == 0 ? static_cast<int>(los() % 50) : wariant == 1 ? i : 20000 - i;
      oczekiwane.push_back(nr);
      TKwota r(nr, "", 0);
      buf.Dodaj(&r);
    }
    buf.Sortuj(0);
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(buf.Numery(), oczekiwane) << wariant;
  }
}

}  // namespace
