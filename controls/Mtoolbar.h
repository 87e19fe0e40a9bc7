/*
 * Declares a bar that keeps two collections: the icons say what a tool is, the buttons say what
 * stands in the row, each holding a plain pointer to an icon or null. Both collections reach the
 * bar through owner_ and override Update, where changes reported by the item setters through
 * Changed arrive. The row's layout lives in the buttons' left_ and width_ together with the bar's
 * scroll fields. Hover, selection and drop state are kept as indexes in which -1 stands for none.
 */
#pragma once
// TMToolBar: a one-row tool bar. Its buttons (TMToolButtons) show named tool
// icons (TMToolIcons: picture or image-list image, caption, hint, click) or,
// without an icon, are separator gaps. Hover and press feedback, a group of
// buttons aligned to the right edge, scroll arrows with auto-repeat when the
// buttons do not fit, clicks, right clicks and drag reports with an
// insertion marker the owner can ask for. TMToolIconProperty picks a
// button's icon by name for a list of selected buttons.
#include "controls/Mctrlerr.h"
#include "controls/Mnameitm.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Filer.h"
#include "vcl/core/OwnedItems.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/ImgList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMToolBar;
class TMToolIcons;
class TMToolButtons;

// Owns its two pictures and the cached grey bitmap through unique_ptr. The getters hand out bare
// pointers that stay the icon's property and end with it.
class TMToolIcon : public TMNamedItem {
public:
  explicit TMToolIcon(TCollection* Collection);
  ~TMToolIcon() override;

  void Assign(const TPersistent* Source) override;
  AnsiString GetNamePath() const;

  const AnsiString& GetGroup() const { return group_; }
  // Trimmed, so " Edit " and "Edit" give the same group. No Changed call follows, so the
  // collection is not told.
  void SetGroup(const AnsiString& v) { group_ = Trim(v); }
  void SetName(const AnsiString& v);
  const AnsiString& GetTitle() const { return title_; }
  // Changed(true) reports the collection as a whole, while SetEnabled's Changed(false) names just
  // this icon. A new caption can alter a button's width and so push its neighbours, which a new
  // enabled state does not.
  void SetTitle(const AnsiString& v) { if (SetChanged(title_, v)) Changed(true); }
  const AnsiString& GetHint() const { return hint_; }
  void SetHint(const AnsiString& v) { hint_ = v; }
  int GetImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v) { if (SetChanged(enabled_, v)) Changed(false); }
  TPicture* GetPicture() const { return picture_.get(); }
  void SetPicture(const TPicture* v);
  TPicture* GetHotPicture() const { return hotPicture_.get(); }
  void SetHotPicture(const TPicture* v);
  // The grey image of a disabled icon, cached by the bar's painting (null until then).
  TBitmap* GetDisabledBmp() const { return disabledBmp_.get(); }
  // Takes ownership and frees the bitmap held before. A pointer got from GetDisabledBmp must
  // therefore not be kept across this call or ClearDisabledBmp.
  void SetDisabledBmp(std::unique_ptr<TBitmap> v) { disabledBmp_ = std::move(v); }
  void ClearDisabledBmp() { disabledBmp_.reset(); }
  void MakeBmpTransparent();
  void PictureChanged(TObject* Sender);

  static AnsiString ValidateName(const AnsiString& AName);
  TMToolIcons* GetIcons() const;
  TMToolBar* GetToolBar() const;

  TNotifyEvent OnClick;

private:
  AnsiString group_;
  AnsiString title_;
  AnsiString hint_;
  // Image lists count from 0, so the initial -1 names no image.
  int imageIndex_ = -1;
  bool enabled_ = true;
  std::unique_ptr<TBitmap> disabledBmp_;
  std::unique_ptr<TPicture> picture_;
  std::unique_ptr<TPicture> hotPicture_;
};

class TMToolIcons : public TOwnedItems<TMToolIcon, TMToolBar> {
public:
  using TOwnedItems::TOwnedItems;
  TMToolIcon* GetIcons(int Index) const;
  void SetIcons(int Index, TMToolIcon* Value);
  TMToolIcon* operator[](int Index) const { return GetIcons(Index); }
  TMToolIcon* Find(const AnsiString& Name) const;
  TMToolIcon* ByName(const AnsiString& Name) const;
  TMToolIcon* Add();
  TMToolBar* GetToolBar() const { return owner_; }
  AnsiString GetNamePath() const { return "Icons"; }

protected:
  // Item is the changed icon, or null when the collection as a whole has changed, as after
  // Changed(true).
  void Update(TCollectionItem* Item) override;
};

