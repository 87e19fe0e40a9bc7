#include "qx7tools/Codepage.h"
#include "qx7tools/Mexever.h"

#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The plain letters of a text.
std::string NoPlain(const std::string& text) { return Utf8ToCodePage(text, TMCodePage::Ascii); }

const char* const kLetters = "ĄĆĘŁŃÓŚŻŹąćęłńóśżź";

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(Codepage, EveryPolishLetterBothWays) {
  struct Case {
    TMCodePage page;
    std::string bytes;
  } cases[] = {
      {TMCodePage::Windows1250, Bytes({0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0xAF, 0x8F, 0xB9, 0xE6, 0xEA, 0xB3,
                                       0xF1, 0xF3, 0x9C, 0xBF, 0x9F})},
      {TMCodePage::Latin2, Bytes({0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0xBD, 0x8D, 0xA5, 0x86, 0xA9, 0x88, 0xE4,
                                  0xA2, 0x98, 0xBE, 0xAB})},
      {TMCodePage::Mazovia, Bytes({0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0, 0x86, 0x8D, 0x91, 0x92, 0xA4,
                                   0xA2, 0x9E, 0xA7, 0xA6})},
      {TMCodePage::Ascii, "ACELNOSZZacelnoszz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCodePage(kLetters, c.page), c.bytes) << static_cast<int>(c.page);
    if (c.page != TMCodePage::Ascii) {
      EXPECT_EQ(CodePageToUtf8(c.bytes, c.page), kLetters);
    }
  }
  EXPECT_EQ(Utf8ToCodePage("Łódź", TMCodePage::Latin2), Bytes({0x9D, 0xA2, 0x64, 0xAB}));
  EXPECT_EQ(Utf8ToCodePage("Zażółć gęślą jaźń", TMCodePage::Ascii), "Zazolc gesla jazn");
}

// Letters stored with their accents apart (pasted from many documents) are
// the page's own letters, not a letter and a "?".
TEST(Codepage, DecomposedLettersAreWrittenAsTheirLetters) {
  const std::string rozlozone = "\u0141o\u0301dz\u0301 Z\u0307o\u0301\u0142c\u0301";
  for (auto page : {TMCodePage::Windows1250, TMCodePage::Latin2, TMCodePage::Mazovia, TMCodePage::Ascii})
    EXPECT_EQ(Utf8ToCodePage(rozlozone, page), Utf8ToCodePage("Łódź Żółć", page)) << static_cast<int>(page);
  EXPECT_EQ(vcl::utf8::Composed(rozlozone), "Łódź Żółć");
  EXPECT_EQ(vcl::utf8::Length(vcl::utf8::Composed(rozlozone)), 9u);
  // Letters composed already stay as they are; a mark after one, or a
  // character that stands for another, is composed as well.
  for (const auto& [tekst, zlozony] : std::vector<std::pair<std::string, std::string>>{
           {"Zażółć gęślą jaźń, ÀÿĀſ", "Zażółć gęślą jaźń, ÀÿĀſ"},
           {"Łódź Z\u0307", "Łódź Ż"},
           {"\u212B ohm \u2126", "\u00C5 ohm \u03A9"},
           {"ǅ\u0301", "ǅ\u0301"}})
    EXPECT_EQ(vcl::utf8::Composed(tekst), zlozony) << tekst;
}

TEST(Codepage, MissingCharacterBecomesPlainLetter) {
  // Each page lacks some of these; nothing is ever dropped.
  EXPECT_EQ(Utf8ToCodePage("ř", TMCodePage::Mazovia), "r");
  EXPECT_EQ(Utf8ToCodePage("ø", TMCodePage::Windows1250), "o");
  EXPECT_EQ(Utf8ToCodePage("Straße", TMCodePage::Ascii), "Strasse");
  EXPECT_EQ(Utf8ToCodePage("„cytat” – €", TMCodePage::Latin2), "\"cytat\" - EUR");
  EXPECT_EQ(Utf8ToCodePage("漢", TMCodePage::Windows1250), "?");
  // A character the page has stays itself: é in every 8-bit page.
  EXPECT_EQ(Utf8ToCodePage("é", TMCodePage::Windows1250), Bytes({0xE9}));
  EXPECT_EQ(Utf8ToCodePage("é", TMCodePage::Latin2), Bytes({0x82}));
  EXPECT_EQ(Utf8ToCodePage("é", TMCodePage::Mazovia), Bytes({0x82}));
  for (auto page : {TMCodePage::Windows1250, TMCodePage::Latin2, TMCodePage::Mazovia, TMCodePage::Ascii}) {
    // One letter out for every letter in, each a letter.
    std::string text = "ĎáŘřñøŧĦ";
    std::string bytes = Utf8ToCodePage(text, page);
    EXPECT_EQ(bytes.size(), 8u);
    EXPECT_EQ(bytes.find('?'), std::string::npos);
    EXPECT_EQ(vcl::utf8::Lower(NoPlain(CodePageToUtf8(bytes, page))), "darrnoth");
  }
}

TEST(Codepage, PlainTextAndControlBytesPassUnchanged) {
  std::string plain = "Konto 12\r\n\t;\"x\"";
  for (auto page : {TMCodePage::Windows1250, TMCodePage::Latin2, TMCodePage::Mazovia, TMCodePage::Ascii}) {
    EXPECT_EQ(Utf8ToCodePage(plain, page), plain);
    EXPECT_EQ(CodePageToUtf8(plain, page), plain);
    EXPECT_EQ(Utf8ToCodePage("", page), "");
  }
  // A byte the page does not define reads as '?'.
  EXPECT_EQ(CodePageToUtf8(Bytes({0x81}), TMCodePage::Windows1250), "?");
  EXPECT_EQ(CodePageToUtf8(Bytes({0xB9}), TMCodePage::Ascii), "?");
}

TEST(Codepage, AFileNameReadsAsUtf8OrElseAsWindows1250) {
  const std::pair<std::string, std::string> przypadki[] = {
      {"jabłko.jpg", "jabłko.jpg"},
      {"jab\xB3ko.jpg", "jabłko.jpg"},
      {"\xA3\xF3" "d\x9F.jpg", "Łódź.jpg"},
      // An overlong form and a cut sequence are not UTF-8.
      {"a\xC0\xAF.jpg", "aŔŻ.jpg"},
      {"z\xC5", "zĹ"},
      {"🍎.jpg", "🍎.jpg"},
  };
  for (const auto& [bajty, tekst] : przypadki) EXPECT_EQ(FileNameText(bajty), tekst) << bajty;
}

TEST(Codepage, AsCodePageHoldsGivesEachCharacterItsStandIn) {
  EXPECT_EQ(AsCodePageHolds("Łódź 5 €", TMCodePage::Latin2), "Łódź 5 EUR");
  EXPECT_EQ(AsCodePageHolds("Łódź 5 €", TMCodePage::Windows1250), "Łódź 5 €");
  EXPECT_EQ(AsCodePageHolds("Łódź 5 €", TMCodePage::Ascii), "Lodz 5 EUR");
}

TEST(TMExeVersion, ComesFromTheBuild) {
  TMExeVersion v;
  std::string text = v.GetFileVersion();
  EXPECT_EQ(text, std::to_string(v.GetMajorVersion()) + "." + std::to_string(v.GetMinorVersion()) + "." +
                      std::to_string(v.GetReleaseVersion()));
  EXPECT_GE(v.GetMajorVersion(), 1);
  EXPECT_EQ(v.GetFileDescription(), "test_qx7tools");
}

}  // namespace
