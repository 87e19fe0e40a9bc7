/*
 * Keeps the children's offset, the measured range and the Qt scroll bar in step. A layout pass or
 * a resize ends in UpdateRange, which measures the content, pulls the position back if the content
 * got shorter and pushes both to the bar. A move of the bar by the user comes back through
 * valueChanged into SetVertPosition, which shifts the children and pushes again; pushing_ breaks
 * that circle.
 */
#include "vcl/ui/ScrollBox.h"

#include "vcl/ui/Graphics.h"
#include "vcl/ui/VclWidget.h"
#include "vcl/ui/Windows.h"

#include <QScrollBar>

#include <algorithm>

TScrollBox::TScrollBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() = default;

void TScrollBox::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  Invalidate();
}

QWidget* TScrollBox::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomControl::CreateWidget(parentWidget);
  scrollBar_ = new QScrollBar(Qt::Vertical, w);
  QObject::connect(scrollBar_, &QScrollBar::valueChanged, [this](int v) {
    if (!pushing_) SetVertPosition(v);
  });
  return w;
}

void TScrollBox::DestroyWnd() {
  scrollBar_ = nullptr;
  TCustomControl::DestroyWnd();
}

void TScrollBox::SyncWidget() {
  TCustomControl::SyncWidget();
  PushScrollBar();
}

void TScrollBox::Resize() {
  TCustomControl::Resize();
  UpdateRange();
}

void TScrollBox::Paint() {
  TCanvas* c = GetCanvas();
  c->GetBrush()->SetColor(GetColor());
  TRect r(0, 0, GetWidth(), GetHeight());
  c->FillRect(r);
  if (borderStyle_ == bsSingle) Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
}

void TScrollBox::AlignControls(TControl* AControl, TRect& Rect) {
  TCustomControl::AlignControls(AControl, Rect);
  UpdateRange();
}

void TScrollBox::EnableAutoRange() {
  if (autoRangeDisabled_ > 0) --autoRangeDisabled_;
  UpdateRange();
}

void TScrollBox::UpdateRange() {
  if (autoRangeDisabled_ > 0) return;
  int dol = 0;
  for (int i = 0; i < GetControlCount(); ++i) {
    // A child's top already has the position taken off, so it is added back: top -40, height 100
    // and position 60 give a bottom edge of 120.
    TControl* c = GetControls(i);
    if (c->GetVisible()) dol = std::max(dol, c->GetTop() + c->GetHeight() + position_);
  }
  range_ = dol;
  const int najwyzej = std::max(0, range_ - GetClientHeight());
  if (position_ > najwyzej) SetVertPosition(najwyzej);
  PushScrollBar();
}

void TScrollBox::SetVertPosition(int v) {
  v = std::clamp(v, 0, std::max(0, range_ - GetClientHeight()));
  if (v == position_) return;
  const int delta = position_ - v;
  position_ = v;
  ScrollBy(0, delta);
  PushScrollBar();
}

void TScrollBox::ScrollInView(TControl* AControl) {
  if (!AControl || !ContainsControl(AControl)) return;
  // The control's top within the box's client area.
  int top = 0;
  for (TControl* c = AControl; c && c != this; c = c->GetParent()) top += c->GetTop();
  const int bottom = top + AControl->GetHeight();
  // A control below the view moves up by its overhang. The min keeps the top of one taller than
  // the box in sight: top 10, bottom 310 and client height 200 scroll by 10, not 110.
  if (top < 0)
    SetVertPosition(position_ + top);
  else if (bottom > GetClientHeight())
    SetVertPosition(position_ + std::min(top, bottom - GetClientHeight()));
}

void TScrollBox::PushScrollBar() {
  if (!scrollBar_) return;
  // setRange and setValue can emit valueChanged, which would otherwise call SetVertPosition from
  // here.
  Pushing p(pushing_);
  const int szerokosc = GetSystemMetrics(SM_CXVSCROLL);
  const int wysokosc = GetClientHeight();
  scrollBar_->setGeometry(GetClientWidth() - szerokosc, 0, szerokosc, wysokosc);
  scrollBar_->setRange(0, std::max(0, range_ - wysokosc));
  scrollBar_->setPageStep(std::max(1, wysokosc));
  scrollBar_->setSingleStep(8);
  scrollBar_->setValue(position_);
  scrollBar_->setVisible(range_ > wysokosc);
  scrollBar_->raise();
}
