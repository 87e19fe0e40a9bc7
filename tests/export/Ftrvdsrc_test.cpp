// The document-source question driven as a person would: the choice, the
// keys, and what is remembered for the next run.
#include "export/Ftrvdsrc.h"

#include "controls/Velstbtn.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <gtest/gtest.h>

#include <functional>

using trvtest::UiTest;

namespace {

// The question is asked by one function that makes its own window, so a test can reach the window
// only during its modal turn. Each test then checks the function's answer, the repliki argument
// and the value left in the registry.
class ZrodloTest : public UiTest {
protected:
  // One run of the question with the person's turn krok.
  bool Zapytaj(bool& repliki, std::function<void(TFmTRVZrodloDokumentow*)> krok) {
    // The checked cast makes a different modal form fail the test. A failed ASSERT leaves only
    // this lambda, not the test.
    script.OnModal([krok](TCustomForm* f) {
      auto* okno = dynamic_cast<TFmTRVZrodloDokumentow*>(f);
      ASSERT_NE(okno, nullptr);
      krok(okno);
    });
    return WybierzZrodloDokumentow(repliki);
  }
  // The remembered choice; -2 when none is stored.
  static int Zapamietany() {
    TRegistry r;
    // -2 stands apart from the values a run leaves behind: -1 for no choice, 0 for own documents
    // and 1 for replicas. A missing key and a missing value both give -2.
    int v = -2;
    if (!r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\ZrodloDokRozliczanych") || !r.TryReadInteger("Param1", v))
      return -2;
    return v;
  }
  static bool OkDostepne(TFmTRVZrodloDokumentow* okno) { return okno->StatBar->FindButton("OK")->GetEnabled(); }
};

TEST_F(ZrodloTest, TheWindowAndItsButtons) {
  // Starting from true shows that closing the window leaves the argument untouched.
  bool repliki = true;
  EXPECT_FALSE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    EXPECT_EQ(okno->GetCaption(), "Źródło dokumentów");
    EXPECT_EQ(okno->GetBorderStyle(), bsSingle);
    EXPECT_EQ(okno->LblPyt1->GetCaption(), "Rozliczanie dokumentów przez dokument zbiorczy");
    EXPECT_EQ(okno->LblPyt1->GetAlignment(), taCenter);
    EXPECT_EQ(okno->LblPyt2->GetCaption(), "Pokaż listę:");
    EXPECT_EQ(okno->RbWlasne->GetCaption(), "&własnych dokumentów centrali");
    EXPECT_EQ(okno->RbRepliki->GetCaption(), "&replik dokumentów ze sklepów");
    TMStatusButtons* b = okno->StatBar->GetButtons();
    ASSERT_EQ(b->GetCount(), 6);
    const char* nazwy[] = {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter", "OK", "Anuluj"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(b->GetButtons(i)->GetName(), nazwy[i]);
      // All six buttons exist, but only the last two, OK and Anuluj, are visible.
      EXPECT_EQ(b->GetButtons(i)->GetVisible(), i >= 4) << nazwy[i];
    }
    EXPECT_EQ(okno->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
    trvtest::ClickCloseBox(okno);
  }));
  EXPECT_TRUE(repliki);
  // Nothing was chosen, and nothing is remembered as chosen.
  EXPECT_EQ(Zapamietany(), -1);
}

