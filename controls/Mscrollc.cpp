/*
 * Scrolls a control over content larger than its window, using two bar objects and a frameless Qt
 * scroll area. Mouse and wheel actions on a Qt bar are turned into WM_HSCROLL or WM_VSCROLL
 * messages, which Dispatch hands to the matching bar object; SetPosition then clamps the new
 * position, moves the image and writes the value back to the Qt bar. Sizes flow the other way:
 * CalcAutoRange takes the content size as range, and UpdateScrollBars decides which bars show and
 * how far they go. A bar that appears shrinks the view of the other one, so the order of the two
 * updates matters, and flags and counters shared by the methods stop them from re-entering each
 * other.
 */
#include "controls/Mscrollc.h"

#include "qx7tools/Mexcept.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/VclWidget.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>

namespace {

// Packs a message as Windows does: code in the low word, the low 16 bits of the position in the
// high word. Code 5 with position 300 (0x012C) gives 0x012C0005. Higher bits of a position are
// lost here, so ScrollMessage asks the bar itself when the range is long.
WPARAM ScrollWParam(WORD code, int pos) { return static_cast<WPARAM>(code) | (static_cast<WPARAM>(pos & 0xFFFF) << 16); }

// A scroll area without a frame whose bars the control sets itself.
class TScrollingWidget : public TVclScrollArea<QAbstractScrollArea> {
public:
  TScrollingWidget(TControl* c, QWidget* parent) : TVclScrollArea<QAbstractScrollArea>(c, parent) {
    setFrameShape(QFrame::NoFrame);
    // Both bars start hidden; TMControlScrollBar::Update switches the policies once the ranges are
    // known.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
  }

protected:
  // Leaving the client area is reported as a move to nowhere.
  bool viewportEvent(QEvent* e) override {
    if (e->type() == QEvent::Leave)
      if (TControl* c = LinkedControl()) {
        QMouseEvent move(QEvent::MouseMove, QPointF(-1, -1), QPointF(-1, -1), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        c->HandleWidgetEvent(viewport(), &move);
      }
    return TVclScrollArea<QAbstractScrollArea>::viewportEvent(e);
  }
};

}  // namespace

// ---------------------------------------------------------------- TMControlScrollBar

TMControlScrollBar::TMControlScrollBar(TMAutoScrollingControl* AControl, TScrollBarKind AKind)
    : control_(AControl), kind_(AKind) {}

TMControlScrollBar::~TMControlScrollBar() = default;

void TMControlScrollBar::Assign(const TPersistent* Source) {
  if (!Source || !IsNameOfObjectParentClass(Source, "TMControlScrollBar", true)) {
    TPersistent::Assign(Source);
    return;
  }
  const auto* src = static_cast<const TMControlScrollBar*>(Source);
  SetVisible(src->visible_);
  // Copied last: SetVisible above can run Update, which derives the increment anew and would
  // overwrite it. The next Update replaces the copied value too.
  range_ = src->range_;
  SetPosition(src->position_);
  increment_ = src->increment_;
}

// Null while the control has no widget or has one that is no scroll area, so callers test the
// result or have made the same cast themselves.
QScrollBar* TMControlScrollBar::Bar() const {
  auto* area = dynamic_cast<QAbstractScrollArea*>(control_->Widget());
  if (!area) return nullptr;
  return kind_ == sbVertical ? area->verticalScrollBar() : area->horizontalScrollBar();
}

bool TMControlScrollBar::IsScrollBarVisible() const { return visible_ && control_->ShowsScrollBar(kind_); }

int TMControlScrollBar::Thickness() const {
  if (size_ > 0) return size_;
  return GetSystemMetrics(kind_ == sbVertical ? SM_CXVSCROLL : SM_CYHSCROLL);
}

// The length of the view along this bar. ControlSB takes it as it is now; otherwise AssumeSB tells
// whether to count the other bar as present or absent, and its metric is taken off or added back
// when the present state differs. With a metric of 17 and a client height of 183 beside a shown
// horizontal bar, (true, false) gives 183, (false, true) 183 and (false, false) 200.
int TMControlScrollBar::ControlSize(bool ControlSB, bool AssumeSB) const {
  const int borderAdjust = 0;  // the control has no border of its own
  int size;
  int otherMetric;
  bool otherShown;
  if (kind_ == sbVertical) {
    size = control_->GetClientHeight();
    otherMetric = GetSystemMetrics(SM_CXHSCROLL);
    otherShown = control_->ShowsScrollBar(sbHorizontal);
  } else {
    size = control_->GetClientWidth();
    otherMetric = GetSystemMetrics(SM_CXVSCROLL);
    otherShown = control_->ShowsScrollBar(sbVertical);
  }
  if (ControlSB) return size;
  if (AssumeSB && !otherShown)
    size -= otherMetric - borderAdjust;
  else if (!AssumeSB && otherShown)
    size += otherMetric - borderAdjust;
  return size;
}

void TMControlScrollBar::CalcAutoRange() {
  DoSetRange(kind_ == sbVertical ? control_->GetTotalHeight() : control_->GetTotalWidth());
}

// A negative range counts as 0. The update does nothing while updatingScrollBars_ is set, which
// lets WMSize set both ranges before the bars are worked out once.
void TMControlScrollBar::DoSetRange(int Value) {
  range_ = std::max(Value, 0);
  control_->UpdateScrollBars();
}

void TMControlScrollBar::SendProperties() {
  QScrollBar* bar = Bar();
  if (!bar) return;
  // Qt's style draws the bar; its thickness and colour follow the properties.
  const int t = Thickness();
  if (kind_ == sbVertical)
    bar->setFixedWidth(t);
  else
    bar->setFixedHeight(t);
  QPalette pal = bar->palette();
  pal.setColor(QPalette::Window, ToQColor(color_));
  pal.setColor(QPalette::Base, ToQColor(color_));
  bar->setPalette(pal);
  propertiesChanged_ = false;
}

// Works out how far the bar can move and brings the Qt bar in line. A range of 1000 in a view of
// 200 gives a scroll range of 800, so positions run from 0 to 800. When the content fits, or the
// bar is not visible, the scroll range is 0 and the bar is hidden.
void TMControlScrollBar::Update(bool ControlSB, bool AssumeSB) {
  scrollRange_ = 0;
  if (visible_) scrollRange_ = std::max(range_ - ControlSize(ControlSB, AssumeSB), 0);
  sentMax_ = scrollRange_ > 0 ? range_ : 0;
  sentPage_ = ControlSize(ControlSB, AssumeSB) + 1;
  SendProperties();
  shown_ = visible_ && scrollRange_ > 0;
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(control_->Widget())) {
    const Qt::ScrollBarPolicy policy = shown_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (kind_ == sbVertical)
      area->setVerticalScrollBarPolicy(policy);
    else
      area->setHorizontalScrollBarPolicy(policy);
    QScrollBar* bar = Bar();
    // setRange may pull the bar's value into the new limits; its signals are held back, as
    // SetPosition below settles the position.
    const QSignalBlocker block(bar);
    bar->setRange(0, scrollRange_);
    bar->setPageStep(std::max(1, sentPage_ - 1));
  }
  // Must follow the new scrollRange_: it clamps the old position to it, so a view that grew does
  // not stay scrolled past the end.
  SetPosition(position_);
  // A page is nine tenths of the view and a line a ninth of a page: a view of 200 gives 180 and
  // 20.
  pageIncrement_ = static_cast<uint16_t>(ControlSize(true, false) * 9 / 10);
  increment_ = static_cast<uint16_t>(pageIncrement_ / 9);
  if (QScrollBar* bar = Bar()) bar->setSingleStep(std::max<int>(1, increment_));
}

