/*
 * Provides the windows that drop down beside a control, a list box and a month calendar, without
 * taking the keyboard focus from that control. The shared popup part shows and hides the window,
 * closes it when the focus leaves both it and its keeper, and passes on keys that the keeper
 * received. The calendar keeps a selection, limits and a shown month; user input goes through
 * UserSelect and SetDate, and each change ends in a repaint. Painting and hit testing both start
 * from ComputeLayout and the same centring, so a change in one needs the same change in the other.
 */
#include "vcl/ui/Popups.h"

#include "vcl/ui/Forms.h"
#include "vcl/ui/Guarded.h"
#include "vcl/ui/VclWidget.h"

#include "qx7tools/Tdttools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Hands the mouse events of a scroll area's viewport to the control.
class ViewportMouse : public QObject {
public:
  ViewportMouse(TControl* c, QObject* parent) : QObject(parent), control_(c) {}
  // Passes mouse events on to the control and then returns the default answer, so the list's own
  // handling still takes place.
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        if (auto* w = qobject_cast<QWidget*>(o); w && LinkAlive()) control_->HandleWidgetEvent(w, e);
        break;
      default: break;
    }
    return QObject::eventFilter(o, e);
  }

private:
  bool LinkAlive() const {
    // The control can go before its widget does. The walk up the parents finds the widget's link,
    // and events are forwarded only while that link still names a control; with no link found,
    // nothing is forwarded.
    for (QObject* p = parent(); p; p = p->parent())
      if (auto* link = dynamic_cast<TVclWidgetLink*>(p)) return link->LinkedControl() != nullptr;
    return false;
  }
  TControl* control_;
};

const char* const kMonths[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                               "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
// Index 0 is Monday, matching the weekday numbers in FirstShownDay.
const char* const kDays[] = {"pn", "wt", "śr", "cz", "pt", "so", "nd"};

// Numbers months consecutively, so month arithmetic crosses years by itself: year 2024 with month
// 0 gives 24287, which divides back into 2023, month 12.
int MonthKey(int year, int month) { return year * 12 + (month - 1); }

}  // namespace

// ---------------------------------------------------------------- TPopupWindow

void TPopupWindow::MakePopupWidget(QWidget* w) {
  // A tool-tip window: on top, without a frame, never activated.
  w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                    Qt::WindowDoesNotAcceptFocus);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  w->setFocusPolicy(Qt::NoFocus);
  // Drawn as focused while the keeper has the focus.
  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
  w->setPalette(pal);
  // The widget is the connection's context, so Qt drops the connection when the widget is
  // destroyed.
  QObject::connect(qApp, &QApplication::focusChanged, w, [this, w](QWidget*, QWidget* now) {
    auto* link = dynamic_cast<TVclWidgetLink*>(w);
    if (!link || !link->LinkedControl() || !poppedUp_) return;
    QWidget* kw = keeper_ ? keeper_->Widget() : nullptr;
    // Focus moving within the popup or to its keeper, children included, keeps it open. A null new
    // focus widget, as when the application loses the focus, counts as leaving.
    if (now && (now == w || w->isAncestorOf(now) || (kw && (now == kw || kw->isAncestorOf(now))))) return;
    RunGuarded(control_, [this] { FocusLeft(); });
  });
}

void TPopupWindow::Popup(TWinControl* FocusKeeper, int ScreenX, int ScreenY) {
  QWidget* w = control_->GetHandle();
  // Flags and the focus connection are set up only while the widget is not yet a window. The list
  // box has done this in CreateWidget, so it is not connected twice.
  if (!w->isWindow()) MakePopupWidget(w);
  keeper_ = FocusKeeper;
  control_->SetBounds(ScreenX, ScreenY, control_->GetWidth(), control_->GetHeight());
  w->setGeometry(ScreenX, ScreenY, control_->GetWidth(), control_->GetHeight());
  w->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  // Set after the window is shown, so focus changes during a first show are not taken for the
  // focus leaving.
  poppedUp_ = true;
}

void TPopupWindow::ClosePopup() {
  if (!poppedUp_) return;
  // Cleared before hiding, so a focus change caused by the hide finds the popup already closed.
  // OnPopupClosed is not raised here; only FocusLeft raises it, so code that calls ClosePopup has
  // to do its own follow-up.
  poppedUp_ = false;
  if (QWidget* w = control_->Widget()) w->hide();
}

void TPopupWindow::FocusLeft() {
  ClosePopup();
  if (OnPopupClosed) OnPopupClosed(control_);
}

