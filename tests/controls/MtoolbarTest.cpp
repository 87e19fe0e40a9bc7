// The tool bar on a real form: layout, hit test, mouse, scroll arrows with
// their repeat, drags and the insertion point, painting; and its icon and
// button collections: names, titles, storage of a button's icon, the icon
// chooser.
#include "controls/Mtoolbar.h"

#include "tests/support/FormularzTest.h"

#include <QApplication>
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Builds a solid square picture. The corner pixel has to be set after the fill, which would
// otherwise paint over it, and it differs from the square's colour so that the square itself is
// not taken as transparent.
std::unique_ptr<TPicture> Square(int size, TColor color) {
  TBitmap b(size, size);
  b.GetCanvas()->GetBrush()->SetColor(color);
  b.GetCanvas()->FillRect(TRect(0, 0, size, size));
  // The bottom-left pixel gives a transparent bitmap its transparent colour.
  b.GetCanvas()->SetPixel(0, size - 1, clFuchsia);
  auto p = std::make_unique<TPicture>();
  p->SetGraphic(&b);
  return p;
}

class MtoolbarTest : public FormularzTest {
protected:
  // The bar is added before the form is shown, so the tests start with a bar that is already laid
  // out and can be grabbed and clicked.
  void SetUp() override {
    ZacznijZFormularzem(30, 30, 420, 160, -12);
    bar = Dodaj<TMToolBar>();
    Pokaz();
  }
  // The name is set before the title, because a rename may carry the title along. With clNone the
  // icon gets no picture.
  TMToolIcon* AddIcon(const std::string& name, const std::string& title, TColor color = clNone) {
    TMToolIcon* icon = bar->GetIcons()->Add();
    icon->SetName(name);
    icon->SetTitle(title);
    // The picture passed here is a temporary that is destroyed at the end of the statement.
    if (color != clNone) icon->SetPicture(Square(16, color).get());
    return icon;
  }
  // Passing a null icon gives a separator.
  TMToolButton* AddButton(TMToolIcon* icon) {
    TMToolButton* b = bar->GetButtons()->Add();
    b->SetIcon(icon);
    return b;
  }
  // Buttons of one width without captions, with 16 x 16 pictures (the bar 20 high).
  void FixedButtons(int n, int width) {
    bar->SetShowCaptions(false);
    // A button is 4 pixels wider than its content, so a width of 40 needs limits of 36. With both
    // limits equal, the picture's own 16 + 4 = 20 no longer matters and the buttons come out at
    // the same width.
    bar->SetMinButtonWidth(width - 4);
    bar->SetMaxButtonWidth(width - 4);
    for (int i = 0; i < n; ++i) AddButton(AddIcon("B" + std::to_string(i), "B" + std::to_string(i), clSilver));
  }
  int Mid() const { return bar->GetClientHeight() / 2; }
  // GetLeft counts from the start of the button row, whatever the scrolling; taking off the offset
  // gives the x at which the mouse and the painted image find the button.
  int X(int i) const { return bar->GetButtons()->GetButtons(i)->GetLeft() - bar->GetScrollOffset(); }
  int W(int i) const { return bar->GetButtons()->GetButtons(i)->GetWidth(); }

  TMToolBar* bar = nullptr;
};

TEST_F(MtoolbarTest, AnEmptyBarPaintsItsBackgroundAndHitsNothing) {
  TCanvas m;
  m.SetFont(bar->GetFont());
  EXPECT_EQ(bar->GetHeight(), 5 + m.TextHeight("Wg"));
  EXPECT_EQ(bar->GetWidth(), form->GetClientWidth());
  QImage img = Grab(bar);
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(img.pixel(x, y), Rgb(bar->GetColor())) << x << "," << y;
  // The range starts one pixel before the bar and ends past it, so points just outside its edges
  // are tried too.
  for (int y = -1; y <= bar->GetHeight(); ++y)
    for (int x = -1; x <= bar->GetWidth(); x += 3) ASSERT_EQ(bar->TestButtonHit(x, y), -1);
  // Without captions the height is only the images' + 4.
  bar->SetShowCaptions(false);
  EXPECT_EQ(bar->GetHeight(), 4);
}

