#include "goods/classification/Ftrvtypt.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/windows/Dtrvlitw.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Mouse.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kKratka = 13;
constexpr int kIleRodzajow = 6;
// $00BBGGRR.
constexpr TColor kGalaz = TColor(0x8F8F8F);
constexpr TColor kRozwiniety = TColor(0x2F8F8F);
constexpr TColor kZwinietyObrys = TColor(0x237F7F);
constexpr TColor kZwinietyWypelnienie = TColor(0x9FEFEF);
constexpr TColor kGoracy = TColor(0xFFFFFF);

const char* const kTeksty[] = {"", "zwykłe", "prasa", "paliwa", "kartony", "winiety", "zestawy", "Usługi",
                               "Opakowania", "PrePaid"};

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
    lista->Add(&b);
  }
}

// Presses and releases outside the popup (the opener among them) go to the
// form's handlers and no further, so they neither close the popup nor reach
// another window.
class TFiltrMyszyPopupu : public QObject {
public:
  explicit TFiltrMyszyPopupu(TFmTRVFiltrTypyTowarow* okno) : okno_(okno) {}

protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease &&
        e->type() != QEvent::MouseButtonDblClick)
      return false;
    auto* w = qobject_cast<QWidget*>(obj);
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint q = me->position().toPoint();
    if (!w || w->rect().contains(q)) return false;
    const TMouseButton b = me->button() == Qt::RightButton    ? mbRight
                           : me->button() == Qt::MiddleButton ? mbMiddle
                                                              : mbLeft;
    if (e->type() == QEvent::MouseButtonRelease)
      okno_->FormMouseUp(okno_, b, {}, q.x(), q.y());
    else
      okno_->FormMouseDown(okno_, b, {}, q.x(), q.y());
    return true;
  }

private:
  TFmTRVFiltrTypyTowarow* okno_;
};

bool StatusBezUslug(TDmTRVListaTowarow* lista) {
  const int status = lista->GetStatusFiltru();
  return status == 2 || status == 3;
}

}  // namespace

TFmTRVFiltrTypyTowarow::TFmTRVFiltrTypyTowarow(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVFiltrTypyTowarow");
  SetCaption("Typy towarów");
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetClientWidth(244);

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
  naglowek->SetVisible(false);
  TMSection* sekcja = naglowek->GetSections()->Add();
  sekcja->SetName("Typ");
  sekcja->SetSize(200);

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
  GrTree->GetFont()->SetName("Arial");
  GrTree->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrTreeGetText(g, c, r, t); };
  GrTree->OnGetTreeNodeState = [this](TMCustomGrid*, int r, int& poziom, bool& dzieci, bool& rozwiniety) {
    const int w = WyborWiersza(r);
    poziom = w >= 1 && w <= kIleRodzajow ? 1 : 0;
    dzieci = w == 0;
    rozwiniety = w == 0 && !Zwiniete;
  };
  GrTree->OnExpandOrCollapseTreeBranch = [this](TMCustomGrid* g, int r, int& sel, bool rozwin) {
    GrTreeExpandOrCollapseTreeBranch(g, r, sel, rozwin);
  };
  GrTree->OnGetImages = [](TMCustomGrid*, int, int&, int&, int&, int&, bool) {};
  GrTree->OnSelectCell = [this](TObject*) { UstawStan(); };
  GrTree->OnCellClick = [](TMCustomGrid*, int, int, int, int, TMouseButton, TShiftState) {};
  GrTree->OnGetEditStyle = [this](TMCustomGrid*, int, int r, TMEditStyle& es, bool& allow) {
    es = WyborWiersza(r) >= 0 ? mesLeftCheck : mesStatic;
    allow = false;
  };
  GrTree->OnGetCheckStateEx = [this](TMCustomGrid*, int, int r, bool& zaznaczony, bool& dostepny, bool& czesciowo) {
    const int w = WyborWiersza(r);
    const TStanWyboru s = w >= 0 ? StanWyboru(w) : swNie;
    zaznaczony = s != swNie;
    czesciowo = s == swCzesciowo;
    dostepny = w >= 0 && CzyDostepny(w);
  };
  GrTree->OnButtonClick = [this](TMCustomGrid* g, int c, int r, bool& down) { GrTreeButtonClick(g, c, r, down); };
  GrTree->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { GrTreeMouseMove(s, sh, x, y); };
  GrTree->OnGetColors = [this](TMCustomGrid*, int, int r, TColor& tlo, TColor&, bool podswietlony) {
    if (r == GoracyWiersz && !podswietlony) tlo = kGoracy;
  };
  GrTree->OnPaintCheckbox = [this](TMCustomGrid* g, TCanvas* c, const TRect& rc, int col, int r, bool z, bool d,
                                   bool cz) { GrTreePaintCheckbox(g, c, rc, col, r, z, d, cz); };
  GrTree->OnPaintTreeStructure = [this](TMCustomGrid* g, TCanvas* c, const TRect& rc, int r, bool up, bool down,
                                        bool right, bool dzieci, bool rozwiniety, bool podsw, bool focus) {
    GrTreePaintTreeStructure(g, c, rc, r, up, down, right, dzieci, rozwiniety, podsw, focus);
  };
  SetClientHeight(IleWyborow * GrTree->GetRowHeight() + StatBar->GetHeight() + 6);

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
  UstawOknoWyskakujace();
}

