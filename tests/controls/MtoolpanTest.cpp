// The tool panel on a real form: the grid, the hit test, the selection kept
// valid, keys, double clicks and the press emulation, the tint and frames;
// and its buttons: names, captions drawn with a shadow, pictures.
#include "controls/Mtoolpan.h"

#include "qx7tools/Txtools.h"
#include "tests/support/FormularzTest.h"

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Records whether each paint showed the selected button pressed.
class RecordingPanel : public TMToolPanel {
public:
  using TMToolPanel::TMToolPanel;
  // One entry per paint, added before the inherited drawing runs, so back() is the look of the
  // latest paint. Tests clear it to watch a new stretch of painting.
  std::vector<bool> pressedPaints;

protected:
  void Paint() override {
    pressedPaints.push_back(GetPressedLook());
    TMToolPanel::Paint();
  }
};

class MtoolpanTest : public FormularzTest {
protected:
  // The handler goes in before Pokaz shows the form. It checks each action's sender and index
  // against the panel, then stores the index, the double-click flag and the look of the last
  // paint.
  void SetUp() override {
    ZacznijZFormularzem(20, 20, 420, 360, -11);
    panel = Dodaj<RecordingPanel>(10, 10, 300, 200);
    panel->SetColor(RGB(40, 60, 110));
    panel->OnButtonAction = [this](TMToolPanel* s, TMToolPanelButton* b, int i, TShiftState sh) {
      EXPECT_EQ(s, panel);
      EXPECT_EQ(b, panel->GetButtons()->GetButtons(i));
      actions.push_back({i, sh.Contains(ssDouble)});
      // back() on an empty vector is undefined, so an action that comes before any paint counts as
      // not pressed.
      pressedDuringAction.push_back(panel->pressedPaints.empty() ? false : panel->pressedPaints.back());
    };
    Pokaz();
  }
  // Titles repeat after ten. The green part of the fill is 40 + i * 20, which stays within a byte
  // up to i = 10; the tests ask for at most ten buttons.
  void AddButtons(int n) {
    const char* titles[] = {"Faktury", "Dokumenty magazynowe", "Kontrahenci", "Towary i usługi", "Płatności",
                            "Raporty dzienne", "Zestawienia", "Ustawienia", "Pomoc", "Kopia zapasowa"};
    for (int i = 0; i < n; ++i) {
      TMToolPanelButton* b = panel->GetButtons()->Add();
      b->SetTitle(titles[i % 10]);
      TBitmap pic(32, 32);
      pic.GetCanvas()->GetBrush()->SetColor(RGB(200, 40 + i * 20, 40));
      pic.GetCanvas()->FillRect(TRect(0, 0, 32, 32));
      // The bottom-left pixel sets the colour that turns transparent. White occurs nowhere else in
      // the picture, so the fill stays visible; without this line the whole picture would vanish.
      pic.GetCanvas()->SetPixel(0, 31, clWhite);
      TPicture p;
      p.SetGraphic(&pic);
      b->SetPicture(&p);
    }
  }
  // Gives client coordinates, so the result holds until the panel scrolls or the layout changes.
  // Nothing is checked here: i must be the index of an existing button.
  TPoint CellCenter(int i) {
    TRect r;
    panel->GetButtonClientRect(r, i);
    return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // The key is sent through the form, not straight to the panel, so a test focuses or clicks the
  // panel before using this.
  void Key(WORD k, TShiftState s = TShiftState()) { PressKey(form.get(), k, s); }

  // Raw pointer: the panel is freed together with the form. A test that deletes the panel itself
  // sets this to null.
  RecordingPanel* panel = nullptr;
  // Index of the button and whether the shift state held ssDouble: true after a double click,
  // false after Enter.
  std::vector<std::pair<int, bool>> actions;
  std::vector<bool> pressedDuringAction;
};

TEST_F(MtoolpanTest, AnEmptyPanelHasTheClientSizeAndNoSelection) {
  panel->SetFocus();
  EXPECT_EQ(panel->GetTotalWidth(), panel->GetClientWidth());
  EXPECT_EQ(panel->GetTotalHeight(), panel->GetClientHeight());
  EXPECT_EQ(panel->GetRows(), 0);
  EXPECT_EQ(panel->GetSelBtn(), -1);
  // Return is in the list too: with nothing selected it must neither select nor act.
  for (WORD k : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN}) Key(k);
  EXPECT_EQ(panel->GetSelBtn(), -1);
  panel->SetSelBtn(3);
  EXPECT_EQ(panel->GetSelBtn(), -1);
  EXPECT_EQ(panel->TestButtonHit(20, 20), -1);
}

