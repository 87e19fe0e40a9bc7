/*
 * Runs a grid that gets its cell contents and styles from event handlers and keeps an attached
 * header in step through posted messages. Keys and clicks become navigation codes; Navigate lets a
 * handler or DefaultNavigation pick a target, clamps it, updates the marked rows, then scrolls,
 * moves the cell and opens or closes the editor. The real counts are cols_ and rows_, which may be
 * 0, while the base grid is kept at one or more of each. The flags inSelect_, acceptGuard_,
 * cancel_ and updateCount_ are shared by many methods to hold back nested events and work.
 */
#include "controls/Ucstgrid.h"

#include "controls/Mstyrule.h"
#include "controls/Mwallpap.h"
#include "controls/Uminedit.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {


// Keys of the two modifiers the key tables tell apart.
enum class Mods { None, Ctrl, Shift, CtrlShift };

// Alt is left out of the result, so Ctrl+Alt yields Mods::Ctrl and callers for whom Alt matters
// must test ssAlt themselves.
Mods ModsOf(TShiftState s) {
  bool c = s.Contains(ssCtrl);
  bool sh = s.Contains(ssShift);
  if (c && sh) return Mods::CtrlShift;
  if (c) return Mods::Ctrl;
  if (sh) return Mods::Shift;
  return Mods::None;
}

}  // namespace

// ================================================================ life

TMCustomGrid::TMCustomGrid(TComponent* Owner) : TCustomGrid(Owner) {
  checkboxWidth_ = GetSystemMetrics(SM_CXVSCROLL);
  multiRows_ = std::make_unique<TVelSetOfIntegers>(100);
  SetColCount(1);
  SetRowCount(1);
  SetGridLineWidth(0);
  SetOptions(TGridOptions{goEditing, goTabs});
  SetBorderStyle(bsNone);
  SetTabStop(true);
  TCustomGrid::SetBounds(GetLeft(), GetTop(), 128, 128);
  slave_ = new TMSlave(this, this);
  // Both callbacks capture this, so the destructor has to cut them before the slave goes away.
  slave_->OnNotify = [this](TMSlave* s, TMSlaveNotification w, int i) { SlaveNotify(s, w, i); };
  slave_->OnGetSize = [this](TMSlave* s, int& w, int& h) { SlaveGetSize(s, w, h); };
  AutoAdjustRowHeight();
}

TMCustomGrid::~TMCustomGrid() {
  // Set before anything else: from here on GetClientRect is empty, IsAdjustedToHeader reports
  // true, and SetWallpaper and WMAfterGridEnter hold back their repaint and navigation.
  destroying_ = true;
  TreeBranches.clear();
  // Unregisters the grid, so the wallpaper does not keep a callback into a destroyed object.
  SetWallpaper(nullptr);
  if (TMSlave* s = slave_) {
    // The field is cleared before the delete, so a call to GetHeader made meanwhile finds null and
    // not a half-destroyed slave.
    slave_ = nullptr;
    s->OnNotify = nullptr;
    s->OnGetSize = nullptr;
    delete s;
  }
  picCache_.reset();
  statePicCache_.reset();
  multiRows_.reset();
}

// ================================================================ settings

void TMCustomGrid::SetMode(TMGridMode Value) {
  // SetChanged stores the value and tells whether it differed. The setters below rely on this to
  // leave when nothing changed and otherwise to work with the field already updated.
  if (!SetChanged(mode_, Value)) return;
  TGridOptions o = GetOptions();
  if (Value == mgmStatic)
    o >> goEditing;
  else
    o << goEditing;
  SetOptions(o);
}

void TMCustomGrid::SetStyle(TMGridStyle Value) {
  if (!SetChanged(style_, Value)) return;
  // Marked rows do not survive a change of style, so entering mgsMultiRowSelect starts with an
  // empty set.
  if (TVelSetOfIntegers* s = InternalMultiSelectedRows()) s->Clear();
  SetMRAnchor(GetSelRow());
  InvalidateRowEx(GetSelRow());
}

void TMCustomGrid::SetReadOnly(bool Value) {
  if (!SetChanged(readOnly_, Value)) return;
  // The open text is thrown away, not accepted. Navigate with mgnNone then keeps the cell but asks
  // for the editor again in mgmPreferEdit, so it comes back under the new setting.
  CancelEditor();
  Navigate(mgnNone, false, mrcNone, false);
}

void TMCustomGrid::SetThumbTracking(bool Value) {
  thumbTracking_ = Value;
  TGridOptions o = GetOptions();
  if (Value)
    o << goThumbTracking;
  else
    o >> goThumbTracking;
  SetOptions(o);
}

void TMCustomGrid::SetShowEmptySelection(bool Value) {
  if (!SetChanged(showEmptySelection_, Value)) return;
  // The setting shows only in a grid without cells that is the active control, so other states
  // need no repaint.
  if ((rows_ == 0 || cols_ == 0) && MIsActiveControl()) Invalidate();
}

void TMCustomGrid::SetCheckboxWidth(int Value) {
  // A width of 0 is allowed and leaves no check box area for CellHit to find.
  checkboxWidth_ = std::clamp(Value, 0, 1000);
  if (HandleAllocated()) Invalidate();
}

// ================================================================ lines and row height

void TMCustomGrid::SetGridLineSize(int Value) {
  // The value is clamped before it is compared, so setting 7 while the size is 3 counts as no
  // change.
  if (!SetChanged(gridLineSize_, std::clamp(Value, 0, 3))) return;
  // Horizontal lines take their size out of the row height, which therefore has to be worked out
  // again. Vertical lines only need a repaint.
  if (showHorizontalLine_) AutoAdjustRowHeight();
  if (showHorizontalLine_ || showVerticalLine_) Invalidate();
}

void TMCustomGrid::SetShowHorizontalLine(bool Value) {
  if (!SetChanged(showHorizontalLine_, Value)) return;
  if (gridLineSize_ > 0) {
    AutoAdjustRowHeight();
    Invalidate();
  }
}

void TMCustomGrid::SetShowVerticalLine(bool Value) {
  if (!SetChanged(showVerticalLine_, Value)) return;
  if (gridLineSize_ > 0) Invalidate();
}

void TMCustomGrid::SetGridLineColor(TColor Value) {
  if (!SetChanged(gridLineColor_, Value)) return;
  if ((showHorizontalLine_ || showVerticalLine_) && gridLineSize_ > 0) Invalidate();
}

void TMCustomGrid::SetAutoRowHeight(bool Value) {
  autoRowHeight_ = Value;
  AutoAdjustRowHeight();
}

void TMCustomGrid::SetLinesPerRow(int Value) {
  if (SetChanged(linesPerRow_, std::clamp(Value, 1, 10))) AutoAdjustRowHeight();
}

void TMCustomGrid::SetRowHeight(int Value) {
  if (Value == GetDefaultRowHeight()) return;
  // A height set by hand ends the automatic height, or the next change of font or lines would
  // overwrite it. Setting the height already in force returns above and leaves the automatic
  // height as it was.
  autoRowHeight_ = false;
  SetDefaultRowHeight(Value);
  Invalidate();
}

void TMCustomGrid::ComputeTextLineHeights() {
  // CurrentLine tells the OnChangeFont handler which text line is being asked about. It is
  // borrowed for the loop and restored even when a handler raises.
  int saved = CurrentLine;
  TCanvas canvas;
  Finally restore{[&] { CurrentLine = saved; }};
  for (int i = 0; i < 10; ++i) {
    if (i < linesPerRow_) {
      canvas.SetFont(GetFont());
      CurrentLine = i;
      // Cell 0, 0 speaks for the whole grid: all rows share one height, taken from the fonts the
      // handler gives for that cell.
      DoChangeFont(0, 0, canvas.GetFont());
      LineHeights[i] = canvas.TextHeight("Wg") + 3;
    } else {
      LineHeights[i] = 0;
    }
  }
}

// Derives the default row height from the fonts. Two lines of text height 13 give 16 each, so 32;
// the border adds 2 above and 2 below for 36; a horizontal line of size 1 makes it 37. Does
// nothing once a height has been set by hand.
void TMCustomGrid::AutoAdjustRowHeight() {
  if (!autoRowHeight_) return;
  ComputeTextLineHeights();
  int h = 0;
  for (int i = 0; i < linesPerRow_; ++i) h += LineHeights[i];
  if (DrawBorder()) h += 4;
  if (showHorizontalLine_) h += gridLineSize_;
  if (h != GetDefaultRowHeight()) {
    SetDefaultRowHeight(h);
    Invalidate();
  }
}

// ================================================================ header

TMCustomHeader* TMCustomGrid::GetHeader() const { return slave_ ? slave_->GetHeader() : nullptr; }

void TMCustomGrid::SetHeader(TMCustomHeader* Value) {
  if (slave_) slave_->SetHeader(Value);
}

void TMCustomGrid::AdjustToHeader() {
  // adjustPosted_ folds a burst of calls into one message. Calls during an update are dropped
  // without loss, because the last EndUpdate calls Invalidate, which checks the header again.
  if (!HandleAllocated() || updateCount_ > 0 || adjustPosted_) return;
  adjustPosted_ = true;
  PostMessage(this, WM_MGRID_ADJUSTTOHEADER, 0, 0);
}

bool TMCustomGrid::IsAdjustedToHeader() const {
  TMCustomHeader* h = GetHeader();
  // True here means that nothing is to be done: there is no header to follow, an update will check
  // later, or the grid is going away.
  if (!h || updateCount_ > 0 || destroying_) return true;
  if (h->GetActiveSectionCount() != cols_) return false;
  if (cols_ == 0) return true;
  int first = std::max(0, h->GetFirstVisibleActiveSection());
  int left = std::max(0, GetLeftCol());
  // The grid may not be scrolled further than the header. The opposite case is a mismatch only
  // when the columns do not fit, which the next test decides.
  if (first < left) return false;
  long long total = 0;
  for (int c = left; c < cols_; ++c) total += GetColWidths(c);
  // With a client width of 300 and three columns of 80 the total is 240, so a grid at column 0
  // matches a header at 1. With columns of 120 the total is 360 and it does not.
  if (total > GetClientRect().Width() && left < first) return false;
  // Negative section sizes count as 0, the same way WMAdjustToHeader applies them; otherwise the
  // two would never agree and messages would be posted again and again.
  for (int c = 0; c < cols_; ++c)
    if (GetColWidths(c) != std::max(0, h->GetActiveSections(c)->GetRealSize())) return false;
  return true;
}

