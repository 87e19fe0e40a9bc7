#pragma once
// TMAutoScrollingControl: the base of a control whose content is larger than
// its window. The content size comes from GetTotalWidth/GetTotalHeight; the
// two TMControlScrollBar objects drive the control's own scroll bars, take
// the scroll messages (WM_HSCROLL, WM_VSCROLL with the SB_ codes, which the
// bars' mouse actions also become) with smooth line and page steps, and move
// the image when a position changes.
#include "vcl/ui/Controls.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <functional>

class QScrollBar;
class TMAutoScrollingControl;

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };

using TMScrollPositionEvent = std::function<void(TMAutoScrollingControl* Sender, int HPos, int VPos)>;

class TMControlScrollBar : public TPersistent {
public:
  TMControlScrollBar(TMAutoScrollingControl* AControl, TScrollBarKind AKind);
  ~TMControlScrollBar() override;
  void Assign(const TPersistent* Source) override;

  TScrollBarKind GetKind() const { return kind_; }
  int ControlSize(bool ControlSB, bool AssumeSB) const;
  bool NeedsScrollBarVisible() const { return range_ > ControlSize(false, false); }
  bool IsScrollBarVisible() const;
  int GetScrollPos() const { return visible_ ? position_ : 0; }
  void CalcAutoRange();
  void DoSetRange(int Value);
  void Update(bool ControlSB, bool AssumeSB);
  // A WM_HSCROLL or WM_VSCROLL for this bar.
  void ScrollMessage(TMessage& Msg);

  int GetPosition() const { return position_; }
  void SetPosition(int Value);
  int GetRange() const { return range_; }
  int GetScrollRange() const { return scrollRange_; }
  // The maximum and page last sent to the bar (Windows' scroll information).
  int GetMax() const { return sentMax_; }
  int GetPage() const { return sentPage_; }
  uint16_t GetIncrement() const { return increment_; }
  uint16_t GetPageIncrement() const { return pageIncrement_; }
  uint16_t GetMargin() const { return margin_; }
  void SetMargin(uint16_t v) { margin_ = v; }
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v);
  bool GetTracking() const { return tracking_; }
  void SetTracking(bool v) { tracking_ = v; }
  int GetButtonSize() const { return buttonSize_; }
  void SetButtonSize(int v);
  TColor GetColor() const { return color_; }
  void SetColor(TColor v);
  bool GetParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  int GetSize() const { return size_; }
  void SetSize(int v);
  TScrollBarStyle GetStyle() const { return style_; }
  void SetStyle(TScrollBarStyle v);
  int GetThumbSize() const { return thumbSize_; }
  void SetThumbSize(int v);
  int GetLineDiv() const { return lineDiv_; }
  void SetLineDiv(int v) { lineDiv_ = std::clamp(v, 0, 10); }
  // The thickness the bar takes on screen.
  int Thickness() const;

private:
  friend class TMAutoScrollingControl;
  QScrollBar* Bar() const;
  void SendProperties();
  TMAutoScrollingControl* control_;
  uint16_t increment_ = 8;
  uint16_t pageIncrement_ = 80;
  int position_ = 0;
  int range_ = 0;
  int scrollRange_ = 0;
  TScrollBarKind kind_;
  uint16_t margin_ = 0;
  bool visible_ = true;
  bool tracking_ = false;
  int delay_ = 10;
  int buttonSize_ = 0;
  TColor color_ = clBtnHighlight;
  bool parentColor_ = true;
  int size_ = 0;
  TScrollBarStyle style_ = ssRegular;
  int thumbSize_ = 0;
  int lineDiv_ = 4;
  bool propertiesChanged_ = true;
  int sentMax_ = 0;
  int sentPage_ = 0;
  bool shown_ = false;
};

class TMAutoScrollingControl : public TCustomControl {
public:
  explicit TMAutoScrollingControl(TComponent* AOwner);
  ~TMAutoScrollingControl() override;

  TMControlScrollBar* GetHorzScrollBar() const { return horz_.get(); }
  void SetHorzScrollBar(const TMControlScrollBar* v) { horz_->Assign(v); }
  TMControlScrollBar* GetVertScrollBar() const { return vert_.get(); }
  void SetVertScrollBar(const TMControlScrollBar* v) { vert_->Assign(v); }

  virtual void CalcAutoRange();
  virtual void UpdatePosition();
  virtual void TrackPosition(TScrollBarKind Kind, int Position);
  virtual void AutoScrollInView(const TRect& R);
  virtual void SetTotalWidth(int v);
  virtual void SetTotalHeight(int v);
  virtual int GetTotalWidth() const;
  virtual int GetTotalHeight() const;
  virtual bool CanScrollControlImage() const { return true; }
  virtual bool ShouldEraseControlBackground() const { return true; }

  void UpdateScrollBars();
  void DisableAutoRange() { ++autoRange_; }
  void EnableAutoRange();
  int GetAutoRangeCount() const { return autoRange_; }
  void ScrollInView(const TRect& R);
  // Whether the bar of that kind is shown now (the window's WS_HSCROLL, WS_VSCROLL).
  bool ShowsScrollBar(TScrollBarKind Kind) const;

  void Invalidate() override;
  TRect GetClientRect() const override;
  QWidget* ClientWidget() const override;
  void Dispatch(TMessage& Message) override;

  TMScrollPositionEvent OnUpdatePosition;
  TMScrollPositionEvent OnTrackPosition;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void CreateWnd() override;
  void Resize() override;
  void WMSize(TMessage& Message);
  void WMHScroll(TMessage& Message);
  void WMVScroll(TMessage& Message);

private:
  friend class TMControlScrollBar;
  void ConnectBar(QScrollBar* bar, TScrollBarKind kind);
  std::unique_ptr<TMControlScrollBar> horz_;
  std::unique_ptr<TMControlScrollBar> vert_;
  int totalWidth_ = 0;
  int totalHeight_ = 0;
  int autoRange_ = 0;
  bool updatingScrollBars_ = false;
  int sizeDepth_ = 0;
};
