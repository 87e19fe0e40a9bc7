// The assortments' window with the tree on the offscreen platform: the tree
// frame's rows, colours, search and marks, moving through the command bar,
// the pick modes, deleting and the expanded nodes kept between openings.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk1.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvfmas.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/catalogue/Ftrvwyad.h"
#include "goods/catalogue/Ftrvwyas.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/DragDrop.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace trvtest;

namespace {

// Red goes into the lowest byte and blue into the third: Rgb(223, 223, 183) is 0xB7DFDF.
TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// Five assortments in a test database: "Napoje" (1) holds "Soki owocowe" (2) and "Woda mineralna"
// (3), while "Pieczywo" (4) and "Nabiał" (5) stand at the top level. Tests act on the window
// through keys, the mouse or its handlers, then compare the rows shown with the stored parents.
// Message boxes are answered through script, whose answers have to be queued before the action
// that opens the box.
class DrzewkoAsortymentow : public WykazOknaTest<TDmTRVListaAsortymentow, TFmTRVWykazAsortymentowZDrzewkiem> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Soki owocowe'),"
                  " (3, 'Woda mineralna'), (4, 'Pieczywo'), (5, 'Nabiał')");
    // A parent is kept as a resource row of type TREE_PARENT, with the parent's id as text in
    // Sciezka. An assortment with no such row, or with an empty Sciezka, is at the top level.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                  " (1052, 3, 'TREE_PARENT', '1')");
    // Right 7 is the one that allows moving; tests that need a refusal take it away with
    // Prawa({}).
    Prawa({7});
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  }
  // Runs krok while the window is shown modally; the modal result.
  int Pokaz(TFmTRVWykazAsortymentowZDrzewkiem* okno, std::function<void(TFmTRVWykazAsortymentowZDrzewkiem*)> krok) {
    // ShowModal blocks until the window has a modal result, so the step is queued to run inside
    // its loop.
    script.OnModal([okno, krok](TCustomForm*) {
      Application->ProcessMessages();
      krok(okno);
      // A step that leaves the window open is ended with mrCancel, or ShowModal would not return.
      // A result the step brought about, such as mrOk, is kept and returned by Pokaz.
      if (okno->GetModalResult() == 0) okno->SetModalResult(mrCancel);
    });
    return okno->ShowModal();
  }
  // The window of mode 0 shown, the tree expanded and its grid active; krok drives them.
  void NaDrzewku(
      const std::function<void(TFmTRVWykazAsortymentowZDrzewkiem*, TFmTRVDrzewkoAsortymentow*)>& krok) {
    auto okno = Okno(0);
    Pokaz(okno.get(), [krok](TFmTRVWykazAsortymentowZDrzewkiem* o) {
      TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
      RozwinWszystko(d);
      // Keys sent to the window later act on the tree, so its grid has to be the active control.
      o->AktywujKontrolke(d->GrAsortymenty);
      krok(o, d);
    });
  }
  // "Napoje" moved under "Pieczywo" with Yes, after someone else put "Pieczywo"
  // under "Soki owocowe" meanwhile.
  void PrzeniesNapojeWbrewZmianie(TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    Idz(d, "Napoje");
    PressKey(o, 'X', {ssCtrl});
    // Written behind the window's back after the cut, so the tree still shows "Pieczywo" at the
    // top level and lets the paste through. In the database the move would close a loop: 1 under
    // 4, 4 under 2, 2 under 1.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 4, 'TREE_PARENT', '2')");
    Idz(d, "Pieczywo");
    o->UstawStan();
    // Queued before the key, because the question opens and waits for its answer while Ctrl+V is
    // still being handled.
    script.AnswerBox(IDYES);
    PressKey(o, 'V', {ssCtrl});
  }
  // Ctrl+X on the node co, Ctrl+V on the node dokad with the answer to the question.
  void Przenies(TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d, const std::string& co,
                const std::string& dokad, int odpowiedz) {
    Idz(d, co);
    PressKey(o, 'X', {ssCtrl});
    Idz(d, dokad);
    // Recomputes the command buttons for the row just selected, before the paste is tried.
    o->UstawStan();
    script.AnswerBox(odpowiedz);
    PressKey(o, 'V', {ssCtrl});
  }
  // The three questions of moving "Soki owocowe" under "Pieczywo" (and back to the top level).
  void SprawdzPytaniaPrzeniesienia() {
    // Expects the sequence No, Yes, then Yes for the way back to the top level. A failed ASSERT
    // leaves only this function, so a caller that goes on to read boxes has to check for the
    // failure itself.
    ASSERT_EQ(script.boxes.size(), 3u);
    EXPECT_THAT(script.boxes[0], Komunikat("Przenoszenie asortymentu",
                                           "Czy na pewno chcesz przenieść asortyment \"Soki owocowe\"\r\n"
                                           "wraz z całą zawartością - wszystkimi jego towarami i podasortymentami\r\n"
                                           "do asortymentu \"Pieczywo\" ?\r\n"));
    EXPECT_NE(script.boxes[2].Text.find("tak, żeby się stał jednym z głównych asortymentów ?"), std::string::npos);
  }
  static std::string Tekst(TFmTRVDrzewkoAsortymentow* d, int kol, int wiersz) {
    AnsiString t;
    d->GrAsortymentyGetText(kol, wiersz, t);
    return t;
  }
  // Every visible row's name, indented by level.
  static std::string Wiersze(TFmTRVDrzewkoAsortymentow* d) {
    // Rows inside collapsed nodes are not in the grid and so are missing from the result. A
    // collapsed "Napoje" gives "-Napoje|-Pieczywo", an expanded one "-Napoje|--Soki owocowe|--Woda
    // mineralna|-Pieczywo".
    std::string w;
    for (int i = 0; i < d->GrAsortymenty->GetRows(); ++i) {
      int poziom = 0;
      bool dzieci = false, rozwiniety = false;
      d->GrAsortymentyGetTreeNodeState(i, poziom, dzieci, rozwiniety);
      w += (w.empty() ? "" : "|") + std::string(poziom, '-') + Tekst(d, 0, i);
    }
    return w;
  }
  // Gives -1 for a name inside a collapsed node too, which tests use to tell whether a branch is
  // open. When a name is repeated, as "<bez podasortymentów>" can be, the topmost row wins.
  static int Wiersz(TFmTRVDrzewkoAsortymentow* d, const std::string& nazwa) {
    for (int i = 0; i < d->GrAsortymenty->GetRows(); ++i)
      if (Tekst(d, 0, i) == nazwa) return i;
    return -1;
  }
  static void Idz(TFmTRVDrzewkoAsortymentow* d, const std::string& nazwa) {
    const int w = Wiersz(d, nazwa);
    // A missing name ends only this helper: the test is marked failed but runs on with the old
    // selection.
    ASSERT_GE(w, 0) << nazwa;
    d->GrAsortymenty->SetSelRow(w);
  }
  static void RozwinWszystko(TFmTRVDrzewkoAsortymentow* d) {
    int sel = 0;
    // Row -1 stands for the whole tree. The handler takes the selected row by reference, so it
    // needs a variable even though the value is not used afterwards.
    d->GrAsortymentyExpandOrCollapseTreeBranch(-1, sel, true);
  }
  // A client point of the tree grid on a row: on the name's text, or on the
  // node's picture or expand button.
  static TPoint Punkt(TFmTRVDrzewkoAsortymentow* d, const std::string& nazwa, bool naTekscie = true) {
    // Asks the grid's own hit test pixel by pixel from the left, so the point does not depend on
    // indents or picture widths. The few pixels added to the first hit take the point off the edge
    // of the part found.
    const int w = Wiersz(d, nazwa);
    TMTextGrid* g = d->GrAsortymenty;
    const TRect r = g->CellRect(0, w);
    const int y = (r.Top + r.Bottom) / 2;
    // With a missing row (-1) the loop does not run and the helper reports the failure below,
    // returning (-1, -1).
    for (int x = r.Left; w >= 0 && x < r.Right; ++x) {
      TMCellHitInfo h;
      if (!g->CellHit(x, y, 0, w, h)) continue;
      if (naTekscie && h.Line >= 0) return TPoint(x + 8, y);
      if (!naTekscie && (h.OnImage || h.OnTreeButton)) return TPoint(x + 2, y);
    }
    ADD_FAILURE() << nazwa << " in " << Wiersze(d);
    return TPoint(-1, -1);
  }
  // The mouse as a person moves it: the pointer follows, the button held.
  static void Wcisnij(TFmTRVDrzewkoAsortymentow* d, TPoint p, TShiftState sh = TShiftState(),
                      TMouseButton b = mbLeft) {
    // The real pointer is moved as well as the event sent, because the drag timer's handler gets
    // no coordinates and its tests steer it by the pointer alone.
    Kursor(d, p);
    MouseAt(d->GrAsortymenty, MouseAction::Press, p.X, p.Y, b, sh);
  }
  static void Przesun(TFmTRVDrzewkoAsortymentow* d, TPoint p) {
    Kursor(d, p);
    MouseAt(d->GrAsortymenty, MouseAction::Move, p.X, p.Y, mbLeft, {ssLeft});
  }
  static void Pusc(TFmTRVDrzewkoAsortymentow* d, TPoint p) {
    Kursor(d, p);
    MouseAt(d->GrAsortymenty, MouseAction::Release, p.X, p.Y);
  }
  static void Kursor(TFmTRVDrzewkoAsortymentow* d, TPoint p) {
    // QCursor works in screen coordinates, while the points used by the tests are relative to the
    // grid.
    const TPoint g = d->GrAsortymenty->ClientToScreen(p);
    QCursor::setPos(g.X, g.Y);
  }
  // Drags nazwa (past the threshold) to cel; pauses long enough for a drop to count.
  static void Przeciagnij(TFmTRVDrzewkoAsortymentow* d, const std::string& nazwa, const std::string& cel,
                          bool czekaj) {
    // Leaves the button held over the target, so the caller can look at DragAccepted first and
    // must then end the drag with Pusc.
    const TPoint p = Punkt(d, nazwa);
    Wcisnij(d, p);
    // Four pixels are past the threshold of three, so the drag has started before the pointer
    // heads for the target.
    Przesun(d, TPoint(p.X + 4, p.Y));
    // A drop sooner than half a second after the press is ignored; 550 ms clears that limit.
    if (czekaj) Wait(550);
    Przesun(d, Punkt(d, cel));
  }
};

