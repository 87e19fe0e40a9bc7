/*
 * Feeds a grid from a data set by moving that set's current record to whichever row is asked
 * about. Cell queries go through OnRecord, which brackets the move in a scroll update, lets the
 * column's field give the default and then, for most queries, lets an event or the inherited
 * method change it. In the other direction DataInterfaceNotify turns the data set's notifications
 * into refreshes, cell repaints or a new selected row. The grid's update count gates nearly all of
 * this: while it is above zero, records are not reached and the selection is not followed. During
 * a group paint one outer scroll update and a per-column field cache serve the cells.
 */
#include "controls/Velgrid.h"

#include "controls/Msection.h"
#include "controls/Mstyrule.h"
#include "qx7data/Mfield.h"
#include "vcl/core/Finally.h"

#include <algorithm>

// ================================================================ TMTextGrid

TMTextGrid::TMTextGrid(TComponent* Owner) : TMCustomGrid(Owner) {}

// ================================================================ TMDataGrid

TMDataGrid::TMDataGrid(TComponent* Owner)
    : TMCustomGrid(Owner),
      dataLink_(this, [this](TMDataInterface* Sender, TMDataInterfaceAction Action, int Param) {
        DataInterfaceNotify(Sender, Action, Param);
      }) {
  SetMode(mgmStatic);
  SetStyle(mgsRowSelect);
}

TMDataGrid::~TMDataGrid() = default;

// A data set that is linked but not active counts as none, so callers need just one null test
// before they touch records.
TMCustomDataSet* TMDataGrid::UsableDataSet() const {
  TMCustomDataSet* ds = GetDataSet();
  return ds && ds->GetActive() ? ds : nullptr;
}

// A non-null result means a scroll update was opened, and the caller has to hand that same pointer
// to EndScrollUpdate exactly once. Null needs no closing, though EndScrollUpdate accepts it.
TMCustomDataSet* TMDataGrid::BeginScrollUpdate() {
  if (GetUpdateCount() > 0) return nullptr;
  TMCustomDataSet* ds = UsableDataSet();
  if (ds) ds->BeginScrollUpdate();
  return ds;
}

void TMDataGrid::EndScrollUpdate(TMCustomDataSet* DataSet) {
  if (DataSet) DataSet->EndScrollUpdate();
}

template <class F>
void TMDataGrid::OnRecord(int ARow, F Work) {
  TMCustomDataSet* ds = BeginScrollUpdate();
  if (!ds) return;
  try {
    ds->SetPosition(ARow);
    // The position is read back because the data set may not land on ARow. Work is then skipped,
    // so output arguments keep the values the caller gave them.
    if (ds->GetPosition() == ARow) Work(ds);
  } catch (...) {
    // The scroll update is closed before the exception travels on, otherwise the data set's scroll
    // update count would stay raised and the grid would stop following its moves.
    EndScrollUpdate(ds);
    throw;
  }
  EndScrollUpdate(ds);
}

TMField* TMDataGrid::DoGetFieldByColumn(TMCustomDataSet* DataSet, int ACol) {
  TMField* f = nullptr;
  TMCustomHeader* h = GetHeader();
  // ACol counts active sections only. With sections A, B (inactive) and C, column 1 looks for the
  // field named like C.
  if (h && DataSet && ACol >= 0 && ACol < h->GetActiveSectionCount())
    f = DataSet->FindField(h->GetActiveSections(ACol)->GetName());
  // The handler gets the address of the result, so it can supply a field for a column that has
  // none or replace the one found by name.
  if (OnGetFieldByColumn) OnGetFieldByColumn(this, &f, DataSet, ACol);
  return f;
}

TMField* TMDataGrid::CachedField(TMCustomDataSet* DataSet, int ACol) {
  // A non-null paintDataSet_ marks the cache as valid. After painting the vector keeps its old
  // pointers, so it must not be read without this test. A cached null is returned as it is, with
  // no second lookup.
  if (paintDataSet_ && ACol >= 0 && ACol < static_cast<int>(columnFields_.size())) return columnFields_[ACol];
  return DoGetFieldByColumn(DataSet, ACol);
}

// ---------------------------------------------------------------- rows and the current row

void TMDataGrid::SetRows(int) {
  // During an update the old row count stays. Without an open data set the grid gets 0 rows; with
  // 12 records, SetRows(0) gives 12.
  if (GetUpdateCount() > 0) return;
  TMCustomDataSet* ds = UsableDataSet();
  TMCustomGrid::SetRows(ds ? ds->GetCount() : 0);
}

