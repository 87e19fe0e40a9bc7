/*
 * Joins a text edit, a painted button or check box and two popups made on demand into one cell
 * editor. UpdateContents asks the grid for the cell's style and state and passes them to
 * SetAttributes, which picks the active popup and lays out the text. Key and mouse handlers end in
 * a grid call such as EditButtonClick, DropSelect or DateTimeSelect, and UpdateContents then reads
 * the result back. DropDown and CloseUp bracket the time a popup is open, with droppedDown_ as the
 * shared flag; the popups report a pick through their owner's CloseUp.
 */
#include "controls/Uminedit.h"

#include "controls/Mctrlerr.h"
#include "controls/Mstyrule.h"
#include "controls/Ucstgrid.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

bool IsPopupStyle(TMEditStyle s) { return s == mesDrop || s == mesCalendar; }
// Styles with a button at the right edge.
bool HasRightButton(TMEditStyle s) { return s >= mesButton && s <= mesRightCheck; }

}  // namespace

// ================================================================ TMPopupListbox

TMPopupListbox::TMPopupListbox(TComponent* Owner) : TPopupListBox(Owner) {}

// Both sides are upper-cased and only the prefix's length is compared, so "be" stops at "Berlin"
// before a later "Bern". An empty prefix would match item 0; without a match the selection stays.
void TMPopupListbox::SelectString(const std::string& Prefix) {
  std::string up = AnsiUpperCase(Prefix);
  TStrings* items = GetItems();
  for (int i = 0; i < items->GetCount(); ++i) {
    std::string item = AnsiUpperCase(items->GetStrings(i));
    if (item.compare(0, up.size(), up) == 0) {
      SetItemIndex(i);
      return;
    }
  }
}

void TMPopupListbox::KeyPress(char32_t& Key) {
  if (Key == 8 || Key == 27) {
    searchText_.clear();
  } else if (Key >= 32) {
    const std::int64_t now = SteadyMs();
    // "b" and then "e" within 2000 ms searches "be"; after a longer pause it searches "e" alone.
    // At 32 characters the text stops growing, but further keys still restart the timer.
    if (now - lastTick_ > 2000) searchText_.clear();
    lastTick_ = now;
    if (vcl::utf8::Length(searchText_) < 32) vcl::utf8::Append(searchText_, Key);
    SelectString(searchText_);
    Key = 0;
  }
  TPopupListBox::KeyPress(Key);
}

void TMPopupListbox::MouseMove(TShiftState Shift, int X, int Y) {
  int i = ItemAtPos(TPoint(X, Y), true);
  if (i >= 0 && i != GetItemIndex()) SetItemIndex(i);
  TPopupListBox::MouseMove(Shift, X, Y);
}

// A left release on an item sets the index before CloseUp, which reads the choice from there. A
// left release off the items, or a right release, closes without a choice; other buttons leave the
// list open.
void TMPopupListbox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TPopupListBox::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft && Button != mbRight) return;
  int taken = -1;
  if (Button == mbLeft) {
    taken = ItemAtPos(TPoint(X, Y), true);
    if (taken >= 0) SetItemIndex(taken);
  }
  if (IsNameOfObjectParentClass(GetOwner(), "TMInplaceEdit", true))
    static_cast<TMInplaceEdit*>(GetOwner())->CloseUp(taken >= 0);
}

// ================================================================ TMPopupCalendar

TMPopupCalendar::TMPopupCalendar(TComponent* Owner) : TCommonCalendar(Owner) {
  hoverDate_ = DateOf(Date());
  SetBorderWidth(0);
  SetParentFont(true);
  SetShowToday(false);
  SetShowTodayCircle(false);
  SetTabStop(false);
  SetWeekNumbers(false);
  SetAutoSize(false);
  SetAutoSize(true);
}

// A limit of 0 means none, so either end can be open. A date equal to a limit passes.
void TMPopupCalendar::CheckValidDate(TDateTime D) {
  if (GetMaxDate() != 0 && D > GetMaxDate()) RaiseCtrlsError(502, TdtTools::ToString(GetMaxDate(), 1));
  if (GetMinDate() != 0 && D < GetMinDate()) RaiseCtrlsError(501, TdtTools::ToString(GetMinDate(), 1));
}

void TMPopupCalendar::DoGetBoldDays(int Year, int Month, TVelSetOfIntegers* Days) {
  if (IsNameOfObjectParentClass(GetOwner(), "TMInplaceEdit", true))
    static_cast<TMInplaceEdit*>(GetOwner())->GetBoldDays(Year, Month, Days);
}

void TMPopupCalendar::GetMonthBoldInfo(int Year, int Month, uint32_t& MonthBoldInfo) {
  MonthBoldInfo = 0;
  TVelSetOfIntegers days;
  DoGetBoldDays(Year, Month, &days);
  // Day d goes to bit d - 1: days 1 and 15 give 0x1 | 0x4000 = 0x4001.
  for (int d = 1; d <= 31; ++d)
    if (days.Contains(d)) MonthBoldInfo |= 1u << (d - 1);
}

