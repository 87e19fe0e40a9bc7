// The grid engine: counts and the current cell, the multi-row selection and
// its anchor, update batching, the header binding, and every key, click and
// move as a navigation request, driven on a real window.
#include "controls/Ucstgrid.h"

#include "controls/Umheader.h"
#include "qx7tools/Velcont.h"
#include "tests/support/FormularzTest.h"
#include "tests/support/KlawiszNumeryczny.h"
#include "tests/vcl_ui/MouseSteps.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The table is indexed by the enumerator's value, so its order has to follow TMGridNavigation
// exactly; an enumerator added there needs its name at the same position here, or every later name
// shifts by one.
const char* NavName(TMGridNavigation n) {
  static const char* names[] = {"None",       "Enter",       "Click",      "DblClick",    "Return",     "Tab",
                                "ShiftTab",   "Left",        "Right",      "Up",          "Down",       "PageLeft",
                                "PageRight",  "PageUp",      "PageDown",   "ScrollLeft",  "ScrollRight", "ScrollUp",
                                "ScrollDown", "ScrollHome",  "ScrollEnd",  "ScrollTop",   "ScrollBottom", "Home",
                                "End",        "FirstRow",    "LastRow",    "FirstCell",   "LastCell",   "AcceptEdit",
                                "DiscardEdit"};
  return names[n];
}

// A form with an edit, the grid (5 columns of 64 pixels, 20 rows) and another edit, in that tab order.
class UcstgridTest : public FormularzTest {
protected:
  // Builds the form in tab order, because TabLeavesAGridThatIsATabStop depends on before, grid,
  // after. Five columns of 64 make 320 pixels in a grid 300 wide, so the view can scroll sideways
  // by exactly one column; several tests count on that.
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 500, 400);
    before = Dodaj<TEdit>(0, 0, 100, 21);
    grid = DodajSiatke<TMCustomGrid>(0, 30, 300, 200, 5, 20, 64);
    after = Dodaj<TEdit>(0, 250, 100, 21);
    // The recorder leaves its reference arguments alone, Handled included, so the grid's default
    // movement still follows. The cell it notes is the one passed in, before the default movement:
    // Right from 0,5 is recorded as "Right 0,5".
    grid->OnNavigation = [this](TMCustomGrid*, TMGridNavigation Nav, int& ACol, int& ARow, int&, int&, bool&,
                                bool&) {
      navs.push_back(std::string(NavName(Nav)) + " " + std::to_string(ACol) + "," + std::to_string(ARow));
    };
    grid->OnSelectCell = [this](TObject*) { ++selectEvents; };
    // Only keys the grid does not use itself arrive here, so a key that became a navigation leaves
    // keysSeen empty. The key tests read navs and keysSeen as a pair: one or the other gets an
    // entry.
    grid->OnKeyDown = [this](TObject*, WORD& Key, TShiftState) { keysSeen.push_back(Key); };
  }
  // Column col holds check boxes of the given style, the other columns the style
  // rest; a click sets the row's entry of checks, enabled holds for them all.
  void CheckBoxes(int col, TMEditStyle style, TMEditStyle rest) {
    // The column and styles are captured by value because the handler outlives this call; the
    // check states are reached through this, so a test can change checks or enabled later and the
    // grid sees it at its next question.
    grid->OnGetEditStyle = [col, style, rest](TMCustomGrid*, int c, int, TMEditStyle& s, bool& allow) {
      s = c == col ? style : rest;
      allow = true;
    };
    grid->OnGetCheckState = [this](TMCustomGrid*, int, int r, bool& checked, bool& en) {
      // Reading a row that has no entry yet inserts false, so every box starts unchecked without
      // any preparation.
      checked = checks[r];
      en = enabled;
    };
    grid->OnButtonClick = [this](TMCustomGrid*, int, int r, bool& down) { checks[r] = down; };
  }
  std::map<int, bool> checks;
  bool enabled = true;
  // Taking the focus is itself reported as navigation, first Enter and then None from the message
  // loop. The records are therefore cleared only after ProcessMessages, so that a test starts with
  // empty lists.
  void ShowAndFocus() {
    form->Show();
    grid->SetFocus();
    Application->ProcessMessages();
    navs.clear();
    selectEvents = 0;
    keysSeen.clear();
  }
  void Key(WORD key, TShiftState shift = TShiftState()) { PressKey(grid, key, shift); }
  // Reads the selection through the indexed getter in the order the grid gives it. Outside the
  // multi-row style the same calls yield one entry, the current row, so the helper works in every
  // style.
  std::vector<int> Selected() {
    std::vector<int> rows;
    for (int i = 0; i < grid->GetMultiSelectedRowCount(); ++i) rows.push_back(grid->GetMultiSelectedRows(i));
    return rows;
  }
  std::pair<int, int> Cell() { return {grid->GetSelCol(), grid->GetSelRow()}; }
  // The middle of a cell's text, in the grid's client coordinates.
  TPoint Middle(int c, int r) {
    // The rectangle includes the grid lines on its last pixel column and row, where a click does
    // nothing; the middle keeps clear of both.
    TRect rc = grid->CellRect(c, r);
    return TPoint((rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2);
  }
  void Press(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    SendMouseStep(grid, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, mods);
  }
  void Release(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The last two button arguments differ on a release: the left button is the one that changed,
    // but no button is held any more. A press passes the left button for both.
    SendMouseStep(grid, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, mods);
  }
  void ClickCell(int c, int r, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    TPoint p = Middle(c, r);
    Press(p.X, p.Y, mods);
    Release(p.X, p.Y, mods);
  }

  TEdit* before = nullptr;
  TMCustomGrid* grid = nullptr;
  TEdit* after = nullptr;
  std::vector<std::string> navs;
  int selectEvents = 0;
  std::vector<WORD> keysSeen;
};

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// ---------------------------------------------------------------- counts and the current cell

TEST_F(UcstgridTest, NewGridIsEmptyWithOnePhantomCellAndTheBaseSettings) {
  // The form is the owner and frees the grid, so the test does not delete it. This one is built
  // without the fixture's columns, rows and handlers, to show the bare defaults.
  auto* g = new TMCustomGrid(form.get());
  EXPECT_EQ(g->GetCols(), 0);
  EXPECT_EQ(g->GetRows(), 0);
  // GetCols and GetRows give the real counts, while GetColCount and GetRowCount never report less
  // than one. On an empty grid they differ, 0 against 1, so code that needs to know whether there
  // is data must use the former.
  EXPECT_EQ(g->GetColCount(), 1);
  EXPECT_EQ(g->GetRowCount(), 1);
  EXPECT_EQ(g->GetSelCol(), -1);
  EXPECT_EQ(g->GetSelRow(), -1);
  EXPECT_EQ(g->GetMode(), mgmNormal);
  EXPECT_EQ(g->GetStyle(), mgsCellSelect);
  EXPECT_EQ(g->GetOptions(), (TGridOptions{goEditing, goTabs}));
  EXPECT_EQ(g->GetGridLineWidth(), 0);
  EXPECT_EQ(g->GetBorderStyle(), bsNone);
  EXPECT_TRUE(g->GetTabStop());
  EXPECT_EQ(g->GetWidth(), 128);
  EXPECT_EQ(g->GetHeight(), 128);
  EXPECT_EQ(g->GetMRAnchor(), -1);
  EXPECT_EQ(g->GetMultiSelectedRowCount(), 0);
  EXPECT_EQ(g->GetMultiSelectedRows(0), -1);
  // One line of "Wg" plus 3, plus the horizontal line.
  TCanvas c;
  c.SetFont(g->GetFont());
  EXPECT_EQ(g->GetRowHeight(), c.TextHeight("Wg") + 3 + 1);
  // The mode drives the goEditing option: the static mode takes it out and a mode that edits puts
  // it back, without SetOptions being called.
  g->SetMode(mgmStatic);
  EXPECT_FALSE(g->GetOptions().Contains(goEditing));
  g->SetMode(mgmPreferEdit);
  EXPECT_TRUE(g->GetOptions().Contains(goEditing));
}