// The width is the content held between the minimum and maximum, plus 4. An icon with neither
// picture nor title gets the minimum of 20 and so 24; a null icon stands for a separator and gets
// the separator width of 10.
TEST_F(MtoolbarTest, ButtonWidthsFromPicturesImagesAndTitles) {
  TMToolIcon* plain = AddIcon("Pusta", "");
  EXPECT_EQ(bar->ComputeButtonWidth(plain), 24);
  EXPECT_EQ(bar->ComputeButtonWidth(nullptr), 10);
  TMToolIcon* big = AddIcon("Zapisz", "Zapisz dokument", clRed);
  TCanvas m;
  m.SetFont(bar->GetFont());
  // The content is the wider of the picture with its margin, 16 + 4 = 20, and the caption with its
  // own 4 pixels; the last 4 belong to the button.
  EXPECT_EQ(bar->ComputeButtonWidth(big), std::max(20, m.TextWidth("Zapisz dokument") + 4) + 4);
  bar->SetShowCaptions(false);
  EXPECT_EQ(bar->ComputeButtonWidth(big), 20 + 4);  // 16 + 4 is below the minimum
  bar->SetMinButtonWidth(5);
  EXPECT_EQ(bar->GetMinButtonWidth(), 10);
  // The minimum is down to 10 after being cut up from 5, but the picture still needs 20, so the
  // width does not change.
  EXPECT_EQ(bar->ComputeButtonWidth(big), 24);
  bar->SetMaxButtonWidth(3);
  EXPECT_EQ(bar->GetMaxButtonWidth(), 10);
  EXPECT_EQ(bar->GetMinButtonWidth(), 10);
  // Now the maximum decides: the content of 20 is cut to 10, and 10 + 4 = 14.
  EXPECT_EQ(bar->ComputeButtonWidth(big), 14);
  bar->SetSeparatorWidth(5000);
  EXPECT_EQ(bar->GetSeparatorWidth(), 1000);
  // A picture on a shown button makes the bar as high as it needs.
  AddButton(big);
  EXPECT_EQ(bar->GetHeight(), 16 + 4);
}

TEST_F(MtoolbarTest, ButtonsThatExactlyFillTheWidthFitAndAlignTheRightGroup) {
  const int cw = bar->GetClientWidth();
  FixedButtons(3, 40);
  bar->GetButtons()->Add();  // a separator of 10
  // Three buttons take 120, so this separator brings the total to exactly the client width. That
  // still counts as fitting, and no room is reserved for the arrows.
  bar->SetSeparatorWidth(cw - 3 * 40);
  EXPECT_EQ(bar->GetNeedsWidth(), cw);
  EXPECT_TRUE(bar->GetAllFit());
  EXPECT_EQ(bar->GetScrollAreaWidth(), 0);
  // Values above the number of buttons are cut to it; there are four, the separator included.
  bar->SetRightAlignedButtons(9);
  EXPECT_EQ(bar->GetRightAlignedButtons(), 4);
  bar->SetRightAlignedButtons(1);
  // The right group is the separator alone. As the row fills the bar exactly, it starts at 120
  // with or without right alignment.
  EXPECT_EQ(X(3), cw - (cw - 120));
  EXPECT_EQ(X(3) + W(3), cw);
  // One more pixel of separator and nothing fits: the arrows, no right group.
  bar->SetSeparatorWidth(cw - 3 * 40 + 1);
  EXPECT_FALSE(bar->GetAllFit());
  EXPECT_GE(bar->GetScrollAreaWidth(), 10);
  // Once the row does not fit, the separator simply follows the third button at 3 * 40 and is no
  // longer held against the right edge.
  EXPECT_EQ(X(3), 120);
}

