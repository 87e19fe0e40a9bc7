/*
 * Fills a modal dialog with registration numbers and lets the user change them in place.
 * EdytujNumeryRejestracyjne loads Numery and sets Edycja, then calls UstawSiatke, which derives
 * the row count from both. The grid callbacks read Numery by row index, so a change to the list
 * has to be followed by UstawSiatke. An accepted text alters the list, resizes the grid and then
 * posts a message that selects the resulting row.
 */
#include "contractors/Ftrvnrej.h"

#include "contractors/Dtrvkont.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlrs.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"

#include <algorithm>
#include <memory>

namespace {

constexpr TColor kZielony = TColor(0x008000);
constexpr TColor kLimonka = TColor(0x00FF00);

}  // namespace

TFmTRVNumeryRejestracyjne::TFmTRVNumeryRejestracyjne(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  UstawDialogRozciagany(this, "FmTRVNumeryRejestracyjne", "Lista numerów rejestracyjnych", 300,
                        260 + StatBar->GetHeight(), 280, 200);
  // Created before the callbacks below are attached, because they use Numery without a null check.
  Numery = new TList();

  DodajOkIAnuluj("Zatwierdzenie listy", "Rezygnacja");

  PanNumery = NowyPanel(this, this, "PanNumery", alClient, bvLowered);

  HdNumery = NowyNaglowek(this, PanNumery, "HdNumery", alTop);
  DodajSekcje(HdNumery, "Numer", "Numery rejestracyjne", 280, maRightBottom, false);

  GrNumery = NowaSiatka<TMTextGrid>(this, PanNumery, "GrNumery", alClient);
  GrNumery->SetHeader(HdNumery);
  GrNumery->SetStyle(mgsRowSelect);
  GrNumery->SetTabStop(true);
  GrNumery->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrNumeryGetText(g, c, r, t); };
  GrNumery->OnGetEditText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrNumeryGetEditText(g, c, r, t); };
  GrNumery->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& allow) {
    GrNumeryGetEditStyle(g, c, r, es, allow);
  };
  GrNumery->OnGetAlignment = [this](TMCustomGrid*, int, int r, TMAlignment& a) {
    // The row whose index equals the count is the entry row: with three numbers, rows 0 to 2 align
    // right and row 3 is centred.
    a = Edycja && r == Numery->GetCount() ? maCenter : maRightBottom;
  };
  GrNumery->OnGetColors = [this](TMCustomGrid*, int, int r, TColor&, TColor& tekst, bool podswietlony) {
    if (Edycja && r == Numery->GetCount()) tekst = podswietlony ? kLimonka : kZielony;
  };
  GrNumery->OnAcceptText = [this](TMCustomGrid* g, int c, int r, const AnsiString t, int) {
    GrNumeryAcceptText(g, c, r, t);
  };
  GrNumery->OnSelectCell = [this](TObject*) { UstawStan(); };
}

TFmTRVNumeryRejestracyjne::~TFmTRVNumeryRejestracyjne() {
  // Deleting a TList frees only its array of pointers, so the entries have to be released first.
  WyczyscNrRej(Numery);
  delete Numery;
}

void TFmTRVNumeryRejestracyjne::UstawSiatke() {
  const int n = Numery->GetCount();
  GrNumery->SetMode(Edycja ? mgmPreferEdit : mgmNormal);
  // Three numbers give four rows when editable and three otherwise; an empty read-only list gives
  // none.
  GrNumery->SetRows(Edycja ? n + 1 : n);
  GrNumery->InvalidateColEx(0);
}

// Posting defers the selection until the message loop runs again, after the accept handler that
// asked for it has returned.
void TFmTRVNumeryRejestracyjne::PokazNumer(int wiersz) { PostMessage(this, WM_POKAZ_NUMER, 0, wiersz); }

