/*
 * Implements a timer and a set of simple controls: panel, shape, bevel, image and radio group. The
 * setters of the drawn controls store a value and invalidate, and Paint later draws from the
 * fields as they then stand. Shape, image and radio group own helper objects whose OnChange leads
 * back to the control, so edits made directly on a pen, picture or item list take effect too. The
 * radio group keeps one button per item and uses a flag to tell its own changes to the buttons
 * from a person's clicks.
 */
#include "vcl/ui/ExtCtrls.h"

#include "vcl/ui/Forms.h"

#include <QTimer>

#include <algorithm>

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<QTimer>()) {
  // The QTimer is both sender and context, so the connection ends with it and the captured this
  // does not outlive its owner.
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
    if (Application)
      Application->Guard(this, [this] { Timer(); });
    else
      Timer();
  });
  UpdateTimer();
}

TTimer::~TTimer() { timer_->stop(); }

// Stopping first means a change restarts the full interval. An interval of 0 leaves the timer off,
// whereas a QTimer started with 0 would fire on every pass of the event loop.
void TTimer::UpdateTimer() {
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(static_cast<int>(interval_));
}

void TTimer::Timer() {
  if (OnTimer) OnTimer(this);
}

// ---------------------------------------------------------------- TCustomPanel

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // Assigned, not added with <<, so the inherited style set is replaced.
  ControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                  csOpaque,          csDoubleClicks, csReplicatable};
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TCustomPanel::SetBevelOuter(TBevelCut v) {
  bevelOuter_ = v;
  // The bevel takes room from the client area, so aligned children must be laid out again.
  Realign();
  Invalidate();
}
void TCustomPanel::SetBevelInner(TBevelCut v) {
  bevelInner_ = v;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBevelWidth(int v) {
  // A width below 1 is raised to 1; a bevel is removed with bvNone, not with width 0.
  bevelWidth_ = std::max(1, v);
  Realign();
  Invalidate();
}
void TCustomPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  // Only the caption moves, so the children need no Realign.
  Invalidate();
}
void TCustomPanel::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  Realign();
  Invalidate();
}

// Keeps children off the frames that Paint draws, so the two must agree. With a single border,
// bevel width 2 and only the outer bevel, each side loses 1 + 2 = 3 pixels; bvSpace counts like a
// visible bevel.
void TCustomPanel::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  int size = 0;
  if (borderStyle_ == bsSingle) size += 1;
  if (bevelOuter_ != bvNone) size += bevelWidth_;
  if (bevelInner_ != bvNone) size += bevelWidth_;
  Rect.Inflate(-size, -size);
}

void TCustomPanel::Paint() {
  TCanvas* c = GetCanvas();
  TRect r = GetClientRect();
  auto colors = [](TBevelCut b, TColor& top, TColor& bottom) {
    top = b == bvLowered ? clBtnShadow : clBtnHighlight;
    bottom = b == bvLowered ? clBtnHighlight : clBtnShadow;
  };
  TColor top, bottom;
  // The frames go from the outside in: Frame3D narrows r as in the VCL, so each lies inside the
  // one before and FillRect covers just the rest.
  if (borderStyle_ == bsSingle) Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
  if (bevelOuter_ != bvNone) {
    colors(bevelOuter_, top, bottom);
    // bvSpace keeps the bevel's room but shows no edge, being drawn in the panel's own colour.
    if (bevelOuter_ == bvSpace) top = bottom = GetColor();
    Frame3D(c, r, top, bottom, bevelWidth_);
  }
  Frame3D(c, r, GetColor(), GetColor(), GetBorderWidth());
  if (bevelInner_ != bvNone) {
    colors(bevelInner_, top, bottom);
    if (bevelInner_ == bvSpace) top = bottom = GetColor();
    Frame3D(c, r, top, bottom, bevelWidth_);
  }
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(r);
  if (GetText().empty()) return;
  c->GetBrush()->SetStyle(bsClear);
  c->SetFont(GetFont());
  // Measured on a fixed letter, so the line's height does not depend on the caption.
  int h = c->TextHeight("W");
  TRect t = r;
  // Centres the line: in a rectangle from 0 to 41 with h 13, Top is 14 and Bottom 27.
  t.Top = (r.Bottom + r.Top - h) / 2;
  t.Bottom = t.Top + h;
  UINT flags = DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
  if (alignment_ == taCenter) flags |= DT_CENTER;
  if (alignment_ == taRightJustify) flags |= DT_RIGHT;
  DrawText(c, GetText(), t, flags);
}

// ---------------------------------------------------------------- TBevel

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {
  ControlStyle << csReplicatable;
  SetBounds(0, 0, 65, 65);
  brush_->SetColor(clWhite);
  pen_->SetColor(clBlack);
  // Attached after the initial colours are set, so the set-up above does not reach Invalidate.
  brush_->OnChange = [this](TObject*) { Invalidate(); };
  pen_->OnChange = [this](TObject*) { Invalidate(); };
}

