/*
 * Builds and runs a modal editor for the components of a gastronomic set: the left grid holds the
 * components with quantity and price, the right grid the goods assigned to the component selected
 * on the left. Both grids store no data; their handlers read and change the caller's list
 * directly, so edits are in that list before the window closes, and the modal result just tells
 * the caller how it ended. In an editable window both grids carry an extra last row that stands
 * for adding, and much of the index arithmetic depends on it. Commands arrive from the status bar,
 * keys or double clicks, change the list, then refresh the grids, the total and the buttons.
 * Moving on the left must refresh the right grid, since its content hangs on the selected
 * component.
 */
#include "goods/catalogue/Ftrvzgas.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Utrvzgas.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\ZestawGastro";
const char* const kTytulSprawdzenia = "Nie można zapisać składników";
const char* const kTytulPytania = "Składniki wzorca";
constexpr int kDlugoscNazwy = 60;
// TColor holds blue in the high byte and red in the low one, so 0xFF0000 is blue here, not red.
constexpr TColor kZielony = TColor(0x008000);
constexpr TColor kLimonka = TColor(0x00FF00);
constexpr TColor kNiebieski = TColor(0xFF0000);

// A typed quantity or price: a number above 0, else false; beyond its
// kind's range ETRVWDError 2416 naming the column.
bool LiczbaDodatnia(const AnsiString& tekst, TTRVRodzajLiczby rodzaj, const AnsiString& pole, double& wartosc) {
  // Just the upper limit of the kind is used; its negative serves as the lower one. With a limit
  // of 100, "-5" passes the range and is turned down by the x > 0 test with false, while "-200" is
  // out of range and leaves as an exception.
  const TTRVZakresLiczby z = ZakresLiczby(rodzaj);
  Extended x = 0;
  try {
    x = LiczbaZZakresu(tekst, TTRVZakresLiczby{4, -z.gorna, z.gorna}, pole);
  } catch (const ETRVWDError& e) {
    // Code 2415 becomes a plain false, so the caller keeps its old value; other codes, 2416 among
    // them, go on to the caller.
    if (e.GetKod() == 2415) return false;
    throw;
  }
  // Written as a negation so that a NaN is refused as well. wartosc is untouched whenever false is
  // returned.
  if (!(x > 0)) return false;
  wartosc = static_cast<double>(x);
  return true;
}

}  // namespace

