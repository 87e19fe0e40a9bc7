// The header control: section geometry, divider tracking, clicks, drag to
// reorder with its veto, owner drawing.
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/MouseSteps.h"

#include "vcl/ui/Forms.h"
#include "vcl/ui/HeaderCtrl.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Feeds synthetic mouse steps to a header control on a shown form and compares what its handlers
// report with the geometry it returns. SetUp gives each test sections A, B and C of 50, 80 and 60
// pixels, so they start at x 0, 50 and 130 and end at 190; the coordinates in the tests rest on
// these numbers. Raw presses and releases gather in log, while each test hooks up the section
// events it needs before it moves the mouse.
class HeaderCtrlTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 400, 200);
    header = Dodaj<THeaderControl>();
    // Just the first pair names its type; the list's element type is deduced from it and the other
    // braces convert to it.
    for (auto [text, width] : {std::pair{"A", 50}, {"B", 80}, {"C", 60}}) {
      THeaderSection* s = header->GetSections()->Add();
      s->SetText(text);
      s->SetWidth(width);
    }
    header->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    header->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    form->Show();
  }
  std::string Order() const {
    std::string s;
    for (int i = 0; i < header->GetSections()->GetCount(); ++i) s += header->GetSections()->GetItem(i)->GetText();
    return s;
  }
  // Looks up by current position, so after a reorder the same index can give another section.
  THeaderSection* Section(int i) const { return header->GetSections()->GetItem(i); }
  // The left button pressed at the first x, dragged through the middle ones
  // and released at the last, all at height 5.
  void Drag(std::initializer_list<int> xs) {
    // Needs at least two points. {131, 150, 400, 400} presses at 131, moves to 150 and 400 and
    // releases at 400; {20, 160} would release without a move. With one point the increment would
    // already pass end() - 1 and the loop would run off the list.
    const int* x = xs.begin();
    PressAt(header, *x, 5);
    while (++x != xs.end() - 1) DragTo(header, *x, 5);
    ReleaseAt(header, *x, 5);
  }

  THeaderControl* header = nullptr;
  std::vector<std::string> log;
};

TEST_F(HeaderCtrlTest, SectionsLieSideBySideAndLimitTheirWidths) {
  EXPECT_EQ(header->GetAlign(), alTop);
  EXPECT_EQ(header->GetWidth(), form->GetClientWidth());
  EXPECT_EQ(Section(1)->GetLeft(), 50);
  EXPECT_EQ(Section(2)->GetRight(), 190);
  // The right edge is exclusive: 49 is still A, 50 is already B, and 190 lies past C.
  EXPECT_EQ(header->SectionAtPos(49), 0);
  EXPECT_EQ(header->SectionAtPos(50), 1);
  EXPECT_EQ(header->SectionAtPos(190), -1);
  // A divider has the index of the section to its left. The one after B is at 130: 128 is close
  // enough to grab it, 124 is not.
  EXPECT_EQ(header->DividerAtPos(128), 1);
  EXPECT_EQ(header->DividerAtPos(124), -1);

  // A new maximum also narrows a section that is already wider, here from 80 to 70.
  Section(1)->SetMaxWidth(70);
  EXPECT_EQ(Section(1)->GetWidth(), 70);
  Section(1)->SetMinWidth(90);  // above the maximum: held at it
  EXPECT_EQ(Section(1)->GetMinWidth(), 70);
  Section(0)->SetMinWidth(20);
  Section(0)->SetWidth(5);
  EXPECT_EQ(Section(0)->GetWidth(), 20);

  // An auto-sized section takes what the others leave.
  Section(2)->SetAutoSize(true);
  EXPECT_EQ(Section(2)->GetWidth(), header->GetClientWidth() - 20 - 70);
}