TEST_F(DrzewkoAsortymentow, TheListOpensThePlainWindowOnlyToPickSeveral) {
  // Modes 0, 1, 2 and 5 get the window with the tree, 3 and 4 the plain one. The caller owns the
  // window that UtworzWykaz returns.
  for (std::uint8_t tryb : {0, 1, 2, 5}) {
    std::unique_ptr<TFmTRVWykazElementow> o(lista->UtworzWykaz(tryb));
    EXPECT_NE(dynamic_cast<TFmTRVWykazAsortymentowZDrzewkiem*>(o.get()), nullptr) << int(tryb);
  }
  for (std::uint8_t tryb : {3, 4}) {
    std::unique_ptr<TFmTRVWykazElementow> o(lista->UtworzWykaz(tryb));
    EXPECT_NE(dynamic_cast<TFmTRVWykazAsortymentow*>(o.get()), nullptr) << int(tryb);
  }
}

TEST_F(DrzewkoAsortymentow, TheTreeItsTextsAndColours) {
  // Set before the window is made: the header has two active sections without counting and seven
  // with it.
  lista->LiczTowary = false;
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    EXPECT_EQ(o->GetCaption(), "Asortymenty / znaleziono: 5");
    // The tree opens collapsed, so one row is shown although the caption counts five assortments.
    EXPECT_EQ(Wiersze(d), "<wszystkie asortymenty>");
    EXPECT_EQ(Tekst(d, 1, 0), "");
    RozwinWszystko(d);
    EXPECT_EQ(Wiersze(d), "<wszystkie asortymenty>|-Nabiał|-Napoje|--Soki owocowe|--Woda mineralna|-Pieczywo");
    EXPECT_EQ(Tekst(d, 1, Wiersz(d, "Soki owocowe")), "2");
    // Without goods counting only the name and the id show.
    EXPECT_EQ(d->HdAsortymenty->GetActiveSectionCount(), 2);

    // The current node's subtree is shaded; the root's text is grey.
    Idz(d, "Napoje");
    // Both colours start as clNone, so a handler that left one unset would not match an expected
    // value by chance.
    TColor tlo = clNone, tekst = clNone;
    d->GrAsortymentyGetColors(0, tlo, tekst, false);
    EXPECT_EQ(tekst, Rgb(79, 79, 79));
    const int soki = Wiersz(d, "Soki owocowe");
    d->GrAsortymentyGetColors(soki, tlo, tekst, false);
    // Shading takes 32 off red and green and leaves blue alone: 255, 255, 255 turns into 223, 223,
    // 255, and the striped 255, 255, 183 into 223, 223, 183.
    EXPECT_EQ(tlo, PasekWiersza(d->Wiersze, soki) ? Rgb(223, 223, 183) : Rgb(223, 223, 255));
    EXPECT_EQ(tekst, Rgb(0, 0, 0));
    const int pieczywo = Wiersz(d, "Pieczywo");
    d->GrAsortymentyGetColors(pieczywo, tlo, tekst, false);
    EXPECT_EQ(tlo, PasekWiersza(d->Wiersze, pieczywo) ? Rgb(255, 255, 183) : Rgb(255, 255, 255));
    // With the last argument true the handler gives the selected row's colours, which replace both
    // stripe and shading.
    d->GrAsortymentyGetColors(pieczywo, tlo, tekst, true);
    EXPECT_EQ(tlo, Rgb(47, 79, 95));
    EXPECT_EQ(tekst, Rgb(255, 255, 255));
    CheckWindow(o, "FmTRVWykazAsortymentowZDrzewkiem");

    // Collapsing with no row leaves the root alone.
    int sel = 0;
    d->GrAsortymentyExpandOrCollapseTreeBranch(-1, sel, false);
    EXPECT_EQ(Wiersze(d), "<wszystkie asortymenty>");
  });
}