// Covers each way to be empty, since one missing dimension is enough. The selected column or row
// is -1 only in the missing dimension: 5x0 gives column 0 and row -1. OnNavigation still runs, but
// its answer is ignored.
TEST_F(UcstgridTest, EmptyGridEndsEveryNavigationAfterOnNavigation) {
  for (auto [cols, rows] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{0, 20}}) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    grid->SetCols(cols);
    grid->SetRows(rows);
    EXPECT_EQ(grid->GetSelCol(), cols ? 0 : -1);
    EXPECT_EQ(grid->GetSelRow(), rows ? 0 : -1);
    ShowAndFocus();
    // The handler asks for another cell: nothing moves all the same.
    grid->OnNavigation = [this](TMCustomGrid*, TMGridNavigation Nav, int&, int& ARow, int&, int&, bool&, bool&) {
      navs.push_back(NavName(Nav));
      ARow = 3;
    };
    grid->Navigate(mgnLastCell, false, mrcNone, false);
    grid->Navigate(mgnDown, true, mrcSelectRowOnly, true);
    EXPECT_EQ(navs, (Strings{"LastCell", "Down"}));
    // GetCol and GetRow stay at the phantom cell 0,0 even where GetSelCol or GetSelRow says -1.
    EXPECT_EQ(grid->GetCol(), 0);
    EXPECT_EQ(grid->GetRow(), 0);
    EXPECT_EQ(selectEvents, 0);
    // Keys of an empty grid go on to OnKeyDown as they are.
    navs.clear();
    Key(VK_DOWN);
    Key(VK_END, {ssCtrl});
    EXPECT_EQ(navs, Strings{});
    EXPECT_EQ(keysSeen, (std::vector<WORD>{VK_DOWN, VK_END}));
  }
}

// Negative counts become 0. Setting the count the grid already has must do nothing at all, since a
// real change closes the editor: 20 again keeps it open, 21 closes it.
TEST_F(UcstgridTest, RowCountsClampAndAnUnchangedCountKeepsTheEditor) {
  grid->SetRows(-5);
  EXPECT_EQ(grid->GetRows(), 0);
  EXPECT_EQ(grid->GetRowCount(), 1);
  grid->SetCols(-1);
  EXPECT_EQ(grid->GetCols(), 0);
  grid->SetCols(5);
  grid->SetRows(20);
  grid->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& s, bool& allow) {
    s = mesEdit;
    allow = true;
  };
  ShowAndFocus();
  grid->SetEditorMode(true);
  ASSERT_TRUE(grid->GetEditorMode());
  grid->SetRows(20);
  EXPECT_TRUE(grid->GetEditorMode());
  grid->SetRows(21);
  EXPECT_FALSE(grid->GetEditorMode());
}

TEST_F(UcstgridTest, CurrentCellIsClampedAndSetSelRowFiresOnSelectCellWithTheNewCell) {
  std::vector<std::pair<int, int>> seen;
  // The handler reads the cell back from the grid, so the expected list proves that the new
  // position is already stored when the event fires. Row 50 ends at 19 and is seen as 0,19; column
  // 9 ends at 4 and is seen as 4,19.
  grid->OnSelectCell = [&](TObject*) { seen.push_back(Cell()); };
  grid->SetSelRow(50);
  grid->SetSelCol(-3);  // clamps to 0, the current column: nothing
  grid->SetSelCol(9);
  EXPECT_EQ(Cell(), (std::pair{4, 19}));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 19}, {4, 19}}));
  // Shrinking moves the current cell inside.
  grid->SetRows(3);
  grid->SetCols(2);
  EXPECT_EQ(Cell(), (std::pair{1, 2}));
}

// A throwing handler acts as a refusal: the exception reaches the caller and the current cell is
// back at 0,0. The second half checks that nothing stays locked after the throw, so the next
// SetSelRow moves and fires once as usual.
TEST_F(UcstgridTest, AnExceptionFromOnSelectCellLeavesTheCellAndTheFlags) {
  grid->OnSelectCell = [](TObject*) { throw std::runtime_error("refused"); };
  EXPECT_THROW(grid->SetSelRow(4), std::runtime_error);
  EXPECT_EQ(Cell(), (std::pair{0, 0}));
  grid->OnSelectCell = [this](TObject*) { ++selectEvents; };
  grid->SetSelRow(4);
  EXPECT_EQ(Cell(), (std::pair{0, 4}));
  EXPECT_EQ(selectEvents, 1);
}

// ---------------------------------------------------------------- row selection

TEST_F(UcstgridTest, ShrinkingRowsDropsSelectedRowsAndPullsTheAnchorIn) {
  grid->SetStyle(mgsMultiRowSelect);
  for (int r : {2, 5, 8}) grid->MultiSelectRow(r, true, false);
  grid->SetMRAnchor(8);
  // Six rows leave 0 to 5 valid: selected row 8 is dropped, 2 and 5 stay, and the anchor moves
  // from 8 to the last row, 5. With no rows left the anchor has nothing to hold and becomes -1.
  grid->SetRows(6);
  EXPECT_EQ(Selected(), (Ints{2, 5}));
  EXPECT_EQ(grid->GetMRAnchor(), 5);
  grid->SetRows(0);
  EXPECT_EQ(Selected(), Ints{});
  EXPECT_EQ(grid->GetMRAnchor(), -1);
  // The first rows of an empty grid select and anchor the current row.
  grid->SetRows(4);
  EXPECT_EQ(Selected(), (Ints{0}));
  EXPECT_EQ(grid->GetMRAnchor(), 0);
}

// Here the style is set while the grid is empty, so the anchor can only come from the rows
// appearing later. It must leave -1 at that point, or a later range would start outside the grid.
TEST_F(UcstgridTest, RowsAppearingOutsideMultiSelectionGiveTheCurrentRowAsAnchor) {
  grid->SetRows(0);
  grid->SetStyle(mgsRowSelect);
  EXPECT_EQ(grid->GetMRAnchor(), -1);
  grid->SetRows(3);
  EXPECT_EQ(grid->GetMRAnchor(), 0);
  EXPECT_EQ(grid->GetMultiSelectedRowCount(), 1);
  EXPECT_EQ(Selected(), (Ints{0}));
}

