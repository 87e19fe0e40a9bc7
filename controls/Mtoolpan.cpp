/*
 * Runs a scrolling panel of picture-and-caption buttons laid out in a grid that wraps at the
 * client width. No button stores its place: drawing, hit testing and scrolling derive it from the
 * index, first in content coordinates and then, less the scroll position, in client ones. A change
 * to a button travels through Changed to the collection's Update, which repaints one button or has
 * the whole panel react, while geometry setters go through CalcAutoRange, which also drops hover
 * and click state. Icon bitmaps and the scaled background are cached and must be cleared when
 * their inputs change. Selection is a separate step before action: one click selects, a double
 * click or Enter fires OnButtonAction.
 */
#include "controls/Mtoolpan.h"

#include "controls/Mctlname.h"
#include "controls/Mgreyout.h"
#include "controls/Mnamcoll.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/FindWindow.h"
#include "vcl/ui/Forms.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr TMNameErrors PanelButtonNameErrors{531, 532};

void CancelHint() {
  if (Application) Application->CancelHint();
}

// Needs at least one point, since the first is read before the loop. The pen stays at the last
// point, and PaintEdge relies on that to go on drawing from there.
void Polyline(TCanvas* c, std::initializer_list<TPoint> pts) {
  auto it = pts.begin();
  c->MoveTo(it->X, it->Y);
  for (++it; it != pts.end(); ++it) c->LineTo(it->X, it->Y);
}

