/*
 * Runs the contractor list window: its columns, its filter bar, its saved settings, and the rights
 * that gate adding, removing and restoring. The filter state lives in the list object;
 * DaneDoKontrolki shows it in the controls, and KontrolkaDoDanych writes a changed control back
 * and refreshes the rows. Shortcut buttons toggle the same check boxes and take the same path. The
 * shop parameter filter applies while shops are the one kind ticked, so a change of kind must pass
 * through OdswiezFiltrParametrow before Odswiez.
 */
#include "contractors/Ftrvwyko.h"
#include "framework/Ftrvprot.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvfikp.h"
#include "contractors/Ftrvfntw.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// Serves as the short caption and the title of the confirmations, and also as part of the registry
// path; another text here would leave the users' saved settings behind under the old key.
const char* const kNazwaWykazu = "Kontrahenci";
const char* const kTylkoStale = "TylkoStaleKontakty";

// Section name, title, width, alignment, and whether the column is shown at first. The parameter
// columns added in the constructor pass false there and so start hidden.
const TTRVKolumnaNaglowka Kolumny[] = {
    {"KontrId", "Id", 50, maRightBottom, false},
    {"Nazwa", "Nazwa", 250, maLeftTop, true},
    {"Skrot", "Skrót", 100, maLeftTop, true},
    {"NIP", "NIP", 130, maLeftTop, true},
    {"Staly", "Charakter", 100, maCenter, false},
    {"Dostawca", "Dostawca", 100, maCenter, false},
    {"Odbiorca", "Odbiorca", 100, maCenter, false},
    {"NrSklepu", "Nr sklepu", 85, maRightBottom, false},
    {"NazwaKraju", "Kraj sklepu", 150, maLeftTop, false},
    {"KodKarty", "Karta klienta", 120, maLeftTop, false},
    {"Adres", "Adres", 200, maLeftTop, false},
    {"NrAnalityki", "Nr analityki", 100, maLeftTop, false},
    {"KodKontr", "Kod kontrahenta", 150, maLeftTop, false},
    {"Rezerwa2", "Blok. dost.", 100, maCenter, false},
    {"EMail", "EMail", 130, maLeftTop, false},
    {"Telefon", "Telefon", 100, maLeftTop, false},
    {"Wiek", "Wiek", 50, maLeftTop, false},
};

// PrzyciskStatusu recognises the buttons by these names, and the key labels made in the
// constructor repeat these shortcuts as text, so a change has to be made in all three places. F10
// is used twice: plain for the parameters, with Shift for regular customers.
const TTRVPrzyciskWykazu PrzyciskiFiltrow[] = {
    {"TylkoStali", "Tylko stałe kontakty", VK_F5, {}, true},
    {"FiltrAktywni", "Aktywni / usunięci", VK_F6, {}, true},
    {"FiltrDostawcy", "Dostawcy", VK_F7, {ssShift}, true},
    {"FiltrProducenci", "Producenci", VK_F8, {ssShift}, true},
    {"FiltrOdbiorcy", "Odbiorcy", VK_F9, {ssShift}, true},
    {"FiltrKarty", "Stali klienci", VK_F10, {ssShift}, true},
    {"FiltrSklepy", "Sklepy", VK_F11, {ssShift}, true},
    {"FiltrPozostali", "Pozostali", VK_F12, {ssShift}, true},
    {"FiltrParametry", "Filtr \"Parametry\"", VK_F10, {}, true},
};

// The registry values of the six kind filters, in the list's order.
const char* const WartosciRodzajow[] = {"FiltrDostawcy",   "FiltrStaliKlienci", "FiltrInniOdbiorcy",
                                        "FiltrProducenci", "FiltrSklepy",       "FiltrPozostali"};

// The prefix is used by KluczWykazu alone; KluczFiltru gives its path without it.
const AnsiString kRejestr = "\\SOFTWARE\\QUILLON\\TRVWin\\";

// The name of a goods item for the caption; a missing item raises.
AnsiString NazwaTowaru(TDmTRVWDWykazy* wykazy, int towId) {
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select Nazwa from Towar where TowId = " + std::to_string(towId));
  q.Open();
  if (q.GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu);
  return q.GetField(0)->GetAsString();
}

}  // namespace