// In these calls the last argument says whether the rows selected before are dropped first: false
// adds to them, true replaces them. A whole range or a select-all counts as one change, so
// OnSelectCell fires once and not once per row.
TEST_F(UcstgridTest, RangeSelectionClampsOrdersAndFiresOnSelectCellOnce) {
  grid->SetRows(5);
  grid->SetStyle(mgsMultiRowSelect);
  grid->MultiSelectRow(0, true, false);
  grid->MultiSelectRow(1, true, false);
  selectEvents = 0;
  // The ends come in the wrong order and one is too large: 9 becomes 4, then 4 and 2 are swapped
  // into 2 to 4. Rows 0 and 1, selected before, go because the range replaces the selection.
  grid->MultiSelectRange(9, 2, true, true);
  EXPECT_EQ(Selected(), (Ints{2, 3, 4}));
  EXPECT_EQ(selectEvents, 1);
  selectEvents = 0;
  grid->MultiSelectAll(true);
  EXPECT_EQ(Selected(), (Ints{0, 1, 2, 3, 4}));
  EXPECT_EQ(selectEvents, 1);
  selectEvents = 0;
  grid->MultiSelectRow(3, true, true);
  EXPECT_EQ(Selected(), (Ints{3}));
  EXPECT_EQ(selectEvents, 1);
  selectEvents = 0;
  grid->MultiSelectAll(false);
  EXPECT_EQ(Selected(), Ints{});
  EXPECT_EQ(selectEvents, 1);
  // Rows outside the grid are simply not selected, and an index outside the selection gives -1, so
  // callers may ask without checking the bounds first.
  EXPECT_FALSE(grid->IsRowMultiSelected(-1));
  EXPECT_FALSE(grid->IsRowMultiSelected(5));
  EXPECT_EQ(grid->GetMultiSelectedRows(-1), -1);
}

// There is no separate list of rows in this style; the selection is derived from the current row.
// The range call therefore has no effect, while selecting row 6 makes it current, which at the
// same time deselects row 3.
TEST_F(UcstgridTest, OutsideMultiSelectionTheSelectionIsTheCurrentRow) {
  grid->SetSelRow(3);
  grid->MultiSelectRange(0, 4, true, true);  // only in the multi-row style
  EXPECT_EQ(Selected(), (Ints{3}));
  grid->MultiSelectRow(6, true, false);  // moves the current row
  EXPECT_EQ(grid->GetSelRow(), 6);
  EXPECT_TRUE(grid->IsRowMultiSelected(6));
  EXPECT_FALSE(grid->IsRowMultiSelected(3));
  EXPECT_EQ(grid->GetMultiSelectedRows(1), -1);
}

TEST_F(UcstgridTest, AnchorFollowsTheCurrentRowOutsideMultiSelection) {
  grid->SetStyle(mgsRowSelect);
  grid->SetSelRow(3);
  // Ignored in this style, because the anchor is the current row, 3. Only in the multi-row style
  // does it become a value of its own, clamped to the grid, so 70 gives 19.
  grid->SetMRAnchor(7);
  EXPECT_EQ(grid->GetMRAnchor(), 3);
  grid->SetStyle(mgsMultiRowSelect);
  EXPECT_EQ(grid->GetMRAnchor(), 3);
  grid->SetMRAnchor(7);
  EXPECT_EQ(grid->GetMRAnchor(), 7);
  grid->SetMRAnchor(70);
  EXPECT_EQ(grid->GetMRAnchor(), 19);
  // A new style empties the selection.
  grid->MultiSelectRow(5, true, false);
  grid->SetStyle(mgsCellSelect);
  grid->SetStyle(mgsMultiRowSelect);
  EXPECT_EQ(Selected(), Ints{});
}

// ---------------------------------------------------------------- keys

TEST_F(UcstgridTest, ShiftExtendsFromTheAnchorCtrlMovesAloneCtrlSpaceToggles) {
  grid->SetStyle(mgsMultiRowSelect);
  grid->SetMode(mgmStatic);
  ShowAndFocus();
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(Selected(), (Ints{2}));
  EXPECT_EQ(grid->GetMRAnchor(), 2);
  // With Ctrl only the current row moves, from 2 to 4; the selection and the anchor stay at row 2.
  // That is why Shift+Down afterwards selects from 2 to the new row 5, and not from 4.
  Key(VK_DOWN, {ssCtrl});
  Key(VK_DOWN, {ssCtrl});
  EXPECT_EQ(grid->GetSelRow(), 4);
  EXPECT_EQ(Selected(), (Ints{2}));
  Key(VK_DOWN, {ssShift});
  EXPECT_EQ(grid->GetSelRow(), 5);
  EXPECT_EQ(Selected(), (Ints{2, 3, 4, 5}));
  EXPECT_EQ(grid->GetMRAnchor(), 2);
  Key(VK_UP, {ssCtrl});
  EXPECT_EQ(grid->GetSelRow(), 4);
  EXPECT_EQ(Selected(), (Ints{2, 3, 4, 5}));
  // Row 4 lies inside the selection, so the toggle removes it, yet the anchor still moves to 4. A
  // row need not be selected to be the anchor.
  Key(VK_SPACE, {ssCtrl});
  EXPECT_EQ(Selected(), (Ints{2, 3, 5}));
  EXPECT_EQ(grid->GetMRAnchor(), 4);
  EXPECT_EQ(grid->GetSelRow(), 4);
  // Space adds, Shift+Space selects anchor..row only, Ctrl+Shift+Space the row only.
  Key(VK_SPACE);
  EXPECT_EQ(Selected(), (Ints{2, 3, 4, 5}));
  Key(VK_DOWN, {ssCtrl});
  Key(VK_DOWN, {ssCtrl});
  // The anchor is still 4 and the current row is 6 after two Ctrl moves, so the result is 4 to 6;
  // rows 2 and 3 are dropped because Shift without Ctrl replaces the selection.
  Key(VK_SPACE, {ssShift});
  EXPECT_EQ(Selected(), (Ints{4, 5, 6}));
  Key(VK_SPACE, {ssCtrl, ssShift});
  EXPECT_EQ(Selected(), (Ints{6}));
  EXPECT_EQ(grid->GetMRAnchor(), 6);
  // Space never opens an editor here and never reaches OnKeyDown as a move.
  EXPECT_FALSE(grid->GetEditorMode());
}

// Down on the last row cannot move, so it must not reset the selection to the current row: row 3
// stays selected although row 19 is current. Up does move, and with it the selection and the
// anchor go to 18.
TEST_F(UcstgridTest, AKeyThatDoesNotMoveLeavesTheMultiSelection) {
  grid->SetStyle(mgsMultiRowSelect);
  grid->SetMode(mgmStatic);
  ShowAndFocus();
  grid->SetSelRow(19);
  grid->MultiSelectRow(3, true, false);
  Key(VK_DOWN);
  EXPECT_EQ(Selected(), (Ints{3}));
  Key(VK_UP);
  EXPECT_EQ(Selected(), (Ints{18}));
  EXPECT_EQ(grid->GetMRAnchor(), 18);
  // With both modifiers the paging keys go to the last and the first row and extend from the
  // anchor. From anchor 18 that is first 18 to 19, then 0 to 18, which makes 19 rows; row 19 falls
  // out again.
  Key(VK_NEXT, {ssCtrl, ssShift});
  EXPECT_EQ(Selected(), (Ints{18, 19}));
  Key(VK_PRIOR, {ssCtrl, ssShift});
  EXPECT_EQ(grid->GetSelRow(), 0);
  EXPECT_EQ(grid->GetMultiSelectedRowCount(), 19);
}

// One line of the key table: the key pressed and what it becomes in each of the two styles, always
// starting from the same cell.
struct KeyCase {
  WORD key;
  TShiftState shift;
  const char* cellSelect;  // the navigation in mgsCellSelect, "" when the key is passed on
  const char* multiRow;    // the same in mgsMultiRowSelect
};