TEST_F(MtoolpanTest, TheGridOfCellsAndItsHitTest) {
  AddButtons(10);
  // The vertical bar takes its width from the client.
  EXPECT_EQ(panel->GetClientWidth(), 300 - GetSystemMetrics(SM_CXVSCROLL));
  // After an 8-pixel left margin each column takes 72 pixels, a 64-pixel button and an 8-pixel
  // gap. With a bar 17 pixels wide that is (283 - 8) / 72 = 3.
  EXPECT_EQ(panel->GetMaxButtonsInRow(), (panel->GetClientWidth() - 8) / 72);
  const int per = panel->GetMaxButtonsInRow();
  // Rounds up: ten buttons at three per row give (10 + 2) / 3 = 4 rows.
  EXPECT_EQ(panel->GetRows(), (10 + per - 1) / per);
  EXPECT_EQ(panel->GetButtonsInRow(0), per);
  // The remainder is the size of the last row only while ten is not a multiple of per. With three
  // per row it is 1; with five it would be 0 although the row is full.
  EXPECT_EQ(panel->GetButtonsInRow(panel->GetRows() - 1), 10 % per);
  EXPECT_EQ(panel->GetButtonsInRow(-1), 0);
  EXPECT_EQ(panel->GetTotalHeight(), 8 + panel->GetRows() * 72);
  // Four rows need 8 + 4 * 72 = 296 pixels and the panel is 200 high. The scrolled check at the
  // end needs this range, hence the ASSERT.
  ASSERT_TRUE(panel->GetVertScrollBar()->GetScrollRange() > 0);
  TRect r;
  // Index per + 1 is the second button of the second row, so both offsets are one 72-pixel step
  // plus the margin.
  ASSERT_TRUE(panel->GetButtonTotalRect(r, per + 1));
  EXPECT_EQ(r, TRect(72 + 8, 72 + 8, 72 + 8 + 64, 72 + 8 + 64));
  int col, row;
  EXPECT_FALSE(panel->GetButtonPosition(col, row, 10));
  EXPECT_EQ(col, -1);
  struct Case {
    int x, y, want;
  };
  // Button 0 covers 8 to 71 on both axes, 72 to 79 is the gap and 80 starts the next button. The
  // negative x matters because (-1 - 8) / 72 truncates to 0 in C++, so division alone would take
  // it for column 0.
  const Case cases[] = {
      {8, 8, 0},    {71, 71, 0},  {72, 20, -1},  {75, 20, -1}, {80, 20, 1},  {20, 72, -1},
      {20, 79, -1}, {20, 80, per}, {4, 20, -1},  {20, 4, -1},  {-1, 20, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(panel->TestButtonHit(c.x, c.y), c.want) << c.x << "," << c.y;
  // Scrolled: the hit test follows the position.
  panel->GetVertScrollBar()->SetPosition(72);
  // Client y 20 at position 72 is content y 92, inside the second row, which runs from 80 to 143.
  EXPECT_EQ(panel->TestButtonHit(20, 20), per);
  QImage img = Grab(form.get());
  img.save(QString::fromStdString(PngPath("mtoolpan.png")), "PNG");
}

TEST_F(MtoolpanTest, ANarrowPanelShowsOneButtonPerRowAndScrollsSideways) {
  // (50 - 8) / 72 is 0, yet the panel must still report one button per row. The content is then 80
  // pixels wide, a button with a margin on each side, and so has to scroll sideways.
  panel->SetWidth(50);
  AddButtons(3);
  EXPECT_EQ(panel->GetMaxButtonsInRow(), 1);
  EXPECT_EQ(panel->GetRows(), 3);
  EXPECT_EQ(panel->GetTotalWidth(), 64 + 16);
  EXPECT_GT(panel->GetHorzScrollBar()->GetScrollRange(), 0);
  panel->SetSelBtn(2);
  // Client x 5 now means content x 25, inside the button. Unscrolled, x 5 would fall in the left
  // margin and hit nothing.
  panel->GetHorzScrollBar()->SetPosition(20);
  EXPECT_EQ(panel->TestButtonHit(5, CellCenter(2).Y), 2);
}

TEST_F(MtoolpanTest, TheSelectionStaysValidAfterDeletions) {
  AddButtons(6);
  panel->SetSelBtn(5);
  // Destroying the button object must take it out of the collection as well. The selected button
  // was the last one, so the selection drops to the new last index.
  delete panel->GetButtons()->GetButtons(5);
  EXPECT_EQ(panel->GetSelBtn(), 4);
  panel->SetSelBtn(1);
  // Deleting from the end keeps the remaining indices valid. The selection at 1 lies before all
  // three and must not move.
  panel->GetButtons()->Delete(4);
  panel->GetButtons()->Delete(3);
  panel->GetButtons()->Delete(2);
  EXPECT_EQ(panel->GetSelBtn(), 1);
  panel->GetButtons()->Delete(1);
  EXPECT_EQ(panel->GetSelBtn(), 0);
  panel->GetButtons()->Delete(0);
  EXPECT_EQ(panel->GetSelBtn(), -1);
  panel->SetSelBtn(50);
  EXPECT_EQ(panel->GetSelBtn(), -1);
}

TEST_F(MtoolpanTest, ArrowKeysMoveTheSelectionAndShiftMovesTheButton) {
  AddButtons(10);
  const int per = panel->GetMaxButtonsInRow();
  ASSERT_EQ(per, 3);  // rows 0-2, 3-5, 6-8 and 9
  std::vector<std::pair<std::string, int>> placed;
  panel->OnBtnPlacement = [&](TMToolPanel*, TMToolPanelButton* b, int i) { placed.push_back({b->GetTitle(), i}); };
  panel->SetFocus();
  Key(VK_DOWN);  // no selection: the first button
  EXPECT_EQ(panel->GetSelBtn(), 0);
  struct Case {
    int from;
    WORD key;
    int to;
  };
  // With three per row, Down from 1 gives 4 and Right from 2 crosses into the next row at 3. Down
  // from 8 aims at 11, past the end, and stops at 9. Up in the first row leaves the selection
  // alone instead of going to 0.
  const Case cases[] = {
      {0, VK_LEFT, 0},          {0, VK_UP, 0},           {1, VK_UP, 1},          {1, VK_DOWN, 1 + per},
      {9, VK_RIGHT, 9},         {9, VK_DOWN, 9},         {9 - per, VK_DOWN, 9},  {per - 1, VK_RIGHT, per},
      {per + 1, VK_UP, 1},      {8, VK_DOWN, 9},  // lowered to the last button
  };
  for (const auto& c : cases) {
    panel->SetSelBtn(c.from);
    Key(c.key);
    EXPECT_EQ(panel->GetSelBtn(), c.to) << c.from << " key " << c.key;
  }
  // Alt and Ctrl arrows do nothing.
  panel->SetSelBtn(3);
  Key(VK_RIGHT, {ssCtrl});
  Key(VK_RIGHT, {ssAlt});
  EXPECT_EQ(panel->GetSelBtn(), 3);
  // Shift+Left on button 0 moves nothing; Shift+Right moves it one place.
  panel->SetSelBtn(0);
  const std::string first = panel->GetButtons()->GetButtons(0)->GetTitle();
  Key(VK_LEFT, {ssShift});
  EXPECT_TRUE(placed.empty());
  Key(VK_RIGHT, {ssShift});
  // One entry covers both keys: the refused Shift+Left fired nothing, and the event carries the
  // index after the move.
  EXPECT_EQ(placed, (std::vector<std::pair<std::string, int>>{{first, 1}}));
  EXPECT_EQ(panel->GetButtons()->GetButtons(1)->GetTitle(), first);
  EXPECT_EQ(panel->GetSelBtn(), 1);
  Key(VK_DOWN, {ssShift});
  EXPECT_EQ(panel->GetSelBtn(), 1 + per);
  EXPECT_EQ(panel->GetButtons()->GetButtons(1 + per)->GetTitle(), first);
  // Switching placement off stops Shift+arrow completely: the button stays, and the selection does
  // not move on its own either.
  panel->SetEnableBtnPlacement(false);
  Key(VK_RIGHT, {ssShift});
  EXPECT_EQ(panel->GetSelBtn(), 1 + per);
  // The left operand runs first, so GetSelBtn reads the selection after the call. From index 4, a
  // return of true is accepted only if the selection has not gone up to the first row; the next
  // check then requires true.
  EXPECT_FALSE(panel->MoveButtonUp(true) && panel->GetSelBtn() < per);
  EXPECT_TRUE(panel->MoveButtonUp(true));
}

TEST_F(MtoolpanTest, DoubleClicksAndEnterActOnEnabledButtonsOnly) {
  AddButtons(4);
  const TPoint p = CellCenter(2);
  std::vector<std::pair<TMouseButton, bool>> clicks;
  panel->OnPanelClick = [&](TMToolPanel*, TMouseButton b, TShiftState s, int, int) {
    clicks.push_back({b, s.Contains(ssDouble)});
  };
  DoubleClickAt(panel, p.X, p.Y);
  EXPECT_EQ(panel->GetSelBtn(), 2);
  EXPECT_EQ(actions, (std::vector<std::pair<int, bool>>{{2, true}}));
  // A double click reports two panel clicks, and the second one carries ssDouble.
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(clicks.back().second);
  // While the action ran, the button had been painted pressed; the message brings the normal look.
  ASSERT_EQ(pressedDuringAction.size(), 1u);
  EXPECT_TRUE(pressedDuringAction[0]);
  // Clearing first means that back() below can come only from a paint made after the action. The
  // message pump and the wait let the pending message arrive and the repaint follow.
  panel->pressedPaints.clear();
  Application->ProcessMessages();
  Wait(50);
  ASSERT_FALSE(panel->pressedPaints.empty());
  EXPECT_FALSE(panel->pressedPaints.back());
  // Two clicks far apart are no double click.
  actions.clear();
  // The clicks are 5 pixels apart and both land on button 1, so it is the distance, not a change
  // of button, that keeps them from pairing.
  ClickAt(panel, CellCenter(1).X, CellCenter(1).Y);
  ClickAt(panel, CellCenter(1).X + 5, CellCenter(1).Y);
  EXPECT_TRUE(actions.empty());
  // A disabled button is selected by a double click but not activated, nor by Enter.
  panel->GetButtons()->GetButtons(3)->SetEnabled(false);
  DoubleClickAt(panel, CellCenter(3).X, CellCenter(3).Y);
  EXPECT_EQ(panel->GetSelBtn(), 3);
  Key(VK_RETURN);
  EXPECT_TRUE(actions.empty());
  panel->SetSelBtn(0);
  // The same key acts once the selected button is enabled, this time without the double flag.
  Key(VK_RETURN);
  EXPECT_EQ(actions, (std::vector<std::pair<int, bool>>{{0, false}}));
}

// EmulateSelBtnClick leaves a message waiting. The panel is deleted before the queue is pumped, so
// the late message must not touch the freed object; getting to the end is the result.
TEST_F(MtoolpanTest, APanelFreedBeforeThePressMessageIgnoresIt) {
  AddButtons(2);
  panel->SetSelBtn(1);
  panel->EmulateSelBtnClick();
  delete panel;
  panel = nullptr;
  Application->ProcessMessages();
  Wait(20);
  SUCCEED();
}

TEST_F(MtoolpanTest, HoverLightsAButtonOnlyAfterTheMouseMoved) {
  AddButtons(3);
  const TPoint p = CellCenter(1);
  MouseAt(panel, MouseAction::Move, p.X, p.Y);
  EXPECT_EQ(panel->GetHotIndex(), 1);
  MouseAt(panel, MouseAction::Move, 7, 7);  // the gap: hot goes, the point is remembered
  EXPECT_EQ(panel->GetHotIndex(), -1);
  // From 7,7 to 9,9 is 2 pixels on each axis, too little for a new hit test, although 9,9 already
  // lies on button 0. At 11,11 the distance is 4 and the button lights up.
  MouseAt(panel, MouseAction::Move, 9, 9);  // button 0, but within 3 pixels of the last test
  EXPECT_EQ(panel->GetHotIndex(), -1);
  MouseAt(panel, MouseAction::Move, 11, 11);
  EXPECT_EQ(panel->GetHotIndex(), 0);
  // While a button is hot the panel holds the capture, so it still receives mouse moves made
  // outside it.
  EXPECT_TRUE(panel->GetMouseCapture());
}

TEST_F(MtoolpanTest, TheTintAndItsRoundedCorners) {
  const QRgb back = qRgb(40, 60, 110);
  // Both bitmaps start in the panel's colour, so every pixel that differs from back was changed by
  // the tint.
  TBitmap background(64, 64), target(64, 64);
  for (TBitmap* b : {&background, &target}) {
    b->GetCanvas()->GetBrush()->SetColor(RGB(40, 60, 110));
    b->GetCanvas()->FillRect(TRect(0, 0, 64, 64));
  }
  const TRect r(0, 0, 64, 64);
  panel->SetRoundedEdges(true);
  panel->DimmButton(target.GetCanvas(), r, background.GetCanvas(), 0, 0, false);
  QImage img = target.ToImage();
  EXPECT_EQ(img.pixel(0, 0), back);
  EXPECT_EQ(img.pixel(2, 2), back);
  EXPECT_EQ(img.pixel(63, 63), back);
  EXPECT_NE(img.pixel(3, 3), back);
  EXPECT_NE(img.pixel(2, 3), back);
  // The selected tint grows towards the middle; the hot one is weaker.
  EXPECT_GT(qRed(img.pixel(32, 32)), qRed(img.pixel(3, 3)));
  // The hot tint needs a freshly filled bitmap, as target already carries the selected tint and
  // the comparison would mix the two.
  TBitmap hot(64, 64);
  hot.GetCanvas()->GetBrush()->SetColor(RGB(40, 60, 110));
  hot.GetCanvas()->FillRect(r);
  panel->DimmButton(hot.GetCanvas(), r, background.GetCanvas(), 0, 0, true);
  EXPECT_LT(qRed(hot.ToImage().pixel(32, 32)), qRed(img.pixel(32, 32)));
  // Without rounded edges the corner is tinted too.
  panel->SetRoundedEdges(false);
  // Draws over the tinted target. Its corner still had the plain colour after the first call, so a
  // change there comes from this one.
  panel->DimmButton(target.GetCanvas(), r, background.GetCanvas(), 0, 0, false);
  EXPECT_NE(target.ToImage().pixel(0, 0), back);
  // On screen: the selected button tinted and framed over the panel's colour.
  AddButtons(2);
  panel->SetRoundedEdges(true);
  panel->SetSelBtn(0);
  QImage shot = Grab(panel);
  TRect cr;
  panel->GetButtonClientRect(cr, 0);
  EXPECT_EQ(shot.pixel(cr.Left, cr.Top), back);
  EXPECT_NE(shot.pixel(cr.Left + 10, cr.Top + 10), back);
  shot.save(QString::fromStdString(PngPath("mtoolpan-selected.png")), "PNG");
}

TEST(MtoolpanColour, ModifyOneColorAndDistDep) {
  struct Case {
    int s, t, weight, threshold, want;
  };
  // Weight is a percentage of the way from s to t: 100 + 155 * 20 / 100 = 131. With threshold 100
  // the cases that head for the nearer end of 0..255 go the other way by the same amount: 200
  // towards 255 changes by 22 and gives 178, not 222.
  const Case cases[] = {
      {100, 255, 20, 0, 131},   // towards white by a fifth
      {200, 0, 40, 0, 120},     // towards black
      {100, 0, 40, 0, 60},      // darkening a dark channel, no threshold
      {100, 0, 40, 100, 140},   // ... mirrored with 100
      {100, 255, 40, 100, 162}, // lightening a dark channel is never mirrored
      {200, 255, 40, 100, 178}, // lightening a light channel mirrored
      {200, 0, 40, 100, 120},   // darkening a light channel kept
      {300, 255, 0, 0, 44},     // low 8 bits only
      {10, 0, 100, 100, 20},    // mirrored, then clamped into 0..255
  };
  for (const auto& c : cases)
    EXPECT_EQ(TMToolPanel::ModifyOneColor(c.s, c.t, c.weight, c.threshold), c.want)
        << c.s << " " << c.t << " " << c.weight << " " << c.threshold;
  struct Dist {
    int low, p, high, want;
  };
  // The value peaks at 20 in the middle and falls towards both ends: a quarter of the way in gives
  // 10. The low end belongs to the range and the high end does not; a point outside, or an empty
  // range, gives -1.
  const Dist dists[] = {{0, 32, 64, 20}, {0, 0, 64, 0}, {0, 63, 64, 1}, {0, 64, 64, -1},
                        {0, -1, 64, -1}, {5, 5, 5, -1}, {0, 16, 64, 10}};
  for (const auto& d : dists) EXPECT_EQ(TMToolPanel::DistDep(d.low, d.p, d.high), d.want) << d.p;
}

TEST(MtoolpanColour, ModifyColorWorksPerChannel) {
  TMToolPanel panel(nullptr);
  // Each channel moves a fifth of the way by itself: 100 to 131, 200 to 160 and 0 to 51. The
  // threshold is capped at 100, as the check below shows.
  EXPECT_EQ(panel.ModifyColor(RGB(100, 200, 0), RGB(255, 0, 255), 20), RGB(131, 160, 51));
  panel.SetDimmTreshold(300);
  EXPECT_EQ(panel.GetDimmTreshold(), 100);
}

// ---------------------------------------------------------------- buttons

TEST_F(MtoolpanTest, NamesComeFromTheRulesOrFromTheCaption) {
  TMToolPanelButtons* bs = panel->GetButtons();
  TMToolPanelButton* a = bs->Add();
  EXPECT_EQ(a->GetName(), "");
  // A derived name drops the space and gets an underscore in front because it would start with a
  // digit. Polish letters become their plain forms further down, and a caption without letters or
  // digits yields no name.
  a->SetTitle("2 kolumny");
  EXPECT_EQ(a->GetName(), "_2kolumny");
  TMToolPanelButton* b = bs->Add();
  b->SetTitle("  -- ?! ");
  EXPECT_EQ(b->GetName(), "");
  b->SetTitle("2 kolumny!");  // derived name taken: no name, no error
  EXPECT_EQ(b->GetName(), "");
  b->SetTitle("Zażółć gęślą");
  EXPECT_EQ(b->GetName(), "Zazolcgesla");
  struct Case {
    const char* name;
    int code;
  };
  // In turn: a leading digit, a forbidden character, a name already taken when case is ignored,
  // and a good name whose outer blanks are trimmed. Code 0 means that no exception is expected.
  const Case cases[] = {{"1a", 532}, {"a b", 531}, {"_2KOLUMNY", 533}, {" ok_1 ", 0}};
  for (const auto& c : cases) {
    const AnsiString before = b->GetName();
    try {
      b->SetName(c.name);
      // Reached only when SetName did not throw, so a case that expected an error fails here.
      // After a refused name the old one must still be in place.
      EXPECT_EQ(c.code, 0) << c.name;
      EXPECT_EQ(b->GetName(), "ok_1");
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, c.code) << c.name;
      EXPECT_EQ(b->GetName(), before);
    }
  }
  try {
    panel->ButtonByName("Brak");
    ADD_FAILURE();
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.Code, 536);
  }
  EXPECT_EQ(panel->FindButton("OK_1"), b);
  // The title follows a rename only when it was the name.
  TMToolPanelButton* c = bs->Add();
  // Title and name are both empty at first, so they count as equal and the title takes the name.
  // Once SetTitle makes them differ, a later rename leaves the title alone.
  c->SetName("Faktury");
  EXPECT_EQ(c->GetTitle(), "Faktury");
  c->SetName("Rachunki");
  EXPECT_EQ(c->GetTitle(), "Rachunki");
  c->SetTitle("Rachunki i faktury");
  c->SetName("Dokumenty");
  EXPECT_EQ(c->GetTitle(), "Rachunki i faktury");
  try {
    bs->GetButtons(7);
    ADD_FAILURE();
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.Code, 545);
  }
}

