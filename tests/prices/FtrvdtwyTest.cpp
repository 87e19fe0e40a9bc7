// The dialog that asks what to set for goods added to a customer's chosen
// goods, driven through its controls and keys.
#include "prices/Ftrvdtwy.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>

using namespace trvtest;

namespace {

// Wybierz queues a step for the next modal window and then calls the function under test, which
// returns once that step has closed the dialog. The step must therefore be registered first and
// has to end the dialog itself, with F2 or Esc. The kind and value start at 0 and -1, so the
// results 1, 3 or 5 and 0 or 0.125 can only come from the dialog.
class WybraneTowary : public UiTest {
protected:
  bool Wybierz(int ile, bool rabat, bool cena, std::function<void(TFmTRVDodajTowaryDoWybranych*)> krok) {
    pokazano = false;
    script.OnModal([this, krok](TCustomForm* f) {
      pokazano = true;
      auto* d = dynamic_cast<TFmTRVDodajTowaryDoWybranych*>(f);
      // Leaves just this handler on a wrong window, before krok could use a null pointer.
      ASSERT_NE(d, nullptr);
      krok(d);
    });
    rodzaj = 0;
    wartosc = -1;
    return WybierzRabatLubStalaCene(rodzaj, wartosc, ile, rabat, cena);
  }
  bool pokazano = false;
  std::uint8_t rodzaj = 0;
  Extended wartosc = -1;
};

TEST_F(WybraneTowary, BothFeaturesOffReturnsFalseWithoutAWindow) {
  EXPECT_FALSE(WybierzRabatLubStalaCene(rodzaj, wartosc, 2, false, false));
  EXPECT_TRUE(script.modalForms.empty());
}

// With discounts off their controls are disabled and Ctrl+R has no effect.
TEST_F(WybraneTowary, FixedPricesOnlyStartOnTheRetailPrice) {
  EXPECT_TRUE(Wybierz(1, false, true, [](TFmTRVDodajTowaryDoWybranych* d) {
    EXPECT_EQ(d->LblOpis->GetCaption(), "Dla wybranego towaru ustaw:");
    EXPECT_TRUE(d->RbCena->GetChecked());
    EXPECT_FALSE(d->RbRabat->GetChecked());
    EXPECT_EQ(d->RbCena->GetCaption(), "stałą cenę, domyślnie:");
    EXPECT_EQ(d->CbCena->GetItems()->Get(d->CbCena->GetItemIndex()), "detaliczna");
    EXPECT_FALSE(d->RbRabat->GetEnabled());
    EXPECT_FALSE(d->MEdRabat->GetEnabled());
    CheckWindow(d, "FmTRVDodajTowaryDoWybranych_ceny");
    PressKey(d, 'R', TShiftState{ssCtrl});  // no discount to switch to
    EXPECT_TRUE(d->RbCena->GetChecked());
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(rodzaj, 1);
  EXPECT_EQ(wartosc, 0);
}

// F2 is pressed three times: an empty discount counts as 0, 150 raises one exception, and 12,5 is
// accepted as 0.125. That fraction is exact in binary, so plain equality holds.
TEST_F(WybraneTowary, OkNeedsADiscountAboveZero) {
  EXPECT_TRUE(Wybierz(3, true, true, [this](TFmTRVDodajTowaryDoWybranych* d) {
    EXPECT_EQ(d->LblOpis->GetCaption(), "Dla wybranych 3 towarów ustaw:");
    EXPECT_TRUE(d->RbRabat->GetChecked());
    EXPECT_EQ(d->MEdRabat->GetText(), "");
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);  // a discount of 0 keeps it open
    d->SetActiveControl(d->MEdRabat);
    d->MEdRabat->SetText("150");  // above 99.99 %: refused, the dialog stays
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    // Takes the exception raised by the refused 150.
    EXPECT_EQ(TakeExceptions().size(), 1u);
    d->MEdRabat->SetText("12,5");
    CheckWindow(d, "FmTRVDodajTowaryDoWybranych");
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(rodzaj, 5);
  EXPECT_EQ(wartosc, 0.125L);
}

// The price chosen in the list survives the switch to the discount and back: item 2 comes back as
// kind 3, where the retail price gave 1.
TEST_F(WybraneTowary, TheHiddenCommandsSwitchTheOption) {
  EXPECT_TRUE(Wybierz(2, true, true, [](TFmTRVDodajTowaryDoWybranych* d) {
    PressKey(d, 'S', TShiftState{ssCtrl});
    EXPECT_TRUE(d->RbCena->GetChecked());
    EXPECT_FALSE(d->RbRabat->GetChecked());
    d->CbCena->SetItemIndex(2);
    PressKey(d, 'R', TShiftState{ssCtrl});
    EXPECT_TRUE(d->RbRabat->GetChecked());
    PressKey(d, 'S', TShiftState{ssCtrl});
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(rodzaj, 3);
  EXPECT_EQ(wartosc, 0);
  // Esc makes the function return false.
  EXPECT_FALSE(Wybierz(2, true, true, [](TFmTRVDodajTowaryDoWybranych* d) { PressKey(d, VK_ESCAPE); }));
}

}  // namespace
