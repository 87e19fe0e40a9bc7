// The goods-type drop-down on the offscreen platform: the tree of types and
// kinds driven through its check boxes and branch, the rows a status filter
// greys, the opener's second click, what OK and "Rezygnacja" hand back, and
// the one-line description of a goods list's choice.
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Ftrvtypt.h"
#include "goods/windows/Dtrvlitw.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/DrzewkoPodPrzyciskiem.h"
#include "tests/support/NaOknieDoEsc.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

// Holds the goods list and the three variables handed to the drop-down and written back by it:
// zwiniete, gorny and biezacy. They outlive a single call, so a second Wybierz in the same test
// opens with what the first left behind.
class FiltrTypow : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    lista->UstawTypySzczegolowe(true);
  }
  void TearDown() override {
    // The list was made from wykazy.get(), so it is released before the base fixture's own
    // teardown.
    lista.reset();
    StockUiTest::TearDown();
  }
  // Shows the drop-down under an opener at (500, 100, 22 x 21) with the person's turn.
  bool Wybierz(std::function<void(TFmTRVFiltrTypyTowarow*)> krok) {
    // The step is queued first, because the call below returns only after the drop-down has
    // closed.
    NaOknieDoEsc<TFmTRVFiltrTypyTowarow>(script, krok);
    // The opener spans 500 to 522 across and 100 to 121 down. So 121 below is its bottom edge, and
    // 278 + 244 = 522 ends the window flush with its right edge.
    const TRect przycisk = Bounds(500, 100, 22, 21);
    return WybierzTypyTowarow(lista.get(), zwiniete, gorny, &przycisk, 244, 121, 278, biezacy);
  }
  static std::string Tekst(TFmTRVFiltrTypyTowarow* d, int wiersz) {
    AnsiString t;
    d->GrTree->OnGetText(d->GrTree, 0, wiersz, t);
    return t;
  }
  // "x" ticked, "-" partly, "." not; "!" for a row not available.
  static std::string Stany(TFmTRVFiltrTypyTowarow* d) {
    // A grey row adds two characters, so a position in the string is not a row number:
    // "xxxxxxx.!x.!" is ten rows, with row 7 as ".!", row 8 as "x" and row 9 as ".!".
    std::string w;
    for (int r = 0; r < d->GrTree->GetRows(); ++r) {
      bool z = false, dost = false, cz = false;
      d->GrTree->OnGetCheckStateEx(d->GrTree, 0, r, z, dost, cz);
      w += cz ? (z ? "-" : "?") : z ? "x" : ".";
      if (!dost) w += "!";
    }
    return w;
  }
  std::string Rodzaje() {
    std::string w;
    for (bool b : {lista->TowaryZwykle, lista->TowaryPrasa, lista->TowaryPaliwa, lista->TowaryKartony,
                   lista->TowaryWiniety, lista->TowaryZestawy})
      w += b ? "x" : ".";
    return w;
  }
  TDataModulePtr<TDmTRVListaTowarow> lista;
  bool zwiniete = false;
  int gorny = -1, biezacy = -1;
};

TEST_F(FiltrTypow, UnderStatus2ServicesAndPrepaidAreGreyAndKeepTheirMembership) {
  lista->StatusFiltru = 2;
  // Sets types 0 to 3. The tree does not follow their numbers: row 7 "Usługi" is type 2, row 8
  // "Opakowania" is type 1 and row 9 "PrePaid" is type 3.
  lista->TypyTowarow = TTRVTypyTowarow(0xF);
  EXPECT_TRUE(Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    EXPECT_EQ(d->GrTree->GetRows(), 10);
    EXPECT_EQ(d->GetWidth(), 244);
    EXPECT_EQ(Tekst(d, 0), "Towary (wszystkie)");
    EXPECT_EQ(Tekst(d, 7), "Usługi");
    EXPECT_EQ(Tekst(d, 8), "Opakowania");
    EXPECT_EQ(Tekst(d, 9), "PrePaid");
    EXPECT_EQ(Stany(d), "xxxxxxx.!x.!");
    Przelacz(d, 7);
    Przelacz(d, 8);
    EXPECT_EQ(Stany(d), "xxxxxxx.!..!");
    CheckWindow(d, "FmTRVFiltrTypyTowarow");
    PressKey(d, VK_F2);
  }));
  // Types 2 and 3 were shown unticked but grey, so F2 leaves them in the set; only type 1,
  // switched off on row 8, drops out.
  EXPECT_TRUE(lista->TypyTowarow[2]);
  EXPECT_TRUE(lista->TypyTowarow[3]);
  EXPECT_FALSE(lista->TypyTowarow[1]);
}

