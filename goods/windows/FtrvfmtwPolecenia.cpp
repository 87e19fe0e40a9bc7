// The goods card's command bar: its buttons, their state and captions, the
// pictures of the speed buttons a key acts on, the commands of the buttons
// and keys, the labels and the labels after the save.
#include "goods/windows/Ftrvfmtw.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvobrz.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <string>
#include <utility>

namespace {

// The six context handlers of a goods item with their buttons and rights.
struct TObslugaKontekstu {
  // This text ties a row to its button: UstawPrzyciski finds the button by it and PrzyciskStatusu
  // matches the pressed one with it, so it must equal the name given in UtworzPrzyciskiPaska.
  const char* nazwa;
  // A pointer to the member, not a copy of the handler: it is read through Wykazy at each use, so
  // a handler assigned or cleared later is noticed.
  TTRVTowarEvent TDmTRVWDWykazy::*obsluga;
  // The number passed to Prawo, both when the button is enabled and again when it is pressed.
  int prawo;
};

// A further context command needs a row here and a button of the same name in
// UtworzPrzyciskiPaska; the loops in UstawPrzyciski and PrzyciskStatusu then handle it without a
// new branch.
const TObslugaKontekstu ObslugiKontekstu[] = {
    {"Kontrakty", &TDmTRVWDWykazy::OnKontraktyTowaru, 13},
    {"Obrot", &TDmTRVWDWykazy::OnObrotTowaru, 10},
    {"Przychod", &TDmTRVWDWykazy::OnPrzychodTowaru, 10},
    {"Rozchod", &TDmTRVWDWykazy::OnRozchodTowaru, 10},
    {"StanyNaSklepach", &TDmTRVWDWykazy::OnStanyNaSklepachTowaru, 10},
    {"HistoriaZmianCen", &TDmTRVWDWykazy::OnHistoriaZmianCenTowaru, 10},
};

// Side of the square pictures in pixels. Some strokes are derived from it, but the three dots and
// the crossbar use fixed coordinates, so a new size means redrawing those by hand.
constexpr int RozmiarObrazka = 13;

}  // namespace

// ------------------------------------------------------------------ the bar's buttons

