/*
 * Checks the weight of single characters, then the comparison of Polish texts built on such an
 * order, and last holds that comparison against the database collation. The first two run over
 * tables of literal expectations, while the third takes its expected sign from PorownajPL for each
 * pair of sample texts.
 */
#include "framework/Kutil.h"

#include "trvdb/Plcoll.h"

#include <gtest/gtest.h>

namespace {

// In the table letters weigh 256 and more, a capital just before its small letter. Other
// characters weigh their byte read as signed, so 0x80 gives -128 and sorts before a blank at 32.
struct Waga {
  unsigned char znak;
  int waga;
};

TEST(KutilTest, WagaZnaku) {
  const Waga przypadki[] = {
      {'A', 256}, {'a', 257}, {0xA5, 258}, {0xB9, 259}, {'L', 284}, {0xA3, 286}, {0xB3, 287},
      {'M', 288}, {0xD3, 296}, {0x8C, 306}, {'Z', 320}, {0xAF, 322}, {0xBF, 323}, {0x8F, 324},
      {0x9F, 325}, {' ', 32}, {'0', 48}, {0, 0}, {0x7F, 127}, {0x80, -128}, {0xDC, -36},
      {0xFF, -1},
  };
  for (const Waga& p : przypadki) EXPECT_EQ(WagaZnaku(p.znak), p.waga) << int(p.znak);
}

struct Para {
  const char* a;
  const char* b;
  int wynik;
};

TEST(KutilTest, PorownajTekstyPL) {
  const Para przypadki[] = {
      {"Lodz", "Łódź", -1},
      {"Łódź", "Madryt", -1},
      {"Żaba", "Źrebię", -1},
      {"ala", "ALA", 0},
      {"żółć", "ŻÓŁĆ", 0},
      {"abc", "abcd", -1},
      {"abcd", "abc", 1},
      {"", "", 0},
      {"", "a", -1},
      {"1abc", "abc", -1},
      {" zet", "a", -1},
      {"Üb", " a", -1},
      {"Ąb", "Az", 1},
      {"Ćma", "Cyna", 1},
      {"Ęta", "Ezop", 1},
      {"Ńa", "Nz", 1},
      {"Śa", "Sz", 1},
      {"Zz", "Ża", -1},
      {"ąb", "ĄB", 0},
      {"µa", "µA", 0},
      {"éclair", "ÉCLAIR", 0},
      {"\u2603", "@", -1},
  };
  for (const Para& p : przypadki) {
    EXPECT_EQ(PorownajTekstyPL(p.a, p.b), p.wynik) << p.a << " / " << p.b;
    // The swapped call has to give the opposite sign, so the table lists each pair in one order.
    EXPECT_EQ(PorownajTekstyPL(p.b, p.a), -p.wynik) << p.b << " / " << p.a;
  }
}

// The collation PL of the database weighs the letters from the same table:
// both orders agree on texts of letters, digits and blanks, except that the
// collation keeps the alphabet's Ź before Ż.
TEST(KutilTest, ZgodnaZSortowaniemBazy) {
  const char* teksty[] = {"a",     "A",    "ą",      "Ą",     "abc",   "abcd",  "Łódź", "Lodz", "lód",
                          "Madryt", "ćma",  "cyna",   "Ęta",   "ezop",  "Ńa",    "nz",   "ósmy", "oz",
                          "Śa",    "sz",   "1abc",   " zet",  "zz",    "123",   "Ala ma kota", "ALA MA"};
  for (const char* a : teksty)
    for (const char* b : teksty) {
      int kolacja = PorownajPL(a, b);
      // PorownajTekstyPL answers exactly -1, 0 or 1, so the collation's result is reduced to its
      // sign first.
      kolacja = kolacja < 0 ? -1 : kolacja > 0 ? 1 : 0;
      EXPECT_EQ(PorownajTekstyPL(a, b), kolacja) << a << " / " << b;
    }
  // Texts that first differ at Ź against Ż would fail in the loop above, so this pair is checked
  // apart, with opposite signs.
  EXPECT_LT(PorownajTekstyPL("Żaba", "Źrebię"), 0);
  EXPECT_GT(PorownajPL("Żaba", "Źrebię"), 0);
}

}  // namespace