TEST_F(MtoolbarTest, ScrollingNeverPassesTheEndAndAHeldArrowRepeatsFromTheThirdTick) {
  FixedButtons(12, 50);
  const int cw = bar->GetClientWidth(), sa = bar->GetScrollAreaWidth();
  ASSERT_FALSE(bar->GetAllFit());
  // The arrows cover sa pixels on the right, leaving cw - sa for buttons. The row may therefore
  // move until its end meets the arrows, which is sa further than the plain difference in width.
  const int maxOffset = bar->GetNeedsWidth() + sa - cw;
  const int arrowX = cw - sa / 2;
  // The half-height line of the arrow area is neither arrow.
  EXPECT_EQ(bar->TestButtonHit(arrowX, Mid()), -1);
  EXPECT_EQ(bar->TestButtonHit(arrowX, Mid() - 1), MToolBarForwardArrow);
  EXPECT_EQ(bar->TestButtonHit(arrowX, Mid() + 1), MToolBarBackArrow);
  // y = 2 lies in the upper half, the forward arrow. The press itself scrolls one step of 15 at
  // once and starts the repeat.
  MouseAt(bar, MouseAction::Press, arrowX, 2);
  EXPECT_EQ(bar->GetScrollOffset(), 15);
  EXPECT_EQ(bar->GetRepeatCounter(), 1);
  std::vector<int> offsets;
  for (int i = 0; i < 4; ++i) {
    // Sending the timer message directly makes the ticks countable without waiting. The first two
    // leave the offset at 15, the third and fourth move it to 30 and 45.
    bar->Perform(WM_TIMER, 1, 0);
    offsets.push_back(bar->GetScrollOffset());
  }
  EXPECT_EQ(offsets, (std::vector<int>{15, 15, 30, 45}));
  // The real timer goes on by itself every 60 ms.
  EXPECT_TRUE(WaitUntil([&] { return bar->GetScrollOffset() > 45; }));
  // A hundred ticks would scroll far beyond the row of 600 pixels, so the offset has to stop at
  // the limit, even though that need not be a multiple of 15.
  for (int i = 0; i < 100; ++i) bar->Perform(WM_TIMER, 1, 0);
  EXPECT_EQ(bar->GetScrollOffset(), maxOffset);
  MouseAt(bar, MouseAction::Release, arrowX, 2);
  // Releasing the button does not reset the counter; the tick after it does.
  EXPECT_GT(bar->GetRepeatCounter(), 0);
  bar->Perform(WM_TIMER, 1, 0);  // the press is over: the next tick stops the repeat
  EXPECT_EQ(bar->GetRepeatCounter(), 0);
  // The hit test follows the offset.
  const int i = 11;
  // At full scroll the last button is visible, so its shifted position must lead back to its own
  // index.
  EXPECT_EQ(bar->TestButtonHit(X(i) + 5, Mid()), i);
  // Back to the start, never below 0.
  for (int k = 0; k < 50; ++k) bar->DoClickButton(MToolBarBackArrow);
  EXPECT_EQ(bar->GetScrollOffset(), 0);
  // RightAlignedButtons changes no position while the buttons do not fit.
  bar->SetRightAlignedButtons(3);
  EXPECT_EQ(X(11), 11 * 50);
}