// The one place where position_ changes. The value is clamped to 0..scrollRange_, so callers may
// pass a sum that overshoots. UpdatePosition is called even when the position stays the same.
void TMControlScrollBar::SetPosition(int Value) {
  Value = std::clamp(Value, 0, scrollRange_);
  if (Value != position_) {
    // Content moves against the position: going from 0 to 50 gives -50, which shifts the image up
    // or left. position_ is set before the move, so code that runs during ScrollBy already reads
    // the new one.
    const int diff = position_ - Value;
    position_ = Value;
    if (control_->CanScrollControlImage()) {
      if (kind_ == sbHorizontal)
        control_->ScrollBy(diff, 0);
      else
        control_->ScrollBy(0, diff);
    } else {
      control_->Invalidate();
    }
  }
  // A slider held by the user is left alone, so that the drag is not disturbed. Signals are
  // blocked because this change comes from the control, not from the user.
  if (QScrollBar* bar = Bar(); bar && bar->value() != position_ && !bar->isSliderDown()) {
    const QSignalBlocker block(bar);
    bar->setValue(position_);
  }
  control_->UpdatePosition();
}

void TMControlScrollBar::ScrollMessage(TMessage& Msg) {
  const WORD code = static_cast<WORD>(Msg.WParam & 0xFFFF);
  // Read as a signed 16-bit number: a position of 40000 would arrive as -25536, hence the limit of
  // 32767 further down.
  const int pos16 = static_cast<int16_t>((Msg.WParam >> 16) & 0xFFFF);
  // Line and page codes are the four lowest, 0 to 3. They are split into small moves unless
  // lineDiv_ is 0, in which case the switch below jumps in one go.
  if (lineDiv_ >= 1 && code <= SB_PAGEDOWN) {
    const bool line = code == SB_LINEUP || code == SB_LINEDOWN;
    const int steps = line ? lineDiv_ : 3 * lineDiv_;
    const int amount = line ? increment_ : pageIncrement_;
    // The division remainder is made up by a last move. With lineDiv_ 4, a line of 22 becomes four
    // moves of 5 and one of 2; a page of 180 becomes twelve moves of 15.
    const int step = amount / steps, rest = amount % steps;
    const int sign = code == SB_LINEUP || code == SB_PAGEUP ? -1 : 1;
    DWORD last = 0;
    for (int i = 0; i < steps; ++i) {
      const DWORD now = GetTickCount();
      if (i > 0 && now - last < static_cast<DWORD>(delay_)) Sleep(delay_ - (now - last));
      SetPosition(position_ + sign * step);
      // Paints the step at once; without it the moves would merge into a single repaint and the
      // scrolling would not look smooth.
      control_->TControl::Update();
      // The pause runs from the end of a move: a slow repaint does not
      // shorten the gap before the next one.
      last = GetTickCount();
    }
    if (rest > 0) SetPosition(position_ + sign * rest);
    return;
  }
  switch (code) {
    case SB_LINEUP: SetPosition(position_ - increment_); break;
    case SB_LINEDOWN: SetPosition(position_ + increment_); break;
    case SB_PAGEUP: SetPosition(position_ - pageIncrement_); break;
    case SB_PAGEDOWN: SetPosition(position_ + pageIncrement_); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      int newPos = pos16;
      // The message holds 16 bits; a longer range reads the bar's own track position.
      if (scrollRange_ > 32767)
        if (QScrollBar* bar = Bar()) newPos = bar->sliderPosition();
      // Without tracking, a drag just reports where the slider is, and the content stays put until
      // the release sends SB_THUMBPOSITION.
      if (code == SB_THUMBTRACK && !tracking_)
        control_->TrackPosition(kind_, newPos);
      else
        SetPosition(newPos);
      break;
    }
    case SB_TOP: SetPosition(0); break;
    case SB_BOTTOM: SetPosition(scrollRange_); break;
    default: break;
  }
}

