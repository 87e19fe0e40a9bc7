/*
 * Lays the sections out side by side from X 0, paints them, and turns mouse input into title
 * clicks, divider tracking and reordering. Section changes arrive through THeaderSections::Update
 * in SectionsChanged, which shares out the auto-size width and repaints. A gesture lives in mouse_
 * and mouseSection_: MouseDown starts it, MouseMove updates it, and MouseUp clears it and then
 * commits the result. Painting reads the same state, so a tracked width or a drop mark shows
 * before any section has been altered.
 */
#include "vcl/ui/HeaderCtrl.h"

#include "vcl/core/ComponentRef.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/ImgList.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {
// Pixels either side of a divider that grab it.
constexpr int kDividerZone = 3;
// Pixels the mouse moves before a pressed title starts a drag.
constexpr int kDragStart = 5;
}  // namespace

// ---------------------------------------------------------------- THeaderSection

THeaderSection::THeaderSection(TCollection* collection) : TCollectionItem(collection) {}

// Null when the item sits in no collection or in one of another kind.
THeaderControl* THeaderSection::GetHeaderControl() const {
  auto* s = dynamic_cast<THeaderSections*>(GetCollection());
  return s ? s->GetHeaderControl() : nullptr;
}

int THeaderSection::GetWidth() const { return width_; }

void THeaderSection::SetWidth(int v) {
  if (SetChanged(width_, std::clamp(v, minWidth_, maxWidth_))) Changed(true);
}

// The limits keep 0 <= minWidth_ <= maxWidth_ <= 10000, which std::clamp needs: its lower bound
// must not exceed its upper one.
void THeaderSection::SetMinWidth(int v) {
  v = std::clamp(v, 0, maxWidth_);
  minWidth_ = v;
  int w = width_;
  // No clamped width can be -1, so SetWidth finds a difference and reports the change even if the
  // width ends up the same. With width 50, a new minimum of 80 gives 80, while a minimum of 20
  // gives 50 again.
  width_ = -1;
  SetWidth(w);
}

void THeaderSection::SetMaxWidth(int v) {
  v = std::clamp(v, minWidth_, 10000);
  maxWidth_ = v;
  int w = width_;
  width_ = -1;
  SetWidth(w);
}

// Adds up the stored widths of the sections before this one: with widths 50, 30 and 40 the third
// starts at 80. A width still being tracked is not counted; SectionRect handles that.
int THeaderSection::GetLeft() const {
  TCollection* c = GetCollection();
  if (!c) return 0;
  int x = 0;
  for (int i = 0; i < GetIndex(); ++i) x += static_cast<THeaderSection*>(c->GetItem(i))->GetWidth();
  return x;
}

std::string THeaderSection::GetDisplayName() const { return text_.empty() ? TCollectionItem::GetDisplayName() : text_; }

void THeaderSection::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const THeaderSection*>(source);
  if (!s) {
    TCollectionItem::Assign(source);
    return;
  }
  // The fields are copied directly because the setters would clamp the new values against this
  // section's old limits. One Changed at the end then covers them all.
  text_ = s->text_;
  minWidth_ = s->minWidth_;
  maxWidth_ = s->maxWidth_;
  width_ = s->width_;
  style_ = s->style_;
  alignment_ = s->alignment_;
  allowClick_ = s->allowClick_;
  autoSize_ = s->autoSize_;
  imageIndex_ = s->imageIndex_;
  Changed(true);
}

// ---------------------------------------------------------------- THeaderSections

void THeaderSections::Update(TCollectionItem* item) {
  (void)item;
  // The item is ignored because a change in one section can move those after it and alter the
  // share of the auto-sized ones.
  if (owner_) owner_->SectionsChanged();
}

// ---------------------------------------------------------------- THeaderControl

THeaderControl::THeaderControl(TComponent* AOwner)
    : TCustomControl(AOwner), sections_(std::make_unique<THeaderSections>(this)) {
  ControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  SetBounds(0, 0, 250, 17);
  SetAlign(alTop);
}

THeaderControl::~THeaderControl() {
  // The image list is not owned and may outlive the control, so it must not keep a notification to
  // a destroyed object.
  if (images_) images_->RemoveFreeNotification(this);
  // The sections go while the other members are still alive. unique_ptr::reset clears the pointer
  // before deleting, so an Update arriving meanwhile stops at the null test in SectionsChanged.
  sections_.reset();
}