void TMCustomGrid::WMAdjustToHeader(TMessage&) {
  // Cleared before the early return, so that a message arriving during an update does not block
  // later ones.
  adjustPosted_ = false;
  TMCustomHeader* h = GetHeader();
  if (!h || updateCount_ > 0) return;
  // While the update runs, TopLeftChanged does not send the grid's scroll position back to the
  // header it is being copied from.
  BeginUpdate();
  try {
    // The count comes first, since the widths, the left column and the selected column below are
    // all bounded by it.
    SetCols(h->GetActiveSectionCount());
    for (int c = 0; c < cols_; ++c) {
      int w = std::max(0, h->GetActiveSections(c)->GetRealSize());
      if (GetColWidths(c) != w) SetColWidths(c, w);
    }
    if (cols_ > 0) SetLeftCol(h->GetFirstVisibleActiveSection());
    // GetSelCol already clamps to the new count, so the cell moves only when the base grid's
    // column lies outside it.
    SetSelCol(GetSelCol());
  } catch (...) {
    // Without this a failure would leave updateCount_ raised, and IsAdjustedToHeader would report
    // true from then on.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TMCustomGrid::WMAdjustHeader(TMessage&) {
  if (slave_) slave_->SizeChanged();
}

void TMCustomGrid::SlaveNotify(TMSlave*, TMSlaveNotification What, int Index) {
  switch (What) {
    case msnHeaderScrolled:
      if (IsAdjustedToHeader()) return;
      break;
    // Setting the same bounds again makes SetBounds compare the grid with the new header and post
    // an adjustment if they differ.
    case msnHeaderAttached: SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight()); return;
    case msnHeaderChanged:
      // When counts, widths and position still match, a change to one section, such as its
      // alignment, needs no more than a repaint of that column. A negative Index names no single
      // section and goes on to the full adjustment.
      if (Index >= 0 && IsAdjustedToHeader()) {
        TMCustomHeader* h = GetHeader();
        TMSections* ss = h ? h->GetSections() : nullptr;
        if (ss && Index < ss->GetCount() && ss->GetSections(Index)->GetActive())
          InvalidateColEx(h->GetActiveIndexOfSection(Index));
        return;
      }
      break;
    default: break;
  }
  AdjustToHeader();
}

void TMCustomGrid::SlaveGetSize(TMSlave*, int& Width, int& Height) {
  TRect r = GetClientRect();
  Width = r.Width();
  Height = r.Height();
}

void TMCustomGrid::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // SetBounds can run before the window handle or the slave exists, and then there is no header to
  // compare with.
  if (!HandleAllocated() || !slave_) {
    TCustomGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
    return;
  }
  // Read before the move, because the comparison below needs the old client width. A changed width
  // is reported to the slave; with an equal one the grid just checks whether it still matches the
  // header.
  int oldClientWidth = GetClientRect().Width();
  bool movedOnWallpaper =
      (ALeft != GetLeft() || ATop != GetTop()) && wallpaper_ && wallpaper_->GetFormPosition();
  TCustomGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (GetClientRect().Width() != oldClientWidth)
    slave_->SizeChanged();
  else if (!IsAdjustedToHeader())
    AdjustToHeader();
  if (movedOnWallpaper) Invalidate();
}

TRect TMCustomGrid::GetClientRect() const {
  if (destroying_) return TRect();
  // While painting, the size is the area set aside for the cells, so the code that paints and the
  // code it calls agree on it.
  if (inPaint_) return CellsRect;
  TRect r = TCustomGrid::GetClientRect();
  if (HandleAllocated()) {
    // A client width that changes while the outer width stays the same, say from 200 to 183 when a
    // scroll bar appears, must reach the header. It is posted because this getter is called in the
    // middle of other work. A negative lastClientWidth_ means that nothing has been measured yet.
    if (GetHeader() && lastClientWidth_ >= 0 && GetWidth() == lastWidth_ && r.Width() != lastClientWidth_)
      PostMessage(const_cast<TMCustomGrid*>(this), WM_MGRID_ADJUSTHEADER, 0, 0);
    // Both values are remembered on each call that gets this far, so one change posts one message.
    lastWidth_ = GetWidth();
    lastClientWidth_ = r.Width();
  }
  return r;
}

void TMCustomGrid::TopLeftChanged() {
  TCustomGrid::TopLeftChanged();
  // Scrolling by the user carries the header along. During an update the direction is reversed and
  // the header leads.
  if (updateCount_ == 0)
    if (TMCustomHeader* h = GetHeader()) h->SetFirstVisibleActiveSection(GetLeftCol());
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TMCustomGrid::SizeChanged(int OldColCount, int OldRowCount) {
  TCustomGrid::SizeChanged(OldColCount, OldRowCount);
  if (GetHeader() && !IsAdjustedToHeader()) slave_->SizeChanged();
}

// ================================================================ wallpaper

void TMCustomGrid::SetWallpaper(TMWallpaper* Value) {
  if (Value == wallpaper_) return;
  // The old wallpaper is let go before the new one is registered, so the grid is registered
  // through this setter with one wallpaper at a time.
  if (wallpaper_) wallpaper_->UnregisterControl(this);
  wallpaper_ = Value;
  if (wallpaper_) wallpaper_->RegisterControl(this, [this](TMWallpaper* w) { WallpaperDetach(w); });
  if (!destroying_) Invalidate();
}

void TMCustomGrid::WallpaperDetach(TMWallpaper* Value) {
  // A wallpaper that is no longer the current one loses its registration only; the current
  // wallpaper stays.
  if (Value == wallpaper_)
    SetWallpaper(nullptr);
  else if (Value)
    Value->UnregisterControl(this);
}

// ================================================================ messages

void TMCustomGrid::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_MGRID_ADJUSTTOHEADER: WMAdjustToHeader(Message); return;
    case WM_MGRID_ADJUSTHEADER: WMAdjustHeader(Message); return;
    case WM_MGRID_AFTERGRIDENTER: WMAfterGridEnter(Message); return;
    default: TCustomGrid::Dispatch(Message);
  }
}

void TMCustomGrid::WMAfterGridEnter(TMessage&) {
  if (destroying_) return;
  // Reached by the message DoEnter posts, so it runs after the focus change. mgnNone leaves the
  // cell in place, but in mgmPreferEdit it brings up the editor.
  Navigate(mgnNone, false, mrcNone, false);
}

bool TMCustomGrid::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  // Tab is claimed with goTabs only, and Alt+Tab is left alone.
  if (Key == VK_TAB) return GetOptions().Contains(goTabs) && !Shift.Contains(ssAlt);
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

void TMCustomGrid::FontChanged() {
  TCustomGrid::FontChanged();
  // The editor was given the font when it was created and has to be told of a new one. The row
  // height depends on the font too.
  if (TInplaceEdit* e = GetInplaceEditor()) e->SetFont(GetFont());
  AutoAdjustRowHeight();
}

// ================================================================ counts

int TMCustomGrid::ClampCol(int c) const { return cols_ == 0 ? -1 : std::clamp(c, 0, cols_ - 1); }
// Returns -1 without rows, which callers read as "no row". std::clamp may not be called with an
// upper bound of -1 below the lower bound 0.
int TMCustomGrid::ClampRow(int r) const { return rows_ == 0 ? -1 : std::clamp(r, 0, rows_ - 1); }

void TMCustomGrid::SetCols(int Value) {
  Value = std::max(0, Value);
  if (Value == cols_) return;
  // The edited cell may be about to vanish, so the editor is closed before the count changes and
  // its text is dropped.
  CancelEditor();
  cols_ = Value;
  // The base grid keeps at least one column, so GetCol can answer 0 while cols_ is 0. Code that
  // needs to know about an empty grid must ask cols_.
  SetColCount(std::max(1, Value));
  Invalidate();
}

void TMCustomGrid::SetRows(int Value) {
  Value = std::max(0, Value);
  if (Value == rows_) return;
  CancelEditor();
  int old = rows_;
  rows_ = Value;
  SetRowCount(std::max(1, Value));
  // Marks beyond the new end are dropped from the back. This relies on the set handing out its
  // values in ascending order.
  if (TVelSetOfIntegers* s = InternalMultiSelectedRows())
    while (s->GetCount() > 0 && s->GetValues(s->GetCount() - 1) >= Value) s->Delete(s->GetCount() - 1);
  // When the first rows arrive in a multi-select grid, the current row is marked so that the
  // selection does not start out empty.
  if (style_ == mgsMultiRowSelect && old == 0 && Value > 0) {
    SetMRAnchor(GetSelRow());
    MultiSelectRow(GetSelRow(), true, false);
  } else if (mrAnchor_ < 0 && Value > 0) {
    mrAnchor_ = GetSelRow();
  } else if (mrAnchor_ > Value - 1) {
    // The anchor must stay a valid row: an anchor of 9 becomes 4 when 5 rows remain, and -1 when
    // none do.
    mrAnchor_ = Value - 1;
  }
  Invalidate();
}

// ================================================================ current cell

int TMCustomGrid::GetSelCol() {
  if (cols_ == 0) return -1;
  // While OnSelectCell runs, the base grid still stands on the old cell, so the target noted by
  // SelectCell is reported instead. KeepColumnAtLeft and SelectionBatch set inSelect_ without a
  // target of their own, and then the base column counts.
  int c = inSelect_ && selectingCol_ >= 0 ? selectingCol_ : GetCol();
  return std::clamp(c, 0, cols_ - 1);
}

int TMCustomGrid::GetSelRow() {
  if (rows_ == 0) return -1;
  int r = inSelect_ && selectingRow_ >= 0 ? selectingRow_ : GetRow();
  return std::clamp(r, 0, rows_ - 1);
}

void TMCustomGrid::SetSelCol(int Value) {
  // A handler of OnSelectCell cannot start another move from inside the one in progress.
  if (inSelect_) return;
  int c = ClampCol(Value);
  if (c < 0 || c == GetCol()) return;
  if (GetEditorMode()) {
    HideEditor();
    // Closing the editor can run the accept handlers, and these may change the number of columns,
    // so the target is clamped once more.
    c = ClampCol(Value);
    if (c < 0) return;
  }
  SetCol(c);
}

// Moves the cell to the column at the left edge without firing OnSelectCell, for static row styles
// where the current column has no meaning of its own. inSelect_ makes SelectCell return at once,
// and its former value is restored because calls can nest.
void TMCustomGrid::KeepColumnAtLeft(int Left) {
  if (GetCol() != Left) {
    bool old = inSelect_;
    inSelect_ = true;
    Finally restore{[&] { inSelect_ = old; }};
    MoveColRow(Left, GetRow(), false, false);
  }
  SetLeftCol(Left);
}

void TMCustomGrid::SetSelRow(int Value) {
  if (inSelect_) return;
  int r = ClampRow(Value);
  if (style_ != mgsMultiRowSelect) SetMRAnchor(r);
  if (r < 0 || r == GetRow()) return;
  if (GetEditorMode()) {
    HideEditor();
    // The row count may have changed while the editor closed, so the target is worked out again.
    r = ClampRow(Value);
    if (style_ != mgsMultiRowSelect) SetMRAnchor(r);
    if (r < 0) return;
  }
  // Done before the row changes, so that the base grid finds its column already in view and has no
  // reason to scroll sideways.
  if (mode_ == mgmStatic && style_ != mgsCellSelect && cols_ > 0) KeepColumnAtLeft(GetLeftCol());
  SetRow(r);
}

