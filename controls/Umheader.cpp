#include "controls/Umheader.h"

#include "controls/Mwallpap.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <algorithm>

namespace {
// How far from a divider the mouse takes it, and how far a title moves
// before a press becomes a drag.
constexpr int kDividerReach = 3;
constexpr int kDragStart = 4;
}  // namespace

// ========================================================== TMHeaderControl

TMHeaderControl::TMHeaderControl(TComponent* Owner) : TCustomControl(Owner) {}

void TMHeaderControl::AddSection(const TMHeaderControlSection& Section) {
  sections_.push_back(Section);
  Invalidate();
}

void TMHeaderControl::ClearSections() {
  sections_.clear();
  tracking_ = pressed_ = -1;
  dragging_ = false;
  Invalidate();
}

void TMHeaderControl::SetFlat(bool Value) {
  if (Value == flat_) return;
  flat_ = Value;
  Invalidate();
}

TRect TMHeaderControl::SectionRect(int Index) const {
  int x = 0;
  for (int i = 0; i < Index && i < GetSectionCount(); ++i) x += sections_[i].Width;
  int w = Index >= 0 && Index < GetSectionCount() ? sections_[Index].Width : 0;
  return Rect(x, 0, x + w, GetHeight());
}

int TMHeaderControl::SectionAt(int X) const {
  int x = 0;
  for (int i = 0; i < GetSectionCount(); ++i) {
    if (X >= x && X < x + sections_[i].Width) return i;
    x += sections_[i].Width;
  }
  return -1;
}

int TMHeaderControl::DividerAt(int X) const {
  // The last divider within reach wins, so a section dragged to width 0 can be widened again.
  int found = -1;
  int x = 0;
  for (int i = 0; i < GetSectionCount(); ++i) {
    x += sections_[i].Width;
    if (X >= x - kDividerReach && X < x + kDividerReach) found = i;
  }
  return found;
}

int TMHeaderControl::TrackWidth(int X) const {
  const TMHeaderControlSection& s = sections_[tracking_];
  int w = X - SectionRect(tracking_).Left - trackOffset_;
  return std::clamp(w, std::min(s.MinWidth, s.MaxWidth), s.MaxWidth);
}

void TMHeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  int d = DividerAt(X);
  if (d >= 0) {
    tracking_ = d;
    trackOffset_ = X - SectionRect(d).Right;
    trackWidth_ = sections_[d].Width;
    if (OnSectionTrack) OnSectionTrack(this, d, trackWidth_, tsTrackBegin);
    return;
  }
  pressed_ = SectionAt(X);
  pressX_ = X;
  dragging_ = false;
  pressedLook_ = pressed_ >= 0 && sections_[pressed_].AllowClick;
  if (pressedLook_) Invalidate();
}

void TMHeaderControl::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (tracking_ >= 0 && tracking_ < GetSectionCount()) {
    trackWidth_ = TrackWidth(X);
    if (fullDrag_) sections_[tracking_].Width = trackWidth_;
    if (OnSectionTrack) OnSectionTrack(this, tracking_, trackWidth_, tsTrackMove);
    Invalidate();
    return;
  }
  if (pressed_ < 0) return;
  if (dragReorder_ && !dragging_ && std::abs(X - pressX_) >= kDragStart) {
    dragging_ = true;
    pressedLook_ = false;
    Invalidate();
  }
  bool over = SectionAt(X) == pressed_ && Y >= 0 && Y < GetHeight();
  bool look = !dragging_ && over && sections_[pressed_].AllowClick;
  if (look != pressedLook_) {
    pressedLook_ = look;
    Invalidate();
  }
}

void TMHeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (tracking_ >= 0 && tracking_ < GetSectionCount() && Button == mbLeft) {
    int section = tracking_;
    int width = TrackWidth(X);
    tracking_ = -1;
    sections_[section].Width = width;
    if (OnSectionTrack) OnSectionTrack(this, section, width, tsTrackEnd);
    Invalidate();
    if (OnSectionResize) OnSectionResize(this, section);
  } else if (dragging_ && pressed_ >= 0 && Button == mbLeft) {
    int from = pressed_;
    int to = SectionAt(X);
    if (to < 0) to = X < 0 ? 0 : GetSectionCount() - 1;
    pressed_ = -1;
    dragging_ = false;
    if (to != from) {
      bool allow = true;
      if (OnSectionDrag) OnSectionDrag(this, from, to, allow);
      if (allow) {
        TMHeaderControlSection moved = sections_[from];
        sections_.erase(sections_.begin() + from);
        sections_.insert(sections_.begin() + to, moved);
        Invalidate();
        if (OnSectionEndDrag) OnSectionEndDrag(this);
      }
    }
    Invalidate();
  }
  if (Button == mbLeft) {
    tracking_ = -1;
    pressed_ = -1;
    dragging_ = false;
    if (pressedLook_) {
      pressedLook_ = false;
      Invalidate();
    }
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TMHeaderControl::Paint() {
  TCanvas* c = GetCanvas();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(clBtnFace);
  int right = 0;
  for (int i = 0; i < GetSectionCount(); ++i) right += sections_[i].Width;
  if (right < GetWidth()) c->FillRect(Rect(right, 0, GetWidth(), GetHeight()));
  for (int i = 0; i < GetSectionCount(); ++i) {
    TRect r = SectionRect(i);
    if (r.Right <= 0 || r.Left >= GetWidth() || r.Width() <= 0) continue;
    bool pressed = pressedLook_ && i == pressed_;
    const TMHeaderControlSection& s = sections_[i];
    if (s.OwnerDraw) {
      if (OnDrawSection) OnDrawSection(this, i, r, pressed);
    } else {
      c->GetBrush()->SetStyle(bsSolid);
      c->GetBrush()->SetColor(clBtnFace);
      c->FillRect(r);
      c->GetBrush()->SetStyle(bsClear);
      c->TextRect(r, r.Left + 3 + (pressed ? 1 : 0), r.Top + 2 + (pressed ? 1 : 0), s.Text);
    }
    TRect e = r;
    if (flat_) {
      c->GetPen()->SetColor(clBtnShadow);
      c->MoveTo(r.Right - 1, r.Top + 2);
      c->LineTo(r.Right - 1, r.Bottom - 2);
    } else {
      DrawEdge(c, e, pressed ? BDR_SUNKENOUTER : EDGE_RAISED, BF_RECT);
    }
  }
  if (tracking_ >= 0 && !fullDrag_) {
    int x = SectionRect(tracking_).Left + trackWidth_;
    c->GetPen()->SetColor(clBtnText);
    c->MoveTo(x, 0);
    c->LineTo(x, GetHeight());
  }
}

// ================================================================= TMHeader

TMHeader::TMHeader(TComponent* Owner) : TMCustomHeader(Owner) {
  hctrl_ = new TMHeaderControl(this);
  hctrl_->SetParent(this);
  hctrl_->OnSectionResize = [this](TMHeaderControl* h, int s) { HCtrlSectionResize(h, s); };
  hctrl_->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    HCtrlMouseDown(o, b, sh, x, y);
  };
  hctrl_->OnMouseUp = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    HCtrlMouseUp(o, b, sh, x, y);
  };
  hctrl_->OnSectionDrag = [this](TMHeaderControl* h, int f, int t, bool& a) { HCtrlSectionDrag(h, f, t, a); };
  hctrl_->OnSectionEndDrag = [this](TMHeaderControl* h) { HCtrlSectionEndDrag(h); };
  hctrl_->OnSectionTrack = [this](TMHeaderControl* h, int s, int w, TSectionTrackState st) {
    HCtrlSectionTrack(h, s, w, st);
  };
  hctrl_->OnDrawSection = [this](TMHeaderControl* h, int s, const TRect& r, bool p) { HCtrlDrawSection(h, s, r, p); };
  hctrl_->SetParentFont(true);
  savedFontChange_ = hctrl_->GetFont()->OnChange;
  hctrl_->GetFont()->OnChange = [this](TObject* sender) { HCtrlFontChange(sender); };
  hctrl_->SetAlign(alNone);
  SetAlign(alTop);
  AfterConstruction();
}

