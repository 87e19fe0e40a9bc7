// The tare choice on a database built from schema/: setting 144 naming the
// Opis column, lists of none, one and several tares, the dialog driven by
// its keys.
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "goods/catalogue/Ftrvtary.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Mdataset.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <string>

using namespace trvtest;

namespace {

class WyborTary : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Opis1, Opis2) values"
        " (1, 'Śledź po kaszubsku na wagę', 'wiaderko', '0.250;1.5'),"
        " (2, 'Ser gouda plastry', '0.1;0.2', '   '),"
        " (3, 'Kiełbasa śląska', '', '0.250'),"
        " (4, 'Sałatka jarzynowa', '', null)");
  }
  void Ustawienie(int n) { wykazy->GetParam(144, true)->SetValue(std::to_string(n)); }
};

// Outside 1..4 no column is read: "Opis0", "Opis5" or "Opis-1" would fail.
TEST_F(WyborTary, SettingOutsideOneToFourReadsNothing) {
  for (int n : {0, 5, -1}) {
    SCOPED_TRACE(n);
    Ustawienie(n);
    Extended tara = 7;
    EXPECT_TRUE(WybierzTare(wykazy.get(), 1, tara));
    EXPECT_EQ(tara, 0);
  }
  EXPECT_TRUE(TakeExceptions().empty());
}

// No modal step is queued: a dialog shown here would fail the test.
TEST_F(WyborTary, NoListOrOneTareTakesItWithoutDialog) {
  Ustawienie(2);
  const struct {
    int towId;
    double tara;
  } przypadki[] = {{2, 0}, {3, 0.25}, {4, 0}, {99, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.towId);
    Extended tara = 7;
    EXPECT_TRUE(WybierzTare(wykazy.get(), p.towId, tara));
    EXPECT_DOUBLE_EQ(static_cast<double>(tara), p.tara);
  }
}

TEST_F(WyborTary, SeveralTaresShowTheDialogAndEnterTakesTheCurrentOne) {
  Ustawienie(2);
  NaNastepnymOknie<TFmTRVTary>(script, [](auto* d) {
    EXPECT_EQ(d->GetCaption(), "Wybór tary");
    ASSERT_EQ(d->DSTary->GetCount(), 2);
    EXPECT_EQ(d->GrTary->GetSelRow(), 0);
    AnsiString t;
    d->GrTary->DoGetText(0, 0, t);
    EXPECT_EQ(t, "0,250");
    d->GrTary->DoGetText(0, 1, t);
    EXPECT_EQ(t, "1,500");
    CheckWindow(d, "FmTRVTary");
    // Not smaller than 200 x 150.
    d->SetBounds(d->GetLeft(), d->GetTop(), 120, 90);
    EXPECT_GE(d->GetWidth(), 200);
    EXPECT_GE(d->GetHeight(), 150);
    d->GrTary->SetFocus();
    PressKey(d->GrTary, VK_RETURN);
  });
  Extended tara = 7;
  EXPECT_TRUE(WybierzTare(wykazy.get(), 1, tara));
  EXPECT_DOUBLE_EQ(static_cast<double>(tara), 0.25);

  // The second row, and the placement kept under the window's key.
  NaNastepnymOknie<TFmTRVTary>(script, [](auto* d) {
    d->GrTary->SetFocus();
    PressKey(d->GrTary, VK_DOWN);
    PressKey(d->GrTary, VK_F2);
  });
  EXPECT_TRUE(WybierzTare(wykazy.get(), 1, tara));
  EXPECT_DOUBLE_EQ(static_cast<double>(tara), 1.5);
  TRegistry r;
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\WyborTary", false));
}

TEST_F(WyborTary, CancelAnswersFalseAndKeepsTheCallersTare) {
  Ustawienie(1);
  NaNastepnymOknie<TFmTRVTary>(script, [](auto* d) {
    EXPECT_EQ(d->DSTary->GetCount(), 2);
    d->GrTary->SetFocus();
    PressKey(d->GrTary, VK_ESCAPE);
  });
  Extended tara = 3;
  EXPECT_FALSE(WybierzTare(wykazy.get(), 2, tara));
  EXPECT_EQ(tara, 3);
}

// A word that is no number is a tare of 0; negative tares read as 0.
TEST_F(WyborTary, WordsThatAreNoNumbersOrNegativeReadAsZero) {
  auto d = std::make_unique<TFmTRVTary>(nullptr);
  EXPECT_EQ(d->WczytajTary("0.5;abc;-2"), 3);
  d->DSTary->SetPosition(1);
  EXPECT_EQ(IloscZPola(d->DSTaryTara, false), 0);
  d->DSTary->SetPosition(2);
  EXPECT_EQ(IloscZPola(d->DSTaryTara, false), 0);
  EXPECT_EQ(d->WczytajTary("1.25"), 1);
}

}  // namespace
