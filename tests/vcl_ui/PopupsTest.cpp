// Popup list and month calendar: shown without taking the focus, keys
// forwarded from the control that keeps it, closing when the focus leaves,
// limits, bold days of the month shown and its neighbours, today mark, week
// numbers and hover selection.
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/CalendarPoints.h"
#include "tests/vcl_ui/MouseSteps.h"

#include "vcl/core/DateUtils.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Popups.h"

#include <QApplication>
#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Checks a drop-down list and a month calendar against a clock fixed at 15 March 2024, so that
// today and the month first shown are known. SetUp places two edits on the form and gives keeper
// the focus. Popups open below keeper and get their keys through ForwardKey while keeper stays
// focused; moving the focus to other is what closes them. The calendar tests also use the control
// placed directly on the form, and find days and buttons by hit testing instead of fixed
// coordinates.
class PopupsTest : public FormularzTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 0, 0, 0); });
    UtworzFormularz(50, 50, 400, 300);
    keeper = Dodaj<TEdit>(10, 10, 150, 21);
    other = Dodaj<TEdit>(10, 200, 150, 21);
    form->Show();
    keeper->SetFocus();
    // Lets pending window and focus events run before a test relies on keeper having the focus.
    Application->ProcessMessages();
  }
  void TearDown() override {
    // The form and its controls go first, while the fixed clock is still set; the clock is then
    // cleared so that the fixed date does not carry over into other tests.
    form.reset();
    SetClock(nullptr);
    FormularzTest::TearDown();
  }
  TPoint BelowKeeper() const { return keeper->ClientToScreen(TPoint(0, keeper->GetHeight())); }
  // Both the form's own record and Qt's focus widget must agree, since a popup could disturb one
  // without the other.
  bool KeeperHasFocus() const {
    return form->GetActiveControl() == keeper && QApplication::focusWidget() == keeper->Widget();
  }

  TEdit* keeper = nullptr;
  TEdit* other = nullptr;
};

TEST_F(PopupsTest, TheListDropsDownWithoutTheFocusTakesForwardedKeysAndClosesWhenTheFocusLeaves) {
  auto* list = new TPopupListBox(form.get());
  for (const char* s : {"Alfa", "Beta", "Gamma", "Delta"}) list->GetItems()->Add(s);
  list->SetItemIndex(0);
  // Room for all four rows, so the row positions worked out below need no scrolling.
  list->SetBounds(0, 0, 150, list->HeightForRows(4));
  TPoint p = BelowKeeper();
  list->Popup(keeper, p.X, p.Y);
  Application->ProcessMessages();
  ASSERT_TRUE(list->GetPoppedUp());
  QWidget* w = list->Widget();
  EXPECT_TRUE(w->isVisible());
  // As a window of its own the list has its geometry in screen coordinates, which is why it can be
  // compared with the point from ClientToScreen.
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->geometry().topLeft(), QPoint(p.X, p.Y));
  EXPECT_TRUE(KeeperHasFocus());

  std::vector<WORD> seen;
  list->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { seen.push_back(key); };
  // From index 0 two steps down lead to 2 and one up to 1. Each forwarded key also passes through
  // OnKeyDown.
  list->ForwardKey(VK_DOWN, {});
  list->ForwardKey(VK_DOWN, {});
  EXPECT_EQ(list->GetItemIndex(), 2);
  list->ForwardKey(VK_UP, {});
  EXPECT_EQ(list->GetItemIndex(), 1);
  EXPECT_EQ(seen, (std::vector<WORD>{VK_DOWN, VK_DOWN, VK_UP}));
  EXPECT_TRUE(KeeperHasFocus());

  // The selection looks focused although the keeper has the focus.
  QImage img = w->grab().toImage();
  // The middle of the second row, the selected index 1: one full row plus half a row, and a pixel
  // more.
  int rowY = list->GetItemHeight() + list->GetItemHeight() / 2 + 1;
  EXPECT_EQ(img.pixelColor(75, rowY), QApplication::palette().color(QPalette::Active, QPalette::Highlight));

  // The mouse reaches the list's events; the item under it can be found.
  std::vector<int> moved;
  list->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moved.push_back(list->ItemAtPos({x, y}, true)); };
  // In a Qt scroll area the viewport receives the mouse, so the move is sent to it and not to the
  // outer widget.
  QWidget* vp = w->findChild<QWidget*>("qt_scrollarea_viewport");
  ASSERT_NE(vp, nullptr);
  SendMouseStep(vp, QEvent::MouseMove, 20, list->GetItemHeight() * 3 + 2, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(moved, (std::vector<int>{3}));
  // Below the last item the flag decides: true gives -1, false gives the item count, 4.
  EXPECT_EQ(list->ItemAtPos({20, 1000}, true), -1);
  EXPECT_EQ(list->ItemAtPos({20, 1000}, false), 4);

  int closed = 0;
  list->OnPopupClosed = [&](TObject* sender) {
    EXPECT_EQ(sender, list);
    ++closed;
  };
  other->SetFocus();
  Application->ProcessMessages();
  EXPECT_FALSE(list->GetPoppedUp());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(closed, 1);
}

