// The grid base: geometry, keys and clicks, the hooks in their order,
// scrolling by cells, painting only what shows, the in-place editor and masks.
#include "tests/support/FormularzTest.h"
#include "tests/vcl_ui/MouseSteps.h"

#include "vcl/ui/Forms.h"
#include "vcl/ui/Grids.h"
#include "vcl/ui/StdCtrls.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QLineEdit>
#include <QApplication>
#include <QScrollBar>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// A small grid that keeps its texts and writes down every hook it is asked.
class TLogGrid : public TCustomGrid {
public:
  // Clicks go into the same log as the hooks, so a test can compare the order in which the two
  // kinds happen.
  explicit TLogGrid(TComponent* owner) : TCustomGrid(owner) {
    OnClick = [this](TObject*) { log.push_back("Click"); };
  }
  using TCustomGrid::BoxRect;
  using TCustomGrid::CanEditModify;

  std::vector<std::string> log;
  // Keyed by column, then row. Reading through the brackets adds an empty entry for an unknown
  // cell, so a missing text is simply an empty string.
  std::map<std::pair<int, int>, std::string> texts;
  std::map<int, std::string> masks;
  // No cell has the coordinates -1,-1, so by default no cell is refused.
  std::pair<int, int> refused{-1, -1};
  WORD refusedKey = 0;
  // Zero sets no limit, -1 makes the editor read-only, and a positive number is the longest text
  // it takes.
  int editLimit = 0;
  int drawn = 0;
  std::vector<std::string> states;

protected:
  static std::string At(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    // Painting is counted here and kept out of the log, since repaints may come at any time and
    // would disturb the comparisons of hook order.
    ++drawn;
    if (AState.Contains(gdSelected) || AState.Contains(gdFocused))
      states.push_back(At(ACol, ARow) + (AState.Contains(gdSelected) ? " selected" : "") +
                       (AState.Contains(gdFocused) ? " focused" : ""));
    GetCanvas()->GetBrush()->SetColor(AState.Contains(gdSelected) ? clHighlight : clWindow);
    GetCanvas()->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, texts[{ACol, ARow}]);
  }
  bool SelectCell(int ACol, int ARow) override {
    // Logged before the answer is given, so a refused cell appears in the log as well.
    log.push_back("SelectCell " + At(ACol, ARow));
    return std::pair{ACol, ARow} != refused;
  }
  void TopLeftChanged() override {
    // The base class runs first, so its own handling of the scroll is finished when the entry is
    // written.
    TCustomGrid::TopLeftChanged();
    log.push_back("TopLeftChanged " + At(GetLeftCol(), GetTopRow()));
  }
  void SizeChanged(int OldColCount, int OldRowCount) override {
    // The arguments are the counts before the change; the new ones are read from the grid.
    log.push_back("SizeChanged " + At(OldColCount, OldRowCount));
  }
  std::string GetEditText(int ACol, int ARow) override {
    log.push_back("GetEditText " + At(ACol, ARow));
    return texts[{ACol, ARow}];
  }
  void SetEditText(int ACol, int ARow, const std::string& Value) override {
    log.push_back("SetEditText " + At(ACol, ARow) + " " + Value);
    texts[{ACol, ARow}] = Value;
  }
  std::string GetEditMask(int ACol, int ARow) override {
    log.push_back("GetEditMask " + At(ACol, ARow));
    return masks[ACol];
  }
  int GetEditLimit() override {
    log.push_back("GetEditLimit");
    return editLimit;
  }
  TInplaceEdit* CreateEditor() override {
    log.push_back("CreateEditor");
    // Lets a test supply its own editor class. Without a factory the base class makes the standard
    // one.
    return makeEditor ? makeEditor(this) : TCustomGrid::CreateEditor();
  }

public:
  std::function<TInplaceEdit*(TCustomGrid*)> makeEditor;

protected:
  bool CanGridAcceptKey(WORD Key, TShiftState Shift) override {
    // The test's refusal comes first; a key that passes it is still subject to the grid's own
    // rules.
    return Key != refusedKey && TCustomGrid::CanGridAcceptKey(Key, Shift);
  }
};

class GridsTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 400, 300);
    grid = Dodaj<TLogGrid>();
    // No border and no scroll bars, so the client area is exactly the 200 x 100 set below. The
    // pixel positions in the tests depend on it.
    grid->SetBorderStyle(bsNone);
    grid->SetScrollBars(ssNone);
    grid->SetBounds(0, 0, 200, 100);
    grid->SetDefaultColWidth(50);
    grid->SetDefaultRowHeight(20);
    grid->SetColCount(6);
    grid->SetRowCount(20);
    // A second control that can take the focus, placed below the grid so that it does not cover
    // it.
    other = Dodaj<TEdit>(0, 200, 100, 21);
  }
  void ShowAndFocus() {
    form->Show();
    grid->SetFocus();
    // Events still waiting from showing and focusing are handled before the log is cleared;
    // otherwise their entries could turn up in a test's first comparison.
    Application->ProcessMessages();
    grid->log.clear();
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> l;
    // Swapping also empties the grid's log, so each call returns what has happened since the one
    // before.
    l.swap(grid->log);
    return l;
  }
  // Null until the grid has first needed an editor; later the same object is hidden and shown
  // again.
  TInplaceEdit* Editor() const { return grid->GetInplaceEditor(); }

  TLogGrid* grid = nullptr;
  TEdit* other = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(GridsTest, CellsLieInColumnsAndRowsWithTheirLines) {
  form->Show();
  // Steps of 51 and 21 pixels (one line each); 200 x 100 pixels of client.
  EXPECT_EQ(grid->GetClientRect(), TRect(0, 0, 200, 100));
  // Only whole cells count: three columns take 153 of 200 pixels and a fourth would need 203; four
  // rows take 84 of 100 and a fifth would need 104.
  EXPECT_EQ(grid->GetVisibleColCount(), 3);
  EXPECT_EQ(grid->GetVisibleRowCount(), 4);
  // Column 1 starts after one step of 51 and row 2 after two of 21. The right and bottom edges
  // leave out the line: 51 + 50 and 42 + 20.
  EXPECT_EQ(grid->CellRect(1, 2), TRect(51, 42, 101, 62));
  EXPECT_EQ(grid->CellRect(3, 0), TRect(153, 0, 203, 20)) << "a partly visible cell keeps its size";
  EXPECT_EQ(grid->CellRect(4, 0), TRect()) << "a cell beyond the client area has no rectangle";
  // Runs from the corner of cell 1,1 to the end of cell 2,2. The line between the cells is inside,
  // the one after the last cell is not: 102 + 50 is 152.
  EXPECT_EQ(grid->BoxRect(1, 1, 2, 2), TRect(51, 21, 152, 62));

  // A line belongs to the cell before it: x = 50 is still column 0 and 51 is column 1. Each axis
  // is resolved by itself, so a position left of the grid gives column -1 with a valid row.
  struct Case {
    int x, y;
    TGridCoord cell;
  } cases[] = {{0, 0, {0, 0}}, {50, 20, {0, 0}}, {51, 21, {1, 1}}, {199, 99, {3, 4}}, {-1, 5, {-1, 0}}, {5, -1, {0, -1}}};
  for (const Case& c : cases) EXPECT_EQ(grid->MouseCoord(c.x, c.y), c.cell) << c.x << "," << c.y;

  grid->SetColWidths(0, 10);
  // Column 0 now takes 10 pixels and its line, so column 1 starts at 11. Its own width stays at
  // the default of 50.
  EXPECT_EQ(grid->CellRect(1, 0).Left, 11);
  EXPECT_EQ(grid->GetColWidths(1), 50);

  // Never fewer than one column and one row: the empty grid shows one cell.
  TakeLog();
  grid->SetRowCount(0);
  grid->SetColCount(-3);
  EXPECT_EQ(grid->GetRowCount(), 1);
  EXPECT_EQ(grid->GetColCount(), 1);
  EXPECT_EQ(grid->GetCol(), 0);
  EXPECT_EQ(grid->GetRow(), 0);
  // The one remaining row ends above y = 30, so the row is -1 while the column is still found.
  EXPECT_EQ(grid->MouseCoord(5, 30), (TGridCoord{0, -1}));
  // Each entry holds the counts before its change: the rows go from 20 to 1 first, so the second
  // entry already has one row.
  EXPECT_EQ(TakeLog(), (Log{"SizeChanged 6,20", "SizeChanged 6,1"}));
}

