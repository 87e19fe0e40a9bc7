// The text grid: cells from its owner's events, and what it answers a window
// through TMGridWindowLink; the data grid over an in-memory data set: rows,
// current record, shared marks and the fields' cell defaults. Driven on a
// real window.
#include "controls/Velgrid.h"

#include "controls/Umheader.h"
#include "qx7data/Mfield.h"
#include "tests/support/FormularzTest.h"
#include "vcl/ui/Forms.h"

#include <QImage>

#include <map>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// The cells map stands in for the owner's data: OnGetText reads it and OnAcceptText writes it, so
// a test can check an edit in the map. Column 0 gets a plain editor and column 1 a drop-down list.
class VelgridTextTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 400, 300);
    grid = DodajSiatke<TMTextGrid>(0, 0, 300, 200, 2, 3);
    for (int r = 0; r < 3; ++r) cells[{0, r}] = "wiersz " + std::to_string(r);
    // Reading a missing key adds an empty string, so the cells of column 1, which SetUp does not
    // fill, show as empty.
    grid->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { t = cells[{c, r}]; };
    grid->OnGetEditStyle = [this](TMCustomGrid*, int c, int, TMEditStyle& s, bool& allow) {
      s = c == 0 ? mesEdit : mesDrop;
      allow = true;
    };
    grid->OnGetDropList = [](TMCustomGrid*, int, int, TStrings* items, int&) {
      for (const char* s : {"Alfa", "Beta"}) items->Add(s);
    };
    grid->OnAcceptText = [this](TMCustomGrid*, int c, int r, const AnsiString v, int) { cells[{c, r}] = v; };
    form->Show();
    grid->SetFocus();
    Application->ProcessMessages();
  }
  // Goes through TControl on purpose: the link must be found from the base class alone, and the
  // result is null if the grid does not implement it.
  TMGridWindowLink* Link() { return dynamic_cast<TMGridWindowLink*>(static_cast<TControl*>(grid)); }

  TMTextGrid* grid = nullptr;
  std::map<std::pair<int, int>, std::string> cells;
};

TEST_F(VelgridTextTest, TheDefaultsAreThoseOfTheCustomGrid) {
  // A separate grid without an owner or a window, so nothing set by SetUp reaches it.
  TMTextGrid g(nullptr);
  EXPECT_EQ(g.GetRows(), 0);
  EXPECT_EQ(g.GetMode(), mgmNormal);
  EXPECT_EQ(g.GetStyle(), mgsCellSelect);
  EXPECT_FALSE(g.GetReadOnly());
  EXPECT_TRUE(g.GetHideSelection());
  EXPECT_TRUE(g.GetAutoRowHeight());
  EXPECT_EQ(g.GetLinesPerRow(), 1);
}

TEST_F(VelgridTextTest, TheWindowFindsTheLinkAndSeesTheRowEdgesMoveWithTheKeys) {
  TMGridWindowLink* link = Link();
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(link->IsSingleFieldEditor());
  EXPECT_FALSE(link->GridHasNoRows());
  EXPECT_TRUE(link->GridOnFirstRow());
  EXPECT_FALSE(link->GridOnLastRow());
  // With 3 rows, the first Down lands on row 1, which is neither edge, and the second on row 2,
  // the last.
  PressKey(grid, VK_DOWN);
  EXPECT_EQ(grid->GetSelRow(), 1);
  EXPECT_FALSE(link->GridOnFirstRow());
  EXPECT_FALSE(link->GridOnLastRow());
  PressKey(grid, VK_DOWN);
  EXPECT_TRUE(link->GridOnLastRow());

  // Without rows neither edge is reported, so a caller has to ask GridHasNoRows to tell this from
  // a middle row.
  grid->SetRows(0);
  EXPECT_TRUE(link->GridHasNoRows());
  EXPECT_FALSE(link->GridOnFirstRow());
  EXPECT_FALSE(link->GridOnLastRow());
}