void TMDataGrid::Invalidate() {
  if (dataLink_ && GetUpdateCount() == 0) {
    // Each repaint request first brings the grid in line with the data set, row count before
    // selected row. The setters run only on a difference.
    if (TMCustomDataSet* ds = UsableDataSet()) {
      if (ds->GetCount() != GetRows()) SetRows(0);
      if (GetSelRow() != ds->GetPosition()) SetSelRow(ds->GetPosition());
    } else if (GetRows() > 0) {
      SetRows(0);
    }
  }
  TMCustomGrid::Invalidate();
}

// The data set decides the outcome: it is asked to move, and the row selected is the position it
// reports afterwards, which need not be Value. Without an open data set the selection becomes -1.
void TMDataGrid::SetSelRow(int Value) {
  if (Value == GetSelRow() || GetUpdateCount() > 0) return;
  TMCustomDataSet* ds = UsableDataSet();
  if (!ds) {
    TMCustomGrid::SetSelRow(-1);
    return;
  }
  ds->SetPosition(Value);
  TMCustomGrid::SetSelRow(ds->GetPosition());
}

bool TMDataGrid::SelectCell(int ACol, int ARow) {
  TMCustomDataSet* ds = UsableDataSet();
  if (GetUpdateCount() == 0 && ds && ds->GetScrollUpdateCount() < 1) {
    {
      // The flag makes DataInterfaceNotify ignore the move made here, because the inherited
      // SelectCell below selects the row itself. The former value is put back rather than false,
      // so a nested call does not end the outer one's protection.
      bool old = movingDataSet_;
      movingDataSet_ = true;
      Finally restore{[&] { movingDataSet_ = old; }};
      ds->SetPosition(ARow);
    }
    TMCustomGrid::SelectCell(ACol, ARow);
  }
  // The answer is true even when the grid or the data set is busy and nothing was moved.
  return true;
}

// ---------------------------------------------------------------- row marks

TVelSetOfIntegers* TMDataGrid::InternalMultiSelectedRows() {
  TMCustomDataSet* ds = UsableDataSet();
  return ds ? ds->GetBookmarks() : nullptr;
}

void TMDataGrid::InternalMultiSelectRow(int ARow, bool Select) {
  TMCustomDataSet* ds = UsableDataSet();
  if (!ds) return;
  // Only marking is checked against the record range. Unmarking is let through for any row, so a
  // mark left beyond the last record can still be removed.
  if (Select && (ARow < 0 || ARow >= ds->GetCount())) return;
  TVelSetOfIntegers* marks = ds->GetBookmarks();
  // Marks that already have the wanted state cause no notification, so the data set's listeners
  // hear of real changes only.
  if (marks->Contains(ARow) == Select) return;
  if (Select)
    marks->Add(ARow);
  else
    marks->Remove(ARow);
  ds->NotifyInterfaces(mdaBookmarkChanged, ARow);
}

// ---------------------------------------------------------------- notifications

