// The parameter panel in a host dialog on the offscreen platform: the
// active frame, the layout with and without the letters, the range frame's
// buttons and typing, and the host's events deciding what may change.
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "framework/Ftrvwddg.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "qx7tools/Velcont.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ScrollBox.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// A host: the panel fills a panel of the dialog; values live in a map.
class TFmGospodarz : public TFmTRVWDDlgBase {
public:
  // The width is a parameter because the value column depends on it. The height stays small, so
  // that thirty frames do not fit and the box has to scroll.
  explicit TFmGospodarz(int szerokosc) : TFmTRVWDDlgBase(nullptr) {
    SetName("FmGospodarz");
    SetCaption("Parametry towaru");
    SetClientWidth(szerokosc);
    SetClientHeight(260);
    auto* pan = new TPanel(this);
    pan->SetParent(this);
    pan->SetAlign(alClient);
    pan->SetCaption("");
    // The dialog is the owner and frees the panel; pan is only the parent it is laid out in.
    Panel = new TFmTRVParametry(this);
    Panel->SetParent(pan);
    Panel->SetAlign(alClient);
    Panel->Show();
  }
  // Connects the panel to the map. The two flags decide whether values can be set and whether
  // conditions can be edited. Each optional event is cleared first, so a second call with false
  // takes it away again. The panel shows the difference after its next refresh.
  void Zdarzenia(bool wartosci, bool warunki) {
    Panel->OnGetWartosc = [this](TObject*, int p, int& w) {
      // A parameter missing from the map leaves w as the panel passed it.
      if (auto it = Wartosci.find(p); it != Wartosci.end()) w = it->second;
    };
    Panel->OnSetWartosc = nullptr;
    if (wartosci) Panel->OnSetWartosc = [this](TObject*, int p, int w) { Wartosci[p] = w; };
    Panel->OnGetTekstWarunku = [](TObject*, int p, AnsiString& t) { t = "warunek " + std::to_string(p); };
    Panel->OnEdytujWarunek = nullptr;
    if (warunki)
      Panel->OnEdytujWarunek = [this](TObject*, int, bool& z) {
        // Counts the calls, so a test can tell that a click on a disabled button never got here.
        ++Edycje;
        z = true;
      };
  }
  TFmTRVParametry* Panel;
  // Values by parameter number, not by the frame's position in the panel.
  std::map<int, int> Wartosci;
  int Edycje = 0;
};

class PanelParametrow : public UiTest {
protected:
  // Shows the dialog modally and runs krok inside it. A failed ASSERT leaves krok only, so the
  // result is still set and ShowModal returns. ShowModal blocks, so a dialog living on the test's
  // stack outlasts the step.
  void Pokaz(TFmGospodarz* f, std::function<void(TFmGospodarz*)> krok) {
    script.OnModal([f, krok](TCustomForm*) {
      Application->ProcessMessages();
      krok(f);
      f->SetModalResult(mrCancel);
    });
    f->ShowModal();
  }
  // Adds a list parameter with number 3. The values 1, 2 and 4 differ from the item positions 0, 1
  // and 2, so mixing up the two would show. Both lists are locals, so the panel has to take what
  // it needs during the call.
  static void Kolory(TFmTRVParametry* p) {
    TStringList teksty;
    TVelListOfIntegers wartosci;
    for (const auto& [t, w] : {std::pair{"czerwony", 1}, {"zielony", 2}, {"niebieski", 4}}) {
      teksty.Add(t);
      wartosci.Add(w);
    }
    wartosci.Add(9);  // no text: no item
    // The spaces around the name are deliberate: the label must read "Kolor:".
    p->DodajParametrLista(3, " Kolor ", &teksty, &wartosci);
  }
};

