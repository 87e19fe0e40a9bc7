/*
 * Runs a modal popup with a small tree of check boxes and turns a goods list's type flags into
 * ticks and back. WybierzTypyTowarow copies the flags into Wybrane and Dostepne, shows the form
 * and writes the ticks back on mrOk. The grid callbacks translate a visible row into a choice row
 * through WyborWiersza before they use those arrays, so collapsing the tree leaves the choice
 * alone. An event filter hands mouse clicks outside the popup to the form's handlers.
 * OpisTypowTowarow needs no form and reads the list directly.
 */
#include "goods/classification/Ftrvtypt.h"

#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/windows/Dtrvlitw.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Mouse.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kIleRodzajow = 6;

// Indexed by choice row, so kind i of a zero-based loop is entry i + 1. Entry 0 is empty because
// GrTreeGetText builds the text of row 0 from a count.
const char* const kTeksty[] = {"", "zwykłe", "prasa", "paliwa", "kartony", "winiety", "zestawy", "Usługi",
                               "Opakowania", "PrePaid"};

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
    // The position is relative to the widget, so a click outside the popup lies outside rect().
    // Clicks inside return false and reach the grid normally.
    if (!w || w->rect().contains(q)) return false;
    const TMouseButton b = me->button() == Qt::RightButton    ? mbRight
                           : me->button() == Qt::MiddleButton ? mbMiddle
                                                              : mbLeft;
    // A double click takes the press branch, so the second press of a quick pair is not lost.
    if (e->type() == QEvent::MouseButtonRelease)
      okno_->FormMouseUp(okno_, b, {}, q.x(), q.y());
    else
      okno_->FormMouseDown(okno_, b, {}, q.x(), q.y());
    return true;
  }

private:
  TFmTRVFiltrTypyTowarow* okno_;
};

// With status 2 or 3, services and prepaid items drop out of the choice: the popup makes them
// unavailable and the description does not count them.
bool StatusBezUslug(TDmTRVListaTowarow* lista) {
  const int status = lista->GetStatusFiltru();
  return status == 2 || status == 3;
}

}  // namespace

TFmTRVFiltrTypyTowarow::TFmTRVFiltrTypyTowarow(TComponent* owner) : TFmTRVDrzewkoPodPrzyciskiem(owner, "Typ") {
  SetName("FmTRVFiltrTypyTowarow");
  SetCaption("Typy towarów");
  SetClientWidth(244);

  GrTree->GetFont()->SetName("Arial");
  GrTree->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrTreeGetText(g, c, r, t); };
  // Levels go by choice row, not by grid row: when collapsed, grid row 1 is choice 7 and so sits
  // at level 0 beside the goods row.
  GrTree->OnGetTreeNodeState = [this](TMCustomGrid*, int r, int& poziom, bool& dzieci, bool& rozwiniety) {
    const int w = WyborWiersza(r);
    poziom = w >= 1 && w <= kIleRodzajow ? 1 : 0;
    dzieci = w == 0;
    rozwiniety = w == 0 && !Zwiniete;
  };
  GrTree->OnGetImages = [](TMCustomGrid*, int, int&, int&, int&, int&, bool) {};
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
  // The height is taken for all ten rows, whatever Zwiniete is set to later.
  SetClientHeight(IleWyborow * GrTree->GetRowHeight() + StatBar->GetHeight() + 6);

  UstawOknoWyskakujace();
}

// The filter calls back into this form, so it is detached from the widget before the form's
// members go away.
TFmTRVFiltrTypyTowarow::~TFmTRVFiltrTypyTowarow() {
  if (Widget() && filtrMyszy_) Widget()->removeEventFilter(filtrMyszy_.get());
}

void TFmTRVFiltrTypyTowarow::SyncWidget() {
  TFmTRVDrzewkoPodPrzyciskiem::SyncWidget();
  UstawOknoWyskakujace();
}

// May be called repeatedly: it does nothing until there is a top-level widget, installs the filter
// once and leaves matching flags alone. Qt hides a visible widget when its window flags change,
// hence the show() afterwards.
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

// Row 0 has no flag of its own that is read here: with two of the six kinds ticked it is
// swCzesciowo, with six swTak, with none swNie.
TFmTRVFiltrTypyTowarow::TStanWyboru TFmTRVFiltrTypyTowarow::StanWyboru(int wybor) const {
  if (wybor != 0) return wybor > 0 && wybor < IleWyborow && Wybrane[wybor] ? swTak : swNie;
  int n = 0;
  for (int i = 1; i <= kIleRodzajow; ++i) n += Wybrane[i] ? 1 : 0;
  return n == kIleRodzajow ? swTak : n > 0 ? swCzesciowo : swNie;
}

// Row 0 is available as soon as one kind is.
bool TFmTRVFiltrTypyTowarow::CzyDostepny(int wybor) const {
  if (wybor != 0) return wybor > 0 && wybor < IleWyborow && Dostepne[wybor];
  for (int i = 1; i <= kIleRodzajow; ++i)
    if (Dostepne[i]) return true;
  return false;
}

