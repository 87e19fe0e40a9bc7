// The repeated-promotions dialog: which grids and time lines it shows, the
// cells of goods on several promotions, marking, the three closing commands,
// the colours of differing prices and the stored layout.
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "prices/Ftrvpowp.h"
#include "qx7tools/Velcont.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Every moment of these tests falls in May 2026, so only the day and the time vary. The date is
// the whole part of a TDateTime and the time its fraction, which is why the two can be added:
// Chwila(12, 12, 0) is 2026-05-12 12:00. The day must exist in May.
TDateTime Chwila(int dzien, int h, int m, int s = 0) { return EncodeDate(2026, 5, dzien) + EncodeTime(h, m, s, 0); }

// The fixture owns the promotion rows. A test first fills the lists with Zakup and Sprzedaz, then
// passes them to Pokaz, whose step drives the open window; the result code and the two sets are
// checked after it closes.
class PowtorzonePromocje : public UiTest {
protected:
  // A purchase row carries a single pair of prices, kept in the retail fields: the purchase grid
  // shows CenaDet under "Cena" and InnaCenaDet under "InnaCena". The list keeps ownership of the
  // returned row. pozycja counts from 0, while the grid's "Lp" counts from 1.
  TTRVPromocjaTowaru* Zakup(int pozycja, int towId, const char* nazwa, Extended cena, int harmId, Extended inna,
                            int dzien) {
    auto* p = Rekord(pozycja, towId, nazwa, harmId, dzien);
    p->CenaDet = cena;
    p->InnaCenaDet = inna;
    zakupy.Add(p);
    return p;
  }
  TTRVPromocjaTowaru* Sprzedaz(int pozycja, int towId, const char* nazwa, std::vector<Extended> ceny,
                               std::vector<Extended> inne, int harmId, int dzien) {
    auto* p = Rekord(pozycja, towId, nazwa, harmId, dzien);
    p->CenaDet = ceny[0];
    p->CenaHurt = ceny[1];
    p->CenaDod = ceny[2];
    p->CenaNoc = ceny[3];
    p->InnaCenaDet = inne[0];
    p->InnaCenaHurt = inne[1];
    p->InnaCenaDod = inne[2];
    p->InnaCenaNoc = inne[3];
    sprzedaze.Add(p);
    return p;
  }
  // Shows the dialog; krok drives it.
  int Pokaz(TList* zak, TList* sp, std::function<void(TFmTRVPowtorzonePromocje*)> krok,
            TDateTime spOd = Chwila(12, 12, 0), TDateTime spDo = Chwila(19, 23, 59), const AnsiString& sklepy = "") {
    // The step has to be registered before the dialog opens, because the call below returns only
    // once the window is closed. For the same reason each krok must end by closing it, with a
    // button or with SetModalResult.
    NaNastepnymOknie<TFmTRVPowtorzonePromocje>(script, [krok](auto* d) {
      Wait(10);
      krok(d);
    });
    // The purchase time is fixed here and the sales time defaults to the same two moments, so a
    // test that wants two different time lines passes its own spOd or spDo.
    return PokazPowtorzonePromocje(zak, sp, &doUsunieciaZak, &doUsunieciaSp, "Tydzień nabiału", Chwila(12, 12, 0),
                                   Chwila(19, 23, 59), spOd, spDo, sklepy);
  }
  static std::string Tekst(TMTextGrid* g, TMHeader* h, const char* kolumna, int wiersz, int linia = 0) {
    // The grid addresses cells by column number, so the section name is turned into the header's
    // active index. This keeps the tests independent of the column order.
    const int c = h->GetActiveIndexOfSection(h->SectionByName(kolumna)->GetIndex());
    // The line inside a tall row is not an argument of DoGetText but state of the grid. It is set
    // just before the call and put back to 0 afterwards, so that a later read does not start on
    // another line.
    g->CurrentLine = linia;
    AnsiString t;
    g->DoGetText(c, wiersz, t);
    g->CurrentLine = 0;
    return t;
  }
  static TColor Tlo(TMTextGrid* g, TMHeader* h, const char* kolumna, int wiersz, int linia, bool zaznaczony,
                    TColor* pismo = nullptr) {
    const int c = h->GetActiveIndexOfSection(h->SectionByName(kolumna)->GetIndex());
    g->CurrentLine = linia;
    // The colours go in as the plain window colours and are changed by reference, so a cell the
    // dialog does not paint specially comes back as clWindow and clWindowText.
    TColor bg = clWindow, fg = clWindowText;
    g->DoGetColors(c, wiersz, bg, fg, zaznaczony);
    g->CurrentLine = 0;
    if (pismo) *pismo = fg;
    return bg;
  }
  // TList holds bare pointers and does not free them. The cast is needed because deleting through
  // an untyped pointer is undefined. A row may stand in only one of the two lists, or it would be
  // deleted twice.
  void TearDown() override {
    for (TList* l : {&zakupy, &sprzedaze})
      for (int i = 0; i < l->GetCount(); ++i) delete static_cast<TTRVPromocjaTowaru*>(l->Get(i));
    UiTest::TearDown();
  }

