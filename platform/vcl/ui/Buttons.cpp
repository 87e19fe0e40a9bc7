/*
 * Draws and runs two kinds of picture button that share GlyphPart, which cuts one state's picture
 * out of a strip. TBitBtn hands its picture to a Qt push button through PushGlyph, when the glyph
 * or its settings change and when the widget is synchronised. TSpeedButton paints itself: the
 * mouse methods move state_ between up and pressed, MouseUp settles down_ and raises the click,
 * and Paint reads both. Speed buttons with the same parent and the same positive group index are
 * kept exclusive by UpdateExclusive.
 */
#include "vcl/ui/Buttons.h"

#include "vcl/ui/Forms.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace {

// The part of a glyph strip for a state (0 up, 1 disabled, 2 down, 3 exclusive).
QImage GlyphPart(const TBitmap* glyph, int numGlyphs, int part) {
  if (!glyph || glyph->GetEmpty()) return QImage();
  numGlyphs = std::clamp(numGlyphs, 1, 4);
  // A strip without a picture for the state shows its first one, so callers may ask for a part it
  // lacks.
  if (part >= numGlyphs) part = 0;
  // A 64 pixel strip with 4 glyphs gives w 16, and part 2 is then cut from x 32.
  int w = glyph->GetWidth() / numGlyphs;
  TBitmap copy;
  copy.Assign(glyph);
  // Glyphs are transparent in the colour of their bottom-left pixel.
  copy.SetTransparent(true);
  return copy.ToImage().copy(part * w, 0, w, glyph->GetHeight());
}

}  // namespace

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_(std::make_unique<TBitmap>()) {
  glyph_->OnChange = [this](TObject*) {
    // A picture set after a standard kind turns it into bkCustom; the caption and modal result
    // stay.
    if (kind_ != bkCustom && !glyph_->GetEmpty()) kind_ = bkCustom;
    PushGlyph();
  };
}

// The handler captures this, so it is detached before the members are destroyed.
TBitBtn::~TBitBtn() { glyph_->OnChange = nullptr; }

void TBitBtn::SetKind(TBitBtnKind v) {
  kind_ = v;
  struct KindInfo {
    const char* caption;
    int result;
  };
  // Indexed by the TBitBtnKind value, so the rows must keep the order of the enum.
  static const KindInfo info[] = {{"", mrNone},          {"OK", mrOk},        {"Anuluj", mrCancel},
                                  {"&Pomoc", mrNone},    {"&Tak", mrYes},     {"&Nie", mrNo},
                                  {"&Zamknij", mrNone},  {"Przerwij", mrAbort}, {"&Ponów", mrRetry},
                                  {"&Ignoruj", mrIgnore}, {"&Wszystkie", mrAll}};
  if (v == bkCustom) return;
  SetCaption(info[v].caption);
  SetModalResult(info[v].result);
  if (v == bkOK || v == bkYes) SetDefault(true);
  if (v == bkCancel || v == bkNo) SetCancel(true);
}

void TBitBtn::SetNumGlyphs(int v) {
  // The lower limit keeps the divisions by numGlyphs_ away from zero.
  numGlyphs_ = std::clamp(v, 1, 4);
  PushGlyph();
}

void TBitBtn::SetLayout(TButtonLayout v) {
  layout_ = v;
  PushGlyph();
}

void TBitBtn::Click() {
  if (kind_ == bkClose) {
    // Closing the form replaces the usual click; without a parent form the click goes through
    // TButton.
    if (TCustomForm* f = GetParentForm(this)) {
      f->Close();
      return;
    }
  }
  TButton::Click();
}

int TBitBtn::GlyphSpace() const {
  if (glyph_->GetEmpty()) return 0;
  return glyph_->GetWidth() / numGlyphs_ + 4;  // Qt's gap between icon and text
}