// In the multi-row style Ctrl and Shift belong to the selection, so either one alone leaves the
// movement plain and the long moves need both: Ctrl+Left is PageLeft in cell selection but Left
// here, where PageLeft takes Ctrl+Shift+Left. In cell selection the Shift combinations in the
// table are passed on.
TEST_F(UcstgridTest, KeysBecomeNavigationsByStyle) {
  const KeyCase cases[] = {
      {VK_LEFT, {}, "Left", "Left"},
      {VK_LEFT, {ssShift}, "", "Left"},
      {VK_LEFT, {ssCtrl}, "PageLeft", "Left"},
      {VK_LEFT, {ssCtrl, ssShift}, "", "PageLeft"},
      {VK_RIGHT, {ssCtrl}, "PageRight", "Right"},
      {VK_RIGHT, {ssCtrl, ssShift}, "", "PageRight"},
      {VK_UP, {}, "Up", "Up"},
      {VK_UP, {ssCtrl}, "ScrollUp", "Up"},
      {VK_DOWN, {ssCtrl}, "ScrollDown", "Down"},
      {VK_DOWN, {ssShift}, "", "Down"},
      {VK_HOME, {}, "Home", "Home"},
      {VK_HOME, {ssCtrl}, "FirstCell", "Home"},
      {VK_HOME, {ssCtrl, ssShift}, "", "FirstCell"},
      {VK_END, {ssCtrl}, "LastCell", "End"},
      {VK_END, {ssCtrl, ssShift}, "", "LastCell"},
      {VK_PRIOR, {}, "PageUp", "PageUp"},
      {VK_PRIOR, {ssCtrl}, "FirstRow", "PageUp"},
      {VK_NEXT, {ssCtrl}, "LastRow", "PageDown"},
      {VK_NEXT, {ssCtrl, ssShift}, "", "LastRow"},
      {VK_F5, {}, "", ""},
  };
  // Needed for the Tab keys at the end, which walk between the cells only while the grid is no tab
  // stop.
  grid->SetTabStop(false);
  for (TMGridStyle style : {mgsCellSelect, mgsMultiRowSelect}) {
    grid->SetStyle(style);
    ShowAndFocus();
    for (const KeyCase& k : cases) {
      std::string want = style == mgsCellSelect ? k.cellSelect : k.multiRow;
      SCOPED_TRACE(std::to_string(style) + " key " + std::to_string(k.key) + " -> " + want);
      navs.clear();
      keysSeen.clear();
      grid->SetSelCol(2);
      grid->SetSelRow(10);
      // Cleared again after the cell is put back, so that only the navigation of the key itself
      // can be counted. Every case starts from 2,10, far enough from the edges for any movement,
      // and the record names that cell.
      navs.clear();
      Key(k.key, k.shift);
      if (want.empty()) {
        EXPECT_EQ(navs, Strings{});
        EXPECT_EQ(keysSeen, (std::vector<WORD>{k.key}));
      } else {
        ASSERT_EQ(navs.size(), 1u);
        EXPECT_EQ(navs[0], want + " 2,10");
        EXPECT_EQ(keysSeen, std::vector<WORD>{});
      }
    }
  }
  // Tab moves between cells only in a grid that is no tab stop.
  grid->SetStyle(mgsCellSelect);
  navs.clear();
  Key(VK_TAB);
  Key(VK_TAB, {ssShift});
  // Tab moves from column 2 to 3, so Shift+Tab is reported from 3,10 and brings the cell back to
  // 2,10.
  EXPECT_EQ(navs, (Strings{"Tab 2,10", "ShiftTab 3,10"}));
  EXPECT_EQ(Cell(), (std::pair{2, 10}));
}

TEST_F(UcstgridTest, DefaultMovementsInCellSelection) {
  struct Move {
    TMGridNavigation nav;
    int col, row;
    std::pair<int, int> want;
  };
  // 300 x 200 pixels of client: 4 whole columns of 64.
  int visibleRows = grid->GetVisibleRowCount();
  // Return, Tab and their kind go on to the next row after the last column, 4,3 to 0,4, and
  // Shift+Tab back to the end of the row before, 0,5 to 4,4; at the outer corners they stay. Plain
  // Left, Right, Up and Down stop at the edge and never wrap. Page moves go to the last wholly
  // visible column or row: column 3 for four visible columns.
  const Move moves[] = {
      {mgnReturn, 4, 19, {4, 19}},  {mgnReturn, 4, 3, {0, 4}},     {mgnTab, 1, 3, {2, 3}},
      {mgnShiftTab, 0, 0, {0, 0}},  {mgnShiftTab, 0, 5, {4, 4}},   {mgnAcceptEdit, 2, 2, {3, 2}},
      {mgnLeft, 0, 1, {0, 1}},      {mgnRight, 4, 1, {4, 1}},      {mgnUp, 1, 0, {1, 0}},
      {mgnDown, 1, 19, {1, 19}},    {mgnHome, 3, 3, {0, 3}},       {mgnEnd, 1, 3, {4, 3}},
      {mgnFirstRow, 3, 7, {3, 0}},  {mgnLastRow, 3, 7, {3, 19}},   {mgnFirstCell, 3, 7, {0, 0}},
      {mgnLastCell, 1, 1, {4, 19}}, {mgnPageRight, 0, 0, {3, 0}},  {mgnPageDown, 0, 0, {0, visibleRows - 1}},
      {mgnNone, 2, 2, {2, 2}},      {mgnClick, 2, 2, {2, 2}},      {mgnDiscardEdit, 2, 2, {2, 2}},
  };
  ShowAndFocus();
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(NavName(m.nav)) + " from " + std::to_string(m.col) + "," + std::to_string(m.row));
    grid->SetLeftCol(0);
    grid->SetTopRow(0);
    grid->SetSelCol(m.col);
    grid->SetSelRow(m.row);
    // The view is set back a second time because choosing the cell may scroll it: column 4 ends at
    // pixel 320 of 300. The page moves count from the visible part, so a shifted view would change
    // their targets.
    grid->SetLeftCol(0);
    grid->SetTopRow(0);
    grid->Navigate(m.nav, false, mrcNone, false);
    EXPECT_EQ(Cell(), m.want);
  }
}

TEST_F(UcstgridTest, ScrollingNavigationsMoveOnlyTheView) {
  ShowAndFocus();
  grid->Navigate(mgnScrollDown, false, mrcNone, false);
  grid->Navigate(mgnScrollDown, false, mrcNone, false);
  EXPECT_EQ(grid->GetTopRow(), 2);
  grid->Navigate(mgnScrollUp, false, mrcNone, false);
  EXPECT_EQ(grid->GetTopRow(), 1);
  grid->Navigate(mgnScrollBottom, false, mrcNone, false);
  // The last rows fill the view, so the top row stops at the row count less the visible rows, not
  // at row 19.
  EXPECT_EQ(grid->GetTopRow(), 20 - grid->GetVisibleRowCount());
  grid->Navigate(mgnScrollTop, false, mrcNone, false);
  EXPECT_EQ(grid->GetTopRow(), 0);
  grid->Navigate(mgnScrollEnd, false, mrcNone, false);
  EXPECT_EQ(grid->GetLeftCol(), 1);  // columns 1 to 4 fill 256 of 300 pixels
  grid->Navigate(mgnScrollRight, false, mrcNone, false);
  EXPECT_EQ(grid->GetLeftCol(), 1);
  grid->Navigate(mgnScrollHome, false, mrcNone, false);
  EXPECT_EQ(grid->GetLeftCol(), 0);
  EXPECT_EQ(Cell(), (std::pair{0, 0}));
  // A key that does not move brings the current cell back into view.
  grid->Navigate(mgnScrollBottom, false, mrcNone, false);
  // Row 0 is current and Up cannot leave it, but the key still undoes the scrolling done apart
  // from the cell.
  Key(VK_UP);
  EXPECT_EQ(grid->GetTopRow(), 0);
}

