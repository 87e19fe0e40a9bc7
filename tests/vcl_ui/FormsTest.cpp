// Application, forms, modal windows, messages, timers, keys and layout.
#include "tests/support/FormularzTest.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WzrostSterty.h"
#include "tests/vcl_ui/DialogiQt.h"

#include "vcl/ui/ActnList.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/GuiThread.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <thread>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs real forms, controls, timers and boxes and compares what they do, and in what order, with
// what is expected. A modal window waits for an answer, so a test queues one in script first and
// then opens the window; the queued steps run in turn inside the modal loop. Tests of the real Qt
// dialogs clear the hook in Application->Script and work on the open widget instead. Exceptions
// leaving a handler are collected until TakeExceptions fetches them, and posted messages wait for
// the event loop.
class FormsTest : public UiTest {};

// A small form with a text field and two buttons whose modal results end ShowModal. The form owns
// the controls, so the plain pointers are valid only while it lives.
struct Dialog {
  std::unique_ptr<TForm> form;
  TButton* ok = nullptr;
  TButton* cancel = nullptr;
  TEdit* edit = nullptr;
  Dialog() {
    form = std::make_unique<TForm>(nullptr);
    form->SetCaption("Dialog");
    form->SetBounds(100, 100, 300, 120);
    // Made first and so first in the tab order: text typed at the form lands here without a call
    // to SetFocus.
    edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(8, 8, 200, 21);
    ok = new TButton(form.get());
    ok->SetParent(form.get());
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetBounds(8, 80, 75, 25);
    cancel = new TButton(form.get());
    cancel->SetParent(form.get());
    cancel->SetCaption("Anuluj");
    cancel->SetModalResult(mrCancel);
    // Makes Esc press this button. OK is not the default button until a test says so.
    cancel->SetCancel(true);
    cancel->SetBounds(90, 80, 75, 25);
  }
};

TEST_F(FormsTest, ModalFormDrivenByTheHookReturnsTheResultTheScriptSet) {
  Dialog d;
  std::vector<std::string> events;
  d.form->OnShow = [&](TObject*) { events.push_back("show"); };
  d.form->OnClose = [&](TObject*, TCloseAction&) { events.push_back("close"); };
  // The step must be queued before ShowModal, which returns only after it has run. The checks
  // inside therefore see the form while it is open, and the click on OK supplies the result.
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(f, d.form.get());
    EXPECT_TRUE(f->GetVisible());
    EXPECT_EQ(Screen->GetActiveForm(), f);
    TypeText(f, "abc");
    Click(d.ok);
  });
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  EXPECT_EQ(d.edit->GetText(), "abc");
  EXPECT_FALSE(d.form->GetVisible());
  EXPECT_FALSE(d.form->IsModal());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));

  // The same form runs again with another answer.
  script.OnModal([&](TCustomForm*) { Click(d.cancel); });
  // A result left from the first run would end this one at once with mrOk; mrCancel shows that the
  // form starts afresh.
  EXPECT_EQ(d.form->ShowModal(), mrCancel);
}

// A destroyed window takes its accessibility interfaces with it: the layer
// cuts only its own connections of the widgets, not the one through which
// Qt's cache of interfaces hears that a widget is gone.
TEST_F(FormsTest, TheAccessibilityInterfacesGoWithTheWindow) {
  Dialog d;
  std::vector<QAccessible::Id> idy;
  // A QPointer turns null when its widget is destroyed, so the test can tell that the widgets have
  // really gone before it asks about their interfaces.
  std::vector<QPointer<QWidget>> widzety;
  script.OnModal([&](TCustomForm* f) {
    for (TControl* c : std::initializer_list<TControl*>{f, d.edit, d.ok, d.cancel}) {
      // Asking for the interface creates it and enters it in Qt's cache; the id then finds it
      // there without the widget.
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c->GetHandle());
      ASSERT_NE(i, nullptr);
      idy.push_back(QAccessible::uniqueId(i));
      widzety.emplace_back(c->GetHandle());
    }
    Click(d.ok);
  });
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  // A failed ASSERT in the step above leaves only that step. The count of four shows that it ran
  // to its end.
  ASSERT_EQ(idy.size(), 4u);
  // Closing only hides the form, so the interfaces must still be there. This also proves that the
  // ids can be found before their loss is checked.
  for (QAccessible::Id id : idy) EXPECT_NE(QAccessible::accessibleInterface(id), nullptr);
  d.form.reset();
  // Widgets deleted through deleteLater go only when this event is delivered, and no event loop
  // runs here to do it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<QWidget>& w : widzety) ASSERT_TRUE(w.isNull());
  for (QAccessible::Id id : idy) EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << id;
}

// A form opened and closed many times leaves the heap as it was, whatever
// its controls: the style's cached pictures of a closed form's combo box and
// check box are named as the next form's are.
TEST_F(FormsTest, AFormOpenedAndClosedManyTimesLeavesTheHeapAsItWas) {
  int otwarc = 0;
  const double naOtwarcie = WzrostStertyNaOtwarcie([&] {
    // Built inside the callback, so the form and its controls are made and freed again with each
    // opening.
    Dialog d;
    auto* combo = new TComboBox(d.form.get());
    combo->SetParent(d.form.get());
    combo->SetBounds(8, 40, 120, 21);
    combo->GetItems()->Add("Gotówka");
    combo->GetItems()->Add("Przelew");
    combo->SetItemIndex(1);
    auto* pole = new TCheckBox(d.form.get());
    pole->SetParent(d.form.get());
    pole->SetCaption("Aktywny");
    pole->SetBounds(140, 40, 100, 21);
    script.OnModal([&](TCustomForm* f) {
      ++otwarc;
      // Draws the controls now, so the style really makes the pictures whose caching is under
      // test; without a paint the form might close before it had any.
      f->Repaint();
      Click(d.cancel);
    });
    d.form->ShowModal();
  });
  // Shows that the openings measured really reached the modal step. The number belongs to the
  // helper's loop and changes with it.
  EXPECT_EQ(otwarc, 80);
  // A small growth per opening is allowed instead of exactly none.
  EXPECT_LT(naOtwarcie, 1024.0);
}