TFmTRVFiltrTypyTowarow::~TFmTRVFiltrTypyTowarow() {
  if (Widget() && filtrMyszy_) Widget()->removeEventFilter(filtrMyszy_.get());
}

void TFmTRVFiltrTypyTowarow::SyncWidget() {
  TFmTRVWDDlgBase::SyncWidget();
  UstawOknoWyskakujace();
}

void TFmTRVFiltrTypyTowarow::UstawOknoWyskakujace() {
  QWidget* w = Widget();
  if (!w || !w->isWindow()) return;
  if (!filtrMyszy_) {
    filtrMyszy_ = std::make_unique<TFiltrMyszyPopupu>(this);
    w->installEventFilter(filtrMyszy_.get());
  }
  const Qt::WindowFlags f = Qt::Popup | Qt::FramelessWindowHint;
  if (w->windowFlags() == f) return;
  const bool widoczne = w->isVisible();
  w->setWindowFlags(f);
  if (widoczne) w->show();
}

// ---------------------------------------------------------------- rows

int TFmTRVFiltrTypyTowarow::WyborWiersza(int wiersz) const {
  if (wiersz < 0 || wiersz >= LiczbaWierszy()) return -1;
  return Zwiniete && wiersz > 0 ? wiersz + kIleRodzajow : wiersz;
}

TFmTRVFiltrTypyTowarow::TStanWyboru TFmTRVFiltrTypyTowarow::StanWyboru(int wybor) const {
  if (wybor != 0) return wybor > 0 && wybor < IleWyborow && Wybrane[wybor] ? swTak : swNie;
  int n = 0;
  for (int i = 1; i <= kIleRodzajow; ++i) n += Wybrane[i] ? 1 : 0;
  return n == kIleRodzajow ? swTak : n > 0 ? swCzesciowo : swNie;
}

bool TFmTRVFiltrTypyTowarow::CzyDostepny(int wybor) const {
  if (wybor != 0) return wybor > 0 && wybor < IleWyborow && Dostepne[wybor];
  for (int i = 1; i <= kIleRodzajow; ++i)
    if (Dostepne[i]) return true;
  return false;
}

void TFmTRVFiltrTypyTowarow::UstawWybor(int wybor, bool zaznacz) {
  if (wybor == 0) {
    for (int i = 1; i <= kIleRodzajow; ++i)
      if (Dostepne[i]) Wybrane[i] = zaznacz;
  } else if (wybor > 0 && wybor < IleWyborow && Dostepne[wybor]) {
    Wybrane[wybor] = zaznacz;
  }
}

// ---------------------------------------------------------------- the window protocol

void TFmTRVFiltrTypyTowarow::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrTree) {
    GrTree->SetCols(1);
    GrTree->SetRows(LiczbaWierszy());
    GrTree->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVFiltrTypyTowarow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrTree) {
    przejdzDalej = false;
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

bool TFmTRVFiltrTypyTowarow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                             bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZatwierdzKontrolki();
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- handlers

void TFmTRVFiltrTypyTowarow::FormShow(TObject*) {
  Timer->SetEnabled(true);
  PanDrzewkoResize(PanDrzewko);
}

void TFmTRVFiltrTypyTowarow::FormHide(TObject*) { Timer->SetEnabled(false); }

void TFmTRVFiltrTypyTowarow::PanDrzewkoResize(TObject*) {
  if (TMCustomHeader* h = GrTree->GetHeader())
    if (h->GetSections()->GetCount() > 0) h->GetSections()->GetSections(0)->SetSize(GrTree->GetClientWidth());
}

void TFmTRVFiltrTypyTowarow::GrTreeGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt = "";
  const int w = WyborWiersza(ARow);
  if (ACol != 0 || w < 0) return;
  if (w > 0) {
    Txt = kTeksty[w];
    return;
  }
  int n = 0;
  for (int i = 1; i <= kIleRodzajow; ++i) n += Wybrane[i] ? 1 : 0;
  Txt = n == kIleRodzajow ? AnsiString("Towary (wszystkie)")
                          : "Towary (" + IntToStr(n) + " z " + IntToStr(kIleRodzajow) + ")";
}

