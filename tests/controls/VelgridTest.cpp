// The text grid: cells from its owner's events, and what it answers a window
// through TMGridWindowLink, driven on a real window.
#include "controls/Velgrid.h"

#include "tests/support/UiTestSupport.h"
#include "vcl/ui/Forms.h"

#include <map>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

class VelgridTextTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    grid = new TMTextGrid(form.get());
    grid->SetParent(form.get());
    grid->SetScrollBars(ssNone);
    grid->SetBounds(0, 0, 300, 200);
    grid->SetCols(2);
    grid->SetRows(3);
    for (int r = 0; r < 3; ++r) cells[{0, r}] = "wiersz " + std::to_string(r);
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
  void TearDown() override {
    form.reset();
    UiTest::TearDown();
  }
  TMGridWindowLink* Link() { return dynamic_cast<TMGridWindowLink*>(static_cast<TControl*>(grid)); }

  std::unique_ptr<TForm> form;
  TMTextGrid* grid = nullptr;
  std::map<std::pair<int, int>, std::string> cells;
};

TEST_F(VelgridTextTest, TheDefaultsAreThoseOfTheCustomGrid) {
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
  PressKey(grid, VK_DOWN);
  EXPECT_EQ(grid->GetSelRow(), 1);
  EXPECT_FALSE(link->GridOnFirstRow());
  EXPECT_FALSE(link->GridOnLastRow());
  PressKey(grid, VK_DOWN);
  EXPECT_TRUE(link->GridOnLastRow());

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
  link->HideEditorNoMove();
  EXPECT_FALSE(grid->GetEditorMode());
  EXPECT_EQ((cells[{0, 0}]), "nowy");
  EXPECT_EQ(grid->GetSelRow(), 0);

  // The drop-down list open is the extended edition.
  grid->SetSelCol(1);
  PressKey(grid, VK_RETURN);
  PressKey(grid, VK_DOWN, {ssAlt});
  EXPECT_TRUE(link->GridInExtendedEdition());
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

}  // namespace
