#pragma once
// The 8-bit code pages that files for peers use (bank files, dBase), with
// conversion from and to UTF-8 over our own tables. Numbered as the system
// numbers them.
#include <string>
#include <string_view>

enum class TMCodePage : int { Windows1250 = 0, Latin2 = 1, Mazovia = 2, Ascii = 3 };

// UTF-8 text in the bytes of page. A character the page lacks becomes its
// plain letter (é -> e, ß -> ss, „ -> ") or '?', never nothing.
std::string Utf8ToCodePage(std::string_view text, TMCodePage page);
// UTF-8 text with every character as page holds it: one the page lacks is
// already its stand-in (€ -> EUR), so each character left is one byte of
// the page and a width counted on this text holds in the page's bytes.
std::string AsCodePageHolds(std::string_view text, TMCodePage page);
// Bytes of page as UTF-8 text; a byte the page does not define becomes '?'.
std::string CodePageToUtf8(std::string_view bytes, TMCodePage page);
// The character of page at byte b (0 when the page does not define it).
char32_t CodePageChar(TMCodePage page, unsigned char b);
// The plain ASCII form of c ("" when it has none).
std::string PlainText(char32_t c);
// A file name's bytes as text: valid UTF-8 as it is, else an old 8-bit name
// read as Windows-1250, so every file of a folder has a name to show.
std::string FileNameText(std::string_view bytes);
