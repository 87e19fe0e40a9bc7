#pragma once
// What the tests of the dialog bases repeat: named fields, the commands
// added to the bar, a window embedded on its own panel, one that edits a
// single value, and the fixture that shows the dialog with a field focused.
#include "tests/support/UiTestSupport.h"

#include "controls/Velstbtn.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace trvtest {

// A named edit at (8, y), 150 x 21, that takes the tab.
inline TEdit* Edycja(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int y) {
  auto* e = new TEdit(wlasciciel);
  e->SetName(nazwa);
  e->SetParent(rodzic);
  e->SetBounds(8, y, 150, 21);
  e->SetTabStop(true);
  return e;
}

// A named edit of the window on rodzic at (x, y), w x 21, that takes the tab
// and that the window commits when it is left.
template <class TOkno>
TEdit* EdycjaZatwierdzana(TOkno* okno, TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
  auto* e = new TEdit(okno);
  e->SetName(nazwa);
  e->SetParent(rodzic);
  e->SetBounds(x, y, w, 21);
  e->SetTabStop(true);
  e->OnExit = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
  return e;
}

// The same on the window itself at (8, y), 150 wide.
template <class TOkno>
TEdit* EdycjaZatwierdzana(TOkno* okno, const char* nazwa, int y) {
  return EdycjaZatwierdzana(okno, okno, nazwa, 8, y, 150);
}

// A named memo at (8, y), 200 wide, that takes the tab.
inline TMemo* Notatka(TWinControl* rodzic, const char* nazwa, int y, int wysokosc) {
  auto* m = new TMemo(rodzic);
  m->SetName(nazwa);
  m->SetParent(rodzic);
  m->SetBounds(8, y, 200, wysokosc);
  m->SetTabStop(true);
  return m;
}

// The commands of the bar: each named and titled as given, with its key.
inline void DodajPolecenia(TMStatusButtonBar* pasek, std::initializer_list<std::pair<const char*, WORD>> polecenia) {
  for (auto [nazwa, klawisz] : polecenia) {
    TMStatusButton* b = pasek->GetButtons()->Add();
    b->SetName(nazwa);
    b->SetText(nazwa);
    b->SetShortCut(klawisz);
  }
}

// The window shown on a panel of its own at (x, y) of the dialog, 240 x 40.
template <class TOkno>
TOkno* Osadz(TWinControl* dialog, TOkno* okno, int x, int y) {
  auto* panel = new TPanel(dialog);
  panel->SetParent(dialog);
  panel->SetBounds(x, y, 240, 40);
  okno->SetParent(panel);
  okno->SetBounds(0, 0, 240, 40);
  okno->Show();
  return okno;
}

// A window of the base TBaza for embedding: one field that shows wartosc,
// stores it back and is committed when it is left.
template <class TBaza>
class TOsadzonePole : public TBaza {
public:
  TOsadzonePole(TComponent* owner, std::string& wartosc, const char* nazwa) : TBaza(owner), wartosc_(wartosc) {
    Pole = EdycjaZatwierdzana(this, nazwa, 4);
  }
  void DaneDoKontrolki(TControl* k) override {
    if (k == Pole)
      Pole->SetText(wartosc_);
    else
      TBaza::DaneDoKontrolki(k);
  }
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k == Pole)
      wartosc_ = Pole->GetText();
    else
      TBaza::KontrolkaDoDanych(k);
  }
  TEdit* Pole;

protected:
  std::string& wartosc_;
};

// The dialog TOkno made on the fixture's value osadzone, shown, its controls
// filled and the field pierwsza of it focused.
template <class TOkno>
class DialogTest : public UiTest {
protected:
  void Otworz(TEdit* TOkno::*pierwsza) {
    okno = std::make_unique<TOkno>(nullptr, osadzone);
    okno->Show();
    okno->OdswiezKontrolki();
    (okno.get()->*pierwsza)->SetFocus();
    Application->ProcessMessages();
  }
  void TearDown() override {
    okno.reset();
    UiTest::TearDown();
  }
  void Klawisz(WORD k, TShiftState s = TShiftState()) { PressKey(okno.get(), k, s); }
  TWinControl* Aktywna() { return okno->GetActiveControl(); }

  std::string osadzone;
  std::unique_ptr<TOkno> okno;
};

}  // namespace trvtest
