// The value texts of the EDI files.
#include "stock/Utrvwedi.h"

#include <gtest/gtest.h>

namespace {

// Checks the text LiczbaEDI gives for a quantity: it is rounded and has no trailing zeros or bare
// point, so 2.0004 gives 2 and 1.2345 gives 1.235.
TEST(WartosciEDI, QuantitiesWithAtMostThreeDecimalsAndAPoint) {
  struct Przypadek {
    Extended wartosc;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {12.5L, "12.5"}, {3, "3"}, {-0.125L, "-0.125"}, {2.0004L, "2"}, {1.2345L, "1.235"}, {-1234567.5L, "-1234567.5"},
      {0, "0"},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(LiczbaEDI(p.wartosc), p.tekst) << static_cast<double>(p.wartosc);
}

}  // namespace
