#pragma once
// TMCustomGrid: the grid engine behind every tabular control. It keeps no
// cell data: its columns are the active sections of the header it follows,
// its row count is set by its owner, and every cell property is asked for
// when needed through a virtual operation whose default fires the event of
// the same meaning. Every move of the current cell or of the scroll position
// is a navigation request (TMGridNavigation) that OnNavigation sees first.
#include "controls/Mctltype.h"
#include "controls/Msection.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/Grids.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TMCustomGrid;
class TMWallpaper;
class TVelSetOfIntegers;
class TCustomImageList;

// The navigation requests, in this order.
enum TMGridNavigation : std::uint8_t {
  mgnNone,
  mgnEnter,
  mgnClick,
  mgnDblClick,
  mgnReturn,
  mgnTab,
  mgnShiftTab,
  mgnLeft,
  mgnRight,
  mgnUp,
  mgnDown,
  mgnPageLeft,
  mgnPageRight,
  mgnPageUp,
  mgnPageDown,
  mgnScrollLeft,
  mgnScrollRight,
  mgnScrollUp,
  mgnScrollDown,
  mgnScrollHome,
  mgnScrollEnd,
  mgnScrollTop,
  mgnScrollBottom,
  mgnHome,
  mgnEnd,
  mgnFirstRow,
  mgnLastRow,
  mgnFirstCell,
  mgnLastCell,
  mgnAcceptEdit,
  mgnDiscardEdit
};

// What a navigation does to the multi-row selection on the row it reaches.
enum TMGridMultiRowCode : std::uint8_t {
  mrcNone,
  mrcAddRow,
  mrcSelectRowOnly,
  mrcToggleRow,
  mrcAddRange,
  mrcSelectRangeOnly
};

// The grid's private messages, posted to itself.
enum : UINT {
  WM_MGRID_ADJUSTTOHEADER = WM_USER + 401,
  WM_MGRID_ADJUSTHEADER = WM_USER + 402,
  WM_MGRID_AFTERGRIDENTER = WM_USER + 403,
};

using TMGridNavigationEvent = std::function<void(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                                 int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled)>;
using TMGridAcceptTextEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx)>;
using TMGridButtonClickEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, bool& Down)>;
using TMGridGetCheckStateEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled)>;
using TMGridGetCheckStateExEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed)>;
using TMGridAcceptDateTimeEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TDateTime Value)>;
using TMGridGetDropListEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TStrings* Strings, int& DropDownRows)>;
using TMGridPrepareCalendarEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TMCalendarData& CalData)>;
using TMGridGetBoldDaysEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, int Year, int Month,
                                                  TVelSetOfIntegers* BoldDays)>;
using TMGridGetEditStyleEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit)>;
using TMGridCellClickEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y,
                                                TMouseButton Button, TShiftState Shift)>;
using TMGridGetIntEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, int& Limit)>;
using TMGridGetTextEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt)>;
using TMGridGetAlignmentEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al)>;
using TMGridGetColorsEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor,
                                                TColor& FGColor, bool Highlighted)>;
using TMGridGetImagesEvent = std::function<void(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic,
                                                int& Mask, bool Highlighted)>;
using TMGridGetImagesExEvent =
    std::function<void(TMCustomGrid* Sender, int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic,
                       int& StatMask, int& Pic, int& Mask, bool Highlighted)>;
using TMGridCanProcessKeyDownEvent =
    std::function<void(TMCustomGrid* Sender, bool& AResult, WORD AKey, TShiftState AShift)>;
using TMGridGetFirstColTabEvent = std::function<void(TMCustomGrid* Sender, int ARow, int& FromLeft)>;
using TMGridChangeFontEvent = std::function<void(TMCustomGrid* Sender, int ACol, int ARow, TFont* AFont)>;
using TMGridGetTreeNodeStateEvent =
    std::function<void(TMCustomGrid* Sender, int ARow, int& ATreeLevel, bool& AHasChildren, bool& AIsExpanded)>;
using TMGridExpandOrCollapseTreeBranchEvent =
    std::function<void(TMCustomGrid* Sender, int ARow, int& ASelRow, bool AExpand)>;
using TMGridPaintTreeStructureEvent =
    std::function<void(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest, int ARow, bool ABranchUp,
                       bool ABranchDown, bool ABranchRight, bool AHasChildren, bool AIsExpanded, bool AHighlighted,
                       bool AFocused)>;