// The window owns ParametryKolumn, the ids of the parameters that received a column.
// WczytajUstawienia and Odswiez go through it to tell the list which parameter columns count.
TFmTRVWykazKontrahentow::TFmTRVWykazKontrahentow(TComponent* owner, std::uint8_t tryb,
                                                 TDmTRVListaKontrahentow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb), ParametryKolumn(new TVelSetOfIntegers(100)) {
  DodajPrzyciskiWykazu(StatBar->GetButtons(), PrzyciskiFiltrow);

  DodajKolumnyWykazu(Header, Kolumny);
  // One hidden column per shop parameter, in the parameters' order; the
  // window is not made when they cannot be read.
  try {
    TKMQuery q;
    lista->Wykazy->Baza->PowiazQuery(&q);
    // The order of this query is the order of the columns, with KthParId settling equal Kolejnosc
    // values. Parameters with Wymagany other than 0 get no column.
    q.GetSQL()->SetText("select KthParId, Nazwa from KthParam where Wymagany = 0 order by Kolejnosc, KthParId");
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
      const int id = q.GetField(0)->GetAsInteger();
      // The id is part of the section name, so Odswiez can find the column again: parameter 7
      // becomes "KPWTekst7".
      const AnsiString nazwa = "KPWTekst" + std::to_string(id);
      // A section that already exists is left alone, and its id is not added to ParametryKolumn
      // either.
      if (Header->FindSection(nazwa)) continue;
      const AnsiString tytul = Trim(q.GetField(1)->GetAsString());
      DodajKolumneWykazu(Header, {nazwa.c_str(), tytul.c_str(), 100, maLeftTop, false});
      ParametryKolumn->Add(id);
    }
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the set has to be
    // freed here before the exception goes on.
    delete ParametryKolumn;
    throw;
  }

  PanFiltry->SetHeight(48);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  LblTylkoStali = filtry.Etykieta("LblTylkoStali", "F5", 6, 5);
  CbTylkoStali = filtry.Pole("CbTylkoStali", "Tylko stałe kontakty", 30, 3, 160, 20, false);
  LblFiltrAktywniKlawisz = filtry.Etykieta("LblFiltrAktywniKlawisz", "F6", 200, 5);
  LblFiltrAktywni = filtry.Etykieta("LblFiltrAktywni", "Aktywni / usunięci:", 224, 5);
  CbFiltrAktywni = filtry.ListaStala("CbFiltrAktywni", 340, 2, 100, {"aktywni", "usunięci", "wszyscy"});

  // Holds the addresses of the window's label and check box fields, so that one loop can both
  // create the controls and store them in their fields.
  struct TRodzaj {
    TLabel** etykieta;
    TCheckBox** pole;
    const char* nazwaEtykiety;
    const char* klawisz;
    const char* nazwa;
    const char* napis;
  };
  const TRodzaj rodzaje[] = {
      {&LblDostawcy, &CbDostawcy, "LblDostawcy", "Shift+F7", "CbDostawcy", "Dostawcy"},
      {&LblProducenci, &CbProducenci, "LblProducenci", "Shift+F8", "CbProducenci", "Producenci"},
      {&LblOdbiorcy, &CbOdbiorcy, "LblOdbiorcy", "Shift+F9", "CbOdbiorcy", "Odbiorcy"},
      {&LblKarty, &CbKarty, "LblKarty", "Shift+F10", "CbKarty", "Stali klienci"},
      {&LblSklepy, &CbSklepy, "LblSklepy", "Shift+F11", "CbSklepy", "Sklepy"},
      {&LblPozostali, &CbPozostali, "LblPozostali", "Shift+F12", "CbPozostali", "Pozostali"},
  };
  // The row of kinds takes the widths of its texts; the window is at least as wide.
  int x = 6;
  // Each pair starts where the previous one ended. With x = 6, a label 50 wide puts the check box
  // at 6 + 50 + 6 = 62; if the box ends up 70 wide, the next label starts at 62 + 70 + 12 = 144.
  for (const TRodzaj& r : rodzaje) {
    *r.etykieta = filtry.Etykieta(r.nazwaEtykiety, r.klawisz, x, 27);
    *r.pole = filtry.Pole(r.nazwa, r.napis, x + (*r.etykieta)->GetWidth() + 6, 25, 40, 20, false);
    (*r.pole)->SetWidth(CaptionsFitWidth(*r.pole) + 2);
    x = (*r.pole)->GetLeft() + (*r.pole)->GetWidth() + 12;
  }

  // The four parameter controls are made hidden; OdswiezFiltrParametrow shows them when the filter
  // applies.
  LblFiltrParametryKlawisz = filtry.Etykieta("LblFiltrParametryKlawisz", "F10", 460, 5);
  LblFiltrParametry = filtry.Etykieta("LblFiltrParametry", "Parametry:", 488, 5);
  EdFiltrParametry = filtry.PoleOpisu("EdFiltrParametry", 556, 2, 150);
  SbFiltrParametry = filtry.Przycisk("SbFiltrParametry", "...", "Wybór parametrów sklepów", 708, 2, 22, 21);
  SbFiltrParametry->OnClick = [this](TObject* s) { SbFiltrParametryClick(s); };
  for (TControl* c : std::initializer_list<TControl*>{LblFiltrParametryKlawisz, LblFiltrParametry, EdFiltrParametry,
                                                      SbFiltrParametry})
    c->SetVisible(false);

  // Sets the size the window already has, to pass it through the override below: the row of kinds
  // now exists, so its width counts in the minimum.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TFmTRVWykazKontrahentow::~TFmTRVWykazKontrahentow() {
  // The filter window is created with a null owner, so nobody else frees it; it may still be null
  // here, which delete accepts.
  delete FiltrKthParam;
  delete ParametryKolumn;
}