void TBitBtn::PushGlyph() {
  // Before the widget exists the settings are only stored; SyncWidget pushes the glyph later.
  if (!widget_) return;
  auto* b = static_cast<QPushButton*>(widget_);
  QImage img = GlyphPart(glyph_.get(), numGlyphs_, 0);
  if (img.isNull()) {
    b->setIcon(QIcon());
    return;
  }
  QIcon icon(QPixmap::fromImage(img));
  if (numGlyphs_ > 1) icon.addPixmap(QPixmap::fromImage(GlyphPart(glyph_.get(), numGlyphs_, 1)), QIcon::Disabled);
  b->setIcon(icon);
  b->setIconSize(img.size());
  b->setLayoutDirection(layout_ == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TBitBtn::SyncWidget() {
  TButton::SyncWidget();
  PushGlyph();
}

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), glyph_(std::make_unique<TBitmap>()) {
  ControlStyle = {csCaptureMouse, csDoubleClicks};
  SetBounds(0, 0, 23, 22);
  glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() { glyph_->OnChange = nullptr; }

void TSpeedButton::SetNumGlyphs(int v) {
  numGlyphs_ = std::clamp(v, 1, 4);
  Invalidate();
}

void TSpeedButton::SetDown(bool v) {
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  // A button that is down refuses to come up by itself unless allowAllUp_ is set.
  if (down_ && !allowAllUp_) return;
  down_ = v;
  state_ = v ? bsExclusive : bsUp;
  Repaint();
  if (v) UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
  if (groupIndex_ == 0 || !GetParent()) return;
  TWinControl* p = GetParent();
  for (int i = 0; i < p->GetControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(p->GetControls(i));
    if (!other || other == this || other->groupIndex_ != groupIndex_) continue;
    if (down_ && other->down_) {
      // down_ is written directly, since SetDown would refuse to raise the button without
      // allowAllUp_.
      other->down_ = false;
      other->state_ = bsUp;
      other->Invalidate();
    }
    // The setting is shared by the group: the button changed last passes its value to the others.
    other->allowAllUp_ = allowAllUp_;
  }
}

void TSpeedButton::SetGroupIndex(int v) {
  groupIndex_ = std::max(0, v);
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  allowAllUp_ = v;
  UpdateExclusive();
}

void TSpeedButton::SetFlat(bool v) {
  flat_ = v;
  Invalidate();
}
void TSpeedButton::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}
void TSpeedButton::SetMargin(int v) {
  margin_ = v;
  Invalidate();
}
void TSpeedButton::SetSpacing(int v) {
  spacing_ = v;
  Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !GetEnabled()) return;
  if (!down_) {
    state_ = bsDown;
    Repaint();
  }
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!dragging_) return;
  // During a press the look follows the pointer: pressed inside the button, back to the resting
  // state outside.
  TButtonState next = down_ ? bsExclusive : bsUp;
  if (GetClientRect().Contains(TPoint(X, Y))) next = down_ ? bsExclusive : bsDown;
  if (next != state_) {
    state_ = next;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!dragging_ || Button != mbLeft) return;
  dragging_ = false;
  bool doClick = GetClientRect().Contains(TPoint(X, Y));
  if (groupIndex_ == 0) {
    state_ = bsUp;
    Invalidate();
  } else if (doClick) {
    SetDown(!down_);
    // SetDown may have refused the change, so the look is derived from down_ and not from the
    // value asked for.
    state_ = down_ ? bsExclusive : bsUp;
    Invalidate();
  } else {
    state_ = down_ ? bsExclusive : bsUp;
    Invalidate();
  }
  if (!doClick) return;
  if (TCustomForm* f = GetParentForm(this)) f->BeforeCommand();
  // ClicksFromMouse answers false, so the mouse click is raised here, after the form's
  // BeforeCommand; a release outside the button has already returned.
  Click();
}