TEST_F(GridsTest, KeysMoveTheCurrentCellThroughSelectCellAndScrollItIntoView) {
  ShowAndFocus();
  PressKey(form.get(), VK_DOWN);
  PressKey(form.get(), VK_RIGHT);
  EXPECT_EQ(TakeLog(), (Log{"SelectCell 0,1", "Click", "SelectCell 1,1", "Click"}));

  // Four rows show wholly; moving past them scrolls one row.
  PressKey(form.get(), VK_DOWN);
  PressKey(form.get(), VK_DOWN);
  TakeLog();
  PressKey(form.get(), VK_DOWN);
  EXPECT_EQ(grid->GetRow(), 4);
  EXPECT_EQ(grid->GetTopRow(), 1);
  // The scroll falls between the question and the click: the new cell is first allowed, then
  // brought into view, then reported.
  EXPECT_EQ(TakeLog(), (Log{"SelectCell 1,4", "TopLeftChanged 0,1", "Click"}));
  // With row 1 at the top, row 4 is three steps down: 3 * 21 is 63.
  EXPECT_EQ(grid->CellRect(1, 4), TRect(51, 63, 101, 83));

  // Page Down moves by a page less one row, the view with it.
  PressKey(form.get(), VK_NEXT);
  EXPECT_EQ(grid->GetRow(), 7);
  EXPECT_EQ(grid->GetTopRow(), 4);
  PressKey(form.get(), VK_END, {ssCtrl});
  EXPECT_EQ(grid->GetCol(), 5);
  EXPECT_EQ(grid->GetRow(), 19);
  // The view stops where the last cell just shows whole: 20 rows less 4 visible ones is 16, and 6
  // columns less 3 is 3.
  EXPECT_EQ(grid->GetTopRow(), 16);
  EXPECT_EQ(grid->GetLeftCol(), 3);
  PressKey(form.get(), VK_DOWN);
  EXPECT_EQ(grid->GetRow(), 19) << "no move past the last row";
  PressKey(form.get(), VK_HOME, {ssCtrl});
  EXPECT_EQ(grid->GetCol(), 0);
  EXPECT_EQ(grid->GetRow(), 0);
  EXPECT_EQ(grid->GetTopRow(), 0);
  // Ctrl+Down scrolls without moving the cell.
  TakeLog();
  PressKey(form.get(), VK_DOWN, {ssCtrl});
  EXPECT_EQ(grid->GetRow(), 0);
  EXPECT_EQ(TakeLog(), (Log{"TopLeftChanged 0,1"}));

  // A key the grid does not accept moves nothing.
  grid->refusedKey = VK_DOWN;
  PressKey(form.get(), VK_DOWN);
  EXPECT_EQ(grid->GetRow(), 0);
  EXPECT_EQ(TakeLog(), (Log{}));
  grid->refusedKey = 0;

  // A refused cell keeps the current one.
  grid->refused = {0, 1};
  PressKey(form.get(), VK_DOWN);
  EXPECT_EQ(grid->GetRow(), 0);
  // The click is reported even though the cell was refused, so OnClick alone does not prove that
  // the current cell has changed.
  EXPECT_EQ(TakeLog(), (Log{"SelectCell 0,1", "Click"}));
}

TEST_F(GridsTest, TabMovesBetweenCellsWithGoTabsAndLeavesTheGridWithout) {
  ShowAndFocus();
  grid->SetOptions(grid->GetOptions() << goTabs);
  // The last column, so that the next Tab has to wrap to the start of the following row and
  // Shift+Tab has to come back the same way.
  grid->SetCol(5);
  PressKey(form.get(), VK_TAB);
  EXPECT_EQ(grid->GetCol(), 0);
  EXPECT_EQ(grid->GetRow(), 1);
  PressKey(form.get(), VK_TAB, {ssShift});
  EXPECT_EQ(grid->GetCol(), 5);
  EXPECT_EQ(grid->GetRow(), 0);
  grid->SetOptions(grid->GetOptions() >> goTabs);
  PressKey(form.get(), VK_TAB);
  EXPECT_EQ(form->GetActiveControl(), other);
}