// Keeps the list pointer without owning it, so the list must outlive the window. Columns are
// created with fixed names, and the handlers recognise a column by that name, not by position;
// renaming a section here means changing the comparisons in the handlers too.
TFmTRVEdytorZestawuGastro::TFmTRVEdytorZestawuGastro(TComponent* owner, TTRVListaSkladnikowWzorcaGastro* lista,
                                                     bool edytowalny)
    : TFmTRVWDDlgBase(owner), Lista(lista), Edytowalny(edytowalny) {
  SetName("FmTRVEdytorZestawuGastro");
  SetCaption("Edytor zestawu gastronomicznego");
  SetClientWidth(720);
  SetClientHeight(380 + StatBar->GetHeight());
  OnShow = [this](TObject* s) { FormShow(s); };
  // The close box and Alt+F4 leave as "Anuluj" does: after the same question.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // After "Anuluj" the user has already answered, and PorzucenieZatwierdzone keeps the question
    // from appearing twice; mrOk passes without it.
    if (GetModalResult() != mrOk && !PorzucenieZatwierdzone && !CzyPorzucicZmiany()) CanClose = false;
    // The consent counts for one closing attempt; a later one asks again.
    PorzucenieZatwierdzone = false;
  };

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  if (TMStatusButton* b = przyciski->Find("PrevCtrl")) {
    b->SetText("Poprz. pole");
    b->SetShortCut(ShortCut(VK_UP, TShiftState{ssAlt}));
  }
  if (TMStatusButton* b = przyciski->Find("NextCtrl")) {
    b->SetText("Nast. pole");
    b->SetShortCut(ShortCut(VK_DOWN, TShiftState{ssAlt}));
  }
  if (TMStatusButton* b = przyciski->Find("Enter")) b->SetText("Zatw. pole");
  if (TMStatusButton* b = przyciski->Find("CtrlEnter")) b->SetText("Zatw. pole");
  // The first text of each entry is the name that UstawPrzyciski and PrzyciskStatusu look for, so
  // the three places have to change together.
  const TTRVPrzyciskPaska polecenia[] = {{"OK", "Zapisz", ShortCut(VK_F2, {})},
                                         {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})},
                                         {"Dodaj", "Dodaj", ShortCut(VK_INSERT, {})},
                                         {"Usun", "Usuń", ShortCut(VK_DELETE, {})},
                                         {"MoveUp", "Przsuń w górę", ShortCut(VK_UP, {ssShift})},
                                         {"MoveDown", "Przesuń w dół", ShortCut(VK_DOWN, {ssShift})}};
  DodajPrzyciskiPaska(przyciski, polecenia);
  przyciski->EndUpdate();

  PanTop = NowyPanel(this, this, "PanTop", alTop, bvNone);
  PanTop->SetHeight(32);

  LblWartoscOpis = NowaEtykieta(this, PanTop, "LblWartoscOpis", "Wartość zestawu:", 10, 9, 110);

  LblWartosc = NowaKontrolka<TLabel>(this, PanTop, "LblWartosc");
  LblWartosc->GetFont()->SetName("Arial");
  LblWartosc->GetFont()->SetHeight(-16);
  LblWartosc->GetFont()->SetStyle({fsBold});
  LblWartosc->GetFont()->SetColor(kNiebieski);
  LblWartosc->SetCaption(FormatFloat("0.00", 0));
  LblWartosc->SetBounds(124, 6, 160, 22);

  PanGridy = NowyPanel(this, this, "PanGridy", alClient, bvNone);

  PanSkladniki = NowaKontrolka<TPanel>(this, PanGridy, "PanSkladniki");
  PanSkladniki->SetBounds(0, 0, 380, 380);
  PanSkladniki->SetAlign(alLeft);
  PanSkladniki->SetBevelOuter(bvLowered);
  PanSkladniki->SetCaption("");

  // Returns the new section so that a caller can go on setting it, as the Lp column does with its
  // size limits.
  auto sekcja = [](TMHeader* h, const char* nazwa, const char* tytul, TMAlignment tytulWyr, TMAlignment wyr,
                   int rozmiar) {
    TMSection* s = h->GetSections()->Add();
    s->SetName(nazwa);
    s->SetTitle(tytul);
    s->SetTitleAlignment(tytulWyr);
    s->SetAlignment(wyr);
    s->SetSize(rozmiar);
    return s;
  };
  HSkladniki = NowyNaglowek(this, PanSkladniki, "HSkladniki", alTop);
  HSkladniki->SetFloatingTitles(true);
  TMSection* lp = sekcja(HSkladniki, "Lp", "Lp", maCenter, maCenter, 50);
  lp->SetMinSize(10);
  lp->SetMaxSize(100);
  sekcja(HSkladniki, "Nazwa", "Nazwa składnika", maLeftTop, maLeftTop, 200)->SetAllowClick(false);
  sekcja(HSkladniki, "Ilosc", "Ilość", maRightBottom, maRightBottom, 70);
  sekcja(HSkladniki, "Cena", "Cena br.", maRightBottom, maRightBottom, 50);
  // The section exists but is inactive, so Kolumna and IndeksKolumny, which go through active
  // sections, do not meet it.
  sekcja(HSkladniki, "Obowiazkowy", "Obowiazkowy", maLeftTop, maLeftTop, 50)->SetActive(false);

  GSkladniki = NowaSiatka<TMTextGrid>(this, PanSkladniki, "GSkladniki", alClient);
  GSkladniki->SetHeader(HSkladniki);
  GSkladniki->SetStyle(mgsRowSelect);
  GSkladniki->SetTabStop(true);
  GSkladniki->SetTabOrder(0);
  GSkladniki->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GSkladnikiKeyDown(s, k, sh); };
  GSkladniki->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                    bool& h) { GSkladnikiNavigation(s, n, c, r, l, t, e, h); };
  GSkladniki->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int) {
    GSkladnikiAcceptText(s, c, r, v);
  };
  GSkladniki->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GSkladnikiGetEditStyle(s, c, r, es, a);
  };
  GSkladniki->OnSelectCell = [this](TObject* s) { GSkladnikiSelectCell(s); };
  GSkladniki->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GSkladnikiCellClick(s, c, r, x, y, b, sh);
  };
  GSkladniki->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) {
    GSkladnikiGetEditText(s, c, r, t);
  };
  GSkladniki->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GSkladnikiGetText(s, c, r, t); };
  GSkladniki->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& tlo, TColor& pismo, bool p) {
    GSkladnikiGetColors(s, c, r, tlo, pismo, p);
  };

  Splitter = NowaKontrolka<TSplitter>(this, PanGridy, "Splitter");
  Splitter->SetAlign(alLeft);
  // A left edge of 380 matches the width of PanSkladniki, so among the left-aligned controls the
  // splitter comes after the panel it resizes.
  Splitter->SetBounds(380, 0, 4, 380);
  Splitter->SetCursor(crHSplit);
  Splitter->SetMinSize(235);
  Splitter->SetResizeControl(PanSkladniki);
  Splitter->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterCanResize(s, n, a); };

  PanTowary = NowyPanel(this, PanGridy, "PanTowary", alClient, bvLowered);

  HTowary = NowyNaglowek(this, PanTowary, "HTowary", alTop);
  HTowary->SetFloatingTitles(true);
  sekcja(HTowary, "TowId", "Id", maCenter, maCenter, 60);
  sekcja(HTowary, "Towary", "Nazwa towaru", maCenter, maLeftTop, 190);
  TMSection* domyslny = sekcja(HTowary, "Domyslny", "Domyślny", maCenter, maCenter, 65);
  // Equal limits fix this column at 65; PanTowaryResize counts on the name column alone to take up
  // the spare width.
  domyslny->SetMinSize(65);
  domyslny->SetMaxSize(65);
  HTowary->OnSectionResize = [this](TMMaster* m, TMSection* s) { HTowarySectionResize(m, s); };

  GTowary = NowaSiatka<TMTextGrid>(this, PanTowary, "GTowary", alClient);
  GTowary->SetHeader(HTowary);
  GTowary->SetMode(mgmStatic);
  GTowary->SetStyle(mgsRowSelect);
  GTowary->SetTabStop(true);
  GTowary->SetTabOrder(1);
  GTowary->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GTowaryKeyDown(s, k, sh); };
  GTowary->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                 bool& h) { GTowaryNavigation(s, n, c, r, l, t, e, h); };
  GTowary->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GTowaryButtonClick(s, c, r, d); };
  GTowary->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GTowaryGetCheckState(s, c, r, ch, en);
  };
  GTowary->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GTowaryGetEditStyle(s, c, r, es, a);
  };
  GTowary->OnSelectCell = [this](TObject* s) { GTowarySelectCell(s); };
  GTowary->OnCellClick = [this](TMCustomGrid* s, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GTowaryCellClick(s, c, r, x, y, b, sh);
  };
  GTowary->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GTowaryGetText(s, c, r, t); };
  GTowary->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& tlo, TColor& pismo, bool p) {
    GTowaryGetColors(s, c, r, tlo, pismo, p);
  };
  PanTowary->OnResize = [this](TObject* s) { PanTowaryResize(s); };

  SetActiveControl(GSkladniki);
}

