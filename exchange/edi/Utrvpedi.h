#pragma once
// The internal EDI exchange file: the text forms of its values and the
// record writers. Each writer writes whole lines (Windows-1250, CR LF) to
// the module's export file PlikExp, which the caller has opened.
#include "framework/Utrvvat.h"
#include "stock/Utrvwedi.h"
#include "vcl/core/SysUtils.h"

#include <functional>
#include <vector>

class TDmTRVEDI;
class TDmTRVPozycjeDok;
class TDmTRVRozbicieDok;
class TTRVPrtMag;

// "dd.mm.yyyy".
AnsiString DataEDI(TDateTime data);
// Rounded to 2 decimals, written with 2 to miejsc (2..5) decimals.
AnsiString KwotaEDI(int miejsc, Extended wartosc);
// 4 decimals, "." as the decimal separator.
AnsiString KursEDI(Extended kurs);
// "zw" for exempt (-1), else the percent (2300 -> "23", 550 -> "5.5").
AnsiString StawkaVatEDI(StawkaVat stawka);
// The trimmed code of the currency walId ("" for none).
AnsiString KodWalutyEDI(TDmTRVEDI* edi, int walId);

// One line of the export file.
void ZapiszLinieEDI(TDmTRVEDI* edi, const AnsiString& linia);
// The eleven lines of a party ("...Wystawcy" or "...Odbiorcy"); the firm
// itself for a negative kontrId.
void ZapiszKontrahentaEDI(TDmTRVEDI* edi, bool wystawca, int kontrId);
// The codes of a goods item: its main code, then its extra codes, the code
// for orders (among the extra codes) moved to the front.
std::vector<AnsiString> KodyTowaruEDI(TDmTRVEDI* edi, int towId);
// The "Linia" record of a goods item of the module's two schedule entries;
// nothing when neither entry holds it.
void ZapiszLinieWpisuEDI(TDmTRVEDI* edi, int towId);
// The whole entry file of the module's entries and goods ids (Towary):
// type, dates, issuer, line count and lines. postep (may be empty) is told
// -1 before the line count, then the number of goods written before each one.
void ZapiszPlikWpisuEDI(TDmTRVEDI* edi, const std::function<void(int zapisane, int wszystkie)>& postep = {});

// The "Linia" record of the current line of linie (see ZapiszPlikDokumentuEDI).
void ZapiszLinieDokumentuEDI(TDmTRVEDI* edi, Extended& netto, Extended& vat, int idxLinii, Extended sumaNetto,
                             Extended kosztyKraj, Extended kosztyZagr, std::uint8_t typEDI, TDmTRVPozycjeDok* linie,
                             StawkaVat& stawka);
// One "Partia" record; prtMag null for an allocation without a lot.
void ZapiszPartieEDI(TDmTRVEDI* edi, int idxLinii, int idxPartii, TTRVPrtMag* prtMag, Extended ilosc);
// The "Stawka" record of row wiersz of the breakdown.
void ZapiszStawkeVatEDI(TDmTRVEDI* edi, TDmTRVRozbicieDok* rozbicie, int wiersz);
// The whole document file of the module's document.
void ZapiszPlikDokumentuEDI(TDmTRVEDI* edi);
