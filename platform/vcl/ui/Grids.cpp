/*
 * Shows a scrolling grid of cells on a Qt scroll area and edits the current cell in a line edit
 * laid over it. Keys, clicks and scroll bars end in MoveCurrent or MoveTopLeft, which change
 * current_, anchor_ and topLeft_, and Paint then draws from these. UpdateEdit loads the current
 * cell into the editor through GetEditMask and GetEditText, and HideEdit hands the text back
 * through SetEditText. inplaceCol_ and inplaceRow_ name the cell being edited, -1 for none, so its
 * text has to be stored before they change. Throughout, the grid stays the form's active control
 * while the editor's widget has the keyboard.
 */
#include "vcl/ui/Grids.h"

#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Guarded.h"
#include "vcl/ui/VclWidget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

// Qt reports the buttons held down apart from the keyboard modifiers; the VCL shift state has both
// in one set.
TShiftState MouseShift(const QMouseEvent* me) {
  TShiftState s = ShiftStateOfModifiers(me->modifiers());
  if (me->buttons() & Qt::LeftButton) s << ssLeft;
  if (me->buttons() & Qt::RightButton) s << ssRight;
  if (me->buttons() & Qt::MiddleButton) s << ssMiddle;
  return s;
}

bool RectsMeet(const TRect& a, const TRect& b) {
  TRect r;
  return IntersectRect(r, a, b);
}

}  // namespace

// ---------------------------------------------------------------- TInplaceEdit

// Sees the edit's presses before the edit does, its focus loss and its size.
class TInplaceEdit::Filter : public QObject {
public:
  explicit Filter(TInplaceEdit* e) : edit_(e) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Presses of other buttons go straight to the edit and are not offered to
        // PreviewMouseDown.
        if (me->button() != Qt::LeftButton) break;
        bool dbl = e->type() == QEvent::MouseButtonDblClick;
        TShiftState s = MouseShift(me);
        if (dbl) s << ssDouble;
        QPoint p = me->position().toPoint();
        bool taken = false;
        // taken starts false, so the edit gets the press unless PreviewMouseDown has answered
        // true.
        RunGuarded(edit_, [&] { taken = edit_->PreviewMouseDown(s, p.x(), p.y(), dbl); });
        if (taken) {
          e->accept();
          return true;
        }
        break;
      }
      // The grid's side is merely told; the event still goes on to the edit, which needs it for
      // its own caret and selection.
      case QEvent::FocusOut: RunGuarded(edit_, [&] { edit_->FocusLost(); }); break;
      default: break;
    }
    return QObject::eventFilter(o, e);
  }

private:
  TInplaceEdit* edit_;
};

// A transparent layer over the edit on which PaintWindow draws after the edit's own painting.
class TInplaceEdit::Overlay : public QWidget {
public:
  // The overlay is a child of the edit's widget, so Qt paints it after the edit; with mouse and
  // focus turned off, clicks reach the edit beneath it.
  Overlay(TInplaceEdit* e, QWidget* parent) : QWidget(parent), edit_(e) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("InplaceOverlay"));
  }

protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    QRect r = e->rect();
    TCanvas* c = edit_->canvas_.get();
    c->BeginPaint(&p, TRect(0, 0, width(), height()));
    RunGuarded(edit_, [&] {
      // QRect's right and bottom lie inside the rectangle while TRect's lie outside, hence the +
      // 1: an update from 0 with width 10 has right() 9 and becomes Right 10.
      c->IntersectClipRect(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
      // Font and brush are set again for each paint, because PaintWindow may have changed them and
      // the edit's own font or colour may have changed since.
      c->SetFont(edit_->GetFont());
      c->GetBrush()->SetStyle(bsSolid);
      c->GetBrush()->SetColor(edit_->GetColor());
      edit_->PaintWindow(c);
    });
    // The canvas has to let go of p here, since p is a local painter that ends with this method.
    c->EndPaint();
  }

private:
  TInplaceEdit* edit_;
};

// Starts hidden and outside the tab order, because the grid decides when it appears. Automatic
// selection is off since UpdateEdit and Deselect set the selection themselves.
TInplaceEdit::TInplaceEdit(TComponent* AOwner)
    : TCustomMaskEdit(AOwner), canvas_(std::make_unique<TCanvas>()), filter_(std::make_unique<Filter>(this)) {
  SetVisible(false);
  SetTabStop(false);
  SetBorderStyle(bsNone);
  SetAutoSelect(false);
}

// The filter calls back into this object, so it is unhooked before the members are destroyed; the
// widget is still there at that point.
TInplaceEdit::~TInplaceEdit() {
  if (widget_) widget_->removeEventFilter(filter_.get());
}

// The overlay needs no member of its own: its Qt parent w deletes it.
QWidget* TInplaceEdit::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomEdit::CreateWidget(parentWidget);
  w->installEventFilter(filter_.get());
  auto* o = new Overlay(this, w);
  o->setGeometry(0, 0, GetWidth(), GetHeight());
  return w;
}

void TInplaceEdit::Resize() {
  if (widget_)
    if (auto* o = widget_->findChild<Overlay*>()) o->setGeometry(0, 0, GetWidth(), GetHeight());
  PushTextRect();
  TCustomMaskEdit::Resize();
}

void TInplaceEdit::SetTextRect(const TRect& r) {
  textRect_ = r;
  PushTextRect();
}

// Turns textRect_, a rectangle in the edit's coordinates, into the margins QLineEdit wants, which
// are distances from each side; negative ones become 0. Without a widget the rectangle just stays
// in textRect_ until the next push.
void TInplaceEdit::PushTextRect() {
  if (!widget_) return;
  auto* le = static_cast<QLineEdit*>(widget_);
  le->setTextMargins(std::max(0, textRect_.Left), std::max(0, textRect_.Top),
                     std::max(0, GetWidth() - textRect_.Right), std::max(0, GetHeight() - textRect_.Bottom));
  if (auto* o = widget_->findChild<Overlay*>()) o->update();
}

// Leaves two pixels free at the left, top and right. An edit of 64 by 24 gets the rectangle 2, 2,
// 62, 24, which PushTextRect turns into the margins 2, 2, 2 and 0. InternalMove calls it after
// SetBounds, as it needs the new size.
void TInplaceEdit::BoundsChanged() { SetTextRect(TRect(2, 2, GetWidth() - 2, GetHeight())); }

// Hook for drawing over the edit. The canvas arrives clipped to the area being painted, with the
// edit's font and a solid brush in its colour.
void TInplaceEdit::PaintWindow(TCanvas* Canvas) { (void)Canvas; }

