#pragma once
// Code tables: the names of document types and of the small codes that lists,
// filters, registry keys and printouts show; the packing of the document-type
// column (type number and one flag in one integer); two parsers of texts made
// of ";"-separated fields.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>

class TDmTRVWDWykazy;

// The code name of a document type ("PZ", "FAKT_DOST", "WZORZEC"); "" for a
// code without a name.
AnsiString KodTypuDok(std::int16_t typDok);
// 31 and 32: a supplier's invoice and its correction.
bool CzyFakturaDostawcy(std::int16_t typDok);

// The stored value's flag; numer is the type 1..999 it holds, else 999.
bool RozkodujNumerIFlage(int wartosc, std::int16_t& numer);
// The value to store: numer + 10000 for flaga 1, else numer.
int ZakodujNumerIFlage(std::uint8_t flaga, std::int16_t numer);

// Kinds and states as texts; a code not listed gives the text of "other".
AnsiString NazwaRodzajuFakturyZakupu(int rodzaj);
// Purchase kinds 3, 4 and 5: intra-EU acquisitions and imports.
bool CzyZakupZagraniczny(int rodzaj);
AnsiString NazwaRodzajuFakturySprzedazy(int rodzaj);
// Sale kinds 2 and 3: intra-EU supply and export of services.
bool CzySprzedazZagraniczna(int rodzaj);
AnsiString NazwaRodzajuFakturyDoParagonu(int rodzaj);
AnsiString NazwaRodzajuPrzyjeciaZwrotu(int rodzaj);
AnsiString NazwaStanuReklamacji(int stan);
AnsiString NazwaStanuZamowienia(int stan);
AnsiString NazwaOperacjiKasowej(int rodzaj, bool krotka);
AnsiString NazwaStanuZmiany(int stan);
AnsiString NazwaPoziomuCen(int poziomCen);
AnsiString NazwaPoziomuCenKrotka(int poziomCen);

// Reads "integer;date;text" (the date in the compact form 13). Starts from
// -1, 0 and ""; each present field is trimmed and read; a field that cannot
// be read keeps its start value. True when the integer is not negative, the
// date is set and the text is not empty.
bool ParsujOpisTrzyPola(const AnsiString& tekst, int& liczba, TDateTime& data, AnsiString& trzecie);
// The third field of the trimmed text when a ";" follows it; else "".
AnsiString TrzeciePoleTekstu(const AnsiString& tekst);

// The FIFO price mode: 2 with warehouse lots, else 1 when setting 323 holds a
// non-zero integer, else 0.
int TrybBrumel(TDmTRVWDWykazy* wykazy);
