#pragma once
// The timer and the extra standard controls: panels, bevels, images, radio groups.
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

class QTimer;

// Fires OnTimer every Interval milliseconds while Enabled, in the GUI
// thread; what OnTimer throws is shown and the timer goes on.
class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v) { if (SetChanged(enabled_, v)) UpdateTimer(); }
  unsigned GetInterval() const { return interval_; }
  void SetInterval(unsigned v) { if (SetChanged(interval_, v)) UpdateTimer(); }

  TNotifyEvent OnTimer;

protected:
  virtual void Timer();

private:
  void UpdateTimer();
  bool enabled_ = true;
  unsigned interval_ = 1000;
  std::unique_ptr<QTimer> timer_;
};

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A container with raised or lowered bevels and a centred caption.
class TCustomPanel : public TCustomControl {
public:
  explicit TCustomPanel(TComponent* AOwner);
  TBevelCut GetBevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v);
  TBevelCut GetBevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v);
  int GetBevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);

protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) override;

private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  TAlignment alignment_ = taCenter;
  TBorderStyle borderStyle_ = bsNone;
};

class TPanel : public TCustomPanel {
public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape GetShape() const { return shape_; }
  void SetShape(TBevelShape v);
  TBevelStyle GetStyle() const { return style_; }
  void SetStyle(TBevelStyle v);

protected:
  void Paint() override;

private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

// A plain figure drawn with its own pen and brush; a change of either repaints it.
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;
  TBrush* GetBrush() const { return brush_.get(); }
  void SetBrush(const TBrush* v) { brush_->Assign(v); }
  TPen* GetPen() const { return pen_.get(); }
  void SetPen(const TPen* v) { pen_->Assign(v); }
  TShapeType GetShape() const { return shape_; }
  void SetShape(TShapeType v) { if (SetChanged(shape_, v)) Invalidate(); }

protected:
  void Paint() override;

private:
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TPen> pen_;
  TShapeType shape_ = stRectangle;
};

// Shows a picture: as it is, centred, stretched or scaled in proportion.
class TImage : public TGraphicControl {
public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;
  TPicture* GetPicture() const { return picture_.get(); }
  void SetPicture(const TPicture* v) { picture_->Assign(v); }
  bool GetStretch() const { return stretch_; }
  void SetStretch(bool v);
  bool GetCenter() const { return center_; }
  void SetCenter(bool v);
  bool GetProportional() const { return proportional_; }
  void SetProportional(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  // A bitmap canvas to draw the picture on (the picture becomes a bitmap of the control's size).
  TCanvas* GetCanvas();

protected:
  void Paint() override;

private:
  void PictureChanged();
  std::unique_ptr<TPicture> picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

// A group box of radio buttons, one per item, in Columns columns.
class TCustomRadioGroup : public TCustomGroupBox {
public:
  explicit TCustomRadioGroup(TComponent* AOwner);
  ~TCustomRadioGroup() override;
  TStrings* GetItems() const { return items_.get(); }
  void SetItems(const TStrings* v) { items_->Assign(v); }
  int GetItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  int GetColumns() const { return columns_; }
  void SetColumns(int v);
  // The radio button of an item.
  TRadioButton* GetButton(int index) const { return buttons_.at(index); }

protected:
  void Resize() override;
  void EnabledChanged() override;
  virtual void ItemsChanged();

private:
  void ArrangeButtons();
  std::unique_ptr<TStringList> items_;
  std::vector<TRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
  bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
  explicit TRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}
};
