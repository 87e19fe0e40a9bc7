/*
 * Puts one parameter's name and values on a form, with the grid asking for its texts row by row
 * through callbacks that read the TDmTRVKthParam behind Element. With n values, rows 0 to n-1 are
 * values and row n, present when editing is allowed, takes a new one. An accepted text changes the
 * parameter at once; the name follows when KontrolkaDoDanych runs for its field. After values are
 * added or deleted, DaneDoKontrolki must set the row count before UstawStan sets the move buttons.
 */
#include "contractors/Ftrvfmkp.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkthp.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvpsdl.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <string>

namespace {

constexpr int kDlugoscWartosci = 40;
constexpr TColor kZielony = TColor(0x008000);
constexpr TColor kLimonka = TColor(0x00FF00);

// The text of the values grid's row: a value, nowy on the new-value row below
// them; other rows leave tekst as it is.
void TekstWiersza(TDmTRVKthParam* parametr, int wiersz, const char* nowy, AnsiString& tekst) {
  // With three values, rows 0 to 2 give their texts and row 3 gives nowy; row 4 or a negative row
  // changes nothing.
  const int n = parametr->GetIloscWartosci();
  if (wiersz >= 0 && wiersz < n)
    tekst = parametr->GetTekstWartosci(wiersz);
  else if (wiersz == n)
    tekst = nowy;
}

}  // namespace

TFmTRVFormularzKthParam::TFmTRVFormularzKthParam(TComponent* owner, TDmTRVKthParam* element)
    : TFmTRVFormularzNazwany(owner, element, "KthParam", 16) {
  SetName("FmTRVFormularzKthParam");
  SetClientWidth(360);
  // The controls need 340 pixels above the status bar: the panel ends at 42 + 290 = 332, which
  // leaves 8 below it.
  SetClientHeight(340 + StatBar->GetHeight());

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 10, 13, 50);

  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 64, 10, 286, 21);
  EdNazwa->SetTabOrder(0);
  LblNazwa->SetFocusControl(EdNazwa);

  PanWartosci = NowyPanel(this, this, "PanWartosci", alNone, bvLowered);
  PanWartosci->SetBevelInner(bvLowered);
  PanWartosci->SetBounds(10, 42, 340, 290);
  PanWartosci->SetTabOrder(1);

  HdWartosci = NowyNaglowek(this, PanWartosci, "HdWartosci", alTop);
  DodajSekcje(HdWartosci, "Tekst", "Wartości", 330, maLeftTop, false);

  SBarLista = NowyPasekPanelu(this, PanWartosci, "SBarLista", &TFmTRVFormularzKthParam::SBarListaButtonClick);
  // UstawStan and SBarListaButtonClick find the buttons by the names WGore and WDol, so a changed
  // name must change there too.
  SBarLista->GetButtons()->AddRows({{"WGore", "przesuń", ShortCut(VK_UP, {ssShift}), "Shift+w górę", true},
                                    {"WDol", "przesuń", ShortCut(VK_DOWN, {ssShift}), "Shift+w dół", true}});

  GrWartosci = NowaSiatka<TMTextGrid>(this, PanWartosci, "GrWartosci", alClient);
  GrWartosci->SetHeader(HdWartosci);
  GrWartosci->SetMode(mgmPreferEdit);
  GrWartosci->SetStyle(mgsRowSelect);
  GrWartosci->SetTabStop(true);
  GrWartosci->OnExit = [this](TObject* sender) { ZmianaKontrolki(sender); };
  GrWartosci->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrWartosciGetText(g, c, r, t); };
  GrWartosci->OnGetEditText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) {
    GrWartosciGetEditText(g, c, r, t);
  };
  GrWartosci->OnGetEditLimit = [](TMCustomGrid*, int, int, int& limit) { limit = kDlugoscWartosci; };
  GrWartosci->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& allow) {
    GrWartosciGetEditStyle(g, c, r, es, allow);
  };
  GrWartosci->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& a) {
    GrWartosciGetAlignment(g, c, r, a);
  };
  GrWartosci->OnGetColors = [this](TMCustomGrid* g, int c, int r, TColor& tlo, TColor& tekst, bool podswietlony) {
    GrWartosciGetColors(g, c, r, tlo, tekst, podswietlony);
  };
  GrWartosci->OnAcceptText = [this](TMCustomGrid* g, int c, int r, const AnsiString t, int) {
    GrWartosciAcceptText(g, c, r, t);
  };
  // The move buttons depend on the selected row, so a new selection sets them again.
  GrWartosci->OnSelectCell = [this](TObject*) { UstawStan(); };
}

// The cast is unchecked; it relies on the constructor accepting no other kind of element.
TDmTRVKthParam* TFmTRVFormularzKthParam::GetKthParam() const { return static_cast<TDmTRVKthParam*>(Element); }

// The answer is not kept in a field: the handlers, the buttons and the row count ask again each
// time.
bool TFmTRVFormularzKthParam::CzyEdycja() { return Wykazy->Baza->GetUprawnienia()->Contains(1); }

void TFmTRVFormularzKthParam::UstawTytul() {
  const AnsiString rodzaj = GetKthParam()->GetWymagany() == 0 ? "sklepów" : "???";
  if (Element->CzyNowy())
    SetCaption("Nowy parametr " + rodzaj);
  else
    SetCaption("Parametr " + rodzaj + " [" + std::to_string(Element->GetId()) + "]");
}

// Joins the right, the focus and the row range into one answer, so callers need to test only for
// -1. With two values, rows 0 and 1 are returned and row 2, the new-value row, gives -1.
int TFmTRVFormularzKthParam::WierszWartosci() {
  if (!CzyEdycja() || GetAktywnaKontrolka() != GrWartosci) return -1;
  const int n = GetKthParam()->GetIloscWartosci();
  const int r = GrWartosci->GetSelRow();
  return n > 0 && r >= 0 && r < n ? r : -1;
}

