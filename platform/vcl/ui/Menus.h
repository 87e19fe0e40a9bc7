#pragma once
// Shortcuts (TShortCut: the virtual-key code in the low byte, Shift 0x2000,
// Ctrl 0x4000, Alt 0x8000), menu items and popup menus.
#include "vcl/core/Classes.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"

#include <functional>
#include <string>
#include <vector>

using TShortCut = WORD;
enum : TShortCut { scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };

TShortCut ShortCut(WORD Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, WORD& Key, TShiftState& Shift);
// "Ctrl+F2", "Shift+Ins", "Esc", "Enter"; "" for 0.
std::string ShortCutToText(TShortCut ShortCut);
// The reverse of ShortCutToText; 0 for text it does not know.
TShortCut TextToShortCut(const std::string& Text);

using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;
using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected)>;

enum TMenuAutoFlag { maAutomatic, maManual, maParent };
enum TMenuAnimationItem { maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone };
using TMenuAnimation = TSet<TMenuAnimationItem>;
enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu;
class TCustomImageList;
class TMenuItem;

// A menu's items changed: Source is the changed item (null for many), Rebuild
// when items came or went.
using TMenuChangeEvent = std::function<void(TObject* Sender, TMenuItem* Source, bool Rebuild)>;

// A menu entry; it owns its sub-items. A caption of "-" is a separator.
class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  std::string GetCaption() const { return caption_; }
  void SetCaption(const std::string& v) { if (SetChanged(caption_, v)) MenuChanged(false); }
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v) { if (SetChanged(enabled_, v)) MenuChanged(false); }
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v) { if (SetChanged(visible_, v)) MenuChanged(true); }
  bool GetRadioItem() const { return radioItem_; }
  void SetRadioItem(bool v) { radioItem_ = v; }
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v) { groupIndex_ = v; }
  bool GetAutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v) { autoCheck_ = v; }
  bool GetDefault() const { return default_; }
  void SetDefault(bool v) { default_ = v; }
  TShortCut GetShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v) { shortCut_ = v; }
  std::string GetHint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  int GetImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { if (SetChanged(imageIndex_, v)) MenuChanged(false); }
  // The images of the item's sub-items (referenced, cleared when the list goes).
  TCustomImageList* GetSubMenuImages() const { return subMenuImages_; }
  void SetSubMenuImages(TCustomImageList* v);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  bool IsLine() const { return caption_ == "-"; }

  int GetCount() const { return static_cast<int>(items_.size()); }
  TMenuItem* GetItem(int index) const { return items_.at(index); }
  TMenuItem* operator[](int index) const { return GetItem(index); }
  TMenuItem* GetParent() const { return parent_; }
  int GetMenuIndex() const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Frees every sub-item.
  void Clear();
  int IndexOf(const TMenuItem* item) const;
  TMenuItem* Find(const std::string& Caption) const;

  // Runs the item's command (OnClick), checking it first when AutoCheck is on.
  virtual void Click();

  TNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;

private:
  friend class TMainMenu;
  // Tells the menu at the root of the tree.
  void MenuChanged(bool Rebuild);
  TCustomImageList* subMenuImages_ = nullptr;
  std::function<void(TMenuItem* Source, bool Rebuild)> rootChanged_;
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool radioItem_ = false;
  bool autoCheck_ = false;
  bool default_ = false;
  int groupIndex_ = 0;
  TShortCut shortCut_ = 0;
  std::string hint_;
  int imageIndex_ = -1;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  TMenuItem* GetItems() const { return items_; }
  // Shows the menu at a screen point and waits for a choice; the chosen
  // item's Click runs after the menu has closed.
  virtual void Popup(int X, int Y);
  TComponent* GetPopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* v) { popupComponent_ = v; }
  bool GetAutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool v) { autoPopup_ = v; }
  // Items draw themselves through OnMeasureItem and OnDrawItem.
  bool GetOwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v) { ownerDraw_ = v; }
  TMenuAutoFlag GetAutoHotkeys() const { return autoHotkeys_; }
  void SetAutoHotkeys(TMenuAutoFlag v) { autoHotkeys_ = v; }
  TMenuAnimation GetMenuAnimation() const { return animation_; }
  void SetMenuAnimation(TMenuAnimation v) { animation_ = v; }
  TPopupAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment v) { alignment_ = v; }
  // True while the menu is shown.
  bool IsShowing() const { return showing_; }
  // Closes a shown menu without a choice.
  void CloseMenu();

  TNotifyEvent OnPopup;

private:
  TMenuItem* items_;
  TComponent* popupComponent_ = nullptr;
  bool autoPopup_ = true;
  bool ownerDraw_ = false;
  bool showing_ = false;
  TMenuAutoFlag autoHotkeys_ = maAutomatic;
  TMenuAnimation animation_;
  TPopupAlignment alignment_ = paLeft;
  std::function<void()> close_;
};

// A window's main menu: the tree of its items under Items; OnChange hears
// every change of the tree.
class TMainMenu : public TComponent {
public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  TMenuItem* GetItems() const { return items_; }
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* v);
  void Notification(TComponent* AComponent, TOperation Operation) override;

  TMenuChangeEvent OnChange;

private:
  TMenuItem* items_;
  TCustomImageList* images_ = nullptr;
};

// A new item with a caption, shortcut, handler and enabled state (the VCL's NewItem).
TMenuItem* NewItem(const std::string& Caption, TShortCut ShortCut, bool Checked, bool Enabled,
                   TNotifyEvent OnClick, const std::string& Name);
TMenuItem* NewLine();
