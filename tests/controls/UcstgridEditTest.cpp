// Grid cell editing: the edit style by mode and read-only, when the editor
// opens, and how every result reaches the owner (OnAcceptText,
// OnAcceptDateTime, OnButtonClick, OnAfterEdit), driven on a real window.
#include "controls/Ucstgrid.h"

#include "controls/Uminedit.h"
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/MouseSteps.h"
#include "vcl/ui/Forms.h"

#include <QApplication>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

using Strings = std::vector<std::string>;

// A grid of 3 columns and 5 rows whose cells live in a map; column 0 is
// text, column 1 a drop-down list, column 2 the style the test sets.
class UcstgridEditTest : public FormularzTest {
protected:
  // Sets up the grid and its handlers but does not show the form, so a test can still change the
  // mode, read-only state or column 2 style before calling ShowAndFocus.
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 400, 300);
    grid = DodajSiatke<TMCustomGrid>(0, 0, 300, 200, 3, 5, 90);
    for (int r = 0; r < 5; ++r) {
      cells[{0, r}] = "tekst " + std::to_string(r);
      cells[{1, r}] = "Beta";
      cells[{2, r}] = "";
    }
    // The grid reads its text from the map, so a value stored by OnAcceptText is what the next
    // comparison with the cell sees.
    grid->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { t = cells[{c, r}]; };
    grid->OnGetEditStyle = [this](TMCustomGrid*, int c, int, TMEditStyle& s, bool& allow) {
      s = c == 0 ? mesEdit : c == 1 ? mesDrop : style2;
      allow = true;
    };
    grid->OnGetDropList = [](TMCustomGrid*, int, int, TStrings* items, int&) {
      for (const char* s : {"Alfa", "Beta", "Gamma"}) items->Add(s);
    };
    // A cell missing from the map is created as false, so check boxes start out unchecked.
    grid->OnGetCheckState = [this](TMCustomGrid*, int c, int r, bool& checked, bool& enabled) {
      checked = checks[{c, r}];
      enabled = checkEnabled;
    };
    // Logs column, row, text and list index, as in "accept 1,0 Beta 1". An index of -1 means the
    // text was typed and not chosen from a list.
    grid->OnAcceptText = [this](TMCustomGrid*, int c, int r, const AnsiString v, int idx) {
      log.push_back("accept " + std::to_string(c) + "," + std::to_string(r) + " " + v + " " + std::to_string(idx));
      cells[{c, r}] = v;
    };
    grid->OnAcceptDateTime = [this](TMCustomGrid*, int c, int r, TDateTime) {
      log.push_back("date " + std::to_string(c) + "," + std::to_string(r));
    };
    // For a check box, down is the new state and must be stored, or the next toggle would report
    // the same state again. For other button styles it is only logged.
    grid->OnButtonClick = [this](TMCustomGrid*, int c, int r, bool& down) {
      log.push_back("button " + std::to_string(c) + "," + std::to_string(r) + " " + (down ? "1" : "0"));
      if (IsCheck()) checks[{c, r}] = down;
    };
    grid->OnAfterEdit = [this](TObject*) { log.push_back("after"); };
    grid->OnNavigation = [this](TMCustomGrid*, TMGridNavigation nav, int&, int&, int&, int&, bool&, bool&) {
      navs.push_back(nav);
    };
  }
  bool IsCheck() const { return style2 == mesRightCheck || style2 == mesLeftCheck; }
  // Clears both records at the end, so events raised by showing and focusing do not count in a
  // test's expectations.
  void ShowAndFocus() {
    form->Show();
    grid->SetFocus();
    Application->ProcessMessages();
    log.clear();
    navs.clear();
  }
  // Null when no editor exists yet or when it is of another class, which is why the first test
  // asserts on it.
  TMInplaceEdit* Editor() { return dynamic_cast<TMInplaceEdit*>(grid->GetInplaceEditor()); }
  // A point inside the right check box of a cell.
  TPoint RightCheckPoint(int c, int r) {
    TRect rc = grid->CellRect(c, r);
    return TPoint(rc.Right - grid->GetGridLineSize() - 4, (rc.Top + rc.Bottom) / 2);
  }

  TMCustomGrid* grid = nullptr;
  std::map<std::pair<int, int>, std::string> cells;
  std::map<std::pair<int, int>, bool> checks;
  bool checkEnabled = true;
  // The style reported for column 2. The handlers read it on each call, so a test can change it at
  // any time.
  TMEditStyle style2 = mesEdit;
  Strings log;
  std::vector<TMGridNavigation> navs;
};

