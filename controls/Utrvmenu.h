#pragma once
// TTRVMenu: a menu bar painted by the library over the items of a main menu
// (its MenuTemplate), driven by the arrow keys, Enter, Space, Escape,
// Backspace, Tab, letters, Alt+letter and the mouse; and TTRVSubMenu, its
// drop-downs, child controls of the bar's parent that never take the focus.
// The selection of every level is kept in the menu items' Tag.
#include "vcl/core/Props.h"
#include "vcl/ui/ActnList.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Menus.h"

#include <functional>
#include <string>
#include <vector>

class TTRVMenu;
class TTRVSubMenu;

using TTRVMenuDefocusEvent = std::function<void(TTRVMenu* Sender, TWinControl* AControlToFocus)>;

// A caption made ready for drawing: "&" marks removed ("&&" gives one "&"),
// the accelerator's character position (-1 for none) and the character as written.
struct TTRVMenuCaption {
  std::string Text;
  int AccelPos = -1;
  char32_t Accel = 0;
};
TTRVMenuCaption PrepareTRVMenuCaption(const std::string& Caption);

class TTRVMenu : public TCustomControl {
public:
  explicit TTRVMenu(TComponent* AOwner);
  ~TTRVMenu() override;

  TMainMenu* GetMenuTemplate() const { return menuTemplate_; }
  void SetMenuTemplate(TMainMenu* v);
  int GetMargins() const { return margins_; }
  void SetMargins(int v);
  int GetIconWidth() const { return iconWidth_; }
  void SetIconWidth(int v);
  int GetIconHeight() const { return iconHeight_; }
  void SetIconHeight(int v);
  bool GetRoundedEdges() const { return roundedEdges_; }
  void SetRoundedEdges(bool v) { if (SetChanged(roundedEdges_, v)) Relayout(); }
  int GetItemHeight() const { return itemHeight_; }
  // The rows below a text line's top that the font's underscore covers (-1 when unknown).
  int GetUnderlineTop() const { return underlineTop_; }
  int GetUnderlineBottom() const { return underlineBottom_; }
  int GetHotItem() const { return hot_; }
  TWinControl* GetPrevControl() const { return prevControl_; }
  TActionList* GetShortcutActions() const { return actions_; }
  // The stored width and lower-case accelerator of bar item i.
  int GetItemWidth(int i) const { return i >= 0 && i < (int)widths_.size() ? widths_[i] : 0; }
  char32_t GetItemAccel(int i) const { return i >= 0 && i < (int)accels_.size() ? accels_[i] : 0; }

  // Measures one bar item and, with paint, draws it at (x, y).
  void SizeOrPaintItem(TCanvas* ACanvas, int x, int y, int& width, int height, char32_t& accel, bool paint,
                       const std::string& caption);
  void ComputeItemWidthsAndHeights(bool forceRepaint);
  void ActionExecute(TBasicAction* Action, bool& Handled);
  TRect RootItemRect(int index) const;
  TMenuItem* TestMouseHit(int x, int y);
  TMenuItem* GetSelectedMenuItem(int level) const;
  int GetSubMenuCount() const { return static_cast<int>(subMenus_.size()); }
  TTRVSubMenu* GetSubMenu(int index) const { return subMenus_.at(index); }
  // The last-opened drop-down under a point of the parent's client area, or null.
  TTRVSubMenu* FindMouseHitSubMenu(int x, int y) const;
  void CloseUp();
  void DropDown();
  void DoSelectItem(int level, int index, bool open);
  static void DrawMenuItemEdge(TCanvas* ACanvas, const TRect& R, bool raised);
  static void DrawMenuItemRoundedEdge(TCanvas* ACanvas, const TRect& R, bool raised);
  void StorePrevControl(TWinControl* leaving);
  void RefocusPrevControl();
  void BringSubMenusToTop(bool show);
  bool GetExecuting() const { return executing_ > 0; }
  void BeginExecuting() { ++executing_; }
  void EndExecuting();
  // The remembered path: the menu index shown by each drop-down open at the last close.
  const std::vector<int>& RememberedPath() const { return path_; }

  // Clamps the holder's Tag into its entries (-1 without entries) and stores it back.
  static int ClampTag(TMenuItem* holder);

  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  void SetParent(TWinControl* AParent) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  TTRVMenuDefocusEvent OnDefocus;

protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  // Sizes the bar again and repaints it.
  void Relayout();
  friend class TTRVSubMenu;
  void MenuTemplateChange(TObject* Sender, TMenuItem* Source, bool Rebuild);
  void SubMenuGone(TTRVSubMenu* sub);
  void FreeSubMenusFrom(int k);
  void InvalidateLevelRow(int level);
  void InvalidateDeepest();
  void BackOneLevel();
  TCustomForm* ParentFormOf() const;

  TMainMenu* menuTemplate_ = nullptr;
  std::vector<int> widths_;
  std::vector<char32_t> accels_;
  int itemHeight_ = 29;
  int margins_ = 16;
  int iconWidth_ = 16;
  int iconHeight_ = 16;
  int hot_ = -1;
  int mouseStartX_ = -1, mouseStartY_ = -1;
  int underlineTop_ = -1, underlineBottom_ = -1;
  std::vector<TTRVSubMenu*> subMenus_;
  std::vector<int> path_;
  TActionList* actions_ = nullptr;
  int executing_ = 0;
  bool roundedEdges_ = false;
  TWinControl* prevControl_ = nullptr;
};

class TTRVSubMenu : public TCustomControl {
public:
  TTRVSubMenu(TComponent* AOwner, TTRVMenu* AMenu, int ALevel, TMenuItem* AItem);
  ~TTRVSubMenu() override;

  TTRVMenu* GetMenu() const { return menu_; }
  int GetLevel() const { return level_; }
  TMenuItem* GetItem() const { return item_; }
  int GetRowHeight() const { return rowHeight_; }
  int GetWidestItem() const { return widest_; }
  bool GetIconColumn() const { return iconColumn_; }
  int GetHotItem() const { return hot_; }
  char32_t GetItemAccel(int i) const { return i >= 0 && i < (int)accels_.size() ? accels_[i] : 0; }

  void SizeOrPaintItem(TCanvas* ACanvas, int x, int y, int& width, int height, char32_t& accel, bool paint,
                       const std::string& caption, int imageIndex, bool grayed, TCustomImageList* images);
  void DrawArrow(TCanvas* ACanvas, const TRect& R);
  TRect ItemRect(int index) const;
  void ComputeMenuSize();
  bool IsMouseHitSubMenu(int x, int y) const;
  TMenuItem* TestMouseHitSubMenu(int x, int y);
  static bool CanDropDown(const TMenuItem* item);
  TCustomImageList* GetParentImages() const;
  bool CanFocus() const override { return false; }
  // The client area lies inside a 3-pixel dialog frame.
  TRect GetClientRect() const override;
  QWidget* ClientWidget() const override { return client_; }
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;

protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void PushGeometry() override;
  void DestroyWnd() override;

private:
  friend class TTRVMenu;
  // The client widget no longer reaches this control.
  void DetachClient();
  TTRVMenu* menu_;
  int level_;
  TMenuItem* item_;
  std::vector<char32_t> accels_;
  int rowHeight_ = 0;
  int widest_ = 0;
  bool iconColumn_ = false;
  int hot_ = -1;
  int mouseStartX_ = -1, mouseStartY_ = -1;
  QWidget* client_ = nullptr;
};