void TMDataGrid::DataInterfaceNotify(TMDataInterface*, TMDataInterfaceAction Action, int Param) {
  // Notifications 2 and 3 come as a pair: 2 leaves an update open and 3 closes it. The others that
  // use BeginUpdate close it at once. The editor is put away before the update begins.
  switch (static_cast<int>(Action)) {
    case 0:
    case 1:
    case 4:
    case 5:
    case 6:
      CancelEditor();
      BeginUpdate();
      EndUpdate();
      break;
    case 2:
      CancelEditor();
      BeginUpdate();
      break;
    case 3:
      EndUpdate();
      break;
    case 7:
      SetEditorMode(false);
      BeginUpdate();
      EndUpdate();
      break;
    case 8: {
      TMCustomDataSet* ds = UsableDataSet();
      TMCustomHeader* h = GetHeader();
      // Param is a field index here, and a negative one stands for the whole current record. With
      // 5 fields, -1 repaints the row, 2 repaints one cell and 5 is ignored.
      if (GetUpdateCount() > 0 || !ds || !h || Param >= ds->GetFieldCount()) break;
      if (Param < 0) {
        InvalidateRowEx(ds->GetPosition());
        break;
      }
      // A field is tied to a column by name only, so one without an active section of that name
      // has nothing to repaint.
      TMSection* s = h->FindSection(ds->GetField(Param)->GetName());
      if (s && s->GetActive()) InvalidateCellEx(h->GetActiveIndexOfSection(s->GetIndex()), ds->GetPosition());
      break;
    }
    case 9:
      if (GetUpdateCount() == 0 && UsableDataSet()) {
        InvalidateRowEx(Param);
        SelectCell(GetSelCol(), GetSelRow());
      }
      break;
    case 10:
    case 11: {
      TMCustomDataSet* ds = UsableDataSet();
      // The data set's new position is followed unless SelectCell caused the move or a scroll
      // update is running. Without the second test, each OnRecord visit to a row could drag the
      // selection along.
      if (!movingDataSet_ && GetUpdateCount() == 0 && ds && ds->GetScrollUpdateCount() < 1)
        SetSelRow(ds->GetPosition());
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- painting

void TMDataGrid::BeforeGroupPaint() {
  // The scroll update opened here stays open until AfterGroupPaint, so the two calls must be
  // paired. The fields are looked up once per column, which spares each painted cell a search by
  // name and an OnGetFieldByColumn call.
  paintDataSet_ = BeginScrollUpdate();
  if (!paintDataSet_) return;
  paintDataSet_->SetPosition(GetTopRow());
  columnFields_.assign(std::max(0, GetCols()), nullptr);
  for (int c = 0; c < GetCols(); ++c) columnFields_[c] = DoGetFieldByColumn(paintDataSet_, c);
}

void TMDataGrid::AfterGroupPaint() {
  // The member is cleared before the update is closed, so anything that runs during the closing
  // looks its fields up afresh.
  TMCustomDataSet* ds = paintDataSet_;
  paintDataSet_ = nullptr;
  EndScrollUpdate(ds);
}

void TMDataGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  // Rows outside the records, such as a header row below 0, are drawn without moving the data set.
  if (ARow < 0 || ARow >= GetRows()) {
    TMCustomGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  OnRecord(ARow, [&](TMCustomDataSet*) { TMCustomGrid::DrawCell(ACol, ARow, ARect, AState); });
}

// ---------------------------------------------------------------- cells

void TMDataGrid::DoGetText(int ACol, int ARow, AnsiString& Txt) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = CachedField(ds, ACol)) Txt = f->GetDisplayText();
    if (OnGetText) OnGetText(this, ACol, ARow, Txt);
  });
}

void TMDataGrid::DoGetEditText(int ACol, int ARow, AnsiString& Txt) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = DoGetFieldByColumn(ds, ACol)) Txt = f->GetEditText();
    TMCustomGrid::DoGetEditText(ACol, ARow, Txt);
  });
}

void TMDataGrid::DoGetEditLimit(int ACol, int ARow, int& Limit) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = DoGetFieldByColumn(ds, ACol)) Limit = f->GetEditLimit();
    TMCustomGrid::DoGetEditLimit(ACol, ARow, Limit);
  });
}

void TMDataGrid::DoGetEditMask(int ACol, int ARow, AnsiString& Txt) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = DoGetFieldByColumn(ds, ACol)) Txt = f->GetEditMask();
    TMCustomGrid::DoGetEditMask(ACol, ARow, Txt);
  });
}

void TMDataGrid::GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) {
  // Static and not editable is the answer whenever the cell or the data set cannot be used.
  EditStyle = mesStatic;
  AllowEdit = false;
  TMCustomDataSet* usable = UsableDataSet();
  if (ACol < 0 || ACol >= GetCols() || ARow < 0 || ARow >= GetRows() || !usable || GetUpdateCount() > 0) return;
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = CachedField(ds, ACol)) f->RetrieveEditStyle(EditStyle, AllowEdit);
    if (OnGetEditStyle) OnGetEditStyle(this, ACol, ARow, EditStyle, AllowEdit);
  });
  // The rules run after the field and the handler, so they have the last word on the style for a
  // static or read-only grid or data set.
  MApplyEditStyleRules(EditStyle, AllowEdit, GetMode() == mgmStatic, GetReadOnly() || usable->GetReadOnly());
}

void TMDataGrid::GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) {
  Checked = false;
  Enabled = false;
  Grayed = true;
  // OnGetCheckStateEx may set Grayed on its own, but read-only is applied once more after it. In a
  // read-only grid a handler can therefore turn Grayed off, while Enabled still ends as false.
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    bool readOnly = GetReadOnly() || ds->GetReadOnly();
    if (TMField* f = CachedField(ds, ACol)) f->GetCheckState(Checked, Enabled);
    if (OnGetCheckState) OnGetCheckState(this, ACol, ARow, Checked, Enabled);
    if (readOnly) Enabled = false;
    Grayed = !Enabled;
    if (OnGetCheckStateEx) OnGetCheckStateEx(this, ACol, ARow, Checked, Enabled, Grayed);
    if (readOnly) Enabled = false;
  });
}