TEST_F(UcstgridEditTest, TheGridMakesTheLibrarysEditorAndClosingItUnchangedFiresNothing) {
  ShowAndFocus();
  PressKey(grid, VK_RETURN);
  ASSERT_TRUE(grid->GetEditorMode());
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->GetEditStyle(), mesEdit);
  EXPECT_EQ(grid->CurrentEditorText(0, 0), "tekst 0");
  // The text still equals the cell's, so neither OnAcceptText nor OnAfterEdit may fire.
  grid->HideEditorNoMove();
  EXPECT_FALSE(grid->GetEditorMode());
  EXPECT_TRUE(log.empty());

  // Typed text is accepted with SelIdx -1, then OnAfterEdit; the editor reports each change.
  int changes = 0;
  grid->OnEditorChange = [&](TObject*) { ++changes; };
  // Typing into the closed cell opens the editor by itself and replaces the old text: the result
  // is "ab", not "tekst 0ab".
  TypeText(grid, "ab");
  EXPECT_EQ(grid->CurrentEditorText(0, 0), "ab");
  EXPECT_GE(changes, 2);
  // A column or row outside the grid gives an empty text.
  EXPECT_EQ(grid->CurrentEditorText(7, 0), "");
  EXPECT_EQ(grid->CurrentEditorText(0, -1), "");
  grid->HideEditorNoMove();
  EXPECT_EQ(log, (Strings{"accept 0,0 ab -1", "after"}));
  EXPECT_EQ((cells[{0, 0}]), "ab");
}

TEST_F(UcstgridEditTest, ADropDownChoiceFiresWithItsIndexEvenWhenUnchanged) {
  ShowAndFocus();
  grid->SetSelCol(1);
  PressKey(grid, VK_RETURN);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_FALSE(grid->GetExtendedEdition());
  // Alt+Down opens the list; the extended edition flag is set only while it is open.
  PressKey(grid, VK_DOWN, {ssAlt});
  EXPECT_TRUE(grid->GetExtendedEdition());
  EXPECT_EQ(Editor()->GetPopupList()->GetItemIndex(), 1);
  // Picking from the list counts as a choice even if the value is the same. Only the list closes
  // here; the editor stays open.
  PressKey(grid, VK_RETURN);  // takes "Beta", the value the cell has
  EXPECT_FALSE(grid->GetExtendedEdition());
  EXPECT_EQ(log, (Strings{"accept 1,0 Beta 1", "after"}));
  EXPECT_TRUE(grid->GetEditorMode());
  // Closing the editor afterwards finds the text unchanged.
  log.clear();
  grid->HideEditorNoMove();
  EXPECT_TRUE(log.empty());

  // A choice arriving while another is being accepted is ignored.
  grid->OnAcceptText = [this](TMCustomGrid* g, int, int, const AnsiString v, int idx) {
    // This handler calls DropSelect again from inside the acceptance. Without a guard in the grid
    // it would call itself without end; with it, only the outer "Gamma" is logged.
    log.push_back("accept " + v + " " + std::to_string(idx));
    g->DropSelect(0, "Alfa");
  };
  grid->DropSelect(2, "Gamma");
  EXPECT_EQ(log, (Strings{"accept Gamma 2", "after"}));
  // Nothing outside a drop-down cell or with no item.
  log.clear();
  grid->DropSelect(-1, "x");
  grid->SetSelCol(0);
  grid->DropSelect(1, "Beta");
  EXPECT_TRUE(log.empty());
}

