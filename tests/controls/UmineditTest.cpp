// The in-place editor: its styles, buttons and check boxes, keys and mouse,
// the popup list (rows, type-ahead, hover, release) and the popup month
// calendar (limits, presets, bold days, hover, release), on a real window.
#include "controls/Uminedit.h"

#include "controls/Mctrlerr.h"
#include "controls/Ucstgrid.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/CalendarPoints.h"
#include "tests/vcl_ui/MouseSteps.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Forms.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>

#include <algorithm>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

using Strings = std::vector<std::string>;

// A grid of 3 columns and 5 rows; column 0 is text, column 1 takes the
// style the test sets, column 2 is text again.
class UmineditTest : public FormularzTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    clock = EncodeDateTime(2024, 3, 15, 10, 0, 0, 0);
    // Both clocks read the fixture's members at each call, so a test moves time by changing clock
    // or steady.
    SetClock([this] { return clock; });
    SetSteadyClock([this] { return steady; });
    UtworzFormularz(20, 20, 420, 320);
    grid = DodajSiatke<TMCustomGrid>(0, 0, 400, 200, 3, 5, 120);
    // A cell that was never set reads as empty text, because the map adds an empty entry on first
    // access.
    grid->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { t = cells[{c, r}]; };
    // The style is read when the grid asks, so a test has to set it before it opens the editor.
    grid->OnGetEditStyle = [this](TMCustomGrid*, int c, int, TMEditStyle& s, bool& allow) {
      s = c == 1 ? style : mesEdit;
      allow = true;
    };
    // The row count is touched only when the test gives one; otherwise the grid's preset stands.
    grid->OnGetDropList = [this](TMCustomGrid*, int, int, TStrings* strings, int& rows) {
      for (const std::string& s : items) strings->Add(s);
      if (listRows) rows = *listRows;
    };
    grid->OnGetCheckState = [this](TMCustomGrid*, int c, int r, bool& checked, bool& enabled) {
      checked = checks[{c, r}];
      enabled = checkEnabled;
    };
    // An accepted value goes to the log and back into the cell, so later reads see it just as with
    // a real owner.
    grid->OnAcceptText = [this](TMCustomGrid*, int c, int r, const AnsiString v, int idx) {
      log.push_back("accept " + v + " " + std::to_string(idx));
      cells[{c, r}] = v;
    };
    grid->OnAcceptDateTime = [this](TMCustomGrid*, int c, int r, TDateTime d) {
      log.push_back("date " + TdtToIso(d));
      cells[{c, r}] = TdtToIso(d);
    };
    // The flag works both ways. On entry it carries the new check state or the half that was
    // pressed; on return it says whether the edit should end. It is therefore logged and stored
    // before it is overwritten.
    grid->OnButtonClick = [this](TMCustomGrid*, int c, int r, bool& down) {
      log.push_back(std::string("button ") + (down ? "1" : "0"));
      if (style == mesRightCheck || style == mesLeftCheck) checks[{c, r}] = down;
      down = buttonEnds;
    };
    grid->OnNavigation = [this](TMCustomGrid*, TMGridNavigation nav, int&, int&, int&, int&, bool&, bool&) {
      navs.push_back(nav);
    };
  }
  void TearDown() override {
    // The form goes first, while the clocks and the members they read still exist. The clocks are
    // then cleared because their lambdas hold this fixture.
    form.reset();
    SetClock(nullptr);
    SetSteadyClock(nullptr);
    FormularzTest::TearDown();
  }
  // The first ten characters of the ISO text are the date, as in 2024-03-15; the time is cut off.
  static std::string TdtToIso(TDateTime d) { return DateTimeToIso(d).substr(0, 10); }
  // Opens the editor on cell (1, row).
  TMInplaceEdit* Open(int row = 0) {
    // Showing and focusing happen only on the first call, so a test can open the editor again and
    // again in a loop.
    if (!form->GetVisible()) {
      form->Show();
      grid->SetFocus();
      Application->ProcessMessages();
    }
    grid->SetSelCol(1);
    grid->SetSelRow(row);
    grid->SetEditorMode(true);
    // Cleared after the editor is open, so a test sees only what its own steps caused.
    log.clear();
    navs.clear();
    // Null when the grid has no editor or one of another type.
    return dynamic_cast<TMInplaceEdit*>(grid->GetInplaceEditor());
  }
  void Key(WORD key, TShiftState shift = TShiftState()) { PressKey(grid, key, shift); }
  // Popups are meant to leave the focus in the editor; this is also false when the grid has no
  // editor at all.
  bool EditorHasFocus() {
    return grid->GetInplaceEditor() && QApplication::focusWidget() == grid->GetInplaceEditor()->Widget();
  }
  void Press(TControl* c, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    SendMouseStep(c->GetHandle(), QEvent::MouseButtonPress, x, y, b, b);
  }
  void Release(TControl* c, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    SendMouseStep(c->GetHandle(), QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
  }
  void Move(TControl* c, int x, int y, Qt::MouseButtons held = Qt::NoButton) {
    SendMouseStep(c->GetHandle(), QEvent::MouseMove, x, y, Qt::NoButton, held);
  }
  void ListMouse(TMPopupListbox* list, QEvent::Type type, int item, Qt::MouseButton b = Qt::LeftButton) {
    auto* l = static_cast<QListWidget*>(list->Widget());
    // Qt gives item rectangles in viewport coordinates, so the events below go to the viewport and
    // not to the list widget.
    QRect r = l->visualItemRect(l->item(item));
    // A move names no changed button but still lists b as held, so by default it is a drag with
    // the left button down.
    SendMouseStep(l->viewport(), type, r.center().x(), r.center().y(), type == QEvent::MouseMove ? Qt::NoButton : b,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b));
  }

  TDateTime clock = 0;
  // In milliseconds: the type-ahead tests add 2001 to pass the two-second limit.
  std::int64_t steady = 5'000'000;
  TMCustomGrid* grid = nullptr;
  TMEditStyle style = mesDrop;
  std::map<std::pair<int, int>, std::string> cells;
  std::map<std::pair<int, int>, bool> checks;
  bool checkEnabled = true;
  bool buttonEnds = false;
  Strings items{"Alfa", "Beta", "Gamma"};
  // Empty means the owner gives no answer. Zero is an answer of its own and is expected to give
  // one row.
  std::optional<int> listRows;
  Strings log;
  std::vector<TMGridNavigation> navs;
};

