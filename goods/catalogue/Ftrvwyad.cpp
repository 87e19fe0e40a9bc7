/*
 * Shows the assortments as a tree in a list window and lets the user search, add, delete, move and
 * pick them. The form handles buttons, options and settings, Drzewko owns the grid, the search and
 * the pending move, and the list object from GetLista holds the options, the sorting and the set
 * of expanded nodes. Several tree methods take a flag: with true they only answer whether the
 * command is possible, which UstawPrzyciski uses, and with false they carry it out, which
 * PrzyciskStatusu uses. Reloads go through Odswiez, which wraps the base refresh in the tree's own
 * start and finish steps.
 */
#include "goods/catalogue/Ftrvwyad.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Fkolkonf.h"
#include "framework/Ftrvnowa.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/catalogue/Ftrvwyas.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>

namespace {

const char* const kTytul = "Asortymenty";
const char* const kKluczOpcji = "\\Wykazy\\DrzewkoAsortymentow_Ustawienia";
const char* const kOpcja = "WyswietlacGaleziePozostale";
const char* const kTytulUsuwania = "Usuwanie asortymentu";

// The leading backslash makes TRegistry take the path from the root key.
AnsiString PelnyKlucz(const AnsiString& klucz) { return "\\" + TFmTRVWDBase::KluczUstawien(klucz); }

}  // namespace

TFmTRVWykazAsortymentowZDrzewkiem::TFmTRVWykazAsortymentowZDrzewkiem(TComponent* owner, std::uint8_t tryb,
                                                                     TDmTRVListaAsortymentow* lista)
    : TFmTRVWykazElementow(owner, lista, tryb) {
  SetName("FmTRVWykazAsortymentowZDrzewkiem");
  SetKeyPreview(true);
  SetClientWidth(760);
  SetClientHeight(420);
  GetConstraints()->SetMinWidth(510);
  GetConstraints()->SetMinHeight(160);

  const TTRVPrzyciskWykazu dodatkowe[] = {
      {"NastepnyZnaleziony", "Następny", 'N', {ssCtrl}},
      {"PoprzedniZnaleziony", "Poprzedni", 'P', {ssCtrl}},
      {"PrzeniesTen", "Przenieś", 'X', {ssCtrl}},
      {"PrzeniesTu", "Przenieś tu", 'V', {ssCtrl}},
      {"WyswietlacGaleziePozostale", "WyswietlacGaleziePozostale", VK_F10, {}, true},
      {"Kolumny", "Ustawienia", VK_F8, {ssCtrl}}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), dodatkowe);

  PanFiltry->SetHeight(25);
  // The option can be changed only in mode 0, and only that mode loads and saves it.
  PanFiltry->SetVisible(tryb == 0);
  LblWyswietlacGaleziePozostale = NowaEtykieta(this, PanFiltry, "LblWyswietlacGaleziePozostale", "F10", 6, 5);
  LblWyswietlacGaleziePozostale->GetFont()->SetStyle({fsBold});
  CbWyswietlacGaleziePozostale = NowaKontrolka<TCheckBox>(this, PanFiltry, "CbWyswietlacGaleziePozostale");
  CbWyswietlacGaleziePozostale->SetCaption("Wyświetlać gałęzie '<bez podasortymentów>'");
  CbWyswietlacGaleziePozostale->SetAlignment(taLeftJustify);
  CbWyswietlacGaleziePozostale->SetBounds(30, 3, 290, 19);
  CbWyswietlacGaleziePozostale->SetTabStop(false);
  CbWyswietlacGaleziePozostale->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
  ZmianaPrzyWyjsciu(this, CbWyswietlacGaleziePozostale);

  PanDrzewko = NowyPanel(this, this, "PanDrzewko", alClient, bvNone);

  // Created without an owner, so the destructor has to delete it.
  Drzewko = new TFmTRVDrzewkoAsortymentow(nullptr, nullptr, this, PanDrzewko, lista);
  Drzewko->WyszukiwanieDozwolone = true;
  SetActiveControl(Drzewko->GrAsortymenty);
}

TFmTRVWykazAsortymentowZDrzewkiem::~TFmTRVWykazAsortymentowZDrzewkiem() {
  delete Drzewko;
  // Cleared because UstawPrzyciski, CzyAktywny and other methods test the pointer before using the
  // tree.
  Drzewko = nullptr;
}

TDmTRVListaAsortymentow* TFmTRVWykazAsortymentowZDrzewkiem::GetLista() {
  // The constructor accepts only a TDmTRVListaAsortymentow and hands it to the base, which is what
  // allows a static cast.
  return static_cast<TDmTRVListaAsortymentow*>(Lista);
}