void TFmTRVFiltrTypyTowarow::UstawWybor(int wybor, bool zaznacz) {
  if (wybor == 0) {
    // Kinds that are not available keep their tick, so row 0 can stay partly ticked after this.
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
    // The row count follows Zwiniete, so the grid must be refreshed through here after that flag
    // changes.
    GrTree->SetRows(LiczbaWierszy());
    GrTree->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

// ---------------------------------------------------------------- handlers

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
  // With three kinds ticked the text is "Towary (3 z 6)".
  Txt = n == kIleRodzajow ? AnsiString("Towary (wszystkie)")
                          : "Towary (" + IntToStr(n) + " z " + IntToStr(kIleRodzajow) + ")";
}

void TFmTRVFiltrTypyTowarow::GrTreeExpandOrCollapseTreeBranch(TMCustomGrid*, int ARow, int& ASelRow, bool AExpand) {
  // A negative ARow passes as well and acts on the one branch there is.
  if (ARow >= 0 && WyborWiersza(ARow) != 0) return;
  if (AExpand == !Zwiniete) return;
  Zwiniete = !AExpand;
  // Keeps the selection on the same choice: Usługi moves from row 7 to row 1 on collapsing and
  // back on expanding. A selected kind, say row 4, would give -2 and falls back to row 0.
  if (ASelRow > 0) ASelRow = AExpand ? ASelRow + kIleRodzajow : std::max(0, ASelRow - kIleRodzajow);
  DaneDoKontrolki(GrTree);
  UstawStan();
}

void TFmTRVFiltrTypyTowarow::GrTreeButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  const int w = WyborWiersza(ARow);
  if (w < 0) return;
  UstawWybor(w, Down);
  // The whole grid is redrawn, because a tick on a kind also changes the box and count of row 0,
  // and the reverse.
  GrTree->Invalidate();
}

// ---------------------------------------------------------------- entry points

bool WybierzTypyTowarow(TDmTRVListaTowarow* lista, bool& zwiniete, int& gornyWiersz, const TRect* przycisk,
                        int szerokosc, int gora, int lewa, int& biezacyWiersz) {
  auto okno = std::make_unique<TFmTRVFiltrTypyTowarow>(nullptr);
  TFmTRVFiltrTypyTowarow* o = okno.get();
  const bool bezUslug = StatusBezUslug(lista);
  // The six kinds share one availability flag, TypyDostepne[0]; the other indexes are 1 packages,
  // 2 services, 3 prepaid items.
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
  // Under status 2 or 3 this shows unticked even if the list has the flag set. The row is then
  // unavailable too, so the list's flag survives a confirmation.
  o->Wybrane[TFmTRVFiltrTypyTowarow::WyborUslugi] = lista->TypyTowarow[2] && !bezUslug;
  o->Wybrane[TFmTRVFiltrTypyTowarow::WyborOpakowania] = lista->TypyTowarow[1];
  o->Wybrane[TFmTRVFiltrTypyTowarow::WyborPrePaid] = lista->TypyTowarow[3] && !bezUslug;

  o->SetBounds(lewa, gora, szerokosc, o->GetHeight());
  if (lista->Wykazy) o->GrTree->SetImages(lista->Wykazy->ImLWykazy);
  // Must precede OdswiezKontrolki and the checks below, since both depend on the row count. A
  // remembered row 8 is ignored when the tree opens collapsed with its 4 rows.
  o->Zwiniete = zwiniete;
  o->OdswiezKontrolki();
  if (gornyWiersz >= 0 && gornyWiersz < o->LiczbaWierszy()) o->GrTree->SetTopRow(gornyWiersz);
  if (biezacyWiersz >= 0 && biezacyWiersz < o->LiczbaWierszy()) o->GrTree->SetSelRow(biezacyWiersz);
  if (przycisk) o->ObszarPrzycisku = *przycisk;
  const bool ok = o->ShowModal() == mrOk;
  o->ObszarPrzycisku.reset();
  if (ok) {
    if (lista->TypyDostepne[0]) {
      lista->TowaryZwykle = o->Wybrane[1];
      lista->TowaryPrasa = o->Wybrane[2];
      lista->TowaryPaliwa = o->Wybrane[3];
      lista->TowaryKartony = o->Wybrane[4];
      lista->TowaryWiniety = o->Wybrane[5];
      lista->TowaryZestawy = o->Wybrane[6];
    }
    // Starting from the list's own flags keeps element 0 and the types that were not available as
    // they were.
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
  // A full set of kinds is named by one word instead of six.
  if (ileRodzajow == kIleRodzajow) t = "towary, ";
  int ileInnych = 0;
  if (lista->TypyTowarow[1]) {
    t += "opakowania, ";
    ++ileInnych;
  }
  // The number of other types that counts as unrestricted: packages alone under status 2 or 3,
  // otherwise three. Six kinds plus packages under status 2 give "towary, opakowania" with
  // zawezone false.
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
  // Trimming drops the final blank so that the comma comes last and can be removed: "prasa,
  // paliwa, " becomes "prasa, paliwa".
  t = Trim(t);
  if (t.empty())
    t = "NIC NIE WYBRANO";
  else if (t.back() == ',')
    t.pop_back();
  if (opis) *opis = t;
  return t;
}
