#pragma once
// Helpers of the device operations: the short codes under which an export's
// transmission kind and a price level are written.
#include "vcl/core/Classes.h"

class TMConfig;

// "RodzajTransmisji" of the set: 0 "OTW_ZM_F", 1 "ZAM_ZM_F", 2 "WSZYST_T",
// 3 "ZM_LISTY"; "" for a nil set, a missing parameter or another value.
AnsiString TekstRodzajuTransmisji(TMConfig* parametry);
// "PoziomCen" of the set: 0 "det.", 1 "hurt.", 2 "noc.", 3 "dod."; "" otherwise.
AnsiString TekstPoziomuCen(TMConfig* parametry);