// Offers a key to the control's handlers first and to its widget after. The key-down handler gets
// a copy of the key, and the characters go through the key-press handler one by one, even when the
// key itself was consumed.
void TPopupWindow::ForwardKey(WORD Key, TShiftState Shift, const std::string& Text) {
  WORD k = Key;
  bool consumed = k != 0 && control_->DoKeyDown(k, Shift);
  std::u32string chars = QString::fromStdString(Text).toStdU32String();
  std::u32string left;
  for (char32_t ch : chars) {
    char32_t c = ch;
    // Keeps the character as the handler left it, so a replaced character reaches the widget in
    // its new form.
    if (!control_->DoKeyPress(c)) left.push_back(c);
  }
  // A consumed key stops here. A key without characters, such as an arrow, still goes on to the
  // widget; with no key, at least one unconsumed character is needed.
  if (consumed || (Key == 0 && left.empty())) return;
  QWidget* w = control_->Widget();
  if (!w) return;
  Qt::KeyboardModifiers m;
  if (Shift.Contains(ssShift)) m |= Qt::ShiftModifier;
  if (Shift.Contains(ssCtrl)) m |= Qt::ControlModifier;
  if (Shift.Contains(ssAlt)) m |= Qt::AltModifier;
  // The popup's own handling, without the application's key routing.
  QKeyEvent e(QEvent::KeyPress, QtKeyOfVirtualKey(k), m, QString::fromStdU32String(left));
  // The direct call bypasses event filters. It goes through QObject because event is protected in
  // QWidget.
  static_cast<QObject*>(w)->event(&e);
}

// ---------------------------------------------------------------- TPopupListBox

TPopupListBox::TPopupListBox(TComponent* AOwner) : TCustomListBox(AOwner), TPopupWindow(this) {
  SetVisible(false);
  SetTabStop(false);
}

QWidget* TPopupListBox::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomListBox::CreateWidget(parentWidget);
  auto* l = static_cast<QListWidget*>(w);
  l->setFrameShape(QFrame::Box);
  l->setLineWidth(1);
  l->viewport()->setMouseTracking(true);
  // The viewport owns the filter, so both go together, and the filter's parent chain leads up to
  // the list widget that LinkAlive looks for.
  l->viewport()->installEventFilter(new ViewportMouse(this, l->viewport()));
  MakePopupWidget(w);
  return w;
}

void TPopupListBox::PushGeometry() {
  // As a window the list is placed in screen coordinates, so Left and Top are applied unchanged;
  // otherwise the inherited placement applies.
  if (widget_ && widget_->isWindow())
    widget_->setGeometry(GetLeft(), GetTop(), GetWidth(), GetHeight());
  else
    TCustomListBox::PushGeometry();
}

int TPopupListBox::ItemAtPos(const TPoint& Pos, bool Existing) const {
  int count = GetItems()->GetCount();
  if (!widget_) return Existing ? -1 : count;
  auto* l = static_cast<QListWidget*>(widget_);
  // The position is relative to the whole list, frame included, while itemAt expects viewport
  // coordinates. Where there is no item the answer is -1, or the item count when Existing is
  // false.
  QPoint vp = l->viewport()->mapFrom(l, QPoint(Pos.X, Pos.Y));
  if (QListWidgetItem* item = l->itemAt(vp)) return l->row(item);
  return Existing ? -1 : count;
}

int TPopupListBox::HeightForRows(int Rows) const {
  // Before the widget exists the frame is taken as 1, the line width CreateWidget sets. Five rows
  // of 16 pixels need 82; a negative row count leaves just the frame.
  int frame = widget_ ? static_cast<QListWidget*>(widget_)->frameWidth() : 1;
  return GetItemHeight() * std::max(0, Rows) + 2 * frame;
}

// ---------------------------------------------------------------- TCommonCalendar

TCommonCalendar::TCommonCalendar(TComponent* AOwner) : TCustomControl(AOwner), TPopupWindow(this) {
  ControlStyle = {csCaptureMouse, csOpaque, csDoubleClicks};
  date_ = DateOf(Date());
  endDate_ = date_;
  shownYear_ = YearOf(date_);
  shownMonth_ = MonthOf(date_);
  SetColor(clWindow);
  SetTabStop(true);
  TRect r = GetMinReqRect();
  SetBounds(0, 0, r.Width(), r.Height());
}

