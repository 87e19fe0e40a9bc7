/*
 * Keeps a window and one parameter object in step: KontrolkaDoDanych writes a control's value into
 * the object and DaneDoKontrolki reads it back, with the setters free to adjust what was typed. A
 * parameter is either a list of values or a numeric range, and CzyZakres decides which half of the
 * window is live. The value grid stores nothing itself: its callbacks read the parameter at each
 * paint or edit, and one row past the last value serves as the entry row. UstawStan derives the
 * toolbar from the selected row and the focus, so it has to run after a change to either or to the
 * list. PrzedZapisem asks its questions last and ends the save with Abort when refused.
 */
#include "goods/classification/Ftrvfmpa.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvpsdl.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvpara.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <string>

namespace {

// These are the section names that the grid callbacks compare against. The visible titles are set
// separately, so a title can change without touching the callbacks.
const char* const kTekst = "Tekst";
const char* const kWartosc = "Wartosc";

}  // namespace

// Builds and wires the controls but copies no value from the parameter into them; that is left to
// DaneDoKontrolki. StatBar is used here at once, so it has to exist when the base constructor
// returns.
TFmTRVFormularzParametru::TFmTRVFormularzParametru(TComponent* owner, TDmTRVParametr* parametr)
    : TFmTRVFormularzElementu(owner, parametr) {
  SetName("FmTRVFormularzParametru");
  SetClientWidth(377);
  // The status bar's height is added on top, so that the 436 pixels used by the layout below stay
  // free for the controls.
  SetClientHeight(436 + StatBar->GetHeight());

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 48, 10);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 104, 8, 263, 21, 0);
  LblTyp = NowaEtykieta(this, this, "LblTyp", "Typ:", 48, 34);
  CbTyp = new TTRVComboBox(this);
  CbTyp->SetName("CbTyp");
  CbTyp->SetParent(this);
  CbTyp->SetBounds(104, 32, 121, 22);
  // The order matters: index 0 is the list and 1 the range, and both KontrolkaDoDanych and
  // DaneDoKontrolki use these numbers directly.
  CbTyp->GetItems()->Add("lista wartości");
  CbTyp->GetItems()->Add("zakres liczb");
  CbTyp->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  // Closing the drop-down applies the choice at once, without waiting for the focus to leave;
  // OnExit covers a choice made from the keyboard.
  CbTyp->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };

  BvLista = new TBevel(this);
  BvLista->SetName("BvLista");
  BvLista->SetParent(this);
  BvLista->SetShape(bsTopLine);
  BvLista->SetBounds(8, 63, 361, 2);
  LblLista = NowaEtykieta(this, this, "LblLista", "Lista wartości:", 8, 76);

  PanWartosci = new TPanel(this);
  PanWartosci->SetName("PanWartosci");
  PanWartosci->SetParent(this);
  PanWartosci->SetBounds(104, 72, 263, 301);
  PanWartosci->SetBevelOuter(bvLowered);
  PanWartosci->SetBevelInner(bvLowered);
  PanWartosci->SetCaption("");

  SBarLista = NowyPasekPanelu(this, PanWartosci, "SBarLista", &TFmTRVFormularzParametru::SBarListaButtonClick);
  // Przesun has no shortcut of its own and its click shows a hint. The moving is done by WGore and
  // WDol, bound to Shift+Up and Shift+Down.
  SBarLista->GetButtons()->AddRows({{"Usun", "Usuń", ShortCut(VK_DELETE, {ssCtrl}), "", true},
                                    {"Przesun", "Przesuń", 0, "Shift+Strzałki", true},
                                    {"WGore", "WGore", ShortCut(VK_UP, {ssShift}), "", false},
                                    {"WDol", "WDol", ShortCut(VK_DOWN, {ssShift}), "", false}});

  HdWartosci = NowyNaglowek(this, PanWartosci, "HdWartosci", alTop);
  for (const auto& [nazwa, tytul, szerokosc] :
       {std::tuple{kTekst, "Tekst", 160}, std::tuple{kWartosc, "Wartość", 60}}) {
    DodajSekcje(HdWartosci, nazwa, tytul, szerokosc, maLeftTop, false);
  }
  GrWartosci = NowaSiatka<TMTextGrid>(this, PanWartosci, "GrWartosci", alClient);
  GrWartosci->SetTabStop(true);
  GrWartosci->SetStyle(mgsRowSelect);
  GrWartosci->SetMode(mgmPreferEdit);
  GrWartosci->SetHeader(HdWartosci);
  GrWartosci->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrWartosciGetText(s, c, r, t); };
  GrWartosci->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) {
    GrWartosciGetEditText(s, c, r, t);
  };
  GrWartosci->OnGetAlignment = [this](TMCustomGrid* s, int c, int r, TMAlignment& a) {
    GrWartosciGetAlignment(s, c, r, a);
  };
  GrWartosci->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrWartosciGetColors(s, c, r, bg, fg, h);
  };
  GrWartosci->OnGetEditLimit = [this](TMCustomGrid* s, int c, int r, int& l) { GrWartosciGetEditLimit(s, c, r, l); };
  GrWartosci->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrWartosciGetEditStyle(s, c, r, es, a);
  };
  GrWartosci->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    GrWartosciAcceptText(s, c, r, v, i);
  };
  GrWartosci->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                    bool& h) { GrWartosciNavigation(s, n, c, r, l, t, e, h); };
  // The toolbar depends on the selected row, so it is worked out again whenever the selection
  // moves.
  GrWartosci->OnSelectCell = [this](TObject*) { UstawStan(); };

  BvZakres = new TBevel(this);
  BvZakres->SetName("BvZakres");
  BvZakres->SetParent(this);
  BvZakres->SetShape(bsTopLine);
  BvZakres->SetBounds(8, 379, 361, 2);
  LblZakres = NowaEtykieta(this, this, "LblZakres", "Zakres liczb:", 8, 392);
  LblWartoscMin = NowaEtykieta(this, this, "LblWartoscMin", "od:", 104, 392);
  LblWartoscMin->SetWidth(22);
  EdWartoscMin = NowePoleOkna(this, this, "EdWartoscMin", 128, 388, 97, 21, 9);
  LblWartoscMax = NowaEtykieta(this, this, "LblWartoscMax", "do:", 232, 392);
  LblWartoscMax->SetWidth(22);
  EdWartoscMax = NowePoleOkna(this, this, "EdWartoscMax", 256, 388, 97, 21, 9);
}

