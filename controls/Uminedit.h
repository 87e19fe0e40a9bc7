#pragma once
// TMInplaceEdit: the cell editor of the library's grids. Besides plain text
// a cell shows an ellipsis button, up-down buttons, a drop-down list
// (TMPopupListbox), a drop-down month calendar (TMPopupCalendar) or a check
// box at the right or left edge. The editor keeps no data: it asks its grid
// (TMCustomGrid) for the current cell's style, check state, list and
// calendar settings, and hands every choice back to it. The popups never
// take the focus; the editor keeps it and forwards keys to the open one.
#include "controls/Mctltype.h"
#include "vcl/ui/Grids.h"
#include "vcl/ui/Popups.h"

#include <cstdint>
#include <memory>
#include <string>

class TMCustomGrid;
class TMInplaceEdit;
class TVelSetOfIntegers;

// The drop-down list: type-ahead on the typed prefix, selection that follows
// the mouse, a release that picks the item under the mouse.
class TMPopupListbox : public TPopupListBox {
public:
  explicit TMPopupListbox(TComponent* Owner);
  // The type-ahead text typed so far.
  const std::string& GetSearchText() const { return searchText_; }

protected:
  // Backspace and Escape clear the type-ahead text; a printable character
  // (after a pause of more than 2 s the text starts again) extends it and
  // selects the first item beginning with it, case-insensitively.
  void KeyPress(char32_t& Key) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
  friend class TMInplaceEdit;
  void SelectString(const std::string& Prefix);
  std::string searchText_;
  std::int64_t lastTick_ = 0;
};

// The drop-down month calendar: the selection follows the mouse over the
// days, a release on the hovered day picks it, bold days come from the grid.
class TMPopupCalendar : public TCommonCalendar {
public:
  explicit TMPopupCalendar(TComponent* Owner);
  // Asks the owner editor (and so the grid) for the bold days of a month.
  virtual void DoGetBoldDays(int Year, int Month, TVelSetOfIntegers* Days);
  TDateTime GetHoverDate() const { return hoverDate_; }
  bool GetPicked() const { return picked_; }

protected:
  friend class TMInplaceEdit;
  // EMCtrlsError 502 above MaxDate, 501 below MinDate.
  void CheckValidDate(TDateTime D) override;
  void GetMonthBoldInfo(int Year, int Month, uint32_t& MonthBoldInfo) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
  void CloseOwner(bool Accept);
  TDateTime hoverDate_ = 0;
  bool picked_ = false;
};

class TMInplaceEdit : public TInplaceEdit {
public:
  explicit TMInplaceEdit(TComponent* Owner);
  ~TMInplaceEdit() override;

  // Stores the cell's style, whether the text may be edited (for check
  // boxes: toggled) and the check state; the text is read-only for check
  // boxes and when AllowEdit is false. Creates the popup the style needs.
  void SetAttributes(TMEditStyle Style, bool AllowEdit, bool Checked);
  // Refreshes style, check state, text, mask and limit from the grid.
  void UpdateContents() override;
  void UpdateEditorContents() { UpdateContents(); }
  // Opens the list or the calendar under the edited line.
  void DropDown();
  // Closes the open popup; Accept hands its choice to the grid.
  void CloseUp(bool Accept);
  // Alt/Ctrl+Up/Down toggles the popup; Enter or Tab accepts and Escape
  // closes an open popup. A key acted on becomes 0.
  void DoDropDownKeys(WORD& Key, TShiftState Shift);
  // The caret stands at the start (end) of the text with nothing selected.
  bool MLeftSide() const;
  bool MRightSide() const;
  // The pressed look while the mouse is held after a press on the button.
  void TrackButton(int X, int Y);
  void StopTracking();
  void GetBoldDays(int Year, int Month, TVelSetOfIntegers* Days);

  TMEditStyle GetEditStyle() const { return editStyle_; }
  bool GetChecked() const { return checked_; }
  bool GetAllowEdit() const { return allowEdit_; }
  bool GetDroppedDown() const { return droppedDown_; }
  bool GetPressed() const { return pressed_; }
  bool GetLowerHalf() const { return lowerHalf_; }
  bool GetTracking() const { return tracking_; }
  int GetButtonWidth() const { return buttonWidth_; }
  TMPopupListbox* GetPopupList() const { return popupList_; }
  TMPopupCalendar* GetPopupCalendar() const { return popupCalendar_; }
  // The list, the calendar, or null for the other styles.
  TWinControl* GetActivePopup() const { return activePopup_; }
  // The rows of the edited line: the whole height in a row of one line.
  void GetBand(int& Top, int& Bottom);
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  bool WMChar(char32_t& Key) override;

protected:
  void BoundsChanged() override;
  void PaintWindow(TCanvas* Canvas) override;
  // A left press before the edit sees it: presses on the button and beside
  // the edited line go to MouseDown; a double click in a drop-down cell
  // steps to the next value of its list.
  bool PreviewMouseDown(TShiftState Shift, int X, int Y, bool DoubleClick) override;
  void FocusLost() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Change() override;
  void VisibleChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  class Filter;
  TMCustomGrid* MGrid() const;
  int CurrentCol() const;
  // The button (or check box) area in client coordinates, over the band.
  TRect ButtonRect();
  bool OnButtonArea(int X, int Y, bool FullHeight);
  // Shows the button pressed for a moment, as a key press does.
  void ShowPressed(bool Lower);
  void ToggleCheck();
  void ClickButton();
  void PaintOtherLines(TCanvas* Canvas, const TRect& Content);
  TPoint PopupPoint(TWinControl* Popup, int X, int Y);

  int buttonWidth_;
  TMPopupListbox* popupList_ = nullptr;
  TMPopupCalendar* popupCalendar_ = nullptr;
  TWinControl* activePopup_ = nullptr;
  TMEditStyle editStyle_ = mesEdit;
  bool checked_ = false;
  bool allowEdit_ = true;
  bool droppedDown_ = false;
  bool tracking_ = false;
  bool pressed_ = false;
  bool lowerHalf_ = true;
  // A press sent on into the open popup: its moves and release follow it there.
  bool mouseInPopup_ = false;
  // The character a handled key types is taken off (0: none).
  char32_t eatChar_ = 0;
  std::unique_ptr<Filter> filter_;
};