void TMControlScrollBar::SetVisible(bool v) {
  visible_ = v;
  control_->UpdateScrollBars();
}

void TMControlScrollBar::SetStyle(TScrollBarStyle v) {
  if (!SetChanged(style_, v)) return;
  propertiesChanged_ = true;
  control_->UpdateScrollBars();
}

void TMControlScrollBar::SetColor(TColor v) {
  if (!SetChanged(color_, v)) return;
  // A colour of its own ends the following of the parent's; SetParentColor(true) puts the default
  // colour back.
  parentColor_ = false;
  propertiesChanged_ = true;
  control_->UpdateScrollBars();
}

void TMControlScrollBar::SetParentColor(bool v) {
  if (!SetChanged(parentColor_, v)) return;
  if (v) {
    color_ = clBtnHighlight;
    propertiesChanged_ = true;
    control_->UpdateScrollBars();
  }
}

namespace {
// A size of 0 or less is the system size: sent once as the metric, then kept as 0.
void SetSizeField(TMControlScrollBar* bar, int& field, int v, int metric, TMAutoScrollingControl* control,
                  bool& changed) {
  if (v == field) return;
  if (v <= 0) {
    // The field holds the metric while the update runs, so code reading it then sees a real size.
    // A negative v ends up as 0 as well.
    field = metric;
    changed = true;
    control->UpdateScrollBars();
    field = 0;
  } else {
    field = v;
    changed = true;
    control->UpdateScrollBars();
  }
  (void)bar;
}
}  // namespace

