// The goods card's grids: stock per warehouse, extra codes, suppliers; the
// first free till number; codes from the user's scanner channel.
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvwyk.h"
#include "goods/classification/Ftrvfmkt.h"
#include "goods/windows/Ftrvfmtw.h"
#include "stock/Dtrvjm.h"
#include "stock/Ftrvfmjm.h"
#include "tests/goods/KartaTowaruTestSupport.h"
#include "tests/support/CzytnikTestu.h"
#include "tests/support/IdyListy.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvczyt.h"
#include "trvdb/Trvprawa.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace trvtest;

// TColor holds blue, green and red from the high byte to the low one, so 0x008000 is a mid green
// and 0x000080 a dark red, not a navy blue.
constexpr TColor Zielony = static_cast<TColor>(0x008000);
constexpr TColor Bordowy = static_cast<TColor>(0x000080);

// Fixture for the grid tests: it adds warehouses, stock and suppliers around item 10, and helpers
// that ask a grid for a cell's text, colour or edit style through its own handlers. The tests then
// compare these answers with the rows put in here, so changing a number below changes the expected
// texts further down.
class KartaSiatki : public KartaTowaruTest {
protected:
  void SetUp() override {
    // The base runs first, because the inserts below already go through baza.
    KartaTowaruTest::SetUp();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (3, 'Magazyn główny'), (5, 'Sklep Rynek')");
    // The totals row is checked against these two rows: stock 12 + 4 = 16 and blocked 2 + 1 = 3.
    // Warehouse 3 is expected as row 0 of the stock grid.
    baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax) values"
                  " (10, 3, 12, 2, 6.5, 1, 20), (10, 5, 4, 1, 6.8, 0, 10)");
    // One supplier for each case of the pick: 30 is active and gets linked below, 31 is active and
    // free, 32 is inactive.
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values"
                  " (30, 'Hurtownia Owocowa Sp. z o.o.', 1, 1), (31, 'Sadownik Kowalski', 1, 1),"
                  " (32, 'Dawny Dostawca', 1, 0)");
    baza->ExecSQL("insert into Dostawca (KontrId, TowId) values (30, 10)");
  }
  // This overload hides the base's Tekst, which runs a query, so tests of this fixture must write
  // KartaTowaruTest::Tekst to reach that one.
  static std::string Tekst(TMCustomGrid* g, int c, int r) {
    AnsiString s;
    g->DoGetText(c, r, s);
    return s;
  }
  // Starts from the plain window colours, so a cell the handler leaves alone gives clWindowText.
  // The background is dropped; a test that needs it calls DoGetColors itself.
  static TColor Kolor(TMCustomGrid* g, int c, int r, bool podswietlony = false) {
    TColor bg = clWindow, fg = clWindowText;
    g->DoGetColors(c, r, bg, fg, podswietlony);
    return fg;
  }
  // mesStatic is the starting value, so a cell whose style the handler does not set counts as not
  // editable. The separate permission flag is ignored here.
  static TMEditStyle Styl(TMCustomGrid* g, int c, int r) {
    TMEditStyle s = mesStatic;
    bool wolno = false;
    g->GetEditStyle(c, r, s, wolno);
    return s;
  }
  static void Zakladka(TFmTRVFormularzTowaru* f, TTabSheet* s) {
    f->PgCtrl->SetActivePage(s);
    // VCL raises OnChange when the user switches the tab, not when code sets the active page, so
    // the handler is called by hand to do what a click would.
    if (f->PgCtrl->OnChange) f->PgCtrl->OnChange(f->PgCtrl);
    Application->ProcessMessages();
  }
  // Types into a cell of the codes grid and accepts with Enter.
  static void WpiszKod(TFmTRVFormularzTowaru* f, int c, int r, const std::string& tekst) {
    f->GrDodKody->SetFocus();
    f->GrDodKody->SetSelRow(r);
    f->GrDodKody->SetSelCol(c);
    // Pending messages are handled before typing, so that focus and selection have settled when
    // the first key arrives.
    Application->ProcessMessages();
    TypeText(f->GrDodKody, tekst);
    PressKey(f->GrDodKody, VK_RETURN);
    Application->ProcessMessages();
  }
};

// ------------------------------------------------------------------ codes grid

