/*
 * Drives a titled-section header by sending Qt mouse events to its inner header control, then
 * checks sizes, order, raised events and rendered pixels. The fixture builds a new header with
 * five sections for each test. Tests reach a section either by name, through the outer collection,
 * or by position, through the inner control's rectangles. The two can differ, because the inner
 * control holds active sections only. Handlers set by a test must be emptied before the form is
 * destroyed.
 */
#include "controls/Umheader.h"

#include "controls/Mwallpap.h"
#include "tests/support/FormularzTest.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The mouse as a person moves it over the inner header control.
class Mouse {
public:
  explicit Mouse(TControl* control) : control_(control) {}
  // The button is stored after the press so that later moves report it as held, which makes them a
  // drag and not a hover.
  void Press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, x, y, b, b); held_ = b; }
  void Move(int x, int y) { Send(QEvent::MouseMove, x, y, Qt::NoButton, held_); }
  // The held button is cleared first, because a Qt release event lists only the buttons that are
  // still down after it.
  void Release(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    held_ = Qt::NoButton;
    Send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
  }

private:
  // sendEvent delivers at once, so the handlers have run when Press, Move or Release returns and a
  // test can check their effects on its next line.
  void Send(QEvent::Type type, int x, int y, Qt::MouseButton b, Qt::MouseButtons buttons) {
    QWidget* w = control_->GetHandle();
    QMouseEvent e(type, QPointF(x, y), QPointF(w->mapToGlobal(QPoint(x, y))), b, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  TControl* control_;
  Qt::MouseButtons held_ = Qt::NoButton;
};

// A form with a header of five sections of 60 pixels (the last one fills the rest).
class UmheaderTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(50, 50, 400, 200);
    header = Dodaj<TMHeader>();
    const char* titles[] = {"Symbol", "Nazwa", "Ilość", "Cena", "Wartość"};
    for (const char* t : titles) {
      TMSection* s = header->GetSections()->Add();
      // No name is set here. The tests look these sections up as "Ilosc" and "Wartosc", so the
      // name has to follow from the title with its Polish letters made plain.
      s->SetTitle(t);
      s->SetSize(60);
    }
    Pokaz();
  }
  void TearDown() override {
    // The handlers capture the test's locals, which are gone by now.
    header->OnSectionScroll = nullptr;
    header->OnSectionClick = nullptr;
    header->OnSectionResize = nullptr;
    header->OnSectionTrack = nullptr;
    header->OnSectionDrag = nullptr;
    header->OnSectionEndDrag = nullptr;
    header->OnDrawSection = nullptr;
    // Destroyed only once the handlers are empty, so an event raised on the way down cannot write
    // to the variables of a finished test.
    form.reset();
    FormularzTest::TearDown();
  }
  TMHeaderControl* Inner() const { return header->GetHeaderControl(); }
  // The inner control's x of the middle of section n, counted from the left edge of its own area.
  int Middle(int n) const {
    // Section 0 spans 0 to 60, which gives 30. The index counts inner sections, so an inactive
    // section shifts those after it.
    TRect r = Inner()->SectionRect(n);
    return (r.Left + r.Right) / 2;
  }
  // Walks the whole collection, inactive sections included, so positions here need not match those
  // taken by Middle.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (int i = 0; i < header->GetSections()->GetCount(); ++i)
      names.push_back(header->GetSections()->GetSections(i)->GetName());
    return names;
  }

  TMHeader* header = nullptr;
};

TEST_F(UmheaderTest, AutoHeightFollowsTheFont) {
  TCanvas measure;
  measure.SetFont(header->GetFont());
  // Measured with the header's own font on a separate canvas, so the test holds for whatever font
  // the machine supplies.
  const int expected = measure.TextHeight("Wg") + 4;
  EXPECT_EQ(header->GetHeight(), expected);
  // The requested 70 must be overridden while automatic height is on; the same call is honoured at
  // the end, once it is off.
  header->SetBounds(0, 0, 400, 70);
  EXPECT_EQ(header->GetHeight(), expected);
  EXPECT_EQ(header->GetAlign(), alTop);
  EXPECT_EQ(header->GetWidth(), form->GetClientWidth());

  // Changes the font object in place instead of assigning a new one, so the header has to notice
  // the change by itself.
  header->GetFont()->SetSize(20);
  measure.SetFont(header->GetFont());
  EXPECT_EQ(header->GetHeight(), measure.TextHeight("Wg") + 4);
  EXPECT_GT(header->GetHeight(), expected);
  EXPECT_EQ(Inner()->GetHeight(), header->GetHeight());

  header->SetAutoHeight(false);
  header->SetBounds(0, 0, 400, 70);
  EXPECT_EQ(header->GetHeight(), 70);
}

