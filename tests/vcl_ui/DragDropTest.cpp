// Dragging between controls with the mouse, and the size limits of controls
// and windows, on real windows of the offscreen platform.
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/MouseSteps.h"

#include "vcl/ui/DragDrop.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// A window with a panel to drag from, one that takes drops and one that refuses them.
class DragDropTest : public FormularzTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetCaption("Przeciąganie");
    form->SetBounds(50, 50, 400, 200);
    zrodlo = Panel("Zrodlo", 10);
    cel = Panel("Cel", 140);
    odmowa = Panel("Odmowa", 270);
    // A left press only prepares a drag: false asks for no immediate start and 3 is the distance
    // to travel first. The second press of a double click is left out, so it does not begin
    // another drag.
    zrodlo->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int, int) {
      if (b == mbLeft && !s.Contains(ssDouble)) zrodlo->BeginDrag(false, 3);
    };
    zrodlo->OnClick = [this](TObject*) { log.push_back("click"); };
    // The target is null when nothing was dropped; the log then reads "end nil" without
    // coordinates.
    zrodlo->OnEndDrag = [this](TObject*, TObject* t, int x, int y) {
      log.push_back("end " + Name(t) + (t ? " " + std::to_string(x) + "," + std::to_string(y) : ""));
    };
    cel->OnDragOver = [this](TObject*, TObject* src, int x, int y, TDragState st, bool& accept) {
      log.push_back(std::string(st == dsDragEnter ? "enter " : st == dsDragLeave ? "leave " : "over ") +
                    std::to_string(x) + "," + std::to_string(y));
      accept = src == zrodlo;
    };
    cel->OnDragDrop = [this](TObject*, TObject* src, int x, int y) {
      log.push_back("drop " + Name(src) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    // Refuses without logging, so the expected logs hold only what the other two panels heard. An
    // entry from the drop handler below would break them.
    odmowa->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; };
    odmowa->OnDragDrop = [this](TObject*, TObject*, int, int) { log.push_back("dropped on the refusing panel"); };
    form->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    // A test that stopped halfway can leave a drag open; it is ended here while the panels it
    // refers to still exist.
    CancelDrag();
    form.reset();
    FormularzTest::TearDown();
  }
  TPanel* Panel(const char* name, int left) {
    auto* p = new TPanel(form.get());
    p->SetName(name);
    p->SetParent(form.get());
    p->SetBounds(left, 10, 120, 100);
    return p;
  }
  // A null object, or one that is not a component, fails the cast and is logged as "nil".
  std::string Name(TObject* o) {
    auto* c = dynamic_cast<TComponent*>(o);
    return c ? c->GetName() : "nil";
  }
  // A point of panel p in the source panel's client coordinates.
  TPoint Na(TControl* p, int x, int y) { return zrodlo->ScreenToClient(p->ClientToScreen(TPoint(x, y))); }
  // Moves go to the source panel even when the pointer is over another one, as during a mouse
  // capture. Point 5,6 of cel becomes 135,6 for zrodlo, since their left edges are 140 and 10.
  void Przesun(TControl* p, int x, int y) {
    const TPoint q = Na(p, x, y);
    DragTo(zrodlo, q.X, q.Y);
  }
  void Pusc(TControl* p, int x, int y) {
    const TPoint q = Na(p, x, y);
    ReleaseAt(zrodlo, q.X, q.Y);
  }
  // The form owns the panels and frees them. A test that deletes one itself must also clear its
  // pointer here.
  TPanel* zrodlo = nullptr;
  TPanel* cel = nullptr;
  TPanel* odmowa = nullptr;
  std::vector<std::string> log;
};

TEST_F(DragDropTest, ADragStartsAfterTheThresholdAndDropsOnAControlThatAccepts) {
  PressAt(zrodlo, 20, 20);
  EXPECT_TRUE(zrodlo->Dragging());
  EXPECT_FALSE(DragStarted());
  // Two pixels: still a press.
  DragTo(zrodlo, 21, 21);
  EXPECT_FALSE(DragStarted());
  // Two across and one down add up to 3 and reach the threshold. The distances are summed: the
  // straight line is about 2.2 and would not be enough.
  DragTo(zrodlo, 22, 21);
  EXPECT_TRUE(DragStarted());
  // The pointer is still over the source, which has no OnDragOver handler and so counts as
  // refusing.
  EXPECT_EQ(DragTargetControl(), zrodlo);
  EXPECT_FALSE(DragAccepted());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

  Przesun(cel, 5, 6);
  EXPECT_EQ(DragTargetControl(), cel);
  EXPECT_TRUE(DragAccepted());
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
  Przesun(cel, 30, 40);
  // Over the refusing panel the cursor shows refusal and the first target
  // hears the pointer leave (in its own coordinates).
  Przesun(odmowa, 10, 10);
  EXPECT_EQ(DragTargetControl(), odmowa);
  EXPECT_FALSE(DragAccepted());
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  Przesun(cel, 50, 60);
  Pusc(cel, 50, 60);
  EXPECT_FALSE(zrodlo->Dragging());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The leave position is the pointer's, measured from cel: 270 + 10 - 140 = 140. The release asks
  // the target once more, hence "over 50,60" before the drop, and the source hears the end last.
  const std::vector<std::string> expected = {"enter 5,6", "over 30,40", "leave 140,10", "enter 50,60",
                                             "over 50,60", "drop Zrodlo 50,60", "end Cel 50,60"};
  EXPECT_EQ(log, expected);
}