  TList zakupy, sprzedaze;
  // The dialog puts the TowId of the goods to remove here, one set for each kind of promotion.
  // Pokaz does not clear them between two windows of the same test.
  TVelSetOfIntegers doUsunieciaZak, doUsunieciaSp;

private:
  static TTRVPromocjaTowaru* Rekord(int pozycja, int towId, const char* nazwa, int harmId, int dzien) {
    auto* p = new TTRVPromocjaTowaru();
    p->Pozycja = pozycja;
    p->TowId = towId;
    p->NazwaTowaru = nazwa;
    // The code is derived from the goods id, so rows of one goods item share it: 122 gives
    // 59008200122.
    p->Kod = "59008200" + std::to_string(towId);
    p->HarmId = harmId;
    p->Nazwa = "Promocja dostawcy " + std::to_string(harmId);
    // The other promotion lasts seven days: day 10 gives 2026-05-10 00:00 to 2026-05-16 23:59.
    // Starts on day 10 or 11 therefore overlap the edited promotion, which begins on the 12th at
    // noon.
    p->WaznyOd = Chwila(dzien, 0, 0);
    p->WaznyDo = Chwila(dzien + 6, 23, 59);
    return p;
  }
};

// An empty list and a null list both count as no rows. The answer 2 is also what a confirmed
// "Anuluj" gives, so the caller cannot tell the two apart by the code alone.
TEST_F(PowtorzonePromocje, WithoutRowsNoWindowAndResultTwo) {
  EXPECT_EQ(PokazPowtorzonePromocje(&zakupy, nullptr, &doUsunieciaZak, &doUsunieciaSp, "", 0, 0, 0, 0, ""), 2);
  EXPECT_TRUE(script.modalForms.empty());
}

// The null sales list hides the sales panel and the splitter, and the purchase panel then fills
// the freed space.
TEST_F(PowtorzonePromocje, OnlyPurchaseConflictsShowOnlyThePurchaseGridWithItsTimes) {
  Zakup(0, 120, "Mleko łaciate 3,2% 1l", 2.05, 301, 1.99, 10);
  const int wynik = Pokaz(&zakupy, nullptr, [this](TFmTRVPowtorzonePromocje* d) {
    EXPECT_FALSE(d->PanPromocjeSp->GetVisible());
    EXPECT_FALSE(d->Spliter->GetVisible());
    EXPECT_EQ(d->PanPromocjeZak->GetAlign(), alClient);
    EXPECT_FALSE(d->PanCzasPromocji2->GetVisible());
    EXPECT_EQ(d->LblCzas1->GetCaption(), "Czas promocji:");
    EXPECT_EQ(d->LblCzasPromocjiOd1->GetCaption(), "2026-05-12 12:00");
    EXPECT_EQ(d->LblCzasPromocjiDo1->GetCaption(), "2026-05-19 23:59");
    EXPECT_EQ(d->LblNazwaPromocji->GetCaption(), "Tydzień nabiału");
    EXPECT_EQ(Tekst(d->GrPromZak, d->HPromZak, "Cena", 0), "2,05");
    EXPECT_EQ(Tekst(d->GrPromZak, d->HPromZak, "InnaCena", 0), "1,99");
    EXPECT_EQ(Tekst(d->GrPromZak, d->HPromZak, "HarmNazwa", 0), "[301] Promocja dostawcy 301");
    EXPECT_EQ(Tekst(d->GrPromZak, d->HPromZak, "CzasPromocji", 0), "2026-05-10 00:00 - 2026-05-16 23:59");
    CheckWindow(d, "PowtorzonePromocje_Zakup");
    // Esc asks and goes back to editing.
    script.AnswerBox(IDYES);
    // The answer is prepared before the click because the question is asked while the click is
    // being handled.
    d->StatBar->FindButton("Anuluj")->DoClick();
  });
  EXPECT_EQ(wynik, 2);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Pytanie", "Czy na pewno przerwać zapis harmonogramu?"));
}