TEST_F(UmheaderTest, InnerSectionsFollowTheActiveSections) {
  ASSERT_EQ(Inner()->GetSections()->GetCount(), 5);
  EXPECT_EQ(Inner()->GetSections()->GetItem(0)->GetWidth(), 60);
  EXPECT_EQ(Inner()->GetSections()->GetItem(4)->GetWidth(), header->GetWidth() - 4 * 60) << "the last section fills the rest";
  // The inner text is the section's index in the collection, not its title. It ties a visible
  // position to its section even when others are hidden.
  EXPECT_EQ(Inner()->GetSections()->GetItem(2)->GetText(), "2");

  // The size is set just before hiding to prove that a hidden section keeps it: 90 is back when
  // the section is active again.
  header->SectionByName("Nazwa")->SetSize(90);
  header->SectionByName("Nazwa")->SetActive(false);
  ASSERT_EQ(Inner()->GetSections()->GetCount(), 4);
  // With "Nazwa" hidden, inner position 1 holds the section with collection index 2.
  EXPECT_EQ(Inner()->GetSections()->GetItem(1)->GetText(), "2");
  header->SectionByName("Nazwa")->SetActive(true);
  ASSERT_EQ(Inner()->GetSections()->GetCount(), 5);
  EXPECT_EQ(Inner()->GetSections()->GetItem(1)->GetWidth(), 90);

  header->SectionByName("Cena")->SetAllowClick(false);
  EXPECT_FALSE(Inner()->GetSections()->GetItem(3)->GetAllowClick());
  header->SetFlat(true);
  EXPECT_EQ(Inner()->GetStyle(), hsFlat);
}

TEST_F(UmheaderTest, ScrollingMovesTheInnerControlLeft) {
  // Otherwise the last section would be fitted to the header's width and would not keep the 200
  // set below.
  header->SetLastSectionAdjust(false);
  header->SectionByName("Nazwa")->SetSize(150);
  header->SectionByName("Wartosc")->SetSize(200);
  int scrolls = 0;
  header->OnSectionScroll = [&](TObject*) { ++scrolls; };
  header->SetFirstVisibleSection(2);
  EXPECT_EQ(scrolls, 1);
  // The two sections before the first visible one take 60 + 150 = 210 pixels. The inner control
  // moves left by that much and grows by the same amount, so its right edge still meets the
  // header's.
  EXPECT_EQ(Inner()->GetLeft(), -(60 + 150));
  EXPECT_EQ(Inner()->GetWidth(), header->GetWidth() + 60 + 150);
}

TEST_F(UmheaderTest, ClicksNeedPressAndReleaseOnOneTitle) {
  std::vector<std::string> clicked;
  header->OnSectionClick = [&](TMMaster* sender, TMSection* s, TMouseButton button, TShiftState) {
    EXPECT_EQ(sender, header);
    EXPECT_EQ(button, mbLeft);
    clicked.push_back(s->GetName());
  };
  header->SectionByName("Cena")->SetAllowClick(false);  // still reported
  Mouse mouse(Inner());
  const int y = 6;
  struct Case {
    int pressX, pressY, releaseX, releaseY;
    const char* want;  // "" for no click
  };
  // Positions are read once, before the loop, which holds only while no case changes a section's
  // width.
  const int m0 = Middle(0), m1 = Middle(1), m3 = Middle(3);
  const int divider = Inner()->SectionRect(0).Right;
  const Case cases[] = {
      {m0, y, m0 + 2, y + 2, "Symbol"},
      {m3, y, m3, y, "Cena"},
      {m0, y, m0, y + 4, ""},                 // released 4 pixels lower
      {m0, y, m1, y, ""},                     // released on the next title
      {divider - 2, y, divider - 2, y, ""},   // within 3 pixels of a divider
      {m0, y, m0, Inner()->GetHeight(), ""},  // released below the header
  };
  for (const auto& c : cases) {
    // Emptied for each case, so a click from the row before can neither satisfy nor spoil this
    // one.
    clicked.clear();
    mouse.Press(c.pressX, c.pressY);
    mouse.Release(c.releaseX, c.releaseY);
    if (*c.want)
      EXPECT_EQ(clicked, std::vector<std::string>{c.want}) << c.pressX << "," << c.releaseX << "," << c.releaseY;
    else
      EXPECT_TRUE(clicked.empty()) << c.pressX << "," << c.releaseX << "," << c.releaseY;
  }
}