void TFmTRVFormularzTowaru::UtworzPrzyciskiPaska() {
  // Two tables are needed because DodajPrzyciskiZakladek adds its buttons between them.
  const TTRVPrzyciskPaska przyciskiPrzedZakladkami[] = {
      {"EtykietaSys", "EtykietaSys", ShortCut(VK_F3, {ssCtrl}), false},
      {"EtykietySpec", "Etykieta", ShortCut(VK_F3, {}), true},
      {"UsunKod", "Usuń kod dod", ShortCut(VK_DELETE, {ssCtrl}), false},
      {"AsortMarza", "AsortMarza", ShortCut(VK_F5, {ssCtrl}), false},
      {"HistoriaDostaw", "HistoriaDostaw", ShortCut(VK_F6, {ssCtrl}), false},
  };
  const TTRVPrzyciskPaska przyciski[] = {
      {"TabParametry", "TabParametry", ShortCut(VK_F4, {}), false},
      {"TabCeny", "TabCeny", ShortCut(VK_F5, {}), false},
      {"TabOpisDodatkowy", "TabOpisDodatkowy", ShortCut(VK_F6, {}), false},
      {"TabStany", "TabStany", ShortCut(VK_F7, {}), false},
      {"TabDodKody", "TabDodKody", ShortCut(VK_F8, {}), false},
      {"TabDostawcy", "TabDostawcy", ShortCut(VK_F9, {}), false},
      {"TabGastro", "TabGastro", ShortCut(VK_F9, {ssCtrl}), false},
      {"Zdjecie", "Zdjęcie", ShortCut(VK_F11, {ssCtrl}), false},
      {"Kasuj", "Kasuj", ShortCut(VK_DELETE, {}), false},
      {"Dodaj", "Dodaj", ShortCut(VK_INSERT, {}), false},
      {"Kontrakty", "Kontrakty", ShortCut('K', {ssCtrl}), false},
      {"Obrot", "Obrót", ShortCut('O', {ssCtrl}), false},
      {"Przychod", "Przychód", ShortCut('P', {ssCtrl}), false},
      {"Rozchod", "Rozchód", ShortCut('R', {ssCtrl}), false},
      {"StanyNaSklepach", "Stany na sklepach", ShortCut('S', {ssCtrl}), false},
      {"HistoriaZmianCen", "Historia zmian cen", ShortCut('H', {ssCtrl}), false},
      {"Eksport", "Eksport", ShortCut(VK_F10, {}), false},
      {"KtoreCeny", "Które ceny", ShortCut(VK_F12, {}), false},
      {"HZC", "HZC", ShortCut(VK_F12, {ssCtrl}), false},
      {"Artykul", "Artykul", ShortCut('A', {ssCtrl}), false},
      {"PokazArtykul", "PokazArtykul", ShortCut('I', {ssCtrl}), false},
      {"WzorzecZestawu", "WzorzecZestawu", ShortCut('W', {ssCtrl}), false},
  };
  TMStatusButtons* lista = StatBar->GetButtons();
  // All changes to the list stay between BeginUpdate and EndUpdate; an early return added in
  // between would leave the update open.
  lista->BeginUpdate();
  // "Zastosuj" of the edit form is not a command of this card.
  if (TMStatusButton* zastosuj = lista->Find("Zastosuj")) lista->Delete(zastosuj->GetIndex());
  DodajPrzyciskiPaska(lista, przyciskiPrzedZakladkami);
  DodajPrzyciskiZakladek(lista);
  DodajPrzyciskiPaska(lista, przyciski);
  // Neither table contains OK or Anuluj, so both must already be in the list by this point.
  lista->Find("OK")->SetText("OK");
  lista->Find("Anuluj")->SetText("Anuluj");
  // The text names the keys of two buttons: F3 belongs to this one and Ctrl+F3 to EtykietaSys,
  // whose command also emulates a press of this one.
  lista->Find("EtykietySpec")->SetShortCutText("Ctrl+F3, F3");
  lista->Find("Eksport")->SetDescription("Wymuś eksport");
  lista->EndUpdate();
}

// Eight pictures for the six speed buttons a key acts on: clear, add, choose
// the article, show the article; each plain and marked for its key.
void TFmTRVFormularzTowaru::UtworzObrazkiPrzyciskow() {
  // In the VCL a change of size empties an image list, so the size is set before the first picture
  // is added.
  ImLPrzyciski->SetSize(RozmiarObrazka, RozmiarObrazka);
  const TColor zwykly = clBtnText;
  // TColor keeps red in its lowest byte, so 0x0000C0 is a dark red and not a blue.
  const TColor klawisz = TColor(0x0000C0);
  // The half of i picks the shape and its parity the colour: i = 5 gives shape 2 in the key
  // colour. UstawPrzyciski passes these positions as literal numbers, so the order of the pictures
  // must not change.
  for (int i = 0; i < 8; ++i) {
    TBitmap b(RozmiarObrazka, RozmiarObrazka);
    TCanvas* c = b.GetCanvas();
    c->GetBrush()->SetColor(clFuchsia);
    // The whole square starts in fuchsia, the colour AddMasked turns transparent; no stroke may
    // use it.
    c->FillRect(Rect(0, 0, RozmiarObrazka, RozmiarObrazka));
    const TColor kolor = i % 2 ? klawisz : zwykly;
    c->GetPen()->SetColor(kolor);
    c->GetPen()->SetWidth(2);
    c->GetBrush()->SetColor(kolor);
    // With a side of 13, m is 10, so the cross runs between 2 and 10 in both directions.
    const int m = RozmiarObrazka - 3;
    switch (i / 2) {
      case 0:
        c->MoveTo(2, 2);
        c->LineTo(m, m);
        c->MoveTo(m, 2);
        c->LineTo(2, m);
        break;
      case 1:
        c->MoveTo(RozmiarObrazka / 2, 1);
        c->LineTo(RozmiarObrazka / 2, RozmiarObrazka - 1);
        c->MoveTo(1, RozmiarObrazka / 2);
        c->LineTo(RozmiarObrazka - 1, RozmiarObrazka / 2);
        break;
      case 2:
        // FillRect leaves out the right and bottom edge, so these are three squares of 3 by 3
        // pixels, at x 1 to 3, 5 to 7 and 9 to 11.
        for (int x : {1, 5, 9}) c->FillRect(Rect(x, 8, x + 3, 11));
        break;
      default:
        // Two legs from (1, 11) up to (6, 1) and down to (11, 11), then a bar at height 8.
        c->MoveTo(1, m + 1);
        c->LineTo(RozmiarObrazka / 2, 1);
        c->LineTo(m + 1, m + 1);
        c->MoveTo(4, 8);
        c->LineTo(m - 1, 8);
        break;
    }
    // The image list takes its own copy of the picture, so b may be destroyed at the end of each
    // round.
    ImLPrzyciski->AddMasked(&b, clFuchsia);
  }
  for (TSpeedButton* s : {SbKasujProducenta, SbKasujPowiazanie, SbNowaJM, SbNowaKategoria, SbArtykul, SbPokazArtykul})
    s->SetCaption("");
}