TEST_F(ZrodloTest, TheConfirmedChoiceIsRememberedAndCancelKeepsIt) {
  bool repliki = false;
  // First run: nothing chosen, OK refused until a choice is made.
  EXPECT_TRUE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    EXPECT_FALSE(okno->RbWlasne->GetChecked());
    EXPECT_FALSE(okno->RbRepliki->GetChecked());
    EXPECT_FALSE(OkDostepne(okno));
    // F2 is a shortcut of the OK button, so it must be refused while that button is disabled. A
    // modal result of 0 means the window stays open.
    trvtest::PressKey(okno, VK_F2);
    EXPECT_EQ(okno->GetModalResult(), 0);
    trvtest::Click(okno->RbRepliki);
    EXPECT_TRUE(okno->RbRepliki->GetChecked());
    EXPECT_TRUE(OkDostepne(okno));
    trvtest::PressKey(okno, VK_F2);
  }));
  EXPECT_TRUE(repliki);
  EXPECT_EQ(Zapamietany(), 1);

  // The next run opens on the replicas; the user picks the own documents
  // and cancels.
  repliki = false;
  // repliki is false here, yet the window opens on the replicas: the first selection comes from
  // the remembered value, not from the argument.
  EXPECT_FALSE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    EXPECT_TRUE(okno->RbRepliki->GetChecked());
    EXPECT_FALSE(okno->RbWlasne->GetChecked());
    EXPECT_TRUE(OkDostepne(okno));
    trvtest::Click(okno->RbWlasne);
    EXPECT_FALSE(okno->RbRepliki->GetChecked());
    trvtest::PressKey(okno, VK_ESCAPE);
  }));
  EXPECT_FALSE(repliki);
  // The click on own documents was cancelled, so the earlier 1 must still be stored.
  EXPECT_EQ(Zapamietany(), 1);

  // The own documents confirmed with the OK button.
  repliki = true;
  EXPECT_TRUE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    // Confirms again that the cancelled run changed nothing, before own documents are really
    // chosen.
    EXPECT_TRUE(okno->RbRepliki->GetChecked());
    trvtest::Click(okno->RbWlasne);
    okno->StatBar->FindButton("OK")->DoClick();
  }));
  EXPECT_FALSE(repliki);
  EXPECT_EQ(Zapamietany(), 0);
}

TEST_F(ZrodloTest, ArrowsMoveBetweenTheTwoAndEnterConfirms) {
  bool repliki = false;
  EXPECT_TRUE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    // This run only stores a choice for the next one. It closes by setting the result directly,
    // without a key or a button.
    okno->RbRepliki->SetChecked(true);
    okno->SetModalResult(mrOk);
  }));
  ASSERT_TRUE(repliki);
  EXPECT_TRUE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    // The chosen option has the focus.
    EXPECT_EQ(okno->GetActiveControl(), okno->RbRepliki);
    // The arrows stop at either end and do not wrap round. The test looks at the focused control
    // here, which is separate from the ticked one.
    trvtest::PressKey(okno, VK_DOWN);
    EXPECT_EQ(okno->GetActiveControl(), okno->RbRepliki) << "Down on the second stays";
    trvtest::PressKey(okno, VK_UP);
    EXPECT_EQ(okno->GetActiveControl(), okno->RbWlasne);
    trvtest::PressKey(okno, VK_UP);
    EXPECT_EQ(okno->GetActiveControl(), okno->RbWlasne) << "Up on the first stays";
    trvtest::PressKey(okno, VK_DOWN);
    EXPECT_EQ(okno->GetActiveControl(), okno->RbRepliki);
    EXPECT_EQ(okno->GetModalResult(), 0);
    // Moving does not choose.
    EXPECT_TRUE(okno->RbRepliki->GetChecked());
    // Enter confirms the ticked option, so the replicas are stored.
    trvtest::PressKey(okno, VK_RETURN);
    EXPECT_EQ(okno->GetModalResult(), mrOk);
  }));
  EXPECT_TRUE(repliki);
  EXPECT_EQ(Zapamietany(), 1);
}

TEST_F(ZrodloTest, AnUnknownRememberedValueChoosesNothing) {
  {
    TRegistry r;
    // The key is created if it is missing. The block ends before the question is asked, so this
    // registry object is closed by then.
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\ZrodloDokRozliczanych", true));
    r.WriteInteger("Param1", 7);
  }
  bool repliki = true;
  EXPECT_FALSE(Zapytaj(repliki, [](TFmTRVZrodloDokumentow* okno) {
    // 7 is neither 0 nor 1, so the window opens as on a first run, with nothing ticked and OK
    // disabled.
    EXPECT_FALSE(okno->RbWlasne->GetChecked());
    EXPECT_FALSE(okno->RbRepliki->GetChecked());
    EXPECT_FALSE(OkDostepne(okno));
    // Enter with nothing chosen does not close the window.
    trvtest::PressKey(okno, VK_RETURN);
    EXPECT_EQ(okno->GetModalResult(), 0);
    okno->StatBar->FindButton("Anuluj")->DoClick();
  }));
  EXPECT_TRUE(repliki);
  // Cancel leaves even an unknown value as it was. In the first test, where nothing had been
  // stored, -1 was written instead.
  EXPECT_EQ(Zapamietany(), 7);
}

}  // namespace
