// The auto-scrolling control on a real form: ranges and increments, the
// scroll-code table with its smooth steps and their timing, thumb tracking,
// 32-bit positions, the bars' own mouse actions, scrolling into view and the
// setters' clamps.
#include "controls/Mscrollc.h"

#include "tests/support/FormularzTest.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QAbstractScrollArea>

#include <chrono>
#include <memory>
#include <vector>

using namespace trvtest;

namespace {

using Clock = std::chrono::steady_clock;

struct Report {
  int h, v;
  Clock::time_point at;
};

class MscrollcTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(20, 20, 420, 420);
    control = Dodaj<TMAutoScrollingControl>(0, 0, 200, 80);
    control->OnUpdatePosition = [this](TMAutoScrollingControl* s, int h, int v) {
      EXPECT_EQ(s, control);
      reports.push_back({h, v, Clock::now()});
    };
    control->OnTrackPosition = [this](TMAutoScrollingControl*, int h, int v) { tracks.push_back({h, v}); };
    Pokaz();
  }
  void Content(int w, int h) {
    control->SetTotalWidth(w);
    control->SetTotalHeight(h);
    control->CalcAutoRange();
    reports.clear();
  }
  void Scroll(UINT msg, WORD code, int pos = 0) {
    control->Perform(msg, static_cast<WPARAM>(code) | (static_cast<WPARAM>(pos & 0xFFFF) << 16), 0);
  }
  std::vector<int> VPositions() const {
    std::vector<int> out;
    for (const auto& r : reports) out.push_back(r.v);
    return out;
  }
  QScrollBar* QtBar(TScrollBarKind k) {
    auto* a = dynamic_cast<QAbstractScrollArea*>(control->Widget());
    return k == sbVertical ? a->verticalScrollBar() : a->horizontalScrollBar();
  }

  TMAutoScrollingControl* control = nullptr;
  std::vector<Report> reports;
  std::vector<std::pair<int, int>> tracks;
};

TEST_F(MscrollcTest, ALineMovesInTimedSmoothSteps) {
  Content(0, 1000);
  TMControlScrollBar* v = control->GetVertScrollBar();
  ASSERT_EQ(control->GetClientHeight(), 80);
  ASSERT_EQ(v->GetIncrement(), 8);
  struct Case {
    int lineDiv;
    std::vector<int> positions;
    int timedSteps;  // how many of the moves keep the delay
  };
  const Case cases[] = {{4, {2, 4, 6, 8}, 4}, {3, {2, 4, 6, 8}, 3}, {0, {8}, 1}};
  for (const auto& c : cases) {
    v->SetPosition(0);
    reports.clear();
    v->SetLineDiv(c.lineDiv);
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(VPositions(), c.positions) << c.lineDiv;
    for (int i = 1; i < c.timedSteps && i < static_cast<int>(reports.size()); ++i)
      EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(reports[i].at - reports[i - 1].at).count(),
                9000)
          << c.lineDiv << " step " << i;
  }
  // Smooth steps go back up the same way; a page at once without them.
  v->SetLineDiv(4);
  reports.clear();
  Scroll(WM_VSCROLL, SB_LINEUP);
  EXPECT_EQ(VPositions(), (std::vector<int>{6, 4, 2, 0}));
  v->SetLineDiv(0);
  reports.clear();
  Scroll(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(VPositions(), std::vector<int>{v->GetPageIncrement()});
}

TEST_F(MscrollcTest, IncrementsAndRangesFollowTheVisibleSize) {
  control->SetHeight(300);
  Content(0, 1000);
  TMControlScrollBar* v = control->GetVertScrollBar();
  EXPECT_EQ(v->GetPageIncrement(), 270);
  EXPECT_EQ(v->GetIncrement(), 30);
  EXPECT_EQ(v->GetScrollRange(), 1000 - 300);
  EXPECT_EQ(v->GetMax(), 1000);
  EXPECT_EQ(v->GetPage(), 301);
  EXPECT_TRUE(control->ShowsScrollBar(sbVertical));
  EXPECT_FALSE(control->ShowsScrollBar(sbHorizontal));
  EXPECT_EQ(control->GetClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));
  // Bottom and top, and positions clamped into the range.
  Scroll(WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(v->GetPosition(), 700);
  EXPECT_EQ(QtBar(sbVertical)->value(), 700);
  v->SetPosition(5000);
  EXPECT_EQ(v->GetPosition(), 700);
  Scroll(WM_VSCROLL, SB_TOP);
  EXPECT_EQ(v->GetPosition(), 0);
  Scroll(WM_VSCROLL, SB_ENDSCROLL);
  EXPECT_EQ(v->GetPosition(), 0);
  // Content no larger than the client: nothing to scroll, every position 0.
  Content(50, 100);
  EXPECT_EQ(v->GetScrollRange(), 0);
  EXPECT_EQ(v->GetMax(), 0);
  EXPECT_FALSE(control->ShowsScrollBar(sbVertical));
  v->SetPosition(40);
  control->GetHorzScrollBar()->SetPosition(40);
  EXPECT_EQ(v->GetPosition(), 0);
  EXPECT_EQ(control->GetHorzScrollBar()->GetPosition(), 0);
  EXPECT_EQ(reports.back().h, 0);
  EXPECT_EQ(reports.back().v, 0);
}