TEST_F(KartaSiatki, ATypedCodeIsAddedFromTheNewRowAndAWeighedOneIsRefused) {
  // Format 21 makes codes that begin with 21 weighed ones, with 5 constant digits after the
  // prefix. The code 2112345012346 typed at the end falls under it.
  baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (21, 'Wędliny', 5, 0, 0, 3)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zakladka(f, f->TsDodKody);
    TMTextGrid* g = f->GrDodKody;
    // An item without extra codes still shows one row, the one for typing a new code.
    ASSERT_EQ(g->GetRows(), 1);
    EXPECT_EQ(Tekst(g, 0, 0), "<nowy kod>");
    EXPECT_EQ(Kolor(g, 0, 0), Zielony);
    EXPECT_EQ(Kolor(g, 0, 0, true), static_cast<TColor>(0x00FF00));
    EXPECT_EQ(Styl(g, 0, 0), mesEdit);
    EXPECT_EQ(Styl(g, 1, 0), mesStatic);
    // The accepted code takes row 0 and a fresh new row appears below it as row 1. Quantity 1 and
    // the retail level are filled in without being typed.
    WpiszKod(f, 0, 0, "5901234123457");
    ASSERT_EQ(g->GetRows(), 2);
    EXPECT_EQ(Tekst(g, 0, 0), "5901234123457");
    EXPECT_EQ(Tekst(g, 3, 0), "1");
    EXPECT_EQ(Tekst(g, 4, 0), "detaliczny");
    EXPECT_EQ(Tekst(g, 0, 1), "<nowy kod>");
    EXPECT_EQ(g->GetSelRow(), 0);
    // The code itself can no longer be edited once added, while the till number has a button and
    // the price level a drop-down list.
    EXPECT_EQ(Styl(g, 0, 0), mesStatic);
    EXPECT_EQ(Styl(g, 2, 0), mesButton);
    EXPECT_EQ(Styl(g, 4, 0), mesDrop);
    // The choice of the code for orders must follow the grid: one added code makes its list two
    // entries long.
    EXPECT_EQ(f->CbKodDlaZamowien->GetItems()->GetCount(), 2);
    // No cell is chosen here: the text goes wherever accepting the code left the selection, which
    // is on row 0.
    TypeText(g, "Sok 1l");
    PressKey(g, VK_RETURN);
    CheckWindow(f, "FmTRVFormularzTowaru-kody-dodatkowe");
    // A weighed code of format 21: 2827, nothing added.
    WpiszKod(f, 0, 1, "2112345012346");
    const auto bledy = TakeExceptions();
    // A fatal check, because reading bledy[0] from an empty list would be undefined.
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2827");
    EXPECT_EQ(f->GetTowar()->GetIloscKodowDod(), 1);
    // Discards what the refused entry may have left in the cell editor before the card closes.
    g->CancelEditor();
  });
}

TEST_F(KartaSiatki, KeysNeverEnterTheCodeColumnOfACodeNorLeaveItOnTheNewRow) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The codes go straight into the item, past the grid, so DaneDoKontrolki has to load them into
    // the control. Rows 0 and 1 are then codes and row 2 is the new row.
    t->DodajKodDod("5901234123457", "Sok");
    t->DodajKodDod("5900001000038", "Sok 2");
    Zakladka(f, f->TsDodKody);
    TMTextGrid* g = f->GrDodKody;
    f->DaneDoKontrolki(g);
    g->SetFocus();
    struct Przypadek {
      int kol, wiersz;
      WORD klawisz;
      TShiftState shift;
      int kolPo, wierszPo;
    };
    // On a code's row the code column 0 is closed to the keys: Left, Home or Shift+Tab from column
    // 1 stay in column 1, and Right stops at the last column, 4. On the new row the opposite
    // holds, and Right or Tab stay in column 0.
    const Przypadek przypadki[] = {
        {1, 0, VK_LEFT, {}, 1, 0},  {1, 1, VK_HOME, {}, 1, 1}, {1, 1, VK_TAB, {ssShift}, 1, 1},
        {4, 0, VK_RIGHT, {}, 4, 0}, {0, 2, VK_RIGHT, {}, 0, 2}, {0, 2, VK_TAB, {}, 0, 2},
    };
    for (const Przypadek& p : przypadki) {
      g->SetSelRow(p.wiersz);
      g->SetSelCol(p.kol);
      // Selecting a cell may open its editor, which would take arrows and Home for its own caret;
      // closing it lets the grid handle the key.
      g->CancelEditor();
      Application->ProcessMessages();
      PressKey(g, p.klawisz, p.shift);
      Application->ProcessMessages();
      EXPECT_EQ(g->GetSelCol(), p.kolPo) << p.kol << "," << p.wiersz << " key " << p.klawisz;
      EXPECT_EQ(g->GetSelRow(), p.wierszPo) << p.kol << "," << p.wiersz << " key " << p.klawisz;
    }
    g->CancelEditor();
  });
}

TEST_F(KartaSiatki, PriceLevelByFirstLettersAndAnEmptyQuantityStoresOne) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    t->DodajKodDod("5901234123457", "Sok");
    f->DaneDoKontrolki(f->GrDodKody);
    struct Przypadek {
      const char* tekst;
      int poziom;
    };
    // The cases run in turn on one code, so each starts from the level the previous one left:
    // "xyz" comes after "nocny" and ends on 3 as well, the empty text comes after "d" and ends on
    // 1. A lone "d" fits two names and gives detaliczny, while "dodatkowy" is told apart and gives
    // 4.
    const Przypadek przypadki[] = {{"hurtowy", 2}, {"detaliczny", 1}, {"h", 2},      {"dodatkowy", 4},
                                   {"nocny", 3},   {"xyz", 3},        {"Detal", 1},  {"d", 1},
                                   {"", 1}};
    for (const Przypadek& p : przypadki) {
      f->GrDodKodyAcceptText(f->GrDodKody, 4, 0, p.tekst, -1);
      EXPECT_EQ(t->GetPoziomCenKoduDod(0), p.poziom) << p.tekst;
    }
    AnsiString s;
    f->GrDodKody->DoGetText(4, 0, s);
    EXPECT_EQ(s, "detaliczny");
    TStringList lista;
    int wiersze = 0;
    f->GrDodKodyGetDropList(f->GrDodKody, 4, 0, &lista, wiersze);
    // The list order matches the level numbers 1 to 4. TStringList ends each entry with a line
    // break, the last one too.
    EXPECT_EQ(lista.GetText(), "detaliczny\r\nhurtowy\r\nnocny\r\ndodatkowy\r\n");
    f->GrDodKodyAcceptText(f->GrDodKody, 3, 0, "6", -1);
    EXPECT_EQ(t->GetIleWKodzieDod(0), 6);
    // Blank text stores 1, not 0, in place of the 6 set just before.
    f->GrDodKodyAcceptText(f->GrDodKody, 3, 0, "  ", -1);
    EXPECT_EQ(t->GetIleWKodzieDod(0), 1);
    // The decimal separator is a comma, and three places must come back unchanged.
    f->GrDodKodyAcceptText(f->GrDodKody, 3, 0, "0,125", -1);
    f->GrDodKody->DoGetText(3, 0, s);
    EXPECT_EQ(s, "0,125");
    // Text that is not a number ends as 0, which stands for no till number.
    f->GrDodKodyAcceptText(f->GrDodKody, 2, 0, "abc", -1);
    EXPECT_EQ(t->GetPrefPLUKoduDod(0), 0);
  });
}