// Right and Bottom are exclusive, so rectangles that merely touch do not intersect: 0..10 and
// 10..20 fail on 10 < 10.
bool Intersects(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

// ---------------------------------------------------------------- TMToolPanelButton

TMToolPanelButton::TMToolPanelButton(TCollection* Collection)
    : TMNamedItem(nullptr), picture_(std::make_unique<TPicture>()) {
  picture_->OnChange = [this](TObject* s) { PictureChanged(s); };
  // The base class is built with a null collection and the item joins here, once picture_ and its
  // handler exist. Joining in the base constructor would make the item reachable through the
  // collection before its own members are constructed.
  SetCollection(Collection);
  Changed(true);
}

// The event comes first, while name, title and picture can still be read by the handler. An
// exception must not leave a destructor, as that would end the program, so it is swallowed. The
// panel's destroying_ flag is not looked at here.
TMToolPanelButton::~TMToolPanelButton() {
  if (TMToolPanel* panel = GetToolPanel(); panel && panel->OnButtonDelete) {
    try {
      panel->OnButtonDelete(panel, this);
    } catch (...) {
      // The button goes all the same.
    }
  }
  // The handler captures this, so it is cut off before the picture is torn down and can no longer
  // call into a dying button.
  picture_->OnChange = nullptr;
  iconBmp_.reset();
}

TMToolPanelButtons* TMToolPanelButton::GetButtons() const { return dynamic_cast<TMToolPanelButtons*>(GetCollection()); }

TMToolPanel* TMToolPanelButton::GetToolPanel() const {
  TMToolPanelButtons* bs = GetButtons();
  return bs ? bs->GetToolPanel() : nullptr;
}

AnsiString TMToolPanelButton::ValidateName(const AnsiString& AName) {
  return MValidateName(AName, PanelButtonNameErrors);
}

// A name refused by MNewName leaves everything as it was. The old name is kept aside because the
// test whether the title follows the name needs the value from before the rename. Changed is
// called just when the title moves along, since the title is what gets drawn.
void TMToolPanelButton::SetName(const AnsiString& v) {
  AnsiString n;
  if (!MNewName(this, v, 533, n)) return;
  const AnsiString old = name_;
  name_ = n;
  if (MCaptionFollowsName(title_, old)) {
    title_ = n;
    Changed(false);
  }
}

void TMToolPanelButton::SetTitle(const AnsiString& v) {
  if (!SetChanged(title_, v)) return;
  Changed(false);
  MNameAfterCaption(*this, v);
}

void TMToolPanelButton::SetEnabled(bool v) {
  if (!SetChanged(enabled_, v)) return;
  // The cached bitmap has the grey look baked in, so it must be dropped before Changed asks for a
  // repaint. Otherwise the old look would be drawn again.
  ClearIconBmp();
  Changed(false);
}

void TMToolPanelButton::SetPicture(const TPicture* v) {
  {
    // While busy_ is set, PictureChanged ignores what the picture reports during Assign. The cache
    // is then cleared and the change reported once, below.
    busy_ = true;
    Finally done{[this] { busy_ = false; }};
    picture_->Assign(v);
  }
  ClearIconBmp();
  Changed(false);
}

void TMToolPanelButton::PictureChanged(TObject* Sender) {
  (void)Sender;
  if (busy_) return;
  ClearIconBmp();
  Changed(false);
}

void TMToolPanelButton::Assign(const TPersistent* Source) {
  const auto* src = MSameKind<TMToolPanelButton>(Source, "TMToolPanelButton");
  if (!src) return TCollectionItem::Assign(Source);
  MInUpdate(GetCollection(), [&] {
    // A rename can pull the title along, as SetName shows, so the title is assigned after the
    // name.
    MTakeNameOrNone(*this, src->name_);
    SetTitle(src->title_);
    hint_ = src->hint_;
    SetEnabled(src->enabled_);
    SetPicture(src->picture_.get());
  });
}

AnsiString TMToolPanelButton::GetNamePath() const {
  if (name_.empty() || !GetButtons()) return GetDisplayName();
  return GetButtons()->GetNamePath() + "." + name_;
}

// Builds the icon at the size the panel allows and caches it until ClearIconBmp. Null comes back
// without a panel or without a graphic of at least 1 by 1 pixel, and since that result is not
// cached, the next paint tries again.
TBitmap* TMToolPanelButton::GetIconBmp() {
  if (iconBmp_) return iconBmp_.get();
  TGraphic* g = picture_->GetGraphic();
  TMToolPanel* panel = GetToolPanel();
  if (!g || !panel || g->GetWidth() < 1 || g->GetHeight() < 1) return nullptr;
  // Changing the graphic's transparency below may fire OnChange. Without busy_ that would clear
  // the cache and request a repaint in the middle of painting.
  busy_ = true;
  Finally done{[this] { busy_ = false; }};
  TRect ir;
  panel->GetCorrectIconRect(ir);
  const int w = ir.Width(), h = ir.Height();
  auto bmp = std::make_unique<TBitmap>(w, h);
  TCanvas* c = bmp->GetCanvas();
  g->SetTransparent(false);
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(clWhite);
  c->FillRect(TRect(0, 0, w, h));
  // Draws the picture unscaled with its bottom row on the bitmap's last row, to read the
  // transparent colour from its bottom left pixel. With h 32, a picture 16 high starts at y 16 and
  // one 48 high at -16, and both end at row 31. Reading before the stretch avoids a colour altered
  // by scaling.
  c->Draw(0, h - g->GetHeight(), g);
  const TColor key = ColorToRGB(c->GetPixel(0, h - 1));
  c->GetBrush()->SetColor(key);
  // The second fill wipes the trial drawing and gives the ground the key colour, so whatever the
  // final picture leaves uncovered turns transparent too.
  c->FillRect(TRect(0, 0, w, h));
  if (g->GetWidth() == w && g->GetHeight() == h)
    c->Draw(0, 0, g);
  else
    c->StretchDraw(TRect(0, 0, w, h), g);
  if (!enabled_) MGreyOut(c, w, h, key);
  bmp->SetTransparentColor(key);
  bmp->SetTransparentMode(tmFixed);
  bmp->SetTransparent(true);
  iconBmp_ = std::move(bmp);
  return iconBmp_.get();
}

// Draws the title straight onto the canvas, centred in the panel's text rectangle, as a shadow
// with the text over it. Colours depend on the enabled state, so a disabled button needs no cached
// text.
void TMToolPanelButton::WriteTextDirect(TCanvas* c, int x, int y) {
  TMToolPanel* panel = GetToolPanel();
  if (!panel) return;
  const TColor front = enabled_ ? clWhite : clSilver;
  const TColor shadow = enabled_ ? clBlack : clGray;
  TRect tr;
  panel->GetCorrectTextRect(tr);
  const int w = tr.Width(), h = tr.Height();
  const TRect target(x, y, x + w, y + h);
  const std::string broken = TxTools(Trim(title_)).AutoBreak(
      [c](const std::string& s) { return c->TextWidth(s); }, w, 4, panel->GetShowAmps());
  TStringList list;
  list.SetText(broken);
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetStrings(i));
  // n becomes the number of lines really drawn: it starts at the panel's limit and falls while
  // that line is missing or blank. With a limit of 3 and one line of text it ends at 1, so the
  // text is centred as a single line.
  int n = panel->GetLinesOfText();
  while (n > 0 && (static_cast<int>(lines.size()) < n || Trim(lines[n - 1]).empty())) --n;
  // When text is left over, the next line is joined to the last visible one, so the caption runs
  // on into the clipped edge instead of seeming complete. With a limit of 2, the lines "Open",
  // "the", "file" become "Open" and "the file".
  if (n == panel->GetLinesOfText() && static_cast<int>(lines.size()) > n && n > 0)
    lines[n - 1] += " " + lines[n];
  if (n <= 0) return;
  const int th = std::max(1, c->TextHeight("Wg"));
  const int pitch = th;
  const int block = n > 1 ? (n - 1) * pitch + th : th;
  int top = (h - block) / 2;
  // Keeps a block that is too tall from starting above the rectangle. With h 20 and three lines of
  // 13, block is 39 and top is -9; the overflow is 11, min(11, -9) is -9, and subtracting it gives
  // top 0. The first line stays visible and the last ones are clipped.
  if (top + block > h - 1) top -= std::min(top + block - (h - 1), top);
  const TBrushStyle oldStyle = c->GetBrush()->GetStyle();
  const TColor oldColor = c->GetFont()->GetColor();
  Finally restore{[&] {
    c->GetBrush()->SetStyle(oldStyle);
    c->GetFont()->SetColor(oldColor);
  }};
  // A clear brush keeps the text from painting a filled box over the background or the dimmed
  // face.
  c->GetBrush()->SetStyle(bsClear);
  // The shadow pass, moved 2 pixels right and down, has to come first so that the front text lies
  // on top of it.
  for (int pass = 0; pass < 2; ++pass) {
    const int shift = pass == 0 ? 2 : 0;
    c->GetFont()->SetColor(pass == 0 ? shadow : front);
    for (int i = 0; i < n; ++i) {
      // In a width of 90, a line of 50 starts at 20. A line wider than the rectangle starts at 0,
      // so its beginning is what stays readable.
      const int offset = std::max(0, (w - c->TextWidth(lines[i])) / 2);
      c->TextRect(target, x + offset + shift, y + top + i * pitch + shift, lines[i]);
    }
  }
}

// ---------------------------------------------------------------- TMToolPanelButtons

TMToolPanelButton* TMToolPanelButtons::GetButtons(int Index) const {
  return MItemAt<TMToolPanelButton>(*this, Index, 545);
}

// Copies Value into the button already at Index. The button object stays the same, so pointers to
// it remain valid.
void TMToolPanelButtons::SetButtons(int Index, TMToolPanelButton* Value) { GetButtons(Index)->Assign(Value); }

TMToolPanelButton* TMToolPanelButtons::Add() { return MAddItem<TMToolPanelButton>(*this, 547); }

TMToolPanelButton* TMToolPanelButtons::Find(const AnsiString& Name) const {
  return MFindNamed<TMToolPanelButton>(*this, Name);
}