TEST_F(DragDropTest, ReleasingWhereNoControlAcceptsDropsNothing) {
  PressAt(zrodlo, 20, 20);
  Przesun(odmowa, 10, 10);
  Pusc(odmowa, 12, 10);
  EXPECT_FALSE(zrodlo->Dragging());
  // No click is logged: once the drag has started, the release belongs to it.
  const std::vector<std::string> expected = {"end nil"};
  EXPECT_EQ(log, expected);
}

TEST_F(DragDropTest, AReleaseBeforeTheThresholdIsAClick) {
  PressAt(zrodlo, 20, 20);
  DragTo(zrodlo, 21, 20);
  ReleaseAt(zrodlo, 21, 20);
  EXPECT_FALSE(zrodlo->Dragging());
  // One pixel does not start the drag, but the source still hears the prepared drag end, and
  // before its click.
  const std::vector<std::string> expected = {"end nil", "click"};
  EXPECT_EQ(log, expected);
}

TEST_F(DragDropTest, EscAndEndDragCancelAndEndDragCanDrop) {
  PressAt(zrodlo, 20, 20);
  Przesun(cel, 5, 5);
  // Esc goes to the form, not to the source panel, and must still reach the drag.
  PressKey(form.get(), VK_ESCAPE);
  EXPECT_FALSE(zrodlo->Dragging());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  std::vector<std::string> expected = {"enter 5,5", "leave 5,5", "end nil"};
  EXPECT_EQ(log, expected);
  // The moves after a cancelled drag reach the control again and drop nothing.
  Pusc(cel, 5, 5);
  EXPECT_EQ(log, expected);

  log.clear();
  PressAt(zrodlo, 20, 20);
  Przesun(cel, 7, 8);
  // Cancelling from code gives the target the same leave event as Esc, at the last pointer
  // position.
  zrodlo->EndDrag(false);
  expected = {"enter 7,8", "leave 7,8", "end nil"};
  EXPECT_EQ(log, expected);

  log.clear();
  PressAt(zrodlo, 20, 20);
  Przesun(cel, 7, 8);
  // Passing true drops where the pointer last was, after one more question to the target, just as
  // a release does.
  zrodlo->EndDrag(true);
  expected = {"enter 7,8", "over 7,8", "drop Zrodlo 7,8", "end Cel 7,8"};
  EXPECT_EQ(log, expected);
}

TEST_F(DragDropTest, TheRightButtonOrAControlFreedEndsTheDrag) {
  PressAt(zrodlo, 20, 20);
  Przesun(cel, 5, 5);
  // The panel's own handler ignores the right button, so this press ends the drag without
  // preparing a new one.
  PressAt(zrodlo, 30, 30, Qt::RightButton);
  EXPECT_FALSE(zrodlo->Dragging());
  EXPECT_EQ(log.back(), "end nil");

  PressAt(zrodlo, 20, 20);
  Przesun(cel, 5, 5);
  // Frees the source in the middle of its drag. The drag must forget it and take its cursor away,
  // or both would outlive the panel.
  delete zrodlo;
  zrodlo = nullptr;
  EXPECT_EQ(DragSourceControl(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Adds nothing to the base; it gives the size tests a suite name of their own.
class SizeConstraints : public FormularzTest {};

TEST_F(SizeConstraints, BoundsAndTheWindowFrameStayWithinTheLimits) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 600, 300);
  form->GetConstraints()->SetMinWidth(510);
  form->GetConstraints()->SetMinHeight(160);
  form->GetConstraints()->SetMaxHeight(700);
  // Both sizes are below the minimum, so 300 x 100 becomes 510 x 160. In the next call 900 is cut
  // to 700, while the width has no maximum and 800 stays.
  form->SetBounds(0, 0, 300, 100);
  EXPECT_EQ(form->GetWidth(), 510);
  EXPECT_EQ(form->GetHeight(), 160);
  form->SetBounds(0, 0, 800, 900);
  EXPECT_EQ(form->GetWidth(), 800);
  EXPECT_EQ(form->GetHeight(), 700);
  // A limit set later moves the present size inside it.
  form->GetConstraints()->SetMinWidth(900);
  EXPECT_EQ(form->GetWidth(), 900);
  // Back to 510, the minimum the checks on the Qt widget expect.
  form->GetConstraints()->SetMinWidth(510);

  form->Show();
  QApplication::processEvents();
  QWidget* w = form->GetHandle();
  // The limits are handed to the Qt widget too, so Qt itself holds a resize by the window system
  // within them.
  EXPECT_EQ(w->minimumSize(), QSize(510, 160));
  EXPECT_EQ(w->maximumHeight(), 700);
  // The person sizing the window cannot go below the limits.
  w->resize(200, 50);
  QApplication::processEvents();
  EXPECT_EQ(w->size(), QSize(510, 160));
  EXPECT_EQ(form->GetWidth(), 510);
  EXPECT_EQ(form->GetHeight(), 160);
}

}  // namespace