TEST_F(KartaSiatki, TheTillNumberButtonOffersTheFirstFreeNumber) {
  // Till numbers are gathered from several places: 1 is the main number of item 12 and 2 belongs
  // to an extra code of item 17. With 4 set on this card's row 0, the first gap left for row 1 is
  // 3.
  baza->ExecSQL("update Towar set PrefPLU = 1 where TowId = 12");
  baza->ExecSQL("insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
                " (17, '5900003000029', 'Masaz', 1, 1, 2, 1)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    t->DodajKodDod("5901234123457", "Sok");
    t->DodajKodDod("5900001000038", "Sok 2");
    t->SetPrefPLUKoduDod(0, 4, false);
    f->DaneDoKontrolki(f->GrDodKody);
    bool wcisniety = true;
    // Column 2 is the till number and row 1 the second code. The handler must clear the flag it
    // gets by reference, so the button does not stay down.
    f->GrDodKodyButtonClick(f->GrDodKody, 2, 1, wcisniety);
    EXPECT_FALSE(wcisniety);
    EXPECT_EQ(t->GetPrefPLUKoduDod(1), 3);
    // The row's own number does not count for that row; it does for the others.
    EXPECT_EQ(f->PierwszyWolnyPLU(1), 3);
    // For row 0 its own 4 is left out, so 1, 2 and 3 are taken and the answer is 4. For -1, the
    // item's main number, 1 to 4 are all taken and the answer is 5.
    EXPECT_EQ(f->PierwszyWolnyPLU(0), 4);
    EXPECT_EQ(f->PierwszyWolnyPLU(-1), 5);
    // The main number counts for a code row only.
    t->SetPrefPLU(5);
    // Still 5, because the 5 just stored is the main number's own. For row 0 the taken numbers are
    // now 1, 2, 3 and 5, so 4 stays free.
    EXPECT_EQ(f->PierwszyWolnyPLU(-1), 5);
    EXPECT_EQ(f->PierwszyWolnyPLU(0), 4);
    // A 0 takes up no number. With the 4 gone, row 0 could have 4 again, and row 1 sees 1, 2 and 5
    // taken and keeps 3.
    t->SetPrefPLUKoduDod(0, 0, false);
    EXPECT_EQ(f->PierwszyWolnyPLU(0), 4);
    EXPECT_EQ(f->PierwszyWolnyPLU(1), 3);
    AnsiString s;
    f->GrDodKody->DoGetText(2, 0, s);
    // A till number of 0 is shown as an empty cell.
    EXPECT_EQ(s, "");
  });
}

TEST_F(KartaSiatki, AUserWhoMayOnlyChangeCodesEditsOnlyTheCodesAddedSinceOpening) {
  // Stored before the card opens, so this code counts as an old one, unlike the code typed later
  // in the test.
  baza->ExecSQL("insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
                " (10, '5901234123457', 'Sok', 1, 1, 0, 1)");
  Prawa({77});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    ASSERT_FALSE(f->CzyMoznaEdytowac());
    ASSERT_TRUE(f->CzyMoznaZmieniacKody());
    Zakladka(f, f->TsDodKody);
    TMTextGrid* g = f->GrDodKody;
    ASSERT_EQ(g->GetRows(), 2);
    // The old code is locked in all five columns and drawn in dark red, brighter when highlighted.
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(Kolor(g, c, 0), Bordowy) << c;
      EXPECT_EQ(Styl(g, c, 0), mesStatic) << c;
    }
    EXPECT_EQ(Kolor(g, 1, 0, true), static_cast<TColor>(0x0000FF));
    // The handler is called directly, past the static cell style, and must refuse the change
    // itself: the short name stays "Sok".
    f->GrDodKodyAcceptText(g, 1, 0, "Zmieniony", -1);
    AnsiString skrot;
    t->GetSkrotKoduDod(0, skrot);
    EXPECT_EQ(skrot, "Sok");
    // Row 1 is the new row. The code typed there becomes the item's code 1, has ordinary colours
    // and can be edited, because it was added after opening.
    WpiszKod(f, 0, 1, "5900001000038");
    ASSERT_EQ(g->GetRows(), 3);
    EXPECT_EQ(Kolor(g, 1, 1), clWindowText);
    EXPECT_EQ(Styl(g, 1, 1), mesEdit);
    f->GrDodKodyAcceptText(g, 1, 1, "Sok nowy", -1);
    t->GetSkrotKoduDod(1, skrot);
    EXPECT_EQ(skrot, "Sok nowy");
    CheckWindow(f, "FmTRVFormularzTowaru-kody-prawo77");
  });
}

// ------------------------------------------------------------------ stock grid

