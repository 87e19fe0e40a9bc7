/*
 * Plays the person at the program's windows: queued answers meet modal forms, message boxes,
 * dialogs and popup menus, and Qt events sent straight to the widgets stand for mouse and keys.
 * UiTest::SetUp makes the application if there is none yet, hooks the script in and starts
 * recording shown exceptions. Answers must be queued before the action that needs them, because
 * the hooks take them from the front while that action is still running. TearDown turns unused
 * answers and untaken exceptions into failures, then unhooks everything that points into the
 * fixture.
 */
#include "tests/support/UiTestSupport.h"

#include "qx7tools/Mexcept.h"
#include "vcl/ui/GuiThread.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace trvtest {

namespace {
// QApplication keeps referring to argc and argv for its whole life, so they are static and not
// locals of EnsureApplication.
int appArgc = 1;
char appName[] = "trvtest";
char* appArgv[] = {appName, nullptr};
// The running test's list of shown exceptions, owned by the fixture; null between tests, when the
// display callback drops what it gets.
std::vector<ShownException>* recorder = nullptr;
}  // namespace

TApplication* EnsureApplication() {
  if (!Application) {
    // Qt chooses its platform when the application object is built, so this comes first. The final
    // 0 keeps a platform already set in the environment, so the windows can also be watched on a
    // real screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new TApplication(appArgc, appArgv);
    // A window touched off the GUI thread is a programming error in tests.
    SetGuiThreadChecks(true);
    Application->Initialize();
    Application->SetTitle("trvtest");
  }
  return Application;
}

// ---------------------------------------------------------------- UiScript

void UiScript::OnModal(std::function<void(TCustomForm*)> step) { modalSteps_.push_back(std::move(step)); }
void UiScript::AnswerBox(int answer) { boxAnswers_.push_back(answer); }
void UiScript::AnswerDialog(TDialogAnswer answer) { dialogAnswers_.push_back(std::move(answer)); }
void UiScript::AcceptFile(const std::string& path) {
  TDialogAnswer a;
  a.Accepted = true;
  a.Files = {path};
  AnswerDialog(a);
}
void UiScript::CancelDialog() { AnswerDialog(TDialogAnswer()); }
void UiScript::ChoosePopup(const std::string& caption) { popupChoices_.push_back(caption); }

