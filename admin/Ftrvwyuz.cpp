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

struct TKolumna {
  const char* nazwa;
  const char* tytul;
  int szerokosc;
  TMAlignment wyrownanie;
  bool widoczna;
};

const TKolumna Kolumny[] = {
    {"UzId", "Id", 50, maRightBottom, false},
    {"Identyfikator", "Identyfikator", 150, maLeftTop, true},
    {"Nazwisko", "Nazwisko", 250, maLeftTop, true},
    {"NrKasjera", "Nr kasjera", 80, maRightBottom, false},
};

struct TPrzyciskFiltru {
  const char* nazwa;
  const char* tekst;
  WORD klawisz;
  TShiftState shift;
};

const TPrzyciskFiltru PrzyciskiFiltrow[] = {
    {"FiltrKtorzy", "Którzy", VK_F5, {}},
    {"FiltrAktywni", "Aktywni", VK_F6, {}},
    {"TylkoPracujacyNaVentro7", "TylkoPracujacyNaVentro7", VK_F12, {}},
    {"Sklepy", "Sklepy", VK_F7, {ssShift}},
};

}  // namespace

TFmTRVWykazUzytkownikow::TFmTRVWykazUzytkownikow(TComponent* owner, std::uint8_t tryb,
                                                 TDmTRVListaUzytkownikow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  for (const TPrzyciskFiltru& p : PrzyciskiFiltrow) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(p.nazwa);
    b->SetText(p.tekst);
    b->SetVisible(false);
    b->SetShortCut(ShortCut(p.klawisz, p.shift));
    if (b->HasName("Sklepy"))
      b->OnClick = [this](TMStatusButton* s, bool& obsluzony) {
        StatBarButtonsSklepyClick(s);
        obsluzony = true;
      };
  }
  przyciski->EndUpdate();

  TMSections* sekcje = Header->GetSections();
  for (const TKolumna& k : Kolumny) {
    TMSection* s = sekcje->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    s->SetActive(k.widoczna);
  }

  PanFiltry->SetHeight(52);
  auto etykieta = [this](const char* nazwa, const char* napis, int x, int y, bool pogrubiona) {
    auto* l = new TLabel(this);
    l->SetName(nazwa);
    l->SetParent(PanFiltry);
    l->SetCaption(napis);
    l->SetBounds(x, y + 3, 0, 17);
    l->SetAutoSize(true);
    if (pogrubiona) l->GetFont()->SetStyle({fsBold});
    return l;
  };
  auto lista3 = [this](const char* nazwa, int x, int y, int szerokosc, std::initializer_list<const char*> pozycje) {
    auto* c = new TTRVComboBox(this);
    c->SetName(nazwa);
    c->SetParent(PanFiltry);
    c->SetBounds(x, y, szerokosc, 21);
    c->SetTabStop(false);
    for (const char* p : pozycje) c->GetItems()->Add(p);
    c->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    c->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    return c;
  };

  // Row 1: the kind and the active/deleted filters.
  LblFiltrKtorzy1 = etykieta("LblFiltrKtorzy1", "F5", 6, 3, true);
  LblFiltrKtorzy2 = etykieta("LblFiltrKtorzy2", "Którzy:", 30, 3, false);
  CbFiltrKtorzy = lista3("CbFiltrKtorzy", 110, 3, 230,
                         {"użytkownicy programów Tarvik 7", "kasjerzy na kasach", "kasjerzy druk-fiska",
                          "wszyscy kasjerzy", "wszyscy użytkownicy"});
  LblFiltrAktywni1 = etykieta("LblFiltrAktywni1", "F6", 356, 3, true);
  LblFiltrAktywni2 = etykieta("LblFiltrAktywni2", "Aktywni / usunięci:", 380, 3, false);
  CbFiltrAktywni = lista3("CbFiltrAktywni", 505, 3, 110, {"aktywni", "usunięci", "wszyscy"});

  // Row 2: the work-at-tills switch and the shop.
  LblTylkoPracujacyNaVentro7 = etykieta("LblTylkoPracujacyNaVentro7", "F12", 6, 27, true);
  CbTylkoPracujacyNaVentro7 = new TCheckBox(this);
  CbTylkoPracujacyNaVentro7->SetName("CbTylkoPracujacyNaVentro7");
  CbTylkoPracujacyNaVentro7->SetParent(PanFiltry);
  CbTylkoPracujacyNaVentro7->SetCaption("Tylko pracujący na Ventro7 / Selmo");
  CbTylkoPracujacyNaVentro7->SetAlignment(taLeftJustify);
  CbTylkoPracujacyNaVentro7->SetBounds(30, 27, 100, 21);
  CbTylkoPracujacyNaVentro7->SetWidth(CaptionsFitWidth(CbTylkoPracujacyNaVentro7) + 2);
  CbTylkoPracujacyNaVentro7->SetTabStop(false);
  CbTylkoPracujacyNaVentro7->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
  CbTylkoPracujacyNaVentro7->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };

  const int xSklep = std::max(356, CbTylkoPracujacyNaVentro7->GetLeft() + CbTylkoPracujacyNaVentro7->GetWidth() + 16);
  LblSklep1 = etykieta("LblSklep1", "Shift+F7", xSklep, 27, true);
  LblSklep2 = etykieta("LblSklep2", "Sklep:", LblSklep1->GetLeft() + LblSklep1->GetWidth() + 6, 27, false);
  EdSklep = new TEdit(this);
  EdSklep->SetName("EdSklep");
  EdSklep->SetParent(PanFiltry);
  EdSklep->SetBounds(LblSklep2->GetLeft() + LblSklep2->GetWidth() + 6, 27, 200, 21);
  EdSklep->SetReadOnly(true);
  EdSklep->SetTabStop(false);
  SbFiltrGrupa = new TSpeedButton(this);
  SbFiltrGrupa->SetName("SbFiltrGrupa");
  SbFiltrGrupa->SetParent(PanFiltry);
  SbFiltrGrupa->SetBounds(EdSklep->GetLeft() + EdSklep->GetWidth() + 2, 27, 22, 21);
  SbFiltrGrupa->SetCaption("...");
  SbFiltrGrupa->SetHint("Wybierz sklep");
  SbFiltrGrupa->SetShowHint(true);
  SbFiltrGrupa->OnClick = [this](TObject* s) { SbFiltrGrupaClick(s); };

  if (CentralaSieci()) {
    CbFiltrKtorzy->GetItems()->Add("nie przypisani do sklepu");
    WybranySklepId = lista->FiltrSklepId;
    DaneDoKontrolki(EdSklep);
  } else {
    for (TControl* c : std::initializer_list<TControl*>{LblSklep1, LblSklep2, EdSklep, SbFiltrGrupa})
      c->SetVisible(false);
  }
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TFmTRVWykazUzytkownikow::~TFmTRVWykazUzytkownikow() = default;

