/*
 * Runs a borderless pop-up in which a hand-painted tree of check boxes sits above a confirm and
 * cancel bar. The constructor wires the grid, form and timer events to the handlers, while the
 * derived window supplies the rows and reacts to expanding and ticking. WierszPodswietlony links
 * mouse movement with painting: the move handler sets it and the colour and branch painters read
 * it. ObszarPrzycisku decides when the pointer is over the opener; there the form captures the
 * mouse, so a left press and release act as "OK". The timer, running only between FormShow and
 * FormHide, starts that capture when the form itself gets no mouse move.
 */
#include "framework/Ftrvdrpp.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Mouse.h"

#include <QImage>

namespace {

constexpr int kKratka = 13;
// $00BBGGRR as the class library gives them.
constexpr TColor kGalaz = TColor(0x8F8F8F);
constexpr TColor kRozwiniety = TColor(0x2F8F8F);
constexpr TColor kZwinietyObrys = TColor(0x237F7F);
constexpr TColor kZwinietyWypelnienie = TColor(0x9FEFEF);
constexpr TColor kPodswietlony = TColor(0xFFFFFF);

// The four check-box pictures: 0 unticked, 1 not available, 2 ticked, 3 partly ticked.
void RysujKratki(TImageList* lista) {
  lista->SetSize(kKratka, kKratka);
  for (int i = 0; i < 4; ++i) {
    TBitmap b(kKratka, kKratka);
    TCanvas* c = b.GetCanvas();
    c->GetBrush()->SetColor(i == 1 ? TColor(0xE0E0E0) : clWhite);
    c->GetPen()->SetColor(i == 1 ? TColor(0xA0A0A0) : TColor(0x404040));
    c->Rectangle(0, 0, kKratka, kKratka);
    if (i == 2) {
      c->GetPen()->SetColor(clBlack);
      // Two passes one pixel apart make the tick two pixels thick: (3,5)-(5,7)-(10,2), then
      // (3,6)-(5,8)-(10,3).
      for (int d = 0; d < 2; ++d) {
        c->MoveTo(3, 5 + d);
        c->LineTo(5, 7 + d);
        c->LineTo(10, 2 + d);
      }
    } else if (i == 3) {
      c->GetBrush()->SetColor(TColor(0x606060));
      c->GetPen()->SetColor(TColor(0x606060));
      c->Rectangle(3, 3, kKratka - 3, kKratka - 3);
    }
    // The position in the list is the picture number that GrTreePaintCheckbox selects, so the loop
    // order must match it.
    lista->Add(&b);
  }
}

}  // namespace

