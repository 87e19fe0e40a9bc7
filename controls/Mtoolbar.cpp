/*
 * Draws and runs a tool bar whose buttons point at icons kept in a second collection of the same
 * bar. Changes to either collection arrive in its Update, which repaints the affected buttons or
 * calls RebuildButtons to compute widths, positions and scrolling anew. The mouse handlers find
 * the target with TestButtonHit and record it in hot_, pressed_ and inside_, which Paint reads to
 * choose the look of a button. Positions are stored unscrolled, so hit testing, painting and
 * dropping subtract offset_ themselves. The property editor at the end lets a designer choose a
 * button's icon by name.
 */
#include "controls/Mtoolbar.h"

#include "controls/Mctlname.h"
#include "controls/Mgreyout.h"
#include "controls/Mhoverwg.h"
#include "controls/Mnamcoll.h"
#include "qx7tools/Mexcept.h"
#include "vcl/core/ComponentRef.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/WinTimers.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr TMNameErrors IconNameErrors{541, 542};
// The same id must be used to start and to kill the timer that repeats an arrow's scrolling.
constexpr WPARAM ScrollTimerId = 1;
constexpr TColor Gray7F = static_cast<TColor>(0x7F7F7F);
constexpr TColor GrayBF = static_cast<TColor>(0xBFBFBF);

// Needs at least one point. The pen stays at the last one, and PaintButtonEdge relies on that to
// go on with LineTo.
void Polyline(TCanvas* c, std::initializer_list<TPoint> pts, TColor color) {
  c->GetPen()->SetColor(color);
  auto it = pts.begin();
  c->MoveTo(it->X, it->Y);
  for (++it; it != pts.end(); ++it) c->LineTo(it->X, it->Y);
}

// With one of these keys held, a press or release does not count as a click on a button.
bool HasModifier(TShiftState s) { return s.Contains(ssShift) || s.Contains(ssCtrl) || s.Contains(ssAlt); }

}  // namespace

// ---------------------------------------------------------------- TMToolIcon

TMToolIcon::TMToolIcon(TCollection* Collection)
    : TMNamedItem(nullptr), picture_(std::make_unique<TPicture>()), hotPicture_(std::make_unique<TPicture>()) {
  // A picture can also be changed in place, without SetPicture; these handlers make sure the
  // cached grey copy is dropped and the bar laid out again then too.
  picture_->OnChange = [this](TObject* s) { PictureChanged(s); };
  hotPicture_->OnChange = [this](TObject* s) { PictureChanged(s); };
  // The icon joins the collection once both pictures exist, because the measuring code uses them
  // without a null check.
  SetCollection(Collection);
  if (auto* icons = GetIcons()) {
    // Takes the lowest free number: with Icon1 and Icon3 present the new icon becomes Icon2. If
    // SetName throws, the loop still ends and the icon stays without a name.
    for (int n = 1;; ++n) {
      AnsiString name = "Icon" + std::to_string(n);
      if (icons->Find(name)) continue;
      try {
        SetName(name);
      } catch (const std::exception&) {
      }
      break;
    }
  }
  Changed(true);
}

// Buttons hold plain pointers to icons, so those showing this one are cleared before it goes. When
// the bar itself is destroyed its buttons are already gone and the loop finds none.
TMToolIcon::~TMToolIcon() {
  if (TMToolBar* bar = GetToolBar()) {
    TMToolButtons* bs = bar->GetButtons();
    for (int i = 0; i < bs->GetCount(); ++i)
      if (bs->GetButtons(i)->GetIcon() == this) bs->GetButtons(i)->SetIcon(nullptr);
  }
  // The handlers capture this, so they are detached before the pictures are destroyed with the
  // other members.
  picture_->OnChange = nullptr;
  hotPicture_->OnChange = nullptr;
  disabledBmp_.reset();
}

TMToolIcons* TMToolIcon::GetIcons() const { return dynamic_cast<TMToolIcons*>(GetCollection()); }

TMToolBar* TMToolIcon::GetToolBar() const {
  TMToolIcons* icons = GetIcons();
  return icons ? icons->GetToolBar() : nullptr;
}

AnsiString TMToolIcon::ValidateName(const AnsiString& AName) { return MValidateName(AName, IconNameErrors); }

void TMToolIcon::SetName(const AnsiString& v) {
  AnsiString n;
  if (!MNewName(this, v, 543, n)) return;
  // The old name is needed for this test, so it comes before name_ is overwritten. A title that
  // follows the name changes with it and can alter the button's width, hence the full change;
  // otherwise a repaint is enough.
  if (MCaptionFollowsName(title_, name_)) {
    name_ = n;
    title_ = n;
    Changed(true);
  } else {
    name_ = n;
    Changed(false);
  }
}

// An image list has one size for its images, so another index cannot change the layout; only the
// grey copy and the painting are out of date.
void TMToolIcon::SetImageIndex(int v) {
  if (!SetChanged(imageIndex_, v)) return;
  ClearDisabledBmp();
  Changed(false);
}

// The size of the graphic counts in the button's width and the bar's height, so the whole bar is
// laid out again.
void TMToolIcon::SetPicture(const TPicture* v) {
  picture_->Assign(v);
  ClearDisabledBmp();
  MakeBmpTransparent();
  Changed(true);
}

void TMToolIcon::SetHotPicture(const TPicture* v) {
  hotPicture_->Assign(v);
  ClearDisabledBmp();
  MakeBmpTransparent();
  Changed(true);
}

// Writes the property only where it is still off, so a change notice that leads back here through
// PictureChanged finds nothing more to do.
void TMToolIcon::MakeBmpTransparent() {
  for (TPicture* p : {picture_.get(), hotPicture_.get()})
    if (TGraphic* g = p->GetGraphic(); g && !g->GetTransparent()) g->SetTransparent(true);
}

void TMToolIcon::PictureChanged(TObject* Sender) {
  (void)Sender;
  ClearDisabledBmp();
  MakeBmpTransparent();
  Changed(true);
}

void TMToolIcon::Assign(const TPersistent* Source) {
  const auto* src = MSameKind<TMToolIcon>(Source, "TMToolIcon");
  if (!src) return TCollectionItem::Assign(Source);
  // The setters below report their changes one by one; grouping them is meant to spare the bar a
  // rebuild for each.
  MInUpdate(GetCollection(), [&] {
    group_ = src->group_;
    MTakeNameOrNone(*this, src->name_);
    // The title comes after the name, since SetName may replace a title that follows the name.
    SetTitle(src->title_);
    hint_ = src->hint_;
    SetImageIndex(src->imageIndex_);
    SetEnabled(src->enabled_);
    SetPicture(src->picture_.get());
    SetHotPicture(src->hotPicture_.get());
  });
}