TFmTRVEdytorZestawuGastro::~TFmTRVEdytorZestawuGastro() = default;

// ---------------------------------------------------------------- helpers

AnsiString TFmTRVEdytorZestawuGastro::Kolumna(TMCustomGrid* siatka, int kolumna) {
  // Turns a grid column index into its section name. The index counts active sections; without a
  // header or outside the range the result is "", which matches none of the names the handlers
  // compare with.
  auto* h = dynamic_cast<TMMaster*>(siatka->GetHeader());
  if (!h || kolumna < 0 || kolumna >= h->GetActiveSectionCount()) return "";
  return h->GetActiveSections(kolumna)->GetName();
}

// The reverse of Kolumna: the index among active sections, or -1 when no active section has the
// name.
int TFmTRVEdytorZestawuGastro::IndeksKolumny(TMCustomGrid* siatka, const AnsiString& nazwa) {
  auto* h = dynamic_cast<TMMaster*>(siatka->GetHeader());
  if (!h) return -1;
  for (int i = 0; i < h->GetActiveSectionCount(); ++i)
    if (h->GetActiveSections(i)->HasName(nazwa)) return i;
  return -1;
}

int TFmTRVEdytorZestawuGastro::IloscSkladnikow() { return Lista->GetIloscSkladnikow(); }

// Callers treat null as "no component selected", which is the case on the row for adding, whose
// index equals the component count.
TTRVSkladnik* TFmTRVEdytorZestawuGastro::BiezacySkladnik() { return Lista->GetSkladnik(GSkladniki->GetSelRow()); }

void TFmTRVEdytorZestawuGastro::PokazWartosc() { LblWartosc->SetCaption(FormatFloat("0.00", Lista->SumaCen())); }

// The components grid goes first: it sets its row count, and the goods grid then takes its rows
// from the component selected there.
void TFmTRVEdytorZestawuGastro::OdswiezGridy() {
  DaneDoKontrolki(GSkladniki);
  DaneDoKontrolki(GTowary);
}

TMCustomGrid* TFmTRVEdytorZestawuGastro::AktywnaSiatka() {
  // With the focus outside both grids the result is null, which UstawPrzyciski turns into disabled
  // commands.
  TWinControl* k = GetAktywnaKontrolka();
  if (k == GSkladniki) return GSkladniki;
  if (k == GTowary) return GTowary;
  return nullptr;
}

void TFmTRVEdytorZestawuGastro::DoSkladnikow(const AnsiString& kolumna) {
  AktywujKontrolke(GSkladniki);
  // The column is set just for a real component; the row for adding is selected as a whole.
  if (BiezacySkladnik()) GSkladniki->SetSelCol(IndeksKolumny(GSkladniki, kolumna));
  UstawStan();
}

void TFmTRVEdytorZestawuGastro::DoTowarow() {
  AktywujKontrolke(GTowary);
  UstawStan();
}

// ---------------------------------------------------------------- settings

void TFmTRVEdytorZestawuGastro::UstawParametry(TVelListOfIntegers* parametry) {
  // The list holds the left panel's width, then the section sizes of HSkladniki, then those of
  // HTowary. With 5 and 3 sections that is 9 values: index 0, then 1 to 5, then 6 to 8. A shorter
  // or empty list leaves the remaining sizes as the constructor set them.
  const int n = parametry->GetCount();
  if (n > 0) PanSkladniki->SetWidth(parametry->GetValues(0));
  int i = 1;
  for (TMHeader* h : {HSkladniki, HTowary}) {
    TMSections* s = h->GetSections();
    for (int k = 0; k < s->GetCount() && i < n; ++k, ++i) s->GetSections(k)->SetSize(parametry->GetValues(i));
  }
}

void TFmTRVEdytorZestawuGastro::PodajParametry(TVelListOfIntegers* parametry) {
  // Must write in the order UstawParametry reads. Adding or moving a section shifts the meaning of
  // the sizes already saved. Clearing first drops the values loaded when the window opened.
  parametry->Clear();
  parametry->Add(PanSkladniki->GetWidth());
  for (TMHeader* h : {HSkladniki, HTowary}) {
    TMSections* s = h->GetSections();
    for (int k = 0; k < s->GetCount(); ++k) parametry->Add(s->GetSections(k)->GetSize());
  }
}

