/*
 * Runs forms, the application and the screen on top of Qt widgets. Key events pass through
 * TQtApplication::notify to RouteKey, which offers them to shortcuts, dialog keys and the focused
 * control in that order. Showing a form makes its widget, fires OnShow and then calls
 * TScreen::Activate, which switches the old form off before the new one on. ShowModal runs an
 * event loop of its own and counts its depth in modalLevel_, which also decides when work queued
 * by QueueAfterModal runs. TApplication must be constructed before forms are shown, since it
 * creates the Qt application and sets Application and Screen.
 */
#include "vcl/ui/Forms.h"

#include "vcl/core/Props.h"
#include "vcl/ui/ActnList.h"
#include "vcl/ui/DragDrop.h"
#include "vcl/ui/GuiThread.h"
#include "vcl/ui/VclWidget.h"

#include "qx7tools/Mexcept.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <unordered_map>

// Set at the end of TApplication's constructor and cleared in its destructor; code that can run
// outside that span tests it for null.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

int QtCursorShapeOf(TCursor c);
int PendingMessageCount();

namespace {

// Brings a window to the front; the offscreen platform has no stacking to change.
void RaiseWindow(QWidget* w) {
  if (!w) return;
  if (w->isWindow() && QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  w->raise();
}

// A form that stays on top is shown.
bool StayOnTopFormShown() {
  for (int i = 0; Screen && i < Screen->GetFormCount(); ++i) {
    TCustomForm* f = Screen->GetForms(i);
    // A hidden window, or one whose widget is not made yet, does not count: it can cover nothing.
    if (f->GetFormStyle() == fsStayOnTop && f->Widget() && f->Widget()->isVisible()) return true;
  }
  return false;
}

// Forms waiting for their release; ProcessMessages drains them.
int pendingReleases = 0;

// Keys that RouteKey offers to the form's DialogKey before the control's key-down handler, unless
// the control wants them.
bool IsSpecialKey(WORD key) {
  switch (key) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: return true;
    default: return false;
  }
}

// Starts with the control itself, so a windowed control yields itself and a graphic one its
// nearest windowed parent.
TWinControl* WinControlOf(TControl* c) {
  for (; c; c = c->GetParent())
    if (auto wc = dynamic_cast<TWinControl*>(c)) return wc;
  return nullptr;
}

// True when w lies in a window that a control of ours makes.
bool InFormWindow(const QWidget* w) {
  const QWidget* top = w->window();
  for (const QObject* o = w; o; o = o->parent()) {
    if (auto link = dynamic_cast<const TVclWidgetLink*>(o); link && link->LinkedControl()) return true;
    // Stops at the window: a Qt dialog parented to a form would otherwise climb on to the form and
    // pass for a part of it.
    if (o == top) break;
  }
  return false;
}

// The window's keys: shortcuts before the focused control, then the dialog
// keys it leaves alone, then its own key events. True when consumed.
bool RouteKey(QApplication* app, QWidget* w, QKeyEvent* ke) {
  // A menu or a list popup keeps its keys; a form shown as a popup routes them.
  if (QWidget* popup = QApplication::activePopupWidget();
      popup && !dynamic_cast<TCustomForm*>(TControl::FromWidget(popup)))
    return false;
  // A window that is not a form (a message box or a file dialog owned by
  // one) keeps its keys: they are not the owner's shortcuts.
  if (!InFormWindow(w)) return false;
  TWinControl* wc = WinControlOf(TControl::FromWidget(w));
  if (!wc) return false;
  WORD key = VirtualKeyOfQtKey(ke->key(), ke->modifiers());
  TShiftState shift = ShiftStateOfModifiers(ke->modifiers());
  // Qt reports Shift+Tab as a key of its own, so Shift is put back for DialogKey to step
  // backwards.
  if (ke->key() == Qt::Key_Backtab) shift << ssShift;
  if (ke->type() == QEvent::KeyRelease) {
    if (!key) return false;
    WORD k = key;
    return wc->DoKeyUp(k, shift);
  }
  bool consumed = false;
  if (key) {
    TCustomForm* form = GetParentForm(wc);
    if (form && form->IsShortCut(key, shift)) return true;
    TCustomForm* mainForm = Application ? Application->GetMainForm() : nullptr;
    // The main form's shortcuts also work from other forms, but not while a modal loop runs or the
    // main form is disabled.
    if (mainForm && mainForm != form && Application->ModalLevel() == 0 && mainForm->GetEnabled() &&
        mainForm->IsShortCut(key, shift))
      return true;
    // Tab or an arrow that the control does not want may move the focus here; the press then ends
    // without a key-down event.
    if (form && IsSpecialKey(key) && !wc->WantsSpecialKey(key, shift) && form->DialogKey(key, shift)) return true;
    WORD k = key;
    consumed = wc->DoKeyDown(k, shift);
  }
  QString text = ke->text();
  if (text.isEmpty()) return consumed;
  // UTF-32 has one element per code point, so a character outside the basic plane reaches WMChar
  // whole and not as two surrogates.
  std::u32string chars = text.toStdU32String();
  std::u32string out;
  bool changed = false;
  for (char32_t ch : chars) {
    char32_t k = ch;
    // True drops the character, and a changed k replaces it. If "a" becomes "A", out holds "A" and
    // changed is true, so a new event is sent in place of the old one.
    if (wc->WMChar(k)) {
      changed = true;
      continue;
    }
    if (k != ch) changed = true;
    out.push_back(k);
  }
  // WMChar has seen the characters even when the key-down was consumed; that result decides
  // whether Qt still gets the event.
  if (consumed) return true;
  if (!changed) return false;
  if (!out.empty()) {
    QKeyEvent replaced(QEvent::KeyPress, ke->key(), ke->modifiers(), QString::fromStdU32String(out),
                       ke->isAutoRepeat(), ke->count());
    // The qualified call goes past TQtApplication::notify, so the replaced text is not routed a
    // second time. When every character was dropped, nothing is sent and the press still counts as
    // consumed.
    app->QApplication::notify(w, &replaced);
  }
  return true;
}

// Fusion over palettes shared by content. Qt gives every widget a palette
// of its own key, and the style names its cached pictures by that key; the
// pixmap cache keeps each name it was given for the life of the process, so
// every widget drawn once would leave its names behind when it is freed.
// The style draws with one palette per set of colours instead, so a new
// widget of known colours reuses the names (and the pictures) of the old.
class TVclStyle : public QProxyStyle {
public:
  // QProxyStyle takes ownership of the base style.
  explicit TVclStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    TShared shared(this, opt);
    QProxyStyle::drawPrimitive(pe, opt, p, w);
  }
  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    TShared shared(this, opt);
    QProxyStyle::drawControl(ce, opt, p, w);
  }
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    TShared shared(this, opt);
    QProxyStyle::drawComplexControl(cc, opt, p, w);
  }