TEST_F(FiltrTypow, TowaryTicksAllSixKindsAndThreeOfSixArePartial) {
  EXPECT_TRUE(Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    Przelacz(d, 0);
    EXPECT_EQ(Tekst(d, 0), "Towary (0 z 6)");
    EXPECT_EQ(Stany(d), ".......xxx");
    Przelacz(d, 0);
    EXPECT_EQ(Stany(d), "xxxxxxxxxx");
    // Rows 1, 3 and 6 go off, which leaves 2, 4 and 5: three of six, so row 0 turns partial.
    Przelacz(d, 1);
    Przelacz(d, 3);
    Przelacz(d, 6);
    EXPECT_EQ(Tekst(d, 0), "Towary (3 z 6)");
    EXPECT_EQ(Stany(d), "-.x.xx.xxx");
    CheckWindow(d, "FmTRVFiltrTypyTowarowCzesciowo");
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Rodzaje(), ".x.xx.");
  // Type 0 itself is left as it was.
  EXPECT_TRUE(lista->TypyTowarow[0]);
}

TEST_F(FiltrTypow, CollapsingMovesTheSelectedRowAndRezygnacjaHandsTheTreeBack) {
  EXPECT_FALSE(Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    Przelacz(d, 8);
    // Collapsing hides the six kinds, so row 9 becomes 9 - 6 = 3 and returns to 9 on expanding.
    // Row 4 below is itself a hidden kind, so there the selection falls back to row 0.
    d->GrTree->SetSelRow(9);
    d->GrTree->ExpandOrCollapseTreeBranch(0, false);
    EXPECT_EQ(d->GrTree->GetRows(), 4);
    EXPECT_EQ(d->GrTree->GetSelRow(), 3);
    EXPECT_EQ(Tekst(d, 3), "PrePaid");
    EXPECT_EQ(Stany(d), "xx.x");
    d->GrTree->ExpandOrCollapseTreeBranch(0, true);
    EXPECT_EQ(d->GrTree->GetSelRow(), 9);
    d->GrTree->SetSelRow(4);
    d->GrTree->ExpandOrCollapseTreeBranch(0, false);
    EXPECT_EQ(d->GrTree->GetSelRow(), 0);
    d->GrTree->SetSelRow(2);
    PressKey(d, VK_ESCAPE);
  }));
  EXPECT_TRUE(lista->TypyTowarow[1]);
  // Esc discards the ticks but still hands back how the tree was left: collapsed, with row 2
  // selected.
  EXPECT_TRUE(zwiniete);
  EXPECT_EQ(biezacy, 2);
  EXPECT_EQ(gorny, 0);
  // The next opening starts collapsed on that row.
  Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    EXPECT_EQ(d->GrTree->GetRows(), 4);
    EXPECT_EQ(d->GrTree->GetSelRow(), 2);
    CheckWindow(d, "FmTRVFiltrTypyTowarowZwiniete");
  });
}

