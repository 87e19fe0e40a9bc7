/*
 * Lays out a panel of filters above the user grid and keeps it in step with the list module, which
 * holds the filter values. DaneDoKontrolki copies a value from the list to its control, and
 * KontrolkaDoDanych writes it back through ZmienFiltr. The shop filter stays outside that pair:
 * SbFiltrGrupaClick sets it on the list and reloads by itself, while WybranySklepId keeps the shop
 * for display. The status bar's filter buttons end in the same controls and methods, so keyboard
 * and mouse share one path.
 */
#include "admin/Ftrvwyuz.h"

#include "admin/Dtrvliuz.h"
#include "admin/Dtrvuzyt.h"
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvliko.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

const char* const kTytul = "Użytkownicy";
const char* const kBrakSklepu = "<nie wybrano>";
constexpr int kAdministrator = 0;

const TTRVKolumnaNaglowka Kolumny[] = {
    {"UzId", "Id", 50, maRightBottom, false},
    {"Identyfikator", "Identyfikator", 150, maLeftTop, true},
    {"Nazwisko", "Nazwisko", 250, maLeftTop, true},
    {"NrKasjera", "Nr kasjera", 80, maRightBottom, false},
};

// The names serve as keys: the constructor, UstawPrzyciski and PrzyciskStatusu look the buttons up
// by these strings, so a name changed here must be changed there too.
const TTRVPrzyciskWykazu PrzyciskiFiltrow[] = {
    {"FiltrKtorzy", "Którzy", VK_F5, {}, true},
    {"FiltrAktywni", "Aktywni", VK_F6, {}, true},
    {"TylkoPracujacyNaVentro7", "TylkoPracujacyNaVentro7", VK_F12, {}, true},
    {"Sklepy", "Sklepy", VK_F7, {ssShift}, true},
};

}  // namespace

TFmTRVWykazUzytkownikow::TFmTRVWykazUzytkownikow(TComponent* owner, std::uint8_t tryb,
                                                 TDmTRVListaUzytkownikow* lista)
    : TFmTRVWykazAktywnych(owner, lista, tryb, "Czy na pewno chcesz usunąć tego użytkownika ?",
                           "Czy na pewno chcesz przywrócić tego użytkownika ?", kTytul) {
  DodajPrzyciskiWykazu(StatBar->GetButtons(), PrzyciskiFiltrow);
  // Sklepy gets a handler of its own because PrzyciskStatusu has no branch for it; obsluzony is
  // set to report the click as dealt with.
  StatBar->GetButtons()->Find("Sklepy")->OnClick = [this](TMStatusButton* s, bool& obsluzony) {
    StatBarButtonsSklepyClick(s);
    obsluzony = true;
  };

  DodajKolumnyWykazu(Header, Kolumny);

  PanFiltry->SetHeight(52);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);

  // Row 1: the kind and the active/deleted filters.
  LblFiltrKtorzy1 = filtry.Etykieta("LblFiltrKtorzy1", "F5", 6, 6, true);
  LblFiltrKtorzy2 = filtry.Etykieta("LblFiltrKtorzy2", "Którzy:", 30, 6);
  CbFiltrKtorzy = filtry.Lista("CbFiltrKtorzy", 110, 3, 230, 21,
                               {"użytkownicy programów Tarvik 7", "kasjerzy na kasach", "kasjerzy druk-fiska",
                                "wszyscy kasjerzy", "wszyscy użytkownicy"});
  LblFiltrAktywni1 = filtry.Etykieta("LblFiltrAktywni1", "F6", 356, 6, true);
  LblFiltrAktywni2 = filtry.Etykieta("LblFiltrAktywni2", "Aktywni / usunięci:", 380, 6);
  CbFiltrAktywni = filtry.Lista("CbFiltrAktywni", 505, 3, 110, 21, {"aktywni", "usunięci", "wszyscy"});

  // Row 2: the work-at-tills switch and the shop.
  LblTylkoPracujacyNaVentro7 = filtry.Etykieta("LblTylkoPracujacyNaVentro7", "F12", 6, 30, true);
  CbTylkoPracujacyNaVentro7 =
      NowyWyborNaTekst(this, PanFiltry, "CbTylkoPracujacyNaVentro7", "Tylko pracujący na Ventro7 / Selmo", 30, 27);
  CbTylkoPracujacyNaVentro7->SetAlignment(taLeftJustify);
  CbTylkoPracujacyNaVentro7->SetTabStop(false);
  CbTylkoPracujacyNaVentro7->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
  CbTylkoPracujacyNaVentro7->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };

  // The shop filter starts at 356, in line with the F6 label above, unless the check box reaches
  // too far. With the box at 30, a width of 300 gives 346 and 356 wins; a width of 400 gives 446.
  const int xSklep = std::max(356, CbTylkoPracujacyNaVentro7->GetLeft() + CbTylkoPracujacyNaVentro7->GetWidth() + 16);
  LblSklep1 = filtry.Etykieta("LblSklep1", "Shift+F7", xSklep, 30, true);
  LblSklep2 = filtry.Etykieta("LblSklep2", "Sklep:", LblSklep1->GetLeft() + LblSklep1->GetWidth() + 6, 30);
  EdSklep = filtry.PoleOpisu("EdSklep", LblSklep2->GetLeft() + LblSklep2->GetWidth() + 6, 27, 200);
  SbFiltrGrupa =
      filtry.Przycisk("SbFiltrGrupa", "...", "Wybierz sklep", EdSklep->GetLeft() + EdSklep->GetWidth() + 2, 27, 22, 21);
  SbFiltrGrupa->OnClick = [this](TObject* s) { SbFiltrGrupaClick(s); };

  // Only a head office gets the sixth kind, at index 5; elsewhere the last index is 4. The shop
  // already filtered on the list becomes the starting choice, so a reopened window shows it.
  if (CentralaSieci()) {
    CbFiltrKtorzy->GetItems()->Add("nie przypisani do sklepu");
    WybranySklepId = lista->FiltrSklepId;
    DaneDoKontrolki(EdSklep);
  } else {
    // The controls are created even where they are not used and then hidden, so other methods can
    // use EdSklep without a null test, and SetBounds can tell from the button's visibility whether
    // to count it.
    for (TControl* c : std::initializer_list<TControl*>{LblSklep1, LblSklep2, EdSklep, SbFiltrGrupa})
      c->SetVisible(false);
  }
  // Applies the current bounds again now that the filter controls exist, so that SetBounds can
  // widen the window to fit them.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TFmTRVWykazUzytkownikow::~TFmTRVWykazUzytkownikow() = default;

