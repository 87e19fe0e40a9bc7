#include "trvdb/Plcoll.h"

#include "vcl/core/Utf8.h"

#include <cstdint>
#include <string>
#include <vector>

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

struct TRVWzorzecLike::Element {
  enum Kind { Literal, One, Any, Set } kind;
  explicit Element(Kind k, int64_t literal = 0) : kind(k), key(literal) {}
  int64_t key = 0;                                   // Literal
  bool negate = false;                               // Set
  std::vector<std::pair<int64_t, int64_t>> ranges;   // Set: inclusive key ranges
};

namespace {
using PatternItem = TRVWzorzecLike::Element;

std::vector<PatternItem> Compile(std::string_view p, char32_t escape) {
  std::u32string s = vcl::utf8::ToU32(p);
  std::vector<PatternItem> items;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (escape && c == escape && i + 1 < s.size()) {
      items.emplace_back(PatternItem::Literal, KeyOf(s[++i]));
    } else if (c == '%') {
      if (items.empty() || items.back().kind != PatternItem::Any) items.emplace_back(PatternItem::Any);
    } else if (c == '_') {
      items.emplace_back(PatternItem::One);
    } else if (c == '[') {
      // A "]" first in the brackets is one of the set ("[]]" matches "]").
      const size_t od = i + 1 < s.size() && s[i + 1] == ']' ? i + 2 : i + 1;
      size_t close = s.find(']', od);
      if (close == std::u32string::npos || close == i + 1) {
        items.emplace_back(PatternItem::Literal, KeyOf(c));
        continue;
      }
      PatternItem set(PatternItem::Set);
      size_t k = i + 1;
      if (k < close && s[k] == '^' && k + 1 < close) {
        set.negate = true;
        ++k;
      }
      for (; k < close; ++k) {
        int64_t lo = KeyOf(s[k]);
        if (k + 2 < close && s[k + 1] == '-') {
          int64_t hi = KeyOf(s[k + 2]);
          set.ranges.push_back({lo, hi});
          k += 2;
        } else {
          set.ranges.push_back({lo, lo});
        }
      }
      items.push_back(std::move(set));
      i = close;
    } else {
      items.emplace_back(PatternItem::Literal, KeyOf(c));
    }
  }
  return items;
}

bool MatchOne(const PatternItem& it, int64_t k) {
  switch (it.kind) {
    case PatternItem::Literal: return it.key == k;
    case PatternItem::One: return true;
    case PatternItem::Set: {
      bool in = false;
      for (const auto& r : it.ranges) in = in || (k >= r.first && k <= r.second);
      return in != it.negate;
    }
    case PatternItem::Any: break;
  }
  return false;
}

}  // namespace

bool PasujeLikePL(std::string_view wzorzec, std::string_view tekst, char32_t escape) {
  return TRVWzorzecLike(wzorzec, escape).Pasuje(tekst);
}

TRVWzorzecLike::TRVWzorzecLike(std::string_view wzorzec, char32_t escape) : elementy_(Compile(wzorzec, escape)) {}
TRVWzorzecLike::~TRVWzorzecLike() = default;

bool TRVWzorzecLike::Pasuje(std::string_view tekst) const {
  const std::vector<PatternItem>& items = elementy_;
  std::vector<int64_t> keys;
  keys.reserve(tekst.size());
  for (size_t i = 0; i < tekst.size();) keys.push_back(KeyOf(vcl::utf8::Next(tekst, i)));
  // Greedy walk with one back-track point per %.
  size_t p = 0, t = 0, starP = std::string::npos, starT = 0;
  while (t < keys.size()) {
    if (p < items.size() && items[p].kind == PatternItem::Any) {
      starP = p++;
      starT = t;
    } else if (p < items.size() && MatchOne(items[p], keys[t])) {
      ++p;
      ++t;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < items.size() && items[p].kind == PatternItem::Any) ++p;
  return p == items.size();
}