void TFmTRVFiltrTypyTowarow::GrTreeExpandOrCollapseTreeBranch(TMCustomGrid*, int ARow, int& ASelRow, bool AExpand) {
  if (ARow >= 0 && WyborWiersza(ARow) != 0) return;
  if (AExpand == !Zwiniete) return;
  Zwiniete = !AExpand;
  if (ASelRow > 0) ASelRow = AExpand ? ASelRow + kIleRodzajow : std::max(0, ASelRow - kIleRodzajow);
  DaneDoKontrolki(GrTree);
  UstawStan();
}

void TFmTRVFiltrTypyTowarow::GrTreeButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  const int w = WyborWiersza(ARow);
  if (w < 0) return;
  UstawWybor(w, Down);
  GrTree->Invalidate();
}

int TFmTRVFiltrTypyTowarow::WierszPodKursorem(int x, int y) {
  int kolumna = -1, wiersz = -1;
  if (!GrTree->ClientToCell(x, y, kolumna, wiersz) || kolumna != 0 || wiersz < 0 || wiersz >= LiczbaWierszy())
    return -1;
  TMCellHitInfo trafienie;
  if (!GrTree->CellHit(x, y, kolumna, wiersz, trafienie)) return -1;
  if (trafienie.OnBorder || trafienie.OnVertLine || trafienie.OnHorzLine) return -1;
  return wiersz;
}

void TFmTRVFiltrTypyTowarow::GrTreeMouseMove(TObject*, TShiftState, int X, int Y) {
  const int wiersz = WierszPodKursorem(X, Y);
  if (wiersz == GoracyWiersz) return;
  const int stary = GoracyWiersz;
  GoracyWiersz = wiersz;
  if (stary >= 0) GrTree->InvalidateRowEx(stary);
  if (wiersz >= 0) GrTree->InvalidateRowEx(wiersz);
}

bool TFmTRVFiltrTypyTowarow::CzyNadPrzyciskiem(int x, int y) {
  if (!ProstokatPrzycisku) return false;
  const TPoint p = ClientToScreen(TPoint(x, y));
  const TRect& r = *ProstokatPrzycisku;
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

void TFmTRVFiltrTypyTowarow::OdejdzOdPrzycisku() {
  WcisnietoNadPrzyciskiem = false;
  if (GetMouseCapture()) SetMouseCapture(false);
}

void TFmTRVFiltrTypyTowarow::FormMouseMove(TObject*, TShiftState, int X, int Y) {
  if (CzyNadPrzyciskiem(X, Y)) {
    if (!GetMouseCapture()) SetMouseCapture(true);
  } else {
    OdejdzOdPrzycisku();
  }
}

void TFmTRVFiltrTypyTowarow::FormMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (CzyNadPrzyciskiem(X, Y)) {
    SetMouseCapture(true);
    WcisnietoNadPrzyciskiem = Button == mbLeft;
  } else {
    OdejdzOdPrzycisku();
  }
}

void TFmTRVFiltrTypyTowarow::FormMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (!CzyNadPrzyciskiem(X, Y)) {
    OdejdzOdPrzycisku();
    return;
  }
  const bool kliknieto = WcisnietoNadPrzyciskiem && Button == mbLeft;
  WcisnietoNadPrzyciskiem = false;
  if (kliknieto)
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
}

void TFmTRVFiltrTypyTowarow::TimerTimer(TObject*) {
  if (GetMouseCapture() || GrTree->GetMouseCapture() || !GetVisible() || !GetActive()) return;
  TPoint ekran;
  if (!GetCursorPos(&ekran)) return;
  const TPoint p = ScreenToClient(ekran);
  if (!CzyNadPrzyciskiem(p.X, p.Y)) return;
  FormMouseMove(this, {}, p.X, p.Y);
  const TPoint g = GrTree->ScreenToClient(ekran);
  GrTreeMouseMove(GrTree, {}, g.X, g.Y);
}