// ---------------------------------------------------------------- the list

TEST_F(UmineditTest, TheListIsAsHighAsItsRows) {
  struct Case {
    int count;
    std::optional<int> rows;
    int expected;
  };
  // Twenty items show 7 rows by default and 2 on request. A request for 0 is raised to 1, and 9
  // rows for five items are cut to 5. An empty list has no rows.
  const Case cases[] = {{3, {}, 3}, {20, {}, 7}, {0, {}, 0}, {20, 2, 2}, {20, 0, 1}, {5, 9, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " items");
    items.clear();
    for (int i = 0; i < c.count; ++i) items.push_back("Pozycja " + std::to_string(i));
    listRows = c.rows;
    TMInplaceEdit* e = Open();
    ASSERT_NE(e, nullptr);
    e->DropDown();
    ASSERT_TRUE(e->GetDroppedDown());
    TMPopupListbox* list = e->GetPopupList();
    // Whole rows plus 4 pixels, so seven rows give 7 * item height + 4.
    EXPECT_EQ(list->GetHeight(), list->GetItemHeight() * c.expected + 4);
    EXPECT_GE(list->GetWidth(), e->GetWidth());
    // Under the editor, without the focus.
    TPoint p = e->ClientToScreen(TPoint(0, 0));
    EXPECT_EQ(list->Widget()->geometry().topLeft(), QPoint(p.X, p.Y + e->GetHeight()));
    EXPECT_TRUE(EditorHasFocus());
    // False closes without taking the choice, which is why the log must still be empty after all
    // the cases.
    e->CloseUp(false);
    EXPECT_FALSE(list->Widget()->isVisible());
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(UmineditTest, TheCellTextSelectsItsItemExactlyFirstThenIgnoringCase) {
  struct Case {
    Strings list;
    std::string text;
    int selected;
  };
  // An exact match wins even when it stands later: "beta" picks index 1 although "BETA" comes
  // first. Without one, the first match in any letter case is taken, Polish letters included. No
  // match selects nothing, -1.
  const Case cases[] = {{{"alfa", "BETA", "gamma"}, "beta", 1},
                        {{"BETA", "beta"}, "beta", 1},
                        {{"Żółw", "żółw"}, "ŻÓŁW", 0},
                        {{"alfa"}, "omega", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    items = c.list;
    cells[{1, 0}] = c.text;
    TMInplaceEdit* e = Open();
    e->DropDown();
    EXPECT_EQ(e->GetPopupList()->GetItemIndex(), c.selected);
    e->CloseUp(false);
    // Hides the editor so that the next case opens it afresh with its own cell text.
    grid->HideEditorNoMove();
  }
}

// The two seconds are timed on the steady clock: the wall clock put back an
// hour (the end of summer time) or forward changes nothing.
TEST_F(UmineditTest, TypeAheadIsTimedWhateverTheWallClockDoes) {
  items = {"Alfa", "Beta", "Bęben", "Gamma", "Gęś"};
  TMInplaceEdit* e = Open();
  Key(VK_DOWN, {ssAlt});
  ASSERT_TRUE(e->GetDroppedDown());
  TMPopupListbox* list = e->GetPopupList();
  TypeText(grid, "b");
  // The wall clock goes back while 2001 ms pass on the steady one. The search has to start again,
  // giving "g" and not "bg".
  clock = IncHour(clock, -1);
  steady += 2001;
  TypeText(grid, "g");
  EXPECT_EQ(list->GetSearchText(), "g");
  EXPECT_EQ(list->GetItemIndex(), 3);
  // Now the wall clock leaps ahead but only 100 ms have passed, so the letters join to "gę" and
  // reach index 4.
  clock = IncHour(clock, 2);
  steady += 100;
  TypeText(grid, "ę");
  EXPECT_EQ(list->GetSearchText(), "gę");
  EXPECT_EQ(list->GetItemIndex(), 4);
}

TEST_F(UmineditTest, TypeAheadSearchesThePrefixAndStartsAgainAfterTwoSeconds) {
  items = {"Alfa", "Beta", "Bęben", "Gamma", "Gęś"};
  TMInplaceEdit* e = Open();
  Key(VK_DOWN, {ssAlt});
  ASSERT_TRUE(e->GetDroppedDown());
  TMPopupListbox* list = e->GetPopupList();
  TypeText(grid, "b");
  EXPECT_EQ(list->GetItemIndex(), 1);
  // Inside the limit, so the next letter extends the search; the step of 2001 further down is just
  // past it and starts a new one.
  steady += 1500;
  TypeText(grid, "Ę");
  EXPECT_EQ(list->GetSearchText(), "bĘ");
  EXPECT_EQ(list->GetItemIndex(), 2) << "the two-letter prefix, in any letter case";
  steady += 2001;
  TypeText(grid, "g");
  EXPECT_EQ(list->GetSearchText(), "g");
  EXPECT_EQ(list->GetItemIndex(), 3);
  TypeText(grid, "x");
  EXPECT_EQ(list->GetItemIndex(), 3) << "no match keeps the selection";
  Key(VK_BACK);
  EXPECT_EQ(list->GetSearchText(), "");
  EXPECT_EQ(grid->CurrentEditorText(1, 0), "") << "typing went to the list, not the editor";
  EXPECT_TRUE(EditorHasFocus());
  EXPECT_TRUE(log.empty());
}

TEST_F(UmineditTest, AltDownTogglesTheListEnterTakesAndEscapeKeeps) {
  // The list opens on this item, index 0, so a single Down reaches index 1.
  cells[{1, 0}] = "Alfa";
  TMInplaceEdit* e = Open();
  Key(VK_DOWN, {ssAlt});
  EXPECT_TRUE(e->GetDroppedDown());
  EXPECT_TRUE(grid->GetExtendedEdition());
  Key(VK_DOWN);
  EXPECT_EQ(e->GetPopupList()->GetItemIndex(), 1) << "arrows act in the open list";
  Key(VK_DOWN, {ssAlt});
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_TRUE(log.empty()) << "closed without taking";
  EXPECT_TRUE(navs.empty());

  // Ctrl+Down opens the list just as Alt+Down does. The cell still says "Alfa", since the earlier
  // close took nothing, so two Downs lead to "Gamma".
  Key(VK_DOWN, {ssCtrl});
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_EQ(log, (Strings{"accept Gamma 2"}));
  EXPECT_EQ(grid->CurrentEditorText(1, 0), "Gamma");
  EXPECT_TRUE(grid->GetEditorMode()) << "Enter in the list does not move on";
  EXPECT_TRUE(navs.empty());

  log.clear();
  Key(VK_DOWN, {ssAlt});
  // Moves the choice to "Beta" so that Escape has something to throw away.
  Key(VK_UP);
  Key(VK_ESCAPE);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_TRUE(grid->GetEditorMode()) << "Escape closes only the list";
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(grid->CurrentEditorText(1, 0), "Gamma");

  // With the list closed the arrows move the cell; Tab in an open list takes its choice.
  Key(VK_DOWN, {ssAlt});
  // The list opens on "Gamma" again, because Escape kept it, and Up gives "Beta", index 1.
  Key(VK_UP);
  Key(VK_TAB);
  EXPECT_EQ(log, (Strings{"accept Beta 1"}));
  log.clear();
  // Selection and editor are put back after Tab, and whatever navigation it recorded is dropped,
  // so the last check sees only the arrow key.
  grid->SetSelCol(1);
  grid->SetEditorMode(true);
  navs.clear();
  Key(VK_DOWN);
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnDown}));
}

