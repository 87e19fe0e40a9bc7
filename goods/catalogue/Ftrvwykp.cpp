/*
 * Shows the goods sets in a grid, to pick one or to open, add, clone and delete them. Status
 * buttons and menu items end in the same action methods, and an action that returns true is
 * followed by a refresh through PoAkcji. Enter and a double click go through AkcjaWiersza, which
 * makes the row current and then clicks a status button. The current row of Komplety->Query is the
 * state that buttons, menu and actions share. BiezacaNazwa carries the set name in from
 * WybierzKomplet, across refreshes and back out after OK.
 */
#include "goods/catalogue/Ftrvwykp.h"

#include "context/Dwykazy.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvdlrs.h"
#include "framework/Utrvform.h"
#include "goods/catalogue/Ftrvkomp.h"
#include "goods/catalogue/Utrvkomp.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"

#include <algorithm>
#include <memory>

namespace {

// Settings key of this window; its one extra parameter is the width of the "Nazwa" column.
const char* const kKlucz = "Wykazy\\Komplety";

void Ustaw(TMStatusButton* b, bool widoczny, bool dostepny) {
  // A bar without that button is accepted, so callers pass the result of FindButton unchecked.
  if (!b) return;
  b->SetVisible(widoczny);
  b->SetEnabled(dostepny);
}

}  // namespace

TFmTRVWykazKompletow::TFmTRVWykazKompletow(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy), Komplety(new TTRVKomplety(wykazy)) {
  UstawDialogRozciagany(this, "FmTRVWykazKompletow", "Wykaz kompletów dla towarów (podpowiedzi dla sprzedawcy) ", 700,
                        340, 500, 200);

  DodajOkIAnuluj("Wybór", "Rezygnacja");
  // These names are the keys by which UstawPrzyciski and PrzyciskStatusu find the buttons, so a
  // renamed button must be renamed there too. Add and clone share Insert and differ only by Ctrl.
  const TTRVPrzyciskWykazu dodatkowe[] = {{"Szczegoly", "Szczegóły", VK_F7, {}},
                                          {"Dodaj", "Dodaj", VK_INSERT, {}},
                                          {"Klonuj", "Klonuj", VK_INSERT, {ssCtrl}},
                                          {"Usun", "Usuń", VK_DELETE, {}},
                                          {"Odswiez", "Odśwież", VK_F8, {}}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), dodatkowe);

  PanOpis = NowyPanel(this, this, "PanOpis", alTop, bvNone);
  PanOpis->SetHeight(30);
  PanOpis->SetBorderWidth(6);
  PanOpis->SetAlignment(taLeftJustify);
  PanOpis->GetFont()->SetName("Arial");
  PanOpis->GetFont()->SetSize(12);
  PanOpis->GetFont()->SetStyle({fsBold, fsItalic});
  PanOpis->GetFont()->SetColor(clPurple);

  PanDane = NowyPanel(this, this, "PanDane", alClient, bvLowered);

  HdDane = NowyNaglowek(this, PanDane, "HdDane", alTop);
  HdDane->SetFloatingTitles(true);
  DodajSekcje(HdDane, "Nazwa", "Nazwa", 200, maLeftTop, false);
  DodajSekcje(HdDane, "Poczatek", "Tekst podpowiedzi", 50, maLeftTop, false);
  HdDane->SectionByName("Nazwa")->SetMinSize(20);

  GrDane = NowaSiatka<TMDataGrid>(this, PanDane, "GrDane", alClient);
  GrDane->SetHeader(HdDane);
  GrDane->SetTabStop(true);
  GrDane->SetMode(mgmStatic);
  GrDane->SetStyle(mgsRowSelect);
  GrDane->SetShowEmptySelection(true);
  GrDane->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                bool& h) { GrDaneNavigation(s, n, c, r, l, t, e, h); };
  GrDane->OnSelectCell = [this](TObject* s) { GrDaneSelectCell(s); };
  GrDane->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrDaneCellClick(s, c, r, x, y, b, sh);
  };
  HdDane->SetFocusControl(GrDane);

  // Reads PopMen through this at the time of the call, so it can be written before the menu exists
  // but must be called only after PopMen is created below.
  auto pozycja = [this](const char* nazwa, const char* napis, void (TFmTRVWykazKompletow::*obsluga)(TObject*)) {
    TMenuItem* item = NewItem(napis, 0, false, true, [this, obsluga](TObject* s) { (this->*obsluga)(s); }, nazwa);
    PopMen->GetItems()->Add(item);
    return item;
  };
  PopMen = new TPopupMenu(this);
  PopMen->SetName("PopMen");
  PMISzczegoly = pozycja("PMISzczegoly", "&Szczegóły", &TFmTRVWykazKompletow::PMISzczegolyClick);
  PMIDodaj = pozycja("PMIDodaj", "&Dodaj", &TFmTRVWykazKompletow::PMIDodajClick);
  PMIKlonuj = pozycja("PMIKlonuj", "&Klonuj", &TFmTRVWykazKompletow::PMIKlonujClick);
  PMIUsun = pozycja("PMIUsun", "&Usuń", &TFmTRVWykazKompletow::PMIUsunClick);

  SetActiveControl(GrDane);
}

