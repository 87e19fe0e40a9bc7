/*
 * Drives a tree of VCL-style controls on top of Qt widgets. A control keeps its own bounds, font,
 * colour and visibility and pushes them to its widget when there is one; SyncWidget replays that
 * state after CreateWnd has made the widget. Qt events enter through HandleWidgetEvent, run under
 * Guarded and turn into virtual calls such as MouseDown and Click, while posted messages reach
 * WndProc through a receiver object per control. A change of bounds, alignment or visibility asks
 * the parent to lay out its children again, and flags and counters keep that from running in
 * circles. The last part measures captions and lists those that are cut off or overlap.
 */
#include "vcl/ui/Controls.h"

#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/DragDrop.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/GuiThread.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/VclWidget.h"

#include "qx7tools/Mexcept.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <atomic>

namespace {

// The number is claimed from Qt on the first call and kept. Initialising a function-local static
// is thread-safe, so threads that post at the same moment still agree on one type.
int MessageEventType() {
  static const int type = QEvent::registerEventType();
  return type;
}

// Atomic because one thread may build an event in PostMessage while another destroys a delivered
// one.
std::atomic<int> liveMessages{0};

// A posted message; counted while it waits, so ProcessMessages can drain them.
class MessageEvent : public QEvent {
public:
  explicit MessageEvent(const TMessage& m) : QEvent(static_cast<QEvent::Type>(MessageEventType())), msg(m) {
    ++liveMessages;
  }
  // Qt deletes the event after delivery, or when it is removed from the queue undelivered, so the
  // count falls in both cases.
  ~MessageEvent() override { --liveMessages; }
  TMessage msg;
};

// Runs f as a handler on behalf of sender. Guard does the work when there is an Application; the
// code below it stands in before one exists or after it has gone.
void Guarded(TObject* sender, const std::function<void()>& f) {
  if (Application) {
    Application->Guard(sender, f);
    return;
  }
  // EAbort ends the handler without a message. Other exceptions are shown, with nullptr standing
  // for those that do not derive from std::exception.
  try {
    f();
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
}

// Climbs from inner to the top. A control counts as inside itself, and a null inner gives false.
bool IsInside(const TControl* outer, const TControl* inner) {
  for (const TControl* c = inner; c; c = c->GetParent())
    if (c == outer) return true;
  return false;
}

// Cursors without a case here end as the arrow. PushCursor deals with crDefault before it calls
// this, by taking the widget's own cursor away.
Qt::CursorShape ShapeOf(TCursor c) {
  switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

// Further buttons, such as back and forward, have no flag in the set and are dropped.
TShiftState ButtonsState(Qt::MouseButtons b) {
  TShiftState s;
  if (b & Qt::LeftButton) s << ssLeft;
  if (b & Qt::RightButton) s << ssRight;
  if (b & Qt::MiddleButton) s << ssMiddle;
  return s;
}

// Leaves out untouched and returns false for a button without a counterpart; DoWidgetEvent then
// passes over the event.
bool ButtonOf(Qt::MouseButton b, TMouseButton& out) {
  switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
  }
}

}  // namespace

int QtCursorShapeOf(TCursor c) { return static_cast<int>(ShapeOf(c)); }
// A message that is being handled right now still counts, because Qt destroys its event after
// event() has returned.
int PendingMessageCount() { return liveMessages.load(); }

// ---------------------------------------------------------------- messages

class TControl::Receiver : public QObject {
public:
  explicit Receiver(TControl* c) : control_(c) {}
  bool event(QEvent* e) override {
    if (e->type() == MessageEventType()) {
      // Works on a copy of the message, so whatever WndProc stores in Result is lost: a posted
      // message has no reply.
      TMessage m = static_cast<MessageEvent*>(e)->msg;
      Guarded(control_, [&] { control_->WndProc(m); });
      return true;
    }
    return QObject::event(e);
  }

private:
  TControl* control_;
};

// Returns before the message is handled. Qt takes ownership of the event, and postEvent may be
// called from a thread other than the receiver's.
bool PostMessage(TControl* target, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!target) return false;
  TMessage m;
  m.Msg = msg;
  m.WParam = wParam;
  m.LParam = lParam;
  QCoreApplication::postEvent(target->MessageTarget(), new MessageEvent(m));
  return true;
}

// Runs in place on the GUI thread, or when there is no Application. From another thread it goes
// through Synchronize, and since the lambda writes to a local variable here, that call has to have
// finished the work when it returns.
LRESULT SendMessage(TControl* target, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!target) return 0;
  if (!Application || Application->InGuiThread()) return target->Perform(msg, wParam, lParam);
  LRESULT result = 0;
  Application->Synchronize([&] { result = target->Perform(msg, wParam, lParam); });
  return result;
}

// ---------------------------------------------------------------- keys

TShiftState ShiftStateOfModifiers(int m) {
  // Takes in the keyboard modifiers alone; the mouse handlers add the set from ButtonsState to get
  // the full state.
  TShiftState s;
  if (m & Qt::ShiftModifier) s << ssShift;
  if (m & Qt::ControlModifier) s << ssCtrl;
  if (m & Qt::AltModifier) s << ssAlt;
  return s;
}

// Letters and digits have the same codes in Qt and Windows, so they pass through. The keypad flag
// picks the numpad code: Key_5 gives 0x35 without it and VK_NUMPAD0 + 5 = 0x65 with it. The result
// is 0 for a key without a counterpart.
WORD VirtualKeyOfQtKey(int key, int modifiers) {
  bool keypad = modifiers & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return keypad ? static_cast<WORD>(VK_NUMPAD0 + (key - Qt::Key_0)) : static_cast<WORD>(key);
  // Both systems number the function keys without gaps, so the distance from F1 carries over.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, while Windows has one Tab code and tells the two
    // apart by the shift state.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Meta: return VK_LWIN;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Plus: return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Semicolon: return VK_OEM_1;
    case Qt::Key_BracketLeft: return VK_OEM_4;
    case Qt::Key_Backslash: return VK_OEM_5;
    case Qt::Key_BracketRight: return VK_OEM_6;
    case Qt::Key_Apostrophe: return VK_OEM_7;
    case Qt::Key_QuoteLeft: return VK_OEM_3;
    default: return 0;
  }
}