// Announces a move to the handlers and never refuses it. The base grid still stands on the old
// cell here, so the target goes into selectingCol_ and selectingRow_, where GetSelCol and
// GetSelRow find it for the handler.
bool TMCustomGrid::SelectCell(int ACol, int ARow) {
  if (inSelect_) return true;
  int leaving = GetRow();
  selectingCol_ = ACol;
  selectingRow_ = ARow;
  inSelect_ = true;
  try {
    if (OnSelectCell) OnSelectCell(this);
  } catch (...) {
    // If the flag stayed set, later moves would be made silently and SetSelCol and SetSelRow would
    // do nothing.
    inSelect_ = false;
    selectingCol_ = selectingRow_ = -1;
    throw;
  }
  inSelect_ = false;
  selectingCol_ = selectingRow_ = -1;
  if (style_ != mgsCellSelect) {
    // Row styles paint the whole row as current, so both the row being left and the new one need a
    // repaint.
    InvalidateRowEx(leaving);
    InvalidateRowEx(ARow);
  }
  return true;
}

bool TMCustomGrid::ClientToCell(int X, int Y, int& ACol, int& ARow) {
  TGridCoord c = MouseCoord(X, Y);
  // The base grid has a cell even when cols_ or rows_ is 0, so its answer is checked against the
  // real counts. Each coordinate is judged alone: a point below the last row can still return a
  // column.
  ACol = c.X >= 0 && c.X < cols_ ? c.X : -1;
  ARow = c.Y >= 0 && c.Y < rows_ ? c.Y : -1;
  return ACol >= 0 && ARow >= 0;
}

bool TMCustomGrid::ScreenToCell(int X, int Y, int& ACol, int& ARow) {
  TPoint p = ScreenToClient(TPoint(X, Y));
  return ClientToCell(p.X, p.Y, ACol, ARow);
}

// ================================================================ row selection

TVelSetOfIntegers* TMCustomGrid::InternalMultiSelectedRows() { return multiRows_.get(); }

void TMCustomGrid::InternalMultiSelectRow(int ARow, bool Select) {
  TVelSetOfIntegers* s = InternalMultiSelectedRows();
  // Marking a marked row or clearing a clear one ends here, without a repaint or an event.
  if (!s || s->Contains(ARow) == Select) return;
  if (Select)
    s->Add(ARow);
  else
    s->Remove(ARow);
  InvalidateRowEx(ARow);
  // The cell does not move; selecting it again fires OnSelectCell, so handlers learn that the
  // marks changed. Inside SelectionBatch this call stays silent.
  SelectCell(GetSelCol(), GetSelRow());
}

// Runs several mark changes with inSelect_ set and announces them once at the end, so marking 50
// rows fires OnSelectCell once and not 50 times. When f raises, the flag is restored and the
// announcement is left out. Called while a selection is already in progress, it stays silent
// throughout.
template <class F>
void TMCustomGrid::SelectionBatch(F f) {
  {
    bool old = inSelect_;
    inSelect_ = true;
    Finally restore{[&] { inSelect_ = old; }};
    f();
  }
  SelectCell(GetSelCol(), GetSelRow());
}

bool TMCustomGrid::IsRowMultiSelected(int ARow) {
  if (ARow < 0 || ARow >= rows_) return false;
  if (style_ == mgsMultiRowSelect)
    if (TVelSetOfIntegers* s = InternalMultiSelectedRows()) return s->Contains(ARow);
  // In the other styles the current row is the selected one.
  return ARow == GetSelRow();
}

void TMCustomGrid::MultiSelectRow(int ARow, bool Select, bool Exclusive) {
  if (ARow < 0 || ARow >= rows_) return;
  TVelSetOfIntegers* s = style_ == mgsMultiRowSelect ? InternalMultiSelectedRows() : nullptr;
  // Without a set of marks, selecting a row means moving to it, and there is no way to unselect
  // one.
  if (!s) {
    if (Select) SetSelRow(ARow);
    return;
  }
  if (!Exclusive) {
    InternalMultiSelectRow(ARow, Select);
    return;
  }
  SelectionBatch([&] {
    // Only members can lose their mark: the others are unselected already.
    std::vector<int> members;
    // The members are copied first, because removing a mark changes the set that is being walked.
    for (int i = 0; i < s->GetCount(); ++i) members.push_back(s->GetValues(i));
    for (int r : members)
      if (r != ARow) InternalMultiSelectRow(r, false);
    InternalMultiSelectRow(ARow, Select);
  });
}

// Marks or clears the rows between two ends given in either order: an anchor at 7 and a current
// row at 3 cover 3 to 7. With Exclusive, marks outside the range are removed, so {1, 4, 9} and the
// range 3 to 5 end as {3, 4, 5}. An anchor of -1 is clamped to row 0.
void TMCustomGrid::MultiSelectRange(int From, int To, bool Select, bool Exclusive) {
  if (style_ != mgsMultiRowSelect || rows_ == 0) return;
  TVelSetOfIntegers* s = InternalMultiSelectedRows();
  if (!s) return;
  From = std::clamp(From, 0, rows_ - 1);
  To = std::clamp(To, 0, rows_ - 1);
  if (From > To) std::swap(From, To);
  SelectionBatch([&] {
    for (int r = From; r <= To; ++r) InternalMultiSelectRow(r, Select);
    if (Exclusive) {
      std::vector<int> members;
      for (int i = 0; i < s->GetCount(); ++i) members.push_back(s->GetValues(i));
      for (int r : members)
        if (r < From || r > To) InternalMultiSelectRow(r, false);
    }
  });
}

void TMCustomGrid::MultiSelectAll(bool Select) {
  if (style_ != mgsMultiRowSelect || rows_ == 0) return;
  TVelSetOfIntegers* s = InternalMultiSelectedRows();
  if (!s) return;
  SelectionBatch([&] {
    if (Select) {
      for (int r = 0; r < rows_; ++r) InternalMultiSelectRow(r, true);
    } else {
      // Only the marked rows are visited, through a copy, since each call removes one from the
      // set.
      std::vector<int> members;
      for (int i = 0; i < s->GetCount(); ++i) members.push_back(s->GetValues(i));
      for (int r : members) InternalMultiSelectRow(r, false);
    }
  });
}

int TMCustomGrid::GetMultiSelectedRowCount() {
  if (rows_ == 0) return 0;
  // One matches GetMultiSelectedRows, which outside the multi-select style gives the current row
  // for index 0 and -1 for the rest.
  if (style_ != mgsMultiRowSelect) return 1;
  TVelSetOfIntegers* s = InternalMultiSelectedRows();
  return s ? s->GetCount() : 1;
}

int TMCustomGrid::GetMultiSelectedRows(int Index) {
  if (Index < 0 || rows_ == 0) return -1;
  if (style_ == mgsMultiRowSelect)
    if (TVelSetOfIntegers* s = InternalMultiSelectedRows()) return Index < s->GetCount() ? s->GetValues(Index) : -1;
  return Index == 0 ? GetSelRow() : -1;
}

void TMCustomGrid::SetMRAnchor(int ARow) {
  if (rows_ == 0)
    mrAnchor_ = -1;
  else if (style_ != mgsMultiRowSelect)
    mrAnchor_ = GetSelRow();
  else
    mrAnchor_ = std::clamp(ARow, 0, rows_ - 1);
}

// ================================================================ repainting and batching

void TMCustomGrid::InvalidateCellEx(int ACol, int ARow) {
  if (ACol >= 0 && ACol < cols_ && ARow >= 0 && ARow < rows_) InvalidateCell(ACol, ARow);
}

void TMCustomGrid::InvalidateColEx(int ACol) {
  if (ACol < 0 || ACol >= cols_) return;
  // The range reaches past the fully visible rows, so that a row cut off at the bottom is
  // repainted too.
  TRect r = BoxRect(ACol, GetTopRow(), ACol, GetTopRow() + GetVisibleRowCount() + 1);
  if (r.IsEmpty()) return;
  // The free area to the right of the last column is repainted together with it.
  if (ACol == cols_ - 1) r.Right = GetClientRect().Right;
  InvalidateClientRect(r);
}

void TMCustomGrid::InvalidateRowEx(int ARow) {
  if (ARow < 0 || ARow >= rows_) return;
  TRect r = BoxRect(GetLeftCol(), ARow, GetLeftCol() + GetVisibleColCount() + 1, ARow);
  if (r.IsEmpty()) return;
  // In the same way the last row takes the free area below it along.
  if (ARow == rows_ - 1) r.Bottom = GetClientRect().Bottom;
  InvalidateClientRect(r);
}

void TMCustomGrid::Invalidate() {
  // Each repaint is also a chance to notice that the grid no longer matches its header. The
  // correction is posted and not done here.
  if (updateCount_ == 0 && !IsAdjustedToHeader()) AdjustToHeader();
  TCustomGrid::Invalidate();
}

void TMCustomGrid::EndUpdate() {
  // The count does not go below 0, so one EndUpdate too many does not upset the next pair.
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0 && HandleAllocated()) Invalidate();
}

// ================================================================ focus

bool TMCustomGrid::MIsActiveControl() const {
  if (!HandleAllocated()) return false;
  if (TCustomForm* form = GetParentForm(this)) return form->GetActiveControl() == this;
  // Without a parent form the question goes to Qt. A focused child, such as the editor inside the
  // grid, counts as the grid being active.
  QWidget* f = QApplication::focusWidget();
  QWidget* w = Widget();
  return f && w && (f == w || w->isAncestorOf(f));
}

void TMCustomGrid::SetFocus() {
  if (!CanFocus()) return;
  // mgnEnter is sent only when the grid becomes active, not when focus is asked for again.
  if (MIsActiveControl()) {
    TCustomGrid::SetFocus();
    return;
  }
  TCustomGrid::SetFocus();
  Navigate(mgnEnter, false, mrcNone, false);
}

void TMCustomGrid::RepaintSelection() {
  if ((rows_ > 0 && cols_ > 0) || !showEmptySelection_) {
    switch (style_) {
      case mgsRowSelect: InvalidateRowEx(GetSelRow()); break;
      case mgsMultiRowSelect:
        // With hideSelection_ the highlight of all marked rows comes and goes with the focus.
        // Without it only the current row looks different.
        if (hideSelection_)
          Invalidate();
        else
          InvalidateRowEx(GetSelRow());
        break;
      default: InvalidateCellEx(GetSelCol(), GetSelRow()); break;
    }
  } else {
    Invalidate();
  }
}

void TMCustomGrid::DoEnter() {
  TCustomGrid::DoEnter();
  RepaintSelection();
  // Posted so that the navigation, which may open the editor, runs after the focus change has
  // finished.
  if (HandleAllocated() && !destroying_) PostMessage(this, WM_MGRID_AFTERGRIDENTER, 0, 0);
}

void TMCustomGrid::DoExit() {
  try {
    // Closing the editor may accept its text, and a handler may refuse it by raising. The focus is
    // then taken back and the base DoExit is skipped, so the grid has not been left.
    HideEditor();
  } catch (...) {
    if (CanFocus()) TCustomGrid::SetFocus();
    throw;
  }
  TCustomGrid::DoExit();
  RepaintSelection();
}

// ================================================================ navigation