// ---------------------------------------------------------------- the window's operations

void TFmTRVEdytorZestawuGastro::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GSkladniki) {
    const int n = IloscSkladnikow();
    if (Edytowalny) {
      // One row more than there are components: row n is the one for adding.
      GSkladniki->SetRows(n + 1);
      // Components are edited cell by cell, while the row for adding is static and selected whole,
      // so the mode has to follow the cursor. GSkladnikiSelectCell gets here on cursor moves.
      const bool naSkladniku = GSkladniki->GetSelRow() < n;
      GSkladniki->SetMode(naSkladniku ? mgmPreferEdit : mgmStatic);
      GSkladniki->SetStyle(naSkladniku ? mgsCellSelect : mgsRowSelect);
    } else {
      GSkladniki->SetRows(n);
      GSkladniki->SetMode(mgmStatic);
      GSkladniki->SetStyle(mgsRowSelect);
    }
    GSkladniki->Invalidate();
  } else if (kontrolka == GTowary) {
    PanTowaryResize(PanTowary);
    // The editor is dropped before the rows change, as it may belong to goods of the previously
    // selected component.
    GTowary->DiscardEditor();
    const TTRVSkladnik* s = BiezacySkladnik();
    // Three goods give 4 rows in an editable window and 3 in a read-only one; with no component
    // selected there are none.
    GTowary->SetRows(s ? s->GetIloscTowarow() + (Edytowalny ? 1 : 0) : 0);
    GTowary->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVEdytorZestawuGastro::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // A read-only window is treated as having no active grid, which disables the four list commands
  // at once.
  TMCustomGrid* siatka = Edytowalny ? AktywnaSiatka() : nullptr;
  const int wiersze = siatka ? siatka->GetRows() : 0;
  const int wiersz = siatka ? siatka->GetSelRow() : -1;
  auto ustaw = [pasek](const char* nazwa, bool wlaczony) {
    if (TMStatusButton* b = pasek->FindButton(nazwa)) b->SetEnabled(wlaczony);
  };
  ustaw("Dodaj", siatka != nullptr);
  // The last row is the one for adding, hence the -1 here and the -2 for moving down. With 3
  // components there are 4 rows: rows 0 to 2 can be deleted, 1 and 2 moved up, 0 and 1 moved down.
  ustaw("Usun", siatka && wiersz >= 0 && wiersz < wiersze - 1);
  ustaw("MoveUp", siatka && wiersz > 0 && wiersz < wiersze - 1);
  ustaw("MoveDown", siatka && wiersz >= 0 && wiersz < wiersze - 2);
  ustaw("OK", Edytowalny);
  ustaw("Anuluj", true);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVEdytorZestawuGastro::CzyPorzucicZmiany() {
  // The question comes up just for an editable window with a changed list; otherwise the short
  // circuit gives true at once. "No" is the default button, so a hasty Enter keeps the window
  // open.
  return !Edytowalny || !Lista->CzyZmieniona() ||
         Application->MessageBox("Czy na pewno wyjść bez zapisu ?", kTytulPytania,
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool TFmTRVEdytorZestawuGastro::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony || !Edytowalny) return false;
    // The open cell has to be closed before the checks, because they look at the list and not at
    // text still being typed.
    if (GSkladniki->GetEditorMode()) GSkladniki->HideEditorNoMove();
    ZatwierdzKontrolki();
    // An unchanged list closes with mrOk at once, without validation or a question, so components
    // that were incomplete on entry do not hold the user back.
    if (!Lista->CzyZmieniona()) {
      SetModalResult(mrOk);
      return true;
    }
    const AnsiString blad = SprawdzSkladniki();
    // The window stays open after the warning; true says that the button has been dealt with, not
    // that the data was accepted.
    if (!blad.empty()) {
      Application->MessageBox(blad, kTytulSprawdzenia, MB_OK | MB_ICONWARNING);
      return true;
    }
    if (Application->MessageBox("Czy na pewno zapisać ?", kTytulPytania, MB_YESNO | MB_ICONQUESTION) == IDYES)
      SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    if (CzyPorzucicZmiany()) {
      // Set before the modal result, since OnCloseQuery reads it when the window closes.
      PorzucenieZatwierdzone = true;
      SetModalResult(mrCancel);
    }
    return true;
  }
  // From here on the commands change the list, so a read-only window passes them to the base class
  // instead.
  if (!Edytowalny) return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
  TMCustomGrid* siatka = AktywnaSiatka();
  if (przycisk->HasName("Dodaj")) {
    if (siatka == GSkladniki)
      NowySkladnik("Ilosc");
    else if (siatka == GTowary)
      DodajTowar();
    return siatka != nullptr;
  }
  if (przycisk->HasName("Usun")) {
    if (!siatka) return false;
    const int wiersz = siatka->GetSelRow();
    if (siatka == GSkladniki) {
      if (!Lista->UsunSkladnik(wiersz)) return true;
      // The row of the open editor is gone and the next component has moved into its place; text
      // accepted now would land in the wrong component.
      GSkladniki->DiscardEditor();
      OdswiezGridy();
      PokazWartosc();
    } else if (TTRVSkladnik* s = BiezacySkladnik()) {
      if (!s->UsunTowar(wiersz)) return true;
      DaneDoKontrolki(GTowary);
    }
    UstawStan();
    return true;
  }
  if (przycisk->HasName("MoveUp") || przycisk->HasName("MoveDown")) {
    // -1 swaps with the row above, 1 with the row below.
    const int oIle = przycisk->HasName("MoveUp") ? -1 : 1;
    if (siatka == GSkladniki)
      PrzesunSkladnik(oIle);
    else if (siatka == GTowary)
      PrzesunTowar(oIle);
    return siatka != nullptr;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVEdytorZestawuGastro::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (!Edytowalny || (kontrolka != GSkladniki && kontrolka != GTowary)) {
    TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  // Enter stays inside the grids instead of passing the focus to the next control, as it works
  // through cells and rows here.
  przejdzDalej = false;
  if (kontrolka == GTowary) {
    const TTRVSkladnik* s = BiezacySkladnik();
    // On existing goods Enter does nothing; on the row after the last goods it opens the choice of
    // new ones.
    if (s && GTowary->GetSelRow() == s->GetIloscTowarow()) DodajTowar();
    return;
  }
  const int n = IloscSkladnikow();
  const int wiersz = GSkladniki->GetSelRow();
  if (wiersz == n) {
    NowySkladnik("Nazwa");
    return;
  }
  if (wiersz < 0) return;
  // Closed before the cursor moves, so that the typed text belongs to the cell being left.
  if (GSkladniki->GetEditorMode()) GSkladniki->HideEditorNoMove();
  const AnsiString kolumna = Kolumna(GSkladniki, GSkladniki->GetSelCol());
  if (kolumna == "Nazwa") {
    GSkladniki->SetSelCol(IndeksKolumny(GSkladniki, "Ilosc"));
  } else if (kolumna == "Ilosc") {
    GSkladniki->SetSelCol(IndeksKolumny(GSkladniki, "Cena"));
  } else {
    // Enter walks Nazwa, Ilosc, Cena, then Nazwa in the next row. With 2 components, Enter on Cena
    // in row 1 leads to row 2, the one for adding, where the next Enter creates a component.
    GSkladniki->SetSelRow(wiersz + 1);
    GSkladniki->SetSelCol(IndeksKolumny(GSkladniki, "Nazwa"));
  }
  UstawStan();
}

// ---------------------------------------------------------------- commands

void TFmTRVEdytorZestawuGastro::NowySkladnik(const AnsiString& kolumna) {
  // An edit still open is dropped, not stored, before the list grows.
  GSkladniki->DiscardEditor();
  Lista->DodajSkladnik();
  // The new component is taken to be the last and gets the row that was for adding. From 2
  // components: 3 after adding, so the cursor goes to row 2 of 4.
  const int wiersz = IloscSkladnikow() - 1;
  GSkladniki->SetRows(IloscSkladnikow() + 1);
  GSkladniki->SetSelRow(wiersz);
  OdswiezGridy();
  // The column is chosen after OdswiezGridy, which has by then put the grid into cell selection
  // for the new row.
  GSkladniki->SetSelCol(IndeksKolumny(GSkladniki, kolumna));
  PokazWartosc();
  UstawStan();
}

void TFmTRVEdytorZestawuGastro::DodajTowar() {
  TTRVSkladnik* s = BiezacySkladnik();
  if (!s) return;
  // The list of goods is created and loaded at the first use and then kept for the life of the
  // window, so further picks skip the loading.
  if (!ListaTowarow) {
    ListaTowarow = MakeDataModule<TDmTRVListaTowarow>(nullptr, Lista->Wykazy, false);
    ListaTowarow->Odswiez();
  }
  int id = -1;
  // A dismissed choice or a negative id leaves the component as it was.
  if (!ListaTowarow->Wybierz(nullptr, &id) || id < 0) return;
  ListaTowarow->PozycjaKlucz1 = -1;
  ListaTowarow->PozycjaKlucz2 = id;
  AnsiString nazwa;
  {
    // The module is needed just for the name; the inner block releases it before the goods are
    // added.
    TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, Lista->Wykazy);
    towar->Wczytaj(id);
    nazwa = towar->GetNazwa();
  }
  s->DodajTowar(id, nazwa, false);
  DaneDoKontrolki(GTowary);
  // The cursor lands on the row for adding, not on the new goods: with 3 goods there are 4 rows
  // and row 3 is selected. Another Enter can thus add the next goods.
  GTowary->SetSelRow(GTowary->GetRows() - 1);
  UstawStan();
}

void TFmTRVEdytorZestawuGastro::PrzesunSkladnik(int oIle) {
  const int wiersz = GSkladniki->GetSelRow();
  const int cel = wiersz + oIle;
  // Both rows must hold components, so the first one going up, the last one going down and the row
  // for adding are all left alone.
  if (!Lista->GetSkladnik(wiersz) || !Lista->GetSkladnik(cel)) return;
  const int kolumna = GSkladniki->GetSelCol();
  // Leaving the grid closes an open cell editor with its text.
  AktywujKontrolke(GTowary);
  // The swap has to follow the change of focus above. AcceptText finds its component by row
  // number, so after an early swap the typed text would go to the other component.
  Lista->ZamienSkladniki(wiersz, cel);
  GSkladniki->SetSelRow(cel);
  OdswiezGridy();
  AktywujKontrolke(GSkladniki);
  // Brings the cursor back to the column it had before the trip to the other grid.
  GSkladniki->SetSelCol(kolumna);
  UstawStan();
}

void TFmTRVEdytorZestawuGastro::PrzesunTowar(int oIle) {
  TTRVSkladnik* s = BiezacySkladnik();
  if (!s) return;
  const int wiersz = GTowary->GetSelRow();
  const int cel = wiersz + oIle;
  // Both indexes must be goods of the component; the row for adding can be neither moved nor
  // swapped with.
  if (wiersz < 0 || cel < 0 || wiersz >= s->GetIloscTowarow() || cel >= s->GetIloscTowarow()) return;
  s->ZamienTowary(wiersz, cel);
  // The selection follows the moved goods, so repeated presses carry the same item on.
  GTowary->SetSelRow(cel);
  GTowary->Invalidate();
  UstawStan();
}

void TFmTRVEdytorZestawuGastro::PrzelaczDomyslny(int wiersz, bool domyslny) {
  TTRVSkladnik* s = BiezacySkladnik();
  if (!Edytowalny || !s || wiersz < 0 || wiersz >= s->GetIloscTowarow()) return;
  // A true result repaints the whole grid, as the mark of other goods may have changed with it;
  // otherwise the one row is redrawn from the stored state.
  if (s->UstawDomyslny(wiersz, domyslny))
    GTowary->Invalidate();
  else
    GTowary->InvalidateRowEx(wiersz);
  UstawStan();
}

AnsiString TFmTRVEdytorZestawuGastro::SprawdzSkladniki() {
  // Stops at the first fault, checking name, quantity, price and goods in that order for each
  // component. Numbers start at 1 like the Lp column: if the second component has a name and a
  // quantity but a price of 0, the message names number 2. An empty list passes.
  for (int i = 0; i < IloscSkladnikow(); ++i) {
    const TTRVSkladnik* s = Lista->GetSkladnik(i);
    const AnsiString n = IntToStr(i + 1);
    if (s->GetNazwa().empty()) return "Składnik numer " + n + " ma pustą nazwę.";
    if (!(s->GetIlosc() > 0)) return "Składnik numer " + n + " ma nieprawidłową ilość.";
    if (!(s->GetCena() > 0)) return "Nie ustalono ceny składnika numer: " + n + ".";
    if (s->GetIloscTowarow() == 0) return "Składnik numer " + n + " nie ma przydzielonego żadnego towaru.";
  }
  return "";
}

// ---------------------------------------------------------------- published handlers

void TFmTRVEdytorZestawuGastro::FormShow(TObject*) { PokazWartosc(); }

void TFmTRVEdytorZestawuGastro::SplitterCanResize(TObject*, int& NewSize, bool&) {
  // A smaller width is raised to 150 instead of the drag being refused.
  if (NewSize < 150) NewSize = 150;
}

void TFmTRVEdytorZestawuGastro::PanTowaryResize(TObject*) {
  TMSections* s = HTowary->GetSections();
  TMSection* towary = HTowary->FindSection("Towary");
  if (!towary || s->GetCount() == 0) return;
  // The name column gets what the other two leave, less 5 pixels: a panel 336 wide with columns of
  // 60 and 65 gives 336 - 5 - 60 - 65 = 206.
  int reszta = PanTowary->GetWidth() - 5;
  for (const char* nazwa : {"TowId", "Domyslny"})
    if (TMSection* k = HTowary->FindSection(nazwa)) reszta -= k->GetSize();
  // HTowarySectionResize leads back here, so setting an equal size again is avoided; this ends the
  // round once the size fits.
  if (reszta != towary->GetSize()) towary->SetSize(reszta);
}

// Widening the id column narrows the name column by the same amount, and dragging the name column
// itself springs back to the computed width.
void TFmTRVEdytorZestawuGastro::HTowarySectionResize(TMMaster*, TMSection*) { PanTowaryResize(PanTowary); }

// ---------------------------------------------------------------- the components grid

void TFmTRVEdytorZestawuGastro::GSkladnikiGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  const AnsiString kolumna = Kolumna(GSkladniki, ACol);
  // Checked before the component is fetched, because this row has none; its other columns stay
  // empty.
  if (Edytowalny && ARow == IloscSkladnikow()) {
    if (kolumna == "Nazwa") Txt = "<Dodaj nowy skladnik>";
    return;
  }
  const TTRVSkladnik* s = Lista->GetSkladnik(ARow);
  if (!s) return;
  if (kolumna == "Lp")
    Txt = IntToStr(ARow + 1);
  else if (kolumna == "Nazwa")
    Txt = s->GetNazwa();
  else if (kolumna == "Ilosc")
    Txt = FloatToStr(s->GetIlosc());
  else if (kolumna == "Cena")
    Txt = FormatFloat("0.00", s->GetCena());
}