// When whole rows are selected and nothing is edited, the column has no meaning of its own, so
// Left and Right scroll the view and Home, End and Return work on rows: Home to 0, Return to the
// next, End to 19. The navigations are still reported under their usual names, with the cell
// before the move.
TEST_F(UcstgridTest, StaticRowSelectionScrollsInsteadOfMovingAColumn) {
  grid->SetMode(mgmStatic);
  grid->SetStyle(mgsRowSelect);
  ShowAndFocus();
  grid->SetSelRow(5);
  Key(VK_RIGHT);
  EXPECT_EQ(grid->GetLeftCol(), 1);
  EXPECT_EQ(grid->GetSelCol(), 1);  // the column stays on the left column
  Key(VK_LEFT);
  EXPECT_EQ(grid->GetLeftCol(), 0);
  EXPECT_EQ(Cell(), (std::pair{0, 5}));
  Key(VK_HOME);
  EXPECT_EQ(Cell(), (std::pair{0, 0}));
  Key(VK_RETURN);
  EXPECT_EQ(Cell(), (std::pair{0, 1}));
  Key(VK_END);
  EXPECT_EQ(Cell(), (std::pair{0, 19}));
  EXPECT_EQ(navs, (Strings{"Right 0,5", "Left 1,5", "Home 0,5", "Return 0,0", "End 0,1"}));
}

TEST_F(UcstgridTest, OnNavigationMayKeepTheCellOrMoveItThroughDefaultNavigation) {
  ShowAndFocus();
  // Handled alone stops the default movement; since the target arguments are left unchanged, the
  // cell stays where it is.
  grid->OnNavigation = [](TMCustomGrid*, TMGridNavigation, int&, int&, int&, int&, bool&, bool& Handled) {
    Handled = true;
  };
  Key(VK_DOWN);
  EXPECT_EQ(Cell(), (std::pair{0, 0}));
  grid->OnNavigation = [](TMCustomGrid* g, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeft, int& ATop,
                          bool& Ed, bool& Handled) {
    if (Nav == mgnDown) {
      ARow = 7;
      // Changing ARow only sets the target. DefaultNavigation with mgnNone then works out the rest
      // for that target without a step of its own, and Handled keeps the grid from adding its Down
      // on top of row 7.
      g->DefaultNavigation(mgnNone, ACol, ARow, ALeft, ATop, Ed);
      Handled = true;
    }
  };
  Key(VK_DOWN);
  EXPECT_EQ(Cell(), (std::pair{0, 7}));
  // A target beyond the grid is clamped.
  grid->OnNavigation = [](TMCustomGrid*, TMGridNavigation, int& ACol, int& ARow, int&, int&, bool&, bool& Handled) {
    ACol = 40;
    ARow = -4;
    Handled = true;
  };
  Key(VK_DOWN);
  EXPECT_EQ(Cell(), (std::pair{4, 0}));
}

// A refused key is gone entirely: it neither navigates nor reaches OnKeyDown. Right is absent from
// keysSeen for another reason, because it was used as a navigation.
TEST_F(UcstgridTest, OnCanProcessKeyDownDiscardsKeys) {
  grid->OnCanProcessKeyDown = [](TMCustomGrid*, bool& result, WORD key, TShiftState) { result = key != VK_DOWN; };
  ShowAndFocus();
  Key(VK_DOWN);
  Key(VK_RIGHT);
  EXPECT_EQ(Cell(), (std::pair{1, 0}));
  EXPECT_EQ(navs, (Strings{"Right 0,0"}));
  EXPECT_EQ(keysSeen, std::vector<WORD>{});
}

TEST_F(UcstgridTest, TabLeavesAGridThatIsATabStop) {
  ShowAndFocus();
  Key(VK_TAB);
  EXPECT_EQ(form->GetActiveControl(), after);
  grid->SetFocus();
  Key(VK_TAB, {ssShift});
  EXPECT_EQ(form->GetActiveControl(), before);
  grid->SetFocus();
  // Ctrl+Tab neither leaves the grid nor moves the cell.
  Key(VK_TAB, {ssCtrl});
  EXPECT_EQ(form->GetActiveControl(), grid);
  EXPECT_EQ(Cell(), (std::pair{0, 0}));
  // A disabled control is skipped.
  after->SetEnabled(false);
  // With the last edit disabled the search runs past the end of the tab order and starts again at
  // the beginning, so forward from the grid now leads to the first edit.
  Key(VK_TAB);
  EXPECT_EQ(form->GetActiveControl(), before);
  EXPECT_EQ(grid->FindNextControlForParent(form.get(), grid, true, true, false), before);
  // Without a starting control the backward search begins at the end of the tab order, and the
  // grid is the last one that can take the focus.
  EXPECT_EQ(grid->FindNextControlForParent(form.get(), nullptr, false, true, false), grid);
}

// ---------------------------------------------------------------- editor and modes

TEST_F(UcstgridTest, NormalModeClosesTheEditorOnAMovePreferEditKeepsIt) {
  // Stands for the data behind the grid: OnGetText reads it and OnAcceptText writes it, so an
  // accepted text shows up again when the cell is next edited. A cell never written reads as an
  // empty string.
  std::map<std::pair<int, int>, std::string> texts;
  grid->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& s, bool& allow) {
    s = mesEdit;
    allow = true;
  };
  grid->OnGetText = [&](TMCustomGrid*, int c, int r, AnsiString& t) { t = texts[{c, r}]; };
  int accepted = 0;
  grid->OnAcceptText = [&](TMCustomGrid*, int c, int r, const AnsiString v, int) {
    ++accepted;
    texts[{c, r}] = v;
  };
  ShowAndFocus();
  Key(VK_RETURN);  // opens the editor
  ASSERT_TRUE(grid->GetEditorMode());
  // Only a real change of cell closes the editor in the normal mode. Up from row 0 goes nowhere,
  // so the editor must survive, and the typing that follows relies on it.
  grid->Navigate(mgnUp, false, mrcNone, false);  // row 0: no move
  EXPECT_TRUE(grid->GetEditorMode());
  TypeText(grid, "ab");
  Key(VK_RETURN);  // accepts and goes on
  EXPECT_EQ(texts[(std::pair{0, 0})], "ab");
  EXPECT_EQ(Cell(), (std::pair{1, 0}));
  EXPECT_FALSE(grid->GetEditorMode());

  grid->SetMode(mgmPreferEdit);
  // Navigating in place is enough to open the editor in this mode; no key or click is needed.
  grid->Navigate(mgnNone, false, mrcNone, false);
  EXPECT_TRUE(grid->GetEditorMode());
  grid->Navigate(mgnDown, false, mrcNone, false);
  EXPECT_EQ(Cell(), (std::pair{1, 1}));
  EXPECT_TRUE(grid->GetEditorMode());
  // Esc cancels and reports the discarded edit; in this mode the editor comes back.
  navs.clear();
  TypeText(grid, "x");
  Key(VK_ESCAPE);
  EXPECT_EQ(navs, (Strings{"DiscardEdit 1,1"}));
  // Still 1, from the "ab" before: leaving the untouched editor by Down did not report a text, and
  // Esc threw the "x" away. The editor that comes back therefore shows the stored empty text.
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(grid->CurrentEditorText(1, 1), "");
  grid->SetMode(mgmStatic);
  EXPECT_FALSE(grid->GetEditorMode());
}

