/*
 * Keeps a scrolling column of parameter rows and fills it from a goods item's parameters. The
 * Dodaj methods create a row, stack it under the previous one and record it in Ramki, whose order
 * is the order on screen; UlozParametry then gives the rows a common caption column and value
 * width, and OdswiezParametry loads the values. Rows leave Ramki through their own destructors.
 * The free functions at the end compare the panel with a parameter list and add a row after making
 * the item's value one that the row can offer.
 */
#include "goods/classification/Ftrvpars.h"

#include "controls/Trvcbox.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvparf.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ScrollBox.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <algorithm>

TFmTRVParametry::TFmTRVParametry(TComponent* owner) : TFmTRVWDBase(owner) {
  SetName("FmTRVParametry");
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SBox = new TScrollBox(this);
  SBox->SetName("SBox");
  SBox->SetParent(this);
  SBox->SetBorderStyle(bsNone);
  SBox->SetAlign(alClient);
  OnResize = [this](TObject* s) { FormResize(s); };
}

// The rows go first, while Ramki still exists: their destructors call UsunZListy, which couldn't
// work on a vector already destroyed.
TFmTRVParametry::~TFmTRVParametry() { UsunWszystkie(); }

void TFmTRVParametry::UsunZListy(TFmTRVParametr* ramka) {
  // Only the pointer is compared, so this works for a row in the middle of its destruction; one
  // that isn't listed changes nothing.
  Ramki.erase(std::remove(Ramki.begin(), Ramki.end(), ramka), Ramki.end());
}

void TFmTRVParametry::Dodaj(TFmTRVParametr* ramka) {
  // The scroll range isn't recalculated while the row is being placed, and it is switched on again
  // on both ways out.
  SBox->DisableAutoRange();
  try {
    ramka->SetParent(SBox);
    if (Ramki.empty()) {
      ramka->SetBounds(0, 0, ramka->GetWidth(), ramka->GetHeight());
    } else {
      TFmTRVParametr* ostatnia = Ramki.back();
      // The place is counted from the last row's current top, so it also holds when the box is
      // scrolled.
      ramka->SetBounds(ostatnia->GetLeft(), ostatnia->GetTop() + ostatnia->GetHeight(), ramka->GetWidth(),
                       ramka->GetHeight());
    }
    ramka->Show();
  } catch (...) {
    SBox->EnableAutoRange();
    // The row is recorded even when placing it failed, so that UsunWszystkie can still find and
    // delete it.
    Ramki.push_back(ramka);
    throw;
  }
  SBox->EnableAutoRange();
  Ramki.push_back(ramka);
}

void TFmTRVParametry::DodajParametrLista(int parId, const AnsiString& nazwa, TStringList* teksty,
                                         TVelListOfIntegers* wartosci) {
  auto* r = new TFmTRVParametrLista(this, nazwa, parId, this);
  // The shorter list decides and a null list counts as empty, so each combo item has a value
  // number at the same position.
  const int n = std::min(teksty ? teksty->GetCount() : 0, wartosci ? wartosci->GetCount() : 0);
  for (int i = 0; i < n; ++i) {
    r->CbWartosc->GetItems()->Add(teksty->Get(i));
    r->Wartosci.Add(wartosci->GetValues(i));
  }
  Dodaj(r);
}

void TFmTRVParametry::DodajParametrZakres(int parId, const AnsiString& nazwa, int wartMin, int wartMax) {
  auto* r = new TFmTRVParametrZakres(this, nazwa, parId, this);
  r->WartMin = wartMin;
  r->WartMax = wartMax;
  Dodaj(r);
}

void TFmTRVParametry::DodajParametrFiltr(int parId, const AnsiString& nazwa) {
  Dodaj(new TFmTRVParametrFiltr(this, nazwa, parId, this));
}

// Deleting a row makes its destructor take it off Ramki, and this is what ends the loop. The box
// then returns to the top for the next set of rows.
void TFmTRVParametry::UsunWszystkie() {
  while (!Ramki.empty()) delete Ramki.back();
  SBox->SetVertPosition(0);
}

TFmTRVParametr* TFmTRVParametry::GetParametr(int i) const {
  return i < 0 || i >= GetIlosc() ? nullptr : Ramki[static_cast<size_t>(i)];
}

int TFmTRVParametry::IndeksAktywnego() {
  TWinControl* aktywna = GetAktywnaKontrolka();
  if (!aktywna) return -1;
  for (int i = 0; i < GetIlosc(); ++i) {
    TWinControl* k = Ramki[static_cast<size_t>(i)]->GetKontrolke();
    // The focus may be on a child window inside the value control, which still counts as that row.
    if (k == aktywna || k->ContainsControl(aktywna)) return i;
  }
  return -1;
}

void TFmTRVParametry::PokazParametr(int i) {
  if (Ramki.empty()) return;
  // An index beyond either end shows the nearest row; an empty panel was already turned away
  // above.
  i = std::clamp(i, 0, GetIlosc() - 1);
  TFmTRVParametr* r = Ramki[static_cast<size_t>(i)];
  AktywujKontrolke(r->GetKontrolke());
  SBox->ScrollInView(r);
}