void TMCustomGrid::DoNavigation(TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow,
                                bool& EdMode) {
  bool handled = false;
  if (OnNavigation) OnNavigation(this, Nav, ACol, ARow, ALeftCol, ATopRow, EdMode, handled);
  // A handler can change the values and leave handled false; the default rules then start from
  // what it wrote.
  if (!handled) DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
}

void TMCustomGrid::Navigate(TMGridNavigation Nav, bool OnlyIfMoved, TMGridMultiRowCode Code, bool MoveAnchor) {
  int col = GetSelCol();
  int row = GetSelRow();
  int left = GetLeftCol();
  int top = GetTopRow();
  bool ed = GetEditorMode();
  // Handlers are asked before the test for an empty grid, so they see navigation there too, and
  // the counts are read after they have run.
  DoNavigation(Nav, col, row, left, top, ed);
  if (cols_ == 0 || rows_ == 0) return;

  // A handler or the default rules may return values outside the grid. mgnScrollBottom with 3 rows
  // and room for 10 gives a top of -7, which becomes 0.
  left = std::max(std::min(left, cols_ - 1), 0);
  col = std::max(std::min(col, cols_ - 1), 0);
  top = std::max(std::min(top, rows_ - 1), 0);
  row = std::max(std::min(row, rows_ - 1), 0);
  if (mode_ == mgmStatic) {
    ed = false;
    // In a static row style the column just follows the scroll position.
    if (style_ != mgsCellSelect) col = left;
  }

  // A key that did not move the cell still brings it into view.
  bool keyNav = (Nav >= mgnReturn && Nav <= mgnPageDown) || (Nav >= mgnHome && Nav <= mgnLastCell);
  if (keyNav && col == GetSelCol() && row == GetSelRow() && HandleAllocated()) {
    TRect client = GetClientRect();
    // k becomes the leftmost column that still leaves col fully in view. With columns of 80, a
    // client width of 200 and col 5 the sum goes from 80 to 160 and stops before 240, so k is 4
    // and left is held between 4 and 5.
    int k = col;
    int sum = GetColWidths(col);
    while (k > 0 && sum + GetColWidths(k - 1) < client.Width()) sum += GetColWidths(--k);
    if (left > col)
      left = col;
    else if (left < k)
      left = k;
    int h = std::max(1, GetRowHeight());
    int fit = std::max(0, (client.Height() - h) / h);  // rows above the cell that still show with it
    // With rows of 20 in a height of 100, fit is 4, so for row 10 the top row is held between 6
    // and 10.
    int kr = std::max(0, row - fit);
    if (top > row)
      top = row;
    else if (top < kr)
      top = kr;
  }

  if (style_ == mgsMultiRowSelect) {
    // A key that cannot move any further, such as Down on the last row, leaves marks and anchor
    // alone. In static mode a different column does not count as a move.
    if (OnlyIfMoved && row == GetSelRow() && (mode_ == mgmStatic || col == GetSelCol())) {
      Code = mrcNone;
      MoveAnchor = false;
    }
    // The marks are set before the cell moves, so the target row is passed on and the range codes
    // still see the old anchor.
    switch (Code) {
      case mrcAddRow: MultiSelectRow(row, true, false); break;
      case mrcSelectRowOnly: MultiSelectRow(row, true, true); break;
      case mrcToggleRow: MultiSelectRow(row, !IsRowMultiSelected(row), false); break;
      case mrcAddRange: MultiSelectRange(mrAnchor_, row, true, false); break;
      case mrcSelectRangeOnly: MultiSelectRange(mrAnchor_, row, true, true); break;
      default: break;
    }
    // Shift selections pass MoveAnchor as false, so they keep growing from one place: with the
    // anchor at 3, Down to row 4 marks 3 to 4 and the next one marks 3 to 5.
    if (MoveAnchor) SetMRAnchor(row);
  }

  // The scroll position is set before the cell, so the target is already in view when the base
  // grid moves to it.
  if (left != GetLeftCol()) SetLeftCol(left);
  if (top != GetTopRow()) SetTopRow(top);
  if (col != GetSelCol()) SetSelCol(col);
  if (row != GetSelRow()) SetSelRow(row);

  // The editor comes last, so that it opens on the final cell.
  if (ed != GetEditorMode()) {
    if (ed)
      ShowEditor();
    else
      HideEditor();
  }
}

void TMCustomGrid::DefaultNavigation(TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow,
                                     bool& EdMode) {
  int oldCol = ACol;
  int oldRow = ARow;
  // Static row styles have no current cell to move sideways. Left and Right scroll instead, Tab
  // and Return go from row to row, and Home and End go to the first and last row.
  if (mode_ == mgmStatic && style_ != mgsCellSelect) {
    switch (Nav) {
      case mgnReturn:
      case mgnTab:
      case mgnAcceptEdit: Nav = mgnDown; break;
      case mgnShiftTab: Nav = mgnUp; break;
      case mgnLeft: Nav = mgnScrollLeft; break;
      case mgnRight: Nav = mgnScrollRight; break;
      case mgnPageLeft: Nav = mgnScrollHome; break;
      case mgnPageRight: Nav = mgnScrollEnd; break;
      case mgnHome:
      case mgnFirstCell: Nav = mgnFirstRow; break;
      case mgnEnd:
      case mgnLastCell: Nav = mgnLastRow; break;
      default: break;
    }
  }
  if (cols_ > 0 && rows_ > 0) {
    int lastCol = cols_ - 1;
    int lastRow = rows_ - 1;
    TRect client = GetClientRect();
    int rowHeight = std::max(1, GetRowHeight());
    switch (Nav) {
      case mgnReturn:
      case mgnTab:
      case mgnAcceptEdit:
        // Return and Tab walk to the right and wrap to column 0 of the next row. On the last cell
        // of the last row nothing changes.
        if (ACol < lastCol) {
          ++ACol;
        } else if (ARow < lastRow) {
          ACol = 0;
          ++ARow;
        }
        break;
      case mgnShiftTab:
        if (ACol > 0) {
          --ACol;
        } else if (ARow > 0) {
          ACol = lastCol;
          --ARow;
        }
        break;
      case mgnLeft: ACol = std::max(0, ACol - 1); break;
      case mgnRight: ACol = std::min(lastCol, ACol + 1); break;
      case mgnUp: ARow = std::max(0, ARow - 1); break;
      case mgnDown: ARow = std::min(lastRow, ARow + 1); break;
      case mgnPageLeft:
        // The first press goes to the first visible column, and only from there does the next one
        // go back a page.
        if (ALeftCol < ACol) {
          ACol = ALeftCol;
        } else {
          // Steps back until about one client width has been passed: with columns of 80 and a
          // width of 200, column 6 goes to 3, as the sum reaches 240.
          int sum = 0;
          while (ACol > 0 && sum < client.Width()) sum += GetColWidths(ACol--);
        }
        break;
      case mgnPageRight: {
        // The last column counted as visible, capped so that it stays inside the grid. The cell
        // goes there first and moves on by a page from there.
        int lastVisible = std::min(lastCol, ALeftCol + GetVisibleColCount() - 1);
        if (ACol < lastVisible) {
          ACol = lastVisible;
        } else {
          int sum = 0;
          while (ACol < lastCol && sum < client.Width()) sum += GetColWidths(ACol++);
        }
        break;
      }
      case mgnPageUp:
        if (ATopRow < ARow) {
          ARow = ATopRow;
        } else {
          // With rows of 20 and a height of 100 the cell moves up five rows, or to row 0 if that
          // comes first.
          int sum = 0;
          while (ARow > 0 && sum < client.Height()) {
            sum += rowHeight;
            --ARow;
          }
        }
        break;
      case mgnPageDown: {
        int lastVisible = std::min(lastRow, ATopRow + GetVisibleRowCount() - 1);
        if (ARow < lastVisible) {
          ARow = lastVisible;
        } else {
          int sum = 0;
          while (ARow < lastRow && sum < client.Height()) {
            sum += rowHeight;
            ++ARow;
          }
        }
        break;
      }
      case mgnScrollLeft: ALeftCol = std::max(0, ALeftCol - 1); break;
      case mgnScrollRight:
        // Stops once the last column is in view, so the grid does not scroll into empty space.
        if (ALeftCol + GetVisibleColCount() < cols_) ++ALeftCol;
        break;
      case mgnScrollUp: ATopRow = std::max(0, ATopRow - 1); break;
      case mgnScrollDown:
        if (ATopRow + GetVisibleRowCount() < rows_) ++ATopRow;
        break;
      case mgnScrollHome: ALeftCol = 0; break;
      case mgnScrollEnd: {
        int k = lastCol;
        // Finds the leftmost start from which all columns to the end fit: five columns of 80 in a
        // width of 240 give a left column of 2.
        int sum = GetColWidths(k);
        while (k > 0 && sum + GetColWidths(k - 1) <= client.Width()) sum += GetColWidths(--k);
        ALeftCol = k;
        break;
      }
      case mgnScrollTop: ATopRow = 0; break;
      // Negative when all rows fit; Navigate raises it to 0.
      case mgnScrollBottom: ATopRow = rows_ - GetVisibleRowCount(); break;
      case mgnHome: ACol = 0; break;
      case mgnEnd: ACol = lastCol; break;
      case mgnFirstRow: ARow = 0; break;
      case mgnLastRow: ARow = lastRow; break;
      case mgnFirstCell:
        ACol = 0;
        ARow = 0;
        break;
      case mgnLastCell:
        ACol = lastCol;
        ARow = lastRow;
        break;
      default: break;
    }
  }
  if (mode_ == mgmStatic) {
    EdMode = false;
    if (style_ != mgsCellSelect) ACol = ALeftCol;
  } else if (mode_ == mgmPreferEdit) {
    EdMode = true;
  }
  // Leaving the cell closes the editor, except in mgmPreferEdit, where it follows to the new cell.
  if ((ACol != oldCol || ARow != oldRow) && mode_ != mgmPreferEdit) EdMode = false;
}

TWinControl* TMCustomGrid::FindNextControlForParent(TWinControl* Parent, TWinControl* CurControl, bool GoForward,
                                                    bool CheckTabStop, bool CheckParent) {
  if (!Parent) return nullptr;
  std::vector<TWinControl*> list = Parent->TabOrderList();
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  auto it = std::find(list.begin(), list.end(), CurControl);
  // When CurControl is not in the list, the start is chosen so that the first step lands on an
  // end. With 5 controls, forward starts at 4 and tries 0, while backward starts at 0 and tries 4.
  int i = it != list.end() ? static_cast<int>(it - list.begin()) : (GoForward ? n - 1 : 0);
  // The walk wraps around and takes as many steps as there are controls, so it ends on CurControl
  // itself, which can be the result when nothing else qualifies.
  for (int step = 0; step < n; ++step) {
    i = GoForward ? (i + 1) % n : (i + n - 1) % n;
    TWinControl* c = list[i];
    if (c->CanFocus() && (!CheckTabStop || c->GetTabStop()) && (!CheckParent || c->GetParent() == Parent)) return c;
  }
  return nullptr;
}

// ================================================================ keys