AnsiString TMToolIcon::GetNamePath() const {
  if (name_.empty() || !GetIcons()) return GetDisplayName();
  return GetIcons()->GetNamePath() + "." + name_;
}

// ---------------------------------------------------------------- TMToolIcons

TMToolIcon* TMToolIcons::GetIcons(int Index) const { return MItemAt<TMToolIcon>(*this, Index, 545); }

void TMToolIcons::SetIcons(int Index, TMToolIcon* Value) { GetIcons(Index)->Assign(Value); }

TMToolIcon* TMToolIcons::Find(const AnsiString& Name) const { return MFindNamed<TMToolIcon>(*this, Name); }

TMToolIcon* TMToolIcons::ByName(const AnsiString& Name) const { return MNamedOrRaise<TMToolIcon>(*this, Name, 546); }

TMToolIcon* TMToolIcons::Add() { return MAddItem<TMToolIcon>(*this, 544); }

// A null Item means the collection as a whole changed, so the layout is redone. For a single icon
// only the buttons showing it are repainted, and there may be several. Nothing is done once the
// bar is being destroyed.
void TMToolIcons::Update(TCollectionItem* Item) {
  if (!owner_ || owner_->destroying_) return;
  if (!Item) {
    owner_->RebuildButtons(false);
    return;
  }
  TMToolButtons* bs = owner_->GetButtons();
  for (int i = 0; i < bs->GetCount(); ++i)
    if (bs->GetButtons(i)->GetIcon() == Item) owner_->InvalidateButton(i);
}

// ---------------------------------------------------------------- TMToolButton

TMToolButton::TMToolButton(TCollection* Collection) : TCollectionItem(nullptr) { SetCollection(Collection); }

TMToolButton::~TMToolButton() = default;

TMToolButtons* TMToolButton::GetButtons() const { return dynamic_cast<TMToolButtons*>(GetCollection()); }

TMToolBar* TMToolButton::GetToolBar() const {
  TMToolButtons* bs = GetButtons();
  return bs ? bs->GetToolBar() : nullptr;
}

// The icon is looked up again by name in this button's own bar, so a button never points into
// another bar's collection. Passing another bar's icon selects the one of the same name here, or
// none if there is no such name. A button without a bar has no icon.
void TMToolButton::SetIcon(TMToolIcon* v) {
  TMToolBar* bar = GetToolBar();
  if (!bar)
    v = nullptr;
  else if (v)
    v = bar->FindIcon(v->GetName());
  if (v == icon_) return;
  icon_ = v;
  Changed(true);
}

void TMToolButton::Assign(const TPersistent* Source) {
  const auto* src = MSameKind<TMToolButton>(Source, "TMToolButton");
  if (!src) return TCollectionItem::Assign(Source);
  // The source may sit on another bar; SetIcon turns its icon into the one of the same name on
  // this bar.
  SetIcon(src->icon_);
  SetVisible(src->visible_);
}

std::string TMToolButton::GetDisplayName() const {
  return icon_ && !icon_->GetName().empty() ? icon_->GetName() : TCollectionItem::GetDisplayName();
}

AnsiString TMToolButton::GetNamePath() const {
  if (!icon_ || icon_->GetName().empty() || !GetButtons()) return GetDisplayName();
  return GetButtons()->GetNamePath() + "." + icon_->GetName();
}

// Stores the icon as its position in the icon collection. With an ancestor it is written only when
// the two differ: "Open" against "open" is the same, while no icon against an icon without a name
// is a difference, which the null test catches because both names are empty.
void TMToolButton::DefineProperties(TFiler* Filer) {
  TCollectionItem::DefineProperties(Filer);
  bool hasData = icon_ != nullptr;
  if (auto* ancestor = dynamic_cast<TMToolButton*>(Filer->GetAncestor())) {
    const AnsiString mine = icon_ ? icon_->GetName() : AnsiString();
    const AnsiString theirs = ancestor->icon_ ? ancestor->icon_->GetName() : AnsiString();
    hasData = (icon_ == nullptr) != (ancestor->icon_ == nullptr) || !SameText(mine, theirs);
  }
  Filer->DefineProperty(
      "IconIndex", [this](TReader* r) { LoadIconA(r); }, [this](TWriter* w) { StoreIcon(w); }, hasData);
}

// The index is resolved at once, so the bar's icons have to be loaded before its buttons. The -1
// that StoreIcon writes for no icon, like any index out of range, clears the icon.
void TMToolButton::LoadIconA(TReader* Reader) {
  const int v = Reader->ReadInteger();
  TMToolBar* bar = GetToolBar();
  if (bar && v >= 0 && v < bar->GetIcons()->GetCount())
    SetIcon(bar->GetIcons()->GetIcons(v));
  else
    SetIcon(nullptr);
}

void TMToolButton::StoreIcon(TWriter* Writer) { Writer->WriteInteger(icon_ ? icon_->GetIndex() : -1); }

// ---------------------------------------------------------------- TMToolButtons

TMToolButton* TMToolButtons::GetButtons(int Index) const { return MItemAt<TMToolButton>(*this, Index, 548); }

void TMToolButtons::SetButtons(int Index, TMToolButton* Value) { GetButtons(Index)->Assign(Value); }

TMToolButton* TMToolButtons::Add() { return MAddItem<TMToolButton>(*this, 547); }

// Several buttons may show the same icon; the first in order is returned. Separators, which have
// no icon, are passed over, and null means no match.
TMToolButton* TMToolButtons::FindButton(const AnsiString& Name) const {
  for (int i = 0; i < GetCount(); ++i) {
    auto* b = static_cast<TMToolButton*>(GetItem(i));
    if (b->GetIcon() && b->GetIcon()->HasName(Name)) return b;
  }
  return nullptr;
}

// Finds only icons that are on a button, unlike the bar's FindIcon, which searches the icon
// collection.
TMToolIcon* TMToolButtons::FindIcon(const AnsiString& Name) const {
  TMToolButton* b = FindButton(Name);
  return b ? b->GetIcon() : nullptr;
}

