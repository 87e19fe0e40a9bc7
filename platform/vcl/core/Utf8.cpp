/*
 * Decodes, encodes and cuts UTF-8 text by character. Next is the base: it reads one character and
 * moves a byte position, and length, cutting, case mapping and comparison are loops around it that
 * stop at the end of the text. Append is its counterpart for writing. No state is kept between
 * calls. Composed alone hands whole strings to Qt, and only when a byte scan cannot rule out work.
 */
#include "vcl/core/Utf8.h"

#include <QChar>
#include <QString>

namespace vcl::utf8 {

// pos must be below s.size(), as the lead byte is read without a check. Every call moves pos by at
// least one, so the callers' loops end.
char32_t Next(std::string_view s, size_t& pos) {
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(pos);
  if (c < 0x80) {
    ++pos;
    return c;
  }
  int extra = (c >= 0xF0 && c < 0xF8) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) {
    ++pos;
    return c;
  }
  // The mask keeps the payload bits of the lead byte: E2 82 AC has extra 2 and mask 0x0F, giving
  // 2, then 0x82, then 0x20AC.
  char32_t cp = c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if (pos + i >= s.size() || (b(pos + i) & 0xC0) != 0x80) {
      // A cut or broken sequence uses up just its lead byte, so the bytes after it are decoded
      // afresh.
      ++pos;
      return c;
    }
    cp = (cp << 6) | (b(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string ToU32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t p = 0; p < s.size();) out += Next(s, p);
  return out;
}

std::string FromU32(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) Append(out, c);
  return out;
}

size_t Length(std::string_view s) {
  size_t n = 0;
  for (size_t p = 0; p < s.size(); ++n) Next(s, p);
  return n;
}

size_t ByteOffset(std::string_view s, size_t ci) {
  size_t p = 0;
  for (size_t i = 0; i < ci && p < s.size(); ++i) Next(s, p);
  return p;
}

std::string Mid(std::string_view s, size_t start, size_t count) {
  size_t b = ByteOffset(s, start);
  // b is at most s.size(), so a start past the end gives an empty string and substr does not
  // throw.
  if (count == std::string::npos) return std::string(s.substr(b));
  size_t e = b;
  for (size_t i = 0; i < count && e < s.size(); ++i) Next(s, e);
  return std::string(s.substr(b, e - b));
}

std::string Left(std::string_view s, size_t count) { return Mid(s, 0, count); }

std::string Right(std::string_view s, size_t count) {
  size_t n = Length(s);
  // Testing count first keeps the unsigned n - count from wrapping.
  return count >= n ? std::string(s) : Mid(s, n - count);
}

char32_t ToUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  return static_cast<char32_t>(QChar::toUpper(static_cast<char32_t>(c)));
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return static_cast<char32_t>(QChar::toLower(static_cast<char32_t>(c)));
}

std::string Upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t p = 0; p < s.size();) Append(out, ToUpper(Next(s, p)));
  return out;
}

std::string Lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t p = 0; p < s.size();) Append(out, ToLower(Next(s, p)));
  return out;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
  size_t pa = 0, pb = 0;
  while (pa < a.size() && pb < b.size()) {
    char32_t ca = ToUpper(Next(a, pa));
    char32_t cb = ToUpper(Next(b, pb));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // When the common part is equal the longer text is greater: "ab" against "ABC" gives -1.
  if (pa < a.size()) return 1;
  if (pb < b.size()) return -1;
  return 0;
}

bool SameIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

std::string Composed(std::string_view s) {
  // Characters below U+0300, where the combining marks begin, are composed
  // already (plain ASCII, the Latin letters with their accents): one or two
  // bytes each, the lead byte at most 0xCB.
  bool gotowy = true;
  for (size_t i = 0; i < s.size() && gotowy; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) continue;
    // An "e" followed by the mark CC 81 stops the scan at 0xCC and goes to Qt.
    gotowy = b >= 0xC2 && b <= 0xCB && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80;
    ++i;
  }
  if (gotowy) return std::string(s);
  const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  const QString c = q.normalized(QString::NormalizationForm_C);
  return c == q ? std::string(s) : c.toStdString();
}

}  // namespace vcl::utf8