TEST_F(UcstgridEditTest, AnExceptionInOnAcceptTextRestoresTheOldValueAndReachesTheCallerOnce) {
  int raised = 0;
  grid->OnAcceptText = [&](TMCustomGrid*, int, int, const AnsiString, int) {
    ++raised;
    throw Exception("Zła wartość");
  };
  ShowAndFocus();
  TypeText(grid, "zz");
  ASSERT_EQ(grid->CurrentEditorText(0, 0), "zz");
  int caught = 0;
  try {
    // Closing the editor hands over "zz" and the handler throws. The exception must pass through
    // this call to the caller, and the empty TakeExceptions below shows that it is not reported a
    // second time on another path.
    grid->HideEditorNoMove();
  } catch (const Exception& e) {
    ++caught;
    EXPECT_EQ(std::string(e.what()), "Zła wartość");
  }
  EXPECT_EQ(caught, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_FALSE(grid->GetEditorMode());
  EXPECT_EQ(grid->CurrentEditorText(0, 0), "tekst 0");
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnNone})) << "the grid re-showed the cell in place";
  // The handler throws before storing anything, so the map keeps the old text.
  EXPECT_EQ((cells[{0, 0}]), "tekst 0");

  // The guard is released: the next edit reaches the owner again.
  grid->OnAcceptText = [this](TMCustomGrid*, int, int, const AnsiString v, int) { log.push_back(v); };
  TypeText(grid, "ok");
  grid->HideEditorNoMove();
  EXPECT_EQ(log, (Strings{"ok", "after"}));
}

TEST_F(UcstgridEditTest, EditStylesFollowModeAndReadOnly) {
  struct Case {
    TMGridMode mode;
    bool readOnly;
    TMEditStyle given;
    TMEditStyle style;
    bool allow;
  };
  // Read-only turns editable styles into plain text without editing but leaves a check box its
  // style and permission. Static mode refuses editing throughout and keeps only the check box
  // style.
  const Case cases[] = {
      {mgmNormal, false, mesCalendar, mesCalendar, true}, {mgmNormal, true, mesCalendar, mesEdit, false},
      {mgmNormal, true, mesDrop, mesEdit, false},         {mgmNormal, true, mesRightCheck, mesRightCheck, true},
      {mgmStatic, false, mesDrop, mesStatic, false},      {mgmStatic, false, mesRightCheck, mesRightCheck, false},
      {mgmStatic, false, mesEdit, mesStatic, false},      {mgmPreferEdit, false, mesStatic, mesStatic, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.readOnly) + " " + std::to_string(c.given));
    grid->SetMode(c.mode);
    grid->SetReadOnly(c.readOnly);
    style2 = c.given;
    TMEditStyle s = mesEdit;
    bool allow = true;
    // Asks about column 2 because only that column takes its style from style2.
    grid->GetEditStyle(2, 1, s, allow);
    EXPECT_EQ(s, c.style);
    EXPECT_EQ(allow, c.allow);
  }
  TMEditStyle s = mesEdit;
  bool allow = true;
  // The columns are 0 to 2, so 3 is the first one outside.
  grid->GetEditStyle(3, 0, s, allow);
  EXPECT_EQ(s, mesStatic) << "outside the columns";
}

TEST_F(UcstgridEditTest, ReadOnlyTurnsACalendarCellIntoReadOnlyTextAndDisablesCheckBoxes) {
  style2 = mesCalendar;
  cells[{2, 0}] = "2024-03-15";
  grid->SetReadOnly(true);
  ShowAndFocus();
  grid->SetSelCol(2);
  PressKey(grid, VK_RETURN);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(Editor()->GetEditStyle(), mesEdit);
  EXPECT_FALSE(Editor()->GetAllowEdit());
  EXPECT_TRUE(Editor()->GetReadOnly());
  EXPECT_EQ(Editor()->GetActivePopup(), nullptr);
  // Neither the typed letter nor Alt+Down may get through: the text stays as it was and no
  // calendar opens.
  TypeText(grid, "x");
  PressKey(grid, VK_DOWN, {ssAlt});
  EXPECT_FALSE(grid->GetExtendedEdition());
  EXPECT_EQ(grid->CurrentEditorText(2, 0), "2024-03-15");
  grid->HideEditorNoMove();
  EXPECT_TRUE(log.empty());

  // Check boxes keep their style but are disabled and grayed.
  style2 = mesRightCheck;
  // The flags start out opposite to what is expected, so the grid has to set them itself.
  // checkEnabled is still true, so it is the read-only state that disables the box.
  bool checked = true, enabled = true, grayed = false;
  grid->GetCheckState(2, 0, checked, enabled, grayed);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(grayed);
  // A handler of the extended event cannot enable it either.
  grid->OnGetCheckStateEx = [](TMCustomGrid*, int, int, bool&, bool& en, bool& gr) {
    en = true;
    gr = false;
  };
  grid->GetCheckState(2, 0, checked, enabled, grayed);
  EXPECT_FALSE(enabled);
  EXPECT_FALSE(grayed);
}