// Toggling a check box is no editing, so the static mode does not block it; only the enabled flag
// from OnGetCheckState does. Space and Ctrl+Return do the same thing.
TEST_F(UcstgridTest, SpaceTogglesAnEnabledCheckBoxEvenInStaticMode) {
  grid->SetMode(mgmStatic);
  CheckBoxes(2, mesRightCheck, mesDrop);
  ShowAndFocus();
  grid->SetSelCol(2);
  grid->SetSelRow(3);
  Key(VK_SPACE);
  EXPECT_TRUE(checks[3]);
  Key(VK_RETURN, {ssCtrl});
  EXPECT_FALSE(checks[3]);
  enabled = false;
  Key(VK_SPACE);
  EXPECT_FALSE(checks[3]);
  EXPECT_FALSE(grid->GetEditorMode());
  TMEditStyle s;
  bool allow;
  // The handler asks for mesDrop and allows it in column 1, but the mode overrides both. A check
  // box keeps its style, because it is still drawn and toggled, and loses only the permission to
  // open an editor.
  grid->GetEditStyle(1, 3, s, allow);
  EXPECT_EQ(s, mesStatic);  // no editor in the static mode
  grid->GetEditStyle(2, 3, s, allow);
  EXPECT_EQ(s, mesRightCheck);
  EXPECT_FALSE(allow);
}

// ---------------------------------------------------------------- mouse

TEST_F(UcstgridTest, ClicksMoveOnTheTextButNotOnGridLines) {
  std::vector<std::string> clicks;
  grid->OnCellClick = [&](TMCustomGrid*, int c, int r, int, int, TMouseButton, TShiftState s) {
    clicks.push_back(std::to_string(c) + "," + std::to_string(r) + (s.Contains(ssDouble) ? " double" : ""));
  };
  ShowAndFocus();
  TRect cell = grid->CellRect(2, 3);
  // The cell's last pixel column is its vertical line, its last row the horizontal one.
  ClickAt(grid, cell.Right - 1, (cell.Top + cell.Bottom) / 2);
  ClickAt(grid, (cell.Left + cell.Right) / 2, cell.Bottom - 1);
  EXPECT_EQ(Cell(), (std::pair{0, 0}));
  EXPECT_EQ(navs, Strings{});
  EXPECT_EQ(clicks, Strings{});
  // One pixel further left is the last one inside the text, so the click counts. Unlike a key, a
  // click is recorded with the cell it aims at, 2,3, and not with the cell it leaves.
  ClickAt(grid, cell.Right - 2, (cell.Top + cell.Bottom) / 2);
  EXPECT_EQ(Cell(), (std::pair{2, 3}));
  EXPECT_EQ(navs, (Strings{"Click 2,3"}));
  EXPECT_EQ(clicks, (Strings{"2,3"}));
  // Below the last row: OnCellClick with row -1 and nothing else.
  grid->SetRows(3);
  navs.clear();
  clicks.clear();
  // Pixel 100 lies in column 1, which spans 64 to 127, so the column is known although there is no
  // row. The current cell was already pulled from row 3 to 2 by the smaller count, not by this
  // click.
  ClickAt(grid, 100, grid->CellRect(0, 2).Bottom + 10);
  EXPECT_EQ(clicks, (Strings{"1,-1"}));
  EXPECT_EQ(navs, Strings{});
  EXPECT_EQ(Cell(), (std::pair{2, 2}));
}

// The first click acts at once as a single click; the second press only sets a flag, which its
// release turns into DblClick. On a cell the grid reports this through OnNavigation and
// OnCellClick with ssDouble, and OnDblClick does not fire.
TEST_F(UcstgridTest, ADoubleClickReportsItsNavigationOnTheSecondRelease) {
  std::vector<std::string> clicks;
  grid->OnCellClick = [&](TMCustomGrid*, int c, int r, int, int, TMouseButton, TShiftState s) {
    clicks.push_back(std::to_string(c) + "," + std::to_string(r) + (s.Contains(ssDouble) ? " double" : ""));
  };
  bool dblEvent = false;
  grid->OnDblClick = [&](TObject*) { dblEvent = true; };
  grid->SetMode(mgmStatic);
  ShowAndFocus();
  TPoint p = Middle(1, 4);
  DoubleClickAt(grid, p.X, p.Y);
  EXPECT_EQ(navs, (Strings{"Click 1,4", "DblClick 1,4"}));
  EXPECT_EQ(clicks, (Strings{"1,4", "1,4 double"}));
  EXPECT_FALSE(dblEvent);
  // The flag is used up: the next click is single again.
  navs.clear();
  ClickCell(1, 4);
  EXPECT_EQ(navs, (Strings{"Click 1,4"}));
}

TEST_F(UcstgridTest, MouseSelectsRowsWithTheModifiersInMultiSelection) {
  grid->SetMode(mgmStatic);
  grid->SetStyle(mgsMultiRowSelect);
  ShowAndFocus();
  ClickCell(1, 2);
  EXPECT_EQ(Selected(), (Ints{2}));
  EXPECT_EQ(grid->GetSelCol(), 0);  // a row style in the static mode keeps the left column
  ClickCell(1, 5, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), (Ints{2, 3, 4, 5}));
  // Ctrl toggles row 3 out of the selection and makes it the anchor. Ctrl+Shift then adds 3 to 7
  // to what is there, so row 2 stays selected; a plain click replaces everything.
  ClickCell(1, 3, Qt::ControlModifier);
  EXPECT_EQ(Selected(), (Ints{2, 4, 5}));
  EXPECT_EQ(grid->GetMRAnchor(), 3);
  ClickCell(1, 7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Selected(), (Ints{2, 3, 4, 5, 6, 7}));
  ClickCell(1, 9);
  EXPECT_EQ(Selected(), (Ints{9}));
}

// Press and release have separate work: the press makes row 6 current, the release toggles, and
// only if it is still over the box. Moving away with the button held thus cancels the toggle.
TEST_F(UcstgridTest, ACheckBoxOfAnotherRowMovesOnPressAndTogglesOnRelease) {
  grid->SetMode(mgmStatic);
  grid->SetStyle(mgsRowSelect);
  CheckBoxes(0, mesLeftCheck, mesStatic);
  ShowAndFocus();
  TRect cell = grid->CellRect(0, 6);
  int x = cell.Left + 3;  // inside the left check box
  int y = (cell.Top + cell.Bottom) / 2;
  Press(x, y);
  EXPECT_EQ(grid->GetSelRow(), 6);
  EXPECT_FALSE(checks[6]);
  Release(x, y);
  EXPECT_TRUE(checks[6]);
  EXPECT_EQ(navs, Strings{});  // a check box is no clickable text
  TMCellHitInfo hit;
  ASSERT_TRUE(grid->CellHit(x, y, 0, 6, hit));
  EXPECT_TRUE(hit.OnCheckbox);
  EXPECT_TRUE(hit.CheckboxActive);
  // No line of text lies under the check box, which the hit reports as -1.
  EXPECT_EQ(hit.Line, -1);
  // Released elsewhere: no toggle.
  Press(x, y);
  Release(cell.Left + 40, y);
  EXPECT_TRUE(checks[6]);
}

// ---------------------------------------------------------------- tree