private:
  // Sets of colours kept at most; a program past them draws with the
  // widgets' own palettes.
  static constexpr std::size_t MaxPalettes = 256;

  // The option's palette replaced by the shared one while it is drawn (the
  // caller's option, put back as it was).
  class TShared {
  public:
    TShared(const TVclStyle* style, const QStyleOption* opt) {
      if (!opt) return;
      const QPalette* p = style->SharedPalette(opt->palette);
      // Equal keys mean the option already holds the shared palette; opt_ stays null and the
      // destructor restores nothing.
      if (!p || p->cacheKey() == opt->palette.cacheKey()) return;
      opt_ = const_cast<QStyleOption*>(opt);
      own_ = opt_->palette;
      // The current group (active, inactive or disabled) belongs to the option, not to the set of
      // colours. Without carrying it over, a disabled control could be drawn in active colours.
      const QPalette::ColorGroup group = own_.currentColorGroup();
      opt_->palette = *p;
      opt_->palette.setCurrentColorGroup(group);
    }
    ~TShared() {
      if (opt_) opt_->palette = own_;
    }
    TShared(const TShared&) = delete;
    TShared& operator=(const TShared&) = delete;

  private:
    QStyleOption* opt_ = nullptr;
    QPalette own_;
  };

  // Finds the stored palette equal to pal or adds a copy; null tells the caller to draw with the
  // widget's own. The pointer stays valid because entries are not erased and a rehash does not
  // move the elements of an unordered_multimap.
  const QPalette* SharedPalette(const QPalette& pal) const {
    std::size_t h = 0;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
      for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const QBrush& b =
            pal.brush(static_cast<QPalette::ColorGroup>(g), static_cast<QPalette::ColorRole>(r));
        // Textures and gradients keep their own palette.
        if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return nullptr;
        // Multiplying first makes the order of the brushes count: the terms 2 then 3 give 2000006
        // ^ 3 = 2000005, while 3 then 2 give 3000009 ^ 2 = 3000011.
        h = h * 1000003u ^ (static_cast<std::size_t>(b.color().rgba64()) + static_cast<std::size_t>(b.style()));
      }
    auto [first, last] = palettes_.equal_range(h);
    // Different palettes can share a hash, so each candidate is compared in full.
    for (auto it = first; it != last; ++it)
      if (it->second == pal) return &it->second;
    // The limit stops new entries alone; sets already stored are still found above.
    if (palettes_.size() >= MaxPalettes) return nullptr;
    // A copy of the colours alone: the widget's palette may change later.
    QPalette copy;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
      for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        const auto role = static_cast<QPalette::ColorRole>(r);
        copy.setBrush(group, role, pal.brush(group, role));
      }
    return &palettes_.emplace(h, copy)->second;
  }

  // Mutable because Qt's drawing functions, which fill it, are const.
  mutable std::unordered_multimap<std::size_t, QPalette> palettes_;
};

class TQtApplication : public QApplication {
public:
  TQtApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  // Exceptions from event handlers stop here, because Qt's event loop is not built to let them
  // pass through.
  bool notify(QObject* receiver, QEvent* e) override {
    try {
      if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && receiver->isWidgetType()) {
        // Esc ends a drag; once the drag follows the pointer the key does nothing else.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
            DragSourceControl()) {
          // Read before the cancel, as the answer concerns the drag as it was. If it had not
          // started yet, Esc goes on to the window as a normal key.
          const bool started = DragStarted();
          CancelDrag();
          if (started) return true;
        }
        if (RouteKey(this, static_cast<QWidget*>(receiver), static_cast<QKeyEvent*>(e))) return true;
      }
      return QApplication::notify(receiver, e);
    } catch (...) {
      // Outside the application object's life there is no OnException to ask, so the error display
      // is called directly.
      if (Application)
        Application->HandleException(nullptr);
      else
        EMException::ShowExceptionNow(nullptr);
      return true;
    }
  }
};

// Polish captions by button id; an id not listed here shows as "?".
std::string ButtonText(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Anuluj";
    case IDABORT: return "Przerwij";
    case IDRETRY: return "Ponów";
    case IDIGNORE: return "Ignoruj";
    case IDYES: return "Tak";
    case IDNO: return "Nie";
    case mrAll: return "Wszystkie";
    case mrNoToAll: return "Nie dla wszystkich";
    case mrYesToAll: return "Tak dla wszystkich";
    case mrClose: return "Zamknij";
    default: return "?";
  }
}

}  // namespace

// ---------------------------------------------------------------- TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {
  // The screen's list of forms belongs to the GUI thread.
  CheckGuiThread("A form made");
  ControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  SetParentFont(false);
  SetParentColor(false);
  // Sets the base flag alone; the form's own SetVisible would send a visible form through
  // HideWindow and its events.
  TControl::SetVisible(false);
  SetBounds(0, 0, 320, 240);
  if (Screen) Screen->AddForm(this);
}

