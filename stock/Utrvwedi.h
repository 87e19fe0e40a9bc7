#pragma once
// The value texts of the EDI exchange files.
#include "vcl/core/SysUtils.h"

// A quantity: at most three decimals, no thousand groups, "." as the
// decimal separator.
AnsiString LiczbaEDI(Extended wartosc);