TEST_F(PowtorzonePromocje, TimeLinesOfBothKinds) {
  // The two start times are compared to the minute, as they are displayed. 12:00:40 against the
  // purchase start of 12:00:00 still gives one common line; 12:01 gives separate lines for
  // purchase and sales.
  struct {
    TDateTime spOd;
    bool dwie;
  } przypadki[] = {{Chwila(12, 12, 0, 40), false}, {Chwila(12, 12, 1), true}};
  Zakup(0, 120, "Mleko łaciate 3,2% 1l", 2.05, 301, 1.99, 10);
  Sprzedaz(0, 120, "Mleko łaciate 3,2% 1l", {3.19, 2.99, 3.09, 3.59}, {3.19, 2.99, 3.09, 3.59}, 302, 11);
  for (const auto& p : przypadki) {
    Pokaz(&zakupy, &sprzedaze, [&p](TFmTRVPowtorzonePromocje* d) {
      EXPECT_TRUE(d->PanPromocjeSp->GetVisible());
      EXPECT_TRUE(d->PanPromocjeZak->GetVisible());
      EXPECT_EQ(d->PanCzasPromocji2->GetVisible(), p.dwie);
      if (p.dwie) {
        EXPECT_EQ(d->LblCzas1->GetCaption(), "Czas promocji zak:");
        EXPECT_EQ(d->LblCzasPromocjiOd1->GetCaption(), "2026-05-12 12:00");
        EXPECT_EQ(d->LblCzas2->GetCaption(), "Czas promocji sp:");
        EXPECT_EQ(d->LblCzasPromocjiOd2->GetCaption(), "2026-05-12 12:01");
        CheckWindow(d, "PowtorzonePromocje");
      } else {
        EXPECT_EQ(d->LblCzas1->GetCaption(), "Czas promocji:");
      }
      // Setting the modal result directly closes the window without the cancel question, so no
      // answer is prepared.
      d->SetModalResult(2);
    }, p.spOd);
  }
}