// The cast rests on the constructor, which takes its list as a TDmTRVListaKontrahentow.
TDmTRVListaKontrahentow* TFmTRVWykazKontrahentow::GetLista() { return static_cast<TDmTRVListaKontrahentow*>(Lista); }

void TFmTRVWykazKontrahentow::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // CbPozostali is the last box of the row, so its right edge plus 6 is the width the row needs.
  // It is null until the filters are made, and then 750 alone is the minimum. With the box at 700
  // and 80 wide the result is 786, which wins over 750.
  const int filtry = CbPozostali ? CbPozostali->GetLeft() + CbPozostali->GetWidth() + 6 : 0;
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max({AWidth, 750, filtry}), std::max(AHeight, 300));
}

AnsiString TFmTRVWykazKontrahentow::KluczFiltru() {
  // The key under which the parameter filter is kept, for example "Wykazy\Kontrahenci". It follows
  // GetNazweWykazu, so the list opened for setting a parameter keeps a filter of its own.
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  return "Wykazy\\" + nazwa;
}

AnsiString TFmTRVWykazKontrahentow::KluczWykazu() {
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  return kRejestr + "Wykazy\\" + nazwa;
}

// ---------------------------------------------------------------- filters

bool TFmTRVWykazKontrahentow::CzyTylkoSklepy() {
  TDmTRVListaKontrahentow* l = GetLista();
  // Shops must be ticked and the five other kinds clear. With nothing ticked the answer is false,
  // so an unfiltered list has no parameter filter.
  return l->FiltrSklepy && !l->FiltrProducenci && !l->FiltrDostawcy && !l->FiltrStaliKlienci &&
         !l->FiltrInniOdbiorcy && !l->FiltrPozostali;
}

TFmTRVFiltrKthParam* TFmTRVWykazKontrahentow::GetFiltrParametrow() {
  // Null means that the filter does not apply now, not that it was never made: the object is
  // created at first need and kept until the destructor. Code that tests FiltrKthParam directly
  // learns just that it exists.
  if (!CzyTylkoSklepy()) return nullptr;
  if (!FiltrKthParam) FiltrKthParam = new TFmTRVFiltrKthParam(nullptr, GetWykazy(), 0);
  return FiltrKthParam;
}