TEST_F(GridsTest, ClicksSelectTheCellUnderTheMouse) {
  ShowAndFocus();
  // x = 60 lies in column 1 (51 to 101) and y = 30 in row 1 (21 to 41).
  ClickAt(grid, 60, 30);
  EXPECT_EQ(grid->GetCol(), 1);
  EXPECT_EQ(grid->GetRow(), 1);
  EXPECT_EQ(TakeLog(), (Log{"SelectCell 1,1", "Click"}));
  // Dragging with the button down follows the mouse.
  PressAt(grid, 10, 5);
  DragTo(grid, 120, 50);
  ReleaseAt(grid, 120, 50);
  EXPECT_EQ(grid->GetCol(), 2);
  EXPECT_EQ(grid->GetRow(), 2);
  // Below or beside the cells nothing moves.
  grid->SetRowCount(2);
  // Besides logging the change of size, the smaller row count has pulled the current row from 2
  // back to 1. The log is emptied so that the next check covers the click alone.
  TakeLog();
  ClickAt(grid, 10, 90);
  EXPECT_EQ(grid->GetRow(), 1);
  EXPECT_EQ(TakeLog(), (Log{}));
  // A click in a grid without the focus takes it.
  other->SetFocus();
  ClickAt(grid, 10, 5);
  EXPECT_EQ(form->GetActiveControl(), grid);
  // The click that brings the focus also selects its cell; no second click is needed.
  EXPECT_EQ(grid->GetRow(), 0);
}

TEST_F(GridsTest, ScrollBarsCountCellsAndFollowTheThumbOnlyWithThumbTracking) {
  grid->SetScrollBars(ssBoth);
  grid->SetRowCount(1000);
  ShowAndFocus();
  auto* area = static_cast<QAbstractScrollArea*>(grid->Widget());
  QScrollBar* bar = area->verticalScrollBar();
  // The bar counts rows and not pixels. Its maximum is the last possible top row, and the visible
  // count is asked for because the horizontal bar takes some of the height.
  EXPECT_EQ(bar->maximum(), 1000 - grid->GetVisibleRowCount());
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(grid->GetTopRow(), 1);
  EXPECT_EQ(TakeLog(), (Log{"TopLeftChanged 0,1"}));
  grid->SetTopRow(40);
  EXPECT_EQ(bar->value(), 40);

  // Without goThumbTracking the view moves when the thumb is let go.
  bar->setSliderDown(true);
  // Moves the thumb while it is held down. The grid must tell this position from the final one,
  // which comes with the release below.
  bar->setSliderPosition(100);
  EXPECT_EQ(grid->GetTopRow(), 40);
  bar->setSliderDown(false);
  EXPECT_EQ(grid->GetTopRow(), 100);
  grid->SetOptions(grid->GetOptions() << goThumbTracking);
  bar->setSliderDown(true);
  bar->setSliderPosition(200);
  EXPECT_EQ(grid->GetTopRow(), 200);
  bar->setSliderDown(false);
  EXPECT_EQ(grid->GetRow(), 0) << "scrolling leaves the current cell";
}

TEST_F(GridsTest, PaintingDrawsOnlyTheVisibleCellsWhateverTheRowCount) {
  grid->SetRowCount(1000000);
  grid->texts[{1, 500000}] = "pół miliona";
  ShowAndFocus();
  grid->SetTopRow(499998);
  grid->SetRow(500000);
  Application->ProcessMessages();
  // Cleared after the waiting repaints are done, so that the numbers below describe the one
  // painting made by Grab.
  grid->drawn = 0;
  grid->states.clear();
  Grab(grid);
  // Five rows (the fifth partly) of four columns (the fourth partly).
  EXPECT_EQ(grid->drawn, 20);
  EXPECT_EQ(grid->states, (std::vector<std::string>{"0,500000 selected focused"}));
  grid->SetOptions(grid->GetOptions() << goRowSelect);
  Application->ProcessMessages();
  grid->states.clear();
  Grab(grid);
  // Row selection marks every painted cell of the row as selected, but the focus stays with the
  // current cell alone.
  EXPECT_EQ(grid->states, (std::vector<std::string>{"0,500000 selected focused", "1,500000 selected",
                                                     "2,500000 selected", "3,500000 selected"}));
}