using TMGridPaintCheckboxEvent = std::function<void(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest, int ACol,
                                                    int ARow, bool AChecked, bool AEnabled, bool AGrayed)>;
using TMGridOwnerDrawImagesGetSpaceEvent =
    std::function<void(TMCustomGrid* Sender, int& ANeededSpace, int ACol, int ARow)>;
using TMGridOwnerDrawImagesPaintEvent = std::function<void(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest,
                                                           int ACol, int ARow, bool AHighlighted)>;

// What the hit test found under a point of a cell.
struct TMCellHitInfo {
  bool OnBorder = false;
  bool OnVertLine = false;
  bool OnHorzLine = false;
  bool OnFirstColTab = false;
  bool OnTree = false;
  bool OnTreeButton = false;
  bool OnCheckbox = false;
  bool CheckboxActive = false;
  bool OnStateImage = false;
  bool OnImage = false;
  int Line = -1;
};

class TMCustomGrid : public TCustomGrid {
  // The editor paints the other lines of a multi-line row under the in-paint flag.
  friend class TMInplaceEdit;

public:
  explicit TMCustomGrid(TComponent* Owner);
  ~TMCustomGrid() override;

  // ---- settings
  TMGridMode GetMode() const { return mode_; }
  void SetMode(TMGridMode Value);
  TMGridStyle GetStyle() const { return style_; }
  void SetStyle(TMGridStyle Value);
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool Value);
  bool GetThumbTracking() const { return thumbTracking_; }
  void SetThumbTracking(bool Value);
  bool GetHideSelection() const { return hideSelection_; }
  void SetHideSelection(bool Value) { if (SetChanged(hideSelection_, Value)) Invalidate(); }
  bool GetShowEmptySelection() const { return showEmptySelection_; }
  void SetShowEmptySelection(bool Value);
  bool GetAlwaysWantChars() const { return alwaysWantChars_; }
  void SetAlwaysWantChars(bool Value) { alwaysWantChars_ = Value; }
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* Value) { if (SetChanged(images_, Value)) InvalidateColEx(0); }
  TCustomImageList* GetStateImages() const { return stateImages_; }
  void SetStateImages(TCustomImageList* Value) { if (SetChanged(stateImages_, Value)) InvalidateColEx(0); }
  int GetCheckboxWidth() const { return checkboxWidth_; }
  void SetCheckboxWidth(int Value);

  // ---- lines and row height
  int GetGridLineSize() const { return gridLineSize_; }
  void SetGridLineSize(int Value);
  bool GetShowHorizontalLine() const { return showHorizontalLine_; }
  void SetShowHorizontalLine(bool Value);
  bool GetShowVerticalLine() const { return showVerticalLine_; }
  void SetShowVerticalLine(bool Value);
  TColor GetGridLineColor() const { return gridLineColor_; }
  void SetGridLineColor(TColor Value);
  bool GetAutoRowHeight() const { return autoRowHeight_; }
  void SetAutoRowHeight(bool Value);
  int GetLinesPerRow() const { return linesPerRow_; }
  void SetLinesPerRow(int Value);
  // All rows have one height.
  int GetRowHeight() const { return GetDefaultRowHeight(); }
  void SetRowHeight(int Value);
  bool RowHeightStored() const { return !autoRowHeight_; }
  // Heights of the text lines of a row (0 beyond LinesPerRow), the line being measured or painted.
  int LineHeights[10] = {};
  int CurrentLine = 0;
  void ComputeTextLineHeights();
  void AutoAdjustRowHeight();

  // ---- header and wallpaper
  TMCustomHeader* GetHeader() const;
  void SetHeader(TMCustomHeader* Value);
  TMSlave* GetSlave() const { return slave_; }
  // Queues the adjustment of the columns to the header (runs in the message loop).
  void AdjustToHeader();
  bool IsAdjustedToHeader() const;
  void SlaveNotify(TMSlave* Slave, TMSlaveNotification What, int Index);
  void SlaveGetSize(TMSlave* Slave, int& Width, int& Height);
  TMWallpaper* GetWallpaper() const { return wallpaper_; }
  void SetWallpaper(TMWallpaper* Value);
  void WallpaperDetach(TMWallpaper* Value);

  // ---- cells
  int GetCols() const { return cols_; }
  int GetRows() const { return rows_; }
  virtual void SetCols(int Value);
  virtual void SetRows(int Value);
  // The current cell; -1 without columns (rows).
  virtual int GetSelCol();
  virtual int GetSelRow();
  virtual void SetSelCol(int Value);
  virtual void SetSelRow(int Value);
  // The cell under a screen or client point; -1 outside the columns (rows); true when both are valid.
  bool ScreenToCell(int X, int Y, int& ACol, int& ARow);
  bool ClientToCell(int X, int Y, int& ACol, int& ARow);

  // ---- row selection
  bool IsRowMultiSelected(int ARow);
  void MultiSelectRow(int ARow, bool Select, bool Exclusive);
  void MultiSelectRange(int From, int To, bool Select, bool Exclusive);
  void MultiSelectAll(bool Select);
  int GetMultiSelectedRowCount();
  int GetMultiSelectedRows(int Index);
  int GetMRAnchor() const { return mrAnchor_; }
  void SetMRAnchor(int ARow);

  // ---- repainting and batching
  void InvalidateCellEx(int ACol, int ARow);
  void InvalidateColEx(int ACol);
  void InvalidateRowEx(int ARow);
  void Invalidate() override;
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  int GetUpdateCount() const { return updateCount_; }

  // ---- focus and geometry
  bool MIsActiveControl() const;
  void SetFocus() override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  TRect GetClientRect() const override;
  // Arrows always, Tab with goTabs.
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  // A typed character: may open the editor with it.
  bool WMChar(char32_t& Key) override;
  // The private messages 1425 to 1427; the rest go to the grid base.
  void Dispatch(TMessage& Message) override;

  // ---- navigation
  void Navigate(TMGridNavigation Nav, bool OnlyIfMoved, TMGridMultiRowCode Code, bool MoveAnchor);
  virtual void DefaultNavigation(TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow,
                                 bool& EdMode);
  // The next control of Parent's tab order after (before) CurControl that can take the focus.
  TWinControl* FindNextControlForParent(TWinControl* Parent, TWinControl* CurControl, bool GoForward,
                                        bool CheckTabStop, bool CheckParent);

  // ---- editing
  void CancelEditor();
  void HideEditorNoMove();
  void HideEditorGoForward();
  void DiscardEditor();
  bool GetExtendedEdition();
  void UpdateEditorContents();
  AnsiString CurrentEditorText(int ACol, int ARow);
  // Callbacks of the in-place editor, always for the current cell.
  void DropSelect(int ItemIndex, const AnsiString& Text);
  void DateTimeSelect(TDateTime Value);
  bool EditButtonClick(int ACol, bool Value);
  void GetDropList(TStrings* Strings, int& DropDownRows);
  void PrepareCalendar(TMCalendarData& CalData);
  void GetBoldDays(int Year, int Month, TVelSetOfIntegers* BoldDays);
  void EditorChanged();

  // ---- cell questions (the defaults fire the events)
  virtual void GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  virtual void GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed);
  virtual void DoGetText(int ACol, int ARow, AnsiString& Txt);
  virtual void DoGetEditText(int ACol, int ARow, AnsiString& Txt);
  virtual void DoGetEditMask(int ACol, int ARow, AnsiString& Txt);
  virtual void DoGetAlignment(int ACol, int ARow, TMAlignment& Al);
  virtual void DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted);
  virtual void DoChangeFont(int ACol, int ARow, TFont* AFont);
  virtual int GetEditedLine(int ACol, int ARow);
  virtual void DoGetCellStatus(int ACol, int ARow, bool& Highlighted, bool& Focused, bool& RowFrame);
  // Whether the point lies on a part of the cell that moves the current cell when clicked.
  virtual bool IsClickableCellArea(bool OnBorder, bool OnVertLine, bool OnHorzLine, bool OnFirstColTab, bool OnTree,
                                   bool OnTreeButton, bool OnCheckbox, bool CheckboxActive, bool OnStateImage,
                                   bool OnImage, int Line);
  // The hit test of a client point within cell (ACol, ARow); false outside the cell's box.
  virtual bool CellHit(int X, int Y, int ACol, int ARow, bool& OnBorder, bool& OnVertLine, bool& OnHorzLine,
                       bool& OnFirstColTab, bool& OnTree, bool& OnTreeButton, bool& OnCheckbox,
                       bool& CheckboxActive, bool& OnStateImage, bool& OnImage, int& Line);
  bool CellHit(int X, int Y, int ACol, int ARow, TMCellHitInfo& Info);
  virtual bool TreeCapable();
  virtual int GetTreeButtonSize() { return 16; }
  virtual int GetTreeNodeLevelAndState(int ARow, bool& HasChildren, bool& IsExpanded);
  virtual void ExpandOrCollapseTreeBranch(int ARow, bool Expand);
  virtual bool DrawBorder() { return false; }

  // ---- events
  TMGridNavigationEvent OnNavigation;
  TMGridAcceptTextEvent OnAcceptText;
  TMGridButtonClickEvent OnButtonClick;
  TMGridGetCheckStateEvent OnGetCheckState;
  TMGridGetCheckStateExEvent OnGetCheckStateEx;
  TMGridAcceptDateTimeEvent OnAcceptDateTime;
  TMGridGetDropListEvent OnGetDropList;
  TMGridPrepareCalendarEvent OnPrepareCalendar;
  TMGridGetBoldDaysEvent OnGetBoldDays;
  TNotifyEvent OnTopLeftChanged;
  TMGridGetEditStyleEvent OnGetEditStyle;
  TNotifyEvent OnSelectCell;
  TMGridCellClickEvent OnCellClick;
  TMGridGetIntEvent OnGetEditLimit;
  TMGridGetTextEvent OnGetEditMask;
  TMGridGetTextEvent OnGetEditText;
  TMGridGetTextEvent OnGetText;
  TMGridGetAlignmentEvent OnGetAlignment;
  TMGridGetColorsEvent OnGetColors;
  TMGridGetImagesEvent OnGetImages;
  TMGridGetImagesExEvent OnGetImagesEx;
  TNotifyEvent OnAfterEdit;
  TNotifyEvent OnEditorChange;
  TMGridCanProcessKeyDownEvent OnCanProcessKeyDown;
  TMGridGetFirstColTabEvent OnGetFirstColTab;
  TMGridGetIntEvent OnGetEditedLine;
  TMGridChangeFontEvent OnChangeFont;
  TMGridGetTreeNodeStateEvent OnGetTreeNodeState;
  TMGridExpandOrCollapseTreeBranchEvent OnExpandOrCollapseTreeBranch;
  TMGridPaintTreeStructureEvent OnPaintTreeStructure;
  TMGridPaintCheckboxEvent OnPaintCheckbox;
  TMGridOwnerDrawImagesGetSpaceEvent OnOwnerDrawImagesGetSpace;
  TMGridOwnerDrawImagesPaintEvent OnOwnerDrawImagesPaint;