TEST_F(UmineditTest, TheListFollowsTheMouseAndARightReleaseTakesNothing) {
  TMInplaceEdit* e = Open();
  e->DropDown();
  TMPopupListbox* list = e->GetPopupList();
  // Moving over an item is enough to select it; no press is needed.
  ListMouse(list, QEvent::MouseMove, 2);
  EXPECT_EQ(list->GetItemIndex(), 2);
  ListMouse(list, QEvent::MouseButtonPress, 1, Qt::RightButton);
  // The right release closes the list and accepts nothing, even though the move had already
  // selected an item.
  ListMouse(list, QEvent::MouseButtonRelease, 1, Qt::RightButton);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_TRUE(log.empty());

  e->DropDown();
  ListMouse(list, QEvent::MouseMove, 0);
  ListMouse(list, QEvent::MouseButtonPress, 0);
  ListMouse(list, QEvent::MouseButtonRelease, 0);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_EQ(log, (Strings{"accept Alfa 0"}));
  EXPECT_TRUE(EditorHasFocus());
}

TEST_F(UmineditTest, APressOnTheArrowOpensTheListAndDraggingIntoItPicks) {
  TMInplaceEdit* e = Open();
  int h = e->GetHeight();
  // The middle of the arrow button, which sits at the editor's right end.
  int bx = e->GetWidth() - e->GetButtonWidth() / 2;
  EXPECT_EQ(e->GetTextRect().Right, e->GetWidth() - grid->GetGridLineSize() - 3 - e->GetButtonWidth());
  // The press alone opens the list; the button is still down, so the same gesture can go on into
  // it.
  Press(e, bx, h / 2);
  EXPECT_TRUE(e->GetDroppedDown());
  EXPECT_TRUE(e->GetPressed());
  // Dragging down into the list hands the mouse to it; the release picks the item there.
  TMPopupListbox* list = e->GetPopupList();
  // Two whole rows, half a row and 2 pixels down lies in the third item, index 2. The point goes
  // through screen coordinates because the events are still sent to the editor, which took the
  // press.
  TPoint itemInEditor =
      e->ScreenToClient(list->ClientToScreen(TPoint(10, list->GetItemHeight() * 2 + list->GetItemHeight() / 2 + 2)));
  // This first move into the list ends the editor's own tracking; the next one, a pixel lower,
  // selects the item.
  Move(e, itemInEditor.X, itemInEditor.Y - 1, Qt::LeftButton);
  EXPECT_FALSE(e->GetTracking());
  Move(e, itemInEditor.X, itemInEditor.Y, Qt::LeftButton);
  EXPECT_EQ(list->GetItemIndex(), 2);
  Release(e, itemInEditor.X, itemInEditor.Y);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_EQ(log, (Strings{"accept Gamma 2"}));

  // A second press on the arrow of an open list closes it without taking.
  log.clear();
  // After a full click the list stays open, so the second click below meets an open list and
  // closes it.
  Press(e, bx, h / 2);
  Release(e, bx, h / 2);
  ASSERT_TRUE(e->GetDroppedDown());
  Press(e, bx, h / 2);
  Release(e, bx, h / 2);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_TRUE(log.empty());
}