TEST_F(KartaSiatki, StockTextsFollowTheRightsAndTheTotalsRowSumsThem) {
  struct Przypadek {
    std::vector<int> prawa;
    std::vector<std::string> wiersz0;
    std::string razemStan;
  };
  // Dropping 26 blanks the stock, both limits and the stock total; dropping 13 blanks the price.
  // The blocked quantity is shown in all three cases.
  const Przypadek przypadki[] = {
      {{11, 12, 13, 26}, {"Magazyn główny", "12,000", "2,000", "6,50", "1,000", "20,000"}, "16,000"},
      {{11, 12, 13}, {"Magazyn główny", "", "2,000", "6,50", "", ""}, ""},
      {{11, 12, 26}, {"Magazyn główny", "12,000", "2,000", "", "1,000", "20,000"}, "16,000"},
  };
  for (const Przypadek& p : przypadki) {
    Prawa(p.prawa);
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      Zakladka(f, f->TsStany);
      ASSERT_EQ(f->GrStany->GetRows(), 2);
      for (int c = 0; c < 6; ++c) EXPECT_EQ(Tekst(f->GrStany, c, 0), p.wiersz0[c]) << c;
      EXPECT_EQ(Tekst(f->GrStanyRazem, 0, 0), "Razem:");
      EXPECT_EQ(Tekst(f->GrStanyRazem, 1, 0), p.razemStan);
      EXPECT_EQ(Tekst(f->GrStanyRazem, 2, 0), "3,000");
      // Prices are not summed, so the cell under them stays empty whatever the rights are.
      EXPECT_EQ(Tekst(f->GrStanyRazem, 3, 0), "");
      TColor bg = clWindow, fg = clWindowText;
      f->GrStanyRazem->DoGetColors(0, 0, bg, fg, false);
      EXPECT_EQ(bg, clBtnFace);
      // DoGetColors writes through its references, so the background is reset before the next cell
      // is asked. Otherwise the label's clBtnFace would still be there for a cell that sets
      // nothing.
      bg = clWindow;
      f->GrStanyRazem->DoGetColors(1, 0, bg, fg, false);
      EXPECT_EQ(bg, clWindow);
      // Of the three cases only the first has four rights, so the window is compared once, with
      // all the columns filled.
      if (p.prawa.size() == 4) CheckWindow(f, "FmTRVFormularzTowaru-stany-magazynowe");
    });
  }
}

// Rights ticked one by one in the user's rights grid: seeing purchase prices
// and stock makes no card editable, and 87 without 11 opens no stock grid.
TEST_F(KartaSiatki, NarrowRightsTickedInTheUsersGridGiveNothingMore) {
  // Starts from right 60 and ticks the given numbers one at a time. After each tick
  // LogiczniePoprawUprawnienia gets the new set and the one before it and may change further
  // rights, so the order of the numbers matters. The corrected set comes back as a list of numbers
  // for Prawa.
  const auto zaznaczone = [](std::initializer_list<int> numery) {
    TTRVUprawnienia p;
    p.set(60);
    for (int n : numery) {
      const TTRVUprawnienia przed = p;
      p.set(n);
      LogiczniePoprawUprawnienia(p, &przed);
    }
    std::vector<int> v;
    for (int nr = 0; nr < TRVIloscUprawnien; ++nr)
      if (p.test(nr)) v.push_back(nr);
    return v;
  };
  Prawa(zaznaczone({13, 26}));
  // Stock and purchase price can be read, yet neither the card nor the stock grid accepts changes.
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_FALSE(f->CzyEdycja());
    EXPECT_FALSE(f->CzyMoznaEdytowac());
    Zakladka(f, f->TsStany);
    EXPECT_EQ(Tekst(f->GrStany, 1, 0), "12,000");
    EXPECT_EQ(Tekst(f->GrStany, 3, 0), "6,50");
    EXPECT_TRUE(f->GrStany->GetReadOnly());
  });
  Prawa(zaznaczone({11, 87, 26}));
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zakladka(f, f->TsStany);
    EXPECT_FALSE(f->GrStany->GetReadOnly());
  });
  Prawa(zaznaczone({87, 26}));
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_FALSE(f->CzyEdycja());
    Zakladka(f, f->TsStany);
    EXPECT_TRUE(f->GrStany->GetReadOnly());
  });
}

// Right 87 opens the stock price, right 88 the limits; neither opens the other.
TEST_F(KartaSiatki, TheStockPriceNeedsRight87AndTheLimitsRight88) {
  // Reads the permission flag that GetEditStyle returns beside the style, for a cell of row 0. It
  // starts as false, so a handler that does not set it means no.
  const auto wolno = [](TMCustomGrid* g, int c) {
    TMEditStyle s = mesStatic;
    bool w = false;
    g->GetEditStyle(c, 0, s, w);
    return w;
  };
  struct Przypadek {
    std::vector<int> prawa;
    bool cena, limity;
  } przypadki[] = {{{11, 12, 13, 26, 87}, true, false},
                   {{11, 12, 13, 26, 88}, false, true},
                   {{11, 12, 13, 26, 87, 88}, true, true}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.prawa.back());
    Prawa(p.prawa);
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      Zakladka(f, f->TsStany);
      // The grid as a whole is open in all three cases; the difference lies in the single cells,
      // column 3 for the price and columns 4 and 5 for the limits. The stock in column 1 stays
      // closed.
      ASSERT_FALSE(f->GrStany->GetReadOnly());
      EXPECT_EQ(wolno(f->GrStany, 3), p.cena);
      EXPECT_EQ(wolno(f->GrStany, 4), p.limity);
      EXPECT_EQ(wolno(f->GrStany, 5), p.limity);
      EXPECT_FALSE(wolno(f->GrStany, 1));
      if (!p.cena) CheckWindow(f, "FmTRVFormularzTowaru-stany-prawo88");
    });
  }
}

