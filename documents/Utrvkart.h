#pragma once
// The loyalty-card text a document keeps as its text 33: the card code, a
// second code, the card's kind 0..9 and a time stamp, joined by ";".
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

// "" for a blank kod; else kod;kod2;rodzaj; followed by the time stamp
// (format 13) when data is a real date.
AnsiString ZlozDaneKartyDokumentu(AnsiString kod, AnsiString kod2, int rodzaj, TDateTime data);
// The parts of the text, each trimmed: false for an empty first field; kod2
// is kod when empty, a kind outside 0..9 (or no number) 0, a missing or
// unreadable time stamp 0.
bool RozbierzDaneKartyDokumentu(AnsiString& kod, AnsiString& kod2, int& rodzaj, TDateTime& data, AnsiString tekst);