QWidget* TCommonCalendar::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomControl::CreateWidget(parentWidget);
  w->setMouseTracking(true);
  // The constructor leaves the bold days empty. Asking for them here lets an OnGetMonthBoldInfo
  // handler assigned after construction take part.
  RefreshBoldDays();
  return w;
}

void TCommonCalendar::PushGeometry() {
  if (widget_ && widget_->isWindow())
    widget_->setGeometry(GetLeft(), GetTop(), GetWidth(), GetHeight());
  else
    TCustomControl::PushGeometry();
}

// Moves a date into the limits, where a limit of 0 means none. Callers also compare the result
// with the input to learn whether a day may be chosen.
TDateTime TCommonCalendar::Clamp(TDateTime d) const {
  if (maxDate_ != 0 && d > maxDate_) d = maxDate_;
  if (minDate_ != 0 && d < minDate_) d = minDate_;
  return d;
}

void TCommonCalendar::CheckValidDate(TDateTime Value) {
  if (maxDate_ != 0 && Value > maxDate_)
    throw ECommonCalendarError("Data nie może być późniejsza niż " + TdtTools::ToString(maxDate_, 1));
  if (minDate_ != 0 && Value < minDate_)
    throw ECommonCalendarError("Data nie może być wcześniejsza niż " + TdtTools::ToString(minDate_, 1));
}

void TCommonCalendar::SetDate(TDateTime v) {
  v = DateOf(v);
  // Throws before anything is changed, so a refused date leaves the selection as it was.
  CheckValidDate(v);
  date_ = v;
  // With multi-select, an end that is not before the new start is kept: a selection of 10 to 14
  // becomes 12 to 14 for a start of 12, and 20 to 20 for a start of 20. Otherwise the end follows
  // the start.
  if (!multiSelect_ || endDate_ < v) endDate_ = v;
  ShowMonth(YearOf(v), MonthOf(v));
  Invalidate();
}

void TCommonCalendar::SetEndDate(TDateTime v) {
  v = DateOf(v);
  if (!multiSelect_) {
    SetDate(v);
    return;
  }
  CheckValidDate(v);
  if (v < date_) v = date_;
  // The range counts both end days: with a maximum of 7 and a start on the 10th, the end stops at
  // the 16th.
  if (maxSelectRange_ > 0 && v - date_ >= maxSelectRange_) v = date_ + maxSelectRange_ - 1;
  endDate_ = v;
  Invalidate();
}

void TCommonCalendar::SetMinDate(TDateTime v) {
  v = DateOf(v);
  if (v != 0 && maxDate_ != 0 && v > maxDate_)
    throw ECommonCalendarError("Data nie może być późniejsza niż " + TdtTools::ToString(maxDate_, 1));
  // The new limit is stored before the date is pulled up to it, so SetDate checks against the new
  // value. Zero removes the limit and moves nothing.
  minDate_ = v;
  if (v != 0 && date_ < v) SetDate(v);
  Invalidate();
}

void TCommonCalendar::SetMaxDate(TDateTime v) {
  v = DateOf(v);
  if (v != 0 && minDate_ != 0 && v < minDate_)
    throw ECommonCalendarError("Data nie może być wcześniejsza niż " + TdtTools::ToString(minDate_, 1));
  maxDate_ = v;
  if (v != 0 && date_ > v) SetDate(v);
  Invalidate();
}

void TCommonCalendar::SetFirstDayOfWeek(TCalDayOfWeek v) {
  firstDayOfWeek_ = v;
  Invalidate();
}

void TCommonCalendar::SetShowToday(bool v) {
  showToday_ = v;
  // The today row changes the required height, so the size is worked out again and not just
  // repainted.
  Resized();
}

void TCommonCalendar::SetShowTodayCircle(bool v) {
  showTodayCircle_ = v;
  Invalidate();
}

void TCommonCalendar::SetWeekNumbers(bool v) {
  weekNumbers_ = v;
  Resized();
}

void TCommonCalendar::SetMultiSelect(bool v) {
  multiSelect_ = v;
  if (!v) endDate_ = date_;
  Invalidate();
}

// Both end days count, so the smallest range is a single day.
void TCommonCalendar::SetMaxSelectRange(int v) { maxSelectRange_ = std::max(1, v); }

void TCommonCalendar::SetCalColors(const TMonthCalColors& v) {
  colors_ = v;
  Invalidate();
}

void TCommonCalendar::SetAutoSize(bool v) {
  autoSize_ = v;
  Resized();
}

void TCommonCalendar::Resized() {
  if (autoSize_) {
    TRect r = GetMinReqRect();
    SetBounds(GetLeft(), GetTop(), r.Width(), r.Height());
  }
  Invalidate();
}