TEST_F(GridsTest, ATypedCharacterOpensTheEditorWithItAndLeavingStoresTheText) {
  grid->SetOptions(grid->GetOptions() << goEditing);
  grid->texts[{0, 0}] = "stary";
  grid->texts[{0, 1}] = "drugi";
  ShowAndFocus();

  TypeText(form.get(), "x");
  Application->ProcessMessages();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(grid->GetEditorMode());
  EXPECT_TRUE(Editor()->GetVisible());
  EXPECT_EQ(Editor()->GetBoundsRect(), grid->CellRect(0, 0));
  // The editor has the keys; the form counts its grid as the focused control.
  EXPECT_TRUE(Editor()->Widget()->hasFocus());
  EXPECT_EQ(form->GetActiveControl(), grid);
  EXPECT_EQ(Editor()->GetText(), "x") << "the character replaces the text";
  TypeText(form.get(), "yz");
  // The hooks run once, when the editor opens. Typing further characters asks for nothing and
  // stores nothing; the text is kept in the editor until it closes.
  EXPECT_EQ(TakeLog(), (Log{"CreateEditor", "GetEditMask 0,0", "GetEditText 0,0", "GetEditLimit"}));

  // Down leaves the cell: the text is stored and the grid has the focus back.
  PressKey(form.get(), VK_DOWN);
  // The new cell is allowed first, then the old one gets its text, then the click is reported. The
  // text goes to 0,0 although the move is to 0,1.
  EXPECT_EQ(TakeLog(), (Log{"SelectCell 0,1", "SetEditText 0,0 xyz", "Click"}));
  EXPECT_FALSE(Editor()->GetVisible());
  EXPECT_FALSE(grid->GetEditorMode());
  EXPECT_EQ(form->GetActiveControl(), grid);

  // Enter opens the editor on the cell's text, all selected; Enter closes it.
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ(Editor()->GetText(), "drugi");
  EXPECT_EQ(Editor()->GetSelLength(), 5);
  EXPECT_EQ(Editor()->GetBoundsRect(), grid->CellRect(0, 1));
  // End drops the selection. Without it the next character would replace the whole text instead of
  // being added to it.
  PressKey(form.get(), VK_END);
  TypeText(form.get(), "!");
  PressKey(form.get(), VK_RETURN);
  EXPECT_FALSE(Editor()->GetVisible());
  EXPECT_EQ((grid->texts[{0, 1}]), "drugi!");

  // F2 opens it with the caret at the end; moving the focus away stores the text.
  PressKey(form.get(), VK_F2);
  EXPECT_EQ(Editor()->GetSelLength(), 0);
  EXPECT_EQ(Editor()->GetSelStart(), 6);
  TypeText(form.get(), "?");
  TakeLog();
  other->SetFocus();
  // No SelectCell and no Click: losing the focus stores the text but does not move the current
  // cell.
  EXPECT_EQ(TakeLog(), (Log{"SetEditText 0,1 drugi!?"}));
  EXPECT_FALSE(Editor()->GetVisible());

  // A click on the current cell opens the editor.
  grid->SetFocus();
  TakeLog();
  // y = 25 lies in row 1, which is already current, so the click opens the editor and does not
  // select.
  ClickAt(grid, 10, 25);
  EXPECT_TRUE(Editor()->GetVisible());
  EXPECT_EQ(Editor()->GetText(), "drugi!?");
}

TEST_F(GridsTest, AnEditLimitOfMinusOneMakesTheEditorReadOnlyAndAPositiveOneLimitsTheText) {
  grid->SetOptions(grid->GetOptions() << goEditing);
  grid->texts[{0, 0}] = "stały";
  grid->editLimit = -1;
  ShowAndFocus();
  PressKey(form.get(), VK_RETURN);
  EXPECT_FALSE(grid->CanEditModify());
  TypeText(form.get(), "abc");
  PressKey(form.get(), VK_BACK);
  EXPECT_EQ(Editor()->GetText(), "stały");
  PressKey(form.get(), VK_RETURN);

  // The limit is asked for when the editor opens on a cell, so the new value takes effect with the
  // next opening in row 1. Of the four letters typed there, the last is dropped.
  grid->editLimit = 3;
  PressKey(form.get(), VK_DOWN);
  PressKey(form.get(), VK_RETURN);
  EXPECT_TRUE(grid->CanEditModify());
  TypeText(form.get(), "abcd");
  EXPECT_EQ(Editor()->GetText(), "abc");
}

TEST_F(GridsTest, TheEditorFollowsItsCellWhenTheGridScrolls) {
  grid->SetOptions(grid->GetOptions() << goEditing);
  ShowAndFocus();
  grid->SetRow(2);
  grid->SetEditorMode(true);
  EXPECT_EQ(Editor()->GetBoundsRect(), TRect(0, 42, 50, 62));
  grid->SetTopRow(1);
  // One row of scrolling lifts the editor by one step of 21 pixels, from 42 to 21, together with
  // its cell.
  EXPECT_EQ(Editor()->GetBoundsRect(), TRect(0, 21, 50, 41));
  grid->SetTopRow(3);
  EXPECT_FALSE(Editor()->GetVisible()) << "scrolled out of view";
  EXPECT_EQ(form->GetActiveControl(), grid);
}

