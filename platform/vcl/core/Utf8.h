#pragma once
// Character-wise work on UTF-8 text: every length, cut and character test of
// the system counts characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace vcl::utf8 {

// Decodes the character at byte position pos and advances pos; a malformed
// byte decodes as itself (Latin-1) so nothing is lost.
char32_t Next(std::string_view s, size_t& pos);
void Append(std::string& out, char32_t c);
std::u32string ToU32(std::string_view s);
std::string FromU32(std::u32string_view s);

size_t Length(std::string_view s);
// Byte offset of character index ci (the length in bytes when past the end).
size_t ByteOffset(std::string_view s, size_t ci);
// Up to count characters from character index start.
std::string Mid(std::string_view s, size_t start, size_t count = std::string::npos);
std::string Left(std::string_view s, size_t count);
std::string Right(std::string_view s, size_t count);

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
std::string Upper(std::string_view s);
std::string Lower(std::string_view s);
// Compares ignoring letter case: <0, 0, >0 by code point of the upper-cased text.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool SameIgnoreCase(std::string_view a, std::string_view b);

// The text in composed form (NFC): a letter and its separate accent, as text
// pasted from many documents comes, become the one letter.
std::string Composed(std::string_view s);

}  // namespace vcl::utf8