// The cast is unchecked and relies on the constructor, which accepts nothing but a TDmTRVParametr
// as the element.
TDmTRVParametr* TFmTRVFormularzParametru::GetParametr() const { return static_cast<TDmTRVParametr*>(Element); }

bool TFmTRVFormularzParametru::CzyEdycja() { return Wykazy->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji); }

void TFmTRVFormularzParametru::GetIkony(int& ikona1, int& ikona2) {
  // The icon follows the kind of parameter, which is why KontrolkaDoDanych redraws it after a
  // change in CbTyp.
  ikona1 = GetParametr()->CzyZakres() ? 17 : 16;
  ikona2 = -1;
}

void TFmTRVFormularzParametru::UstawTytul() {
  if (Element->CzyNowy())
    SetCaption("Nowy parametr");
  else
    SetCaption("Parametr [" + std::to_string(Element->GetId()) + "]");
}

// ACol counts active header sections. An index out of range gives an empty name, which matches no
// column, so the callbacks then fall through without choosing one.
AnsiString TFmTRVFormularzParametru::Kolumna(int ACol) {
  if (ACol < 0 || ACol >= HdWartosci->GetActiveSectionCount()) return {};
  return HdWartosci->GetActiveSections(ACol)->GetName();
}

// An unknown name gives 0, the first column, so the result can be passed to SetSelCol without a
// test.
int TFmTRVFormularzParametru::IndeksKolumny(const AnsiString& nazwa) {
  for (int i = 0; i < HdWartosci->GetActiveSectionCount(); ++i)
    if (Kolumna(i) == nazwa) return i;
  return 0;
}

bool TFmTRVFormularzParametru::EdycjaListy() { return CzyEdycja() && !GetParametr()->CzyZakres(); }

int TFmTRVFormularzParametru::Ile() { return GetParametr()->IleWartosci(); }

// ---------------------------------------------------------------- controls and data

