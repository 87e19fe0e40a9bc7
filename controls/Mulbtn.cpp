#include "controls/Mulbtn.h"

#include "qx7tools/Txtools.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Forms.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

TMulBtn::TMulBtn(TComponent* AOwner) : TButton(AOwner), canvas_(std::make_unique<TCanvas>()) {
  // A double click is two presses, never a double-click event.
  ControlStyle >> csDoubleClicks;
  SetTabStop(true);
}

TMulBtn::~TMulBtn() = default;

void TMulBtn::SetButtonStyle(bool ADefault) {
  if (SetChanged(activeDefault_, ADefault)) Refresh();
}

void TMulBtn::FontChanged() {
  TButton::FontChanged();
  Invalidate();
}

void TMulBtn::EnabledChanged() {
  TButton::EnabledChanged();
  Invalidate();
}

DRAWITEMSTRUCT TMulBtn::DrawItemRequest() const {
  DRAWITEMSTRUCT d;
  d.rcItem = GetClientRect();
  if (auto* b = qobject_cast<QPushButton*>(Widget())) {
    if (b->isDown()) d.itemState |= ODS_SELECTED;
    if (b->isDefault()) d.itemState |= ODS_DEFAULT;
    if (b->hasFocus()) d.itemState |= ODS_FOCUS;
  }
  return d;
}

bool TMulBtn::PaintWidget(QWidget* w, QPaintEvent* e) {
  QPainter p(w);
  QRect r = e->rect();
  DRAWITEMSTRUCT d = DrawItemRequest();
  canvas_->BeginPaint(&p, TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
  Application->Guard(this, [&] { DrawItem(&d); });
  canvas_->EndPaint();
  return true;
}

void TMulBtn::DrawItem(const DRAWITEMSTRUCT* D) {
  TCanvas* c = canvas_.get();
  TRect f = GetClientRect();
  TRect t = f;
  const bool pressed = D->itemState & ODS_SELECTED;
  const bool isDefault = D->itemState & ODS_DEFAULT;
  const TButtonState state = !GetEnabled() ? bsDisabled : pressed ? bsDown : bsUp;
  t.Inflate(-1, -1);
  if (activeDefault_ || isDefault) {
    c->GetPen()->SetColor(dkShadowColor_);
    c->GetPen()->SetWidth(1);
    c->GetBrush()->SetStyle(bsClear);
    c->Rectangle(f);
    f.Inflate(-1, -1);
  }
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(faceColor_);
  c->GetPen()->SetWidth(1);
  if (state == bsDown) {
    c->GetPen()->SetColor(dkShadowColor_);
    c->MoveTo(f.Left, f.Bottom);
    c->LineTo(f.Left, f.Top);
    c->LineTo(f.Right, f.Top);
    c->GetPen()->SetColor(shadowColor_);
    c->Rectangle(f.Left + 1, f.Top + 1, f.Right, f.Bottom);
    c->GetPen()->SetColor(highlightColor_);
    c->MoveTo(f.Left + 1, f.Bottom - 1);
    c->LineTo(f.Right - 1, f.Bottom - 1);
    c->LineTo(f.Right - 1, f.Top + 1);
    f.Offset(1, 1);
    t.Offset(1, 1);
  } else {
    c->GetPen()->SetColor(dkShadowColor_);
    c->MoveTo(f.Left, f.Bottom - 1);
    c->LineTo(f.Right - 1, f.Bottom - 1);
    c->LineTo(f.Right - 1, f.Top);
    c->GetPen()->SetColor(shadowColor_);
    c->Rectangle(f.Left, f.Top, f.Right - 1, f.Bottom - 1);
    c->GetPen()->SetColor(highlightColor_);
    c->MoveTo(f.Left, f.Bottom - 1);
    c->LineTo(f.Left, f.Top);
    c->LineTo(f.Right - 1, f.Top);
  }
  f.Inflate(-3, -3);
  t.Inflate(-3, -3);
  c->SetFont(GetFont());
  DrawText(t, state);
  if (D->itemState & ODS_FOCUS) {
    f.Inflate(1, 1);
    c->GetPen()->SetColor(dkShadowColor_);
    c->GetBrush()->SetColor(faceColor_);
    c->DrawFocusRect(f);
  }
}

void TMulBtn::DrawText(const TRect& R, TButtonState State) {
  TCanvas* c = canvas_.get();
  c->GetBrush()->SetStyle(bsClear);
  const std::string broken = TxTools(GetCaption()).AutoBreak(
      [c](const std::string& s) { return c->TextWidth(s); }, R.Right - R.Left, 8, true);
  auto lines = std::make_unique<TStringList>();
  lines->SetText(broken);
  const int n = lines->GetCount();
  const int h = c->TextHeight("Wg");
  const int y0 = (R.Top + R.Bottom - n * h) / 2;
  const TColor fontColor = c->GetFont()->GetColor();
  for (int i = 0; i < n; ++i) {
    TRect line(R.Left, y0 + i * h, R.Right, y0 + i * h + h);
    const std::string text = lines->GetStrings(i);
    if (State == bsDisabled) {
      TRect moved = line;
      moved.Offset(1, 1);
      c->GetFont()->SetColor(clBtnHighlight);
      ::DrawText(c, text, moved, DT_CENTER | DT_SINGLELINE);
      c->GetFont()->SetColor(clBtnShadow);
      ::DrawText(c, text, line, DT_CENTER | DT_SINGLELINE);
      c->GetFont()->SetColor(fontColor);
    } else {
      ::DrawText(c, text, line, DT_CENTER | DT_SINGLELINE);
    }
  }
}
