#pragma once
// Conversion of Polish letters between the code pages of the export files.
//
// Codes, as the settings store them: 0 Windows-1250, 1 Latin II (852),
// 2 Mazovia, 3 plain letters (ASCII), 4 to 6 further 8-bit tables (reached
// only through a stored setting), 7 UTF-8.
//
// Code 0 also names the program's own texts (the export's source code).
// They are UTF-8 in memory and Windows-1250 bytes in a file of code 0, so a
// conversion from code 0 takes UTF-8 text and gives the bytes that a file of
// the target code receives: 0 Windows-1250, 1 Latin II, 2 Mazovia, 3 ASCII,
// 4 to 6 their table's bytes, 7 the UTF-8 text itself. A character the target
// lacks becomes its plain letter, or "?". Any other source code names bytes of
// that page (7: UTF-8), as read from a file.
#include "vcl/core/SysUtils.h"

#include <cstdint>

// Rewrites tekst in place from code page zrodlo into code page cel:
// - zrodlo 0: the program's text (UTF-8) into the bytes of cel (above);
// - zrodlo 7: UTF-8 into Windows-1250 bytes, whatever cel is;
// - zrodlo equal to cel (1 to 6): unchanged;
// - cel 7 (zrodlo 1 to 6): the bytes read as Windows-1250, in UTF-8;
// - otherwise byte by byte: a byte of 128 or more that is one of the 18
//   Polish letters of zrodlo becomes the same letter of cel; every other
//   byte stays.
void KonwertujPolskieZnaki(AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel);

// The text of code page zrodlo with every character as a file of code page
// cel will hold it, still in zrodlo. From the program's text (0), what cel
// lacks is already its plain letter or "?" (which may be longer), so the
// conversion that follows keeps one byte per character and a cut by
// characters holds in the file. Other sources: the text unchanged.
AnsiString ZnakamiStrony(const AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel);

// A field of a file in code page cel: the characters od to od + ile - 1 of
// tekst as the page holds them (ZnakamiStrony), converted to its bytes; a
// cut by characters that every edition shares, so no field exceeds its width.
AnsiString PoleStrony(const AnsiString& tekst, size_t od, size_t ile, std::uint8_t zrodlo, std::uint8_t cel);

// Windows-1250 bytes as UTF-8 text.
AnsiString AnsiNaUtf8(const AnsiString& tekst);
// UTF-8 text as Windows-1250 bytes (a character the page lacks: its plain
// letter or "?").
AnsiString Utf8NaAnsi(const AnsiString& tekst);
