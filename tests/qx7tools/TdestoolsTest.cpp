// DES against the standard's known answers, and the text form of an
// encrypted text: round trip, no ";", failure for another key or damage.
#include "qx7tools/Tdestools.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts the most significant byte first, the order in which the standard writes its blocks: the
// loop fills b[7] with the low byte and shifts down, so 0x0123456789ABCDEF gives b[0] = 0x01 and
// b[7] = 0xEF.
TdesTools::TBlok Blok(uint64_t x) {
  TdesTools::TBlok b;
  for (int i = 7; i >= 0; --i, x >>= 8) b[i] = static_cast<uint8_t>(x & 0xFF);
  return b;
}

TEST(Tdestools, KnownAnswers) {
  struct Przypadek {
    uint64_t klucz, jawny, szyfr;
  };
  const Przypadek przypadki[] = {
      {0x133457799BBCDFF1ull, 0x0123456789ABCDEFull, 0x85E813540F0AB405ull},
      // FIPS 81 / SP 800-17 vectors.
      {0x0123456789ABCDEFull, 0x4E6F772069732074ull, 0x3FA40E8A984D4815ull},
      {0x0101010101010101ull, 0x8000000000000000ull, 0x95F8A5E5DD31D900ull},
      {0x8001010101010101ull, 0x0000000000000000ull, 0x95A8D72813DAA94Dull},
      {0x1046913489980131ull, 0x0000000000000000ull, 0x88D55E54F54C97B4ull},
  };
  for (const auto& p : przypadki) {
    TdesTools des(Blok(p.klucz));
    EXPECT_EQ(des.EncryptBlock(Blok(p.jawny)), Blok(p.szyfr)) << std::hex << p.klucz;
    EXPECT_EQ(des.DecryptBlock(Blok(p.szyfr)), Blok(p.jawny)) << std::hex << p.klucz;
  }
}

TEST(Tdestools, TextsRoundTripUnderTheSameKeyOnly) {
  const TdesTools des(true, "sklep2", "klucz instalacji");
  // The lengths lie around the 8-byte DES block: 1 and 6 bytes leave it part filled, "12345678"
  // fills one exactly and the 40 x's fill five.
  for (const std::string& tekst : std::vector<std::string>{"a", "tajne!", "12345678", "hasło żółć ;\"\\", std::string(40, 'x')}) {
    const std::string zakodowany = des.EncryptToStr(tekst);
    EXPECT_EQ(zakodowany.find_first_not_of("0123456789ABCDEF"), std::string::npos) << zakodowany;
    EXPECT_EQ(zakodowany.find(tekst), std::string::npos);
    std::string odczytany;
    EXPECT_TRUE(des.DecryptFromStr(zakodowany, odczytany));
    EXPECT_EQ(odczytany, tekst);
    // A fresh vector each time: the same text encrypts differently.
    EXPECT_NE(des.EncryptToStr(tekst), zakodowany);

    odczytany = "x";
    // The characters '2' and '3' differ only in their lowest bit, which DES ignores in a key byte,
    // so names used unchanged as key bytes would not tell these two apart.
    EXPECT_FALSE(TdesTools(true, "sklep3", "klucz instalacji").DecryptFromStr(zakodowany, odczytany));
    EXPECT_EQ(odczytany, "");
    EXPECT_FALSE(TdesTools(true, "sklep2", "inny klucz").DecryptFromStr(zakodowany, odczytany));
    std::string uszkodzony = zakodowany;
    // Swaps one digit for another valid hex digit and keeps the length, so neither the digit check
    // nor the length check can be what refuses the text.
    uszkodzony[uszkodzony.size() - 20] = uszkodzony[uszkodzony.size() - 20] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(des.DecryptFromStr(uszkodzony, odczytany));
  }
  std::string odczytany;
  EXPECT_EQ(des.EncryptToStr(""), "");
  // Refused are the empty text, an odd count of digits, a single 8-byte block and a text of good
  // length with non-hex characters.
  for (const char* zly : {"", "ABC", "0123456789ABCDEF", "ZZ23456789ABCDEF0123456789ABCDEF"})
    EXPECT_FALSE(des.DecryptFromStr(zly, odczytany)) << zly;
}

TEST(Tdestools, ModeFalseIsRepeatable) {
  const TdesTools des(false, "u", "k");
  EXPECT_EQ(des.EncryptToStr("abc"), des.EncryptToStr("abc"));
}

}  // namespace