TEST_F(DrzewkoAsortymentow, TypeAheadFindsNamesAndDropsWhatContinuesNone) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    o->AktywujKontrolke(d->GrAsortymenty);
    // Backspace with nothing typed must leave the search empty.
    char32_t k = 8;
    d->GrAsortymentyKeyPress(k);
    EXPECT_EQ(d->TekstSzukany, "");
    // "Nabiał" and "Napoje" both start with "na", and the first in the tree's order becomes
    // current. The tree is still collapsed here, so the search has to look inside closed nodes.
    for (char32_t c : {U'n', U'a', U'x'}) {
      k = c;
      d->GrAsortymentyKeyPress(k);
    }
    // "x" continues no name and is dropped; the first match is current,
    // its ancestors expanded.
    EXPECT_EQ(d->TekstSzukany, "na");
    EXPECT_EQ(d->WezelBiezacy()->Nazwa, "Nabiał");
    EXPECT_TRUE(d->GrZnajdz->GetVisible());
    EXPECT_TRUE(o->StatBar->ButtonByName("NastepnyZnaleziony")->GetEnabled());
    EXPECT_FALSE(o->StatBar->ButtonByName("PoprzedniZnaleziony")->GetEnabled());
    // Ctrl+N goes on to the second match. There is no third, so the next search returns false and
    // its button goes grey.
    PressKey(o, 'N', {ssCtrl});
    EXPECT_EQ(d->WezelBiezacy()->Nazwa, "Napoje");
    EXPECT_FALSE(d->ZnajdzNastepny(true, true));
    EXPECT_FALSE(o->StatBar->ButtonByName("NastepnyZnaleziony")->GetEnabled());
    TColor tlo = clNone, tekst = clNone;
    // "Nabiał" is no longer current but still matches the text, which its blue colour shows.
    d->GrAsortymentyGetColors(Wiersz(d, "Nabiał"), tlo, tekst, false);
    EXPECT_EQ(tekst, Rgb(0, 0, 255));
    // "<bez podasortymentów>" rows are never found.
    d->KasujWyszukiwanie(true);
    EXPECT_EQ(d->TekstSzukany, "");
    EXPECT_FALSE(d->GrZnajdz->GetVisible());
    // The root's name starts with this character as well, and it is not found either.
    k = '<';
    d->GrAsortymentyKeyPress(k);
    EXPECT_EQ(d->TekstSzukany, "");
  });
}

TEST_F(DrzewkoAsortymentow, MovingThroughTheCommandBar) {
  NaDrzewku([this](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    Idz(d, "Soki owocowe");
    o->UstawStan();
    EXPECT_TRUE(o->StatBar->ButtonByName("PrzeniesTen")->GetEnabled());
    PressKey(o, 'X', {ssCtrl});
    // Ctrl+X writes nothing to the database; it only remembers the id. The value -1 means that no
    // move is pending.
    EXPECT_EQ(d->DoPrzeniesieniaAsId, 2);
    EXPECT_EQ(o->StatBar->ButtonByName("Anuluj")->GetText(), "Nie przenoś");
    TColor tlo = clNone, tekst = clNone;
    d->GrAsortymentyGetColors(Wiersz(d, "Soki owocowe"), tlo, tekst, false);
    EXPECT_EQ(tekst, Rgb(63, 159, 63));
    // Not on itself nor on its parent.
    for (const char* cel : {"Soki owocowe", "Napoje"}) {
      Idz(d, cel);
      o->UstawStan();
      EXPECT_FALSE(o->StatBar->ButtonByName("PrzeniesTu")->GetEnabled()) << cel;
    }
    // No to the question keeps everything.
    Idz(d, "Pieczywo");
    o->UstawStan();
    script.AnswerBox(IDNO);
    PressKey(o, 'V', {ssCtrl});
    EXPECT_EQ(Jedno("select Sciezka from Zasob where Tabela = 1052 and Id = 2 and Typ = 'TREE_PARENT'"), "1");
    // Refusing the question drops the mark too, so the move that follows has to begin with a new
    // Ctrl+X.
    EXPECT_EQ(d->DoPrzeniesieniaAsId, -1);
    // Yes moves it under the new parent; it stays the current node.
    Przenies(o, d, "Soki owocowe", "Pieczywo", IDYES);
    EXPECT_EQ(Jedno("select Sciezka from Zasob where Tabela = 1052 and Id = 2 and Typ = 'TREE_PARENT'"), "4");
    EXPECT_EQ(d->WezelBiezacy()->Nazwa, "Soki owocowe");
    EXPECT_EQ(d->WezelBiezacy()->Rodzic->Nazwa, "Pieczywo");
    // A top-level one cannot go onto the root; a lower one becomes top level.
    Idz(d, "Nabiał");
    PressKey(o, 'X', {ssCtrl});
    Idz(d, "<wszystkie asortymenty>");
    o->UstawStan();
    EXPECT_FALSE(o->StatBar->ButtonByName("PrzeniesTu")->GetEnabled());
    // While a move is pending Esc cancels just that, and the window stays open with modal result
    // 0.
    PressKey(o, VK_ESCAPE);
    EXPECT_EQ(d->DoPrzeniesieniaAsId, -1);
    EXPECT_EQ(o->GetModalResult(), 0);
    Przenies(o, d, "Soki owocowe", "<wszystkie asortymenty>", IDYES);
    // Counts only a non-empty parent, so both ways of storing the top level pass: no row at all,
    // or a row with an empty Sciezka.
    EXPECT_EQ(Jedno("select count(*) from Zasob where Tabela = 1052 and Id = 2 and Typ = 'TREE_PARENT'"
                    " and coalesce(Sciezka, '') <> ''"),
              "0");
  });
  // The helper's ASSERT stops only the helper, so this macro stops the test before boxes[0] is
  // read from a list that may be too short.
  ASSERT_NO_FATAL_FAILURE(SprawdzPytaniaPrzeniesienia());
  // No is the default, so a stray Enter does not move a whole branch.
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
}

// The move fails and the refresh after it fails too: the person sees why
// the move failed, and nothing moved.
TEST_F(DrzewkoAsortymentow, AFailedMoveWhoseRefreshFailsShowsTheMovesError) {
  // Both triggers are needed to block the move whether it updates an existing parent row or
  // inserts a new one. The abort text comes back in the error, where the test looks for it.
  baza->ExecSQLSkrypt(
      "create trigger NieRuszajU before update on Zasob begin select raise(abort, 'zablokowany'); end;"
      "create trigger NieRuszajI before insert on Zasob begin select raise(abort, 'zablokowany'); end;");
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    // Replaces the window's own refresh, so the tree's reload after the failed move throws as
    // well.
    d->OnOdswiez = [](TFmTRVDrzewkoAsortymentow*) { throw Exception("odświeżenie nieudane"); };
    RozwinWszystko(d);
    o->AktywujKontrolke(d->GrAsortymenty);
    Przenies(o, d, "Soki owocowe", "Pieczywo", IDYES);
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  });
  const auto bledy = TakeExceptions();
  // The two failures arrive as one report: the move's error is the message and the refresh's error
  // goes into the description.
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find("zablokowany"), std::string::npos) << bledy[0].message;
  EXPECT_NE(bledy[0].description.find("odświeżenie nieudane"), std::string::npos) << bledy[0].description;
  EXPECT_EQ(Jedno("select Sciezka from Zasob where Tabela = 1052 and Id = 2 and Typ = 'TREE_PARENT'"), "1");
}

TEST_F(DrzewkoAsortymentow, WithoutTheRightNothingMoves) {
  // Taken away before the window is made, so its commands start out without the right.
  Prawa({});
  NaDrzewku([](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    Idz(d, "Soki owocowe");
    o->UstawStan();
    EXPECT_FALSE(o->StatBar->ButtonByName("PrzeniesTen")->GetEnabled());
    // Called directly, past the greyed button: the tree checks the right itself and answers false.
    EXPECT_FALSE(d->OznaczDoPrzeniesienia(false));
    EXPECT_FALSE(o->CzyMoznaDodac());
    EXPECT_FALSE(o->CzyMoznaUsunac());
  });
}