TEST_F(FormsTest, NestedModalFormsCallTheHookAgain) {
  Dialog outer, inner;
  TModalResult innerResult = mrNone;
  auto* open = new TButton(outer.form.get());
  open->SetParent(outer.form.get());
  // The inner form runs its modal loop inside this click handler, so the click on the button
  // returns only once the inner form has closed.
  open->OnClick = [&](TObject*) { innerResult = inner.form->ShowModal(); };
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(f, outer.form.get());
    Click(open);
    // Back in the outer form after the inner one closed.
    EXPECT_FALSE(inner.form->GetVisible());
    EXPECT_EQ(Screen->GetActiveForm(), outer.form.get());
    f->SetModalResult(mrYes);
  });
  // Queued second, but run while the first step is still waiting in its click: steps are taken in
  // the order the forms open. Both forms are modal at that moment, hence level 2.
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(f, inner.form.get());
    EXPECT_EQ(Application->ModalLevel(), 2);
    f->SetModalResult(mrRetry);
  });
  EXPECT_EQ(outer.form->ShowModal(), mrYes);
  EXPECT_EQ(innerResult, mrRetry);
  EXPECT_EQ(Application->ModalLevel(), 0);
}

TEST_F(FormsTest, OnCloseQueryVetoesTheClose) {
  Dialog d;
  bool allow = false;
  int asked = 0;
  d.form->OnCloseQuery = [&](TObject*, bool& canClose) {
    ++asked;
    canClose = allow;
  };
  // The first click is vetoed, so the modal loop goes on and takes the second step. With one step
  // alone nobody would answer the form that stayed open.
  script.OnModal([&](TCustomForm*) { Click(d.ok); });
  script.OnModal([&](TCustomForm* f) {
    // Still open: the veto cleared the result.
    EXPECT_TRUE(f->GetVisible());
    EXPECT_EQ(f->GetModalResult(), mrNone);
    allow = true;
    Click(d.ok);
  });
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  // One question for each click on OK: the one refused and the one allowed.
  EXPECT_EQ(asked, 2);

  // A modeless form stays shown when the query says no.
  allow = false;
  d.form->Show();
  d.form->Close();
  EXPECT_TRUE(d.form->GetVisible());
  allow = true;
  d.form->Close();
  EXPECT_FALSE(d.form->GetVisible());
}

TEST_F(FormsTest, TheCloseBoxEndsAModalFormWithCancel) {
  Dialog d;
  TCloseAction seen = caNone;
  d.form->OnClose = [&](TObject*, TCloseAction& a) { seen = a; };
  script.OnModal([&](TCustomForm* f) { ClickCloseBox(f); });
  EXPECT_EQ(d.form->ShowModal(), mrCancel);
  // The handler receives the action about to be taken, and for this form that is hiding it, not
  // freeing it.
  EXPECT_EQ(seen, caHide);
}

TEST_F(FormsTest, EnterAndEscPressTheDefaultAndTheCancelButton) {
  Dialog d;
  // Enter needs a default button, and the Dialog constructor sets only the cancel button.
  d.ok->SetDefault(true);
  script.OnModal([&](TCustomForm* f) { PressKey(f, VK_RETURN); });
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  script.OnModal([&](TCustomForm* f) { PressKey(f, VK_ESCAPE); });
  EXPECT_EQ(d.form->ShowModal(), mrCancel);
}

TEST_F(FormsTest, AnUnexpectedModalFormEndsAsCancelled) {
  Dialog d;
  TModalResult r = mrNone;
  // No step is queued, so the form must report a failure and end as cancelled instead of waiting
  // forever. The macro expects that failure and its text; being the nonfatal kind, it can run a
  // statement that assigns a local variable.
  EXPECT_NONFATAL_FAILURE(r = d.form->ShowModal(), "Unexpected modal form");
  EXPECT_EQ(r, mrCancel);
}

// Logs messages from WM_USER up as offset and WParam, so WM_USER + 417 with 1 becomes "417:1", and
// answers them with 7. Its log pointer starts null and must be set before such a message arrives.
class TRecorder : public TCustomControl {
public:
  using TCustomControl::TCustomControl;
  std::vector<std::string>* log = nullptr;
  void Dispatch(TMessage& m) override {
    if (m.Msg >= WM_USER) {
      log->push_back(std::to_string(m.Msg - WM_USER) + ":" + std::to_string(m.WParam));
      m.Result = 7;
      return;
    }
    // Lower numbers belong to the control's ordinary work and go on to the base class.
    TCustomControl::Dispatch(m);
  }
};

TEST_F(FormsTest, APostedMessageArrivesAfterTheHandlerThatPostedItInOrder) {
  TForm form(nullptr);
  auto* rec = NaFormie<TRecorder>(form);
  std::vector<std::string> log;
  rec->log = &log;
  auto* b = NaFormie<TButton>(form);
  b->OnClick = [&](TObject*) {
    PostMessage(rec, WM_USER + 417, 1, 0);
    PostMessage(rec, WM_USER + 401, 2, 0);
    PostMessage(rec, WM_USER + 417, 3, 0);
    // Sending calls Dispatch at once and returns its result, so 499 is logged before the three
    // messages posted earlier. Those wait until the handler has returned.
    EXPECT_EQ(SendMessage(rec, WM_USER + 499, 4, 0), 7);
    log.push_back("handler done");
  };
  form.Show();
  Click(b);
  EXPECT_EQ(log, (std::vector<std::string>{"499:4", "handler done"}));
  Application->ProcessMessages();
  // The posted messages keep their order, and the two with number 417 are not merged into one.
  EXPECT_EQ(log, (std::vector<std::string>{"499:4", "handler done", "417:1", "401:2", "417:3"}));
}

