#pragma once
// TfTools (double) and TxfTools (extended): decimal rounding, number texts and
// SQL number literals. One rule for every operation: the value is taken as
// the decimal number of its 15 significant digits (so 2.675 stays 2.675) and
// halves round away from zero. Texts use '.' as the decimal point.
#include "vcl/core/SysUtils.h"

#include <string>
#include <string_view>

// The steps behind both classes, for T double and long double (Extended).
template <class T>
T DecimalRound(long double value, int decimals);
std::string DecimalText(long double value, int minDec, int maxDec);
template <class T>
T DecimalParse(std::string_view text, bool lenient, int decimals);

// The operations of both over their value type T; Self is the class itself.
template <class T, class Self>
class TDecimalTools {
public:
  TDecimalTools() = default;
  TDecimalTools(T value) : value_(value) {}

  T Value() const { return value_; }
  void SetValue(T v) { value_ = v; }

  // Rounds to decimals places (halves away from zero); a negative count
  // rounds to tens (-1), hundreds (-2) and so on.
  static T Round(T value, int decimals) { return DecimalRound<T>(value, decimals); }
  // Rounds the held value and answers it.
  T Round(int decimals) { return value_ = Round(value_, decimals); }

  // The value with at least minDec and at most maxDec decimals (rounded at
  // maxDec, trailing zeros dropped down to minDec). Raises EConvertError for
  // a value that is no finite number.
  static std::string ToString(T value, int minDec, int maxDec) { return DecimalText(value, minDec, maxDec); }
  std::string ToString(int minDec, int maxDec) const { return ToString(value_, minDec, maxDec); }
  // An SQL number literal, the same text as ToString.
  static std::string ToDBField(T value, int minDec, int maxDec) { return DecimalText(value, minDec, maxDec); }
  std::string ToDBField(int minDec, int maxDec) const { return ToDBField(value_, minDec, maxDec); }

  // Reads a number: optional sign, digits and one decimal point, blanks
  // around; lenient also takes ',' as the point. The value is rounded to
  // decimals places. Raises EConvertError on a text that is no number (the
  // empty text too); the held value stays then.
  Self& FromString(std::string_view text, int decimals, bool lenient) {
    value_ = DecimalParse<T>(text, lenient, decimals);
    return static_cast<Self&>(*this);
  }
  // Reads a number as ToDBField writes it ('.' point, no rounding); raises
  // EConvertError on anything else.
  Self& FromDBField(std::string_view text) {
    value_ = ParseDBField(text);
    return static_cast<Self&>(*this);
  }
  static T ParseDBField(std::string_view text) { return DecimalParse<T>(text, false, -1); }

private:
  T value_ = 0;
};

class TxfTools : public TDecimalTools<Extended, TxfTools> {
public:
  using TDecimalTools::TDecimalTools;
};

class TfTools : public TDecimalTools<double, TfTools> {
public:
  using TDecimalTools::TDecimalTools;
};