TEST_F(UmineditTest, ADoubleClickStepsToTheNextValueOfTheListAndFromTheLastToTheFirst) {
  cells[{1, 0}] = "Beta";
  TMInplaceEdit* e = Open();
  // Steps on from the cell's text and accepts at once, without opening the list: "Beta" at 1 leads
  // to "Gamma" at 2.
  SendMouseStep(e->GetHandle(), QEvent::MouseButtonDblClick, 10, 5, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(log, (Strings{"accept Gamma 2"}));
  // "Gamma" is the last item, so the step goes round to index 0.
  SendMouseStep(e->GetHandle(), QEvent::MouseButtonDblClick, 10, 5, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(log, (Strings{"accept Gamma 2", "accept Alfa 0"}));
  EXPECT_FALSE(e->GetDroppedDown());
}

// ---------------------------------------------------------------- the calendar

TEST_F(UmineditTest, TheCalendarTakesThePresetsAndKeepsTheDateInsideTheLimits) {
  style = mesCalendar;
  struct Case {
    TDateTime date, minDate, maxDate;
    TDateTime shown, shownMin, shownMax;
  };
  const TDateTime d1 = EncodeDate(2024, 3, 1), d10 = EncodeDate(2024, 3, 10), d20 = EncodeDate(2024, 3, 20);
  // A zero date keeps the preset and a zero limit sets no bound. With limits of 10 and 20 March, 1
  // March is raised to the 10th and 2 April is lowered to the 20th.
  const Case cases[] = {
      {0, 0, 0, EncodeDate(2024, 3, 15), 0, 0},  // today when the owner leaves the preset
      {d1, d10, d20, d10, d10, d20},
      {EncodeDate(2024, 4, 2), d10, d20, d20, d10, d20},
      {d1, d20, d10, d10, d10, d10},  // a minimum after the maximum takes the maximum
      {d1, 0, d10, d1, 0, d10},
  };
  TMCalendarData seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    grid->OnPrepareCalendar = [&](TMCustomGrid*, int, int, TMCalendarData& cd) {
      // Copied before anything is changed, so it holds the presets as the owner receives them.
      seen = cd;
      if (c.date != 0) cd.Date = c.date;
      cd.MinDate = c.minDate;
      cd.MaxDate = c.maxDate;
      cd.WeekNumbers = true;
    };
    TMInplaceEdit* e = Open();
    e->DropDown();
    TMPopupCalendar* cal = e->GetPopupCalendar();
    ASSERT_TRUE(e->GetDroppedDown());
    EXPECT_EQ(cal->GetDate(), c.shown);
    EXPECT_EQ(cal->GetMinDate(), c.shownMin);
    EXPECT_EQ(cal->GetMaxDate(), c.shownMax);
    EXPECT_TRUE(cal->GetWeekNumbers());
    // Right edge on the editor's right edge, just below it.
    TPoint p = e->ClientToScreen(TPoint(e->GetWidth(), e->GetHeight()));
    // QRect::right() is the last column inside, left + width - 1, hence the + 1 before comparing
    // with the editor's edge.
    EXPECT_EQ(cal->Widget()->geometry().right() + 1, p.X);
    EXPECT_EQ(cal->Widget()->geometry().top(), p.Y);
    EXPECT_TRUE(EditorHasFocus());
    e->CloseUp(false);
  }
  // These values come from the last opening. Week numbers are off and the limits zero although
  // each earlier case changed them, so the presets are made anew each time.
  EXPECT_EQ(seen.FirstDayOfWeek, 7);
  EXPECT_EQ(seen.Date, EncodeDate(2024, 3, 15));
  EXPECT_EQ(seen.MinDate, 0);
  EXPECT_EQ(seen.MaxDate, 0);
  EXPECT_TRUE(seen.ShowTodayCircle);
  EXPECT_FALSE(seen.ShowToday);
  EXPECT_FALSE(seen.WeekNumbers);
  EXPECT_TRUE(log.empty());
}

TEST_F(UmineditTest, TheCalendarSelectionFollowsTheMouseAndTheReleaseOnTheHoveredDayPicks) {
  style = mesCalendar;
  grid->OnPrepareCalendar = [](TMCustomGrid*, int, int, TMCalendarData& cd) {
    cd.MaxDate = EncodeDate(2024, 3, 25);
  };
  TMInplaceEdit* e = Open();
  e->DropDown();
  TMPopupCalendar* cal = e->GetPopupCalendar();
  // The third argument says what kind of spot is wanted: 2 April is looked for among the days of
  // the next month that show beside March.
  auto pNext = PointOfDay(cal, EncodeDate(2024, 4, 2), chtDateNext);
  auto p20 = PointOfDay(cal, EncodeDate(2024, 3, 20), chtDate);
  auto p28 = PointOfDay(cal, EncodeDate(2024, 3, 28), chtDate);
  // Checked before use, as a day that was not found would leave nothing to dereference.
  ASSERT_TRUE(pNext && p20 && p28);

  // A greyed day of the next month stands for the last day of the month shown, within the limit.
  Move(cal, pNext->X, pNext->Y);
  // March ends on the 31st, but the maximum of the 25th is lower and wins.
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 25));
  EXPECT_FALSE(cal->GetPicked());
  Release(cal, pNext->X, pNext->Y);
  EXPECT_TRUE(e->GetDroppedDown()) << "a release there leaves it open";
  Move(cal, p28->X, p28->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 25));
  Release(cal, p28->X, p28->Y);
  EXPECT_TRUE(e->GetDroppedDown()) << "beyond the maximum";

  Move(cal, p20->X, p20->Y);
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 3, 20));
  // Here the hovered day is itself the selected date, which is what lets the release take it.
  EXPECT_TRUE(cal->GetPicked());
  Release(cal, p20->X, p20->Y);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_EQ(log, (Strings{"date 2024-03-20"}));
  EXPECT_EQ(grid->CurrentEditorText(1, 0), "2024-03-20");

  // A right release closes without taking; so does a release off the calendar.
  log.clear();
  e->DropDown();
  Move(cal, p20->X, p20->Y);
  Release(cal, p20->X, p20->Y, Qt::RightButton);
  EXPECT_FALSE(e->GetDroppedDown());
  e->DropDown();
  // Both coordinates are negative, so the release falls outside the calendar.
  Release(cal, -5, -5);
  EXPECT_FALSE(e->GetDroppedDown());
  EXPECT_TRUE(log.empty());

  // Keys act in the open calendar, which opens on today again; Enter takes its date.
  Key(VK_DOWN, {ssAlt});
  // One day back from the 15th, the date of the test clock, gives the 14th. The 20th accepted
  // earlier does not decide where the calendar opens.
  Key(VK_LEFT);
  Key(VK_RETURN);
  EXPECT_EQ(log, (Strings{"date 2024-03-14"}));
}