TEST_F(FormsTest, MessagesPostedWhileProcessingAreDrainedToo) {
  TForm form(nullptr);
  auto* rec = new TRecorder(&form);
  std::vector<std::string> log;
  rec->log = &log;
  auto* again = new TRecorder(&form);
  std::vector<std::string> log2;
  again->log = &log2;
  // The recorder has no parent and its form is never shown, yet the message must arrive.
  PostMessage(rec, WM_USER + 1, 0, 0);
  form.OnShow = nullptr;
  Application->ProcessMessages();
  EXPECT_EQ(log.size(), 1u);
  // A message to a freed control is dropped.
  PostMessage(again, WM_USER + 2, 0, 0);
  delete again;
  Application->ProcessMessages();
  EXPECT_TRUE(log2.empty());
}

TEST_F(FormsTest, AnExceptionInAClickHandlerIsShownOnceAndTheProgramGoesOn) {
  TForm form(nullptr);
  auto* fails = NaFormie<TButton>(form);
  fails->OnClick = [](TObject*) { throw Exception("Nie można zapisać"); };
  auto* aborts = NaFormie<TButton>(form);
  // Abort raises the VCL's silent exception: it ends the handler, but nothing is shown.
  aborts->OnClick = [](TObject*) { Abort(); };
  int worked = 0;
  auto* works = NaFormie<TButton>(form);
  works->OnClick = [&](TObject*) { ++worked; };
  form.Show();

  Click(fails);
  // Fetching also empties the collection, so the later checks see only what came after this one.
  auto e = TakeExceptions();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].message, "Nie można zapisać");

  Click(aborts);
  EXPECT_TRUE(TakeExceptions().empty());

  Click(works);
  EXPECT_EQ(worked, 1);

  // OnException takes the place of the display.
  std::string caught;
  // With a handler set, the exception goes to it, with the button as sender, and the collection
  // stays empty.
  Application->OnException = [&](TObject* sender, const std::exception* ex) {
    EXPECT_EQ(sender, fails);
    caught = ex->what();
  };
  Click(fails);
  EXPECT_EQ(caught, "Nie można zapisać");
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FormsTest, ExceptionsInTimersAndPostedMessagesAreShownToo) {
  TForm form(nullptr);
  class TThrower : public TCustomControl {
  public:
    using TCustomControl::TCustomControl;
    void Dispatch(TMessage& m) override {
      if (m.Msg == WM_USER + 5) throw Exception("z komunikatu");
      TCustomControl::Dispatch(m);
    }
  };
  auto* t = new TThrower(&form);
  PostMessage(t, WM_USER + 5, 0, 0);
  Application->ProcessMessages();
  auto e = TakeExceptions();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].message, "z komunikatu");

  TTimer timer(nullptr);
  timer.SetInterval(5);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    ++ticks;
    // The timer is stopped before the throw, since nothing after the throw would run. The wait of
    // 50 ms then covers ten intervals, and the count must still be 1.
    timer.SetEnabled(false);
    throw Exception("z zegara");
  };
  EXPECT_TRUE(WaitUntil([&] { return ticks > 0; }));
  Wait(50);
  EXPECT_EQ(ticks, 1);
  e = TakeExceptions();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].message, "z zegara");
}

TEST_F(FormsTest, TimerFiresWhileEnabled) {
  TTimer timer(nullptr);
  EXPECT_TRUE(timer.GetEnabled());
  EXPECT_EQ(timer.GetInterval(), 1000u);
  timer.SetInterval(10);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  // Waits for three ticks rather than for a fixed time, so a slow machine does not fail the test.
  EXPECT_TRUE(WaitUntil([&] { return ticks >= 3; }));
  timer.SetEnabled(false);
  int stopped = ticks;
  // Six intervals pass with the timer off, enough for a stray tick to show.
  Wait(60);
  EXPECT_EQ(ticks, stopped);
}

TEST_F(FormsTest, AKeyHandledByAnActionIsConsumedAndADeclinedOneReachesTheEdit) {
  TForm form(nullptr);
  auto* edit = NaFormie<TEdit>(form);
  std::vector<WORD> editKeys;
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { editKeys.push_back(key); };
  auto* list = new TActionList(&form);
  int saved = 0, declined = 0;
  auto* save = new TAction(&form);
  save->SetActionList(list);
  save->SetShortCut(ShortCut(VK_F2, {}));
  save->OnExecute = [&](TObject*) { ++saved; };
  auto* letter = new TAction(&form);
  letter->SetActionList(list);
  letter->SetShortCut(ShortCut('A', {}));
  auto* ctrlA = new TAction(&form);
  ctrlA->SetActionList(list);
  ctrlA->SetShortCut(ShortCut('A', {ssCtrl}));
  // The list's handler declines the letter: the edit gets it.
  list->OnExecute = [&](TBasicAction* a, bool& handled) {
    if (a == letter) {
      ++declined;
      handled = false;
    }
    if (a == ctrlA) handled = true;
  };
  form.Show();
  edit->SetFocus();

  PressKey(&form, VK_F2);
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(editKeys.empty());

  PressKey(&form, 'A');
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(editKeys, std::vector<WORD>{'A'});
  // The declined key does its full work in the edit: the key event and the typed character.
  EXPECT_EQ(edit->GetText(), "a");

  PressKey(&form, 'A', {ssCtrl});
  EXPECT_EQ(editKeys, std::vector<WORD>{'A'});

  // A disabled action does not take its key.
  save->SetEnabled(false);
  PressKey(&form, VK_F2);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(editKeys, (std::vector<WORD>{'A', VK_F2}));
}

