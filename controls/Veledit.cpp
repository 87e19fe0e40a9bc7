/*
 * Runs one-cell grids as standalone edit fields. The shared base pins the grid to one column and
 * row and keeps the cell fitted to the control's bounds. The two editors answer the grid's
 * questions about cell 0, 0, one from its own members, the other from a field looked up in a data
 * set. An answer usually starts from that value and then passes by reference through an event
 * handler, if one is assigned. Accepted input travels the other way, and there a handler replaces
 * the default storing.
 */
#include "controls/Veledit.h"

#include "controls/Mstyrule.h"
#include "qx7data/Mfield.h"
#include "vcl/core/Props.h"
#include "vcl/core/SysUtils.h"

namespace {


}  // namespace

// ================================================================ TMCustomEditor

TMCustomEditor::TMCustomEditor(TComponent* Owner) : TMCustomGrid(Owner) {
  // Without lines, header and scroll bars the single cell can take up the whole client area.
  SetGridLineSize(0);
  SetShowHorizontalLine(false);
  SetShowVerticalLine(false);
  SetHeader(nullptr);
  SetScrollBars(ssNone);
  TMCustomGrid::SetCols(1);
  TMCustomGrid::SetRows(1);
  SetMode(mgmPreferEdit);
  SetStyle(mgsCellSelect);
  // On from the start, so once a handle exists SetBounds takes the control's height from the row
  // and not from the caller.
  SetAutoRowHeight(true);
  SetTabStop(true);
}

// Switching on reapplies the current bounds, which lets SetBounds snap the height to the row.
// Switching off leaves the height as it is, and without a handle only the flag changes.
void TMCustomEditor::SetMAutoSize(bool Value) {
  if (Value == GetAutoRowHeight()) return;
  SetAutoRowHeight(Value);
  if (Value && HandleAllocated()) SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

// The argument is ignored, so a request for 5 columns still gives one.
void TMCustomEditor::SetCols(int) { TMCustomGrid::SetCols(1); }
void TMCustomEditor::SetRows(int) { TMCustomGrid::SetRows(1); }

// Before the handle exists, and during destruction, the bounds pass through unchanged. Afterwards
// row height and control height are tied together, and which one leads depends on the auto row
// height flag.
void TMCustomEditor::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (!HandleAllocated() || IsDestroying()) {
    TMCustomGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The one column fills the field from the start, also for forms built in code.
    if (!IsDestroying()) SetColWidths(0, std::max(0, GetClientWidth()));
    return;
  }
  // With a row height of 20 and a requested height of 40, auto mode makes the control 20 high;
  // otherwise the row grows to 40.
  if (GetAutoRowHeight())
    AHeight = GetRowHeight();
  else
    SetRowHeight(AHeight);
  // The column is collapsed before the resize and widened after it, because the client width for
  // the new bounds can be read only once the base call has applied them.
  SetColWidths(0, 0);
  TMCustomGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
  SetColWidths(0, std::max(0, GetClientWidth()));
}

void TMCustomEditor::ResetView() {
  InvalidateCellEx(0, 0);
  if (GetEditorMode()) UpdateEditorContents();
}

// Asks the virtual GetEditStyle about cell 0, 0, so a descendant's event handler also decides
// whether there is a border. Check styles go without one.
bool TMCustomEditor::DrawBorder() {
  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(0, 0, es, allow);
  return !MIsCheckStyle(es);
}

// The highlight follows whether this control is the active one. Focus and row frame stay off, as
// there is no other cell to tell this one from.
void TMCustomEditor::DoGetCellStatus(int, int, bool& Highlighted, bool& Focused, bool& RowFrame) {
  Highlighted = MIsActiveControl();
  Focused = false;
  RowFrame = false;
}

// Static mode is handed to the shared rules as a flag beside ReadOnly. Callers run this after
// their event handler, so the rules have the last word over what the handler chose.
void TMCustomEditor::ApplyStyleRules(TMEditStyle& EditStyle, bool& AllowEdit, bool ReadOnly) const {
  MApplyEditStyleRules(EditStyle, AllowEdit, GetMode() == mgmStatic, ReadOnly);
}

// ================================================================ TMEditor

