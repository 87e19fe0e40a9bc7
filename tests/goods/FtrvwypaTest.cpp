// The parameters' window on the offscreen platform: the category filter
// through its combo and F5, the window of a category's own parameters,
// captions, the delete question and the refusal for a parameter in use.
#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Ftrvwypa.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Tests how the parameters' list changes its rows and order with the chosen category and sorting,
// and how the window shows that state. The filter lives in the list object, where FiltrKatId -1
// means all categories; the combo writes it, and a test may also set it before the window is made.
// Most checks read the names back through Wiersze after a step inside Pokaz. Deleting is checked
// against the table as well as the messages.
class ParametryOkno : public WykazOknaTest<TDmTRVListaParametrow, TFmTRVWykazParametrow> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (1, 'Kolor', 0, 0, 0),"
                  " (2, 'Rozmiar obuwia', 1, 30, 50), (3, 'Materiał', 0, 0, 0), (4, 'Długość rękawa', 1, 0, 99),"
                  " (5, 'Fason', 0, 0, 0)");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (6, 'Odzież')");
    // In category 4 the parameters are numbered 2, 1, 3, an order that matches neither their ids
    // nor their names, so a test can tell which sorting is in force. Parameter 5 belongs to no
    // category and can be deleted.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 2, 1, 40), (4, 1, 2, 0),"
                  " (4, 3, 3, 0), (6, 4, 1, 60)");
    Prawa({7});
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, wykazy.get(), false);
  }
  // Reading the names moves the list and leaves it on its last row.
  std::string Wiersze() {
    std::string w;
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      w += (w.empty() ? "" : ", ") + lista->GetNazwa();
    }
    return w;
  }
};

TEST_F(ParametryOkno, TheCategoryFilterThroughItsComboAndF5) {
  auto okno = Okno();
  Pokaz(okno.get(), [this](TFmTRVWykazParametrow* o) {
    EXPECT_EQ(o->GetCaption(), "Parametry / znaleziono: 5");
    // Without a chosen column all parameters come in the order of their ids.
    EXPECT_EQ(lista->Sortowanie, "");
    EXPECT_EQ(Wiersze(), "Kolor, Rozmiar obuwia, Materiał, Długość rękawa, Fason");
    TTRVComboBox* cb = o->CbFiltrKategoria;
    ASSERT_EQ(cb->GetItems()->GetCount(), 3);
    EXPECT_EQ(cb->GetItems()->Get(0), "<wszystkie>");
    EXPECT_EQ(cb->GetItems()->Get(1), "Obuwie");
    EXPECT_EQ(cb->GetItems()->Get(2), "Odzież");
    EXPECT_EQ(cb->GetItemIndex(), 0);
    EXPECT_TRUE(cb->GetEnabled());
    // The key's label in bold Arial of 12 pixels.
    EXPECT_EQ(o->LblFiltrKategoria1->GetCaption(), "F5");
    EXPECT_EQ(o->LblFiltrKategoria1->GetFont()->GetName(), "Arial");
    EXPECT_EQ(o->LblFiltrKategoria1->GetFont()->GetHeight(), -12);
    EXPECT_TRUE(o->LblFiltrKategoria1->GetFont()->GetStyle().Contains(fsBold));
    // Wiersze has moved the current row, so the parameter is looked up again before its icon is
    // asked for.
    ASSERT_TRUE(lista->Znajdz(2, -1));
    int obraz = 0, maska = 0;
    o->GetIkony(obraz, maska);
    EXPECT_EQ(obraz, 17);

    // F5 from the grid drops the combo down; a choice filters the rows.
    o->AktywujKontrolke(o->GrDane);
    PressKey(o, VK_F5);
    EXPECT_EQ(o->GetAktywnaKontrolka(), cb);
    cb->SetItemIndex(1);
    // Setting the index is followed by the close-up event called by hand, which passes the choice
    // on to the filter: item 1 becomes category 4.
    cb->OnCloseUp(cb);
    EXPECT_EQ(lista->FiltrKatId, 4);
    // A category's parameters in the category's own order.
    EXPECT_EQ(Wiersze(), "Rozmiar obuwia, Kolor, Materiał");
    EXPECT_EQ(o->GetCaption(), "Parametry / znaleziono: 3");
    CheckWindow(o, "FmTRVWykazParametrow");
    // A chosen column sorts them; a second click turns the order round.
    TMSection* nazwa = o->Header->GetSections()->Find("Nazwa");
    o->HeaderSectionClick(o->Header, nazwa, mbLeft, {});
    EXPECT_EQ(lista->Sortowanie, "Nazwa");
    EXPECT_EQ(Wiersze(), "Kolor, Materiał, Rozmiar obuwia");
    o->HeaderSectionClick(o->Header, nazwa, mbLeft, {});
    EXPECT_EQ(Wiersze(), "Rozmiar obuwia, Materiał, Kolor");
    cb->SetItemIndex(0);
    cb->OnCloseUp(cb);
    EXPECT_EQ(lista->FiltrKatId, -1);
    // Removing the filter keeps the sorting chosen by the clicks, so all five names come in
    // descending order and not by id.
    EXPECT_EQ(Wiersze(), "Rozmiar obuwia, Materiał, Kolor, Fason, Długość rękawa");
  });
}