// The cast holds because the constructor accepts nothing but a TDmTRVListaUzytkownikow as the
// list.
TDmTRVListaUzytkownikow* TFmTRVWykazUzytkownikow::GetLista() { return static_cast<TDmTRVListaUzytkownikow*>(Lista); }

// Raises the width to the right edge of the last visible filter plus 8: the active filter at 505
// with a width of 110 asks for 623, and a visible shop button can ask for more. The pointers are
// tested because before the controls are created there is no minimum to apply.
void TFmTRVWykazUzytkownikow::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  int filtry = 0;
  if (CbFiltrAktywni) filtry = CbFiltrAktywni->GetLeft() + CbFiltrAktywni->GetWidth() + 8;
  if (SbFiltrGrupa && SbFiltrGrupa->GetVisible())
    filtry = std::max(filtry, SbFiltrGrupa->GetLeft() + SbFiltrGrupa->GetWidth() + 8);
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, filtry), AHeight);
}

// The call demands a variable for the number of shops, but only its yes or no is used here.
bool TFmTRVWykazUzytkownikow::CentralaSieci() {
  int iloscSklepow = 0;
  return GetWykazy()->CzyCentralaSieci(iloscSklepow, false);
}

// When central control has ZarzUzytK set, even an administrator is refused, so that test comes
// first. Without a central control object only the user's rights decide, and a missing set of
// rights counts as no right.
bool TFmTRVWykazUzytkownikow::PrawoAdministratora() {
  TDmTRVWDWykazy* w = GetWykazy();
  if (w->KontrolaCentralna && w->KontrolaCentralna->ZarzUzytK) return false;
  const TVelSetOfIntegers* prawa = w->Baza->GetUprawnienia();
  return prawa && prawa->Contains(kAdministrator);
}

// ---------------------------------------------------------------- filters