// The branch area of the row under the selected one keeps the tree's colour.
TEST_F(FiltrTypow, OnlyTheSelectedRowsBranchAreaIsHighlighted) {
  Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    d->GrTree->SetSelRow(8);
    const QImage obraz = Grab(d->GrTree);
    const int h = d->GrTree->GetRowHeight();
    // Samples a pixel near the left edge, two pixels below the row's top. Row 7, neither selected
    // nor next to a hidden one, serves as the reference colour.
    auto galaz = [&](int wiersz) { return obraz.pixel(3, wiersz * h + 2); };
    EXPECT_EQ(galaz(9), galaz(7)) << "PrePaid under the selected Opakowania";
    EXPECT_NE(galaz(8), galaz(7));
  });
}

TEST_F(FiltrTypow, WithoutType0TheKindsAreGreyAndStay) {
  // 0xE leaves out bit 0, so row 0 and the six kinds turn grey while rows 7 to 9 stay available.
  lista->TypyDostepne = TTRVTypyTowarow(0xE);
  lista->TowaryPrasa = false;
  EXPECT_TRUE(Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    EXPECT_EQ(Stany(d), "-!x!.!x!x!x!x!xxx");
    Przelacz(d, 0);
    Przelacz(d, 2);
    EXPECT_EQ(Stany(d), "-!x!.!x!x!x!x!xxx");
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Rodzaje(), "x.xxxx");
}

TEST_F(FiltrTypow, ASecondClickOnTheOpenerApplies) {
  EXPECT_TRUE(Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    // A popup: the clicks on the opener come to it, its keys still work.
    ASSERT_NE(d->Widget(), nullptr);
    EXPECT_EQ(d->Widget()->windowType(), Qt::Popup);
    Przelacz(d, 7);
    KliknijNaOtwierajacym(d);
  }));
  EXPECT_FALSE(lista->TypyTowarow[2]);
  // A press elsewhere and a release over it do nothing.
  EXPECT_FALSE(Wybierz([](TFmTRVFiltrTypyTowarow* d) {
    // The click counts only when both press and release fall on the opener, so the window stays
    // open here.
    WcisnijObokPuscNaOtwierajacym(d);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    EXPECT_TRUE(d->GetVisible());
  }));
}

TEST_F(FiltrTypow, TheDescription) {
  // The kinds' flags give the goods part of the text even without type 0: ".x...." with 0x4 yields
  // "prasa, usługi". Under status 2, types 2 and 3 do not count, so 0x3 is not narrowed and 0xC
  // alone is an empty choice.
  const struct {
    const char* rodzaje;
    unsigned typy;
    int status;
    const char* opis;
    bool zawezone;
  } przypadki[] = {
      {"xxxxxx", 0xF, 0, "<bez filtrowania>", false},
      {"xxxxxx", 0x3, 0, "towary, opakowania", true},
      {".x....", 0x4, 0, "prasa, usługi", true},
      {"......", 0x0, 0, "NIC NIE WYBRANO", true},
      {"xxxxxx", 0x3, 2, "towary, opakowania", false},
      {"xxxxxx", 0xF, 3, "towary, opakowania", false},
      {"x.x...", 0x9, 0, "zwykłe, paliwa, PrePaid", true},
      {"......", 0xC, 2, "NIC NIE WYBRANO", true},
  };
  for (const auto& p : przypadki) {
    bool* flagi[] = {&lista->TowaryZwykle,  &lista->TowaryPrasa,   &lista->TowaryPaliwa,
                     &lista->TowaryKartony, &lista->TowaryWiniety, &lista->TowaryZestawy};
    for (int i = 0; i < 6; ++i) *flagi[i] = p.rodzaje[i] == 'x';
    lista->TypyTowarow = TTRVTypyTowarow(p.typy);
    lista->StatusFiltru = static_cast<std::uint8_t>(p.status);
    // Starts as the opposite of the expected value, so a call that leaves it unwritten fails the
    // check below.
    bool zawezone = !p.zawezone;
    AnsiString opis;
    EXPECT_EQ(OpisTypowTowarow(lista.get(), zawezone, &opis), p.opis) << p.rodzaje << " " << p.typy;
    EXPECT_EQ(opis, p.opis);
    EXPECT_EQ(zawezone, p.zawezone) << p.opis;
  }
}

}  // namespace
