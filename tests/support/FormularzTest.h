#pragma once
// What the tests of controls on a real form repeat: the form, the controls
// put on it, and the colour of a pixel as a grabbed picture holds it.
#include "tests/support/UiTestSupport.h"

#include "vcl/ui/Forms.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>

namespace trvtest {

// A colour as a pixel of a grabbed picture reads.
inline QRgb Rgb(TColor c) {
  TColor v = ColorToRGB(c);
  return qRgb(GetRValue(v), GetGValue(v), GetBValue(v));
}

// Where a test leaves a picture for a person to look at: the working folder.
inline std::string PngPath(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

// A control of class T owned by the form and put on it.
template <class T>
T* NaFormie(TForm& form) {
  T* c = new T(&form);
  c->SetParent(&form);
  return c;
}

// The same at the bounds.
template <class T>
T* NaFormie(TForm& form, int x, int y, int w, int h) {
  T* c = NaFormie<T>(form);
  c->SetBounds(x, y, w, h);
  return c;
}

// The fixture keeps its form; the test frees it before the person's checks.
class FormularzTest : public UiTest {
protected:
  void TearDown() override {
    form.reset();
    UiTest::TearDown();
  }
  // The form at the bounds; a font height other than 0 gives it DejaVu Sans of that height.
  void UtworzFormularz(int x, int y, int w, int h, int wysokoscCzcionki = 0) {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(x, y, w, h);
    if (wysokoscCzcionki) {
      form->GetFont()->SetName("DejaVu Sans");
      form->GetFont()->SetHeight(wysokoscCzcionki);
    }
  }
  // How a fixture's SetUp starts: the UI test's own, then the form as above.
  void ZacznijZFormularzem(int x, int y, int w, int h, int wysokoscCzcionki = 0) {
    UiTest::SetUp();
    UtworzFormularz(x, y, w, h, wysokoscCzcionki);
  }
  // A control of class T owned by the form and put on it.
  template <class T>
  T* Dodaj() {
    return NaFormie<T>(*form);
  }
  // The same at the bounds.
  template <class T>
  T* Dodaj(int x, int y, int w, int h) {
    return NaFormie<T>(*form, x, y, w, h);
  }
  // A grid of class G at the bounds, without scroll bars.
  template <class G>
  G* DodajBezPaskow(int x, int y, int w, int h) {
    G* g = Dodaj<G>();
    g->SetScrollBars(ssNone);
    g->SetBounds(x, y, w, h);
    return g;
  }
  // The same of kolumny x wiersze cells; a width other than 0 is the columns' default.
  template <class G>
  G* DodajSiatke(int x, int y, int w, int h, int kolumny, int wiersze, int szerokosc = 0) {
    G* g = DodajBezPaskow<G>(x, y, w, h);
    if (szerokosc) g->SetDefaultColWidth(szerokosc);
    g->SetCols(kolumny);
    g->SetRows(wiersze);
    return g;
  }
  // Shows the form and lets it paint.
  void Pokaz() {
    form->Show();
    Wait(1);
  }
  std::unique_ptr<TForm> form;
};

}  // namespace trvtest
