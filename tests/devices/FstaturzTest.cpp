/*
 * Drives the status window both through PokazStatusOperacjiUrzadzen, which shows it modally, and
 * as an object created directly. A step is queued on the script first, then the call blocks until
 * that step closes the window, so results are copied to locals and compared afterwards. The global
 * pointer to the window is set while it exists and must be null again after each test, including
 * the one whose callback throws.
 */
#include "devices/Fstaturz.h"

#include "controls/Velstbtn.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <gtest/gtest.h>

#include <string>

using trvtest::UiTest;

namespace {

class StatusTest : public UiTest {
protected:
  void TearDown() override {
    EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, nullptr) << "the window is gone";
    UiTest::TearDown();
  }
};

TEST_F(StatusTest, TheMemoShowsTheCallersTextAndOdswiezAsksAgain) {
  int pytania = 0;
  std::string przedOdswiezeniem, poOdswiezeniu, tytul;
  trvtest::NaNastepnymOknie<TFmTRVStatusListyUrzadzenSerKas>(script, [&](auto* okno) {
    EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, okno);
    tytul = okno->GetCaption();
    przedOdswiezeniem = okno->MemStatus->GetText();
    // F8 asks the callback a second time; its counter is raised on each call, so the second line
    // changes from "Kasa 1" to "Kasa 2" and proves the text was fetched anew.
    trvtest::PressKey(okno, VK_F8);
    poOdswiezeniu = okno->MemStatus->GetText();
    EXPECT_TRUE(okno->MemStatus->GetReadOnly());
    okno->StatBar->FindButton("Wyjscie")->DoClick();
  });
  TForm wlasciciel(nullptr);
  PokazStatusOperacjiUrzadzen(
      "Kasy", [&](TObject* okno, AnsiString& tekst) {
        EXPECT_EQ(okno, FmTRVStatusListyUrzadzenSerKas);
        tekst = "Kasa 1: OK\r\nKasa " + std::to_string(++pytania) + ": brak";
      },
      &wlasciciel);
  EXPECT_EQ(tytul, "Kasy");
  EXPECT_EQ(pytania, 2);
  EXPECT_EQ(przedOdswiezeniem, "Kasa 1: OK\r\nKasa 1: brak");
  EXPECT_EQ(poOdswiezeniu, "Kasa 1: OK\r\nKasa 2: brak");
  EXPECT_EQ(wlasciciel.GetComponentCount(), 0) << "the window was freed";

  TRegistry r;
  // Closing the window stores its position and size under this key, so it is read after the call
  // has returned.
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\StatusOperacji"));
  EXPECT_TRUE(r.ValueExists("Left") && r.ValueExists("Width"));
}

TEST_F(StatusTest, WithoutACallbackTheMemoStaysEmpty) {
  script.OnModal([&](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVStatusListyUrzadzenSerKas*>(f);
    EXPECT_EQ(okno->MemStatus->GetText(), "");
    // With a null callback a refresh has nothing to ask and must leave the memo empty.
    okno->StatBar->FindButton("Odswiez")->DoClick();
    EXPECT_EQ(okno->MemStatus->GetText(), "");
    trvtest::PressKey(okno, VK_ESCAPE);
  });
  PokazStatusOperacjiUrzadzen("Status", nullptr, nullptr);
  EXPECT_EQ(script.modalForms.size(), 1u);
}

TEST_F(StatusTest, AFailingCallbackFreesTheWindowAndPassesOn) {
  EXPECT_THROW(PokazStatusOperacjiUrzadzen(
                   "Kasy", [](TObject*, AnsiString&) { throw Exception("Brak połączenia"); }, nullptr),
               Exception);
  // The callback threw before the window was shown modally, so no step is queued for it.
  EXPECT_TRUE(script.modalForms.empty());
}

TEST_F(StatusTest, TheWindowKeepsItsMinimumSize) {
  {
    // The inner block ends the window's life before the pointer is checked.
    TFmTRVStatusListyUrzadzenSerKas okno(nullptr, nullptr);
    EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, &okno);
    okno.SetBounds(10, 10, 120, 60);
    EXPECT_EQ(okno.GetWidth(), 250);
    EXPECT_EQ(okno.GetHeight(), 150);
    okno.SetBounds(10, 10, 400, 300);
    EXPECT_EQ(okno.GetWidth(), 400);
  }
  EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, nullptr);
}

}  // namespace