void TMPopupCalendar::MouseMove(TShiftState Shift, int X, int Y) {
  // Cleared first, so each early return below also rules out a pick in MouseUp.
  picked_ = false;
  TCommonCalendar::MouseMove(Shift, X, Y);
  TDateTime d = 0;
  TCalHitTest hit = HitTest(X, Y, d);
  if (hit != chtDate && hit != chtDatePrev && hit != chtDateNext) return;
  int y, m, day;
  DecodeDate(d, y, m, day);
  TDateTime check;
  if (!TryEncodeDate(y, m, day, check)) return;
  // Kept before d is moved, so the test below can tell that the hovered day was replaced. With
  // March shown, 3 April steps back to 31 March and 27 February steps on to 1 March, while
  // hoverDate_ stays on the greyed day.
  hoverDate_ = d;
  // A greyed day stands for the nearest day of the month shown.
  if (hit == chtDateNext)
    while (MonthOf(d) == m) d -= 1;
  else if (hit == chtDatePrev)
    while (MonthOf(d) == m) d += 1;
  // A day beyond a limit selects the limit: with MaxDate 20 March, hovering the 25th selects the
  // 20th and leaves picked_ false.
  if (GetMaxDate() != 0 && d > GetMaxDate()) d = GetMaxDate();
  if (GetMinDate() != 0 && d < GetMinDate()) d = GetMinDate();
  picked_ = hit == chtDate && hoverDate_ == d;
  if (d != GetDate()) SetDate(d);
}

// A release outside the calendar or with the right button cancels. Otherwise a left release must
// fall on the day last hovered, with picked_ set and the date within the limits; if not, the popup
// stays open.
void TMPopupCalendar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCommonCalendar::MouseUp(Button, Shift, X, Y);
  TDateTime d = 0;
  TCalHitTest hit = HitTest(X, Y, d);
  if (hit == chtNowhere || Button == mbRight) {
    CloseOwner(false);
    return;
  }
  if (Button != mbLeft || hit != chtDate || !picked_) return;
  int y, m, day;
  DecodeDate(d, y, m, day);
  TDateTime check;
  if (!TryEncodeDate(y, m, day, check)) return;
  if ((GetMinDate() != 0 && d < GetMinDate()) || (GetMaxDate() != 0 && d > GetMaxDate())) return;
  if (d != hoverDate_) return;
  SetDate(d);
  CloseOwner(true);
}

void TMPopupCalendar::CloseOwner(bool Accept) {
  if (IsNameOfObjectParentClass(GetOwner(), "TMInplaceEdit", true))
    static_cast<TMInplaceEdit*>(GetOwner())->CloseUp(Accept);
}

// ================================================================ TMInplaceEdit

// Swallows the edit's context menu while a popup is open.
class TMInplaceEdit::Filter : public QObject {
public:
  explicit Filter(TMInplaceEdit* e) : edit_(e) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ContextMenu && edit_->droppedDown_) {
      e->accept();
      return true;
    }
    return QObject::eventFilter(o, e);
  }

private:
  TMInplaceEdit* edit_;
};

TMInplaceEdit::TMInplaceEdit(TComponent* Owner)
    : TInplaceEdit(Owner), buttonWidth_(GetSystemMetrics(SM_CXVSCROLL)), filter_(std::make_unique<Filter>(this)) {}

TMInplaceEdit::~TMInplaceEdit() {
  // The popups go with the editor; nothing of them may call back into it now.
  for (TPopupWindow* p : {static_cast<TPopupWindow*>(popupList_), static_cast<TPopupWindow*>(popupCalendar_)})
    if (p) {
      // The handler captures the editor's pointer, so it is dropped before ClosePopup could call
      // it.
      p->OnPopupClosed = nullptr;
      p->ClosePopup();
    }
  // The filter is a member and dies with the editor, so the widget lets go of it first.
  if (QWidget* w = Widget()) w->removeEventFilter(filter_.get());
}

QWidget* TMInplaceEdit::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TInplaceEdit::CreateWidget(parentWidget);
  w->installEventFilter(filter_.get());
  // Without this, Qt reports moves only while a button is held, and MouseMove could not change the
  // cursor on hover.
  w->setMouseTracking(true);
  return w;
}

// Null when the grid is absent or of another class; UpdateContents then falls back to a plain,
// editable style.
TMCustomGrid* TMInplaceEdit::MGrid() const { return dynamic_cast<TMCustomGrid*>(GetGrid()); }

int TMInplaceEdit::CurrentCol() const {
  TMCustomGrid* g = MGrid();
  return g ? g->GetSelCol() : -1;
}

void TMInplaceEdit::SetAttributes(TMEditStyle Style, bool AllowEdit, bool Checked) {
  // Unchanged values cost no new layout or repaint. Popups already made are kept when the style
  // changes; only activePopup_ switches.
  if (Style == editStyle_ && AllowEdit == allowEdit_ && Checked == checked_) return;
  editStyle_ = Style;
  allowEdit_ = AllowEdit;
  checked_ = Checked;
  SetReadOnly(MIsCheckStyle(Style) || !AllowEdit);
  // The style's popup, made on first use; its closing ends the drop-down.
  auto popupOf = [this]<class Popup>(Popup*& popup) -> TWinControl* {
    if (!popup) {
      popup = new Popup(this);
      // Keeps droppedDown_ right when the popup closes by some way other than CloseUp.
      popup->OnPopupClosed = [this](TObject*) {
        droppedDown_ = false;
        Invalidate();
      };
    }
    return popup;
  };
  if (Style == mesDrop)
    activePopup_ = popupOf(popupList_);
  else if (Style == mesCalendar)
    activePopup_ = popupOf(popupCalendar_);
  else
    activePopup_ = nullptr;
  // The text rectangle depends on the style, since a button or left check box takes room from it.
  BoundsChanged();
  Invalidate();
}