TEST_F(KartaSiatki, LimitsNeedRight26AndANegativeHighestStockIsRefused) {
  Prawa({11, 12, 13, 26, 87});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    TMField* max = t->QStany->FieldByName("StanMax");
    // The first record is warehouse 3, whose highest stock is 20. The value goes in through the
    // field, with no grid editor involved.
    t->QStany->First();
    EXPECT_THROW(max->SetFromDropList("-5", -1), std::exception);
    // The refused value must not stay in the field, so 20 is still there after the exception.
    EXPECT_EQ(max->GetAsExtended(), 20);
    max->SetFromDropList("30", -1);
    EXPECT_EQ(max->GetAsExtended(), 30);
    t->QStany->FieldByName("CenaMag")->SetFromDropList("7,25", -1);
    EXPECT_EQ(Tekst(f->GrStany, 3, 0), "7,25");
    // Writing through the field skips the grid's editor, so its after-edit handler is called by
    // hand; it has to run without an exception.
    f->GrStanyAfterEdit(f->GrStany);
  });
  // Without right 26 the change is ignored quietly: no exception is expected and the lowest stock
  // stays 1.
  Prawa({11, 12, 13, 87});
  Edytuj(10, [&](TFmTRVFormularzTowaru*) {
    t->QStany->First();
    TMField* min = t->QStany->FieldByName("StanMin");
    min->SetFromDropList("5", -1);
    EXPECT_EQ(min->GetAsExtended(), 1);
  });
}

TEST_F(KartaSiatki, TypedStockCellsRefuseANegativeLimitAndRefreshThePrices) {
  Prawa({11, 12, 13, 26, 87, 88});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zakladka(f, f->TsStany);
    TMDataGrid* g = f->GrStany;
    // Goes the user's whole way: focus, cell, keys, Enter. The editor, the field's checks and the
    // after-edit handler thus take part, unlike in the test above.
    auto wpisz = [&](int c, const std::string& tekst) {
      g->SetFocus();
      g->SetSelRow(0);
      g->SetSelCol(c);
      Application->ProcessMessages();
      TypeText(g, tekst);
      PressKey(g, VK_RETURN);
      Application->ProcessMessages();
    };
    // -5 as the highest stock: 2406 shown, the field keeps its value.
    wpisz(5, "-5");
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2406");
    // The refused -5 may still be in the editor; it is dropped so that the next entry starts from
    // the stored value.
    g->CancelEditor();
    t->QStany->First();
    EXPECT_EQ(t->QStany->FieldByName("StanMax")->GetAsExtended(), 20);
    EXPECT_EQ(Tekst(g, 5, 0), "20,000");
    // A higher warehouse price: the lowest sale price follows after the edit.
    auto minCena = [f] {
      AnsiString s;
      f->MEdMinCenaSprzed->DoGetText(0, 0, s);
      return s;
    };
    const AnsiString przed = minCena();
    // Makes the comparison below mean something: a price that was empty at first would differ from
    // almost anything.
    EXPECT_FALSE(przed.empty());
    wpisz(3, "9,5");
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_EQ(Tekst(g, 3, 0), "9,50");
    // The test asks that the price changed, not for its amount, so it does not depend on the
    // margin rules.
    EXPECT_NE(minCena(), przed);
    EXPECT_EQ(Tekst(f->GrStanyRazem, 0, 0), "Razem:");
    g->CancelEditor();
  });
}

// ------------------------------------------------------------------ suppliers grid

TEST_F(KartaSiatki, SuppliersGridAndThePickOfANewSupplier) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zakladka(f, f->TsDostawcy);
    TMTextGrid* g = f->GrDostawcy;
    ASSERT_EQ(g->GetRows(), 2);
    EXPECT_EQ(Tekst(g, 0, 0), "Hurtownia Owocowa Sp. z o.o.");
    EXPECT_EQ(Tekst(g, 1, 0), "dozwolony");
    EXPECT_EQ(Tekst(g, 0, 1), "<nowy dostawca towaru>");
    EXPECT_EQ(Kolor(g, 0, 1), Zielony);
    CheckWindow(f, "FmTRVFormularzTowaru-dostawcy");
    // A double click on a supplier's row does nothing.
    const size_t okna = script.modalForms.size();
    f->GrDostawcyCellClick(g, 0, 0, 5, 5, mbLeft, TShiftState() << ssDouble);
    EXPECT_EQ(script.modalForms.size(), okna);
    // On the new row: only active suppliers not yet linked.
    std::vector<int> oferowani;
    // Must be set before the click: the pick window is modal, so the click does not return until
    // this handler has closed it.
    script.OnModal([&](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazElementow*>(okno);
      ASSERT_NE(w, nullptr);
      oferowani = IdyListy(w->Lista);
      w->Lista->UstawIndeks(0);
      okno->SetModalResult(mrOk);
    });
    f->GrDostawcyCellClick(g, 0, 1, 5, 5, mbLeft, TShiftState() << ssDouble);
    // Supplier 30 is already linked and 32 is inactive, which leaves 31.
    EXPECT_EQ(oferowani, (std::vector<int>{31}));
    // The picked supplier takes row 1, where the new row was, and the new row moves to row 2.
    ASSERT_EQ(g->GetRows(), 3);
    EXPECT_EQ(Tekst(g, 0, 1), "Sadownik Kowalski");
    EXPECT_EQ(Tekst(g, 1, 1), "dozwolony");
    // Cancelled: nothing added.
    script.OnModal([](TCustomForm* okno) { okno->SetModalResult(mrCancel); });
    f->GrDostawcyCellClick(g, 0, 2, 5, 5, mbLeft, TShiftState() << ssDouble);
    EXPECT_EQ(g->GetRows(), 3);
  });
}