TEST_F(FormsTest, KeyPreviewLetsTheFormSeeKeysFirst) {
  TForm form(nullptr);
  auto* edit = NaFormie<TEdit>(form);
  std::vector<std::string> seen;
  form.OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    seen.push_back("form");
    // Zeroing the key swallows it, so F5 never reaches the edit. F4 passes unchanged and is seen
    // by the form first and then by the edit.
    if (key == VK_F5) key = 0;
  };
  edit->OnKeyDown = [&](TObject*, WORD&, TShiftState) { seen.push_back("edit"); };
  // The handler may replace the character before it is inserted: "xax" arrives as "yay".
  edit->OnKeyPress = [&](TObject*, char32_t& ch) {
    if (ch == U'x') ch = U'y';
  };
  form.Show();
  edit->SetFocus();
  PressKey(&form, VK_F4);
  EXPECT_EQ(seen, std::vector<std::string>{"edit"});
  form.SetKeyPreview(true);
  PressKey(&form, VK_F4);
  PressKey(&form, VK_F5);
  EXPECT_EQ(seen, (std::vector<std::string>{"edit", "form", "edit", "form"}));
  TypeText(&form, "xax");
  EXPECT_EQ(edit->GetText(), "yay");
}

TEST_F(FormsTest, FocusMovesInTabOrderWithEnterAndExitEvents) {
  TForm form(nullptr);
  auto* panel = NaFormie<TPanel>(form, 0, 0, 200, 100);
  auto* a = new TEdit(&form);
  a->SetName("a");
  a->SetParent(&form);
  auto* b = new TEdit(&form);
  b->SetName("b");
  b->SetParent(panel);
  auto* skipped = new TEdit(&form);
  skipped->SetName("skipped");
  skipped->SetParent(panel);
  skipped->SetTabStop(false);
  auto* c = new TEdit(&form);
  c->SetName("c");
  c->SetParent(panel);
  // Moves c to the front of the panel's order and pushes b to 1 and skipped to 2, so the order
  // differs from that of creation.
  c->SetTabOrder(0);
  std::vector<std::string> log;
  // The name is added to the class name; the panel has none and appears as "TPanel".
  for (TWinControl* w : std::vector<TWinControl*>{a, b, c, panel}) {
    w->OnEnter = [&log, w](TObject*) { log.push_back("enter " + w->ClassName() + w->GetName()); };
    w->OnExit = [&log, w](TObject*) { log.push_back("exit " + w->ClassName() + w->GetName()); };
  }
  // Tab order: panel (c, b, skipped), then a; the panel's own tab stop is off.
  form.Show();
  EXPECT_EQ(form.GetActiveControl(), c);
  EXPECT_TRUE(c->Focused());
  // Drops the events of the first focus, so the log holds only those of the Tab keys.
  log.clear();
  PressKey(&form, VK_TAB);
  EXPECT_EQ(form.GetActiveControl(), b);
  PressKey(&form, VK_TAB);
  EXPECT_EQ(form.GetActiveControl(), a);
  // From c to b the focus stays within the panel, which hears nothing. From b to a it leaves the
  // panel, so the panel's exit follows the edit's. The edit without a tab stop is passed over.
  EXPECT_EQ(log, (std::vector<std::string>{"exit TEditc", "enter TEditb", "exit TEditb", "exit TPanel", "enter TEdita"}));
  PressKey(&form, VK_TAB, {ssShift});
  EXPECT_EQ(form.GetActiveControl(), b);
  EXPECT_TRUE(b->Focused());
  EXPECT_FALSE(a->Focused());
  EXPECT_EQ(Screen->GetActiveControl(), b);

  // A hidden control cannot take the focus.
  a->Hide();
  EXPECT_FALSE(a->CanFocus());
  EXPECT_THROW(a->SetFocus(), EInvalidOperation);
}

TEST_F(FormsTest, AlignLaysOutChildrenAsTheVclDoes) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  // The bounds are set before the alignment, because the starting position decides the order of
  // controls with the same alignment: top1 at 0 comes before top2 at 50.
  auto make = [&](TAlign a, int l, int t, int w, int h) {
    auto* p = new TPanel(&form);
    p->SetBounds(l, t, w, h);
    p->SetParent(&form);
    p->SetAlign(a);
    return p;
  };
  TPanel* top1 = make(alTop, 0, 0, 10, 30);
  TPanel* top2 = make(alTop, 0, 50, 10, 25);
  TPanel* bottom = make(alBottom, 0, 0, 10, 20);
  TPanel* left = make(alLeft, 0, 0, 50, 10);
  TPanel* right = make(alRight, 0, 0, 60, 10);
  TPanel* client = make(alClient, 0, 0, 10, 10);
  // Top and bottom go first and take the full width: 30 + 25 = 55 above and 20 below, leaving 55
  // to 280. Left and right share that height, and the client panel gets what remains, from 50 to
  // 400 - 60 = 340.
  EXPECT_EQ(top1->GetBoundsRect(), Rect(0, 0, 400, 30));
  EXPECT_EQ(top2->GetBoundsRect(), Rect(0, 30, 400, 55));
  EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 280, 400, 300));
  EXPECT_EQ(left->GetBoundsRect(), Rect(0, 55, 50, 280));
  EXPECT_EQ(right->GetBoundsRect(), Rect(340, 55, 400, 280));
  EXPECT_EQ(client->GetBoundsRect(), Rect(50, 55, 340, 280));

  // A resize lays them out again.
  form.SetBounds(0, 0, 500, 400);
  EXPECT_EQ(bottom->GetBoundsRect(), Rect(0, 380, 500, 400));
  EXPECT_EQ(right->GetBoundsRect(), Rect(440, 55, 500, 380));
  EXPECT_EQ(client->GetBoundsRect(), Rect(50, 55, 440, 380));

  // A hidden control gives its place up; a top control moved above the others goes first.
  top2->Hide();
  EXPECT_EQ(left->GetBoundsRect(), Rect(0, 30, 50, 380));
  top2->Show();
  // At -1 the panel sorts above top1, which stands at 0. The layout then puts it at 0 and moves
  // top1 down by its height of 25.
  top2->SetTop(-1);
  EXPECT_EQ(top2->GetBoundsRect(), Rect(0, 0, 500, 25));
  EXPECT_EQ(top1->GetBoundsRect(), Rect(0, 25, 500, 55));

  // A border narrows the area the children share.
  client->SetBorderWidth(5);
  auto* inner = new TPanel(&form);
  inner->SetParent(client);
  inner->SetAlign(alClient);
  // The inset of 6 is the border width of 5 plus 1 for the panel's default outer bevel.
  EXPECT_EQ(inner->GetBoundsRect(), Rect(6, 6, client->GetWidth() - 6, client->GetHeight() - 6));
}

