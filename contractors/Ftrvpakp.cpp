/*
 * Builds a column of labelled drop-down lists inside a host panel, one per parameter, over a set
 * of integer ids that the callbacks supply and receive. Zbuduj fills Wartosci and Listy in the
 * same order, so one index links a list to its parameter. DaneDoKontrolki turns the ids into a
 * selection, and KontrolkaDoDanych turns a selection back into ids. Both find the list through
 * IndeksKontrolki, which matches nothing until Zbuduj has finished.
 */
#include "contractors/Ftrvpakp.h"

#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "framework/Utrvform.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>

TFmTRVParametryKth::TFmTRVParametryKth(TComponent* owner, TPanel* panel, TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj)
    : TFmTRVWDBase(owner) {
  SetName("FmTRVParametryKth");
  SetBorderStyle(bsNone);
  Parametry = MakeDataModule<TDmTRVListaKthParam>(nullptr, wykazy, rodzaj, false);
  SBox = NowyPanel(this, this, "SBox", alClient, bvNone);
  SetParent(panel);
  SetAlign(alClient);
  GetFont()->Assign(panel->GetFont());
  SetVisible(true);
}

TFmTRVParametryKth::~TFmTRVParametryKth() { Wyczysc(); }

void TFmTRVParametryKth::Wyczysc() {
  // Lowered before the controls go, so a handler running during the deletes gets index -1 instead
  // of reaching into half-emptied vectors.
  Zbudowany = false;
  while (!Listy.empty()) {
    delete Listy.back();
    Listy.pop_back();
  }
  while (!Etykiety.empty()) {
    delete Etykiety.back();
    Etykiety.pop_back();
  }
  Wartosci.clear();
  Parametry->OtworzPusta();
}

void TFmTRVParametryKth::Zbuduj() {
  Wyczysc();
  Parametry->UstawSortowanie("Kolejnosc");
  Parametry->UstawRosnaco(true);
  Parametry->Odswiez();
  PobierzParametryKth(Parametry.get(), Wartosci);
  const int ile = static_cast<int>(Wartosci.size());
  int w = 0;
  for (int k = 0; k < ile; ++k) {
    auto* etykieta = new TLabel(this);
    etykieta->SetParent(SBox);
    etykieta->SetAutoSize(true);
    etykieta->SetCaption(Wartosci[k].Nazwa);
    etykieta->SetLeft(8);
    etykieta->SetTop(24 * k + 4);
    // Tracks the widest caption; the parent and caption are set first because the automatic width
    // depends on them.
    w = std::max(w, etykieta->GetWidth());
    Etykiety.push_back(etykieta);
  }
  // Shares the width left beside a scroll bar between labels (w) and lists (c). With a = 400 and w
  // = 120, c is 276. With a = 180, c is raised to 100 and w shrinks to 76. With a = 90, w would be
  // -14, so it becomes 0 and c drops to 86.
  const int a = SBox->GetClientWidth() - (GetSystemMetrics(SM_CXVSCROLL) + 12);
  int c = std::clamp(a - (w + 4), 100, 300);
  if (a - (c + 4) < w) w = a - (c + 4);
  if (w < 0) w = 0;
  if (a - (w + 4) < c) c = a - (w + 4);
  for (int k = 0; k < ile; ++k) {
    auto* lista = new TTRVComboBox(this);
    lista->SetParent(SBox);
    lista->SetStyle(csDropDownList);
    lista->SetBounds(w + 12, 24 * k, c, lista->GetHeight());
    for (const AnsiString& t : Wartosci[k].TekstyWartosci) lista->GetItems()->Add(t);
    lista->SetShowLongTextAsHint(true);
    lista->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    // Leaving the list also reports the change, which covers a choice made from the keyboard
    // without opening it.
    lista->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    Listy.push_back(lista);
  }
  Zbudowany = true;
}

void TFmTRVParametryKth::UstawOnUstawWartosci(TTRVWartosciKthEvent zdarzenie) {
  // Compared before the move overwrites the old handler. Only gaining or losing a handler affects
  // whether the lists are enabled, so swapping one for another needs no refresh.
  const bool zmiana = static_cast<bool>(zdarzenie) != static_cast<bool>(OnUstawWartosci);
  OnUstawWartosci = std::move(zdarzenie);
  if (zmiana) OdswiezKontrolki();
}