// Remembers the last picture index for each of the six slots and skips the work when it has not
// changed, as UstawPrzyciski asks for all six on each run. A slot must start with a value other
// than the first index requested, or that first picture would not be set.
void TFmTRVFormularzTowaru::RysujObrazekPrzycisku(int nr, TSpeedButton* przycisk, int indeks) {
  if (IndeksyIkonPrzyciskow[nr] == indeks) return;
  UstawObrazZListy(przycisk, ImLPrzyciski, indeks);
  IndeksyIkonPrzyciskow[nr] = indeks;
}

// ------------------------------------------------------------------ state

int TFmTRVFormularzTowaru::BiezacyKodDod() {
  // Without the focus on the code grid there is no current code, even if a row is still selected
  // there; labels are then printed for the item itself.
  if (GetAktywnaKontrolka() != GrDodKody) return -1;
  const int r = GrDodKody->GetSelRow();
  // The grid may have a selected row beyond the codes: with 3 codes, row 3 gives -1.
  return r >= 0 && r < GetTowar()->GetIloscKodowDod() ? r : -1;
}

// The price commands ask here for their page, so the choice between the two price tabs is made in
// one place.
TTabSheet* TFmTRVFormularzTowaru::ZakladkaCen() { return CentralaZarzadzaTowarami ? TsCenyEmp : TsCeny; }