TMEditor::TMEditor(TComponent* Owner) : TMCustomEditor(Owner), dropList_(std::make_unique<TStringList>()) {}

TMEditor::~TMEditor() = default;

// Setting an equal text does nothing. OnAcceptText is not raised from here, so a handler of that
// event can call this to store the value.
void TMEditor::SetText(const AnsiString& Value) {
  if (SetChanged(text_, Value)) ResetView();
}

void TMEditor::SetEditStyle(TMEditStyle Value) {
  if (!SetChanged(editStyle_, Value)) return;
  // The same bounds are set again so that SetBounds rereads the row height in auto mode and refits
  // the column. The full repaint covers the border, which depends on the style.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
  Invalidate();
  ResetView();
}

void TMEditor::SetDropList(const TStringList* Value) {
  // Copies the entries, so the caller keeps its own list. Null leaves the present entries in
  // place.
  if (Value) dropList_->Assign(Value);
}

void TMEditor::GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
  if (!IsCell(ACol, ARow)) return;
  EditStyle = editStyle_;
  AllowEdit = allowEdit_;
  if (OnGetEditStyle) OnGetEditStyle(this, ACol, ARow, EditStyle, AllowEdit);
  ApplyStyleRules(EditStyle, AllowEdit, GetReadOnly());
}

// The text doubles as the check value: "1" and " -2 " are checked, while "0", an empty text and
// "abc" are not. Enabled starts false, and OnGetCheckState may change both before the shared
// finishing step.
void TMEditor::GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) {
  Checked = false;
  Enabled = false;
  Grayed = true;
  if (!IsCell(ACol, ARow)) return;
  Checked = StrToIntDef(Trim(text_), 0) != 0;
  if (OnGetCheckState) OnGetCheckState(this, ACol, ARow, Checked, Enabled);
  MFinishCheckState(this, ACol, ARow, Checked, Enabled, Grayed, [this] { return GetReadOnly(); });
}

void TMEditor::DoGetText(int ACol, int ARow, AnsiString& Txt) {
  if (!IsCell(ACol, ARow)) return;
  Txt = text_;
  if (OnGetText) OnGetText(this, ACol, ARow, Txt);
}

// OnGetEditText takes precedence. Without it OnGetText is used, so the editor opens with the same
// text the cell displays.
void TMEditor::DoGetEditText(int ACol, int ARow, AnsiString& Txt) {
  if (!IsCell(ACol, ARow)) return;
  Txt = text_;
  if (OnGetEditText)
    OnGetEditText(this, ACol, ARow, Txt);
  else if (OnGetText)
    OnGetText(this, ACol, ARow, Txt);
}

void TMEditor::DoGetEditLimit(int ACol, int ARow, int& Limit) {
  if (!IsCell(ACol, ARow)) return;
  Limit = editLimit_;
  if (OnGetEditLimit) OnGetEditLimit(this, ACol, ARow, Limit);
}

void TMEditor::DoGetEditMask(int ACol, int ARow, AnsiString& Txt) {
  if (!IsCell(ACol, ARow)) return;
  Txt = editMask_;
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, Txt);
}

void TMEditor::DoGetAlignment(int ACol, int ARow, TMAlignment& Al) {
  if (!IsCell(ACol, ARow)) return;
  Al = alignment_;
  if (OnGetAlignment) OnGetAlignment(this, ACol, ARow, Al);
}

void TMEditor::DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) {
  if (IsCell(ACol, ARow) && OnGetColors) OnGetColors(this, ACol, ARow, BG, FG, Highlighted);
}

void TMEditor::DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask,
                           int& Pic, int& Mask, bool Highlighted) {
  if (IsCell(ACol, ARow))
    TMCustomGrid::DoGetImages(ACol, ARow, ShowStatPic, ShowPic, StatPic, StatMask, Pic, Mask, Highlighted);
}

void TMEditor::DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) {
  if (!IsCell(ACol, ARow)) return;
  // Entries are appended to whatever Strings already holds; the handler then sees the filled list
  // and may change it.
  for (int i = 0; i < dropList_->GetCount(); ++i) Strings->Add(dropList_->Get(i));
  DropDownRows = dropDownRows_;
  if (OnGetDropList) OnGetDropList(this, ACol, ARow, Strings, DropDownRows);
}

