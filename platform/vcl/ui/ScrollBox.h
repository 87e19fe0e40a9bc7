#pragma once
// TScrollBox: a container whose children scroll vertically. The children
// keep their bounds relative to the box's client area; scrolling moves them
// (ScrollBy), so a child's top is its place in the content minus the
// position. The range is the lowest bottom edge of the visible children
// (while the automatic range is not suspended); a scroll bar along the right
// edge appears when the range exceeds the client height.
#include "vcl/ui/Controls.h"

class QScrollBar;

class TScrollBox : public TCustomControl {
public:
  explicit TScrollBox(TComponent* AOwner);
  ~TScrollBox() override;

  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);

  int GetVertPosition() const { return position_; }
  // Clamped to 0..range - client height.
  void SetVertPosition(int v);
  int GetVertRange() const { return range_; }
  // The automatic range is recalculated only when every suspension ended.
  void DisableAutoRange() { ++autoRangeDisabled_; }
  void EnableAutoRange();
  // Scrolls the least that brings the child into view.
  void ScrollInView(TControl* AControl);
  // Recalculates the range from the children.
  void UpdateRange();

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void DestroyWnd() override;
  void SyncWidget() override;
  void Resize() override;
  void Paint() override;
  void AlignControls(TControl* AControl, TRect& Rect) override;

private:
  void PushScrollBar();
  TBorderStyle borderStyle_ = bsSingle;
  int position_ = 0;
  int range_ = 0;
  int autoRangeDisabled_ = 0;
  QScrollBar* scrollBar_ = nullptr;
  bool pushing_ = false;
};