// ---------------------------------------------------------------- controls and commands

void TFmTRVWykazAsortymentowZDrzewkiem::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == CbWyswietlacGaleziePozostale && Tryb == 0) {
    const bool stan = CbWyswietlacGaleziePozostale->GetChecked();
    // Without a real change the list isn't reloaded and focus just returns to the tree. This also
    // makes a repeated call for the same state harmless.
    if (stan == GetLista()->BezPodasortymentow) {
      AktywujKontrolke(Drzewko->GrAsortymenty);
    } else {
      GetLista()->BezPodasortymentow = stan;
      Odswiez(true);
    }
  }
  TFmTRVWykazElementow::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazAsortymentowZDrzewkiem::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbWyswietlacGaleziePozostale && Tryb == 0) {
    CbWyswietlacGaleziePozostale->SetChecked(GetLista()->BezPodasortymentow);
    CbWyswietlacGaleziePozostale->SetTabStop(false);
  }
  TFmTRVWykazElementow::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazAsortymentowZDrzewkiem::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // The base goes first, since the lines below override its result for some of the same buttons,
  // such as "Anuluj".
  TFmTRVWykazElementow::UstawPrzyciski(pasek);
  if (!Drzewko) return;
  // True while a node is marked for moving; nothing is cancelled by this call.
  const bool oznaczony = Drzewko->AnulujPrzeniesienie(true);
  if (TMStatusButton* b = pasek->FindButton("PrzeniesTen")) {
    const bool dostepny = Drzewko->OznaczDoPrzeniesienia(true);
    b->SetEnabled(dostepny);
    // "PrzeniesTen" and "PrzeniesTu" swap places. With a node marked and neither command possible
    // here, the first is hidden and the second stays visible but disabled; with none marked it is
    // the other way round.
    b->SetVisible(dostepny || !oznaczony);
  }
  if (TMStatusButton* b = pasek->FindButton("PrzeniesTu")) {
    const bool dostepny = Drzewko->PrzeniesTu(true);
    b->SetEnabled(dostepny);
    b->SetVisible(dostepny || oznaczony);
  }
  if (oznaczony)
    if (TMStatusButton* b = pasek->FindButton("Anuluj")) b->SetText("Nie przenoś");
  const bool szuka = Drzewko->CzyWyszukiwanie();
  // The first letter gives the direction: 'N' searches forward, 'P' backward. Both buttons are
  // visible only during a search and enabled only if there is another hit that way.
  for (const char* nazwa : {"NastepnyZnaleziony", "PoprzedniZnaleziony"})
    UstawPrzyciskPaska(pasek, nazwa, szuka && Drzewko->ZnajdzNastepny(true, nazwa[0] == 'N'), szuka);
}