// Records each month it is asked about, in call order and without padding, and answers with a mask
// whose bit 0 is day 1. March gives 1 | 1 << 2 = 0b101, days 1 and 3, so each month's mask can be
// told from the others.
class TBoldCalendar : public TMonthCalendar {
public:
  using TMonthCalendar::TMonthCalendar;
  std::vector<std::string> asked;

protected:
  // Day 1 and the day numbered like the month are bold.
  void GetMonthBoldInfo(int Year, int Month, uint32_t& Info) override {
    asked.push_back(std::to_string(Year) + "-" + std::to_string(Month));
    Info = 1u | (1u << (Month - 1));
  }
};

TEST_F(PopupsTest, TheCalendarAsksTheBoldDaysOfTheMonthShownAndItsNeighbours) {
  auto* cal = Dodaj<TBoldCalendar>();
  cal->SetLeft(170);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 15)) << "today";
  EXPECT_EQ(cal->asked, (std::vector<std::string>{"2024-2", "2024-3", "2024-4"}));
  EXPECT_EQ(cal->BoldDaysOf(2024, 3), 0b101u);
  EXPECT_EQ(cal->BoldDaysOf(2024, 4), 0b1001u);
  EXPECT_EQ(cal->BoldDaysOf(2024, 5), 0u) << "not asked";

  // The next month's arrow shows April and asks again around it.
  cal->asked.clear();
  std::optional<TPoint> arrow;
  // Scans leftwards from the right edge until the hit test names the button, so the test does not
  // depend on its exact place. If it is not found, arrow stays empty and the assertion below stops
  // the test.
  for (int x = cal->GetWidth() - 1; x > 0 && !arrow; --x) {
    TDateTime d;
    if (cal->HitTest(x, 10, d) == chtTitleBtnNext) arrow = TPoint(x, 10);
  }
  ASSERT_TRUE(arrow);
  ClickAt(cal, arrow->X, arrow->Y);
  EXPECT_EQ(cal->GetShownMonth(), 4);
  // All three months are asked about again, even March and April, which were already known.
  EXPECT_EQ(cal->asked, (std::vector<std::string>{"2024-3", "2024-4", "2024-5"}));
  EXPECT_EQ(cal->BoldDaysOf(2024, 5), 0b10001u);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 15)) << "the selection stays";

  // Across the year: December shows November and January of the next year.
  cal->asked.clear();
  cal->SetDate(EncodeDate(2024, 12, 24));
  EXPECT_EQ(cal->asked, (std::vector<std::string>{"2024-11", "2024-12", "2025-1"}));
  cal->asked.clear();
  cal->SetDate(EncodeDate(2024, 12, 2));
  EXPECT_TRUE(cal->asked.empty()) << "the same month is not asked again";
}