void TFmTRVWykazKontrahentow::OdswiezFiltrParametrow() {
  // Remembered before the controls change, so that the panel is repainted at the end just when
  // they appeared or vanished.
  const bool byl = SbFiltrParametry->GetVisible();
  TFmTRVFiltrKthParam* filtr = GetFiltrParametrow();
  for (TControl* c : std::initializer_list<TControl*>{LblFiltrParametryKlawisz, LblFiltrParametry, EdFiltrParametry,
                                                      SbFiltrParametry})
    c->SetVisible(filtr != nullptr);
  if (filtr) {
    // Puts the filter's choice into the list's set. The rows are not reloaded here; callers that
    // need this call Odswiez afterwards.
    filtr->PobierzIndeksFiltru(GetLista()->FiltrParametrow);
    bool aktywny = false;
    EdFiltrParametry->SetText(filtr->OpisFiltru(aktywny));
    EdFiltrParametry->GetFont()->SetColor(aktywny ? clRed : clBlack);
  } else {
    EdFiltrParametry->SetText("");
    // Empties the list's set so that no choice stays in it while its controls are hidden. The
    // filter object is not touched.
    GetLista()->FiltrParametrow->Clear();
  }
  if (byl != SbFiltrParametry->GetVisible()) PanFiltry->Invalidate();
}

void TFmTRVWykazKontrahentow::SbFiltrParametryClick(TObject*) {
  if (!FiltrKthParam) return;
  // The filter window opens under the edit and reaches to the right edge of the button. At the
  // positions given in the constructor the width is 708 + 22 - 556 = 174.
  const TPoint lewyDolny = EdFiltrParametry->ClientToScreen(TPoint(0, EdFiltrParametry->GetHeight()));
  const TPoint przycisk = SbFiltrParametry->ClientToScreen(TPoint(0, 0));
  const int szerokosc = przycisk.X + SbFiltrParametry->GetWidth() - lewyDolny.X;
  if (FiltrKthParam->Pokaz(lewyDolny.X, lewyDolny.Y, szerokosc,
                           Bounds(przycisk.X, przycisk.Y, SbFiltrParametry->GetWidth(),
                                  SbFiltrParametry->GetHeight()))) {
    // The new choice has to reach the list's set before the rows are reloaded.
    OdswiezFiltrParametrow();
    Odswiez(true);
  }
}

// The one mapping from a kind's check box to its flag in the list, returned as a pointer so that
// the same lookup serves reading and writing; null means another control. Two names differ between
// the sides: CbOdbiorcy goes with FiltrInniOdbiorcy and CbKarty with FiltrStaliKlienci.
bool* TFmTRVWykazKontrahentow::FlagaRodzaju(TControl* kontrolka) {
  TDmTRVListaKontrahentow* l = GetLista();
  if (kontrolka == CbDostawcy) return &l->FiltrDostawcy;
  if (kontrolka == CbProducenci) return &l->FiltrProducenci;
  if (kontrolka == CbOdbiorcy) return &l->FiltrInniOdbiorcy;
  if (kontrolka == CbKarty) return &l->FiltrStaliKlienci;
  if (kontrolka == CbSklepy) return &l->FiltrSklepy;
  if (kontrolka == CbPozostali) return &l->FiltrPozostali;
  return nullptr;
}

// Must cover the same check boxes as FlagaRodzaju: DaneDoKontrolki uses the label without a null
// check once a flag was found.
TLabel* TFmTRVWykazKontrahentow::EtykietaRodzaju(TControl* kontrolka) {
  if (kontrolka == CbDostawcy) return LblDostawcy;
  if (kontrolka == CbProducenci) return LblProducenci;
  if (kontrolka == CbOdbiorcy) return LblOdbiorcy;
  if (kontrolka == CbKarty) return LblKarty;
  if (kontrolka == CbSklepy) return LblSklepy;
  if (kontrolka == CbPozostali) return LblPozostali;
  return nullptr;
}

