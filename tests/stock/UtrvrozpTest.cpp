// A document line's split over lots: the entry list and its fitting to the
// line's quantity.
#include "framework/Utrvwder.h"
#include "stock/Utrvprtm.h"
#include "documents/Utrvrozp.h"
#include "tests/stock/PartieTestBase.h"

namespace {

using trvtest::PartieTest;

// Checks how the entries that split a document line over lots are kept in a list and fitted to a
// quantity. Entries are added for a lot or for a shop's replica lot, and GetPartia reads the lot
// only when asked. DopasujRozPrtMagDoIlosci then cuts, drops or tops up entries, and
// ZwolnijListeRozPrtMag empties the list at the end. ZainstalujPartieRozPrtMag runs in SetUp,
// before any entry exists.
class RozpisPozycji : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    // As at the program's start.
    ZainstalujPartieRozPrtMag();
  }
};

// The list holds untyped pointers, so an object of another type in it would be misread here.
std::vector<double> Ilosci(TList* lista) {
  std::vector<double> w;
  for (int i = 0; i < lista->GetCount(); ++i)
    w.push_back(static_cast<double>(static_cast<TTRVRozPrtMagJednejPoz*>(lista->Get(i))->IloscPrt));
  return w;
}

TEST_F(RozpisPozycji, EntriesFittedToTheLinesQuantity) {
  struct Przypadek {
    const char* opis;
    std::vector<double> wpisy;
    double ilosc;
    bool resztaDoOstatniej;
    std::vector<double> wynik;
    double reszta;
  };
  // Entries are used in order until the quantity is covered: {4, 3, 2} for 5 gives 4 and 1. Zero
  // entries and those of the opposite sign are dropped. The flag adds a positive rest to the last
  // entry, but an issue of -5 over {-1, -2} keeps its rest of -2.
  const std::vector<Przypadek> przypadki = {
      {"przyjecie z reszta", {4, 3}, 10, true, {4, 6}, 0},
      {"przyjecie bez reszty", {4, 3}, 10, false, {4, 3}, 3},
      {"za duzo wpisow", {4, 3, 2}, 5, true, {4, 1}, 0},
      {"ilosc zero", {4, -3, 2}, 0, true, {}, 0},
      {"ilosc ponizej tysiecznej", {4}, 0.0004, true, {}, 0.0004},
      {"rozchod", {2, -3, -4}, -5, true, {-3, -2}, 0},
      {"rozchod z brakiem", {-1, -2}, -5, true, {-1, -2}, -2},
      {"wpis zerowy", {0, 3}, 2, true, {2}, 0},
      {"tylko przeciwny znak", {-3}, 4, true, {}, 4},
      {"rowno", {2.5, 2.5}, 5, true, {2.5, 2.5}, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TList lista;
    for (double q : p.wpisy) {
      const int i = DodajRozPrtMagJednejPoz(&lista, wykazy.get(), 1, 7);
      static_cast<TTRVRozPrtMagJednejPoz*>(lista.Get(i))->IloscPrt = q;
    }
    // A copy, because the call changes it to the part that no entry covers: 10 over {4, 3} without
    // topping up leaves 3.
    Extended ilosc = p.ilosc;
    DopasujRozPrtMagDoIlosci(&lista, ilosc, p.resztaDoOstatniej);
    EXPECT_EQ(Ilosci(&lista), p.wynik);
    EXPECT_DOUBLE_EQ(static_cast<double>(ilosc), p.reszta);
    ZwolnijListeRozPrtMag(&lista);
    EXPECT_EQ(lista.GetCount(), 0);
  }
}

TEST_F(RozpisPozycji, TheListAndTheLotOfAnEntry) {
  const int pmId = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 4.5, 2300, EncodeDate(2014, 1, 2), 1, "K-12", 0, false, 10,
                                        1, 0);
  baza->ExecSQL("insert into SklepPrtMag (SklepId, SklepTowId, PMId, SklepMagId, Status, NrPartii) "
                "values (4, 70, 2, 9, 1, 'S-2')");
  TList lista;
  EXPECT_EQ(DodajRozPrtMagJednejPoz(&lista, wykazy.get(), 1, pmId), 0);
  EXPECT_EQ(DodajKopieRozPrtMagJednejPoz(&lista, wykazy.get(), 4, 70, 2), 1);
  // Lot 99 does not exist, yet the entry is accepted; the error comes only when its lot is read.
  EXPECT_EQ(DodajRozPrtMagJednejPoz(&lista, wykazy.get(), 1, 99), 2);
  auto wpis = [&](int i) { return static_cast<TTRVRozPrtMagJednejPoz*>(lista.Get(i)); };
  EXPECT_EQ(wpis(0)->SklepId, -1);
  EXPECT_EQ(wpis(0)->IloscPrt, 0);
  EXPECT_EQ(wpis(0)->Dzien, 0);
  EXPECT_EQ(wpis(1)->SklepId, 4);
  EXPECT_EQ(wpis(1)->TowId, 70);

  TTRVPrtMag* partia = wpis(0)->GetPartia();
  EXPECT_EQ(partia->NrPartii, "K-12");
  // The second call returns the same object, so the lot is not read again.
  EXPECT_EQ(wpis(0)->GetPartia(), partia);
  EXPECT_EQ(wpis(1)->GetPartia()->NrPartii, "S-2");
  EXPECT_EQ(wpis(1)->GetPartia()->MagId, 9);
  // A missing lot raises once; the empty object stays kept.
  EXPECT_THROW(wpis(2)->GetPartia(), ETRVWDError);
  EXPECT_FALSE(wpis(2)->GetPartia()->Wczytana);
  wpis(0)->ZwolnijPartie();
  EXPECT_NE(wpis(0)->GetPartia(), nullptr);

  // New-lot data keeps its details list on demand.
  TTRVDaneNowejPrtMag& dane = wpis(2)->DaneNowejPrtMag;
  // With false the call only looks and may answer null; with true it creates the list, which later
  // calls then return.
  EXPECT_EQ(SzczegolyNowejPrtMag(dane.Szczegoly, false), nullptr);
  TList* szczegoly = SzczegolyNowejPrtMag(dane.Szczegoly, true);
  ASSERT_NE(szczegoly, nullptr);
  EXPECT_EQ(SzczegolyNowejPrtMag(dane.Szczegoly, false), szczegoly);
  UstawSzczegolPrtMag(szczegoly, 101, "Seria Ż");
  EXPECT_EQ(dane.CenaZak, 0);
  EXPECT_EQ(dane.DataWazn, 0);

  // Indexes outside the list are ignored.
  UsunRozPrtMagJednejPoz(&lista, 5);
  UsunRozPrtMagJednejPoz(&lista, -1);
  EXPECT_EQ(lista.GetCount(), 3);
  UsunRozPrtMagJednejPoz(&lista, 1);
  EXPECT_EQ(lista.GetCount(), 2);
  // Removing entry 1 moves lot 99 from index 2 to 1.
  EXPECT_EQ(wpis(1)->PMId, 99);
  ZwolnijListeRozPrtMag(&lista);
  EXPECT_EQ(lista.GetCount(), 0);
}

}  // namespace