void TMInplaceEdit::UpdateContents() {
  TMEditStyle style = mesEdit;
  bool allow = true;
  bool checked = false;
  if (TMCustomGrid* g = MGrid()) {
    int col = g->GetSelCol();
    int row = g->GetSelRow();
    g->GetEditStyle(col, row, style, allow);
    if (MIsCheckStyle(style)) {
      bool enabled = false;
      bool grayed = false;
      g->GetCheckState(col, row, checked, enabled, grayed);
      // For a check box the enabled flag replaces the answer given by GetEditStyle.
      allow = enabled;
    }
  }
  SetAttributes(style, allow, checked);
  // The text stands where the cell shows it (amounts on the right).
  if (TMCustomGrid* g = MGrid()) {
    TMAlignment al = maLeftTop;
    g->DoGetAlignment(g->GetSelCol(), g->GetSelRow(), al);
    SetAlignment(al == maRightBottom ? taRightJustify : al == maCenter ? taCenter : taLeftJustify);
  }
  TInplaceEdit::UpdateContents();
  if (HandleAllocated() && MIsCheckStyle(style)) Invalidate();
}

// ---------------------------------------------------------------- geometry

void TMInplaceEdit::GetBand(int& Top, int& Bottom) {
  Top = 0;
  Bottom = GetHeight();
  TMCustomGrid* g = MGrid();
  if (!g || g->GetLinesPerRow() <= 1) return;
  g->ComputeTextLineHeights();
  int line = g->GetEditedLine(g->GetSelCol(), g->GetSelRow());
  for (int i = 0; i < line; ++i) Top += g->LineHeights[i];
  Bottom = Top + g->LineHeights[line];
}

// A left check box starts at 0, all other styles end at the right edge: width 100 and button width
// 17 give 83 to 100. Styles without a button get a rectangle too, so OnButtonArea tests the style
// first.
TRect TMInplaceEdit::ButtonRect() {
  int top, bottom;
  GetBand(top, bottom);
  if (editStyle_ == mesLeftCheck) return TRect(0, top, buttonWidth_, bottom);
  return TRect(GetWidth() - buttonWidth_, top, GetWidth(), bottom);
}

// FullHeight widens the area from the edited line to the whole row, so the strips above and below
// the button count too.
bool TMInplaceEdit::OnButtonArea(int X, int Y, bool FullHeight) {
  if (!HasRightButton(editStyle_) && editStyle_ != mesLeftCheck) return false;
  TRect r = ButtonRect();
  if (FullHeight) {
    r.Top = 0;
    r.Bottom = GetHeight();
  }
  return r.Contains(TPoint(X, Y));
}

void TMInplaceEdit::BoundsChanged() {
  TMCustomGrid* g = MGrid();
  int line = g ? g->GetGridLineSize() : 0;
  TRect r(3, 1, GetWidth() - (g && g->GetShowVerticalLine() ? line : 0) - 3,
          GetHeight() - (g && g->GetShowHorizontalLine() ? line : 0));
  if (g && g->DrawBorder()) r.Inflate(-2, -2);
  if (g && g->GetLinesPerRow() > 1) {
    int top, bottom;
    GetBand(top, bottom);
    r.Top += top;
    r.Bottom = std::min(r.Bottom, bottom);
  }
  if (HasRightButton(editStyle_)) r.Right -= buttonWidth_;
  if (editStyle_ == mesLeftCheck) r.Left += buttonWidth_;
  SetTextRect(r);
  if (HandleAllocated() && Focused()) SetSelStart(GetSelStart());
}

// ---------------------------------------------------------------- painting

void TMInplaceEdit::PaintOtherLines(TCanvas* Canvas, const TRect& Content) {
  // PaintWindow calls this after testing the grid and computing LineHeights; both are
  // preconditions here.
  TMCustomGrid* g = MGrid();
  int col = g->GetSelCol();
  int row = g->GetSelRow();
  int edited = g->GetEditedLine(col, row);
  int saveLine = g->CurrentLine;
  bool saveInPaint = g->inPaint_;
  g->inPaint_ = true;
  // The destructor puts the grid's line and paint flag back even if a grid call in the loop
  // throws. Otherwise the grid would go on answering for the wrong line.
  struct Restore {
    TMCustomGrid* g;
    int line;
    bool inPaint;
    ~Restore() {
      g->CurrentLine = line;
      g->inPaint_ = inPaint;
    }
  } restore{g, saveLine, saveInPaint};
  TColor bg = g->GetColor();
  TColor fg = g->GetFont()->GetColor();
  int y = Content.Top;
  for (int i = 0; i < g->GetLinesPerRow(); ++i) {
    int h = g->LineHeights[i];
    if (i != edited) {
      // The grid calls below take only column and row; CurrentLine tells them which line of the
      // cell is meant.
      g->CurrentLine = i;
      Canvas->GetFont()->Assign(g->GetFont());
      Canvas->GetFont()->SetColor(fg);
      g->DoChangeFont(col, row, Canvas->GetFont());
      fg = Canvas->GetFont()->GetColor();
      g->DoGetColors(col, row, bg, fg, false);
      TRect lr(Content.Left, y, Content.Right, y + h);
      Canvas->GetBrush()->SetStyle(bsSolid);
      Canvas->GetBrush()->SetColor(bg);
      Canvas->FillRect(lr);
      AnsiString text;
      g->DoGetText(col, row, text);
      TMAlignment al = maLeftTop;
      g->DoGetAlignment(col, row, al);
      int w = Content.Width();
      int tw = Canvas->TextWidth(text);
      // With w 100 and tw 40 the offset is 56 for right, 29 for centre and 2 for left. The 1 added
      // when drawing makes the left case 3, the margin BoundsChanged gives the edited text.
      int x = al == maRightBottom ? w - tw - 4 : al == maCenter ? (w - tw) / 2 - 1 : 2;
      Canvas->GetFont()->SetColor(fg);
      Canvas->GetBrush()->SetStyle(bsClear);
      Canvas->TextRect(lr, Content.Left + x + 1, y + 1, text);
    }
    // The edited line is skipped but still counted, which leaves its band free for the edit.
    y += h;
  }
}

