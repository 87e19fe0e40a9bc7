#pragma once
// TMToolPanel: a scrolling panel of large picture buttons in a grid of equal
// cells over a background that stays fixed while the buttons scroll. One
// button is selected, the one under the pointer is hot; both are tinted
// towards a dim colour and framed. Mouse, arrow keys, Enter and double
// clicks select and activate; Shift and the arrows move the selected button.
// Its buttons are TMToolPanelButtons of TMToolPanelButton: name, caption
// drawn with a shadow, hint, enabled state and a picture cached in the
// panel's picture size.
#include "controls/Mctrlerr.h"
#include "controls/Mnameitm.h"
#include "controls/Mscrollc.h"
#include "vcl/core/Classes.h"
#include "vcl/core/OwnedItems.h"

#include <functional>
#include <memory>

class TMToolPanel;
class TMToolPanelButtons;

// Private message of the panel: the end of a press emulation (LParam: the button's index).
constexpr UINT WM_TOOLPANELBTNPRESSEMULATION = WM_USER + 417;

class TMToolPanelButton : public TMNamedItem {
public:
  explicit TMToolPanelButton(TCollection* Collection);
  ~TMToolPanelButton() override;

  void Assign(const TPersistent* Source) override;
  AnsiString GetNamePath() const;

  void SetName(const AnsiString& v);
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& v);
  const AnsiString& GetHint() const { return hint_; }
  void SetHint(const AnsiString& v) { hint_ = v; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v);
  TPicture* GetPicture() const { return picture_.get(); }
  void SetPicture(const TPicture* v);
  void PictureChanged(TObject* Sender);
  void ClearIconBmp() { iconBmp_.reset(); }
  // The picture in the panel's picture size, its key colour transparent; null without a picture.
  TBitmap* GetIconBmp();
  // The caption with its shadow, its top-left corner at (x, y).
  void WriteTextDirect(TCanvas* ACanvas, int x, int y);

  static AnsiString ValidateName(const AnsiString& AName);
  TMToolPanelButtons* GetButtons() const;
  TMToolPanel* GetToolPanel() const;

private:
  bool busy_ = false;
  AnsiString title_;
  AnsiString hint_;
  bool enabled_ = true;
  std::unique_ptr<TPicture> picture_;
  std::unique_ptr<TBitmap> iconBmp_;
};

class TMToolPanelButtons : public TOwnedItems<TMToolPanelButton, TMToolPanel> {
public:
  using TOwnedItems::TOwnedItems;
  TMToolPanelButton* GetButtons(int Index) const;
  void SetButtons(int Index, TMToolPanelButton* Value);
  TMToolPanelButton* operator[](int Index) const { return GetButtons(Index); }
  TMToolPanelButton* Add();
  TMToolPanelButton* ByName(const AnsiString& Name) const;
  TMToolPanelButton* Find(const AnsiString& Name) const;
  TMToolPanel* GetToolPanel() const { return owner_; }
  AnsiString GetNamePath() const { return "Buttons"; }

protected:
  void Update(TCollectionItem* Item) override;
};

using TMToolPanelClickEvent =
    std::function<void(TMToolPanel* Sender, TMouseButton MouseButton, TShiftState Shift, int AScrX, int AScrY)>;
using TMToolPanelActionEvent =
    std::function<void(TMToolPanel* Sender, TMToolPanelButton* PanelBtn, int ABtnIdx, TShiftState Shift)>;
using TMToolPanelDeleteEvent = std::function<void(TMToolPanel* Sender, TMToolPanelButton* PanelBtn)>;
using TMToolPanelPlacementEvent = std::function<void(TMToolPanel* Sender, TMToolPanelButton* PanelBtn, int ABtnIdx)>;

class TMToolPanel : public TMAutoScrollingControl {
public:
  explicit TMToolPanel(TComponent* AOwner);
  ~TMToolPanel() override;

  int GetBtnWidth() const { return btnWidth_; }
  void SetBtnWidth(int v);
  int GetBtnHeight() const { return btnHeight_; }
  void SetBtnHeight(int v);
  bool GetIconHorzCenter() const { return iconHorzCenter_; }
  void SetIconHorzCenter(bool v);
  int GetIconLeft() const { return iconLeft_; }
  void SetIconLeft(int v);
  int GetIconTop() const { return iconTop_; }
  void SetIconTop(int v);
  int GetIconWidth() const { return iconWidth_; }
  void SetIconWidth(int v);
  int GetIconHeight() const { return iconHeight_; }
  void SetIconHeight(int v);
  int GetBtnHorzSpace() const { return btnHorzSpace_; }
  void SetBtnHorzSpace(int v);
  int GetBtnVertSpace() const { return btnVertSpace_; }
  void SetBtnVertSpace(int v);
  int GetLinesOfText() const { return linesOfText_; }
  void SetLinesOfText(int v);
  bool GetShowAmps() const { return showAmps_; }
  void SetShowAmps(bool v);
  bool GetEnableBtnPlacement() const { return enableBtnPlacement_; }
  void SetEnableBtnPlacement(bool v) { enableBtnPlacement_ = v; }
  TMToolPanelButtons* GetButtons() const { return buttons_.get(); }
  void SetButtons(const TMToolPanelButtons* v);
  bool GetRoundedEdges() const { return roundedEdges_; }
  void SetRoundedEdges(bool v);
  int GetSelBtn() const { return selBtn_; }
  void SetSelBtn(int v);
  TPicture* GetBackgroundPicture() const { return backgroundPicture_.get(); }
  void SetBackgroundPicture(const TPicture* v);
  int GetDimmTreshold() const { return dimmTreshold_; }
  void SetDimmTreshold(int v);
  TColor GetDimmColor() const { return dimmColor_; }
  void SetDimmColor(TColor v);
  int GetHotIndex() const { return hot_; }
  bool GetPressedLook() const { return pressedLook_; }