TEST_F(UmheaderTest, PressesFocusTheFocusControlExceptTheMiddleButton) {
  auto* grid = Dodaj<TPanel>(0, 40, 200, 100);
  grid->SetTabStop(true);
  auto* other = Dodaj<TPanel>(200, 40, 200, 100);
  other->SetTabStop(true);
  header->SetFocusControl(grid);
  header->SetFocusControl(header);  // the header itself is refused
  EXPECT_EQ(header->GetFocusControl(), grid);
  // Focus starts on the other panel, so the middle-button check can tell "left alone" from "moved
  // to the grid".
  other->SetFocus();
  Wait(1);
  ASSERT_EQ(form->GetActiveControl(), other);

  Mouse mouse(Inner());
  mouse.Press(Middle(1), 6, Qt::MiddleButton);
  mouse.Release(Middle(1), 6, Qt::MiddleButton);
  EXPECT_EQ(form->GetActiveControl(), other);
  // Same point as the middle button, so only the button can account for the focus moving.
  mouse.Press(Middle(1), 6, Qt::RightButton);
  mouse.Release(Middle(1), 6, Qt::RightButton);
  EXPECT_EQ(form->GetActiveControl(), grid);
}

TEST_F(UmheaderTest, DraggingADividerResizesTheSection) {
  std::vector<std::pair<int, TSectionTrackState>> track;
  header->OnSectionTrack = [&](TMMaster*, TMSection* s, int width, TSectionTrackState state) {
    EXPECT_EQ(s->GetName(), "Nazwa");
    track.emplace_back(width, state);
  };
  int resized = 0;
  // The size is already 85 when this runs, so the event has to come after the new size is stored.
  header->OnSectionResize = [&](TMMaster*, TMSection* s) {
    EXPECT_EQ(s->GetName(), "Nazwa");
    EXPECT_EQ(s->GetSize(), 85);
    ++resized;
  };
  std::vector<std::string> clicked;
  header->OnSectionClick = [&](TMMaster*, TMSection* s, TMouseButton, TShiftState) { clicked.push_back(s->GetName()); };

  const int divider = Inner()->SectionRect(1).Right;  // 120
  Mouse mouse(Inner());
  // A divider resizes the section on its left: pressing at 120 takes hold of "Nazwa", not of the
  // section that starts there.
  mouse.Press(divider, 6);
  mouse.Move(divider + 10, 6);
  EXPECT_EQ(header->SectionByName("Nazwa")->GetSize(), 60) << "tracking does not resize yet";
  mouse.Release(divider + 25, 6);
  EXPECT_EQ(header->SectionByName("Nazwa")->GetSize(), 85);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(Inner()->GetSections()->GetItem(1)->GetWidth(), 85);
  // Each width is the starting size plus the pointer's distance from the press: 60, 60 + 10, 60 +
  // 25. The release carries its own position, so no move to it is needed.
  EXPECT_EQ(track, (std::vector<std::pair<int, TSectionTrackState>>{
                       {60, tsTrackBegin}, {70, tsTrackMove}, {85, tsTrackEnd}}));
  EXPECT_TRUE(clicked.empty());

  // Limits hold while dragging.
  header->SectionByName("Nazwa")->SetMaxSize(100);
  // The handler above insists on a size of 85 and would fail the next drag, which ends at 100.
  header->OnSectionResize = nullptr;
  // Read again because the first drag moved the divider to 60 + 85 = 145.
  const int d2 = Inner()->SectionRect(1).Right;
  mouse.Press(d2, 6);
  // 85 + 80 would be 165, so the size stops at the maximum of 100.
  mouse.Release(d2 + 80, 6);
  EXPECT_EQ(header->SectionByName("Nazwa")->GetSize(), 100);
}

