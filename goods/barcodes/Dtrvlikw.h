#pragma once
// Barcode recognition of the goods catalogue.
#include "vcl/core/SysUtils.h"

// The kind of a code: 0 anything else, 1 EAN-8, 2 EAN-13, 3 UPC-A (11
// digits get "0" in front), 4 eight digits beginning with "0" or seven
// digits (then "0" is put in front), 5 a weighed pattern code: 13 digits and
// "?", beginning with "2", the first "?" after the third character. A
// pattern code is cut before its first "?"; with cut its prefix and its
// leading zeros go as well (unless nothing but zeros is left).
int RozpoznajRodzajKodu(AnsiString& kod, bool obetnij);
