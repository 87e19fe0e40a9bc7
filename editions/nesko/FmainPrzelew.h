#pragma once
// One transfer of the Nesko import file: the header line and the line of
// ten "|"-separated fields with its amount, transfer type, title and date,
// converted as a whole to the file's code page. Plain code of Nesko's main
// window; it needs no window.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>

namespace nesko {

// The first line of every file.
extern const char* const NaglowekPliku;

// The longest title; a longer document number is cut.
constexpr size_t MaksDlugoscTytulu = 140;

// What one transfer line carries, in the program's own text.
struct TPrzelew {
  AnsiString KontoFirmy;
  AnsiString KontoOdbiorcy;
  AnsiString Nazwa;
  AnsiString Miasto;
  AnsiString Ulica;
  AnsiString Kod;
  // In złoty.
  Extended Kwota = 0;
  // 1 "Tani", 2 "Elixir".
  int TypPrzelewu = 1;
  AnsiString Tytul;
  TDateTime Data = 0;
};

// A text as it may stand in a field: "|" becomes "/", every control
// character (CR, LF, TAB, NUL, ...) a blank.
AnsiString OczyscPole(const AnsiString& tekst);

// The amount with two decimals after a decimal comma: "1234,50".
AnsiString TekstKwoty(Extended kwota);

// The date as day-month-year: "19-03-2024".
AnsiString TekstDaty(TDateTime data);

// The title of a document's transfer: its number, cleaned, at most 140
// characters.
AnsiString TytulDokumentu(const AnsiString& nrDok);

// The account part of an account text, as the base's split gives it.
AnsiString KontoZTekstu(const AnsiString& konto);

// The transfer's line without its end, in the bytes of code page cel
// (Plkonwer's codes; zrodlo is the program's own, 0). Name, city, street and
// postcode are trimmed and cut to 40, 32, 32 and 6 characters, the title to
// 140, each counted as the file's code page holds them (ZnakamiStrony).
AnsiString LiniaPrzelewu(const TPrzelew& przelew, std::uint8_t zrodlo, std::uint8_t cel);

}  // namespace nesko