void TFmTRVWykazUzytkownikow::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVListaUzytkownikow* l = GetLista();
  if (kontrolka == CbFiltrKtorzy) {
    const bool dostepny = l->FiltrKtorzyDostepny;
    // A locked kind filter disappears together with its labels, whereas a locked active filter
    // below stays visible and is only disabled.
    for (TControl* c : std::initializer_list<TControl*>{CbFiltrKtorzy, LblFiltrKtorzy1, LblFiltrKtorzy2}) {
      c->SetVisible(dostepny);
      c->SetEnabled(dostepny);
    }
    CbFiltrKtorzy->SetTabStop(false);
    const int f = l->FiltrKtorzy;
    // An index the list does not hold falls back to 4, all users. For example, 5 exists only at a
    // head office; with five entries, 5 < 5 fails and 4 is shown.
    CbFiltrKtorzy->SetItemIndex(f <= 5 && f < CbFiltrKtorzy->GetItems()->GetCount() ? f : 4);
  } else if (kontrolka == CbFiltrAktywni) {
    const bool dostepny = l->FiltrAktywnychDostepny;
    for (TControl* c : std::initializer_list<TControl*>{CbFiltrAktywni, LblFiltrAktywni1, LblFiltrAktywni2})
      c->SetEnabled(dostepny);
    CbFiltrAktywni->SetTabStop(false);
    // Anything but 0 or 1 is shown as "wszyscy", the same reading KontrolkaDoDanych uses in the
    // other direction.
    CbFiltrAktywni->SetItemIndex(l->FiltrAktywnych == 0 ? 0 : l->FiltrAktywnych == 1 ? 1 : 2);
  } else if (kontrolka == CbTylkoPracujacyNaVentro7) {
    for (TControl* c : std::initializer_list<TControl*>{CbTylkoPracujacyNaVentro7, LblTylkoPracujacyNaVentro7}) {
      c->SetVisible(true);
      c->SetEnabled(true);
    }
    CbTylkoPracujacyNaVentro7->SetTabStop(false);
    CbTylkoPracujacyNaVentro7->SetChecked(l->TylkoPracujacyNaVentro7);
  } else if (kontrolka == EdSklep) {
    // A shop whose name cannot be read leaves the edit blank, which differs from the text shown
    // when no shop is chosen.
    EdSklep->SetText(WybranySklepId != 0 ? NazwaSklepu(WybranySklepId) : AnsiString(kBrakSklepu));
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazUzytkownikow::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaUzytkownikow* l = GetLista();
  // An unchanged value sends the focus back to the grid, a changed one refreshes.
  if (kontrolka == CbFiltrKtorzy) {
    // The lock is tested here as well as on the control, so a locked filter keeps its value
    // however this method is reached.
    if (l->FiltrKtorzyDostepny) {
      const int i = CbFiltrKtorzy->GetItemIndex();
      // With nothing selected the index is -1, which is stored as 4, so the filter widens to all
      // users instead of taking a value out of range.
      ZmienFiltr(l->FiltrKtorzy, static_cast<std::uint8_t>(i >= 0 && i <= 5 ? i : 4));
    }
  } else if (kontrolka == CbFiltrAktywni) {
    if (l->FiltrAktywnychDostepny) {
      const int i = CbFiltrAktywni->GetItemIndex();
      ZmienFiltr(l->FiltrAktywnych, static_cast<std::uint8_t>(i == 0 ? 0 : i == 1 ? 1 : 2));
    }
  } else if (kontrolka == CbTylkoPracujacyNaVentro7) {
    ZmienFiltr(l->TylkoPracujacyNaVentro7, CbTylkoPracujacyNaVentro7->GetChecked());
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

AnsiString TFmTRVWykazUzytkownikow::NazwaSklepu(int kontrId) {
  AnsiString nazwa;
  try {
    TKMQuery q;
    GetWykazy()->Baza->PowiazQuery(&q);
    // kontrId is an int, so the text joined to the statement can only be a number.
    q.GetSQL()->SetText("SELECT Nazwa FROM Kontrahent WHERE KontrId=" + std::to_string(kontrId));
    q.Open();
    if (!q.GetIsEmpty()) nazwa = q.FieldByName("Nazwa")->GetAsString();
  } catch (...) {
    // Not reported: the edit shows what was read.
  }
  return nazwa;
}

// The test is needed although the "..." button is hidden outside a head office: the Sklepy status
// button is added everywhere and leads here too.
void TFmTRVWykazUzytkownikow::SbFiltrGrupaClick(TObject*) {
  if (!CentralaSieci()) return;
  // Declared before kontrahenci, which keeps a pointer to it in WybraneIdy; locals are destroyed
  // in reverse order, so the set outlives the list that uses it.
  TVelSetOfIntegers sklepy(100);
  WszystkieSklepy(&sklepy, GetWykazy());
  auto kontrahenci = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
  kontrahenci->UstawRodzaj(5);
  kontrahenci->FiltrAktywni = 0;
  kontrahenci->FiltrAktywniDostepny = true;
  kontrahenci->TylkoStali = false;
  kontrahenci->FiltryZOkna = false;
  kontrahenci->WybraneIdy = &sklepy;
  kontrahenci->UstawSortowanie("Nazwa");
  kontrahenci->UstawRosnaco(true);
  kontrahenci->Odswiez();
  int indeks = -1;
  // id carries the present shop into the picker and brings the chosen one back.
  int id = WybranySklepId;
  TDmTRVListaUzytkownikow* l = GetLista();
  if (kontrahenci->Wybierz(&indeks, &id)) {
    WybranySklepId = id;
    DaneDoKontrolki(EdSklep);
    // An accepted choice can still be 0, which means no shop and switches the filter off rather
    // than filtering by 0.
    if (WybranySklepId != 0)
      l->UstawFiltrSklepu(WybranySklepId);
    else
      l->WylaczFiltrSklepu();
  } else {
    // The list's filter, WybranySklepId and the edit are reset together; leaving one out would
    // show a shop that no longer filters, or the reverse.
    l->WylaczFiltrSklepu();
    WybranySklepId = 0;
    EdSklep->SetText(kBrakSklepu);
  }
  // The shop filter does not pass through ZmienFiltr, so the reload has to be made here, after
  // either outcome.
  Odswiez(true);
}

void TFmTRVWykazUzytkownikow::StatBarButtonsSklepyClick(TObject* Sender) { SbFiltrGrupaClick(Sender); }

// ---------------------------------------------------------------- commands

void TFmTRVWykazUzytkownikow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // The two buttons take the same flags that lock their controls in DaneDoKontrolki, so both must
  // change together.
  UstawPrzycisk(pasek->FindButton("FiltrKtorzy"), false, GetLista()->FiltrKtorzyDostepny);
  UstawPrzycisk(pasek->FindButton("FiltrAktywni"), false, GetLista()->FiltrAktywnychDostepny);
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

// The three filter buttons act only while the grid is the active control; otherwise they return
// false and change nothing. Buttons with other names go to the base.
bool TFmTRVWykazUzytkownikow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                              bool dozwolony) {
  TDmTRVListaUzytkownikow* l = GetLista();
  if (przycisk->HasName("FiltrKtorzy")) {
    if (GetAktywnaKontrolka() != GrDane || !l->FiltrKtorzyDostepny) return false;
    return RozwinListe(CbFiltrKtorzy);
  }
  if (przycisk->HasName("FiltrAktywni")) {
    if (GetAktywnaKontrolka() != GrDane || !l->FiltrAktywnychDostepny) return false;
    return RozwinListe(CbFiltrAktywni);
  }
  if (przycisk->HasName("TylkoPracujacyNaVentro7")) {
    if (GetAktywnaKontrolka() != GrDane) return false;
    // The box is flipped first because KontrolkaDoDanych reads the new value from it.
    CbTylkoPracujacyNaVentro7->SetChecked(!CbTylkoPracujacyNaVentro7->GetChecked());
    KontrolkaDoDanych(CbTylkoPracujacyNaVentro7);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- rows and caption

void TFmTRVWykazUzytkownikow::GetIkony(int& obraz, int& maska) {
  obraz = 1;
  // With no current row, maska stays as the caller set it and the ordinary picture is used.
  // Otherwise the logged-in user's own row gets picture 2, and an inactive row gets mask 0,
  // whichever picture it has.
  if (Lista->GetIndeks() < 0) return;
  if (Lista->GetId() == GetWykazy()->Baza->GetUzId()) obraz = 2;
  if (!BiezacyAktywny()) maska = 0;
}

void TFmTRVWykazUzytkownikow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Użytkownicy programu");
    return;
  }
  // Modes 1 and 2 share the singular wording, and any other mode but 0 takes the plural. Mode 2
  // with 14 rows gives "Wybierz użytkownika / znaleziono: 14".
  AnsiString tytul = Tryb == 0 ? "Użytkownicy programu" : Tryb == 1 || Tryb == 2 ? "Wybierz użytkownika"
                                                                                  : "Wybierz użytkowników";
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

// UzId and NrKasjera are refused, so a search works on the two text columns only.
bool TFmTRVWykazUzytkownikow::CzyKolumnaWyszukiwania(AnsiString pole) {
  return TMField::IsTheSameName(pole, "Identyfikator") || TMField::IsTheSameName(pole, "Nazwisko");
}

// ---------------------------------------------------------------- element actions

bool TFmTRVWykazUzytkownikow::CzyPrawoEdycji() { return PrawoAdministratora(); }
