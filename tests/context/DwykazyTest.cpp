#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SekundyNaCzas, WholeSecondsAsADaySpan) {
  const struct {
    int sekundy;
    double dni;
  } przypadki[] = {
      {-5, 0.0}, {0, 0.0}, {1, 1.0 / 86400}, {59, 59.0 / 86400}, {3661, 3661.0 / 86400},
      {86400, 1.0}, {90061, 1.0 + 3661.0 / 86400},
  };
  for (const auto& p : przypadki) {
    EXPECT_NEAR(SekundyNaCzas(p.sekundy), p.dni, 1e-9) << p.sekundy;
  }
}

TEST(GetParam, EmptyCatalogueAnswersNullOrRaises2008) {
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(wykazy->GetParam(50, false), nullptr);
  try {
    wykazy->GetParam(50, true);
    FAIL() << "no exception";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2008);
    EXPECT_EQ(e.VelMessage(), "Nie znaleziono parametru");
  }
}

TEST(GetParam, TestSeamAnswersTheNumbersItWasGiven) {
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, nullptr, nullptr);
  wykazy->UstawParametrTestowy(209, "Hurtownia");
  wykazy->UstawParametrTestowy(209, "Hurtownia Zbyszko");
  TMCfgParam* p = wykazy->GetParam(209, true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetAsString(), "Hurtownia Zbyszko");
  EXPECT_EQ(wykazy->GetParam(209, false), p);
  EXPECT_EQ(wykazy->GetParam(210, false), nullptr);
  EXPECT_THROW(wykazy->GetParam(210, true), ETRVWDError);
}

}  // namespace
