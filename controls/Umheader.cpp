/*
 * Lays out and paints a row of column titles and turns mouse actions on an inner header control
 * into changes and events of the real sections. RedrawSection copies the active sections into the
 * inner control, whose handlers map an inner section back through its position among the active
 * ones. SetBounds and RedrawSection can call each other, and comparing old with new values keeps
 * that from going round. A finished drag is the one case where the inner order leads, and it is
 * read back from the inner texts. The inner control must exist before any layout counts, so the
 * pointer is tested where a call may come during construction or destruction.
 */
#include "controls/Umheader.h"

#include "controls/Mwallpap.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

// ========================================================== TMHeaderControl

void TMHeaderControl::DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed) {
  TCanvas* c = GetCanvas();
  TRect e = Rect;
  // The flat style has no frame, just a separator in the last pixel column that stays two pixels
  // clear of the top and bottom.
  if (GetStyle() == hsFlat) {
    c->GetPen()->SetColor(clBtnShadow);
    c->MoveTo(Rect.Right - 1, Rect.Top + 2);
    c->LineTo(Rect.Right - 1, Rect.Bottom - 2);
  } else {
    DrawEdge(c, e, Pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
  // The inherited call runs the owner's drawing, so it has to follow the frame, which would
  // otherwise be drawn over the title.
  THeaderControl::DrawSection(Section, Rect, Pressed);
}

// ================================================================= TMHeader

TMHeader::TMHeader(TComponent* Owner) : TMCustomHeader(Owner) {
  hctrl_ = new TMHeaderControl(this);
  hctrl_->SetParent(this);
  hctrl_->OnSectionResize = [this](THeaderControl* h, THeaderSection* s) { HCtrlSectionResize(h, s); };
  hctrl_->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    HCtrlMouseDown(o, b, sh, x, y);
  };
  hctrl_->OnMouseUp = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    HCtrlMouseUp(o, b, sh, x, y);
  };
  hctrl_->OnSectionDrag = [this](TObject* o, THeaderSection* f, THeaderSection* t, bool& a) {
    HCtrlSectionDrag(o, f, t, a);
  };
  hctrl_->OnSectionEndDrag = [this](TObject* o) { HCtrlSectionEndDrag(o); };
  hctrl_->OnSectionTrack = [this](THeaderControl* h, THeaderSection* s, int w, TSectionTrackState st) {
    HCtrlSectionTrack(h, s, w, st);
  };
  hctrl_->OnDrawSection = [this](THeaderControl* h, THeaderSection* s, const TRect& r, bool p) {
    HCtrlDrawSection(h, s, r, p);
  };
  hctrl_->SetParentFont(true);
  // The font's own change handler is kept and called first by HCtrlFontChange; replacing it
  // outright would cut the control off from its font. The swap follows SetParentFont, so that
  // change doesn't yet reach the new handler.
  savedFontChange_ = hctrl_->GetFont()->OnChange;
  hctrl_->GetFont()->OnChange = [this](TObject* sender) { HCtrlFontChange(sender); };
  // The inner control isn't aligned, because SetBounds moves it to the left by hand when the
  // titles scroll.
  hctrl_->SetAlign(alNone);
  SetAlign(alTop);
  // C++ doesn't call this hook by itself. It stands last because it lays out the inner control,
  // which must be complete by then.
  AfterConstruction();
}

TMHeader::~TMHeader() {
  BeforeDestruction();
  // This signs the header off from the wallpaper, which holds a callback into this object.
  SetWallpaper(nullptr);
  // The handlers capture this, so they are removed before the inner control goes; events raised
  // while it is torn down then find nothing to call.
  hctrl_->GetFont()->OnChange = nullptr;
  hctrl_->OnSectionResize = nullptr;
  hctrl_->OnMouseDown = nullptr;
  hctrl_->OnMouseUp = nullptr;
  hctrl_->OnSectionDrag = nullptr;
  hctrl_->OnSectionEndDrag = nullptr;
  hctrl_->OnSectionTrack = nullptr;
  hctrl_->OnDrawSection = nullptr;
  TMHeaderControl* h = hctrl_;
  // The pointer is cleared before the delete, so a layout or redraw started by the removal sees
  // null and leaves the inner control alone.
  hctrl_ = nullptr;
  delete h;
}

void TMHeader::AfterConstruction() {
  TMCustomHeader::AfterConstruction();
  // While the base class was being built, its calls couldn't reach this class's SetBounds.
  // Applying the present bounds once more sets the automatic height and places the inner control.
  ReapplyBounds();
}

// ---------------------------------------------------------------- wallpaper

