#pragma once
// The command bar of every window: named buttons drawn as the panels of a
// status bar (key text in bold, then the caption), fired by a click, by their
// key (through the parent form's action list, so a declined key goes on to
// the focused control) or by the program, with a help menu of the visible
// commands and a short press shown on screen when a command fires.
#include "controls/Mctrlerr.h"
#include "controls/Mnameitm.h"
#include "vcl/core/Classes.h"
#include "vcl/core/OwnedItems.h"
#include "vcl/core/Props.h"
#include "vcl/ui/ActnList.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Menus.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TMStatusButton;
class TMStatusButtons;
class TMStatusButtonBar;
class TTimer;

// Private message of the bar: the end of a press emulation (LParam: the button's index).
constexpr UINT WM_STATBARBTNPRESSEMULATION = WM_USER + 417;

using TMStatusButtonClickEvent = std::function<void(TMStatusButton* Sender, bool& Handled)>;
using TMStatusBarButtonClickEvent =
    std::function<void(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled)>;
using TMCompareButtonsEvent = std::function<void(TMStatusButtonBar* Sender, TMStatusButton* AButton1,
                                                 TMStatusButton* AButton2, int& AResult)>;

// Buttons from this collection index on never get a panel.
constexpr int MStatusButtonMaxPanels = 127;

class TMStatusButton : public TMNamedItem {
public:
  explicit TMStatusButton(TCollection* Collection);
  ~TMStatusButton() override;

  // Copies another button (not its Description nor OnClick) inside an update
  // bracket of this button's collection; a name that cannot be taken becomes empty.
  void Assign(const TPersistent* Source) override;
  AnsiString GetNamePath() const;

  TCollection* GetButtons() const { return GetCollection(); }
  // The bar the button belongs to, or null.
  TMStatusButtonBar* GetBar() const;

  // The trimmed name; 531 or 532 for a name that breaks the rules.
  static AnsiString ValidateName(const AnsiString& AName);

  // 533 when another button of the bar has the name.
  void SetName(const AnsiString& v);
  const AnsiString& GetText() const { return text_; }
  // A button without a name takes one derived from the caption.
  void SetText(const AnsiString& v);
  const AnsiString& GetDescription() const { return description_; }
  void SetDescription(const AnsiString& v) { description_ = v; }
  const AnsiString& GetShortCutText() const { return shortCutText_; }
  void SetShortCutText(const AnsiString& v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v) { if (SetChanged(enabled_, v)) Changed(false); }
  // Visible and below the panel limit.
  bool GetVisible() const;
  void SetVisible(bool v) { if (SetChanged(visible_, v)) Changed(true); }
  int GetParam() const { return param_; }
  void SetParam(int v) { param_ = v; }
  TShortCut GetShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v) { if (SetChanged(shortCut_, v)) Changed(true); }
  bool GetDirty() const { return dirty_; }

  // The key text drawn: ShortCutText, or the text of ShortCut.
  AnsiString ShortCutResult() const;
  // Fires the command as the program's request, showing the press; false
  // when disabled, outside a bar or not handled.
  bool DoClick();
  // Shows the press without firing.
  void DoPressEmulation();
  // Opens the menu above the button.
  void DoPopupMenu(TPopupMenu* Menu);
  // The click of the button's help-menu entry.
  void HelpMenuClick(TObject* Sender);

  TMStatusButtonClickEvent OnClick;

private:
  friend class TMStatusButtonBar;
  AnsiString text_;
  AnsiString description_;
  AnsiString shortCutText_;
  bool enabled_ = true;
  bool visible_ = true;
  int param_ = 0;
  TShortCut shortCut_ = 0;
  bool dirty_ = false;
};

// What a button looked like when an update bracket began.
struct TMStatusButtonSnapshot {
  AnsiString Text;
  AnsiString ShortCutText;
  bool Enabled = true;
  bool Visible = true;
  TShortCut ShortCut = 0;
};

class TMStatusButtons : public TOwnedItems<TMStatusButton, TMStatusButtonBar> {
public:
  using TOwnedItems::TOwnedItems;
  ~TMStatusButtons() override;

  // 535 for an index outside the collection.
  TMStatusButton* GetButtons(int Index) const;
  void SetButtons(int Index, TMStatusButton* Value);
  TMStatusButton* operator[](int Index) const { return GetButtons(Index); }
  // The first button with the name, or null.
  TMStatusButton* Find(const AnsiString& Name) const;
  // As Find; 536 when there is none.
  TMStatusButton* ByName(const AnsiString& Name) const;
  TMStatusButton* Add();
  // Buttons from a table, added in order inside one update bracket; an empty
  // ShortCutText keeps the text the shortcut gives.
  struct TRow {
    const char* Name;
    const char* Text;
    TShortCut ShortCut;
    const char* ShortCutText;
    bool Visible;
  };
  void AddRows(std::initializer_list<TRow> rows);

