/*
 * Rounds by cutting the digit string and carrying by hand, so no integer type limits its length.
 */
#include "vcl/core/Decimal.h"

std::string RoundScaledDigits(const std::string& digits, int shift) {
  std::string q;
  if (shift >= 0) {
    q = digits + std::string(shift, '0');
  } else {
    const size_t k = static_cast<size_t>(-shift);
    bool up = false;
    if (k <= digits.size()) {
      q = digits.substr(0, digits.size() - k);
      up = digits[digits.size() - k] >= '5';
    }
    if (q.empty()) q = "0";
    // "9995" with -1 keeps "999"; the cut 5 rounds up and the carry gives "1000".
    if (up) {
      int i = static_cast<int>(q.size()) - 1;
      while (i >= 0 && q[i] == '9') q[i--] = '0';
      if (i < 0)
        q.insert(q.begin(), '1');
      else
        ++q[i];
    }
  }
  const size_t nz = q.find_first_not_of('0');
  return nz == std::string::npos ? "0" : q.substr(nz);
}