// OnDestroy fires first, while Screen still lists the form. The main form pointer is cleared so
// that Run and the shortcut routing do not reach a freed form.
TCustomForm::~TCustomForm() {
  BeforeDestruction();
  if (Screen) Screen->RemoveForm(this);
  if (Application && Application->mainForm_ == this) Application->mainForm_ = nullptr;
  quitModal_ = nullptr;
}

// Runs once: created_ is set before OnCreate fires, so a handler that shows the form does not
// start it again. Scaling comes first so that OnCreate sees the final widths. What OnCreate throws
// is reported and the form lives on.
void TCustomForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  ScaleToFont();
  Application->Guard(this, [this] { DoCreate(); });
}

namespace {
// Goes depth first, so each parent stands before its children in the list.
void CollectBounds(TWinControl* w, std::vector<std::pair<TControl*, TRect>>& out) {
  for (int i = 0; i < w->GetControlCount(); ++i) {
    TControl* c = w->GetControls(i);
    out.emplace_back(c, c->GetBoundsRect());
    if (auto cw = dynamic_cast<TWinControl*>(c)) CollectBounds(cw, out);
  }
}
// v * m / d, rounded to nearest for v >= 0; d must be positive. The product is taken in 64 bits so
// that it cannot overflow an int. With m = 120 and d = 100, 33 gives (3960 + 50) / 100 = 40.
int Scaled(int v, int m, int d) { return static_cast<int>((static_cast<long long>(v) * m + d / 2) / d); }
}  // namespace

// Widens the form when its font's sample text comes out wider than the design width, and returns
// whether it did. With a design width of 100, a real width of 101 is left alone (10100 <= 10100)
// and 102 is scaled.
bool TCustomForm::ScaleToFont() {
  const int design = DesignSampleWidth(GetFont());
  if (design <= 0) return false;
  const int real = SampleWidth(GetFont());
  // Rounding of the glyphs is no reason to scale.
  if (real * 100 <= design * 101) return false;
  // Across only: the texts are wider, not taller. The window first, then
  // every control from its own design place, parents before children, so
  // anchors keep the scaled places.
  std::vector<std::pair<TControl*, TRect>> controls;
  CollectBounds(this, controls);
  // Alignment waits until all places are set; otherwise it could work on a mix of scaled and
  // unscaled controls.
  DisableAlign();
  TSizeConstraints* c = GetConstraints();
  // The limits go first, or the old maximum could hold back the new width. Zero means no limit and
  // stays zero.
  if (c->GetMaxWidth() > 0) c->SetMaxWidth(Scaled(c->GetMaxWidth(), real, design));
  if (c->GetMinWidth() > 0) c->SetMinWidth(Scaled(c->GetMinWidth(), real, design));
  SetClientWidth(Scaled(GetClientWidth(), real, design));
  for (auto& [c, r] : controls) c->SetBounds(Scaled(r.Left, real, design), r.Top, Scaled(r.Width(), real, design), r.Height());
  EnableAlign();
  return true;
}

// A form whose creation step never ran fires no OnDestroy, and destroyed_ keeps it from firing
// twice. Guard matters here: an exception leaving the destructor would end the program.
void TCustomForm::BeforeDestruction() {
  if (!created_ || destroyed_) return;
  destroyed_ = true;
  Application->Guard(this, [this] { DoDestroy(); });
}

namespace {
// Calls the form's handler of an event when it has one.
void Fire(const TNotifyEvent& Event, TObject* Sender) {
  if (Event) Event(Sender);
}
}  // namespace

void TCustomForm::DoCreate() { Fire(OnCreate, this); }
void TCustomForm::DoDestroy() { Fire(OnDestroy, this); }
void TCustomForm::DoShow() { Fire(OnShow, this); }
void TCustomForm::DoHide() { Fire(OnHide, this); }
void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}
void TCustomForm::Activate() { Fire(OnActivate, this); }
void TCustomForm::Deactivate() { Fire(OnDeactivate, this); }
void TCustomForm::Paint() { Fire(OnPaint, this); }
// Called at the end of a focus change that no handler has overtaken.
void TCustomForm::FocusChanged(TWinControl* Control) { (void)Control; }

QWidget* TCustomForm::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QWidget>(this, parentWidget);
  // Qt fills the background before the paint event, so OnPaint draws on a clean surface of the
  // form's colour.
  w->setAutoFillBackground(true);
  // Keeps Tab and clicks from giving the focus to the form's own surface.
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

void TCustomForm::SyncWidget() {
  // A form placed inside a parent has neither frame nor title, so both steps are for real windows
  // alone.
  if (widget_ && widget_->isWindow()) PushWindowFlags();
  TWinControl::SyncWidget();
  if (widget_ && widget_->isWindow()) widget_->setWindowTitle(QString::fromStdString(GetText()));
}