  // An update bracket: the bar is laid out once at the outermost EndUpdate,
  // and not at all when nothing that shows has changed.
  void BeginUpdate();
  void EndUpdate();
  void Update(TCollectionItem* Item) override;
  TMStatusButtonBar* GetBar() const { return owner_; }
  AnsiString GetNamePath() const;

private:
  std::vector<TMStatusButtonSnapshot> snapshot_;
  bool snapshotTaken_ = false;
};

class TMStatusButtonBar : public TCustomControl {
public:
  explicit TMStatusButtonBar(TComponent* AOwner);
  ~TMStatusButtonBar() override;

  TMStatusButtons* GetButtons() const { return buttons_.get(); }
  // Copies the buttons of another collection.
  void SetButtons(TMStatusButtons* Value);
  TMStatusButton* FindButton(const AnsiString& Name) const { return buttons_->Find(Name); }
  TMStatusButton* ButtonByName(const AnsiString& Name) const { return buttons_->ByName(Name); }

  TShortCut GetHelpShortCut() const { return helpShortCut_; }
  // Takes effect at the next layout pass.
  void SetHelpShortCut(TShortCut v);

  // Panel index of a button (-1 when it has none) and back.
  int BtnIdxToPanIdx(int BtnIdx) const;
  int PanIdxToBtnIdx(int PanIdx) const;
  // The number of panels (the visible buttons and the filler) and a panel's
  // rectangle in client coordinates (empty when there is no such panel).
  int GetPanelCount() const { return static_cast<int>(parts_.size()); }
  TRect PanelRect(int PanIdx) const;
  // Every visible button's key and text, and the part of the bar left for it.
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

  void EmulateButtonPressed(TMStatusButton* B);
  bool DoButtonClick(TMStatusButton* B);
  void PopupButtonMenu(TMStatusButton* B, TPopupMenu* Menu);
  void DoShowHelp(int X, int Y);
  bool DoPrepareHelpMenu();
  void ClearButtonHelps();
  void InsertButtonHelp(int Index, TMStatusButton* B);
  void AddButtonHelp(TMStatusButton* B);
  // The layout pass: panel widths, height, keyboard actions; Reset also
  // re-creates the panels and ends a hold.
  virtual void UpdateButtons(bool Reset, bool Immediate);
  void UpdateButton(int Index, bool Immediate);
  // Every panel announced again, painted now and once more 100 ms later.
  void ForceUpdateButtons();
  void SortButtons();
  TMStatusButton* ButtonHit(int X, int Y);
  int SizeOrPaintButton(TMStatusButton* B, TCanvas* Canvas, bool Pressed, bool Paint, const TRect& R);
  int SizeOrPaintMenuItem(TMenuItem* M, TCanvas* Canvas, bool Selected, bool Paint, const TRect& R);
  void HelpMenuMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height);
  void HelpMenuDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected);
  void ActionExecute(TBasicAction* Action, bool& Handled);
  bool IsFontStored() const { return !GetParentFont(); }

  TCustomActionList* GetActionList() const { return actionList_; }
  TPopupMenu* GetHelpMenu() const { return helpMenu_.get(); }
  int GetPressedIndex() const { return pressedIndex_; }
  bool GetPressedShown() const { return pressedShown_; }

  TMStatusBarButtonClickEvent OnButtonClick;
  TNotifyEvent OnHelpPopup;
  TMCompareButtonsEvent OnCompareButtons;

  void Dispatch(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
  void CreateWnd() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void Paint() override;
  void Resize() override;
  void FontChanged() override;
  void ColorChanged() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WMStatBarBtnPressEmulation(TMessage& Message);
  void WMTimerRedraw(TMessage& Message);

private:
  friend class TMStatusButtons;
  // A panel of the status bar: its right edge (-1: to the end) and how it is drawn.
  struct Part {
    int Right = -1;
    UINT Flags = 0;
  };
  bool Destroying() const { return destroying_ || IsDestroying(); }
  bool HasSizeGrip() const;
  TRect SizeGripRect() const;
  void PlaceSizeGrip();
  // The panel's look as the status bar keeps it until it is announced again.
  void AnnouncePanel(int PanIdx, bool Raised);
  TPopupMenu* EnsureHelpMenu();
  void RebuildActions();
  TCustomForm* ParentFormOf() const;

  std::unique_ptr<TMStatusButtons> buttons_;
  TCustomActionList* actionList_ = nullptr;
  std::vector<int> partRights_;
  std::vector<Part> parts_;
  int pressedIndex_ = -1;
  bool pressedShown_ = false;
  TShortCut helpShortCut_ = 0;
  int helpClickX_ = -1;
  int helpClickY_ = -1;
  std::unique_ptr<TPopupMenu> helpMenu_;
  int helpCaptionWidth_ = 0;
  int helpKeyWidth_ = 0;
  bool redrawTimerOn_ = false;
  std::unique_ptr<TTimer> redrawTimer_;
  bool painting_ = false;
  bool destroying_ = false;
  // Cleared by the destructor; a press emulation that re-entered the
  // message loop checks it before touching the bar again.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
