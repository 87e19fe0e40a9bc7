// The goods list's window on the demo database: the whole catalogue with its
// prices and stock, today's price changes and the promoted goods.
#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Ftrvprgr.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "stock/Dtrvlimg.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tools/Trvdemo.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace trvtest;

namespace {

// Opens the goods list's window on a database filled by TRVWypelnijDemo and compares its row
// counts, caption and cell colours with the known demo goods. SetUp builds the database, the
// shared lists and the list module; Otworz makes the window on them, and Kolumna and Tlo turn a
// column name and a goods number into a cell's background. The warehouse hooks are replaced for
// the test's time and put back in TearDown.
class DemoWykazTowarow : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    poprzednie = UstawMagazynyListyTowarow({});
    ZainstalujMagazynyListyTowarow();
    TRVWypelnijDemo(baza.get());
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
  }
  // Goes backwards through what was built: the window came from lista, lista stands on wykazy, and
  // wykazy on the database.
  void TearDown() override {
    okno.reset();
    lista.reset();
    wykazy.reset();
    baza.reset();
    UstawMagazynyListyTowarow(poprzednie);
    BazaUiTest::TearDown();
  }
  void Otworz() {
    // Stock is asked for warehouse 1 alone, the one the window's caption names.
    TVelSetOfIntegers m;
    m.Add(1);
    wykazy->BuforTowarow->ZmienStanyDlaMagazynow(&m);
    lista->Sortowanie = "Nazwa";
    okno.reset(dynamic_cast<TFmTRVWykazTowarow*>(lista->UtworzWykaz(0)));
    ASSERT_NE(okno, nullptr);
    okno->Inicjuj(true);
  }
  // The position counts active sections only, so it shifts as columns are turned on; -1 means the
  // column is not shown.
  int Kolumna(const char* nazwa) {
    for (int i = 0; i < okno->Header->GetActiveSectionCount(); ++i)
      if (okno->Header->GetActiveSections(i)->GetName() == nazwa) return i;
    return -1;
  }
  // Znajdz makes the item current, so GetIndeks is its row. The colours go in as the window's
  // defaults, so clWindow coming back means a cell without a highlight.
  TColor Tlo(const char* kolumna, int towId) {
    EXPECT_TRUE(lista->Znajdz(towId, -1)) << towId;
    TColor tlo = clWindow, tekst = clWindowText;
    okno->KoloryKomorki(Kolumna(kolumna), lista->GetIndeks(), tlo, tekst, false);
    return tlo;
  }

  TTRVMagazynyListyTowarow poprzednie;
  TDataModulePtr<TDmTRVListaTowarow> lista;
  std::unique_ptr<TFmTRVWykazTowarow> okno;
};

TEST_F(DemoWykazTowarow, TheCatalogueWithPricesStockAndPromotions) {
  Otworz();
  for (const char* s : {"CenaDet", "CenaHurt", "IloscZBlokada", "JM", "Stawka"})
    okno->Header->FindSection(s)->SetActive(true);
  okno->PoZmianieKolumn();
  okno->Odswiez(true);
  EXPECT_EQ(okno->GetCaption(), "Towary / znaleziono: 50 / mag: Magazyn główny");
  EXPECT_EQ(lista->GetIlosc(), 50);
  // The promoted coffee's prices stand out, the milk's do not.
  EXPECT_EQ(Tlo("CenaDet", 20), RGB(239, 199, 199));
  EXPECT_EQ(Tlo("CenaDet", 1), clWindow);
  ASSERT_TRUE(lista->Znajdz(1, -1));
  okno->SetBounds(0, 0, 1700, 520);
  CheckWindow(okno.get(), "DemoWykazTowarow");

  // Today's retail price changes: butter and eggs; the running promotion.
  struct Przypadek {
    std::uint8_t status;
    std::vector<int> towary;
  } przypadki[] = {{4, {3, 9}}, {8, {20, 30, 43}}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.status);
    lista->StatusFiltru = p.status;
    okno->Odswiez(true);
    // The exact count and each expected item found together rule out extra goods: for status 4,
    // two rows, which are 3 and 9.
    EXPECT_EQ(lista->GetIlosc(), static_cast<int>(p.towary.size()));
    for (int towId : p.towary) EXPECT_TRUE(lista->Znajdz(towId, -1)) << towId;
  }
}

}  // namespace