protected:
  // ---- row selection storage (a descendant may keep it elsewhere)
  virtual TVelSetOfIntegers* InternalMultiSelectedRows();
  virtual void InternalMultiSelectRow(int ARow, bool Select);

  // ---- painting hooks
  virtual void BeforeGroupPaint() {}
  virtual void AfterGroupPaint() {}
  virtual int GetFirstColTab(int ARow);
  virtual void DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask,
                           int& Pic, int& Mask, bool Highlighted);
  virtual void DoPaintBackground(TCanvas* Canvas, const TRect& Rect, const TPoint& Origin, TColor Color);
  virtual void DoPaintFirstColTab(TCanvas* Canvas, const TRect& Rect, int ARow, bool Highlighted, bool Focused);
  virtual void DoPaintTreeStructure(TCanvas* Canvas, const TRect& Rect, int ARow, bool BranchUp, bool BranchDown,
                                    bool BranchRight, bool HasChildren, bool IsExpanded, bool Highlighted,
                                    bool Focused);
  virtual void DoPaintCheckbox(TCanvas* Canvas, const TRect& Rect, int ACol, int ARow, bool Checked, bool Enabled,
                               bool Grayed);
  // True (with the owner's width, at least 0) when both owner-draw events are assigned.
  bool DoOwnerDrawImagesGetSpace(int& Space, int ACol, int ARow);
  bool DoOwnerDrawImagesPaint(TCanvas* Canvas, const TRect& Rect, int ACol, int ARow, bool Highlighted);
  // Makes room for the branch flags of Levels tree levels.
  void GrantTreeBranches(int Levels);
  std::vector<std::uint8_t> TreeBranches;
  // The client area that holds cells, valid while painting.
  TRect CellsRect;

  // ---- events as operations
  virtual bool CanProcessKeyDown(WORD Key, TShiftState Shift);
  virtual void DoNavigation(TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow, bool& EdMode);
  virtual void DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx);
  virtual void DoEditButtonClick(int ACol, int ARow, bool& Down);
  virtual void DoAcceptDateTime(int ACol, int ARow, TDateTime Value);
  virtual void DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows);
  virtual void DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData);
  virtual void DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays);
  virtual void DoCellClick(int ACol, int ARow, int X, int Y, TMouseButton Button, TShiftState Shift);
  virtual void DoGetEditLimit(int ACol, int ARow, int& Limit);

  // ---- the grid base's hooks
  void Paint() override;
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  bool SelectCell(int ACol, int ARow) override;
  void TopLeftChanged() override;
  void SizeChanged(int OldColCount, int OldRowCount) override;
  bool CanEditShow() override;
  TInplaceEdit* CreateEditor() override;
  std::string GetEditText(int ACol, int ARow) override;
  void SetEditText(int ACol, int ARow, const std::string& Value) override;
  std::string GetEditMask(int ACol, int ARow) override;
  int GetEditLimit() override;
  bool CanGridAcceptKey(WORD Key, TShiftState Shift) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DblClick() override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;

  void WMAdjustToHeader(TMessage& Message);
  void WMAdjustHeader(TMessage& Message);
  void WMAfterGridEnter(TMessage& Message);

  bool IsDestroying() const { return destroying_; }
  bool IsInSelect() const { return inSelect_; }
  // The texts of the cells on screen that the last painting cut at their
  // column's edges (the caption-fit check of the windows reads them).
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