TMHeader::~TMHeader() {
  BeforeDestruction();
  SetWallpaper(nullptr);
  hctrl_->GetFont()->OnChange = nullptr;
  hctrl_->OnSectionResize = nullptr;
  hctrl_->OnMouseDown = nullptr;
  hctrl_->OnMouseUp = nullptr;
  hctrl_->OnSectionDrag = nullptr;
  hctrl_->OnSectionEndDrag = nullptr;
  hctrl_->OnSectionTrack = nullptr;
  hctrl_->OnDrawSection = nullptr;
  TMHeaderControl* h = hctrl_;
  hctrl_ = nullptr;
  delete h;
}

void TMHeader::AfterConstruction() {
  TMCustomHeader::AfterConstruction();
  ReapplyBounds();
}

// ---------------------------------------------------------------- wallpaper

void TMHeader::SetWallpaper(TMWallpaper* Value) {
  if (Value == wallpaper_) return;
  if (wallpaper_) wallpaper_->UnregisterControl(this);
  wallpaper_ = Value;
  if (wallpaper_) wallpaper_->RegisterControl(this, [this](TMWallpaper* w) { WallpaperDetach(w); });
}

void TMHeader::WallpaperDetach(TMWallpaper* Wallpaper) {
  if (Wallpaper == wallpaper_)
    SetWallpaper(nullptr);
  else if (Wallpaper)
    Wallpaper->UnregisterControl(this);
}

void TMHeader::DoPaintBackground(TCanvas* Canvas, const TRect& R, const TPoint& Point, TColor Color) {
  Canvas->GetBrush()->SetStyle(bsSolid);
  Canvas->GetBrush()->SetColor(Color);
  if (wallpaper_)
    wallpaper_->PaintControlBackground(this, Canvas, R, Point, Color);
  else
    Canvas->FillRect(R);
}

// ------------------------------------------------------------------- layout

void TMHeader::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const int oldLeft = GetLeft(), oldWidth = GetWidth();
  if (GetAutoHeight()) {
    TCanvas measure;
    measure.SetFont(GetFont());
    AHeight = measure.TextHeight("Wg") + 4;
  }
  TMCustomHeader* g = GetHeader();
  if (HandleAllocated() && GetAlign() == alNone && g && GetParent() && GetParent() == g->GetParent()) {
    ALeft = g->GetBeginPos() + g->GetLeft();
    AWidth = g->GetFullSize();
  }
  bool repaint = (ALeft != GetLeft() || ATop != GetTop()) && wallpaper_ && wallpaper_->GetFormPosition();
  TMCustomHeader::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (hctrl_) {
    int p = GetSectionPositions(0);
    hctrl_->SetBounds(p, 0, GetWidth() - p, GetHeight());
  }
  if (GetLeft() != oldLeft || GetWidth() != oldWidth) SectionChanged(-1);
  if (repaint && hctrl_) hctrl_->Invalidate();
}

void TMHeader::HCtrlFontChange(TObject* Sender) {
  if (savedFontChange_) savedFontChange_(Sender);
  ReapplyBounds();
}

// --------------------------------------------------- keeping the inner control

