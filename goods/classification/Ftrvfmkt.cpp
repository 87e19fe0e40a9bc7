/*
 * Edits a goods category: its name, its ordered parameters with their default values, and the
 * settings used when goods cards are created for an article. The category's own parameter list is
 * the shared state; the panel and the size combo are views of it, matched to it by position.
 * Commands of the list bar change that list first, then refresh the panel through DaneDoKontrolki
 * and call UstawStan. Changes stay in the category object until ZapiszElement, which also rebuilds
 * the parameter values if the parameters were altered.
 */
#include "goods/classification/Ftrvfmkt.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvpsdl.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <string>
#include <vector>

namespace {

// Number of the setting that turns on the articles' section: any value other than 0 shows it.
constexpr int UstawienieArtykuly = 59;

}  // namespace

TFmTRVFormularzKategorii::TFmTRVFormularzKategorii(TComponent* owner, TDmTRVKategoria* kategoria)
    : TFmTRVFormularzNazwany(owner, kategoria, "Kategoria", 18) {
  SetName("FmTRVFormularzKategorii");
  SetClientWidth(560);

  TMStatusButton* parametry = StatBar->GetButtons()->Add();
  parametry->SetName("Parametry");
  parametry->SetText("Wykaz wszystkich parametrów");
  parametry->SetShortCut(ShortCut(VK_F5, {}));

  // The list offered by "Dodaj". After each refresh its handler takes out the parameters the
  // category already has, so they cannot be picked twice.
  WszystkieParametry = CreateDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, false);
  WszystkieParametry->FiltrKatId = -1;
  WszystkieParametry->FiltrKategoriiDozwolony = false;
  WszystkieParametry->UstawSortowanie("Nazwa");
  WszystkieParametry->UstawRosnaco(true);
  WszystkieParametry->OnPoOdswiezeniu = [this](TDmTRVListaElementow* l, bool pelne) { PominParametryKategorii(l, pelne); };

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 48, 10);
  EdNazwa = new TEdit(this);
  EdNazwa->SetName("EdNazwa");
  EdNazwa->SetParent(this);
  EdNazwa->SetBounds(120, 8, 300, 21);
  EdNazwa->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblParametry = NowaEtykieta(this, this, "LblParametry", "Parametry:", 48, 40);
  NowaEtykieta(this, this, "LblParDom1", "(wartości", 48, 56);
  NowaEtykieta(this, this, "LblParDom2", "domyślne)", 48, 72);

  PanWartosci = new TPanel(this);
  PanWartosci->SetName("PanWartosci");
  PanWartosci->SetParent(this);
  PanWartosci->SetBounds(120, 36, 432, 190);
  PanWartosci->SetBevelOuter(bvLowered);
  PanWartosci->SetCaption("");
  SBarLista = NowyPasekPanelu(this, PanWartosci, "SBarLista", &TFmTRVFormularzKategorii::SBarListaButtonClick);
  // Przesun has no shortcut and only explains the keys; the moving itself is done by WGore and
  // WDol through Shift+Up and Shift+Down.
  SBarLista->GetButtons()->AddRows({{"Dodaj", "Dodaj", ShortCut(VK_INSERT, {ssCtrl}), "", true},
                                    {"Usun", "Usuń", ShortCut(VK_DELETE, {ssCtrl}), "", true},
                                    {"Przesun", "Zmiana kolejności", 0, "Shift+Strzałki", true},
                                    {"WGore", "WGore", ShortCut(VK_UP, {ssShift}), "", false},
                                    {"WDol", "WDol", ShortCut(VK_DOWN, {ssShift}), "", false}});
  PanelParametrow = new TFmTRVParametry(this);
  PanelParametrow->SetParent(PanWartosci);
  PanelParametrow->SetAlign(alClient);
  PanelParametrow->Show();

  LblDlaArtykulu = NowaEtykieta(this, this, "LblDlaArtykulu", "Używane przy automatycznym zakładaniu kart towarów (rozmiarów) dla artykułu:", 8, 236);
  LblParRozmiar = NowaEtykieta(this, this, "LblParRozmiar", "Rozmiarem jest ten parametr:", 8, 262);
  CbParRozmiar = new TTRVComboBox(this);
  CbParRozmiar->SetName("CbParRozmiar");
  CbParRozmiar->SetParent(this);
  CbParRozmiar->SetBounds(320, 258, 232, 22);
  CbParRozmiar->GetItems()->Clear();
  CbParRozmiar->OnDropDown = [this](TObject* s) { CbParRozmiarDropDown(s); };
  CbParRozmiar->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  // Closing the drop-down writes the choice at once, without waiting for the focus to leave the
  // combo.
  CbParRozmiar->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  LblFormatKodu = NowaEtykieta(this, this, "LblFormatKodu", "Format kodu przy zakładaniu rozmiarów artykułu:", 8, 290);
  EdFormatKodu = new TEdit(this);
  EdFormatKodu->SetName("EdFormatKodu");
  EdFormatKodu->SetParent(this);
  EdFormatKodu->SetBounds(320, 286, 232, 21);
  EdFormatKodu->SetMaxLength(20);
  EdFormatKodu->GetFont()->SetName("Courier New");
  EdFormatKodu->GetFont()->SetPitch(fpFixed);
  EdFormatKodu->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };

  LblOpisTytul = NowaEtykieta(this, this, "LblOpisTytul", "Przykłady, czego można użyć w formacie kodu:", 8, 316);
  // These lines are only displayed; the form does not interpret the format and passes the entered
  // text to UstawFormatKodu.
  const char* const opisy[] = {
      "AAAA, BBB itd. - liczbowa wartość pierwszego, drugiego itd. parametru",
      "!!!!! - licznik artykułów dla jednego producenta",
      "@@@@ - kod producenta towaru (tylko dla kodu producenta składającego się z cyfr)",
      "$$$$$ - id artykułu (sposób na użycie w kodzie unikalnej liczby, wspólnej dla artykułu)",
      "# - cyfra kontrolna EAN (dozwolona tylko jako ostatni znak formatu 13-to znakowego)",
      "220001 - stałe cyfry przepisywane w tym miejscu do kodu."};
  // The count of six is repeated in the two lists of labels and in the stacking loop below, so
  // another hint line has to be added in all of them.
  for (int i = 0; i < 6; ++i)
    LblOpis[i] = NowaEtykieta(this, this, ("LblOpis" + std::to_string(i)).c_str(), opisy[i], 16, 334 + 16 * i);
  LblOpisFinito1 = NowaEtykieta(this, this, "LblOpisFinito1", "Uwaga dot. użycia liter i znaków @, $: jeśli liczba dłuższa niż ciąg znaków w formacie", 8, 434);
  LblOpisFinito2 = NowaEtykieta(this, this, "LblOpisFinito2", "to brane są ostatnie jej cyfry. Jeśli jest krótsza, to jest uzupełniana od lewej zerami.", 8, 450);
  for (TLabel* l : {LblOpisTytul, LblOpis[0], LblOpis[1], LblOpis[2], LblOpis[3], LblOpis[4], LblOpis[5],
                    LblOpisFinito1, LblOpisFinito2})
    l->GetFont()->SetStyle({fsItalic});

  CzyArtykuly = Wykazy->GetParam(UstawienieArtykuly, true)->GetAsInteger() != 0;
  for (TControl* c : std::initializer_list<TControl*>{
           LblDlaArtykulu, LblParRozmiar, CbParRozmiar, LblFormatKodu, EdFormatKodu, LblOpisTytul, LblOpis[0],
           LblOpis[1], LblOpis[2], LblOpis[3], LblOpis[4], LblOpis[5], LblOpisFinito1, LblOpisFinito2})
    c->SetVisible(CzyArtykuly);
  SetHeight(CzyArtykuly ? 480 : 280);
  // The articles' section from the command bar up; the panel takes the rest.
  int y = GetClientHeight() - StatBar->GetHeight() - 4;
  if (CzyArtykuly) {
    // Moves up first and places the control after, so odstep is the height reserved for that
    // control and the calls must run from the bottom up. Starting from y = 400, LblOpisFinito2
    // lands at 384, LblOpisFinito1 at 369, LblOpis[0] at 279 and LblDlaArtykulu at 192.
    auto nad = [&y](TControl* c, int odstep) {
      y -= odstep;
      c->SetTop(y);
    };
    nad(LblOpisFinito2, 16);
    nad(LblOpisFinito1, 15);
    for (int i = 5; i >= 0; --i) nad(LblOpis[i], 15);
    nad(LblOpisTytul, 17);
    nad(EdFormatKodu, 25);
    // The label is set 3 lower than its field to level the texts; y itself does not move.
    LblFormatKodu->SetTop(y + 3);
    nad(CbParRozmiar, 25);
    LblParRozmiar->SetTop(y + 3);
    nad(LblDlaArtykulu, 20);
  }
  // The panel ends 4 above the articles' section, or above the space left over the command bar
  // when the section is hidden. With y = 192 and a top of 36 its height is 152.
  PanWartosci->SetHeight(y - 4 - PanWartosci->GetTop());
}