TEST_F(VelgridTextTest, TheEditorIsReportedByModeAndClosesThroughTheLinkIntoTheOwnersText) {
  TMGridWindowLink* link = Link();
  EXPECT_FALSE(link->GridEditingInNormalMode());
  PressKey(grid, VK_RETURN);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_TRUE(link->GridEditingInNormalMode());
  EXPECT_FALSE(link->GridInExtendedEdition());
  TypeText(grid, "nowy");
  // Closing this way hands the typed text to OnAcceptText and leaves the selection on row 0. The
  // typed "nowy" has replaced "wiersz 0" whole.
  link->HideEditorNoMove();
  EXPECT_FALSE(grid->GetEditorMode());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((cells[{0, 0}]), "nowy");
  EXPECT_EQ(grid->GetSelRow(), 0);

  // The drop-down list open is the extended edition.
  grid->SetSelCol(1);
  PressKey(grid, VK_RETURN);
  PressKey(grid, VK_DOWN, {ssAlt});
  EXPECT_TRUE(link->GridInExtendedEdition());
  // Drops the list and the editor, so the next part starts with no editor open.
  grid->CancelEditor();

  // In the prefer-edit mode an open editor is not the normal mode's.
  grid->SetMode(mgmPreferEdit);
  grid->SetSelCol(0);
  grid->SetEditorMode(true);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_FALSE(link->GridEditingInNormalMode());
}

TEST_F(VelgridTextTest, TheEditorReadOnlyFollowsTheGrid) {
  EXPECT_FALSE(Link()->GetEditorReadOnly());
  grid->SetReadOnly(true);
  EXPECT_TRUE(Link()->GetEditorReadOnly());
}

// A data set of 4 records (Id, Nazwa, Znak as a check box) and a header
// whose sections name Id, Nazwa, Znak and a column without a field.
class VelgridDataTest : public FormularzTest {
protected:
  // The data set is filled before the window exists, and the grid is not attached to it here:
  // tests call Attach, so one of them can look at a grid without data.
  void SetUp() override {
    UiTest::SetUp();
    ds.SetName("Dane");
    ds.GetFields()->Add("Id", mftInteger);
    ds.GetFields()->Add("Nazwa", mftString);
    // The values below are i % 2, so records 0 to 3 hold 0, 1, 0, 1 and the boxes of rows 1 and 3
    // are checked.
    ds.GetFields()->Add("Znak", mftInteger)->SetEditStyle(mesRightCheck);
    ds.Open();
    for (int i = 0; i < 4; ++i) {
      ds.Append();
      ds.FieldByName("Id")->SetAsInteger(i);
      ds.FieldByName("Nazwa")->SetAsString("rekord " + std::to_string(i));
      ds.FieldByName("Znak")->SetAsInteger(i % 2);
    }
    // Appending leaves record 3 current; the tests count on starting at record 0.
    ds.First();
    UtworzFormularz(0, 0, 500, 300);
    header = Dodaj<TMHeader>(0, 0, 400, 20);
    for (const char* name : {"Id", "Nazwa", "Znak", "Brak"}) {
      TMSection* s = header->GetSections()->Add();
      s->SetName(name);
      s->SetSize(80);
    }
    grid = NewGrid(20);
    form->Show();
    Application->ProcessMessages();
  }
  // The grids made here share one header, so two of them on the same data set show the same
  // columns.
  TMDataGrid* NewGrid(int top) {
    auto* g = DodajBezPaskow<TMDataGrid>(0, top, 400, 120);
    g->SetHeader(header);
    return g;
  }
  // Repaints and processes the messages, so the grid has settled on the data set before a test
  // checks it.
  void Attach(TMDataGrid* g) {
    g->SetDataSet(&ds);
    g->Invalidate();
    Application->ProcessMessages();
  }
  // Starts empty, so an empty result covers both a cell that was not answered and one with an
  // empty text.
  std::string Text(TMDataGrid* g, int c, int r) {
    AnsiString t;
    g->DoGetText(c, r, t);
    return t;
  }