void TMControlScrollBar::SetButtonSize(int v) {
  SetSizeField(this, buttonSize_, v, GetSystemMetrics(kind_ == sbVertical ? SM_CXVSCROLL : SM_CXHSCROLL), control_,
               propertiesChanged_);
}

void TMControlScrollBar::SetSize(int v) {
  SetSizeField(this, size_, v, GetSystemMetrics(kind_ == sbVertical ? SM_CXVSCROLL : SM_CYHSCROLL), control_,
               propertiesChanged_);
}

void TMControlScrollBar::SetThumbSize(int v) {
  SetSizeField(this, thumbSize_, v, GetSystemMetrics(kind_ == sbVertical ? SM_CYVTHUMB : SM_CXHTHUMB), control_,
               propertiesChanged_);
}

// ---------------------------------------------------------------- TMAutoScrollingControl

TMAutoScrollingControl::TMAutoScrollingControl(TComponent* AOwner)
    : TCustomControl(AOwner),
      horz_(std::make_unique<TMControlScrollBar>(this, sbHorizontal)),
      vert_(std::make_unique<TMControlScrollBar>(this, sbVertical)) {}

// The slots capture this and use horz_ and vert_, which are destroyed right after this body,
// before the base class part of the control. The connections therefore have to go first.
TMAutoScrollingControl::~TMAutoScrollingControl() {
  // The widget may still send bar signals while it goes.
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(Widget())) {
    area->horizontalScrollBar()->disconnect();
    area->verticalScrollBar()->disconnect();
  }
}

QWidget* TMAutoScrollingControl::CreateWidget(QWidget* parentWidget) {
  auto* w = new TScrollingWidget(this, parentWidget);
  ConnectBar(w->horizontalScrollBar(), sbHorizontal);
  ConnectBar(w->verticalScrollBar(), sbVertical);
  return w;
}

void TMAutoScrollingControl::ConnectBar(QScrollBar* bar, TScrollBarKind kind) {
  // With tracking off, the bar's value stays behind during a drag and just its slider position
  // moves; that is why the slots read sliderPosition.
  bar->setTracking(false);
  const UINT msg = kind == sbVertical ? WM_VSCROLL : WM_HSCROLL;
  auto send = [this, msg](WORD code, int pos) {
    // The last argument, LParam, is 0, by which WMHScroll and WMVScroll know a message of the
    // control's own bars.
    Application->Guard(this, [&] { Perform(msg, ScrollWParam(code, pos), 0); });
  };
  // Qt emits actionTriggered after moving the slider position but before taking it over as the
  // value, so the slot can still replace the position with its own.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, kind, send](int action) {
    WORD code;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
      case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
      case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
      case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
      case QAbstractSlider::SliderMove:
        // The wheel (or a key on the bar) moved the slider: the content goes
        // where it now stands. A drag reports through sliderMoved instead.
        if (bar->isSliderDown()) return;
        code = SB_THUMBPOSITION;
        break;
      default: return;
    }
    send(code, code == SB_THUMBPOSITION ? bar->sliderPosition() : 0);
    // The position is the control's: Qt's own step is put back.
    TMControlScrollBar* b = kind == sbVertical ? vert_.get() : horz_.get();
    bar->setSliderPosition(b->GetPosition());
  });
  // While the slider is dragged the control gets SB_THUMBTRACK, and on release one
  // SB_THUMBPOSITION with the final place.
  QObject::connect(bar, &QAbstractSlider::sliderMoved, bar, [send](int pos) { send(SB_THUMBTRACK, pos); });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar,
                   [bar, send] { send(SB_THUMBPOSITION, bar->sliderPosition()); });
}