QWidget* THeaderControl::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomControl::CreateWidget(parentWidget);
  // Without tracking Qt sends move events only while a button is held, and the divider cursor in
  // MouseMove needs them with no button down.
  w->setMouseTracking(true);
  return w;
}

void THeaderControl::SetImages(TCustomImageList* v) {
  if (SetComponentRef(this, images_, v)) Invalidate();
}

void THeaderControl::Notification(TComponent* c, TOperation op) {
  TCustomControl::Notification(c, op);
  // PaintSection uses images_ directly, so the pointer has to be dropped when the list goes away.
  if (op == TOperation::opRemove && c == images_) {
    images_ = nullptr;
    Invalidate();
  }
}

void THeaderControl::SectionsChanged() {
  // Null while the constructor is still building the collection and while the destructor is
  // deleting it.
  if (!sections_) return;
  AdjustAutoSizeSections();
  Invalidate();
}

void THeaderControl::Resize() {
  // Done before the base call, so that whatever the base runs on a resize finds the new widths.
  AdjustAutoSizeSections();
  TCustomControl::Resize();
}

void THeaderControl::AdjustAutoSizeSections() {
  // Skips nested calls, and waits while a batch update of the collection is open.
  if (adjusting_ || !sections_ || sections_->GetUpdateCount() > 0) return;
  int autos = 0;
  int fixed = 0;
  for (int i = 0; i < sections_->GetCount(); ++i) {
    THeaderSection* s = sections_->GetItem(i);
    if (s->GetAutoSize())
      ++autos;
    else
      fixed += s->GetWidth();
  }
  if (autos == 0) return;
  // With a client width of 250, fixed sections of 100 and two auto-sized ones, each gets 75.
  // Integer division may leave a few pixels over, and fixed sections wider than the client give a
  // share of 0. The early return above rules out a division by zero.
  int share = std::max(0, GetClientWidth() - fixed) / autos;
  // SetWidth below reports a change, which leads back here through SectionsChanged; the flag stops
  // that recursion. Each section still clamps the share to its own limits, so the total may differ
  // from the client width.
  adjusting_ = true;
  Finally done{[this] { adjusting_ = false; }};
  for (int i = 0; i < sections_->GetCount(); ++i)
    if (THeaderSection* s = sections_->GetItem(i); s->GetAutoSize()) s->SetWidth(share);
}

int THeaderControl::SectionAtPos(int X) const {
  int left = 0;
  for (int i = 0; i < sections_->GetCount(); ++i) {
    int w = sections_->GetItem(i)->GetWidth();
    // The right edge belongs to the next section: with widths 50 and 30, X 49 gives 0 and X 50
    // gives 1. A zero-width section is never hit.
    if (X >= left && X < left + w) return i;
    left += w;
  }
  return -1;
}