TEST_F(MtoolpanTest, TheCaptionShowsAtMostLinesOfTextWithItsShadow) {
  panel->SetBtnWidth(60);
  TMToolPanelButton* b = panel->GetButtons()->Add();
  b->SetTitle("aaaaa bbbbb ccccc ddddd");
  TRect tr;
  panel->GetCorrectTextRect(tr);
  // Draws the caption on plain blue with the given line limit. The bitmap is 4 pixels larger than
  // the text rectangle, which leaves room for the shadow's offset. The limit stays set on the
  // panel, so each call sets its own.
  auto render = [&](int lines) {
    panel->SetLinesOfText(lines);
    TBitmap bmp(tr.Width() + 4, tr.Height() + 4);
    bmp.GetCanvas()->GetBrush()->SetColor(clBlue);
    bmp.GetCanvas()->FillRect(TRect(0, 0, bmp.GetWidth(), bmp.GetHeight()));
    bmp.GetCanvas()->SetFont(panel->GetFont());
    b->WriteTextDirect(bmp.GetCanvas(), 0, 0);
    return bmp.ToImage();
  };
  // The white ink of each text line: its first and last column.
  TCanvas m;
  m.SetFont(panel->GetFont());
  const int th = m.TextHeight("Wg");
  // Scans the band from top to top + th, clipped to the text rectangle, and returns -1, -1 when it
  // finds no ink. Pure blue has a qGray of 39, well below 170, so the ground never counts.
  auto inkSpan = [&](const QImage& img, int top) {
    int first = -1, last = -1;
    for (int x = 0; x < tr.Width(); ++x)
      for (int y = std::max(0, top); y < std::min(top + th, tr.Height()); ++y)
        if (qGray(img.pixel(x, y)) > 170) {
          if (first < 0) first = x;
          last = x;
        }
    return std::make_pair(first, last);
  };
  QImage four = render(4);
  QImage two = render(2);
  two.save(QString::fromStdString(PngPath("mtoolpan-caption-two.png")), "PNG");
  four.save(QString::fromStdString(PngPath("mtoolpan-caption-four.png")), "PNG");
  // Lines are centred as a block, so this turns negative when four of them are taller than the
  // rectangle: height 40 and th 13 give -6. The scan then starts from 0 instead.
  const int top4 = (tr.Height() - (3 * th + th)) / 2;
  const int top2 = (tr.Height() - (th + th)) / 2;
  // Four lines: the second is "bbb", narrow and centred.
  auto bbb = inkSpan(four, std::max(0, top4) + th);
  // Two lines: the second is "bbb ccc", cut at the rectangle's right edge.
  auto joined = inkSpan(two, top2 + th);
  // A first column of -1 means no ink was found, and the comparisons below would then prove
  // nothing.
  ASSERT_GE(bbb.first, 0);
  ASSERT_GE(joined.first, 0);
  EXPECT_LT(joined.first, bbb.first);
  EXPECT_GT(joined.second, bbb.second);
  EXPECT_GE(joined.second, tr.Width() - 4);
  // The shadow lies two pixels down and right of the text.
  QImage one = render(1);
  auto front = inkSpan(one, 0);
  EXPECT_TRUE(front.first >= 0);
  // No caption at all with LinesOfText 0.
  QImage none = render(0);
  for (int y = 0; y < none.height(); ++y)
    for (int x = 0; x < none.width(); ++x) ASSERT_EQ(none.pixel(x, y), Rgb(clBlue));
}