TEST_F(UmheaderTest, DragReorderMovesTheSectionInTheCollection) {
  header->SetDragReorder(true);
  EXPECT_TRUE(Inner()->GetDragReorder());
  std::vector<std::pair<std::string, std::string>> asked;
  bool allow = false;
  // Both the log and the answer are captured by reference, so changing allow further down changes
  // the reply without setting a new handler.
  header->OnSectionDrag = [&](TMMaster*, TMSection* from, TMSection* to, bool& allowDrag) {
    asked.emplace_back(from->GetName(), to->GetName());
    allowDrag = allow;
  };
  int ended = 0;
  header->OnSectionEndDrag = [&](TObject* sender) {
    EXPECT_EQ(sender, header);
    ++ended;
  };
  std::vector<std::string> clicked;
  header->OnSectionClick = [&](TMMaster*, TMSection* s, TMouseButton, TShiftState) { clicked.push_back(s->GetName()); };

  Mouse mouse(Inner());
  // The first move goes 10 pixels towards the target, then the pointer jumps to its middle.
  // Positions are inner ones, and the last is computed before the release is sent, while the old
  // order still stands.
  auto drag = [&](int from, int to) {
    mouse.Press(Middle(from), 6);
    mouse.Move(Middle(from) + (to > from ? 10 : -10), 6);
    mouse.Move(Middle(to), 6);
    mouse.Release(Middle(to), 6);
  };

  drag(0, 3);  // vetoed
  // One question per drag, although the pointer moved twice; after a veto no end event follows.
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{{"Symbol", "Cena"}}));
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Symbol", "Nazwa", "Ilosc", "Cena", "Wartosc"}));

  allow = true;
  drag(0, 3);
  EXPECT_EQ(ended, 1);
  // The dragged section takes the target's index, 3, and the sections it passed move one place
  // left.
  EXPECT_EQ(header->SectionByName("Symbol")->GetIndex(), 3);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Nazwa", "Ilosc", "Cena", "Symbol", "Wartosc"}));
  EXPECT_EQ(Inner()->GetSections()->GetItem(3)->GetText(), "3") << "the inner sections are rebuilt from the collection";

  // Leftwards over an inactive section.
  header->SectionByName("Ilosc")->SetActive(false);
  // Inner position 3 is collection index 4 here, because "Ilosc" is hidden. That section still
  // keeps its place between "Nazwa" and "Cena".
  drag(3, 0);  // inner: Nazwa Cena Symbol Wartosc; Wartosc to the front
  EXPECT_EQ(Order(), (std::vector<std::string>{"Wartosc", "Nazwa", "Ilosc", "Cena", "Symbol"}));
  EXPECT_TRUE(clicked.empty()) << "a drag is no click";

  header->SetDragReorder(false);
  asked.clear();
  drag(0, 2);
  EXPECT_TRUE(asked.empty());
}

TEST_F(UmheaderTest, OwnerDrawSectionsAreLeftToTheEvent) {
  header->SectionByName("Nazwa")->SetOwnerDraw(true);
  std::vector<std::string> drawn;
  // Draws nothing itself, so a section whose title is left to this handler stays without text.
  header->OnDrawSection = [&](TMMaster*, TMSection* s, TCanvas* canvas, const TRect& r, bool pressed) {
    EXPECT_FALSE(pressed);
    EXPECT_GT(r.Width(), 0);
    EXPECT_NE(canvas, nullptr);
    drawn.push_back(s->GetName());
  };
  QImage shot = Grab(header);
  // A section may be painted more than once, so duplicates are dropped. std::unique removes only
  // equal neighbours, hence the sort first.
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  // The event comes for all five sections, though only "Nazwa" is owner-drawn.
  EXPECT_EQ(drawn, (std::vector<std::string>{"Cena", "Ilosc", "Nazwa", "Symbol", "Wartosc"}));

  // The default title leaves dark text pixels; the owner-drawn one none.
  auto darkPixels = [&](int n) {
    // The rectangle is in inner coordinates and the picture shows the outer header, so the inner
    // control's left is added when a pixel is read.
    TRect r = Inner()->SectionRect(n);
    int count = 0;
    for (int x = r.Left + 3; x < r.Right - 3; ++x)
      for (int y = 3; y < shot.height() - 3; ++y)
        if (qGray(shot.pixel(x + Inner()->GetLeft(), y)) < 100) ++count;
    return count;
  };
  EXPECT_GT(darkPixels(0), 10);
  EXPECT_EQ(darkPixels(1), 0);
}