bool TMCustomGrid::CanProcessKeyDown(WORD Key, TShiftState Shift) {
  bool result = true;
  if (OnCanProcessKeyDown) OnCanProcessKeyDown(this, result, Key, Shift);
  return result;
}

// Returning false keeps the base grid from acting on a key. The arrow and paging keys are refused
// because KeyDown turns them into navigation codes itself.
bool TMCustomGrid::CanGridAcceptKey(WORD Key, TShiftState Shift) {
  if ((Key == VK_UP || Key == VK_DOWN || Key == VK_RETURN) && Shift.Contains(ssAlt)) return false;
  if (Key == VK_TAB) return false;
  if (GetEditorMode()) {
    switch (Key) {
      // With the editor open the vertical keys are held back from the base grid, while Left,
      // Right, Home and End are judged by the base class.
      case VK_UP:
      case VK_DOWN:
      case VK_PRIOR:
      case VK_NEXT: return false;
      case VK_ESCAPE:
        // Escape drops the text first, and the navigation that follows tells handlers that the
        // edit was discarded.
        CancelEditor();
        Navigate(mgnDiscardEdit, false, mrcNone, false);
        return false;
      default: return TCustomGrid::CanGridAcceptKey(Key, Shift);
    }
  }
  switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT: return false;
    default: return TCustomGrid::CanGridAcceptKey(Key, Shift);
  }
}

void TMCustomGrid::LeaveByTab(bool GoForward) {
  TWinControl* outer = this;
  while (outer->GetParent()) outer = outer->GetParent();
  TWinControl* cur = this;
  // Bounds the search by the number of controls, so it ends even when none of those found can take
  // the focus.
  int guard = static_cast<int>(outer->TabOrderList().size()) + 1;
  while (guard-- > 0) {
    TWinControl* c = FindNextControlForParent(outer, cur, GoForward, true, false);
    // Coming back to the grid means that the round is complete without another candidate, and the
    // focus stays.
    if (!c || c == this) return;
    if (c->GetTabStop() && c->GetEnabled() && c->Showing() && c->CanFocus()) {
      c->SetFocus();
      return;
    }
    cur = c;
  }
}

// Handles the keys that open and close branches; true means the key has been used up. Needs both
// tree handlers and a closed editor. Plus and Minus return false even after acting, so they still
// reach the normal key handling, while Left and Right are consumed in row styles.
bool TMCustomGrid::TreeKeys(WORD& Key, TShiftState Shift) {
  if (!TreeCapable() || GetEditorMode()) return false;
  // Numeric-keypad Plus and Minus: expand or collapse.
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt) &&
      (GetSelCol() == 0 || style_ != mgsCellSelect)) {
    bool plus = Key == VK_ADD;
    bool changed = false;
    if (Shift.Contains(ssShift)) {
      // With Shift no single row is named: the handler gets -1.
      ExpandOrCollapseTreeBranch(-1, plus);
      changed = true;
    } else {
      bool hasChildren = false;
      bool expanded = false;
      int row = GetSelRow();
      int level = GetTreeNodeLevelAndState(row, hasChildren, expanded);
      // The handler is called only when the key would really change the state, so Plus on an
      // expanded row does nothing.
      if (level >= 0 && hasChildren && plus != expanded) {
        ExpandOrCollapseTreeBranch(row, plus);
        changed = true;
      }
    }
    if (changed) {
      InvalidateEditor();
      Invalidate();
    }
    return false;
  }
  if ((Key == VK_LEFT || Key == VK_RIGHT) && style_ != mgsCellSelect && !Shift.Contains(ssAlt)) {
    // Ctrl+Left and Ctrl+Right are not tree keys and keep their paging or scrolling meaning.
    if (Shift.Contains(ssCtrl)) return false;
    bool right = Key == VK_RIGHT;
    Key = 0;
    bool changed = false;
    if (Shift.Contains(ssShift)) {
      ExpandOrCollapseTreeBranch(-1, right);
      changed = true;
    } else {
      int row = GetSelRow();
      bool hasChildren = false;
      bool expanded = false;
      int level = GetTreeNodeLevelAndState(row, hasChildren, expanded);
      if (level >= 0) {
        if (right) {
          if (hasChildren && !expanded) {
            ExpandOrCollapseTreeBranch(row, true);
            changed = true;
          } else if (hasChildren && expanded && row + 1 < rows_) {
            bool hc = false;
            bool ex = false;
            // Right on a branch that is already open steps to its first child, provided the next
            // row really lies one level deeper.
            if (GetTreeNodeLevelAndState(row + 1, hc, ex) == level + 1) SetSelRow(row + 1);
          }
        } else {
          if (hasChildren && expanded) {
            ExpandOrCollapseTreeBranch(row, false);
            changed = true;
          } else if (level > 0) {
            // Left on a leaf or a closed branch goes to the nearest row above with a lower level.
            // With levels 0, 1, 2, 2 and the cell on row 3, row 2 is passed over and row 1
            // selected. Rows that report a level of -1 are skipped.
            for (int r = row - 1; r >= 0; --r) {
              bool hc = false;
              bool ex = false;
              int l = GetTreeNodeLevelAndState(r, hc, ex);
              if (l >= 0 && l < level) {
                SetSelRow(r);
                break;
              }
            }
          }
        }
      }
    }
    if (changed) {
      InvalidateEditor();
      Invalidate();
    }
    return true;
  }
  return false;
}

// Maps a key to a navigation code for the cell and single-row styles, with no change to marks.
// Combinations without a code, such as Shift with an arrow or Ctrl+Shift with anything, go to the
// base grid.
void TMCustomGrid::CellRowKey(WORD Key, TShiftState Shift) {
  Mods m = ModsOf(Shift);
  TMGridNavigation nav = mgnNone;
  bool found = true;
  if (m == Mods::CtrlShift) {
    found = false;
  } else {
    switch (Key) {
      case VK_TAB:
        if (m == Mods::None)
          nav = mgnTab;
        else if (m == Mods::Shift)
          nav = mgnShiftTab;
        else
          found = false;
        break;
      case VK_LEFT: nav = m == Mods::None ? mgnLeft : m == Mods::Ctrl ? mgnPageLeft : mgnNone; break;
      case VK_RIGHT: nav = m == Mods::None ? mgnRight : m == Mods::Ctrl ? mgnPageRight : mgnNone; break;
      case VK_UP: nav = m == Mods::None ? mgnUp : m == Mods::Ctrl ? mgnScrollUp : mgnNone; break;
      case VK_DOWN: nav = m == Mods::None ? mgnDown : m == Mods::Ctrl ? mgnScrollDown : mgnNone; break;
      case VK_HOME: nav = m == Mods::None ? mgnHome : m == Mods::Ctrl ? mgnFirstCell : mgnNone; break;
      case VK_END: nav = m == Mods::None ? mgnEnd : m == Mods::Ctrl ? mgnLastCell : mgnNone; break;
      case VK_PRIOR: nav = m == Mods::None ? mgnPageUp : m == Mods::Ctrl ? mgnFirstRow : mgnNone; break;
      case VK_NEXT: nav = m == Mods::None ? mgnPageDown : m == Mods::Ctrl ? mgnLastRow : mgnNone; break;
      default: found = false; break;
    }
    // The arrow and paging keys signal an unsupported modifier with mgnNone, which is turned into
    // "not found" here.
    if (found && Key != VK_TAB && nav == mgnNone) found = false;
  }
  if (!found) {
    TCustomGrid::KeyDown(Key, Shift);
    return;
  }
  Navigate(nav, false, mrcNone, false);
}

// Maps a key to a code for the multi-select style, where the modifiers choose what happens to the
// marks. Since Ctrl and Shift alone are taken for that, the larger jumps need both: PageUp moves a
// page, Ctrl+Shift+PageUp goes to the first row.
void TMCustomGrid::MultiRowKey(WORD Key, TShiftState Shift) {
  Mods m = ModsOf(Shift);
  TMGridNavigation nav = mgnNone;
  switch (Key) {
    case VK_TAB: nav = m == Mods::None || m == Mods::Ctrl ? mgnTab : mgnShiftTab; break;
    case VK_LEFT: nav = m == Mods::CtrlShift ? mgnPageLeft : mgnLeft; break;
    case VK_RIGHT: nav = m == Mods::CtrlShift ? mgnPageRight : mgnRight; break;
    case VK_UP: nav = mgnUp; break;
    case VK_DOWN: nav = mgnDown; break;
    case VK_HOME: nav = m == Mods::CtrlShift ? mgnFirstCell : mgnHome; break;
    case VK_END: nav = m == Mods::CtrlShift ? mgnLastCell : mgnEnd; break;
    case VK_PRIOR: nav = m == Mods::CtrlShift ? mgnFirstRow : mgnPageUp; break;
    case VK_NEXT: nav = m == Mods::CtrlShift ? mgnLastRow : mgnPageDown; break;
    default: TCustomGrid::KeyDown(Key, Shift); return;
  }
  if (Key == VK_TAB) {
    // Shift+Tab selects like a plain key; Ctrl+Shift+Tab leaves the selection.
    if (m == Mods::None || m == Mods::Shift)
      Navigate(nav, true, mrcSelectRowOnly, true);
    else
      Navigate(nav, false, mrcNone, false);
    return;
  }
  switch (m) {
    // A plain key marks the new row alone and moves the anchor. Ctrl moves and leaves the marks.
    // Shift, with or without Ctrl, marks from the anchor to the new row and keeps the anchor.
    case Mods::None: Navigate(nav, true, mrcSelectRowOnly, true); break;
    case Mods::Ctrl: Navigate(nav, false, mrcNone, false); break;
    default: Navigate(nav, true, mrcSelectRangeOnly, false); break;
  }
}

