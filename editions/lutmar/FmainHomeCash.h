#pragma once
// The HomeCash ".pli" transfer line of Lutmar's main window: the payer's
// one-line name and address from the settings group "Firma", the payee's
// name and address, the title of one or two lines, and the 15 fields of the
// line. Plain code; it needs no window.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <functional>

class TMFile;
class TTRVBazaDanych;

// The split of an account into the bank sort code and the account.
using TRozbijKontoFn = std::function<void(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek)>;

// The payer's name and address on one line: the name, " " and the street,
// " ", the postcode and " ", " " and the city (each part only when given),
// cleaned and in the code page cel. Longer than 35 characters as cel holds
// them: the name and the address on two lines joined by "|", each cut to 35
// characters.
AnsiString NazwaFirmyLutmar(const AnsiString& nazwa1, const AnsiString& ulica, const AnsiString& kod,
                            const AnsiString& miasto, std::uint8_t zrodlo, std::uint8_t cel);

// The payer data from the settings group "Firma": NazwaFirmy from Nazwa1,
// Ulica, Kod and Miasto (a missing key or one without a stored value gives
// an empty part), then BankFirmy and KontoFirmy from "Konto" split by
// rozbij. A missing "Konto" raises, leaving the bank and account as they were.
void WczytajDaneFirmyLutmar(TTRVBazaDanych* baza, std::uint8_t zrodlo, std::uint8_t cel, const TRozbijKontoFn& rozbij,
                            AnsiString& nazwaFirmy, AnsiString& bankFirmy, AnsiString& kontoFirmy);

// The title field: the text as the file's code page cel holds its
// characters, cleaned, then its first 35 characters, and when longer "|"
// and its characters 36 to 70.
AnsiString TytulLinii(const AnsiString& tekst, std::uint8_t zrodlo = 0, std::uint8_t cel = 0);

// The payee field: the name and the one-line address, each cut to 35
// characters, cleaned and in the code page cel, joined by "|".
AnsiString OdbiorcaLinii(const AnsiString& nazwa, const AnsiString& adres, std::uint8_t zrodlo, std::uint8_t cel);

// What one line holds.
struct TPrzelewHomeCash {
  TDateTime DataPlatnosci = 0;
  Extended Grosze = 0;
  AnsiString BankFirmy, KontoFirmy, NazwaFirmy;  // NazwaFirmy already in the file's code page
  AnsiString KontoOdbiorcy, BankOdbiorcy;
  AnsiString Odbiorca;                            // OdbiorcaLinii
  AnsiString Tytul;                               // TytulLinii
};

// The line's bytes without its end, every field in the file's code page cel.
AnsiString LiniaHomeCash(const TPrzelewHomeCash& przelew, std::uint8_t zrodlo, std::uint8_t cel);

// Writes the line with CR LF to the file; file errors are raised.
void ZapiszPrzelewHomeCash(TMFile* plik, const TPrzelewHomeCash& przelew, std::uint8_t zrodlo, std::uint8_t cel);