void TMEditor::DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) {
  if (IsCell(ACol, ARow) && OnPrepareCalendar) OnPrepareCalendar(this, ACol, ARow, CalData);
}

void TMEditor::DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) {
  if (IsCell(ACol, ARow) && OnGetBoldDays) OnGetBoldDays(this, ACol, ARow, Year, Month, BoldDays);
}

void TMEditor::DoEditButtonClick(int ACol, int ARow, bool& Down) {
  if (IsCell(ACol, ARow) && OnButtonClick) OnButtonClick(this, ACol, ARow, Down);
}

void TMEditor::DoAcceptDateTime(int ACol, int ARow, TDateTime Value) {
  if (IsCell(ACol, ARow) && OnAcceptDateTime) OnAcceptDateTime(this, ACol, ARow, Value);
}

// A handler takes over completely: text_ changes only if the handler stores the value itself, for
// example through SetText.
void TMEditor::DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) {
  if (!IsCell(ACol, ARow)) return;
  if (OnAcceptText)
    OnAcceptText(this, ACol, ARow, Value, SelIdx);
  else
    SetText(Value);
}

// ================================================================ TMDataEditor

TMDataEditor::TMDataEditor(TComponent* Owner)
    : TMCustomEditor(Owner),
      dataLink_(this, [this](TMDataInterface* Sender, TMDataInterfaceAction Action, int Param) {
        DataInterfaceNotify(Sender, Action, Param);
      }) {}

TMDataEditor::~TMDataEditor() = default;

void TMDataEditor::SetFieldName(const AnsiString& Value) {
  AnsiString name = Trim(Value);
  if (name == fieldName_) return;
  fieldName_ = TMField::ValidateName(name);
}

// Looks the field up by name on each call and caches nothing, so no field pointer is held here
// when the data set's fields change.
TMField* TMDataEditor::GetField() const {
  TMCustomDataSet* ds = GetDataSet();
  return ds ? ds->FindField(fieldName_) : nullptr;
}

TMCustomDataSet* TMDataEditor::ShowingDataSet() const {
  TMCustomDataSet* ds = GetDataSet();
  return ds && ds->GetActive() && !ds->GetIsEmpty() ? ds : nullptr;
}

// The gate for methods that need a record. GetEditStyle and DoGetAlignment go to GetField
// directly, as their answers also hold for a data set that is closed or empty.
TMField* TMDataEditor::CellField(int ACol, int ARow) const {
  if (!IsCell(ACol, ARow) || !ShowingDataSet()) return nullptr;
  return GetField();
}

void TMDataEditor::DataInterfaceNotify(TMDataInterface*, TMDataInterfaceAction Action, int) {
  switch (static_cast<int>(Action)) {
    // The editor is cancelled before updates are suspended. The end action must follow each begin,
    // since the scroll branch below stays quiet while the update count is above zero.
    case mdaBeginUpdate:
      CancelEditor();
      BeginUpdate();
      break;
    case mdaEndUpdate:
      EndUpdate();
      ResetView();
      break;
    case mdaBookmarkChanged: break;
    case mdaBeforeScroll:
    case mdaAfterScroll: {
      TMCustomDataSet* ds = GetDataSet();
      // Scrolling refreshes the cell only when neither this grid nor the data set is inside an
      // update block, which avoids redrawing for intermediate records.
      if (GetUpdateCount() == 0 && ds && ds->GetActive() && ds->GetScrollUpdateCount() < 1) ResetView();
      break;
    }
    default:
      // Other actions with codes below 12 refresh the cell; 12 and above are ignored.
      if (Action < 12) ResetView();
      break;
  }
}

// The field supplies the style even with no record to show, but the handler is then skipped and
// the rules are told the cell is read-only.
void TMDataEditor::GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
  TMField* f = IsCell(ACol, ARow) ? GetField() : nullptr;
  if (!f) return;
  f->RetrieveEditStyle(EditStyle, AllowEdit);
  TMCustomDataSet* ds = ShowingDataSet();
  if (ds && OnGetEditStyle) OnGetEditStyle(this, ACol, ARow, EditStyle, AllowEdit);
  ApplyStyleRules(EditStyle, AllowEdit, GetReadOnly() || !ds || ds->GetReadOnly());
}

