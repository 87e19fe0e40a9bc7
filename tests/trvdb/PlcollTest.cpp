/*
 * Tests the Polish collation and the LIKE matcher as plain functions, with no database behind
 * them. Letter weights come first, then the sign that PorownajPL gives for pairs of texts, then
 * PasujeLikePL against the table kLikeCases. The last test joins the two: a text put through
 * TxTools::ToLikePattern must match exactly the texts that PorownajPL calls equal to it.
 */
#include "trvdb/Plcoll.h"
#include "qx7tools/Txtools.h"
#include "tests/trvdb/LikeCases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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
  // With the flag set, Ż takes 322, the weight Ź has without it, and ź goes to 325, so the two
  // letters change places.
  EXPECT_EQ(WagaLiteryPL(U'Ż', true), 322);
  EXPECT_EQ(WagaLiteryPL(U'ź', true), 325);
  EXPECT_EQ(WagaLiteryPL(U'1'), BrakWagiPL);
  EXPECT_EQ(WagaLiteryPL(U'Ü'), BrakWagiPL);
}

TEST(Plcoll, PolishOrderWithoutCaseAndTrailingBlanks) {
  using Para = std::pair<const char*, const char*>;
  const Para rowne[] = {{"ala", "ALA"}, {"abc  ", "abc"}, {"ŻÓŁW", "żółw"}};
  for (const auto& [a, b] : rowne) EXPECT_EQ(PorownajPL(a, b), 0) << a << " = " << b;
  // The first of each pair sorts before the second.
  const Para poKolei[] = {
      {"abc", "abcd"}, {"Lodz", "Łódź"},
      {"Lublin", "Łódź"},  // Ł is a letter of its own, after every L
      {"Łódź", "Madryt"}, {"Źrebię", "Żaba"}, {"zzz", "źle"}, {"Azot", "Ąb"}, {"ąz", "b"}, {"1abc", "abc"}, {" x", "a"},
  };
  for (const auto& [a, b] : poKolei) EXPECT_LT(PorownajPL(a, b), 0) << a << " < " << b;
  // Ü has no weight of its own, yet it sorts after Z, whereas a digit, which has none either,
  // sorts before the letters.
  EXPECT_GT(PorownajPL("Ürgen", "Zet"), 0);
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
    // The character stands on both sides of a bracket: for [ the text is a[][b, which an unescaped
    // pattern would read as a set.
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
