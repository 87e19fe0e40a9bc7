// Until the card's price branches are in place: no control is a price control.
#include "goods/windows/Ftrvfmtw.h"

bool TFmTRVFormularzTowaru::KontrolkaDoDanychCeny(TControl*) { return false; }