void TFmTRVParametryKth::Pobierz(TVelSetOfIntegers& wartosci) {
  // Without a handler the caller gets an empty set, not its earlier contents.
  wartosci.Clear();
  if (OnPobierzWartosci) OnPobierzWartosci(this, &wartosci);
}

// A parameter is missing when none of its ids is in the set, so one that offers no values counts
// as missing too. Before building, or without a source of values, the answer is false.
bool TFmTRVParametryKth::CzyBrakujeWartosci() {
  if (!Zbudowany || !OnPobierzWartosci) return false;
  TVelSetOfIntegers wartosci(100);
  Pobierz(wartosci);
  const int ile = std::min(static_cast<int>(Listy.size()), static_cast<int>(Wartosci.size()));
  for (int k = 0; k < ile; ++k) {
    const auto& idy = Wartosci[k].IdyWartosci;
    const int n = std::min(static_cast<int>(idy.size()), Listy[k]->GetItems()->GetCount());
    bool jest = false;
    for (int j = 0; j < n && !jest; ++j) jest = wartosci.Contains(idy[j]);
    if (!jest) return true;
  }
  return false;
}

int TFmTRVParametryKth::IndeksKontrolki(TControl* kontrolka) {
  if (!Zbudowany) return -1;
  const auto it = std::find(Listy.begin(), Listy.end(), kontrolka);
  return it == Listy.end() ? -1 : static_cast<int>(it - Listy.begin());
}

void TFmTRVParametryKth::DaneDoKontrolki(TControl* kontrolka) {
  const int k = IndeksKontrolki(kontrolka);
  if (k >= 0 && k < static_cast<int>(Wartosci.size())) {
    TVelSetOfIntegers wartosci(100);
    Pobierz(wartosci);
    TTRVComboBox* lista = Listy[k];
    const auto& idy = Wartosci[k].IdyWartosci;
    const int n = std::min(static_cast<int>(idy.size()), lista->GetItems()->GetCount());
    int indeks = -1;
    // The first match wins: ids 4, 7, 9 and a set of 7 and 12 give index 1. No match leaves -1, an
    // empty selection.
    for (int j = 0; j < n && indeks < 0; ++j)
      if (wartosci.Contains(idy[j])) indeks = j;
    lista->SetItemIndex(indeks);
    lista->SetEnabled(OnPobierzWartosci && OnUstawWartosci);
  }
  TFmTRVWDBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVParametryKth::KontrolkaDoDanych(TWinControl* kontrolka) {
  const int k = IndeksKontrolki(kontrolka);
  if (k >= 0 && k < static_cast<int>(Wartosci.size()) && OnPobierzWartosci && OnUstawWartosci) {
    TVelSetOfIntegers wartosci(100);
    Pobierz(wartosci);
    TTRVComboBox* lista = Listy[k];
    const auto& idy = Wartosci[k].IdyWartosci;
    const int n = std::min(static_cast<int>(idy.size()), lista->GetItems()->GetCount());
    const int wybrany = lista->GetItemIndex();
    // Only this parameter's ids are touched. With ids 4, 7, 9, index 2 chosen and a set of 7 and
    // 12, the result is 9 and 12. With nothing selected, all three ids are removed.
    for (int j = 0; j < n; ++j) {
      if (j == wybrany)
        wartosci.Add(idy[j]);
      else
        wartosci.Remove(idy[j]);
    }
    // The set is local, so the handler must copy what it wants to keep.
    OnUstawWartosci(this, &wartosci);
  }
  TFmTRVWDBase::KontrolkaDoDanych(kontrolka);
}

bool CzyZapisacNiekompletneParametry(TFmTRVParametryKth* parametry, bool sklep) {
  // The null test precedes the call, and the user is asked only when a shop has a gap.
  if (!sklep || !parametry || !parametry->CzyBrakujeWartosci()) return true;
  // "No" is the default button, so a plain Enter does not continue.
  return Application->MessageBox(
             "Nie dla wszystkich parametrów sklepu jest wybrana jakaś wartość.\r\nCzy kontynuować ?",
             "Niekompletne parametry sklepu", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
