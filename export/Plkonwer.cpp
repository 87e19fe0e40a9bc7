/*
 * Converts Polish text between the program's UTF-8 and the byte code pages of export files. From
 * code 0 the library's code page functions do the work; the letter tables finish targets 4 to 6
 * and translate bytes between two file pages. PoleStrony joins both steps for a field of limited
 * width, cutting it between the replacement of characters and their conversion.
 */
#include "export/Plkonwer.h"

#include "qx7tools/Codepage.h"
#include "vcl/core/Utf8.h"

namespace {

constexpr int kIloscLiter = 18;
constexpr int kIloscTablic = 7;
constexpr std::uint8_t kUtf8 = 7;

// The 18 Polish letters (Ą Ć Ę Ł Ń Ó Ś Ż Ź, then the small ones) in the
// 8-bit code pages 0 to 6.
const unsigned char kLitery[kIloscTablic][kIloscLiter] = {
    {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0xAF, 0x8F, 0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0xBF, 0x9F},
    {0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0xBD, 0x8D, 0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xBE, 0xAB},
    {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA1, 0xA0, 0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA7, 0xA6},
    {0x41, 0x43, 0x45, 0x4C, 0x4E, 0x4F, 0x53, 0x5A, 0x5A, 0x61, 0x63, 0x65, 0x6C, 0x6E, 0x6F, 0x73, 0x7A, 0x7A},
    {0x80, 0x82, 0x84, 0x8B, 0x8D, 0x8E, 0x92, 0x97, 0x99, 0xA0, 0xA2, 0xA4, 0xAB, 0xAD, 0xAE, 0xB2, 0xB7, 0xB9},
    {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x88, 0x87, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x91, 0x90},
    {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8},
};

// Byte by byte through the letter table.
void ZamienLitery(AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  for (char& znak : tekst) {
    const auto bajt = static_cast<unsigned char>(znak);
    // Row 3 holds plain ASCII letters, so this test also means that text of page 3 passes
    // unchanged: its bytes are all below 0x80.
    if (bajt < 0x80) continue;
    for (int i = 0; i < kIloscLiter; ++i)
      if (kLitery[zrodlo][i] == bajt) {
        // The column is the letter: byte 0xB9 of page 0 stands at index 9, and index 9 of page 1
        // gives 0xA5.
        znak = static_cast<char>(kLitery[cel][i]);
        break;
      }
  }
}

}  // namespace

AnsiString AnsiNaUtf8(const AnsiString& tekst) { return CodePageToUtf8(tekst, TMCodePage::Windows1250); }

AnsiString Utf8NaAnsi(const AnsiString& tekst) { return Utf8ToCodePage(tekst, TMCodePage::Windows1250); }

AnsiString ZnakamiStrony(const AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  if (zrodlo != 0 || cel >= kUtf8) return tekst;
  if (cel <= 3) return AsCodePageHolds(tekst, static_cast<TMCodePage>(cel));
  // 4 to 6: Windows-1250 with the letters exchanged one for one.
  return AnsiNaUtf8(Utf8NaAnsi(tekst));
}

AnsiString PoleStrony(const AnsiString& tekst, size_t od, size_t ile, std::uint8_t zrodlo, std::uint8_t cel) {
  // The cut counts UTF-8 characters, so for the program's text it has to come before the
  // conversion to single bytes.
  AnsiString pole = vcl::utf8::Mid(ZnakamiStrony(tekst, zrodlo, cel), od, ile);
  KonwertujPolskieZnaki(pole, zrodlo, cel);
  return pole;
}

void KonwertujPolskieZnaki(AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  // Codes above 7 leave the text alone. Code 7 has no row in kLitery, so it must be handled before
  // ZamienLitery is reached.
  if (zrodlo > kUtf8 || cel > kUtf8) return;
  if (zrodlo == 0) {
    // The program's own text: UTF-8 in memory.
    if (cel == kUtf8) return;
    if (cel <= 3) {
      tekst = Utf8ToCodePage(tekst, static_cast<TMCodePage>(cel));
      return;
    }
    // ZamienLitery compares single bytes with row 0, so the UTF-8 text must become Windows-1250
    // first.
    tekst = Utf8NaAnsi(tekst);
    ZamienLitery(tekst, 0, cel);
    return;
  }
  if (zrodlo == cel) return;
  if (zrodlo == kUtf8) {
    tekst = Utf8NaAnsi(tekst);
    return;
  }
  if (cel == kUtf8) {
    tekst = AnsiNaUtf8(tekst);
    return;
  }
  ZamienLitery(tekst, zrodlo, cel);
}
