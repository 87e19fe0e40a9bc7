/*
 * Lays out the filter form in code and moves values between its controls and the edited
 * TDmTRVGrupa. A change of categories reaches the panel through Parametry: the list is refreshed,
 * cut down to the parameters the chosen categories share, and the panel is rebuilt to match. The
 * conditions are kept in the filter; the panel gets their text and starts their editing through
 * two handlers. The offered ids are read from the rows left in Parametry, so the panel branch of
 * DaneDoKontrolki has to run after a change of categories and before UstawStan or the dropping of
 * conditions.
 */
#include "goods/classification/Ftrvfmgr.h"

#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "goods/catalogue/Ftrvzpfl.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvedfl.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <string>

namespace {

constexpr int kLewa = 8;
constexpr int kPole = 128;
constexpr int kSzerokosc = 600;
// Length of the text in EdKategorie past which further category names give way to "..."; the
// leading count is part of that length.
constexpr int kDlugoscNazwKategorii = 50;

}  // namespace

TFmTRVFormularzGrupy::TFmTRVFormularzGrupy(TComponent* owner, TDmTRVGrupa* filtr, bool trybOkna)
    : TFmTRVFormularzNazwany(owner, filtr, "GrupaTowarowa", 19), TrybOkna(trybOkna) {
  SetName("FmTRVFormularzGrupy");
  SetClientWidth(kSzerokosc);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  const TTRVPrzyciskPaska dodatkowe[] = {{"Zapis", "Zapis", ShortCut(VK_F5, {}), false},
                   {"Odczyt", "Odczyt", ShortCut(VK_F6, {}), false},
                   {"WyczyscParametry", "Wyczyść parametry", ShortCut(VK_F8, {}), true}};
  DodajPrzyciskiPaska(przyciski, dodatkowe);
  przyciski->EndUpdate();

  auto przycisk = [this](const char* nazwa, const char* napis, const char* podpowiedz, int x, int y, int w) {
    auto* b = new TSpeedButton(this);
    b->SetName(nazwa);
    b->SetParent(this);
    b->SetBounds(x, y, w, 21);
    b->SetCaption(napis);
    b->SetHint(podpowiedz);
    b->SetShowHint(true);
    return b;
  };
  // 600 - 128 - 8 = 464, so a full-width field ends at 592, as far from the right edge as the
  // radio buttons are from the left one.
  const int szerokoscPola = kSzerokosc - kPole - kLewa;

  int y = 10;
  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", kLewa + 40, y + 2);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", kPole, y, szerokoscPola, 21);
  // In the goods-window mode the name row takes no height: Opis lies on the hidden Nazwa at y =
  // 10, otherwise below it at 38.
  if (!TrybOkna) y += 28;
  LblNazwa->SetVisible(!TrybOkna);
  EdNazwa->SetVisible(!TrybOkna);
  LblOpis = NowaEtykieta(this, this, "LblOpis", "Opis:", kLewa + 40, y + 2);
  EdOpis = NowePoleOkna(this, this, "EdOpis", kPole, y, szerokoscPola, 21);
  y += 34;

  RbKat = new TRadioButton(this);
  RbKat->SetName("RbKat");
  RbKat->SetParent(this);
  RbKat->SetBounds(kLewa, y, kSzerokosc - 2 * kLewa, 21);
  RbKat->SetCaption("Pokaż towary należące do tych kategorii:");
  RbKat->SetChecked(true);
  RbNieKat = new TRadioButton(this);
  RbNieKat->SetName("RbNieKat");
  RbNieKat->SetParent(this);
  RbNieKat->SetBounds(kLewa, y + 24, kSzerokosc - 2 * kLewa, 21);
  RbNieKat->SetCaption("Pokaż towary nie należące do żadnej kategorii");
  for (TRadioButton* rb : {RbKat, RbNieKat}) {
    rb->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    rb->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    rb->SetVisible(TrybOkna);
  }
  // Room for RbKat only. With TrybOkna, RbKat is at 44, the categories at 70, RbNieKat is moved to
  // 94 and the parameters start at 126; without it the categories are at 72 and the parameters at
  // 104.
  if (TrybOkna) y += 26;

  LblKategorie = NowaEtykieta(this, this, "LblKategorie", "Kategorie:", kLewa + 40, y + 2);
  EdKategorie = NowePoleOkna(this, this, "EdKategorie", kPole, y, szerokoscPola - 26, 21);
  EdKategorie->SetReadOnly(true);
  SbKategorie = przycisk("SbKategorie", "...", "Wybierz kategorie", kSzerokosc - kLewa - 23, y, 23);
  SbKategorie->OnClick = [this](TObject* s) { SbKategorieClick(s); };
  if (TrybOkna) {
    // The categories belong to the first choice.
    y += 24;
    RbNieKat->SetTop(y);
  }
  y += 32;

  LblParametry = NowaEtykieta(this, this, "LblParametry", "Parametry:", kLewa + 40, y);
  LblParWszystkie = NowaEtykieta(this, this, "LblParWszystkie", "(wszystkie)", kLewa + 40, y + 16);
  LblParWspolne1 = NowaEtykieta(this, this, "LblParWspolne1", "(wspólne", kLewa + 40, y + 16);
  LblParWspolne2 = NowaEtykieta(this, this, "LblParWspolne2", "wybranych", kLewa + 40, y + 32);
  LblParWspolne3 = NowaEtykieta(this, this, "LblParWspolne3", "kategorii)", kLewa + 40, y + 48);
  // "(wszystkie)" and the three-line "(wspólne wybranych kategorii)" share one place;
  // DaneDoKontrolki shows one or the other, or neither.
  LblParWszystkie->SetTop(LblParWspolne1->GetTop());

  PanWartosci = new TPanel(this);
  PanWartosci->SetName("PanWartosci");
  PanWartosci->SetParent(this);
  PanWartosci->SetBounds(kPole, y, szerokoscPola, 220);
  PanWartosci->SetBevelOuter(bvLowered);
  PanWartosci->SetCaption("");
  PanelParametrow = new TFmTRVParametry(this);
  PanelParametrow->SetParent(PanWartosci);
  PanelParametrow->SetAlign(alClient);
  PanelParametrow->Show();
  y += 228;

  LblZapis = NowaEtykieta(this, this, "LblZapis", "Zapisz:", kPole, y + 3);
  SbZapis = przycisk("SbZapis", "F5", "Zapisz ustawienia filtra do bazy", kPole + 62, y, 40);
  SbZapis->OnClick = [this](TObject* s) { SbZapisClick(s); };
  LblOdczyt = NowaEtykieta(this, this, "LblOdczyt", "Odczytaj:", kPole + 130, y + 3);
  SbOdczyt = przycisk("SbOdczyt", "F6", "Odczytaj zapamiętane wcześniej ustawienia filtra", kPole + 202, y, 40);
  SbOdczyt->OnClick = [this](TObject* s) { SbOdczytClick(s); };
  for (TControl* c : std::initializer_list<TControl*>{LblZapis, SbZapis, LblOdczyt, SbOdczyt})
    c->SetVisible(TrybOkna);
  if (TrybOkna) y += 28;
  SetClientHeight(y + 4 + StatBar->GetHeight());

  // Parametry is not limited to a category by its own filter; DaneDoKontrolki removes the rows
  // that are not offered. The ascending order by name is also the order of the parameters in the
  // panel.
  Parametry = CreateDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, false);
  Parametry->FiltrKatId = -1;
  Parametry->FiltrKategoriiDozwolony = false;
  Parametry->UstawSortowanie("Nazwa");
  Parametry->UstawRosnaco(true);
  ListaKategorii = CreateDataModule<TDmTRVListaKategorii>(nullptr, Wykazy, false);
  ListaKategorii->UstawSortowanie("Nazwa");
  ListaKategorii->UstawRosnaco(true);
}