TEST_F(MtoolbarTest, BordersRowZeroAndHiddenButtonsHitNothing) {
  FixedButtons(3, 40);
  bar->GetButtons()->GetButtons(1)->SetVisible(false);
  // A hidden button keeps its index but takes no width, so button 2 moves up to where button 1
  // would have been.
  EXPECT_EQ(W(1), 0);
  EXPECT_EQ(X(2), 40);
  struct Case {
    int x, y, want;
  };
  // The first pixel column of a button belongs to no button: 0, 40 and 80 miss, while 1 to 39 hit
  // button 0 and 41 to 79 button 2. Row 0 misses in the same way, but the last row inside the
  // client area hits.
  const Case cases[] = {
      {0, 5, -1}, {1, 5, 0}, {39, 5, 0}, {40, 5, -1}, {41, 5, 2}, {79, 5, 2}, {80, 5, -1},
      {20, 0, -1}, {20, 1, 0}, {20, bar->GetClientHeight() - 1, 0}, {20, bar->GetClientHeight(), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(bar->TestButtonHit(c.x, c.y), c.want) << c.x << "," << c.y;
  // The hidden button still counts in the right group.
  bar->SetRightAlignedButtons(2);
  const int cw = bar->GetClientWidth();
  EXPECT_EQ(X(2), cw - 40);
  EXPECT_EQ(X(1), cw - 40);
  EXPECT_EQ(X(0), 0);
  // A separator is hit only when separators can be clicked.
  bar->GetButtons()->Add();
  // Back in one left-aligned row, the new separator starts at 80 with the default width of 10, so
  // x = 85 falls inside it.
  bar->SetRightAlignedButtons(0);
  EXPECT_EQ(bar->TestButtonHit(85, 5), -1);
  bar->SetCanClickSep(true);
  EXPECT_EQ(bar->TestButtonHit(85, 5), 3);
}

// A click needs a left press without modifiers on an enabled button and a release without
// modifiers on the same one. The buttons are 40 wide, so x = 60 is the middle of button 1 and x =
// 100 that of button 2.
TEST_F(MtoolbarTest, PressAndReleaseRulesDecideTheClick) {
  FixedButtons(3, 40);
  std::vector<std::string> log;
  bar->OnButtonClick = [&](TMToolBar* s, TMToolButton* b) {
    EXPECT_EQ(s, bar);
    log.push_back("bar " + b->GetIcon()->GetName());
  };
  TMToolIcon* b1 = bar->GetButtons()->GetButtons(1)->GetIcon();
  b1->OnClick = [&](TObject* s) {
    EXPECT_EQ(s, b1);
    log.push_back("icon " + b1->GetName());
  };
  const int y = 6;
  MouseAt(bar, MouseAction::Press, 60, y);
  EXPECT_TRUE(bar->GetPressed());
  MouseAt(bar, MouseAction::Release, 60, y);
  // The bar's handler runs before the icon's own.
  EXPECT_EQ(log, (std::vector<std::string>{"bar B1", "icon B1"}));
  log.clear();
  for (TShiftState s : {TShiftState{ssShift}, TShiftState{ssCtrl}, TShiftState{ssAlt}}) {
    MouseAt(bar, MouseAction::Press, 60, y, mbLeft, s);
    EXPECT_FALSE(bar->GetPressed());
    // Besides not pressing the button, a press with a modifier leaves no button hot.
    EXPECT_EQ(bar->GetHotIndex(), -1);
    MouseAt(bar, MouseAction::Release, 60, y, mbLeft, s);
  }
  MouseAt(bar, MouseAction::Press, 60, y, mbRight);
  EXPECT_FALSE(bar->GetPressed());
  MouseAt(bar, MouseAction::Release, 60, y, mbRight);
  // A release away from the pressed button or with a modifier clicks nothing.
  MouseAt(bar, MouseAction::Press, 60, y);
  // Leaving the button does not end the press; it only clears Inside, which returns when the
  // pointer comes back.
  MouseAt(bar, MouseAction::Move, 100, y, mbLeft, {ssLeft});
  EXPECT_FALSE(bar->GetInside());
  MouseAt(bar, MouseAction::Move, 62, y, mbLeft, {ssLeft});
  EXPECT_TRUE(bar->GetInside());
  MouseAt(bar, MouseAction::Release, 100, y);
  MouseAt(bar, MouseAction::Press, 60, y);
  MouseAt(bar, MouseAction::Release, 60, y, mbLeft, {ssCtrl});
  // A disabled icon is not pressed.
  b1->SetEnabled(false);
  MouseAt(bar, MouseAction::Press, 60, y);
  EXPECT_FALSE(bar->GetPressed());
  MouseAt(bar, MouseAction::Release, 60, y);
  // One check for all the refused attempts since the log was last cleared: modifiers, right
  // button, release elsewhere and disabled icon.
  EXPECT_TRUE(log.empty());
  // DoClickButton ignores indexes outside the collection and hidden buttons.
  bar->DoClickButton(7);
  bar->GetButtons()->GetButtons(0)->SetVisible(false);
  bar->DoClickButton(0);
  // The only one of the three calls that clicks. Its icon has no handler, so just the bar's entry
  // is logged.
  bar->DoClickButton(2);
  EXPECT_EQ(log, std::vector<std::string>{"bar B2"});
}

TEST_F(MtoolbarTest, ARightClickCountsWithinASquaredDistanceOfTen) {
  FixedButtons(2, 40);
  std::vector<TPoint> clicks;
  // The handler receives screen coordinates, which is why the expected point below is converted
  // from the client area.
  bar->OnRightClick = [&](TObject*, TShiftState, int x, int y) { clicks.emplace_back(x, y); };
  struct Case {
    int dx, dy;
    bool counts;
  };
  // The sum of the squares may be at most 10: (3, 1) gives exactly 10 and counts, (3, 2) gives 13
  // and (4, 0) gives 16, so both are too far.
  const Case cases[] = {{0, 0, true}, {3, 0, true}, {0, -3, true}, {4, 0, false}, {3, 1, true}, {3, 2, false}};
  for (const auto& c : cases) {
    clicks.clear();
    MouseAt(bar, MouseAction::Press, 20, 8, mbRight);
    MouseAt(bar, MouseAction::Release, 20 + c.dx, 8 + c.dy, mbRight);
    ASSERT_EQ(clicks.size(), c.counts ? 1u : 0u) << c.dx << "," << c.dy;
    if (c.counts) {
      EXPECT_EQ(clicks[0], bar->ClientToScreen(TPoint(20 + c.dx, 8 + c.dy)));
    }
  }
}

// A left press followed by a move starts a drag, here after two pixels already. Its release ends
// in a drop when OnDrop is set and in one cancel when it is not.
TEST_F(MtoolbarTest, DragsReportDropOrOneCancel) {
  FixedButtons(3, 40);
  std::vector<std::string> log;
  bar->OnButtonClick = [&](TMToolBar*, TMToolButton* b) { log.push_back("click " + b->GetIcon()->GetName()); };
  bar->OnDrag = [&](TMToolBar*, TMToolButton* b, int, int) { log.push_back("drag " + b->GetIcon()->GetName()); };
  bar->OnDragCancel = [&](TObject*) { log.push_back("cancel"); };
  bar->OnDrop = [&](TMToolBar*, TMToolButton* b, int, int) { log.push_back("drop " + b->GetIcon()->GetName()); };
  MouseAt(bar, MouseAction::Press, 20, 6);
  MouseAt(bar, MouseAction::Move, 22, 6, mbLeft, {ssLeft});
  EXPECT_TRUE(bar->GetDragging());
  MouseAt(bar, MouseAction::Release, 22, 6);
  // The release was still over button 0, so the press also counts as a click, reported after the
  // drop.
  EXPECT_EQ(log, (std::vector<std::string>{"drag B0", "drop B0", "click B0"}));
  log.clear();
  bar->OnDrop = nullptr;
  MouseAt(bar, MouseAction::Press, 20, 6);
  MouseAt(bar, MouseAction::Move, 60, 6, mbLeft, {ssLeft});
  MouseAt(bar, MouseAction::Release, 60, 6);
  // Released over button 1, the press yields no click, only the single cancel.
  EXPECT_EQ(log, (std::vector<std::string>{"drag B0", "cancel"}));
}

TEST_F(MtoolbarTest, TheInsertionPointAndItsMarker) {
  FixedButtons(3, 40);
  const int cw = bar->GetClientWidth();
  // The left group covers 0 to 80 and the right one starts at cw - 40; the gap between them is
  // what the cases at 200 and cw - 60 aim at.
  bar->SetRightAlignedButtons(1);
  int dest = 0;
  bool right = false;
  struct Case {
    int x;
    bool allowRight;
    int pos, dest;
    bool right;
  };
  // pos is the x of the marker, dest the index to insert at, and right tells whether that lies in
  // the right group. The cases at 30 and 60 give the same index 1 but different markers: the last
  // pixel of button 0 at 39 and the first of button 1 at 40.
  const Case cases[] = {
      {10, false, 0, 0, false},            // left half of button 0: before it
      {20, false, 0, 0, false},            // the middle counts as the left half
      {30, false, 39, 1, false},           // right half: after it
      {60, false, 40, 1, false},           // button 1, left half
      {200, false, 80, 2, false},          // in the gap: the end of the left group
      {200, true, 80, 2, false},           // nearer the left group
      {cw - 60, true, cw - 40, 2, true},   // nearer the right group
      {cw - 30, true, cw - 40, 2, true},   // on the right-aligned button, left half
      {cw - 10, true, cw - 1, 3, true},    // its right half
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bar->FindDropDestination(dest, right, c.x, 5, c.allowRight), c.pos) << c.x;
    EXPECT_EQ(dest, c.dest) << c.x;
    EXPECT_EQ(right, c.right) << c.x;
  }
  // Row 0 belongs to no button, so there is no insertion point either; the index is then set to -1
  // as well and does not keep its earlier value.
  EXPECT_EQ(bar->FindDropDestination(dest, right, 10, 0, true), -1);
  EXPECT_EQ(dest, -1);
  // CanDrop works on screen points and shows the marker in the font colour.
  TPoint s = bar->ClientToScreen(TPoint(30, 5));
  EXPECT_TRUE(bar->CanDrop(dest, right, s.X, s.Y, true, false));
  EXPECT_EQ(bar->GetDropMarker(), 39);
  QImage img = Grab(bar);
  EXPECT_EQ(img.pixel(39, 3), Rgb(bar->GetFont()->GetColor()));
  // A point outside the bar refuses the drop and also removes the marker left by the previous
  // call.
  EXPECT_FALSE(bar->CanDrop(dest, right, -1, s.Y, true, false));
  EXPECT_EQ(bar->GetDropMarker(), -1);
}

// The separator takes index 2, so the disabled icon is on button 3 and the hovered one on button
// 4. Colours are read back from a grabbed image at positions computed from the layout.
TEST_F(MtoolbarTest, PaintsPolishCaptionsGreyDisabledIconsAndFrames) {
  TMToolIcon* zapisz = AddIcon("Zapisz", "Zapisz", clRed);
  TMToolIcon* drukuj = AddIcon("Drukuj", "Drukuj", clBlue);
  TMToolIcon* usun = AddIcon("Usun", "Usuń pozycję", RGB(30, 160, 90));
  TMToolIcon* podglad = AddIcon("Podglad", "Podgląd", clYellow);
  for (TMToolIcon* i : {zapisz, drukuj}) AddButton(i);
  bar->GetButtons()->Add();
  for (TMToolIcon* i : {usun, podglad}) AddButton(i);
  usun->SetEnabled(false);
  bar->SetSelBtn(1);
  QImage img = Grab(bar);
  img.save(QString::fromStdString(PngPath("mtoolbar.png")), "PNG");
  TCanvas m;
  m.SetFont(bar->GetFont());
  for (int i = 0; i < bar->GetButtons()->GetCount(); ++i) {
    TMToolIcon* icon = bar->GetButtons()->GetButtons(i)->GetIcon();
    if (icon) {
      EXPECT_LE(m.TextWidth(icon->GetTitle()), W(i) - 2) << icon->GetTitle();
    }
  }
  // The picture stands centred above the caption: its middle pixel.
  const int imgTop = (0 + bar->GetClientHeight() - 2 - m.TextHeight("Wg") - 16) / 2;
  // Takes the position in client coordinates through X, so it would also hold for a scrolled bar.
  auto pictureAt = [&](int i, const QImage& im) { return im.pixel(X(i) + W(i) / 2, imgTop + 8); };
  EXPECT_EQ(pictureAt(0, img), Rgb(clRed));
  // Disabled: grey, each channel the mean; cached until the picture changes.
  const int g = (30 + 160 + 90) / 3;
  EXPECT_EQ(pictureAt(3, img), qRgb(g, g, g));
  // The grey copy exists because the grab above painted the disabled button. A new picture
  // discards it, as it would otherwise still show the old one.
  ASSERT_NE(usun->GetDisabledBmp(), nullptr);
  usun->SetPicture(Square(16, clBlack).get());
  EXPECT_EQ(usun->GetDisabledBmp(), nullptr);
  // The selected button is drawn sunken and shifted.
  EXPECT_EQ(img.pixel(X(1), 5), Rgb(clBlack));
  EXPECT_EQ(img.pixel(X(1) + W(1) - 1, 5), Rgb(clWhite));
  EXPECT_EQ(img.pixel(X(1) + W(1) / 2 + 1, imgTop + 9), Rgb(clBlue));
  // A hovered button gets a raised frame.
  MouseAt(bar, MouseAction::Move, X(4) + 5, 5);
  QImage hot = Grab(bar);
  EXPECT_EQ(hot.pixel(X(4), 5), Rgb(clWhite));
  EXPECT_EQ(hot.pixel(X(4) + W(4) - 1, 5), Rgb(clBlack));
  hot.save(QString::fromStdString(PngPath("mtoolbar-hot.png")), "PNG");
}

TEST_F(MtoolbarTest, ImagesAreForgottenWhenTheirListGoes) {
  auto images = std::make_unique<TImageList>(nullptr);
  images->SetSize(24, 24);
  bar->SetImages(images.get());
  bar->SetHotImages(images.get());
  TMToolIcon* icon = AddIcon("A", "");
  AddButton(icon);
  // The image list sets the size even for an icon without a picture: 24 + 4 for the content and 4
  // for the button, 32 in all. Once the list is gone, the minimum of 20 + 4 applies again.
  EXPECT_EQ(bar->ComputeButtonWidth(icon), 24 + 4 + 4);
  // The same list serves as normal and as hot images, so the bar must let go of both references
  // when it is destroyed.
  images.reset();
  EXPECT_EQ(bar->GetImages(), nullptr);
  EXPECT_EQ(bar->GetHotImages(), nullptr);
  EXPECT_EQ(bar->ComputeButtonWidth(icon), 24);
  // Paints once more, so a leftover use of the destroyed list would show up here.
  Grab(bar);
}

// ---------------------------------------------------------------- icons and buttons

TEST_F(MtoolbarTest, IconNamesFollowTheRules) {
  TMToolIcon* a = bar->GetIcons()->Add();
  TMToolIcon* b = bar->GetIcons()->Add();
  EXPECT_EQ(a->GetName(), "Icon1");
  EXPECT_EQ(b->GetName(), "Icon2");
  EXPECT_EQ(a->GetTitle(), "Icon1");
  struct Case {
    const char* name;
    int code;  // 0: accepted
    const char* stored;
  };
  // Stored without the trailing blank, so "save" in the cases below clashes with it in spite of
  // the different case.
  b->SetName("SAVE ");
  // The cases build on each other: the four refused names must leave the x1 stored by the first
  // one.
  const Case cases[] = {
      {" x1 ", 0, "x1"}, {"1x", 542, "x1"}, {"x-1", 541, "x1"}, {"save", 543, "x1"}, {"żółw", 541, "x1"},
      {"_ok", 0, "_ok"}, {"", 0, ""},
  };
  for (const auto& c : cases) {
    try {
      a->SetName(c.name);
      EXPECT_EQ(c.code, 0) << c.name;
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, c.code) << c.name;
    }
    EXPECT_EQ(a->GetName(), c.stored) << c.name;
  }
  // Two icons may both be unnamed.
  b->SetName("");
  EXPECT_EQ(b->GetName(), "");
  EXPECT_EQ(bar->GetIcons()->Find(""), nullptr);
  try {
    bar->IconByName("brak");
    ADD_FAILURE();
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.Code, 546);
  }
  // There are two icons, so 2 is the first index past the end. The bar has no buttons, so both
  // values are out of range for them as well.
  for (int bad : {-1, 2}) {
    try {
      bar->GetIcons()->GetIcons(bad);
      ADD_FAILURE();
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, 545);
    }
    try {
      bar->GetButtons()->GetButtons(bad);
      ADD_FAILURE();
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, 548);
    }
  }
}

