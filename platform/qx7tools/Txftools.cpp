#include "qx7tools/Txftools.h"

#include "vcl/core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kSignificant = 15;
constexpr int kMaxDecimals = 18;

int ClampDec(int d) { return d < 0 ? 0 : (d > kMaxDecimals ? kMaxDecimals : d); }

// The decimal neg * digits * 10^exp10 rounded half away from zero to n
// decimals, as text with exactly n decimals ("-12.340" for n = 3); a
// negative n rounds to tens, hundreds and so on ("120" for n = -1).
std::string RoundDecimal(bool neg, const std::string& digits, int exp10, int n) {
  std::string q = RoundScaledDigits(digits, exp10 + n);
  bool zero = q == "0";
  if (n < 0) return (neg && !zero ? "-" : "") + (zero ? q : q + std::string(-n, '0'));
  if (q.size() < static_cast<size_t>(n) + 1) q.insert(0, n + 1 - q.size(), '0');
  std::string out = (neg && !zero) ? "-" : "";
  out += q.substr(0, q.size() - n);
  if (n > 0) {
    out += '.';
    out += q.substr(q.size() - n);
  }
  return out;
}

// The value rounded to n decimals (a negative n: to tens, hundreds...) as text, taken from its 15 significant
// digits, so a binary neighbour of a decimal rounds as that decimal.
std::string RoundedText(long double value, int n) {
  if (!std::isfinite(value)) throw EConvertError("Wartość nie jest liczbą skończoną");
  // A scaled value well away from a half rounds to the nearest whole r
  // whatever its 15 digits say (as RoundAs reckons): r's digits with n
  // decimals, without the digits' text.
  if (n >= 0 && n <= 8) {
    static constexpr long double potegi[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L};
    const long double skala = std::fabs(value) * potegi[n];
    if (skala < 1e12L) {
      const long double r = std::nearbyint(skala);
      if (std::fabs(skala - r) < 0.4L) {
        char buf[32];
        char* p = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(r)).ptr;
        std::string q(buf, p);
        if (q.size() < static_cast<size_t>(n) + 1) q.insert(0, n + 1 - q.size(), '0');
        std::string out = value < 0 && r != 0 ? "-" : "";
        out.append(q, 0, q.size() - n);
        if (n > 0) {
          out += '.';
          out.append(q, q.size() - n, std::string::npos);
        }
        return out;
      }
    }
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kSignificant - 1);
  std::string sci(buf, r.ptr);
  bool neg = sci[0] == '-';
  size_t e = sci.find('e');
  std::string digits;
  for (size_t i = neg ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  return RoundDecimal(neg, digits, std::stoi(sci.substr(e + 1)) - (kSignificant - 1),
                      n < 0 ? std::max(n, -kMaxDecimals) : ClampDec(n));
}

std::string FormatText(long double value, int minDec, int maxDec) {
  maxDec = ClampDec(maxDec);
  minDec = ClampDec(minDec);
  if (minDec > maxDec) minDec = maxDec;
  std::string s = RoundedText(value, maxDec);
  size_t dot = s.find('.');
  if (dot == std::string::npos) return s;
  size_t keep = dot + 1 + minDec;
  size_t last = s.find_last_not_of('0');
  if (last < keep) last = keep - 1;
  s.resize(last + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// Checks a plain decimal text and gives it in from_chars form (no '+', '.').
bool Normalize(std::string_view text, bool lenient, std::string& out) {
  size_t b = text.find_first_not_of(" \t");
  size_t e = text.find_last_not_of(" \t");
  if (b == std::string_view::npos) return false;
  text = text.substr(b, e - b + 1);
  out.clear();
  size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    if (text[0] == '-') out += '-';
    i = 1;
  }
  bool point = false, digit = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      out += c;
      digit = true;
    } else if ((c == '.' || (lenient && c == ',')) && !point) {
      out += '.';
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

template <typename T>
T FromText(const std::string& s) {
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) throw EConvertError("'" + s + "' nie jest poprawną liczbą");
  return v;
}

// Reads a number; decimals >= 0 rounds it on its decimal text first.
template <typename T>
T ParseNumber(std::string_view text, bool lenient, int decimals) {
  std::string norm;
  if (!Normalize(text, lenient, norm)) throw EConvertError("'" + std::string(text) + "' nie jest poprawną liczbą");
  if (decimals >= 0) {
    bool neg = norm[0] == '-';
    std::string digits;
    int exp10 = 0;
    bool after = false;
    for (char c : norm) {
      if (c == '.') {
        after = true;
      } else if (c != '-') {
        digits += c;
        if (after) --exp10;
      }
    }
    norm = RoundDecimal(neg, digits, exp10, ClampDec(decimals));
  }
  return FromText<T>(norm);
}

template <typename T>
T RoundAs(long double value, int decimals) {
  // A value whose scaled form lies well away from a half rounds to the
  // nearest whole r whatever its 15 digits say: r / 10^n is then the text's
  // own result (both are the nearest T to that decimal), without the text.
  if (decimals >= 0 && decimals <= 8 && std::isfinite(value)) {
    static constexpr long double potegi[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L};
    const long double skala = value * potegi[decimals];
    if (std::fabs(skala) < 1e12L) {
      const long double r = std::nearbyint(skala);
      if (std::fabs(skala - r) < 0.4L) return r == 0 ? T(0) : static_cast<T>(r) / static_cast<T>(potegi[decimals]);
    }
  }
  return FromText<T>(RoundedText(value, decimals));
}

}  // namespace

// The steps of TxfTools and TfTools ------------------------------------------

template <class T>
T DecimalRound(long double value, int decimals) {
  return RoundAs<T>(value, decimals);
}

std::string DecimalText(long double value, int minDec, int maxDec) { return FormatText(value, minDec, maxDec); }

template <class T>
T DecimalParse(std::string_view text, bool lenient, int decimals) {
  return ParseNumber<T>(text, lenient, decimals);
}

template double DecimalRound<double>(long double, int);
template Extended DecimalRound<Extended>(long double, int);
template double DecimalParse<double>(std::string_view, bool, int);
template Extended DecimalParse<Extended>(std::string_view, bool, int);