// Sets the bar from the rights, the focused control and the selected rows. The bar may lack a
// button, so each lookup is tested. PrzyciskStatusu checks its conditions itself and does not rely
// on the enabled state, so a changed condition usually has to be changed in both methods.
void TFmTRVFormularzTowaru::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TDmTRVTowar* t = GetTowar();
  TWinControl* a = GetAktywnaKontrolka();
  const bool e = CzyMoznaEdytowac();
  const bool kody = CzyMoznaZmieniacKody();

  if (TMStatusButton* b = pasek->FindButton("Eksport")) b->SetVisible(WyslanyNaKasy);

  if (TMStatusButton* b = pasek->FindButton("UsunKod")) {
    // Both stay false unless one of the two grids has the focus, which hides the button everywhere
    // else.
    bool widoczny = false, wlaczony = false;
    if (a == GrDodKody) {
      widoczny = e || kody;
      const int r = GrDodKody->GetSelRow();
      // A code already sent to the tills is locked even for a user with full editing. With the
      // right to codes alone, only a code not yet saved can go: for e false and kody true, a row
      // added in this session is removable and a stored one is not.
      wlaczony = widoczny && r >= 0 && r < t->GetIloscKodowDod() && !(WyslanyNaKasy && t->CzyKodDodWyslany(r)) &&
                 (e || (kody && !t->CzyKodDodZapisany(r)));
      b->SetText("Usuń kod dod");
    } else if (a == GrDostawcy) {
      widoczny = !t->GetBlokDostawcow() && !CentralaZarzadzaZrodlamiDostaw && e;
      const int r = GrDostawcy->GetSelRow();
      wlaczony = widoczny && r >= 0 && r < t->GetDostawcy()->GetIlosc();
      b->SetText("Usuń z listy");
    }
    b->SetVisible(widoczny);
    b->SetEnabled(wlaczony);
  }

  const bool etykiety = Wykazy->Etykiety != nullptr;
  if (TMStatusButton* b = pasek->FindButton("EtykietaSys")) b->SetEnabled(etykiety);
  if (TMStatusButton* b = pasek->FindButton("EtykietySpec")) {
    b->SetEnabled(etykiety);
    // The caption follows the same test as DrukujEtykiete, so it tells beforehand whether the
    // extra code will be printed.
    b->SetText(BiezacyKodDod() >= 0 ? "Etykieta z kodem dod." : "Etykieta");
  }

  for (const TObslugaKontekstu& o : ObslugiKontekstu)
    if (TMStatusButton* b = pasek->FindButton(o.nazwa)) {
      // The handler receives the id of a saved item, so a new item hides the button, as does a
      // handler that is not assigned. A missing right only disables it.
      const bool widoczny = !Element->CzyNowy() && static_cast<bool>(Wykazy->*o.obsluga);
      b->SetVisible(widoczny);
      b->SetEnabled(widoczny && Prawo(o.prawo));
    }

  SbNowaKategoria->SetEnabled(e && Prawo(7));
  SbNowaJM->SetEnabled(e && Prawo(1) && !CentralaZarzadzaTowarami);

  TMStatusButton* kasuj = pasek->FindButton("Kasuj");
  if (kasuj) {
    // One key serves two fields: the focused one decides what Kasuj clears. The link to a package
    // additionally needs something to clear, hence the test for an id of at least 0.
    if (a == EdProducent)
      kasuj->SetEnabled(e && CzyPoleEdytowalne(17));
    else if (a == EdPowiazanie)
      kasuj->SetEnabled(e && !CzyBlokadaCentrali(3) && t->GetOpakId() >= 0);
    else
      kasuj->SetEnabled(false);
  }
  TMStatusButton* dodaj = pasek->FindButton("Dodaj");
  if (dodaj) {
    if (a == CbJM)
      dodaj->SetEnabled(e && Prawo(1) && !CentralaZarzadzaTowarami);
    else if (a == CbKategoria)
      dodaj->SetEnabled(e && Prawo(7));
    else
      dodaj->SetEnabled(false);
  }

  const bool wNazwie = a == EdNazwa || a == EdArtykul;
  if (TMStatusButton* b = pasek->FindButton("Artykul")) b->SetEnabled(wNazwie && SbArtykul->GetEnabled());
  if (TMStatusButton* b = pasek->FindButton("PokazArtykul")) b->SetEnabled(wNazwie && SbPokazArtykul->GetEnabled());

  // The even index is the plain picture and the odd one next to it the marked one. If the bar has
  // no Kasuj or Dodaj button, the pointer is null and the plain picture stays.
  RysujObrazekPrzycisku(0, SbKasujProducenta, kasuj && a == EdProducent ? 1 : 0);
  RysujObrazekPrzycisku(1, SbKasujPowiazanie, kasuj && a == EdPowiazanie ? 1 : 0);
  RysujObrazekPrzycisku(2, SbNowaJM, dodaj && a == CbJM ? 3 : 2);
  RysujObrazekPrzycisku(3, SbNowaKategoria, dodaj && a == CbKategoria ? 3 : 2);
  RysujObrazekPrzycisku(4, SbArtykul, wNazwie && SbArtykul->GetEnabled() ? 5 : 4);
  RysujObrazekPrzycisku(5, SbPokazArtykul, wNazwie && SbPokazArtykul->GetEnabled() ? 7 : 6);

  // The base class runs last, so whatever it sets on the same buttons prevails over the states
  // above.
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

// ------------------------------------------------------------------ commands

void TFmTRVFormularzTowaru::PrzejdzDoZakladki(TTabSheet* strona) {
  // Setting the page from code does not raise the change event in the VCL, so its handler is
  // called by hand on the next line.
  PgCtrl->SetActivePage(strona);
  PgCtrlChange(PgCtrl);
}

void TFmTRVFormularzTowaru::ZmienZakladke(bool naprzod) {
  PgCtrl->SelectNextPage(naprzod, true);
  PgCtrlChange(PgCtrl);
}