TShape::~TShape() = default;

void TShape::Paint() {
  TCanvas* c = GetCanvas();
  c->GetPen()->Assign(pen_.get());
  c->GetBrush()->Assign(brush_.get());
  // The pen's width stays inside the control.
  const int d = pen_->GetWidth() / 2;
  // With pen width 3 in a 65 pixel control, d is 1 and w is 65 - 3 + 1 = 63, so the shape spans 1
  // to 64.
  int x = d, y = d;
  int w = GetWidth() - pen_->GetWidth() + 1, h = GetHeight() - pen_->GetWidth() + 1;
  // Width 0 gets the same box as width 1: 65 + 1 - 1 = 65.
  if (pen_->GetWidth() == 0) {
    w -= 1;
    h -= 1;
  }
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    // The square variants use the shorter side and centre it: 100 by 60 gives side 60, moved 20 to
    // the right.
    const int s = std::min(w, h);
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare: c->Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    case stRoundSquare: {
      const int r = std::min(w, h) / 4;
      c->RoundRect(x, y, x + w, y + h, r, r);
      break;
    }
    case stEllipse:
    case stCircle: c->Ellipse(x, y, x + w, y + h); break;
  }
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  ControlStyle << csReplicatable;
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape v) {
  shape_ = v;
  Invalidate();
}
void TBevel::SetStyle(TBevelStyle v) {
  style_ = v;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas* c = GetCanvas();
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetStyle(psSolid);
  // c1 is the upper left colour and c2 the lower right; swapping them turns a sunken edge into a
  // raised one.
  TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  int w = GetWidth(), h = GetHeight();
  auto rect = [&](TRect r, TColor a, TColor b) {
    // Right and Bottom are coordinates of drawn lines, so callers pass at most w - 1 and h - 1 to
    // stay inside the control.
    c->GetPen()->SetColor(a);
    c->Polyline({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
    c->GetPen()->SetColor(b);
    c->Polyline({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
  };
  auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
    c->GetPen()->SetColor(col);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  switch (shape_) {
    case bsBox: rect(TRect(0, 0, w - 1, h - 1), c1, c2); break;
    case bsFrame:
      // Two frames one pixel apart make a groove or ridge; the c1 frame comes second so that it
      // lies on top where they cross.
      rect(TRect(1, 1, w - 1, h - 1), c2, c2);
      rect(TRect(0, 0, w - 2, h - 2), c1, c1);
      break;
    case bsTopLine:
      line(c1, 0, 0, w, 0);
      line(c2, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(c1, 0, h - 2, w, h - 2);
      line(c2, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(c1, 0, 0, 0, h);
      line(c2, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(c1, w - 2, 0, w - 2, h);
      line(c2, w - 1, 0, w - 1, h);
      break;
    // Draws nothing; the control only holds its room.
    case bsSpacer: break;
  }
}

// ---------------------------------------------------------------- TImage

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
  ControlStyle << csReplicatable;
  SetBounds(0, 0, 105, 105);
  picture_->OnChange = [this](TObject*) { PictureChanged(); };
}

// Detached first, so the picture cannot call back into a control that is being destroyed.
TImage::~TImage() { picture_->OnChange = nullptr; }

void TImage::PictureChanged() {
  if (TGraphic* g = picture_->GetGraphic()) {
    // A bitmap keeps its own transparency while the image's flag is off; other graphics take the
    // flag either way. SetTransparent, in contrast, imposes the flag on every graphic.
    if (!dynamic_cast<TBitmap*>(g) || transparent_) g->SetTransparent(transparent_);
    // An empty graphic is skipped, or the control would shrink to nothing.
    if (autoSize_ && !g->GetEmpty()) SetBounds(GetLeft(), GetTop(), g->GetWidth(), g->GetHeight());
  }
  Invalidate();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  Invalidate();
}
void TImage::SetCenter(bool v) {
  center_ = v;
  Invalidate();
}
void TImage::SetProportional(bool v) {
  proportional_ = v;
  Invalidate();
}
void TImage::SetTransparent(bool v) {
  transparent_ = v;
  if (TGraphic* g = picture_->GetGraphic()) g->SetTransparent(v);
  Invalidate();
}
void TImage::SetAutoSize(bool v) {
  autoSize_ = v;
  PictureChanged();
}

// Gives the picture's canvas for drawing into the image, not the control's. Without a graphic, a
// bitmap of the control's present size is made ready first; a graphic of another kind raises an
// exception.
TCanvas* TImage::GetCanvas() {
  TGraphic* g = picture_->GetGraphic();
  if (!g) {
    TBitmap* b = picture_->GetBitmap();
    b->SetSize(GetWidth(), GetHeight());
    return b->GetCanvas();
  }
  auto b = dynamic_cast<TBitmap*>(g);
  if (!b) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
  return b->GetCanvas();
}

void TImage::Paint() {
  TGraphic* g = picture_->GetGraphic();
  if (!g || g->GetEmpty()) return;
  // Names the base class because this class's own GetCanvas would return the bitmap's canvas.
  TCanvas* c = TGraphicControl::GetCanvas();
  int cw = GetWidth(), ch = GetHeight(), w = g->GetWidth(), h = g->GetHeight();
  // Proportional alone only shrinks a graphic that is too large; stretch also enlarges a small
  // one.
  if (stretch_ || (proportional_ && (w > cw || h > ch))) {
    if (proportional_ && w > 0 && h > 0) {
      // A 200 by 100 graphic in a 105 by 105 control has xy 2; 105 / 2 = 52.5 fits the height, so
      // it becomes 105 by 52, and centring moves it down by 26.
      double xy = static_cast<double>(w) / h;
      if (cw / xy <= ch) {
        w = cw;
        h = static_cast<int>(cw / xy);
      } else {
        h = ch;
        w = static_cast<int>(ch * xy);
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r = Bounds(0, 0, w, h);
  if (center_) r.Offset((cw - w) / 2, (ch - h) / 2);
  if (w == g->GetWidth() && h == g->GetHeight())
    c->Draw(r.Left, r.Top, g);
  else
    c->StretchDraw(r, g);
}

// ---------------------------------------------------------------- TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), items_(std::make_unique<TStringList>()) {
  ControlStyle = {csSetCaption, csDoubleClicks};
  SetTabStop(true);
  items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TCustomRadioGroup::~TCustomRadioGroup() { items_->OnChange = nullptr; }

void TCustomRadioGroup::ItemsChanged() {
  // SetChecked can fire a button's OnClick; the flag keeps these changes from counting as choices.
  updating_ = true;
  while (static_cast<int>(buttons_.size()) < items_->GetCount()) {
    auto* b = new TRadioButton(nullptr);
    b->SetParent(this);
    b->OnClick = [this, b](TObject*) {
      if (updating_) return;
      auto it = std::find(buttons_.begin(), buttons_.end(), b);
      // A click that leaves the button unchecked is not a choice.
      if (it == buttons_.end() || !b->GetChecked()) return;
      itemIndex_ = static_cast<int>(it - buttons_.begin());
      Click();
    };
    buttons_.push_back(b);
  }
  while (static_cast<int>(buttons_.size()) > items_->GetCount()) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  // The index is a position, not tied to a text: removing the first of three items leaves index 1
  // on what was the third, while index 2 falls off the end and becomes -1.
  if (itemIndex_ >= items_->GetCount()) itemIndex_ = -1;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->SetCaption(items_->Get(static_cast<int>(i)));
    buttons_[i]->SetEnabled(GetEnabled());
    buttons_[i]->SetChecked(static_cast<int>(i) == itemIndex_);
  }
  updating_ = false;
  ArrangeButtons();
}

void TCustomRadioGroup::SetItemIndex(int v) {
  // Out-of-range values are clamped: with three buttons 7 becomes 2, and with none every value
  // becomes -1, so the items must be filled before an index is set.
  if (v < -1) v = -1;
  if (v >= static_cast<int>(buttons_.size())) v = static_cast<int>(buttons_.size()) - 1;
  if (v == itemIndex_) return;
  if (itemIndex_ >= 0) {
    // Silences the old button, so that one change does not also report the unchecking.
    updating_ = true;
    buttons_[itemIndex_]->SetChecked(false);
    updating_ = false;
  }
  // Stored before the new button is checked, so the click handler already sees the new index.
  // Setting -1 fires no click.
  itemIndex_ = v;
  // Checking the button fires the group's click, as in the VCL.
  if (v >= 0) buttons_[v]->SetChecked(true);
}

void TCustomRadioGroup::SetColumns(int v) {
  columns_ = std::clamp(v, 1, 16);
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  TCanvas c;
  c.SetFont(GetFont());
  int th = c.TextHeight("Wg");
  int n = static_cast<int>(buttons_.size());
  // Rounded up, and filled column by column: 5 buttons in 2 columns give 3 per column, so button 3
  // opens the second column.
  int perCol = (n + columns_ - 1) / columns_;
  int bw = (GetWidth() - 10) / columns_;
  int free = GetHeight() - th - 5;
  // At least 1, even when the group is too low and free is zero or negative.
  int bh = std::max(1, free / perCol);
  // Half of the pixels left by the division go above the first row: free 87 with 4 rows gives
  // height 21, remainder 3 and 1 extra pixel on top.
  int topMargin = th + 1 + (free % perCol) / 2;
  for (int i = 0; i < n; ++i)
    buttons_[i]->SetBounds((i / perCol) * bw + 8, (i % perCol) * bh + topMargin, bw, bh);
}

void TCustomRadioGroup::Resize() {
  ArrangeButtons();
  TCustomGroupBox::Resize();
}

void TCustomRadioGroup::EnabledChanged() {
  TCustomGroupBox::EnabledChanged();
  for (TRadioButton* b : buttons_) b->SetEnabled(GetEnabled());
}