TEST_F(MtoolbarTest, TheTitleFollowsARenameOnlyWhenItWasTheName) {
  // The title equals the name except for case, which is enough for it to follow the first rename.
  // After it is changed to a longer text, the second rename leaves it alone.
  TMToolIcon* a = AddIcon("Zapisz", "zapisz");
  a->SetName("Zachowaj");
  EXPECT_EQ(a->GetTitle(), "Zachowaj");
  a->SetTitle("Zapisz dokument");
  a->SetName("Zapis");
  EXPECT_EQ(a->GetTitle(), "Zapisz dokument");
  EXPECT_EQ(a->GetName(), "Zapis");
  // Assign copies everything but the click; a name taken in the target falls back to "".
  TMToolIcon* b = AddIcon("Inna", "Inna");
  a->OnClick = [](TObject*) {};
  b->Assign(a);
  // Both icons are in one collection, so the name Zapis is already taken. The copy stays unnamed,
  // and no name is derived from its title.
  EXPECT_EQ(b->GetName(), "");
  EXPECT_EQ(b->GetTitle(), "Zapisz dokument");
  EXPECT_FALSE(b->OnClick);
}

TEST_F(MtoolbarTest, AButtonNeverPointsIntoAnotherBar) {
  TMToolIcon* mine = AddIcon("Zapisz", "Zapisz");
  TMToolBar other(nullptr);
  TMToolIcon* theirs = other.GetIcons()->Add();
  theirs->SetName("zapisz");
  TMToolIcon* lonely = other.GetIcons()->Add();
  lonely->SetName("Drukuj");
  TMToolButton* b = bar->GetButtons()->Add();
  // An icon of another bar is not stored; its name is looked up among the button's own icons
  // without regard to case, so "zapisz" leads to Zapisz here. Without a match the button becomes a
  // separator.
  b->SetIcon(theirs);
  EXPECT_EQ(b->GetIcon(), mine);
  b->SetIcon(lonely);
  EXPECT_EQ(b->GetIcon(), nullptr);
  // A button without a bar shows nothing.
  TMToolButtons loose(nullptr);
  TMToolButton* free = loose.Add();
  // The collection has no bar and therefore no icons to search, so the result is null even for an
  // existing icon.
  free->SetIcon(mine);
  EXPECT_EQ(free->GetIcon(), nullptr);
}