TDmTRVListaUzytkownikow* TFmTRVWykazUzytkownikow::GetLista() { return static_cast<TDmTRVListaUzytkownikow*>(Lista); }

void TFmTRVWykazUzytkownikow::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  int filtry = 0;
  if (CbFiltrAktywni) filtry = CbFiltrAktywni->GetLeft() + CbFiltrAktywni->GetWidth() + 8;
  if (SbFiltrGrupa && SbFiltrGrupa->GetVisible())
    filtry = std::max(filtry, SbFiltrGrupa->GetLeft() + SbFiltrGrupa->GetWidth() + 8);
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, filtry), AHeight);
}

bool TFmTRVWykazUzytkownikow::CentralaSieci() {
  int iloscSklepow = 0;
  return GetWykazy()->CzyCentralaSieci(iloscSklepow, false);
}

bool TFmTRVWykazUzytkownikow::PrawoAdministratora() {
  TDmTRVWDWykazy* w = GetWykazy();
  if (w->KontrolaCentralna && w->KontrolaCentralna->ZarzUzytK) return false;
  const TVelSetOfIntegers* prawa = w->Baza->GetUprawnienia();
  return prawa && prawa->Contains(kAdministrator);
}

bool TFmTRVWykazUzytkownikow::BiezacyAktywny() {
  if (Lista->GetIndeks() < 0) return false;
  return Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0;
}

