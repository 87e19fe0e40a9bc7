/*
 * Paints the rows of an open drop-down list and the text of the closed box through one shared
 * canvas, so the list's delegate and the widget's own painting both end in PaintListItem and
 * DrawItem. Opening the list can widen the control to its longest item; closing restores the width
 * and posts a message that later fires OnCloseUp. While the list is closed, mouse moves over a
 * selected text too wide for the box borrow the hint settings and the mouse capture, and
 * EndLongTextHint gives them back. An event filter on the box and its list passes in keys and
 * leave events.
 */
#include "controls/Trvcbox.h"

#include "vcl/ui/Forms.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

// Paints the items of the open list through the control.
class TRVComboItemDelegate : public QStyledItemDelegate {
public:
  TRVComboItemDelegate(TTRVComboBox* box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QRect q = option.rect;
    // QRect's right() and bottom() name the last pixel inside, while TRect's edges lie one past
    // it. A row at left 0 and 100 wide has right() 99 and becomes Right 100.
    TRect r(q.left(), q.top(), q.right() + 1, q.bottom() + 1);
    bool selected = option.state & QStyle::State_Selected;
    Application->Guard(box_, [&] { box_->PaintListItem(*painter, r, index.row(), selected); });
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The width stays the style's, but the height is the fixed one, so the rows add up to the
    // itemHeight_ * rows that TRVAdjustDropDown reserves.
    return QSize(s.width(), box_->GetItemHeight());
  }

private:
  TTRVComboBox* box_;
};

// Keys while the list is open (they go to the list, not through the window's
// key path) and the mouse leaving the control.
class TRVComboEventFilter : public QObject {
public:
  TRVComboEventFilter(TTRVComboBox* box, QObject* parent) : QObject(parent), box_(box) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && box_->GetDroppedDown()) {
      auto* ke = static_cast<QKeyEvent*>(e);
      WORD key = VirtualKeyOfQtKey(ke->key(), ke->modifiers());
      bool consumed = false;
      if (key) Application->Guard(box_, [&] { consumed = box_->DoKeyDown(key, ShiftStateOfModifiers(ke->modifiers())); });
      // Returning true keeps the list from acting on the key as well. A key without a virtual code
      // leaves consumed false and goes on to the list.
      if (consumed) return true;
    } else if (e->type() == QEvent::Leave && box_->longTextHintActive_) {
      // The capture would report this move outside the control.
      Application->Guard(box_, [&] { box_->MouseMove(TShiftState(), -1, -1); });
    }
    return QObject::eventFilter(watched, e);
  }

private:
  TTRVComboBox* box_;
};

TTRVComboBox::TTRVComboBox(TComponent* AOwner) : TCustomComboBox(AOwner), canvas_(std::make_unique<TCanvas>()) {
  SetStyle(csDropDownList);
}

TTRVComboBox::~TTRVComboBox() {
  // The application's hint pause is not left changed by a control that goes away.
  if (longTextHintActive_ && Application) Application->SetHintHidePause(savedHintHidePause_);
}

void TTRVComboBox::SetItemHeight(int v) {
  if (v < 1) return;
  itemHeight_ = v;
  // A new layout makes the view ask the delegate's sizeHint again. Without a widget the cast
  // yields null, and the new height is picked up when the list is first laid out.
  if (auto* c = dynamic_cast<QComboBox*>(widget_)) c->view()->doItemsLayout();
}

AnsiString TTRVComboBox::GetTRVText() const {
  int i = GetItemIndex();
  if (i < 0 || i >= GetItems()->GetCount()) return "";
  return GetItems()->Get(i);
}

void TTRVComboBox::SetTRVText(const AnsiString& Value) {
  AnsiString key = AnsiUpperCase(Trim(Value));
  int exact = -1;
  int loose = -1;
  TStrings* items = GetItems();
  for (int i = 0; i < items->GetCount(); ++i) {
    AnsiString s = items->Get(i);
    // Both ranks are collected in one pass and exact wins wherever it stands. With items "abc "
    // and "ABC", the value "ABC" gives loose 0 and exact 1 and selects item 1; the value " abc"
    // has no exact match and selects item 0.
    if (exact < 0 && s == Value) exact = i;
    if (loose < 0 && AnsiUpperCase(Trim(s)) == key) loose = i;
  }
  if (exact >= 0)
    SetItemIndex(exact);
  else if (loose >= 0)
    SetItemIndex(loose);
}

void TTRVComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  (void)State;
  TCanvas* canvas = canvas_.get();
  canvas->FillRect(Rect);
  bool grayed = false;
  if (OnIsItemGrayed) {
    try {
      OnIsItemGrayed(this, Index, grayed);
    } catch (...) {
      // The handler may have set the flag before it raised, so it is put back and the item is
      // painted as a normal one.
      grayed = false;
    }
  }
  // This comes after PaintListItem has chosen the font colour, so gray wins over the highlight's
  // text colour.
  if (grayed) canvas->GetFont()->SetColor(clGrayText);
  if (Index >= 0 && Index < GetItems()->GetCount()) canvas->TextOut(Rect.Left + 2, Rect.Top, GetItems()->Get(Index));
}

void TTRVComboBox::PaintListItem(QPainter& painter, const TRect& r, int Index, bool Selected) {
  canvas_->BeginPaint(&painter, r);
  try {
    // The canvas is shared by all items and DrawItem may have left it with the gray colour, so the
    // font is set anew for each one.
    canvas_->SetFont(GetFont());
    canvas_->GetBrush()->SetStyle(bsSolid);
    canvas_->GetBrush()->SetColor(Selected ? clHighlight : GetColor());
    if (Selected) canvas_->GetFont()->SetColor(clHighlightText);
    TOwnerDrawState state;
    if (Selected) state << odSelected;
    DrawItem(Index, r, state);
  } catch (...) {
    // BeginPaint and EndPaint must stay paired even when drawing raises, because the canvas
    // outlives this painter.
    canvas_->EndPaint();
    throw;
  }
  canvas_->EndPaint();
}

bool TTRVComboBox::PaintWidget(QWidget* w, QPaintEvent* e) {
  auto* c = dynamic_cast<QComboBox*>(w);
  if (!c || w != widget_) return TCustomComboBox::PaintWidget(w, e);
  QStylePainter p(c);
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  // initFrom fills in the general state of a widget, not the fields of a combo box, so these are
  // set by hand.
  opt.editable = false;
  opt.frame = true;
  opt.subControls = QStyle::SC_All;
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  // The edit field is the part the style leaves for the text, so the item's background does not
  // cover the frame or the drop button.
  QRect f = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  int i = GetItemIndex();
  if (i >= 0 && i < GetItems()->GetCount()) {
    TRect r(f.left(), f.top(), f.right() + 1, f.bottom() + 1);
    Application->Guard(this, [&] { PaintListItem(p, r, i, c->hasFocus()); });
  }
  return true;
}

void TTRVComboBox::TRVAdjustDropDown() {
  if (!showLongTextAsHint_) return;
  widthBeforeDropDown_ = GetWidth();
  int extra = 8;
  int rows = GetItems()->GetCount();
  if (GetDropDownCount() < rows) {
    rows = GetDropDownCount();
    // With more items than visible rows a scroll bar takes part of the list, so its width is added
    // to what each text needs.
    extra += GetSystemMetrics(SM_CXVSCROLL);
  }
  if (rows < 1) rows = 1;
  int totalHeight = itemHeight_ * rows + GetHeight() + 2;
  int limit = Screen->GetWidth() - ClientToScreen(TPoint(0, 0)).X;
  // Near the right edge of the screen the space left can be less than the control itself, which
  // must not shrink. At X 1850 on a 1920 wide screen the limit of 70 is raised to a control width
  // of 100.
  if (limit < widthBeforeDropDown_) limit = widthBeforeDropDown_;
  int newWidth = widthBeforeDropDown_;
  if (GetItems()->GetCount() > 0) {
    TCanvas measure;
    measure.SetFont(GetFont());
    for (int i = 0; i < GetItems()->GetCount(); ++i)
      newWidth = std::max(newWidth, measure.TextWidth(GetItems()->Get(i)) + extra);
  }
  // For a control 100 wide at X 1800 on a 1920 wide screen, a 200 wide text asks for 208 and gets
  // 120.
  newWidth = std::min(newWidth, limit);
  dropDownExtent_ = TSize(newWidth, totalHeight);
  // The open list takes the control's width; the control keeps its place.
  SetBounds(GetLeft(), GetTop(), newWidth, GetHeight());
  if (auto* c = dynamic_cast<QComboBox*>(widget_)) c->view()->setMinimumHeight(itemHeight_ * rows);
}

void TTRVComboBox::TRVAdjustCloseUp() {
  if (!showLongTextAsHint_) return;
  SetBounds(GetLeft(), GetTop(), widthBeforeDropDown_, GetHeight());
}

void TTRVComboBox::DropDown() {
  TCustomComboBox::DropDown();
  if (showLongTextAsHint_) TRVAdjustDropDown();
}