TEST_F(FormsTest, AnchorsKeepDistancesToTheRightAndBottom) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  // The button ends at 275 and 185, so it keeps gaps of 25 and 15: in 400 x 260 it starts at 400 -
  // 25 - 75 = 300 and 260 - 15 - 25 = 220. The edit is anchored on both sides, keeps 10 at each
  // and stretches to 380.
  auto* b = NaFormie<TButton>(form, 200, 160, 75, 25);
  b->SetAnchors({akRight, akBottom});
  auto* e = NaFormie<TEdit>(form, 10, 10, 280, 21);
  e->SetAnchors({akLeft, akTop, akRight});
  form.SetBounds(0, 0, 400, 260);
  EXPECT_EQ(b->GetBoundsRect(), Bounds(300, 220, 75, 25));
  EXPECT_EQ(e->GetBoundsRect(), Bounds(10, 10, 380, 21));
}

TEST_F(FormsTest, OnCreateRunsAfterEveryConstructorAndOnDestroyOnce) {
  std::vector<std::string> log;
  class TMyForm : public TForm {
  public:
    TMyForm(TComponent* owner, std::vector<std::string>* l) : TForm(owner), log(l) {
      // The handler reads what, which gets its value only two lines below. A call from the base
      // constructor could not log "create derived"; the event comes with the first Show and is not
      // repeated by the second.
      OnCreate = [this](TObject*) { log->push_back("create " + what); };
      OnDestroy = [this](TObject*) { log->push_back("destroy"); };
      what = "derived";
    }
    // Fires OnDestroy while log and the other members of this class still exist; by the time the
    // base destructor runs they are gone. The event must not come a second time from there.
    ~TMyForm() override { BeforeDestruction(); }
    std::vector<std::string>* log;
    std::string what;
  };
  {
    TMyForm f(nullptr, &log);
    EXPECT_TRUE(log.empty());
    f.Show();
    f.Show();
    EXPECT_EQ(log, std::vector<std::string>{"create derived"});
  }
  EXPECT_EQ(log, (std::vector<std::string>{"create derived", "destroy"}));
}

TEST_F(FormsTest, ScreenCursorShowsTheHourglass) {
  Screen->SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // The default cursor removes the override instead of laying an arrow over it, so controls show
  // their own cursors again.
  Screen->SetCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormsTest, MessageBoxesAreRecordedAndAnsweredWithTheDefaultSaid) {
  // Queued before the box is asked for. The box is never shown; its text and buttons are recorded
  // in script.boxes and this answer is returned.
  script.AnswerBox(IDNO);
  int r = Application->MessageBox("Czy na pewno usunąć", "Pytanie", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(r, IDNO);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy na pewno usunąć");
  EXPECT_EQ(script.boxes[0].Caption, "Pytanie");
  EXPECT_EQ(script.boxes[0].Buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONQUESTION));

  // The single queued answer is used up, so a second box counts as unexpected.
  EXPECT_NONFATAL_FAILURE(Application->MessageBox("Niespodzianka", "", MB_OK), "Unexpected message box");
}

TEST_F(FormsTest, ReleaseFreesTheFormAfterTheHandler) {
  bool destroyed = false;
  // No owner and no delete: caFree makes the form free itself once it is closed.
  auto* form = new TForm(nullptr);
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
  auto* b = new TButton(form);
  b->SetParent(form);
  b->OnClick = [&](TObject*) {
    // Closing from the button's own click must not free the form at once, as that would destroy
    // the button and the handler still running. The release waits for the next pass through the
    // messages.
    form->Close();
    EXPECT_FALSE(destroyed);
  };
  form->Show();
  Click(b);
  EXPECT_FALSE(destroyed);
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
}

TEST_F(FormsTest, SynchronizeRunsOnTheGuiThreadAndBringsExceptionsBack) {
  std::thread::id gui = std::this_thread::get_id();
  std::thread::id ran;
  std::string error;
  TForm form(nullptr);
  auto* rec = new TRecorder(&form);
  std::vector<std::string> log;
  rec->log = &log;
  LRESULT sent = 0;
  std::thread worker([&] {
    // The worker stands still until the GUI thread has run the function, which notes the thread it
    // runs on.
    Application->Synchronize([&] { ran = std::this_thread::get_id(); });
    try {
      // Thrown on the GUI thread, but caught in the worker that asked for the call.
      Application->Synchronize([] { throw Exception("z wątku"); });
    } catch (const Exception& e) {
      error = e.Message();
    }
    sent = SendMessage(rec, WM_USER + 3, 9, 0);
    PostMessage(rec, WM_USER + 4, 1, 0);
  });
  while (sent == 0) Wait(5);
  // Joined only after the loop above has let the worker's calls through. Joining earlier would
  // leave the GUI thread waiting for the worker and the worker waiting for the GUI thread.
  worker.join();
  Application->ProcessMessages();
  EXPECT_EQ(ran, gui);
  EXPECT_EQ(error, "z wątku");
  EXPECT_EQ(sent, 7);
  EXPECT_EQ(log, (std::vector<std::string>{"3:9", "4:1"}));
}