// A change to one button repaints it where it stands; a change to the collection, given as a null
// Item, moves its neighbours too and needs a rebuild.
void TMToolButtons::Update(TCollectionItem* Item) {
  if (!owner_ || owner_->destroying_) return;
  if (!Item)
    owner_->RebuildButtons(false);
  else
    owner_->InvalidateButton(Item->GetIndex());
}

// ---------------------------------------------------------------- TMToolBar

TMToolBar::TMToolBar(TComponent* AOwner)
    : TCustomControl(AOwner),
      measure_(std::make_unique<TCanvas>()),
      icons_(std::make_unique<TMToolIcons>(this)),
      buttons_(std::make_unique<TMToolButtons>(this)) {
  SetHint("");
  SetAlign(alTop);
  SetBounds(GetLeft(), GetTop(), 100, 20);
  SetColor(clWindow);
  SetParentColor(true);
  // Captions are measured on this separate canvas, so it must carry the bar's font; FontChanged
  // keeps the two in step.
  measure_->SetFont(GetFont());
  // Auto size comes last because the height it asks for depends on the font just given to the
  // measuring canvas.
  SetAutoSize(true);
}

TMToolBar::~TMToolBar() {
  // Set first, so that the Update calls set off by clearing the collections return at once and do
  // not lay out a half-destroyed bar.
  destroying_ = true;
  if (repeat_ > 0) KillTimer(this, ScrollTimerId);
  if (hotImages_) hotImages_->RemoveFreeNotification(this);
  if (images_) images_->RemoveFreeNotification(this);
  // Buttons go before icons, as they point at them; the icon destructors then have no button left
  // to clear.
  buttons_->Clear();
  icons_->Clear();
}

QWidget* TMToolBar::CreateWidget(QWidget* parentWidget) { return new TMHoverWidget(this, parentWidget, true); }

// An image list being freed must not be used again for measuring or painting. One list may serve
// as both, so the two fields are tested separately and the bar is rebuilt once at most.
void TMToolBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  bool changed = false;
  if (AComponent == images_) {
    images_ = nullptr;
    changed = true;
  }
  if (AComponent == hotImages_) {
    hotImages_ = nullptr;
    changed = true;
  }
  if (changed && !destroying_) RebuildButtons(false);
}

void TMToolBar::SetHotImages(TCustomImageList* v) {
  if (SetComponentRef(this, hotImages_, v)) RebuildButtons(false);
}

void TMToolBar::SetImages(TCustomImageList* v) {
  if (SetComponentRef(this, images_, v)) RebuildButtons(false);
}

void TMToolBar::SetIcons(const TMToolIcons* v) {
  if (v) icons_->Assign(v);
}

void TMToolBar::SetButtons(const TMToolButtons* v) {
  if (v) buttons_->Assign(v);
}

void TMToolBar::SetSeparatorWidth(int v) {
  if (SetChanged(separatorWidth_, std::clamp(v, 10, 1000))) RebuildButtons(false);
}

// Keeps the minimum no greater than the maximum, which std::clamp in ComputeButtonWidth requires.
// Raising the minimum to 50 with a maximum of 40 lifts the maximum to 50.
void TMToolBar::SetMinButtonWidth(int v) {
  v = std::clamp(v, 10, 1000);
  if (!SetChanged(minButtonWidth_, v)) return;
  if (maxButtonWidth_ < v) maxButtonWidth_ = v;
  RebuildButtons(false);
}

// The counterpart of SetMinButtonWidth: a maximum below the minimum pulls the minimum down with
// it.
void TMToolBar::SetMaxButtonWidth(int v) {
  v = std::clamp(v, 10, 1000);
  if (!SetChanged(maxButtonWidth_, v)) return;
  if (v < minButtonWidth_) minButtonWidth_ = v;
  RebuildButtons(false);
}

// Counts buttons from the end of the collection. The limit is applied again in RebuildButtons,
// since buttons may be removed later.
void TMToolBar::SetRightAlignedButtons(int v) {
  if (SetChanged(rightAligned_, std::clamp(v, 0, buttons_->GetCount()))) RebuildButtons(false);
}

// The index is not checked: InvalidateButton ignores one that is out of range, and Paint then
// shows no button as selected.
void TMToolBar::SetSelBtn(int v) {
  if (v == selBtn_) return;
  const int old = selBtn_;
  selBtn_ = v;
  InvalidateButton(old);
  InvalidateButton(v);
}

void TMToolBar::FontChanged() {
  TCustomControl::FontChanged();
  measure_->SetFont(GetFont());
  RebuildButtons(false);
}

// Takes the widest of the pictures, image lists and caption, so a button keeps its width when the
// hot image appears. The limits apply before the last 4 pixels are added: a 16 pixel picture gives
// 20, then 24, but with a minimum of 30 it gives 34. A separator has its own width and skips the
// limits.
int TMToolBar::ComputeButtonWidth(const TMToolIcon* icon) const {
  if (!icon) return separatorWidth_;
  int w = 0;
  if (TGraphic* g = icon->GetPicture()->GetGraphic()) w = std::max(w, g->GetWidth());
  if (TGraphic* g = icon->GetHotPicture()->GetGraphic()) w = std::max(w, g->GetWidth());
  if (images_) w = std::max(w, images_->GetWidth());
  if (hotImages_) w = std::max(w, hotImages_->GetWidth());
  if (showCaptions_) w = std::max(w, measure_->TextWidth(icon->GetTitle()));
  return std::clamp(w + 4, minButtonWidth_, maxButtonWidth_) + 4;
}

// The tallest image decides, hidden buttons included, so showing one does not change the height.
// With 16 pixel images the result is 20; with captions and a text height of 13 it is 16 + 13 + 5 =
// 34.
int TMToolBar::ComputeButtonHeight() const {
  int h = 0;
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    const TMToolIcon* icon = buttons_->GetButtons(i)->GetIcon();
    if (!icon) continue;
    if (TGraphic* g = icon->GetPicture()->GetGraphic()) h = std::max(h, g->GetHeight());
    if (TGraphic* g = icon->GetHotPicture()->GetGraphic()) h = std::max(h, g->GetHeight());
  }
  if (images_) h = std::max(h, images_->GetHeight());
  if (hotImages_) h = std::max(h, hotImages_->GetHeight());
  return showCaptions_ ? h + measure_->TextHeight("Wg") + 5 : h + 4;
}

