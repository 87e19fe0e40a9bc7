#pragma once
// Free functions of the goods: the codes a shop of a chain may add to an
// item by itself, and whether an item was ever sent to a till.
#include "vcl/core/SysUtils.h"

class TTRVBazaDanych;

// The trimmed code is shorter than 7 characters, an 8-character code
// beginning with "2" or "0", or a 13-character code beginning with "20".
// A refused code with komunikat shows the warning first.
bool CzyDozwolonyKodLokalny(const AnsiString& kod, bool komunikat);
// Some till holds the item with an export flag other than -1.
bool CzyTowarWyslanyNaKasy(TTRVBazaDanych* baza, int towId);
