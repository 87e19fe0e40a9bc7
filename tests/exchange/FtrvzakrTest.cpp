#include "controls/Velstbtn.h"
#include "exchange/print/Ftrvzakr.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

class ZakresStron : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
  }
  bool Zapytaj(int& od, int& doS, int liczba, bool eksport, const std::function<void(TFmTRVPageRange*)>& krok) {
    script.OnModal([&](TCustomForm* f) {
      auto* z = dynamic_cast<TFmTRVPageRange*>(f);
      ASSERT_NE(z, nullptr);
      krok(z);
    });
    return ZapytajOZakresStron(od, doS, liczba, eksport);
  }
  static void Wpisz(TFmTRVPageRange* z, TEdit* pole, const std::string& tekst) {
    z->SetActiveControl(pole);
    pole->SelectAll();
    TypeText(z, tekst);
  }
  static TMStatusButton* Ok(TFmTRVPageRange* z) { return z->StatBar->FindButton("OK"); }
};

TEST_F(ZakresStron, TheEndsFollowEachOtherAndEnterInTheLastPagePressesOk) {
  int od = 0, doS = 9;
  EXPECT_TRUE(Zapytaj(od, doS, 10, false, [&](TFmTRVPageRange* z) {
    EXPECT_EQ(z->GetCaption(), "Podaj zakres stron");
    EXPECT_EQ(z->LblOdStrony->GetCaption(), "Wydruk &od strony");
    EXPECT_EQ(z->EdOdStrony->GetText(), "1");
    EXPECT_EQ(z->EdDoStrony->GetText(), "10");
    CheckWindow(z, "FmTRVPageRange");
    Wpisz(z, z->EdOdStrony, "12");
    z->SetActiveControl(z->EdDoStrony);
    EXPECT_EQ(z->EdOdStrony->GetText(), "10");
    EXPECT_EQ(z->EdDoStrony->GetText(), "10");
    EXPECT_EQ(Ok(z)->GetShortCutText(), "F2, Enter");
    Wpisz(z, z->EdDoStrony, "3");
    PressKey(z, VK_RETURN);
    EXPECT_EQ(z->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(od, 2);
  EXPECT_EQ(doS, 2);
}

TEST_F(ZakresStron, NumbersOutsideThePagesAndTextThatIsNoNumber) {
  const struct {
    int liczba;
    const char* odWpisane;
    const char* doWpisane;
    int od, doS;
  } przypadki[] = {
      {10, "0", "7", 0, 6}, {10, "-4", "x", 0, 9}, {10, "4", "2", 1, 1}, {1, "5", "5", 0, 0}, {1, "0", "-1", 0, 0},
  };
  for (const auto& p : przypadki) {
    int od = 0, doS = p.liczba - 1;
    EXPECT_TRUE(Zapytaj(od, doS, p.liczba, false, [&](TFmTRVPageRange* z) {
      Wpisz(z, z->EdOdStrony, p.odWpisane);
      Wpisz(z, z->EdDoStrony, p.doWpisane);
      z->SetActiveControl(z->EdOdStrony);
      EXPECT_EQ(Ok(z)->GetShortCutText(), "");
      PressKey(z, VK_F2);
    }));
    EXPECT_EQ(od, p.od) << p.liczba << " " << p.odWpisane << " " << p.doWpisane;
    EXPECT_EQ(doS, p.doS) << p.liczba << " " << p.odWpisane << " " << p.doWpisane;
  }
}

TEST_F(ZakresStron, TheExportVariantAndCancelLeavingTheRange) {
  int od = 3, doS = 5;
  EXPECT_FALSE(Zapytaj(od, doS, 8, true, [&](TFmTRVPageRange* z) {
    EXPECT_EQ(z->LblOdStrony->GetCaption(), "Eksport &od strony");
    EXPECT_EQ(z->EdOdStrony->GetText(), "4");
    EXPECT_EQ(z->EdDoStrony->GetText(), "6");
    CheckWindow(z, "FmTRVPageRangeEksport");
    Wpisz(z, z->EdOdStrony, "1");
    PressKey(z, VK_ESCAPE);
  }));
  EXPECT_EQ(od, 3);
  EXPECT_EQ(doS, 5);
}

}  // namespace