TEST_F(MtoolbarTest, DeletingAnIconTurnsItsButtonsIntoSeparators) {
  TMToolIcon* a = AddIcon("A", "A");
  TMToolIcon* b = AddIcon("B", "B");
  AddButton(a);
  AddButton(b);
  AddButton(a);
  // The two buttons using the icon remain in place with their indexes and take the separator
  // width; the button with the other icon is not affected.
  delete a;
  EXPECT_EQ(bar->GetButtons()->GetButtons(0)->GetIcon(), nullptr);
  EXPECT_EQ(bar->GetButtons()->GetButtons(1)->GetIcon(), b);
  EXPECT_EQ(bar->GetButtons()->GetButtons(2)->GetIcon(), nullptr);
  EXPECT_EQ(W(0), bar->GetSeparatorWidth());
  EXPECT_EQ(bar->GetButtons()->FindIcon("b"), b);
  EXPECT_EQ(bar->GetButtons()->FindButton("a"), nullptr);
}

TEST_F(MtoolbarTest, ButtonsWrittenThroughTheFilerKeepTheirIcons) {
  for (const char* n : {"Nowy", "Zapisz", "Drukuj"}) AddIcon(n, n);
  AddButton(bar->FindIcon("Drukuj"));
  bar->GetButtons()->Add();
  AddButton(bar->FindIcon("Nowy"));
  TFilerData data;
  TWriter writer(data);
  writer.WriteCollection(bar->GetButtons());
  ASSERT_EQ(data.size(), 3u);
  // A button is stored by its icon's index in the bar: Drukuj was added third and has index 2. A
  // separator writes no value at all.
  EXPECT_EQ(data[0].Values, (std::vector<std::pair<std::string, int>>{{"IconIndex", 2}}));
  EXPECT_TRUE(data[1].Values.empty());
  TMToolBar copy(nullptr);
  // The icons must exist before the buttons are read, and in the same order, because the stored
  // index is looked up in the target bar's own collection.
  for (const char* n : {"Nowy", "Zapisz", "Drukuj"}) copy.GetIcons()->Add()->SetName(n);
  TReader reader(data);
  reader.ReadCollection(copy.GetButtons());
  ASSERT_EQ(copy.GetButtons()->GetCount(), 3);
  EXPECT_EQ(copy.GetButtons()->GetButtons(0)->GetIcon()->GetName(), "Drukuj");
  EXPECT_EQ(copy.GetButtons()->GetButtons(1)->GetIcon(), nullptr);
  EXPECT_EQ(copy.GetButtons()->GetButtons(2)->GetIcon()->GetName(), "Nowy");
  // -1 and an index at or beyond the icon count read back a separator.
  TFilerData odd{{{{"IconIndex", -1}}}, {{{"IconIndex", 3}}}, {{{"IconIndex", 1}}}};
  TReader r2(odd);
  // Reading replaces the three buttons from before: the first now is a separator and no longer
  // shows Drukuj. The bar has three icons, so index 3 is just past the end.
  r2.ReadCollection(copy.GetButtons());
  EXPECT_EQ(copy.GetButtons()->GetButtons(0)->GetIcon(), nullptr);
  EXPECT_EQ(copy.GetButtons()->GetButtons(1)->GetIcon(), nullptr);
  EXPECT_EQ(copy.GetButtons()->GetButtons(2)->GetIcon()->GetName(), "Zapisz");
  // With an ancestor only a different icon is written, a lost one as -1.
  TFilerData diff;
  TWriter w2(diff);
  // The ancestor shows Zapisz and the button written is a separator. Leaving out the value would
  // mean "same as the ancestor", so the missing icon has to be written as -1.
  w2.SetAncestor(copy.GetButtons()->GetButtons(2));
  w2.WriteObject(bar->GetButtons()->GetButtons(1));
  EXPECT_EQ(diff[0].Values, (std::vector<std::pair<std::string, int>>{{"IconIndex", -1}}));
}