void TFmTRVParametry::UlozParametry(bool zLiterami) {
  const int w = SBox->GetClientWidth();
  std::vector<int> opisy;
  for (TFmTRVParametr* r : Ramki) {
    r->SetVisible(false);
    // The widths are collected for all rows before any is placed, because the longest caption sets
    // the column for the whole panel.
    opisy.push_back(r->SzerokoscOpisu());
  }
  for (size_t i = 0; i < Ramki.size(); ++i) {
    TFmTRVParametr* r = Ramki[i];
    if (zLiterami) {
      // Only the first 26 rows get a letter, A to Z; later ones keep the indent but show none.
      const bool litera = i < 26;
      r->LblNr->SetCaption(litera ? AnsiString(1, static_cast<char>('A' + i)) : AnsiString());
      r->LblNr->SetVisible(litera);
      r->LblOpis->SetLeft(24);
      // The caption starts at 24 instead of 4, so it needs 20 pixels more.
      opisy[i] += 20;
    } else {
      r->LblNr->SetCaption("");
      r->LblNr->SetVisible(false);
      r->LblOpis->SetLeft(4);
    }
  }
  int k = opisy.empty() ? 0 : *std::max_element(opisy.begin(), opisy.end());
  const int wPrim = w - GetSystemMetrics(SM_CXVSCROLL) - 5;
  // Room is kept for a scroll bar, and the value column gets 100 to 300 pixels. With wPrim 378 and
  // a longest caption of 120 it gets 258; with wPrim 578 it stops at 300. When space is short the
  // captions give way: with wPrim 200 and a caption of 150, v is 100 and k drops to 100.
  const int v = std::clamp(wPrim - k, 100, 300);
  if (wPrim - v < k) k = std::max(0, wPrim - v);
  const int wartosc = std::min(wPrim - k, v);
  for (TFmTRVParametr* r : Ramki) {
    r->SetWidth(wPrim);
    r->UstawKolumny(k, wartosc);
    r->SetVisible(true);
  }
}

void TFmTRVParametry::OdswiezParametry() {
  for (TFmTRVParametr* r : Ramki) r->DaneDoKontrolki(r->GetKontrolke());
}

void TFmTRVParametry::FormResize(TObject*) { UlozParametry(false); }

bool CzyParametryListy(TFmTRVParametry* panel, TDmTRVListaParametrow* parametry) {
  // The rows match only with the same count and the same ids in the same order. The check moves
  // the list's current position, which callers must not expect to be kept.
  if (panel->GetIlosc() != parametry->GetIlosc()) return false;
  for (int i = 0; i < parametry->GetIlosc(); ++i) {
    parametry->UstawIndeks(i);
    if (panel->GetParametr(i)->ParId != parametry->GetId()) return false;
  }
  return true;
}

void DodajParametrTowaru(TFmTRVParametry* panel, TDmTRVListaParametrow* parametry, TDmTRVTowar* towar) {
  const int parId = parametry->GetId();
  const AnsiString nazwa = Trim(parametry->GetNazwa());
  int w = 0;
  // The item's own value comes first; the parameter's default is used only when the item has none.
  if (!towar->ZnajdzWartoscParametru(parId, w)) w = parametry->Query->FieldByName("WartDom")->GetAsInteger();
  if (parametry->CzyZakres()) {
    const int wMin = parametry->GetWartMin();
    const int wMax = std::max(wMin, parametry->GetWartMax());
    w = std::clamp(w, wMin, wMax);
    // The corrected value is written to the item before the row is made: 12 in a range of 1..10
    // becomes 10 in the item too. A maximum below the minimum is raised to it first.
    towar->SetWartoscParametru(parId, w);
    panel->DodajParametrZakres(parId, nazwa, wMin, wMax);
    return;
  }
  TStringList teksty;
  TVelListOfIntegers wartosci;
  // The call may replace w with an offered value, so w is stored in the item only afterwards.
  OferowaneWartosci(static_cast<TDmTRVParametr*>(parametry->ElementBiezacy()), teksty, wartosci, w);
  towar->SetWartoscParametru(parId, w);
  panel->DodajParametrLista(parId, nazwa, &teksty, &wartosci);
}

void OferowaneWartosci(TDmTRVParametr* p, TStringList& teksty, TVelListOfIntegers& wartosci, int& wartosc) {
  bool jest = false;
  int najmniejsza = 0;
  for (int i = 0; i < p->IleWartosci(); ++i) {
    const int v = p->GetWartosc(i);
    bool powtorzona = false;
    // A repeated value is offered once, with the text of its first occurrence.
    for (int k = 0; k < wartosci.GetCount() && !powtorzona; ++k) powtorzona = wartosci.GetValues(k) == v;
    if (powtorzona) continue;
    najmniejsza = wartosci.GetCount() == 0 ? v : std::min(najmniejsza, v);
    if (v == wartosc) jest = true;
    teksty.Add(p->GetTekstWartosci(i));
    wartosci.Add(v);
  }
  // A value that isn't offered gives way to the smallest one: 5, 3, 5, 8 with wartosc 7 offers 5,
  // 3, 8 and sets wartosc to 3. With no values at all wartosc stays as it came.
  if (wartosci.GetCount() > 0 && !jest) wartosc = najmniejsza;
}
