#pragma once
// ETRVWDError: the coded error of the framework and of everything above it,
// with its catalogue of titles, icons, messages and descriptions.
#include "trvdb/Trvexcep.h"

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

class ETRVWDError : public ETRVExceptionBase {
public:
  // kod: 2001 to 2954; tekstDodatkowy: what the catalogue places into the
  // message or the description; wewnetrzny: the failure this one wraps.
  explicit ETRVWDError(int kod, AnsiString tekstDodatkowy = {}, const std::exception* wewnetrzny = nullptr);

  // By the code's range: 0 program error; 1 driver error, input error and
  // refused operation; 2 driver information.
  int VelIcon() const override;
  AnsiString VelTitle() const override;
  // The same code, without the extra text and the inner exception.
  EMException* Clone() const override;
  // The base's copy, and the extra text when zrodlo is an ETRVWDError.
  void Assign(const EMException* zrodlo) override;
  void GetZrodlo(AnsiString& zrodlo) const override;
  // The catalogue; a code it does not list leaves both texts as they were.
  void GetTekstyBledu(AnsiString& komunikat, AnsiString& opis) const override;

  AnsiString TekstDodatkowy;
};