void TMCustomGrid::KeyDown(WORD& Key, TShiftState Shift) {
  // A key refused by the handler is set to 0, so nothing further acts on it. An open editor is not
  // asked about.
  if (!GetEditorMode() && !CanProcessKeyDown(Key, Shift)) {
    Key = 0;
    return;
  }
  // Tab ends the edit first, and below it is then treated like any key pressed in the grid.
  if (GetEditorMode() && Key == VK_TAB) HideEditor();
  if (GetEditorMode() && cols_ > 0 && rows_ > 0) {
    TCustomGrid::KeyDown(Key, Shift);
    return;
  }
  // As a tab stop the grid gives Tab to the window's tab order, forward or, with Shift, backward.
  // Otherwise Tab moves between the cells further down.
  if (Key == VK_TAB && GetTabStop() && !Shift.Contains(ssCtrl)) {
    LeaveByTab(!Shift.Contains(ssShift));
    TCustomGrid::KeyDown(Key, Shift);
    return;
  }
  if (cols_ == 0 || rows_ == 0) {
    TCustomGrid::KeyDown(Key, Shift);
    return;
  }
  if (!GetEditorMode() &&
      (Key == VK_SPACE || (Key == VK_RETURN && (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt))))) {
    int row = GetSelRow();
    // The row styles have no column cursor for this, so the check box in column 0 is the one that
    // is toggled.
    int col = style_ == mgsCellSelect ? GetSelCol() : 0;
    TMEditStyle es = mesStatic;
    bool allow = false;
    GetEditStyle(col, row, es, allow);
    if (MIsCheckStyle(es)) {
      bool checked = false;
      bool enabled = false;
      bool grayed = false;
      GetCheckState(col, row, checked, enabled, grayed);
      // EditButtonClick works on the current row, which is the row the state was read for. A
      // disabled box ignores the key.
      if (enabled) {
        EditButtonClick(col, !checked);
        InvalidateRowEx(row);
      }
    } else if (Key == VK_SPACE && style_ == mgsMultiRowSelect) {
      switch (ModsOf(Shift)) {
        case Mods::None: Navigate(mgnNone, false, mrcAddRow, false); break;
        // Space acts on the marks without moving: alone it adds the row, with Ctrl it toggles it,
        // with Shift it marks from the anchor, and with both it leaves this row as the only one.
        case Mods::Ctrl: Navigate(mgnNone, false, mrcToggleRow, true); break;
        case Mods::Shift: Navigate(mgnNone, false, mrcSelectRangeOnly, false); break;
        case Mods::CtrlShift: Navigate(mgnNone, false, mrcSelectRowOnly, true); break;
      }
    }
  }
  if (TreeKeys(Key, Shift) || Key == 0) return;
  // Keys with Alt are offered to the base grid first; what it does not use up goes on as ordinary
  // navigation.
  if (Shift.Contains(ssAlt)) {
    TCustomGrid::KeyDown(Key, Shift);
    if (Key == 0) return;
  }
  bool tabMoves = Key != VK_TAB || !GetTabStop();
  if (!tabMoves) {
    TCustomGrid::KeyDown(Key, Shift);
    return;
  }
  if (style_ == mgsMultiRowSelect)
    MultiRowKey(Key, Shift);
  else
    CellRowKey(Key, Shift);
}

void TMCustomGrid::KeyPress(char32_t& Key) {
  // Calls past TCustomGrid, so the base grid's own treatment of characters does not run in
  // addition to the one below.
  TCustomControl::KeyPress(Key);
  if (Key != U'\r') return;
  if (GetEditorMode()) {
    HideEditorGoForward();
  } else {
    ShowEditor();
    // Return tries to open the editor. When the cell does not allow one, it moves on and selects
    // the new row instead.
    if (!GetEditorMode()) Navigate(mgnReturn, true, mrcSelectRowOnly, true);
  }
  Key = 0;
}

bool TMCustomGrid::WMChar(char32_t& Key) {
  if (alwaysWantChars_ && !GetEditorMode()) {
    if (DoKeyPress(Key)) return true;
    // Backspace (8) and characters from the space (32) upward open the editor with that character;
    // other control characters do not.
    if (GetOptions().Contains(goEditing) && (Key == 8 || Key >= 32)) ShowEditorChar(Key);
    return true;
  }
  // Space has already worked on the marks in KeyDown, so here it is reported as handled and does
  // not open an editor.
  if (style_ == mgsMultiRowSelect && Key == U' ' && !GetEditorMode()) {
    DoKeyPress(Key);
    return true;
  }
  return TCustomGrid::WMChar(Key);
}

// ================================================================ mouse

void TMCustomGrid::DblClick() { dblClick_ = true; }

void TMCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Shift.Contains(ssDouble)) {
    // The double click is noted in dblClick_ and its flag taken off, so the base grid sees two
    // ordinary presses. MouseUp puts the flag back.
    DblClick();
    Shift >> ssDouble;
  }
  // Taken before the base grid handles the press, which may scroll a partly visible column into
  // view. KeepColumnAtLeft returns to this column below.
  int left = GetLeftCol();
  bool editorWasOpen = GetEditorMode();
  bool wasSelecting = GetGridState() == gsSelecting;
  TGridCoord cell = MouseCoord(X, Y);
  TMCellHitInfo hit;
  bool inCell = cell.X >= 0 && cell.Y >= 0 && cell.X < cols_ && cell.Y < rows_ && CellHit(X, Y, cell.X, cell.Y, hit);
  bool clickable = inCell && IsClickableCellArea(hit.OnBorder, hit.OnVertLine, hit.OnHorzLine, hit.OnFirstColTab,
                                                 hit.OnTree, hit.OnTreeButton, hit.OnCheckbox, hit.CheckboxActive,
                                                 hit.OnStateImage, hit.OnImage, hit.Line);
  // A press beside the text (lines, borders, the tree) focuses the grid but does not move the cell.
  if (Button == mbLeft && !clickable && !hit.OnCheckbox)
    TCustomGrid::MouseDown(mbRight, Shift, X, Y);
  else
    TCustomGrid::MouseDown(Button, Shift, X, Y);
  if (GetGridState() == gsSelecting) {
    if (wasSelecting) TCustomGrid::MouseMove(Shift, X, Y);
    // The base grid's own drag selection is ended at once, as marks are handled by Navigate here.
    SetGridState(gsNormal);
  }
  if (mode_ == mgmStatic && style_ != mgsCellSelect && cols_ > 0) KeepColumnAtLeft(left);
  if (Button != mbLeft) return;
  // An editor opened by a press that did not hit the text is closed again; one that was open
  // before stays.
  if (!clickable && !editorWasOpen && GetEditorMode()) CancelEditor();
  if (inCell && ((hit.OnCheckbox && hit.CheckboxActive) || hit.OnTreeButton)) {
    // A check box or tree button acts on release, so the cell is noted and MouseUp acts only when
    // it is released over the same one.
    pressedCol_ = cell.X;
    pressedRow_ = cell.Y;
  }
  if (style_ == mgsMultiRowSelect) {
    // With the editor open, Ctrl and Shift do not touch the marks in their special ways, and the
    // press counts as a plain one.
    switch (GetEditorMode() ? Mods::None : ModsOf(Shift)) {
      case Mods::None: Navigate(mgnNone, false, mrcSelectRowOnly, true); break;
      case Mods::Ctrl: Navigate(mgnNone, false, mrcToggleRow, true); break;
      case Mods::Shift: Navigate(mgnNone, false, mrcSelectRangeOnly, false); break;
      case Mods::CtrlShift: Navigate(mgnNone, false, mrcAddRange, false); break;
    }
  }
}

void TMCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  int pc = pressedCol_;
  int pr = pressedRow_;
  // Cleared before any handler runs, so a handler that raises leaves no old press behind.
  pressedCol_ = pressedRow_ = -1;
  if (dblClick_)
    Shift << ssDouble;
  else
    Shift >> ssDouble;
  dblClick_ = false;

  TGridCoord cell = MouseCoord(X, Y);
  int col = cell.X >= 0 && cell.X < cols_ ? cell.X : -1;
  int row = cell.Y >= 0 && cell.Y < rows_ ? cell.Y : -1;
  TPoint screen = ClientToScreen(TPoint(X, Y));
  if (col < 0 || row < 0) {
    // Clicks outside the cells are reported as well, with -1 for the column or row that was
    // missed.
    DoCellClick(col, row, screen.X, screen.Y, Button, Shift);
    TCustomGrid::MouseUp(Button, Shift, X, Y);
    return;
  }
  TMCellHitInfo hit;
  CellHit(X, Y, col, row, hit);
  if (Button == mbLeft && col == pc && row == pr) {
    if (hit.OnCheckbox && hit.CheckboxActive) {
      // EditButtonClick works on the current row, so the box must belong to it. In static row
      // styles the column is tied to the scroll position, so the row alone decides.
      bool current = mode_ == mgmStatic && style_ != mgsCellSelect
                         ? row == GetSelRow()
                         : (col == GetSelCol() && row == GetSelRow());
      if (current) {
        bool checked = false;
        bool enabled = false;
        bool grayed = false;
        GetCheckState(col, row, checked, enabled, grayed);
        if (enabled) EditButtonClick(col, !checked);
        TCustomGrid::MouseUp(Button, Shift, X, Y);
        UpdateEditorContents();
        if (style_ != mgsCellSelect)
          InvalidateRowEx(row);
        else
          InvalidateCellEx(col, row);
      }
    } else if (hit.OnTreeButton) {
      bool hasChildren = false;
      bool expanded = false;
      GetTreeNodeLevelAndState(row, hasChildren, expanded);
      if (hasChildren) {
        ExpandOrCollapseTreeBranch(row, !expanded);
        TCustomGrid::MouseUp(Button, Shift, X, Y);
        UpdateEditorContents();
        Invalidate();
      }
    }
  }
  if (IsClickableCellArea(hit.OnBorder, hit.OnVertLine, hit.OnHorzLine, hit.OnFirstColTab, hit.OnTree,
                          hit.OnTreeButton, hit.OnCheckbox, hit.CheckboxActive, hit.OnStateImage, hit.OnImage,
                          hit.Line)) {
    // By default the click codes do not move the cell, which the press has already done; they let
    // OnNavigation handlers react before OnCellClick is fired.
    if (Button == mbLeft) Navigate(Shift.Contains(ssDouble) ? mgnDblClick : mgnClick, false, mrcNone, false);
    DoCellClick(col, row, screen.X, screen.Y, Button, Shift);
  }
  TCustomGrid::MouseUp(Button, Shift, X, Y);
}

void TMCustomGrid::DoCellClick(int ACol, int ARow, int X, int Y, TMouseButton Button, TShiftState Shift) {
  if (OnCellClick) OnCellClick(this, ACol, ARow, X, Y, Button, Shift);
}

void TMCustomGrid::ExpandOrCollapseTreeBranch(int ARow, bool Expand) {
  int selRow = GetSelRow();
  if (OnExpandOrCollapseTreeBranch) OnExpandOrCollapseTreeBranch(this, ARow, selRow, Expand);
  // Opening or closing a branch can add or remove rows above the current one, so the row is set
  // again from selRow, clamped to the new count.
  SetSelRow(selRow);
}

bool TMCustomGrid::TreeCapable() { return OnGetTreeNodeState && OnExpandOrCollapseTreeBranch; }

// Returns -1 when the row is outside the grid, the tree handlers are not both set, or the handler
// leaves the level alone. Callers take a negative level to mean "not a tree row".
int TMCustomGrid::GetTreeNodeLevelAndState(int ARow, bool& HasChildren, bool& IsExpanded) {
  HasChildren = false;
  IsExpanded = false;
  if (!TreeCapable()) return -1;
  int level = -1;
  if (ARow >= 0 && ARow < rows_ && OnGetTreeNodeState) OnGetTreeNodeState(this, ARow, level, HasChildren, IsExpanded);
  return level;
}

// ================================================================ hit test

bool TMCustomGrid::IsClickableCellArea(bool, bool, bool, bool OnFirstColTab, bool, bool, bool, bool,
                                       bool OnStateImage, bool OnImage, int Line) {
  // Tree and check box are left out on purpose: MouseUp serves them through the pressed cell. A
  // Line of 0 or more means that the point lies over the text.
  return OnFirstColTab || OnStateImage || OnImage || Line >= 0;
}