// Hook for taking a left press before the edit does. True swallows the press, so the caret does
// not move; false lets the edit handle it.
bool TInplaceEdit::PreviewMouseDown(TShiftState Shift, int X, int Y, bool DoubleClick) {
  (void)Shift;
  (void)X;
  (void)Y;
  (void)DoubleClick;
  return false;
}

void TInplaceEdit::FocusLost() {}

// The order matters: the old text is cleared before the mask changes, so it never meets the new
// cell's mask, and the new text is set last, under its own mask.
void TInplaceEdit::UpdateContents() {
  if (!grid_) return;
  SetText("");
  SetEditMask(grid_->GetEditMask(grid_->GetCol(), grid_->GetRow()));
  SetText(grid_->GetEditText(grid_->GetCol(), grid_->GetRow()));
  // The limit is kept as the grid gave it, because UpdateEdit reads -1 as a cell that cannot be
  // modified; SetMaxLength gets 0 in that case.
  editLimit_ = grid_->GetEditLimit();
  SetMaxLength(std::max(0, editLimit_));
}

// An empty rectangle means the cell is not in view, and the editor is hidden. Otherwise it is
// placed and shown first, and takes the keyboard last, and then just when the grid had the focus,
// so that scrolling an inactive grid does not steal it.
void TInplaceEdit::InternalMove(const TRect& Loc) {
  if (Loc.IsEmpty()) {
    Hide();
    return;
  }
  SetBounds(Loc.Left, Loc.Top, Loc.Width(), Loc.Height());
  SetVisible(true);
  BringToFront();
  BoundsChanged();
  Invalidate();
  if (grid_ && grid_->Focused() && CanFocus()) SetFocus();
}

void TInplaceEdit::Move(const TRect& Loc) { InternalMove(Loc); }
void TInplaceEdit::UpdateLoc(const TRect& Loc) { InternalMove(Loc); }

bool TInplaceEdit::PosEqual(const TRect& Rect) const { return GetBoundsRect() == Rect; }

void TInplaceEdit::Hide() {
  if (!GetVisible()) return;
  // Both are asked because the form's idea of the focus and Qt's can differ: SetFocus below gives
  // Qt's focus to this widget while the form keeps the grid active.
  bool hadFocus = Focused() || (widget_ && widget_->hasFocus());
  // The grid takes the focus first: a hidden focus widget would hand it to the next one.
  if (hadFocus && grid_ && grid_->CanFocus()) {
    if (TCustomForm* form = GetParentForm(grid_)) form->FocusControl(grid_);
    // FocusControl may leave the keyboard here when the grid is already the active control, so
    // Qt's focus is moved by hand.
    if (QWidget* gw = grid_->Widget(); gw && widget_ && widget_->hasFocus()) gw->setFocus(Qt::OtherFocusReason);
  }
  SetVisible(false);
}

// When the grid owns the focus, the form's active control is made the grid and only the keyboard
// goes to the edit's widget. Making the editor active instead would fail the grid's
// IsActiveControl test, on which CanEditShow depends.
void TInplaceEdit::SetFocus() {
  if (FocusOwner() == this) {
    TCustomMaskEdit::SetFocus();
    return;
  }
  if (TCustomForm* form = GetParentForm(grid_); form && form->GetActiveControl() != grid_) form->FocusControl(grid_);
  if (QWidget* w = GetHandle()) w->setFocus(Qt::OtherFocusReason);
}

// The grid stands for its editor as long as both are on the same form; an editor without a grid,
// or on another form, owns its focus itself.
TWinControl* TInplaceEdit::FocusOwner() {
  if (grid_ && GetParentForm(grid_) == GetParentForm(this)) return grid_;
  return this;
}

void TInplaceEdit::Deselect() { SetSelStart(static_cast<int>(vcl::utf8::Length(GetEditText()))); }

// Tab is claimed under the same condition as in the grid, so that KeyDown gets it and can pass it
// on to move between cells.
bool TInplaceEdit::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  if (Key == VK_TAB) return grid_ && grid_->GetOptions().Contains(goTabs) && !Shift.Contains(ssAlt);
  return TCustomMaskEdit::WantsSpecialKey(Key, Shift);
}

// Shares the keys between grid and editor: keys that move between cells go to the grid, the others
// stay here once the grid's OnKeyDown has seen them. A Key of 0 means the key is used up.
void TInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
  if (!grid_) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    return;
  }
  // Clearing Key afterwards keeps the edit from acting on a key the grid has had.
  auto sendToParent = [&] {
    grid_->KeyDown(Key, Shift);
    Key = 0;
  };
  auto parentEvent = [&] {
    if (grid_->OnKeyDown) grid_->OnKeyDown(grid_, Key, Shift);
  };
  switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_ESCAPE: sendToParent(); break;
    case VK_INSERT:
      // Plain Insert belongs to the grid. Shift+Insert pastes, so it is dropped when the cell
      // cannot be modified; other combinations stay with the edit.
      if (Shift.Empty())
        sendToParent();
      else if (Shift == TShiftState{ssShift} && !grid_->CanEditModify())
        Key = 0;
      break;
    case VK_F2:
      parentEvent();
      // Key is tested again since the handler may have cleared it. The return keeps the handler
      // from being called a second time below.
      if (Key == VK_F2) {
        Deselect();
        return;
      }
      break;
    case VK_TAB:
      if (!Shift.Contains(ssAlt)) sendToParent();
      break;
    case VK_DELETE:
      // Ctrl+Delete is a key of the grid; the other forms delete text and need a cell that can be
      // modified.
      if (Shift.Contains(ssCtrl))
        sendToParent();
      else if (!grid_->CanEditModify())
        Key = 0;
      break;
    default: break;
  }
  if (Key != 0) {
    parentEvent();
    if (Key != 0) TCustomMaskEdit::KeyDown(Key, Shift);
  }
}