void TMHeader::SetWallpaper(TMWallpaper* Value) {
  // Setting the same wallpaper again must not register the header twice. On a real change the old
  // one is signed off before the new one is stored.
  if (Value == wallpaper_) return;
  if (wallpaper_) wallpaper_->UnregisterControl(this);
  wallpaper_ = Value;
  if (wallpaper_) wallpaper_->RegisterControl(this, [this](TMWallpaper* w) { WallpaperDetach(w); });
}

void TMHeader::WallpaperDetach(TMWallpaper* Wallpaper) {
  // The current wallpaper is dropped through the setter, which also signs off. Any other one is
  // just signed off, and the current one stays.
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
    // The height asked for gives way to the text height plus 4, so a text of 13 pixels gives 17.
    AHeight = measure.TextHeight("Wg") + 4;
  }
  TMCustomHeader* g = GetHeader();
  // A header without alignment that shares its parent with a linked header takes its place and
  // width from that header, and the caller's values are ignored. A begin position of 12 in a
  // header at 100 gives a left edge of 112.
  if (HandleAllocated() && GetAlign() == alNone && g && GetParent() && GetParent() == g->GetParent()) {
    ALeft = g->GetBeginPos() + g->GetLeft();
    AWidth = g->GetFullSize();
  }
  // This has to be worked out before the base class stores the new position. A wallpaper laid out
  // by form position shows another piece of itself after a move, even when the size is the same.
  bool repaint = (ALeft != GetLeft() || ATop != GetTop()) && wallpaper_ && wallpaper_->GetFormPosition();
  TMCustomHeader::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (hctrl_) {
    // The inner control starts at the first section's position and still ends at the header's
    // right edge: at -40 in a header 300 wide, it becomes 340 wide.
    int p = GetSectionPositions(0);
    hctrl_->SetBounds(p, 0, GetWidth() - p, GetHeight());
  }
  // Bounds applied again without change don't report a section change, which ends the round
  // through RedrawSection and ReapplyBounds.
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
  // The settings of the whole control are looked at in a full pass. Each value is compared first,
  // so an unchanged one doesn't set off more work in the inner control.
  if (Index < 0) {
    THeaderStyle style = GetFlat() ? hsFlat : hsButtons;
    if (hctrl_->GetStyle() != style) hctrl_->SetStyle(style);
    if (hctrl_->GetDragReorder() != GetDragReorder()) hctrl_->SetDragReorder(GetDragReorder());
    if (hctrl_->GetFullDrag() != GetFullDrag()) hctrl_->SetFullDrag(GetFullDrag());
  }
  THeaderSections* inner = hctrl_->GetSections();
  const int active = GetActiveSectionCount();
  // A different number of active sections means that the inner ones no longer match by position,
  // so they are built anew. Index becomes -1 because the new ones need their widths and limits
  // too, even if one section was asked for.
  if (inner->GetCount() != active) {
    inner->BeginUpdate();
    try {
      inner->Clear();
      for (int n = 0; n < active; ++n) {
        THeaderSection* h = inner->Add();
        h->SetStyle(hsOwnerDraw);
        h->SetText(IntToStr(GetActiveSectionIndexes(n)));
      }
    } catch (...) {
      inner->EndUpdate();
      throw;
    }
    inner->EndUpdate();
    Index = -1;
  }
  TMSections* sections = GetSections();
  int n = 0;
  for (int i = 0; i < sections->GetCount() && n < inner->GetCount(); ++i) {
    TMSection* s = sections->GetSections(i);
    if (!s->GetActive()) continue;
    // n counts active sections while i runs through the collection. With sections 0 and 2 active
    // and 1 not, the inner sections 0 and 1 stand for 0 and 2. The step must come before the test
    // of Index, or a single update would hit the wrong inner section.
    THeaderSection* h = inner->GetItem(n++);
    if (Index >= 0 && i != Index) continue;
    if (h->GetAllowClick() != s->GetAllowClick()) h->SetAllowClick(s->GetAllowClick());
    // An update of one section goes no further than its click setting; texts, limits and widths
    // are left to a full pass.
    if (Index >= 0) continue;
    if (h->GetStyle() != hsOwnerDraw) h->SetStyle(hsOwnerDraw);
    if (h->GetText() != IntToStr(i)) h->SetText(IntToStr(i));
    if (h->GetAutoSize()) h->SetAutoSize(false);
    const int real = s->GetRealSize();
    // The upper limit is raised before the lower one is set and lowered after it, so the two don't
    // cross on the way. Going from 10 to 50 over to 60 to 200, a lower limit of 60 set first would
    // exceed the old 50.
    if (h->GetMaxWidth() < s->GetMaxSize()) h->SetMaxWidth(s->GetMaxSize());
    // A section may really be narrower than its minimum, and the lower limit gives way to that: a
    // real size of 0 with a minimum of 20 sets 0, so the width below can be taken as it is.
    if (h->GetMinWidth() != std::min(real, s->GetMinSize())) h->SetMinWidth(std::min(real, s->GetMinSize()));
    if (h->GetMaxWidth() != s->GetMaxSize()) h->SetMaxWidth(s->GetMaxSize());
    if (h->GetWidth() != real) h->SetWidth(real);
  }
  if (Index < 0) ReapplyBounds();
  hctrl_->Invalidate();
}

