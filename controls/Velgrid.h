#pragma once
// TMTextGrid: the custom grid whose owner sets the row count and answers
// every cell through the events. TMDataGrid: a grid over a data set, one row
// per record, one column per field named like an active header section, with
// each cell's defaults taken from its field; it follows the data set's
// current record and keeps its row marks in the data set. Both are the grids
// the windows find through TMGridWindowLink.
#include "controls/Mdatalnk.h"
#include "controls/Mgridrow.h"
#include "controls/Ucstgrid.h"
#include "qx7data/Mdataset.h"

#include <vector>

class TMTextGrid : public TMCustomGrid, public TMRowGridLink<TMTextGrid> {
public:
  explicit TMTextGrid(TComponent* Owner);

  void HideEditorNoMove() override { TMCustomGrid::HideEditorNoMove(); }
};

class TMDataGrid;
using TMDataGridGetFieldByColumnEvent =
    std::function<void(TMDataGrid* Sender, TMField** AFieldPtr, TMCustomDataSet* ADataSet, int ACol)>;

class TMDataGrid : public TMCustomGrid, public TMRowGridLink<TMDataGrid> {
public:
  explicit TMDataGrid(TComponent* Owner);
  ~TMDataGrid() override;

  TMCustomDataSet* GetDataSet() const { return dataLink_.GetDataSet(); }
  void SetDataSet(TMCustomDataSet* Value) { dataLink_.SetDataSet(Value); }
  // The field of a column: the data set's field named like the column's
  // active section, then OnGetFieldByColumn; null when none.
  TMField* DoGetFieldByColumn(TMCustomDataSet* DataSet, int ACol);
  void DataInterfaceNotify(TMDataInterface* Sender, TMDataInterfaceAction Action, int Param);

  // The row count is the data set's record count: the value is ignored.
  void SetRows(int Value) override;
  void SetSelRow(int Value) override;
  void Invalidate() override;

  void GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) override;
  void GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) override;
  void DoGetText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditMask(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetAlignment(int ACol, int ARow, TMAlignment& Al) override;
  void DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) override;
  void DoChangeFont(int ACol, int ARow, TFont* AFont) override;
  int GetEditedLine(int ACol, int ARow) override;

  TMDataGridGetFieldByColumnEvent OnGetFieldByColumn;

  void HideEditorNoMove() override { TMCustomGrid::HideEditorNoMove(); }

protected:
  TVelSetOfIntegers* InternalMultiSelectedRows() override;
  void InternalMultiSelectRow(int ARow, bool Select) override;
  void BeforeGroupPaint() override;
  void AfterGroupPaint() override;
  int GetFirstColTab(int ARow) override;
  void DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask, int& Pic,
                   int& Mask, bool Highlighted) override;
  void DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) override;
  void DoEditButtonClick(int ACol, int ARow, bool& Down) override;
  void DoAcceptDateTime(int ACol, int ARow, TDateTime Value) override;
  void DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) override;
  void DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) override;
  void DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) override;
  void DoGetEditLimit(int ACol, int ARow, int& Limit) override;
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  bool SelectCell(int ACol, int ARow) override;

  // The data set in a scroll update, or null (busy grid, no open data set).
  TMCustomDataSet* BeginScrollUpdate();
  void EndScrollUpdate(TMCustomDataSet* DataSet);

private:
  TMCustomDataSet* UsableDataSet() const;
  // Runs Work(data set) on the record of ARow inside a scroll update; nothing
  // when the grid is busy, has no open data set or the record is not there.
  template <class F>
  void OnRecord(int ARow, F Work);
  // The column's field: from the paint's cache while painting.
  TMField* CachedField(TMCustomDataSet* DataSet, int ACol);

  std::vector<TMField*> columnFields_;
  TMCustomDataSet* paintDataSet_ = nullptr;
  TMControlDataLink dataLink_;
  // The grid itself moves the data set: its move notifications are not followed.
  bool movingDataSet_ = false;
};
