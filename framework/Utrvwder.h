#pragma once
// ETRVWDError: the coded error of the framework and of everything above it,
// with its catalogue of titles, icons, messages and descriptions.
#include "vcl/core/SysUtils.h"

// Codes that other units raise by name.
enum WDErrorKod {
  WD2001_BrakObiektu = 2001,
  WD2002_BrakPolaczenia = 2002,
  WD2003_PozycjaPozaZakresem = 2003,
  WD2004_BladTworzeniaElementu = 2004,
  WD2007_ZapisTowaru = 2007,
  WD2008_BrakParametru = 2008,
  WD2010_BrakWykazu = 2010,
  WD2026_PozycjaWzorca = 2026,
  WD2029_BrakImplementacji = 2029,
  WD2031_BrakKopii = 2031,
  WD2032_BrakReplikacji = 2032,
  WD2033_ModyfikacjaKopii = 2033,
  WD2034_ZlyIdSklepu = 2034,
  WD2843_NieznanySterownik = 2843,
};

namespace wderror {
// Icon kind of the exception display by the code's range: 0 program error,
// 1 driver error, input error and refused operation, 2 driver information.
int IkonaKodu(int kod);
// Title of the message box by the code's range.
AnsiString TytulKodu(int kod);
// The catalogue: sets the message and the description of kod with the extra
// text in its place; false (both left as they were) for a code it does not list.
bool TekstyBledu(int kod, const AnsiString& tekstDodatkowy, AnsiString& komunikat, AnsiString& opis);
}  // namespace wderror
