// The configuration grid over a real set on a real window: rows follow the
// visible parameters, values are edited through the parameters, and the
// set's read-only flag reaches the cell editor.
#include "controls/Cfgparam.h"

#include "controls/Uminedit.h"
#include "controls/Umheader.h"
#include "tests/support/FormularzTest.h"
#include "vcl/ui/Forms.h"

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class CfggridTest : public FormularzTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    cfg = std::make_unique<TMConfig>(nullptr);
    Add("Firma", "Nazwa firmy", "Alfa");
    Add("Ukryty", "Ukryty", "x")->SetVisible(false);
    TMCfgParam* waluta = Add("Waluta", "Waluta", "PLN");
    waluta->SetEditStyle(mesDrop);
    TStringList l;
    l.Add("PLN");
    l.Add("EUR");
    waluta->SetDropList(&l);
    UtworzFormularz(0, 0, 400, 300);
    header = Dodaj<TMHeader>(0, 0, 300, 20);
    for (const char* name : {"Parametr", "Wartosc"}) {
      TMSection* s = header->GetSections()->Add();
      s->SetName(name);
      s->SetSize(120);
    }
    grid = DodajBezPaskow<TMCfgGrid>(0, 20, 300, 200);
    grid->SetHeader(header);
    form->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    form.reset();
    cfg.reset();
    FormularzTest::TearDown();
  }
  TMCfgParam* Add(const char* name, const char* title, const char* value) {
    TMCfgParam* p = cfg->GetParams()->Add();
    p->SetName(name);
    p->SetTitle(title);
    p->SetValue(value);
    return p;
  }
  void ShowAndFocus() {
    grid->SetFocus();
    Application->ProcessMessages();
  }
  std::string Text(int c, int r) {
    AnsiString t;
    grid->DoGetText(c, r, t);
    return t;
  }
  TMInplaceEdit* Editor() { return dynamic_cast<TMInplaceEdit*>(grid->GetInplaceEditor()); }

  std::unique_ptr<TMConfig> cfg;
  TMHeader* header = nullptr;
  TMCfgGrid* grid = nullptr;
};

TEST_F(CfggridTest, DefaultsAndRowsFollowTheVisibleParametersOfTheSet) {
  EXPECT_EQ(grid->GetMode(), mgmPreferEdit);
  EXPECT_EQ(grid->GetStyle(), mgsRowSelect);
  EXPECT_EQ(grid->GetRows(), 0);
  EXPECT_EQ(grid->RowToParam(0), nullptr);

  grid->SetConfig(cfg.get());
  ASSERT_EQ(cfg->GetGridCount(), 1);
  EXPECT_EQ(grid->GetRows(), 2);
  EXPECT_EQ(Text(0, 0), "Nazwa firmy");
  EXPECT_EQ(Text(1, 0), "Alfa");
  EXPECT_EQ(Text(0, 1), "Waluta");
  EXPECT_EQ(Text(1, 1), "PLN");
  EXPECT_EQ(grid->RowToParam(1), cfg->FindParam("Waluta"));
  EXPECT_EQ(grid->RowToParam(2), nullptr);
  // A row beyond the set leaves what the grid passed in.
  AnsiString t = "bez zmian";
  grid->DoGetText(1, 5, t);
  EXPECT_EQ(t, "bez zmian");

  // Hiding a parameter removes its row at once; showing it brings it back in order.
  cfg->FindParam("Firma")->SetVisible(false);
  EXPECT_EQ(grid->GetRows(), 1);
  EXPECT_EQ(Text(0, 0), "Waluta");
  cfg->FindParam("Ukryty")->SetVisible(true);
  EXPECT_EQ(grid->GetRows(), 2);
  EXPECT_EQ(Text(0, 0), "Ukryty");

  // A program cannot set another row count.
  grid->SetRows(10);
  EXPECT_EQ(grid->GetRows(), 2);
  cfg->GetParams()->Add()->SetName("Nowy");
  EXPECT_EQ(grid->GetRows(), 3);

  grid->SetConfig(nullptr);
  EXPECT_EQ(cfg->GetGridCount(), 0);
  EXPECT_EQ(grid->GetRows(), 0);
}

TEST_F(CfggridTest, TheSetAndTheGridDetachWhicheverGoesFirst) {
  grid->SetConfig(cfg.get());
  cfg.reset();
  EXPECT_EQ(grid->GetRows(), 0);
  EXPECT_EQ(grid->RowToParam(0), nullptr);

  cfg = std::make_unique<TMConfig>(nullptr);
  grid->SetConfig(cfg.get());
  ASSERT_EQ(cfg->GetGridCount(), 1);
  form.reset();
  EXPECT_EQ(cfg->GetGridCount(), 0);
}

TEST_F(CfggridTest, TheTwoColumnsNeverCoincide) {
  grid->SetConfig(cfg.get());
  grid->SetValueColumn(0);
  EXPECT_EQ(grid->GetValueColumn(), 1);
  grid->SetTitleColumn(1);
  EXPECT_EQ(grid->GetTitleColumn(), 0);
  // Swapped through a third column.
  grid->SetValueColumn(2);
  grid->SetTitleColumn(1);
  grid->SetValueColumn(0);
  EXPECT_EQ(Text(1, 0), "Nazwa firmy");
  EXPECT_EQ(Text(0, 0), "Alfa");
}