TFmTRVDrzewkoPodPrzyciskiem::TFmTRVDrzewkoPodPrzyciskiem(TComponent* owner, const AnsiString& sekcja)
    : TFmTRVWDDlgBase(owner) {
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  // These are captions only; the buttons are still named "OK" and "Anuluj", which PrzyciskStatusu
  // and FormMouseUp rely on.
  DodajOkIAnuluj("Zastosuj", "Rezygnacja");

  PanDrzewko = new TPanel(this);
  PanDrzewko->SetName("PanDrzewko");
  PanDrzewko->SetParent(this);
  PanDrzewko->SetCaption("");
  PanDrzewko->SetBevelOuter(bvNone);
  PanDrzewko->SetAlign(alClient);
  PanDrzewko->OnResize = [this](TObject* s) { PanDrzewkoResize(s); };

  auto* naglowek = new TMHeader(this);
  naglowek->SetName("HdTree");
  naglowek->SetParent(PanDrzewko);
  naglowek->SetAlign(alTop);
  // The header stays hidden and serves only to define the grid's single column.
  naglowek->SetVisible(false);
  TMSection* kolumna = naglowek->GetSections()->Add();
  kolumna->SetName(sekcja);
  // A starting width; PanDrzewkoResize replaces it with the grid's client width.
  kolumna->SetSize(200);

  GrTree = new TMTextGrid(this);
  GrTree->SetName("GrTree");
  GrTree->SetParent(PanDrzewko);
  GrTree->SetAlign(alClient);
  GrTree->SetHeader(naglowek);
  GrTree->SetMode(mgmStatic);
  GrTree->SetStyle(mgsRowSelect);
  GrTree->SetShowHorizontalLine(false);
  GrTree->SetShowVerticalLine(false);
  GrTree->SetParentColor(true);
  GrTree->SetTabStop(true);
  GrTree->OnExpandOrCollapseTreeBranch = [this](TMCustomGrid* g, int r, int& sel, bool rozwin) {
    GrTreeExpandOrCollapseTreeBranch(g, r, sel, rozwin);
  };
  GrTree->OnSelectCell = [this](TObject*) { UstawStan(); };
  GrTree->OnCellClick = [](TMCustomGrid*, int, int, int, int, TMouseButton, TShiftState) {};
  GrTree->OnButtonClick = [this](TMCustomGrid* g, int c, int r, bool& down) { GrTreeButtonClick(g, c, r, down); };
  GrTree->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { GrTreeMouseMove(s, sh, x, y); };
  GrTree->OnGetColors = [this](TMCustomGrid*, int, int r, TColor& tlo, TColor&, bool podswietlony) {
    // Only the background changes, and a row the grid already highlights keeps its own colour.
    if (r == WierszPodswietlony && !podswietlony) tlo = kPodswietlony;
  };
  GrTree->OnPaintCheckbox = [this](TMCustomGrid* g, TCanvas* c, const TRect& rc, int col, int r, bool z, bool d,
                                   bool cz) { GrTreePaintCheckbox(g, c, rc, col, r, z, d, cz); };
  GrTree->OnPaintTreeStructure = [this](TMCustomGrid* g, TCanvas* c, const TRect& rc, int r, bool up, bool down,
                                        bool right, bool dzieci, bool rozwiniety, bool podsw, bool focus) {
    GrTreePaintTreeStructure(g, c, rc, r, up, down, right, dzieci, rozwiniety, podsw, focus);
  };

  Timer = new TTimer(this);
  Timer->SetEnabled(false);
  Timer->SetInterval(100);
  Timer->OnTimer = [this](TObject* s) { TimerTimer(s); };

  ImLCheck = new TImageList(this);
  RysujKratki(ImLCheck);

  OnShow = [this](TObject* s) { FormShow(s); };
  OnHide = [this](TObject* s) { FormHide(s); };
  OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
  OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { FormMouseDown(s, b, sh, x, y); };
  OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { FormMouseUp(s, b, sh, x, y); };
  SetActiveControl(GrTree);
}

TFmTRVDrzewkoPodPrzyciskiem::~TFmTRVDrzewkoPodPrzyciskiem() = default;

// ---------------------------------------------------------------- the window protocol