TEST_F(PowtorzonePromocje, AGoodsOnTwoPromotionsHasOneCheckBoxAndGoesIntoTheSetOnce) {
  Zakup(0, 120, "Mleko łaciate 3,2% 1l", 2.05, 301, 1.99, 10);
  // These two rows are one goods item on promotions 301 and 305: same position, same TowId. They
  // become grid rows 1 and 2, and position 2 is shown as "Lp" 3.
  Zakup(2, 122, "Chleb żytni 500g", 2.30, 301, 2.30, 10);
  Zakup(2, 122, "Chleb żytni 500g", 2.30, 305, 2.10, 11);
  Sprzedaz(2, 122, "Chleb żytni 500g", {3.99, 3.79, 3.89, 4.29}, {3.99, 3.79, 3.89, 4.29}, 302, 11);
  const int wynik = Pokaz(&zakupy, &sprzedaze, [this](TFmTRVPowtorzonePromocje* d) {
    TMTextGrid* g = d->GrPromZak;
    EXPECT_EQ(Tekst(g, d->HPromZak, "Lp", 1), "3");
    EXPECT_EQ(Tekst(g, d->HPromZak, "Towar", 1), "Chleb żytni 500g");
    EXPECT_EQ(Tekst(g, d->HPromZak, "Cena", 1), "2,30");
    // The second row of the same goods item leaves the goods' own cells blank and fills only those
    // about the other promotion.
    for (const char* k : {"Lp", "Towar", "Kod", "TypCeny", "Cena"}) EXPECT_EQ(Tekst(g, d->HPromZak, k, 2), "") << k;
    EXPECT_EQ(Tekst(g, d->HPromZak, "InnaCena", 2), "2,10");
    EXPECT_EQ(Tekst(g, d->HPromZak, "HarmNazwa", 2), "[305] Promocja dostawcy 305");
    TMEditStyle styl = mesStatic;
    bool edycja = false;
    // Column 0 holds the check box. Only the first row of a goods item offers it; the next one is
    // static, though the key still works there.
    g->GetEditStyle(0, 1, styl, edycja);
    EXPECT_EQ(styl, mesLeftCheck);
    g->GetEditStyle(0, 2, styl, edycja);
    EXPECT_EQ(styl, mesStatic);
    // The sales grid: four lines, the price kinds on each.
    EXPECT_EQ(d->GrPromSp->GetLinesPerRow(), 4);
    EXPECT_EQ(Tekst(d->GrPromSp, d->HPromSp, "TypCeny", 0, 2), "Cena dod.");
    EXPECT_EQ(Tekst(d->GrPromSp, d->HPromSp, "Cena", 0, 3), "4,29");
    EXPECT_EQ(Tekst(d->GrPromSp, d->HPromSp, "Towar", 0, 1), "");

    // Space on the check box marks both rows; Space on the second row unmarks both.
    g->SetFocus();
    g->SetSelRow(1);
    PressKey(g, VK_SPACE, TShiftState(), " ");
    // The rows were added in the order PorownajPromocje gives, by position and then by start, so
    // here a list index equals its grid row.
    EXPECT_TRUE(static_cast<TTRVPromocjaTowaru*>(zakupy.Get(1))->Zaznaczony);
    EXPECT_TRUE(static_cast<TTRVPromocjaTowaru*>(zakupy.Get(2))->Zaznaczony);
    g->SetSelRow(2);
    PressKey(g, VK_SPACE, TShiftState(), " ");
    EXPECT_FALSE(static_cast<TTRVPromocjaTowaru*>(zakupy.Get(1))->Zaznaczony);
    EXPECT_FALSE(static_cast<TTRVPromocjaTowaru*>(zakupy.Get(2))->Zaznaczony);
    // Marked once more, from the second row, so that the closing commands below find a marked
    // goods item.
    PressKey(g, VK_SPACE, TShiftState(), " ");
    // "Anuluj" answered No: the marks stay and "OK" counts them again.
    script.AnswerBox(IDNO);
    d->StatBar->FindButton("Anuluj")->DoClick();
    script.AnswerBox(IDYES);
    d->StatBar->FindButton("OK")->DoClick();
  });
  EXPECT_EQ(wynik, 1);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text, "W oknie są zaznaczone towary.\nCzy na pewno przerwać zapis harmonogramu?");
  EXPECT_EQ(script.boxes[1].Text,
            "Wybranych towarów do usunięcia z promocji zakupu: 1\nUsunąć te towary i kontynuować zapis harmonogramu?");
  // Two marked rows share one TowId, so both the question and the set count 1. The sales set stays
  // empty although 122 is in the sales list too: marking in one grid does not reach the other.
  EXPECT_EQ(doUsunieciaZak.GetCount(), 1);
  EXPECT_TRUE(doUsunieciaZak.Contains(122));
  EXPECT_TRUE(doUsunieciaSp.GetIsEmpty());
}