TFmTRVWykazKompletow::~TFmTRVWykazKompletow() {
  // The grid reads Komplety->Query and lives on until the base class destroys the form's
  // components, so it is detached before Komplety is deleted.
  if (GrDane) GrDane->SetDataSet(nullptr);
  delete Komplety;
}

// A negative position means that no row is current, as in an empty list; GetNazwa is asked for a
// name in the commands only after this test.
bool TFmTRVWykazKompletow::CzyBiezacy() { return Komplety->GetPozycja() >= 0; }

// ---------------------------------------------------------------- refresh

void TFmTRVWykazKompletow::Odswiez() {
  TKMQuery* query = Komplety->Query;
  query->BeginUpdate();
  // Runs after a successful read and after a failed one, so that BeginUpdate always gets its
  // EndUpdate; the buttons and the focus are set once the query is released.
  auto koniec = [this, query] {
    query->EndUpdate();
    UstawStan();
    AktywujKontrolke(GrDane);
  };
  try {
    UruchomZPostepem(Wykazy, false, nullptr, [this](TFmTRVProgress* postep) { OdswiezListe(postep); });
  } catch (...) {
    koniec();
    // The error goes on to the caller after the query and the window are back in order.
    throw;
  }
  koniec();
}

void TFmTRVWykazKompletow::OdswiezListe(TFmTRVProgress* postep) {
  if (postep) {
    postep->UstawTekst1("Trwa odświeżanie listy");
    postep->UstawTekst2("Wykaz kopletów");
  }
  const int stary = Komplety->GetPozycja();
  // Only an existing current row replaces the remembered name. On the first read there may be
  // none, and the name set by WybierzKomplet is sought instead.
  if (stary >= 0) BiezacaNazwa = Komplety->GetNazwa();
  Komplety->Odswiez();
  TKMQuery* query = Komplety->Query;
  // Leaves BiezacaNazwa as it is, so a later refresh can still look for that set.
  if (query->GetIsEmpty()) return;
  int nowy = -1;
  int i = 0;
  // Walks the rows from the start and counts them in i, because the position to return to is a row
  // number. The names are compared without regard to case.
  for (query->First(); !query->GetEof(); query->Next(), ++i)
    if (vcl::utf8::SameIgnoreCase(Komplety->GetNazwa(), BiezacaNazwa)) {
      nowy = i;
      break;
    }
  // The name is gone, for example after a delete, so the old row number is kept within the new
  // list: row 4 of 5 rows becomes min(4, 3) = 3 when 4 are left. Without an old row the first one
  // is taken.
  if (nowy < 0) nowy = stary >= 0 ? std::min(stary, query->GetCount() - 1) : 0;
  // Needed in every case but a match, since the search has moved the query off its row.
  query->SetPosition(nowy);
}

// ---------------------------------------------------------------- controls

void TFmTRVWykazKompletow::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == PanOpis) {
    PanOpis->SetCaption("Wybierz jeden z kompletów:");
  } else if (kontrolka == GrDane) {
    GrDane->SetStyle(mgsRowSelect);
    // Attached only when it differs, so repeated calls do not bind the same query again; the
    // repaint below is what shows new data.
    if (GrDane->GetDataSet() != Komplety->Query) GrDane->SetDataSet(Komplety->Query);
    GrDane->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazKompletow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool biezacy = CzyBiezacy();
  const bool prawo = CzyMoznaZmieniacKomplety(Wykazy);
  Ustaw(pasek->FindButton("OK"), true, biezacy);
  if (TMStatusButton* b = pasek->FindButton("Anuluj")) b->SetText("Rezygnacja");
  Ustaw(pasek->FindButton("Szczegoly"), true, biezacy);
  Ustaw(pasek->FindButton("Dodaj"), true, prawo);
  // Cloning and deleting need both the right and a current row, adding needs the right alone.
  // PrzyciskStatusu and the popup menu use the same conditions, so change all three together.
  Ustaw(pasek->FindButton("Klonuj"), true, prawo && biezacy);
  Ustaw(pasek->FindButton("Usun"), true, prawo && biezacy);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
  // Comes after the base class call, so the shortcut texts set here are the last ones written.
  UstawOpisySkrotow();
}