// The panel is deleted while the form and its category are still whole, because its handlers call
// back into both. The cleared pointer is what UstawStan tests.
TFmTRVFormularzKategorii::~TFmTRVFormularzKategorii() {
  delete PanelParametrow;
  PanelParametrow = nullptr;
  FreeDataModule(WszystkieParametry);
}

TDmTRVKategoria* TFmTRVFormularzKategorii::GetKategoria() const { return static_cast<TDmTRVKategoria*>(Element); }

// Editing depends on the user's right, not on the category. Without it the form still opens, but
// the changing paths below do nothing.
bool TFmTRVFormularzKategorii::CzyEdycja() { return Wykazy->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji); }

void TFmTRVFormularzKategorii::UstawTytul() {
  if (Element->CzyNowy())
    SetCaption("Nowa kategoria");
  else
    SetCaption("Kategoria [" + std::to_string(Element->GetId()) + "]");
}

// ---------------------------------------------------------------- controls and data

void TFmTRVFormularzKategorii::OdswiezListeRozmiarow() {
  TDmTRVListaParametrow* l = GetKategoria()->GetListaParametrow();
  TStrings* pozycje = CbParRozmiar->GetItems();
  int n = 0;
  for (int i = 0; i < l->GetIlosc(); ++i) {
    l->UstawIndeks(i);
    if (l->CzyZakres()) continue;
    const AnsiString nazwa = l->GetNazwa();
    if (n < pozycje->GetCount()) {
      if (pozycje->Get(n) != nazwa) {
        // Replacing an item can lose the selection, so it is put back by position, not by name.
        const int wybrana = CbParRozmiar->GetItemIndex();
        pozycje->Delete(n);
        pozycje->Insert(n, nazwa);
        CbParRozmiar->SetItemIndex(wybrana);
      }
    } else {
      pozycje->Add(nazwa);
    }
    ++n;
  }
  while (pozycje->GetCount() > n) pozycje->Delete(pozycje->GetCount() - 1);
}