class TMToolButton : public TCollectionItem {
public:
  explicit TMToolButton(TCollection* Collection);
  ~TMToolButton() override;

  void Assign(const TPersistent* Source) override;
  std::string GetDisplayName() const override;
  AnsiString GetNamePath() const;
  void DefineProperties(TFiler* Filer) override;
  void LoadIconA(TReader* Reader);
  void StoreIcon(TWriter* Writer);

  TMToolIcon* GetIcon() const { return icon_; }
  void SetIcon(TMToolIcon* v);
  bool GetVisible() const { return visible_; }
  // Reported for the whole collection because hiding or showing one button shifts the ones beside
  // it. SetChanged is false for an equal value, so setting the same state again causes no work.
  void SetVisible(bool v) { if (SetChanged(visible_, v)) Changed(true); }
  // The place in the bar's row, set by RebuildButtons.
  int GetLeft() const { return left_; }
  int GetWidth() const { return width_; }
  TMToolButtons* GetButtons() const;
  TMToolBar* GetToolBar() const;

private:
  // The bar needs this to write left_ and width_, which have no public setter. Both friends can
  // also touch icon_ directly, without going through SetIcon.
  friend class TMToolBar;
  friend class TMToolIcon;
  int left_ = 0;
  int width_ = 0;
  // Points at an icon the button does not own, and null makes the button a separator. The pointer
  // must be cleared or replaced before that icon is destroyed.
  TMToolIcon* icon_ = nullptr;
  bool visible_ = true;
};

class TMToolButtons : public TOwnedItems<TMToolButton, TMToolBar> {
public:
  using TOwnedItems::TOwnedItems;
  TMToolButton* GetButtons(int Index) const;
  void SetButtons(int Index, TMToolButton* Value);
  TMToolButton* operator[](int Index) const { return GetButtons(Index); }
  TMToolButton* Add();
  TMToolButton* FindButton(const AnsiString& Name) const;
  TMToolIcon* FindIcon(const AnsiString& Name) const;
  TMToolBar* GetToolBar() const { return owner_; }
  AnsiString GetNamePath() const { return "Buttons"; }

protected:
  void Update(TCollectionItem* Item) override;
};

using TMToolBarButtonEvent = std::function<void(TMToolBar* Sender, TMToolButton* ATB)>;
using TMToolBarDragEvent = std::function<void(TMToolBar* Sender, TMToolButton* ATB, int AScreenX, int AScreenY)>;
using TMToolBarRightClickEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Hot index values of the scroll arrows.
constexpr int MToolBarForwardArrow = -2;
// Both arrow values lie below -1, which already means that nothing is hot. A test such as hot >= 0
// thus picks out real buttons and leaves out the arrows as well as the empty state.
constexpr int MToolBarBackArrow = -3;

class TMToolBar : public TCustomControl {
public:
  explicit TMToolBar(TComponent* AOwner);
  ~TMToolBar() override;