TMToolPanelButton* TMToolPanelButtons::ByName(const AnsiString& Name) const {
  return MNamedOrRaise<TMToolPanelButton>(*this, Name, 536);
}

void TMToolPanelButtons::Update(TCollectionItem* Item) {
  // The panel's destructor clears this collection, and the reports caused by that must not reach a
  // panel that is being taken apart.
  if (!owner_ || owner_->destroying_) return;
  if (Item)
    owner_->InvalidateButton(Item->GetIndex());
  else
    owner_->ButtonsHaveChanged();
  // Runs after the panel has dealt with the change, because a removed button can leave the
  // selected index beyond the end.
  owner_->DoCorrectSelBtn();
}

// ---------------------------------------------------------------- TMToolPanel

TMToolPanel::TMToolPanel(TComponent* AOwner)
    : TMAutoScrollingControl(AOwner),
      buttons_(std::make_unique<TMToolPanelButtons>(this)),
      backgroundPicture_(std::make_unique<TPicture>()) {
  backgroundPicture_->OnChange = [this](TObject*) {
    DestroyBackgroundBmp();
    Invalidate();
  };
  SetHint("");
  SetColor(clWindow);
  SetBounds(GetLeft(), GetTop(), 96, 96);
}

TMToolPanel::~TMToolPanel() {
  background_.reset();
  backgroundPicture_->OnChange = nullptr;
  // Must be set before Clear, since Update checks this flag to ignore the removals that follow.
  destroying_ = true;
  buttons_->Clear();
}

QWidget* TMToolPanel::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TMAutoScrollingControl::CreateWidget(parentWidget);
  // Qt sends a scroll area's mouse events to its viewport, and without tracking it reports moves
  // just while a button is held. Hover would then not work.
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(w)) area->viewport()->setMouseTracking(true);
  return w;
}

void TMToolPanel::GeometryChanged(bool bitmaps) {
  CalcAutoRange();
  // Set for changes that affect GetCorrectIconRect, since cached icons are built to that size. The
  // other settings get their repaint from CalcAutoRange and keep the icons.
  if (bitmaps) InvalidateButtonBitmaps();
}

// Compares the value after the setter has limited it: with a button width of 10, SetBtnWidth(5)
// becomes 10 again and causes no layout. The template is defined in this source file, so its uses
// have to stay here as well.
template <class T>
void TMToolPanel::SetGeometry(T& field, T Value, bool bitmaps) {
  if (SetChanged(field, Value)) GeometryChanged(bitmaps);
}

void TMToolPanel::SetBtnWidth(int v) { SetGeometry(btnWidth_, std::clamp(v, 10, 1000), true); }
void TMToolPanel::SetBtnHeight(int v) { SetGeometry(btnHeight_, std::clamp(v, 10, 1000), true); }
void TMToolPanel::SetIconHorzCenter(bool v) { SetGeometry(iconHorzCenter_, v, true); }
void TMToolPanel::SetIconLeft(int v) { SetGeometry(iconLeft_, std::max(v, 0), true); }
void TMToolPanel::SetIconTop(int v) { SetGeometry(iconTop_, std::max(v, 0), true); }
void TMToolPanel::SetIconWidth(int v) { SetGeometry(iconWidth_, std::max(v, 4), true); }
void TMToolPanel::SetIconHeight(int v) { SetGeometry(iconHeight_, std::max(v, 4), true); }
void TMToolPanel::SetBtnHorzSpace(int v) { SetGeometry(btnHorzSpace_, std::max(v, 0), false); }
void TMToolPanel::SetBtnVertSpace(int v) { SetGeometry(btnVertSpace_, std::max(v, 0), false); }
void TMToolPanel::SetLinesOfText(int v) { SetGeometry(linesOfText_, std::clamp(v, 0, 10), false); }
void TMToolPanel::SetShowAmps(bool v) { SetGeometry(showAmps_, v, false); }
void TMToolPanel::SetRoundedEdges(bool v) { SetGeometry(roundedEdges_, v, false); }

void TMToolPanel::SetButtons(const TMToolPanelButtons* v) {
  if (v) buttons_->Assign(v);
}

void TMToolPanel::SetBackgroundPicture(const TPicture* v) { backgroundPicture_->Assign(v); }

void TMToolPanel::SetDimmTreshold(int v) {
  if (!SetChanged(dimmTreshold_, std::clamp(v, 0, 100))) return;
  // Dimming is applied just to the selected and the hot button, so these two are enough to
  // repaint. Either index may be -1, which InvalidateButton ignores.
  InvalidateButton(selBtn_);
  InvalidateButton(hot_);
}

void TMToolPanel::SetDimmColor(TColor v) {
  if (!SetChanged(dimmColor_, v)) return;
  InvalidateButton(selBtn_);
  InvalidateButton(hot_);
}

void TMToolPanel::FontChanged() {
  TMAutoScrollingControl::FontChanged();
  // Captions are drawn anew at each paint and are not part of the cached icons, so those survive a
  // font change.
  CalcAutoRange();
}

void TMToolPanel::InvalidateButtonBitmaps() {
  for (int i = 0; i < buttons_->GetCount(); ++i) buttons_->GetButtons(i)->ClearIconBmp();
  Invalidate();
}

void TMToolPanel::Invalidate() {
  // The brush of the cached background still holds the colour it was filled with in BackgroundBmp,
  // and that serves as the record of the colour in use. Leave that brush alone elsewhere, or a
  // colour change would be missed or seen wrongly.
  if (HandleAllocated() && background_ && ColorToRGB(background_->GetCanvas()->GetBrush()->GetColor()) != ColorToRGB(GetColor()))
    DestroyBackgroundBmp();
  TMAutoScrollingControl::Invalidate();
}

void TMToolPanel::Unhot() {
  const int old = hot_;
  hot_ = -1;
  InvalidateButton(old);
  SetHint("");
  CancelHint();
}

