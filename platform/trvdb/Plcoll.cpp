/*
 * Matches text against LIKE patterns by comparing collation keys instead of characters, so letter
 * case and order follow KluczZnakuPL. The constructor compiles a pattern into a list of elements,
 * and Pasuje walks that list over the text's keys. Matching leaves the elements unchanged, so one
 * compiled pattern serves many texts, while PasujeLikePL compiles its pattern anew on each call.
 */
#include "trvdb/Plcoll.h"

#include "vcl/core/Utf8.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The collation's key of one character.
inline int64_t KeyOf(char32_t c) { return KluczZnakuPL(c); }

}  // namespace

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
    // An escape character that ends the pattern has nothing to escape and is read as an ordinary
    // pattern character.
    if (escape && c == escape && i + 1 < s.size()) {
      items.emplace_back(PatternItem::Literal, KeyOf(s[++i]));
    } else if (c == '%') {
      // A run of % is one element: "a%%b" compiles to three.
      if (items.empty() || items.back().kind != PatternItem::Any) items.emplace_back(PatternItem::Any);
    } else if (c == '_') {
      items.emplace_back(PatternItem::One);
    } else if (c == '[') {
      // A "]" first in the brackets is one of the set ("[]]" matches "]").
      const size_t od = i + 1 < s.size() && s[i + 1] == ']' ? i + 2 : i + 1;
      size_t close = s.find(']', od);
      // Without a closing bracket the "[" stands for itself, so the pattern "[]" is two literals.
      if (close == std::u32string::npos || close == i + 1) {
        items.emplace_back(PatternItem::Literal, KeyOf(c));
        continue;
      }
      PatternItem set(PatternItem::Set);
      size_t k = i + 1;
      // A "^" alone in the brackets is a member, not a negation: "[^]" matches "^".
      if (k < close && s[k] == '^' && k + 1 < close) {
        set.negate = true;
        ++k;
      }
      for (; k < close; ++k) {
        int64_t lo = KeyOf(s[k]);
        // A "-" makes a range only with a character on both sides: "[a-]" holds "a" and "-".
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
// Defined here because destroying the vector needs the complete Element, which the header only
// declares.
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
      // The last % takes one more character and matching resumes after it: "%ab" on "aab" fails at
      // the second "a", then matches from there.
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < items.size() && items[p].kind == PatternItem::Any) ++p;
  return p == items.size();
}