void TInplaceEdit::KeyPress(char32_t& Key) {
  if (!grid_) {
    TCustomMaskEdit::KeyPress(Key);
    return;
  }
  // The grid sees the character first and may clear it. TCustomGrid::KeyPress does so with Enter,
  // after switching the editor off or on.
  grid_->KeyPress(Key);
  // Characters below 32 are control codes, not text, so CanEditAcceptKey is not asked about them.
  if (Key >= 32 && !grid_->CanEditAcceptKey(Key)) Key = 0;
  switch (Key) {
    case 0: break;
    case U'\t':
    case 27: Key = 0; break;
    case U'\r': {
      int len = static_cast<int>(vcl::utf8::Length(GetEditText()));
      if (GetSelStart() == 0 && GetSelLength() == len)
        Deselect();
      else
        SelectAll();
      Key = 0;
      break;
    }
    default:
      // These change the text: Backspace (8), Ctrl+V (22), Ctrl+X (24) and printable characters.
      // Ctrl+C (3) is not among them, so text can be copied from a cell that cannot be modified.
      if ((Key == 8 || Key == 22 || Key == 24 || Key >= 32) && !grid_->CanEditModify()) Key = 0;
      break;
  }
  if (Key != 0) TCustomMaskEdit::KeyPress(Key);
}

// The editor covers the current cell, so a double click on it counts as one on the grid.
void TInplaceEdit::DblClick() {
  if (grid_) grid_->DblClick();
}

// ---------------------------------------------------------------- TCustomGrid::Area

// The grid's widget: a scroll area whose viewport the grid paints and whose
// scroll bars count cells.
class TCustomGrid::Area : public TVclWidget<QAbstractScrollArea> {
public:
  Area(TCustomGrid* grid, QWidget* parent) : TVclWidget<QAbstractScrollArea>(grid, parent) {
    // Nothing clears the viewport before Paint, which avoids flicker but obliges Paint and
    // DrawCell to cover the whole area; a spot left out keeps its old pixels.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (bool vertical : {false, true}) {
      QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
      QObject::connect(bar, &QScrollBar::valueChanged, this, [this, vertical](int v) {
        // UpdateScrollRange sets pushingScroll_ while it moves the bars itself. Without the test
        // each such change would come back as a scroll by the user.
        if (auto* g = static_cast<TCustomGrid*>(LinkedControl()); g && !g->pushingScroll_)
          RunGuarded(g, [&] { g->ScrollBarMoved(vertical, v); });
      });
    }
  }

  // Lays out viewport and scroll bars now, also while hidden.
  void Relayout() {
    // Qt delays the resize event of a hidden widget until it is shown. A made-up one with the
    // present size has the scroll area place its viewport at once.
    QResizeEvent e(size(), size());
    QAbstractScrollArea::event(&e);
  }

protected:
  bool viewportEvent(QEvent* e) override {
    auto* g = static_cast<TCustomGrid*>(LinkedControl());
    if (!g) return QAbstractScrollArea::viewportEvent(e);
    switch (e->type()) {
      case QEvent::Paint: g->TCustomControl::PaintWidget(viewport(), static_cast<QPaintEvent*>(e)); return true;
      case QEvent::Resize: {
        // The scroll area goes first, so that the grid computes its ranges from the finished
        // layout.
        bool r = QAbstractScrollArea::viewportEvent(e);
        RunGuarded(g, [&] { g->ViewportResized(); });
        return r;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        g->HandleWidgetEvent(viewport(), e);
        // Accepted whatever the grid made of it; an ignored mouse event would travel on to the
        // parent widget.
        e->accept();
        return true;
      case QEvent::ContextMenu:
        if (g->HandleWidgetEvent(viewport(), e)) return true;
        break;
      default: break;
    }
    return QAbstractScrollArea::viewportEvent(e);
  }
  // The grid moves by cells and repaints itself.
  void scrollContentsBy(int, int) override {}
  // Keys reach the grid through the layer; the scroll area neither scrolls
  // with them nor moves the focus.
  void keyPressEvent(QKeyEvent* e) override { e->accept(); }
  bool focusNextPrevChild(bool) override { return false; }
};

// ---------------------------------------------------------------- TCustomGrid

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  ControlStyle = {csCaptureMouse, csOpaque, csDoubleClicks};
  // colWidths_ holds exactly colCount_ entries at all times, since ColStep and the loops over
  // columns index it without a check.
  colWidths_.assign(colCount_, defaultColWidth_);
  SetBounds(0, 0, 320, 120);
  SetColor(clWindow);
  SetTabStop(true);
}

TCustomGrid::~TCustomGrid() = default;

QWidget* TCustomGrid::CreateWidget(QWidget* parentWidget) { return new Area(this, parentWidget); }

QWidget* TCustomGrid::ClientWidget() const { return widget_ ? static_cast<Area*>(widget_)->viewport() : nullptr; }

// Children sit in the viewport, so the rectangle from CellRect can be used directly as the
// editor's bounds.
QWidget* TCustomGrid::ChildParentWidget() const { return ClientWidget(); }