// Handles this form's own buttons first and leaves the rest to the base. The order of the tests
// matters for "Anuluj", which has one meaning while a move is pending and another otherwise.
bool TFmTRVWykazAsortymentowZDrzewkiem::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                       bool dozwolony) {
  if (przycisk->HasName("WyswietlacGaleziePozostale")) {
    if (!dozwolony || Tryb != 0) return false;
    // The search and the pending move are dropped before the option changes which rows the tree
    // shows.
    Drzewko->KasujWyszukiwanie(false);
    Drzewko->PrzerwijPrzenoszenie();
    CbWyswietlacGaleziePozostale->SetChecked(!CbWyswietlacGaleziePozostale->GetChecked());
    // Applies the new state explicitly. If the click handler has already done so,
    // KontrolkaDoDanych finds no difference and only sets the focus.
    KontrolkaDoDanych(CbWyswietlacGaleziePozostale);
    return true;
  }
  if (przycisk->HasName("Kolumny")) {
    if (!dozwolony) return false;
    Drzewko->KasujWyszukiwanie(false);
    Drzewko->PrzerwijPrzenoszenie();
    TMSections* sekcje = Drzewko->HdAsortymenty->GetSections();
    bool ok = false;
    {
      sekcje->BeginUpdate();
      // Ends the header update even if the configuration throws; each BeginUpdate needs its
      // EndUpdate.
      Finally koniec{[sekcje] { sekcje->EndUpdate(); }};
      // A second form of this class is built but never shown. Its freshly constructed header
      // supplies the default columns to the configuration dialog.
      std::unique_ptr<TFmTRVWykazAsortymentowZDrzewkiem> wzor(
          new TFmTRVWykazAsortymentowZDrzewkiem(nullptr, Tryb, GetLista()));
      TStringList ukryte;
      // When the list doesn't count goods, the count columns are named in ukryte for the
      // configuration dialog.
      if (!GetLista()->LiczTowary)
        for (const char* n : {"Towarow", "Opakowan", "Uslug", "KodowDod", "KodowWag"}) ukryte.Add(n);
      ok = KonfigurujKolumnyWykazu(sekcje, wzor->Drzewko->HdAsortymenty->GetSections(), "Nazwa", &ukryte, nullptr);
      wzor.reset();
      Drzewko->UstawKolumneNazwa();
    }
    // Done after the inner block, so the header update has already ended when the list reloads. A
    // cancelled configuration reloads nothing, yet the button still counts as handled.
    if (ok) Odswiez(PoZmianieKolumn());
    return true;
  }
  if (przycisk->HasName("PrzeniesTen")) return dozwolony && Drzewko->OznaczDoPrzeniesienia(false);
  if (przycisk->HasName("PrzeniesTu")) return dozwolony && Drzewko->PrzeniesTu(false);
  if (przycisk->HasName("NastepnyZnaleziony") || przycisk->HasName("PoprzedniZnaleziony")) {
    if (!dozwolony) return false;
    Drzewko->ZnajdzNastepny(false, przycisk->HasName("NastepnyZnaleziony"));
    UstawStan();
    return true;
  }
  // During a move "Anuluj" gives up the move only and the window stays open; the next press
  // reaches the base as a normal cancel.
  if (przycisk->HasName("Anuluj") && Drzewko->AnulujPrzeniesienie(true)) {
    if (!dozwolony) return false;
    const bool wynik = Drzewko->AnulujPrzeniesienie(false);
    UstawStan();
    return wynik;
  }
  // These buttons end the choice, so a pending move is dropped before the base acts on them.
  if (przycisk->HasName("OK") || przycisk->HasName("Wszystko") || przycisk->HasName("Anuluj"))
    Drzewko->PrzerwijPrzenoszenie();
  return TFmTRVWykazElementow::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazAsortymentowZDrzewkiem::KasujWyszukiwanie(bool) {
  if (Drzewko) Drzewko->PrzerwijPrzenoszenie();
}

// ---------------------------------------------------------------- adding

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyDodacElement(TDmTRVElement* element) {
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  auto* as = dynamic_cast<TDmTRVAsortyment*>(element);
  if (!w || w->Rodzaj == 3 || !as) return false;
  as->UstawRodzica(w->Rodzaj == 0 ? -1 : w->AsId);
  // When the list was opened from a goods card, that card may fill in the new assortment here;
  // PoDodaniu tells it once the assortment has been added.
  if (TDmTRVTowar* towar = GetLista()->TowarKarty)
    if (towar->OnPrzygotujAsortyment) towar->OnPrzygotujAsortyment(towar, element);
  return true;
}

void TFmTRVWykazAsortymentowZDrzewkiem::PoDodaniu(TDmTRVElement* element) {
  TFmTRVWykazElementow::PoDodaniu(element);
  if (TDmTRVTowar* towar = GetLista()->TowarKarty)
    if (towar->OnDodanoAsortyment) towar->OnDodanoAsortyment(towar, element);
}

// ---------------------------------------------------------------- settings

AnsiString NazwaRozwinietychAsortymentow(TDmTRVWDWykazy* wykazy, const AnsiString& koncowka) {
  // The connection's name is outside text: escaped, it stays one value name.
  const AnsiString polaczenie = TRegistry::EscapeKeyName(Trim(wykazy->Baza->GetNazwaPolaczenia()));
  // For a connection "Sklep" and the ending "cnt" the name is "Exp_Sklep_cnt". Each connection
  // thus keeps its own expanded nodes under one key, as assortment ids mean nothing in another
  // database.
  return "Exp_" + polaczenie + "_" + koncowka;
}

AnsiString TFmTRVWykazAsortymentowZDrzewkiem::NazwaRozwinietych(const AnsiString& koncowka) {
  return NazwaRozwinietychAsortymentow(GetWykazy(), koncowka);
}

void TFmTRVWykazAsortymentowZDrzewkiem::WczytajUstawienia(AnsiString klucz) {
  TFmTRVWykazElementow::WczytajUstawienia(klucz);
  if (Tryb == 0) {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_CURRENT_USER);
    int wartosc = 0;
    // A missing key or value leaves the list's current option untouched.
    if (rejestr.OpenKeyReadOnly(PelnyKlucz(kKluczOpcji)) && rejestr.TryReadInteger(kOpcja, wartosc))
      GetLista()->BezPodasortymentow = wartosc != 0;
  }
  AnsiString sortowanie;
  bool rosnaco = true;
  WczytajUkladKolumn(Drzewko->HdAsortymenty, klucz, sortowanie, rosnaco, true);
  // With no stored sort column the list falls back to ascending "Nazwa", whatever direction was
  // read.
  if (Trim(sortowanie).empty()) {
    sortowanie = "Nazwa";
    rosnaco = true;
  }
  GetLista()->UstawSortowanie(sortowanie);
  GetLista()->UstawRosnaco(rosnaco);
  Drzewko->UstawKolumneNazwa();
}

