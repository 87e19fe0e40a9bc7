#include "trvdb/Plcoll.h"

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

struct LikeCase {
  const char* pattern;
  const char* text;
  bool match;
};

TEST(Plcoll, LikeWithServerRules) {
  const LikeCase cases[] = {
      {"abc", "ABC", true},          {"a%", "Alfa", true},           {"%fa", "alfa", true},
      {"%l%", "alfa", true},         {"a_fa", "alfa", true},         {"a_fa", "afa", false},
      {"%", "", true},               {"_", "", false},               {"100[%]", "100%", true},
      {"100[%]", "1000", false},     {"a[_]b", "a_b", true},         {"a[_]b", "axb", false},
      {"[[]x]", "[x]", true},        {"[a-c]%", "Ąbc", true},        {"[a-c]%", "ćma", false},
      {"[a-c]x", "Bx", true},        {"[^a]%", "bob", true},         {"[^a]%", "Ala", false},
      {"[abc]", "c", true},          {"[abc]", "d", false},          {"łódź", "ŁÓDŹ", true},
      {"%ść%", "GĘŚĆ", true},        {"ż%", "źle", false},           {"a%b%c", "aXXbYYc", true},
      {"a%b%c", "aXXcYYb", false},   {"%a", "aaa", true},            {"x[]]", "x]", true},
      {"[[]a[]]%", "[a]%", true},    {"[[]a[]]%", "a", false},       {"[]", "[]", true},
  };
  for (const LikeCase& c : cases) EXPECT_EQ(PasujeLikePL(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
  EXPECT_TRUE(PasujeLikePL("10!%", "10%", U'!'));
  EXPECT_FALSE(PasujeLikePL("10!%", "100", U'!'));
}

}  // namespace