// The common step after a layout change. Hover, pressed look and click position refer to places
// where another button may now lie, so they are dropped first. That part also runs during
// destruction, while the range calculation and repaint are skipped then.
void TMToolPanel::CalcAutoRange() {
  pressedLook_ = false;
  hot_ = -1;
  clickX_ = clickY_ = -1;
  firstClick_ = false;
  SetHint("");
  CancelHint();
  SetMouseCapture(false);
  if (destroying_ || IsDestroying()) return;
  TMAutoScrollingControl::CalcAutoRange();
  Invalidate();
}

// At least one column with a gap on both sides, else the client width. Content is thus wider than
// the window just when a single column does not fit.
int TMToolPanel::GetTotalWidth() const {
  const int w = buttons_->GetCount() > 0 ? btnWidth_ + 2 * btnHorzSpace_ : 0;
  return std::max(w, GetClientWidth());
}

// One gap stands at the left edge and one after each button. With width 320, buttons of 70 and
// gaps of 5 this is (320 - 5) / 75 = 4. The lower limit of 1 keeps the divisions by this value
// valid.
int TMToolPanel::GetMaxButtonsInRow() const {
  return std::max(1, (GetTotalWidth() - btnHorzSpace_) / (btnWidth_ + btnHorzSpace_));
}

int TMToolPanel::GetRows() const {
  const int n = buttons_->GetCount();
  if (n == 0) return 0;
  const int per = GetMaxButtonsInRow();
  // Rounds up: 10 buttons at 4 per row give 13 / 4 = 3 rows.
  return (n + per - 1) / per;
}

int TMToolPanel::GetButtonsInRow(int row) const {
  const int n = buttons_->GetCount(), per = GetMaxButtonsInRow();
  if (row < 0) return 0;
  if (row < n / per) return per;
  // The row after the full ones holds the remainder: of 10 buttons at 4 per row, row 2 has 2. With
  // 8 buttons the remainder is 0, which is right for a row that does not exist.
  if (row == n / per) return n % per;
  return 0;
}

int TMToolPanel::GetTotalHeight() const {
  return std::max(btnVertSpace_ + GetRows() * (btnHeight_ + btnVertSpace_), GetClientHeight());
}

bool TMToolPanel::GetButtonPosition(int& column, int& row, int index) const {
  if (index < 0 || index >= buttons_->GetCount()) {
    column = row = -1;
    return false;
  }
  const int per = GetMaxButtonsInRow();
  column = index % per;
  row = index / per;
  return true;
}

// Gives the place in content coordinates, independent of scrolling. With buttons of 70 and gaps of
// 5, column 2 starts at 75 * 2 + 5 = 155. A bad index yields false and a rectangle of -1 values.
bool TMToolPanel::GetButtonTotalRect(TRect& R, int index) const {
  int column, row;
  if (!GetButtonPosition(column, row, index)) {
    R = TRect(-1, -1, -1, -1);
    return false;
  }
  R.Left = (btnWidth_ + btnHorzSpace_) * column + btnHorzSpace_;
  R.Top = (btnHeight_ + btnVertSpace_) * row + btnVertSpace_;
  R.Right = R.Left + btnWidth_;
  R.Bottom = R.Top + btnHeight_;
  return true;
}

bool TMToolPanel::GetButtonClientRect(TRect& R, int index) const {
  if (!GetButtonTotalRect(R, index)) return false;
  R.Offset(-GetHorzScrollBar()->GetPosition(), -GetVertScrollBar()->GetPosition());
  return true;
}

int TMToolPanel::TestButtonHit(int x, int y) const {
  // While the mouse is captured, points outside the panel or over another control arrive too. They
  // must count as no hit, or hover would stick after the mouse has left.
  if (FindVCLWindow(ClientToScreen(TPoint(x, y))) != this) return -1;
  const int cx = x + GetHorzScrollBar()->GetPosition();
  const int cy = y + GetVertScrollBar()->GetPosition();
  const int row = (cy - btnVertSpace_) / (btnHeight_ + btnVertSpace_);
  const int column = (cx - btnHorzSpace_) / (btnWidth_ + btnHorzSpace_);
  const int per = GetMaxButtonsInRow();
  // The signs are tested before the division result is trusted, because integer division rounds
  // towards zero: -3 / 75 is 0 and would pass as the first column. A column of per or more would
  // otherwise run on into the next row's index.
  if (cy - btnVertSpace_ < 0 || cx - btnHorzSpace_ < 0 || row < 0 || column < 0 || column >= per) return -1;
  const int index = row * per + column;
  TRect r;
  if (!GetButtonTotalRect(r, index)) return -1;
  // The division also maps the gap after a button to that button, so the point is checked against
  // its real rectangle.
  if (cx < r.Left || cx >= r.Right || cy < r.Top || cy >= r.Bottom) return -1;
  return index;
}

void TMToolPanel::InvalidateButton(int index) {
  TRect r;
  if (!GetButtonClientRect(r, index)) return;
  // One pixel more on each side covers the face of a pressed button, which Paint shifts by 1 to
  // the right and down.
  r.Inflate(1, 1);
  if (!Intersects(r, GetClientRect())) return;
  if (QWidget* w = ClientWidget()) w->update(r.Left, r.Top, r.Width(), r.Height());
}

void TMToolPanel::ScrollButtonInView(int index) {
  TRect r;
  if (!HandleAllocated() || !GetButtonClientRect(r, index)) return;
  if (r.Left >= 0 && r.Right < GetClientWidth() && r.Top >= 0 && r.Bottom < GetClientHeight()) return;
  // Visibility was tested in client coordinates, but ScrollInView gets the content rectangle. The
  // gap is added so that the button does not end up tight against the edge.
  GetButtonTotalRect(r, index);
  r.Inflate(btnHorzSpace_, btnVertSpace_);
  ScrollInView(r);
}