TEST_F(PopupsTest, TheCalendarKeepsItsLimitsAndPicksDaysByMouseAndKeys) {
  auto* cal = Dodaj<TMonthCalendar>();
  cal->SetLeft(170);
  cal->SetMinDate(EncodeDate(2024, 3, 10));
  cal->SetMaxDate(EncodeDate(2024, 3, 25));
  EXPECT_THROW(cal->SetDate(EncodeDate(2024, 3, 26)), ECommonCalendarError);
  EXPECT_THROW(cal->SetDate(EncodeDate(2024, 3, 9)), ECommonCalendarError);
  // A minimum above the maximum is refused too, and the date is still the 15th after all three
  // failures.
  EXPECT_THROW(cal->SetMinDate(EncodeDate(2024, 3, 26)), ECommonCalendarError);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 15));
  int clicks = 0;
  cal->OnClick = [&](TObject*) { ++clicks; };

  auto p20 = PointOfDay(cal, EncodeDate(2024, 3, 20), chtDate);
  // The 28th lies past the maximum but still hit-tests as a day of the month shown; 2 April counts
  // as a day of the next month.
  auto p28 = PointOfDay(cal, EncodeDate(2024, 3, 28), chtDate);
  auto pApr = PointOfDay(cal, EncodeDate(2024, 4, 2), chtDateNext);
  ASSERT_TRUE(p20 && p28 && pApr);
  ClickAt(cal, p20->X, p20->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 20));
  ClickAt(cal, p28->X, p28->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 20)) << "beyond the maximum";
  // Only the click on the 20th counts; the one on the refused day raises no OnClick.
  EXPECT_EQ(clicks, 1);

  // Keys forwarded while it drops down; they stop at the limits.
  TPoint p = BelowKeeper();
  cal->Popup(keeper, p.X, p.Y);
  EXPECT_TRUE(KeeperHasFocus());
  cal->ForwardKey(VK_RIGHT, {});
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 21));
  // A week on from the 21st would be the 28th, so the date stops at the maximum, the 25th. Three
  // weeks back then go to the 18th, the 11th and, instead of the 4th, the minimum of the 10th.
  cal->ForwardKey(VK_DOWN, {});
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 25));
  cal->ForwardKey(VK_UP, {});
  cal->ForwardKey(VK_UP, {});
  cal->ForwardKey(VK_UP, {});
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 10));

  // Hover selection follows days of the month shown, not the greyed ones.
  cal->SetHoverSelect(true);
  HoverAt(cal, p20->X, p20->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 20));
  HoverAt(cal, pApr->X, pApr->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 20));
  // In the month shown but past the maximum, so hovering does not select it either.
  HoverAt(cal, p28->X, p28->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 20));

  other->SetFocus();
  Application->ProcessMessages();
  EXPECT_FALSE(cal->GetPoppedUp());
}

TEST_F(PopupsTest, WeekNumbersWidenTheCalendarAndTodayIsMarked) {
  auto* cal = Dodaj<TMonthCalendar>();
  cal->SetLeft(170);
  // With automatic sizing on, the width and height follow the options switched below.
  cal->SetAutoSize(true);
  int narrow = cal->GetWidth();
  cal->SetWeekNumbers(true);
  EXPECT_GT(cal->GetWidth(), narrow);
  EXPECT_EQ(cal->GetMinReqRect().Width(), cal->GetWidth());
  // Week 11 of 2024 runs from Monday 11 March.
  auto p11 = PointOfDay(cal, EncodeDate(2024, 3, 11), chtDate);
  ASSERT_TRUE(p11);
  TDateTime d = 0;
  // x = 8 falls in the week number column, on the row of the 11th.
  EXPECT_EQ(cal->HitTest(8, p11->Y, d), chtWeekNumber);
  int h = cal->GetHeight();
  cal->SetShowToday(false);
  EXPECT_LT(cal->GetHeight(), h);

  // Moves the selection off the 15th within the same month, so red found around that day comes
  // from the today mark and not from a selected day.
  cal->SetDate(EncodeDate(2024, 3, 5));
  // Looked up only now, because the week numbers and the hidden today line have changed the
  // layout.
  auto today = PointOfDay(cal, EncodeDate(2024, 3, 15), chtDate);
  ASSERT_TRUE(today);
  // Counts pure red pixels in a box 28 wide and 16 high around the day; valid() skips points
  // outside the image.
  auto redAround = [&](const QImage& img) {
    int n = 0;
    for (int y = today->Y - 8; y < today->Y + 8; ++y)
      for (int x = today->X - 14; x < today->X + 14; ++x)
        if (img.valid(x, y) && img.pixelColor(x, y) == QColor(Qt::red)) ++n;
    return n;
  };
  EXPECT_GT(redAround(Grab(cal)), 0);
  cal->SetShowTodayCircle(false);
  EXPECT_EQ(redAround(Grab(cal)), 0);
}

}  // namespace