TEST_F(DrzewkoAsortymentow, PickingOneAndAll) {
  {
    auto okno = Okno(1);
    int wynik = Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
      TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
      EXPECT_EQ(o->GetCaption(), "Wybierz asortyment / znaleziono: 5");
      o->AktywujKontrolke(d->GrAsortymenty);
      o->UstawStan();
      // The root is current and is not an assortment, so in this mode there is nothing to accept
      // yet.
      EXPECT_FALSE(o->StatBar->ButtonByName("OK")->GetEnabled());
      RozwinWszystko(d);
      Idz(d, "Woda mineralna");
      // Enter on a leaf accepts it: the window closes with mrOk and the list is left on the chosen
      // record, id 3.
      PressKey(d->GrAsortymenty, VK_RETURN);
    });
    EXPECT_EQ(wynik, mrOk);
    EXPECT_EQ(lista->GetId(), 3);
  }
  {
    auto okno = Okno(2);
    int wynik = Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
      o->AktywujKontrolke(o->Drzewko->GrAsortymenty);
      o->Drzewko->GrAsortymenty->SetSelRow(0);
      o->UstawStan();
      // In mode 2 the root can be accepted and means everything. That choice has a modal result of
      // its own, 8 instead of mrOk, so the caller can tell it from a single pick.
      EXPECT_TRUE(o->CzyOKZnaczyWszystko());
      PressKey(o, VK_F2);
    });
    EXPECT_EQ(wynik, 8);
  }
}

TEST_F(DrzewkoAsortymentow, MarkingManyByEnterOnAnInnerNode) {
  auto okno = Okno(5);
  int wynik = Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    EXPECT_EQ(o->GetCaption(), "Wybierz asortymenty / znaleziono: 5");
    EXPECT_TRUE(d->GrRazemKodow->GetVisible());
    RozwinWszystko(d);
    // The own goods of an assortment with sub-assortments have their row.
    EXPECT_EQ(Wiersze(d),
              "<wszystkie asortymenty>|-Nabiał|-Napoje|--<bez podasortymentów>|--Soki owocowe|--Woda mineralna|"
              "-Pieczywo");
    o->AktywujKontrolke(d->GrAsortymenty);
    Idz(d, "Napoje");
    PressKey(d->GrAsortymenty, VK_RETURN);
    // Enter on an unmarked inner node marks it with its whole subtree: 1 itself plus 2 and 3. The
    // window stays open so more can be marked.
    EXPECT_EQ(o->Zaznaczone->GetCount(), 3);
    EXPECT_TRUE(o->Zaznaczone->Contains(-1, 1));
    EXPECT_TRUE(o->Zaznaczone->Contains(-1, 2));
    EXPECT_TRUE(o->Zaznaczone->Contains(-1, 3));
    AnsiString t;
    d->GrRazemKodowGetText(0, 0, t);
    EXPECT_EQ(t, "Asortymentów 3, kodów:");
    EXPECT_EQ(o->GetModalResult(), 0);
    // The check boxes: four pictures of their own, centred on the grid's colour.
    std::vector<QImage> obrazy;
    for (const auto& [z, d2, cz] : {std::tuple{false, true, false}, std::tuple{false, false, false},
                                    std::tuple{true, true, false}, std::tuple{false, true, true}}) {
      TBitmap b(21, 21);
      d->GrAsortymentyPaintCheckbox(b.GetCanvas(), TRect(0, 0, 21, 21), z, d2, cz);
      obrazy.push_back(b.ToImage());
      // The pixel lies in the margin around the centred picture, so it must show the grid's white
      // background.
      EXPECT_EQ(QColor(obrazy.back().pixel(1, 1)), QColor(Qt::white));
    }
    // Compares each of the six pairs once; two equal pictures would make two states look the same.
    for (size_t i = 0; i < obrazy.size(); ++i)
      for (size_t j = i + 1; j < obrazy.size(); ++j) EXPECT_NE(obrazy[i], obrazy[j]) << i << " " << j;
    Idz(d, "Pieczywo");
    CheckWindow(o, "FmTRVWykazAsortymentowZDrzewkiem_Zaznaczanie");
    // "Napoje" is already marked by now, and a second Enter on it accepts the whole choice, which
    // is where mrOk comes from.
    Idz(d, "Napoje");
    PressKey(d->GrAsortymenty, VK_RETURN);
  });
  EXPECT_EQ(wynik, mrOk);
}

TEST_F(DrzewkoAsortymentow, DeletingRefusesAnAssortmentWithSubAssortments) {
  NaDrzewku([this](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    Idz(d, "Napoje");
    o->UstawStan();
    // The refusal is a plain message answered with OK. No question about deleting follows it,
    // which the count of two boxes at the end confirms.
    UsunKlawiszemDel(script, o, {IDOK});
    Idz(d, "Nabiał");
    o->UstawStan();
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(Jedno("select count(*) from Asort where AsId = 5"), "0");
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Usuwanie asortymentu", "Nie można usuwać asortymentów zawierających inne asortymenty"));
  EXPECT_EQ(script.boxes[1].Text, "Czy na pewno usunąć asortyment \"Nabiał\" ?");
}

TEST_F(DrzewkoAsortymentow, ExpandedNodesComeBackForTheSameConnection) {
  {
    auto okno = Okno(0);
    Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
      TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
      RozwinWszystko(d);
      int sel = 0;
      // Closes one node after opening them all, so the saved state holds the root without
      // "Napoje".
      d->GrAsortymentyExpandOrCollapseTreeBranch(Wiersz(d, "Napoje"), sel, false);
      o->ZapiszUstawieniaWykazu();
    });
  }
  // A second list starts with no expanded nodes in memory, so what the new window shows must come
  // from the saved settings.
  auto nowa = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  std::unique_ptr<TFmTRVWykazAsortymentowZDrzewkiem> okno(
      dynamic_cast<TFmTRVWykazAsortymentowZDrzewkiem*>(nowa->UtworzWykaz(0)));
  okno->Inicjuj(true);
  EXPECT_EQ(Wiersze(okno->Drzewko), "<wszystkie asortymenty>|-Nabiał|-Napoje|-Pieczywo");
  AnsiString nazwa;
  okno->GetNazweWykazu(nazwa);
  // The suffix tells lists without goods counting, PN, from counting ones, PL, so each keeps
  // settings of its own.
  EXPECT_EQ(nazwa, "DrzewkoAsortymentow_PN");
}

TEST_F(DrzewkoAsortymentow, AddingGoesUnderTheCurrentNode) {
  NaDrzewku([this](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    const struct {
      const char* biezacy;
      const char* nazwa;
      const char* rodzic;
    } przypadki[] = {{"<wszystkie asortymenty>", "Słodycze", "<brak>"}, {"Pieczywo", "Bułki", "4"}};
    for (const auto& p : przypadki) {
      Idz(d, p.biezacy);
      o->UstawStan();
      const std::string nazwa = p.nazwa;
      // The form opens modally inside the Insert key below, so the steps for it have to be waiting
      // by then.
      NaNastepnymOknie<TFmTRVFormularzAsortymentu>(script, [this, nazwa](auto* fm) {
        Application->ProcessMessages();
        fm->AktywujKontrolke(fm->EdNazwa);
        fm->EdNazwa->SetText(nazwa);
        // Tab leaves the field the way a person would, before F2 saves the form.
        PressKey(fm->EdNazwa, VK_TAB);
        script.AnswerBox(IDYES);
        PressKey(fm, VK_F2);
        // If F2 did not close the form, it is cancelled here, so a failed save shows up in the
        // checks below and does not hang the test.
        if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
      });
      PressKey(o, VK_INSERT);
      EXPECT_EQ(Jedno("select coalesce((select Sciezka from Zasob Z where Z.Tabela = 1052 and Z.Id = A.AsId"
                      " and Z.Typ = 'TREE_PARENT'), '<brak>') from Asort A where A.Nazwa = '" +
                      nazwa + "'"),
                p.rodzic)
          << nazwa;
      // After saving, the tree has expanded the parent and stands on the new assortment.
      EXPECT_EQ(d->WezelBiezacy()->Nazwa, nazwa);
    }
    // The former leaf shows its own goods' row once the option is on.
    PressKey(o, VK_F10);
    EXPECT_TRUE(lista->BezPodasortymentow);
    EXPECT_TRUE(o->CbWyswietlacGaleziePozostale->GetChecked());
    EXPECT_NE(Wiersze(d).find("-Pieczywo|--<bez podasortymentów>|--Bułki"), std::string::npos) << Wiersze(d);
    // F10 again clears the search and hides those rows.
    char32_t k = 'p';
    o->AktywujKontrolke(d->GrAsortymenty);
    d->GrAsortymentyKeyPress(k);
    EXPECT_EQ(d->TekstSzukany, "p");
    PressKey(o, VK_F10);
    EXPECT_EQ(d->TekstSzukany, "");
    EXPECT_EQ(Wiersze(d).find("<bez podasortymentów>"), std::string::npos);
  });
}