QWidget* TMAutoScrollingControl::ClientWidget() const {
  auto* area = dynamic_cast<QAbstractScrollArea*>(Widget());
  return area ? area->viewport() : Widget();
}

bool TMAutoScrollingControl::ShowsScrollBar(TScrollBarKind Kind) const {
  return Kind == sbVertical ? vert_->shown_ : horz_->shown_;
}

// Computed from the shown_ flags rather than from Qt's layout, so the size is right as soon as
// Update changes a flag. A control of 300 x 200 with a vertical bar of 17 has a client area of 283
// x 200.
TRect TMAutoScrollingControl::GetClientRect() const {
  int w = GetWidth() - (vert_->shown_ ? vert_->Thickness() : 0);
  int h = GetHeight() - (horz_->shown_ ? horz_->Thickness() : 0);
  return TRect(0, 0, std::max(0, w), std::max(0, h));
}

void TMAutoScrollingControl::CreateWnd() {
  TCustomControl::CreateWnd();
  // Earlier calls returned early for want of a handle; this one gives the new widget its ranges
  // and positions.
  UpdateScrollBars();
}

void TMAutoScrollingControl::Invalidate() {
  if (QWidget* w = ClientWidget()) w->update();
}

// Setting a total just stores it; the bars follow at the next CalcAutoRange. The getters return at
// least the client size, so small content yields a range equal to the view.
void TMAutoScrollingControl::SetTotalWidth(int v) { totalWidth_ = std::max(v, 0); }
void TMAutoScrollingControl::SetTotalHeight(int v) { totalHeight_ = std::max(v, 0); }
int TMAutoScrollingControl::GetTotalWidth() const { return std::max(totalWidth_, GetClientWidth()); }
int TMAutoScrollingControl::GetTotalHeight() const { return std::max(totalHeight_, GetClientHeight()); }

void TMAutoScrollingControl::CalcAutoRange() {
  if (autoRange_ > 0) return;
  horz_->CalcAutoRange();
  vert_->CalcAutoRange();
}

// Does nothing before the handle exists, during destruction, or when called from inside itself, as
// happens through handlers that run on a position change.
void TMAutoScrollingControl::UpdateScrollBars() {
  if (updatingScrollBars_ || !HandleAllocated() || IsDestroying()) return;
  const TRect before = GetClientRect();
  {
    updatingScrollBars_ = true;
    Finally done{[this] { updatingScrollBars_ = false; }};
    // The bar that is surely needed is updated last. The other goes first, measured as if that bar
    // were already there, since it may become necessary just through the lost space; the needed
    // bar then uses the client size that results.
    if (vert_->NeedsScrollBarVisible()) {
      horz_->Update(false, true);
      vert_->Update(true, false);
    } else if (horz_->NeedsScrollBarVisible()) {
      vert_->Update(false, true);
      horz_->Update(true, false);
    } else {
      vert_->Update(false, false);
      horz_->Update(true, false);
    }
  }
  UpdatePosition();
  // A bar that came or went resized the client area, as a window's WM_SIZE tells.
  const TRect after = GetClientRect();
  // The range may have been taken from a view that has since shrunk. Content 250 wide in a view of
  // 300 has range 300; when a vertical bar of 17 appears, 17 seem to be missing and a horizontal
  // bar shows. WMSize takes the range again as 283 and that bar goes. sizeDepth_ ends the exchange
  // after three nested rounds if the bars do not settle.
  if ((after.Width() != before.Width() || after.Height() != before.Height()) && sizeDepth_ < 3) {
    ++sizeDepth_;
    Finally done{[this] { --sizeDepth_; }};
    TMessage m;
    m.Msg = WM_SIZE;
    WMSize(m);
  }
}

void TMAutoScrollingControl::UpdatePosition() {
  if (OnUpdatePosition) OnUpdatePosition(this, horz_->GetPosition(), vert_->GetPosition());
}