TEST_F(UcstgridTest, TreeKeysExpandCollapseAndWalkWithoutChangingTheColumn) {
  // Rows: 0 (level 0, children), 1 and 2 (level 1), 3 (level 0, no children), 4 not a tree row.
  std::vector<int> level = {0, 1, 1, 0, -1};
  // The only state of the model: row 0 is the one branch, and the callback below must change this
  // flag, since the grid asks for the state again at the next key.
  bool expanded = true;
  std::vector<std::string> calls;
  grid->SetRows(5);
  grid->SetStyle(mgsRowSelect);
  grid->OnGetTreeNodeState = [&](TMCustomGrid*, int r, int& lv, bool& children, bool& exp) {
    lv = level[r];
    children = r == 0;
    exp = r == 0 && expanded;
  };
  grid->OnExpandOrCollapseTreeBranch = [&](TMCustomGrid*, int r, int&, bool exp) {
    calls.push_back(std::to_string(r) + (exp ? " +" : " -"));
    // Row -1 means the whole tree and not one branch. Shift+Right and Shift+Plus send it from any
    // row, even from row 4, which is not a tree row.
    if (r == 0 || r == -1) expanded = exp;
  };
  ShowAndFocus();
  grid->SetSelCol(2);
  grid->SetSelRow(2);
  Key(VK_LEFT);  // a child goes to its parent
  EXPECT_EQ(Cell(), (std::pair{2, 0}));
  Key(VK_LEFT);  // the expanded parent collapses
  EXPECT_EQ(calls, (Strings{"0 -"}));
  Key(VK_RIGHT);  // expands
  Key(VK_RIGHT);  // goes to the first child
  EXPECT_EQ(Cell(), (std::pair{2, 1}));
  Key(VK_RIGHT, {ssShift});
  // Collapsing needs children, so no call is made here; likewise the second Minus on row 0 below
  // adds nothing, because the branch is already closed.
  Numeryczny(Qt::Key_Minus);  // row 1 has no children: nothing
  grid->SetSelRow(4);
  Key(VK_RIGHT);  // not a tree row: the key is used up all the same
  EXPECT_EQ(Cell(), (std::pair{2, 4}));
  Numeryczny(Qt::Key_Plus, Qt::ShiftModifier);
  grid->SetSelRow(0);
  Numeryczny(Qt::Key_Minus);
  Numeryczny(Qt::Key_Minus);  // collapsed already
  EXPECT_EQ(calls, (Strings{"0 -", "0 +", "-1 +", "-1 +", "0 -"}));
  // The tree keys move the current row themselves and never pass through OnNavigation.
  EXPECT_EQ(navs, Strings{});
  // The tree part of column 0 is no clickable text.
  grid->SetSelRow(2);
  navs.clear();
  TRect c0 = grid->CellRect(0, 0);
  ClickAt(grid, c0.Left + 5, (c0.Top + c0.Bottom) / 2);
  EXPECT_EQ(grid->GetSelRow(), 2);
  EXPECT_EQ(navs, Strings{});
  ClickAt(grid, c0.Left + 40, (c0.Top + c0.Bottom) / 2);
  EXPECT_EQ(grid->GetSelRow(), 0);
}

// ---------------------------------------------------------------- focus

TEST_F(UcstgridTest, FocusNavigatesEnterThenInPlace) {
  form->Show();
  before->SetFocus();
  Application->ProcessMessages();
  navs.clear();
  // Enter is reported inside SetFocus, while the navigation in place waits for the message loop;
  // the two checks keep that order apart.
  grid->SetFocus();
  EXPECT_EQ(navs, (Strings{"Enter 0,0"}));
  Application->ProcessMessages();
  EXPECT_EQ(navs, (Strings{"Enter 0,0", "None 0,0"}));
  EXPECT_TRUE(grid->MIsActiveControl());
  navs.clear();
  grid->SetFocus();  // already active: no navigation
  Application->ProcessMessages();
  EXPECT_EQ(navs, Strings{});
}

// ---------------------------------------------------------------- header

class UcstgridHeaderTest : public UcstgridTest {
protected:
  // Puts the header above the grid and binds the two, after which the sections replace the five
  // columns of the base fixture; the 20 rows remain. Stretching of the last section is turned off
  // so that the widths stay 50, 60 and 70, and ProcessMessages lets the waiting adjustment happen
  // before a test begins.
  void SetUp() override {
    UcstgridTest::SetUp();
    header = Dodaj<TMHeader>(0, 30, 300, 20);
    header->SetLastSectionAdjust(false);
    for (int size : {50, 60, 70}) header->GetSections()->Add()->SetSize(size);
    grid->SetBounds(0, 50, 300, 150);
    grid->SetHeader(header);
    form->Show();
    Application->ProcessMessages();
  }
  std::vector<int> Widths() {
    std::vector<int> w;
    for (int c = 0; c < grid->GetCols(); ++c) w.push_back(grid->GetColWidths(c));
    return w;
  }
  TMHeader* header = nullptr;
};

TEST_F(UcstgridHeaderTest, ColumnsAreTheActiveSections) {
  EXPECT_EQ(grid->GetCols(), 3);
  EXPECT_EQ(Widths(), (Ints{50, 60, 70}));
  EXPECT_TRUE(grid->IsAdjustedToHeader());
  // An inactive section gets no column, so the columns behind it move up: section 2 becomes column
  // 1. Column and section numbers are therefore not interchangeable.
  header->GetSections()->GetSections(1)->SetActive(false);
  EXPECT_FALSE(grid->IsAdjustedToHeader());
  EXPECT_EQ(grid->GetCols(), 3);  // the adjustment waits for the message loop
  Application->ProcessMessages();
  EXPECT_EQ(Widths(), (Ints{50, 70}));
  header->GetSections()->GetSections(0)->SetSize(80);
  Application->ProcessMessages();
  EXPECT_EQ(Widths(), (Ints{80, 70}));
  // With no header there is nothing to differ from, so the grid counts as adjusted.
  grid->SetHeader(nullptr);
  EXPECT_TRUE(grid->IsAdjustedToHeader());
}

// The update calls nest: after the first EndUpdate one level is still open and the old columns
// stay. Only the last one releases the adjustment, which then takes both changes in one go, 30 for
// the first section and 40 for the new one.
TEST_F(UcstgridHeaderTest, AHeaderChangedInsideBeginUpdateIsAppliedAfterEndUpdate) {
  grid->BeginUpdate();
  grid->BeginUpdate();
  header->GetSections()->Add()->SetSize(40);
  header->GetSections()->GetSections(0)->SetSize(30);
  Application->ProcessMessages();
  EXPECT_EQ(Widths(), (Ints{50, 60, 70}));
  EXPECT_TRUE(grid->IsAdjustedToHeader());  // nothing is measured while updating
  grid->EndUpdate();
  Application->ProcessMessages();
  EXPECT_EQ(grid->GetCols(), 3);
  grid->EndUpdate();
  grid->EndUpdate();  // never below 0
  EXPECT_EQ(grid->GetUpdateCount(), 0);
  Application->ProcessMessages();
  EXPECT_EQ(Widths(), (Ints{30, 60, 70, 40}));
}