void TFmTRVWykazKontrahentow::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVListaKontrahentow* l = GetLista();
  if (kontrolka == CbTylkoStali) {
    CbTylkoStali->SetChecked(l->TylkoStali);
    CbTylkoStali->SetEnabled(true);
    LblTylkoStali->SetEnabled(true);
    // The filter controls are taken out of the Tab order; their shortcuts reach them from the
    // grid.
    CbTylkoStali->SetTabStop(false);
  } else if (kontrolka == CbFiltrAktywni) {
    // Values other than 0 and 1 show as the third item, "wszyscy".
    CbFiltrAktywni->SetItemIndex(l->FiltrAktywni == 0 ? 0 : l->FiltrAktywni == 1 ? 1 : 2);
    const bool dostepny = l->FiltrAktywniDostepny;
    CbFiltrAktywni->SetEnabled(dostepny);
    LblFiltrAktywni->SetEnabled(dostepny);
    LblFiltrAktywniKlawisz->SetEnabled(dostepny);
    CbFiltrAktywni->SetTabStop(false);
  } else if (bool* flaga = FlagaRodzaju(kontrolka)) {
    auto* pole = static_cast<TCheckBox*>(kontrolka);
    pole->SetChecked(*flaga);
    pole->SetEnabled(true);
    EtykietaRodzaju(kontrolka)->SetEnabled(true);
    pole->SetTabStop(false);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazKontrahentow::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaKontrahentow* l = GetLista();
  if (kontrolka == CbTylkoStali) {
    const bool b = CbTylkoStali->GetChecked();
    // An unchanged value causes no reload and just returns the focus to the grid. The same test
    // guards the other filters below.
    if (b == l->TylkoStali)
      AktywujKontrolke(GrDane);
    else {
      l->TylkoStali = b;
      // The setting is written after the refresh, so a refresh that raises leaves the stored value
      // as it was.
      Odswiez(true);
      ZapiszTylkoStale(b);
    }
  } else if (kontrolka == CbFiltrAktywni) {
    if (l->FiltrAktywniDostepny) {
      const int i = CbFiltrAktywni->GetItemIndex();
      // An index of -1, nothing selected, also becomes 2, the value for all contractors.
      const std::uint8_t f = i == 0 ? 0 : i == 1 ? 1 : 2;
      if (f == l->FiltrAktywni)
        AktywujKontrolke(GrDane);
      else {
        l->FiltrAktywni = f;
        Odswiez(true);
      }
    }
  } else if (bool* flaga = FlagaRodzaju(kontrolka)) {
    const bool b = static_cast<TCheckBox*>(kontrolka)->GetChecked();
    if (b == *flaga)
      AktywujKontrolke(GrDane);
    else {
      *flaga = b;
      // A change of kind can bring the parameter filter in or drop it, so the list's set is
      // updated first and the reload then works with the new one.
      OdswiezFiltrParametrow();
      Odswiez(true);
    }
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

bool TFmTRVWykazKontrahentow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                              bool dozwolony) {
  const std::pair<const char*, TCheckBox*> przelaczniki[] = {
      {"TylkoStali", CbTylkoStali}, {"FiltrDostawcy", CbDostawcy}, {"FiltrProducenci", CbProducenci},
      {"FiltrOdbiorcy", CbOdbiorcy}, {"FiltrKarty", CbKarty},      {"FiltrSklepy", CbSklepy},
      {"FiltrPozostali", CbPozostali}};
  for (const auto& [nazwa, pole] : przelaczniki) {
    if (!przycisk->HasName(nazwa)) continue;
    // The toggles work while the grid has the focus; from any other control the key is reported as
    // not handled.
    if (GetAktywnaKontrolka() != GrDane) return false;
    pole->SetChecked(!pole->GetChecked());
    // Called directly so that the toggle takes effect at once. A second call for the same state
    // would find the flag already equal and just move the focus.
    KontrolkaDoDanych(pole);
    return true;
  }
  if (przycisk->HasName("FiltrAktywni")) {
    if (GetAktywnaKontrolka() != GrDane || !GetLista()->FiltrAktywniDostepny) return false;
    return RozwinListe(CbFiltrAktywni);
  }
  if (przycisk->HasName("FiltrParametry")) {
    // An existing FiltrKthParam is not enough, as it outlives a change of kinds; the button's
    // visibility tells whether the filter applies now.
    if (!dozwolony || !FiltrKthParam || !SbFiltrParametry->GetVisible() || !SbFiltrParametry->GetEnabled())
      return false;
    KliknijPrzycisk(SbFiltrParametry);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazKontrahentow::UstawPrzyciski(TMStatusButtonBar* pasek) { TFmTRVWykazZwykly::UstawPrzyciski(pasek); }

// ---------------------------------------------------------------- settings

bool TFmTRVWykazKontrahentow::WczytajTylkoStale() {
  TRegistry r;
  int wartosc = 0;
  // A missing key, a missing value and a stored 0 all give false. The && order matters: wartosc is
  // looked at after a successful read.
  return r.OpenKeyReadOnly(KluczWykazu()) && r.TryReadInteger(kTylkoStale, wartosc) && wartosc != 0;
}

void TFmTRVWykazKontrahentow::ZapiszTylkoStale(bool b) {
  TRVZapiszUstawieniaUzytkownika([&] {
    TRegistry r;
    // This return leaves the lambda alone, so without the key nothing is written and the caller
    // goes on.
    if (!r.OpenKey(KluczWykazu(), true)) return;
    if (r.ValueExists(kTylkoStale)) r.DeleteValue(kTylkoStale);
    r.WriteInteger(kTylkoStale, b ? 1 : 0);
  });
}

void TFmTRVWykazKontrahentow::WczytajUstawienia(AnsiString klucz) {
  // Before the first refresh no parameter column counts as shown yet, so the
  // list would refuse a stored sort by one; the refresh narrows the set again.
  TVelSetOfIntegers* kolumny = GetLista()->KolumnyParametrow;
  kolumny->Clear();
  for (int i = 0; i < ParametryKolumn->GetCount(); ++i) kolumny->Add(ParametryKolumn->GetValues(i));
  TFmTRVWykazZwykly::WczytajUstawienia(klucz);
}

// The order matters. The kind flags are read first, because they decide whether the parameter
// filter is made at all; then its saved choice is loaded, and the second OdswiezFiltrParametrow
// carries that choice into the list and the description.
void TFmTRVWykazKontrahentow::WczytajUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazZwykly::WczytajUstawieniaDod(klucz);
  TDmTRVListaKontrahentow* l = GetLista();
  // Without FiltryZOkna the filters already set in the list stay and the stored ones are not read.
  if (l->FiltryZOkna) {
    l->TylkoStali = WczytajTylkoStale();
    TRegistry r;
    // Parameter 53 switches the remembering of the kinds, both here and in ZapiszUstawieniaDod;
    // TylkoStali does not depend on it.
    if (GetWykazy()->GetParam(53, true)->GetAsInteger() != 0 && r.OpenKeyReadOnly(KluczWykazu())) {
      // The order must be that of WartosciRodzajow, as index i joins the two; it differs from the
      // order of the boxes on the panel. The array in ZapiszUstawieniaDod follows the same rule.
      bool* flagi[] = {&l->FiltrDostawcy,   &l->FiltrStaliKlienci, &l->FiltrInniOdbiorcy,
                       &l->FiltrProducenci, &l->FiltrSklepy,       &l->FiltrPozostali};
      for (int i = 0; i < 6; ++i) {
        int wartosc = 0;
        // A kind without a stored value keeps the flag it has in the list.
        if (r.TryReadInteger(WartosciRodzajow[i], wartosc)) *flagi[i] = wartosc != 0;
      }
    }
  }
  OdswiezFiltrParametrow();
  if (FiltrKthParam) {
    FiltrKthParam->WczytajFiltr(KluczFiltru());
    OdswiezFiltrParametrow();
  }
}

void TFmTRVWykazKontrahentow::ZapiszUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazZwykly::ZapiszUstawieniaDod(klucz);
  // Saved whenever the filter object exists, even if its controls are hidden at the moment.
  if (FiltrKthParam) FiltrKthParam->ZapiszFiltr(KluczFiltru());
  TDmTRVListaKontrahentow* l = GetLista();
  // TylkoStali is missing from what follows because KontrolkaDoDanych stores it at each change.
  if (GetWykazy()->GetParam(53, true)->GetAsInteger() == 0) return;
  TRegistry r;
  if (!r.OpenKey(KluczWykazu(), true)) return;
  const bool flagi[] = {l->FiltrDostawcy,   l->FiltrStaliKlienci, l->FiltrInniOdbiorcy,
                        l->FiltrProducenci, l->FiltrSklepy,       l->FiltrPozostali};
  for (int i = 0; i < 6; ++i) {
    if (r.ValueExists(WartosciRodzajow[i])) r.DeleteValue(WartosciRodzajow[i]);
    r.WriteInteger(WartosciRodzajow[i], flagi[i] ? 1 : 0);
  }
}

void TFmTRVWykazKontrahentow::GetNazweWykazu(AnsiString& nazwa) {
  nazwa = kNazwaWykazu;
  // The suffix gives the list opened for setting a parameter its own registry keys, so its filters
  // do not overwrite those of the ordinary list.
  if (GetLista()->UstawianyParametr) nazwa += "_UstawianieParametru";
}

// ---------------------------------------------------------------- rows and caption

void TFmTRVWykazKontrahentow::GetIkony(int& obraz, int& maska) {
  obraz = 11;
  maska = -1;
  // With no current row there is no field to read. A null Aktywny counts as active: just an
  // explicit 0 sets the mask.
  if (Lista->GetIndeks() < 0) return;
  TMField* aktywny = Lista->Query->FieldByName("Aktywny");
  if (!aktywny->GetIsNull() && aktywny->GetAsInteger() == 0) maska = 0;
}

void TFmTRVWykazKontrahentow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kNazwaWykazu);
    return;
  }
  TDmTRVListaKontrahentow* l = GetLista();
  AnsiString tytul;
  // A list tied to a goods item takes its title from that item, whatever Rodzaj and Tryb say.
  if (l->FiltrTowId >= 0) {
    tytul = l->BezDostawcowTowaru ? "Kontrahenci bez dostawców towaru " : "Dostawcy towaru ";
    try {
      tytul += NazwaTowaru(GetWykazy(), l->FiltrTowId);
    } catch (const std::exception& blad) {
      // NazwaTowaru raises before anything is appended, so the title still ends with its prefix
      // and becomes, say, "Dostawcy towaru id = 15". The error is shown and the caption is set all
      // the same.
      tytul += "id = " + std::to_string(l->FiltrTowId);
      EMException::ShowExceptionNow(&blad);
    }
  } else {
    static const char* const napisy[6][3] = {
        {"Kontrahenci", "Wybierz kontrahenta", "Wybierz kontrahentów"},
        {"Dostawcy", "Wybierz dostawcę", "Wybierz dostawców"},
        {"Odbiorcy", "Wybierz odbiorcę", "Wybierz odbiorców"},
        {"Stali klienci", "Wybierz stałego klienta", "Wybierz stałych klientów"},
        {"Producenci", "Wybierz producenta", "Wybierz producentów"},
        {"Sklepy", "Wybierz sklep", "Wybierz sklepy"},
    };
    // The row is the kind and the column the mode: 0 for browsing, 1 for choosing one, 2 for
    // choosing several. Rodzaj 5 with Tryb 1 gives "Wybierz sklep", and with 12 rows found
    // "Wybierz sklep / znaleziono: 12". A Rodzaj above 5 uses the general row 0.
    const int r = l->Rodzaj <= 5 ? l->Rodzaj : 0;
    const int t = Tryb == 0 ? 0 : Tryb == 1 || Tryb == 2 ? 1 : 2;
    tytul = napisy[r][t];
  }
  if (!l->FiltrNazwa.empty()) tytul += " \"" + l->FiltrNazwa + "\"";
  tytul += " / znaleziono: " + std::to_string(Lista->GetIlosc());
  SetCaption(tytul);
}

