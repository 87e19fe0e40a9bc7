// Single-field editors on a real window: the text editor keeps its value and
// answers only for its one cell; the data editor follows its data set.
#include "controls/Veledit.h"

#include "controls/Uminedit.h"
#include "qx7data/Mfield.h"
#include "tests/support/FormularzTest.h"
#include "vcl/ui/Forms.h"

#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Each test starts from a 400 by 300 form and adds its own editor through Place.
class VeleditTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 400, 300);
  }
  template <class E>
  E* Place(int top) {
    auto* e = Dodaj<E>(10, top, 200, 50);
    return e;
  }
  // The form is shown before the grid takes the focus, and the messages are processed last, so the
  // tests that look at the open editor start from a settled window.
  void ShowAndFocus(TMCustomGrid* g) {
    form->Show();
    g->SetFocus();
    Application->ProcessMessages();
  }
  // The "?" start value tells a cell that was not answered from an empty one: it survives when
  // DoGetText leaves its argument alone.
  static std::string Text(TMCustomGrid* g, int c = 0, int r = 0) {
    AnsiString t = "?";
    g->DoGetText(c, r, t);
    return t;
  }

};

TEST_F(VeleditTest, AnEditorIsOneCellAndAnswersOnlyForIt) {
  auto* e = Place<TMEditor>(10);
  int events = 0;
  // The handler counts and leaves the text as it is, so "12,50" must come from the editor's own
  // value.
  e->OnGetText = [&](TMCustomGrid*, int, int, AnsiString&) { ++events; };
  // Both requests are ignored, and the counts stay at 1.
  e->SetCols(5);
  e->SetRows(3);
  EXPECT_EQ(e->GetCols(), 1);
  EXPECT_EQ(e->GetRows(), 1);
  EXPECT_EQ(e->GetMode(), mgmPreferEdit);
  e->SetText("12,50");
  EXPECT_EQ(Text(e), "12,50");
  EXPECT_EQ(events, 1);
  // Column 1 lies outside the single cell: the "?" stays, and the count of 1 checked below shows
  // that the handler was not asked either.
  EXPECT_EQ(Text(e, 1, 0), "?");
  // Both variables start at values the call must change, so the checks prove that it wrote them.
  TMEditStyle s = mesEdit;
  bool allow = true;
  e->GetEditStyle(1, 0, s, allow);
  EXPECT_EQ(s, mesStatic);
  EXPECT_FALSE(allow);
  EXPECT_EQ(events, 1);
}

TEST_F(VeleditTest, AutoSizeTakesOneRowsHeightAndOffTheRowTakesTheFields) {
  auto* e = Place<TMEditor>(10);
  form->Show();
  Application->ProcessMessages();
  // The requested 50 gives way to the height of one row. With auto-size off, the same rectangle
  // keeps its 50 and the row stretches to fill it.
  e->SetBounds(10, 10, 200, 50);
  EXPECT_EQ(e->GetHeight(), e->GetRowHeight());
  EXPECT_EQ(e->GetColWidths(0), e->GetClientWidth());
  e->SetMAutoSize(false);
  e->SetBounds(10, 10, 200, 50);
  EXPECT_EQ(e->GetHeight(), 50);
  EXPECT_EQ(e->GetRowHeight(), 50);
}

TEST_F(VeleditTest, ACheckBoxStyleHasNoBorderAndReadOnlyLocksIt) {
  auto* e = Place<TMEditor>(10);
  EXPECT_TRUE(e->DrawBorder());
  e->SetEditStyle(mesRightCheck);
  EXPECT_FALSE(e->DrawBorder());
  // Blanks around the 1 do not stop it from counting as checked.
  e->SetText(" 1 ");
  e->OnGetCheckState = [](TMCustomGrid*, int, int, bool&, bool& enabled) { enabled = true; };
  bool checked = false, enabled = false, grayed = false;
  e->GetCheckState(0, 0, checked, enabled, grayed);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(enabled);
  e->SetReadOnly(true);
  // The handler still answers enabled here, so read-only wins over the owner's answer.
  e->GetCheckState(0, 0, checked, enabled, grayed);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(grayed);
  e->SetEditStyle(mesEdit);
  EXPECT_TRUE(e->DrawBorder());
}