void TMToolPanel::SetSelBtn(int v) {
  // Too large an index selects the last button and a negative one clears the selection: with 5
  // buttons, 9 becomes 4 and -7 becomes -1. In an empty panel the result is -1 as well.
  if (v > buttons_->GetCount() - 1) v = buttons_->GetCount() - 1;
  if (v < 0 || buttons_->GetCount() == 0) v = -1;
  if (v == selBtn_) return;
  pressedLook_ = false;
  Unhot();
  SetMouseCapture(false);
  const int old = selBtn_;
  selBtn_ = v;
  InvalidateButton(old);
  InvalidateButton(v);
  ScrollButtonInView(v);
}

void TMToolPanel::DoClickSelBtn(TShiftState Shift) {
  if (selBtn_ < 0 || selBtn_ >= buttons_->GetCount() || !buttons_->GetButtons(selBtn_)->GetEnabled()) return;
  EmulateSelBtnClick();
  // Called last, with nothing of the panel used afterwards, since the handler may alter the
  // buttons or the selection.
  if (OnButtonAction) OnButtonAction(this, buttons_->GetButtons(selBtn_), selBtn_, Shift);
}

void TMToolPanel::EmulateSelBtnClick() {
  if (selBtn_ < 0 || selBtn_ >= buttons_->GetCount() || !buttons_->GetButtons(selBtn_)->GetEnabled()) return;
  Unhot();
  SetMouseCapture(false);
  ScrollButtonInView(selBtn_);
  pressedLook_ = true;
  InvalidateButton(selBtn_);
  TControl::Update();
  // The flag falls without a repaint, so the pressed look just drawn stays on the screen. The
  // posted message later redraws the button raised; it carries the index because the selection may
  // have moved by then.
  pressedLook_ = false;
  PostMessage(this, WM_TOOLPANELBTNPRESSEMULATION, 0, selBtn_);
}

void TMToolPanel::MToolPanelBtnPressEmulation(TMessage& Message) {
  if (destroying_ || IsDestroying()) return;
  Application->ProcessMessages();
  if (destroying_ || IsDestroying()) return;
  Sleep(100);
  // Repaints the button that was shown pressed as well as the one selected now, which can differ
  // after other messages have been handled.
  InvalidateButton(static_cast<int>(Message.LParam));
  InvalidateButton(selBtn_);
  TControl::Update();
}

bool TMToolPanel::DoMoveButton(bool testOnly, int delta) {
  const int n = buttons_->GetCount();
  if (selBtn_ < 0 || selBtn_ >= n) return false;
  // Limits the target to the list and turns it back into a distance: index 8 of 10 with delta 4
  // aims at 12, is held at 9 and leaves 1. With testOnly the answer is just whether such a move is
  // possible.
  delta = std::clamp(selBtn_ + delta, 0, n - 1) - selBtn_;
  if (testOnly || delta == 0) return delta != 0;
  // Fetched before SetIndex, after which selBtn_ would name another button. The selection is then
  // set to the new place so that it follows the moved button.
  TMToolPanelButton* b = buttons_->GetButtons(selBtn_);
  const int to = selBtn_ + delta;
  b->SetIndex(to);
  CalcAutoRange();
  SetSelBtn(to);
  if (OnBtnPlacement) OnBtnPlacement(this, b, to);
  return true;
}

bool TMToolPanel::MoveButtonUp(bool testOnly) {
  int column, row;
  // Without the row test the limit in DoMoveButton would turn the move into a jump to the front:
  // index 2 at 4 per row would land on 0.
  if (!GetButtonPosition(column, row, selBtn_) || row == 0) return false;
  return DoMoveButton(testOnly, -GetMaxButtonsInRow());
}

bool TMToolPanel::MoveButtonDown(bool testOnly) {
  int column, row;
  if (!GetButtonPosition(column, row, selBtn_) || row >= GetRows() - 1) return false;
  // A shorter last row is met by the limit in DoMoveButton: of 10 buttons at 4 per row, index 7
  // aims at 11 and lands on 9.
  return DoMoveButton(testOnly, GetMaxButtonsInRow());
}

// Works relative to the button's corner and pulls the wished size and place inside it. With width
// 100, icon width 32 and left 80, min(83, 65) gives 65, which keeps 3 pixels on the right. Below
// the icon at least 8 pixels remain: the 4 and 3 used in GetCorrectTextRect and 1 for text.
void TMToolPanel::GetCorrectIconRect(TRect& R) const {
  const int w = std::max(1, std::min(iconWidth_, btnWidth_ - 6));
  const int h = std::max(1, std::min(iconHeight_, btnHeight_ - 11));
  const int left = iconHorzCenter_ ? (btnWidth_ - w) / 2 : std::min(iconLeft_ + 3, btnWidth_ - w - 3);
  const int top = std::min(iconTop_ + 3, btnHeight_ - h - 8);
  R = TRect(left, top, left + w, top + h);
}

void TMToolPanel::GetCorrectTextRect(TRect& R) const {
  TRect icon;
  GetCorrectIconRect(icon);
  R.Left = 3;
  R.Right = std::max(btnWidth_ - 3, 4);
  R.Top = icon.Bottom + 4;
  R.Bottom = btnHeight_ - 3;
  if (R.Bottom - 1 < R.Top) R.Top = R.Bottom - 1;
}

void TMToolPanel::PaintButton(TCanvas* c, const TRect& R, TMToolPanelButton* Button) {
  TRect icon, text;
  GetCorrectIconRect(icon);
  GetCorrectTextRect(text);
  if (TBitmap* bmp = Button->GetIconBmp()) c->Draw(R.Left + icon.Left, R.Top + icon.Top, bmp);
  Button->WriteTextDirect(c, R.Left + text.Left, R.Top + text.Top);
}