// Not an exact inverse of VirtualKeyOfQtKey, because the result has no room for the keypad flag:
// VK_ADD and VK_OEM_PLUS both give Key_Plus, and VK_NUMPAD5 gives Key_5. Some codes the other
// function returns, such as VK_LWIN and VK_PAUSE, have no case here and give 0.
int QtKeyOfVirtualKey(WORD vk) {
  if (vk >= 'A' && vk <= 'Z') return vk;
  if (vk >= '0' && vk <= '9') return vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + (vk - VK_NUMPAD0);
  if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
  switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_SPACE: return Qt::Key_Space;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_APPS: return Qt::Key_Menu;
    case VK_ADD:
    case VK_OEM_PLUS: return Qt::Key_Plus;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return Qt::Key_Minus;
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_DIVIDE:
    case VK_OEM_2: return Qt::Key_Slash;
    case VK_DECIMAL:
    case VK_OEM_PERIOD: return Qt::Key_Period;
    case VK_OEM_COMMA: return Qt::Key_Comma;
    case VK_OEM_1: return Qt::Key_Semicolon;
    case VK_OEM_4: return Qt::Key_BracketLeft;
    case VK_OEM_5: return Qt::Key_Backslash;
    case VK_OEM_6: return Qt::Key_BracketRight;
    case VK_OEM_7: return Qt::Key_Apostrophe;
    case VK_OEM_3: return Qt::Key_QuoteLeft;
    default: return 0;
  }
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), font_(std::make_unique<TFont>()), receiver_(std::make_unique<Receiver>(this)) {
  ControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  constraints_ = std::make_unique<TSizeConstraints>();
  // Brings the present size within a limit that has just changed: a width of 50 under a new
  // minimum of 80 goes through SetBounds to 80, which also lays out the parent again. A size
  // already in range stays as it is.
  constraints_->OnChange = [this](TObject*) {
    int w = width_, h = height_;
    constraints_->Constrain(w, h);
    if (w != width_ || h != height_) SetBounds(left_, top_, w, h);
    PushGeometry();
  };
  // A font change made from outside cuts the tie to the parent's font. syncingFont_ marks the
  // changes ParentFontChanged makes itself, which would otherwise cut that same tie.
  font_->OnChange = [this](TObject*) {
    if (!syncingFont_) parentFont_ = false;
    FontChanged();
  };
}

// The drag code forgets the control first, so it keeps no pointer to it. RemoveControl already
// destroys the window of a control with a parent; the DestroyWnd call after it serves controls
// without one and does nothing the second time.
TControl::~TControl() {
  vcl::dragdetail::Forget(this);
  if (parent_) parent_->RemoveControl(this);
  DestroyWnd();
  // Messages still waiting for this control are taken out of the queue before their receiver goes,
  // and PendingMessageCount falls with them.
  if (Application && Application->QtApplication()) QCoreApplication::removePostedEvents(receiver_.get());
  receiver_.reset();
}

QObject* TControl::MessageTarget() const { return receiver_.get(); }

// The old parent is left completely, window included, before the new one takes the control in;
// InsertControl makes a new widget if the new parent has one. Null just detaches the control.
void TControl::SetParent(TWinControl* AParent) {
  if (AParent == parent_) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

// Limits are applied before the comparison, so a request that is cut back to the present size does
// nothing: with a maximum width of 100 and a width of 100, asking for 150 changes nothing and
// raises no OnResize.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (constraints_) constraints_->Constrain(AWidth, AHeight);
  AWidth = std::max(0, AWidth);
  AHeight = std::max(0, AHeight);
  bool sized = AWidth != width_ || AHeight != height_;
  bool moved = ALeft != left_ || ATop != top_;
  if (!sized && !moved) return;
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  // The fields are final before others hear of the change. The widget follows first, then the
  // anchors take their new starting point, then Resize lets a container lay out its children, and
  // last the parent lays out the siblings.
  PushGeometry();
  UpdateAnchorRules();
  if (sized) Resize();
  RequestAlign();
}

namespace {
// Set while the layout moves a control, so its anchors keep their rules.
thread_local int aligningDepth = 0;
}  // namespace

// A depth rather than a flag, because resizing a container lays out its own children through this
// method again. Finally brings the count back down when a handler throws.
void TControl::SetAlignedBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  ++aligningDepth;
  Finally done{[] { --aligningDepth; }};
  SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Records the bounds together with the parent's client size at that moment. AnchorControl works
// from this record and not from its own last result, so rounding does not build up over many
// resizes. Moves made by the layout leave the record alone.
void TControl::UpdateAnchorRules() {
  if (aligningDepth > 0 || !parent_) return;
  anchorRules_ = GetBoundsRect();
  TRect pr = parent_->GetClientRect();
  anchorParentSize_ = TSize(pr.Width(), pr.Height());
  anchorRulesSet_ = true;
}

// Adds what the frame takes up: with a width of 200 and a client width of 190, asking for 150 sets
// the width to 160.
void TControl::SetClientWidth(int v) { SetWidth(v + (width_ - GetClientRect().Width())); }
void TControl::SetClientHeight(int v) { SetHeight(v + (height_ - GetClientRect().Height())); }

TRect TControl::GetClientRect() const { return TRect(0, 0, width_, height_); }

TPoint TControl::ClientToScreen(const TPoint& p) const {
  if (QWidget* w = ClientWidget()) {
    QPoint g = w->mapToGlobal(QPoint(p.X, p.Y));
    return TPoint(g.x(), g.y());
  }
  // Without a widget the stored positions are added up parent by parent, until a parent has a
  // widget or the top is reached. At the top, left_ and top_ are taken as screen coordinates.
  TPoint q = ClientToParent(p);
  return parent_ ? parent_->ClientToScreen(TPoint(q.X, q.Y)) : TPoint(left_ + p.X, top_ + p.Y);
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
  if (QWidget* w = ClientWidget()) {
    QPoint l = w->mapFromGlobal(QPoint(p.X, p.Y));
    return TPoint(l.x(), l.y());
  }
  // Derived from ClientToScreen, so the two stay inverse: with the origin at (100, 50) on screen,
  // (130, 60) becomes (30, 10).
  TPoint origin = ClientToScreen(TPoint(0, 0));
  return TPoint(p.X - origin.X, p.Y - origin.Y);
}

// Adds the offsets of the controls on the way up to AParent. If AParent is not among the
// ancestors, the sum runs to the top of the tree.
TPoint TControl::ClientToParent(const TPoint& p, const TWinControl* AParent) const {
  TPoint r = p;
  const TControl* c = this;
  while (c && c != AParent) {
    r.X += c->left_;
    r.Y += c->top_;
    c = c->parent_;
    // Without a given ancestor a single step is meant, to the direct parent.
    if (!AParent) break;
  }
  return r;
}