// Checks which frame is active as frames are added, shown by number and removed. Numbers out of
// range go to the nearest frame, and an empty panel answers -1.
TEST_F(PanelParametrow, TheActiveFrameAndShowingOne) {
  TFmGospodarz f(400);
  f.Zdarzenia(true, true);
  Pokaz(&f, [](TFmGospodarz* g) {
    TFmTRVParametry* p = g->Panel;
    // With no frames there is nothing to show, and the call must simply do nothing.
    p->PokazParametr(2);
    EXPECT_EQ(p->IndeksAktywnego(), -1);
    Kolory(p);
    p->DodajParametrZakres(5, "Rozmiar buta", 30, 50);
    p->DodajParametrFiltr(7, "Fason");
    p->DodajParametrZakres(8, "Obwód", 0, 200);
    p->DodajParametrZakres(9, "Wysokość cholewki", 0, 60);
    ASSERT_EQ(p->GetIlosc(), 5);
    EXPECT_EQ(p->GetParametr(0)->LblOpis->GetCaption(), "Kolor:");
    // Four values but three texts make three items; the value 9 is dropped.
    EXPECT_EQ(static_cast<TFmTRVParametrLista*>(p->GetParametr(0))->CbWartosc->GetItems()->GetCount(), 3);
    // Frames are 24 high and stacked without gaps, so the fourth starts at 3 * 24 = 72.
    EXPECT_EQ(p->GetParametr(3)->GetTop(), 72);
    // Below the range the first frame becomes active; 99 below gives the last of the five, index
    // 4.
    p->PokazParametr(-3);
    EXPECT_EQ(p->IndeksAktywnego(), 0);
    p->PokazParametr(99);
    EXPECT_EQ(p->IndeksAktywnego(), 4);
    p->UsunWszystkie();
    EXPECT_EQ(p->GetIlosc(), 0);
    EXPECT_EQ(p->IndeksAktywnego(), -1);
  });
}

// Thirty frames against 26 letters, then the width of the value column at both of its limits.
TEST_F(PanelParametrow, LettersAndTheWidthOfTheValueColumn) {
  {
    TFmGospodarz f(420);
    f.Zdarzenia(true, true);
    TFmTRVParametry* p = f.Panel;
    for (int i = 0; i < 30; ++i) p->DodajParametrZakres(100 + i, "Cecha " + std::to_string(i + 1), 0, 9);
    Pokaz(&f, [](TFmGospodarz* g) {
      TFmTRVParametry* p = g->Panel;
      p->UlozParametry(true);
      p->OdswiezParametry();
      EXPECT_EQ(p->GetParametr(0)->LblNr->GetCaption(), "A");
      EXPECT_EQ(p->GetParametr(25)->LblNr->GetCaption(), "Z");
      EXPECT_TRUE(p->GetParametr(25)->LblNr->GetVisible());
      // Index 25 has the last letter, Z. The four frames after it get an empty, hidden label.
      for (int i = 26; i < 30; ++i) {
        EXPECT_EQ(p->GetParametr(i)->LblNr->GetCaption(), "");
        EXPECT_FALSE(p->GetParametr(i)->LblNr->GetVisible());
      }
      // Frames without a letter keep the same indent, so all descriptions line up at 24. Without
      // letters they move back to 4.
      for (int i = 0; i < 30; ++i) EXPECT_EQ(p->GetParametr(i)->LblOpis->GetLeft(), 24) << i;
      EXPECT_GT(p->SBox->GetVertRange(), p->SBox->GetClientHeight());
      p->PokazParametr(29);
      EXPECT_GT(p->SBox->GetVertPosition(), 0);
      TFmTRVParametr* ostatni = p->GetParametr(29);
      // Tops are measured in the scrolled box, so this holds only if the last frame was scrolled
      // fully into view.
      EXPECT_LE(ostatni->GetTop() + ostatni->GetHeight(), p->SBox->GetClientHeight());
      CheckWindow(g, "FmTRVParametry_litery");
      p->UlozParametry(false);
      EXPECT_FALSE(p->GetParametr(0)->LblNr->GetVisible());
      EXPECT_EQ(p->GetParametr(0)->LblOpis->GetLeft(), 4);
    });
  }
  // A narrow box keeps a value column of 100; a very wide one gives 300.
  for (const auto& [szerokosc, kolumna] : {std::pair{160, 100}, {1200, 300}}) {
    TFmGospodarz f(szerokosc);
    f.Zdarzenia(true, true);
    Kolory(f.Panel);
    // Captured with an initializer, because C++17 does not let a lambda capture a structured
    // binding by its bare name.
    Pokaz(&f, [kolumna = kolumna](TFmGospodarz* g) {
      g->Panel->UlozParametry(false);
      EXPECT_EQ(static_cast<TFmTRVParametrLista*>(g->Panel->GetParametr(0))->CbWartosc->GetWidth(), kolumna);
    });
  }
}

