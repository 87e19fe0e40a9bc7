#include "trvdb/Plcoll.h"
#include "tests/trvdb/LikeCases.h"

#include <gtest/gtest.h>

namespace {

TEST(Plcoll, LetterWeights) {
  EXPECT_EQ(WagaLiteryPL(U'A'), 256);
  EXPECT_EQ(WagaLiteryPL(U'ą'), 259);
  EXPECT_EQ(WagaLiteryPL(U'L'), 284);
  EXPECT_EQ(WagaLiteryPL(U'Ł'), 286);
  EXPECT_EQ(WagaLiteryPL(U'Z'), 320);
  EXPECT_EQ(WagaLiteryPL(U'Ź'), 322);
  EXPECT_EQ(WagaLiteryPL(U'Ż'), 324);
  EXPECT_EQ(WagaLiteryPL(U'Ż', true), 322);
  EXPECT_EQ(WagaLiteryPL(U'ź', true), 325);
  EXPECT_EQ(WagaLiteryPL(U'1'), BrakWagiPL);
  EXPECT_EQ(WagaLiteryPL(U'Ü'), BrakWagiPL);
}

TEST(Plcoll, PolishOrderWithoutCaseAndTrailingBlanks) {
  EXPECT_EQ(PorownajPL("ala", "ALA"), 0);
  EXPECT_EQ(PorownajPL("abc  ", "abc"), 0);
  EXPECT_LT(PorownajPL("abc", "abcd"), 0);
  EXPECT_LT(PorownajPL("Lodz", "Łódź"), 0);
  EXPECT_LT(PorownajPL("Lublin", "Łódź"), 0);  // Ł is a letter of its own, after every L
  EXPECT_LT(PorownajPL("Łódź", "Madryt"), 0);
  EXPECT_LT(PorownajPL("Źrebię", "Żaba"), 0);
  EXPECT_LT(PorownajPL("zzz", "źle"), 0);
  EXPECT_LT(PorownajPL("Azot", "Ąb"), 0);
  EXPECT_LT(PorownajPL("ąz", "b"), 0);
  EXPECT_LT(PorownajPL("1abc", "abc"), 0);
  EXPECT_LT(PorownajPL(" x", "a"), 0);
  EXPECT_EQ(PorownajPL("ŻÓŁW", "żółw"), 0);
  EXPECT_GT(PorownajPL("Ürgen", "Zet"), 0);
}

TEST(Plcoll, LikeWithServerRules) {
  for (const LikeCase& c : kLikeCases) EXPECT_EQ(PasujeLikePL(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
  EXPECT_TRUE(PasujeLikePL("10!%", "10%", U'!'));
  EXPECT_FALSE(PasujeLikePL("10!%", "100", U'!'));
}

}  // namespace