// Three windows open over the same row. The one that marks it comes last, because the mark is kept
// in the row itself and nothing here clears it between windows.
TEST_F(PowtorzonePromocje, ClosingCommands) {
  Sprzedaz(0, 120, "Mleko łaciate 3,2% 1l", {3.19, 2.99, 3.09, 3.59}, {3.19, 2.99, 3.09, 3.59}, 302, 11);
  // Nothing marked: "UsunIWroc" closes with 4 at once.
  EXPECT_EQ(Pokaz(nullptr, &sprzedaze,
                  [](TFmTRVPowtorzonePromocje* d) { d->StatBar->FindButton("UsunIWroc")->DoClick(); }),
            4);
  EXPECT_TRUE(script.boxes.empty());
  // Nothing marked: "OK" says so.
  EXPECT_EQ(Pokaz(nullptr, &sprzedaze,
                  [this](TFmTRVPowtorzonePromocje* d) {
                    script.AnswerBox(IDYES);
                    d->StatBar->FindButton("OK")->DoClick();
                  }),
            1);
  // The recorded boxes add up over the windows of a test, so back() picks the latest one.
  EXPECT_EQ(script.boxes.back().Text, "Nie wybrano żadnego towaru do usunięcia.\nKontynuować zapis harmonogramu?");
  // All marked with Ins, then "UsunIWroc" asks.
  EXPECT_EQ(Pokaz(nullptr, &sprzedaze,
                  [this](TFmTRVPowtorzonePromocje* d) {
                    EXPECT_FALSE(d->PanPromocjeZak->GetVisible());
                    PressKey(d, VK_INSERT);
                    script.AnswerBox(IDYES);
                    d->StatBar->FindButton("UsunIWroc")->DoClick();
                  }),
            4);
  EXPECT_EQ(script.boxes.back().Text, "Usunąć wskazane towary i wrócić do edycji harmonogramu?");
  // Going back to editing with code 4 still hands over the marked goods, just as "OK" does.
  EXPECT_TRUE(doUsunieciaSp.Contains(120));
}

TEST_F(PowtorzonePromocje, ADifferentPriceColoursTheWholeOtherPriceCell) {
  // The equal prices 2.05 and 2.05 give the normal background and 5.00 against 4.99 the red one.
  // In the sales row only the wholesale price differs, 8.50 against -1, yet all four lines must
  // turn red.
  Zakup(0, 120, "Mleko łaciate 3,2% 1l", 2.05, 301, 2.05, 10);
  Zakup(1, 121, "Masło extra 200g", 5.00, 301, 4.99, 10);
  Sprzedaz(0, 120, "Mleko łaciate 3,2% 1l", {9.99, 8.50, 9.49, 10.49}, {9.99, -1, 9.49, 10.49}, 302, 11);
  Pokaz(&zakupy, &sprzedaze, [](TFmTRVPowtorzonePromocje* d) {
    // A TColor keeps blue in its high byte and red in its low one: 0xFFFFCC is red CC, green FF,
    // blue FF, a light cyan, and 0x8888FF is a light red.
    const TColor jasnyCyjan = static_cast<TColor>(0xFFFFCC), czerwony = static_cast<TColor>(0x8888FF);
    for (int linia = 0; linia < 4; ++linia) {
      TColor pismo = clWindowText;
      EXPECT_EQ(Tlo(d->GrPromSp, d->HPromSp, "InnaCena", 0, linia, false, &pismo), czerwony) << linia;
      EXPECT_EQ(pismo, clBlack);
      // On a selected row the red gets darker and the text turns white, so the difference stays
      // visible under the selection.
      EXPECT_EQ(Tlo(d->GrPromSp, d->HPromSp, "InnaCena", 0, linia, true, &pismo), static_cast<TColor>(0x2222FF));
      EXPECT_EQ(pismo, clWhite);
    }
    EXPECT_EQ(Tlo(d->GrPromSp, d->HPromSp, "InnaCena", 0, 1, false), czerwony);
    // The other price of -1 is drawn as an empty cell, but it still counts as different and keeps
    // the red background.
    EXPECT_EQ(Tekst(d->GrPromSp, d->HPromSp, "InnaCena", 0, 1), "");
    // In the purchase grid only the purchase price counts; a grosz is enough.
    EXPECT_EQ(Tlo(d->GrPromZak, d->HPromZak, "InnaCena", 0, 0, false), jasnyCyjan);
    EXPECT_EQ(Tlo(d->GrPromZak, d->HPromZak, "InnaCena", 1, 0, false), czerwony);
    EXPECT_EQ(Tlo(d->GrPromZak, d->HPromZak, "HarmNazwa", 1, 0, true), static_cast<TColor>(0x444400));
    EXPECT_EQ(Tlo(d->GrPromZak, d->HPromZak, "Separator", 1, 0, false), clBtnFace);
    EXPECT_EQ(Tlo(d->GrPromZak, d->HPromZak, "Towar", 1, 0, false), clWindow);
    d->SetModalResult(2);
  });
}