TEST_F(GridsTest, AMaskRefusesALetterInADigitPosition) {
  grid->SetOptions(grid->GetOptions() << goEditing);
  // Two digits, a dash and three digits. The 1 in the second field keeps the dash in the stored
  // text, and the third field is the character shown at empty positions.
  grid->masks[1] = "00-000;1;_";
  ShowAndFocus();
  grid->SetCol(1);
  TypeText(form.get(), "1");
  Application->ProcessMessages();
  EXPECT_EQ(Editor()->GetEditText(), "1_-___");
  TypeText(form.get(), "a2");
  EXPECT_EQ(Editor()->GetEditText(), "12-___") << "the letter is refused, the caret skips the dash";
  TypeText(form.get(), "34x5");
  EXPECT_EQ(Editor()->GetEditText(), "12-345");
  PressKey(form.get(), VK_BACK);
  PressKey(form.get(), VK_BACK);
  EXPECT_EQ(Editor()->GetEditText(), "12-3__");
  // The stored text has spaces where the editor shows underscores, so it keeps its full length of
  // six characters.
  EXPECT_EQ(Editor()->GetText(), "12-3  ");
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ((grid->texts[{1, 0}]), "12-3  ");

  // Another cell's mask keeps only the typed characters.
  grid->masks[2] = ">LL 0;0;*";
  // The mask turns letters into capitals, and its 0 in the second field drops the literal space:
  // the editor shows "AB 7" and the cell gets "AB7".
  grid->SetCol(2);
  TypeText(form.get(), "ab7");
  EXPECT_EQ(Editor()->GetEditText(), "AB 7");
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ((grid->texts[{2, 0}]), "AB7");
}

// An editor with a button at its right edge, as cell editors with buttons are built.
class TButtonEdit : public TInplaceEdit {
public:
  using TInplaceEdit::TInplaceEdit;
  static constexpr int Button = 16;
  std::vector<std::string> events;

protected:
  // Repeated at every change of size, so the text never runs under the button. In a cell 50 wide
  // the text ends at 34 and the button covers 34 to 49.
  void BoundsChanged() override { SetTextRect(TRect(2, 1, GetWidth() - Button, GetHeight())); }
  void PaintWindow(TCanvas* c) override {
    c->GetBrush()->SetColor(clRed);
    c->FillRect(TRect(GetWidth() - Button, 0, GetWidth(), GetHeight()));
  }
  bool PreviewMouseDown(TShiftState, int X, int, bool DoubleClick) override {
    bool onButton = X >= GetWidth() - Button;
    if (onButton) events.push_back(DoubleClick ? "button double" : "button");
    // True claims the press, and MouseDown is then not called for it. The log in the test shows
    // this: a press on the button leaves no "edit press".
    return onButton;
  }
  // The parameter Button hides the width constant of the same name inside this method.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
    events.push_back("edit press");
    TInplaceEdit::MouseDown(Button, Shift, X, Y);
  }
  void FocusLost() override { events.push_back("focus lost"); }
};

TEST_F(GridsTest, ADerivedEditorKeepsAButtonBesideItsTextAndTakesPressesOnIt) {
  grid->SetOptions(grid->GetOptions() << goEditing);
  TButtonEdit* edit = nullptr;
  // Keeps a pointer to the editor for the checks and gives the same object to the grid, which uses
  // it like its own.
  grid->makeEditor = [&](TCustomGrid* g) { return edit = new TButtonEdit(g); };
  ShowAndFocus();
  grid->SetEditorMode(true);
  ASSERT_NE(edit, nullptr);
  auto* le = static_cast<QLineEdit*>(edit->Widget());
  EXPECT_EQ(le->textMargins().right(), TButtonEdit::Button);
  EXPECT_EQ(edit->GetTextRect(), TRect(2, 1, 50 - TButtonEdit::Button, 20));
  QImage img = le->grab().toImage();
  EXPECT_EQ(img.pixelColor(45, 10), QColor(Qt::red));
  EXPECT_NE(img.pixelColor(10, 10), QColor(Qt::red));

  ClickAt(edit, 45, 10);
  ClickAt(edit, 10, 10);
  EXPECT_EQ(edit->events, (std::vector<std::string>{"button", "edit press"}));
  other->SetFocus();
  EXPECT_EQ(edit->events.back(), "focus lost");
}