namespace {

// Shared by all goods cards; the unnamed namespace leaves UstawEtykietyKartyTowaru as the way to
// set it from elsewhere. Either callback may be empty, as DrukujEtykiete and PoZapisie each test
// their own before the call.
TTRVZaczep<TTRVEtykietyKartyTowaru> EtykietyKarty;

}  // namespace

TTRVEtykietyKartyTowaru UstawEtykietyKartyTowaru(TTRVEtykietyKartyTowaru etykiety) {
  return EtykietyKarty.Ustaw(std::move(etykiety));
}

void TFmTRVFormularzTowaru::DrukujEtykiete(bool systemowa) {
  TDmTRVTowar* t = GetTowar();
  AnsiString kod;
  // Starting values for a label without an extra code: quantity 0 for the system label, 1 for the
  // other, price level 1. A current code replaces both, so a code for 6 pieces passes 6 whichever
  // label was chosen.
  Extended ile = systemowa ? 0 : 1;
  std::uint8_t poziom = 1;
  const int r = BiezacyKodDod();
  if (r >= 0) {
    t->GetKodDod(r, kod);
    ile = t->GetIleWKodzieDod(r);
    poziom = t->GetPoziomCenKoduDod(r);
  }
  if (const TTRVEtykietyKartyTowaru& etykiety = EtykietyKarty(); etykiety.Drukuj)
    etykiety.Drukuj(Wykazy, t, systemowa, kod, ile, poziom, SaStareCeny, AktualnaCenaDet, AktualnaCenaHurt,
                    AktualnaCenaDod, AktualnaCenaNoc);
}

// Repeats the checks of UstawPrzyciski before it deletes, and refuses with false when one fails.
bool TFmTRVFormularzTowaru::UsunKodLubDostawce() {
  TDmTRVTowar* t = GetTowar();
  const bool e = CzyMoznaEdytowac();
  if (!e && !CzyMoznaZmieniacKody()) return false;
  TWinControl* a = GetAktywnaKontrolka();
  if (a == GrDodKody) {
    const int r = GrDodKody->GetSelRow();
    if (r < 0 || r >= t->GetIloscKodowDod()) return false;
    if (WyslanyNaKasy && t->CzyKodDodWyslany(r)) return false;
    if (!e && t->CzyKodDodZapisany(r)) return false;
    // The order matters: the code is removed first, then the grid is refilled, the code for orders
    // corrected against the shortened list and its box refreshed, and only then is the cursor
    // placed.
    t->UsunKodDod(r, true);
    DaneDoKontrolki(GrDodKody);
    t->PoprawKodDlaZamowien();
    DaneDoKontrolki(CbKodDlaZamowien);
    UstawStan();
    // After the deletion r points to the following code: removing row 1 of 3 puts the cursor on
    // the former row 2.
    PrzejdzDoWierszaKodow(r);
    return true;
  }
  if (a == GrDostawcy) {
    if (t->GetBlokDostawcow() || CentralaZarzadzaZrodlamiDostaw) return false;
    TDmTRVListaKontrahentow* dostawcy = t->GetDostawcy();
    const int r = GrDostawcy->GetSelRow();
    if (r < 0 || r >= dostawcy->GetIlosc()) return false;
    // The Narzucany field is read and UsunWiersz works on the current row, so the list must first
    // be moved to the row selected in the grid.
    dostawcy->UstawIndeks(r);
    if (CentralaZarzadzaTowarami) {
      // A query without this column, or a null in it, means the supplier was not imposed and may
      // be removed.
      TMField* narzucany = dostawcy->Query->FindField("Narzucany");
      if (narzucany && !narzucany->GetIsNull()) {
        Application->MessageBox("Nie można usunąć dostawcy nadanego z centrali.", "UWAGA", MB_OK | MB_ICONWARNING);
        return false;
      }
    }
    dostawcy->UsunWiersz();
    DaneDoKontrolki(GrDostawcy);
    UstawStan();
    PrzejdzDoWierszaDostawcow(r);
    return true;
  }
  return true;
}