void TMDataGrid::DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = DoGetFieldByColumn(ds, ACol)) f->GetDropList(Strings, DropDownRows);
    TMCustomGrid::DoGetDropList(ACol, ARow, Strings, DropDownRows);
  });
}

void TMDataGrid::DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = DoGetFieldByColumn(ds, ACol)) f->PrepareCalendar(CalData);
    TMCustomGrid::DoPrepareCalendar(ACol, ARow, CalData);
  });
}

void TMDataGrid::DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (TMField* f = DoGetFieldByColumn(ds, ACol)) f->GetBoldDays(Year, Month, BoldDays);
    TMCustomGrid::DoGetBoldDays(ACol, ARow, Year, Month, BoldDays);
  });
}

void TMDataGrid::DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    // An assigned handler replaces the field completely: the value reaches the field only when
    // there is no handler. The button and date handlers below work the same way.
    if (OnAcceptText)
      OnAcceptText(this, ACol, ARow, Value, SelIdx);
    else if (TMField* f = DoGetFieldByColumn(ds, ACol))
      f->SetFromDropList(Value, SelIdx);
  });
}

void TMDataGrid::DoEditButtonClick(int ACol, int ARow, bool& Down) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (OnButtonClick)
      OnButtonClick(this, ACol, ARow, Down);
    else if (TMField* f = DoGetFieldByColumn(ds, ACol))
      f->RiseBtnClickEvent(Down);
  });
}

void TMDataGrid::DoAcceptDateTime(int ACol, int ARow, TDateTime Value) {
  OnRecord(ARow, [&](TMCustomDataSet* ds) {
    if (OnAcceptDateTime)
      OnAcceptDateTime(this, ACol, ARow, Value);
    else if (TMField* f = DoGetFieldByColumn(ds, ACol))
      f->SetFromDateTimeEditor(Value);
  });
}

void TMDataGrid::DoGetAlignment(int ACol, int ARow, TMAlignment& Al) {
  TMCustomHeader* h = GetHeader();
  // The section's alignment needs no record, so it applies even while the data set is busy or
  // closed. Only the event is run on the record.
  if (h && ACol >= 0 && ACol < GetCols() && ACol < h->GetActiveSectionCount() && ARow >= 0 && ARow < GetRows())
    Al = h->GetActiveSections(ACol)->GetAlignment();
  if (OnGetAlignment) OnRecord(ARow, [&](TMCustomDataSet*) { OnGetAlignment(this, ACol, ARow, Al); });
}

void TMDataGrid::DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) {
  if (OnGetColors) OnRecord(ARow, [&](TMCustomDataSet*) { OnGetColors(this, ACol, ARow, BG, FG, Highlighted); });
}

void TMDataGrid::DoChangeFont(int ACol, int ARow, TFont* AFont) {
  if (OnChangeFont) OnRecord(ARow, [&](TMCustomDataSet*) { OnChangeFont(this, ACol, ARow, AFont); });
}

int TMDataGrid::GetFirstColTab(int ARow) {
  int fromLeft = 0;
  // The inherited method is asked only if a handler exists; otherwise, or if the record is not
  // reached, the result is 0.
  if (OnGetFirstColTab) OnRecord(ARow, [&](TMCustomDataSet*) { fromLeft = TMCustomGrid::GetFirstColTab(ARow); });
  return fromLeft;
}

int TMDataGrid::GetEditedLine(int ACol, int ARow) {
  int line = 0;
  if (GetLinesPerRow() > 1 && OnGetEditedLine)
    OnRecord(ARow, [&](TMCustomDataSet*) { line = TMCustomGrid::GetEditedLine(ACol, ARow); });
  return line;
}

void TMDataGrid::DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask,
                             int& Pic, int& Mask, bool Highlighted) {
  // OnGetImages serves column 0 alone, while OnGetImagesEx serves every column. Leaving early
  // spares the data set a move for cells that can have no image.
  if (!OnGetImagesEx && !(ACol == 0 && OnGetImages)) return;
  OnRecord(ARow, [&](TMCustomDataSet*) {
    TMCustomGrid::DoGetImages(ACol, ARow, ShowStatPic, ShowPic, StatPic, StatMask, Pic, Mask, Highlighted);
  });
}