// Reports the slider's place for the dragged direction and the actual position for the other;
// nothing is scrolled.
void TMAutoScrollingControl::TrackPosition(TScrollBarKind Kind, int Position) {
  if (!OnTrackPosition) return;
  if (Kind == sbVertical)
    OnTrackPosition(this, horz_->GetPosition(), Position);
  else
    OnTrackPosition(this, Position, vert_->GetPosition());
}

// Undoes one DisableAutoRange; calls without a counterpart are ignored. When the last one is
// undone, the ranges are recalculated to catch up with changes made meanwhile.
void TMAutoScrollingControl::EnableAutoRange() {
  if (autoRange_ <= 0) return;
  --autoRange_;
  if (autoRange_ == 0 && (horz_->GetVisible() || vert_->GetVisible())) CalcAutoRange();
}

// Takes a rectangle in content coordinates, widens it by the margins and scrolls as little as
// needed. An empty rectangle is ignored.
void TMAutoScrollingControl::ScrollInView(const TRect& AR) {
  if (AR.Width() <= 0 || AR.Height() <= 0) return;
  TRect r = AR;
  r.Left -= horz_->GetMargin();
  r.Right += horz_->GetMargin();
  r.Top -= vert_->GetMargin();
  r.Bottom += vert_->GetMargin();
  r.Offset(-horz_->GetPosition(), -vert_->GetPosition());
  const int cw = GetClientWidth(), ch = GetClientHeight();
  if (r.Left < 0) {
    horz_->SetPosition(horz_->GetPosition() + r.Left);
  } else if (r.Right > cw) {
    // A rectangle wider than the view is cut to the view's width, so its left edge is what shows.
    // In a view of 100 at position 0, 150..180 scrolls to 80, while 150..400 is cut to 150..250
    // and scrolls to 150.
    if (r.Right - r.Left > cw) r.Right = r.Left + cw;
    horz_->SetPosition(horz_->GetPosition() + r.Right - cw);
  }
  if (r.Top < 0) {
    vert_->SetPosition(vert_->GetPosition() + r.Top);
  } else if (r.Bottom > ch) {
    if (r.Bottom - r.Top > ch) r.Bottom = r.Top + ch;
    vert_->SetPosition(vert_->GetPosition() + r.Bottom - ch);
  }
}

void TMAutoScrollingControl::AutoScrollInView(const TRect& R) {
  if (R.Width() > 0 && R.Height() > 0) ScrollInView(R);
}

void TMAutoScrollingControl::Resize() {
  TMessage m;
  m.Msg = WM_SIZE;
  WMSize(m);
}

void TMAutoScrollingControl::WMSize(TMessage& Message) {
  (void)Message;
  {
    // Holds off CalcAutoRange while the inherited Resize runs, so a handler calling it does not
    // work out ranges halfway. The inherited method is named explicitly because this class's
    // Resize leads back here.
    ++autoRange_;
    Finally done{[this] { --autoRange_; }};
    TCustomControl::Resize();
  }
  {
    // Lets CalcAutoRange store both ranges without an update after the first; the bars are then
    // updated together below.
    updatingScrollBars_ = true;
    Finally done{[this] { updatingScrollBars_ = false; }};
    CalcAutoRange();
  }
  if (horz_->GetVisible() || vert_->GetVisible()) UpdateScrollBars();
}

void TMAutoScrollingControl::WMHScroll(TMessage& Message) {
  // A non-zero LParam names a separate scroll bar control as the sender, so the message is not for
  // these bars. It goes to the inherited Dispatch, as this class's own would return it here
  // endlessly.
  if (Message.LParam != 0 || !horz_->GetVisible()) {
    TCustomControl::Dispatch(Message);
    return;
  }
  horz_->ScrollMessage(Message);
}

void TMAutoScrollingControl::WMVScroll(TMessage& Message) {
  if (Message.LParam != 0 || !vert_->GetVisible()) {
    TCustomControl::Dispatch(Message);
    return;
  }
  vert_->ScrollMessage(Message);
}

void TMAutoScrollingControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SIZE: WMSize(Message); break;
    case WM_HSCROLL: WMHScroll(Message); break;
    case WM_VSCROLL: WMVScroll(Message); break;
    default: TCustomControl::Dispatch(Message);
  }
}