TEST_F(MtoolbarTest, TheIconPropertyChoosesByName) {
  for (const char* n : {"Nowy", "Zapisz"}) AddIcon(n, n);
  TMToolButton* a = AddButton(bar->FindIcon("Nowy"));
  TMToolButton* b = AddButton(nullptr);
  // The property edits both buttons together: the value shown is the first one's, and setting it
  // reaches both. They start out different, one with an icon and one without.
  TMToolIconProperty prop({a, b});
  EXPECT_EQ(prop.GetEditLimit(), 127);
  EXPECT_TRUE(prop.GetAttributes().Contains(TMToolIconProperty::paValueList));
  EXPECT_EQ(prop.GetValue(), "Nowy");
  EXPECT_EQ(prop.GetValues(), (std::vector<AnsiString>{"Nowy", "Zapisz"}));
  EXPECT_FALSE(prop.AllEqual());
  prop.SetValue(" zapisz ");
  EXPECT_EQ(a->GetIcon(), bar->FindIcon("Zapisz"));
  // The name was matched without its blanks and regardless of case, and both buttons now share the
  // icon.
  EXPECT_TRUE(prop.AllEqual());
  try {
    prop.SetValue("Brak");
    ADD_FAILURE();
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.Code, 546);
  }
  // An unknown name throws 546 and leaves the icon as it was, whereas a blank one is accepted and
  // removes it.
  EXPECT_EQ(a->GetIcon(), bar->FindIcon("Zapisz"));
  prop.SetValue("  ");
  EXPECT_EQ(a->GetIcon(), nullptr);
  EXPECT_EQ(prop.GetValue(), "");
}

}  // namespace