// A worker's question: the box is built and shown by the GUI thread (the
// worker waits meanwhile) and the button the person clicks is the worker's
// answer.
TEST_F(FormsTest, AMessageBoxAskedFromAWorkerIsShownByTheGuiThread) {
  // Without the hook a real QMessageBox opens.
  Application->Script.MessageBoxHook = nullptr;
  QThread* gui = QThread::currentThread();
  QThread* boxThread = nullptr;
  std::string text;
  // Plays the person: it ticks inside the box's own loop, does nothing until a box is visible,
  // then notes its thread and text and clicks the button labelled "Nie".
  QTimer person;
  person.setInterval(10);
  QObject::connect(&person, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    boxThread = box->thread();
    text = box->text().toStdString();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("Nie")) b->click();
  });
  person.start();
  std::atomic<int> answer{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    answer = Application->MessageBox("Czy założyć nowy kod ważony ?", "Początek kodu ważonego",
                                     MB_YESNO | MB_ICONQUESTION);
    done = true;
  });
  // Keeps events flowing so that the box can be shown and clicked; a bare join here would block
  // the thread that has to show it.
  WaitUntil([&] { return done.load(); });
  worker.join();
  person.stop();
  EXPECT_EQ(boxThread, gui);
  EXPECT_EQ(text, "Czy założyć nowy kod ważony ?");
  EXPECT_EQ(answer, IDNO);
}

// A message box, a modal form and a file dialog asked from a worker reach
// the test's person on the GUI thread, and each answer goes back.
TEST_F(FormsTest, WorkersQuestionsReachTheScriptOnTheGuiThread) {
  const std::thread::id gui = std::this_thread::get_id();
  std::vector<std::thread::id> asked;
  Dialog d;
  // One answer of each kind is queued before the worker starts, as its questions follow one
  // another without a pause. The file path is only an answer, and no such file is made.
  script.AnswerBox(IDYES);
  script.OnModal([&](TCustomForm* f) {
    asked.push_back(std::this_thread::get_id());
    f->SetModalResult(mrOk);
  });
  script.AcceptFile("/tmp/przelewy.txt");
  TOpenDialog open(nullptr);
  // These plain variables are written by the worker and read only after the join, which makes the
  // writes visible here.
  int box = 0;
  TModalResult modal = mrNone;
  bool file = false;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    box = Application->MessageBox("Czy kontynuować ?", "Pytanie", MB_YESNO | MB_ICONQUESTION);
    modal = d.form->ShowModal();
    file = open.Execute();
    done = true;
  });
  WaitUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(box, IDYES);
  EXPECT_EQ(modal, mrOk);
  EXPECT_TRUE(file);
  EXPECT_EQ(open.GetFileName(), "/tmp/przelewy.txt");
  // A single entry shows that the form's step ran once, and on the GUI thread although the worker
  // called ShowModal.
  EXPECT_EQ(asked, std::vector<std::thread::id>{gui});
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy kontynuować ?");
}

// What cannot move to the GUI thread, a form made by a worker, is refused
// with a clear programming error while the thread checks are on.
TEST_F(FormsTest, AFormMadeOffTheGuiThreadIsAProgrammingError) {
  ASSERT_TRUE(GetGuiThreadChecks());
  std::string error;
  std::thread worker([&] {
    // Caught inside the worker, since an exception that leaves a thread's function ends the whole
    // program.
    try {
      TForm form(nullptr);
    } catch (const EInvalidOperation& e) {
      error = e.Message();
    }
  });
  worker.join();
  EXPECT_EQ(error, "A form made off the GUI thread: only the GUI thread may touch windows");
}

}  // namespace

namespace {

// Logs the mouse events of a control by name. A press also carries "R" for the right button, "2"
// for the second press of a double click, and its position, as in "down2 5,5". The handlers are
// set in the constructor, so the resize from the first placement is caught too.
class TMouseLog : public TCustomControl {
public:
  explicit TMouseLog(TComponent* owner) : TCustomControl(owner) {
    OnClick = [this](TObject*) { log.push_back("click"); };
    OnDblClick = [this](TObject*) { log.push_back("dblclick"); };
    OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
      log.push_back(std::string("down") + (b == mbRight ? "R" : "") + (s.Contains(ssDouble) ? "2" : "") + " " +
                    std::to_string(x) + "," + std::to_string(y));
    };
    OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
    OnResize = [this](TObject*) { log.push_back("resize"); };
  }
  std::vector<std::string> log;
};

TEST_F(FormsTest, MouseEventsComeInTheVclsOrder) {
  TForm form(nullptr);
  auto* m = NaFormie<TMouseLog>(form, 10, 10, 50, 40);
  EXPECT_EQ(m->log, std::vector<std::string>{"resize"});
  form.Show();
  m->log.clear();
  ClickAt(m, 3, 4);
  // The click comes before the release event, as in the VCL.
  EXPECT_EQ(m->log, (std::vector<std::string>{"down 3,4", "click", "up"}));
  m->log.clear();
  DoubleClickAt(m, 5, 5);
  // The second press gives "dblclick" and then a press marked as double, with no second click. The
  // right button below gives no click at all.
  EXPECT_EQ(m->log, (std::vector<std::string>{"down 5,5", "click", "up", "dblclick", "down2 5,5", "up"}));
  m->log.clear();
  ClickAt(m, 5, 5, mbRight);
  EXPECT_EQ(m->log, (std::vector<std::string>{"downR 5,5", "up"}));
}