void TCommonCalendar::FontChanged() {
  TCustomControl::FontChanged();
  // All cell sizes are measured from the font.
  Resized();
}

void TCommonCalendar::ShowMonth(int Year, int Month) {
  // Callers may pass month 0 or 13: 2024 with 13 gives key 24300, which is January 2025.
  int k = MonthKey(Year, Month);
  Year = k / 12;
  Month = k % 12 + 1;
  // An empty bold map means the days were never asked for, so the first call goes through even for
  // the month already shown.
  if (Year == shownYear_ && Month == shownMonth_ && !bold_.empty()) return;
  shownYear_ = Year;
  shownMonth_ = Month;
  RefreshBoldDays();
}

void TCommonCalendar::RefreshBoldDays() {
  bold_.clear();
  int k = MonthKey(shownYear_, shownMonth_);
  // The six-week grid also shows days of the months before and after, so their bold days are
  // needed as well.
  for (int i = k - 1; i <= k + 1; ++i) {
    uint32_t bits = 0;
    GetMonthBoldInfo(i / 12, i % 12 + 1, bits);
    bold_[i] = bits;
  }
  Invalidate();
}

// Bit 0 stands for the first day of the month, as Paint reads it. Without a handler the bits stay
// 0 and no day is bold.
void TCommonCalendar::GetMonthBoldInfo(int Year, int Month, uint32_t& MonthBoldInfo) {
  if (OnGetMonthBoldInfo) OnGetMonthBoldInfo(this, Year, Month, MonthBoldInfo);
}

uint32_t TCommonCalendar::BoldDaysOf(int Year, int Month) const {
  auto it = bold_.find(MonthKey(Year, Month));
  return it == bold_.end() ? 0 : it->second;
}

int TCommonCalendar::FirstDayIndex() const {
  return firstDayOfWeek_ == dowLocaleDefault ? dowMonday : static_cast<int>(firstDayOfWeek_);
}

TDateTime TCommonCalendar::FirstShownDay() const {
  TDateTime first = EncodeDate(shownYear_, shownMonth_, 1);
  int wd = DayOfTheWeek(first) - 1;  // 0 Monday .. 6 Sunday
  // Steps back to the start of the week that holds the 1st; adding 7 keeps the remainder from
  // going negative. If the 1st is a Wednesday (2) and weeks start on Sunday (6), (2 - 6 + 7) % 7
  // goes back 3 days.
  return first - (wd - FirstDayIndex() + 7) % 7;
}

// Measured anew on each call, so font and option changes need no cache to be reset.
TCommonCalendar::Layout TCommonCalendar::ComputeLayout() const {
  TCanvas c;
  c.SetFont(GetFont());
  Layout l{};
  int th = c.TextHeight("Wg");
  int w = c.TextWidth("00");
  for (const char* d : kDays) w = std::max(w, c.TextWidth(d));
  l.margin = 4;
  l.cellW = w + 8;
  l.cellH = th + 4;
  l.titleH = th + 8;
  l.headH = l.cellH + 2;
  l.weekW = weekNumbers_ ? l.cellW : 0;
  l.todayH = showToday_ ? th + 6 : 0;
  l.width = 2 * l.margin + l.weekW + 7 * l.cellW;
  // Six rows are reserved for every month, so the height does not jump: a 31-day month starting in
  // the last column needs 6 + 31 = 37 of the 42 cells.
  l.height = 2 * l.margin + l.titleH + l.headH + 6 * l.cellH + l.todayH;
  return l;
}

TRect TCommonCalendar::GetMinReqRect() const {
  Layout l = ComputeLayout();
  return TRect(0, 0, l.width, l.height);
}