private:
  // A cell may be edited as text: a text style with AllowEdit.
  bool CanEditAsText(int ACol, int ARow);
  // Runs changes of the row selection as one batch: one OnSelectCell at the end.
  template <class F>
  void SelectionBatch(F f);
  int ClampCol(int c) const;
  int ClampRow(int r) const;
  void RepaintSelection();
  void LeaveByTab(bool GoForward);
  void MultiRowKey(WORD Key, TShiftState Shift);
  void CellRowKey(WORD Key, TShiftState Shift);
  bool TreeKeys(WORD& Key, TShiftState Shift);
  void ImageWidths(int ACol, int ARow, int& StateWidth, int& PicWidth);
  // Puts the current column on the left column without a selection event.
  void KeepColumnAtLeft(int Left);
  // Painting of one cell: the whole cell, the tree parts (R starts after
  // them), the text lines with check box and images (answers the last
  // line's background), the colours of the tab and tree parts.
  void DrawOneCell(int ACol, int ARow, const TRect& ARect);
  void DrawTreeParts(TCanvas* Canvas, TRect& R, int ARow, bool Highlighted, bool Focused);
  TColor DrawCellLines(TCanvas* Canvas, const TRect& R, int ACol, int ARow, bool Highlighted);
  void PartColors(TCanvas* Canvas, int ARow, bool Highlighted, TColor& BG, TColor& FG);

  // The cells painted with a text wider than their room: (column, row, line).
  std::map<std::tuple<int, int, int>, TCaptionBox> cutCells_;
  int pressedCol_ = -1;
  int pressedRow_ = -1;
  int checkboxWidth_ = 16;
  std::unique_ptr<TVelSetOfIntegers> multiRows_;
  int mrAnchor_ = -1;
  bool hideSelection_ = true;
  bool showEmptySelection_ = false;
  bool alwaysWantChars_ = false;
  std::unique_ptr<TBitmap> picCache_;
  std::unique_ptr<TBitmap> statePicCache_;
  bool readOnly_ = false;
  bool cancel_ = false;
  bool acceptGuard_ = false;
  int updateCount_ = 0;
  TMGridMode mode_ = mgmNormal;
  TMGridStyle style_ = mgsCellSelect;
  bool thumbTracking_ = false;
  int selectingCol_ = -1;
  int selectingRow_ = -1;
  bool inSelect_ = false;
  int cols_ = 0;
  int rows_ = 0;
  bool dblClick_ = false;
  bool autoRowHeight_ = true;
  int linesPerRow_ = 1;
  TCustomImageList* stateImages_ = nullptr;
  TCustomImageList* images_ = nullptr;
  TMSlave* slave_ = nullptr;
  int gridLineSize_ = 1;
  bool showHorizontalLine_ = true;
  bool showVerticalLine_ = true;
  TColor gridLineColor_ = clBtnFace;
  mutable int lastWidth_ = -1;
  mutable int lastClientWidth_ = -1;
  TMWallpaper* wallpaper_ = nullptr;
  bool inPaint_ = false;
  bool destroying_ = false;
  bool adjustPosted_ = false;
};