// -------------------------------------------------------------------- drawing

TMSection* TMHeader::SectionOfInner(const THeaderSection* Inner) const {
  // The inner position is looked up among the active sections to get the collection index. A null
  // section or a position without a match ends as null, which the handlers test for.
  int i = Inner ? GetActiveSectionIndexes(Inner->GetIndex()) : -1;
  return i < 0 ? nullptr : GetSections()->GetSections(i);
}

void TMHeader::HCtrlDrawSection(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect,
                                bool Pressed) {
  TMSection* s = SectionOfInner(Section);
  if (!s) return;
  TCanvas* canvas = HeaderControl->GetCanvas();
  canvas->SetFont(HeaderControl->GetFont());
  if (!s->GetOwnerDraw()) DefaultDrawSection(canvas, s, Rect, Pressed);
  // The event is raised for both kinds of section: it does the whole drawing in an owner-drawn one
  // and adds to the finished title in the others.
  if (OnDrawSection) OnDrawSection(this, s, canvas, Rect, Pressed);
}

void TMHeader::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  TCanvas measure;
  // The measuring uses the inner control's font, as the drawing does, so the reported widths match
  // what is shown.
  measure.SetFont(hctrl_ ? hctrl_->GetFont() : GetFont());
  TCustomImageList* images = GetImages();
  for (int i = 0; i < GetActiveSectionCount(); ++i) {
    TMSection* s = GetActiveSections(i);
    if (s->GetOwnerDraw() || s->GetTitle().empty()) continue;
    int extra = 0;
    // An image counts with its gap of 3 pixels. A title of 60 with one image of 16 needs 79, which
    // is too much for a section of 80, where 76 are left.
    if (images && s->GetFirstImageIndex() >= 0) extra += images->GetWidth() + 3;
    if (images && s->GetSecondImageIndex() >= 0) extra += images->GetWidth() + 3;
    // DefaultDrawSection leaves two pixels on either side.
    TCaptionBox b{s->GetTitle(), measure.TextWidth(s->GetTitle()) + extra, std::max(s->GetRealSize() - 4, 0)};
    b.Scrolls = true;
    Boxes.push_back(b);
  }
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
  // The title gives way first, pixel by pixel, and the images follow once it is gone. With room
  // for 56, an image share of 19 and a title of 50, the title is cut to 37; with room for 10 the
  // title vanishes and the image share shrinks to 10.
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
  // The position comes from the sizes after cutting. For a section of 60 with 30 pixels of
  // content, x0 is 3 at the left, 27 at the right and 15 in the centre.
  int x0 = 3;
  if (S->GetTitleAlignment() == maRightBottom) x0 = w - (g1 + t + g2 + 3);
  if (S->GetTitleAlignment() == maCenter) x0 = (w - (g1 + t + g2)) / 2;
  const int textTop = (Rect.Height() - th) / 2;
  const int imageTop = (Rect.Height() - ih) / 2;

  TRect r = Rect;
  // A pressed title moves by one pixel, and its background and images with it.
  if (Pressed) r.Offset(1, 1);
  TRect inner = r;
  inner.Inflate(-1, -1);
  // The canvas uses the inner control's coordinates, while DoPaintBackground wants the header's.
  // Without this shift a wallpaper would jump as soon as the titles scroll.
  const TPoint shift(GetHeaderControl()->GetLeft(), GetHeaderControl()->GetTop());
  DoPaintBackground(Canvas, inner, TPoint(inner.Left + shift.X, inner.Top + shift.Y), clBtnFace);

  auto drawImage = [&](const TRect& place, int index) {
    TRect clip;
    if (!IntersectRect(clip, place, r) || !images || index >= images->GetCount()) return;
    // The image is put together in a bitmap as large as its visible piece, over its own
    // background. It is centred there, so a cut image loses both sides alike: 16 pixels in a piece
    // of 10 start at -3.
    TBitmap bmp(clip.Width(), clip.Height());
    DoPaintBackground(bmp.GetCanvas(), ::Rect(0, 0, clip.Width(), clip.Height()),
                      TPoint(clip.Left + shift.X, clip.Top + shift.Y), clBtnFace);
    images->Draw(bmp.GetCanvas(), (clip.Width() - images->GetWidth()) / 2, (clip.Height() - images->GetHeight()) / 2,
                 index, true);
    Canvas->Draw(clip.Left, clip.Top, &bmp);
  };
  // The share g1 includes the gap, which goes first when space is short: a share of 18 still shows
  // all 16 pixels, one of 12 shows 12.
  if (i1) drawImage(Bounds(r.Left + x0, r.Top + imageTop, std::min(i1, g1), ih), S->GetFirstImageIndex());
  TRect text;
  // t is the width left after cutting, so the rectangle clips the title there. The clear brush
  // keeps the background behind it.
  if (IntersectRect(text, Bounds(r.Left + x0 + g1, r.Top + textTop, t, th), r)) {
    Canvas->GetBrush()->SetStyle(bsClear);
    Canvas->TextRect(text, r.Left + x0 + g1, r.Top + textTop, S->GetTitle());
  }
  if (i2) {
    // The second image is set against the right end of its share, which puts the gap between it
    // and the title.
    const int right = r.Left + x0 + g1 + t + g2;
    const int width = std::min(g2, i2);
    drawImage(::Rect(right - width, r.Top + imageTop, right, r.Top + imageTop + ih), S->GetSecondImageIndex());
  }
}

