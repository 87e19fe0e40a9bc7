#pragma once
// The person's turns in the windows of an export run, shared by the tests of
// the export and of every edition: the source question, the suppliers' list,
// the marks of the unpaid window and its printout, "Przerwij" on the progress.
#include "context/Dwykazy.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Velgrid.h"
#include "exchange/print/Dtrvdruk.h"
#include "export/Ftrvdsrc.h"
#include "export/Ftrvlifk.h"
#include "export/Orxkwoty.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mthread.h"
#include "qx7print/Mprinter.h"
#include "tests/export/WydrukTestSupport.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trvtest {

// "Przerwij" pressed on every progress window shown, as its button takes it.
inline void NacisnijPrzerwij() {
  for (int i = 0; i < Screen->GetFormCount(); ++i)
    if (auto* p = dynamic_cast<TFmTRVProgress*>(Screen->GetForms(i))) {
      p->Przerwano = true;
      p->Thread->SetAlive(false);
    }
}

// The progress window as on a fresh start of the program: the delay of an
// installation without "ProgressDelay", read again, and no window closed before.
inline void PostepJakPoUruchomieniu() {
  TRegistry r;
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  if (r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", false)) r.DeleteValue("ProgressDelay");
  OpoznieniePostepu = -1;
  CzasZamknieciaPostepu = 0;
}

// The source question: replicas or own documents, then OK.
inline void NaPytanieOZrodlo(UiScript& script, bool repliki) {
  script.OnModal([repliki](TCustomForm* okno) {
    auto* z = dynamic_cast<TFmTRVZrodloDokumentow*>(okno);
    ASSERT_NE(z, nullptr);
    Click(repliki ? static_cast<TControl*>(z->RbRepliki) : z->RbWlasne);
    PressKey(z, VK_F2);
  });
}

// The suppliers' list: the supplier's row (F2), or "Wszyscy kontrahenci"
// (F3) for kontrId < 0.
inline void WybierzWWykazieDostawcow(TFmTRVWykazKontrahentow* w, int kontrId) {
  if (kontrId < 0) {
    PressKey(w, VK_F3);
    return;
  }
  ASSERT_TRUE(w->Lista->Znajdz(kontrId, -1));
  PressKey(w, VK_F2);
}
inline void NaWykazDostawcow(UiScript& script, int kontrId) {
  script.OnModal([kontrId](TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazKontrahentow*>(okno);
    ASSERT_NE(w, nullptr);
    WybierzWWykazieDostawcow(w, kontrId);
  });
}

// The ids of the unpaid window's rows.
inline std::set<int> IdyWierszy(TFmTRVWykazFakturNierozliczonychFK* w) {
  std::set<int> k;
  for (int i = 0; i < w->Lista->GetIlosc(); ++i) {
    w->Lista->UstawIndeks(i);
    k.insert(w->Lista->GetId());
  }
  return k;
}

// Clicks the check boxes of the unpaid window's rows with the keys (k1, id).
inline void ZaznaczKlucze(TFmTRVWykazFakturNierozliczonychFK* w, const std::vector<std::pair<int, int>>& klucze) {
  for (auto [k1, id] : klucze) {
    ASSERT_TRUE(w->Lista->Znajdz(id, k1)) << id;
    const TRect r = w->GrDane->CellRect(0, w->Lista->GetIndeks());
    ClickAt(w->GrDane, r.Left + 8, (r.Top + r.Bottom) / 2);
  }
}
// The same for the rows of the own documents with the ids.
inline void ZaznaczIdy(TFmTRVWykazFakturNierozliczonychFK* w, const std::vector<int>& ids) {
  std::vector<std::pair<int, int>> klucze;
  for (int id : ids) klucze.push_back({-1, id});
  ZaznaczKlucze(w, klucze);
}

// Every visible control of the panel lies above the command bar.
inline void NadPaskiemPolecen(TWinControl* panel) {
  for (int i = 0; i < panel->GetControlCount(); ++i) {
    TControl* c = panel->GetControls(i);
    if (c->GetVisible()) {
      EXPECT_LE(c->GetTop() + c->GetHeight(), panel->GetClientHeight()) << c->GetName();
    }
  }
}

// The text of a grid's cell in the column named kolumna; brak without
// such a column.
inline std::string KomorkaSiatki(TMTextGrid* g, const std::string& kolumna, int wiersz, const std::string& brak) {
  TMCustomHeader* h = g->GetHeader();
  for (int c = 0; c < h->GetActiveSectionCount(); ++c)
    if (h->GetActiveSections(c)->GetName() == kolumna) {
      AnsiString t;
      g->DoGetText(c, wiersz, t);
      return t;
    }
  return brak;
}

// Types an amount into "Wypłacić" of a row of the amounts dialog as a
// person does: any key takes the selection to the column, Enter opens the
// editor, Enter again commits it.
inline void WpiszKwote(TORXZmianaKwot* d, int wiersz, const std::string& tekst) {
  d->DokGrid->SetFocus();
  d->DokGrid->SetSelRow(wiersz);
  PressKey(d->DokGrid, VK_HOME);
  PressKey(d->DokGrid, VK_RETURN);
  ASSERT_TRUE(d->DokGrid->GetEditorMode());
  PressKey(d->DokGrid, 'A', TShiftState{ssCtrl});
  TypeText(d->DokGrid, tekst);
  PressKey(d->DokGrid, VK_RETURN);
}

// "Drukuj" (F4) in the unpaid window: "Wydruk wg szablonu" from the menu,
// the question of the marked rows answered with odpowiedz, the preview's
// images kept in obrazy and the preview closed; then Esc leaves the window.
inline void DrukujWgSzablonu(UiScript& script, TFmTRVWykazFakturNierozliczonychFK* w, int odpowiedz,
                             TDmTRVWDWykazy* wykazy, std::vector<Obraz>& obrazy) {
  script.ChoosePopup("Wydruk wg &szablonu");
  script.AnswerBox(odpowiedz);
  script.OnModal([wykazy, &obrazy](TCustomForm* p) {
    auto* podglad = dynamic_cast<TMPrintPreview*>(p);
    ASSERT_NE(podglad, nullptr);
    obrazy = Obrazy(wykazy->GetDrukarka()->Drukarka->GetDocument());
    Click(podglad->BtnZamknij);
  });
  PressKey(w, VK_F4);
  PressKey(w, VK_ESCAPE);
}

}  // namespace trvtest
