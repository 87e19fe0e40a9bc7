#pragma once
// TMulBtn: a push button that paints itself: the caption broken into as many
// centred lines as the width needs, and a three-dimensional frame in four
// colours of its own.
#include "vcl/core/Props.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// The owner-draw states the button reads from its widget.
enum : UINT { ODS_SELECTED = 0x0001, ODS_FOCUS = 0x0010, ODS_DEFAULT = 0x0020 };

// One owner-draw request: the item's state and rectangle.
struct DRAWITEMSTRUCT {
  UINT itemState = 0;
  TRect rcItem;
};

class TMulBtn : public TButton {
public:
  explicit TMulBtn(TComponent* AOwner);
  ~TMulBtn() override;

  TCanvas* GetCanvas() const { return canvas_.get(); }
  TButtonStyle GetStyle() const { return style_; }
  void SetStyle(TButtonStyle v) { if (SetChanged(style_, v)) Invalidate(); }
  bool GetActiveDefault() const { return activeDefault_; }
  // The button gains or loses the default role.
  virtual void SetButtonStyle(bool ADefault);
  TColor GetHighlightColor() const { return highlightColor_; }
  void SetHighlightColor(TColor v) { if (SetChanged(highlightColor_, v)) Invalidate(); }
  TColor GetFaceColor() const { return faceColor_; }
  void SetFaceColor(TColor v) { if (SetChanged(faceColor_, v)) Invalidate(); }
  TColor GetShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor v) { if (SetChanged(shadowColor_, v)) Invalidate(); }
  TColor GetDkShadowColor() const { return dkShadowColor_; }
  void SetDkShadowColor(TColor v) { if (SetChanged(dkShadowColor_, v)) Invalidate(); }

  // The request the widget's state makes now (pressed, default, focused).
  DRAWITEMSTRUCT DrawItemRequest() const;
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;

protected:
  // Paints the whole button on Canvas, bound to the request's surface.
  void DrawItem(const DRAWITEMSTRUCT* D);
  void DrawText(const TRect& R, TButtonState State);
  void FontChanged() override;
  void EnabledChanged() override;

private:
  std::unique_ptr<TCanvas> canvas_;
  TButtonStyle style_ = bsAutoDetect;
  bool activeDefault_ = false;
  TColor highlightColor_ = clBtnHighlight;
  TColor faceColor_ = clBtnFace;
  TColor shadowColor_ = clBtnShadow;
  TColor dkShadowColor_ = clWindowFrame;
};