// Only the height is fitted; the width is left as proposed, and buttons that do not fit are
// scrolled.
bool TMToolBar::CanAutoSize(int& NewWidth, int& NewHeight) {
  (void)NewWidth;
  NewHeight = ComputeButtonHeight();
  return true;
}

// Uses the widths of the last RebuildButtons, so it is valid only after one.
int TMToolBar::GetNeedsWidth() const {
  int sum = 0;
  for (int i = 0; i < buttons_->GetCount(); ++i)
    if (TMToolButton* b = buttons_->GetButtons(i); b->GetVisible()) sum += b->width_;
  return sum;
}

TMToolIcon* TMToolBar::IconByName(const AnsiString& name) const { return icons_->ByName(name); }
TMToolIcon* TMToolBar::FindIcon(const AnsiString& name) const { return icons_->Find(name); }

// A repeat_ above zero means that the timer is running, so both are reset together.
void TMToolBar::StopRepeat() {
  if (repeat_ > 0) {
    repeat_ = 0;
    KillTimer(this, ScrollTimerId);
  }
}

// Resets the mouse state first, because a stored button index may mean another button after the
// change, then computes widths, the scroll range and positions. fromResize tells that the size is
// already settled.
void TMToolBar::RebuildButtons(bool fromResize) {
  hot_ = -1;
  SetHint("");
  DragCancel();
  pressed_ = inside_ = false;
  StopRepeat();
  if (Application) Application->CancelHint();
  SetMouseCapture(false);
  if (destroying_ || IsDestroying()) return;
  if (rightAligned_ > buttons_->GetCount()) rightAligned_ = buttons_->GetCount();
  // AdjustSize may resize the bar, which comes back here through Resize; skipping it in that case
  // prevents an endless loop.
  if (!fromResize && GetAutoSize()) AdjustSize();
  const int count = buttons_->GetCount();
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    TMToolButton* b = buttons_->GetButtons(i);
    // A hidden button keeps its place in the collection but takes no room.
    b->width_ = b->visible_ ? ComputeButtonWidth(b->icon_) : 0;
    sum += b->width_;
  }
  const int cw = GetClientWidth();
  // The arrows take room only when the buttons do not fit, and then at least 10 pixels.
  allFit_ = cw >= sum;
  scrollArea_ = allFit_ ? 0 : std::max(GetSystemMetrics(SM_CXHSCROLL), 10);
  // The last button may scroll no further than the left edge of the arrows. Buttons of 300 pixels
  // in a client width of 200 with 17 for the arrows allow an offset of 117, which shows pixels 117
  // to 300.
  if (allFit_ || offset_ < 0)
    offset_ = 0;
  else
    offset_ = std::min(offset_, sum + scrollArea_ - cw);
  // Right alignment needs spare room; while the bar scrolls, all buttons form a single row from
  // the left.
  const int r = allFit_ ? rightAligned_ : 0;
  int left = 0;
  for (int i = 0; i < count - r; ++i) {
    TMToolButton* b = buttons_->GetButtons(i);
    b->left_ = left;
    left += b->width_;
  }
  // The right-hand group is placed backwards from the edge: with a width of 300 and a last button
  // of 24, that button starts at 276.
  int edge = cw - scrollArea_;
  for (int i = count - 1; i >= count - r; --i) {
    TMToolButton* b = buttons_->GetButtons(i);
    edge -= b->width_;
    b->left_ = edge;
  }
  Invalidate();
}

void TMToolBar::Resize() {
  RebuildButtons(true);
  TCustomControl::Resize();
}

int TMToolBar::UsableWidth() const { return GetClientWidth() - (allFit_ ? 0 : scrollArea_); }

// False also for separators, for the arrows and for an index out of range, so callers must test
// for a hit separately.
bool TMToolBar::IsDisabledIconButton(int index) const {
  if (index < 0 || index >= buttons_->GetCount()) return false;
  const TMToolIcon* icon = buttons_->GetButtons(index)->icon_;
  return icon && !icon->GetEnabled();
}

namespace {
// Without a widget there is nothing to repaint, and an empty area, such as a button scrolled out
// of view, is skipped.
void InvalidateArea(TControl* c, const TRect& r) {
  if (QWidget* w = c->Widget(); w && r.Width() > 0 && r.Height() > 0) w->update(r.Left, r.Top, r.Width(), r.Height());
}
}  // namespace

void TMToolBar::InvalidateButton(int index) {
  const int cw = GetClientWidth(), ch = GetClientHeight();
  // Both arrows share one area, so either id repaints the two of them.
  if (index == MToolBarForwardArrow || index == MToolBarBackArrow) {
    if (!allFit_) InvalidateArea(this, TRect(cw - scrollArea_, 0, cw, ch));
    return;
  }
  if (index < 0 || index >= buttons_->GetCount()) return;
  TMToolButton* b = buttons_->GetButtons(index);
  if (!b->visible_) return;
  // Only the part in view is repainted: a button at 100 with a width of 24 and an offset of 110
  // covers 0 to 14.
  TRect r(std::max(0, b->left_ - offset_), 0, std::min(UsableWidth(), b->left_ - offset_ + b->width_), ch);
  InvalidateArea(this, r);
}

// Returns a button index, the negative id of an arrow, or -1 for nothing. The borders belong to no
// target: with buttons at 0 and 24, each 24 wide, x = 24 hits neither. Disabled icons do count as
// hits, so callers check for them.
int TMToolBar::TestButtonHit(int x, int y) const {
  const int cw = GetClientWidth(), ch = GetClientHeight();
  if (y <= 0 || y >= ch) return -1;
  if (!allFit_ && x > cw - scrollArea_ && x < cw) {
    // The upper half scrolls forward and the lower half back; the row exactly in the middle does
    // neither.
    const int half = ch / 2;
    if (y < half) return MToolBarForwardArrow;
    if (y > half) return MToolBarBackArrow;
    return -1;
  }
  if (x <= 0 || x >= UsableWidth()) return -1;
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    TMToolButton* b = buttons_->GetButtons(i);
    // A separator is a target only if canClickSep_ allows it.
    if (!b->visible_ || (!b->icon_ && !canClickSep_)) continue;
    if (b->left_ - offset_ < x && x < b->left_ + b->width_ - offset_) return i;
  }
  return -1;
}

