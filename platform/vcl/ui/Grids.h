#pragma once
// The grid base and its in-place editor.
//
// TCustomGrid keeps no cell data: it knows its column and row counts, the
// column widths and the one row height, the current cell, the scroll
// position in cells and the editor state, and calls DrawCell for each visible
// cell. Its Qt part is a scroll area whose viewport it paints on; the scroll
// bars count cells. There are no fixed rows or columns: every cell scrolls.
// A grid never has fewer than one column and one row.
#include "vcl/ui/Mask.h"

#include <memory>
#include <string>
#include <vector>

class QWidget;
class TCustomGrid;

enum TGridOption { goVertLine, goHorzLine, goEditing, goTabs, goRowSelect, goThumbTracking };
using TGridOptions = TSet<TGridOption>;
enum TGridDrawStateItem { gdSelected, gdFocused };
using TGridDrawState = TSet<TGridDrawStateItem>;
// gsSelecting: the left button went down on a cell of a grid without
// editing; the current cell follows the mouse until the release.
enum TGridState { gsNormal, gsSelecting };

struct TGridCoord {
  int X = 0;
  int Y = 0;
  bool operator==(const TGridCoord&) const = default;
};

// A block of cells, both corners included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

class EInvalidGridOperation : public Exception {
public:
  using Exception::Exception;
};

// The grid's cell editor: a masked line edit without a border that the grid
// lays over the current cell. Keys that move between cells go to the grid.
class TInplaceEdit : public TCustomMaskEdit {
public:
  explicit TInplaceEdit(TComponent* AOwner);
  ~TInplaceEdit() override;

  TCustomGrid* GetGrid() const { return grid_; }
  // Places the editor on Loc (grid client coordinates) and shows it; it takes
  // the focus when the grid has it. An empty rectangle hides it.
  void Move(const TRect& Loc);
  // As Move, for an editor that follows its cell after scrolling.
  void UpdateLoc(const TRect& Loc);
  bool PosEqual(const TRect& Rect) const;
  // Hides the editor; when it had the focus the grid gets it back.
  void Hide();
  // Caret at the end, nothing selected.
  void Deselect();
  // The area the text is edited in, in the editor's client coordinates; the
  // rest (buttons, check boxes) is painted by PaintWindow.
  TRect GetTextRect() const { return textRect_; }
  void SetTextRect(const TRect& r);
  // Takes text, mask and length limit of the grid's current cell.
  virtual void UpdateContents();
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  // While the editor has the focus, its form counts its grid as focused.
  TWinControl* FocusOwner() override;
  // Takes the keyboard focus with the grid as the form's focused control.
  void SetFocus() override;

protected:
  friend class TCustomGrid;
  void SetGrid(TCustomGrid* g) { grid_ = g; }
  // After every move or resize: sets the text rectangle (2 pixels in from the
  // left, top and right by default).
  virtual void BoundsChanged();
  // Paints over the edit's own drawing, on the editor's canvas (client coordinates).
  virtual void PaintWindow(TCanvas* Canvas);
  // A left press or double click before the edit control sees it: true keeps
  // it from the edit (and from MouseDown). The default takes nothing.
  virtual bool PreviewMouseDown(TShiftState Shift, int X, int Y, bool DoubleClick);
  // The keyboard focus left the editor's window, whatever took it.
  virtual void FocusLost();
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void DblClick() override;
  void Resize() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  class Filter;
  class Overlay;
  void InternalMove(const TRect& Loc);
  void PushTextRect();
  TCustomGrid* grid_ = nullptr;
  TRect textRect_;
  int editLimit_ = 0;
  std::unique_ptr<TCanvas> canvas_;
  std::unique_ptr<Filter> filter_;
};

class TCustomGrid : public TCustomControl {
public:
  explicit TCustomGrid(TComponent* AOwner);
  ~TCustomGrid() override;

  int GetColCount() const { return colCount_; }
  // Below 1 counts as 1.
  void SetColCount(int v);
  int GetRowCount() const { return rowCount_; }
  void SetRowCount(int v);
  int GetDefaultColWidth() const { return defaultColWidth_; }
  // Every column takes this width.
  void SetDefaultColWidth(int v);
  int GetColWidths(int ACol) const;
  void SetColWidths(int ACol, int v);
  // The height of every row.
  int GetDefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int v);
  // Lines between cells, drawn with goVertLine and goHorzLine.
  int GetGridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int v);
  TGridOptions GetOptions() const { return options_; }
  void SetOptions(TGridOptions v);
  TScrollStyle GetScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);

  // The current cell; setting it selects the cell as a key or click would.
  int GetCol() const { return current_.X; }
  void SetCol(int v);
  int GetRow() const { return current_.Y; }
  void SetRow(int v);
  // The first column and row shown.
  int GetLeftCol() const { return topLeft_.X; }
  void SetLeftCol(int v);
  int GetTopRow() const { return topLeft_.Y; }
  void SetTopRow(int v);
  // Columns and rows wholly visible from the left column and the top row (at least 1).
  int GetVisibleColCount() const;
  int GetVisibleRowCount() const;
  // The current cell and the anchor; with goRowSelect the whole row.
  TGridRect GetSelection() const;

  // The cell's rectangle in the client area; empty when it is scrolled out of view.
  TRect CellRect(int ACol, int ARow) const;
  // The cell under a client point; -1 for a column or row outside the cells.
  TGridCoord MouseCoord(int X, int Y) const;
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

  bool GetEditorMode() const { return editorMode_; }
  // On: shows the editor with the caret at the end; off: hides it, storing its text.
  void SetEditorMode(bool v);
  TInplaceEdit* GetInplaceEditor() const { return inplaceEdit_; }

  // The viewport's area (cells and the empty rest); without a window the whole control.
  TRect GetClientRect() const override;
  QWidget* ClientWidget() const override;
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  bool WMChar(char32_t& Key) override;
  void Invalidate() override;