TEST_F(MscrollcTest, ThumbTrackingWithTrackingOffOnlyReports) {
  control->SetHeight(200);
  Content(600, 1000);
  control->GetHorzScrollBar()->SetPosition(30);
  QScrollBar* bar = QtBar(sbVertical);
  bar->setSliderDown(true);
  bar->setSliderPosition(123);
  EXPECT_EQ(tracks, (std::vector<std::pair<int, int>>{{30, 123}}));
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 0);
  bar->setSliderDown(false);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 123);
  // The horizontal bar reports its own value first.
  tracks.clear();
  Scroll(WM_HSCROLL, SB_THUMBTRACK, 77);
  EXPECT_EQ(tracks, (std::vector<std::pair<int, int>>{{77, 123}}));
  EXPECT_EQ(control->GetHorzScrollBar()->GetPosition(), 30);
  // With Tracking on the content follows the thumb.
  control->GetHorzScrollBar()->SetTracking(true);
  Scroll(WM_HSCROLL, SB_THUMBTRACK, 77);
  EXPECT_EQ(control->GetHorzScrollBar()->GetPosition(), 77);
  // A message from a separate scroll-bar control is not the window's.
  control->Perform(WM_HSCROLL, SB_LEFT, 1);
  EXPECT_EQ(control->GetHorzScrollBar()->GetPosition(), 77);
}

TEST_F(MscrollcTest, PositionsBeyond16BitsArriveWhole) {
  Content(0, 100000);
  QScrollBar* bar = QtBar(sbVertical);
  bar->setSliderDown(true);
  bar->setSliderPosition(40000);
  bar->setSliderDown(false);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 40000);
  // The 16-bit field alone would have given a negative number.
  Scroll(WM_VSCROLL, SB_THUMBPOSITION, 40000);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 40000);
}

TEST_F(MscrollcTest, TheBarsMouseActionsGoThroughTheScrollCodes) {
  Content(0, 1000);
  control->GetVertScrollBar()->SetLineDiv(0);
  QScrollBar* bar = QtBar(sbVertical);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 8);
  EXPECT_EQ(bar->value(), 8);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 8 + 72);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 1000 - 80);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 1000 - 88);
  EXPECT_EQ(bar->value(), 1000 - 88);
}

// A wheel notch over the content or the bar scrolls the content, not the bar
// alone: the position, the report and the bar agree.
TEST_F(MscrollcTest, TheMouseWheelScrollsTheContent) {
  Content(0, 1000);
  QScrollBar* bar = QtBar(sbVertical);
  auto* obszar = dynamic_cast<QAbstractScrollArea*>(control->Widget());
  for (QWidget* cel : {static_cast<QWidget*>(obszar->viewport()), static_cast<QWidget*>(bar)}) {
    const int przed = control->GetVertScrollBar()->GetPosition();
    reports.clear();
    QWheelEvent kolko(QPointF(5, 5), cel->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(cel, &kolko);
    const int po = control->GetVertScrollBar()->GetPosition();
    EXPECT_GT(po, przed);
    EXPECT_EQ(bar->sliderPosition(), po);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().v, po);
  }
}

TEST_F(MscrollcTest, ScrollInViewKeepsTheMargins) {
  control->SetHeight(200);
  Content(0, 2000);
  control->GetVertScrollBar()->SetMargin(10);
  control->ScrollInView(TRect(0, 500, 20, 540));
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 550 - 200);
  control->ScrollInView(TRect(0, 100, 20, 140));
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 90);
  // A rectangle taller than the client shows its top part.
  control->ScrollInView(TRect(0, 1000, 20, 1500));
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 990);
  control->AutoScrollInView(TRect(0, 0, 0, 10));
  EXPECT_EQ(control->GetVertScrollBar()->GetPosition(), 990);
}

TEST_F(MscrollcTest, SettersClampAndAutoRangeNests) {
  control->SetTotalWidth(-5);
  EXPECT_EQ(control->GetTotalWidth(), control->GetClientWidth());
  control->SetTotalWidth(5000);
  EXPECT_EQ(control->GetTotalWidth(), 5000);
  TMControlScrollBar* v = control->GetVertScrollBar();
  v->SetLineDiv(25);
  EXPECT_EQ(v->GetLineDiv(), 10);
  v->SetLineDiv(-2);
  EXPECT_EQ(v->GetLineDiv(), 0);
  v->SetColor(clRed);
  EXPECT_FALSE(v->GetParentColor());
  v->SetParentColor(true);
  EXPECT_TRUE(v->GetParentColor());
  EXPECT_EQ(v->GetColor(), clBtnHighlight);
  // The bar's size: a given thickness, or the system size for 0.
  Content(0, 1000);
  v->SetSize(12);
  EXPECT_EQ(v->GetSize(), 12);
  EXPECT_EQ(control->GetClientWidth(), 200 - 12);
  EXPECT_EQ(QtBar(sbVertical)->width(), 12);
  v->SetSize(0);
  EXPECT_EQ(v->GetSize(), 0);
  EXPECT_EQ(control->GetClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));
  // Ranges wait for the last EnableAutoRange.
  control->DisableAutoRange();
  control->DisableAutoRange();
  control->SetTotalHeight(3000);
  control->CalcAutoRange();
  EXPECT_EQ(v->GetRange(), 1000);
  control->EnableAutoRange();
  EXPECT_EQ(v->GetRange(), 1000);
  control->EnableAutoRange();
  EXPECT_EQ(v->GetRange(), 3000);
  // Resizing recalculates.
  control->SetHeight(150);
  EXPECT_EQ(v->GetScrollRange(), 3000 - 150);
  // Assign copies visibility, range and position.
  TMControlScrollBar copy(control, sbVertical);
  v->SetPosition(100);
  copy.Assign(v);
  EXPECT_EQ(copy.GetRange(), 3000);
}

}  // namespace