TEST_F(DrzewkoAsortymentow, TheSearchClearsAfterTheTimeout) {
  // The timeout is a global shared with other tests, so it is put back at the end. A failed ASSERT
  // in the step leaves only the lambda, and the line that restores it still runs.
  const int stary = TimeoutWyszukiwania;
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    o->AktywujKontrolke(d->GrAsortymenty);
    // Brackets the moment of clearing from both sides. Timeout 0 still leaves the text for more
    // than 0.8 s, and 100 has cleared it by 59.5 s, so neither extreme is taken literally.
    const struct {
      int timeout;
      double wczesniej, pozniej;  // seconds since the last key
    } przypadki[] = {{0, 0.8, 1.2}, {100, 58.5, 59.5}};
    for (const auto& p : przypadki) {
      TimeoutWyszukiwania = p.timeout;
      char32_t k = 'w';
      d->GrAsortymentyKeyPress(k);
      ASSERT_EQ(d->TekstSzukany, "w") << p.timeout;
      // Moves the last key's time back and calls the timer's handler directly, so nothing has to
      // wait: 0.8 s becomes 800 ms before now.
      d->CzasOstatniegoZnaku = SteadyMs() - std::llround(p.wczesniej * 1000);
      d->TimerKasowaniePrzeszukiwarkiTimer();
      EXPECT_EQ(d->TekstSzukany, "w") << p.timeout;
      d->CzasOstatniegoZnaku = SteadyMs() - std::llround(p.pozniej * 1000);
      d->TimerKasowaniePrzeszukiwarkiTimer();
      EXPECT_EQ(d->TekstSzukany, "") << p.timeout;
    }
  });
  TimeoutWyszukiwania = stary;
}

TEST_F(DrzewkoAsortymentow, ARefreshBracketOpenedTwiceRebuildsAtTheSecondClose) {
  auto okno = Okno(0);
  TFmTRVDrzewkoAsortymentow* d = okno->Drzewko;
  RozwinWszystko(d);
  ASSERT_EQ(d->GrAsortymenty->GetRows(), 6);
  // The rows and the current node are gone as soon as the bracket opens, so nothing may rely on
  // WezelBiezacy until the last close. Each opening needs its own close; the first of the two
  // closes here rebuilds nothing.
  d->RozpocznijOdswiezanie(false);
  d->RozpocznijOdswiezanie(false);
  EXPECT_EQ(d->GrAsortymenty->GetRows(), 0);
  EXPECT_EQ(d->WezelBiezacy(), nullptr);
  d->ZakonczOdswiezanie();
  EXPECT_EQ(d->GrAsortymenty->GetRows(), 0);
  d->ZakonczOdswiezanie();
  // Six rows again means the nodes that were expanded before the bracket are open after it.
  EXPECT_EQ(d->GrAsortymenty->GetRows(), 6);
}

TEST_F(DrzewkoAsortymentow, StoredExpandedNodesReadUpToTheFirstGap) {
  // A connection name with path separators stays one value of the key.
  const std::string polaczenie = TRegistry::EscapeKeyName(Trim(baza->GetNazwaPolaczenia()));
  {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey("\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\DrzewkoAsortymentow_PN"), true));
    // The count says 4 but entry 2 is not written. Reading takes -1, the root, and 1, "Napoje",
    // and stops at the gap, so entry 3 is ignored and two nodes remain.
    r.WriteInteger("Exp_" + polaczenie + "_cnt", 4);
    r.WriteInteger("Exp_" + polaczenie + "_0", -1);
    r.WriteInteger("Exp_" + polaczenie + "_1", 1);
    r.WriteInteger("Exp_" + polaczenie + "_3", 4);
  }
  // Made only after the values are written, because opening the window is what reads them.
  auto okno = Okno(0);
  EXPECT_EQ(Wiersze(okno->Drzewko), "<wszystkie asortymenty>|-Nabiał|-Napoje|--Soki owocowe|--Woda mineralna|-Pieczywo");
  EXPECT_EQ(lista->Rozwiniete.GetCount(), 2);
}

TEST_F(DrzewkoAsortymentow, ACountingListKeepsItsLayoutUnderItsOwnName) {
  lista->LiczTowary = true;
  {
    auto okno = Okno(0);
    AnsiString nazwa;
    okno->GetNazweWykazu(nazwa);
    EXPECT_EQ(nazwa, "DrzewkoAsortymentow_PL");
    TFmTRVDrzewkoAsortymentow* d = okno->Drzewko;
    EXPECT_EQ(d->HdAsortymenty->GetActiveSectionCount(), 7);
    // Hides one of the seven sections. The next window must show six, which proves the layout was
    // stored and read back under the counting list's name.
    d->HdAsortymenty->GetSections()->Find("Uslug")->SetActive(false);
    okno->ZapiszUstawieniaWykazu();
  }
  {
    auto okno = Okno(0);
    EXPECT_EQ(okno->Drzewko->HdAsortymenty->GetActiveSectionCount(), 6);
    EXPECT_FALSE(okno->Drzewko->HdAsortymenty->GetSections()->Find("Uslug")->GetActive());
  }
  // Without counting the count columns stay off whatever is stored.
  lista->LiczTowary = false;
  {
    auto okno = Okno(0);
    // Forces a count column on and saves it, to show that a stored layout cannot bring the column
    // back while counting is off.
    okno->Drzewko->HdAsortymenty->GetSections()->Find("Towarow")->SetActive(true);
    okno->ZapiszUstawieniaWykazu();
  }
  auto okno = Okno(0);
  EXPECT_EQ(okno->Drzewko->HdAsortymenty->GetActiveSectionCount(), 2);
}

TEST_F(DrzewkoAsortymentow, ARefusedMoveIsRolledBackAndTheTreeRefreshed) {
  NaDrzewku([this](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    PrzeniesNapojeWbrewZmianie(o, d);
    // The move would have made "Napoje" its own descendant. No parent may be stored for it,
    // whether as a new row or a filled one.
    EXPECT_EQ(Jedno("select count(*) from Zasob where Tabela = 1052 and Id = 1 and Typ = 'TREE_PARENT'"
                    " and coalesce(Sciezka, '') <> ''"),
              "0");
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    // Refreshed on the assortment that was to move.
    EXPECT_EQ(d->WezelBiezacy()->Nazwa, "Napoje");
    EXPECT_EQ(d->DoPrzeniesieniaAsId, -1);
  });
  // Takes the reported exceptions out; exactly one is expected, for the refused move.
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
}

