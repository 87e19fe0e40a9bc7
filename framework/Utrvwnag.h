#pragma once
// NowyWierszNaglowka: the one-row text grid on a header's columns that list
// windows show as their search line or their sums row.
#include "vcl/ui/Controls.h"

class TMHeader;
class TMTextGrid;

// Static, disabled, out of the tab order, without scroll bars and one row high.
TMTextGrid* NowyWierszNaglowka(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie,
                               TMHeader* naglowek);