bool TMCustomGrid::CellHit(int X, int Y, int ACol, int ARow, TMCellHitInfo& I) {
  I = TMCellHitInfo();
  return CellHit(X, Y, ACol, ARow, I.OnBorder, I.OnVertLine, I.OnHorzLine, I.OnFirstColTab, I.OnTree, I.OnTreeButton,
                 I.OnCheckbox, I.CheckboxActive, I.OnStateImage, I.OnImage, I.Line);
}

// Finds what lies under a client point in one cell. x0, y0, x1 and y1 start as the whole cell and
// shrink past each part in turn: border, grid lines, first-column indent, tree, check boxes, state
// image, image. What is left is text. Returns false, with all flags clear, when the point is not
// in the cell.
bool TMCustomGrid::CellHit(int X, int Y, int ACol, int ARow, bool& OnBorder, bool& OnVertLine, bool& OnHorzLine,
                           bool& OnFirstColTab, bool& OnTree, bool& OnTreeButton, bool& OnCheckbox,
                           bool& CheckboxActive, bool& OnStateImage, bool& OnImage, int& Line) {
  OnBorder = OnVertLine = OnHorzLine = OnFirstColTab = OnTree = OnTreeButton = false;
  OnCheckbox = CheckboxActive = OnStateImage = OnImage = false;
  Line = -1;
  // Cells scrolled off to the left or above have no place in the client area, and the sums below
  // start at the first visible cell.
  if (ACol < GetLeftCol() || ARow < GetTopRow() || ACol >= cols_ || ARow >= rows_) return false;
  int x0 = 0;
  for (int c = GetLeftCol(); c < ACol; ++c) x0 += GetColWidths(c);
  int x1 = x0 + GetColWidths(ACol);
  int rowHeight = GetRowHeight();
  // Computed in 64 bits, as the row index can be large: 200,000,000 rows of 20 make 4,000,000,000,
  // more than an int holds. Rows starting below the point leave before the value is narrowed.
  long long ly0 = static_cast<long long>(rowHeight) * (ARow - GetTopRow());
  if (ly0 > Y) return false;
  int y0 = static_cast<int>(ly0);
  int y1 = y0 + rowHeight;
  if (X < x0 || X >= x1 || Y < y0 || Y >= y1) return false;
  if (DrawBorder()) {
    // The border is 2 wide on each side, which matches the 4 that AutoAdjustRowHeight adds.
    x0 += 2;
    y0 += 2;
    x1 -= 2;
    y1 -= 2;
    if (X < x0 || X >= x1 || Y < y0 || Y >= y1) {
      OnBorder = true;
      return true;
    }
  }
  if (showVerticalLine_) {
    // Grid lines are part of the cell, at its right and bottom edges, so the space for content
    // ends before them.
    x1 -= gridLineSize_;
    if (X >= x1) OnVertLine = true;
  }
  if (showHorizontalLine_) {
    y1 -= gridLineSize_;
    if (Y >= y1) OnHorzLine = true;
  }
  if (OnVertLine || OnHorzLine) return true;
  if (ACol == 0) {
    x0 += GetFirstColTab(ARow);
    if (X < x0) {
      OnFirstColTab = true;
      return true;
    }
    bool hasChildren = false;
    bool expanded = false;
    int level = GetTreeNodeLevelAndState(ARow, hasChildren, expanded);
    if (level >= 0) {
      x0 += (level + 1) * GetTreeButtonSize();
      if (X < x0) {
        OnTree = true;
        // The button is the last button width before the text. At level 1 with a size of 16 the
        // tree takes 32 and the button is its right half, 16 to 31, present only on rows with
        // children.
        OnTreeButton = hasChildren && X >= x0 - GetTreeButtonSize();
        return true;
      }
    }
  }
  int stateWidth = 0;
  int picWidth = 0;
  ImageWidths(ACol, ARow, stateWidth, picWidth);
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(ACol, ARow, es, allow);
  int leftCheck = es == mesLeftCheck ? checkboxWidth_ : 0;
  int rightCheck = es == mesRightCheck ? checkboxWidth_ : 0;
  int line = 0;
  if (linesPerRow_ > 1) {
    ComputeTextLineHeights();
    int bottom = y1;
    for (int l = linesPerRow_ - 1; l >= 1; --l) {
      bottom -= LineHeights[l];
      if (Y >= bottom) {
        line = l;
        break;
      }
    }
  }
  int edited = GetEditedLine(ACol, ARow);
  // The left box stands on the edited line. When images share the cell, its space is kept on the
  // other lines too, but there it cannot be clicked.
  if (leftCheck > 0 && (line == edited || stateWidth + picWidth > 0)) {
    x0 += leftCheck;
    if (X < x0) {
      OnCheckbox = true;
      CheckboxActive = line == edited;
      return true;
    }
  }
  if (rightCheck > 0 && line == edited) {
    x1 -= rightCheck;
    if (X >= x1) {
      OnCheckbox = true;
      CheckboxActive = true;
      return true;
    }
  }
  x0 += stateWidth;
  if (X < x0) {
    OnStateImage = true;
    return true;
  }
  x0 += picWidth;
  if (X < x0) {
    OnImage = true;
    return true;
  }
  Line = line;
  return true;
}

void TMCustomGrid::ImageWidths(int ACol, int ARow, int& StateWidth, int& PicWidth) {
  StateWidth = 0;
  PicWidth = 0;
  int space = 0;
  // Handlers that draw their own images replace both image lists, and their space counts as image
  // width.
  if (DoOwnerDrawImagesGetSpace(space, ACol, ARow)) {
    PicWidth = space;
    return;
  }
  if (!stateImages_ && !images_) return;
  // Column 0 is the starting choice; DoGetImages may switch images on or off for a particular
  // cell.
  bool showState = ACol == 0 && stateImages_;
  bool showPic = ACol == 0 && images_;
  int statPic = -1, statMask = -1, pic = -1, mask = -1;
  DoGetImages(ACol, ARow, showState, showPic, statPic, statMask, pic, mask, false);
  // The flag decides, not the image index, so a cell showing no picture still reserves the space
  // and the texts stay aligned.
  if (showState && stateImages_) StateWidth = stateImages_->GetWidth();
  if (showPic && images_) PicWidth = images_->GetWidth();
}

// ================================================================ editing

void TMCustomGrid::GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
  if (ACol < 0 || ACol >= cols_ || ARow < 0 || ARow >= rows_) return;
  if (OnGetEditStyle) OnGetEditStyle(this, ACol, ARow, EditStyle, AllowEdit);
  // Applied after the handler, so that static mode and read-only are taken into account whatever
  // style it asked for.
  MApplyEditStyleRules(EditStyle, AllowEdit, mode_ == mgmStatic, readOnly_);
}

bool TMCustomGrid::CanEditAsText(int ACol, int ARow) {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(ACol, ARow, es, allow);
  return es != mesStatic && !MIsCheckStyle(es) && allow;
}

void TMCustomGrid::GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) {
  Checked = Enabled = Grayed = false;
  if (OnGetCheckState) OnGetCheckState(this, ACol, ARow, Checked, Enabled);
  if (readOnly_) Enabled = false;
  Grayed = !Enabled;
  if (OnGetCheckStateEx) OnGetCheckStateEx(this, ACol, ARow, Checked, Enabled, Grayed);
  // Applied twice: before, so that Grayed starts from the read-only state, and here, because the
  // second handler could have enabled the box again.
  if (readOnly_) Enabled = false;
}

bool TMCustomGrid::CanEditShow() {
  bool ok = GetOptions().Contains(goEditing) && GetEditorMode() && HandleAllocated() &&
            (mode_ == mgmPreferEdit || MIsActiveControl());
  // A cancel left over from an earlier editor must not swallow the text of the one about to open.
  cancel_ = false;
  // Focus() on the grid is false while the editor has the keyboard, so the editor's own widget is
  // asked before giving up.
  if (ok && !Focused()) {
    TInplaceEdit* e = GetInplaceEditor();
    ok = e && e->Widget() && e->Widget()->hasFocus();
  }
  if (ok) {
    TMEditStyle es = mesStatic;
    bool allow = false;
    GetEditStyle(GetSelCol(), GetSelRow(), es, allow);
    if (mode_ == mgmStatic || es == mesStatic || (MIsCheckStyle(es) && !allow)) ok = false;
  }
  // Turns editor mode off when no editor can be shown, so GetEditorMode does not claim an edit
  // that is not there.
  if (!ok && GetEditorMode()) HideEditor();
  return ok;
}

TInplaceEdit* TMCustomGrid::CreateEditor() {
  TInplaceEdit* e = new TMInplaceEdit(this);
  e->SetFont(GetFont());
  return e;
}

std::string TMCustomGrid::GetEditText(int ACol, int ARow) {
  AnsiString txt;
  DoGetEditText(ACol, ARow, txt);
  return txt;
}

std::string TMCustomGrid::GetEditMask(int ACol, int ARow) {
  AnsiString txt;
  // Check boxes, static cells and cells that may not be edited give an empty mask without a call
  // to the handler.
  if (CanEditAsText(ACol, ARow)) DoGetEditMask(ACol, ARow, txt);
  return txt;
}

int TMCustomGrid::GetEditLimit() {
  int limit = 0;
  if (CanEditAsText(GetSelCol(), GetSelRow())) DoGetEditLimit(GetSelCol(), GetSelRow(), limit);
  return limit;
}

namespace {
// Hands an edit to the grid with guard set against re-entry, then OnAfterEdit;
// when either raises, the grid first settles on its cell again.
template <class Accept>
void AcceptUnderGuard(TMCustomGrid* grid, bool& guard, Accept accept) {
  guard = true;
  try {
    accept();
    if (grid->OnAfterEdit) grid->OnAfterEdit(grid);
  } catch (...) {
    // A second failure while settling is swallowed, so that the caller receives the first one
    // through the throw below.
    try {
      grid->Navigate(mgnNone, false, mrcNone, false);
    } catch (...) {
    }
    guard = false;
    throw;
  }
  guard = false;
}
}  // namespace

void TMCustomGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
  // A cancel is good for one call: it is read and cleared, and the text is dropped.
  bool cancelled = cancel_;
  cancel_ = false;
  if (cancelled) return;
  // Text is taken only for the current cell, and not while an earlier edit is still being handed
  // over, since the accept handler may itself close the editor.
  if (ACol != GetSelCol() || ARow != GetSelRow() || !CanEditAsText(ACol, ARow) || acceptGuard_) return;
  AnsiString current;
  DoGetEditText(ACol, ARow, current);
  // An unchanged text fires neither OnAcceptText nor OnAfterEdit.
  if (current == Value) return;
  // The index -1 tells the handler that the text was typed and not picked from a list.
  AcceptUnderGuard(this, acceptGuard_, [&] { DoAcceptEditText(ACol, ARow, Value, -1); });
}

void TMCustomGrid::DropSelect(int ItemIndex, const AnsiString& Text) {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(GetSelCol(), GetSelRow(), es, allow);
  // ItemIndex below 0 means that nothing was picked. The guard keeps a pick made during another
  // accept from nesting.
  if (es != mesDrop || ItemIndex < 0 || acceptGuard_) return;
  AcceptUnderGuard(this, acceptGuard_, [&] { DoAcceptEditText(GetSelCol(), GetSelRow(), Text, ItemIndex); });
}