// Peels off the bands from top to bottom: title, weekday names, days, today row. Date is written
// only for day cells and the today row; for other results the caller's value stays untouched.
TCalHitTest TCommonCalendar::HitTest(int X, int Y, TDateTime& Date) const {
  Layout l = ComputeLayout();
  TRect client = GetClientRect();
  int ox = std::max(0, (client.Width() - l.width) / 2);
  int oy = std::max(0, (client.Height() - l.height) / 2);
  X -= ox;
  Y -= oy;
  if (X < l.margin || Y < l.margin || X >= l.width - l.margin || Y >= l.height - l.margin) return chtNowhere;
  int y = Y - l.margin;
  if (y < l.titleH) {
    if (X < l.margin + l.titleH) return chtTitleBtnPrev;
    if (X >= l.width - l.margin - l.titleH) return chtTitleBtnNext;
    return chtTitle;
  }
  y -= l.titleH;
  int x = X - l.margin;
  if (y < l.headH) return x < l.weekW ? chtNowhere : chtDayOfWeek;
  y -= l.headH;
  if (y < 6 * l.cellH) {
    if (x < l.weekW) return chtWeekNumber;
    int col = (x - l.weekW) / l.cellW;
    int row = y / l.cellH;
    // Cells are consecutive days: row 2, column 3 is the first shown day plus 17.
    Date = FirstShownDay() + row * 7 + col;
    int m = MonthOf(Date);
    if (m == shownMonth_) return chtDate;
    return Date < EncodeDate(shownYear_, shownMonth_, 1) ? chtDatePrev : chtDateNext;
  }
  if (showToday_) {
    // The parameter hides the Date function here, hence the global qualifier.
    Date = DateOf(::Date());
    return chtTodayLink;
  }
  return chtNowhere;
}