TEST_F(KartaSiatki, WithoutTheHeadOfficeManagingSupplySourcesEveryRowIsAllowed) {
  // The same CenaZak values, -1 and 2, give other statuses in the next test. Here the flag is off,
  // so both suppliers read "dozwolony" and the new row has no status.
  baza->ExecSQL("update Dostawca set CenaZak = -1 where KontrId = 30");
  baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak) values (31, 10, 2)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    ASSERT_FALSE(f->CentralaZarzadzaZrodlamiDostaw);
    ASSERT_EQ(f->GrDostawcy->GetRows(), 3);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(Tekst(f->GrDostawcy, 1, r), "dozwolony") << r;
    EXPECT_EQ(Tekst(f->GrDostawcy, 1, 2), "");
  });
}

TEST_F(KartaSiatki, WithTheHeadOfficeManagingSupplySourcesTheStatusComesFromTheRow) {
  baza->ExecSQL("update Dostawca set CenaZak = -1 where KontrId = 30");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // Set on the open card, and the very next read already shows the effect: -1 now means
    // "zabroniony" and, further down, 2 means "obowiązkowy".
    f->CentralaZarzadzaZrodlamiDostaw = true;
    EXPECT_EQ(Tekst(f->GrDostawcy, 1, 0), "zabroniony");
    baza->ExecSQL("update Dostawca set CenaZak = 2 where KontrId = 30");
    // The row was changed in the database behind the card's back, so the supplier data must be
    // read again before the grid can show it.
    t->GetDostawcy()->Odswiez();
    EXPECT_EQ(Tekst(f->GrDostawcy, 1, 0), "obowiązkowy");
    // The new row cannot be used while the head office manages them.
    const size_t okna = script.modalForms.size();
    f->GrDostawcyCellClick(f->GrDostawcy, 0, 1, 5, 5, mbLeft, TShiftState() << ssDouble);
    EXPECT_EQ(script.modalForms.size(), okna);
  });
}

}  // namespace

// ------------------------------------------------------------------ scanner channel

namespace {

// Adds a scanner to the grid fixture. Channels are placed in the test's temporary directory, a
// code is sent by czytnik, and the card picks it up when its timer handler is called, so the tests
// set the moment of each poll themselves.
class KartaCzytnik : public KartaSiatki {
protected:
  void SetUp() override {
    KartaSiatki::SetUp();
    setenv("TRV_CZYTNIK_DIR", tmp.Path().c_str(), 1);
  }
  void TearDown() override {
    // The variable belongs to the whole process and would carry over into later tests.
    unsetenv("TRV_CZYTNIK_DIR");
    KartaSiatki::TearDown();
  }
  // The card is the active window and its channel is open.
  void Otworz(TFmTRVFormularzTowaru* f) {
    // The card has to count as the active window before the poll, because codes are matched to the
    // window active when they were scanned. After this one poll the channel must be open.
    czytnik.aktywne = f->GetHandle();
    f->TimerCzytnikaTimer(f->TimerCzytnika);
    ASSERT_NE(baza->GetKanalCzytnika(), nullptr);
    ASSERT_TRUE(baza->GetKanalCzytnika()->Otwarty());
  }
  // The card's poll, as its timer gives it.
  static void Tik(TFmTRVFormularzTowaru* f) { f->TimerCzytnikaTimer(f->TimerCzytnika); }
  CzytnikTestu czytnik;
};

TEST_F(KartaCzytnik, AScannedCodeGoesIntoTheMainCodeFieldAsItsPattern) {
  baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (21, 'Wędliny', 5, 0, 0, 3)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Otworz(f);
    EXPECT_TRUE(f->TimerCzytnika->GetEnabled());
    EXPECT_EQ(f->TimerCzytnika->GetInterval(), 500u);
    f->AktywujKontrolke(f->EdKodGlowny);
    czytnik.Wyslij("5901234123457\r\n", 1);
    Tik(f);
    EXPECT_EQ(t->GetKod(), "5901234123457");
    EXPECT_EQ(f->EdKodGlowny->GetText(), "5901234123457");
    // Accepting the code moves the focus on, which is why the field is activated again before the
    // next scan.
    EXPECT_NE(f->GetAktywnaKontrolka(), f->EdKodGlowny);
    // A weighed code is stored as its format's pattern.
    f->AktywujKontrolke(f->EdKodGlowny);
    czytnik.Wyslij("2112345012346\n", 1);
    Tik(f);
    // The seven characters kept are the prefix 21 and the constant part 12345. What follows, the
    // weight and the check digit, differs from one label to the next and must not be stored as
    // scanned.
    EXPECT_EQ(t->GetKod().substr(0, 7), "2112345");
    EXPECT_NE(t->GetKod(), "2112345012346");
  });
}