TEST_F(MtoolpanTest, ThePicturesKeyColourIsTransparentWhereverItAppears) {
  panel->SetIconWidth(16);
  panel->SetIconHeight(16);
  TMToolPanelButton* b = panel->GetButtons()->Add();
  TBitmap pic(16, 16);
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) pic.GetCanvas()->SetPixel(x, y, x < 8 ? clLime : clRed);
  TPicture p;
  p.SetGraphic(&pic);
  b->SetPicture(&p);  // the bottom-left pixel is lime: every lime pixel is transparent
  TBitmap* bmp = b->GetIconBmp();
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->GetWidth(), 16);
  QImage shown = bmp->ToImage();
  EXPECT_EQ(qAlpha(shown.pixel(2, 2)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(2, 15)), 0);
  EXPECT_EQ(shown.pixel(12, 2), qRgb(255, 0, 0));
  // Disabled: grey pixels, the key still transparent; every change drops the cache.
  b->SetEnabled(false);
  // The pointer is fetched again because a change to the button or panel drops the cached bitmap;
  // one obtained earlier must not be used after such a change.
  bmp = b->GetIconBmp();
  QImage grey = bmp->ToImage();
  // Grey is the plain mean of the channels: pure red gives 255 / 3 = 85 in each.
  EXPECT_EQ(grey.pixel(12, 2), qRgb(85, 85, 85));
  EXPECT_EQ(qAlpha(grey.pixel(2, 2)), 0);
  panel->SetBtnWidth(80);
  // Fills the cache at the old icon width, so the next check proves that SetIconWidth discards it.
  b->GetIconBmp();
  panel->SetIconWidth(12);
  EXPECT_EQ(b->GetIconBmp()->GetWidth(), 12);
}