  TMDataSet ds;
  TMHeader* header = nullptr;
  TMDataGrid* grid = nullptr;
};

TEST_F(VelgridDataTest, WithoutADataSetTheGridHasNoRowsNoSelectionAndIgnoresRowsByCode) {
  EXPECT_EQ(grid->GetMode(), mgmStatic);
  EXPECT_EQ(grid->GetStyle(), mgsRowSelect);
  EXPECT_EQ(grid->GetDataSet(), nullptr);
  EXPECT_EQ(grid->GetRows(), 0);
  // The rows come from the records, so a count set by code is ignored, here without a data set and
  // later with one.
  grid->SetRows(5);
  EXPECT_EQ(grid->GetRows(), 0);
  grid->SetStyle(mgsMultiRowSelect);
  grid->MultiSelectRow(0, true, false);
  EXPECT_EQ(grid->GetMultiSelectedRowCount(), 0);
  EXPECT_EQ(grid->GetSelRow(), -1);
  EXPECT_EQ(Text(grid, 1, 0), "");
  // The three values start opposite to the expected ones, so the checks prove that the call wrote
  // them all.
  bool checked = true, enabled = true, grayed = false;
  grid->GetCheckState(2, 0, checked, enabled, grayed);
  EXPECT_FALSE(checked);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(grayed);
  EXPECT_TRUE(dynamic_cast<TMGridWindowLink*>(static_cast<TControl*>(grid))->GridHasNoRows());

  // A closed data set is no better; opening it shows its records.
  ds.Close();
  // The grid keeps the pointer to a closed data set, yet has no rows until it opens.
  grid->SetDataSet(&ds);
  EXPECT_EQ(grid->GetDataSet(), &ds);
  grid->Invalidate();
  EXPECT_EQ(grid->GetRows(), 0);
  ds.Open();
  // Opening again starts without the 4 old records, so this one record makes exactly 1 row.
  ds.Append();
  EXPECT_EQ(grid->GetRows(), 1);
}

TEST_F(VelgridDataTest, RowsAreRecordsAndCellsTheFieldsNamedLikeTheSections) {
  Attach(grid);
  EXPECT_EQ(grid->GetCols(), 4);
  EXPECT_EQ(grid->GetRows(), 4);
  grid->SetRows(10);
  EXPECT_EQ(grid->GetRows(), 4);
  // Puts the current record away from rows 2 and 3 read below, so a read that left the position
  // moved would show.
  ds.SetPosition(1);
  EXPECT_EQ(Text(grid, 0, 3), "3");
  EXPECT_EQ(Text(grid, 1, 2), "rekord 2");
  EXPECT_EQ(Text(grid, 3, 2), "") << "no field for the section";
  EXPECT_EQ(ds.GetPosition(), 1) << "asking leaves the current record";

  // The owner's text comes after the field's; the owner may choose another field.
  grid->OnGetText = [](TMCustomGrid*, int c, int, AnsiString& t) {
    if (c == 1) t += "!";
  };
  // For other columns the field is left as the grid found it; column 3 has none by name and gets
  // Id, so row 2 reads "2".
  grid->OnGetFieldByColumn = [](TMDataGrid*, TMField** f, TMCustomDataSet* d, int c) {
    if (c == 3) *f = d->FindField("Id");
  };
  EXPECT_EQ(Text(grid, 1, 2), "rekord 2!");
  EXPECT_EQ(Text(grid, 3, 2), "2");

  // Records added and removed change the rows; closing empties the grid.
  ds.Append();
  EXPECT_EQ(grid->GetRows(), 5);
  ds.Close();
  EXPECT_EQ(grid->GetRows(), 0);
  EXPECT_EQ(Text(grid, 1, 0), "");
}

