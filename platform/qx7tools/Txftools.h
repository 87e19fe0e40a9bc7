#pragma once
// TfTools (double) and TxfTools (extended): decimal rounding, number texts and
// SQL number literals. One rule for every operation: the value is taken as
// the decimal number of its 15 significant digits (so 2.675 stays 2.675) and
// halves round away from zero. Texts use '.' as the decimal point.
#include "vcl/core/SysUtils.h"

#include <string>
#include <string_view>

class TxfTools {
public:
  TxfTools() = default;
  TxfTools(Extended value) : value_(value) {}

  Extended Value() const { return value_; }
  void SetValue(Extended v) { value_ = v; }

  // Rounds to decimals places (halves away from zero); a negative count
  // rounds to tens (-1), hundreds (-2) and so on.
  static Extended Round(Extended value, int decimals);
  // Rounds the held value and answers it.
  Extended Round(int decimals);

  // The value with at least minDec and at most maxDec decimals (rounded at
  // maxDec, trailing zeros dropped down to minDec). Raises EConvertError for
  // a value that is no finite number.
  static std::string ToString(Extended value, int minDec, int maxDec);
  std::string ToString(int minDec, int maxDec) const;
  // An SQL number literal, the same text as ToString.
  static std::string ToDBField(Extended value, int minDec, int maxDec);
  std::string ToDBField(int minDec, int maxDec) const;

  // Reads a number: optional sign, digits and one decimal point, blanks
  // around; lenient also takes ',' as the point. The value is rounded to
  // decimals places. Raises EConvertError on a text that is no number (the
  // empty text too); the held value stays then.
  TxfTools& FromString(std::string_view text, int decimals, bool lenient);
  // Reads a number as ToDBField writes it ('.' point, no rounding); raises
  // EConvertError on anything else.
  TxfTools& FromDBField(std::string_view text);
  static Extended ParseDBField(std::string_view text);

private:
  Extended value_ = 0;
};

class TfTools {
public:
  TfTools() = default;
  TfTools(double value) : value_(value) {}

  double Value() const { return value_; }
  void SetValue(double v) { value_ = v; }

  static double Round(double value, int decimals);
  double Round(int decimals);
  static std::string ToString(double value, int minDec, int maxDec);
  std::string ToString(int minDec, int maxDec) const;
  static std::string ToDBField(double value, int minDec, int maxDec);
  std::string ToDBField(int minDec, int maxDec) const;
  TfTools& FromString(std::string_view text, int decimals, bool lenient);
  TfTools& FromDBField(std::string_view text);

private:
  double value_ = 0;
};