void TMHeader::RedrawSection(int Index) {
  if (!hctrl_) return;
  if (Index < 0) {
    if (hctrl_->GetFlat() != GetFlat()) hctrl_->SetFlat(GetFlat());
    if (hctrl_->GetDragReorder() != GetDragReorder()) hctrl_->SetDragReorder(GetDragReorder());
    if (hctrl_->GetFullDrag() != GetFullDrag()) hctrl_->SetFullDrag(GetFullDrag());
  }
  const int active = GetActiveSectionCount();
  if (hctrl_->GetSectionCount() != active) {
    hctrl_->ClearSections();
    for (int n = 0; n < active; ++n) {
      TMHeaderControlSection s;
      s.OwnerDraw = true;
      s.Text = IntToStr(GetActiveSectionIndexes(n));
      hctrl_->AddSection(s);
    }
    Index = -1;
  }
  TMSections* sections = GetSections();
  int n = 0;
  for (int i = 0; i < sections->GetCount() && n < hctrl_->GetSectionCount(); ++i) {
    TMSection* s = sections->GetSections(i);
    if (!s->GetActive()) continue;
    TMHeaderControlSection& h = hctrl_->GetSection(n++);
    if (Index >= 0 && i != Index) continue;
    if (h.AllowClick != s->GetAllowClick()) h.AllowClick = s->GetAllowClick();
    if (Index >= 0) continue;
    if (!h.OwnerDraw) h.OwnerDraw = true;
    if (h.Text != IntToStr(i)) h.Text = IntToStr(i);
    h.AutoSize = false;
    const int real = s->GetRealSize();
    if (h.MaxWidth < s->GetMaxSize()) h.MaxWidth = s->GetMaxSize();
    h.MinWidth = std::min(real, s->GetMinSize());
    h.MaxWidth = s->GetMaxSize();
    h.Width = real;
  }
  if (Index < 0) ReapplyBounds();
  hctrl_->Invalidate();
}

// -------------------------------------------------------------------- drawing

TMSection* TMHeader::SectionOfInner(int n) const {
  int i = GetActiveSectionIndexes(n);
  return i < 0 ? nullptr : GetSections()->GetSections(i);
}

void TMHeader::HCtrlDrawSection(TMHeaderControl* HeaderControl, int Section, const TRect& Rect, bool Pressed) {
  TMSection* s = SectionOfInner(Section);
  if (!s) return;
  TCanvas* canvas = HeaderControl->GetCanvas();
  canvas->SetFont(HeaderControl->GetFont());
  if (!s->GetOwnerDraw()) DefaultDrawSection(canvas, s, Rect, Pressed);
  if (OnDrawSection) OnDrawSection(this, s, canvas, Rect, Pressed);
}

void TMHeader::DefaultDrawSection(TCanvas* Canvas, TMSection* S, const TRect& Rect, bool Pressed) {
  const int w = S->GetRealSize();
  const int room = std::max(w - 4, 0);
  int t = Canvas->TextWidth(S->GetTitle());
  const int th = Canvas->TextHeight("Wg");
  TCustomImageList* images = GetImages();
  const int ih = images ? images->GetHeight() : 0;
  const int i1 = images && S->GetFirstImageIndex() >= 0 ? images->GetWidth() : 0;
  const int i2 = images && S->GetSecondImageIndex() >= 0 ? images->GetWidth() : 0;
  int g1 = i1 ? i1 + 3 : 0;
  int g2 = i2 ? i2 + 3 : 0;
  while (g1 + t + g2 > room) {
    if (t > 0) {
      --t;
    } else if (g1 == 0 && g2 == 0) {
      break;
    } else {
      if (g1) --g1;
      if (g2) --g2;
    }
  }
  int x0 = 3;
  if (S->GetTitleAlignment() == maRightBottom) x0 = w - (g1 + t + g2 + 3);
  if (S->GetTitleAlignment() == maCenter) x0 = (w - (g1 + t + g2)) / 2;
  const int textTop = (Rect.Height() - th) / 2;
  const int imageTop = (Rect.Height() - ih) / 2;

  TRect r = Rect;
  if (Pressed) r.Offset(1, 1);
  TRect inner = r;
  inner.Inflate(-1, -1);
  const TPoint shift(GetHeaderControl()->GetLeft(), GetHeaderControl()->GetTop());
  DoPaintBackground(Canvas, inner, TPoint(inner.Left + shift.X, inner.Top + shift.Y), clBtnFace);

  auto drawImage = [&](const TRect& place, int index) {
    TRect clip;
    if (!IntersectRect(clip, place, r) || !images || index >= images->GetCount()) return;
    TBitmap bmp(clip.Width(), clip.Height());
    DoPaintBackground(bmp.GetCanvas(), ::Rect(0, 0, clip.Width(), clip.Height()),
                      TPoint(clip.Left + shift.X, clip.Top + shift.Y), clBtnFace);
    images->Draw(bmp.GetCanvas(), (clip.Width() - images->GetWidth()) / 2, (clip.Height() - images->GetHeight()) / 2,
                 index, true);
    Canvas->Draw(clip.Left, clip.Top, &bmp);
  };
  if (i1) drawImage(Bounds(r.Left + x0, r.Top + imageTop, std::min(i1, g1), ih), S->GetFirstImageIndex());
  TRect text;
  if (IntersectRect(text, Bounds(r.Left + x0 + g1, r.Top + textTop, t, th), r)) {
    Canvas->GetBrush()->SetStyle(bsClear);
    Canvas->TextRect(text, r.Left + x0 + g1, r.Top + textTop, S->GetTitle());
  }
  if (i2) {
    const int right = r.Left + x0 + g1 + t + g2;
    const int width = std::min(g2, i2);
    drawImage(::Rect(right - width, r.Top + imageTop, right, r.Top + imageTop + ih), S->GetSecondImageIndex());
  }
}