TEST_F(VelgridDataTest, PaintingLooksUpTheColumnsOnceAndLeavesTheCurrentRecord) {
  Attach(grid);
  ds.SetPosition(2);
  int lookups = 0;
  std::vector<int> painted;
  // The handler counts and chooses no field, so the columns keep those found by their names.
  grid->OnGetFieldByColumn = [&](TMDataGrid*, TMField**, TMCustomDataSet*, int) { ++lookups; };
  grid->OnGetText = [&](TMCustomGrid*, int c, int r, AnsiString&) {
    if (c == 0) painted.push_back(r);
  };
  Application->ProcessMessages();
  // Attaching and moving may have painted already; counting starts again so that the single Grab
  // below is measured alone.
  lookups = 0;
  painted.clear();
  Grab(grid);
  // One lookup for each of the 4 columns, not one for each of the 16 cells.
  EXPECT_EQ(lookups, grid->GetCols());
  EXPECT_EQ(painted, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ds.GetPosition(), 2);
  // A count of 0 shows that no scroll update begun during painting was left open.
  EXPECT_EQ(ds.GetScrollUpdateCount(), 0);
  EXPECT_EQ(grid->GetSelRow(), 2);
}

TEST_F(VelgridDataTest, TheGridAndTheDataSetFollowEachOthersCurrentRecord) {
  Attach(grid);
  ds.SetPosition(2);
  EXPECT_EQ(grid->GetSelRow(), 2);
  grid->SetFocus();
  Application->ProcessMessages();
  PressKey(grid, VK_DOWN);
  EXPECT_EQ(ds.GetPosition(), 3);
  EXPECT_EQ(grid->GetSelRow(), 3);
  grid->SetSelRow(0);
  EXPECT_EQ(ds.GetPosition(), 0);
  // Row 9 is beyond the 4 records: the request is ignored, not cut to the last row, so both sides
  // stay on 0.
  grid->SetSelRow(9);
  EXPECT_EQ(ds.GetPosition(), 0);
  EXPECT_EQ(grid->GetSelRow(), 0);
  // A walk in a scroll update does not move the grid.
  ds.BeginScrollUpdate();
  ds.SetPosition(3);
  EXPECT_EQ(grid->GetSelRow(), 0);
  // Ending the bracket does not move the grid either.
  ds.EndScrollUpdate();
  EXPECT_EQ(grid->GetSelRow(), 0);
}

TEST_F(VelgridDataTest, TwoGridsOnOneDataSetShareTheirMarks) {
  TMDataGrid* other = NewGrid(150);
  for (TMDataGrid* g : {grid, other}) {
    g->SetStyle(mgsMultiRowSelect);
    Attach(g);
  }
  int selects = 0;
  other->OnSelectCell = [&](TObject*) { ++selects; };
  grid->MultiSelectRow(1, true, false);
  EXPECT_TRUE(ds.GetBookmark(1));
  EXPECT_TRUE(other->IsRowMultiSelected(1));
  // At least one notice is needed, but their number is left open.
  EXPECT_GE(selects, 1);
  // A mark set on the data set itself shows in both grids, as the marks belong to the records and
  // not to a grid.
  ds.SetBookmark(3, true);
  EXPECT_TRUE(grid->IsRowMultiSelected(3));
  EXPECT_TRUE(other->IsRowMultiSelected(3));
  other->MultiSelectRow(1, false, false);
  EXPECT_FALSE(grid->IsRowMultiSelected(1));
  EXPECT_EQ(grid->GetMultiSelectedRowCount(), ds.GetBookmarkCount());
  // Records 0 to 3 exist, so marking row 7 must change nothing.
  grid->MultiSelectRow(7, true, false);
  EXPECT_FALSE(ds.GetBookmark(7)) << "no mark beyond the records";
}

