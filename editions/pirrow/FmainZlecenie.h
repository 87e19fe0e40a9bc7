#pragma once
// One order of the DefCom 2000 order file: the header line, the order line
// of execution date, amount, own and payee account and the title area, the
// account split of this edition and the own account's question. Plain code
// of Pirrow's main window; it needs no window.
#include "export/FmainPojedynczo.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>

namespace pirrow {

// The first line of every file.
extern const char* const NaglowekPliku;

// The account's digits from the left, at most 26, into pierwszy; drugi
// empty. The text is trimmed and cleaned first.
void RozbijKonto(const AnsiString& konto, AnsiString& pierwszy, AnsiString& drugi);

// The own account's question "Czy przerwać?": asked when the account is not
// 26 digits with right NRB check digits; true to go on.
bool SprawdzKontoFirmy(const AnsiString& konto, const TPytanie& pytaj);

// Every "|" of the text becomes "/".
void ZamienSeparatory(AnsiString& tekst);

// The title area (the fields after the payee account), in the program's own
// text: up to 35 characters the title and "| "; longer ones in parts of 35
// characters between "|", with "| | |" after the second part and at most 140
// characters of the title.
AnsiString ObszarTytulu(AnsiString tytul);

// The execution date as yy/mm/dd: "05/03/07".
AnsiString TekstDaty(TDateTime data);

// The amount with two decimals after a decimal point: "130.00".
AnsiString TekstKwoty(Extended kwota);

// The order's line without its end; only the title area is converted to
// code page cel (Plkonwer's codes; zrodlo is the program's own, 0).
AnsiString LiniaZlecenia(TDateTime data, Extended kwota, const AnsiString& kontoWlasne,
                         const AnsiString& kontoOdbiorcy, const AnsiString& tytul, std::uint8_t zrodlo,
                         std::uint8_t cel);

}  // namespace pirrow