TEST_F(FormsTest, BorderStylesAndStayOnTopReachTheWindow) {
  TForm form(nullptr);
  form.SetFormStyle(fsStayOnTop);
  form.SetBorderStyle(bsDialog);
  form.SetBorderIcons({biSystemMenu});
  form.SetBounds(10, 20, 300, 200);
  form.Show();
  QWidget* w = form.Widget();
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  // A dialog border keeps its size.
  EXPECT_EQ(w->minimumSize(), QSize(300, 200));
  // Equal minimum and maximum sizes are what stop the user from resizing the window.
  EXPECT_EQ(w->maximumSize(), QSize(300, 200));
  form.SetCaption("Czekaj na zakończenie operacji...");
  EXPECT_EQ(w->windowTitle().toStdString(), "Czekaj na zakończenie operacji...");
  form.SetBorderStyle(bsSizeable);
  // A sizeable border must lift the fixed size, or 350 x 220 would be held at 300 x 200. The same
  // widget pointer is read, so the change of style has to keep the QWidget.
  form.SetBounds(10, 20, 350, 220);
  EXPECT_EQ(w->size(), QSize(350, 220));
}

TEST_F(FormsTest, RunShowsTheMainFormUntilTerminate) {
  // Runs the block in a freshly started copy of the test program, so Run and exit do not touch the
  // process of the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TForm* main = nullptr;
        Application->CreateForm(main);
        TTimer* t = new TTimer(main);
        t->SetInterval(10);
        bool shown = false;
        t->OnTimer = [&](TObject*) {
          // Noted before the close, which hides the form. Closing the main form ends Run, and the
          // exit code is 0 only if the form was the main one, was seen visible and the application
          // counts as terminated.
          shown = main->GetVisible();
          main->Close();
        };
        Application->Run();
        std::exit(Application->GetMainForm() == main && shown && Application->GetTerminated() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

TEST_F(FormsTest, ARefusedValueInOnExitKeepsTheFocusInTheControl) {
  TForm form(nullptr);
  auto* a = NaFormie<TEdit>(form);
  auto* b = NaFormie<TEdit>(form);
  b->SetTop(30);
  int enteredB = 0;
  b->OnEnter = [&](TObject*) { ++enteredB; };
  a->OnExit = [&](TObject*) {
    // Only this text is refused, so the same handler later lets the focus go.
    if (a->GetText() == "zle") {
      // As a window does with a refused value: back to the control, then raise.
      a->SetFocus();
      throw Exception("Niepoprawna wartość");
    }
  };
  form.Show();
  a->SetFocus();
  a->SetText("zle");
  PressKey(&form, VK_TAB);
  auto shown = TakeExceptions();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "Niepoprawna wartość");
  EXPECT_EQ(form.GetActiveControl(), a);
  EXPECT_TRUE(a->Focused());
  // The focus must not touch b even briefly: its OnEnter would already have run.
  EXPECT_EQ(enteredB, 0);

  // The same with the mouse: a click into the other edit.
  Click(b);
  // The count of one also shows that returning the focus does not run the refusing handler a
  // second time.
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(form.GetActiveControl(), a);

  a->SetText("dobrze");
  PressKey(&form, VK_TAB);
  EXPECT_EQ(form.GetActiveControl(), b);
  EXPECT_EQ(enteredB, 1);
}

}  // namespace

namespace {

TEST_F(FormsTest, ActivationFollowsTheFormsShownAndHidden) {
  TForm a(nullptr), b(nullptr);
  std::vector<std::string> log;
  a.OnActivate = [&](TObject*) { log.push_back("A+"); };
  a.OnDeactivate = [&](TObject*) { log.push_back("A-"); };
  b.OnActivate = [&](TObject*) { log.push_back("B+"); };
  b.OnDeactivate = [&](TObject*) { log.push_back("B-"); };
  a.Show();
  b.Show();
  EXPECT_EQ(Screen->GetActiveForm(), &b);
  // Hiding the active form hands activation back to the one shown before it. In the log the old
  // form's "-" comes before the new one's "+".
  b.Hide();
  EXPECT_EQ(Screen->GetActiveForm(), &a);
  EXPECT_TRUE(a.GetActive());
  EXPECT_FALSE(b.GetActive());
  EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+", "B-", "A+"}));
}

}  // namespace