void TMCustomGrid::DateTimeSelect(TDateTime Value) {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(GetSelCol(), GetSelRow(), es, allow);
  if (es != mesCalendar) return;
  DoAcceptDateTime(GetSelCol(), GetSelRow(), Value);
  if (OnAfterEdit) OnAfterEdit(this);
}

// Passes a click on a cell's button, up-down or check box to the handler for the current row;
// other styles return false without an event. Value is the new checked state or the up-down
// direction, and a plain button ignores it. The result is what the handler left in Down for a
// button, and false for the rest.
bool TMCustomGrid::EditButtonClick(int ACol, bool Value) {
  int row = GetSelRow();
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(ACol, row, es, allow);
  bool down = false;
  switch (es) {
    case mesButton: down = false; break;
    case mesUpDown:
      // The step counts from what the editor shows: a typed text is accepted first.
      if (GetEditorMode() && ACol == GetSelCol()) SetEditText(ACol, row, CurrentEditorText(ACol, row));
      down = Value;
      break;
    case mesRightCheck:
    case mesLeftCheck: down = Value; break;
    default: return false;
  }
  DoEditButtonClick(ACol, row, down);
  if (OnAfterEdit) OnAfterEdit(this);
  return es == mesButton ? down : false;
}

void TMCustomGrid::GetDropList(TStrings* Strings, int& DropDownRows) {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(GetSelCol(), GetSelRow(), es, allow);
  if (es == mesDrop) DoGetDropList(GetSelCol(), GetSelRow(), Strings, DropDownRows);
}

void TMCustomGrid::PrepareCalendar(TMCalendarData& CalData) {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(GetSelCol(), GetSelRow(), es, allow);
  if (es == mesCalendar) DoPrepareCalendar(GetSelCol(), GetSelRow(), CalData);
}

void TMCustomGrid::GetBoldDays(int Year, int Month, TVelSetOfIntegers* BoldDays) {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(GetSelCol(), GetSelRow(), es, allow);
  if (es == mesCalendar) DoGetBoldDays(GetSelCol(), GetSelRow(), Year, Month, BoldDays);
}

void TMCustomGrid::CancelEditor() {
  if (!GetEditorMode()) return;
  // Must be set before the editor is hidden, because SetEditText looks at it when the text is
  // handed over.
  cancel_ = true;
  HideEditor();
}

void TMCustomGrid::HideEditorNoMove() {
  HideEditor();
  Navigate(mgnNone, false, mrcNone, false);
}

void TMCustomGrid::HideEditorGoForward() {
  HideEditor();
  // mgnAcceptEdit moves on as Tab does. With OnlyIfMoved set, the marks and the anchor stay when
  // there is no further cell.
  Navigate(mgnAcceptEdit, true, mrcAddRow, true);
}

void TMCustomGrid::DiscardEditor() {
  // Without an open editor no mgnDiscardEdit is sent, so handlers hear of it only for a real edit.
  if (!GetEditorMode()) return;
  CancelEditor();
  Navigate(mgnDiscardEdit, false, mrcNone, false);
}

bool TMCustomGrid::GetExtendedEdition() {
  auto* e = dynamic_cast<TMInplaceEdit*>(GetInplaceEditor());
  return GetEditorMode() && e && e->GetVisible() && e->GetDroppedDown();
}

void TMCustomGrid::UpdateEditorContents() {
  if (auto* e = dynamic_cast<TMInplaceEdit*>(GetInplaceEditor()))
    e->UpdateEditorContents();
  else
    InvalidateEditor();
}

AnsiString TMCustomGrid::CurrentEditorText(int ACol, int ARow) {
  if (ACol < 0 || ACol >= cols_ || ARow < 0 || ARow >= rows_) return "";
  TInplaceEdit* e = GetInplaceEditor();
  // A visible editor holds the newest text, which may not have been accepted yet; otherwise the
  // handler's edit text is used.
  if (GetEditorMode() && e && e->GetVisible()) return e->GetText();
  return GetEditText(ACol, ARow);
}

void TMCustomGrid::EditorChanged() {
  if (OnEditorChange) OnEditorChange(this);
}

// ================================================================ the Do operations

void TMCustomGrid::DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) {
  if (OnAcceptText) OnAcceptText(this, ACol, ARow, Value, SelIdx);
}

void TMCustomGrid::DoEditButtonClick(int ACol, int ARow, bool& Down) {
  if (OnButtonClick) OnButtonClick(this, ACol, ARow, Down);
}

void TMCustomGrid::DoAcceptDateTime(int ACol, int ARow, TDateTime Value) {
  if (OnAcceptDateTime) OnAcceptDateTime(this, ACol, ARow, Value);
}

void TMCustomGrid::DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) {
  if (OnGetDropList) OnGetDropList(this, ACol, ARow, Strings, DropDownRows);
}

void TMCustomGrid::DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) {
  if (OnPrepareCalendar) OnPrepareCalendar(this, ACol, ARow, CalData);
}

void TMCustomGrid::DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) {
  if (OnGetBoldDays) OnGetBoldDays(this, ACol, ARow, Year, Month, BoldDays);
}

void TMCustomGrid::DoGetEditLimit(int ACol, int ARow, int& Limit) {
  if (OnGetEditLimit) OnGetEditLimit(this, ACol, ARow, Limit);
}

void TMCustomGrid::DoGetText(int ACol, int ARow, AnsiString& Txt) {
  if (OnGetText) OnGetText(this, ACol, ARow, Txt);
}

void TMCustomGrid::DoGetEditText(int ACol, int ARow, AnsiString& Txt) {
  // A grid that sets only OnGetText edits the same text it shows.
  if (OnGetEditText)
    OnGetEditText(this, ACol, ARow, Txt);
  else if (OnGetText)
    OnGetText(this, ACol, ARow, Txt);
}

void TMCustomGrid::DoGetEditMask(int ACol, int ARow, AnsiString& Txt) {
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, Txt);
}

void TMCustomGrid::DoGetAlignment(int ACol, int ARow, TMAlignment& Al) {
  // The header's section gives the starting alignment and the handler has the last word. Without a
  // matching section, the caller's value is the start.
  if (TMCustomHeader* h = GetHeader(); h && ACol >= 0 && ACol < h->GetActiveSectionCount())
    Al = h->GetActiveSections(ACol)->GetAlignment();
  if (OnGetAlignment) OnGetAlignment(this, ACol, ARow, Al);
}

void TMCustomGrid::DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) {
  if (OnGetColors) OnGetColors(this, ACol, ARow, BG, FG, Highlighted);
}

void TMCustomGrid::DoChangeFont(int ACol, int ARow, TFont* AFont) {
  if (OnChangeFont) OnChangeFont(this, ACol, ARow, AFont);
}

int TMCustomGrid::GetFirstColTab(int ARow) {
  int fromLeft = 0;
  if (OnGetFirstColTab) OnGetFirstColTab(this, ARow, fromLeft);
  return fromLeft;
}

int TMCustomGrid::GetEditedLine(int ACol, int ARow) {
  if (linesPerRow_ <= 1 || !OnGetEditedLine) return 0;
  int line = 0;
  OnGetEditedLine(this, ACol, ARow, line);
  return std::clamp(line, 0, linesPerRow_ - 1);
}

void TMCustomGrid::DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask,
                               int& Pic, int& Mask, bool Highlighted) {
  // OnGetImagesEx takes over completely when set. The simpler event is not told a column, so it is
  // asked for column 0 only.
  if (OnGetImagesEx)
    OnGetImagesEx(this, ACol, ARow, ShowStatPic, ShowPic, StatPic, StatMask, Pic, Mask, Highlighted);
  else if (ACol == 0 && OnGetImages)
    OnGetImages(this, ARow, StatPic, StatMask, Pic, Mask, Highlighted);
}

bool TMCustomGrid::DoOwnerDrawImagesGetSpace(int& Space, int ACol, int ARow) {
  // Measuring and painting go together: with one of the two handlers missing, the image lists are
  // used instead.
  if (!OnOwnerDrawImagesGetSpace || !OnOwnerDrawImagesPaint) return false;
  Space = 0;
  OnOwnerDrawImagesGetSpace(this, Space, ACol, ARow);
  Space = std::max(0, Space);
  return true;
}

bool TMCustomGrid::DoOwnerDrawImagesPaint(TCanvas* Canvas, const TRect& Rect, int ACol, int ARow, bool Highlighted) {
  if (!OnOwnerDrawImagesGetSpace || !OnOwnerDrawImagesPaint) return false;
  OnOwnerDrawImagesPaint(this, Canvas, Rect, ACol, ARow, Highlighted);
  return true;
}

void TMCustomGrid::GrantTreeBranches(int Levels) {
  // Grows in steps with 20 entries to spare, so 5 levels on an empty list make 25 and the next few
  // deeper levels need no resize. It does not shrink here.
  if (static_cast<int>(TreeBranches.size()) < Levels) TreeBranches.resize(Levels + 20, 0);
}

// Decides how a cell is painted: Highlighted for the selection colours, Focused for the focus
// mark, and RowFrame when that mark goes round the whole row. The outcome depends on the style, on
// whether the grid is active, and on hideSelection_, which replaces the highlight by a frame while
// the grid is inactive.
void TMCustomGrid::DoGetCellStatus(int ACol, int ARow, bool& Highlighted, bool& Focused, bool& RowFrame) {
  Highlighted = Focused = RowFrame = false;
  bool active = MIsActiveControl();
  bool currentRow = ARow == GetSelRow();
  bool currentCell = currentRow && ACol == GetSelCol();
  switch (style_) {
    case mgsCellSelect:
      if (currentCell) {
        // Hidden only when hideSelection_ is set and the grid is inactive; the cell then shows the
        // focus mark instead.
        Highlighted = !(hideSelection_ && !active);
        Focused = (active && !hideSelection_) || (!active && hideSelection_);
      }
      break;
    case mgsRowSelect:
      if (!currentRow) break;
      if (!active) {
        Highlighted = !hideSelection_;
        // An inactive row is shown either highlighted or framed, depending on hideSelection_, and
        // never both.
        Focused = RowFrame = hideSelection_;
      } else if (mode_ == mgmStatic) {
        Highlighted = true;
        Focused = RowFrame = !hideSelection_;
      } else {
        Highlighted = true;
        // When cells can be edited, the row is highlighted and the focus mark shows which cell in
        // it is current.
        Focused = currentCell;
      }
      break;
    case mgsMultiRowSelect:
      if (!active && hideSelection_) {
        // The marks are hidden along with the highlight, so only the current row can still be made
        // out.
        Focused = RowFrame = currentRow;
      } else if (!active) {
        Highlighted = IsRowMultiSelected(ARow);
      } else if (mode_ == mgmStatic) {
        Highlighted = IsRowMultiSelected(ARow);
        // The highlight follows the marks and the frame follows the current row, so a current row
        // that is not marked can still be seen.
        Focused = RowFrame = currentRow;
      } else {
        Highlighted = IsRowMultiSelected(ARow);
        Focused = currentCell;
      }
      break;
  }
}
