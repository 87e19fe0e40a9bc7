#pragma once
// The history of a regular customer's cards: each change of the card code,
// its active flag or its validity date keeps the previous card data as one
// line of the contractor's texts (KontrOpis 10000..19999, later lines
// higher; the oldest half is dropped when the range is full).
#include "vcl/core/SysUtils.h"

class TDmTRVWDWykazy;

// "time;code;active;validity": the code trimmed and without ";", the times
// in the compact format 13.
AnsiString TekstHistoriiKarty(const AnsiString& kod, bool aktywna, TDateTime czas, TDateTime termin);

// Appends the previous card data as the contractor's next history line
// when the card data changed (codes compared trimmed and ignoring case,
// the dates by day). Runs inside the caller's transaction.
void DodajHistorieKarty(TDmTRVWDWykazy* Wykazy, int kontrId, const AnsiString& staryKod, TDateTime czas,
                        bool staraAktywna, TDateTime staryTermin, const AnsiString& nowyKod, bool nowaAktywna,
                        TDateTime nowyTermin);

// Makes DodajHistorieKarty the contractor save's card history.
void ZainstalujHistorieKarty();