namespace {

// A window with the keys of a program's main window: Esc ends it, F2 starts work.
struct OknoZKlawiszami {
  TForm form{nullptr};
  int wyjscia = 0, starty = 0;
  OknoZKlawiszami() {
    form.SetBounds(100, 80, 640, 480);
    auto* list = new TActionList(&form);
    auto* wyjscie = new TAction(&form);
    wyjscie->SetActionList(list);
    wyjscie->SetShortCut(ShortCut(VK_ESCAPE, {}));
    // Counts before it closes, so a shortcut that ran by mistake shows up in the counter as well
    // as in the window's visibility.
    wyjscie->OnExecute = [this](TObject*) {
      ++wyjscia;
      form.Close();
    };
    auto* start = new TAction(&form);
    start->SetActionList(list);
    start->SetShortCut(ShortCut(VK_F2, {}));
    start->OnExecute = [this](TObject*) { ++starty; };
    form.Show();
    // Gives the window time to be shown and become active, since the boxes opened next take it as
    // their owner.
    Wait(20);
  }
};

// The window under a dialog: its Esc shortcut never ran and it is still shown.
void ZostaloOtwarte(const OknoZKlawiszami& okno) {
  EXPECT_EQ(okno.wyjscia, 0);
  EXPECT_TRUE(okno.form.GetVisible());
}

void WyslijKlawisz(QWidget* okno, int klawisz) {
  // Keys go to the focused widget only if it lies inside the given window; focus elsewhere, or
  // none, sends them to the window itself. Otherwise a key meant for the box could land in the
  // form under it.
  QWidget* w = QApplication::focusWidget() && okno->isAncestorOf(QApplication::focusWidget())
                   ? QApplication::focusWidget()
                   : okno;
  const QString tekst = klawisz == Qt::Key_Escape ? QStringLiteral("\x1b") : QString();
  QKeyEvent press(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
  QApplication::sendEvent(w, &release);
}

// Esc at Qt's dialog; a dialog Esc left open is closed as rejected.
void ZamknijEsc(QDialog* d) {
  WyslijKlawisz(d, Qt::Key_Escape);
  // Without this a dialog that ignored Esc would keep its modal loop running and the test would
  // never end.
  if (d->isVisible()) d->done(QDialog::Rejected);
}

// Esc at the modal window of class D that pokaz opens.
template <class D>
bool EscWOknie(const std::function<void()>& pokaz) {
  return GdyOtwarte<D>([](D* d) { ZamknijEsc(d); }, pokaz);
}

}  // namespace

// F2 and Esc in a message box are the box's keys: the window under it starts
// nothing and stays open, and Esc answers the box's No.
TEST_F(FormsTest, KeysInAMessageBoxDoNotReachTheShortcutsOfItsOwner) {
  Application->Script.MessageBoxHook = nullptr;
  OknoZKlawiszami okno;
  // Starts at a level that cannot occur, so a callback that never ran is not taken for a result.
  int poziom = -1;
  int odpowiedz = 0;
  EXPECT_TRUE(GdyOtwarte<QMessageBox>(
      [&](QMessageBox* box) {
        poziom = Application->ModalLevel();
        EXPECT_EQ(box->parentWidget(), okno.form.Widget());
        WyslijKlawisz(box, Qt::Key_F2);
        ZamknijEsc(box);
      },
      [&] {
        // The box has no Cancel button, so Esc has to come back as the answer No.
        odpowiedz = Application->MessageBox("Nieprawidłowe konto kontrahenta:\r\nCzy wysyłać?", "Uwaga",
                                            MB_YESNO | MB_DEFBUTTON2);
      }));
  EXPECT_EQ(odpowiedz, IDNO);
  EXPECT_EQ(poziom, 1) << "the box counts as a modal loop";
  EXPECT_EQ(okno.starty, 0);
  ZostaloOtwarte(okno);

  // A box with OK alone: Esc closes it.
  EXPECT_TRUE(EscWOknie<QMessageBox>([&] { ShowMessage("Eksport zobowiązań zakończono"); }));
  ZostaloOtwarte(okno);
}

// Esc in a save dialog cancels the dialog alone.
TEST_F(FormsTest, EscInASaveDialogCancelsItAndLeavesItsOwnerOpen) {
  Application->Script.DialogHook = nullptr;
  OknoZKlawiszami okno;
  TSaveDialog zapis(nullptr);
  zapis.SetFileName("/tmp/przelewy.pli");
  // Starts as true, so that false can only have come from Execute.
  bool zapisano = true;
  EXPECT_TRUE(EscWOknie<QDialog>([&] { zapisano = zapis.Execute(); }));
  EXPECT_FALSE(zapisano);
  ZostaloOtwarte(okno);
}

// A box asked while a window that stays on top and has not shown itself yet
// is active (a run's progress) belongs to the window under it: centred on
// it, above the window that stays on top.
TEST_F(FormsTest, AMessageBoxDuringARunIsCentredOnItsOwnerAboveAWindowOnTop) {
  Application->Script.MessageBoxHook = nullptr;
  OknoZKlawiszami okno;
  TForm postep(nullptr);
  postep.SetFormStyle(fsStayOnTop);
  postep.SetBorderStyle(bsNone);
  // An empty size makes this the window that is active but has nothing to show, and so is unfit to
  // be the owner of a box.
  postep.SetBounds(0, 0, 0, 0);
  postep.Show();
  Wait(20);
  QWidget* wlasciciel = nullptr;
  QPoint srodek;
  bool naWierzchu = false;
  EXPECT_TRUE(GdyOtwarte<QMessageBox>(
      [&](QMessageBox* box) {
        // These are read while the box is open and compared after it has closed; rejecting the box
        // lets the call that opened it return.
        wlasciciel = box->parentWidget();
        srodek = box->frameGeometry().center();
        naWierzchu = box->windowFlags() & Qt::WindowStaysOnTopHint;
        box->reject();
      },
      [&] { Application->MessageBox("Nieprawidłowe konto kontrahenta", "Uwaga", MB_YESNO); }));
  EXPECT_EQ(wlasciciel, okno.form.Widget());
  const QPoint srodekOkna = okno.form.Widget()->frameGeometry().center();
  // The centres may differ a little, more in height than in width: 10 pixels across and 40 down.
  EXPECT_LE(std::abs(srodek.x() - srodekOkna.x()), 10) << srodek.x() << " " << srodekOkna.x();
  EXPECT_LE(std::abs(srodek.y() - srodekOkna.y()), 40) << srodek.y() << " " << srodekOkna.y();
  EXPECT_TRUE(naWierzchu);

  // A modal form of the run too.
  Dialog d;
  bool formaNaWierzchu = false;
  script.OnModal([&](TCustomForm* f) {
    // Read inside the modal step, because the form is on top only while it runs. Once ShowModal
    // has returned, the flag must be gone again.
    formaNaWierzchu = f->Widget()->windowFlags() & Qt::WindowStaysOnTopHint;
    f->SetModalResult(mrCancel);
  });
  d.form->ShowModal();
  EXPECT_TRUE(formaNaWierzchu);
  EXPECT_FALSE(d.form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
}