TEST_F(UmineditTest, BoldDaysComeFromTheGridAndDatesOutsideTheLimitsRaise) {
  style = mesCalendar;
  std::vector<std::string> asked;
  grid->OnGetBoldDays = [&](TMCustomGrid*, int c, int r, int year, int month, TVelSetOfIntegers* days) {
    asked.push_back(std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(year) + "-" +
                    std::to_string(month));
    days->Add(1);
    // In December this adds day 12. In January it is day 1 again, so only two different days
    // remain.
    days->Add(month);
    days->Add(31);
  };
  grid->OnPrepareCalendar = [](TMCustomGrid*, int, int, TMCalendarData& cd) {
    cd.Date = EncodeDate(2024, 12, 5);
    cd.MinDate = EncodeDate(2024, 12, 2);
    cd.MaxDate = EncodeDate(2024, 12, 20);
  };
  // Opened on row 2, so that the "1,2" looked for in the log proves the cell's own column and row
  // reach the handler.
  TMInplaceEdit* e = Open(2);
  e->DropDown();
  TMPopupCalendar* cal = e->GetPopupCalendar();
  // Day n is bit n - 1, so days 1, 12 and 31 set bits 0, 11 and 30.
  EXPECT_EQ(cal->BoldDaysOf(2024, 12), (1u << 0) | (1u << 11) | (1u << 30));
  EXPECT_EQ(cal->BoldDaysOf(2025, 1), (1u << 0) | (1u << 30));
  EXPECT_NE(std::find(asked.begin(), asked.end(), "1,2 2025-1"), asked.end());

  try {
    cal->SetDate(EncodeDate(2024, 12, 21));
    // Reached only when SetDate lets a date past the maximum through without raising.
    ADD_FAILURE() << "no error";
  } catch (const EMCtrlsError& err) {
    EXPECT_EQ(err.Code, 502);
    // The error for a date above the maximum carries that limit as text, not the refused date.
    EXPECT_EQ(err.Text, TdtTools::ToString(EncodeDate(2024, 12, 20), 1));
  }
  try {
    cal->SetDate(EncodeDate(2024, 12, 1));
    ADD_FAILURE() << "no error";
  } catch (const EMCtrlsError& err) {
    EXPECT_EQ(err.Code, 501);
  }
  // Both refused calls must leave the date as it was.
  EXPECT_EQ(cal->GetDate(), EncodeDate(2024, 12, 5));
}