bool TFmTRVWykazKontrahentow::EdytujKontekst() {
  // The dialog works on a copy, so giving up leaves the list's filter unchanged. The rows are not
  // reloaded here; true reports that the text was accepted.
  AnsiString tekst = GetLista()->FiltrNazwa;
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  if (!PodajTekstKontekstu(tekst, nazwa, 0)) return false;
  GetLista()->FiltrNazwa = tekst;
  return true;
}

// ---------------------------------------------------------------- element actions

bool TFmTRVWykazKontrahentow::CzyMoznaSzczegoly() {
  return TFmTRVWykazZwykly::CzyMoznaSzczegoly();
}

// A list tied to a goods item (FiltrTowId of 0 or more) offers no adding, and below no removing or
// restoring either.
bool TFmTRVWykazKontrahentow::CzyDodawanie() { return GetLista()->FiltrTowId < 0; }

bool TFmTRVWykazKontrahentow::CzyMoznaDodac() {
  if (!TFmTRVWykazZwykly::CzyMoznaDodac()) return false;
  const TVelSetOfIntegers* prawa = GetWykazy()->Baza->GetUprawnienia();
  // Either of these rights is enough for every kind; the others are looked at when both are
  // missing.
  if (prawa->Contains(14) || prawa->Contains(15)) return true;
  // The kinds are numbered as in the caption table of UstawTytul: Rodzaj 4, the producers, needs
  // right 81. An unknown kind is refused.
  switch (GetLista()->Rodzaj) {
    case 1: return prawa->Contains(82);
    case 2: return prawa->Contains(83);
    case 3: return prawa->Contains(84);
    case 4: return prawa->Contains(81);
    case 5: return prawa->Contains(85);
    // A new contractor of the whole list starts with no kind: 85 and 86 cover it.
    case 0: return prawa->Contains(85) || prawa->Contains(86);
    default: return false;
  }
}

