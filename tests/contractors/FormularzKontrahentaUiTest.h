#pragma once
// The fixture of the contractor form's tests: the shops' database of
// SklepyUiTest, the contractor element and its form shown over a contractor,
// and the person's input into the form's controls as their events pass it on.
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvkont.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "tests/contractors/SklepyUiTest.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>

namespace trvtest {

class FormularzKontrahentaUiTest : public SklepyUiTest {
protected:
  // The form and then the element go.
  void Zamknij() {
    f.reset();
    k.reset();
  }
  // The form over contractor id (-1: a new one), shown.
  TFmTRVFormularzKontrahenta* Otworz(int id) {
    f.reset();
    if (id < 0)
      k->Nowy();
    else
      k->Wczytaj(id);
    f = std::make_unique<TFmTRVFormularzKontrahenta>(nullptr, k.get());
    f->OdswiezKontrolki();
    f->Show();
    return f.get();
  }
  // Types a text into an edit and leaves it.
  void Wpisz(TEdit* e, const std::string& tekst) {
    e->SetText(tekst);
    if (e->OnExit) e->OnExit(e);
  }
  // A value typed into a single-field editor and accepted, as its cell editor does.
  void Wpisz(TMEditor* e, const std::string& tekst) { e->OnAcceptText(e, 0, 0, tekst, -1); }
  void Wybierz(TTRVComboBox* c, int i) {
    c->SetItemIndex(i);
    if (c->OnCloseUp) c->OnCloseUp(c);
  }
  void Zaznacz(TCheckBox* c, bool b) {
    c->SetChecked(b);
    if (c->OnClick) c->OnClick(c);
  }
  TMStatusButton* Przycisk(const char* nazwa) { return f->StatBar->FindButton(nazwa); }
  // The contractor's description of that meaning, as stored.
  std::string Opis(int id, int znaczenie) {
    return Wiersze("select Tekst from KontrOpis where KontrId = " + std::to_string(id) +
                   " and Znaczenie = " + std::to_string(znaczenie));
  }

  TDataModulePtr<TDmTRVKontrahent> k;
  std::unique_ptr<TFmTRVFormularzKontrahenta> f;
};

}  // namespace trvtest