// ---------------------------------------------------------------- buttons and check boxes

TEST_F(UmineditTest, SpaceTogglesACheckBoxOnceAndTypesNoBlank) {
  style = mesRightCheck;
  cells[{1, 0}] = "opis";
  TMInplaceEdit* e = Open();
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(e->GetEditStyle(), mesRightCheck);
  // The text is locked but the box still works: Space toggles it and "opis" stays unchanged.
  EXPECT_TRUE(e->GetReadOnly());
  EXPECT_EQ(e->GetTextRect().Right, e->GetWidth() - grid->GetGridLineSize() - 3 - e->GetButtonWidth());
  Key(VK_SPACE);
  EXPECT_EQ(log, (Strings{"button 1"}));
  EXPECT_TRUE(e->GetChecked());
  EXPECT_EQ(grid->CurrentEditorText(1, 0), "opis");
  // Ctrl+Enter toggles as well and leaves the editor open.
  Key(VK_RETURN, {ssCtrl});
  EXPECT_EQ(log, (Strings{"button 1", "button 0"}));
  EXPECT_FALSE(e->GetChecked());
  EXPECT_TRUE(grid->GetEditorMode());

  // A click on the box toggles it; a disabled box ignores keys and clicks.
  int bx = e->GetWidth() - grid->GetGridLineSize() - e->GetButtonWidth() / 2;
  Press(e, bx, 4);
  Release(e, bx, 4);
  EXPECT_TRUE(e->GetChecked());
  checkEnabled = false;
  // The enabled state comes from the owner's handler, so the editor has to refresh before the
  // change shows in it.
  grid->UpdateEditorContents();
  EXPECT_FALSE(e->GetAllowEdit());
  log.clear();
  Key(VK_SPACE);
  Press(e, bx, 4);
  Release(e, bx, 4);
  EXPECT_TRUE(log.empty());
  // Still checked from the click made while the box was enabled.
  EXPECT_TRUE(e->GetChecked());
}

