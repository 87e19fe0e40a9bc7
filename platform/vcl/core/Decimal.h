#pragma once
// Decimal rounding on digit strings, shared by the number texts of the layers.
#include <string>

// The whole number digits * 10^shift ("12345" and -2: 123.45) rounded half
// away from zero, without leading zeros ("0" for zero).
std::string RoundScaledDigits(const std::string& digits, int shift);