// ---------------------------------------------------------------- filters

void TFmTRVWykazUzytkownikow::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVListaUzytkownikow* l = GetLista();
  if (kontrolka == CbFiltrKtorzy) {
    const bool dostepny = l->FiltrKtorzyDostepny;
    for (TControl* c : std::initializer_list<TControl*>{CbFiltrKtorzy, LblFiltrKtorzy1, LblFiltrKtorzy2}) {
      c->SetVisible(dostepny);
      c->SetEnabled(dostepny);
    }
    CbFiltrKtorzy->SetTabStop(false);
    const int f = l->FiltrKtorzy;
    CbFiltrKtorzy->SetItemIndex(f <= 5 && f < CbFiltrKtorzy->GetItems()->GetCount() ? f : 4);
  } else if (kontrolka == CbFiltrAktywni) {
    const bool dostepny = l->FiltrAktywnychDostepny;
    for (TControl* c : std::initializer_list<TControl*>{CbFiltrAktywni, LblFiltrAktywni1, LblFiltrAktywni2})
      c->SetEnabled(dostepny);
    CbFiltrAktywni->SetTabStop(false);
    CbFiltrAktywni->SetItemIndex(l->FiltrAktywnych == 0 ? 0 : l->FiltrAktywnych == 1 ? 1 : 2);
  } else if (kontrolka == CbTylkoPracujacyNaVentro7) {
    for (TControl* c : std::initializer_list<TControl*>{CbTylkoPracujacyNaVentro7, LblTylkoPracujacyNaVentro7}) {
      c->SetVisible(true);
      c->SetEnabled(true);
    }
    CbTylkoPracujacyNaVentro7->SetTabStop(false);
    CbTylkoPracujacyNaVentro7->SetChecked(l->TylkoPracujacyNaVentro7);
  } else if (kontrolka == EdSklep) {
    EdSklep->SetText(WybranySklepId != 0 ? NazwaSklepu(WybranySklepId) : AnsiString(kBrakSklepu));
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazUzytkownikow::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaUzytkownikow* l = GetLista();
  // An unchanged value sends the focus back to the grid, a changed one refreshes.
  const auto zmien = [this](auto& pole, auto wartosc) {
    if (pole == wartosc) {
      AktywujKontrolke(GrDane);
    } else {
      pole = wartosc;
      Odswiez(true);
    }
  };
  if (kontrolka == CbFiltrKtorzy) {
    if (l->FiltrKtorzyDostepny) {
      const int i = CbFiltrKtorzy->GetItemIndex();
      zmien(l->FiltrKtorzy, static_cast<std::uint8_t>(i >= 0 && i <= 5 ? i : 4));
    }
  } else if (kontrolka == CbFiltrAktywni) {
    if (l->FiltrAktywnychDostepny) {
      const int i = CbFiltrAktywni->GetItemIndex();
      zmien(l->FiltrAktywnych, static_cast<std::uint8_t>(i == 0 ? 0 : i == 1 ? 1 : 2));
    }
  } else if (kontrolka == CbTylkoPracujacyNaVentro7) {
    zmien(l->TylkoPracujacyNaVentro7, CbTylkoPracujacyNaVentro7->GetChecked());
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

AnsiString TFmTRVWykazUzytkownikow::NazwaSklepu(int kontrId) {
  AnsiString nazwa;
  try {
    TKMQuery q;
    GetWykazy()->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("SELECT Nazwa FROM Kontrahent WHERE KontrId=" + std::to_string(kontrId));
    q.Open();
    if (!q.GetIsEmpty()) nazwa = q.FieldByName("Nazwa")->GetAsString();
  } catch (...) {
    // Not reported: the edit shows what was read.
  }
  return nazwa;
}

void TFmTRVWykazUzytkownikow::SbFiltrGrupaClick(TObject*) {
  if (!CentralaSieci()) return;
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
  int id = WybranySklepId;
  TDmTRVListaUzytkownikow* l = GetLista();
  if (kontrahenci->Wybierz(&indeks, &id)) {
    WybranySklepId = id;
    DaneDoKontrolki(EdSklep);
    if (WybranySklepId != 0)
      l->UstawFiltrSklepu(WybranySklepId);
    else
      l->WylaczFiltrSklepu();
  } else {
    l->WylaczFiltrSklepu();
    WybranySklepId = 0;
    EdSklep->SetText(kBrakSklepu);
  }
  Odswiez(true);
}

void TFmTRVWykazUzytkownikow::StatBarButtonsSklepyClick(TObject* Sender) { SbFiltrGrupaClick(Sender); }

// ---------------------------------------------------------------- commands

void TFmTRVWykazUzytkownikow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* b = pasek->FindButton("FiltrKtorzy")) {
    b->SetVisible(false);
    b->SetEnabled(GetLista()->FiltrKtorzyDostepny);
  }
  if (TMStatusButton* b = pasek->FindButton("FiltrAktywni")) {
    b->SetVisible(false);
    b->SetEnabled(GetLista()->FiltrAktywnychDostepny);
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazUzytkownikow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                              bool dozwolony) {
  TDmTRVListaUzytkownikow* l = GetLista();
  if (przycisk->HasName("FiltrKtorzy")) {
    if (GetAktywnaKontrolka() != GrDane || !l->FiltrKtorzyDostepny) return false;
    AktywujKontrolke(CbFiltrKtorzy);
    CbFiltrKtorzy->SetDroppedDown(true);
    return true;
  }
  if (przycisk->HasName("FiltrAktywni")) {
    if (GetAktywnaKontrolka() != GrDane || !l->FiltrAktywnychDostepny) return false;
    AktywujKontrolke(CbFiltrAktywni);
    CbFiltrAktywni->SetDroppedDown(true);
    return true;
  }
  if (przycisk->HasName("TylkoPracujacyNaVentro7")) {
    if (GetAktywnaKontrolka() != GrDane) return false;
    CbTylkoPracujacyNaVentro7->SetChecked(!CbTylkoPracujacyNaVentro7->GetChecked());
    KontrolkaDoDanych(CbTylkoPracujacyNaVentro7);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- rows and caption

void TFmTRVWykazUzytkownikow::GetIkony(int& obraz, int& maska) {
  obraz = 1;
  if (Lista->GetIndeks() < 0) return;
  if (Lista->GetId() == GetWykazy()->Baza->GetUzId()) obraz = 2;
  if (!BiezacyAktywny()) maska = 0;
}

void TFmTRVWykazUzytkownikow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Użytkownicy programu");
    return;
  }
  AnsiString tytul = Tryb == 0 ? "Użytkownicy programu" : Tryb == 1 || Tryb == 2 ? "Wybierz użytkownika"
                                                                                  : "Wybierz użytkowników";
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazUzytkownikow::CzyKolumnaWyszukiwania(AnsiString pole) {
  return TMField::IsTheSameName(pole, "Identyfikator") || TMField::IsTheSameName(pole, "Nazwisko");
}

// ---------------------------------------------------------------- element actions

bool TFmTRVWykazUzytkownikow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && PrawoAdministratora();
}

bool TFmTRVWykazUzytkownikow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && BiezacyAktywny() && PrawoAdministratora();
}

bool TFmTRVWykazUzytkownikow::CzyMoznaPrzywrocic() {
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && Lista->GetIndeks() >= 0 && !BiezacyAktywny() &&
         PrawoAdministratora();
}

bool TFmTRVWykazUzytkownikow::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć tego użytkownika ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazUzytkownikow::Przywroc() {
  if (Application->MessageBox("Czy na pewno chcesz przywrócić tego użytkownika ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Przywroc();
}