// A modal form, message box or dialog that reaches the person off the GUI
// thread fails the test.
void UiScript::Install() {
  // The hooks capture this script, so they must be cleared from the application before the script
  // is destroyed; UiTest::TearDown does that.
  TApplicationScript& s = Application->Script;
  s.ModalHook = [this](TCustomForm* form) {
    if (!Application->InGuiThread()) ADD_FAILURE() << "Modal form " << form->ClassName() << " off the GUI thread";
    // The progress window of a long step just lets time pass; a test that
    // watches it installs its own hook in front.
    if (form->ClassName() == "TFmTRVProgress") {
      QThread::msleep(2);
      return true;
    }
    if (modalSteps_.empty()) {
      ADD_FAILURE() << "Unexpected modal form " << form->ClassName() << " \"" << form->GetCaption() << "\"";
      return false;
    }
    modalForms.push_back(form->ClassName());
    // The step leaves the queue before it runs, because it may open another modal form and so
    // enter this hook again. With two steps queued, a first step that opens a window finds the
    // second at the front, and the second runs nested inside the first.
    auto step = std::move(modalSteps_.front());
    modalSteps_.pop_front();
    step(form);
    return true;
  };
  s.BeepHook = [this](UINT) { ++beeps; };
  s.MessageBoxHook = [this](const TMessageBoxInfo& box) {
    if (!Application->InGuiThread()) ADD_FAILURE() << "Message box off the GUI thread: " << box.Text;
    boxes.push_back(box);
    if (boxAnswers_.empty()) {
      ADD_FAILURE() << "Unexpected message box \"" << box.Caption << "\": " << box.Text;
      // An unexpected box still gets an answer, so the failing test runs on instead of waiting for
      // a person.
      return box.DefaultButton;
    }
    int a = boxAnswers_.front();
    boxAnswers_.pop_front();
    if (std::find(box.Buttons.begin(), box.Buttons.end(), a) == box.Buttons.end())
      ADD_FAILURE() << "The answer " << a << " is not a button of the box: " << box.Text;
    // An answer that is no button of the box fails the test but is still returned.
    return a;
  };
  s.DialogHook = [this](const TDialogRequest& r) {
    if (!Application->InGuiThread()) ADD_FAILURE() << "Dialog \"" << r.Title << "\" off the GUI thread";
    dialogs.push_back(r);
    if (dialogAnswers_.empty()) {
      ADD_FAILURE() << "Unexpected dialog \"" << r.Title << "\"";
      // The same default answer that CancelDialog queues.
      return TDialogAnswer();
    }
    TDialogAnswer a = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    return a;
  };
  s.PopupHook = [this](TPopupMenu* menu, TPoint) -> TMenuItem* {
    popups.push_back(menu->GetName());
    if (popupChoices_.empty()) {
      ADD_FAILURE() << "Unexpected popup menu " << menu->GetName();
      return nullptr;
    }
    std::string caption = popupChoices_.front();
    popupChoices_.pop_front();
    // An empty caption stands for leaving the menu with nothing chosen; it still uses up one
    // queued choice.
    if (caption.empty()) return nullptr;
    // Asks a menu level for the caption first and then goes down into its items in order, so an
    // item of a submenu is named by its caption alone. When a caption occurs more than once, the
    // first one met this way wins.
    std::function<TMenuItem*(TMenuItem*)> find = [&](TMenuItem* parent) -> TMenuItem* {
      if (TMenuItem* i = parent->Find(caption)) return i;
      for (int k = 0; k < parent->GetCount(); ++k)
        if (TMenuItem* i = find(parent->GetItem(k))) return i;
      return nullptr;
    };
    TMenuItem* item = find(menu->GetItems());
    if (!item) ADD_FAILURE() << "No item \"" << caption << "\" in popup menu " << menu->GetName();
    return item;
  };
}

void UiScript::VerifyAllUsed() const {
  // ADD_FAILURE does not stop the function, so each queue with leftovers is reported, not just the
  // first.
  if (!modalSteps_.empty()) ADD_FAILURE() << modalSteps_.size() << " modal step(s) never ran";
  if (!boxAnswers_.empty()) ADD_FAILURE() << boxAnswers_.size() << " message-box answer(s) never used";
  if (!dialogAnswers_.empty()) ADD_FAILURE() << dialogAnswers_.size() << " dialog answer(s) never used";
  if (!popupChoices_.empty()) ADD_FAILURE() << popupChoices_.size() << " popup choice(s) never used";
}

// Empties the queued answers and the records of what was shown, but leaves the hooks installed;
// those belong to Application->Script.
void UiScript::Clear() {
  modalSteps_.clear();
  boxAnswers_.clear();
  dialogAnswers_.clear();
  popupChoices_.clear();
  boxes.clear();
  dialogs.clear();
  modalForms.clear();
  popups.clear();
  beeps = 0;
}

// ---------------------------------------------------------------- UiTest

void UiTest::SetUp() {
  // The settings variables are pointed into the test's folder first, so whatever the steps below
  // create already sees them.
  TrvTest::SetUp();
  EnsureApplication();
  Application->Script.Clear();
  Application->OnException = nullptr;
  script.Clear();
  script.Install();
  shown.clear();
  recorder = &shown;
  // The callback captures nothing and reaches the test through recorder, so it holds no pointer to
  // a fixture that is gone.
  EMException::SetDisplay([](const std::exception* e) {
    EMException::Texts t = EMException::TextsOf(e);
    if (recorder) recorder->push_back({t.title, t.code, t.message, t.description});
  });
}