void TMToolBar::DoClickButton(int index) {
  const int cw = GetClientWidth(), ch = GetClientHeight();
  if (index == MToolBarForwardArrow) {
    if (allFit_) return;
    // One step is 15 pixels, or less at the end, with the same limit that RebuildButtons sets for
    // the offset.
    const int newOffset = std::min(offset_ + 15, GetNeedsWidth() + scrollArea_ - cw);
    const int d = newOffset - offset_;
    if (d > 0) {
      offset_ = newOffset;
      // What is already drawn is moved, and only the strip uncovered at the right is repainted,
      // together with the arrows, which must stay in place.
      ScrollBy(-d, 0);
      InvalidateArea(this, TRect(cw - scrollArea_ - d - 1, 0, cw, ch));
    }
    return;
  }
  if (index == MToolBarBackArrow) {
    const int newOffset = std::max(offset_ - 15, 0);
    const int d = offset_ - newOffset;
    if (d > 0) {
      offset_ = newOffset;
      ScrollBy(d, 0);
      InvalidateArea(this, TRect(0, 0, d + 1, ch));
      // The strip uncovered is on the left here, so the arrows at the right need a repaint of
      // their own.
      InvalidateButton(MToolBarForwardArrow);
    }
    return;
  }
  if (index < 0 || index >= buttons_->GetCount()) return;
  TMToolButton* b = buttons_->GetButtons(index);
  if (!b->visible_) return;
  // The bar's event comes before the icon's own; a separator has only the first.
  if (OnButtonClick) OnButtonClick(this, b);
  if (b->icon_ && b->icon_->OnClick) b->icon_->OnClick(b->icon_);
}

void TMToolBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  DragCancel();
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // Remembers where the right button went down, for MouseUp to tell a click from a movement; -1
  // means no such press.
  if (Button == mbRight && GetClientRect().Contains(TPoint(X, Y))) {
    rightX_ = X;
    rightY_ = Y;
  } else {
    rightX_ = rightY_ = -1;
  }
  const int hit = TestButtonHit(X, Y);
  const int old = hot_;
  // Anything but a plain left press on an enabled target ends the current hover or press.
  if (hit == -1 || IsDisabledIconButton(hit) || Button != mbLeft || HasModifier(Shift)) {
    SetMouseCapture(false);
    hot_ = -1;
    pressed_ = inside_ = false;
    InvalidateButton(old);
    if (Application) Application->CancelHint();
    return;
  }
  // With the capture, moves and the release arrive even when the pointer has left the bar.
  SetMouseCapture(true);
  hot_ = hit;
  pressed_ = inside_ = true;
  SetHint(hit >= 0 && buttons_->GetButtons(hit)->icon_ ? buttons_->GetButtons(hit)->icon_->GetHint() : "");
  InvalidateButton(old);
  InvalidateButton(hot_);
  if (Application) Application->CancelHint();
  // Negative hits are the arrows. They act on the press, not the release, and a timer of 60
  // milliseconds then repeats the step while the button is held.
  if (hit < 0) {
    if (repeat_ <= 0) {
      repeat_ = 1;
      SetTimer(this, ScrollTimerId, 60);
    }
    DoClickButton(hit);
  }
}

void TMToolBar::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  const int hit = TestButtonHit(X, Y);
  // A press is over once the capture is lost, for instance to another window.
  if (!GetMouseCapture() || hot_ == -1) pressed_ = false;
  Dragging(X, Y);
  // While pressed, the target stays fixed and only inside_ changes, so the button rises when the
  // pointer leaves it and sinks again when it returns.
  if (pressed_) {
    const bool in = hit == hot_ && !IsDisabledIconButton(hit);
    if (in != inside_) {
      inside_ = in;
      InvalidateButton(hot_);
    }
    return;
  }
  const int old = hot_;
  hot_ = hit;
  // A disabled icon can be hot, which gives it its hint, but never inside, so Paint draws it flat.
  inside_ = hit != -1 && !IsDisabledIconButton(hit);
  if (hot_ != old) {
    TMToolIcon* icon = hot_ >= 0 ? buttons_->GetButtons(hot_)->icon_ : nullptr;
    SetHint(icon ? icon->GetHint() : "");
    InvalidateButton(old);
    InvalidateButton(hot_);
    if (Application) Application->CancelHint();
  }
  // Captured while merely hovering as well, so that the move which leaves the button is still seen
  // and can end the highlight and give the capture back.
  if (inside_ && !GetMouseCapture()) {
    SetMouseCapture(true);
  } else if (!inside_ && GetMouseCapture()) {
    SetMouseCapture(false);
    if (Application) Application->CancelHint();
  }
}

void TMToolBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  // Has to come before pressed_ and hot_ are reset below, since DragEnd depends on both.
  DragEnd(X, Y);
  if (Button == mbRight && rightX_ >= 0 && rightY_ >= 0) {
    const int dx = rightX_ - X, dy = rightY_ - Y;
    rightX_ = rightY_ = -1;
    // A right click allows a small movement: 3 and 1 pixels give 9 + 1 = 10 and pass, 3 and 2 give
    // 13 and do not.
    if (dx * dx + dy * dy <= 10 && OnRightClick) {
      TPoint s = ClientToScreen(TPoint(X, Y));
      OnRightClick(this, Shift, s.X, s.Y);
    }
  }
  const int hit = TestButtonHit(X, Y);
  // Worked out before the state is cleared: the release must be on the same target as the press.
  const bool valid = pressed_ && hit == hot_ && hit != -1 && !IsDisabledIconButton(hit);
  const int old = hot_;
  SetMouseCapture(false);
  hot_ = -1;
  pressed_ = inside_ = false;
  InvalidateButton(old);
  if (valid && Button == mbLeft && !HasModifier(Shift)) {
    // Paints the released button now, before a handler that may take long.
    Update();
    if (Application) Application->CancelHint();
    // An arrow has already scrolled on the press, so its release does nothing more.
    if (hit >= 0) {
      TMToolIcon* icon = buttons_->GetButtons(hit)->icon_;
      if (!icon || icon->GetEnabled()) DoClickButton(hit);
    }
    // The state was cleared above, so the hover is found anew for the button under the pointer.
    MouseMove(Shift, X, Y);
  }
}

// Dragging starts with the first move after a press on a button, with no minimum distance, and
// only if OnDrag is assigned. OnDrag is then called for each further move; when the conditions
// fail, a drag under way is cancelled.
void TMToolBar::Dragging(int X, int Y) {
  if (pressed_ && GetMouseCapture() && hot_ >= 0 && hot_ < buttons_->GetCount() && OnDrag) {
    if (!dragging_) {
      dragging_ = true;
      SetHint("");
      if (Application) Application->CancelHint();
    }
    TPoint s = ClientToScreen(TPoint(X, Y));
    OnDrag(this, buttons_->GetButtons(hot_), s.X, s.Y);
  } else {
    DragCancel();
  }
}