TEST_F(UmineditTest, ALeftCheckBoxTakesTheLeftEdge) {
  style = mesLeftCheck;
  TMInplaceEdit* e = Open();
  // The button stands on the left here, so the text begins 3 pixels after it.
  EXPECT_EQ(e->GetTextRect().Left, 3 + e->GetButtonWidth());
  Press(e, 4, 4);
  EXPECT_TRUE(e->GetPressed());
  Release(e, 4, 4);
  EXPECT_FALSE(e->GetPressed());
  EXPECT_EQ(log, (Strings{"button 1"}));
}

TEST_F(UmineditTest, TheEllipsisButtonClicksAndMayEndTheEdit) {
  style = mesButton;
  TMInplaceEdit* e = Open();
  int bx = e->GetWidth() - e->GetButtonWidth() / 2 - 2;
  Press(e, bx, 4);
  EXPECT_TRUE(e->GetPressed());
  // Leaving the button with the mouse held lifts it, and the release outside then clicks nothing.
  Move(e, 2, 4, Qt::LeftButton);
  EXPECT_FALSE(e->GetPressed()) << "dragged off the button";
  Release(e, 2, 4);
  EXPECT_TRUE(log.empty());
  Press(e, bx, 4);
  Release(e, bx, 4);
  // A plain button has no check state and no halves, so the flag arrives as false.
  EXPECT_EQ(log, (Strings{"button 0"}));
  EXPECT_TRUE(grid->GetEditorMode());
  EXPECT_TRUE(navs.empty());

  // The handler now returns true, which asks for the edit to end; the grid reports that as
  // mgnAcceptEdit. Alt+Enter stands for a click on the button.
  buttonEnds = true;
  log.clear();
  Key(VK_RETURN, {ssAlt});
  EXPECT_EQ(log, (Strings{"button 0"}));
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnAcceptEdit}));
}