// The panel goes before Parametry because its handlers look parameters up in that list.
TFmTRVFormularzGrupy::~TFmTRVFormularzGrupy() {
  FreeDataModule(ListaKategorii);
  delete PanelParametrow;
  PanelParametrow = nullptr;
  FreeDataModule(Parametry);
}

// The unchecked cast relies on the constructor, which accepts nothing but a TDmTRVGrupa as the
// edited element.
TDmTRVGrupa* TFmTRVFormularzGrupy::GetFiltr() const { return static_cast<TDmTRVGrupa*>(Element); }

// TowaryBezKategorii counts only in the goods-window mode; in the plain mode, where the radio
// buttons are hidden, a set flag has no effect on the form.
bool TFmTRVFormularzGrupy::BezKategorii() { return TrybOkna && GetFiltr()->TowaryBezKategorii; }

// Gives the rows as the last DaneDoKontrolki(PanelParametrow) left them; it does not refresh or
// narrow the list itself.
void TFmTRVFormularzGrupy::OferowaneParametry(TVelSetOfIntegers* idy) { Parametry->GetIdy(idy); }

void TFmTRVFormularzGrupy::UstawTytul() {
  TDmTRVGrupa* f = GetFiltr();
  const AnsiString id = std::to_string(f->GetId());
  if (TrybOkna)
    SetCaption(f->CzyNowy() ? AnsiString("Filtr towarów") : "Filtr towarów [" + id + "]");
  else
    SetCaption(f->CzyNowy() ? AnsiString("Nowy filtr towarów") : "Filtr towarów [" + id + "]");
}