// ---------------------------------------------------------------- painting

void TFmTRVFiltrTypyTowarow::GrTreePaintCheckbox(TMCustomGrid*, TCanvas* CDest, const TRect& RDest, int, int,
                                                 bool AChecked, bool AEnabled, bool AGrayed) {
  const int obraz = !AEnabled ? 1 : AGrayed ? 3 : AChecked ? 2 : 0;
  if (!checkBitmap_) checkBitmap_ = std::make_unique<TBitmap>(ImLCheck->GetWidth(), ImLCheck->GetHeight());
  TCanvas* c = checkBitmap_->GetCanvas();
  c->GetBrush()->SetColor(CDest->GetBrush()->GetColor());
  c->FillRect(TRect(0, 0, ImLCheck->GetWidth(), ImLCheck->GetHeight()));
  ImLCheck->Draw(c, 0, 0, obraz);
  CDest->Draw(RDest.Left + (RDest.Width() - ImLCheck->GetWidth()) / 2,
              RDest.Top + (RDest.Height() - ImLCheck->GetHeight()) / 2, checkBitmap_.get());
}

void TFmTRVFiltrTypyTowarow::GrTreePaintTreeStructure(TMCustomGrid*, TCanvas* CDest, const TRect& RDest, int,
                                                      bool ABranchUp, bool ABranchDown, bool ABranchRight,
                                                      bool AHasChildren, bool AIsExpanded, bool, bool) {
  TPen* pioro = CDest->GetPen();
  TBrush* pedzel = CDest->GetBrush();
  const TColor kolorPiora = pioro->GetColor();
  const TPenStyle stylPiora = pioro->GetStyle();
  const TColor kolorPedzla = pedzel->GetColor();
  const auto przywroc = [&] {
    pioro->SetColor(kolorPiora);
    pioro->SetStyle(stylPiora);
    pedzel->SetColor(kolorPedzla);
  };
  try {
    const int x0 = RDest.Left, y0 = RDest.Top, h = RDest.Height(), w = RDest.Width();
    const int c = x0 + w / 2, m = y0 + h / 2;
    CDest->FillRect(RDest);
    pioro->SetStyle(psSolid);
    pioro->SetColor(kGalaz);
    if (ABranchUp || ABranchDown) {
      CDest->MoveTo(c, ABranchUp ? y0 : m);
      CDest->LineTo(c, ABranchDown ? y0 + h : m);
    }
    if (ABranchRight) {
      CDest->MoveTo(AHasChildren ? x0 + w - 3 : c, m);
      CDest->LineTo(x0 + w - 2, m);
    }
    if (AHasChildren) {
      if (AIsExpanded) {
        pioro->SetColor(kRozwiniety);
        pedzel->SetColor(kRozwiniety);
        CDest->Polygon({TPoint(c - 4, m + 4), TPoint(c + 4, m - 4), TPoint(c + 4, m + 4)});
      } else {
        pioro->SetColor(kZwinietyObrys);
        pedzel->SetColor(kZwinietyWypelnienie);
        CDest->Polygon({TPoint(c - 2, m + 6), TPoint(c + 4, m), TPoint(c - 2, m - 6)});
      }
    }
  } catch (...) {
    przywroc();
    throw;
  }
  przywroc();
}

// ---------------------------------------------------------------- entry points