void TCustomGrid::SyncWidget() {
  TCustomControl::SyncWidget();
  auto* a = static_cast<Area*>(widget_);
  a->setFrameShape(borderStyle_ == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
  bool h = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  bool v = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
  a->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  a->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  a->horizontalScrollBar()->setTracking(options_.Contains(goThumbTracking));
  a->verticalScrollBar()->setTracking(options_.Contains(goThumbTracking));
  // The ranges come before the layout, because a bar shown as needed appears or vanishes by its
  // range.
  UpdateScrollRange();
  a->Relayout();
}

void TCustomGrid::PushGeometry() {
  TCustomControl::PushGeometry();
  // A hidden widget gets no resize event, and GetClientRect would go on answering the viewport's
  // old size.
  if (widget_ && !widget_->isVisible()) static_cast<Area*>(widget_)->Relayout();
}

// The viewport's area leaves out the frame and the visible scroll bars; before there is a widget
// the base class answers.
TRect TCustomGrid::GetClientRect() const {
  if (QWidget* vp = ClientWidget()) return TRect(0, 0, vp->width(), vp->height());
  return TCustomControl::GetClientRect();
}

void TCustomGrid::Invalidate() {
  if (QWidget* vp = ClientWidget()) vp->update();
}

// ---------------------------------------------------------------- sizes

int TCustomGrid::ColLine() const { return options_.Contains(goVertLine) ? gridLineWidth_ : 0; }
int TCustomGrid::RowLine() const { return options_.Contains(goHorzLine) ? gridLineWidth_ : 0; }
int TCustomGrid::ColStep(int c) const { return colWidths_[c] + ColLine(); }
// Rows share one height, so positions come from a multiplication. The result is a divisor in many
// places and is therefore at least 1.
int TCustomGrid::RowStep() const { return std::max(1, defaultRowHeight_ + RowLine()); }

int TCustomGrid::FullRowsPerPage() const {
  int ch = GetClientRect().Height();
  if (ch < defaultRowHeight_) return 0;
  return (ch - defaultRowHeight_) / RowStep() + 1;
}

void TCustomGrid::SetColCount(int v) {
  v = std::max(1, v);
  if (v == colCount_) return;
  int oldCols = colCount_;
  // Has to happen while the old columns still exist, because hiding the editor stores its text in
  // a cell that is about to go.
  if (inplaceCol_ >= v) HideEditor();
  colCount_ = v;
  colWidths_.resize(v, defaultColWidth_);
  current_.X = std::min(current_.X, v - 1);
  anchor_.X = std::min(anchor_.X, v - 1);
  // In row selection the anchor stays on the last column, so it follows the count when columns are
  // added too.
  if (options_.Contains(goRowSelect)) anchor_.X = v - 1;
  // Pulls the view back when fewer columns remain, so that the last one does not leave empty space
  // that earlier columns could fill.
  topLeft_.X = std::min(topLeft_.X, CalcMaxTopLeft({v - 1, rowCount_ - 1}).X);
  UpdateScrollRange();
  InvalidateGrid();
  SizeChanged(oldCols, rowCount_);
}

void TCustomGrid::SetRowCount(int v) {
  v = std::max(1, v);
  if (v == rowCount_) return;
  int oldRows = rowCount_;
  // As with columns, the editor's text is stored before its row disappears.
  if (inplaceRow_ >= v) HideEditor();
  rowCount_ = v;
  current_.Y = std::min(current_.Y, v - 1);
  anchor_.Y = std::min(anchor_.Y, v - 1);
  topLeft_.Y = std::min(topLeft_.Y, CalcMaxTopLeft({colCount_ - 1, v - 1}).Y);
  UpdateScrollRange();
  InvalidateGrid();
  SizeChanged(colCount_, oldRows);
}

void TCustomGrid::CellSizesChanged() {
  UpdateScrollRange();
  InvalidateGrid();
  // The current cell may have moved or changed size, and the editor has to follow it.
  UpdateEdit();
}

void TCustomGrid::SetDefaultColWidth(int v) {
  v = std::max(0, v);
  defaultColWidth_ = v;
  // Resets widths set for single columns too, even when the default stays the same.
  colWidths_.assign(colCount_, v);
  CellSizesChanged();
}

// An index outside the grid answers the default width here and is ignored by SetColWidths.
int TCustomGrid::GetColWidths(int ACol) const {
  if (ACol < 0 || ACol >= colCount_) return defaultColWidth_;
  return colWidths_[ACol];
}

void TCustomGrid::SetColWidths(int ACol, int v) {
  if (ACol < 0 || ACol >= colCount_) return;
  if (SetChanged(colWidths_[ACol], std::max(0, v))) CellSizesChanged();
}

void TCustomGrid::SetDefaultRowHeight(int v) {
  if (SetChanged(defaultRowHeight_, std::max(1, v))) CellSizesChanged();
}

void TCustomGrid::SetGridLineWidth(int v) {
  if (SetChanged(gridLineWidth_, std::max(0, v))) CellSizesChanged();
}

void TCustomGrid::SetOptions(TGridOptions v) {
  if (v == options_) return;
  // Selecting whole rows excludes editing, whatever goEditing says.
  bool editingOff = !v.Contains(goEditing) || v.Contains(goRowSelect);
  options_ = v;
  if (editingOff) HideEditor();
  // Moving to the same cell again spreads the selection over the row; the last argument leaves the
  // scroll position alone.
  if (v.Contains(goRowSelect)) MoveCurrent(current_.X, current_.Y, true, false);
  if (widget_) {
    auto* a = static_cast<Area*>(widget_);
    a->horizontalScrollBar()->setTracking(v.Contains(goThumbTracking));
    a->verticalScrollBar()->setTracking(v.Contains(goThumbTracking));
  }
  UpdateScrollRange();
  InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle v) {
  if (!SetChanged(scrollBars_, v)) return;
  if (widget_) SyncWidget();
}

void TCustomGrid::SetBorderStyle(TBorderStyle v) {
  if (!SetChanged(borderStyle_, v)) return;
  if (widget_) SyncWidget();
}

int TCustomGrid::GetVisibleColCount() const {
  int cw = GetClientRect().Width();
  int n = 0;
  int x = 0;
  for (int c = topLeft_.X; c < colCount_; ++c) {
    if (x + colWidths_[c] > cw) break;
    ++n;
    x += ColStep(c);
  }
  return std::max(1, n);
}

int TCustomGrid::GetVisibleRowCount() const {
  return std::max(1, std::min(FullRowsPerPage(), rowCount_ - topLeft_.Y));
}

// The smallest left column and top row from which Coord is still fully visible. With 4 rows to a
// page, row 19 gives 19 - 4 + 1 = 16. Columns differ in width, so they are added up from Coord
// leftwards until the next would not fit; a column wider than the client area gives itself.
TGridCoord TCustomGrid::CalcMaxTopLeft(const TGridCoord& Coord) const {
  TGridCoord r;
  r.Y = std::max(0, Coord.Y - std::max(1, FullRowsPerPage()) + 1);
  int cw = GetClientRect().Width();
  int left = std::clamp(Coord.X, 0, colCount_ - 1);
  int sum = colWidths_[left];
  while (left > 0 && sum + ColStep(left - 1) <= cw) {
    sum += ColStep(left - 1);
    --left;
  }
  r.X = left;
  return r;
}

// current_ and anchor_ are opposite corners in either order, so they are sorted here. Row
// selection ignores their columns.
TGridRect TCustomGrid::GetSelection() const {
  TGridRect r;
  r.Top = std::min(current_.Y, anchor_.Y);
  r.Bottom = std::max(current_.Y, anchor_.Y);
  if (options_.Contains(goRowSelect)) {
    r.Left = 0;
    r.Right = colCount_ - 1;
  } else {
    r.Left = std::min(current_.X, anchor_.X);
    r.Right = std::max(current_.X, anchor_.X);
  }
  return r;
}

// ---------------------------------------------------------------- geometry

TRect TCustomGrid::BoxRect(int ALeft, int ATop, int ARight, int ABottom) const {
  // The pixels of a block of cells, without the grid line after its last column and row. The block
  // is first cut to the cells from topLeft_ on; the result is empty when nothing of it is in view.
  if (ALeft > ARight) std::swap(ALeft, ARight);
  if (ATop > ABottom) std::swap(ATop, ABottom);
  TRect client = GetClientRect();
  int l = std::max(ALeft, topLeft_.X);
  int r = std::min(ARight, colCount_ - 1);
  int t = std::max(ATop, topLeft_.Y);
  int b = std::min(ABottom, rowCount_ - 1);
  if (l > r || t > b) return TRect();
  int x = 0;
  for (int c = topLeft_.X; c < l; ++c) {
    x += ColStep(c);
    if (x >= client.Width()) return TRect();
  }
  int x0 = x;
  int x1 = x0;
  for (int c = l; c <= r; ++c) {
    // Stops at the first column outside the client area; one that is partly visible keeps its full
    // width, so x1 can lie beyond the edge.
    if (c > l && x >= client.Width()) break;
    x1 = x + colWidths_[c];
    x += ColStep(c);
  }
  int step = RowStep();
  // Computed in 64 bits, since a distant row times the step may not fit an int.
  long long y0 = static_cast<long long>(t - topLeft_.Y) * step;
  if (y0 >= client.Height()) return TRect();
  // The last row of which at least one pixel shows. Limiting b to it also keeps y1 within an int.
  // With step 25 and 101 pixels, 100 / 25 = 4, the fifth row.
  int lastShown = topLeft_.Y + std::max(0, client.Height() - 1) / step;
  b = std::min(b, lastShown);
  int y1 = (b - topLeft_.Y) * step + defaultRowHeight_;
  return TRect(x0, static_cast<int>(y0), x1, y1);
}

// Empty for a cell outside the grid or scrolled out of view; that is the sign by which
// InternalMove hides the editor.
TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  if (ACol < 0 || ARow < 0 || ACol >= colCount_ || ARow >= rowCount_) return TRect();
  return BoxRect(ACol, ARow, ACol, ARow);
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
  TGridCoord r{-1, -1};
  if (X >= 0) {
    int line = 0;
    for (int c = topLeft_.X; c < colCount_; ++c) {
      line += ColStep(c);
      if (X < line) {
        r.X = c;
        break;
      }
    }
  }
  if (Y >= 0) {
    long long row = topLeft_.Y + Y / RowStep();
    if (row < rowCount_) r.Y = static_cast<int>(row);
  }
  return r;
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  TGridCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

// ---------------------------------------------------------------- invalidation

void TCustomGrid::InvalidateRect(const TGridRect& ARect) {
  QWidget* vp = ClientWidget();
  if (!vp) return;
  TRect r = BoxRect(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
  if (r.IsEmpty()) return;
  // BoxRect leaves out the last grid lines, which have to be repainted with the cells.
  r.Right += ColLine();
  r.Bottom += RowLine();
  InvalidateClientRect(r);
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateRect({ACol, ARow, ACol, ARow}); }

void TCustomGrid::InvalidateCol(int ACol) {
  // The visible count covers whole rows, so the range goes further to reach a row cut off at the
  // bottom; BoxRect drops what lies outside.
  InvalidateRect({ACol, topLeft_.Y, ACol, topLeft_.Y + GetVisibleRowCount() + 1});
}

void TCustomGrid::InvalidateRow(int ARow) {
  InvalidateRect({topLeft_.X, ARow, topLeft_.X + GetVisibleColCount() + 1, ARow});
}

void TCustomGrid::InvalidateGrid() { Invalidate(); }

void TCustomGrid::InvalidateClientRect(const TRect& r) {
  if (QWidget* vp = ClientWidget(); vp && !r.IsEmpty()) vp->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

// Forgets the edited cell, so UpdateEdit takes the editor for one of another cell and loads the
// contents again. The text typed so far is dropped, as HideEdit stores nothing at -1.
void TCustomGrid::InvalidateEditor() {
  inplaceCol_ = -1;
  inplaceRow_ = -1;
  UpdateEdit();
}

// ---------------------------------------------------------------- painting

void TCustomGrid::Paint() {
  // Draws the grid lines, then the cells that meet the clip area, then the background right of and
  // below the cells.
  TCanvas* canvas = GetCanvas();
  TRect clip = canvas->GetClipRect();
  TRect client = GetClientRect();
  int cw = client.Right;
  int ch = client.Bottom;
  int step = RowStep();
  int h = defaultRowHeight_;

  struct Column {
    int col, x;
  };
  std::vector<Column> cols;
  int x = 0;
  for (int c = topLeft_.X; c < colCount_ && x < cw; ++c) {
    cols.push_back({c, x});
    x += ColStep(c);
  }
  int gridRight = std::min(x, cw);
  // Rounds up to include a row cut off at the bottom: 101 pixels at step 25 give 125 / 25 = 5.
  long long rowsShown = std::min<long long>(rowCount_ - topLeft_.Y, (ch + step - 1) / step);
  int gridBottom = static_cast<int>(std::min<long long>(ch, rowsShown * step));

  int firstRow = topLeft_.Y + std::max(0, clip.Top) / step;
  int lastRow = topLeft_.Y + static_cast<int>(rowsShown) - 1;
  // Rows below the clip area are left out, which keeps repainting a single cell cheap.
  if (clip.Bottom < gridBottom) lastRow = std::min(lastRow, topLeft_.Y + std::max(0, clip.Bottom - 1) / step);

  int cl = ColLine();
  int rl = RowLine();
  if ((cl > 0 || rl > 0) && !cols.empty()) {
    canvas->GetBrush()->SetStyle(bsSolid);
    // Silver lines would vanish on a silver grid, so gray is used there. ColorToRGB lets system
    // colours take part in the comparison.
    canvas->GetBrush()->SetColor(ColorToRGB(GetColor()) == clSilver ? clGray : clSilver);
    if (cl > 0)
      for (const Column& c : cols) canvas->FillRect(TRect(c.x + colWidths_[c.col], 0, c.x + ColStep(c.col), gridBottom));
    if (rl > 0)
      for (int r = firstRow; r <= lastRow; ++r) {
        int y = (r - topLeft_.Y) * step + h;
        canvas->FillRect(TRect(0, y, gridRight, y + rl));
      }
  }

  TGridRect sel = GetSelection();
  // Stays true while the in-place editor has the keyboard, since the grid remains the active
  // control.
  bool focused = IsActiveControl();
  for (int r = firstRow; r <= lastRow; ++r) {
    int y = (r - topLeft_.Y) * step;
    for (const Column& c : cols) {
      TRect where(c.x, y, c.x + colWidths_[c.col], y + h);
      if (!RectsMeet(where, clip)) continue;
      TGridDrawState state;
      if (c.col >= sel.Left && c.col <= sel.Right && r >= sel.Top && r <= sel.Bottom) state << gdSelected;
      if (focused && r == current_.Y && c.col == current_.X) state << gdFocused;
      DrawCell(c.col, r, where, state);
    }
  }

  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  // Nobody else paints the space outside the cells, as the viewport is not cleared beforehand.
  if (gridRight < cw) canvas->FillRect(TRect(gridRight, 0, cw, gridBottom));
  if (gridBottom < ch) canvas->FillRect(TRect(0, gridBottom, cw, ch));
}

// Hook for the contents of a cell. ARect excludes the grid lines; an override has to fill all of
// it, background included.
void TCustomGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  (void)ACol;
  (void)ARow;
  (void)ARect;
  (void)AState;
}

// ---------------------------------------------------------------- hooks

bool TCustomGrid::SelectCell(int ACol, int ARow) {
  (void)ACol;
  (void)ARow;
  // False from an override refuses the move, and MoveCurrent then leaves everything as it was.
  return true;
}

void TCustomGrid::TopLeftChanged() {
  // Keeps the editor on its cell while the grid scrolls; once the cell is out of view, the empty
  // rectangle hides it.
  if (editorMode_ && inplaceEdit_) inplaceEdit_->UpdateLoc(CellRect(current_.X, current_.Y));
}

void TCustomGrid::SizeChanged(int OldColCount, int OldRowCount) {
  (void)OldColCount;
  (void)OldRowCount;
}

bool TCustomGrid::CanEditShow() {
  // editorMode_ says that editing is wanted, which is not enough: options, widget and focus must
  // allow it as well. The mode can therefore be on with no editor in sight.
  return options_.Contains(goEditing) && !options_.Contains(goRowSelect) && editorMode_ && widget_ &&
         IsActiveControl();
}

// Called by UpdateEdit when an editor is first needed; an override may supply a derived one. The
// grid is its owner.
TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

std::string TCustomGrid::GetEditText(int ACol, int ARow) {
  (void)ACol;
  (void)ARow;
  return "";
}

// Receives the edited text from HideEdit. An exception thrown here reaches the caller after the
// editor has been hidden.
void TCustomGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
  (void)ACol;
  (void)ARow;
  (void)Value;
}

std::string TCustomGrid::GetEditMask(int ACol, int ARow) {
  (void)ACol;
  (void)ARow;
  return "";
}

// An override answers the greatest text length, or -1 for a cell that cannot be modified.
int TCustomGrid::GetEditLimit() { return 0; }

bool TCustomGrid::CanEditAcceptKey(char32_t Key) {
  (void)Key;
  return true;
}

bool TCustomGrid::CanGridAcceptKey(WORD Key, TShiftState Shift) {
  (void)Key;
  (void)Shift;
  return true;
}

bool TCustomGrid::IsActiveControl() const {
  // Without a form Qt's focus decides, and a focused child such as the editor counts as the grid.
  if (TCustomForm* form = GetParentForm(this)) return form->GetActiveControl() == this;
  QWidget* f = QApplication::focusWidget();
  return f && widget_ && (f == widget_ || widget_->isAncestorOf(f));
}

// ---------------------------------------------------------------- current cell and scrolling

void TCustomGrid::Restrict(TGridCoord& c, int maxX, int maxY) const {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  c.X = std::clamp(c.X, 0, std::max(0, maxX));
  c.Y = std::clamp(c.Y, 0, std::max(0, maxY));
}

void TCustomGrid::SetCol(int v) {
  if (v != current_.X) FocusCell(v, current_.Y, true);
}

void TCustomGrid::SetRow(int v) {
  if (v != current_.Y) FocusCell(current_.X, v, true);
}

void TCustomGrid::SetLeftCol(int v) {
  // Any column may become the left one, even past the point where the last column is fully
  // visible; UpdateScrollRange widens the bar's range for that.
  v = std::clamp(v, 0, colCount_ - 1);
  if (v != topLeft_.X) MoveTopLeft(v, topLeft_.Y);
}

void TCustomGrid::SetTopRow(int v) {
  v = std::clamp(v, 0, rowCount_ - 1);
  if (v != topLeft_.Y) MoveTopLeft(topLeft_.X, v);
}

void TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
  MoveCurrent(ACol, ARow, MoveAnchor, Show);
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
  if (ACol < 0 || ARow < 0 || ACol >= colCount_ || ARow >= rowCount_)
    throw EInvalidGridOperation("Grid index out of range");
  // Asked before anything changes, so a refusal needs no undoing.
  if (!SelectCell(ACol, ARow)) return;
  TGridRect oldSel = GetSelection();
  current_ = {ACol, ARow};
  // current_ is already the new cell, but the text still goes to the right one, because HideEdit
  // goes by inplaceCol_ and inplaceRow_.
  HideEditor();
  if (MoveAnchor) {
    anchor_ = current_;
    if (options_.Contains(goRowSelect)) anchor_.X = colCount_ - 1;
  }
  // In row selection the two corners span the row: in a grid of five columns, choosing column 2
  // sets anchor_.X to 4 and current_.X to 0.
  if (options_.Contains(goRowSelect)) current_.X = 0;
  if (Show) ClampInView(current_);
  SelectionMoved(oldSel);
}