void TFmTRVFormularzKategorii::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVKategoria* k = GetKategoria();
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(k->GetNazwa());
    EdNazwa->SetEnabled(CzyEdycja());
  } else if (kontrolka == CbParRozmiar && CzyArtykuly) {
    OdswiezListeRozmiarow();
    TDmTRVListaParametrow* l = k->GetListaParametrow();
    // A negative id means that no size parameter is set. Then, or when the parameter is absent or
    // is a range, the index stays -1 and nothing is selected. With a range, Kolor and Rozmiar in
    // the list, the size parameter Rozmiar gives index 1.
    const int rozmiar = k->GetParRozmiarId();
    int indeks = -1, n = 0;
    for (int i = 0; i < l->GetIlosc(); ++i) {
      l->UstawIndeks(i);
      if (l->CzyZakres()) continue;
      if (rozmiar >= 0 && l->GetId() == rozmiar) indeks = n;
      ++n;
    }
    CbParRozmiar->SetItemIndex(indeks);
  } else if (kontrolka == EdFormatKodu && CzyArtykuly) {
    EdFormatKodu->SetText(k->FormatKoduDoWyswietlenia());
    EdFormatKodu->SetEnabled(CzyEdycja());
  } else if (kontrolka == PanelParametrow) {
    TDmTRVListaParametrow* l = k->GetListaParametrow();
    // Rebuilt only when the panel no longer matches the list. The handlers are detached meanwhile,
    // so filling the panel cannot read or overwrite default values.
    if (!CzyParametryListy(PanelParametrow, l)) {
      PanelParametrow->OnGetWartosc = nullptr;
      PanelParametrow->OnSetWartosc = nullptr;
      const int aktywny = PanelParametrow->IndeksAktywnego();
      PanelParametrow->UsunWszystkie();
      for (int i = 0; i < l->GetIlosc(); ++i) {
        l->UstawIndeks(i);
        const int parId = l->GetId();
        if (l->CzyZakres()) {
          PanelParametrow->DodajParametrZakres(parId, l->GetNazwa(), l->GetWartMin(), l->GetWartMax());
          continue;
        }
        const AnsiString nazwa = l->GetNazwa();
        auto* p = static_cast<TDmTRVParametr*>(l->ElementBiezacy());
        // Both lists are filled in step: the text and the number at one position belong to the
        // same value.
        TStringList teksty;
        TVelListOfIntegers wartosci;
        for (int j = 0; j < p->IleWartosci(); ++j) {
          teksty.Add(p->GetTekstWartosci(j));
          wartosci.Add(p->GetWartosc(j));
        }
        PanelParametrow->DodajParametrLista(parId, nazwa, &teksty, &wartosci);
      }
      PanelParametrow->PokazParametr(aktywny);
      PanelParametrow->UlozParametry(CzyArtykuly);
      // The combo's positions depend on the parameters, so a changed list has to be followed by a
      // new choice of index; the code format is shown again with it.
      DaneDoKontrolki(CbParRozmiar);
      DaneDoKontrolki(EdFormatKodu);
    }
    // Set again on each pass because the rebuild clears it. The writing handler is attached only
    // for a user who may edit; otherwise the defaults can be seen but not stored.
    PanelParametrow->OnGetWartosc = [this](TObject* s, int p, int& w) { PodajWartoscDomyslna(s, p, w); };
    if (CzyEdycja())
      PanelParametrow->OnSetWartosc = [this](TObject* s, int p, int w) { UstawWartoscDomyslna(s, p, w); };
    else
      PanelParametrow->OnSetWartosc = nullptr;
    PanelParametrow->OdswiezParametry();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzKategorii::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVKategoria* k = GetKategoria();
  // Without the right to edit, the control's value is ignored, but the base handling still runs.
  if (CzyEdycja()) {
    if (kontrolka == EdNazwa) {
      k->UstawNazwe(EdNazwa->GetText());
    } else if (kontrolka == CbParRozmiar && CzyArtykuly) {
      const int indeks = CbParRozmiar->GetItemIndex();
      TDmTRVListaParametrow* l = k->GetListaParametrow();
      int parId = -1, n = 0;
      // Turns the combo position back into a parameter id, counting only parameters that are not
      // ranges. With a range, A and B in the list, index 1 gives B. An index of -1 matches
      // nothing, so parId stays -1 and the category is left without a size parameter.
      for (int i = 0; i < l->GetIlosc() && parId < 0; ++i) {
        l->UstawIndeks(i);
        if (l->CzyZakres()) continue;
        if (n++ == indeks) parId = l->GetId();
      }
      k->UstawParametrRozmiaru(parId);
    } else if (kontrolka == EdFormatKodu && CzyArtykuly) {
      k->UstawFormatKodu(EdFormatKodu->GetText(), WTrakcieZatwierdzania);
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzKategorii::CbParRozmiarDropDown(TObject*) { OdswiezListeRozmiarow(); }

// Znajdz makes the row current and the field is read from it. When the parameter is not in the
// list, wartosc keeps the caller's value.
void TFmTRVFormularzKategorii::PodajWartoscDomyslna(TObject*, int parId, int& wartosc) {
  TDmTRVListaParametrow* l = GetKategoria()->GetListaParametrow();
  if (l->Znajdz(parId, -1)) wartosc = l->Query->FieldByName("WartDom")->GetAsInteger();
}

// Stores the default in the row of the category's list, so it waits there for the form to be
// saved.
void TFmTRVFormularzKategorii::UstawWartoscDomyslna(TObject*, int parId, int wartosc) {
  TDmTRVListaParametrow* l = GetKategoria()->GetListaParametrow();
  if (CzyEdycja() && l->Znajdz(parId, -1)) l->Query->FieldByName("WartDom")->SetAsInteger(wartosc);
}

// Runs after each refresh of WszystkieParametry, since a refresh brings the removed rows back. The
// loop goes backwards because removal shifts the later rows.
void TFmTRVFormularzKategorii::PominParametryKategorii(TDmTRVListaElementow* lista, bool) {
  TVelSetOfIntegers wlasne;
  GetKategoria()->GetListaParametrow()->GetIdy(&wlasne);
  for (int i = lista->GetIlosc() - 1; i >= 0; --i) {
    lista->UstawIndeks(i);
    if (wlasne.Contains(lista->GetId())) lista->UsunWiersz();
  }
}

// ---------------------------------------------------------------- the list bar

void TFmTRVFormularzKategorii::SBarListaButtonClick(TMStatusButtonBar*, TMStatusButton* AButton, bool& Handled) {
  // Handled stays false for a command refused by the right to edit or by the position.
  Handled = false;
  if (!CzyEdycja()) return;
  TDmTRVListaParametrow* l = GetKategoria()->GetListaParametrow();
  const int ile = PanelParametrow->GetIlosc();
  // The panel is built in the order of the list, so this index is used directly as a row number in
  // l. That holds only while each change of the list is followed by
  // DaneDoKontrolki(PanelParametrow).
  const int a = PanelParametrow->IndeksAktywnego();
  if (AButton->HasName("Dodaj")) {
    Handled = true;
    int id = -1;
    // A cancelled choice or a parameter already in the category changes nothing, though the
    // command counts as handled. A new parameter is then shown as the last one in the panel.
    if (WszystkieParametry->Wybierz(nullptr, &id) && id >= 0 && !l->Znajdz(id, -1)) {
      l->DodajWiersz(id);
      DaneDoKontrolki(PanelParametrow);
      PanelParametrow->PokazParametr(PanelParametrow->GetIlosc() - 1);
      UstawStan();
    }
  } else if (AButton->HasName("Usun")) {
    if (ile == 0 || a < 0) return;
    l->UstawIndeks(a);
    l->UsunWiersz();
    DaneDoKontrolki(PanelParametrow);
    // The same index now belongs to the parameter that moved up: after B is removed from A, B, C,
    // index 1 shows C.
    PanelParametrow->PokazParametr(a);
    UstawStan();
    Handled = true;
  } else if (AButton->HasName("Przesun")) {
    Application->MessageBox("Użyj klawiatury: SHIFT + strzałka w górę lub w dół\r\n"
                            "aby zmienić kolejność parametrów na kartach towarów",
                            "Przesuń parametr", MB_OK | MB_ICONINFORMATION);
    Handled = true;
  } else if (AButton->HasName("WGore") || AButton->HasName("WDol")) {
    const bool wGore = AButton->HasName("WGore");
    // The first parameter cannot go up nor the last one down. With three parameters, index 2
    // refuses WDol, while index 1 with WGore gives cel = 0.
    if (ile < 2 || a < 0 || (wGore && a == 0) || (!wGore && a >= ile - 1)) return;
    const int cel = a + (wGore ? -1 : 1);
    l->UstawIndeks(a);
    l->Query->Exchange(cel);
    DaneDoKontrolki(PanelParametrow);
    // The moved parameter stays active at its new position, so repeated key presses carry it
    // further.
    PanelParametrow->PokazParametr(cel);
    UstawStan();
    Handled = true;
  }
}

void TFmTRVFormularzKategorii::UstawStan() {
  TFmTRVFormularzElementu::UstawStan();
  // A call that comes before the bar and the panel exist, or after the panel is deleted, ends
  // here.
  if (!SBarLista || !PanelParametrow) return;
  const int ile = PanelParametrow->GetIlosc();
  const int a = PanelParametrow->IndeksAktywnego();
  const bool edycja = CzyEdycja();
  TMStatusButtons* przyciski = SBarLista->GetButtons();
  przyciski->BeginUpdate();
  SBarLista->ButtonByName("Dodaj")->SetEnabled(edycja);
  // These conditions repeat the checks in SBarListaButtonClick, so a change to one needs the same
  // change in the other.
  SBarLista->ButtonByName("Usun")->SetEnabled(edycja && a >= 0 && ile >= 1);
  SBarLista->ButtonByName("Przesun")->SetEnabled(edycja && a >= 0 && ile >= 2);
  SBarLista->ButtonByName("WGore")->SetEnabled(edycja && a >= 0 && ile >= 2 && a > 0);
  SBarLista->ButtonByName("WDol")->SetEnabled(edycja && a >= 0 && ile >= 2 && a < ile - 1);
  przyciski->EndUpdate();
}

bool TFmTRVFormularzKategorii::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                               bool dozwolony) {
  if (przycisk->HasName("Parametry")) {
    if (!dozwolony) return false;
    // A separate list rather than WszystkieParametry: browsing should show the category's own
    // parameters too and allows filtering by category. It is released when the block ends.
    TDataModulePtr<TDmTRVListaParametrow> l = MakeDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, false);
    l->FiltrKatId = -1;
    l->FiltrKategoriiDozwolony = true;
    l->UstawSortowanie("Nazwa");
    l->UstawRosnaco(true);
    l->Przegladaj();
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzKategorii::ZapiszElement(bool bylNowy) {
  // Asked before saving, because once the category is saved its parameters may no longer count as
  // waiting. The rebuild comes after the save so that it sees the stored parameters, and a save
  // that throws skips it.
  const bool parametry = GetKategoria()->CzyParametryDoZapisu();
  TFmTRVFormularzElementu::ZapiszElement(bylNowy);
  if (parametry) PrzebudujWartosciParametrow(Wykazy);
}
