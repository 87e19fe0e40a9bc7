#pragma once
// EAN-8, EAN-13 and UPC-A check digits: completion and test.
#include "vcl/core/SysUtils.h"

// Non-digits removed; cut to (or zeros appended up to) 7 digits; the
// EAN-8 check digit appended.
void UzupelnijEAN8(AnsiString& kod);
// The same with 12 digits and the EAN-13 check digit.
void UzupelnijEAN13(AnsiString& kod);
// More than 11 digits: the first 11 and their check digit (12 characters).
// Otherwise at most 10 digits, zeros put in front up to 10, and the check
// digit of "0" and those digits appended (11 characters).
void UzupelnijUPC(AnsiString& kod);
// 0 valid EAN-8, 1 EAN-8 with a wrong check digit, 2 valid EAN-13,
// 3 EAN-13 with a wrong check digit, 4 another length or a non-digit.
int SprawdzEAN(const AnsiString& kod);
