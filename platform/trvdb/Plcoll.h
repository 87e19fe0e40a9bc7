#pragma once
// LIKE under the collation PL; the letter order itself is the layer's.
#include "vcl/core/Collate.h"

#include <string_view>
#include <vector>

// LIKE with SQL Server's rules under the collation PL: % any run, _ one
// character, [abc] one of, [a-c] a range in the letter order, [^a] any but;
// a bracketed %, _ or [ stands for itself; letters compare without regard to
// case. escape (0: none) makes the next pattern character literal.
bool PasujeLikePL(std::string_view wzorzec, std::string_view tekst, char32_t escape = 0);

// A LIKE pattern read once and matched against many texts.
class TRVWzorzecLike {
public:
  explicit TRVWzorzecLike(std::string_view wzorzec, char32_t escape = 0);
  ~TRVWzorzecLike();
  bool Pasuje(std::string_view tekst) const;
  struct Element;

private:
  std::vector<Element> elementy_;
};