// Three more sections of 90 bring the total to 450 pixels against a width of 300, so the last
// column can be seen only by scrolling. The left column and the first visible section then have to
// agree, whichever side was scrolled.
TEST_F(UcstgridHeaderTest, ScrollingTheGridScrollsTheHeaderAndBack) {
  for (int i = 0; i < 3; ++i) header->GetSections()->Add()->SetSize(90);
  Application->ProcessMessages();
  ASSERT_EQ(grid->GetCols(), 6);
  ShowAndFocus();
  int scrolled = 0;
  grid->OnTopLeftChanged = [&](TObject*) { ++scrolled; };
  Key(VK_END);
  Application->ProcessMessages();
  EXPECT_EQ(grid->GetSelCol(), 5);
  EXPECT_GT(grid->GetLeftCol(), 0);
  EXPECT_EQ(header->GetFirstVisibleActiveSection(), grid->GetLeftCol());
  EXPECT_GE(scrolled, 1);
  header->SetFirstVisibleSection(1);
  Application->ProcessMessages();
  EXPECT_EQ(grid->GetLeftCol(), 1);
  EXPECT_TRUE(grid->IsAdjustedToHeader());
}

// A new scroll bar narrows the client area without any change in the header. The last section
// fills the rest, 300 - 50 - 60 = 190 at first, and must shrink with the client width, or the grid
// and its header would no longer line up.
TEST_F(UcstgridHeaderTest, AVerticalScrollBarAppearingMakesTheHeaderRelayOut) {
  header->SetLastSectionAdjust(true);
  grid->SetScrollBars(ssBoth);
  grid->SetRows(2);
  Application->ProcessMessages();
  int wide = grid->GetClientWidth();
  ASSERT_EQ(wide, 300);
  EXPECT_EQ(Widths(), (Ints{50, 60, 190}));
  EXPECT_EQ(header->GetHeaderControl()->GetSections()->GetItem(2)->GetWidth(), 190);
  grid->SetRows(100);
  Application->ProcessMessages();
  int narrow = grid->GetClientWidth();
  ASSERT_LT(narrow, wide);
  EXPECT_EQ(Widths(), (Ints{50, 60, narrow - 110}));
  // The header itself laid out again to the narrower width.
  EXPECT_EQ(header->GetHeaderControl()->GetSections()->GetItem(2)->GetWidth(), narrow - 110);
  EXPECT_TRUE(grid->IsAdjustedToHeader());
}

}  // namespace

namespace {

// While editing, the keyboard focus is in the editor's own widget, yet the grid still counts as
// the active control; otherwise opening the editor would look like leaving the grid and close it
// at once.
TEST_F(UcstgridTest, TheEditorStaysOpenWhileItHasTheKeysAndTheGridRelaysOut) {
  grid->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& s, bool& allow) {
    s = mesEdit;
    allow = true;
  };
  ShowAndFocus();
  Key(VK_RETURN);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_TRUE(grid->GetInplaceEditor()->Widget()->hasFocus());
  EXPECT_TRUE(grid->MIsActiveControl());
  // The open editor has to follow its cell to the new width instead of being closed and opened
  // again.
  grid->SetColWidths(0, 70);
  grid->UpdateEditorContents();
  EXPECT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(grid->GetInplaceEditor()->GetBoundsRect(), grid->CellRect(0, 0));
  // Leaving the form's grid closes it.
  after->SetFocus();
  EXPECT_FALSE(grid->GetEditorMode());
}

}  // namespace

namespace {

// The grid has no border: its image starts with its client area.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y); }

// ColorToRGB first resolves system colours such as clHighlight to real values. A TColor keeps red
// in the lowest byte and blue in the third, the reverse of QRgb, so 0x0000FF becomes qRgb(255, 0,
// 0).
QRgb Rgb(TColor c) {
  TColor rgb = ColorToRGB(c);
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TEST_F(UcstgridTest, TheFocusedGridPaintsItsCurrentCellAndAnEmptyGridItsSelection) {
  grid->OnGetText = [](TMCustomGrid*, int c, int r, AnsiString& t) { t = std::to_string(c * 100 + r); };
  ShowAndFocus();
  grid->SetSelCol(1);
  grid->SetSelRow(2);
  QImage image = Grab(grid);
  TRect current = grid->CellRect(1, 2);
  TRect other = grid->CellRect(3, 4);
  EXPECT_EQ(Pixel(image, current.Right - 4, current.Top + 3), Rgb(clHighlight));
  EXPECT_EQ(Pixel(image, other.Right - 4, other.Top + 3), Rgb(clWindow));
  // The grid's own line at the right edge of the cell.
  EXPECT_EQ(Pixel(image, other.Right - 1, other.Top + 3), Rgb(clBtnFace));

  // With no rows the phantom cell stands in for the selection, but only when SetShowEmptySelection
  // asks for it and only while the grid has the focus; the last check sees the plain window colour
  // after the focus has gone.
  grid->SetRows(0);
  grid->SetShowEmptySelection(true);
  image = Grab(grid);
  TRect phantom = grid->CellRect(0, 0);
  EXPECT_EQ(Pixel(image, phantom.Left + 5, phantom.Top + 3), Rgb(clHighlight));
  after->SetFocus();
  image = Grab(grid);
  EXPECT_EQ(Pixel(image, phantom.Left + 5, phantom.Top + 3), Rgb(clWindow));
}

// Leaving the grid accepts the pending text, and here that fails. The error is shown once, the
// focus returns so that the user stays at the cell, and the editor is closed.
TEST_F(UcstgridTest, AnEditThatFailsOnLeavingKeepsTheFocusInTheGrid) {
  grid->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& s, bool& allow) {
    s = mesEdit;
    allow = true;
  };
  grid->OnAcceptText = [](TMCustomGrid*, int, int, const AnsiString, int) {
    throw Exception("Wartość spoza zakresu");
  };
  ShowAndFocus();
  TypeText(grid, "7");
  ASSERT_TRUE(grid->GetEditorMode());
  ClickAt(after, 5, 5);
  Application->ProcessMessages();
  std::vector<ShownException> errors = TakeExceptions();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message, "Wartość spoza zakresu");
  EXPECT_EQ(form->GetActiveControl(), grid);
  QWidget* focus = QApplication::focusWidget();
  // The focus may be on the grid's widget or on one inside it; both mean that the grid has the
  // keys.
  EXPECT_TRUE(focus && (focus == grid->Widget() || grid->Widget()->isAncestorOf(focus)));
  EXPECT_FALSE(grid->GetEditorMode());
}

}  // namespace

namespace {

// Compares who sees a character first. Setting the key to 0 swallows it: by default the editor is
// open by then and just stays empty, with SetAlwaysWantChars the grid asks before opening, so a
// swallowed "q" opens nothing.
TEST_F(UcstgridTest, AlwaysWantCharsShowsEachCharacterToOnKeyPressBeforeTheEditor) {
  std::u32string pressed;
  grid->OnKeyPress = [&](TObject*, char32_t& key) {
    pressed.push_back(key);
    if (key == U'q') key = 0;
  };
  grid->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& s, bool& allow) {
    s = mesEdit;
    allow = true;
  };
  ShowAndFocus();
  // Without the setting the character opens the editor first; the editor then offers it to OnKeyPress.
  TypeText(grid, "q");
  EXPECT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(grid->CurrentEditorText(0, 0), "");
  EXPECT_EQ(pressed, U"q");
  grid->CancelEditor();
  pressed.clear();
  grid->SetAlwaysWantChars(true);
  TypeText(grid, "q");
  EXPECT_FALSE(grid->GetEditorMode());
  TypeText(grid, "w");
  EXPECT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(pressed.substr(0, 2), U"qw");  // the editor then offers "w" again
  EXPECT_EQ(grid->CurrentEditorText(0, 0), "w");
}

}  // namespace
