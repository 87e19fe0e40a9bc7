#pragma once
// Support for tests of windows: one Application per process, a scripted
// person who answers modal forms, message boxes, dialogs and popup menus
// from queues (anything unexpected fails the test), a recorder of the
// exception display, and helpers that click and type as a person would.
#include "tests/support/TestSupport.h"

#include "vcl/ui/Forms.h"
#include "vcl/ui/Menus.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QImage;

namespace trvtest {

// Makes the application on first use (offscreen platform) and returns it.
TApplication* EnsureApplication();

// What the exception display showed.
struct ShownException {
  std::string title, code, message, description;
};

class UiScript {
public:
  // One turn at the next modal form (ShowModal); the step drives the form and
  // usually sets its ModalResult.
  void OnModal(std::function<void(TCustomForm*)> step);
  // The answer to the next message box (IDYES, IDNO, IDOK, ...).
  void AnswerBox(int answer);
  // The answer to the next file, folder or printer dialog.
  void AnswerDialog(TDialogAnswer answer);
  void AcceptFile(const std::string& path);
  void CancelDialog();
  // The choice at the next popup menu: the item with that caption ("" chooses nothing).
  void ChoosePopup(const std::string& caption);

  // Everything the person saw, in order.
  std::vector<TMessageBoxInfo> boxes;
  std::vector<TDialogRequest> dialogs;
  std::vector<std::string> modalForms;
  std::vector<std::string> popups;
  // MessageBeep calls heard.
  int beeps = 0;

  void Install();
  // Fails the test for answers nobody asked for.
  void VerifyAllUsed() const;
  void Clear();

private:
  std::deque<std::function<void(TCustomForm*)>> modalSteps_;
  std::deque<int> boxAnswers_;
  std::deque<TDialogAnswer> dialogAnswers_;
  std::deque<std::string> popupChoices_;
};

// Base fixture for window tests: a fresh scripted person and exception
// recorder per test; exceptions shown and not taken by the test fail it.
class UiTest : public TrvTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // The exceptions shown so far; they count as expected from now on.
  std::vector<ShownException> TakeExceptions();
  UiScript script;
  std::vector<ShownException> shown;
};

// A left click in the middle of a control, as the mouse gives it.
void Click(TControl* control);
// A left click at a point of the control's client area.
void ClickAt(TControl* control, int x, int y, TMouseButton button = mbLeft);
void DoubleClickAt(TControl* control, int x, int y);
// One mouse event at a point of the control's client area, as the window
// system sends it: a press or release of button, or a move (with ssLeft or
// ssRight in shift while a button is held), with the modifiers of shift.
enum class MouseAction { Press, Move, Release };
void MouseAt(TControl* control, MouseAction action, int x, int y, TMouseButton button = mbLeft,
             TShiftState shift = TShiftState());
// A right click with the context-menu request the window system sends after it.
void RightClickAt(TControl* control, int x, int y);
// Presses and releases a key at the focused control of the control's form
// (or at the control itself when it is not a form). text is what the key
// types; for letters, digits, Enter, Tab, Esc and Backspace it is derived.
void PressKey(TControl* target, WORD key, TShiftState shift = TShiftState(), const std::string& text = "\x01");
// Types UTF-8 text character by character at the focused control.
void TypeText(TControl* target, const std::string& text);
// The window's close box.
void ClickCloseBox(TCustomForm* form);
// Shows the form (if hidden), lets it settle and renders it.
QImage Grab(TControl* control);
// Runs the event loop for ms milliseconds, then delivers what was posted meanwhile.
void Wait(int ms);
// Runs the event loop until ready() answers true, at most ms milliseconds (a
// bound only a hung test reaches); answers ready().
bool WaitUntil(const std::function<bool()>& ready, int ms = 30000);
// The check every window gets: shows and renders it, saves the picture as
// okna/<name>.png in the build folder, and fails the test for every text
// that does not fit its control (CaptionsThatDoNotFit). Answers the path.
std::string CheckWindow(TControl* window, const std::string& name);
// Where CheckWindow saves the picture of the window called name.
std::string WindowPngPath(const std::string& name);

}  // namespace trvtest