void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
  MoveCurrent(ACol, ARow, MoveAnchor, true);
  UpdateEdit();
  Click();
}

void TCustomGrid::SelectionMoved(const TGridRect& OldSel) {
  // The old cells lose their highlight and the new ones gain it, so both areas are repainted.
  InvalidateRect(OldSel);
  InvalidateRect(GetSelection());
}

void TCustomGrid::ClampInView(const TGridCoord& Coord) {
  int cw = GetClientRect().Width();
  // Stays one before the left column when even that one does not fit. A current column this wide
  // then counts as hidden, CalcMaxTopLeft answers the column itself, and MoveTopLeft finds nothing
  // to change.
  int lastCol = topLeft_.X - 1;
  for (int c = topLeft_.X, x = 0; c < colCount_; ++c) {
    if (x + colWidths_[c] > cw) break;
    lastCol = c;
    x += ColStep(c);
  }
  int lastRow = topLeft_.Y + FullRowsPerPage() - 1;
  if (Coord.X >= topLeft_.X && Coord.X <= lastCol && Coord.Y >= topLeft_.Y && Coord.Y <= lastRow) return;
  TGridCoord max = CalcMaxTopLeft(Coord);
  TGridCoord tl = topLeft_;
  // Scrolls just as far as needed, each axis by itself. A cell before the view becomes its first;
  // one behind it becomes its last: with top row 0 and 4 rows to a page, row 6 gives top row 3.
  if (Coord.X < topLeft_.X)
    tl.X = Coord.X;
  else if (Coord.X > lastCol)
    tl.X = max.X;
  if (Coord.Y < topLeft_.Y)
    tl.Y = Coord.Y;
  else if (Coord.Y > lastRow)
    tl.Y = max.Y;
  MoveTopLeft(tl.X, tl.Y);
}