// Finds the command by the button's name. Each branch returns true once it has carried out the
// command and false when it refuses, and a name matched by none goes to the base class.
bool TFmTRVFormularzTowaru::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                             bool dozwolony) {
  TDmTRVTowar* t = GetTowar();
  TWinControl* a = GetAktywnaKontrolka();
  // Tab changes depend on this flag alone, while commands that act on the card's data mostly test
  // dozwolony.
  const bool nawigacja = dozwolonyPodczasEdycji;
  auto dostepny = [](TControl* c) { return c->GetVisible() && c->GetEnabled(); };

  if (przycisk->HasName("Eksport")) {
    // Marking the tills' rows is a write: only for a user who may change the sending.
    if (Element->CzyNowy() || !CzyMoznaZmieniacWysylanie()) return false;
    // Only flags all KasTow rows of the item as changed in prices and other data. It goes straight
    // to the database, so the card need not be saved for it.
    Wykazy->Baza->ExecSQL("update KasTow set ZmianyCen = 1, ZmianyInne = 1 where TowId = " +
                          std::to_string(Element->GetId()));
    return true;
  }
  if (przycisk->HasName("EtykietaSys")) {
    if (!Wykazy->Etykiety) return false;
    if (TMStatusButton* zKodemDod = StatBar->FindButton("EtykietySpec")) zKodemDod->DoPressEmulation();
    DrukujEtykiete(true);
    return true;
  }
  if (przycisk->HasName("EtykietySpec")) {
    if (!Wykazy->Etykiety) return false;
    DrukujEtykiete(false);
    return true;
  }
  for (const TObslugaKontekstu& o : ObslugiKontekstu)
    if (przycisk->HasName(o.nazwa)) {
      // Bound by reference to the member in Wykazy; the test for an empty handler must come before
      // the call.
      const TTRVTowarEvent& obsluga = Wykazy->*o.obsluga;
      if (Element->CzyNowy() || !obsluga || !Prawo(o.prawo)) return false;
      obsluga(Element->GetId());
      return true;
    }
  if (przycisk->HasName("Zdjecie")) {
    if (!dozwolony || !dostepny(SbZdjecie)) return false;
    KliknijPrzycisk(SbZdjecie);
    return true;
  }
  if (przycisk->HasName("UsunKod")) return UsunKodLubDostawce();
  if (przycisk->HasName("AsortMarza")) {
    if (!CzyMoznaZmieniacCeneDet() || t->GetBlokCenSp() || !CzyPoleEdytowalne(22) || !TsCeny->GetTabVisible() ||
        PgCtrl->GetActivePage() != TsCeny || !dozwolony)
      return false;
    // For a new item the click handler is called directly, which does not move the button, so its
    // Down state is flipped first.
    if (Element->CzyNowy()) {
      SbAsortMarza->SetDown(!SbAsortMarza->GetDown());
      SbAsortMarzaClick(SbAsortMarza);
    } else {
      KliknijPrzycisk(SbAsortMarza);
    }
    return true;
  }
  if (przycisk->HasName("HistoriaDostaw")) {
    TTabSheet* ceny = ZakladkaCen();
    if (!ceny->GetTabVisible() || PgCtrl->GetActivePage() != ceny || !dozwolony || Element->CzyNowy() ||
        t->GetTypTowaru() > 1 || !Prawo(13) || !Prawo(26))
      return false;
    // Both price tabs have their own button for this command; the choice must agree with
    // ZakladkaCen, which uses the same flag.
    KliknijPrzycisk(CentralaZarzadzaTowarami ? SbEmpDostawy : SbDostawy);
    return true;
  }
  if (przycisk->HasName("HZC")) {
    TTabSheet* ceny = ZakladkaCen();
    if (!ceny->GetTabVisible() || PgCtrl->GetActivePage() != ceny || !dozwolony || Element->CzyNowy()) return false;
    KliknijPrzycisk(CentralaZarzadzaTowarami ? SbEmpHZC : SbHZC);
    return true;
  }
  const bool wNazwie = a == EdNazwa || a == EdArtykul;
  if (przycisk->HasName("Artykul")) {
    if (!dozwolony || !dostepny(SbArtykul) || !wNazwie) return false;
    KliknijPrzycisk(SbArtykul);
    return true;
  }
  if (przycisk->HasName("PokazArtykul")) {
    if (!dozwolony || !dostepny(SbPokazArtykul) || !wNazwie) return false;
    KliknijPrzycisk(SbPokazArtykul);
    return true;
  }
  if (przycisk->HasName("Kasuj")) {
    if (!dozwolony) return false;
    const bool e = CzyMoznaEdytowac();
    // The same conditions as for enabling Kasuj in UstawPrzyciski; with any other control focused
    // the command is refused.
    if (a == EdProducent && CzyPoleEdytowalne(17) && e) {
      KliknijPrzycisk(SbKasujProducenta);
      return true;
    }
    if (a == EdPowiazanie && t->GetOpakId() >= 0 && e && !CzyBlokadaCentrali(3)) {
      KliknijPrzycisk(SbKasujPowiazanie);
      return true;
    }
    return false;
  }
  if (przycisk->HasName("Dodaj")) {
    if (!dozwolony) return false;
    const bool e = CzyMoznaEdytowac();
    if (a == CbJM && e && Prawo(1) && !CentralaZarzadzaTowarami) {
      KliknijPrzycisk(SbNowaJM);
      return true;
    }
    if (a == CbKategoria && e && Prawo(7)) {
      KliknijPrzycisk(SbNowaKategoria);
      return true;
    }
    return false;
  }
  if (przycisk->HasName("PrevTab") || przycisk->HasName("NextTab")) {
    if (!nawigacja) return false;
    ZmienZakladke(przycisk->HasName("NextTab"));
    return true;
  }
  if (przycisk->HasName("PrevTabInaczej") || przycisk->HasName("NextTabInaczej")) {
    if (!nawigacja) return false;
    // The alternative keys only pass the click on to the main button, so the tab change itself is
    // written once.
    if (TMStatusButton* b = StatBar->FindButton(przycisk->HasName("NextTabInaczej") ? "NextTab" : "PrevTab"))
      b->DoClick();
    return true;
  }
  // Kept out of the table below because its page depends on who manages the goods.
  if (przycisk->HasName("TabCeny")) {
    TTabSheet* ceny = ZakladkaCen();
    if (!nawigacja || !ceny->GetTabVisible()) return false;
    PrzejdzDoZakladki(ceny);
    return true;
  }
  // A new tab command needs just a pair here and its button on the bar; a hidden tab is refused in
  // the loop.
  const std::pair<const char*, TTabSheet*> zakladki[] = {
      {"TabOpisDodatkowy", TsOpisDodatkowy}, {"TabStany", TsStany},         {"TabDodKody", TsDodKody},
      {"TabDostawcy", TsDostawcy},           {"TabParametry", TsParametry}, {"TabGastro", TsGastro},
  };
  for (const auto& [nazwa, strona] : zakladki)
    if (przycisk->HasName(nazwa)) {
      if (!nawigacja || !strona->GetTabVisible()) return false;
      PrzejdzDoZakladki(strona);
      return true;
    }
  if (przycisk->HasName("WzorzecZestawu")) {
    if (!dozwolony || !SbWzorzecZestawu->GetEnabled() || PgCtrl->GetActivePage() != TsGastro) return false;
    KliknijPrzycisk(SbWzorzecZestawu);
    return true;
  }
  if (przycisk->HasName("KtoreCeny")) {
    // Switching makes sense only on the visible price page and when old prices exist, as there is
    // otherwise no second set to show.
    if (!dozwolony || !nawigacja || !TsCeny->GetTabVisible() || PgCtrl->GetActivePage() != TsCeny || !SaStareCeny)
      return false;
    PokazCenyPromocyjne = !PokazCenyPromocyjne;
    PokazKtoreCeny(true);
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ------------------------------------------------------------------ labels after the save

void TFmTRVFormularzTowaru::PoZapisie(bool bylNowy) {
  const TTRVEtykietyKartyTowaru& etykiety = EtykietyKarty();
  // Labels must be available in Wykazy and the callback assigned; otherwise the save ends without
  // labels.
  if (!Wykazy->Etykiety || !etykiety.PoZapisie) return;
  // An existing item saved with its retail price unchanged triggers nothing; a new one always
  // calls the callback, which learns from bylNowy which case it is.
  if (bylNowy || ZmienionaCenaDet) etykiety.PoZapisie(Wykazy, Element->GetId(), bylNowy);
}