TEST_F(CfggridTest, AlignmentOfTheValueColumnComesFromTheParameterOrTheHeader) {
  grid->SetConfig(cfg.get());
  cfg->FindParam("Firma")->SetAlignment(maRightBottom);
  header->GetSections()->GetSections(1)->SetAlignment(maCenter);
  TMAlignment al = maLeftTop;
  grid->DoGetAlignment(1, 0, al);
  EXPECT_EQ(al, maRightBottom);
  grid->SetHeaderAlignment(true);
  for (int r = 0; r < 2; ++r) {
    al = maLeftTop;
    grid->DoGetAlignment(1, r, al);
    EXPECT_EQ(al, maCenter) << r;
  }
}

TEST_F(CfggridTest, AnEditedValueReachesTheParameter) {
  grid->SetConfig(cfg.get());
  ShowAndFocus();
  grid->SetSelCol(1);
  grid->SetSelRow(0);
  grid->SetEditorMode(true);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(grid->CurrentEditorText(1, 0), "Alfa");
  PressKey(grid, 'A', {ssCtrl});
  TypeText(grid, "Beta");
  PressKey(grid, VK_RETURN);
  EXPECT_EQ(cfg->FindParam("Firma")->GetValue(), "Beta");
  EXPECT_EQ(Text(1, 0), "Beta");
}

TEST_F(CfggridTest, ArrowKeysNeverRestOnTheTitleColumn) {
  grid->SetStyle(mgsCellSelect);
  grid->SetConfig(cfg.get());
  ShowAndFocus();
  grid->SetSelCol(1);
  grid->SetSelRow(0);
  grid->HideEditorNoMove();
  PressKey(grid, VK_LEFT);
  EXPECT_EQ(grid->GetSelCol(), 1);
  PressKey(grid, VK_DOWN);
  EXPECT_EQ(grid->GetSelRow(), 1);
  EXPECT_EQ(grid->GetSelCol(), 1);

  // A handler that reports the navigation as handled keeps its own result.
  grid->OnNavigation = [](TMCustomGrid*, TMGridNavigation, int& c, int&, int&, int&, bool&, bool& handled) {
    c = 0;
    handled = true;
  };
  grid->HideEditorNoMove();
  PressKey(grid, VK_LEFT);
  EXPECT_EQ(grid->GetSelCol(), 0);
}

TEST_F(CfggridTest, TheSetsReadOnlyTurnsADropDownIntoAReadOnlyEditAndDisablesCheckBoxes) {
  TMCfgParam* flaga = Add("Flaga", "Flaga", "1");
  flaga->SetEditStyle(mesLeftCheck);
  grid->SetConfig(cfg.get());
  struct Case {
    bool gridRo, setRo;
    TMEditStyle style;
    bool allow;
  };
  for (Case c : {Case{false, false, mesDrop, true}, Case{true, false, mesEdit, false},
                 Case{false, true, mesEdit, false}}) {
    grid->SetReadOnly(c.gridRo);
    cfg->SetReadOnly(c.setRo);
    TMEditStyle s = mesStatic;
    bool allow = false;
    grid->GetEditStyle(1, 1, s, allow);
    EXPECT_EQ(s, c.style) << c.gridRo << c.setRo;
    EXPECT_EQ(allow, c.allow) << c.gridRo << c.setRo;
    bool checked = false, enabled = false, grayed = false;
    grid->GetCheckState(1, 2, checked, enabled, grayed);
    EXPECT_TRUE(checked);
    EXPECT_EQ(enabled, !c.gridRo && !c.setRo);
    EXPECT_EQ(grayed, !enabled);
  }
  grid->SetReadOnly(false);
  // Titles are never edited.
  TMEditStyle s = mesEdit;
  bool allow = true;
  grid->GetEditStyle(0, 1, s, allow);
  EXPECT_EQ(s, mesStatic);
  EXPECT_FALSE(allow);

  // The open editor follows the set's flag.
  ShowAndFocus();
  grid->SetSelCol(1);
  grid->SetSelRow(1);
  grid->SetEditorMode(true);
  ASSERT_TRUE(grid->GetEditorMode());
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->GetEditStyle(), mesEdit);
  EXPECT_TRUE(Editor()->GetReadOnly());
  cfg->SetReadOnly(false);
  grid->SetEditorMode(true);
  ASSERT_TRUE(grid->GetEditorMode());
  EXPECT_EQ(Editor()->GetEditStyle(), mesDrop);
  EXPECT_FALSE(Editor()->GetReadOnly());
}

TEST_F(CfggridTest, ACheckBoxStoresThroughTheParameterUnlessTheGridHandlesTheClick) {
  TMCfgParam* flaga = Add("Flaga", "Flaga", "0");
  flaga->SetEditStyle(mesLeftCheck);
  std::vector<std::string> log;
  flaga->OnBtnClick = [&](TMCfgParam*, bool& down) { log.push_back(std::string("param ") + (down ? "1" : "0")); };
  grid->SetConfig(cfg.get());
  ShowAndFocus();
  grid->SetSelCol(1);
  grid->SetSelRow(2);
  grid->SetEditorMode(true);
  ASSERT_TRUE(grid->GetEditorMode());
  ASSERT_EQ(Editor()->GetEditStyle(), mesLeftCheck);
  PressKey(grid, VK_SPACE);
  EXPECT_EQ(flaga->GetValue(), "1");
  EXPECT_EQ(log, (std::vector<std::string>{"param 1"}));
  PressKey(grid, VK_SPACE);
  EXPECT_EQ(flaga->GetValue(), "0");

  log.clear();
  grid->OnButtonClick = [&](TMCustomGrid*, int c, int r, bool& down) {
    log.push_back("grid " + std::to_string(c) + "," + std::to_string(r) + (down ? " 1" : " 0"));
  };
  PressKey(grid, VK_SPACE);
  EXPECT_EQ(log, (std::vector<std::string>{"grid 1,2 1"}));
  EXPECT_EQ(flaga->GetValue(), "0");
}

}  // namespace