void TFmTRVWykazKompletow::UstawOpisySkrotow() {
  // Enter in the grid acts as OK on a row, so it is shown beside the button's own shortcut, but
  // only while there is a row to pick.
  if (TMStatusButton* ok = StatBar->FindButton("OK"))
    ok->SetShortCutText(CzyBiezacy() ? ShortCutToText(ok->GetShortCut()) + ", Enter" : "");
  if (TMStatusButton* b = StatBar->FindButton("Szczegoly")) b->SetShortCutText("");
}

bool TFmTRVWykazKompletow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony || !CzyBiezacy()) return false;
    ZatwierdzKontrolki();
    // WybierzKomplet reads the picked name from here once the window has closed.
    BiezacaNazwa = Komplety->GetNazwa();
    SetModalResult(mrOk);
    return true;
  }
  const bool prawo = CzyMoznaZmieniacKomplety(Wykazy);
  const bool biezacy = CzyBiezacy();
  // The commands on the sets: the button, whether it may run now, the action
  // (true when the list is to be refreshed).
  const struct {
    const char* nazwa;
    bool mozna;
    bool (TFmTRVWykazKompletow::*akcja)();
  } akcje[] = {{"Szczegoly", biezacy, &TFmTRVWykazKompletow::SzczegolyKompletu},
               {"Dodaj", prawo, &TFmTRVWykazKompletow::DodajKomplet},
               {"Klonuj", prawo && biezacy, &TFmTRVWykazKompletow::KlonujKomplet},
               {"Usun", prawo && biezacy, &TFmTRVWykazKompletow::UsunBiezacyKomplet}};
  for (const auto& a : akcje) {
    if (!przycisk->HasName(a.nazwa)) continue;
    // False means the command did not run. Once the action has been called the result is true,
    // even if the user cancelled inside it; the action's own result only decides about the
    // refresh.
    if (!dozwolony || !a.mozna) return false;
    PoAkcji((this->*a.akcja)());
    return true;
  }
  if (przycisk->HasName("Odswiez")) {
    if (!dozwolony) return false;
    Odswiez();
    return true;
  }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazKompletow::PoAkcji(bool odswiez) {
  if (odswiez) Odswiez();
}

void TFmTRVWykazKompletow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka != GrDane) {
    TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  // Keeps the focus in the grid, where Enter acts on the row instead of moving to the next
  // control.
  przejdzDalej = false;
  AkcjaWiersza(GrDane->GetSelRow(), ctrlEnter);
}

void TFmTRVWykazKompletow::AkcjaWiersza(int wiersz, bool ctrl) {
  TKMQuery* query = Komplety->Query;
  // Row numbers start at 0. A click below the last row or a grid without a selection ends here and
  // leaves the current row alone.
  if (!query->GetActive() || wiersz < 0 || wiersz >= query->GetCount()) return;
  query->SetPosition(wiersz);
  // Brings the window's state in line with the new row before the button is clicked, as the click
  // depends on whether there is a current set.
  UstawStan();
  if (TMStatusButton* b = StatBar->FindButton(ctrl ? "Szczegoly" : "OK")) b->DoClick();
}

// ---------------------------------------------------------------- grid and menu

void TFmTRVWykazKompletow::GrDaneNavigation(TMCustomGrid*, TMGridNavigation Nav, int&, int&, int&, int&, bool&,
                                            bool& Handled) {
  // Taken from the grid so that it does not change the row; the action itself comes from
  // EnterWKontrolce.
  if (Nav == mgnReturn) Handled = true;
}

void TFmTRVWykazKompletow::GrDaneSelectCell(TObject*) { UstawStan(); }

void TFmTRVWykazKompletow::GrDaneCellClick(TMCustomGrid*, int, int ARow, int X, int Y, TMouseButton Button,
                                           TShiftState Shift) {
  // A single left click has no action here; a double one picks the row, or opens its details with
  // Ctrl held.
  if (Button == mbLeft && Shift.Contains(ssDouble))
    AkcjaWiersza(ARow, Shift.Contains(ssCtrl));
  else if (Button == mbRight)
    PokazMenuKontekstowe(ARow, X, Y);
}