// A solid square image for the title tests.
void AddSquare(TCustomImageList* list, TColor color) {
  TBitmap b(list->GetWidth(), list->GetHeight());
  b.GetCanvas()->GetBrush()->SetColor(color);
  b.GetCanvas()->FillRect(Rect(0, 0, b.GetWidth(), b.GetHeight()));
  list->Add(&b);
}

TEST_F(UmheaderTest, NarrowTitlesCutTheTextFirstThenBothImages) {
  TImageList images(nullptr);
  images.SetSize(16, 16);
  AddSquare(&images, clRed);
  AddSquare(&images, clBlue);
  header->SetImages(&images);
  TMSection* s = header->SectionByName("Wartosc");
  s->SetFirstImageIndex(0);
  s->SetSecondImageIndex(1);
  header->SetLastSectionAdjust(false);

  struct Case {
    int width;
    // The To column lies just past the image: 3 and 19 mean the sixteen columns 3 to 18.
    int redFrom, redTo, blueFrom, blueTo;  // columns covered by each image
  };
  // Width 60: room 56; slots 19 + 19; the text gets 18. Width 20: room 16;
  // no text, and each slot shrinks to 8.
  const Case cases[] = {{60, 3, 19, 43, 59}, {20, 3, 11, 11, 19}};
  for (const auto& c : cases) {
    s->SetSize(c.width);
    TBitmap bmp(c.width, 24);
    header->DefaultDrawSection(bmp.GetCanvas(), s, Rect(0, 0, c.width, 24), false);
    QImage img = bmp.ToImage();
    for (int x = 0; x < c.width; ++x) {
      // One row halfway down the 24-pixel bitmap is enough, because the squares are solid.
      QRgb p = img.pixel(x, 12);
      bool red = qRed(p) > 200 && qGreen(p) < 50 && qBlue(p) < 50;
      bool blue = qBlue(p) > 200 && qRed(p) < 50 && qGreen(p) < 50;
      // Each column is compared both ways, so an image that is too wide fails just like one that
      // is missing.
      EXPECT_EQ(red, x >= c.redFrom && x < c.redTo) << "width " << c.width << " x " << x;
      EXPECT_EQ(blue, x >= c.blueFrom && x < c.blueTo) << "width " << c.width << " x " << x;
    }
  }
  // The list is a local that goes before the header does, so the header has to drop it first.
  header->SetImages(nullptr);
}

TEST_F(UmheaderTest, ChainedHeaderLinesUpWithItsMaster) {
  header->SetAlign(alNone);
  header->SetBounds(30, 0, 300, 20);
  auto* second = Dodaj<TMHeader>();
  second->SetAlign(alNone);
  second->SetBounds(0, 100, 120, 20);
  second->HandleNeeded();
  // Joining takes the left edge and the width from the master, so 0 and 120 become 30 and 300. The
  // top stays at 100, as each header keeps its own height on the form.
  second->SetHeader(header);
  EXPECT_EQ(second->GetLeft(), 30);
  EXPECT_EQ(second->GetWidth(), 300);
  EXPECT_EQ(second->GetTop(), 100);
  // Nothing was added to the second header; it answers with the five sections of its master.
  EXPECT_EQ(second->GetSections()->GetCount(), 5);
  EXPECT_EQ(header->GetSlaveControlCount(), 1);

  // The chained header's slaves: none taken.
  TMSlave link(nullptr, nullptr);
  // A header that itself follows another accepts no followers, so this call leaves the link
  // without a header.
  link.SetHeader(second);
  EXPECT_EQ(link.GetHeader(), nullptr);
}