protected:
  friend class TInplaceEdit;
  // Paints the lines and calls DrawCell for every cell that meets the clip
  // rectangle, then fills the area beyond the cells with Color.
  void Paint() override;
  // Draws one cell; the default draws nothing.
  virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState);
  // Asked before the current cell moves; false keeps it.
  virtual bool SelectCell(int ACol, int ARow);
  // After the left column or the top row changed.
  virtual void TopLeftChanged();
  // After the column or row count changed.
  virtual void SizeChanged(int OldColCount, int OldRowCount);
  // Whether the editor may show on the current cell now: goEditing without
  // goRowSelect, editor mode on, and the grid is the active control.
  virtual bool CanEditShow();
  // The grid's editor, made the first time it is needed; owned by the grid.
  virtual TInplaceEdit* CreateEditor();
  virtual std::string GetEditText(int ACol, int ARow);
  // The editor's text is to be stored (when it closes or the cell changes).
  virtual void SetEditText(int ACol, int ARow, const std::string& Value);
  virtual std::string GetEditMask(int ACol, int ARow);
  // The editor's length limit: 0 none; -1 the text cannot be changed.
  virtual int GetEditLimit();
  // A typed character the editor may take.
  virtual bool CanEditAcceptKey(char32_t Key);
  bool CanEditModify() const { return canEditModify_; }
  // Whether the grid acts on the key in its own KeyDown.
  virtual bool CanGridAcceptKey(WORD Key, TShiftState Shift);
  // Moves the current cell: arrows, Page Up/Down, Home/End (with Ctrl: scroll,
  // page edges, first and last cell), Tab with goTabs, F2 for the editor.
  void KeyDown(WORD& Key, TShiftState Shift) override;
  // Enter opens or closes the editor.
  void KeyPress(char32_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoEnter() override;
  void DoExit() override;
  void Resize() override;
  void FontChanged() override;

  void ShowEditor();
  void HideEditor();
  // Opens the editor and hands it the character, as typed.
  void ShowEditorChar(char32_t Ch);
  // Shows, moves or refreshes the editor as the editor mode and the current cell want.
  void UpdateEdit();
  // Stores the editor's text and hides it; the editor mode stays.
  void HideEdit();
  void InvalidateEditor();
  void InvalidateCell(int ACol, int ARow);
  void InvalidateCol(int ACol);
  void InvalidateRow(int ARow);
  void InvalidateRect(const TGridRect& ARect);
  void InvalidateGrid();
  // Repaints a rectangle of the client area.
  void InvalidateClientRect(const TRect& r);
  // The visible part of a block of cells, in client coordinates.
  TRect BoxRect(int ALeft, int ATop, int ARight, int ABottom) const;
  // Moves the current cell (SelectCell first; the editor closes) and, with
  // Show, scrolls it into view. Raises for a cell outside the grid.
  void MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show);
  // MoveColRow with Show, then the editor follows and OnClick fires.
  void FocusCell(int ACol, int ARow, bool MoveAnchor);
  void MoveTopLeft(int ALeft, int ATop);
  // The top row and left column that show the cell as the last one wholly visible.
  TGridCoord CalcMaxTopLeft(const TGridCoord& Coord) const;
  // The active control of the form is the grid (without a form: the focus is inside it).
  bool IsActiveControl() const;
  TGridState GetGridState() const { return gridState_; }
  void SetGridState(TGridState v) { gridState_ = v; }

  QWidget* CreateWidget(QWidget* parentWidget) override;
  QWidget* ChildParentWidget() const override;
  void SyncWidget() override;
  void PushGeometry() override;

private:
  class Area;
  friend class Area;
  int ColStep(int c) const;
  int RowStep() const;
  int ColLine() const;
  int RowLine() const;
  int FullRowsPerPage() const;
  void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);
  void ClampInView(const TGridCoord& Coord);
  void SelectionMoved(const TGridRect& OldSel);
  void UpdateScrollRange();
  // The scroll range, the paint and an open in-place editor follow new cell sizes.
  void CellSizesChanged();
  void ScrollBarMoved(bool vertical, int value);
  void ViewportResized();
  void Restrict(TGridCoord& c, int maxX, int maxY) const;

  int colCount_ = 5;
  int rowCount_ = 5;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  int gridLineWidth_ = 1;
  std::vector<int> colWidths_;
  TGridOptions options_{goVertLine, goHorzLine};
  TScrollStyle scrollBars_ = ssBoth;
  TBorderStyle borderStyle_ = bsSingle;
  TGridCoord current_;
  TGridCoord anchor_;
  TGridCoord topLeft_;
  TGridState gridState_ = gsNormal;
  bool editorMode_ = false;
  bool canEditModify_ = true;
  TInplaceEdit* inplaceEdit_ = nullptr;
  int inplaceCol_ = -1;
  int inplaceRow_ = -1;
  bool pushingScroll_ = false;
};