void TFmTRVFormularzKthParam::UstawStan() {
  TFmTRVFormularzElementu::UstawStan();
  // SBarLista is null until the constructor has created it, so an earlier call ends here.
  if (!SBarLista) return;
  const int n = GetKthParam()->GetIloscWartosci();
  const int r = WierszWartosci();
  TMStatusButtons* przyciski = SBarLista->GetButtons();
  przyciski->BeginUpdate();
  // With three values, row 0 enables WDol, row 1 both buttons and row 2 WGore; -1 or a single
  // value disables both.
  if (TMStatusButton* b = przyciski->Find("WGore")) b->SetEnabled(r >= 0 && n >= 2 && r > 0);
  if (TMStatusButton* b = przyciski->Find("WDol")) b->SetEnabled(r >= 0 && n >= 2 && r < n - 1);
  przyciski->EndUpdate();
}

void TFmTRVFormularzKthParam::KontrolkaDoDanych(TWinControl* kontrolka) {
  // The grid is not handled here, since its texts reach the parameter through
  // GrWartosciAcceptText.
  if (kontrolka == EdNazwa && CzyEdycja()) GetKthParam()->SetNazwa(EdNazwa->GetText());
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzKthParam::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrWartosci) {
    // Enter stays within the grid: the flag is cleared before the base method receives it, and the
    // step is left to the grid.
    przejdzDalej = false;
    GrWartosci->HideEditorGoForward();
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVFormularzKthParam::DaneDoKontrolki(TControl* kontrolka) {
  const bool edycja = CzyEdycja();
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(GetKthParam()->GetNazwa());
    EdNazwa->SetEnabled(edycja);
  } else if (kontrolka == GrWartosci) {
    GrWartosci->Invalidate();
    const int n = GetKthParam()->GetIloscWartosci();
    // Three values give four rows with the right to edit and three without it, so a reader gets no
    // new-value row.
    GrWartosci->SetRows(edycja ? n + 1 : n);
    GrWartosci->SetEnabled(edycja);
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzKthParam::GrWartosciGetText(TMCustomGrid*, int, int ARow, AnsiString& Txt) {
  TekstWiersza(GetKthParam(), ARow, "<nowy tekst>", Txt);
}

void TFmTRVFormularzKthParam::GrWartosciGetEditText(TMCustomGrid*, int, int ARow, AnsiString& Txt) {
  // The new-value row shows a prompt but is edited from an empty text, so the prompt itself cannot
  // be taken as a value.
  TekstWiersza(GetKthParam(), ARow, "", Txt);
}

void TFmTRVFormularzKthParam::GrWartosciGetEditStyle(TMCustomGrid*, int, int ARow, TMEditStyle& EditStyle,
                                                     bool& AllowEdit) {
  // A row equal to the count passes as well, because that is the new-value row.
  if (CzyEdycja() && ARow >= 0 && ARow <= GetKthParam()->GetIloscWartosci()) {
    EditStyle = mesEdit;
    AllowEdit = true;
  }
}

void TFmTRVFormularzKthParam::GrWartosciGetAlignment(TMCustomGrid*, int, int ARow, TMAlignment& Al) {
  Al = ARow == GetKthParam()->GetIloscWartosci() ? maCenter : maLeftTop;
}

void TFmTRVFormularzKthParam::GrWartosciGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FGColor,
                                                  bool Highlighted) {
  if (CzyEdycja() && ARow == GetKthParam()->GetIloscWartosci()) FGColor = Highlighted ? kLimonka : kZielony;
}

void TFmTRVFormularzKthParam::GrWartosciAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString& Value) {
  TDmTRVKthParam* p = GetKthParam();
  const int n = p->GetIloscWartosci();
  if (!CzyEdycja() || ACol != 0 || ARow < 0 || ARow > n) return;
  // The tests below use the normalised text, so an entry that normalises to nothing counts as
  // empty: it deletes a value or adds none.
  const AnsiString t = NormalizujTekstWartosci(Value);
  if (ARow < n) {
    if (t.empty()) {
      p->UsunWartosc(ARow);
      // Deleting changes the number of values and so the row count; replacing a text does not.
      DaneDoKontrolki(GrWartosci);
    } else {
      p->UstawTekstWartosci(ARow, t);
    }
    UstawStan();
    return;
  }
  if (t.empty()) return;
  p->DodajWartosc(t);
  DaneDoKontrolki(GrWartosci);
  // The refresh above must come first: the last row is then the new-value row again, ready for the
  // next entry.
  GrWartosci->SetSelRow(GrWartosci->GetRows() - 1);
  UstawStan();
}

void TFmTRVFormularzKthParam::SBarListaButtonClick(TMStatusButtonBar*, TMStatusButton* AButton, bool& Handled) {
  Handled = false;
  const int n = GetKthParam()->GetIloscWartosci();
  const int r = WierszWartosci();
  if (r < 0 || n < 2) return;
  int cel;
  if (AButton->HasName("WGore") && r > 0)
    cel = r - 1;
  else if (AButton->HasName("WDol") && r < n - 1)
    cel = r + 1;
  else
    return;
  GetKthParam()->ZamienWartosci(r, cel);
  // An editor left open would still hold the text from before the swap, so it is dropped before
  // the selection moves.
  GrWartosci->DiscardEditor();
  GrWartosci->Invalidate();
  // The selection follows the moved value, so repeated clicks carry the same value further.
  GrWartosci->SetSelRow(cel);
  UstawStan();
  Handled = true;
}