void TFmTRVFormularzParametru::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVParametr* p = GetParametr();
  // Without the right nothing is written to the parameter, but the base class still gets its call
  // at the end.
  if (CzyEdycja()) {
    if (kontrolka == EdNazwa) {
      p->UstawNazwe(EdNazwa->GetText());
    } else if (kontrolka == CbTyp) {
      const int i = CbTyp->GetItemIndex();
      // With nothing chosen the index is -1, and the kind stays as it was.
      if (i == 0 || i == 1) p->UstawZakres(i == 1);
      // A new kind changes the icon, blanks or fills the bounds and adds or removes grid rows, so
      // all of them are read again. While WTrakcieZatwierdzania is set this refresh is left out.
      if (!WTrakcieZatwierdzania) {
        RysujIkone();
        DaneDoKontrolki(EdWartoscMin);
        DaneDoKontrolki(EdWartoscMax);
        DaneDoKontrolki(GrWartosci);
      }
    } else if (kontrolka == EdWartoscMin && p->CzyZakres()) {
      // This branch needs the range test because the bound fields are blank for a list, and that
      // blank text must not reach the bounds. The other bound is shown again afterwards in case
      // the setter has moved it too.
      int w = p->GetWartMin();
      TryStrToInt(Trim(EdWartoscMin->GetText()), w);
      p->UstawWartMin(w);
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(EdWartoscMax);
    } else if (kontrolka == EdWartoscMax && p->CzyZakres()) {
      int w = p->GetWartMax();
      TryStrToInt(Trim(EdWartoscMax->GetText()), w);
      p->UstawWartMax(w);
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(EdWartoscMin);
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzParametru::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVParametr* p = GetParametr();
  const bool zakres = p->CzyZakres();
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(p->GetNazwa());
    EdNazwa->SetEnabled(CzyEdycja());
  } else if (kontrolka == CbTyp) {
    CbTyp->SetItemIndex(zakres ? 1 : 0);
    CbTyp->SetEnabled(CzyEdycja());
  } else if (kontrolka == GrWartosci) {
    const bool edycja = EdycjaListy();
    // A range shows no rows. A list of 3 values gets 4 rows when it can be edited, the last being
    // the entry row, and 3 rows otherwise.
    GrWartosci->SetRows(zakres ? 0 : Ile() + (edycja ? 1 : 0));
    GrWartosci->SetEnabled(edycja);
    GrWartosci->Invalidate();
    // The headings of both halves are switched here together with the grid, as they have no branch
    // of their own.
    LblLista->SetEnabled(!zakres);
    LblZakres->SetEnabled(zakres);
  } else if (kontrolka == EdWartoscMin || kontrolka == EdWartoscMax) {
    auto* e = static_cast<TEdit*>(kontrolka);
    // For a list the bounds are shown blank, not as leftover numbers.
    e->SetText(zakres ? IntToStr(kontrolka == EdWartoscMin ? p->GetWartMin() : p->GetWartMax()) : AnsiString());
    e->SetEnabled(zakres && CzyEdycja());
    (kontrolka == EdWartoscMin ? LblWartoscMin : LblWartoscMax)->SetEnabled(zakres);
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzParametru::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrWartosci) {
    // Enter moves on inside the grid. Clearing przejdzDalej and returning before the base call
    // keep the focus from going to the next control.
    GrWartosci->HideEditorGoForward();
    przejdzDalej = false;
    return;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

// ---------------------------------------------------------------- the grid

void TFmTRVFormularzParametru::GrWartosciGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  const int n = Ile();
  // Row n, just past the last value, is let through here because it is the entry row; its text
  // column shows the placeholder and its number column stays blank.
  if (ARow < 0 || ARow > n) return;
  const AnsiString k = Kolumna(ACol);
  if (k == kWartosc && ARow < n)
    Txt = IntToStr(GetParametr()->GetWartosc(ARow));
  else if (k == kTekst)
    Txt = ARow < n ? GetParametr()->GetTekstWartosci(ARow) : AnsiString("<nowy wpis>");
}

void TFmTRVFormularzParametru::GrWartosciGetEditText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  const int n = Ile();
  // The entry row is refused here, unlike in GrWartosciGetText, so its editor opens empty.
  // Otherwise "<nowy wpis>" would be offered as the text of a new value.
  if (ARow < 0 || ARow >= n) return;
  const AnsiString k = Kolumna(ACol);
  if (k == kWartosc)
    Txt = IntToStr(GetParametr()->GetWartosc(ARow));
  else if (k == kTekst)
    Txt = GetParametr()->GetTekstWartosci(ARow);
}