void UiTest::TearDown() {
  // Messages still waiting are delivered while the hooks are in place, since they may yet use an
  // answer or show an exception; only then are the leftovers counted.
  Application->ProcessMessages();
  script.VerifyAllUsed();
  for (const ShownException& e : shown) ADD_FAILURE() << "Exception shown and not expected: " << e.message;
  // Windows a test left open must not steal the next test's focus.
  for (int i = Screen->GetFormCount() - 1; i >= 0; --i) {
    TCustomForm* f = Screen->GetForms(i);
    if (f->GetVisible() && !f->IsModal()) f->Hide();
  }
  Screen->SetCursor(crDefault);
  Application->Script.Clear();
  Application->OnException = nullptr;
  EMException::SetDisplay(nullptr);
  recorder = nullptr;
  TrvTest::TearDown();
}

std::vector<ShownException> UiTest::TakeExceptions() {
  std::vector<ShownException> out;
  // The swap leaves shown empty, so exceptions a test has taken no longer fail it in TearDown.
  out.swap(shown);
  return out;
}

// ---------------------------------------------------------------- input

namespace {

// The widget that mouse coordinates are relative to: the client widget, or the control's own when
// it has no separate one. HandleNeeded comes first so that there is a widget to ask for.
QWidget* ClientWidgetOf(TControl* c) {
  c->HandleNeeded();
  return c->ClientWidget() ? c->ClientWidget() : c->GetHandle();
}

Qt::MouseButton QtButton(TMouseButton b) {
  switch (b) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
  // sendEvent returns only after the handlers have run, so the caller sees their effects at once
  // and the event can live on the stack. A modal window opened by the click is therefore answered
  // inside this call.
  QApplication::sendEvent(w, &e);
}

Qt::KeyboardModifiers ModifiersOf(TShiftState s) {
  Qt::KeyboardModifiers m;
  if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
  if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
  if (s.Contains(ssAlt)) m |= Qt::AltModifier;
  return m;
}

QWidget* KeyTarget(TControl* target) {
  TControl* c = target;
  // For a form the keys go to its active control. If Qt's focus sits on a widget inside that
  // control, such as an inner editor, that widget gets them instead.
  if (auto f = dynamic_cast<TCustomForm*>(target); f && f->GetActiveControl()) c = f->GetActiveControl();
  QWidget* w = c->GetHandle();
  if (QWidget* fw = QApplication::focusWidget(); fw && w->isAncestorOf(fw)) return fw;
  return w;
}

}  // namespace

void ClickAt(TControl* control, int x, int y, TMouseButton button) {
  QWidget* w = ClientWidgetOf(control);
  // The mouse reaches the innermost widget under the point (a tab, say).
  QWidget* target = w->childAt(x, y);
  if (!target) target = w;
  // The point is moved into the child's coordinates: a click at (30, 5) on a child placed at (20,
  // 0) arrives as (10, 5).
  QPoint pos = target == w ? QPoint(x, y) : target->mapFrom(w, QPoint(x, y));
  Qt::MouseButton b = QtButton(button);
  // As the window system does: the window is active and the press gives the
  // focus to the first widget up the chain that takes it on a click.
  if (w->window()->isVisible() && QApplication::activeWindow() != w->window()) {
    w->window()->activateWindow();
    QCoreApplication::processEvents();
  }
  // The focus moves before the press is sent, so the control losing it handles that before the
  // click. The climb stops at the first widget that takes click focus, or at the window, and may
  // leave the focus where it was.
  for (QWidget* f = target; f; f = f->parentWidget()) {
    if (f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus)) {
      if (!f->hasFocus()) f->setFocus(Qt::MouseFocusReason);
      break;
    }
    if (f->isWindow()) break;
  }
  // Qt's set of held buttons describes the state after the event, so it contains the button on the
  // press and is empty on the release.
  SendMouse(target, QEvent::MouseButtonPress, pos, b, b);
  SendMouse(target, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}