void TFmTRVEdytorZestawuGastro::GSkladnikiGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt) {
  // The editor starts from the displayed text, so a price opens with two decimals: 3.456 is
  // offered as 3.46.
  GSkladnikiGetText(Sender, ACol, ARow, Txt);
}

void TFmTRVEdytorZestawuGastro::GSkladnikiGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                       bool& AllowEdit) {
  // The row number is not editable, and neither is the row for adding, where no component is
  // found.
  const bool edycja = Edytowalny && Lista->GetSkladnik(ARow) && Kolumna(GSkladniki, ACol) != "Lp";
  EditStyle = edycja ? mesEdit : mesStatic;
  AllowEdit = edycja;
}

void TFmTRVEdytorZestawuGastro::GSkladnikiAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString& Value) {
  TTRVSkladnik* s = Lista->GetSkladnik(ARow);
  if (!Edytowalny || !s) return;
  const AnsiString kolumna = Kolumna(GSkladniki, ACol);
  const AnsiString tekst = Trim(Value);
  if (kolumna == "Nazwa") {
    // Names are stored trimmed and cut to kDlugoscNazwy. An empty one is accepted here and
    // reported by SprawdzSkladniki on saving.
    s->SetNazwa(ObetnijTekst(tekst, kDlugoscNazwy));
  } else if (kolumna == "Ilosc" || kolumna == "Cena") {
    double x = 0;
    const bool ilosc = kolumna == "Ilosc";
    // Unreadable text, zero or a negative number within the range leaves the stored value alone. A
    // number beyond the range raises an exception, which skips the total and the redraw below.
    if (LiczbaDodatnia(tekst, ilosc ? TTRVRodzajLiczby::Ilosc : TTRVRodzajLiczby::Cena, ilosc ? "Ilość" : "Cena br.",
                       x)) {
      if (ilosc)
        s->SetIlosc(x);
      else
        s->SetCena(x);
    }
    PokazWartosc();
  }
  // Redrawn for refused input too, so the cell goes back to showing the stored value.
  GSkladniki->InvalidateRowEx(ARow);
}