void TFmTRVDrzewkoPodPrzyciskiem::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrTree) {
    przejdzDalej = false;
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

bool TFmTRVDrzewkoPodPrzyciskiem::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                  bool dozwolony) {
  // No closing check is passed, so an allowed "OK" always closes with mrOk.
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- handlers

void TFmTRVDrzewkoPodPrzyciskiem::FormShow(TObject*) {
  Timer->SetEnabled(true);
  // Fits the column at once, without waiting for a resize event.
  PanDrzewkoResize(PanDrzewko);
}

void TFmTRVDrzewkoPodPrzyciskiem::FormHide(TObject*) { Timer->SetEnabled(false); }

void TFmTRVDrzewkoPodPrzyciskiem::PanDrzewkoResize(TObject*) {
  if (TMCustomHeader* h = GrTree->GetHeader())
    if (h->GetSections()->GetCount() > 0) h->GetSections()->GetSections(0)->SetSize(GrTree->GetClientWidth());
}

int TFmTRVDrzewkoPodPrzyciskiem::WierszPodKursorem(int x, int y) {
  int kolumna = -1, wiersz = -1;
  // Only column 0 and existing rows count: with 5 rows, row 4 is accepted and row 5 gives -1.
  if (!GrTree->ClientToCell(x, y, kolumna, wiersz) || kolumna != 0 || wiersz < 0 || wiersz >= LiczbaWierszy())
    return -1;
  TMCellHitInfo trafienie;
  if (!GrTree->CellHit(x, y, kolumna, wiersz, trafienie)) return -1;
  if (trafienie.OnBorder || trafienie.OnVertLine || trafienie.OnHorzLine) return -1;
  return wiersz;
}

void TFmTRVDrzewkoPodPrzyciskiem::GrTreeMouseMove(TObject*, TShiftState, int X, int Y) {
  const int wiersz = WierszPodKursorem(X, Y);
  // Moves within one row end here, which avoids repainting it on every mouse message.
  if (wiersz == WierszPodswietlony) return;
  const int stary = WierszPodswietlony;
  // Stored before the rows are invalidated, so the repaint sees the new value: the old row loses
  // its light and the new one gains it.
  WierszPodswietlony = wiersz;
  if (stary >= 0) GrTree->InvalidateRowEx(stary);
  if (wiersz >= 0) GrTree->InvalidateRowEx(wiersz);
}

bool TFmTRVDrzewkoPodPrzyciskiem::CzyNadPrzyciskiem(int x, int y) {
  // Without a known opener no point matches, so the mouse is never captured for it.
  if (!ObszarPrzycisku) return false;
  const TPoint p = ClientToScreen(TPoint(x, y));
  const TRect& r = *ObszarPrzycisku;
  // The right and bottom edges are exclusive: for Left 100 and Right 180, x = 179 is inside and x
  // = 180 is not.
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

void TFmTRVDrzewkoPodPrzyciskiem::OdejdzOdPrzycisku() {
  WcisnietyNadPrzyciskiem = false;
  // Capture is given back as soon as the pointer leaves the opener; held longer, it would keep
  // mouse input from other windows.
  if (GetMouseCapture()) SetMouseCapture(false);
}

void TFmTRVDrzewkoPodPrzyciskiem::FormMouseMove(TObject*, TShiftState, int X, int Y) {
  if (CzyNadPrzyciskiem(X, Y)) {
    // The opener lies outside this form, so its mouse messages arrive here only under capture.
    if (!GetMouseCapture()) SetMouseCapture(true);
  } else {
    OdejdzOdPrzycisku();
  }
}

void TFmTRVDrzewkoPodPrzyciskiem::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (CzyNadPrzyciskiem(X, Y)) {
    SetMouseCapture(true);
    // Only a left press arms the click; pressing another button over the opener disarms it.
    WcisnietyNadPrzyciskiem = Button == mbLeft;
  } else {
    OdejdzOdPrzycisku();
  }
}

void TFmTRVDrzewkoPodPrzyciskiem::FormMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (!CzyNadPrzyciskiem(X, Y)) {
    OdejdzOdPrzycisku();
    return;
  }
  const bool kliknieto = WcisnietyNadPrzyciskiem && Button == mbLeft;
  // Reset before DoClick, which may close the window, so no armed press is left for the next
  // showing.
  WcisnietyNadPrzyciskiem = false;
  if (kliknieto)
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
}

void TFmTRVDrzewkoPodPrzyciskiem::TimerTimer(TObject*) {
  // Leaves an existing capture alone, such as a drag in the grid, and does nothing while the
  // window is hidden or inactive.
  if (GetMouseCapture() || GrTree->GetMouseCapture() || !GetVisible() || !GetActive()) return;
  TPoint ekran;
  if (!GetCursorPos(&ekran)) return;
  const TPoint p = ScreenToClient(ekran);
  if (!CzyNadPrzyciskiem(p.X, p.Y)) return;
  FormMouseMove(this, {}, p.X, p.Y);
  const TPoint g = GrTree->ScreenToClient(ekran);
  // Over the opener the point normally hits no grid row, so this puts out the light left on the
  // last row.
  GrTreeMouseMove(GrTree, {}, g.X, g.Y);
}

// ---------------------------------------------------------------- painting

void TFmTRVDrzewkoPodPrzyciskiem::GrTreePaintCheckbox(TMCustomGrid*, TCanvas* CDest, const TRect& RDest, int, int,
                                                      bool AChecked, bool AEnabled, bool AGrayed) {
  // Not available outranks partly ticked, which outranks ticked: a ticked, grayed box gives 3 when
  // enabled and 1 when disabled.
  const int obraz = !AEnabled ? 1 : AGrayed ? 3 : AChecked ? 2 : 0;
  // Created at the first painting and reused, so the whole bitmap is refilled below before each
  // box is drawn.
  if (!checkBitmap_) checkBitmap_ = std::make_unique<TBitmap>(ImLCheck->GetWidth(), ImLCheck->GetHeight());
  TCanvas* c = checkBitmap_->GetCanvas();
  c->GetBrush()->SetColor(TloSiatki ? GrTree->GetColor() : CDest->GetBrush()->GetColor());
  c->FillRect(TRect(0, 0, ImLCheck->GetWidth(), ImLCheck->GetHeight()));
  ImLCheck->Draw(c, 0, 0, obraz);
  // Centres the picture in its cell: a width of 21 with a 13-pixel picture leaves (21 - 13) / 2 =
  // 4 pixels on the left.
  CDest->Draw(RDest.Left + (RDest.Width() - ImLCheck->GetWidth()) / 2,
              RDest.Top + (RDest.Height() - ImLCheck->GetHeight()) / 2, checkBitmap_.get());
}