// A move that fails before or at its commit (the target or the moved
// assortment deleted by another user, a commit refused) drops the pending
// mark and refreshes the tree, so the next Ctrl+V does not repeat it.
TEST_F(DrzewkoAsortymentow, AFailedReadOrCommitDropsTheMarkAndRefreshes) {
  struct Przypadek {
    const char* co;
    int coId;
    const char* dokad;
    // SQL run between Ctrl+X and Ctrl+V, standing in for another user's work or preparing a commit
    // that will fail.
    const char* psuj;
    // The assortment that must be gone from the refreshed tree. Null marks the case that fails at
    // the commit, which is also the only one to get as far as the question.
    const char* zniknie;
  };
  const Przypadek przypadki[] = {
      // Another user deleted the target, then the moved one.
      {"Soki owocowe", 2, "Pieczywo", "delete from Asort where AsId = 4", "Pieczywo"},
      {"Woda mineralna", 3, "Nabiał", "delete from Asort where AsId = 3", "Woda mineralna"},
      // The commit itself is refused.
      {"Soki owocowe", 2, "Nabiał",
       "pragma foreign_keys = on; create table Brak (y integer primary key);"
       "create table Kotwica (x integer references Brak(y) deferrable initially deferred);"
       "create trigger KotwicaU after update on Zasob begin insert into Kotwica values (1); end;"
       "create trigger KotwicaI after insert on Zasob begin insert into Kotwica values (1); end;",
       nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.psuj);
    // The cases share one script, so boxes and answers left from the previous case are dropped
    // first.
    script.Clear();
    NaDrzewku([&](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
      Idz(d, p.co);
      PressKey(o, 'X', {ssCtrl});
      ASSERT_EQ(d->DoPrzeniesieniaAsId, p.coId);
      baza->ExecSQLSkrypt(p.psuj);
      // The window has not reloaded since the SQL ran, so a deleted target still has its row here.
      Idz(d, p.dokad);
      o->UstawStan();
      // The cases with a deleted assortment fail before the question, so no answer is queued for
      // them.
      if (!p.zniknie) script.AnswerBox(IDYES);
      PressKey(o, 'V', {ssCtrl});
      EXPECT_EQ(d->DoPrzeniesieniaAsId, -1);
      // The Cancel button carries the pending move's label only while a mark is set, so it must
      // have its usual text again.
      EXPECT_NE(o->StatBar->ButtonByName("Anuluj")->GetText(), "Nie przenoś");
      EXPECT_FALSE(baza->GetCzyWTransakcji());
      // The tree shows what is stored now.
      if (p.zniknie) {
        EXPECT_LT(Wiersz(d, p.zniknie), 0);
      }
    });
    EXPECT_EQ(TakeExceptions().size(), 1u);
  }
  EXPECT_EQ(Jedno("select count(*) from Zasob where Tabela = 1052 and Typ = 'TREE_PARENT' and Sciezka in ('4', '5')"),
            "0");
}

TEST_F(DrzewkoAsortymentow, ARefusedMoveKeepsItsErrorWhenTheHostsRefreshStops) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    // The host's refresh (the goods window's) is stopped by the user.
    d->OnOdswiez = [](TFmTRVDrzewkoAsortymentow*) { Abort(); };
    RozwinWszystko(d);
    o->AktywujKontrolke(d->GrAsortymenty);
    PrzeniesNapojeWbrewZmianie(o, d);
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    // The stopping handler is removed before the window closes, so it is not called again from
    // outside this step.
    d->OnOdswiez = nullptr;
  });
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  // The code identifies the refused move itself, so the one report is not about the stopped
  // refresh.
  EXPECT_EQ(bledy[0].code, "WD2931");
}

TEST_F(DrzewkoAsortymentow, AHeaderClickSortsAndADoubleClickPicks) {
  auto okno = Okno(1);
  int wynik = Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    RozwinWszystko(d);
    EXPECT_EQ(o->GetLista()->Sortowanie, "Nazwa");
    TMSection* id = d->HdAsortymenty->GetSections()->Find("AsId");
    d->HdAsortymentySectionClick(id, mbLeft);
    EXPECT_EQ(o->GetLista()->Sortowanie, "AsId");
    // Siblings are sorted only among themselves: 1, 4, 5 at the top level, with 2 and 3 still
    // under 1.
    EXPECT_EQ(Wiersze(d), "<wszystkie asortymenty>|-Napoje|--Soki owocowe|--Woda mineralna|-Pieczywo|-Nabiał");
    // The section's second picture shows the direction: 10 for ascending, 11 after a second click
    // on the same section reverses it.
    EXPECT_EQ(id->GetSecondImageIndex(), 10);
    d->HdAsortymentySectionClick(id, mbLeft);
    EXPECT_FALSE(o->GetLista()->Rosnaco);
    EXPECT_EQ(id->GetSecondImageIndex(), 11);
    o->AktywujKontrolke(d->GrAsortymenty);
    // The row is looked up by name again, since the reversed order has moved it.
    const TRect r = d->GrAsortymenty->CellRect(0, Wiersz(d, "Pieczywo"));
    DoubleClickAt(d->GrAsortymenty, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Application->ProcessMessages();
  });
  EXPECT_EQ(wynik, mrOk);
  EXPECT_EQ(lista->GetId(), 4);
}

// The sorted section is brought into view both ways: to the right when it
// lies beyond the header's width, back to the left when it starts before it.
TEST_F(DrzewkoAsortymentow, TheHeaderScrollsToTheSortedSection) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    TMHeader* h = d->HdAsortymenty;
    TMSection* nazwa = h->GetSections()->Find("Nazwa");
    TMSection* id = h->GetSections()->Find("AsId");
    RozwinWszystko(d);
    // Makes the name wider than the whole header, so the id section starts beyond the right edge
    // and can be seen only by scrolling.
    nazwa->SetSize(h->GetWidth() + 100);
    ASSERT_EQ(h->GetFirstVisibleSection(), 0);
    d->HdAsortymentySectionClick(id, mbLeft);
    ASSERT_EQ(o->GetLista()->Sortowanie, "AsId");
    // The position is measured from the header's visible left edge, so the two checks below mean
    // that the section is visible in full.
    const int pozycja = h->GetSectionPositions(id->GetIndex());
    EXPECT_GE(pozycja, 0);
    EXPECT_LE(pozycja + id->GetRealSize(), h->GetWidth());
    EXPECT_GT(h->GetFirstVisibleSection(), 0);
    CheckWindow(o, "FmTRVWykazAsortymentowZDrzewkiem_SortId");
    d->HdAsortymentySectionClick(nazwa, mbLeft);
    ASSERT_EQ(o->GetLista()->Sortowanie, "Nazwa");
    EXPECT_EQ(h->GetFirstVisibleSection(), 0);
  });
}