void TFmTRVWykazAsortymentowZDrzewkiem::ZapiszUstawienia(AnsiString klucz) {
  TFmTRVWykazElementow::ZapiszUstawienia(klucz);
  if (Tryb == 0) {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_CURRENT_USER);
    if (rejestr.OpenKey(PelnyKlucz(kKluczOpcji), true)) {
      // The old value is removed first, so nothing of it remains, its type included.
      if (rejestr.ValueExists(kOpcja)) rejestr.DeleteValue(kOpcja);
      rejestr.WriteInteger(kOpcja, GetLista()->BezPodasortymentow ? 1 : 0);
    }
  }
  ZapiszUkladKolumn(Drzewko->HdAsortymenty, klucz, GetLista()->Sortowanie, GetLista()->Rosnaco, nullptr);
}

// Reads the expanded nodes back as a counter "cnt" and values numbered from 0. If the key can't be
// opened, the set in the list stays as it was.
void TFmTRVWykazAsortymentowZDrzewkiem::WczytajUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazElementow::WczytajUstawieniaDod(klucz);
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKeyReadOnly(PelnyKlucz(klucz))) return;
  TVelSetOfIntegers& rozwiniete = GetLista()->Rozwiniete;
  rozwiniete.Clear();
  int ile = 0;
  if (!rejestr.TryReadInteger(NazwaRozwinietych("cnt"), ile)) ile = 0;
  for (int i = 0; i < ile; ++i) {
    int asId = 0;
    // A gap ends the reading: with cnt = 3, values 12 and 40 and no third one, the set becomes
    // {12, 40}.
    if (!rejestr.TryReadInteger(NazwaRozwinietych(IntToStr(i)), asId)) break;
    rozwiniete.Add(asId);
  }
}

// Rebuilds the list's set of expanded nodes from the live tree, then stores it in the form
// WczytajUstawieniaDod reads. Without a root the set is empty and the counter is 0.
void TFmTRVWykazAsortymentowZDrzewkiem::ZapiszUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazElementow::ZapiszUstawieniaDod(klucz);
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKey(PelnyKlucz(klucz), true)) return;
  TVelSetOfIntegers& rozwiniete = GetLista()->Rozwiniete;
  rozwiniete.Clear();
  if (GetLista()->Korzen) GetLista()->Korzen->ZbierzRozwiniete(&rozwiniete);
  for (int i = 0; i < rozwiniete.GetCount(); ++i) {
    const AnsiString nazwa = NazwaRozwinietych(IntToStr(i));
    if (rejestr.ValueExists(nazwa)) rejestr.DeleteValue(nazwa);
    rejestr.WriteInteger(nazwa, rozwiniete.GetValues(i));
  }
  // The counter limits what is read back. If five nodes were stored before and two now, the values
  // numbered 2 to 4 stay in the registry but are ignored.
  const AnsiString licznik = NazwaRozwinietych("cnt");
  if (rejestr.ValueExists(licznik)) rejestr.DeleteValue(licznik);
  rejestr.WriteInteger(licznik, rozwiniete.GetCount());
}

void TFmTRVWykazAsortymentowZDrzewkiem::GetNazweWykazu(AnsiString& nazwa) {
  // Gives each mode and counting variant its own name: mode 0 with counting is
  // "DrzewkoAsortymentow_PL", mode 5 without it "DrzewkoAsortymentow_ZN", and other modes use "W".
  nazwa = AnsiString("DrzewkoAsortymentow_") + (Tryb == 0 ? "P" : Tryb == 5 ? "Z" : "W") +
          (GetLista()->LiczTowary ? "L" : "N");
}

void TFmTRVWykazAsortymentowZDrzewkiem::UstawTytul(bool pelny) {
  UstawTytulWykazu(pelny, kTytul, "Wybierz asortyment", "Wybierz asortymenty");
}