// ------------------------------------------------------------------- clicks

void TMHeader::HCtrlMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbMiddle && GetFocusControl()) GetFocusControl()->SetFocus();
  // HCtrlMouseUp compares the release with this point to tell a click from a drag.
  pressX_ = X;
  pressY_ = Y;
}

void TMHeader::HCtrlMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!OnSectionClick) return;
  // A click must end inside the title, two pixels clear of the top and bottom, and within 3 pixels
  // of the press in height. Sideways movement is free as long as it stays in the same section.
  if (Y < 2 || Y > hctrl_->GetHeight() - 2 || std::abs(Y - pressY_) > 3) return;
  // The mouse position belongs to the inner control and is moved into the header's coordinates,
  // which differ when the titles are scrolled.
  TMSection* pressed = PositionToSection(pressX_ + hctrl_->GetLeft());
  TMSection* released = PositionToSection(X + hctrl_->GetLeft());
  if (pressed && pressed == released) OnSectionClick(this, pressed, Button, Shift);
}

// --------------------------------------------------- resizing and reordering

void TMHeader::HCtrlSectionResize(THeaderControl*, THeaderSection* Section) {
  int i = Section ? GetActiveSectionIndexes(Section->GetIndex()) : -1;
  if (i < 0) return;
  DoSectionResize(i, Section->GetWidth());
}

void TMHeader::HCtrlSectionTrack(THeaderControl*, THeaderSection* Section, int Width, TSectionTrackState State) {
  TMSection* s = SectionOfInner(Section);
  if (OnSectionTrack && s) OnSectionTrack(this, s, Width, State);
}

void TMHeader::HCtrlSectionDrag(TObject*, THeaderSection* FromSection, THeaderSection* ToSection, bool& AllowDrag) {
  TMSection* from = SectionOfInner(FromSection);
  TMSection* to = SectionOfInner(ToSection);
  // Without a handler AllowDrag keeps the value the inner control gave it.
  if (OnSectionDrag && from && to) OnSectionDrag(this, from, to, AllowDrag);
}

void TMHeader::HCtrlSectionEndDrag(TObject*) {
  TMSections* sections = GetSections();
  THeaderSections* innerSections = hctrl_->GetSections();
  // One title was moved: the inner order is the active order with one
  // section taken out and put in again elsewhere. Find it by the first and
  // the last place where the orders differ and move it the same way.
  std::vector<int> inner, active;
  // The position of an inner section can't be used here, as the drag has changed it. The text
  // still names the collection index; anything that isn't a number becomes -1 and matches no
  // section.
  for (int n = 0; n < innerSections->GetCount(); ++n)
    inner.push_back(StrToIntDef(Trim(innerSections->GetItem(n)->GetText()), -1));
  for (int i = 0; i < sections->GetCount(); ++i)
    if (sections->GetSections(i)->GetActive()) active.push_back(i);
  sections->BeginUpdate();
  try {
    if (inner.size() == active.size()) {
      // With active 0, 1, 2, 3 and inner 1, 2, 0, 3 the orders differ from place 0 to 2. The last
      // of these holds section 0, so it moved right and gets index 2. With inner 2, 0, 1, 3
      // section 2 moved left and gets index 0. If nothing moved, a passes b and no index is set.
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
  // The event comes after the update is closed, so a handler sees the sections in their new order.
  // It is raised even if the title was dropped where it had been.
  if (OnSectionEndDrag) OnSectionEndDrag(this);
}