void TFmTRVFormularzParametru::GrWartosciGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  const AnsiString k = Kolumna(ACol);
  if (k == kWartosc)
    Al = maRightBottom;
  else if (k == kTekst)
    Al = ARow == Ile() ? maCenter : maLeftTop;
}

void TFmTRVFormularzParametru::GrWartosciGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FG,
                                                   bool Highlighted) {
  // The entry row is marked by its text colour, with a lighter green on the selected row so that
  // it stays readable; the background is left alone.
  if (EdycjaListy() && ARow == Ile()) FG = Highlighted ? clLime : clGreen;
}

// Nine characters hold at most 999999999, which still fits a 32-bit int.
void TFmTRVFormularzParametru::GrWartosciGetEditLimit(TMCustomGrid*, int ACol, int, int& Limit) {
  const AnsiString k = Kolumna(ACol);
  if (k == kWartosc)
    Limit = 9;
  else if (k == kTekst)
    Limit = 40;
}

void TFmTRVFormularzParametru::GrWartosciGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                      bool& AllowEdit) {
  EditStyle = mesEdit;
  const int n = Ile();
  const AnsiString k = Kolumna(ACol);
  // The number can be edited in existing rows, the text in the entry row too. With 3 values, row 3
  // takes a text but no number: a value is created by its text first.
  AllowEdit = EdycjaListy() && ARow >= 0 && ((k == kWartosc && ARow < n) || (k == kTekst && ARow <= n));
}

void TFmTRVFormularzParametru::GrWartosciAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString& Value,
                                                    int) {
  if (!EdycjaListy()) return;
  const AnsiString tekst = Trim(Value);
  // Blank input is ignored: leaving the entry row empty adds nothing, and clearing an existing
  // cell keeps its old content.
  if (tekst.empty()) return;
  TDmTRVParametr* p = GetParametr();
  const int n = Ile();
  const AnsiString k = Kolumna(ACol);
  if (k == kWartosc && ARow >= 0 && ARow < n) {
    int w = p->GetWartosc(ARow);
    TryStrToInt(tekst, w);
    p->UstawWartosc(ARow, w);
  } else if (k == kTekst && ARow == n) {
    p->DodajWartosc(tekst);
    // The row count has to grow before the selection moves. With 3 values before, the new one
    // takes row 3 and the selection goes to row 4, the new entry row, ready for the next text.
    DaneDoKontrolki(GrWartosci);
    GrWartosci->SetSelRow(n + 1);
    GrWartosci->SetSelCol(IndeksKolumny(kTekst));
  } else if (k == kTekst && ARow >= 0 && ARow < n) {
    p->UstawTekstWartosci(ARow, tekst);
  }
  GrWartosci->Invalidate();
  UstawStan();
}

void TFmTRVFormularzParametru::GrWartosciNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                                    int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  // The default move runs first and its result is then corrected: in the entry row the column is
  // forced to the text, the one cell there that can be edited.
  Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  Handled = true;
  if (EdycjaListy() && ARow == Ile()) ACol = IndeksKolumny(kTekst);
}

// ---------------------------------------------------------------- the list bar

void TFmTRVFormularzParametru::UstawStan() {
  TFmTRVFormularzElementu::UstawStan();
  // A call that comes before the toolbar is built stops here, with the base class state already
  // set.
  if (!SBarLista) return;
  const int n = Ile();
  const int wiersz = GrWartosci->GetSelRow();
  // The grid must have the focus, because the buttons carry shortcuts: Ctrl+Del pressed in the
  // name field must not delete a value. The entry row, where wiersz equals n, does not qualify.
  const bool mozna = EdycjaListy() && n > 0 && GetAktywnaKontrolka() == GrWartosci && wiersz >= 0 && wiersz < n;
  TMStatusButtons* przyciski = SBarLista->GetButtons();
  przyciski->BeginUpdate();
  SBarLista->ButtonByName("Usun")->SetEnabled(mozna);
  SBarLista->ButtonByName("Przesun")->SetEnabled(mozna && n > 1);
  // With 3 values, row 0 can go down but not up, row 2 up but not down, and row 1 both ways.
  SBarLista->ButtonByName("WGore")->SetEnabled(mozna && n >= 2 && wiersz > 0);
  SBarLista->ButtonByName("WDol")->SetEnabled(mozna && n >= 2 && wiersz < n - 1);
  przyciski->EndUpdate();
}