void TFmTRVWykazKompletow::PokazMenuKontekstowe(int wiersz, int x, int y) {
  TKMQuery* query = Komplety->Query;
  // The row under the pointer becomes current first, so the menu works on the row the user sees
  // marked. Outside the rows the previous one stays current.
  if (query->GetActive() && wiersz >= 0 && wiersz < query->GetCount()) query->SetPosition(wiersz);
  UstawStan();
  const bool biezacy = CzyBiezacy();
  const bool prawo = CzyMoznaZmieniacKomplety(Wykazy);
  PMISzczegoly->SetEnabled(biezacy);
  PMIDodaj->SetEnabled(prawo);
  PMIKlonuj->SetEnabled(prawo && biezacy);
  PMIUsun->SetEnabled(prawo && biezacy);
  // The click comes in grid coordinates, while the menu wants screen ones.
  const TPoint p = GrDane->ClientToScreen(TPoint(x, y));
  PopMen->Popup(p.X, p.Y);
}

void TFmTRVWykazKompletow::PMISzczegolyClick(TObject*) { PoAkcji(SzczegolyKompletu()); }
void TFmTRVWykazKompletow::PMIDodajClick(TObject*) { PoAkcji(DodajKomplet()); }
void TFmTRVWykazKompletow::PMIKlonujClick(TObject*) { PoAkcji(KlonujKomplet()); }
void TFmTRVWykazKompletow::PMIUsunClick(TObject*) { PoAkcji(UsunBiezacyKomplet()); }

// ---------------------------------------------------------------- actions

bool TFmTRVWykazKompletow::SzczegolyKompletu() {
  // Tested again because the menu handlers call the actions directly, without passing through
  // PrzyciskStatusu.
  if (!CzyBiezacy()) return false;
  return EdytujKomplet(Wykazy, false, Komplety->GetNazwa());
}

bool TFmTRVWykazKompletow::DodajKomplet() {
  if (!CzyMoznaZmieniacKomplety(Wykazy)) return false;
  return EdytujKomplet(Wykazy, true, "");
}

bool TFmTRVWykazKompletow::KlonujKomplet() {
  if (!CzyMoznaZmieniacKomplety(Wykazy) || !CzyBiezacy()) return false;
  // The flag true with a name starts a new set from the current one; DodajKomplet passes an empty
  // name, and SzczegolyKompletu passes false to open the set itself.
  return EdytujKomplet(Wykazy, true, Komplety->GetNazwa());
}

bool TFmTRVWykazKompletow::UsunBiezacyKomplet() {
  if (!CzyMoznaZmieniacKomplety(Wykazy) || !CzyBiezacy()) return false;
  const AnsiString nazwa = Komplety->GetNazwa();
  // Three answers: delete and clear the goods' field, delete only, or give up. Giving up is the
  // default button.
  const int odpowiedz = Application->MessageBox(
      "Komplet o nazwie " + nazwa + " zostanie usunięty.\r\n" +
          "Czy dla towarów dotychczas powiązanych z tym kompletem wyczyścić odpowiednie pole Opis ?\r\n\r\n" +
          " [TAK] - usunięcie kompletu i wyczyszczenie pola Opis w powiązanych towarach\r\n" +
          " [NIE] - tylko usunięcie kompletu, mogą pozostać towary z nieprawidłowym wpisem\r\n" +
          " [ANULUJ] - rezygnacja z usunięcia tego kompletu",
      "Usuwanie kompletu", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
  if (odpowiedz == IDYES) {
    int ile = 0;
    // The counter pointer also selects the work: with it the linked goods are cleared and counted,
    // with nullptr below only the set goes.
    UsunKomplet(Wykazy, nazwa, &ile);
    Application->MessageBox("Wyczyszczono odpowiednie pole Opis dla towarów: " + IntToStr(ile), "Usunięto komplet",
                            MB_OK | MB_ICONINFORMATION);
    return true;
  }
  if (odpowiedz == IDNO) {
    UsunKomplet(Wykazy, nazwa, nullptr);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- entry

bool WybierzKomplet(TDmTRVWDWykazy* wykazy, AnsiString& nazwa) {
  std::unique_ptr<TFmTRVWykazKompletow> okno(new TFmTRVWykazKompletow(nullptr, wykazy));
  TMSection* sekcjaNazwy = okno->HdDane->SectionByName("Nazwa");
  TVelListOfIntegers parametry;
  // Without a stored width the column keeps the size from the constructor.
  if (okno->WczytajUstawieniaOkna(kKlucz, &parametry) && parametry.GetCount() > 0)
    sekcjaNazwy->SetSize(parametry.GetValues(0));
  // Must be set before Odswiez, which looks for this name and makes its row current.
  okno->BiezacaNazwa = NormalizujNazweKompletu(nazwa);
  okno->Odswiez();
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // On a cancelled dialog the caller's name stays as it was, not even normalised.
  if (ok) nazwa = okno->BiezacaNazwa;
  parametry.Clear();
  parametry.Add(sekcjaNazwy->GetSize());
  // Saved after OK and after cancel alike.
  okno->ZapiszUstawieniaOkna(kKlucz, &parametry);
  return ok;
}