  TCustomImageList* GetHotImages() const { return hotImages_; }
  void SetHotImages(TCustomImageList* v);
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* v);
  TMToolIcons* GetIcons() const { return icons_.get(); }
  void SetIcons(const TMToolIcons* v);
  TMToolButtons* GetButtons() const { return buttons_.get(); }
  void SetButtons(const TMToolButtons* v);
  int GetSeparatorWidth() const { return separatorWidth_; }
  void SetSeparatorWidth(int v);
  int GetMinButtonWidth() const { return minButtonWidth_; }
  void SetMinButtonWidth(int v);
  int GetMaxButtonWidth() const { return maxButtonWidth_; }
  void SetMaxButtonWidth(int v);
  int GetRightAlignedButtons() const { return rightAligned_; }
  void SetRightAlignedButtons(int v);
  bool GetShowCaptions() const { return showCaptions_; }
  // Captions count towards button widths, so the row has to be laid out again and not merely
  // repainted. An unchanged value skips the rebuild.
  void SetShowCaptions(bool v) { if (SetChanged(showCaptions_, v)) RebuildButtons(false); }
  bool GetCanClickSep() const { return canClickSep_; }
  void SetCanClickSep(bool v) { canClickSep_ = v; }
  int GetSelBtn() const { return selBtn_; }
  void SetSelBtn(int v);
  bool GetRoundedEdges() const { return roundedEdges_; }
  void SetRoundedEdges(bool v) { roundedEdges_ = v; }

  // State for the owner and the tests.
  int GetScrollAreaWidth() const { return scrollArea_; }
  bool GetAllFit() const { return allFit_; }
  int GetScrollOffset() const { return offset_; }
  int GetHotIndex() const { return hot_; }
  bool GetPressed() const { return pressed_; }
  bool GetInside() const { return inside_; }
  int GetRepeatCounter() const { return repeat_; }
  int GetDropMarker() const { return dropMarker_; }
  bool GetDragging() const { return dragging_; }
  TCanvas* GetMeasuringCanvas() const { return measure_.get(); }

  void RebuildButtons(bool fromResize);
  void InvalidateButton(int index);
  void DoClickButton(int index);
  int TestButtonHit(int x, int y) const;
  // Being const, it can report a destination but cannot move the insertion marker. CanDrop is not
  // const and takes showMarker, so a caller who wants the marker goes through that one.
  int FindDropDestination(int& dest, bool& right, int x, int y, bool allowRight) const;
  bool CanDrop(int& dest, bool& right, int screenX, int screenY, bool showMarker, bool allowRight);
  void Dragging(int X, int Y);
  void DragEnd(int X, int Y);
  void DragCancel();
  int ComputeButtonWidth(const TMToolIcon* icon) const;
  int ComputeButtonHeight() const;
  int GetNeedsWidth() const;
  TMToolIcon* IconByName(const AnsiString& name) const;
  TMToolIcon* FindIcon(const AnsiString& name) const;
  void PaintIconButton(TCanvas* ACanvas, const TRect& rect, TMToolIcon* icon, bool hot, bool shifted);
  void PaintButtonEdge(TCanvas* ACanvas, const TRect& rect, bool raised);
  void PaintScrollButton(TCanvas* ACanvas, const TRect& rect, bool forward, bool hot, bool shifted);

  void Dispatch(TMessage& Message) override;
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // The events declared as std::function are empty until the owner assigns them, and calling an
  // empty one throws std::bad_function_call. Test them before the call.
  TMToolBarRightClickEvent OnRightClick;
  TMToolBarButtonEvent OnButtonClick;
  TMToolBarDragEvent OnDrag;
  TNotifyEvent OnDragCancel;
  TMToolBarDragEvent OnDrop;

protected:
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  void Paint() override;
  void Resize() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void FontChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  // The collections have to see private state such as destroying_, for which there is no getter,
  // when a change arrives in their Update.
  friend class TMToolIcons;
  friend class TMToolButtons;
  void WMTimerScroll(TMessage& Message);
  void StopRepeat();
  bool IsDisabledIconButton(int index) const;
  int UsableWidth() const;

  // Declared first, so it is destroyed after the members below and still exists while the
  // collections go.
  std::unique_ptr<TCanvas> measure_;
  TCustomImageList* hotImages_ = nullptr;
  TCustomImageList* images_ = nullptr;
  // Keep icons_ declared before buttons_. Members are destroyed in reverse order, so on implicit
  // destruction the buttons, which point at icons, go first and are not left with pointers to
  // freed icons.
  std::unique_ptr<TMToolIcons> icons_;
  std::unique_ptr<TMToolButtons> buttons_;
  int separatorWidth_ = 10;
  int minButtonWidth_ = 20;
  int maxButtonWidth_ = 1000;
  int rightAligned_ = 0;
  int scrollArea_ = 0;
  bool allFit_ = false;
  int offset_ = 0;
  // Holds a button index from 0 up, -1 for nothing, or one of the two arrow constants. Check for a
  // negative value before using it as an index into buttons_.
  int hot_ = -1;
  bool pressed_ = false;
  bool inside_ = false;
  int repeat_ = 0;
  bool showCaptions_ = true;
  bool canClickSep_ = false;
  int rightX_ = -1, rightY_ = -1;
  int selBtn_ = -1;
  int dropMarker_ = -1;
  bool dragging_ = false;
  bool roundedEdges_ = false;
  bool destroying_ = false;
};

// The icon chooser of a button's Icon for a list of selected components.
class TMToolIconProperty {
public:
  enum TPropertyAttribute { paValueList, paMultiSelect, paRevertable };
  // The vector is taken by value and moved in, so the caller's list may change afterwards. The
  // objects it points to are not owned and must live as long as this property does.
  explicit TMToolIconProperty(std::vector<TPersistent*> Components) : components_(std::move(Components)) {}
  TSet<TPropertyAttribute> GetAttributes() const { return {paValueList, paMultiSelect, paRevertable}; }
  int GetEditLimit() const { return 127; }
  AnsiString GetValue() const;
  std::vector<AnsiString> GetValues() const;
  void SetValue(const AnsiString& Value);
  bool AllEqual() const;

private:
  TMToolButton* FirstButton() const;
  std::vector<TPersistent*> components_;
};