TEST_F(ParametryOkno, ACategorysOwnListKeepsItsFilter) {
  // Both fields are set before the window is made, so it opens already filtered and with the combo
  // locked on the category.
  lista->FiltrKatId = 4;
  lista->FiltrKategoriiDozwolony = false;
  auto okno = Okno(1);
  Pokaz(okno.get(), [this](TFmTRVWykazParametrow* o) {
    EXPECT_EQ(o->GetCaption(), "Wybierz parametr / znaleziono: 3");
    EXPECT_FALSE(o->CbFiltrKategoria->GetEnabled());
    EXPECT_FALSE(o->LblFiltrKategoria1->GetEnabled());
    EXPECT_FALSE(o->LblFiltrKategoria2->GetEnabled());
    EXPECT_FALSE(o->StatBar->ButtonByName("FiltrKategoria")->GetEnabled());
    EXPECT_EQ(o->CbFiltrKategoria->GetItemIndex(), 1);
    EXPECT_EQ(Wiersze(), "Rozmiar obuwia, Kolor, Materiał");
    o->AktywujKontrolke(o->GrDane);
    PressKey(o, VK_F5);
    // With the filter locked F5 does not even move the focus.
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    EXPECT_EQ(lista->FiltrKatId, 4);
  });
}

TEST_F(ParametryOkno, MarkingManyCountsTheRows) {
  // The recursion yields the ids 10 to 16, seven rows, which with the five from SetUp gives the 12
  // in the captions.
  baza->ExecSQL("with recursive n(x) as (select 10 union all select x + 1 from n where x < 16)"
                " insert into Parametr (ParId, Nazwa, TypPar) select x, 'Cecha ' || x, 0 from n");
  EXPECT_EQ(Okno(5)->GetCaption(), "Wybierz parametry / znaleziono: 12");
  EXPECT_EQ(Okno(2)->GetCaption(), "Wybierz parametr / znaleziono: 12");
}

TEST_F(ParametryOkno, DeletingAParameterInUseShowsItsCategory) {
  auto okno = Okno();
  Pokaz(okno.get(), [this](TFmTRVWykazParametrow* o) {
    // Parameter 3 is used by category 4, so even a confirmed deletion is refused and the row stays
    // current.
    ASSERT_TRUE(lista->Znajdz(3, -1));
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(lista->GetId(), 3);
    ASSERT_TRUE(lista->Znajdz(5, -1));
    UsunKlawiszemDel(script, o, {IDNO});
    UsunKlawiszemDel(script, o, {IDYES});
  });
  // One question for each Del and nothing more: the refusal is reported through TakeExceptions,
  // not as a fourth box.
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_THAT(script.boxes[0], Komunikat("Parametry", "Czy na pewno chcesz usunąć ten parametr ?", IDNO));
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].description.find("Kategoria: [4] Obuwie"), std::string::npos) << bledy[0].description;
  EXPECT_EQ(Jedno("select group_concat(ParId, ',') from (select ParId from Parametr order by ParId)"), "1,2,3,4");

  Prawa({});
  // A new window is made after the right is withdrawn, so that the checks below apply to a window
  // opened without it.
  okno = Okno();
  EXPECT_FALSE(okno->CzyMoznaDodac());
  EXPECT_FALSE(okno->CzyMoznaUsunac());
}

}  // namespace