void TCustomForm::PushWindowFlags() {
  if (!widget_ || !widget_->isWindow()) return;
  // CustomizeWindowHint switches off the default title bar and buttons, so each wanted one must be
  // asked for below.
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
  switch (borderStyle_) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; break;
    default: f |= Qt::WindowTitleHint; break;
  }
  // Without biSystemMenu there are no buttons at all. Dialogs and tool windows get just the close
  // button, and maximize also needs a sizeable border.
  if (borderIcons_.Contains(biSystemMenu)) {
    f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ != bsDialog && borderStyle_ != bsToolWindow && borderStyle_ != bsSizeToolWin) {
      if (borderIcons_.Contains(biMinimize)) f |= Qt::WindowMinimizeButtonHint;
      if (borderIcons_.Contains(biMaximize) && borderStyle_ == bsSizeable) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (formStyle_ == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
  // setWindowFlags hides the window even when nothing changes, so equal flags leave early.
  if (widget_->windowFlags() == f) return;
  bool shown = widget_->isVisible();
  widget_->setWindowFlags(f);
  // Setting the flags has hidden the widget, so one that was visible must be shown again.
  if (shown) widget_->show();
}

void TCustomForm::PushGeometry() {
  if (!widget_) return;
  if (!widget_->isWindow()) {
    TWinControl::PushGeometry();
    return;
  }
  bool fixed = borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin;
  // A border that is not sizeable pins the minimum and maximum to the current size, which a plain
  // resize would not do.
  if (fixed) {
    widget_->setFixedSize(GetWidth(), GetHeight());
  } else {
    const TSizeConstraints* c = GetConstraints();
    widget_->setMinimumSize(c->GetMinWidth(), c->GetMinHeight());
    // Zero means no limit, which Qt writes as QWIDGETSIZE_MAX. Setting both ends also lifts the
    // limits that setFixedSize left from an earlier fixed border.
    widget_->setMaximumSize(c->GetMaxWidth() > 0 ? c->GetMaxWidth() : QWIDGETSIZE_MAX,
                            c->GetMaxHeight() > 0 ? c->GetMaxHeight() : QWIDGETSIZE_MAX);
    widget_->resize(GetWidth(), GetHeight());
  }
  widget_->move(GetLeft(), GetTop());
}

void TCustomForm::TextChanged() {
  if (widget_ && widget_->isWindow()) widget_->setWindowTitle(QString::fromStdString(GetText()));
  TWinControl::TextChanged();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
  borderStyle_ = v;
  PushWindowFlags();
  // A new border may turn a fixed size into a free one or back, so the geometry is pushed again.
  PushGeometry();
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
  borderIcons_ = v;
  PushWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle v) {
  formStyle_ = v;
  PushWindowFlags();
}

// On a hidden form the state is just stored; ShowWindow applies it later.
void TCustomForm::SetWindowState(TWindowState v) {
  windowState_ = v;
  if (widget_ && widget_->isWindow() && widget_->isVisible()) {
    if (v == wsMaximized)
      widget_->showMaximized();
    else if (v == wsMinimized)
      widget_->showMinimized();
    else
      widget_->showNormal();
  }
}

bool TCustomForm::PaintWidget(QWidget* w, QPaintEvent* e) {
  if (!OnPaint) return false;
  QPainter p(w);
  QRect r = e->rect();
  // QRect's right and bottom are the last pixels inside, TRect's are one past them: 10 pixels from
  // 0 have right() 9 and Right 10.
  canvas_->BeginPaint(&p, TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
  // Guard lets EndPaint run even if OnPaint throws, so the canvas does not keep a painter that is
  // about to be destroyed.
  Application->Guard(this, [&] {
    canvas_->SetFont(GetFont());
    canvas_->GetBrush()->SetColor(GetColor());
    Paint();
  });
  canvas_->EndPaint();
  return true;
}

bool TCustomForm::CanFocus() const {
  if (GetParent()) return TWinControl::CanFocus();
  // A top-level form has no parents whose state matters, so its own flags decide.
  return GetVisible() && GetEnabled();
}

void TCustomForm::SetVisible(bool v) {
  // A form inside a parent behaves as a control: its event fires first and may stop the change by
  // throwing. A top-level form goes through ShowWindow and HideWindow instead.
  if (GetParent()) {
    if (v == GetVisible()) return;
    if (v) {
      AfterConstruction();
      DoShow();
    } else {
      DoHide();
    }
    TWinControl::SetVisible(v);
    return;
  }
  if (v == GetVisible()) {
    // Showing a form that is already visible brings it to the front and fires no OnShow.
    if (v) RaiseWindow(widget_);
    return;
  }
  // The flag is set before OnShow runs; ShowWindow takes it back if the handler throws.
  TControl::SetVisible(v);
  if (v)
    ShowWindow();
  else
    HideWindow();
}

// Works on the first show alone, so a window the user has moved keeps its place when shown again.
void TCustomForm::ApplyPosition() {
  if (positioned_) return;
  positioned_ = true;
  auto centerOn = [this](int l, int t, int w, int h) {
    // A form 320 wide on a screen 1920 wide gets Left = (1920 - 320) / 2 = 800.
    SetBounds(l + (w - GetWidth()) / 2, t + (h - GetHeight()) / 2, GetWidth(), GetHeight());
  };
  TCustomForm* anchor = nullptr;
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter: centerOn(0, 0, Screen->GetWidth(), Screen->GetHeight()); return;
    // An owner that is not a form gives way to the main form, and without another form to centre
    // on the screen is used.
    case poOwnerFormCenter: anchor = dynamic_cast<TCustomForm*>(GetOwner()); [[fallthrough]];
    case poMainFormCenter:
      if (!anchor && Application) anchor = Application->GetMainForm();
      if (anchor && anchor != this)
        centerOn(anchor->GetLeft(), anchor->GetTop(), anchor->GetWidth(), anchor->GetHeight());
      else
        centerOn(0, 0, Screen->GetWidth(), Screen->GetHeight());
      return;
    default: return;
  }
}

void TCustomForm::ShowWindow() {
  AfterConstruction();
  // The widget must exist before OnShow, and the calls on widget_ below do not test it.
  HandleNeeded();
  try {
    DoShow();
  } catch (...) {
    // The window has not appeared yet, so taking back the flag is enough before the caller gets
    // the exception.
    TControl::SetVisible(false);
    throw;
  }
  // Comes after OnShow, so a size set by the handler is the one that gets centred.
  ApplyPosition();
  Realign();
  PushGeometry();
  if (windowState_ == wsMaximized)
    widget_->showMaximized();
  else if (windowState_ == wsMinimized)
    widget_->showMinimized();
  else
    widget_->show();
  RaiseWindow(widget_);
  // With no control chosen, the first tab stop is taken, and failing that the first one found
  // without the tab stop test.
  if (!activeControl_) {
    TWinControl* first = FindNextControl(nullptr, true, true, false);
    if (!first) first = FindNextControl(nullptr, true, false, false);
    activeControl_ = first;
  }
  // The form becomes active before a control gets the focus, so OnActivate can still choose
  // another control or none.
  Screen->Activate(this);
  widget_->activateWindow();
  if (activeControl_) {
    if (activeControl_->Widget()) activeControl_->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    SetFocusedControl(activeControl_);
  }
}

// A throwing OnHide does not keep the window open. The widget is hidden before FormHidden hands
// the activation to another form.
void TCustomForm::HideWindow() {
  Application->Guard(this, [this] { DoHide(); });
  if (widget_) widget_->hide();
  Screen->FormHidden(this);
}

void TCustomForm::SetFocus() {
  if (!active_) {
    if (!GetVisible() || !GetEnabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    Screen->Activate(this);
    if (widget_) widget_->activateWindow();
  }
  if (activeControl_) {
    if (activeControl_->Widget()) activeControl_->Widget()->setFocus(Qt::OtherFocusReason);
    SetFocusedControl(activeControl_);
  } else {
    // With no active control the form itself counts as focused.
    SetFocusedControl(this);
  }
}

// Null clears the choice. Any other control must be able to take the focus and have this form as
// its nearest one, and it may not be the form itself. On an inactive form the choice is stored
// until ShowWindow or SetFocus uses it.
void TCustomForm::SetActiveControl(TWinControl* v) {
  if (v == activeControl_) return;
  if (v && !(v != this && GetParentForm(v) == this && v->CanFocus()))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  activeControl_ = v;
  if (active_ && v) {
    if (v->Widget()) v->Widget()->setFocus(Qt::OtherFocusReason);
    SetFocusedControl(v);
  }
}

void TCustomForm::FocusControl(TWinControl* c) {
  bool wasActive = active_;
  SetActiveControl(c);
  // On an active form SetActiveControl has already moved the focus, so this serves the form that
  // was inactive.
  if (!wasActive) SetFocus();
}

// Walks from the old focus to c: exits run upwards to the first parent holding both, then enters
// run down to c. From a on panel A to b on panel B it exits a and A, then enters B and b. False
// means a handler moved the focus meanwhile.
bool TCustomForm::SetFocusedControl(TWinControl* c) {
  if (!c) c = this;
  // Each call takes a new number. If an exit or enter handler moves the focus, the number no
  // longer matches and this outer call stops, leaving the inner result in place.
  int mine = ++focusCount_;
  activeControl_ = c == this ? nullptr : c;
  if (!focusedControl_) focusedControl_ = this;
  if (focusedControl_ == c) return true;
  previousFocus_ = focusedControl_;
  while (focusedControl_ && !focusedControl_->ContainsControl(c)) {
    TWinControl* leaving = focusedControl_;
    // Moved up before DoExit, so a nested call from the handler starts at the parent and does not
    // exit this control twice.
    focusedControl_ = focusedControl_->GetParent();
    leaving->DoExit();
    if (focusCount_ != mine) return false;
  }
  if (!focusedControl_) focusedControl_ = this;
  while (focusedControl_ != c) {
    // Finds the direct child of the focused control that leads to c, one level per turn.
    TWinControl* t = c;
    while (t->GetParent() && t->GetParent() != focusedControl_) t = t->GetParent();
    focusedControl_ = t;
    t->DoEnter();
    if (focusCount_ != mine) return false;
  }
  FocusChanged(c);
  return true;
}

// On removal the pointers must let go of c and all that lies on it; the focus climbs to c's parent
// with no exit events. Without removal just the active control is cleared, so the exit events
// still run at the next focus change.
void TCustomForm::DefocusControl(TControl* c, bool Removing) {
  auto inside = [c](const TControl* x) {
    for (; x; x = x->GetParent())
      if (x == c) return true;
    return false;
  };
  if (Removing && focusedControl_ && inside(focusedControl_)) focusedControl_ = c->GetParent();
  if (activeControl_ && inside(activeControl_)) activeControl_ = nullptr;
  if (Removing && previousFocus_ && inside(previousFocus_)) previousFocus_ = nullptr;
}

// OnShortCut is asked first and can claim the key. After that the owned components are searched in
// depth, and the first action list that accepts the shortcut ends the search.
bool TCustomForm::IsShortCut(WORD Key, TShiftState Shift) {
  bool handled = false;
  if (OnShortCut) OnShortCut(Key, Shift, handled);
  if (handled) return true;
  TShortCut sc = ShortCut(Key, Shift);
  if (sc == scNone) return false;
  // A std::function, because the lambda has to call itself.
  std::function<bool(TComponent*)> dispatch = [&](TComponent* owner) {
    for (int i = 0; i < owner->GetComponentCount(); ++i) {
      TComponent* c = owner->GetComponent(i);
      if (auto list = dynamic_cast<TCustomActionList*>(c)) {
        if (list->IsShortCut(sc)) return true;
      } else if (dispatch(c)) {
        return true;
      }
    }
    return false;
  };
  return dispatch(this);
}

// Tab steps through the form's controls and arrows through those of the active control's parent.
// Ctrl+Tab, any key with Alt and all others go to DialogChar.
bool TCustomForm::DialogKey(WORD Key, TShiftState Shift) {
  if (!Shift.Contains(ssAlt)) {
    switch (Key) {
      case VK_TAB:
        if (!Shift.Contains(ssCtrl)) {
          SelectNext(activeControl_, !Shift.Contains(ssShift), true);
          return true;
        }
        break;
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
        if (activeControl_ && activeControl_->GetParent()) {
          // Right and Down step forward, Left and Up backward. With no active control the arrow is
          // not consumed.
          activeControl_->GetParent()->SelectNext(activeControl_, Key == VK_RIGHT || Key == VK_DOWN, false);
          return true;
        }
        return false;
      default: break;
    }
  }
  return DialogChar(Key, Shift);
}

void TCustomForm::SetModalResult(TModalResult v) {
  modalResult_ = v;
  // quitModal_ is set just while exec runs. Under the script hook it is empty, and the loop sees
  // the result on its next turn.
  if (modal_ && v != mrNone && quitModal_) quitModal_();
}

// Lets OnCloseQuery and OnClose decide whether the modal result stands. A refusal, caNone or an
// exception puts it back to mrNone, and ShowModal's loop goes on.
void TCustomForm::CloseModal() {
  try {
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
    if (action == caNone)
      modalResult_ = mrNone;
    else if (action == caFree)
      Release();
  } catch (...) {
    modalResult_ = mrNone;
    Application->HandleException(this);
  }
}

TModalResult TCustomForm::ShowModal() {
  if (Application && !Application->InGuiThread()) {
    TModalResult result = mrNone;
    // The result is captured by reference and read once Synchronize returns.
    Application->Synchronize([&] { result = ShowModal(); });
    return result;
  }
  if (GetVisible() || !GetEnabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  AfterConstruction();
  HandleNeeded();
  // Set while the window is still hidden, because Qt ignores a change of modality on a visible
  // one.
  widget_->setWindowModality(Qt::ApplicationModal);
  // Above a window that stays on top (a run's progress), which would cover it.
  const bool raisedOnTop = formStyle_ != fsStayOnTop && StayOnTopFormShown();
  if (raisedOnTop) widget_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  modal_ = true;
  modalResult_ = mrNone;
  ++Application->modalLevel_;
  // Undoes the set-up on both the normal and the exception path. The window is hidden first for
  // the same reason as above.
  auto finish = [this, raisedOnTop] {
    if (GetVisible()) SetVisible(false);
    if (widget_ && raisedOnTop) widget_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (widget_) widget_->setWindowModality(Qt::NonModal);
    modal_ = false;
    --Application->modalLevel_;
    Application->ScheduleAfterModal();
  };
  // After a turn of the loop: true when it ends (the program ends, or a
  // result is set and closing keeps it).
  auto ended = [this] {
    // The end of the program overrides any result, and the close events are not asked.
    if (Application->GetTerminated()) {
      modalResult_ = mrCancel;
      return true;
    }
    if (modalResult_ == mrNone) return false;
    CloseModal();
    return modalResult_ != mrNone;
  };
  try {
    SetVisible(true);
    auto hook = Application->Script.ModalHook;
    if (hook) {
      for (;;) {
        Application->ProcessMessages();
        // The hook stands in for the user; when it returns false the dialog ends with mrCancel,
        // without running CloseModal.
        if (modalResult_ == mrNone && !hook(this)) {
          modalResult_ = mrCancel;
          break;
        }
        if (ended()) break;
      }
    } else {
      for (;;) {
        // OnShow may have set a result before any loop runs; exec would then wait with nothing to
        // end it.
        if (modalResult_ == mrNone && !Application->GetTerminated()) {
          QEventLoop loop;
          quitModal_ = [&loop] { loop.exit(); };
          loop.exec(QEventLoop::DialogExec);
          // The function refers to the local loop, so it must not outlive it.
          quitModal_ = nullptr;
        }
        if (ended()) break;
      }
    }
  } catch (...) {
    quitModal_ = nullptr;
    finish();
    throw;
  }
  // Taken before finish, which hides the form and so runs OnHide, where the result could change.
  TModalResult result = modalResult_;
  finish();
  return result;
}

void TCustomForm::Show() {
  AfterConstruction();
  SetVisible(true);
  RaiseWindow(widget_);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (modal_) {
    // ShowModal's loop sees the result and runs the close query and OnClose itself, so they are
    // not called here.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  // Closing the main form ends the program for any action but caNone.
  if (Application->GetMainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

void TCustomForm::CloseBoxClicked() { Close(); }

void TCustomForm::Activated() {
  if (Screen && GetVisible() && !GetParent()) Screen->Activate(this);
}

// Queues the deletion so that a handler of this very form can return first; releasing_ keeps it to
// one request.
void TCustomForm::Release() {
  if (releasing_) return;
  releasing_ = true;
  ++pendingReleases;
  QPointer<QObject> alive(MessageTarget());
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [this, alive] {
        // The count drops even if the form was deleted some other way meanwhile, or
        // ProcessMessages would go on waiting for it. alive is null in that case.
        --pendingReleases;
        if (alive) delete this;
      },
      Qt::QueuedConnection);
}

void TCustomForm::SetActive(bool v) {
  if (!SetChanged(active_, v)) return;
  // Guarded so that a failing handler does not interrupt TScreen in the middle of switching forms.
  Application->Guard(this, [&] {
    if (v)
      Activate();
    else
      Deactivate();
  });
}

// Gives the nearest form, counting the control itself, or with TopForm the root of the parents if
// that is a form. For a button on form B that sits inside form A, the answer is B without TopForm
// and A with it.
TCustomForm* GetParentForm(const TControl* Control, bool TopForm) {
  const TControl* c = Control;
  TCustomForm* nearest = nullptr;
  while (c) {
    if (auto f = dynamic_cast<const TCustomForm*>(c)) {
      nearest = const_cast<TCustomForm*>(f);
      if (!TopForm) return nearest;
    }
    if (!c->GetParent()) break;
    c = c->GetParent();
  }
  if (TopForm) return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
  return nearest;
}

TCustomForm* ValidParentForm(const TControl* Control, bool TopForm) {
  TCustomForm* f = GetParentForm(Control, TopForm);
  if (!f) throw EInvalidOperation("Control '" + (Control ? Control->GetName() : std::string()) + "' has no parent window");
  return f;
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
  if (Application) throw EInvalidOperation("The application already exists");
  if (QCoreApplication::instance()) {
    // An existing TQtApplication is reused and not deleted later, as ownsQApp_ stays false. Any
    // other kind lacks the key routing and exception handling of notify, so it is refused.
    qapp_ = dynamic_cast<TQtApplication*>(QCoreApplication::instance());
    if (!qapp_) throw EInvalidOperation("A Qt application exists already");
  } else {
    // Set before the application object exists, so Qt starts with this style; Qt takes ownership
    // of it.
    QApplication::setStyle(new TVclStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    qapp_ = new TQtApplication(argc, argv);
    ownsQApp_ = true;
  }
  // The program ends through Terminate; hiding the last window must not end it.
  qapp_->setQuitOnLastWindowClosed(false);
  // Qt takes the user's locale for the C library too; files and SQL are
  // written with printf-style numbers, which stay in the C format.
  std::setlocale(LC_NUMERIC, "C");
  GetFormatSettings();
  // Under the C locale Qt's own widgets (dates in the file dialog) take the
  // program's language too.
  if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  LoadQtTranslations();
  Application = this;
  Screen = new TScreen();
}

void TApplication::LoadQtTranslations() {
  // Qt's own dialogs (files, folders, printing, message boxes) speak the
  // program's language, Polish, whatever the user's locale.
  auto* translator = new QTranslator(qapp_);
  // A missing translation file is no error: Qt's texts are then left untranslated and the
  // translator is freed.
  if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

TApplication::~TApplication() {
  // Owned forms go first, because their destructors still use Screen and Application, and their
  // widgets need the Qt application, which goes last.
  DestroyComponents();
  delete Screen;
  Screen = nullptr;
  Application = nullptr;
  if (ownsQApp_) delete qapp_;
}

void TApplication::Initialize() {}

std::string TApplication::GetExeName() const { return QCoreApplication::applicationFilePath().toStdString(); }

void TApplication::FormCreated(TCustomForm* form) {
  // The first form becomes the main one, before OnCreate fires, so the handler can already find
  // it.
  if (!mainForm_) mainForm_ = form;
  form->AfterConstruction();
}

void TApplication::Run() {
  if (terminated_) return;
  if (mainForm_) mainForm_->Show();
  // Tested again because OnShow may have called Terminate, and an exit requested before exec
  // starts would not stop it.
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::CancelHint() {
  if (QToolTip::isVisible()) QToolTip::hideText();
}

void TApplication::ProcessMessages() {
  if (!InGuiThread()) return;
  // Repeats until no release or message is waiting, as handlers may post more. The limit of 100
  // passes keeps one that posts without end from holding the caller for good.
  for (int pass = 0; pass < 100; ++pass) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (pendingReleases == 0 && PendingMessageCount() == 0) break;
  }
}

void TApplication::HandleMessage() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

// Must be called from a catch block, as it works on the current exception and does nothing without
// one. EAbort ends silently. Other standard exceptions go to OnException, or to the error display
// when no handler is set.
void TApplication::HandleException(TObject* Sender) {
  std::exception_ptr ep = std::current_exception();
  if (!ep) return;
  try {
    std::rethrow_exception(ep);
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    if (OnException) {
      try {
        OnException(Sender, &e);
      } catch (...) {
        ShowException(nullptr);
      }
    } else {
      ShowException(&e);
    }
  } catch (...) {
    ShowException(nullptr);
  }
}

void TApplication::ShowException(const std::exception* E) { EMException::ShowExceptionNow(E); }

// Returns normally after reporting what f throws, so the caller's next steps still run.
void TApplication::Guard(TObject* Sender, const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
    HandleException(Sender);
  }
}

void MessageBeep(UINT Type) {
  if (Application && !Application->InGuiThread()) {
    Application->Synchronize([Type] { MessageBeep(Type); });
    return;
  }
  if (Application && Application->Script.BeepHook) {
    Application->Script.BeepHook(Type);
    return;
  }
  QApplication::beep();
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, UINT Flags) {
  TMessageBoxInfo box;
  box.Text = Text;
  box.Caption = Caption.empty() ? title_ : Caption;
  switch (Flags & MB_TYPEMASK) {
    case MB_OKCANCEL: box.Buttons = {IDOK, IDCANCEL}; break;
    case MB_ABORTRETRYIGNORE: box.Buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: box.Buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: box.Buttons = {IDYES, IDNO}; break;
    case MB_RETRYCANCEL: box.Buttons = {IDRETRY, IDCANCEL}; break;
    default: box.Buttons = {IDOK}; break;
  }
  // MB_DEFBUTTON2 is 0x100 and gives index 1. An index past the last button is cut to it, so
  // MB_DEFBUTTON3 on a Yes/No box picks No.
  size_t def = (Flags & MB_DEFMASK) >> 8;
  box.DefaultButton = box.Buttons[std::min(def, box.Buttons.size() - 1)];
  box.Icon = Flags & MB_ICONMASK;
  return ShowMessageBox(box);
}

int TApplication::ShowMessageBox(const TMessageBoxInfo& Box) {
  if (!InGuiThread()) {
    int answer = 0;
    Synchronize([&] { answer = ShowMessageBox(Box); });
    return answer;
  }
  if (Script.MessageBoxHook) return Script.MessageBoxHook(Box);
  QMessageBox mb(DialogParentWidget());
  mb.setWindowTitle(QString::fromStdString(Box.Caption));
  mb.setText(QString::fromStdString(Box.Text));
  switch (Box.Icon) {
    case MB_ICONERROR: mb.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: mb.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: mb.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: mb.setIcon(QMessageBox::Information); break;
    default: break;
  }
  std::vector<std::pair<QAbstractButton*, int>> buttons;
  for (int id : Box.Buttons) {
    QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
    if (id == IDCANCEL || id == IDNO || id == IDABORT) role = QMessageBox::RejectRole;
    QPushButton* b = mb.addButton(QString::fromStdString(ButtonText(id)), role);
    buttons.emplace_back(b, id);
    if (id == Box.DefaultButton) mb.setDefaultButton(b);
    // Esc answers Cancel where there is such a button, and OK on a box that has nothing else.
    if (id == IDCANCEL || (Box.Buttons.size() == 1 && id == IDOK)) mb.setEscapeButton(b);
  }
  {
    // In a block of its own, so the modal level has dropped again before the answer is worked out.
    TForeignModal modal(&mb);
    mb.exec();
  }
  for (auto& [b, id] : buttons)
    if (mb.clickedButton() == b) return id;
  // No listed button was clicked, so the last one stands as the answer.
  return Box.Buttons.empty() ? 0 : Box.Buttons.back();
}

void TApplication::QueueAfterModal(std::function<void()> f) {
  if (!f) return;
  if (!InGuiThread()) {
    Synchronize([this, &f] { QueueAfterModal(std::move(f)); });
    return;
  }
  afterModal_.emplace_back(modalLevel_, std::move(f));
  ScheduleAfterModal();
}

// One timer at a time. The zero delay lets a closing dialog unwind to the event loop first, and
// entries not yet due are tried again when a modal level ends.
void TApplication::ScheduleAfterModal() {
  if (afterModal_.empty() || afterModalScheduled_) return;
  afterModalScheduled_ = true;
  QTimer::singleShot(0, qapp_, [this] {
    // Cleared before the run, so a queued function can schedule the next one.
    afterModalScheduled_ = false;
    RunAfterModal();
  });
}

void TApplication::RunAfterModal() {
  // Those asked for inside a loop still running wait for its end.
  std::vector<std::function<void()>> due;
  for (auto it = afterModal_.begin(); it != afterModal_.end();) {
    // Due once the modal depth is no deeper than when it was queued: an entry from depth 0 waits
    // while a dialog runs at depth 1, one from depth 1 runs at 1 or 0.
    if (it->first >= modalLevel_) {
      due.push_back(std::move(it->second));
      it = afterModal_.erase(it);
    } else {
      ++it;
    }
  }
  // Run from a separate list because f may queue more and change afterModal_. Guard keeps one
  // failure from stopping the rest.
  for (auto& f : due) Guard(this, f);
}

bool TApplication::InGuiThread() const { return QThread::currentThread() == qapp_->thread(); }

void TApplication::Synchronize(const std::function<void()>& f) {
  if (InGuiThread()) {
    f();
    return;
  }
  RunOnGuiThread(f);
}

// ---------------------------------------------------------------- TScreen

TScreen::TScreen() : TComponent(nullptr) {}

void TScreen::SetCursor(TCursor v) {
  if (v == cursor_) return;
  // Qt stacks override cursors, so the old one is popped before the next is pushed; crDefault
  // leaves none of ours on the stack.
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  cursor_ = v;
  if (v != crDefault) QApplication::setOverrideCursor(QCursor(static_cast<Qt::CursorShape>(QtCursorShapeOf(v))));
}

TWinControl* TScreen::GetActiveControl() const { return activeForm_ ? activeForm_->GetActiveControl() : nullptr; }

int TScreen::GetWidth() const {
  QScreen* s = QGuiApplication::primaryScreen();
  // With no screen a fixed size keeps the centring of forms working.
  return s ? s->geometry().width() : 1024;
}

int TScreen::GetHeight() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

void TScreen::AddForm(TCustomForm* f) { forms_.push_back(f); }

namespace {
bool CanOwnDialogs(const TCustomForm* f) {
  const QWidget* w = f ? f->Widget() : nullptr;
  return w && w->isVisible() && f->GetWidth() > 0 && f->GetHeight() > 0;
}
}  // namespace

// Tries the active form, then the others from the most recently activated back, then the main
// form. Null leaves the dialog without a parent.
TCustomForm* TScreen::GetDialogOwner() const {
  if (CanOwnDialogs(activeForm_)) return activeForm_;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it)
    if (CanOwnDialogs(*it)) return *it;
  TCustomForm* main = Application ? Application->GetMainForm() : nullptr;
  return CanOwnDialogs(main) ? main : nullptr;
}

QWidget* DialogParentWidget() {
  TCustomForm* f = Screen ? Screen->GetDialogOwner() : nullptr;
  return f ? f->Widget() : nullptr;
}

TForeignModal::TForeignModal(QWidget* Dialog) {
  // Counts a Qt dialog as a modal level, which holds back the main form's shortcuts and work
  // queued at a lower depth.
  if (Application) ++Application->modalLevel_;
  if (Dialog && StayOnTopFormShown()) Dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

TForeignModal::~TForeignModal() {
  if (!Application) return;
  --Application->modalLevel_;
  Application->ScheduleAfterModal();
}

void TScreen::RemoveForm(TCustomForm* f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  // A form going away hears no more events.
  f->active_ = false;
  // Cleared before FormHidden, which then just takes f off order_ and activates no other form.
  if (activeForm_ == f) activeForm_ = nullptr;
  FormHidden(f);
}

// order_ runs from the oldest activation to the newest. activeForm_ is set before the handlers
// run, so they see the new form and a nested call for it returns at once.
void TScreen::Activate(TCustomForm* f) {
  if (activeForm_ == f) return;
  order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
  order_.push_back(f);
  TCustomForm* old = activeForm_;
  activeForm_ = f;
  if (old) old->SetActive(false);
  f->SetActive(true);
}

void TScreen::FormHidden(TCustomForm* f) {
  order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
  if (activeForm_ != f) return;
  activeForm_ = nullptr;
  f->SetActive(false);
  // The most recently active form that is still visible takes over.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    TCustomForm* next = *it;
    if (next->GetVisible()) {
      Activate(next);
      if (next->Widget()) next->Widget()->activateWindow();
      TWinControl* ac = next->GetActiveControl();
      if (ac && ac->Widget()) ac->Widget()->setFocus(Qt::ActiveWindowFocusReason);
      // Activate has changed order_, so the iterator may not be used again.
      break;
    }
  }
}

// ---------------------------------------------------------------- images

void SaveControlToPng(TControl* Control, const std::string& Path) {
  // A null control is ignored and writes no file.
  if (!Control) return;
  QWidget* w = Control->GetHandle();
  // A control not shown yet may have neither its layout nor its style applied, so both are brought
  // up to date before the grab.
  if (auto wc = dynamic_cast<TWinControl*>(Control)) wc->Realign();
  w->ensurePolished();
  for (QWidget* child : w->findChildren<QWidget*>()) child->ensurePolished();
  QPixmap pm = w->grab();
  // An empty picture, as from a control of no size, counts as a failure just like a path that
  // cannot be written.
  if (pm.isNull() || !pm.save(QString::fromStdString(Path), "PNG"))
    throw EInOutError("Cannot write image \"" + Path + "\"");
}