int THeaderControl::DividerAtPos(int X) const {
  int best = -1;
  int bestDist = kDividerZone + 1;
  int right = 0;
  for (int i = 0; i < sections_->GetCount(); ++i) {
    right += sections_->GetItem(i)->GetWidth();
    // With widths 50, 0 and 40 the dividers lie at 50, 50 and 90. X 52 is 2 away from the first
    // two, and section 1 is the answer.
    int d = std::abs(X - right);
    // On equal distance the later section wins, so a zero-width section can be pulled open.
    if (d <= kDividerZone && d <= bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

TRect THeaderControl::SectionRect(int index) const {
  if (index < 0 || index >= sections_->GetCount()) return TRect();
  // During a full drag trackWidth_ stands in for the stored width of the tracked section, so later
  // sections move along. If the first of two sections, 50 and 40 wide, is tracked to 70, the
  // second spans 70 to 110.
  int left = 0;
  for (int i = 0; i < index; ++i)
    left += (mouse_ == Mouse::Tracking && fullDrag_ && i == mouseSection_) ? trackWidth_
                                                                            : sections_->GetItem(i)->GetWidth();
  int w = (mouse_ == Mouse::Tracking && fullDrag_ && index == mouseSection_) ? trackWidth_
                                                                             : sections_->GetItem(index)->GetWidth();
  return TRect(left, 0, left + w, GetClientHeight());
}

int THeaderControl::TrackedWidth(int X) const {
  // Relies on mouseSection_ being a valid index, which MouseMove checks first.
  THeaderSection* s = sections_->GetItem(mouseSection_);
  return std::clamp(X - s->GetLeft(), s->GetMinWidth(), s->GetMaxWidth());
}

void THeaderControl::SectionClick(THeaderSection* Section) {
  if (OnSectionClick) OnSectionClick(this, Section);
}

void THeaderControl::SectionResize(THeaderSection* Section) {
  if (OnSectionResize) OnSectionResize(this, Section);
}

void THeaderControl::SectionTrack(THeaderSection* Section, int Width, TSectionTrackState State) {
  if (OnSectionTrack) OnSectionTrack(this, Section, Width, State);
}

bool THeaderControl::DoSectionDrag(THeaderSection* FromSection, THeaderSection* ToSection) {
  // With no handler attached the move is allowed.
  bool allow = true;
  if (OnSectionDrag) OnSectionDrag(this, FromSection, ToSection, allow);
  return allow;
}

void THeaderControl::DoSectionEndDrag() {
  if (OnSectionEndDrag) OnSectionEndDrag(this);
}

void THeaderControl::DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed) {
  if (OnDrawSection) OnDrawSection(this, Section, Rect, Pressed);
}

void THeaderControl::PaintSection(int index, const TRect& r, bool pressed) {
  THeaderSection* s = sections_->GetItem(index);
  TCanvas* c = GetCanvas();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(clBtnFace);
  // The background is filled before the owner-draw branch, so a handler starts from a plain face.
  c->FillRect(r);
  if (s->GetStyle() == hsOwnerDraw) {
    DrawSection(s, r, pressed);
    return;
  }
  TRect e = r;
  if (style_ == hsFlat) {
    c->GetPen()->SetColor(clBtnShadow);
    c->MoveTo(r.Right - 1, r.Top + 2);
    c->LineTo(r.Right - 1, r.Bottom - 2);
  } else {
    DrawEdge(c, e, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
  TRect t = r;
  t.Inflate(-4, 0);
  if (pressed) t.Offset(1, 1);
  if (images_ && s->GetImageIndex() >= 0 && s->GetImageIndex() < images_->GetCount()) {
    images_->Draw(c, t.Left, t.Top + (t.Height() - images_->GetHeight()) / 2, s->GetImageIndex());
    t.Left += images_->GetWidth() + 2;
  }
  // A clear brush lets the text go over the face without a filled box behind it.
  c->GetBrush()->SetStyle(bsClear);
  UINT align = s->GetAlignment() == taCenter ? DT_CENTER : s->GetAlignment() == taRightJustify ? DT_RIGHT : DT_LEFT;
  DrawText(c, s->GetText(), t, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void THeaderControl::Paint() {
  TCanvas* c = GetCanvas();
  TRect client = GetClientRect();
  int right = 0;
  for (int i = 0; i < sections_->GetCount(); ++i) {
    TRect r = SectionRect(i);
    right = r.Right;
    if (r.IsEmpty()) continue;
    // The pressed look needs a clickable section and the button style; a flat header never shows
    // it.
    bool pressed = mouse_ == Mouse::Pressed && mouseSection_ == i && sections_->GetItem(i)->GetAllowClick() &&
                   style_ == hsButtons;
    PaintSection(i, r, pressed);
  }
  if (right < client.Right) {
    TRect rest(right, 0, client.Right, client.Bottom);
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(clBtnFace);
    c->FillRect(rest);
    if (style_ == hsButtons) DrawEdge(c, rest, EDGE_RAISED, BF_RECT);
  }
  if (mouse_ == Mouse::Tracking && !fullDrag_ && trackLineX_ >= 0) {
    c->GetPen()->SetColor(clBlack);
    c->MoveTo(trackLineX_, 0);
    c->LineTo(trackLineX_, client.Bottom);
  }
  if (mouse_ == Mouse::Dragging && dropSection_ >= 0 && dropSection_ != mouseSection_) {
    TRect d = SectionRect(dropSection_);
    // The mark shows where the title will land. Dragging A onto C in A B C gives B C A, so the
    // line is at C's right edge; dragging C onto A puts it at A's left edge.
    int x = dropSection_ < mouseSection_ ? d.Left : d.Right - 1;
    c->GetPen()->SetColor(clHighlight);
    c->MoveTo(x, 0);
    c->LineTo(x, client.Bottom);
  }
}

void THeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && !Shift.Contains(ssDouble) && mouse_ == Mouse::None) {
    // Dividers are tested first because their grab zone overlaps the titles by a few pixels on
    // both sides.
    int d = DividerAtPos(X);
    if (d >= 0) {
      mouse_ = Mouse::Tracking;
      mouseSection_ = d;
      trackWidth_ = sections_->GetItem(d)->GetWidth();
      trackLineX_ = sections_->GetItem(d)->GetRight();
      SectionTrack(sections_->GetItem(d), trackWidth_, tsTrackBegin);
    } else if (int s = SectionAtPos(X); s >= 0) {
      mouse_ = Mouse::Pressed;
      mouseSection_ = s;
      pressX_ = X;
      Invalidate();
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void THeaderControl::MouseMove(TShiftState Shift, int X, int Y) {
  switch (mouse_) {
    case Mouse::Tracking: {
      // Handlers run during the gesture and may remove sections, so the index is checked again.
      if (mouseSection_ >= sections_->GetCount()) break;
      int w = TrackedWidth(X);
      if (w != trackWidth_) {
        trackWidth_ = w;
        trackLineX_ = sections_->GetItem(mouseSection_)->GetLeft() + w;
        SectionTrack(sections_->GetItem(mouseSection_), w, tsTrackMove);
        Invalidate();
      }
      break;
    }
    case Mouse::Pressed:
      // A title pressed at X 100 stays a click candidate at 104 and becomes a drag at 105.
      if (!dragReorder_ || std::abs(X - pressX_) < kDragStart) break;
      mouse_ = Mouse::Dragging;
      dropSection_ = mouseSection_;
      Invalidate();
      [[fallthrough]];
    case Mouse::Dragging: {
      int to = SectionAtPos(X);
      // Past either end the nearest end section is the target, so a title can be dropped beyond
      // the last one.
      if (to < 0 && sections_->GetCount() > 0) to = X < 0 ? 0 : sections_->GetCount() - 1;
      if (to != dropSection_) {
        dropSection_ = to;
        Invalidate();
      }
      break;
    }
    case Mouse::None: SetCursor(DividerAtPos(X) >= 0 ? crHSplit : crDefault); break;
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void THeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && mouse_ != Mouse::None) {
    // The gesture is copied and cleared before any handler runs, so a handler that repaints or
    // opens a window finds the control idle.
    Mouse state = mouse_;
    int from = mouseSection_;
    int to = dropSection_;
    mouse_ = Mouse::None;
    mouseSection_ = -1;
    dropSection_ = -1;
    trackLineX_ = -1;
    Invalidate();
    if (from >= 0 && from < sections_->GetCount()) {
      THeaderSection* s = sections_->GetItem(from);
      switch (state) {
        case Mouse::Tracking: {
          // TrackedWidth can't be used here, as mouseSection_ has already been reset to -1.
          int w = std::clamp(X - s->GetLeft(), s->GetMinWidth(), s->GetMaxWidth());
          // The end of tracking is reported while the section still has its old width;
          // SectionResize follows once the new one is stored.
          SectionTrack(s, w, tsTrackEnd);
          s->SetWidth(w);
          SectionResize(s);
          break;
        }
        case Mouse::Pressed:
          // Releasing over another section, or above or below the header, cancels the click.
          if (s->GetAllowClick() && SectionAtPos(X) == from && Y >= 0 && Y < GetClientHeight()) SectionClick(s);
          break;
        case Mouse::Dragging:
          if (to >= 0 && to < sections_->GetCount() && to != from) {
            THeaderSection* target = sections_->GetItem(to);
            if (DoSectionDrag(s, target)) {
              s->SetIndex(to);
              DoSectionEndDrag();
            }
          }
          break;
        case Mouse::None: break;
      }
    }
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}