// Swapping the light and dark sides makes the edge look raised or sunk; soft gives the weaker
// greys of a hot button. Pen settings are put back on the normal path and on an exception.
void TMToolPanel::PaintEdge(TCanvas* c, const TRect& R, bool raised, bool soft) {
  TPen* pen = c->GetPen();
  const TPenStyle oldStyle = pen->GetStyle();
  const TPenMode oldMode = pen->GetMode();
  const int oldWidth = pen->GetWidth();
  const TColor light = static_cast<TColor>(soft ? 0xAFAFAF : 0xEFEFEF);
  const TColor middle = static_cast<TColor>(soft ? 0x8F8F8F : 0xAFAFAF);
  const TColor dark = static_cast<TColor>(0x6F6F6F);
  const TColor topLeft = raised ? light : dark;
  const TColor bottomRight = raised ? dark : light;
  const int L = R.Left, T = R.Top, Rr = R.Right, B = R.Bottom;
  try {
    pen->SetStyle(psSolid);
    pen->SetMode(pmCopy);
    pen->SetWidth(1);
    if (!roundedEdges_) {
      pen->SetColor(topLeft);
      Polyline(c, {TPoint(L, B - 1), TPoint(L, T), TPoint(Rr - 1, T)});
      pen->SetColor(bottomRight);
      // Goes on from the top right corner, where Polyline left the pen, so nothing may move the
      // pen in between.
      c->LineTo(Rr - 1, B - 1);
      c->LineTo(L, B - 1);
    } else {
      pen->SetColor(topLeft);
      Polyline(c, {TPoint(L, B - 6), TPoint(L, T + 4)});
      Polyline(c, {TPoint(L + 1, T + 4), TPoint(L + 1, T + 3), TPoint(L + 3, T + 1), TPoint(L + 5, T + 1)});
      Polyline(c, {TPoint(L + 5, T), TPoint(Rr - 5, T)});
      pen->SetColor(middle);
      Polyline(c, {TPoint(Rr - 5, T + 1), TPoint(Rr - 4, T + 1), TPoint(Rr - 2, T + 3), TPoint(Rr - 2, T + 5)});
      Polyline(c, {TPoint(L + 1, B - 5), TPoint(L + 1, B - 4), TPoint(L + 3, B - 2), TPoint(L + 5, B - 2)});
      pen->SetColor(bottomRight);
      Polyline(c, {TPoint(Rr - 1, B - 6), TPoint(Rr - 1, T + 4)});
      Polyline(c, {TPoint(Rr - 2, B - 5), TPoint(Rr - 2, B - 4), TPoint(Rr - 4, B - 2), TPoint(Rr - 6, B - 2)});
      Polyline(c, {TPoint(L + 5, B - 1), TPoint(Rr - 5, B - 1)});
    }
  } catch (...) {
    pen->SetStyle(oldStyle);
    pen->SetMode(oldMode);
    pen->SetWidth(oldWidth);
    throw;
  }
  pen->SetStyle(oldStyle);
  pen->SetMode(oldMode);
  pen->SetWidth(oldWidth);
}

// Rises from 0 at the edge to 20 in the middle, with -1 outside. For 0 to 100, p 0 gives 0, p 25
// gives 20 - 500 / 50 = 10 and p 50 gives 20.
int TMToolPanel::DistDep(int low, int p, int high) {
  if (p < low || p >= high || low >= high) return -1;
  const int m = (low + high) / 2;
  const int span = std::abs(high - m);
  // Guards the division. It can happen at negative coordinates of a partly visible button: from -1
  // to 0 the middle rounds to 0, which equals high.
  if (span == 0) return 20;
  return 20 - (std::abs(p - m) * 20) / span;
}

// Moves s towards t by weight percent. If that brings a dark value too near black or a bright one
// too near white, the step is mirrored to the other side. With s 100, t 0, weight 40 and threshold
// 80, v is 60, below 80, so it becomes 200 - 60 = 140. A threshold of 0 never mirrors.
int TMToolPanel::ModifyOneColor(int s, int t, int weight, int threshold) {
  s &= 0xFF;
  t &= 0xFF;
  int v = std::clamp((100 * s + (t - s) * weight) / 100, 0, 255);
  if (s < 128) {
    if (s * threshold / 100 > v) v = 2 * s - v;
  } else if ((255 - s) * threshold / 100 > 255 - v) {
    v = 2 * s - v;
  }
  return std::clamp(v, 0, 255);
}

int TMToolPanel::ModifyColor(int color, int dim, int weight) const {
  int out = 0;
  for (int shift : {0, 8, 16})
    out |= ModifyOneColor((color >> shift) & 0xFF, (dim >> shift) & 0xFF, weight, dimmTreshold_) << shift;
  return out;
}

// Tints a button's face, more strongly towards its middle. Colours are read from Background and
// written to Target, and the offset translates between them because Target covers just the area
// being painted.
void TMToolPanel::DimmButton(TCanvas* Target, const TRect& R, TCanvas* Background, int offsetX, int offsetY,
                             bool hot) {
  const int dim = static_cast<int>(ColorToRGB(dimmColor_));
  int lastSource = -1, lastD = -1, lastResult = 0;
  for (int x = R.Left; x < R.Right; ++x) {
    const int dx = DistDep(R.Left, x, R.Right);
    if (dx < 0) continue;
    for (int y = R.Top; y < R.Bottom; ++y) {
      const int dy = DistDep(R.Top, y, R.Bottom);
      if (dy < 0) continue;
      if (roundedEdges_) {
        int cx = x - R.Left;
        if (cx > 4) cx = R.Right - x;
        int cy = y - R.Top;
        if (cy > 4) cy = R.Bottom - y;
        // Leaves the background showing in the corners cut by rounded edges. Near the top left
        // corner, the pixels (0, 3) and (2, 2) are skipped while (2, 3) is tinted.
        if (cx >= 0 && cx <= 4 && cy >= 0 && cy <= 4 && (cx < 2 || cy < 2 || (cx == 2 && cy == 2))) continue;
      }
      const int d = std::min(dx, dy);
      const int source = static_cast<int>(ColorToRGB(Background->GetPixel(x + offsetX, y + offsetY)));
      // Neighbouring pixels often share colour and distance, so the last result is used again
      // until one of them changes.
      if (source != lastSource || d != lastD) {
        // d runs from 0 to 20, so a hot button is tinted by 5 to 10 percent and the selected one
        // by 20 to 40.
        lastResult = ModifyColor(source, dim, hot ? d / 4 + 5 : d + 20);
        lastSource = source;
        lastD = d;
      }
      Target->SetPixel(x, y, static_cast<TColor>(lastResult));
    }
  }
}