TEST_F(DrzewkoAsortymentow, DraggingWithTheMouseMovesWhereTheTreeAllows) {
  // Adds a third level, "Soki jabłkowe" under "Soki owocowe", so there is a node inside the
  // dragged subtree to try as a target.
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (6, 'Soki jabłkowe')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 6, 'TREE_PARENT', '2')");
  // Reads the parent of "Soki owocowe", giving an empty string both for no row and for an empty
  // one.
  const std::string rodzic = "select coalesce((select Sciezka from Zasob where Tabela = 1052 and Id = 2"
                             " and Typ = 'TREE_PARENT'), '')";
  auto okno = Okno(0);
  Pokaz(okno.get(), [&](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    // Turns on the rows for own goods, which the test needs as a forbidden target.
    PressKey(o, VK_F10);
    RozwinWszystko(d);
    o->AktywujKontrolke(d->GrAsortymenty);
    ASSERT_NE(Wiersz(d, "<bez podasortymentów>"), -1);

    // The press prepares the drag; the drag starts after 3 pixels.
    const TPoint soki = Punkt(d, "Soki owocowe");
    Wcisnij(d, soki);
    // The press already records the dragged id and starts the timer, although the drag itself
    // waits for the pointer to move.
    EXPECT_EQ(d->PrzeciaganyAsId, 2);
    EXPECT_TRUE(d->TmDrag->GetEnabled());
    EXPECT_EQ(d->WezelBiezacy()->Nazwa, "Soki owocowe");
    Przesun(d, TPoint(soki.X + 2, soki.Y));
    EXPECT_FALSE(DragStarted());
    Przesun(d, TPoint(soki.X + 3, soki.Y));
    EXPECT_TRUE(DragStarted());
    // Itself, its parent, a node of its subtree and a row of own goods refuse it.
    for (const char* cel : {"Soki owocowe", "Napoje", "Soki jabłkowe", "<bez podasortymentów>"}) {
      Przesun(d, Punkt(d, cel));
      EXPECT_FALSE(DragAccepted()) << cel;
    }
    Przesun(d, Punkt(d, "Pieczywo"));
    EXPECT_TRUE(DragAccepted());
    // A drop within half a second of the press does nothing.
    Pusc(d, Punkt(d, "Pieczywo"));
    // The target had accepted the drop, so it is the short time since the press that kept the
    // parent at 1. The id and the timer are reset all the same.
    EXPECT_EQ(Jedno(rodzic), "1");
    EXPECT_EQ(d->PrzeciaganyAsId, -1);
    EXPECT_FALSE(d->TmDrag->GetEnabled());
    EXPECT_FALSE(d->GrAsortymenty->Dragging());

    // A refused drop after the pause does nothing either.
    Przeciagnij(d, "Soki owocowe", "Napoje", true);
    Pusc(d, Punkt(d, "Napoje"));
    EXPECT_EQ(Jedno(rodzic), "1");
    // A refused target is turned down before the question, so no box has appeared up to here.
    EXPECT_TRUE(script.boxes.empty());

    // No to the question keeps everything; Yes moves it with its sub-assortment.
    for (int odpowiedz : {IDNO, IDYES}) {
      Przeciagnij(d, "Soki owocowe", "Pieczywo", true);
      // Queued while the button is still held, because the question opens during the release.
      script.AnswerBox(odpowiedz);
      Pusc(d, Punkt(d, "Pieczywo"));
    }
    EXPECT_EQ(Jedno(rodzic), "4");
    // Only the dragged assortment's parent changes; the one below it still points to 2 and moves
    // along with it.
    EXPECT_EQ(Jedno("select Sciezka from Zasob where Tabela = 1052 and Id = 6 and Typ = 'TREE_PARENT'"), "2");
    // The moved assortment is current (here through its own goods' row).
    EXPECT_EQ(d->WezelBiezacy()->AsId, 2);
    EXPECT_EQ(d->Lista->Korzen->ZnajdzWezel(2)->Rodzic->Nazwa, "Pieczywo");
    EXPECT_EQ(d->PrzeciaganyAsId, -1);

    // A top-level one is refused on the root; a lower one goes to the top level.
    Przeciagnij(d, "Nabiał", "<wszystkie asortymenty>", false);
    EXPECT_FALSE(DragAccepted());
    Pusc(d, Punkt(d, "<wszystkie asortymenty>"));
    Przeciagnij(d, "Soki owocowe", "<wszystkie asortymenty>", true);
    EXPECT_TRUE(DragAccepted());
    script.AnswerBox(IDYES);
    Pusc(d, Punkt(d, "<wszystkie asortymenty>"));
    EXPECT_EQ(Jedno(rodzic), "");
    EXPECT_EQ(d->Lista->Korzen->ZnajdzWezel(2)->Rodzic, d->Lista->Korzen);
  });
  // Exactly three questions are expected: No and Yes for "Pieczywo", then Yes for the top level.
  // The refused and too quick drops must not have asked.
  SprawdzPytaniaPrzeniesienia();
}

TEST_F(DrzewkoAsortymentow, NoDragWithAModifierTheRightButtonAPendingMarkOrWithoutTheRight) {
  NaDrzewku([this](TFmTRVWykazAsortymentowZDrzewkiem* o, TFmTRVDrzewkoAsortymentow* d) {
    // Taken once and used for each press below, which holds as long as no step changes the order
    // of the rows.
    const TPoint soki = Punkt(d, "Soki owocowe");
    const struct {
      TShiftState shift;
      TMouseButton przycisk;
    } przypadki[] = {{{ssCtrl}, mbLeft}, {{ssShift}, mbLeft}, {{ssAlt}, mbLeft}, {{}, mbRight}};
    for (const auto& p : przypadki) {
      Wcisnij(d, soki, p.shift, p.przycisk);
      EXPECT_EQ(d->PrzeciaganyAsId, -1);
      EXPECT_FALSE(d->GrAsortymenty->Dragging());
      // (The right button's release would open the row's menu.)
      if (p.przycisk == mbLeft) MouseAt(d->GrAsortymenty, MouseAction::Release, soki.X, soki.Y, mbLeft, p.shift);
    }
    // A press beside the name, on the tree's lines, starts nothing.
    const TPoint linie(d->GrAsortymenty->CellRect(0, Wiersz(d, "Soki owocowe")).Left + 4, soki.Y);
    TMCellHitInfo h;
    d->GrAsortymenty->CellHit(linie.X, linie.Y, 0, Wiersz(d, "Soki owocowe"), h);
    ASSERT_TRUE(h.OnTree);
    Wcisnij(d, linie);
    EXPECT_FALSE(d->GrAsortymenty->Dragging());
    Pusc(d, linie);
    // While a mark waits no drag starts.
    Idz(d, "Woda mineralna");
    PressKey(o, 'X', {ssCtrl});
    ASSERT_EQ(d->DoPrzeniesieniaAsId, 3);
    Wcisnij(d, soki);
    EXPECT_FALSE(d->GrAsortymenty->Dragging());
    Pusc(d, soki);
    // Esc drops the waiting mark, so the next presses are refused for lack of the right and not
    // because of it.
    PressKey(o, VK_ESCAPE);
    // Without right 7 neither, nor while the head office manages the goods.
    Prawa({});
    Wcisnij(d, soki);
    EXPECT_FALSE(d->GrAsortymenty->Dragging());
    Pusc(d, soki);
    Prawa({7});
    wykazy->KontrolaCentralna->ZarzTowK = true;
    Wcisnij(d, soki);
    EXPECT_FALSE(d->GrAsortymenty->Dragging());
    Pusc(d, soki);
    o->UstawStan();
    EXPECT_FALSE(o->StatBar->ButtonByName("PrzeniesTen")->GetEnabled());
    wykazy->KontrolaCentralna->ZarzTowK = false;
    // The same press at the same point now begins a drag, which shows that the refusals above came
    // from the conditions and not from a badly chosen point.
    Wcisnij(d, soki);
    EXPECT_TRUE(d->GrAsortymenty->Dragging());
    // Esc ends the drag.
    Przesun(d, TPoint(soki.X + 5, soki.Y));
    // During a drag Esc ends only the drag: the window stays open with modal result 0.
    PressKey(d->GrAsortymenty, VK_ESCAPE);
    EXPECT_FALSE(d->GrAsortymenty->Dragging());
    EXPECT_EQ(d->PrzeciaganyAsId, -1);
    EXPECT_EQ(o->GetModalResult(), 0);
  });
}