TEST_F(VelgridDataTest, AnEditedTextIsWrittenToTheFieldUnlessTheOwnerAcceptsIt) {
  Attach(grid);
  // The data grid starts static and selecting whole rows; both settings have to change before a
  // single cell can be edited.
  grid->SetMode(mgmNormal);
  grid->SetStyle(mgsCellSelect);
  grid->SetFocus();
  Application->ProcessMessages();
  grid->SetSelCol(1);
  grid->SetSelRow(1);
  // A failed ASSERT leaves just this lambda, and the test goes on after the call. Closing without
  // a move keeps cell 1,1 selected, so a second call edits the same cell.
  auto edit = [&](const std::string& text) {
    PressKey(grid, VK_RETURN);
    ASSERT_TRUE(grid->GetEditorMode());
    EXPECT_TRUE(dynamic_cast<TMGridWindowLink*>(static_cast<TControl*>(grid))->GridEditingInNormalMode());
    TypeText(grid, text);
    grid->HideEditorNoMove();
  };
  edit("nowa");
  // FieldByName reads the current record, so the edited one is made current first.
  ds.SetPosition(1);
  EXPECT_EQ(ds.FieldByName("Nazwa")->GetAsString(), "nowa");

  std::vector<std::string> accepted;
  grid->OnAcceptText = [&](TMCustomGrid*, int c, int r, const AnsiString v, int) {
    accepted.push_back(std::to_string(c) + "," + std::to_string(r) + " " + v);
  };
  // The owner now takes the text: it gets column, row and value, and the field keeps "nowa" from
  // the first edit.
  edit("inna");
  EXPECT_EQ(accepted, (std::vector<std::string>{"1,1 inna"}));
  EXPECT_EQ(ds.FieldByName("Nazwa")->GetAsString(), "nowa");
}

TEST_F(VelgridDataTest, CheckBoxesAndEditStylesFollowTheFieldAndTheDataSetsReadOnly) {
  Attach(grid);
  grid->SetMode(mgmNormal);
  // The owner enables every box: a read-only data set still disables and grays it.
  grid->OnGetCheckState = [](TMCustomGrid*, int, int, bool&, bool& enabled) { enabled = true; };
  // One call of GetCheckState: the row and read-only state going in, and the three answers
  // expected back.
  struct Case {
    bool readOnly;
    int row;
    bool checked, enabled, grayed;
  };
  // Row 1 holds 1 and row 2 holds 0. The check follows the field in both states, and read-only
  // changes the other two answers alone.
  for (const Case& c : {Case{false, 1, true, true, false}, Case{false, 2, false, true, false},
                        Case{true, 1, true, false, true}, Case{true, 2, false, false, true}}) {
    ds.SetReadOnly(c.readOnly);
    bool checked = false, enabled = false, grayed = false;
    grid->GetCheckState(2, c.row, checked, enabled, grayed);
    EXPECT_EQ(checked, c.checked) << c.readOnly << " " << c.row;
    EXPECT_EQ(enabled, c.enabled) << c.readOnly << " " << c.row;
    EXPECT_EQ(grayed, c.grayed) << c.readOnly << " " << c.row;
  }
  TMEditStyle style = mesStatic;
  bool allow = true;
  // The data set is still read-only from the last case: the style stays that of a text field, but
  // editing is refused.
  grid->GetEditStyle(1, 0, style, allow);
  EXPECT_EQ(style, mesEdit);
  EXPECT_FALSE(allow);
  ds.SetReadOnly(false);
  grid->GetEditStyle(1, 0, style, allow);
  EXPECT_EQ(style, mesEdit);
  EXPECT_TRUE(allow);
  grid->GetEditStyle(2, 0, style, allow);
  EXPECT_EQ(style, mesRightCheck);
  // Static mode overrides the field's style and the permission, although the data set can be
  // written again.
  grid->SetMode(mgmStatic);
  grid->GetEditStyle(1, 0, style, allow);
  EXPECT_EQ(style, mesStatic);
  EXPECT_FALSE(allow);
}

}  // namespace