void TMInplaceEdit::PaintWindow(TCanvas* Canvas) {
  TMCustomGrid* g = MGrid();
  // The rectangle shrinks from the outside in: grid lines, border, then the band of the edited
  // line. The button goes into what remains, so the order of these blocks decides where it lands.
  TRect content(0, 0, GetWidth(), GetHeight());
  if (g) {
    int line = g->GetGridLineSize();
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(g->GetGridLineColor());
    if (g->GetShowVerticalLine() && line > 0) {
      Canvas->FillRect(TRect(content.Right - line, 0, content.Right, content.Bottom));
      content.Right -= line;
    }
    if (g->GetShowHorizontalLine() && line > 0) {
      Canvas->FillRect(TRect(0, content.Bottom - line, content.Right, content.Bottom));
      content.Bottom -= line;
    }
    if (g->DrawBorder()) {
      TRect edge = content;
      DrawEdge(Canvas, edge, EDGE_SUNKEN, BF_RECT);
      content.Inflate(-2, -2);
    }
    if (g->GetLinesPerRow() > 1) {
      g->ComputeTextLineHeights();
      PaintOtherLines(Canvas, content);
      int top, bottom;
      GetBand(top, bottom);
      content.Top += top;
      // Top already includes the band's offset, so taking it off gives the row's origin. With a
      // border (Top 2) and a band of 16 to 32 the result is 18 to 34.
      content.Bottom = std::min(content.Bottom, content.Top - top + bottom);
    }
  }
  int B = buttonWidth_;
  TRect right(content.Right - B, content.Top, content.Right, content.Bottom);
  switch (editStyle_) {
    case mesButton: {
      TRect r = right;
      DrawEdge(Canvas, r, EDGE_RAISED, BF_RECT | BF_MIDDLE | (pressed_ ? UINT(BF_FLAT) : 0u));
      // Three square dots with a dot's width between them. Height 24 and B 17 give d 3, and the
      // dots start 1, 7 and 13 pixels from the button's left; pressed, they shift by one pixel.
      int d = std::max(1, content.Height() / 8);
      int x = right.Left + (B - d) / 2 + (pressed_ ? 1 : 0);
      int y = right.Top + (content.Height() - d) / 2 + (pressed_ ? 1 : 0);
      Canvas->GetBrush()->SetStyle(bsSolid);
      Canvas->GetBrush()->SetColor(clBlack);
      for (int k = -1; k <= 1; ++k) Canvas->FillRect(TRect(x + 2 * d * k, y, x + 2 * d * k + d, y + d));
      break;
    }
    case mesUpDown: {
      // An odd height gives its extra pixel to the lower half, the same split as in TrackButton:
      // 19 makes 9 above and 10 below.
      int mid = right.Top + right.Height() / 2;
      TRect up(right.Left, right.Top, right.Right, mid);
      TRect down(right.Left, mid, right.Right, right.Bottom);
      UINT pushed = DFCS_PUSHED | DFCS_FLAT;
      DrawFrameControl(Canvas, up, DFC_SCROLL, DFCS_SCROLLUP | (pressed_ && !lowerHalf_ ? pushed : 0u));
      DrawFrameControl(Canvas, down, DFC_SCROLL, DFCS_SCROLLDOWN | (pressed_ && lowerHalf_ ? pushed : 0u));
      break;
    }
    case mesDrop:
    case mesCalendar:
      DrawFrameControl(Canvas, right, DFC_SCROLL,
                       DFCS_SCROLLCOMBOBOX | (activePopup_ ? 0u : UINT(DFCS_INACTIVE)) |
                           (pressed_ ? UINT(DFCS_PUSHED | DFCS_FLAT) : 0u));
      break;
    case mesRightCheck:
    case mesLeftCheck: {
      TRect r = editStyle_ == mesLeftCheck ? TRect(content.Left, content.Top, content.Left + B, content.Bottom) : right;
      Canvas->GetBrush()->SetStyle(bsSolid);
      Canvas->GetBrush()->SetColor(GetColor());
      Canvas->FillRect(r);
      DrawFrameControl(Canvas, r, DFC_BUTTON,
                       DFCS_BUTTONCHECK | (pressed_ ? UINT(DFCS_FLAT) : 0u) | (allowEdit_ ? 0u : UINT(DFCS_INACTIVE)) |
                           (checked_ ? UINT(DFCS_CHECKED) : 0u));
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------- popups

void TMInplaceEdit::DropDown() {
  if (droppedDown_ || !activePopup_) return;
  TMCustomGrid* g = MGrid();
  TPoint p = ClientToScreen(TPoint(0, 0));
  int top, bottom;
  GetBand(top, bottom);
  int screenW = GetSystemMetrics(SM_CXSCREEN);
  int screenH = GetSystemMetrics(SM_CYSCREEN);
  TPopupWindow* popup = nullptr;
  int x = p.X, y = p.Y + bottom;
  if (activePopup_ == popupList_) {
    TMPopupListbox* list = popupList_;
    list->SetColor(GetColor());
    list->SetFont(GetFont());
    list->GetItems()->Clear();
    // The list is filled anew at each opening, as its items belong to the current cell; 7 rows is
    // the starting value passed to the grid.
    int rows = 7;
    if (g) g->GetDropList(list->GetItems(), rows);
    TStrings* items = list->GetItems();
    int count = items->GetCount();
    std::string text = GetText();
    int sel = -1;
    // An exact match wins over one that differs only in case: with items "abc" and "ABC" and the
    // text "ABC", index 1 is chosen. The second loop runs only while sel is -1; if it finds
    // nothing either, no item is selected.
    for (int i = 0; i < count && sel < 0; ++i)
      if (items->GetStrings(i) == text) sel = i;
    for (int i = 0; i < count && sel < 0; ++i)
      if (AnsiCompareText(items->GetStrings(i), text) == 0) sel = i;
    list->SetItemIndex(sel);
    // Text typed during an earlier opening must not lead the new search.
    list->searchText_.clear();
    // 3 items with 7 rows show 3, 20 items show 7, and a full list never gets fewer than one row.
    // At item height 16, 7 rows make 116 pixels.
    if (count < rows)
      rows = count;
    else if (rows < 1)
      rows = 1;
    int height = list->GetItemHeight() * rows + 4;
    TCanvas measure;
    measure.SetFont(GetFont());
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, measure.TextWidth(items->GetStrings(i)));
    // Scroll bar room is added only when some items do not fit: a widest text of 120 and a bar of
    // 17 need 145. The editor's width is the minimum.
    int needed = widest + 8 + (count > rows ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int width = std::max(GetWidth(), needed);
    // With the editor at 1000, a band of 0 to 20, height 116 and a screen of 1080, the list would
    // end at 1136. It moves to 884 and so ends at the top of the edited line.
    if (y + height > screenH) y = p.Y + top - height;
    list->SetBounds(x, y, width, height);
    popup = list;
  } else {
    TMPopupCalendar* cal = popupCalendar_;
    cal->SetWidth(GetWidth());
    cal->SetColor(GetColor());
    cal->SetFont(GetFont());
    TMCalendarData cd;
    cd.FirstDayOfWeek = 7;
    cd.Date = DateOf(Date());
    cd.MinDate = 0;
    cd.MaxDate = 0;
    cd.ShowTodayCircle = true;
    cd.ShowToday = false;
    cd.WeekNumbers = false;
    if (g) g->PrepareCalendar(cd);
    // The limits are put in order before the date is fitted between them. MinDate 10 March with
    // MaxDate 5 March becomes 5 March for both, and the date then ends up there too.
    if (cd.MinDate != 0 && cd.MaxDate != 0 && cd.MinDate > cd.MaxDate) cd.MinDate = cd.MaxDate;
    if (cd.MinDate != 0 && cd.Date < cd.MinDate) cd.Date = cd.MinDate;
    if (cd.MaxDate != 0 && cd.Date > cd.MaxDate) cd.Date = cd.MaxDate;
    cal->SetFirstDayOfWeek(static_cast<TCalDayOfWeek>(std::clamp(cd.FirstDayOfWeek, 0, 7)));
    cal->SetShowTodayCircle(cd.ShowTodayCircle);
    cal->SetShowToday(cd.ShowToday);
    cal->SetWeekNumbers(cd.WeekNumbers);
    cal->SetMultiSelect(false);
    cal->SetMaxSelectRange(1);
    // The calendar may still hold the limits of the last cell, and the new date may lie outside
    // them. They are lifted until the date is set.
    cal->SetMinDate(0);
    cal->SetMaxDate(0);
    cal->SetDate(cd.Date);
    cal->SetMinDate(cd.MinDate);
    cal->SetMaxDate(cd.MaxDate);
    cal->SetAutoSize(false);
    cal->SetAutoSize(true);
    // The bold days belong to the cell now edited.
    cal->RefreshBoldDays();
    int w = cal->GetWidth();
    int h = cal->GetHeight();
    // The right edges are lined up, then the calendar is pushed back onto the screen. The left
    // edge is tested last and wins: an editor 80 wide at 20 and a calendar 200 wide give -100,
    // which becomes 0.
    x = p.X + GetWidth() - w;
    if (y + h > screenH) y = p.Y + top - h;
    if (x + w > screenW) x = screenW - w;
    if (x < 0) x = 0;
    cal->SetBounds(x, y, w, h);
    popup = cal;
  }
  popup->Popup(this, x, y);
  droppedDown_ = true;
  Invalidate();
  // The editor must hold the focus while a popup is open, since it is the one that receives the
  // keys and forwards them.
  if (QWidget* w = Widget(); w && w->isVisible() && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

// The choice is read before the popup closes, and droppedDown_ is cleared before the grid is
// called. If that call hides the editor or takes its focus, the nested CloseUp(false) returns at
// the first test.
void TMInplaceEdit::CloseUp(bool Accept) {
  if (!droppedDown_) return;
  mouseInPopup_ = false;
  StopTracking();
  TMCustomGrid* g = MGrid();
  if (activePopup_ && activePopup_ == popupList_) {
    int index = popupList_->GetItemIndex();
    std::string text = index >= 0 ? popupList_->GetItems()->GetStrings(index) : std::string();
    popupList_->ClosePopup();
    droppedDown_ = false;
    Invalidate();
    // With no item selected, accepting has the same effect as cancelling.
    if (Accept && index >= 0 && g) {
      g->DropSelect(index, text);
      UpdateContents();
    }
  } else if (activePopup_ && activePopup_ == popupCalendar_) {
    TDateTime date = popupCalendar_->GetDate();
    popupCalendar_->ClosePopup();
    droppedDown_ = false;
    Invalidate();
    if (Accept && g) {
      g->DateTimeSelect(date);
      UpdateContents();
    }
  } else {
    droppedDown_ = false;
    Invalidate();
  }
}

void TMInplaceEdit::GetBoldDays(int Year, int Month, TVelSetOfIntegers* Days) {
  if (TMCustomGrid* g = MGrid()) g->GetBoldDays(Year, Month, Days);
}

// Callers test Key afterwards: a value still set means nothing was done here and the key is open
// to other handling, as with Enter when no popup is open.
void TMInplaceEdit::DoDropDownKeys(WORD& Key, TShiftState Shift) {
  bool alt = Shift.Contains(ssAlt);
  switch (Key) {
    case VK_UP:
    case VK_DOWN:
      if (alt || Shift.Contains(ssCtrl)) {
        if (droppedDown_)
          CloseUp(false);
        else
          DropDown();
        Key = 0;
      }
      break;
    case VK_RETURN:
    case VK_TAB:
      if (!alt && droppedDown_) {
        CloseUp(true);
        Key = 0;
      }
      break;
    case VK_ESCAPE:
      if (!alt && droppedDown_) {
        CloseUp(false);
        Key = 0;
      }
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- keys

bool TMInplaceEdit::MLeftSide() const { return GetSelStart() == 0 && GetSelLength() == 0; }

// The caret is compared with the length in characters, not bytes: "abé" takes 4 bytes in UTF-8 but
// ends at position 3.
bool TMInplaceEdit::MRightSide() const {
  return GetSelLength() == 0 && GetSelStart() == static_cast<int>(vcl::utf8::Length(GetEditText()));
}

bool TMInplaceEdit::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  if (droppedDown_ && (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_TAB)) return true;
  return TInplaceEdit::WantsSpecialKey(Key, Shift);
}

// Pending messages are handled before the 100 ms wait so that the pressed look reaches the screen.
// lowerHalf_ then returns to true, its resting value.
void TMInplaceEdit::ShowPressed(bool Lower) {
  pressed_ = true;
  lowerHalf_ = Lower;
  Invalidate();
  if (Application) Application->ProcessMessages();
  Sleep(100);
  pressed_ = false;
  lowerHalf_ = true;
  Invalidate();
}

// checked_ is not flipped here: the wanted state goes to the grid, and UpdateContents reads back
// what the grid holds.
void TMInplaceEdit::ToggleCheck() {
  TMCustomGrid* g = MGrid();
  if (!g || !allowEdit_) return;
  ShowPressed(true);
  g->EditButtonClick(CurrentCol(), !checked_);
  UpdateContents();
}

void TMInplaceEdit::ClickButton() {
  TMCustomGrid* g = MGrid();
  if (!g) return;
  ShowPressed(true);
  bool goForward = g->EditButtonClick(CurrentCol(), false);
  UpdateContents();
  if (goForward) g->HideEditorGoForward();
}

void TMInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
  // A character still waiting to be dropped belongs to an earlier key and must not swallow one
  // typed now.
  eatChar_ = 0;
  TMCustomGrid* g = MGrid();
  if (IsPopupStyle(editStyle_)) {
    // Enter is held back: with the popup open it is forwarded below, and the choice is accepted
    // only when its character reaches WMChar.
    if (Key != VK_RETURN) DoDropDownKeys(Key, Shift);
    if (Key == 0) return;
    if (droppedDown_) {
      if (auto* popup = dynamic_cast<TPopupWindow*>(activePopup_)) popup->ForwardKey(Key, Shift);
      // An open popup uses up the remaining keys, so the arrows do not move the grid's selection
      // meanwhile.
      Key = 0;
      return;
    }
  }
  bool ctrl = Shift.Contains(ssCtrl);
  bool alt = Shift.Contains(ssAlt);
  if (Key == VK_SPACE && MIsCheckStyle(editStyle_)) {
    // Setting Key to 0 handles the key press, but its character may still arrive; WMChar drops it
    // by this mark.
    eatChar_ = U' ';
    ToggleCheck();
    Key = 0;
    return;
  }
  if (Key == VK_RETURN && (alt || ctrl)) {
    eatChar_ = U'\r';
    if (MIsCheckStyle(editStyle_))
      ToggleCheck();
    else if (editStyle_ == mesButton)
      ClickButton();
    Key = 0;
    return;
  }
  // Down goes to the grid as true and Up as false, the same values MouseUp passes for the lower
  // and upper half.
  if ((Key == VK_UP || Key == VK_DOWN) && (alt || ctrl) && editStyle_ == mesUpDown && g) {
    bool down = Key == VK_DOWN;
    ShowPressed(down);
    g->EditButtonClick(CurrentCol(), down);
    UpdateContents();
    Key = 0;
    return;
  }
  if (g) {
    // -1 leaves the key to the base class. Left, Right, Home and End navigate with Ctrl, or when
    // the caret is already at that end: in "abc", Right at position 3 leaves the cell, at 2 it
    // moves the caret. Up, Down and the page keys navigate unless Ctrl or Alt is held.
    int nav = -1;
    switch (Key) {
      case VK_LEFT:
        if (ctrl || MLeftSide()) nav = mgnLeft;
        break;
      case VK_RIGHT:
        if (ctrl || MRightSide()) nav = mgnRight;
        break;
      case VK_HOME:
        if (ctrl || MLeftSide()) nav = mgnHome;
        break;
      case VK_END:
        if (ctrl || MRightSide()) nav = mgnEnd;
        break;
      case VK_UP:
      case VK_DOWN:
      case VK_PRIOR:
      case VK_NEXT:
        if (!ctrl && !alt && !droppedDown_)
          nav = Key == VK_UP ? mgnUp : Key == VK_DOWN ? mgnDown : Key == VK_PRIOR ? mgnPageUp : mgnPageDown;
        break;
      default: break;
    }
    if (nav >= 0) {
      g->Navigate(static_cast<TMGridNavigation>(nav), true, mrcSelectRowOnly, true);
      Key = 0;
      return;
    }
  }
  TInplaceEdit::KeyDown(Key, Shift);
}

bool TMInplaceEdit::WMChar(char32_t& Key) {
  if (eatChar_ != 0) {
    // Enter can arrive as a carriage return or, with Ctrl, as a line feed. The mark is cleared
    // even on a mismatch, so it affects one character at most.
    bool same = Key == eatChar_ || (eatChar_ == U'\r' && Key == U'\n');
    eatChar_ = 0;
    if (same) return true;
  }
  if (IsPopupStyle(editStyle_)) {
    // Control characters are turned back into keys for DoDropDownKeys; this is where Enter
    // accepts, since KeyDown skipped it. k is 0 afterwards if the popup used it.
    WORD k = Key == U'\r' ? VK_RETURN : Key == U'\t' ? VK_TAB : Key == 27 ? VK_ESCAPE : 0;
    if (k != 0) {
      DoDropDownKeys(k, TShiftState());
      if (k == 0) return true;
    }
    // Other characters go to the open popup, as type-ahead in the list, and not into the cell's
    // text.
    if (droppedDown_) {
      if (auto* popup = dynamic_cast<TPopupWindow*>(activePopup_)) {
        std::string text;
        vcl::utf8::Append(text, Key);
        popup->ForwardKey(0, TShiftState(), text);
      }
      return true;
    }
  }
  return TInplaceEdit::WMChar(Key);
}

void TMInplaceEdit::KeyPress(char32_t& Key) {
  TInplaceEdit::KeyPress(Key);
  if (TMCustomGrid* g = MGrid()) g->EditorChanged();
}

void TMInplaceEdit::Change() {
  TInplaceEdit::Change();
  if (TMCustomGrid* g = MGrid()) g->EditorChanged();
}

// ---------------------------------------------------------------- focus and visibility

void TMInplaceEdit::FocusLost() {
  // Losing the focus counts as a cancel: the highlighted choice is not handed to the grid.
  CloseUp(false);
  TInplaceEdit::FocusLost();
}

void TMInplaceEdit::VisibleChanged() {
  if (!GetVisible()) {
    CloseUp(false);
    // CloseUp returns early when no popup is open, so a button still held needs its own release
    // here.
    StopTracking();
  }
  TInplaceEdit::VisibleChanged();
}

// ---------------------------------------------------------------- mouse

void TMInplaceEdit::TrackButton(int X, int Y) {
  TRect r = ButtonRect();
  bool pressed = r.Contains(TPoint(X, Y));
  bool lower = true;
  // Only up-down buttons have halves; other styles report the lower one. Off the button the last
  // half is kept. With top 0 and height 19, Y 8 is the upper half and 9 the lower.
  if (editStyle_ == mesUpDown) lower = pressed ? Y >= r.Top + r.Height() / 2 : lowerHalf_;
  if (pressed != pressed_ || lower != lowerHalf_) {
    pressed_ = pressed;
    lowerHalf_ = lower;
    Invalidate();
  }
}

void TMInplaceEdit::StopTracking() {
  if (!tracking_) return;
  // Y -1 lies above any button rectangle, so this clears the pressed look. MouseUp therefore has
  // to read pressed_ beforehand.
  TrackButton(-1, -1);
  tracking_ = false;
  SetMouseCapture(false);
}

// While the editor holds the capture it gets the moves made over the popup too, so they are
// converted by way of the screen.
TPoint TMInplaceEdit::PopupPoint(TWinControl* Popup, int X, int Y) {
  return Popup->ScreenToClient(ClientToScreen(TPoint(X, Y)));
}

bool TMInplaceEdit::PreviewMouseDown(TShiftState Shift, int X, int Y, bool DoubleClick) {
  TShiftState s = Shift;
  if (DoubleClick) s << ssDouble;
  TMCustomGrid* g = MGrid();
  if (g && g->GetLinesPerRow() > 1) {
    int top, bottom;
    GetBand(top, bottom);
    if (Y < top || Y >= bottom) {
      MouseDown(mbLeft, s, X, Y);
      return true;
    }
  }
  if (OnButtonArea(X, Y, true)) {
    MouseDown(mbLeft, s, X, Y);
    return true;
  }
  // Opening fills the list and selects the current value; the index then steps on and CloseUp
  // hands it over. Of 3 items, 0 leads to 1, while 2 and -1 (no match) lead to 0. An empty list
  // has no index to hand over.
  if (DoubleClick && editStyle_ == mesDrop && popupList_) {
    DropDown();
    int count = popupList_->GetItems()->GetCount();
    if (count > 0) {
      int i = popupList_->GetItemIndex();
      popupList_->SetItemIndex(i < 0 || i >= count - 1 ? 0 : i + 1);
    }
    CloseUp(true);
    return true;
  }
  return false;
}

void TMInplaceEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (HasRightButton(editStyle_)) {
      // With the popup open, a press anywhere in the editor cancels it, and the else keeps that
      // same press from opening it again.
      if (droppedDown_ && GetClientRect().Contains(TPoint(X, Y))) {
        CloseUp(false);
      } else if (!droppedDown_ && ButtonRect().Contains(TPoint(X, Y))) {
        // Capture and tracking start before DropDown, so one held press can be dragged from the
        // button into the popup and released there.
        SetMouseCapture(true);
        tracking_ = true;
        TrackButton(X, Y);
        if (IsPopupStyle(editStyle_)) DropDown();
      }
    } else if (editStyle_ == mesLeftCheck && ButtonRect().Contains(TPoint(X, Y))) {
      SetMouseCapture(true);
      tracking_ = true;
      TrackButton(X, Y);
    }
  }
  TInplaceEdit::MouseDown(Button, Shift, X, Y);
}

void TMInplaceEdit::MouseMove(TShiftState Shift, int X, int Y) {
  if (QWidget* w = Widget()) {
    int top, bottom;
    GetBand(top, bottom);
    bool arrow = OnButtonArea(X, Y, true) || Y < top || Y >= bottom;
    w->setCursor(arrow ? Qt::ArrowCursor : Qt::IBeamCursor);
  }
  if (mouseInPopup_ && droppedDown_ && activePopup_) {
    TPoint p = PopupPoint(activePopup_, X, Y);
    if (activePopup_ == popupList_)
      popupList_->MouseMove(Shift, p.X, p.Y);
    else
      popupCalendar_->MouseMove(Shift, p.X, p.Y);
    return;
  }
  if (tracking_) {
    TrackButton(X, Y);
    if (droppedDown_ && activePopup_) {
      TPoint p = PopupPoint(activePopup_, X, Y);
      // The press changes hands here: StopTracking lifts the button, the popup gets a press of its
      // own, and mouseInPopup_ routes later moves and the release to it.
      if (activePopup_->GetClientRect().Contains(p)) {
        StopTracking();
        mouseInPopup_ = true;
        TShiftState s{ssLeft};
        if (activePopup_ == popupList_)
          popupList_->MouseDown(mbLeft, s, p.X, p.Y);
        else
          popupCalendar_->MouseDown(mbLeft, s, p.X, p.Y);
      }
    }
    return;
  }
  TInplaceEdit::MouseMove(Shift, X, Y);
}

void TMInplaceEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (mouseInPopup_) {
    // Cleared first, because the popup's MouseUp can end in CloseUp. If the popup has closed
    // meanwhile, the release is treated as the editor's own.
    mouseInPopup_ = false;
    if (droppedDown_ && activePopup_) {
      TPoint p = PopupPoint(activePopup_, X, Y);
      if (activePopup_ == popupList_)
        popupList_->MouseUp(Button, Shift, p.X, p.Y);
      else
        popupCalendar_->MouseUp(Button, Shift, p.X, p.Y);
      return;
    }
  }
  // Saved because StopTracking clears pressed_. Dragging off the button before the release leaves
  // it false, so no click is sent. List and calendar styles have no action below, as their popup
  // opened on the press.
  bool wasPressed = pressed_;
  bool lower = lowerHalf_;
  StopTracking();
  TMCustomGrid* g = MGrid();
  if (Button == mbLeft && wasPressed && g) {
    if (MIsCheckStyle(editStyle_)) {
      if (allowEdit_) {
        g->EditButtonClick(CurrentCol(), !checked_);
        UpdateContents();
      }
    } else if (editStyle_ == mesButton) {
      bool goForward = g->EditButtonClick(CurrentCol(), false);
      UpdateContents();
      if (goForward) g->HideEditorGoForward();
    } else if (editStyle_ == mesUpDown) {
      g->EditButtonClick(CurrentCol(), lower);
      UpdateContents();
    }
  }
  TInplaceEdit::MouseUp(Button, Shift, X, Y);
}