  TMToolPanelButton* ButtonByName(const AnsiString& Name) const { return buttons_->ByName(Name); }
  TMToolPanelButton* FindButton(const AnsiString& Name) const { return buttons_->Find(Name); }
  int GetMaxButtonsInRow() const;
  int GetRows() const;
  int GetButtonsInRow(int row) const;
  bool GetButtonPosition(int& column, int& row, int index) const;
  bool GetButtonTotalRect(TRect& R, int index) const;
  bool GetButtonClientRect(TRect& R, int index) const;
  int TestButtonHit(int x, int y) const;
  void InvalidateButton(int index);
  void ScrollButtonInView(int index);
  void DoCorrectSelBtn() { SetSelBtn(selBtn_); }
  void DoClickSelBtn(TShiftState Shift);
  void EmulateSelBtnClick();
  bool DoMoveButton(bool testOnly, int delta);
  bool MoveButtonUp(bool testOnly);
  bool MoveButtonLeft(bool testOnly) { return DoMoveButton(testOnly, -1); }
  bool MoveButtonRight(bool testOnly) { return DoMoveButton(testOnly, 1); }
  bool MoveButtonDown(bool testOnly);
  void ButtonsHaveChanged() { CalcAutoRange(); }
  void InvalidateButtonBitmaps();
  void GetCorrectIconRect(TRect& R) const;
  void GetCorrectTextRect(TRect& R) const;
  void PaintButton(TCanvas* ACanvas, const TRect& R, TMToolPanelButton* Button);
  void PaintEdge(TCanvas* ACanvas, const TRect& R, bool raised, bool soft);
  void DimmButton(TCanvas* Target, const TRect& R, TCanvas* Background, int offsetX, int offsetY, bool hot);
  static int DistDep(int low, int position, int high);
  int ModifyColor(int color, int dim, int weight) const;
  static int ModifyOneColor(int s, int t, int weight, int threshold);
  TBitmap* BackgroundBmp();
  void DestroyBackgroundBmp() { background_.reset(); }

  void CalcAutoRange() override;
  int GetTotalWidth() const override;
  int GetTotalHeight() const override;
  bool CanScrollControlImage() const override { return false; }
  bool ShouldEraseControlBackground() const override { return false; }
  void Invalidate() override;
  void Dispatch(TMessage& Message) override;
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;

  TMToolPanelClickEvent OnPanelClick;
  TMToolPanelActionEvent OnButtonAction;
  TMToolPanelDeleteEvent OnButtonDelete;
  TMToolPanelPlacementEvent OnBtnPlacement;

protected:
  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void FontChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  friend class TMToolPanelButtons;
  friend class TMToolPanelButton;
  void Unhot();
  void GeometryChanged(bool bitmaps);
  // Stores a geometry setting; a change re-lays the buttons (and drops their cached pictures).
  template <class T>
  void SetGeometry(T& field, T Value, bool bitmaps);
  void MToolPanelBtnPressEmulation(TMessage& Message);

  int btnWidth_ = 64, btnHeight_ = 64;
  bool iconHorzCenter_ = true;
  int iconLeft_ = 0, iconTop_ = 0;
  int iconWidth_ = 32, iconHeight_ = 32;
  int btnHorzSpace_ = 8, btnVertSpace_ = 8;
  int linesOfText_ = 1;
  bool showAmps_ = false;
  bool enableBtnPlacement_ = true;
  std::unique_ptr<TMToolPanelButtons> buttons_;
  bool roundedEdges_ = false;
  std::unique_ptr<TPicture> backgroundPicture_;
  std::unique_ptr<TBitmap> background_;
  int dimmTreshold_ = 0;
  TColor dimmColor_ = static_cast<TColor>(0xFFFFFF);
  int hot_ = -1;
  int clickX_ = -1, clickY_ = -1;
  int lastX_ = -1, lastY_ = -1;
  TMouseButton clickButton_ = mbLeft;
  bool firstClick_ = false;
  bool pressedLook_ = false;
  DWORD lastPress_ = 0, prevPress_ = 0;
  int selBtn_ = -1;
  bool destroying_ = false;
};