void TFmTRVEdytorZestawuGastro::GSkladnikiSelectCell(TObject*) {
  // Another row means another component, hence other goods on the right, and possibly a change
  // between cell editing and the row for adding.
  OdswiezGridy();
  UstawStan();
}

void TFmTRVEdytorZestawuGastro::GSkladnikiCellClick(TMCustomGrid*, int, int ARow, int, int, TMouseButton Button,
                                                    TShiftState Shift) {
  if (Edytowalny && Button == mbLeft && Shift.Contains(ssDouble) && ARow == IloscSkladnikow()) NowySkladnik("Nazwa");
}

void TFmTRVEdytorZestawuGastro::GSkladnikiGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FGColor,
                                                    bool Highlighted) {
  // Green marks the row for adding; the brighter lime replaces it on the highlighted background.
  if (Edytowalny && ARow == IloscSkladnikow()) FGColor = Highlighted ? kLimonka : kZielony;
}

void TFmTRVEdytorZestawuGastro::GSkladnikiKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Up without modifiers is swallowed on the first row. With Shift or Alt it passes through, as
  // the status bar uses those combinations for moving a row and for the previous field.
  if (Key == VK_UP && !Shift.Contains(ssShift) && !Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl) &&
      GSkladniki->GetSelRow() == 0)
    Key = 0;
}