void TCommonCalendar::Paint() {
  TCanvas* c = GetCanvas();
  Layout l = ComputeLayout();
  TRect client = GetClientRect();
  int ox = std::max(0, (client.Width() - l.width) / 2);
  int oy = std::max(0, (client.Height() - l.height) / 2);
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(colors_.BackColor);
  c->FillRect(client);
  TFontStyles plain = GetFont()->GetStyle();
  TFontStyles bold = plain;
  bold << fsBold;

  // Title with the month, the year and the arrows.
  TRect title(ox + l.margin, oy + l.margin, ox + l.width - l.margin, oy + l.margin + l.titleH);
  c->GetBrush()->SetColor(colors_.TitleBackColor);
  c->FillRect(title);
  c->GetFont()->SetColor(colors_.TitleTextColor);
  c->GetFont()->SetStyle(bold);
  // With a clear brush the text leaves the filled title background visible.
  c->GetBrush()->SetStyle(bsClear);
  std::string caption = std::string(kMonths[shownMonth_ - 1]) + " " + std::to_string(shownYear_);
  TRect tr = title;
  DrawText(c, caption, tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  TRect prev(title.Left, title.Top, title.Left + l.titleH, title.Bottom);
  TRect next(title.Right - l.titleH, title.Top, title.Right, title.Bottom);
  prev.Inflate(-4, -4);
  next.Inflate(-4, -4);
  DrawArrow(c, prev, DFCS_SCROLLLEFT, colors_.TitleTextColor);
  DrawArrow(c, next, DFCS_SCROLLRIGHT, colors_.TitleTextColor);

  // Days of the week.
  int x0 = ox + l.margin + l.weekW;
  int y = title.Bottom;
  c->GetFont()->SetStyle(plain);
  c->GetFont()->SetColor(colors_.TitleBackColor);
  for (int k = 0; k < 7; ++k) {
    TRect r(x0 + k * l.cellW, y, x0 + (k + 1) * l.cellW, y + l.cellH);
    // Rotates the Monday-based names: with Sunday first, index 6 comes first and then 0.
    DrawText(c, kDays[(FirstDayIndex() + k) % 7], r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  c->GetPen()->SetColor(clGrayText);
  c->MoveTo(x0, y + l.cellH);
  c->LineTo(x0 + 7 * l.cellW, y + l.cellH);
  y += l.headH;

  // Six weeks of days.
  TDateTime today = DateOf(::Date());
  TDateTime first = FirstShownDay();
  for (int row = 0; row < 6; ++row) {
    int ry = y + row * l.cellH;
    if (weekNumbers_) {
      // The week number is taken from the Monday in the row, wherever that column lies: column 0
      // when weeks start on Monday, column 1 when they start on Sunday.
      TDateTime monday = first + row * 7 + (7 - FirstDayIndex()) % 7;
      TRect wr(ox + l.margin, ry, x0, ry + l.cellH);
      c->GetBrush()->SetStyle(bsClear);
      c->GetFont()->SetStyle(plain);
      c->GetFont()->SetColor(colors_.TitleBackColor);
      DrawText(c, std::to_string(WeekOfTheYear(monday)), wr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    for (int k = 0; k < 7; ++k) {
      TDateTime d = first + row * 7 + k;
      int dy, dm, dd;
      DecodeDate(d, dy, dm, dd);
      TRect r(x0 + k * l.cellW, ry, x0 + (k + 1) * l.cellW, ry + l.cellH);
      bool selected = d >= date_ && d <= endDate_;
      TColor text = dm == shownMonth_ ? colors_.TextColor : colors_.TrailingTextColor;
      if (selected) {
        c->GetBrush()->SetStyle(bsSolid);
        c->GetBrush()->SetColor(clHighlight);
        c->FillRect(r);
        text = clHighlightText;
      } else if (dm == shownMonth_ && colors_.MonthBackColor != colors_.BackColor) {
        c->GetBrush()->SetStyle(bsSolid);
        c->GetBrush()->SetColor(colors_.MonthBackColor);
        c->FillRect(r);
      }
      // Cleared again after a possible cell fill; otherwise the ellipse around today would be
      // filled over the number.
      c->GetBrush()->SetStyle(bsClear);
      // Day 5 tests bit 4. The cell's own month is looked up, so days of the neighbouring months
      // show their bold state too.
      c->GetFont()->SetStyle((BoldDaysOf(dy, dm) >> (dd - 1)) & 1 ? bold : plain);
      c->GetFont()->SetColor(text);
      TRect t = r;
      DrawText(c, std::to_string(dd), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      if (showTodayCircle_ && d == today) {
        c->GetPen()->SetColor(clRed);
        c->Ellipse(r);
      }
    }
  }

  if (showToday_) {
    TRect r(ox + l.margin, y + 6 * l.cellH, ox + l.width - l.margin, y + 6 * l.cellH + l.todayH);
    if (showTodayCircle_) {
      c->GetPen()->SetColor(clRed);
      c->GetBrush()->SetStyle(bsClear);
      c->Rectangle(r.Left + 2, r.Top + 3, r.Left + 2 + l.cellW - 4, r.Bottom - 3);
      // Moves the text past the red box, which explains the mark used in the grid.
      r.Left += l.cellW;
    }
    c->GetFont()->SetStyle(bold);
    c->GetFont()->SetColor(colors_.TextColor);
    DrawText(c, "Dzisiaj: " + TdtTools::ToString(today, 1), r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  c->GetFont()->SetStyle(plain);
}

void TCommonCalendar::UserSelect(TDateTime d) {
  // Clamping first means a key step past a limit lands on the limit and SetDate does not throw.
  // Click then reports the choice, even if the date is unchanged; a plain SetDate does not call
  // it.
  d = Clamp(DateOf(d));
  SetDate(d);
  Click();
}

void TCommonCalendar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    TDateTime d = 0;
    switch (HitTest(X, Y, d)) {
      case chtTitleBtnPrev: ShowMonth(shownYear_, shownMonth_ - 1); break;
      case chtTitleBtnNext: ShowMonth(shownYear_, shownMonth_ + 1); break;
      case chtDate:
      case chtDatePrev:
      case chtDateNext:
      case chtTodayLink:
        // A click on a day outside the limits is ignored, unlike a key step, which is moved to the
        // limit.
        if (Clamp(d) == d) UserSelect(d);
        break;
      default: break;
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCommonCalendar::MouseMove(TShiftState Shift, int X, int Y) {
  if (hoverSelect_) {
    TDateTime d = 0;
    // Only days of the shown month follow the pointer; selecting a neighbouring month's day would
    // switch the month under it. No Click is raised, so hovering selects without reporting a
    // choice.
    if (HitTest(X, Y, d) == chtDate && Clamp(d) == d && d != date_) SetDate(d);
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

bool TCommonCalendar::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

void TCommonCalendar::KeyDown(WORD& Key, TShiftState Shift) {
  // The inherited handling comes first; if it sets the key to 0, the switch falls to its default
  // and the date stays.
  TCustomControl::KeyDown(Key, Shift);
  TDateTime d = date_;
  bool ctrl = Shift.Contains(ssCtrl);
  switch (Key) {
    case VK_LEFT: d -= 1; break;
    case VK_RIGHT: d += 1; break;
    case VK_UP: d -= 7; break;
    case VK_DOWN: d += 7; break;
    case VK_PRIOR: d = IncMonth(d, ctrl ? -12 : -1); break;
    case VK_NEXT: d = IncMonth(d, ctrl ? 12 : 1); break;
    case VK_HOME: d = StartOfTheMonth(d); break;
    // EndOfTheMonth carries the last time of that day, which DateOf removes.
    case VK_END: d = DateOf(EndOfTheMonth(d)); break;
    default: return;
  }
  UserSelect(d);
  // Marks the key as handled; keys not listed above leave earlier with their value intact.
  Key = 0;
}
