// The categories' window on the offscreen platform: captions by mode, the
// description of a blank name, the delete question and the refusal for a
// category with goods, and right 7.
#include "context/Dwykazy.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Ftrvwykt.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Builds a small set of categories, opens their window over a shared list object, and checks both
// the window and the rows left in the database. The list and the window work on the same data:
// moving the list with Znajdz chooses the row that a later Del acts on. SetUp creates the list
// after the rows and the right, and each test then makes its window with Okno and drives it inside
// Pokaz. Answers to message boxes are scripted, while refusals are collected through
// TakeExceptions.
class KategorieOkno : public WykazOknaTest<TDmTRVListaKategorii, TFmTRVWykazKategorii> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    // Each row serves a case: 4 has goods and cannot be deleted, 6 has a parameter but no goods
    // and can be, and 9 has a name made of blanks alone.
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie damskie'), (6, 'Odzież robocza'),"
                  " (9, '   ')");
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 3, 1, 1), (6, 3, 1, 1)");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (20, 'Kozaki zimowe', 4)");
    Prawa({7});
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaKategorii>(nullptr, wykazy.get(), false);
    lista->UstawSortowanie("Nazwa");
  }
};

TEST_F(KategorieOkno, CaptionsColumnsAndTheBlankName) {
  const std::pair<std::uint8_t, const char*> tytuly[] = {{0, "Kategorie / znaleziono: 3"},
                                                        {1, "Wybierz kategorię / znaleziono: 3"},
                                                        {5, "Wybierz kategorię / znaleziono: 3"}};
  for (const auto& [tryb, tytul] : tytuly) EXPECT_EQ(Okno(tryb)->GetCaption(), tytul);
  auto okno = Okno();
  ASSERT_TRUE(lista->Znajdz(9, -1));
  AnsiString opis;
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "<bez nazwy>");
  ASSERT_TRUE(lista->Znajdz(6, -1));
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "Odzież robocza");
  EXPECT_TRUE(okno->CzyKolumnaWyszukiwania("nazwa"));
  EXPECT_FALSE(okno->CzyKolumnaWyszukiwania("KatId"));
  // Sorting by the hidden key still orders by it.
  AnsiString pole = "katid";
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "KatId");
  lista->UstawSortowanie("KatId");
  lista->UstawRosnaco(false);
  lista->Odswiez();
  // Descending by key the rows are 9, 6, 4, so the first one has to be 9.
  lista->UstawIndeks(0);
  EXPECT_EQ(lista->GetId(), 9);
  // The order by name is put back and the window re-read, so that the picture checked below does
  // not depend on the sorting tried above.
  lista->UstawSortowanie("Nazwa");
  lista->UstawRosnaco(true);
  okno->Odswiez(false);
  Pokaz(okno.get(), [](TFmTRVWykazKategorii* o) {
    EXPECT_FALSE(o->Header->FindSection("KatId")->GetActive());
    CheckWindow(o, "FmTRVWykazKategorii");
  });
}

TEST_F(KategorieOkno, DeletingAsksAndACategoryWithGoodsStays) {
  auto okno = Okno();
  Pokaz(okno.get(), [this](TFmTRVWykazKategorii* o) {
    ASSERT_TRUE(lista->Znajdz(4, -1));
    UsunKlawiszemDel(script, o, {IDNO});
    UsunKlawiszemDel(script, o, {IDYES});
    // The refused deletion leaves the list on the same category.
    EXPECT_EQ(lista->GetId(), 4);
    ASSERT_TRUE(lista->Znajdz(6, -1));
    UsunKlawiszemDel(script, o, {IDYES});
  });
  ASSERT_GE(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Kategorie", "Czy na pewno chcesz usunąć tą kategorię ?", IDNO));
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].description.find("Jeden z tych towarów: [20] Kozaki zimowe"), std::string::npos)
      << bledy[0].description;
  // Only 6 is gone, so its row in KatParam did not hold it back. The inner select fixes the order
  // in which group_concat receives the ids.
  EXPECT_EQ(Jedno("select group_concat(KatId, ',') from (select KatId from Kategoria order by KatId)"), "4,9");
  EXPECT_EQ(okno->GetCaption(), "Kategorie / znaleziono: 2");
}

TEST_F(KategorieOkno, WithoutRightSevenNothingCanBeAddedOrDeleted) {
  // SetUp has already granted right 7; taking it away here still works because the window is
  // created afterwards.
  Prawa({});
  auto okno = Okno();
  EXPECT_FALSE(okno->CzyMoznaDodac());
  EXPECT_FALSE(okno->CzyMoznaUsunac());
  Pokaz(okno.get(), [](TFmTRVWykazKategorii* o) {
    EXPECT_FALSE(o->StatBar->ButtonByName("Ins")->GetEnabled());
    EXPECT_FALSE(o->StatBar->ButtonByName("Del")->GetEnabled());
    PressKey(o, VK_DELETE);
  });
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Jedno("select count(*) from Kategoria"), "3");
}

}  // namespace