void TFmTRVEdytorZestawuGastro::GSkladnikiNavigation(TMCustomGrid*, TMGridNavigation Nav, int& ACol, int& ARow,
                                                     int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  // The grid's own navigation is switched off for every key; a return that leaves ACol and ARow
  // alone keeps the cursor where it is.
  Handled = true;
  const int n = IloscSkladnikow();
  const int ostatni = GSkladniki->GetRows() - 1;
  const bool naDodawaniu = Edytowalny && ARow == n;
  const AnsiString kolumna = Kolumna(GSkladniki, ACol);
  if ((Nav == mgnUp && ARow <= 0) || (Nav == mgnDown && ARow >= ostatni)) return;
  // Left from the name and right from the price go over to the goods grid, which together with
  // GTowaryNavigation makes a ring. On the row for adding there are no goods to go to, so the
  // cursor stays.
  if ((Nav == mgnLeft && kolumna == "Nazwa") || (Nav == mgnRight && kolumna == "Cena")) {
    if (!naDodawaniu) DoTowarow();
    return;
  }
  if ((Nav == mgnLeft || Nav == mgnRight) && naDodawaniu) return;
  // Going up from the row for adding restores cell editing and starts at the name. n is at least 1
  // here: with an empty list ARow is 0 and the test for the first row has already returned.
  if (Nav == mgnUp && naDodawaniu) {
    ARow = n - 1;
    ACol = IndeksKolumny(GSkladniki, "Nazwa");
    GSkladniki->SetMode(mgmPreferEdit);
    GSkladniki->SetStyle(mgsCellSelect);
    return;
  }
  GSkladniki->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  // Default navigation can end on the row number, which has nothing to edit, so the cursor is
  // pushed on to the name.
  if (Kolumna(GSkladniki, ACol) == "Lp" && ARow < n) ACol = IndeksKolumny(GSkladniki, "Nazwa");
}

// ---------------------------------------------------------------- the goods grid

