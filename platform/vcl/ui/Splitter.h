#pragma once
// TSplitter: a bar between two aligned controls that the mouse drags to
// resize the control on its far side (ResizeControl). A bottom or top
// splitter changes that control's height, a left or right one its width;
// OnCanResize may change or refuse the new size.
#include "vcl/ui/Controls.h"

#include <functional>

class TSplitter : public TCustomControl {
public:
  explicit TSplitter(TComponent* AOwner);

  TControl* GetResizeControl() const { return resizeControl_; }
  void SetResizeControl(TControl* v) { resizeControl_ = v; }
  int GetMinSize() const { return minSize_; }
  void SetMinSize(int v) { minSize_ = v < 0 ? 0 : v; }
  // Resizes the control by delta pixels of the splitter's movement (towards
  // the control shrinks it); answers whether the size changed.
  bool MoveSplitter(int delta);

  std::function<void(TObject* Sender, int& NewSize, bool& Accept)> OnCanResize;
  std::function<void(TObject* Sender)> OnMoved;

protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
  bool Pionowy() const;
  TControl* resizeControl_ = nullptr;
  int minSize_ = 30;
  bool dragging_ = false;
  int start_ = 0;
};