TEST_F(UcstgridEditTest, InStaticModeARightCheckBoxTogglesWithSpaceOrAClickWhenEnabled) {
  grid->SetMode(mgmStatic);
  style2 = mesRightCheck;
  ShowAndFocus();
  grid->SetSelCol(2);
  grid->SetSelRow(1);
  // A direct request for the editor is ignored too. Checks still work in this mode because they
  // toggle without an editor.
  grid->SetEditorMode(true);
  EXPECT_FALSE(grid->GetEditorMode()) << "no editor in the static mode";
  log.clear();
  PressKey(grid, VK_SPACE);
  EXPECT_EQ(log, (Strings{"button 2,1 1", "after"}));
  EXPECT_TRUE((checks[{2, 1}]));
  log.clear();
  // Space has left the box checked, so the click reports 0 and unchecks it.
  TPoint p = RightCheckPoint(2, 1);
  PressAt(grid, p.X, p.Y);
  ReleaseAt(grid, p.X, p.Y);
  EXPECT_EQ(log, (Strings{"button 2,1 0", "after"}));
  EXPECT_FALSE((checks[{2, 1}]));
  EXPECT_FALSE(grid->GetEditorMode());

  // Disabled: neither key nor click toggles.
  checkEnabled = false;
  log.clear();
  PressKey(grid, VK_SPACE);
  PressAt(grid, p.X, p.Y);
  ReleaseAt(grid, p.X, p.Y);
  EXPECT_TRUE(log.empty());
}

TEST_F(UcstgridEditTest, EditButtonClickAnswersForButtonsOnlyAndDiscardNeedsAnOpenEditor) {
  ShowAndFocus();
  EXPECT_FALSE(grid->EditButtonClick(0, true));
  EXPECT_TRUE(log.empty()) << "a plain text cell fires nothing";

  style2 = mesButton;
  // Records the incoming state, then sets down to true to see which button styles pass the
  // handler's answer back.
  grid->OnButtonClick = [this](TMCustomGrid*, int, int, bool& down) {
    log.push_back(down ? "down" : "up");
    down = true;
  };
  // The plain button hands the handler false although true was passed, hence "up", and returns
  // what the handler left. The up-down style hands over the true, hence "down", and returns false
  // whatever the handler says.
  EXPECT_TRUE(grid->EditButtonClick(2, true)) << "the handler ends the edit";
  style2 = mesUpDown;
  EXPECT_FALSE(grid->EditButtonClick(2, true));
  EXPECT_EQ(log, (Strings{"up", "after", "down", "after"}));

  // With no editor open there is nothing to discard, so no navigation is reported.
  grid->DiscardEditor();
  EXPECT_TRUE(navs.empty());
  PressKey(grid, VK_RETURN);
  TypeText(grid, "q");
  // Drops the typed "q" without calling OnAcceptText, so the cell keeps its text.
  grid->DiscardEditor();
  EXPECT_EQ(navs, (std::vector<TMGridNavigation>{mgnDiscardEdit}));
  EXPECT_FALSE(grid->GetEditorMode());
  EXPECT_EQ((cells[{0, 0}]), "tekst 0");
}

TEST_F(UcstgridEditTest, ACalendarDateIsHandedOverWithoutComparison) {
  style2 = mesCalendar;
  ShowAndFocus();
  // The selection is still in column 0, a text column, so the date is ignored.
  grid->DateTimeSelect(45000);
  EXPECT_TRUE(log.empty()) << "not a calendar cell";
  grid->SetSelCol(2);
  grid->DateTimeSelect(45000);
  // The same date again is reported again, unlike typed text, which is compared with the cell
  // first.
  grid->DateTimeSelect(45000);
  EXPECT_EQ(log, (Strings{"date 2,0", "after", "date 2,0", "after"}));
}

}  // namespace
