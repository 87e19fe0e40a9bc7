// The new-device dialog: the kind it opens on, Enter in a chosen radio
// button, Cancel; and the status window's smallest size.
#include "devices/Fnowurz.h"
#include "devices/Fstaturz.h"

#include "controls/Velstbtn.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace trvtest;

namespace {

class NoweUrzadzenie : public UiTest {};

// Joins the captions of the checked buttons, so with none checked the result is empty and with two
// it is both captions run together; either way the comparison with a single caption fails.
std::string Wybrany(TFmTRVNoweUrzadzenie* o) {
  std::string w;
  for (TRadioButton* r : {o->RbWaga, o->RbSprawdzarka, o->RbElektroEtykiety, o->RbLicznik})
    if (r->GetChecked()) w += r->GetCaption();
  return w;
}

TEST_F(NoweUrzadzenie, OpensOnThePassedKindOrOnAScale) {
  // Kinds 0 and 1 have no button of their own among these cases and both fall back to the scale;
  // 4, 5 and 6 each open on their own button.
  const std::pair<int, const char*> przypadki[] = {{0, "&Waga"}, {1, "&Waga"}, {6, "&Elektroniczne etykiety"},
                                                   {4, "&Sprawdzarka cen"}, {5, "&Licznik klientów"}};
  for (const auto& [rodzaj, napis] : przypadki) {
    SCOPED_TRACE(rodzaj);
    std::string wybrany;
    // Queued before the call below, which returns after the dialog is closed; what the step sees
    // is carried out in wybrany.
    script.OnModal([&](TCustomForm* f) {
      auto* o = static_cast<TFmTRVNoweUrzadzenie*>(f);
      wybrany = Wybrany(o);
      EXPECT_EQ(o->GetCaption(), "Nowe urządzenie...");
      EXPECT_EQ(o->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
      PressKey(o, VK_ESCAPE);
    });
    std::uint8_t r = static_cast<std::uint8_t>(rodzaj);
    EXPECT_FALSE(WybierzRodzajNowegoUrzadzenia(r));
    EXPECT_EQ(wybrany, napis);
  }
}

TEST_F(NoweUrzadzenie, EnterInAChosenRadioButtonConfirmsAtOnce) {
  script.OnModal([&](TCustomForm* f) {
    auto* o = static_cast<TFmTRVNoweUrzadzenie*>(f);
    CheckWindow(o, "FmTRVNoweUrzadzenie");
    Click(o->RbLicznik);
    o->AktywujKontrolke(o->RbLicznik);
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GetModalResult(), mrOk);
  });
  std::uint8_t rodzaj = 2;
  EXPECT_TRUE(WybierzRodzajNowegoUrzadzenia(rodzaj));
  // The kind is passed by reference: 2 goes in, the counter's 5 comes out.
  EXPECT_EQ(rodzaj, 5);
  // F2 with the scale chosen.
  script.OnModal([&](TCustomForm* f) { PressKey(f, VK_F2); });
  rodzaj = 0;
  EXPECT_TRUE(WybierzRodzajNowegoUrzadzenia(rodzaj));
  // Passing 0 opened on the scale, and confirming wrote back the scale's own kind, 2.
  EXPECT_EQ(rodzaj, 2);
}

TEST_F(NoweUrzadzenie, TheStatusWindowKeepsItsSmallestSizeAndForgetsItselfWhenFreed) {
  auto* okno = new TFmTRVStatusListyUrzadzenSerKas(nullptr, nullptr);
  EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, okno);
  // Both dimensions are below the minimum, so 100 by 60 becomes 250 by 150; the larger size
  // further down is taken as given.
  okno->SetBounds(10, 10, 100, 60);
  EXPECT_EQ(okno->GetWidth(), 250);
  EXPECT_EQ(okno->GetHeight(), 150);
  okno->SetBounds(10, 10, 400, 300);
  EXPECT_EQ(okno->GetWidth(), 400);
  delete okno;
  EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, nullptr);
}

}  // namespace