// A drag ends with OnDrop or, where that is not assigned or the press was lost, with OnDragCancel.
// The flag is cleared before OnDrop so that a rebuild made by the handler does not cancel the same
// drag.
void TMToolBar::DragEnd(int X, int Y) {
  if (dragging_ && pressed_ && hot_ >= 0 && hot_ < buttons_->GetCount() && OnDrop) {
    dragging_ = false;
    TPoint s = ClientToScreen(TPoint(X, Y));
    OnDrop(this, buttons_->GetButtons(hot_), s.X, s.Y);
  } else {
    DragCancel();
  }
}

void TMToolBar::DragCancel() {
  if (!dragging_) return;
  // Cleared before the event, so a call that comes back here from the handler does nothing.
  dragging_ = false;
  if (OnDragCancel) OnDragCancel(this);
}

// Returns the x position for the drop marker, or -1 if the point is outside the button area. dest
// is the index to insert at, and right tells whether the place belongs to the right-aligned group.
int TMToolBar::FindDropDestination(int& dest, bool& right, int x, int y, bool allowRight) const {
  dest = -1;
  right = false;
  if (y <= 0 || y >= GetClientHeight()) return -1;
  const int count = buttons_->GetCount();
  const int r = std::clamp(rightAligned_, 0, count);
  const int usable = allFit_ ? GetClientWidth() : GetClientWidth() - scrollArea_;
  const int rightCount = allFit_ ? r : 0;
  const int leftCount = count - rightCount;
  if (x <= 0 || x >= usable) return -1;
  int leftEnd = 1;
  int rightStart = usable - 1;
  // The nearer edge decides. For button 2 from 48 to 72, x = 55 gives dest 2 with the marker at
  // 48, and x = 65 gives dest 3 with the marker at 71. A button cut off at the right always takes
  // its left edge, and one cut off only at the left takes its right edge, so the marker stays in
  // view.
  auto hitButton = [&](int i, int bl, int br, bool inRight) -> int {
    dest = i;
    right = inRight;
    if (br > usable || (bl >= 0 && x - bl <= br - x)) return bl;
    dest = i + 1;
    return br - 1;
  };
  for (int i = 0; i < leftCount; ++i) {
    TMToolButton* b = buttons_->GetButtons(i);
    if (!b->visible_) continue;
    const int bl = b->left_ - offset_, br = bl + b->width_;
    leftEnd = std::min(br, usable - 1);
    // While the bar scrolls, the right-aligned buttons stand in this row too, so the group is told
    // from the index.
    if (bl <= x && x <= br) return hitButton(i, bl, br, i >= count - r);
  }
  // Runs backwards, so rightStart ends at the left edge of the first button in the group.
  for (int i = count - 1; i >= leftCount; --i) {
    TMToolButton* b = buttons_->GetButtons(i);
    if (!b->visible_) continue;
    const int bl = b->left_ - offset_, br = bl + b->width_;
    rightStart = std::max(bl, leftEnd);
    if (bl <= x && x <= br) return hitButton(i, bl, br, true);
  }
  // In the gap between the groups the index is the same for both sides; only right and the
  // marker's position tell them apart. The nearer side wins when both are allowed.
  dest = leftCount;
  if (x <= leftEnd || !allowRight) {
    right = false;
    return leftEnd;
  }
  if (x >= rightStart) {
    right = true;
    return rightStart;
  }
  if (x - leftEnd <= rightStart - x) {
    right = false;
    return leftEnd;
  }
  right = true;
  return rightStart;
}

// Meant to be called while something is dragged over the bar; it moves the marker as well as
// answering. A negative coordinate removes the marker and returns false.
bool TMToolBar::CanDrop(int& dest, bool& right, int screenX, int screenY, bool showMarker, bool allowRight) {
  int pos = -1;
  if (screenX < 0 || screenY < 0) {
    dest = -1;
    right = false;
  } else {
    TPoint p = ScreenToClient(TPoint(screenX, screenY));
    // Where a right-aligned group already exists, dropping into it is allowed whatever the caller
    // asked.
    if (rightAligned_ > 0) allowRight = true;
    pos = FindDropDestination(dest, right, p.X, p.Y, allowRight);
  }
  const int marker = showMarker ? pos : -1;
  if (marker != dropMarker_) {
    const int old = dropMarker_;
    dropMarker_ = marker;
    // Repaints the marker's old and new places, 3 pixels wide just as Paint draws it.
    for (int m : {old, marker})
      if (m >= 0) InvalidateArea(this, TRect(m - 1, 0, m + 2, GetClientHeight()));
  }
  return pos >= 0;
}

void TMToolBar::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_TIMER) {
    WMTimerScroll(Message);
    return;
  }
  TCustomControl::Dispatch(Message);
}

bool TMToolBar::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

// The first two ticks only count repeat_ from 1 to 3, so the repeat starts with the third, about
// 180 milliseconds after the press. With the pointer off the arrow the timer runs on without
// scrolling. When the press is over, the timer stops itself.
void TMToolBar::WMTimerScroll(TMessage& Message) {
  Message.Result = 0;
  if (GetMouseCapture() && repeat_ > 0 && pressed_ && (hot_ == MToolBarForwardArrow || hot_ == MToolBarBackArrow)) {
    if (repeat_ < 3)
      ++repeat_;
    else if (inside_)
      DoClickButton(hot_);
    return;
  }
  repeat_ = 0;
  KillTimer(this, ScrollTimerId);
  if (Application) Application->CancelHint();
}