void TMDataEditor::GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) {
  Checked = false;
  Enabled = false;
  Grayed = true;
  if (TMField* f = CellField(ACol, ARow)) {
    f->GetCheckState(Checked, Enabled);
    if (OnGetCheckState) OnGetCheckState(this, ACol, ARow, Checked, Enabled);
  }
  // The finishing step runs even without a field, then starting from unchecked and disabled. It
  // gets the read-only test as a callable, which also counts a missing data set as read-only.
  MFinishCheckState(this, ACol, ARow, Checked, Enabled, Grayed,
                    [this] { return GetReadOnly() || !GetDataSet() || GetDataSet()->GetReadOnly(); });
}

void TMDataEditor::DoGetText(int ACol, int ARow, AnsiString& Txt) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  Txt = f->GetDisplayText();
  if (OnGetText) OnGetText(this, ACol, ARow, Txt);
}

void TMDataEditor::DoGetEditText(int ACol, int ARow, AnsiString& Txt) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  Txt = f->GetEditText();
  if (OnGetEditText)
    OnGetEditText(this, ACol, ARow, Txt);
  else if (OnGetText)
    OnGetText(this, ACol, ARow, Txt);
}

void TMDataEditor::DoGetEditLimit(int ACol, int ARow, int& Limit) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  Limit = f->GetEditLimit();
  if (OnGetEditLimit) OnGetEditLimit(this, ACol, ARow, Limit);
}

void TMDataEditor::DoGetEditMask(int ACol, int ARow, AnsiString& Txt) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  Txt = f->GetEditMask();
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, Txt);
}

void TMDataEditor::DoGetAlignment(int ACol, int ARow, TMAlignment& Al) {
  TMField* f = IsCell(ACol, ARow) ? GetField() : nullptr;
  if (!f) return;
  Al = f->GetAlignment();
  // The field's alignment applies without a record too; the handler is asked only when there is
  // one.
  if (ShowingDataSet() && OnGetAlignment) OnGetAlignment(this, ACol, ARow, Al);
}

void TMDataEditor::DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) {
  if (CellField(ACol, ARow) && OnGetColors) OnGetColors(this, ACol, ARow, BG, FG, Highlighted);
}

// Without a record the base is not asked, and the picture arguments keep the caller's values.
void TMDataEditor::DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask,
                               int& Pic, int& Mask, bool Highlighted) {
  if (CellField(ACol, ARow))
    TMCustomGrid::DoGetImages(ACol, ARow, ShowStatPic, ShowPic, StatPic, StatMask, Pic, Mask, Highlighted);
}

void TMDataEditor::DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  f->GetDropList(Strings, DropDownRows);
  if (OnGetDropList) OnGetDropList(this, ACol, ARow, Strings, DropDownRows);
}

void TMDataEditor::DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  f->PrepareCalendar(CalData);
  if (OnPrepareCalendar) OnPrepareCalendar(this, ACol, ARow, CalData);
}

void TMDataEditor::DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  f->GetBoldDays(Year, Month, BoldDays);
  if (OnGetBoldDays) OnGetBoldDays(this, ACol, ARow, Year, Month, BoldDays);
}

// A handler on the editor replaces the field's own click event, so the two never both run for one
// click.
void TMDataEditor::DoEditButtonClick(int ACol, int ARow, bool& Down) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  if (OnButtonClick)
    OnButtonClick(this, ACol, ARow, Down);
  else
    f->RiseBtnClickEvent(Down);
}

// With a handler assigned the field is not written here; the handler has to pass the date on if it
// should be kept.
void TMDataEditor::DoAcceptDateTime(int ACol, int ARow, TDateTime Value) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  if (OnAcceptDateTime)
    OnAcceptDateTime(this, ACol, ARow, Value);
  else
    f->SetFromDateTimeEditor(Value);
}

// The default path gives the field both the text and the selection index, where TMEditor keeps the
// text alone.
void TMDataEditor::DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) {
  TMField* f = CellField(ACol, ARow);
  if (!f) return;
  if (OnAcceptText)
    OnAcceptText(this, ACol, ARow, Value, SelIdx);
  else
    f->SetFromDropList(Value, SelIdx);
}