TEST_F(UmineditTest, UpDownButtonsTellWhichHalfWasPressed) {
  style = mesUpDown;
  TMInplaceEdit* e = Open();
  // For these buttons the flag names the half: 0 for up, 1 for down. The keys report it just as
  // the mouse does below.
  Key(VK_UP, {ssCtrl});
  Key(VK_DOWN, {ssAlt});
  EXPECT_EQ(log, (Strings{"button 0", "button 1"}));
  log.clear();
  int bx = e->GetWidth() - e->GetButtonWidth() / 2 - 2;
  int h = e->GetHeight();
  Press(e, bx, 2);
  EXPECT_FALSE(e->GetLowerHalf());
  Release(e, bx, 2);
  // Three pixels above the bottom edge, so well inside the lower half.
  Press(e, bx, h - 3);
  EXPECT_TRUE(e->GetLowerHalf());
  Release(e, bx, h - 3);
  EXPECT_EQ(log, (Strings{"button 0", "button 1"}));
  EXPECT_TRUE(navs.empty());
}

// ---------------------------------------------------------------- moving between cells

TEST_F(UmineditTest, CtrlLeftMovesFromTheMiddleLeftOnlyFromTheStart) {
  style = mesEdit;
  cells[{1, 0}] = "abcd";
  TMInplaceEdit* e = Open();
  // In the middle of "abcd", where a plain Left only moves the caret, from 2 to 1.
  e->SetSelStart(2);
  Key(VK_LEFT);
  EXPECT_TRUE(navs.empty());
  EXPECT_EQ(e->GetSelStart(), 1);
  // With Ctrl the cell is left at once, although the caret is not at the start.
  Key(VK_LEFT, {ssCtrl});
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnLeft}));
  EXPECT_EQ(grid->GetSelCol(), 0);

  navs.clear();
  grid->SetSelCol(1);
  grid->SetEditorMode(true);
  // The pointer from the first opening is used again, so the test relies on the grid keeping the
  // same editor object.
  e->SetSelStart(0);
  Key(VK_LEFT);
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnLeft}));
  navs.clear();
  grid->SetSelCol(1);
  grid->SetEditorMode(true);
  // Position 4 is past the last letter of "abcd", so Right has nowhere to go within the text and
  // moves to the next cell.
  e->SetSelStart(4);
  Key(VK_RIGHT);
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnRight}));
}

// ---------------------------------------------------------------- rows of several lines

TEST_F(UmineditTest, InARowOfThreeLinesTheEditorEditsOnlyItsLineAndPaintsTheOthers) {
  style = mesDrop;
  grid->SetLinesPerRow(3);
  // Lines count from 0, so the editor gets the middle one, with one line above and one below it.
  grid->OnGetEditedLine = [](TMCustomGrid*, int, int, int& line) { line = 1; };
  grid->OnGetColors = [](TMCustomGrid* g, int, int, TColor& bg, TColor&, bool) {
    // Only the last line is coloured, so a yellow pixel in the picture proves that line was
    // painted with the owner's answer.
    if (g->CurrentLine == 2) bg = clYellow;
  };
  TMInplaceEdit* e = Open();
  ASSERT_TRUE(grid->GetEditorMode());
  int top, bottom;
  e->GetBand(top, bottom);
  EXPECT_EQ(top, grid->LineHeights[0]);
  EXPECT_EQ(bottom, grid->LineHeights[0] + grid->LineHeights[1]);
  EXPECT_EQ(e->GetTextRect().Top, 1 + top);
  EXPECT_EQ(e->GetTextRect().Bottom, bottom);
  // Line 2 is painted with the owner's colour.
  QImage img = Grab(form.get());
  TPoint p = e->ClientToParent(TPoint(10, bottom + grid->LineHeights[2] / 2), form.get());
  EXPECT_EQ(QColor(img.pixel(p.X, p.Y)), QColor(Qt::yellow));
  // A press beside the band does not open the list, a press on the arrow in the band does.
  int bx = e->GetWidth() - e->GetButtonWidth() / 2 - 2;
  Press(e, bx, bottom + 2);
  Release(e, bx, bottom + 2);
  EXPECT_FALSE(e->GetDroppedDown());
  Press(e, bx, top + 2);
  Release(e, bx, top + 2);
  EXPECT_TRUE(e->GetDroppedDown());
}

}  // namespace