void TMToolBar::PaintButtonEdge(TCanvas* c, const TRect& r, bool raised) {
  c->GetPen()->SetStyle(psSolid);
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetMode(pmCopy);
  const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
  if (!roundedEdges_) {
    // Left and top go in one colour, then the lines go on from the top right corner in the other,
    // which makes the button look raised or sunken.
    Polyline(c, {TPoint(L, B - 1), TPoint(L, T), TPoint(R - 1, T)}, raised ? clWhite : clBlack);
    c->GetPen()->SetColor(raised ? clBlack : clWhite);
    c->LineTo(R - 1, B - 1);
    c->LineTo(L, B - 1);
    return;
  }
  const TColor light = raised ? clWhite : Gray7F;
  const TColor dark = raised ? Gray7F : clWhite;
  const TColor back = GetColor();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(back);
  Polyline(c, {TPoint(L, B - 1), TPoint(L, T), TPoint(R - 1, T)}, light);
  c->GetPen()->SetColor(dark);
  c->LineTo(R - 1, B - 1);
  c->LineTo(L, B - 1);
  // Rounds one corner: the square corner is drawn over in the bar's colour, the fill clears what
  // is inside it, and the slanted line comes last so that neither covers it.
  auto corner = [&](std::initializer_list<TPoint> erase, TRect fill, std::initializer_list<TPoint> diag, TColor dc) {
    Polyline(c, erase, back);
    c->FillRect(fill);
    Polyline(c, diag, dc);
  };
  corner({TPoint(L, T + 4), TPoint(L, T), TPoint(L + 5, T)}, TRect(L + 1, T + 1, L + 3, T + 3),
         {TPoint(L + 1, T + 4), TPoint(L + 1, T + 3), TPoint(L + 3, T + 1), TPoint(L + 5, T + 1)}, light);
  corner({TPoint(R - 1, T + 4), TPoint(R - 1, T), TPoint(R - 6, T)}, TRect(R - 3, T + 1, R - 1, T + 3),
         {TPoint(R - 2, T + 4), TPoint(R - 2, T + 3), TPoint(R - 4, T + 1), TPoint(R - 6, T + 1)}, GrayBF);
  corner({TPoint(R - 1, B - 5), TPoint(R - 1, B - 1), TPoint(R - 6, B - 1)}, TRect(R - 3, B - 3, R - 1, B - 1),
         {TPoint(R - 2, B - 5), TPoint(R - 2, B - 4), TPoint(R - 4, B - 2), TPoint(R - 6, B - 2)}, dark);
  corner({TPoint(L, B - 5), TPoint(L, B - 1), TPoint(L + 5, B - 1)}, TRect(L + 1, B - 2, L + 3, B),
         {TPoint(L + 1, B - 5), TPoint(L + 1, B - 4), TPoint(L + 3, B - 2), TPoint(L + 5, B - 2)}, GrayBF);
}

void TMToolBar::PaintScrollButton(TCanvas* c, const TRect& r, bool forward, bool hot, bool shifted) {
  // The triangle is half as high as its area and half as wide as it is high: an area of 20 gives a
  // height of 10 and a width of 5.
  const int h = r.Height() / 2;
  if (h < 2) return;
  const int w = std::max(h / 2, 2);
  const int y0 = (r.Height() - h) / 2 + r.Top + (shifted ? 1 : 0);
  const int mid = y0 + h / 2;
  std::vector<TPoint> tri;
  if (forward) {
    const int x0 = (r.Left + r.Right - w) / 2 + (shifted ? 1 : 0);
    tri = {TPoint(x0, y0), TPoint(x0, y0 + h), TPoint(x0 + w, mid)};
  } else {
    const int x0 = (r.Left + r.Right + w) / 2 + (shifted ? 1 : 0);
    tri = {TPoint(x0, y0), TPoint(x0, y0 + h), TPoint(x0 - w, mid)};
  }
  TColor pen = hot ? clBlack : clGray;
  // If the arrow would vanish against the bar, a lighter colour is used. Both are turned into RGB
  // first, because a system colour and a plain one can look the same with different values.
  if (ColorToRGB(pen) == ColorToRGB(GetColor())) pen = hot ? clWhite : clSilver;
  c->GetPen()->SetStyle(psSolid);
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetColor(pen);
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(pen);
  c->Polygon(tri);
  c->GetBrush()->SetColor(GetColor());
}

void TMToolBar::PaintIconButton(TCanvas* c, const TRect& rect, TMToolIcon* icon, bool hot, bool shifted) {
  if (!icon) return;
  TRect captionClip = rect;
  // For a shifted button the caller passes a rectangle already moved by one pixel, so this brings
  // the caption's limits back to the button itself.
  captionClip.Offset(-1, -1);
  TRect content = rect;
  if (shifted) content.Offset(1, 1);
  TRect caption;
  if (showCaptions_) {
    c->SetFont(GetFont());
    const int w = c->TextWidth(icon->GetTitle());
    const int h = c->TextHeight("Wg");
    caption.Left = (content.Left + content.Right - w) / 2;
    caption.Right = caption.Left + w;
    caption.Bottom = content.Bottom - 2;
    caption.Top = caption.Bottom - h;
    caption.Left = std::max(caption.Left, captionClip.Left);
    caption.Top = std::max(caption.Top, captionClip.Top);
    caption.Right = std::min(caption.Right, captionClip.Right);
    caption.Bottom = std::min(caption.Bottom, captionClip.Bottom);
    // The image is centred in what remains above the caption; the bottom never rises above the
    // top, however low the bar is.
    if (caption.Top < content.Bottom) content.Bottom = std::max(caption.Top, content.Top);
    if (!icon->GetEnabled()) c->GetFont()->SetColor(clGrayText);
  }
  TGraphic* graphic = nullptr;
  TCustomImageList* list = nullptr;
  // The hot image is preferred under the pointer and the normal one otherwise, each standing in
  // for the other when it is missing. A disabled icon never shows as hot.
  if (hot && icon->GetEnabled()) {
    graphic = icon->GetHotPicture()->GetGraphic() ? icon->GetHotPicture()->GetGraphic() : icon->GetPicture()->GetGraphic();
    list = hotImages_ ? hotImages_ : images_;
  } else {
    graphic = icon->GetPicture()->GetGraphic() ? icon->GetPicture()->GetGraphic() : icon->GetHotPicture()->GetGraphic();
    list = images_ ? images_ : hotImages_;
  }
  int iw = 0, ih = 0;
  // The image list takes precedence over the icon's own picture, but only with an index that
  // exists in it.
  const bool useList = list && icon->GetImageIndex() >= 0 && icon->GetImageIndex() < list->GetCount();
  if (useList) {
    iw = list->GetWidth();
    ih = list->GetHeight();
  } else if (graphic && !graphic->GetEmpty()) {
    iw = graphic->GetWidth();
    ih = graphic->GetHeight();
  }
  if (iw > 0 && ih > 0) {
    const int x = (content.Left + content.Right - iw) / 2;
    const int y = (content.Top + content.Bottom - ih) / 2;
    // Draws on a bitmap filled with the bar's colour, so transparent parts show that colour.
    auto build = [&] {
      auto bmp = std::make_unique<TBitmap>(iw, ih);
      bmp->GetCanvas()->GetBrush()->SetColor(ColorToRGB(GetColor()));
      bmp->GetCanvas()->FillRect(TRect(0, 0, iw, ih));
      if (useList)
        list->Draw(bmp->GetCanvas(), 0, 0, icon->GetImageIndex());
      else
        bmp->GetCanvas()->Draw(0, 0, graphic);
      return bmp;
    };
    if (icon->GetEnabled()) {
      auto bmp = build();
      c->Draw(x, y, bmp.get());
    } else {
      // The grey copy is made at the first painting and kept in the icon until its picture or
      // image index changes.
      if (!icon->GetDisabledBmp()) {
        auto bmp = build();
        MGreyOut(bmp->GetCanvas(), iw, ih, ColorToRGB(GetColor()));
        icon->SetDisabledBmp(std::move(bmp));
      }
      c->Draw(x, y, icon->GetDisabledBmp());
    }
  }
  if (showCaptions_) {
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(GetColor());
    c->TextRect(caption, caption.Left, caption.Top, icon->GetTitle());
    // Undoes the grey text colour that a disabled icon may have set.
    c->SetFont(GetFont());
  }
}