void TTRVComboBox::CloseUp() {
  TCustomComboBox::CloseUp();
  TRVAdjustCloseUp();
  // The message is posted after the width is restored, so OnCloseUp runs later, from Dispatch, and
  // finds the control at its normal size.
  PostMessage(this, WM_USER_TRVCOMBOCLOSEUP, 0, 0);
}

void TTRVComboBox::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_USER_TRVCOMBOCLOSEUP) {
    if (OnCloseUp) OnCloseUp(this);
    return;
  }
  TCustomComboBox::Dispatch(Message);
}

void TTRVComboBox::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomComboBox::KeyDown(Key, Shift);
  switch (Key) {
    case VK_LEFT:
      SetDroppedDown(false);
      Key = 0;
      break;
    case VK_RIGHT:
      SetDroppedDown(true);
      Key = 0;
      break;
    case VK_UP:
    case VK_DOWN:
      // With the list closed, Up and Down are swallowed and do not change the selection. With it
      // open they stay set and travel on to the list.
      if (!GetDroppedDown()) Key = 0;
      break;
    default: break;
  }
}

bool TTRVComboBox::ProcessKeyDown(WORD& Key, TShiftState Shift) {
  // A key that is already 0 must not be reported as consumed by this call.
  if (Key == 0) return false;
  KeyDown(Key, Shift);
  return Key == 0;
}

bool TTRVComboBox::InTextArea(int X, int Y) const {
  // The width of a scroll bar arrow stands for the drop button. With a client width of 100 and a
  // metric of 17, X from 0 to 82 counts as text.
  return X >= 0 && Y >= 0 && X < GetClientWidth() - GetSystemMetrics(SM_CXHSCROLL) && Y < GetClientHeight();
}

void TTRVComboBox::EndLongTextHint() {
  longTextHintActive_ = false;
  SetShowHint(savedShowHint_);
  SetHint(savedHint_);
  Application->SetHintHidePause(savedHintHidePause_);
  // -1 is Qt's default, which lets the tool tip's duration depend on its text.
  if (widget_) widget_->setToolTipDuration(-1);
  SetMouseCapture(false);
}

void TTRVComboBox::MouseMove(TShiftState Shift, int X, int Y) {
  if (!HandleAllocated()) return;
  TCustomComboBox::MouseMove(Shift, X, Y);
  if (longTextHintActive_) {
    // The position -1, -1 that the event filter sends on leaving fails InTextArea and so ends the
    // hint here. Losing the capture or opening the list ends it too.
    if (GetDroppedDown() || !InTextArea(X, Y) || !GetMouseCapture()) EndLongTextHint();
  } else if (showLongTextAsHint_ && !GetDroppedDown() && InTextArea(X, Y) && !GetMouseCapture()) {
    AnsiString text = GetTRVText();
    if (Trim(text).empty()) return;
    TCanvas measure;
    measure.SetFont(GetFont());
    // A text of 95 fits a client width of 100, while one of 96 or more gets the hint.
    if (measure.TextWidth(text) < GetClientWidth() - 4) return;
    SetMouseCapture(true);
    longTextHintActive_ = true;
    // The old pause, ShowHint and Hint must be read before they are overwritten below, as
    // EndLongTextHint restores from these fields.
    savedHintHidePause_ = Application->GetHintHidePause();
    Application->SetHintHidePause(60000);
    savedShowHint_ = GetShowHint();
    savedHint_ = GetHint();
    SetShowHint(true);
    SetHint(text);
    if (widget_) widget_->setToolTipDuration(Application->GetHintHidePause());
  }
}

void TTRVComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The hint is ended first, so the base class handles the press with the capture released and the
  // normal hint back in place.
  if (Button == mbLeft && longTextHintActive_) EndLongTextHint();
  TCustomComboBox::MouseDown(Button, Shift, X, Y);
}

QWidget* TTRVComboBox::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomComboBox::CreateWidget(parentWidget);
  auto* c = static_cast<QComboBox*>(w);
  // The delegate and the filter have the combo box as parent, so Qt deletes them with it.
  c->setItemDelegate(new TRVComboItemDelegate(this, c));
  // Without tracking, Qt reports moves only while a button is held, and MouseMove could not start
  // the hint.
  c->setMouseTracking(true);
  // A plain list under the box, DropDownCount rows high, as the system's list.
  c->setStyleSheet("QComboBox { combobox-popup: 0; }");
  eventFilter_ = new TRVComboEventFilter(this, c);
  c->installEventFilter(eventFilter_);
  // The open list receives the keys itself, so the filter has to sit on the view as well as on the
  // box.
  c->view()->installEventFilter(eventFilter_);
  return w;
}