void TFmTRVDrzewkoPodPrzyciskiem::UkladGalezi(const TRect& obszar, bool dzieci, int& srodek, int& od, int& doX) const {
  const int x0 = obszar.Left, w = obszar.Width();
  srodek = x0 + w / 2;
  // With children the line starts to the right of the triangle. For Left 10 and width 16 the
  // middle is 18 and the triangle reaches 22, so the line runs from 23 to 24; without children it
  // runs from 18 to 24.
  od = dzieci ? x0 + w - 3 : srodek;
  doX = x0 + w - 2;
}

void TFmTRVDrzewkoPodPrzyciskiem::GrTreePaintTreeStructure(TMCustomGrid*, TCanvas* CDest, const TRect& RDest,
                                                           int ARow, bool ABranchUp, bool ABranchDown,
                                                           bool ABranchRight, bool AHasChildren, bool AIsExpanded,
                                                           bool AHighlighted, bool) {
  TPen* pioro = CDest->GetPen();
  TBrush* pedzel = CDest->GetBrush();
  const TColor kolorPiora = pioro->GetColor();
  const TPenStyle stylPiora = pioro->GetStyle();
  const TColor kolorPedzla = pedzel->GetColor();
  // The canvas belongs to the caller, so its pen and brush settings are put back on both the
  // normal and the exception path.
  const auto przywroc = [&] {
    pioro->SetColor(kolorPiora);
    pioro->SetStyle(stylPiora);
    pedzel->SetColor(kolorPedzla);
  };
  try {
    const int y0 = RDest.Top, h = RDest.Height();
    const int m = y0 + h / 2;
    int c = 0, od = 0, doX = 0;
    UkladGalezi(RDest, AHasChildren, c, od, doX);
    // The branch area comes before its row's cells: the brush still has the
    // colour of the row above, so the row's own colour is set here.
    TColor tlo = TloSiatki || !AHighlighted ? GrTree->GetColor() : clHighlight;
    // The same light as in OnGetColors, so the branch area matches the cells of the lit row.
    if (!TloSiatki && !AHighlighted && ARow == WierszPodswietlony) tlo = kPodswietlony;
    pedzel->SetColor(tlo);
    CDest->FillRect(RDest);
    pioro->SetStyle(psSolid);
    pioro->SetColor(kGalaz);
    // Each half is drawn on its own flag: with top 40 and height 20, a node with only an upward
    // branch gets a line from 40 to 50.
    if (ABranchUp || ABranchDown) {
      CDest->MoveTo(c, ABranchUp ? y0 : m);
      CDest->LineTo(c, ABranchDown ? y0 + h : m);
    }
    if (ABranchRight) {
      CDest->MoveTo(od, m);
      CDest->LineTo(doX, m);
    }
    if (AHasChildren) {
      if (AIsExpanded) {
        pioro->SetColor(kRozwiniety);
        pedzel->SetColor(kRozwiniety);
        // Expanded: a filled right-angled triangle with its corner at the lower right.
        CDest->Polygon({TPoint(c - 4, m + 4), TPoint(c + 4, m - 4), TPoint(c + 4, m + 4)});
      } else {
        pioro->SetColor(kZwinietyObrys);
        pedzel->SetColor(kZwinietyWypelnienie);
        // Collapsed: an outlined triangle pointing right, drawn after the branch lines so that it
        // covers them.
        CDest->Polygon({TPoint(c - 2, m + 6), TPoint(c + 4, m), TPoint(c - 2, m - 6)});
      }
    }
  } catch (...) {
    przywroc();
    throw;
  }
  przywroc();
}
