// Polish letters between the code pages of the export files.
#include "export/Plkonwer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 18 letters in the order of the code pages' tables, as text.
const std::string kLitery = "ĄĆĘŁŃÓŚŻŹąćęłńóśżź";

// The same letters as the bytes of code pages 0 to 6.
const std::string kBajty[7] = {
    "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\xAF\x8F\xB9\xE6\xEA\xB3\xF1\xF3\x9C\xBF\x9F",
    "\xA4\x8F\xA8\x9D\xE3\xE0\x97\xBD\x8D\xA5\x86\xA9\x88\xE4\xA2\x98\xBE\xAB",
    "\x8F\x95\x90\x9C\xA5\xA3\x98\xA1\xA0\x86\x8D\x91\x92\xA4\xA2\x9E\xA7\xA6",
    "ACELNOSZZacelnoszz",
    "\x80\x82\x84\x8B\x8D\x8E\x92\x97\x99\xA0\xA2\xA4\xAB\xAD\xAE\xB2\xB7\xB9",
    "\x80\x81\x82\x83\x84\x85\x86\x88\x87\x89\x8A\x8B\x8C\x8D\x8E\x8F\x91\x90",
    "\x80\x81\x82\x83\x84\x85\x86\x87\x88\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8",
};

std::string Konwertuj(std::string tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  KonwertujPolskieZnaki(tekst, zrodlo, cel);
  return tekst;
}

TEST(Plkonwer, LodzInEveryCodePageOfTheExport) {
  struct Przypadek {
    std::uint8_t cel;
    std::string bajty;
  } przypadki[] = {
      {0, "\xA3\xF3\x64\x9F"},  // Windows-1250
      {1, "\x9D\xA2\x64\xAB"},  // Latin II
      {2, "\x9C\xA2\x64\xA6"},  // Mazovia
      {3, "Lodz"},              // ASCII
      {7, "Łódź"},              // UTF-8: the text itself
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.cel));
    EXPECT_EQ(Konwertuj("Łódź", 0, p.cel), p.bajty);
  }
}

TEST(Plkonwer, ProgramTextGivesTheLettersOfEveryTable) {
  for (std::uint8_t cel = 0; cel < 7; ++cel) {
    SCOPED_TRACE(int(cel));
    EXPECT_EQ(Konwertuj(kLitery, 0, cel), kBajty[cel]);
  }
  EXPECT_EQ(Konwertuj("Zażółć gęślą jaźń", 0, 3), "Zazolc gesla jazn");
}

TEST(Plkonwer, BytesGoLetterByLetterBetweenTables) {
  for (std::uint8_t zrodlo = 1; zrodlo < 7; ++zrodlo)
    for (std::uint8_t cel = 0; cel < 7; ++cel) {
      if (zrodlo == 3 && cel != 3) continue;  // plain letters are never looked up
      SCOPED_TRACE(std::to_string(zrodlo) + " -> " + std::to_string(cel));
      EXPECT_EQ(Konwertuj(kBajty[zrodlo], zrodlo, cel), kBajty[cel]);
    }
  // A byte that is no Polish letter of the source stays: the section sign of
  // Latin II (F5) and a box corner (C0).
  EXPECT_EQ(Konwertuj("\x97\xF5\xC0", 1, 2), "\x98\xF5\xC0");
}

TEST(Plkonwer, EqualCodesAndPlainLettersLeaveTheText) {
  EXPECT_EQ(Konwertuj(kBajty[1], 1, 1), kBajty[1]);
  EXPECT_EQ(Konwertuj(kBajty[2] + "\xF5", 2, 2), kBajty[2] + "\xF5");
  for (std::uint8_t zrodlo = 1; zrodlo < 7; ++zrodlo)
    for (std::uint8_t cel = 0; cel < 7; ++cel) EXPECT_EQ(Konwertuj("Ala ma kota 1,5\"|", zrodlo, cel), "Ala ma kota 1,5\"|");
}

TEST(Plkonwer, ProgramTextLackingInTheTargetBecomesPlainOrQuestionMark) {
  // Mazovia has no section sign; Latin II has it at F5; ASCII spells it out.
  EXPECT_EQ(Konwertuj("Ś§é", 0, 2), "\x98?\x82");
  EXPECT_EQ(Konwertuj("Ś§é", 0, 1), "\x97\xF5\x82");
  EXPECT_EQ(Konwertuj("Ś§é", 0, 3), "S?e");
}

TEST(Plkonwer, Utf8SourceGivesWindows1250WhateverTheTarget) {
  for (std::uint8_t cel = 0; cel < 7; ++cel) EXPECT_EQ(Konwertuj("Łódź", 7, cel), "\xA3\xF3\x64\x9F");
  // Into UTF-8 the bytes are read as Windows-1250.
  EXPECT_EQ(Konwertuj("\xA3\xF3\x64\x9F", 1, 7), "Łódź");
  EXPECT_EQ(AnsiNaUtf8("\xA3\xF3\x64\x9F"), "Łódź");
  EXPECT_EQ(Utf8NaAnsi("Łódź"), "\xA3\xF3\x64\x9F");
}

TEST(Plkonwer, ZnakamiStronyGivesEachCharacterAsTheFileWillHoldIt) {
  struct Przypadek {
    std::uint8_t zrodlo, cel;
    std::string wynik;
  } przypadki[] = {
      {0, 0, "Łódź €… \"A\""},         // Windows-1250 has € and …, not the high quote
      {0, 1, "Łódź EUR... \"A\""},     // Latin II has none of them
      {0, 2, "Łódź EUR... \"A\""},     // nor has Mazovia
      {0, 3, "Lodz EUR... \"A\""},
      {0, 7, "Łódź €… ‟A‟"},            // UTF-8 holds everything
      {1, 3, "Łódź €… ‟A‟"},            // bytes of a page are not looked at
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.zrodlo) + " -> " + std::to_string(p.cel));
    EXPECT_EQ(ZnakamiStrony("Łódź €… ‟A‟", p.zrodlo, p.cel), p.wynik);
  }
  // What it gives converts one byte per character.
  const std::string t = ZnakamiStrony("Straße Œ ‟…", 0, 3);
  EXPECT_EQ(t, "Strasse OE \"...");
  EXPECT_EQ(Konwertuj(t, 0, 3).size(), t.size());
}

TEST(Plkonwer, EmptyTextStaysEmpty) {
  for (std::uint8_t zrodlo = 0; zrodlo < 8; ++zrodlo)
    for (std::uint8_t cel = 0; cel < 8; ++cel) EXPECT_EQ(Konwertuj("", zrodlo, cel), "");
}

}  // namespace