bool WybierzTypyTowarow(TDmTRVListaTowarow* lista, bool& zwiniete, int& gornyWiersz, const TRect* przycisk,
                        int szerokosc, int gora, int lewa, int& biezacyWiersz) {
  auto okno = std::make_unique<TFmTRVFiltrTypyTowarow>(nullptr);
  TFmTRVFiltrTypyTowarow* o = okno.get();
  const bool bezUslug = StatusBezUslug(lista);
  for (int i = 1; i <= kIleRodzajow; ++i) o->Dostepne[i] = lista->TypyDostepne[0];
  o->Dostepne[TFmTRVFiltrTypyTowarow::WyborUslugi] = lista->TypyDostepne[2] && !bezUslug;
  o->Dostepne[TFmTRVFiltrTypyTowarow::WyborOpakowania] = lista->TypyDostepne[1];
  o->Dostepne[TFmTRVFiltrTypyTowarow::WyborPrePaid] = lista->TypyDostepne[3] && !bezUslug;
  o->Wybrane[1] = lista->CzyTowaryZwykle();
  o->Wybrane[2] = lista->CzyTowaryPrasa();
  o->Wybrane[3] = lista->CzyTowaryPaliwa();
  o->Wybrane[4] = lista->CzyTowaryKartony();
  o->Wybrane[5] = lista->CzyTowaryWiniety();
  o->Wybrane[6] = lista->CzyTowaryZestawy();
  o->Wybrane[TFmTRVFiltrTypyTowarow::WyborUslugi] = lista->TypyTowarow[2] && !bezUslug;
  o->Wybrane[TFmTRVFiltrTypyTowarow::WyborOpakowania] = lista->TypyTowarow[1];
  o->Wybrane[TFmTRVFiltrTypyTowarow::WyborPrePaid] = lista->TypyTowarow[3] && !bezUslug;

  o->SetBounds(lewa, gora, szerokosc, o->GetHeight());
  if (lista->Wykazy) o->GrTree->SetImages(lista->Wykazy->ImLWykazy);
  o->Zwiniete = zwiniete;
  o->OdswiezKontrolki();
  if (gornyWiersz >= 0 && gornyWiersz < o->LiczbaWierszy()) o->GrTree->SetTopRow(gornyWiersz);
  if (biezacyWiersz >= 0 && biezacyWiersz < o->LiczbaWierszy()) o->GrTree->SetSelRow(biezacyWiersz);
  if (przycisk) o->ProstokatPrzycisku = *przycisk;
  const bool ok = o->ShowModal() == mrOk;
  o->ProstokatPrzycisku.reset();
  if (ok) {
    if (lista->TypyDostepne[0]) {
      lista->TowaryZwykle = o->Wybrane[1];
      lista->TowaryPrasa = o->Wybrane[2];
      lista->TowaryPaliwa = o->Wybrane[3];
      lista->TowaryKartony = o->Wybrane[4];
      lista->TowaryWiniety = o->Wybrane[5];
      lista->TowaryZestawy = o->Wybrane[6];
    }
    TTRVTypyTowarow typy = lista->TypyTowarow;
    if (o->Dostepne[TFmTRVFiltrTypyTowarow::WyborUslugi]) typy[2] = o->Wybrane[TFmTRVFiltrTypyTowarow::WyborUslugi];
    if (o->Dostepne[TFmTRVFiltrTypyTowarow::WyborOpakowania])
      typy[1] = o->Wybrane[TFmTRVFiltrTypyTowarow::WyborOpakowania];
    if (o->Dostepne[TFmTRVFiltrTypyTowarow::WyborPrePaid]) typy[3] = o->Wybrane[TFmTRVFiltrTypyTowarow::WyborPrePaid];
    lista->TypyTowarow = typy;
  }
  biezacyWiersz = o->GrTree->GetSelRow();
  gornyWiersz = o->GrTree->GetTopRow();
  zwiniete = o->Zwiniete;
  return ok;
}

AnsiString OpisTypowTowarow(TDmTRVListaTowarow* lista, bool& zawezone, AnsiString* opis) {
  const bool rodzaje[kIleRodzajow] = {lista->CzyTowaryZwykle(),  lista->CzyTowaryPrasa(),
                                      lista->CzyTowaryPaliwa(),  lista->CzyTowaryKartony(),
                                      lista->CzyTowaryWiniety(), lista->CzyTowaryZestawy()};
  AnsiString t;
  int ileRodzajow = 0;
  for (int i = 0; i < kIleRodzajow; ++i)
    if (rodzaje[i]) {
      ++ileRodzajow;
      t += AnsiString(kTeksty[i + 1]) + ", ";
    }
  if (ileRodzajow == kIleRodzajow) t = "towary, ";
  int ileInnych = 0;
  if (lista->TypyTowarow[1]) {
    t += "opakowania, ";
    ++ileInnych;
  }
  int wszystkieInne = 1;
  if (!StatusBezUslug(lista)) {
    wszystkieInne = 3;
    if (lista->TypyTowarow[2]) {
      t += "usługi, ";
      ++ileInnych;
    }
    if (lista->TypyTowarow[3]) {
      t += "PrePaid, ";
      ++ileInnych;
    }
  }
  if (ileRodzajow == kIleRodzajow && ileInnych == 3) t = "<bez filtrowania>";
  zawezone = ileRodzajow < kIleRodzajow || ileInnych < wszystkieInne;
  t = Trim(t);
  if (t.empty())
    t = "NIC NIE WYBRANO";
  else if (t.back() == ',')
    t.pop_back();
  if (opis) *opis = t;
  return t;
}