// The value goes in; editText is what the editor shows, with blank characters, and text is what
// gets stored. The last field is the index of the first required position left empty, or -1 when
// none is.
struct MaskCase {
  const char* mask;
  const char* value;
  const char* editText;
  const char* text;
  int missing;
};

TEST(EditMaskTest, FormatsValuesAndFindsMissingPositions) {
  // For "1" in the first mask, index 0 is filled and index 1 is required but empty, so 1 is
  // missing. Nines are optional, so "7" lacks nothing. A leading exclamation mark fills from the
  // right: "42" becomes "_42". A backslash makes the A a literal, and the two angle brackets
  // switch to capitals and to small letters. A digit is refused in a letter position and leaves it
  // blank.
  const MaskCase cases[] = {
      {"00-000;1;_", "12-345", "12-345", "12-345", -1},
      {"00-000;1;_", "1", "1_-___", "1 -   ", 1},
      {"00-000;0;_", "12345", "12-345", "12345", -1},
      {"99:99;1; ", "7", "7 :  ", "7 :  ", -1},
      {"!999;0;_", "42", "_42", " 42", -1},
      {"\\A>ll<L;1;_", "Axyz", "AXYz", "AXYz", -1},
      {"LL;1;_", "ż1", "ż_", "ż ", 1},
      {"#0;0;_", "-5", "-5", "-5", -1},
      {"aA;0;_", "ś", "ś_", "ś ", 1},
  };
  for (const MaskCase& c : cases) {
    TEditMask m(c.mask);
    // Four-byte characters make one letter one position, so a Polish letter such as "ż" does not
    // take up two places of the mask.
    std::u32string edit = m.Format(QString::fromUtf8(c.value).toStdU32String());
    EXPECT_EQ(QString::fromStdU32String(edit).toStdString(), c.editText) << c.mask << " " << c.value;
    EXPECT_EQ(QString::fromStdU32String(m.Unformat(edit)).toStdString(), c.text) << c.mask << " " << c.value;
    EXPECT_EQ(m.FirstMissing(edit), c.missing) << c.mask << " " << c.value;
  }
}

TEST(EditMaskTest, TypingSkipsLiteralsAndErasingLeavesBlanks) {
  TEditMask m("00/00;1;_");
  std::u32string t = m.EmptyText();
  // The slash in the mask stands for the date separator, a dash here. The positions to fill are
  // therefore 0, 1, 3 and 4.
  EXPECT_EQ(t, U"__-__");
  int caret = 0;
  EXPECT_TRUE(m.Type(t, caret, 0, U'1'));
  EXPECT_TRUE(m.Type(t, caret, 0, U'2'));
  // After the second digit the caret would stand on the dash at 2, so it goes on to 3, the next
  // position that can be filled.
  EXPECT_EQ(caret, 3);
  EXPECT_FALSE(m.Type(t, caret, 0, U'x'));
  EXPECT_TRUE(m.Type(t, caret, 0, U'3'));
  EXPECT_TRUE(m.Type(t, caret, 0, U'4'));
  EXPECT_FALSE(m.Type(t, caret, 0, U'5')) << "no position left";
  EXPECT_EQ(t, U"12-34");
  // The caret stands at the end, and with false the character before it is blanked, at index 4.
  // The text keeps its length.
  m.Erase(t, caret, 0, false);
  EXPECT_EQ(t, U"12-3_");
  caret = 3;
  m.Erase(t, caret, 0, false);
  EXPECT_EQ(t, U"1_-3_") << "Backspace steps over the literal";
  EXPECT_EQ(caret, 1);
  caret = 0;
  // Five characters from the start are erased at once. The digits become blanks, but the dash
  // among them stays, as the mask requires it.
  m.Erase(t, caret, 5, true);
  EXPECT_EQ(t, U"__-__");
  // Typing the literal itself steps over it.
  caret = 2;
  EXPECT_TRUE(m.Type(t, caret, 0, U'-'));
  EXPECT_EQ(caret, 3);
}

}  // namespace