TEST_F(KartaCzytnik, OnTheNewCodeCellTheScannedCodeIsAddedAndTheHalfTypedTextDropped) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Otworz(f);
    Zakladka(f, f->TsDodKody);
    TMTextGrid* g = f->GrDodKody;
    g->SetFocus();
    g->SetSelRow(0);
    g->SetSelCol(0);
    Application->ProcessMessages();
    TypeText(g, "590");
    // The test needs an open editor holding "590". If it were merged with the scan, the code would
    // begin 590590.
    ASSERT_TRUE(g->GetEditorMode());
    czytnik.Wyslij("5900001000038\n", 1);
    Tik(f);
    ASSERT_EQ(t->GetIloscKodowDod(), 1);
    AnsiString kod;
    t->GetKodDod(0, kod);
    EXPECT_EQ(kod, "5900001000038");
    EXPECT_EQ(g->GetRows(), 2);
    // The scan went to the extra codes, so the main code is the one the item had before.
    EXPECT_EQ(t->GetKod(), "5900001000014");
  });
}

TEST_F(KartaCzytnik, ElsewhereOrFromAnotherWindowOrUsersChannelNoCodeArrives) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Otworz(f);
    // The focus on the name: the code is taken and dropped.
    f->AktywujKontrolke(f->EdNazwa);
    czytnik.Wyslij("5901234123457\n", 1);
    Tik(f);
    // The main code field now has the focus and is polled again: a code dropped earlier must not
    // turn up late.
    f->AktywujKontrolke(f->EdKodGlowny);
    Tik(f);
    EXPECT_EQ(t->GetKod(), "5900001000014");
    EXPECT_EQ(t->GetIloscKodowDod(), 0);
    // Scanned while another window was active: never this card's.
    int inneOkno = 0;
    // The address of a local variable serves as a window handle that cannot equal the card's. The
    // card is made active again before the poll, so what decides is the window at the time of the
    // scan, not at the time of reading.
    czytnik.aktywne = &inneOkno;
    czytnik.Wyslij("5901234123457\n", 1);
    czytnik.aktywne = f->GetHandle();
    Tik(f);
    EXPECT_EQ(t->GetKod(), "5900001000014");
    // Another user's channel is not this program's.
    QLocalServer obcy;
    // The test listens on the other user's channel itself, so the code has a receiver and the
    // card's silence is not due to a failed send.
    ASSERT_TRUE(obcy.listen(QString::fromStdString(NazwaKanaluCzytnika("innyuzytkownik"))));
    czytnik.Wyslij("5901234123457\n", 0, NazwaKanaluCzytnika("innyuzytkownik"));
    Tik(f);
    EXPECT_EQ(t->GetKod(), "5900001000014");
    // Only the user may open the channel.
    const std::string sciezka = baza->GetKanalCzytnika()->PelnaNazwa();
    struct stat st {};
    ASSERT_EQ(stat(sciezka.c_str(), &st), 0);
    // The mask 077 covers group and others; none of their bits may be set on the socket file.
    EXPECT_EQ(st.st_mode & 077, 0u);
    // Changing to another user takes root, so this part is skipped for an ordinary account.
    if (geteuid() == 0) {
      // Another system user: refused by the socket's mode (and the peer check).
      const pid_t pid = fork();
      if (pid == 0) {
        // The child reports through its exit code: 0 when the connection is refused, 1 when it got
        // through, 3 when the user could not be changed. It uses _exit so that it does not run the
        // parent's cleanup or the rest of the tests.
        if (setuid(65534) != 0) _exit(3);
        QLocalSocket s;
        s.connectToServer(QString::fromStdString(sciezka));
        if (!s.waitForConnected(500)) _exit(0);
        s.write("5901234123457\n");
        s.waitForBytesWritten(500);
        _exit(1);
      }
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
      // Leaves time for anything sent to arrive, so that the poll would show it.
      Wait(100);
      Tik(f);
      EXPECT_EQ(t->GetKod(), "5900001000014");
    }
    EXPECT_NE(NazwaKanaluCzytnika().find("trvczytnik-"), std::string::npos);
    // The slashes and dots of the user name become underscores, four here for "/../", so the name
    // cannot lead out of the channel directory.
    EXPECT_EQ(NazwaKanaluCzytnika("ja/../ty"), tmp.Path().string() + "/trvczytnik-ja____ty");
  });
}

}  // namespace

// ------------------------------------------------------------------ new category

