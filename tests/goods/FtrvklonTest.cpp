// The cloning options dialog through its edit and buttons.
#include "controls/Velstbtn.h"
#include "goods/classification/Ftrvklon.h"
#include "tests/support/KodBledu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

// Runs PodajOpcjeKlonowania with a callback that types into the percent edit and presses a button,
// then checks the returned flag and the caller's percent. That variable goes in as the edit's
// first text and is changed only when "OK" accepts the input. Bad input ends in one of two ways:
// text that is no number gives a warning box and EAbort, and a number out of range gives a coded
// error without a box. In both cases the dialog stays open, so the callback must enter a valid
// percent for the call to return.
class OpcjeKlonowania : public UiTest {};

TEST_F(OpcjeKlonowania, ThePercentIsReadWithTwoDecimalsAndItsFractionDropped) {
  struct Przypadek {
    const char* tekst;
    int procent;
  };
  // Rounding to two decimals comes first and the cut second: "9,999" becomes 10,00 and then 10,
  // while "12,75" gives 12. The cut goes towards zero, so "-3,5" gives -3 and not -4.
  for (const Przypadek& p : {Przypadek{"12,75", 12}, Przypadek{" 7 ", 7}, Przypadek{"0", 0}, Przypadek{"-3,5", -3},
                             Przypadek{"150", 150}, Przypadek{"9,999", 10}}) {
    SCOPED_TRACE(p.tekst);
    int procent = 0;
    NaNastepnymOknie<TFmTRVKlonowanieTowarow>(script, [&](auto* d) {
      EXPECT_EQ(d->EdProcent->GetText(), "0");
      d->EdProcent->SetText(p.tekst);
      ASSERT_TRUE(d->StatBar->FindButton("OK")->DoClick());
    });
    EXPECT_TRUE(PodajOpcjeKlonowania(procent, 14));
    EXPECT_EQ(procent, p.procent);
  }
  EXPECT_TRUE(script.boxes.empty());
  TRegistry r;
  EXPECT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\KlonowanieTowarow"));
}

// Letters: the warning, the previous percent back in the edit, and "OK"
// does not close until the text is a number.
TEST_F(OpcjeKlonowania, LettersKeepTheDialogOpen) {
  int procent = 5;
  NaNastepnymOknie<TFmTRVKlonowanieTowarow>(script, [&](auto* d) {
    EXPECT_EQ(d->GetCaption(), "Klonowanie towarów");
    EXPECT_EQ(d->LblTowarow->GetCaption(), "1250");
    EXPECT_EQ(d->EdProcent->GetText(), "5");
    CheckWindow(d, "FmTRVKlonowanieTowarow");
    d->EdProcent->SetText("dziesięć");
    // The answer is queued before the click, because the box appears during it.
    script.AnswerBox(IDOK);
    EXPECT_THROW(d->StatBar->FindButton("OK")->DoClick(), EAbort);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    // The rejected text is replaced by the percent the dialog was opened with.
    EXPECT_EQ(d->EdProcent->GetText(), "5");
    d->EdProcent->SetText("8");
    ASSERT_TRUE(d->StatBar->FindButton("OK")->DoClick());
  });
  EXPECT_TRUE(PodajOpcjeKlonowania(procent, 1250));
  EXPECT_EQ(procent, 8);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Błędna wartość", "Błędna wartość straty."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
}

// A percent beyond the range is refused naming the field, before it is cut
// to an integer: the dialog stays open until the percent fits.
TEST_F(OpcjeKlonowania, APercentOutsideItsRangeIsRefused) {
  // "1000,01" is one hundredth above the limit. The other two do not fit a 32-bit integer, so
  // cutting them before the range check could turn them into another number.
  for (const char* tekst : {"3000000000", "1000,01", "-2147483649"}) {
    SCOPED_TRACE(tekst);
    int procent = 5;
    NaNastepnymOknie<TFmTRVKlonowanieTowarow>(script, [&](auto* d) {
      d->EdProcent->SetText(tekst);
      AnsiString opis;
      EXPECT_EQ(KodBledu([&] { d->StatBar->FindButton("OK")->DoClick(); }, &opis), 2416);
      EXPECT_EQ(opis, "Pole „Strata” przyjmuje wartości od -1 000,00 do 1 000,00.");
      EXPECT_EQ(d->GetModalResult(), mrNone);
      d->EdProcent->SetText("30");
      ASSERT_TRUE(d->StatBar->FindButton("OK")->DoClick());
    });
    EXPECT_TRUE(PodajOpcjeKlonowania(procent, 2));
    EXPECT_EQ(procent, 30);
  }
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(OpcjeKlonowania, CancelLeavesTheCallersPercent) {
  int procent = 17;
  NaNastepnymOknie<TFmTRVKlonowanieTowarow>(script, [](auto* d) {
    d->EdProcent->SetText("40");
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(PodajOpcjeKlonowania(procent, 3));
  // The 40 typed before Esc must not reach the caller.
  EXPECT_EQ(procent, 17);
}

}  // namespace
