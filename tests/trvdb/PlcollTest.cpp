#include "trvdb/Plcoll.h"
#include "qx7tools/Txtools.h"
#include "tests/trvdb/LikeCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // The sign of the comparison: -1 before, 0 equal, 1 after.
  const struct {
    const char* a;
    const char* b;
    int znak;
  } przypadki[] = {
      {"ala", "ALA", 0},
      {"abc  ", "abc", 0},
      {"abc", "abcd", -1},
      {"Lodz", "Łódź", -1},
      {"Lublin", "Łódź", -1},  // Ł is a letter of its own, after every L
      {"Łódź", "Madryt", -1},
      {"Źrebię", "Żaba", -1},
      {"zzz", "źle", -1},
      {"Azot", "Ąb", -1},
      {"ąz", "b", -1},
      {"1abc", "abc", -1},
      {" x", "a", -1},
      {"ŻÓŁW", "żółw", 0},
      {"Ürgen", "Zet", 1},
  };
  for (const auto& c : przypadki) {
    const int w = PorownajPL(c.a, c.b);
    EXPECT_EQ((w > 0) - (w < 0), c.znak) << c.a << " ~ " << c.b;
  }
}

TEST(Plcoll, LikeWithServerRules) {
  for (const LikeCase& c : kLikeCases) EXPECT_EQ(PasujeLikePL(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
  EXPECT_TRUE(PasujeLikePL("10!%", "10%", U'!'));
  EXPECT_FALSE(PasujeLikePL("10!%", "100", U'!'));
}


// The characters a filter text may hold: printable ASCII and the Polish letters.
std::vector<std::string> ZnakiFiltra() {
  std::vector<std::string> z;
  for (char c = 0x20; c < 0x7F; ++c) z.emplace_back(1, c);
  for (const char* p : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"})
    z.emplace_back(p);
  return z;
}

TEST(Plcoll, ATextsLikePatternMatchesExactlyTheTextsEqualToIt) {
  const std::vector<std::string> znaki = ZnakiFiltra();
  for (const std::string& c : znaki) {
    const std::string tekst = "a" + c + "]" + c + "b";
    const std::string wzorzec = TxTools::ToLikePattern(tekst);
    for (const std::string& d : znaki) {
      const std::string inny = "a" + d + "]" + d + "b";
      EXPECT_EQ(PasujeLikePL(wzorzec, inny), PorownajPL(tekst, inny) == 0) << wzorzec << " ~ " << inny;
    }
    EXPECT_TRUE(PasujeLikePL(TxTools::ToLikePattern(c), c)) << c;
  }
}

}  // namespace