// ------------------------------------------------------------------- clicks

void TMHeader::HCtrlMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbMiddle && GetFocusControl()) GetFocusControl()->SetFocus();
  pressX_ = X;
  pressY_ = Y;
}

void TMHeader::HCtrlMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!OnSectionClick) return;
  if (Y < 2 || Y > hctrl_->GetHeight() - 2 || std::abs(Y - pressY_) > 3) return;
  TMSection* pressed = PositionToSection(pressX_ + hctrl_->GetLeft());
  TMSection* released = PositionToSection(X + hctrl_->GetLeft());
  if (pressed && pressed == released) OnSectionClick(this, pressed, Button, Shift);
}

// --------------------------------------------------- resizing and reordering

void TMHeader::HCtrlSectionResize(TMHeaderControl* HeaderControl, int Section) {
  int i = GetActiveSectionIndexes(Section);
  if (i < 0) return;
  DoSectionResize(i, HeaderControl->GetSection(Section).Width);
}

void TMHeader::HCtrlSectionTrack(TMHeaderControl*, int Section, int Width, TSectionTrackState State) {
  TMSection* s = SectionOfInner(Section);
  if (OnSectionTrack && s) OnSectionTrack(this, s, Width, State);
}

void TMHeader::HCtrlSectionDrag(TMHeaderControl*, int FromSection, int ToSection, bool& AllowDrag) {
  TMSection* from = SectionOfInner(FromSection);
  TMSection* to = SectionOfInner(ToSection);
  if (OnSectionDrag && from && to) OnSectionDrag(this, from, to, AllowDrag);
}

void TMHeader::HCtrlSectionEndDrag(TMHeaderControl* HeaderControl) {
  TMSections* sections = GetSections();
  // One title was moved: the inner order is the active order with one
  // section taken out and put in again elsewhere. Find it by the first and
  // the last place where the orders differ and move it the same way.
  std::vector<int> inner, active;
  for (int n = 0; n < HeaderControl->GetSectionCount(); ++n)
    inner.push_back(StrToIntDef(Trim(HeaderControl->GetSection(n).Text), -1));
  for (int i = 0; i < sections->GetCount(); ++i)
    if (sections->GetSections(i)->GetActive()) active.push_back(i);
  sections->BeginUpdate();
  try {
    if (inner.size() == active.size()) {
      int a = 0, b = static_cast<int>(inner.size()) - 1;
      while (a <= b && inner[a] == active[a]) ++a;
      while (b >= a && inner[b] == active[b]) --b;
      if (a < b && inner[a] == active[b])
        sections->GetSections(active[b])->SetIndex(active[a]);
      else if (a < b && inner[b] == active[a])
        sections->GetSections(active[a])->SetIndex(active[b]);
    }
  } catch (...) {
    sections->EndUpdate();
    throw;
  }
  sections->EndUpdate();
  if (OnSectionEndDrag) OnSectionEndDrag(this);
}