void TFmTRVFormularzParametru::SBarListaButtonClick(TMStatusButtonBar*, TMStatusButton* AButton, bool& Handled) {
  TDmTRVParametr* p = GetParametr();
  // The row is used as it stands. UstawStan keeps Usun, WGore and WDol disabled unless it is an
  // existing value, so those conditions and this handler belong together.
  const int wiersz = GrWartosci->GetSelRow();
  if (AButton->HasName("Usun")) {
    p->UsunWartosc(wiersz);
    DaneDoKontrolki(GrWartosci);
  } else if (AButton->HasName("Przesun")) {
    Application->MessageBox("Użyj klawiatury: SHIFT + strzałka w górę lub w dół\r\n"
                            "aby zmienić kolejność tekstów w listach wyboru",
                            "Przesuń wartość", MB_OK | MB_ICONINFORMATION);
  } else if (AButton->HasName("WGore") || AButton->HasName("WDol")) {
    const int cel = wiersz + (AButton->HasName("WGore") ? -1 : 1);
    p->ZamienWartosci(wiersz, cel);
    // The editor shows the row's new text before the selection follows it.
    GrWartosci->DiscardEditor();
    // The selection moves with the value, so repeated Shift+arrow presses carry the same value
    // further.
    GrWartosci->SetSelRow(cel);
    GrWartosci->Invalidate();
  } else {
    return;
  }
  UstawStan();
  Handled = true;
}

// ---------------------------------------------------------------- before saving

void TFmTRVFormularzParametru::PrzedZapisem() {
  TDmTRVParametr* p = GetParametr();
  // Stored defaults and goods values can refer only to a parameter that has been saved, so a new
  // one has nothing to check.
  if (p->CzyNowy()) return;
  const bool zakres = p->CzyZakres();
  const AnsiString ogon = zakres ? ", czyli spoza dopuszczalnego zakresu." : ", której nie ma na liście poprawnych wartości.";
  // No is the default button, and an answer other than Yes raises the silent exception through
  // Abort, which leaves PrzedZapisem before the later checks.
  auto zapytaj = [&](const AnsiString& poczatek) {
    if (Application->MessageBox(poczatek + ogon + "\r\nCzy na pewno zapisać nowe ustawienia parametru ?\r\n",
                                "Zmiana parametru opisu towaru", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      Abort();
  };
  TVelSetOfIntegers wartosci;
  if (!zakres) p->GetWartosci(&wartosci);
  TVelIntegerIndex domyslne;
  // The index is filled with category ids as keys and the default values as pointers, as the loop
  // below uses them.
  p->PobierzWartosciDomyslne(&domyslne);
  for (int i = 0; i < domyslne.GetCount(); ++i) {
    const int d = domyslne.GetPointers(i);
    // Both bounds belong to the range: for 1 to 5 a default of 5 passes and 6 is reported. For a
    // list the value has to be one of its numbers.
    const bool poza = zakres ? d < p->GetWartMin() || d > p->GetWartMax() : !wartosci.Contains(d);
    if (!poza) continue;
    TDataModulePtr<TDmTRVKategoria> k = MakeDataModule<TDmTRVKategoria>(nullptr, Wykazy);
    k->Wczytaj(domyslne.GetKeys(i));
    zapytaj("Kategoria \"" + k->GetNazwa() + "\" ma dla tego parametru ustawioną wartość domyślną " + IntToStr(d));
    // One question covers all categories: the first default found outside is named and the rest
    // are not looked at.
    break;
  }
  int towId = -1, wartosc = 0;
  // The goods are checked separately from the defaults, so one save can ask two questions. One
  // offending item is reported, with its id and value.
  if (p->ZnajdzWartoscNiedozwolona(towId, wartosc)) {
    TDataModulePtr<TDmTRVTowar> t = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    t->Wczytaj(towId);
    zapytaj("Towar \"" + t->GetNazwa() + "\" ma dla tego parametru ustawioną wartość " + IntToStr(wartosc));
  }
}