void Click(TControl* control) {
  TRect r = control->GetClientRect();
  ClickAt(control, r.Width() / 2, r.Height() / 2);
}

void DoubleClickAt(TControl* control, int x, int y) {
  QWidget* w = ClientWidgetOf(control);
  // Qt delivers the second press of a double click as a DblClick event, hence press, release,
  // double click, release. Unlike ClickAt, this goes straight to the client widget and does not
  // move the focus.
  SendMouse(w, QEvent::MouseButtonPress, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
  SendMouse(w, QEvent::MouseButtonDblClick, QPoint(x, y), Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(x, y), Qt::LeftButton, Qt::NoButton);
}

void MouseAt(TControl* control, MouseAction action, int x, int y, TMouseButton button, TShiftState shift) {
  QWidget* w = ClientWidgetOf(control);
  // Buttons already held come in through shift, together with the modifier keys. A drag is a
  // Press, then Moves with ssLeft in shift, then a Release.
  Qt::MouseButtons held;
  if (shift.Contains(ssLeft)) held |= Qt::LeftButton;
  if (shift.Contains(ssRight)) held |= Qt::RightButton;
  const QPoint pos(x, y);
  const QPointF global(w->mapToGlobal(pos));
  const Qt::MouseButton b = QtButton(button);
  Qt::KeyboardModifiers m = ModifiersOf(shift);
  if (action == MouseAction::Press) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(pos), global, b, held | b, m);
    QApplication::sendEvent(w, &e);
  } else if (action == MouseAction::Release) {
    // The released button is taken out of the held ones even when shift still lists it: ssLeft
    // with mbLeft leaves none, ssLeft and ssRight with mbLeft leave the right one.
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(pos), global, b, held & ~Qt::MouseButtons(b), m);
    QApplication::sendEvent(w, &e);
  } else {
    // No button causes a move, so the button argument is ignored here.
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), global, Qt::NoButton, held, m);
    QApplication::sendEvent(w, &e);
  }
}

void RightClickAt(TControl* control, int x, int y) {
  ClickAt(control, x, y, mbRight);
  // Qt makes the context menu event from the window system's input, not from mouse events sent by
  // hand, so it has to be sent separately.
  QWidget* w = ClientWidgetOf(control);
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(x, y), w->mapToGlobal(QPoint(x, y)));
  QApplication::sendEvent(w, &e);
}

void PressKey(TControl* target, WORD key, TShiftState shift, const std::string& text) {
  QString t;
  // The text "\x01" asks for the text to be worked out from the key; any other text, even an empty
  // one, is sent as given.
  if (text != "\x01") {
    t = QString::fromStdString(text);
  } else if (key >= 'A' && key <= 'Z' && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
    // Adding 32 turns the key code into the small letter: 'A' is 65 and 'a' is 97. With Ctrl or
    // Alt the letter carries no text.
    t = QString(QChar(shift.Contains(ssShift) ? key : key + 32));
  } else if (key >= '0' && key <= '9' && shift.Empty()) {
    t = QString(QChar(key));
  } else if (key == VK_RETURN) {
    t = "\r";
  } else if (key == VK_TAB) {
    t = "\t";
  } else if (key == VK_ESCAPE) {
    t = "\x1b";
  } else if (key == VK_BACK) {
    t = "\b";
  } else if (key == VK_SPACE) {
    t = " ";
  }
  int qk = QtKeyOfVirtualKey(key);
  // Qt reports Shift+Tab as a key of its own, Key_Backtab.
  if (key == VK_TAB && shift.Contains(ssShift)) qk = Qt::Key_Backtab;
  // Keys of the numeric pad come with the keypad modifier.
  Qt::KeyboardModifiers modyfikatory = ModifiersOf(shift);
  if (key == VK_ADD || key == VK_SUBTRACT || key == VK_DIVIDE || key == VK_DECIMAL ||
      (key >= VK_NUMPAD0 && key <= VK_NUMPAD9))
    modyfikatory |= Qt::KeypadModifier;
  QWidget* w = KeyTarget(target);
  QKeyEvent press(QEvent::KeyPress, qk, modyfikatory, t);
  QApplication::sendEvent(w, &press);
  // The press may have moved the focus, as Tab does, and a real release goes to whichever widget
  // has the focus by then, so the target is looked up again.
  QWidget* w2 = KeyTarget(target);
  QKeyEvent release(QEvent::KeyRelease, qk, modyfikatory, t);
  QApplication::sendEvent(w2, &release);
}