void TMToolBar::Paint() {
  TCanvas* c = GetCanvas();
  // Taken before the clip is narrowed further down, so it still covers the arrows.
  const TRect clip = c->GetClipRect();
  const int cw = GetClientWidth(), ch = GetClientHeight();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(clip);
  if (scrollArea_ > 0 && clip.Right > cw - scrollArea_) {
    const int half = ch / 2;
    const TRect halves[2] = {TRect(cw - scrollArea_, 0, cw, half), TRect(cw - scrollArea_, half, cw, ch)};
    const int ids[2] = {MToolBarForwardArrow, MToolBarBackArrow};
    for (int k = 0; k < 2; ++k) {
      const TRect& r = halves[k];
      if (hot_ == ids[k] && pressed_ && inside_) {
        TRect moved = r;
        moved.Offset(1, 1);
        PaintScrollButton(c, moved, k == 0, true, true);
        PaintButtonEdge(c, r, false);
      } else if (hot_ == ids[k]) {
        PaintScrollButton(c, r, k == 0, true, false);
        PaintButtonEdge(c, r, true);
      } else {
        PaintScrollButton(c, r, k == 0, false, false);
      }
    }
  }
  // Keeps a partly scrolled button from painting over the arrows, which are already drawn.
  c->IntersectClipRect(TRect(0, 0, UsableWidth(), ch));
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    TMToolButton* b = buttons_->GetButtons(i);
    if (!b->visible_) continue;
    const TRect r(b->left_ - offset_, 0, b->left_ - offset_ + b->width_, ch);
    if (r.Right <= clip.Left || r.Left >= clip.Right) continue;
    TRect moved = r;
    moved.Offset(1, 1);
    if (i == hot_) {
      // Sunken while held with the pointer on it, raised while hovered or when the pointer has
      // left a held button, and flat for a disabled icon.
      if (pressed_ && inside_) {
        PaintIconButton(c, moved, b->icon_, true, true);
        PaintButtonEdge(c, r, false);
      } else if (pressed_ || inside_) {
        PaintIconButton(c, r, b->icon_, true, false);
        PaintButtonEdge(c, r, true);
      } else {
        PaintIconButton(c, r, b->icon_, false, false);
      }
    } else if (i == selBtn_) {
      PaintIconButton(c, moved, b->icon_, false, true);
      PaintButtonEdge(c, r, false);
    } else {
      PaintIconButton(c, r, b->icon_, false, false);
    }
  }
  // Drawn after the buttons so that it lies on top of them, in the font's colour to stand out from
  // the bar.
  if (dropMarker_ >= 0 && dropMarker_ + 1 >= clip.Left && dropMarker_ - 1 < clip.Right) {
    c->GetBrush()->SetColor(GetFont()->GetColor());
    c->FillRect(TRect(dropMarker_ - 1, 0, dropMarker_ + 2, ch));
    c->GetBrush()->SetColor(GetColor());
  }
}

// ---------------------------------------------------------------- TMToolIconProperty

TMToolButton* TMToolIconProperty::FirstButton() const {
  // The first selected object stands for the whole selection; it counts only if it is a button
  // that belongs to a bar.
  if (components_.empty()) return nullptr;
  auto* b = dynamic_cast<TMToolButton*>(components_.front());
  return b && b->GetToolBar() ? b : nullptr;
}

AnsiString TMToolIconProperty::GetValue() const {
  if (components_.empty()) return "";
  auto* b = dynamic_cast<TMToolButton*>(components_.front());
  return b && b->GetIcon() ? b->GetIcon()->GetName() : AnsiString();
}

std::vector<AnsiString> TMToolIconProperty::GetValues() const {
  std::vector<AnsiString> out;
  if (TMToolButton* b = FirstButton()) {
    TMToolIcons* icons = b->GetToolBar()->GetIcons();
    for (int i = 0; i < icons->GetCount(); ++i) out.push_back(icons->GetIcons(i)->GetName());
  }
  return out;
}

// A blank value clears the icon of all selected buttons. Otherwise the name is looked up once on
// the first button's bar, before any button changes, and SetIcon then finds the same name on each
// button's own bar.
void TMToolIconProperty::SetValue(const AnsiString& Value) {
  TMToolIcon* icon = nullptr;
  if (!Trim(Value).empty()) {
    TMToolButton* b = FirstButton();
    if (!b) return;
    icon = b->GetToolBar()->IconByName(Value);
  }
  for (TPersistent* p : components_)
    if (auto* b = dynamic_cast<TMToolButton*>(p)) b->SetIcon(icon);
}

// Compares the icons themselves, not their names, so buttons on different bars with icons of the
// same name are not equal. None or one selected object counts as equal.
bool TMToolIconProperty::AllEqual() const {
  if (components_.size() <= 1) return true;
  auto* first = dynamic_cast<TMToolButton*>(components_.front());
  for (TPersistent* p : components_) {
    auto* b = dynamic_cast<TMToolButton*>(p);
    if (!b || !first || b->GetIcon() != first->GetIcon()) return false;
  }
  return true;
}
