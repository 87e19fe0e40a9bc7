#include "vcl/core/Collate.h"

#include "vcl/core/Utf8.h"

#include <cstdint>

namespace {

// The capital of c when it is a letter of the table, else 0; small letters
// set small.
char32_t CapitalOf(char32_t c, bool& small) {
  small = false;
  if (c >= 'A' && c <= 'Z') return c;
  if (c >= 'a' && c <= 'z') {
    small = true;
    return c - 32;
  }
  switch (c) {
    case U'Ą': case U'Ć': case U'Ę': case U'Ł': case U'Ń': case U'Ó': case U'Ś': case U'Ź': case U'Ż': return c;
    case U'ą': small = true; return U'Ą';
    case U'ć': small = true; return U'Ć';
    case U'ę': small = true; return U'Ę';
    case U'ł': small = true; return U'Ł';
    case U'ń': small = true; return U'Ń';
    case U'ó': small = true; return U'Ó';
    case U'ś': small = true; return U'Ś';
    case U'ź': small = true; return U'Ź';
    case U'ż': small = true; return U'Ż';
    default: return 0;
  }
}

// The rank of a capital in the order A Ą B C Ć D E Ę F ... Z (0-based),
// without the two other zets.
int RankOf(char32_t cap) {
  if (cap >= 'A' && cap <= 'Z') {
    static const int extraBefore[26] = {
        // letters of the Polish additions that come before each Latin capital
        0, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7};
    return (cap - 'A') + extraBefore[cap - 'A'];
  }
  switch (cap) {
    case U'Ą': return RankOf('A') + 1;
    case U'Ć': return RankOf('C') + 1;
    case U'Ę': return RankOf('E') + 1;
    case U'Ł': return RankOf('L') + 1;
    case U'Ń': return RankOf('N') + 1;
    case U'Ó': return RankOf('O') + 1;
    case U'Ś': return RankOf('S') + 1;
    default: return -1;
  }
}

// The weights of the characters below 128 that are no letters: ICU's
// order (as the server's collation PL has it), blanks first, then the
// punctuation, the symbols and the digits; other control characters weigh 1
// together, the character 0 nothing.
struct WagiAscii {
  int w[128] = {};
  WagiAscii() {
    static const char kolejnosc[] = "\t\n\v\f\r _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789";
    for (int c = 1; c < 128; ++c) w[c] = 1;
    int n = 2;
    for (const char* p = kolejnosc; *p; ++p) w[static_cast<unsigned char>(*p)] = n++;
  }
};
const WagiAscii wagiAscii;

// The collation's key of one character (case already folded by the caller's
// use of capitals only).
inline int64_t KeyOf(char32_t c) {
  if (c < 0x80) {
    if (c >= 'a' && c <= 'z') c -= 32;
    if (c >= 'A' && c <= 'Z') return WagaLiteryPL(c);
    return wagiAscii.w[c];
  }
  bool small;
  char32_t cap = CapitalOf(c, small);
  if (cap) return WagaLiteryPL(cap);
  return 0x10000 + static_cast<int64_t>(vcl::utf8::ToUpper(c));
}

// Trailing blanks do not count.
std::string_view WithoutTrailingBlanks(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

}  // namespace

long long KluczZnakuPL(char32_t c) { return KeyOf(c); }

int WagaLiteryPL(char32_t c, bool zDotFirst) {
  bool small;
  char32_t cap = CapitalOf(c, small);
  if (!cap) return BrakWagiPL;
  int w;
  if (cap == U'Ź')
    w = zDotFirst ? 324 : 322;
  else if (cap == U'Ż')
    w = zDotFirst ? 322 : 324;
  else
    w = 256 + 2 * RankOf(cap);
  return small ? w + 1 : w;
}

int PorownajPL(std::string_view a, std::string_view b) {
  a = WithoutTrailingBlanks(a);
  b = WithoutTrailingBlanks(b);
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char ca = a[i], cb = b[j];
    if (ca < 0x80 && cb < 0x80) {
      ++i;
      ++j;
      if (ca == cb) continue;
      int64_t ka = KeyOf(ca), kb = KeyOf(cb);
      if (ka != kb) return ka < kb ? -1 : 1;
      continue;
    }
    int64_t ka = KeyOf(vcl::utf8::Next(a, i));
    int64_t kb = KeyOf(vcl::utf8::Next(b, j));
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