namespace {

TEST_F(KartaSiatki, ANewCategoryGoesToTheItemAndWithSetting61ToItsAssortment) {
  baza->ExecSQL("update Towar set AsId = NULL where TowId = 17");
  Prawa({7, 11, 12, 13, 26});
  int przed = 0, po = 0;
  t->OnPrzedNowaKategoria = [&](TDmTRVTowar*, TDmTRVElement*) { ++przed; };
  t->OnPoNowejKategorii = [&](TDmTRVTowar* tw, TDmTRVElement* k) {
    ++po;
    // When the after-hook runs, the item must already have the new category.
    EXPECT_EQ(tw->GetKatId(), k->GetId());
  };
  // Prepares the category window's handler and then opens the window. The answer to the question
  // box is queued before F2, since the box comes up while the key is still being handled.
  auto nowa = [&](const char* nazwa, bool zapisz) {
    NaNastepnymOknie<TFmTRVFormularzKategorii>(script, [&, nazwa, zapisz](auto* f) {
      Application->ProcessMessages();
      if (!zapisz) {
        f->SetModalResult(mrCancel);
        return;
      }
      f->EdNazwa->SetText(nazwa);
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    });
    return t->DodajNowaKategorie();
  };
  // Cancelled: nothing assigned, no after-hook.
  t->Wczytaj(10);
  const int katPrzed = t->GetKatId();
  EXPECT_FALSE(nowa("", false));
  EXPECT_EQ(t->GetKatId(), katPrzed);
  // The before-hook runs even if the window is then cancelled; the after-hook needs a saved
  // category.
  EXPECT_EQ(przed, 1);
  EXPECT_EQ(po, 0);
  // Without an assortment: the item only.
  Ustaw({{61, "1"}});
  t->Wczytaj(17);
  ASSERT_TRUE(nowa("Masaże", true));
  const int masaze = std::stoi(KartaTowaruTest::Tekst("select KatId from Kategoria where Nazwa = 'Masaże'"));
  EXPECT_EQ(t->GetKatId(), masaze);
  EXPECT_EQ(po, 1);
  EXPECT_EQ(KartaTowaruTest::Tekst("select count(*) from Zasob where Tabela = 1051"), "0");
  // With setting 61 and an assortment: also the assortment's assignment.
  t->Wczytaj(10);
  ASSERT_TRUE(nowa("Soki tłoczone", true));
  const int soki = std::stoi(KartaTowaruTest::Tekst("select KatId from Kategoria where Nazwa = 'Soki tłoczone'"));
  EXPECT_EQ(t->GetKatId(), soki);
  // The assortment's assignment (Zasob rows of table 1051) now lists it.
  EXPECT_NE(KartaTowaruTest::Tekst("select group_concat(Sciezka, ';') from Zasob where Tabela = 1051 and Id = 3")
                .find(std::to_string(soki)),
            std::string::npos);
  // Setting 61 off: the item only.
  Ustaw({{61, "0"}});
  t->Wczytaj(10);
  ASSERT_TRUE(nowa("Nektary", true));
  const int nektary = std::stoi(KartaTowaruTest::Tekst("select KatId from Kategoria where Nazwa = 'Nektary'"));
  EXPECT_EQ(t->GetKatId(), nektary);
  EXPECT_EQ(KartaTowaruTest::Tekst("select group_concat(Sciezka, ';') from Zasob where Tabela = 1051 and Id = 3")
                .find(std::to_string(nektary)),
            std::string::npos);
}

// ------------------------------------------------------------------ new unit

TEST_F(KartaSiatki, ANewUnitFromTheCardCancelledLeavesTheUnitAndSavedIsAssigned) {
  // The unit factory is shared by the whole program: it is emptied so that the installation below
  // starts from nothing, and the former one is put back at the end.
  const TTRVFabrykaJednostek poprzednia = UstawFabrykeJednostek({});
  ZainstalujJednostkiTowarow();
  Prawa({1, 11, 12, 13, 26});
  int przed = 0, po = 0;
  t->OnPrzedNowaJM = [&](TDmTRVTowar*, TDmTRVElement* jm) {
    ++przed;
    // The before-hook gets a unit not yet saved. By the after-hook it has an id, and the item
    // already points to it.
    EXPECT_TRUE(jm->CzyNowy());
  };
  t->OnPoNowejJM = [&](TDmTRVTowar* tw, TDmTRVElement* jm) {
    ++po;
    EXPECT_EQ(tw->GetJMId(), jm->GetId());
  };
  // An empty name stands for cancelling. The handler has to be in place before the window opens,
  // so this is called ahead of DodajNowaJM or the Ins key.
  auto formularz = [&](const char* nazwa) {
    NaNastepnymOknie<TFmTRVFormularzJednostki>(script, [&, nazwa](auto* f) {
      Application->ProcessMessages();
      if (!*nazwa) {
        f->SetModalResult(mrCancel);
        return;
      }
      f->EdNazwa->SetText(nazwa);
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    });
  };
  // Cancelled by itself: false, the unit kept, no after-hook.
  t->Wczytaj(10);
  formularz("");
  EXPECT_FALSE(t->DodajNowaJM());
  EXPECT_EQ(t->GetJMId(), 1);
  EXPECT_EQ(przed, 1);
  EXPECT_EQ(po, 0);
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->CbJM);
    Application->ProcessMessages();
    // Works out the status bar buttons again for the focused control, so that "Dodaj" reflects the
    // unit list.
    f->UstawStan();
    ASSERT_TRUE(f->StatBar->FindButton("Dodaj")->GetEnabled());
    // Ins on the unit, cancelled: nothing changes.
    formularz("");
    PressKey(f->CbJM, VK_INSERT);
    Application->ProcessMessages();
    EXPECT_EQ(t->GetJMId(), 1);
    // The counters run on from the direct call above: the second window makes two before-hooks and
    // still no after-hook.
    EXPECT_EQ(przed, 2);
    EXPECT_EQ(po, 0);
    // Saved: the item takes the new unit and the list shows it.
    formularz("karton");
    PressKey(f->CbJM, VK_INSERT);
    Application->ProcessMessages();
    const int karton = std::stoi(KartaTowaruTest::Tekst("select JMId from JM where Nazwa = 'karton'"));
    EXPECT_EQ(t->GetJMId(), karton);
    EXPECT_EQ(po, 1);
    // The list must have been reloaded as well, or it could not show a unit that did not exist
    // when the card opened.
    EXPECT_EQ(f->CbJM->GetText(), "karton");
  });
  UstawFabrykeJednostek(poprzednia);
}

}  // namespace