// Does not check its arguments; the callers limit them to existing cells. The comparison also ends
// the chain when a scroll bar reports the position the grid already has.
void TCustomGrid::MoveTopLeft(int ALeft, int ATop) {
  if (ALeft == topLeft_.X && ATop == topLeft_.Y) return;
  topLeft_ = {ALeft, ATop};
  UpdateScrollRange();
  Invalidate();
  TopLeftChanged();
}

void TCustomGrid::UpdateScrollRange() {
  auto* a = static_cast<Area*>(widget_);
  if (!a) return;
  // The old value is put back at the end, so a nested call does not lift the guard of the outer
  // one.
  bool old = pushingScroll_;
  pushingScroll_ = true;
  TGridCoord max = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1});
  QScrollBar* v = a->verticalScrollBar();
  // The range reaches at least to topLeft_, or setValue would cut the position. With 20 rows and 4
  // to a page the maximum is 16, but a top row set to 18 gives the range 0 to 18.
  v->setRange(0, std::max(max.Y, topLeft_.Y));
  v->setSingleStep(1);
  v->setPageStep(std::max(1, FullRowsPerPage()));
  v->setValue(topLeft_.Y);
  QScrollBar* h = a->horizontalScrollBar();
  h->setRange(0, std::max(max.X, topLeft_.X));
  h->setSingleStep(1);
  h->setPageStep(std::max(1, GetVisibleColCount()));
  h->setValue(topLeft_.X);
  pushingScroll_ = old;
}