TEST_F(DrzewkoAsortymentow, DraggingPastTheEdgesScrollsAndRestingOnANodeExpandsIt) {
  // Forty more top-level assortments make the tree longer than the grid, so there is something to
  // scroll.
  for (int i = 0; i < 40; ++i)
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (" + std::to_string(100 + i) + ", 'Przyprawy " +
                  std::to_string(10 + i) + "')");
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    TMTextGrid* g = d->GrAsortymenty;
    int sel = 0;
    // Row 0 opens just the root's own level, so "Napoje" stays collapsed for the resting part
    // below.
    d->GrAsortymentyExpandOrCollapseTreeBranch(0, sel, true);
    o->AktywujKontrolke(g);
    ASSERT_LT(g->GetVisibleRowCount(), g->GetRows());
    const TPoint p = Punkt(d, "Nabiał");
    Wcisnij(d, p);
    Przesun(d, TPoint(p.X + 5, p.Y));
    ASSERT_TRUE(g->Dragging());

    // Below the grid: a step at once, then after 4, 3 and 2 ticks, then every tick.
    Kursor(d, TPoint(p.X, g->GetClientHeight() + 5));
    // Collects the numbers of the ticks on which the top row changed. "1 5 8 10 11 12" has gaps of
    // 4, 3, 2, 1 and 1, so scrolling speeds up while the pointer stays outside.
    std::string kroki;
    for (int takt = 1; takt <= 12; ++takt) {
      const int gora = g->GetTopRow();
      // The handler is called by hand, so the result depends on the count of ticks and not on real
      // time.
      d->TmDragTimer();
      if (g->GetTopRow() != gora) kroki += std::to_string(takt) + " ";
    }
    EXPECT_EQ(kroki, "1 5 8 10 11 12 ");
    // Above it: a step at once, the next after 4 ticks, then every tick.
    Kursor(d, TPoint(p.X, -5));
    kroki.clear();
    for (int takt = 1; takt <= 7; ++takt) {
      const int gora = g->GetTopRow();
      d->TmDragTimer();
      if (g->GetTopRow() != gora) kroki += std::to_string(takt) + " ";
    }
    EXPECT_EQ(kroki, "1 5 6 7 ");

    // Back inside, resting on a collapsed node: open after seven more ticks.
    g->SetTopRow(0);
    Kursor(d, Punkt(d, "Napoje", false));
    for (int takt = 1; takt <= 7; ++takt) d->TmDragTimer();
    EXPECT_EQ(Wiersz(d, "Soki owocowe"), -1);
    // The first tick notices the node, the next seven wait on it, so it opens on the eighth.
    // WskazanyAsId then returns to -1.
    d->TmDragTimer();
    EXPECT_NE(Wiersz(d, "Soki owocowe"), -1);
    EXPECT_EQ(d->WskazanyAsId, -1);
    // "Nabiał" is the assortment being dragged, so releasing on its own row ends the drag without
    // a move or a question.
    Pusc(d, Punkt(d, "Nabiał"));

    // The dragged node itself never opens this way.
    int sel2 = 0;
    d->GrAsortymentyExpandOrCollapseTreeBranch(Wiersz(d, "Napoje"), sel2, false);
    const TPoint napoje = Punkt(d, "Napoje");
    Wcisnij(d, napoje);
    Przesun(d, TPoint(napoje.X + 5, napoje.Y));
    Kursor(d, Punkt(d, "Napoje", false));
    // Ten ticks are more than the eight that opened the node before, so a branch still closed
    // means the dragged node is left out.
    for (int takt = 1; takt <= 10; ++takt) d->TmDragTimer();
    EXPECT_EQ(Wiersz(d, "Soki owocowe"), -1);
    Pusc(d, napoje);
    // With no drag the timer stops.
    d->TmDrag->SetEnabled(true);
    d->TmDragTimer();
    EXPECT_FALSE(d->TmDrag->GetEnabled());
  });
}

TEST_F(DrzewkoAsortymentow, TheWindowKeepsItsMinimumSize) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    RozwinWszystko(o->Drzewko);
    // Asks for less than the minimum in both directions: the height stops at 160 and the width at
    // the window's own limit, which is at least 510.
    o->SetBounds(o->GetLeft(), o->GetTop(), 300, 100);
    EXPECT_GE(o->GetWidth(), 510);
    EXPECT_EQ(o->GetHeight(), 160);
    EXPECT_EQ(o->GetWidth(), o->GetConstraints()->GetMinWidth());
    // Resizes the Qt widget itself, past SetBounds, the way a user dragging the border would; the
    // limit has to hold there as well.
    o->GetHandle()->resize(200, 90);
    Application->ProcessMessages();
    EXPECT_EQ(o->GetHandle()->height(), 160);
  });
}

TEST_F(DrzewkoAsortymentow, ATreeOfTheRootAloneSwallowsTheSearch) {
  baza->ExecSQL("delete from Zasob");
  baza->ExecSQL("delete from Asort");
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    RozwinWszystko(d);
    EXPECT_EQ(Wiersze(d), "<wszystkie asortymenty>");
    EXPECT_EQ(Tekst(d, 1, 0), "");
    o->AktywujKontrolke(d->GrAsortymenty);
    // Put in directly, because typing cannot leave a text that no name continues. The next key
    // must clear this leftover and not add to it.
    d->TekstSzukany = "n";
    TypeText(d->GrAsortymenty, "w");
    EXPECT_EQ(d->TekstSzukany, "");
    EXPECT_EQ(o->GetCaption(), "Asortymenty / znaleziono: 0");
  });
}

TEST_F(DrzewkoAsortymentow, TheSummaryRowAddsUpTheMarkedAssortments) {
  int towId = 1;
  // Adds ile goods of one type to an assortment. towId is captured by reference and keeps growing,
  // so ids stay unique across the calls.
  auto dodaj = [&](int asId, int typ, int ile) {
    for (int i = 0; i < ile; ++i, ++towId)
      baza->ExecSQL("insert into Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny) values (" + std::to_string(towId) +
                    ", 'Towar " + std::to_string(towId) + "', " + std::to_string(asId) + ", " +
                    std::to_string(typ) + ", 1)");
  };
  dodaj(2, 0, 3);
  dodaj(2, 1, 2);
  // These four goods belong to an assortment that is not marked below, so they must not show up in
  // the sums.
  dodaj(3, 0, 4);
  dodaj(4, 2, 1);
  lista->LiczTowary = true;
  auto okno = Okno(5);
  Pokaz(okno.get(), [](TFmTRVWykazAsortymentowZDrzewkiem* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    RozwinWszystko(d);
    o->AktywujKontrolke(d->GrAsortymenty);
    // The check boxes of "Soki owocowe" and "Pieczywo", clicked.
    for (const char* nazwa : {"Soki owocowe", "Pieczywo"}) {
      Idz(d, nazwa);
      const TRect r = d->GrAsortymenty->CellRect(0, Wiersz(d, nazwa));
      // Looks for the check box with the grid's hit test and clicks three pixels inside it. If no
      // box were found nothing would be clicked, and the count of two marked assortments below
      // would fail.
      for (int x = r.Left; x < r.Right; ++x) {
        TMCellHitInfo h;
        if (d->GrAsortymenty->CellHit(x, (r.Top + r.Bottom) / 2, 0, Wiersz(d, nazwa), h) && h.OnCheckbox) {
          ClickAt(d->GrAsortymenty, x + 3, (r.Top + r.Bottom) / 2);
          break;
        }
      }
    }
    EXPECT_EQ(o->Zaznaczone->GetCount(), 2);
    std::string wiersz;
    for (int k = 0; k < d->HdAsortymenty->GetActiveSectionCount(); ++k) {
      AnsiString t;
      d->GrRazemKodowGetText(k, 0, t);
      wiersz += t + "|";
    }
    // One field for each of the seven sections: the label, an empty id, then the counts. "Soki
    // owocowe" brings 3 of type 0 and 2 of type 1, "Pieczywo" 1 of type 2, and the last two stay
    // 0.
    EXPECT_EQ(wiersz, "Asortymentów 2, kodów:||3|2|1|0|0|");
    CheckWindow(o, "FmTRVWykazAsortymentowZDrzewkiem_Razem");
  });
}

}  // namespace
