#pragma once
// Automatic lot numbers: the lot-number counter (the NumDok row of numbering
// type 1001) and the number built from its format, the counter and a date.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

class TDmTRVWDWykazy;

// The numbering type of the lot-number counter in NumDok.
constexpr int TypNumeruPartii = 1001;

// Reads the counter: format (trimmed) and licznik (a negative one reads 0);
// a missing row gives "" and 0. *znaleziono (when given) tells whether the
// row exists. True when the format is not empty (numbering is on).
bool CzytajLicznikPartii(TDmTRVWDWykazy* wykazy, AnsiString& format, int& licznik, bool* znaleziono);
// Writes the counter (a negative one as 0), creating the row with an empty
// format when it is missing.
void ZapiszLicznikPartii(TDmTRVWDWykazy* wykazy, int licznik);
// The lot number of the format (trimmed; empty gives ""): characters are
// copied, a backslash starts a code with an optional width digit 1..9 for
// N, L, S, P and T: \D day, \M month, \R year, \r two-digit year, \N numer,
// \L numer2, \S the installation's shop number (0 outside a chain), each
// number padded with "0" to the width and never cut; \\ one backslash.
// Anything else after a backslash (or after a width digit) gives nothing.
AnsiString NowyNumerPartii(TDmTRVWDWykazy* wykazy, const AnsiString& format, int numer, int numer2, TDateTime data);