void TControl::SetAlign(TAlign v) {
  if (v == align_) return;
  TAlign old = align_;
  align_ = v;
  // A control that stops being aligned keeps the size the layout gave it.
  if (old != alNone && v == alNone) UpdateAnchorRules();
  RequestAlign();
}

// The present position becomes the new starting point, so a change of anchors moves nothing until
// the parent is resized.
void TControl::SetAnchors(TAnchors v) {
  anchors_ = v;
  UpdateAnchorRules();
}

// A control that is hidden gives up the focus in its form. The parent is laid out again because
// AlignControls skips hidden controls, and the siblings may take over the space or have to return
// it.
void TControl::SetVisible(bool v) {
  if (!SetChanged(visible_, v)) return;
  VisibleChanged();
  if (!v && parent_) {
    if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(this, false);
  }
  RequestAlign();
}

// True when this control and its ancestors are visible and the topmost one is a form whose widget
// is on screen. A tree without a form at its top does not show.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (!c->parent_) return dynamic_cast<const TCustomForm*>(c) && c->widget_ && c->widget_->isVisible();
  }
  return false;
}

void TControl::SetEnabled(bool v) {
  if (SetChanged(enabled_, v)) EnabledChanged();
}

void TControl::SetText(const std::string& v) {
  if (SetChanged(text_, v)) TextChanged();
}

void TControl::SetParentFont(bool v) {
  if (!SetChanged(parentFont_, v)) return;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  syncingFont_ = true;
  Finally done{[this] { syncingFont_ = false; }};
  font_->Assign(parent_->GetFont());
}

// Setting a colour ends following the parent even when the value is the one already in use, so the
// test for equality comes second.
void TControl::SetColor(TColor v) {
  parentColor_ = false;
  if (v == color_) return;
  color_ = v;
  ColorChanged();
}

void TControl::SetParentColor(bool v) {
  if (!SetChanged(parentColor_, v)) return;
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  // Stops the walk down the tree at a control that already has the colour, which saves repainting
  // its whole branch.
  if (color_ == parent_->GetColor()) return;
  color_ = parent_->GetColor();
  ColorChanged();
}

void TControl::SetHint(const std::string& v) {
  hint_ = v;
  PushToolTip();
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  PushToolTip();
}

void TControl::SetCursor(TCursor v) {
  cursor_ = v;
  PushCursor();
}

// The control asks the menu to report its own end, and Notification then clears the pointer. The
// old menu is signed off first, so setting the same menu twice leaves one registration in place.
void TControl::SetPopupMenu(TPopupMenu* v) {
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = v;
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* c, TOperation op) {
  TComponent::Notification(c, op);
  if (op == TOperation::opRemove && c == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetMouseCapture(bool v) {
  if (!SetChanged(mouseCapture_, v)) return;
  // Qt keeps the mouse with the pressed widget until release; nothing more is needed.
}

void TControl::SetAutoSize(bool v) {
  if (!SetChanged(autoSize_, v)) return;
  if (v) AdjustSize();
}

// CanAutoSize receives the present size and may change it. The base version declines, so autoSize_
// has an effect in classes that override it.
void TControl::AdjustSize() {
  if (!autoSize_ || IsDestroying()) return;
  int w = width_, h = height_;
  if (CanAutoSize(w, h)) SetBounds(left_, top_, w, h);
}

bool TControl::CanAutoSize(int& NewWidth, int& NewHeight) {
  (void)NewWidth;
  (void)NewHeight;
  return false;
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

// Paints before it returns, whereas Invalidate leaves the painting to the event loop and lets Qt
// merge several requests into one.
void TControl::Update() {
  if (widget_ && widget_->isVisible()) widget_->repaint();
}

void TControl::Repaint() { Update(); }

// controls_ is kept in stacking order with the topmost control last, so the list and the widget
// have to be changed together. A top-level window is not raised here.
void TControl::BringToFront() {
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::find(v.begin(), v.end(), this));
    v.push_back(this);
  }
  if (widget_ && !widget_->isWindow()) widget_->raise();
}

void TControl::SendToBack() {
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::find(v.begin(), v.end(), this));
    v.insert(v.begin(), this);
  }
  if (widget_) widget_->lower();
}

// The synchronous way into WndProc, shared by SendMessage. The reply is whatever the handler left
// in Result.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  WndProc(m);
  return m.Result;
}

// Three override points in a row: WndProc sees a message first, Dispatch next, and DefaultHandler
// gets what is left and ignores it here.
void TControl::WndProc(TMessage& Message) { Dispatch(Message); }
void TControl::Dispatch(TMessage& Message) { DefaultHandler(Message); }
void TControl::DefaultHandler(TMessage& Message) { (void)Message; }

QWidget* TControl::GetHandle() {
  HandleNeeded();
  return widget_;
}

// Parents come first, since CreateWnd makes nothing while the parent has no widget. A TWinControl
// parent also makes its children's widgets, so the CreateWnd call below may find the work done.
void TControl::HandleNeeded() {
  if (widget_) return;
  if (parent_) parent_->HandleNeeded();
  CreateWnd();
  if (!widget_) throw EInvalidOperation("Control '" + GetName() + "' has no parent window");
}