bool TFmTRVWykazKontrahentow::CzyUsuwanie() { return GetLista()->FiltrTowId < 0; }
bool TFmTRVWykazKontrahentow::CzyPrzywracanie() { return GetLista()->FiltrTowId < 0; }

bool TFmTRVWykazKontrahentow::CzyMoznaUsunac() {
  // The base check stands first, so the row's Aktywny is read after the base has agreed. This asks
  // for a non-zero value and CzyMoznaPrzywrocic for 0, so one row cannot offer both actions. Right
  // 15, enough for adding, is not enough here.
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0 &&
         GetWykazy()->Baza->GetUprawnienia()->Contains(14);
}

bool TFmTRVWykazKontrahentow::CzyMoznaPrzywrocic() {
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && Lista->Query->FieldByName("Aktywny")->GetAsInteger() == 0 &&
         GetWykazy()->Baza->GetUprawnienia()->Contains(14);
}

bool TFmTRVWykazKontrahentow::Usun() {
  // The question comes first; a refusal gives false and the base removal is not called. Przywroc
  // works the same way.
  return CzyPotwierdzono("Czy na pewno chcesz usunąć tego kontrahenta ?", kNazwaWykazu) && TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazKontrahentow::Przywroc() {
  return CzyPotwierdzono("Czy na pewno chcesz przywrócić tego kontrahenta ?", kNazwaWykazu) &&
         TFmTRVWykazZwykly::Przywroc();
}

// ---------------------------------------------------------------- refresh and printing

void TFmTRVWykazKontrahentow::Odswiez(bool pozycjonuj) {
  // Rebuilt before each reload from the columns shown in the header at that moment, since the base
  // refresh loads the rows. With columns for parameters 7 and 9 and just the second one shown, the
  // set is {9}.
  TVelSetOfIntegers* kolumny = GetLista()->KolumnyParametrow;
  kolumny->Clear();
  for (int i = 0; i < ParametryKolumn->GetCount(); ++i) {
    const int id = ParametryKolumn->GetValues(i);
    TMSection* s = Header->FindSection("KPWTekst" + std::to_string(id));
    if (s && s->GetActive()) kolumny->Add(id);
  }
  TFmTRVWykazZwykly::Odswiez(pozycjonuj);
}

bool TFmTRVWykazKontrahentow::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  TFmTRVWykazZwykly::GetTytulyWydruku(tytul1, tytul2, nazwa);
  tytul1 = "Lista kontrahentów";
  static const char* const rodzaje[] = {"", "Dostawcy", "Odbiorcy", "Stali klienci", "Producenci", "Sklepy"};
  const std::uint8_t r = GetLista()->Rodzaj;
  // The kind is named under the title just for 1 to 5 without a goods filter; 0 gives an empty
  // text from the table, and the r > 5 test keeps the index inside it.
  tytul2 = GetLista()->FiltrTowId >= 0 || r > 5 ? "" : rodzaje[r];
  return true;
}

bool TFmTRVWykazKontrahentow::KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                             std::uint8_t& wyrownanie, std::uint8_t cel) {
  const bool wynik = TFmTRVWykazZwykly::KolumnaWydruku(kolumna, tytul, typ, wyrownanie, cel);
  // Set after the base call so that this value stands for the two number columns, whatever the
  // base put there.
  if (kolumna->HasName("KontrId") || kolumna->HasName("NrSklepu")) typ = 1;
  return wynik;
}

bool TFmTRVWykazKontrahentow::CzyKolumnaWyszukiwania(AnsiString pole) {
  // Searching is limited to these six columns; the others, the parameter columns included, are
  // refused.
  for (const char* nazwa : {"Nazwa", "Skrot", "NIP", "KodKarty", "EMail", "Telefon"})
    if (TMField::IsTheSameName(pole, nazwa)) return true;
  return false;
}