// The goods-window mode has no separate apply command, and zmieniony is then left as the caller
// passed it.
bool TFmTRVFormularzGrupy::CzyZastosujWidoczny(bool& zmieniony) {
  if (TrybOkna) return false;
  return TFmTRVFormularzElementu::CzyZastosujWidoczny(zmieniony);
}

// ---------------------------------------------------------------- controls and data

void TFmTRVFormularzGrupy::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVGrupa* f = GetFiltr();
  if (kontrolka == EdNazwa && !TrybOkna) {
    f->UstawNazwe(EdNazwa->GetText());
  } else if ((kontrolka == RbNieKat || kontrolka == RbKat) && TrybOkna) {
    // The two buttons are one choice, so RbNieKat alone decides the flag whichever of them raised
    // the event.
    f->TowaryBezKategorii = RbNieKat->GetChecked();
    // The flag changes both the offered parameters and the state of the category field. While the
    // controls are being committed this redrawing is left out.
    if (!WTrakcieZatwierdzania) {
      DaneDoKontrolki(PanelParametrow);
      DaneDoKontrolki(EdKategorie);
    }
  } else if (kontrolka == EdOpis) {
    f->UstawOpis(EdOpis->GetText());
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzGrupy::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVGrupa* f = GetFiltr();
  if (kontrolka == EdNazwa && !TrybOkna) {
    EdNazwa->SetText(f->GetNazwa());
    EdNazwa->SetEnabled(CzyEdycja());
  } else if (kontrolka == EdOpis) {
    EdOpis->SetText(f->GetOpis());
    EdOpis->SetEnabled(CzyEdycja());
  } else if ((kontrolka == RbNieKat || kontrolka == RbKat) && TrybOkna) {
    RbNieKat->SetChecked(f->TowaryBezKategorii);
    RbKat->SetChecked(!f->TowaryBezKategorii);
    RbNieKat->SetTabStop(RbNieKat->GetChecked());
    RbKat->SetTabStop(RbKat->GetChecked());
  } else if (kontrolka == EdKategorie) {
    ListaKategorii->Odswiez();
    AnsiString tekst;
    const int n = f->IleKategorii();
    if (n == 0) {
      tekst = "<bez filtrowania>";
    } else if (n == 1) {
      if (ListaKategorii->Znajdz(f->GetKategoria(0), -1))
        ListaKategorii->GetOpisPelny(tekst);
      else
        tekst = "???";
    } else {
      tekst = std::to_string(n) + " z " + std::to_string(ListaKategorii->GetIlosc()) + ": ";
      for (int i = 0; i < n; ++i) {
        if (i > 0) {
          tekst += ", ";
          // Tested only after a separator, so the first name is written whole. After "2 z 12: " (8
          // characters) a name of 40 gives 50 with the separator and the second name follows; a
          // name of 41 gives 51 and "..." takes its place.
          if (vcl::utf8::Length(tekst) > kDlugoscNazwKategorii) {
            tekst += "...";
            break;
          }
        }
        AnsiString nazwa = "???";
        if (ListaKategorii->Znajdz(f->GetKategoria(i), -1)) nazwa = ListaKategorii->GetNazwa();
        tekst += nazwa;
      }
    }
    EdKategorie->SetText(tekst);
    // The order matters: the field takes its state from the label, and the button takes its own
    // from the field.
    LblKategorie->SetEnabled(!BezKategorii());
    EdKategorie->SetEnabled(CzyEdycja() && LblKategorie->GetEnabled());
    SbKategorie->SetEnabled(EdKategorie->GetEnabled());
  } else if (kontrolka == PanelParametrow) {
    LblParWszystkie->SetTop(LblParWspolne1->GetTop());
    if (BezKategorii()) {
      LblParametry->SetEnabled(false);
      for (TLabel* l : {LblParWszystkie, LblParWspolne1, LblParWspolne2, LblParWspolne3}) l->SetVisible(false);
    } else {
      LblParametry->SetEnabled(true);
      const bool wszystkie = f->IleKategorii() == 0;
      LblParWszystkie->SetVisible(wszystkie);
      for (TLabel* l : {LblParWspolne1, LblParWspolne2, LblParWspolne3}) l->SetVisible(!wszystkie);
    }

    // Brings back the rows removed by an earlier pass; without it a wider choice of categories
    // could not offer its parameters again.
    Parametry->Odswiez();
    // Stays empty for goods without a category, so every row is removed below. With no category
    // chosen it holds all parameters, otherwise those left after narrowing to the chosen
    // categories.
    TVelSetOfIntegers oferowane(100);
    if (!BezKategorii()) {
      Parametry->GetIdy(&oferowane);
      if (f->IleKategorii() > 0) {
        TVelSetOfIntegers kategorie(100);
        f->GetKategorie(&kategorie);
        ZawezDoWspolnychParametrow(Wykazy, &oferowane, &kategorie);
      }
    }
    // Goes from the end so that removing a row does not shift the rows still to be checked.
    for (int i = Parametry->GetIlosc() - 1; i >= 0; --i) {
      Parametry->UstawIndeks(i);
      if (!oferowane.Contains(Parametry->GetId())) Parametry->UsunWiersz();
    }

    // The panel is rebuilt only when its parameters differ from the list. Its handlers are
    // detached first, so it cannot ask for conditions while half filled, and the active position
    // is kept to be shown again afterwards.
    if (!CzyParametryListy(PanelParametrow, Parametry)) {
      PanelParametrow->OnGetTekstWarunku = nullptr;
      PanelParametrow->OnEdytujWarunek = nullptr;
      const int aktywny = PanelParametrow->IndeksAktywnego();
      PanelParametrow->UsunWszystkie();
      for (int i = 0; i < Parametry->GetIlosc(); ++i) {
        Parametry->UstawIndeks(i);
        PanelParametrow->DodajParametrFiltr(Parametry->GetId(), Trim(Parametry->GetNazwa()));
      }
      PanelParametrow->PokazParametr(aktywny);
      PanelParametrow->UlozParametry(false);
    }
    // Attached outside the rebuild, which clears the handlers, and before OdswiezParametry, which
    // needs them to show the current conditions.
    PanelParametrow->OnGetTekstWarunku = [this](TObject* s, int p, AnsiString& t) { PodajTekstWarunku(s, p, t); };
    if (CzyEdycja())
      PanelParametrow->OnEdytujWarunek = [this](TObject* s, int p, bool& z) { EdytujWarunek(s, p, z); };
    else
      PanelParametrow->OnEdytujWarunek = nullptr;
    PanelParametrow->OdswiezParametry();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

// Builds the text the panel shows for one condition; it stays empty when the parameter has none.
// Znajdz also makes the found row current, and ElementBiezacy depends on that.
void TFmTRVFormularzGrupy::PodajTekstWarunku(TObject*, int parId, AnsiString& tekst) {
  tekst = "";
  TDmTRVGrupa* f = GetFiltr();
  TVelSetOfIntegers wartosci(100);
  if (f->GetWarunek(&wartosci, parId) <= 0) return;
  // Without the parameter's row its kind and value names are unknown, so only the number of values
  // can be given.
  if (!Parametry->Znajdz(parId, -1)) {
    tekst = "wybrane " + std::to_string(wartosci.GetCount()) + " wartości";
    return;
  }
  auto* p = static_cast<TDmTRVParametr*>(Parametry->ElementBiezacy());
  // Works on the local set, so drawing the text does not change the condition held by the filter.
  // Normalising may leave nothing, hence the second check for an empty set.
  p->NormalizujWarunek(&wartosci);
  const int k = wartosci.GetCount();
  if (k == 0) return;
  // A range is described by its first and last value: 3 and 7 give "od 3 do 7", while equal limits
  // of 5 give just "5".
  if (p->CzyZakres()) {
    const int od = wartosci.GetValues(0), doW = wartosci.GetValues(k - 1);
    tekst = od == doW ? AnsiString(std::to_string(od)) : "od " + std::to_string(od) + " do " + std::to_string(doW);
    return;
  }
  TVelSetOfIntegers lista(100);
  p->GetWartosci(&lista);
  // A list shows ticked values against all values, then the names: two of five gives "2/5: " and
  // two names.
  tekst = std::to_string(k) + "/" + std::to_string(lista.GetCount()) + ": ";
  for (int i = 0; i < k; ++i) {
    AnsiString t;
    p->ZnajdzWartosc(t, wartosci.GetValues(i));
    if (i > 0) tekst += ", ";
    tekst += t;
  }
}

// The dialog gets a local set, and the filter is changed only after OK. A parameter without a
// condition opens too, starting from an empty set. UstawStan follows because a new or emptied
// condition can change whether WyczyscParametry is available.
void TFmTRVFormularzGrupy::EdytujWarunek(TObject*, int parId, bool& zmieniono) {
  zmieniono = false;
  if (!Parametry->Znajdz(parId, -1)) return;
  auto* p = static_cast<TDmTRVParametr*>(Parametry->ElementBiezacy());
  TDmTRVGrupa* f = GetFiltr();
  TVelSetOfIntegers wartosci(100);
  f->GetWarunek(&wartosci, parId);
  if (EdytujWarunekParametru(&wartosci, p)) {
    zmieniono = true;
    f->UstawWarunek(&wartosci, parId);
    UstawStan();
  }
}

// Conditions are dropped after the base refresh, because they are judged by the rows of Parametry,
// which must already match the chosen categories.
void TFmTRVFormularzGrupy::OdswiezKontrolki() {
  TFmTRVFormularzElementu::OdswiezKontrolki();
  UsunWarunkiNieoferowane();
}

void TFmTRVFormularzGrupy::PrzedZapisem() { UsunWarunkiNieoferowane(); }

// With parameters 2 and 5 offered, a condition on 7 is removed; with nothing offered, no condition
// remains.
void TFmTRVFormularzGrupy::UsunWarunkiNieoferowane() {
  // The stored conditions stay while the chosen categories are those read.
  if (!GetFiltr()->CzyKategorieZmienione()) return;
  TVelSetOfIntegers idy(100);
  OferowaneParametry(&idy);
  GetFiltr()->UsunWarunkiSpoza(&idy);
}

void TFmTRVFormularzGrupy::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
  if (pasek != StatBar) return;
  if (TMStatusButton* b = StatBar->FindButton("OK")) b->SetText(TrybOkna ? "Zastosuj filtr" : "Zapis i wyjście");
  if (TMStatusButton* b = StatBar->FindButton("Anuluj"))
    b->SetText(TrybOkna ? "Rezygnacja ze zmian" : "Wyjście bez zapisu");
  // Enabled only when an offered parameter has a condition. A condition kept on a parameter that
  // is not offered does not enable it.
  if (TMStatusButton* b = StatBar->FindButton("WyczyscParametry")) {
    TVelSetOfIntegers idy(100);
    OferowaneParametry(&idy);
    b->SetEnabled(GetFiltr()->CzyWarunkiWsrodParametrow(&idy));
  }
}

bool TFmTRVFormularzGrupy::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // In the goods-window mode OK bypasses the base handling: it commits the controls, drops
  // conditions that no longer apply and closes with WynikZastosuj, leaving the use of the filter
  // to the caller. If a step throws, the result is not set and the controls are read again from
  // the filter.
  if (przycisk->HasName("OK") && TrybOkna) {
    if (!dozwolony) return false;
    try {
      ZatwierdzBiezacaKontrolke();
      ZatwierdzKontrolki();
      PrzedZapisem();
    } catch (...) {
      OdswiezKontrolki();
      throw;
    }
    SetModalResult(WynikZastosuj);
    return true;
  }
  // F5 and F6 go through the speed buttons, so key and mouse follow the same path. Both are
  // refused in the plain mode, where those buttons are hidden.
  if (przycisk->HasName("Zapis")) {
    if (!dozwolony || !TrybOkna) return false;
    KliknijPrzycisk(SbZapis);
    return true;
  }
  if (przycisk->HasName("Odczyt")) {
    if (!dozwolony || !TrybOkna) return false;
    KliknijPrzycisk(SbOdczyt);
    return true;
  }
  if (przycisk->HasName("WyczyscParametry")) {
    if (!dozwolony) return false;
    TVelSetOfIntegers idy(100);
    OferowaneParametry(&idy);
    if (!GetFiltr()->CzyWarunkiWsrodParametrow(&idy)) return false;
    // "No" is the default button, so a quick Enter keeps the conditions. The command counts as
    // handled with either answer.
    if (Application->MessageBox("Czy na pewno wyczyścić warunki wyszukiwania po parametrach ?", "Czyszczenie filtra",
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
      GetFiltr()->WyczyscWarunki();
      OdswiezKontrolki();
    }
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzGrupy::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdKategorie) {
    KliknijPrzycisk(SbKategorie);
    // SbKategorieClick leaves Tag at 1 only when it ran to its end. After a cancelled choice Tag
    // is 0 and the focus stays in the field; Ctrl+Enter also keeps it there.
    przejdzDalej = SbKategorie->GetTag() == 1 && !ctrlEnter;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

// ---------------------------------------------------------------- speed buttons

void TFmTRVFormularzGrupy::SbKategorieClick(TObject*) {
  SbKategorie->SetTag(0);
  if (!CzyEdycja()) return;
  TDmTRVGrupa* f = GetFiltr();
  if (!BezKategorii()) {
    TVelSetOfIntegers kategorie(100);
    f->GetKategorie(&kategorie);
    if (!ListaKategorii->WybierzWiele(&kategorie, true)) return;
    f->UstawKategorie(&kategorie);
  }
  DaneDoKontrolki(PanelParametrow);
  DaneDoKontrolki(EdKategorie);
  // The offered parameters changed: so may the commands on their conditions.
  UstawStan();
  SbKategorie->SetTag(1);
}

// The saved filter is read into the object being edited, so the controls are refreshed after a
// failure too: the object may already be partly changed.
void TFmTRVFormularzGrupy::SbOdczytClick(TObject*) {
  if (!TrybOkna) return;
  try {
    WczytajFiltrZapisany(Wykazy, GetFiltr());
  } catch (...) {
    OdswiezKontrolki();
    throw;
  }
  OdswiezKontrolki();
}

// The active control is committed first, so text still being typed is saved as well. Conditions
// that no longer apply are dropped before the filter is written.
void TFmTRVFormularzGrupy::SbZapisClick(TObject*) {
  if (!TrybOkna) return;
  try {
    ZatwierdzBiezacaKontrolke();
    ZatwierdzKontrolki();
    PrzedZapisem();
    ZapiszFiltrPodNazwa(Wykazy, GetFiltr());
  } catch (...) {
    OdswiezKontrolki();
    throw;
  }
  OdswiezKontrolki();
}