// Climbs from an inner widget, such as a viewport, to the nearest one tied to a control. A link
// without a control is passed over and the climb goes on.
TControl* TControl::FromWidget(const QObject* widget) {
  for (const QObject* o = widget; o; o = o->parent()) {
    if (auto link = dynamic_cast<const TVclWidgetLink*>(o)) {
      if (link->LinkedControl()) return link->LinkedControl();
    }
  }
  return nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

// ---------------------------------------------------------------- size limits

void TSizeConstraints::Set(int& field, int v) {
  // Negative limits turn into 0, which Constrain reads as no limit.
  v = std::max(0, v);
  if (field == v) return;
  field = v;
  if (OnChange) OnChange(nullptr);
}

// The minimum is applied last and wins when the two conflict: with a maximum of 50 and a minimum
// of 80, a width of 60 goes to 50 and then to 80.
void TSizeConstraints::Constrain(int& Width, int& Height) const {
  if (maxWidth_ > 0 && Width > maxWidth_) Width = maxWidth_;
  if (minWidth_ > 0 && Width < minWidth_) Width = minWidth_;
  if (maxHeight_ > 0 && Height > maxHeight_) Height = maxHeight_;
  if (minHeight_ > 0 && Height < minHeight_) Height = minHeight_;
}

// ---------------------------------------------------------------- dragging

void TControl::BeginDrag(bool Immediate, int Threshold) { vcl::dragdetail::Begin(this, Immediate, Threshold); }

bool TControl::Dragging() const { return DragSourceControl() == this; }

void TControl::EndDrag(bool Drop) { vcl::dragdetail::End(this, Drop); }

// Without a handler nothing can be dropped here. With one, Accept starts as true, so a handler
// that does not touch it accepts the drag.
void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  Accept = false;
  if (!OnDragOver) return;
  Accept = true;
  OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
  if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

// ---------------------------------------------------------------- mouse

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Resize() {
  if (OnResize) OnResize(this);
}

QWidget* TControl::CreateWidget(QWidget* parentWidget) { return new TVclWidget<QWidget>(this, parentWidget); }

// A control whose parent has no widget yet returns without making one; the parent's CreateWnd
// calls this again later. A control without a parent gets no Qt parent and so becomes a window of
// its own.
void TControl::CreateWnd() {
  if (widget_) return;
  QWidget* pw = parent_ ? parent_->ChildParentWidget() : nullptr;
  if (parent_ && !pw) return;
  CheckGuiThread("The window of control '" + GetName() + "' made");
  widget_ = CreateWidget(pw);
  SyncWidget();
}

void TControl::DestroyWnd() {
  if (!widget_) return;
  QWidget* w = widget_;
  // Cleared before anything is called on the widget, so code reached from the calls below finds a
  // control without a window instead of one half gone. Detach cuts the way back from the widget to
  // the control.
  widget_ = nullptr;
  if (auto link = dynamic_cast<TVclWidgetLink*>(w)) link->Detach();
  // The layer's handlers are the widget's own connections (the widget is
  // their context); Qt's, such as the accessibility cache hearing of the
  // widget's end, must stay.
  QObject::disconnect(w, nullptr, w, nullptr);
  // Deletion waits for the event loop, and the widget would stay on screen until then.
  w->hide();
  // Later, so a control freed from inside its widget's own event is safe.
  w->deleteLater();
}

// Replays the stored state on a new widget. Visibility comes last, so a child appears with its
// place, font and colours already set; a top-level window is not shown from here.
void TControl::SyncWidget() {
  if (!widget_) return;
  widget_->setObjectName(QString::fromStdString(GetName()));
  PushGeometry();
  widget_->setEnabled(enabled_);
  widget_->setFont(font_->ToQFont());
  PushPalette();
  PushToolTip();
  PushCursor();
  if (!widget_->isWindow()) widget_->setVisible(visible_);
}

// For a top-level window the geometry flows the other way, from the Resize and Move events in
// DoWidgetEvent into the stored bounds.
void TControl::PushGeometry() {
  if (widget_ && !widget_->isWindow()) widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::PushPalette() {
  if (!widget_) return;
  QPalette pal = widget_->palette();
  QColor back = ToQColor(color_);
  QColor fore = ToQColor(font_->GetColor());
  // Sets the background for all colour groups, while the text colour below goes to the active and
  // inactive ones, so disabled text keeps the look Qt gives it.
  pal.setColor(widget_->backgroundRole(), back);
  pal.setColor(QPalette::Active, widget_->foregroundRole(), fore);
  pal.setColor(QPalette::Inactive, widget_->foregroundRole(), fore);
  widget_->setPalette(pal);
}

void TControl::PushToolTip() {
  if (!widget_) return;
  // A hint may hold a short and a long text, split by a bar: "Save|Saves the file" shows "Save".
  // Without a bar find returns npos and substr keeps the whole text.
  std::string shortHint = hint_.substr(0, hint_.find('|'));
  widget_->setToolTip(showHint_ ? QString::fromStdString(shortHint) : QString());
}

void TControl::PushCursor() {
  if (!widget_) return;
  if (cursor_ == crDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(ShapeOf(cursor_));
}

void TControl::FontChanged() {
  if (widget_) {
    widget_->setFont(font_->ToQFont());
    // The font object carries the text colour too, and that reaches the widget through the
    // palette.
    PushPalette();
  }
  Invalidate();
}

void TControl::ColorChanged() {
  PushPalette();
  Invalidate();
}

void TControl::TextChanged() { Invalidate(); }

void TControl::EnabledChanged() {
  if (widget_) widget_->setEnabled(enabled_);
  if (!enabled_ && parent_) {
    if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(this, false);
  }
  Invalidate();
}

void TControl::VisibleChanged() {
  if (widget_ && !widget_->isWindow()) widget_->setVisible(visible_);
}

void TControl::RequestAlign() {
  if (parent_) parent_->AlignControl(this);
}

// Gives the position in the client widget's coordinates, whichever of the control's widgets got
// the event. mapTo needs an ancestor, so a widget outside the client widget goes through screen
// coordinates.
TPoint TControl::ClientPosOf(QWidget* w, QEvent* e) const {
  QPoint pos;
  if (auto me = dynamic_cast<QMouseEvent*>(e))
    pos = me->position().toPoint();
  else if (auto ce = dynamic_cast<QContextMenuEvent*>(e))
    pos = ce->pos();
  QWidget* cw = ClientWidget();
  if (cw && w != cw) {
    if (cw->isAncestorOf(w))
      pos = w->mapTo(cw, pos);
    else
      pos = cw->mapFromGlobal(w->mapToGlobal(pos));
  }
  return TPoint(pos.x(), pos.y());
}

// Returns true when the event is to stop here. failed starts as true and is cleared after a normal
// return, so an event whose handler threw counts as stopped as well.
bool TControl::HandleWidgetEvent(QWidget* w, QEvent* e) {
  bool stop = false;
  bool failed = true;
  Guarded(this, [&] {
    stop = DoWidgetEvent(w, e);
    failed = false;
  });
  return stop || failed;
}

bool TControl::DoWidgetEvent(QWidget* w, QEvent* e) {
  if (auto* me = dynamic_cast<QMouseEvent*>(e)) {
    // A mouse event the client widget (a viewport) left unaccepted comes up
    // to the outer widget again: the control has had it already.
    QWidget* cw = ClientWidget();
    // The test on the geometry lets events on the frame through: with a client widget at (2, 2), a
    // press at (1, 1) lies outside it and has not been handled yet.
    if (cw && w != cw && w->isAncestorOf(cw) && cw->geometry().contains(me->position().toPoint())) return false;
    // A running drag takes the pointer.
    if (vcl::dragdetail::MouseEvent(this, me)) {
      // A press moved less than the threshold may still end as a click.
      if (DragStarted() || e->type() != QEvent::MouseMove) clickPending_ = false;
      me->accept();
      return true;
    }
    // The drag code hears of the press before MouseDown runs, since a handler may call BeginDrag
    // there.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      vcl::dragdetail::NotePress(me);
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* me = static_cast<QMouseEvent*>(e);
      TMouseButton b;
      if (!ButtonOf(me->button(), b)) return false;
      TShiftState s = ShiftStateOfModifiers(me->modifiers()) + ButtonsState(me->buttons());
      TPoint p = ClientPosOf(w, e);
      // Without csDoubleClicks the second press is treated as an ordinary one and can lead to
      // another Click. With it, DblClick runs before MouseDown, and clickPending_ stays unset, so
      // the release that follows raises no Click.
      bool dbl = e->type() == QEvent::MouseButtonDblClick && ControlStyle.Contains(csDoubleClicks);
      if (dbl) {
        s << ssDouble;
        if (b == mbLeft) DblClick();
      } else if (b == mbLeft && ClicksFromMouse()) {
        // The click itself waits for the release, so it can still be called off by a drag or by
        // letting go outside the control.
        clickPending_ = true;
      }
      MouseDown(b, s, p.X, p.Y);
      return false;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      TPoint p = ClientPosOf(w, e);
      MouseMove(ShiftStateOfModifiers(me->modifiers()) + ButtonsState(me->buttons()), p.X, p.Y);
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(e);
      TMouseButton b;
      if (!ButtonOf(me->button(), b)) return false;
      TPoint p = ClientPosOf(w, e);
      // Qt leaves the released button out of buttons(), so the shift state names the buttons still
      // held and b names the one let go.
      TShiftState s = ShiftStateOfModifiers(me->modifiers()) + ButtonsState(me->buttons());
      if (b == mbLeft && clickPending_) {
        // Cleared before Click runs, because a handler may open a dialog with its own event loop
        // and more mouse events can arrive meanwhile. Click comes before MouseUp.
        clickPending_ = false;
        if (GetClientRect().Contains(p)) Click();
      }
      MouseUp(b, s, p.X, p.Y);
      return false;
    }
    case QEvent::Resize:
      // The size a top-level window got from outside flows back into the control. SetBounds then
      // applies the limits, lays out the children and raises OnResize.
      if (w == widget_ && widget_->isWindow() && !parent_) {
        QSize sz = widget_->size();
        if (sz.width() != width_ || sz.height() != height_) SetBounds(left_, top_, sz.width(), sz.height());
      }
      return false;
    case QEvent::Move:
      if (w == widget_ && widget_->isWindow() && !parent_) {
        QPoint pos = widget_->pos();
        if (pos.x() != left_ || pos.y() != top_) {
          // Written straight to the fields, since moving a window changes nothing in the layout
          // inside it.
          left_ = pos.x();
          top_ = pos.y();
        }
      }
      return false;
    case QEvent::FocusIn: {
      auto* wc = dynamic_cast<TWinControl*>(this);
      if (!wc || dynamic_cast<TCustomForm*>(this)) return false;
      // Qt may have moved the focus by itself, and the form's active control has to follow.
      // FocusOwner names the control that stands for the focused one in the form. The form is
      // activated first when another one was active, and only then takes the new focus.
      if (TCustomForm* f = GetParentForm(this)) {
        TWinControl* owner = wc->FocusOwner();
        if (f->GetActiveControl() != owner || !f->GetActive()) {
          if (Screen && Screen->GetActiveForm() != f) f->Activated();
          f->SetFocusedControl(owner);
        }
      }
      return false;
    }
    case QEvent::Close:
      if (auto f = dynamic_cast<TCustomForm*>(this); f && w == widget_ && widget_->isWindow()) {
        // Ignoring the event keeps Qt from closing the window itself; what happens to it is left
        // to CloseBoxClicked.
        e->ignore();
        f->CloseBoxClicked();
        return true;
      }
      return false;
    case QEvent::WindowActivate:
      if (auto f = dynamic_cast<TCustomForm*>(this); f && w == widget_) f->Activated();
      return false;
    case QEvent::ContextMenu: {
      auto* ce = static_cast<QContextMenuEvent*>(e);
      TPoint p = ClientPosOf(w, e);
      // The handler comes before any menu and can keep the menu from opening by setting handled.
      if (OnContextPopup) {
        bool handled = false;
        OnContextPopup(this, p, handled);
        if (handled) return true;
      }
      // The nearest menu on the way up decides. One with AutoPopup off ends the search with
      // nothing shown, and the parents' menus are not tried. The popup component is the control
      // that was clicked, even when the menu belongs to a parent.
      for (TControl* c = this; c; c = c->parent_) {
        if (TPopupMenu* menu = c->popupMenu_) {
          if (!menu->GetAutoPopup()) return true;
          menu->SetPopupComponent(this);
          QPoint g = ce->globalPos();
          menu->Popup(g.x(), g.y());
          return true;
        }
      }
      return false;
    }
    default:
      return false;
  }
}

bool TControl::PaintWidget(QWidget* w, QPaintEvent* e) {
  (void)w;
  (void)e;
  return false;
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Children go first: their widgets live in ours.
  while (!controls_.empty()) {
    // The child's destructor takes it out of controls_ through RemoveControl, and that is what
    // ends this loop. A parent thus owns the controls inside it.
    TControl* c = controls_.back();
    delete c;
  }
  // Leave the parent now, while the tab list still knows this as a windowed control.
  if (GetParent()) GetParent()->RemoveControl(this);
}

// parent_ is set first because the calls below read it. Font and colour are taken over before the
// widget is made, so it starts with its final look, and the anchors are recorded before the layout
// runs.
void TWinControl::InsertControl(TControl* c) {
  if (!c || c->parent_ == this) return;
  c->parent_ = this;
  controls_.push_back(c);
  if (auto wc = dynamic_cast<TWinControl*>(c)) tabList_.push_back(wc);
  c->ParentFontChanged();
  c->ParentColorChanged();
  if (widget_) c->CreateWnd();
  c->UpdateAnchorRules();
  AlignControl(c);
}

void TWinControl::RemoveControl(TControl* c) {
  if (!c || c->parent_ != this) return;
  // Focus is taken away while the control still hangs in the tree, where the form can find it.
  if (TCustomForm* f = GetParentForm(this)) f->DefocusControl(c, true);
  c->DestroyWnd();
  controls_.erase(std::find(controls_.begin(), controls_.end(), c));
  // When called from ~TControl this cast yields null, because the TWinControl part is already
  // gone. That is why ~TWinControl leaves its parent itself; otherwise a dead pointer would stay
  // in tabList_.
  if (auto wc = dynamic_cast<TWinControl*>(c)) tabList_.erase(std::find(tabList_.begin(), tabList_.end(), wc));
  c->parent_ = nullptr;
  // Null means that no particular control caused the layout; the remaining siblings close the gap.
  if (!IsDestroying()) AlignControl(nullptr);
}

bool TWinControl::ContainsControl(const TControl* AControl) const { return IsInside(this, AControl); }

TControl* TWinControl::FindChildControl(const std::string& ControlName) const {
  for (TControl* c : controls_)
    if (SameText(c->GetName(), ControlName)) return c;
  return nullptr;
}

int TWinControl::GetTabOrder() const {
  if (!GetParent()) return -1;
  const auto& v = GetParent()->tabList_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void TWinControl::SetTabOrder(int v) {
  if (!GetParent()) return;
  auto& list = GetParent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Checked after the control has left the list, so size() is the last valid place: among three
  // controls the list now holds two, and both 5 and -1 put this one at index 2, the end.
  if (v < 0 || v > static_cast<int>(list.size())) v = static_cast<int>(list.size());
  list.insert(list.begin() + v, this);
}

void TWinControl::SetBorderWidth(int v) {
  if (v == borderWidth_) return;
  borderWidth_ = std::max(0, v);
  Realign();
  Invalidate();
}

// The climb stops before the form, so a control can be chosen for the focus while its form is
// still hidden.
bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  for (const TControl* c = this; c && c != form; c = c->GetParent())
    if (!c->GetVisible() || !c->GetEnabled()) return false;
  return true;
}

bool TWinControl::Focused() const {
  TCustomForm* form = GetParentForm(this);
  if (!form || !form->GetActive()) return false;
  // The form counts as focused when none of its controls is active.
  if (form == this) return form->GetActiveControl() == nullptr;
  return form->GetActiveControl() == this;
}

// Inside a form the form decides, so its active control stays in step. Without a form the widget
// is focused directly, and with neither there is nothing to focus.
void TWinControl::SetFocus() {
  if (TCustomForm* form = GetParentForm(this)) {
    form->FocusControl(this);
  } else if (widget_) {
    widget_->setFocus(Qt::OtherFocusReason);
  } else {
    throw EInvalidOperation("Control '" + GetName() + "' has no parent window");
  }
}

void TWinControl::SelectFirst() {
  TCustomForm* form = GetParentForm(this);
  if (!form) return;
  // The first pass asks for a tab stop; the second takes any control that can be focused.
  TWinControl* c = FindNextControl(nullptr, true, true, false);
  if (!c) c = FindNextControl(nullptr, true, false, false);
  if (c) form->SetActiveControl(c);
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  // When tab stops are ignored, the search is held to direct children of this control instead of
  // all its descendants.
  TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop);
  if (next) next->SetFocus();
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  std::vector<TWinControl*> list = TabOrderList();
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  auto it = std::find(list.begin(), list.end(), CurControl);
  // An unknown or null CurControl starts one step before the end wanted: with four controls, going
  // forward starts at 3 and looks at 0 first, going back starts at 0 and looks at 3 first.
  int start = it == list.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
  int i = start;
  // The starting place is tested last, so the search ends after one round and may return
  // CurControl itself when nothing else fits.
  do {
    if (GoForward) {
      if (++i == n) i = 0;
    } else {
      if (i == 0) i = n;
      --i;
    }
    TWinControl* c = list[i];
    if (c->CanFocus() && (!CheckTabStop || c->GetTabStop()) && (!CheckParent || c->GetParent() == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::GetTabOrderList(TList* List) const {
  for (TWinControl* c : TabOrderList()) List->Add(c);
}

// Depth first, each control followed by its descendants: A holding a1 and a2, then B, gives A, a1,
// a2, B.
std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> out;
  for (TWinControl* c : tabList_) {
    out.push_back(c);
    std::vector<TWinControl*> inner = c->TabOrderList();
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

// Calls nest. The layout runs when the last block is lifted, and then once, however many requests
// came in meanwhile.
void TWinControl::EnableAlign() {
  if (alignDisabled_ > 0) --alignDisabled_;
  if (alignDisabled_ == 0 && alignPending_) {
    alignPending_ = false;
    Realign();
  }
}

void TWinControl::AlignControl(TControl* AControl) {
  if (IsDestroying()) return;
  if (alignDisabled_ > 0) {
    alignPending_ = true;
    return;
  }
  // Moving a child during the layout asks its parent for a layout again through RequestAlign; this
  // flag ends that circle.
  if (aligning_) return;
  aligning_ = true;
  Finally done{[this] { aligning_ = false; }};
  TRect r = GetClientRect();
  AlignControls(AControl, r);
}

void TWinControl::ScrollBy(int DeltaX, int DeltaY) {
  if (DeltaX == 0 && DeltaY == 0) return;
  // Qt moves the child widgets with the pixels; the stored bounds follow.
  if (QWidget* w = ClientWidget()) w->scroll(DeltaX, DeltaY);
  // Holds the layout back while the children move one by one, since each move would ask for it.
  DisableAlign();
  try {
    for (TControl* c : controls_) c->SetAlignedBounds(c->left_ + DeltaX, c->top_ + DeltaY, c->width_, c->height_);
  } catch (...) {
    EnableAlign();
    throw;
  }
  // The moves have left a request behind. Dropping it keeps EnableAlign from pulling aligned
  // children back to where they were before the scroll.
  alignPending_ = false;
  EnableAlign();
}

void TWinControl::AdjustClientRect(TRect& Rect) { Rect.Inflate(-borderWidth_, -borderWidth_); }

// Applies the parent's growth since the rules were recorded. For a control at left 10, 100 wide,
// in a parent grown from 300 to 360: left and right anchors give a width of 160, right alone gives
// left 70, and neither gives left 40. Vertical anchors work the same way.
void TWinControl::AnchorControl(TControl* c, const TRect& client) {
  if (!c->anchorRulesSet_) return;
  TAnchors a = c->anchors_;
  if (a.Contains(akLeft) && a.Contains(akTop) && !a.Contains(akRight) && !a.Contains(akBottom)) return;
  int dx = client.Width() - c->anchorParentSize_.cx;
  int dy = client.Height() - c->anchorParentSize_.cy;
  TRect r = c->anchorRules_;
  int l = r.Left, t = r.Top, w = r.Width(), h = r.Height();
  if (a.Contains(akRight)) {
    if (a.Contains(akLeft))
      w += dx;
    else
      l += dx;
  } else if (!a.Contains(akLeft)) {
    l += dx / 2;
  }
  if (a.Contains(akBottom)) {
    if (a.Contains(akTop))
      h += dy;
    else
      t += dy;
  } else if (!a.Contains(akTop)) {
    t += dy / 2;
  }
  c->SetAlignedBounds(l, t, w, h);
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  // Kept whole for the anchors, whose rules were recorded against the full client area and not the
  // one reduced by the border.
  TRect client = GetClientRect();
  AdjustClientRect(Rect);
  // Tells whether c1 belongs nearer the edge than c2. On a tie at the top or left the control
  // already listed stays ahead; at the bottom and right >= lets the newcomer go ahead.
  auto insertBefore = [](TControl* c1, TControl* c2, TAlign a) {
    switch (a) {
      case alTop: return c1->GetTop() < c2->GetTop();
      case alBottom: return c1->GetTop() + c1->GetHeight() >= c2->GetTop() + c2->GetHeight();
      case alLeft: return c1->GetLeft() < c2->GetLeft();
      case alRight: return c1->GetLeft() + c1->GetWidth() >= c2->GetLeft() + c2->GetWidth();
      default: return false;
    }
  };
  // The order decides who gets the corners. In a 200 x 100 area, a top control 20 high takes the
  // full width, a left one 50 wide then gets the 80 below it, and alClient is left with 150 x 80.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    // The control that caused the layout is listed first, and the others are sorted in around it
    // by their present position.
    if (AControl && AControl->GetParent() == this && AControl->GetVisible() && AControl->align_ == a)
      list.push_back(AControl);
    for (TControl* c : controls_) {
      if (c->align_ != a || !c->GetVisible() || c == AControl) continue;
      size_t j = 0;
      while (j < list.size() && !insertBefore(c, list[j], a)) ++j;
      list.insert(list.begin() + static_cast<long>(j), c);
    }
    for (TControl* c : list) {
      int l = Rect.Left, t = Rect.Top, w = std::max(0, Rect.Width()), h = std::max(0, Rect.Height());
      switch (a) {
        case alTop: h = c->GetHeight(); break;
        case alBottom:
          h = c->GetHeight();
          t = Rect.Bottom - h;
          break;
        case alLeft: w = c->GetWidth(); break;
        case alRight:
          w = c->GetWidth();
          l = Rect.Right - w;
          break;
        default: break;
      }
      c->SetAlignedBounds(l, t, w, h);
      // The size is read back from the control, because its limits or a resize handler may have
      // given it another one than was asked for.
      switch (a) {
        case alTop: Rect.Top += c->GetHeight(); break;
        case alBottom: Rect.Bottom -= c->GetHeight(); break;
        case alLeft: Rect.Left += c->GetWidth(); break;
        case alRight: Rect.Right -= c->GetWidth(); break;
        default: break;
      }
    }
  }
  for (TControl* c : controls_)
    if (c->align_ == alNone && c->GetVisible()) AnchorControl(c, client);
}

// A form with KeyPreview sees the key before the control does. Handlers get Key by reference and
// use it up by setting it to 0, which is reported as true. The test form != this keeps a form from
// previewing its own keys without end.
bool TWinControl::DoKeyDown(WORD& Key, TShiftState Shift) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->GetKeyPreview() && form->DoKeyDown(Key, Shift)) return true;
  if (!ControlStyle.Contains(csNoStdEvents)) {
    KeyDown(Key, Shift);
    if (Key == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyUp(WORD& Key, TShiftState Shift) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->GetKeyPreview() && form->DoKeyUp(Key, Shift)) return true;
  if (!ControlStyle.Contains(csNoStdEvents)) {
    KeyUp(Key, Shift);
    if (Key == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyPress(char32_t& Key) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->GetKeyPreview() && form->DoKeyPress(Key)) return true;
  if (!ControlStyle.Contains(csNoStdEvents)) {
    KeyPress(Key);
    if (Key == 0) return true;
  }
  return false;
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char32_t& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

bool TWinControl::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Key;
  (void)Shift;
  return false;
}

bool TWinControl::DialogChar(WORD Key, TShiftState Shift) {
  // Goes over a copy, since a control that reacts may add or remove siblings and would upset a
  // loop over controls_. A hidden or disabled container is skipped with everything in it.
  for (TControl* c : std::vector<TControl*>(controls_)) {
    auto wc = dynamic_cast<TWinControl*>(c);
    if (wc && wc->GetVisible() && wc->GetEnabled() && wc->DialogChar(Key, Shift)) return true;
  }
  return false;
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::CreateWnd() {
  TControl::CreateWnd();
  if (!widget_) return;
  // The children need this widget as their Qt parent, so they come after it. The layout follows
  // when all of them are there.
  for (TControl* c : controls_) c->CreateWnd();
  Realign();
}

void TWinControl::DestroyWnd() {
  // Children let go of their widgets first. Deleting a Qt widget deletes those inside it, and a
  // child would otherwise keep a pointer to a dead one.
  for (TControl* c : controls_) c->DestroyWnd();
  TControl::DestroyWnd();
}

void TWinControl::SyncWidget() {
  TControl::SyncWidget();
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  // Each child that follows its parent's font takes it over and passes it on in its own
  // FontChanged, so the change runs down the tree and ends at controls with a font of their own.
  for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::Resize() {
  // The children are in place before OnResize runs, so a handler sees the new layout.
  Realign();
  TControl::Resize();
}

// ---------------------------------------------------------------- TCustomControl, TGraphicControl

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}
TCustomControl::~TCustomControl() = default;

QWidget* TCustomControl::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QWidget>(this, parentWidget);
  w->setAutoFillBackground(false);
  return w;
}

void TCustomControl::SyncWidget() {
  TWinControl::SyncWidget();
  if (widget_) {
    // TabFocus lets Qt give the focus by the Tab key but not by a mouse click.
    widget_->setFocusPolicy(GetTabStop() ? Qt::TabFocus : Qt::NoFocus);
    // Tells Qt that the control paints all its pixels, so nothing is drawn beneath it first.
    widget_->setAttribute(Qt::WA_OpaquePaintEvent, ControlStyle.Contains(csOpaque));
  }
}

void TCustomControl::TabStopChanged() {
  if (widget_) widget_->setFocusPolicy(GetTabStop() ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomControl::Paint() {}

void TCustomControl::PaintOn(QPainter& painter, const TRect& clip) {
  // The canvas borrows the painter up to EndPaint, so both ways out have to call it. Font and
  // brush are set anew for each painting, which keeps what the last Paint left behind from
  // carrying over.
  canvas_->BeginPaint(&painter, clip);
  try {
    canvas_->SetFont(GetFont());
    canvas_->GetBrush()->SetStyle(bsSolid);
    canvas_->GetBrush()->SetColor(GetColor());
    Paint();
  } catch (...) {
    canvas_->EndPaint();
    throw;
  }
  canvas_->EndPaint();
}

bool TCustomControl::PaintWidget(QWidget* w, QPaintEvent* e) {
  QPainter p(w);
  QRect r = e->rect();
  // QRect's right and bottom lie inside the rectangle while TRect's lie just past it: a strip from
  // 0 that is 10 wide has right 9 in Qt and needs 10 here.
  Guarded(this, [&] { PaintOn(p, TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1)); });
  return true;
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {}
TGraphicControl::~TGraphicControl() = default;

QWidget* TGraphicControl::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QWidget>(this, parentWidget);
  w->setFocusPolicy(Qt::NoFocus);
  w->setAutoFillBackground(false);
  return w;
}

void TGraphicControl::Paint() {}

bool TGraphicControl::PaintWidget(QWidget* w, QPaintEvent* e) {
  QPainter p(w);
  QRect r = e->rect();
  canvas_->BeginPaint(&p, TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
  // Paint's exceptions are dealt with inside Guarded, so EndPaint below is reached and the canvas
  // lets go of p before p is destroyed.
  Guarded(this, [&] {
    canvas_->SetFont(GetFont());
    canvas_->GetBrush()->SetStyle(bsSolid);
    canvas_->GetBrush()->SetColor(GetColor());
    Paint();
  });
  canvas_->EndPaint();
  return true;
}

void TControlCanvas::SetControl(TControl* c) {
  control_ = c;
  if (c) SetFont(c->GetFont());
}

// ---------------------------------------------------------------- caption fit

int CaptionTextWidth(const TFont* Font, const std::string& Text) {
  std::string t;
  // Leaves out the accelerator marks, which take no room: "&File" is measured as "File" and "A &&
  // B" as "A & B". A lone mark at the very end is kept.
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&' && i + 1 < Text.size()) ++i;
    t += Text[i];
  }
  return QFontMetrics(Font->ToQFont()).horizontalAdvance(QString::fromStdString(t));
}

namespace {

// The part of the control's width that its parents show, up to Root.
int VisibleWidth(const TControl* c, const TControl* root) {
  // a and b bound the visible strip in the control's own coordinates, and each parent can narrow
  // it. A control at left 80, 50 wide, in a parent with a client width of 100, gets b = min(50,
  // -80 + 100) = 20, so 20 shows and 30 is hidden.
  int a = 0, b = c->GetWidth(), offset = 0;
  for (const TControl* cur = c; cur != root && cur->GetParent(); cur = cur->GetParent()) {
    offset += cur->GetLeft();
    const TWinControl* p = cur->GetParent();
    a = std::max(a, -offset);
    b = std::min(b, -offset + p->GetClientWidth());
  }
  return std::max(0, b - a);
}

std::string PathOf(const TControl* c) {
  // Built from the inside out, giving a path like Form1.Panel1.Label1, with the class name in
  // place of a missing name.
  std::string path = c->GetName().empty() ? c->ClassName() : c->GetName();
  for (const TControl* p = c->GetParent(); p; p = p->GetParent())
    path = (p->GetName().empty() ? p->ClassName() : p->GetName()) + "." + path;
  return path;
}

void CollectMisfits(const TControl* c, const TControl* root, std::vector<TCaptionMisfit>& out) {
  // A hidden control is skipped with everything inside it. The root is exempt, so a form can be
  // checked before it is shown.
  if (c != root && !c->GetVisible()) return;
  std::vector<TCaptionBox> boxes;
  c->GetCaptionBoxes(boxes);
  if (!boxes.empty()) {
    const int hidden = c == root ? 0 : c->GetWidth() - VisibleWidth(c, root);
    for (TCaptionBox b : boxes) {
      // Width hidden by the parents counts against captions that neither measure height nor
      // scroll. b is a copy, so the reduced figure ends up in the report and the control is not
      // touched.
      if (!b.Heights && !b.Scrolls) b.Available -= hidden;
      if (b.Needed > b.Available) out.push_back({c, b});
    }
  }
  auto w = dynamic_cast<const TWinControl*>(c);
  if (!w) return;
  // Siblings that both show a text must not cover each other.
  std::vector<std::pair<const TControl*, std::string>> texts;
  for (int i = 0; i < w->GetControlCount(); ++i) {
    const TControl* k = w->GetControls(i);
    if (!k->GetVisible()) continue;
    std::vector<TCaptionBox> b;
    k->GetCaptionBoxes(b);
    // The first text alone stands for the control in the overlap test below.
    if (!b.empty()) texts.emplace_back(k, b.front().Text);
  }
  // j starts after i, so each pair of siblings is compared and reported once.
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      TRect a = texts[i].first->GetBoundsRect(), b = texts[j].first->GetBoundsRect(), common;
      if (IntersectRect(common, a, b)) {
        // Carries no measurements; the second control in Overlaps is what makes Describe word it
        // as an overlap.
        TCaptionMisfit m{texts[i].first, {texts[i].second}, texts[j].first};
        out.push_back(m);
      }
    }
  for (int i = 0; i < w->GetControlCount(); ++i) CollectMisfits(w->GetControls(i), root, out);
}

}  // namespace

std::string TCaptionMisfit::Describe() const {
  if (Overlaps) return PathOf(Control) + ": \"" + Box.Text + "\" overlaps " + PathOf(Overlaps);
  const char* unit = Box.Heights ? " px high" : " px";
  return PathOf(Control) + ": \"" + Box.Text + "\" needs " + std::to_string(Box.Needed) + unit + ", has " +
         std::to_string(Box.Available) + unit;
}

int CaptionsFitWidth(const TControl* Control) {
  std::vector<TCaptionBox> boxes;
  Control->GetCaptionBoxes(boxes);
  // Starts at 0, so the result is not smaller than the present width. A control 80 wide whose
  // caption needs 95 and has 70 gets 105, on the assumption that added width goes to the caption
  // in full.
  int more = 0;
  for (const TCaptionBox& b : boxes)
    if (!b.Heights) more = std::max(more, b.Needed - b.Available);
  return Control->GetWidth() + more;
}

// The entries point to live controls, so they have to be used before those controls are destroyed.
// A null Root gives an empty list.
std::vector<TCaptionMisfit> CaptionsThatDoNotFit(const TControl* Root) {
  std::vector<TCaptionMisfit> out;
  if (Root) CollectMisfits(Root, Root, out);
  return out;
}