void TCustomGrid::ScrollBarMoved(bool vertical, int value) {
  if (vertical)
    MoveTopLeft(topLeft_.X, std::clamp(value, 0, rowCount_ - 1));
  else
    MoveTopLeft(std::clamp(value, 0, colCount_ - 1), topLeft_.Y);
}

void TCustomGrid::ViewportResized() {
  UpdateScrollRange();
  Invalidate();
}

void TCustomGrid::Resize() {
  TCustomControl::Resize();
  UpdateScrollRange();
}

void TCustomGrid::FontChanged() {
  TCustomControl::FontChanged();
  Invalidate();
}

// ---------------------------------------------------------------- editor

void TCustomGrid::SetEditorMode(bool v) {
  if (!v) {
    HideEditor();
    return;
  }
  ShowEditor();
  // UpdateEdit selects the whole text it loads; here the caret goes to the end instead, so typing
  // adds to the text.
  if (inplaceEdit_) inplaceEdit_->Deselect();
}

void TCustomGrid::ShowEditor() {
  editorMode_ = true;
  UpdateEdit();
}

void TCustomGrid::HideEditor() {
  editorMode_ = false;
  HideEdit();
}

void TCustomGrid::ShowEditorChar(char32_t Ch) {
  ShowEditor();
  // If the editor could not be shown, the character is dropped.
  if (!inplaceEdit_ || !inplaceEdit_->GetVisible() || !inplaceEdit_->Widget()) return;
  // The character goes to the editor as typed there, before any later key.
  QString text = QString::fromStdU32String(std::u32string(1, Ch));
  // Backspace is recognised by its key code; for other characters the event's text is enough. A
  // freshly loaded editor has all its text selected, so the character replaces it.
  int key = Ch == 8 ? Qt::Key_Backspace : 0;
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(inplaceEdit_->Widget(), &e);
}

void TCustomGrid::UpdateEdit() {
  if (!CanEditShow()) return;
  auto updateEditor = [this] {
    inplaceCol_ = current_.X;
    inplaceRow_ = current_.Y;
    inplaceEdit_->UpdateContents();
    canEditModify_ = inplaceEdit_->editLimit_ != -1;
    inplaceEdit_->SelectAll();
  };
  if (!inplaceEdit_) {
    inplaceEdit_ = CreateEditor();
    inplaceEdit_->SetGrid(this);
    inplaceEdit_->SetParent(this);
    updateEditor();
  } else if (current_.X != inplaceCol_ || current_.Y != inplaceRow_) {
    // Stores the text of the cell edited before; updateEditor would overwrite both the text and
    // its position.
    HideEdit();
    updateEditor();
  }
  // Asked again because the hooks called in between may have moved the focus or ended editing.
  if (CanEditShow()) inplaceEdit_->Move(CellRect(current_.X, current_.Y));
}

// Stores the text and hides the editor but leaves editorMode_ alone, so UpdateEdit can bring it
// back; HideEditor ends the mode as well.
void TCustomGrid::HideEdit() {
  if (!inplaceEdit_) return;
  try {
    if (inplaceCol_ != -1 && inplaceRow_ != -1) SetEditText(inplaceCol_, inplaceRow_, inplaceEdit_->GetText());
  } catch (...) {
    // The position is cleared even when storing fails. Otherwise the next call would try the same
    // refused text again.
    inplaceCol_ = -1;
    inplaceRow_ = -1;
    inplaceEdit_->Hide();
    throw;
  }
  // Cleared before Hide, which moves the focus: a call that comes back here through a focus change
  // then stores nothing twice.
  inplaceCol_ = -1;
  inplaceRow_ = -1;
  inplaceEdit_->Hide();
}

// ---------------------------------------------------------------- keys

bool TCustomGrid::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  // Without goTabs the key is left for moving between the form's controls.
  if (Key == VK_TAB) return options_.Contains(goTabs) && !Shift.Contains(ssAlt);
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

bool TCustomGrid::WMChar(char32_t& Key) {
  // Typing in the grid opens the editor with that character. Enter (13) is below 32 and goes on to
  // KeyPress, which switches the editor.
  if (options_.Contains(goEditing) && (Key == 8 || Key >= 32)) {
    ShowEditorChar(Key);
    return true;
  }
  return TCustomControl::WMChar(Key);
}

void TCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // A refused key becomes 0, which matches no case below, so nothing moves.
  if (!CanGridAcceptKey(Key, Shift)) Key = 0;
  TGridCoord cur = current_;
  TGridCoord tl = topLeft_;
  int fullCols = 0;
  {
    int cw = GetClientRect().Width();
    for (int c = topLeft_.X, x = 0; c < colCount_ && x + colWidths_[c] <= cw; x += ColStep(c), ++c) ++fullCols;
  }
  // A page is one less than what is visible, so that one column stays in view for orientation:
  // three full columns move by two.
  int pageWidth = std::max(1, fullCols - 1);
  int pageHeight = std::max(1, FullRowsPerPage() - 1);
  bool rowSelect = options_.Contains(goRowSelect);
  if (Shift.Contains(ssCtrl)) {
    switch (Key) {
      // With Ctrl, up and down scroll the view and leave the current cell where it is.
      case VK_UP: --tl.Y; break;
      case VK_DOWN: ++tl.Y; break;
      case VK_LEFT:
        if (!rowSelect) {
          cur.X -= pageWidth;
          tl.X -= pageWidth;
        }
        break;
      case VK_RIGHT:
        if (!rowSelect) {
          cur.X += pageWidth;
          tl.X += pageWidth;
        }
        break;
      case VK_PRIOR: cur.Y = topLeft_.Y; break;
      case VK_NEXT: cur.Y = topLeft_.Y + std::max(1, FullRowsPerPage()) - 1; break;
      case VK_HOME: cur = {0, 0}; break;
      case VK_END: cur = {colCount_ - 1, rowCount_ - 1}; break;
      default: break;
    }
  } else {
    switch (Key) {
      case VK_UP: --cur.Y; break;
      case VK_DOWN: ++cur.Y; break;
      case VK_LEFT:
        // In row selection there is no column to move to, so left and right scroll sideways.
        if (rowSelect)
          --tl.X;
        else
          --cur.X;
        break;
      case VK_RIGHT:
        if (rowSelect)
          ++tl.X;
        else
          ++cur.X;
        break;
      case VK_NEXT:
        cur.Y += pageHeight;
        tl.Y += pageHeight;
        break;
      case VK_PRIOR:
        cur.Y -= pageHeight;
        tl.Y -= pageHeight;
        break;
      case VK_HOME:
        if (rowSelect)
          cur.Y = 0;
        else
          cur.X = 0;
        break;
      case VK_END:
        if (rowSelect)
          cur.Y = rowCount_ - 1;
        else
          cur.X = colCount_ - 1;
        break;
      case VK_TAB:
        if (Shift.Contains(ssAlt)) break;
        if (Shift.Contains(ssShift)) {
          // Tab runs through the cells row by row and wraps at the ends: Shift+Tab in the first
          // cell goes to the last column of the last row.
          if (--cur.X < 0) {
            cur.X = colCount_ - 1;
            if (--cur.Y < 0) cur.Y = rowCount_ - 1;
          }
          // Here Shift gives the direction. Left in the set, it would keep the anchor below and
          // extend the selection.
          Shift = TShiftState();
        } else if (++cur.X >= colCount_) {
          cur.X = 0;
          if (++cur.Y >= rowCount_) cur.Y = 0;
        }
        break;
      case VK_F2: SetEditorMode(true); break;
      default: break;
    }
  }
  // The view is scrolled before the cell moves, so the check in FocusCell starts from the new
  // position and rarely has to scroll again.
  TGridCoord maxTl = CalcMaxTopLeft({colCount_ - 1, rowCount_ - 1});
  Restrict(tl, maxTl.X, maxTl.Y);
  if (tl.X != topLeft_.X || tl.Y != topLeft_.Y) MoveTopLeft(tl.X, tl.Y);
  // Steps past the edge are cut back, so an arrow key at the border leaves cur equal to current_
  // and raises no Click.
  Restrict(cur, colCount_ - 1, rowCount_ - 1);
  if (cur.X != current_.X || cur.Y != current_.Y) FocusCell(cur.X, cur.Y, !Shift.Contains(ssShift));
}

void TCustomGrid::KeyPress(char32_t& Key) {
  TCustomControl::KeyPress(Key);
  if (Key == U'\r') {
    if (editorMode_)
      HideEditor();
    else
      ShowEditor();
    Key = 0;
  }
}

// ---------------------------------------------------------------- mouse and focus

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The text is stored before the focus or the current cell changes. editorMode_ stays on for
  // UpdateEdit.
  HideEdit();
  if (CanFocus()) {
    SetFocus();
    // The focus may have been refused or moved on by a handler; the press then selects nothing,
    // and the mouse is released.
    if (!IsActiveControl()) {
      SetMouseCapture(false);
      return;
    }
  }
  // The layer has called DblClick already for the second press of a double click.
  if (Button == mbLeft && !Shift.Contains(ssDouble)) {
    TGridCoord hit = MouseCoord(X, Y);
    if (hit.X >= 0 && hit.Y >= 0) {
      if (options_.Contains(goEditing)) {
        // A click on the current cell opens the editor, one on another cell first makes that cell
        // current.
        if (hit == current_) {
          ShowEditor();
        } else {
          MoveCurrent(hit.X, hit.Y, true, true);
          UpdateEdit();
        }
        Click();
      } else {
        // Without goEditing the button can be held to move on over the cells; Click then waits for
        // MouseUp.
        gridState_ = gsSelecting;
        MoveCurrent(hit.X, hit.Y, true, true);
      }
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
  if (gridState_ == gsSelecting) {
    TGridCoord hit = MouseCoord(X, Y);
    // The anchor moves along, so dragging carries the selection with it instead of extending it.
    // Staying on the same cell does not ask SelectCell again.
    if (hit.X >= 0 && hit.Y >= 0 && !(hit == current_)) MoveCurrent(hit.X, hit.Y, true, true);
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The drag ends even when a handler below throws; otherwise later mouse moves would go on
  // selecting.
  Finally done{[this] { gridState_ = gsNormal; }};
  if (gridState_ == gsSelecting) {
    // Takes in the point of release, which may lie on another cell than the last move.
    MouseMove(Shift, X, Y);
    UpdateEdit();
    Click();
  } else {
    // Brings back an editor that MouseDown has hidden, for example after a right click during
    // editing.
    UpdateEdit();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomGrid::DoEnter() {
  TCustomControl::DoEnter();
  // The focused cell is drawn differently in an active grid, so the selection is repainted here
  // and in DoExit.
  InvalidateRect(GetSelection());
  UpdateEdit();
}

void TCustomGrid::DoExit() {
  TCustomControl::DoExit();
  // Leaving the grid stores the edited text and ends the editing mode.
  HideEditor();
  InvalidateRect(GetSelection());
}