void TSpeedButton::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  const std::string caption = GetCaption();
  if (caption.empty()) return;
  const int gw = glyph_->GetEmpty() ? 0 : glyph_->GetWidth() / numGlyphs_;
  const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
  // A 32 pixel strip of 2 glyphs with spacing 4 takes 20 pixels. A glyph above or below the text
  // takes none of its width.
  const int glyph = horizontal && gw > 0 ? gw + spacing_ : 0;
  // The edge takes two pixels on either side.
  Boxes.push_back({caption, CaptionTextWidth(GetFont(), caption) + glyph + std::max(0, margin_), GetWidth() - 4});
}

void TSpeedButton::Paint() {
  TCanvas* c = GetCanvas();
  TRect r = GetClientRect();
  bool sunken = state_ == bsDown || state_ == bsExclusive || down_;
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(down_ && state_ == bsExclusive ? cl3DLight : clBtnFace);
  c->FillRect(r);
  TRect frame = r;
  if (!flat_ || sunken)
    DrawEdge(c, frame, sunken ? BDR_SUNKENOUTER | BDR_SUNKENINNER : BDR_RAISEDOUTER | BDR_RAISEDINNER,
             BF_RECT | (flat_ ? UINT(BF_FLAT) : 0u));
  int off = sunken ? 1 : 0;
  // Disabled wins over pressed when the part is chosen.
  QImage glyph = GlyphPart(glyph_.get(), numGlyphs_, !GetEnabled() ? 1 : sunken ? 2 : 0);
  std::string caption = GetCaption();
  TCanvas m;
  m.SetFont(GetFont());
  TRect tr(0, 0, 0, 0);
  // DT_CALCRECT draws nothing and writes the size of the text into tr, which the layout below
  // uses.
  if (!caption.empty()) DrawText(&m, caption, tr, DT_CALCRECT | DT_SINGLELINE);
  int gw = glyph.isNull() ? 0 : glyph.width(), gh = glyph.isNull() ? 0 : glyph.height();
  int gap = (gw > 0 && tr.Width() > 0) ? spacing_ : 0;
  bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
  int totalW = horizontal ? gw + gap + tr.Width() : std::max(gw, tr.Width());
  int totalH = horizontal ? std::max(gh, tr.Height()) : gh + gap + tr.Height();
  // Without a caption, a 16 pixel glyph on a button 23 pixels wide starts at x 3, or at 4 when
  // sunken, as off shifts the content by one pixel.
  int x = (r.Width() - totalW) / 2 + off, y = (r.Height() - totalH) / 2 + off;
  // A negative margin, such as the default -1, keeps the content centred.
  if (margin_ >= 0 && layout_ == blGlyphLeft) x = margin_ + off;
  TPoint gp, tp;
  switch (layout_) {
    case blGlyphLeft:
      gp = {x, y + (totalH - gh) / 2};
      tp = {x + gw + gap, y + (totalH - tr.Height()) / 2};
      break;
    case blGlyphRight:
      tp = {x, y + (totalH - tr.Height()) / 2};
      gp = {x + tr.Width() + gap, y + (totalH - gh) / 2};
      break;
    case blGlyphTop:
      gp = {x + (totalW - gw) / 2, y};
      tp = {x + (totalW - tr.Width()) / 2, y + gh + gap};
      break;
    case blGlyphBottom:
      tp = {x + (totalW - tr.Width()) / 2, y};
      gp = {x + (totalW - gw) / 2, y + tr.Height() + gap};
      break;
  }
  if (!glyph.isNull()) {
    TPngImage g;
    g.SetImage(glyph);
    c->Draw(gp.X, gp.Y, &g);
  }
  if (!caption.empty()) {
    // The clear brush keeps the text from painting a background over the button face.
    c->GetBrush()->SetStyle(bsClear);
    c->SetFont(GetFont());
    c->GetFont()->SetColor(GetEnabled() ? clBtnText : clGrayText);
    TRect t = Bounds(tp.X, tp.Y, tr.Width(), tr.Height());
    DrawText(c, caption, t, DT_SINGLELINE);
  }
}