TEST_F(HeaderCtrlTest, DraggingADividerTracksWithinTheLimitsAndResizesOnRelease) {
  Section(1)->SetMinWidth(30);
  Section(1)->SetMaxWidth(100);
  std::vector<std::string> track;
  // Captured by reference, so the second drag can raise the expected width to 100 without a new
  // handler.
  int before = 80;
  header->OnSectionTrack = [&](THeaderControl*, THeaderSection* s, int w, TSectionTrackState st) {
    track.push_back(s->GetText() + std::to_string(w) + "/" + std::to_string(static_cast<int>(st)));
    EXPECT_EQ(s->GetWidth(), before) << "the width is set only at the end";
  };
  std::vector<std::string> resized;
  header->OnSectionResize = [&](THeaderControl*, THeaderSection* s) {
    resized.push_back(s->GetText() + std::to_string(s->GetWidth()));
  };
  bool clicked = false;
  header->OnSectionClick = [&](THeaderControl*, THeaderSection*) { clicked = true; };

  // The press at 131 grabs the divider at 130. At 150 the width is 150 - 50 = 100; at 400 it is
  // held at the maximum of 100, and as nothing changed no second move entry is expected.
  Drag({131, 150, 400, 400});
  EXPECT_EQ(track, (std::vector<std::string>{"B80/0", "B100/1", "B100/2"}));
  EXPECT_EQ(resized, (std::vector<std::string>{"B100"}));
  EXPECT_EQ(Section(2)->GetLeft(), 150);
  EXPECT_FALSE(clicked);
  // Raw presses and releases reach the mouse events, tracking or not.
  EXPECT_EQ(log, (std::vector<std::string>{"down 131,5", "up 400,5"}));

  track.clear();
  before = 100;
  // No move comes between, so the release itself must work out the width: 0 - 50 is negative and
  // is raised to the minimum of 30.
  PressAt(header, 150, 5);
  ReleaseAt(header, 0, 5);
  EXPECT_EQ(Section(1)->GetWidth(), 30);
  EXPECT_EQ(track.back(), "B30/2");
}

TEST_F(HeaderCtrlTest, AClickIsAPressAndReleaseOnOneSectionThatAllowsIt) {
  std::vector<std::string> clicks;
  header->OnSectionClick = [&](THeaderControl*, THeaderSection* s) { clicks.push_back(s->GetText()); };
  ClickAt(header, 20, 5);
  PressAt(header, 60, 5);
  ReleaseAt(header, 62, 7);
  PressAt(header, 60, 5);
  ReleaseAt(header, 140, 5);  // released on C
  Section(2)->SetAllowClick(false);
  ClickAt(header, 150, 5);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
  // Four presses and four releases, counting the pairs that gave no section click.
  EXPECT_EQ(log.size(), 8u);
}

TEST_F(HeaderCtrlTest, DraggingATitleReordersUnlessTheHandlerVetoesIt) {
  header->SetDragReorder(true);
  bool allow = false;
  std::vector<std::string> asked;
  header->OnSectionDrag = [&](TObject* sender, THeaderSection* from, THeaderSection* to, bool& allowDrag) {
    EXPECT_EQ(sender, header);
    asked.push_back(from->GetText() + ">" + to->GetText());
    EXPECT_TRUE(allowDrag);
    allowDrag = allow;
  };
  int ended = 0;
  header->OnSectionEndDrag = [&](TObject*) {
    ++ended;
    EXPECT_EQ(Order(), "BCA") << "the sections are reordered before the end of the drag is reported";
  };
  bool clicked = false;
  header->OnSectionClick = [&](THeaderControl*, THeaderSection*) { clicked = true; };

  // Vetoed: everything stays where it was.
  Drag({20, 100, 160, 160});
  // The handler is asked once, about the section under the release point; passing over B at 100
  // raises no question.
  EXPECT_EQ(asked, (std::vector<std::string>{"A>C"}));
  EXPECT_EQ(Order(), "ABC");
  EXPECT_EQ(Section(2)->GetLeft(), 130);
  EXPECT_EQ(ended, 0);

  allow = true;
  Drag({20, 160, 160});
  EXPECT_EQ(Order(), "BCA");
  // A now follows B and C, so it starts at 80 + 60 = 140.
  EXPECT_EQ(Section(2)->GetLeft(), 140);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(clicked);

  // Without DragReorder a moved press is neither a drag nor (off its section) a click.
  header->SetDragReorder(false);
  Drag({20, 160, 160});
  // Still the two questions from the earlier drags; this one added none.
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(Order(), "BCA");
}

TEST_F(HeaderCtrlTest, OwnerDrawnSectionsAreDrawnByTheHandlerWithTheirRectangles) {
  Section(1)->SetStyle(hsOwnerDraw);
  std::vector<TRect> drawn;
  header->OnDrawSection = [&](THeaderControl* h, THeaderSection* s, const TRect& r, bool pressed) {
    EXPECT_EQ(s, Section(1));
    EXPECT_FALSE(pressed);
    drawn.push_back(r);
    h->GetCanvas()->GetBrush()->SetColor(clRed);
    h->GetCanvas()->FillRect(r);
  };
  QImage img = Grab(header);
  // Stops the test here if nothing was drawn, since back() on an empty vector is undefined.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), TRect(50, 0, 130, header->GetClientHeight()));
  EXPECT_EQ(img.pixelColor(90, 8), QColor(Qt::red));
  EXPECT_NE(img.pixelColor(20, 8), QColor(Qt::red));
}

}  // namespace