void TFmTRVNumeryRejestracyjne::WMPokazNumer(TMessage& Message) {
  Message.Result = 0;
  const int wierszy = GrNumery->GetRows();
  if (wierszy <= 0) return;
  // The row count is read on arrival, so the request is fitted to the current grid: with four
  // rows, 9 becomes 3 and -1 becomes 0. The early return keeps the upper bound from falling below
  // the lower one, which std::clamp does not allow.
  GrNumery->SetSelRow(std::clamp(static_cast<int>(Message.LParam), 0, wierszy - 1));
}

void TFmTRVNumeryRejestracyjne::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_POKAZ_NUMER) {
    WMPokazNumer(Message);
    return;
  }
  TFmTRVWDDlgBase::Dispatch(Message);
}

void TFmTRVNumeryRejestracyjne::GrNumeryGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  if (ACol != 0) return;
  Txt.clear();
  const int n = Numery->GetCount();
  if (ARow == n)
    Txt = "<nowy>";
  else
    PobierzNrRej(Numery, ARow, Txt);
}

void TFmTRVNumeryRejestracyjne::GrNumeryGetEditText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  if (ACol != 0) return;
  Txt.clear();
  // The placeholder of the entry row is display text only; it is not loaded here, so it cannot
  // come back as a number.
  PobierzNrRej(Numery, ARow, Txt);
}

void TFmTRVNumeryRejestracyjne::GrNumeryGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                      bool& AllowEdit) {
  if (ACol != 0) return;
  if (Edycja && ARow >= 0 && ARow <= Numery->GetCount()) {
    EditStyle = mesEdit;
    AllowEdit = true;
  } else {
    EditStyle = mesStatic;
    AllowEdit = false;
  }
}

// Replaces by removing the old entry and adding the new text, whose place may differ: editing row
// 0 selects row 2 if DodajNrRej reports position 2. Blank text deletes an existing number and adds
// nothing from the entry row. If no position is reported, cel is -1 and row 0 gets selected.
void TFmTRVNumeryRejestracyjne::GrNumeryAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString& Value) {
  const int n = Numery->GetCount();
  if (!Edycja || ACol != 0 || ARow < 0 || ARow > n) return;
  const AnsiString tekst = Trim(Value);
  int cel = ARow;
  if (ARow < n) UsunNrRej(Numery, ARow);
  if (!tekst.empty()) {
    int pozycja = -1;
    DodajNrRej(Numery, tekst, &pozycja);
    cel = pozycja;
  }
  UstawSiatke();
  UstawStan();
  PokazNumer(cel);
}

void TFmTRVNumeryRejestracyjne::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrNumery) {
    // Enter stays with the grid and its editor; the base handler is skipped for this control.
    przejdzDalej = false;
    GrNumery->HideEditorGoForward();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVNumeryRejestracyjne::UstawPrzyciski(TMStatusButtonBar* pasek) {
  pasek->ButtonByName("OK")->SetEnabled(Edycja);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVNumeryRejestracyjne::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  // A read-only list has no "OK".
  if (przycisk->HasName("OK") && !Edycja) return false;
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool EdytujNumeryRejestracyjne(TDmTRVKontrahent* kontrahent, bool edycja) {
  // There is no owner component, so the unique_ptr alone destroys the dialog, and Numery with it,
  // after OK and cancel alike.
  auto okno = std::make_unique<TFmTRVNumeryRejestracyjne>(nullptr);
  kontrahent->PobierzNumeryRej(okno->Numery);
  okno->Edycja = edycja;
  const AnsiString klucz = "Okna\\NumeryRej";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->OdswiezKontrolki();
  // Must follow both the loading of the numbers and the assignment of Edycja, since it reads them.
  okno->UstawSiatke();
  const bool ok = okno->ShowModal() == mrOk;
  // Window settings are kept whatever the result; only the numbers depend on OK.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) kontrahent->ZapiszNumeryRej(okno->Numery);
  return ok;
}