// Each kind of frame reads its value from the host's map and writes it back through the events. At
// the end the events are removed and the same controls must refuse changes.
TEST_F(PanelParametrow, ValuesGoThroughTheHost) {
  TFmGospodarz f(400);
  f.Zdarzenia(true, true);
  // Colour 4 is the third item, and size 5 is the top of the range 1 to 5 used below.
  f.Wartosci = {{3, 4}, {5, 5}};
  TFmTRVParametry* p = f.Panel;
  Kolory(p);
  p->DodajParametrZakres(5, "Rozmiar", 1, 5);
  p->DodajParametrFiltr(7, "Fason");
  Pokaz(&f, [](TFmGospodarz* g) {
    TFmTRVParametry* p = g->Panel;
    p->UlozParametry(false);
    p->OdswiezParametry();
    auto* lista = static_cast<TFmTRVParametrLista*>(p->GetParametr(0));
    auto* zakres = static_cast<TFmTRVParametrZakres*>(p->GetParametr(1));
    auto* filtr = static_cast<TFmTRVParametrFiltr*>(p->GetParametr(2));
    EXPECT_EQ(lista->CbWartosc->GetTRVText(), "niebieski");
    // A value not among the numbers keeps the selection.
    g->Wartosci[3] = 7;
    p->OdswiezParametry();
    EXPECT_EQ(lista->CbWartosc->GetTRVText(), "niebieski");
    lista->CbWartosc->SetItemIndex(1);
    // Closing the list is what passes the choice to the host, so the test raises that event
    // itself. Item 1 is "zielony", whose value is 2.
    lista->CbWartosc->OnCloseUp(lista->CbWartosc);
    EXPECT_EQ(g->Wartosci[3], 2);

    EXPECT_EQ(zakres->MEdWartosc->GetText(), "5");
    // The value is already at its maximum, so it stays 5; the step down then gives 4.
    zakres->SbUp->Click();
    EXPECT_EQ(g->Wartosci[5], 5);
    zakres->SbDown->Click();
    EXPECT_EQ(g->Wartosci[5], 4);
    // Ctrl+Up acts on the active frame, so the range frame is made active first.
    p->PokazParametr(1);
    Application->ProcessMessages();
    PressKey(g, VK_UP, {ssCtrl});
    EXPECT_EQ(g->Wartosci[5], 5);
    // From 5, typing 9 is cut to the maximum 5 and 2 is taken as it is. "dwa" is no number and
    // keeps 2, and -4 is raised to the minimum 1. The field must show the value that was kept.
    for (const auto& [wpisane, wynik] : {std::pair{"9", 5}, {"2", 2}, {"dwa", 2}, {"-4", 1}}) {
      zakres->MEdWartosc->OnAcceptText(zakres->MEdWartosc, 0, 0, wpisane, -1);
      EXPECT_EQ(g->Wartosci[5], wynik) << wpisane;
      EXPECT_EQ(zakres->MEdWartosc->GetText(), std::to_string(wynik)) << wpisane;
    }

    EXPECT_EQ(filtr->EdFiltr->GetText(), "warunek 7");
    EXPECT_TRUE(filtr->SbFiltr->GetEnabled());
    filtr->SbFiltr->Click();
    EXPECT_EQ(g->Edycje, 1);
    CheckWindow(g, "FmTRVParametry");

    // Without the setter the values are read-only; without the editor the conditions.
    g->Zdarzenia(false, false);
    // The panel works out what is enabled when it refreshes, so new events take effect only after
    // this call.
    p->OdswiezParametry();
    EXPECT_FALSE(lista->CbWartosc->GetEnabled());
    EXPECT_FALSE(zakres->MEdWartosc->GetEnabled());
    EXPECT_FALSE(zakres->SbUp->GetEnabled());
    EXPECT_FALSE(filtr->SbFiltr->GetEnabled());
    zakres->SbUp->Click();
    filtr->SbFiltr->Click();
    // Still the 1 left by typing -4: the click on the disabled button changed nothing.
    EXPECT_EQ(g->Wartosci[5], 1);
    EXPECT_EQ(g->Edycje, 1);
  });
}

}  // namespace