TEST_F(UmheaderTest, WallpaperRegistersAndLetsGo) {
  auto wallpaper = std::make_unique<TMWallpaper>(nullptr);
  header->SetWallpaper(wallpaper.get());
  EXPECT_EQ(wallpaper->GetControlCount(), 1);
  auto other = std::make_unique<TMWallpaper>(nullptr);
  // Switching has to sign off from the old wallpaper as well as sign on with the new one, which is
  // why both counts are checked.
  header->SetWallpaper(other.get());
  EXPECT_EQ(wallpaper->GetControlCount(), 0);
  EXPECT_EQ(other->GetControlCount(), 1);
  // Destroyed while still assigned: the header must forget it, or it would keep a dangling
  // pointer.
  other.reset();
  EXPECT_EQ(header->GetWallpaper(), nullptr);
}

TEST_F(UmheaderTest, FiveSectionsRenderOffscreen) {
  TImageList images(nullptr);
  images.SetSize(12, 12);
  AddSquare(&images, clGreen);
  header->SetImages(&images);
  header->SectionByName("Ilosc")->SetAlignment(maRightBottom);
  header->SectionByName("Cena")->SetAlignment(maCenter);
  header->SectionByName("Symbol")->SetFirstImageIndex(0);
  QImage shot = Grab(header);
  ASSERT_EQ(shot.width(), header->GetWidth());
  ASSERT_EQ(shot.height(), header->GetHeight());
  std::filesystem::path png = tmp.Path() / "header.png";
  ASSERT_TRUE(shot.save(QString::fromStdString(png.string()), "PNG"));
  // The picture is kept only when the variable is set. It must name an existing directory, because
  // copy_file creates none and throws on failure.
  if (const char* keep = std::getenv("TRV_SCREENSHOT_DIR"))
    std::filesystem::copy_file(png, std::filesystem::path(keep) / "header.png",
                               std::filesystem::copy_options::overwrite_existing);

  // Every title leaves text in its own section; the green image stands before "Symbol".
  for (int n = 0; n < 5; ++n) {
    // Nothing is scrolled in this test, so inner coordinates serve directly as picture
    // coordinates.
    TRect r = Inner()->SectionRect(n);
    int dark = 0;
    for (int x = r.Left + 2; x < r.Right - 2; ++x)
      for (int y = 2; y < shot.height() - 2; ++y)
        if (qGray(shot.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 10) << n;
  }
  // The image is 12 pixels wide and begins 3 pixels in, so column 3 + 6 runs through its middle.
  QRgb icon = shot.pixel(3 + 6, shot.height() / 2);
  EXPECT_TRUE(qGreen(icon) > 100 && qRed(icon) < 50) << std::hex << icon;
  // Right-aligned text ends near the right edge; centred text stays off both edges.
  auto darkColumns = [&](int n) {
    TRect r = Inner()->SectionRect(n);
    // Stay at -1 when no dark column is found; otherwise they count from the section's own left
    // edge.
    int first = -1, last = -1;
    for (int x = r.Left + 2; x < r.Right - 2; ++x)
      for (int y = 2; y < shot.height() - 2; ++y)
        if (qGray(shot.pixel(x, y)) < 100) {
          if (first < 0) first = x - r.Left;
          last = x - r.Left;
        }
    return std::pair<int, int>(first, last);
  };
  auto right = darkColumns(2);
  // The last dark column must lie within 6 pixels of the right edge of a 60-pixel section. The
  // next check keeps the first ten columns free, so text that merely fills the section does not
  // pass.
  EXPECT_GE(right.second, 60 - 6);
  EXPECT_GT(right.first, 10);
  auto centre = darkColumns(3);
  // The midpoint of the dark columns may miss 30, half the section's width, by at most 3.
  EXPECT_LE(std::abs((centre.first + centre.second) / 2 - 30), 3);
  header->SetImages(nullptr);
}

}  // namespace