TEST_F(PowtorzonePromocje, AShortStoredLayoutAppliesTheValuesPresentAndEightAreStored) {
  const std::string klucz = "SOFTWARE\\QUILLON\\TRVWin\\Okna\\PowtorzonePromocje";
  {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey(klucz, true));
    // Only three values are stored: the height of the purchase panel, then the widths of "Lp" and
    // "Towar". Each width applies to both grids.
    r.WriteInteger("Param1", 150);
    r.WriteInteger("Param2", 64);
    r.WriteInteger("Param3", 240);
  }
  Zakup(0, 120, "Mleko łaciate 3,2% 1l", 2.05, 301, 1.99, 10);
  Sprzedaz(0, 120, "Mleko łaciate 3,2% 1l", {3.19, 2.99, 3.09, 3.59}, {3.19, 2.99, 3.09, 3.59}, 302, 11);
  Pokaz(&zakupy, &sprzedaze, [](TFmTRVPowtorzonePromocje* d) {
    EXPECT_EQ(d->PanPromocjeZak->GetHeight(), 150);
    EXPECT_EQ(d->HPromZak->SectionByName("Lp")->GetSize(), 64);
    EXPECT_EQ(d->HPromSp->SectionByName("Lp")->GetSize(), 64);
    EXPECT_EQ(d->HPromZak->SectionByName("Towar")->GetSize(), 240);
    // No width is stored for this column, so it keeps its default of 80.
    EXPECT_EQ(d->HPromZak->SectionByName("TypCeny")->GetSize(), 80);
    // A width dragged in one header goes to the other.
    d->HPromSp->SectionByName("HarmNazwa")->SetSize(260);
    // The resize handler is called by hand in place of a mouse drag; it is what copies the new
    // width to the other header.
    d->HPromSp->OnSectionResize(d->HPromSp, d->HPromSp->SectionByName("HarmNazwa"));
    EXPECT_EQ(d->HPromZak->SectionByName("HarmNazwa")->GetSize(), 260);
    d->SetModalResult(2);
  });
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  // Opening for reading does not create the key. The layout must already have been written when
  // Pokaz returns.
  ASSERT_TRUE(r.OpenKeyReadOnly(klucz));
  EXPECT_EQ(r.ReadInteger("Param1"), 150);
  // The dragged width of 260 is stored although Param7 was absent before: closing writes the full
  // set, not only the values it found.
  EXPECT_EQ(r.ReadInteger("Param7"), 260);
  EXPECT_EQ(r.ReadInteger("Param8"), 230);
  EXPECT_FALSE(r.ValueExists("Param9"));
}

// The position decides first, and the start of the other promotion only breaks ties: with both at
// position 1, the 12th sorts after the 11th and gives 1. Equal starts give 0.
TEST(PorownajPromocjeTest, ByPositionThenByTheOtherStart) {
  TTRVPromocjaTowaru a, b;
  a.Pozycja = 1;
  b.Pozycja = 2;
  EXPECT_EQ(PorownajPromocje(&a, &b), -1);
  b.Pozycja = 1;
  a.WaznyOd = Chwila(12, 0, 0);
  b.WaznyOd = Chwila(11, 0, 0);
  EXPECT_EQ(PorownajPromocje(&a, &b), 1);
  b.WaznyOd = a.WaznyOd;
  EXPECT_EQ(PorownajPromocje(&a, &b), 0);
  // Seconds are cut off, not rounded: 07:05:59 stays 07:05. Month, day, hour and minute are padded
  // to two digits.
  EXPECT_EQ(TekstDatyGodziny(Chwila(3, 7, 5, 59)), "2026-05-03 07:05");
}

}  // namespace