// ---------------------------------------------------------------- questions and actions

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyMoznaOK() {
  Drzewko->UstawAsortymentZWiersza(true);
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  // Kind 0 is no single assortment, so it can't be picked here; CzyOKZnaczyWszystko accepts
  // exactly that node and reads "OK" as "everything".
  return w && w->Rodzaj != 0;
}

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyOKZnaczyWszystko() {
  Drzewko->UstawAsortymentZWiersza(true);
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  return w && w->Rodzaj == 0;
}

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyMoznaSzczegoly() {
  Drzewko->UstawAsortymentZWiersza(true);
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  return CzyAktywny() && w && (w->Rodzaj == 1 || w->Rodzaj == 2);
}

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyMoznaDodac() {
  Drzewko->UstawAsortymentZWiersza(true);
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  return CzyZmianaAsortymentow(GetWykazy()) && CzyAktywny() && w && w->Rodzaj != 3;
}

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyMoznaUsunac() {
  Drzewko->UstawAsortymentZWiersza(true);
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  // Kind 1 passes although it can't be deleted: Usun then explains the refusal in a message
  // instead of leaving a dead button.
  return CzyZmianaAsortymentow(GetWykazy()) && CzyAktywny() && w && (w->Rodzaj == 1 || w->Rodzaj == 2);
}

// Returns true only after the assortment has been deleted; a refusal or a "No" gives false and
// changes nothing.
bool TFmTRVWykazAsortymentowZDrzewkiem::Usun() {
  TTRVAsTreeNode* w = Drzewko->WezelBiezacy();
  if (!w || w->Rodzaj == 0 || w->Rodzaj == 3) return false;
  if (w->Rodzaj == 1) {
    Application->MessageBox("Nie można usuwać asortymentów zawierających inne asortymenty", kTytulUsuwania,
                            MB_OK | MB_ICONERROR);
    return false;
  }
  // The id is copied before the question, so the deletion doesn't touch the node again after the
  // message box has been open.
  const int asId = w->AsId;
  // "No" is the default button, so a stray Enter deletes nothing.
  if (Application->MessageBox("Czy na pewno usunąć asortyment \"" + w->Nazwa + "\" ?", kTytulUsuwania,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  UsunAsortyment(GetWykazy()->Baza, asId);
  return true;
}

bool TFmTRVWykazAsortymentowZDrzewkiem::CzyAktywny() {
  // Details, adding and deleting act on the tree's current node, so they are offered only while
  // its grid has the focus.
  return Drzewko && GetAktywnaKontrolka() == Drzewko->GrAsortymenty;
}

void TFmTRVWykazAsortymentowZDrzewkiem::Inicjuj(bool odswiez) {
  // Set before the base initialises the list. Mode 5 has no visible check box and reads no stored
  // value, so the option is fixed here.
  if (Tryb == 5) GetLista()->BezPodasortymentow = true;
  TFmTRVWykazElementow::Inicjuj(odswiez);
}

// Reloads the list between the tree's RozpocznijOdswiezanie and ZakonczOdswiezanie. A pending move
// is dropped first, since the node it marks may not survive the reload.
void TFmTRVWykazAsortymentowZDrzewkiem::Odswiez(bool pozycjonuj) {
  Drzewko->PrzerwijPrzenoszenie();
  Drzewko->RozpocznijOdswiezanie(false);
  TDmTRVListaAsortymentow* l = GetLista();
  // The closing step is handed to the tree together with the refresh itself. It ends the refresh,
  // returns focus to the grid and empties WezlyWskazane, so the nodes pointed out for this reload
  // don't affect the next one.
  auto koniec = [this, l] {
    Drzewko->ZakonczOdswiezanie();
    AktywujKontrolke(Drzewko->GrAsortymenty);
    l->WezlyWskazane.Clear();
  };
  Drzewko->OdswiezWzdluzSciezki([this, pozycjonuj] { TFmTRVWykazElementow::Odswiez(pozycjonuj); }, koniec);
}

void TFmTRVWykazAsortymentowZDrzewkiem::PoZmianieZaznaczenia(bool odswiezSiatke) {
  // A selection change made while the tree is being rebuilt doesn't come from the user, so it must
  // not cancel the pending move.
  if (Drzewko && !Drzewko->WTrakcieOdbudowy) Drzewko->PrzerwijPrzenoszenie();
  TFmTRVWykazElementow::PoZmianieZaznaczenia(odswiezSiatke);
  // The tree is rebuilt last, after the base has dealt with the new selection.
  if (Drzewko) Drzewko->OdbudujDrzewko();
}