void TFmTRVEdytorZestawuGastro::GTowaryGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  const TTRVSkladnik* s = BiezacySkladnik();
  if (!s) return;
  const AnsiString kolumna = Kolumna(GTowary, ACol);
  // The row equal to the goods count is dealt with first; what remains outside the range is left
  // empty below.
  if (ARow == s->GetIloscTowarow()) {
    if (Edytowalny && kolumna == "Towary") Txt = "<Dodaj nowy towar>";
    return;
  }
  if (ARow < 0 || ARow > s->GetIloscTowarow()) return;
  if (kolumna == "TowId")
    Txt = IntToStr(s->GetTowId(ARow));
  else if (kolumna == "Towary")
    s->GetNazweTowaru(ARow, Txt);
}

void TFmTRVEdytorZestawuGastro::GTowaryGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                    bool& AllowEdit) {
  const TTRVSkladnik* s = BiezacySkladnik();
  const bool pole = s && ARow >= 0 && ARow < s->GetIloscTowarow() && Kolumna(GTowary, ACol) == "Domyslny";
  // The check box is drawn in a read-only window as well, so the mark stays visible, but it cannot
  // be changed there.
  EditStyle = pole ? mesRightCheck : mesStatic;
  AllowEdit = pole && Edytowalny;
}

void TFmTRVEdytorZestawuGastro::GTowaryGetCheckState(TMCustomGrid*, int, int ARow, bool& Checked, bool& Enabled) {
  const TTRVSkladnik* s = BiezacySkladnik();
  Checked = s && s->CzyDomyslny(ARow);
  Enabled = Edytowalny && s && ARow >= 0 && ARow < s->GetIloscTowarow();
}

void TFmTRVEdytorZestawuGastro::GTowaryButtonClick(TMCustomGrid*, int ACol, int ARow, bool& Down) {
  // Down is passed on as the wanted state; PrzelaczDomyslny itself checks the row and whether
  // editing is allowed.
  if (Kolumna(GTowary, ACol) == "Domyslny") PrzelaczDomyslny(ARow, Down);
}

void TFmTRVEdytorZestawuGastro::GTowarySelectCell(TObject*) { UstawStan(); }

void TFmTRVEdytorZestawuGastro::GTowaryCellClick(TMCustomGrid*, int, int ARow, int, int, TMouseButton Button,
                                                 TShiftState Shift) {
  const TTRVSkladnik* s = BiezacySkladnik();
  if (Edytowalny && s && Button == mbLeft && Shift.Contains(ssDouble) && ARow == s->GetIloscTowarow()) DodajTowar();
}

void TFmTRVEdytorZestawuGastro::GTowaryGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FGColor,
                                                 bool Highlighted) {
  const TTRVSkladnik* s = BiezacySkladnik();
  if (Edytowalny && s && ARow == s->GetIloscTowarow()) FGColor = Highlighted ? kLimonka : kZielony;
}

void TFmTRVEdytorZestawuGastro::GTowaryKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (!Edytowalny || Shift.Contains(ssShift) || Shift.Contains(ssAlt) || Shift.Contains(ssCtrl)) return;
  // Space and the plus key of the numeric pad toggle the mark of the selected goods.
  if (Key != VK_SPACE && Key != VK_ADD) return;
  const TTRVSkladnik* s = BiezacySkladnik();
  const int wiersz = GTowary->GetSelRow();
  if (!s || wiersz < 0 || wiersz >= s->GetIloscTowarow()) return;
  PrzelaczDomyslny(wiersz, !s->CzyDomyslny(wiersz));
  // The key is consumed just when it toggled something; on the row for adding it goes on to the
  // grid.
  Key = 0;
}

void TFmTRVEdytorZestawuGastro::GTowaryNavigation(TMCustomGrid*, TMGridNavigation Nav, int& ACol, int& ARow,
                                                  int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  Handled = true;
  if (Nav == mgnLeft) {
    // Moving left enters the component at its last editable column and moving right at its first,
    // as if the two grids were one row.
    DoSkladnikow("Cena");
    return;
  }
  if (Nav == mgnRight) {
    DoSkladnikow("Nazwa");
    return;
  }
  if ((Nav == mgnUp && ARow <= 0) || (Nav == mgnDown && ARow >= GTowary->GetRows() - 1)) return;
  GTowary->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
}

// ---------------------------------------------------------------- the entry

int EdytujZestawGastro(TTRVListaSkladnikowWzorcaGastro* lista, bool edytowalny) {
  int wynik = 0;
  std::unique_ptr<TFmTRVEdytorZestawuGastro> okno;
  try {
    okno = std::make_unique<TFmTRVEdytorZestawuGastro>(nullptr, lista, edytowalny);
    // Filled from the saved settings first and reused for the new ones after closing. The sizes
    // are applied before OdswiezKontrolki, because the goods grid works out its name column from
    // the panel width.
    TVelListOfIntegers parametry;
    okno->WczytajUstawieniaOkna(kKlucz, &parametry);
    okno->UstawParametry(&parametry);
    okno->OdswiezKontrolki();
    wynik = okno->ShowModal();
    // The layout is stored whatever the user chose, after a cancel too.
    okno->PodajParametry(&parametry);
    okno->ZapiszUstawieniaOkna(kKlucz, &parametry);
  } catch (...) {
    // The user learns why the editor did not do its work.
    Application->HandleException(nullptr);
  }
  // 0 when creating or showing the window failed. If just saving the settings failed, the modal
  // result is already here and is returned.
  return wynik;
}