TBitmap* TMToolPanel::BackgroundBmp() {
  int w = GetClientWidth(), h = GetClientHeight();
  // Falls back to a 1 by 1 bitmap while there is no usable client area, so the caller gets a
  // bitmap in that case too. The size check below replaces it once the panel has a real size.
  if (!HandleAllocated() || !GetVisible() || w <= 0 || h <= 0) w = h = 1;
  if (!background_ || background_->GetWidth() != w || background_->GetHeight() != h) {
    auto bmp = std::make_unique<TBitmap>(w, h);
    TCanvas* c = bmp->GetCanvas();
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(ColorToRGB(GetColor()));
    c->FillRect(TRect(0, 0, w, h));
    // Stretched to the client area, and Paint copies it without the scroll position, so the
    // picture stands still while the buttons scroll.
    if (TGraphic* g = backgroundPicture_->GetGraphic(); g && !g->GetEmpty()) c->StretchDraw(TRect(0, 0, w, h), g);
    background_ = std::move(bmp);
  }
  return background_.get();
}

void TMToolPanel::Paint() {
  TCanvas* canvas = GetCanvas();
  const TRect R = canvas->GetClipRect();
  if (R.Width() <= 0 || R.Height() <= 0) return;
  TBitmap* bg = BackgroundBmp();
  // The damaged area is composed off screen and copied once at the end, so half-drawn states do
  // not show. From here on, drawing coordinates are client coordinates less R.Left and R.Top.
  TBitmap off(R.Width(), R.Height());
  TCanvas* oc = off.GetCanvas();
  oc->CopyRect(TRect(0, 0, R.Width(), R.Height()), bg->GetCanvas(), R);
  oc->SetFont(GetFont());
  const int hpos = GetHorzScrollBar()->GetPosition(), vpos = GetVertScrollBar()->GetPosition();
  const int per = GetMaxButtonsInRow();
  const int cellW = btnWidth_ + btnHorzSpace_, cellH = btnHeight_ + btnVertSpace_;
  const int firstRow = std::max(0, (R.Top + vpos - btnVertSpace_) / cellH);
  // The range may take in one row or column too many. The Intersects test and the check against
  // the button count sort those out.
  const int lastRow = (R.Bottom + vpos - btnVertSpace_) / cellH + 1;
  const int firstCol = std::max(0, (R.Left + hpos - btnHorzSpace_) / cellW);
  const int lastCol = (R.Right + hpos - btnHorzSpace_) / cellW + 1;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol && col < per; ++col) {
      const int index = row * per + col;
      if (index >= buttons_->GetCount()) break;
      TRect cr;
      GetButtonClientRect(cr, index);
      if (!Intersects(cr, R)) continue;
      TRect r = cr;
      r.Offset(-R.Left, -R.Top);
      TMToolPanelButton* b = buttons_->GetButtons(index);
      if (index == selBtn_) {
        DimmButton(oc, r, bg->GetCanvas(), R.Left, R.Top, false);
        TRect moved = r;
        // Just icon and text move by a pixel. Face and edge stay in place, which together with the
        // sunk edge gives the pressed look.
        if (pressedLook_) moved.Offset(1, 1);
        PaintButton(oc, moved, b);
        PaintEdge(oc, r, !pressedLook_, false);
      } else if (index == hot_) {
        DimmButton(oc, r, bg->GetCanvas(), R.Left, R.Top, true);
        PaintButton(oc, r, b);
        PaintEdge(oc, r, true, true);
      } else {
        PaintButton(oc, r, b);
      }
    }
  }
  canvas->Draw(R.Left, R.Top, &off);
}

void TMToolPanel::MouseMove(TShiftState Shift, int X, int Y) {
  TMAutoScrollingControl::MouseMove(Shift, X, Y);
  if (destroying_) return;
  if (hot_ >= buttons_->GetCount()) hot_ = -1;
  int hit = -1;
  const int dx = lastX_ - X, dy = lastY_ - Y;
  // With nothing hot, a new hit test waits until the mouse is more than 3 pixels from the last
  // tested point: a step of 2 and 2 gives 8 and is passed over. hit is then still -1, equal to
  // hot_, so nothing changes.
  if (hot_ >= 0 || (lastX_ < 0 && lastY_ < 0) || dx * dx + dy * dy > 9) {
    hit = TestButtonHit(X, Y);
    lastX_ = X;
    lastY_ = Y;
  }
  if (hit >= buttons_->GetCount()) hit = -1;
  if (hit != hot_) {
    const int old = hot_;
    hot_ = hit;
    SetHint(hit >= 0 ? buttons_->GetButtons(hit)->GetHint() : "");
    CancelHint();
    InvalidateButton(old);
    InvalidateButton(hot_);
  }
  // Capture keeps the moves coming after the mouse leaves the panel, so the hot button can be
  // reset. It is released as soon as no button is hot.
  SetMouseCapture(hot_ >= 0);
}