TEST_F(VeleditTest, TypedTextIsStoredUnlessTheOwnerAcceptsIt) {
  auto* e = Place<TMEditor>(10);
  e->SetText("Alfa");
  ShowAndFocus(e);
  ASSERT_TRUE(e->GetEditorMode());
  EXPECT_EQ(e->CurrentEditorText(0, 0), "Alfa");
  // Ctrl+A selects "Alfa", so the typed text replaces it, and Return then stores the result.
  PressKey(e, 'A', {ssCtrl});
  TypeText(e, "Beta");
  PressKey(e, VK_RETURN);
  EXPECT_EQ(e->GetText(), "Beta");

  std::string accepted;
  e->OnAcceptText = [&](TMCustomGrid*, int, int, const AnsiString v, int) { accepted = v; };
  e->SetEditorMode(true);
  PressKey(e, 'A', {ssCtrl});
  TypeText(e, "Gamma");
  PressKey(e, VK_RETURN);
  EXPECT_EQ(accepted, "Gamma");
  // With a handler set, the new text goes to it alone and the stored value is not touched.
  EXPECT_EQ(e->GetText(), "Beta");
  // A program's new text refreshes the open editor.
  e->SetEditorMode(true);
  e->SetText("Delta");
  EXPECT_EQ(e->CurrentEditorText(0, 0), "Delta");
}

TEST_F(VeleditTest, ADataEditorOnAClosedDataSetIsEmptyAndShowsTheFieldOnceOpen) {
  TMDataSet ds;
  ds.GetFields()->Add("Nazwa", mftString);
  auto* e = Place<TMDataEditor>(10);
  // The name is kept without the blanks around it.
  e->SetFieldName("  Nazwa ");
  EXPECT_EQ(e->GetFieldName(), "Nazwa");
  e->SetDataSet(&ds);
  EXPECT_EQ(e->GetDataSet(), &ds);
  ShowAndFocus(e);

  // Starts from static and not allowed, so a true result needs GetEditStyle to set both values.
  auto editable = [&] {
    TMEditStyle s = mesStatic;
    bool allow = false;
    e->GetEditStyle(0, 0, s, allow);
    return s == mesEdit && allow;
  };
  EXPECT_EQ(Text(e), "?");
  EXPECT_FALSE(editable());

  ds.Open();  // open but empty
  EXPECT_EQ(Text(e), "?");
  EXPECT_FALSE(editable());

  ds.Append();
  // The value shows as soon as it is set in the appended record.
  ds.FieldByName("Nazwa")->SetAsString("Firma");
  EXPECT_EQ(Text(e), "Firma");
  EXPECT_TRUE(editable());
  e->SetEditorMode(true);
  ASSERT_TRUE(e->GetEditorMode());
  EXPECT_EQ(e->CurrentEditorText(0, 0), "Firma");

  ds.SetReadOnly(true);
  EXPECT_FALSE(editable());
  ds.SetReadOnly(false);

  ds.Close();
  EXPECT_EQ(Text(e), "?");
  EXPECT_FALSE(editable());
  // A name the data set does not have shows nothing either.
  ds.Open();
  ds.Append();
  e->SetFieldName("Brak");
  EXPECT_EQ(Text(e), "?");
  EXPECT_FALSE(editable());
}

TEST_F(VeleditTest, MovingTheCurrentRecordRefreshesTheOpenEditor) {
  TMDataSet ds;
  ds.GetFields()->Add("Nazwa", mftString);
  ds.Open();
  for (const char* n : {"Pierwszy", "Drugi", "Trzeci"}) {
    ds.Append();
    ds.FieldByName("Nazwa")->SetAsString(n);
  }
  // Appending leaves the last record current, so without this step the editor would not open on
  // "Pierwszy".
  ds.First();
  auto* e = Place<TMDataEditor>(10);
  e->SetFieldName("Nazwa");
  e->SetDataSet(&ds);
  ShowAndFocus(e);
  e->SetEditorMode(true);
  ASSERT_TRUE(e->GetEditorMode());
  EXPECT_EQ(e->CurrentEditorText(0, 0), "Pierwszy");
  // The editor is not closed and opened again: its text changes in place.
  ds.Next();
  EXPECT_EQ(e->CurrentEditorText(0, 0), "Drugi");
}

}  // namespace