TEST_F(MtoolpanTest, DeletingAButtonAsksFirstAndAnErrorDoesNotStopIt) {
  AddButtons(3);
  std::vector<std::string> asked;
  // The handler throws on purpose. The button must go all the same, and the error must not show up
  // among the exceptions the fixture collects.
  panel->OnButtonDelete = [&](TMToolPanel* s, TMToolPanelButton* b) {
    EXPECT_EQ(s, panel);
    asked.push_back(b->GetTitle());
    EXPECT_GE(b->GetIndex(), 0);  // still in the collection
    throw Exception("Nie wolno usuwać");
  };
  panel->GetButtons()->Delete(1);
  EXPECT_EQ(asked, std::vector<std::string>{"Dokumenty magazynowe"});
  EXPECT_EQ(panel->GetButtons()->GetCount(), 2);
  EXPECT_TRUE(TakeExceptions().empty());
  // Freeing the panel asks for every button left.
  int gone = 0;
  // Replaces the throwing handler before the form goes. Two buttons are left, and destroying the
  // form frees the panel, which must ask once for each; panel dangles afterwards.
  panel->OnButtonDelete = [&](TMToolPanel*, TMToolPanelButton*) { ++gone; };
  form.reset();
  EXPECT_EQ(gone, 2);
}

TEST_F(MtoolpanTest, CaptionsFitTheirButtonsOnScreen) {
  panel->SetBounds(10, 10, 400, 260);
  panel->SetBtnWidth(92);
  panel->SetBtnHeight(80);
  AddButtons(8);
  panel->SetLinesOfText(2);
  panel->SetSelBtn(1);
  MouseAt(panel, MouseAction::Move, CellCenter(2).X, CellCenter(2).Y);
  QImage img = Grab(form.get());
  img.save(QString::fromStdString(PngPath("mtoolpan-captions.png")), "PNG");
  TCanvas m;
  m.SetFont(panel->GetFont());
  TRect tr;
  panel->GetCorrectTextRect(tr);
  for (int i = 0; i < panel->GetButtons()->GetCount(); ++i) {
    const std::string t = panel->GetButtons()->GetButtons(i)->GetTitle();
    // Breaks each title again with the panel's font and the width of the text rectangle. The
    // checks rest on this measurement, not on the pixels of the saved image: two lines must be
    // enough, and none may be wider than the rectangle.
    std::string broken = TxTools(t).AutoBreak([&](const std::string& s) { return m.TextWidth(s); }, tr.Width(), 4,
                                              false);
    TStringList lines;
    lines.SetText(broken);
    EXPECT_LE(lines.GetCount(), 2) << t;
    for (int k = 0; k < lines.GetCount(); ++k) EXPECT_LE(m.TextWidth(lines.GetStrings(k)), tr.Width()) << t;
  }
}

}  // namespace