void TMToolPanel::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  CancelHint();
  TMAutoScrollingControl::MouseDown(Button, Shift, X, Y);
  if (destroying_ || (Button != mbLeft && Button != mbRight)) return;
  if (CanFocus() && !Focused()) SetFocus();
  // Both press times are needed: at the release of a second click, prevPress_ tells when the first
  // one began.
  prevPress_ = lastPress_;
  lastPress_ = GetTickCount();
  int hit = TestButtonHit(X, Y);
  if (hit >= buttons_->GetCount()) hit = -1;
  if (!GetClientRect().Contains(TPoint(X, Y)) || hit < 0) {
    // A press beside the buttons clears the click position, so the release that follows cannot
    // count as part of a click.
    clickX_ = clickY_ = -1;
    clickButton_ = Button;
    firstClick_ = false;
    return;
  }
  const int dx = clickX_ - X, dy = clickY_ - Y;
  // Unsigned subtraction stays right when the tick counter wraps around to 0.
  const DWORD since = lastPress_ - prevPress_;
  if (clickX_ >= 0 && clickY_ >= 0 && dx * dx + dy * dy <= 10 && Button == clickButton_ && firstClick_ && since < 500)
    return;  // the second press of a double click
  clickX_ = X;
  clickY_ = Y;
  clickButton_ = Button;
  firstClick_ = false;
}

void TMToolPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (!destroying_) {
    Unhot();
    SetMouseCapture(false);
  }
  TMAutoScrollingControl::MouseUp(Button, Shift, X, Y);
  if (destroying_) return;
  int hit = TestButtonHit(X, Y);
  if (hit >= buttons_->GetCount()) hit = -1;
  if (pressedLook_) {
    pressedLook_ = false;
    InvalidateButton(selBtn_);
  }
  if (Button != mbLeft && Button != mbRight) return;
  // Selecting comes before the double click test, which requires the hit button to be the selected
  // one.
  if (hit >= 0 && hit != selBtn_) {
    SetSelBtn(hit);
    TControl::Update();
  }
  const int dx = clickX_ - X, dy = clickY_ - Y;
  const DWORD now = GetTickCount();
  // A release too far from the press, or of another button, is no click. It becomes the new
  // reference point and ends a double click in progress.
  if (!GetClientRect().Contains(TPoint(X, Y)) || clickX_ < 0 || clickY_ < 0 || Button != clickButton_ ||
      dx * dx + dy * dy > 10) {
    clickX_ = X;
    clickY_ = Y;
    clickButton_ = Button;
    firstClick_ = false;
  } else {
    // Presses at 0 and 200 ms with releases at 100 and 300 ms: the first release sets firstClick_,
    // the second finds it set and 300 - 0 below 500, so ssDouble is added. The line after the
    // branch then clears firstClick_, so a third quick click does not count as double again.
    if (firstClick_ && now - prevPress_ < 500 && hit >= 0 && hit == selBtn_)
      Shift << ssDouble;
    else
      Shift >> ssDouble;
    firstClick_ = !firstClick_ && now - lastPress_ < 500;
  }
  if (Button == mbLeft && Shift.Contains(ssDouble) && hit >= 0 && hit == selBtn_ &&
      buttons_->GetButtons(selBtn_)->GetEnabled())
    DoClickSelBtn(Shift);
  // Reported for left and right releases, beside the buttons too, in screen coordinates and with
  // the double click state worked out above. OnButtonAction, if due, has run before.
  if (OnPanelClick) {
    TPoint s = ClientToScreen(TPoint(X, Y));
    OnPanelClick(this, Button, Shift, s.X, s.Y);
  }
}

bool TMToolPanel::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  // Tab is left to focus movement, while the arrows and Enter have to reach KeyDown.
  return Key != VK_TAB;
}

void TMToolPanel::KeyDown(WORD& Key, TShiftState Shift) {
  TMAutoScrollingControl::KeyDown(Key, Shift);
  if (Shift.Contains(ssAlt)) return;
  // Tested before Ctrl and Shift are looked at, so Enter works with them and passes them on to the
  // action.
  if (Key == VK_RETURN) {
    DoClickSelBtn(Shift);
    return;
  }
  if (Shift.Contains(ssCtrl)) return;
  const bool arrow = Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
  const int n = buttons_->GetCount();
  if (selBtn_ < 0 || selBtn_ >= n) {
    // Without a selection the first arrow key picks button 0, whatever its direction.
    if (arrow) SetSelBtn(0);
    return;
  }
  if (Shift.Contains(ssShift)) {
    // Shift with an arrow moves the button itself. If placement is off, the key does nothing and
    // does not fall back to moving the selection.
    if (!enableBtnPlacement_) return;
    switch (Key) {
      case VK_LEFT: MoveButtonLeft(false); break;
      case VK_RIGHT: MoveButtonRight(false); break;
      case VK_UP: MoveButtonUp(false); break;
      case VK_DOWN: MoveButtonDown(false); break;
      default: break;
    }
    return;
  }
  int column, row;
  GetButtonPosition(column, row, selBtn_);
  const int per = GetMaxButtonsInRow();
  int next = selBtn_;
  switch (Key) {
    case VK_LEFT: next = selBtn_ - 1; break;
    case VK_RIGHT: next = selBtn_ + 1; break;
    case VK_UP:
      if (row > 0) next = selBtn_ - per;
      break;
    case VK_DOWN:
      if (row < GetRows() - 1) next = selBtn_ + per;
      break;
    default: break;
  }
  // Down into a shorter last row ends on the last button: with 10 buttons at 4 per row, index 7
  // gives 11 and then 9. Left from button 0 gives -1, which the next test stops, since SetSelBtn
  // would take it as clearing the selection.
  next = std::min(next, n - 1);
  if (next >= 0) SetSelBtn(next);
}

void TMToolPanel::Dispatch(TMessage& Message) {
  // Catches the message posted by EmulateSelBtnClick, which restores the raised look of the
  // button.
  if (Message.Msg == WM_TOOLPANELBTNPRESSEMULATION) {
    MToolPanelBtnPressEmulation(Message);
    return;
  }
  TMAutoScrollingControl::Dispatch(Message);
}