void TypeText(TControl* target, const std::string& text) {
  // Goes by whole code points of the UTF-8 text, so a character that takes two UTF-16 units still
  // arrives as one key press.
  for (char32_t ch : QString::fromStdString(text).toStdU32String()) {
    QString s = QString::fromStdU32String(std::u32string(1, ch));
    // Characters outside the ranges below, such as Polish letters or punctuation, keep key code 0
    // and are carried by their text alone. For 'c' the offset from 'a' is 2, which gives Key_C.
    int qk = 0;
    if (ch >= U'a' && ch <= U'z') qk = Qt::Key_A + static_cast<int>(ch - U'a');
    if (ch >= U'A' && ch <= U'Z') qk = Qt::Key_A + static_cast<int>(ch - U'A');
    if (ch >= U'0' && ch <= U'9') qk = Qt::Key_0 + static_cast<int>(ch - U'0');
    if (ch == U' ') qk = Qt::Key_Space;
    Qt::KeyboardModifiers m = (ch >= U'A' && ch <= U'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    QWidget* w = KeyTarget(target);
    QKeyEvent press(QEvent::KeyPress, qk, m, s);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qk, m, s);
    QApplication::sendEvent(KeyTarget(target), &release);
  }
}

void ClickCloseBox(TCustomForm* form) {
  // close() goes through the window's close event, so the form can react or refuse as it would for
  // a person. Without a widget nothing happens.
  if (QWidget* w = form->Widget()) w->close();
}

QImage Grab(TControl* control) {
  QWidget* w = control->GetHandle();
  // The layout is redone and waiting messages handled before the picture is taken, so it shows the
  // settled state.
  if (auto wc = dynamic_cast<TWinControl*>(control)) wc->Realign();
  Application->ProcessMessages();
  return w->grab().toImage();
}

std::string WindowPngPath(const std::string& name) {
  std::filesystem::create_directories(TRV_WINDOW_PNG_DIR);
  return std::string(TRV_WINDOW_PNG_DIR) + "/" + name + ".png";
}

std::string CheckWindow(TControl* window, const std::string& name) {
  QImage image = Grab(window);
  const std::string path = WindowPngPath(name);
  // Saved beside it and renamed into place: the same window's test on the
  // other engine may be writing it at the same time.
  const std::string czesciowy = path + ".part" + std::to_string(::getpid());
  // The format is named because the ".part" ending does not tell it to Qt.
  EXPECT_TRUE(image.save(QString::fromStdString(czesciowy), "PNG")) << path;
  // Both names are in one folder, so the rename replaces an older picture in a single step and a
  // reader never meets a half-written one.
  EXPECT_EQ(std::rename(czesciowy.c_str(), path.c_str()), 0) << path;
  for (const TCaptionMisfit& m : CaptionsThatDoNotFit(window)) ADD_FAILURE() << name << ": " << m.Describe();
  return path;
}

void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  // Events are handled for the whole time, not just waited out, so timers and queued calls run
  // meanwhile.
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // A machine that slowed the loop down still delivers what was posted
  // meanwhile, and what that posted in turn.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitUntil(const std::function<bool()>& ready, int ms) {
  QElapsedTimer t;
  t.start();
  while (!ready()) {
    // Past the deadline the condition is asked once more, so one that has just come true still
    // counts.
    if (t.elapsed() >= ms) return ready();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The other side (a worker, a child) gets the processor meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace trvtest
