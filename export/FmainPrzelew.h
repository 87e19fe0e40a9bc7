#pragma once
// One transfer of the MultiCash import file (".pli"): a line of 15 fields
// built from the payer data, the payee, the title and the amount, ended by
// CR LF, written to the export file and to its archive copy. Plain code of
// Brask's main window; it needs no window.
#include "export/Cpelt1Platnik.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>

class TDmTRVKontrahent;
class TMFile;

// The options of a run that decide the payer and the code pages.
struct TOpcjePrzelewu {
  std::uint8_t KodZrodlowy = 0;
  std::uint8_t KodDocelowy = 0;
  // The run exports shop replicas; only then the shop options apply.
  bool Repliki = false;
  // The payer's account (fields 4 and 6) from the shop's entry.
  bool KontoZeSklepu = false;
  // The payer's name and address (field 8) from the shop's entry.
  bool AdresZeSklepu = false;
};

// What the line takes of the payee.
struct TDaneOdbiorcy {
  AnsiString Nazwa;
  AnsiString NaPrzelewie1;
  AnsiString NaPrzelewie2;
  AnsiString Ulica;
  AnsiString Kod;
  AnsiString Miasto;
};
TDaneOdbiorcy DaneOdbiorcy(TDmTRVKontrahent* kontrahent);

// The payee's four lines as they go into field 9, cleaned and converted.
struct TLinieOdbiorcy {
  AnsiString Linia1, Linia2, Linia3, Linia4;
};
TLinieOdbiorcy LinieOdbiorcy(const TDaneOdbiorcy& odbiorca, const TOpcjePrzelewu& opcje);

// Lays the title out in four lines of 35 characters joined by "|" (text
// beyond 140 characters is lost) and appends the tail of the line: the
// title's closing quote and fields 13 to 15.
void PodzielTytul(AnsiString& tytul);

// The transfer of kwota grosze dated dataPlatnosci from the payer of
// sklepId (-1: the own firm) to the payee, as the line's bytes without its
// end. The title is cleaned and laid out in place; linie receives the
// payee's lines. The whole line is in the code page KodDocelowy, the title
// counted as that page holds its characters.
AnsiString ZbudujPrzelew(const TDanePlatnikow& dane, const TOpcjePrzelewu& opcje, TDateTime dataPlatnosci,
                         int sklepId, AnsiString& tytul, const TDaneOdbiorcy& odbiorca,
                         const AnsiString& kontoOdbiorcy, const AnsiString& nrBankuOdbiorcy, Extended kwota,
                         TLinieOdbiorcy& linie);

// Builds the line and writes it with CR LF to plikEksportu, then to
// plikArchiwum when that is given and open. File errors are raised.
void ZapiszPrzelew(TMFile* plikEksportu, TMFile* plikArchiwum, const TDanePlatnikow& dane,
                   const TOpcjePrzelewu& opcje, TDateTime dataPlatnosci, int sklepId, AnsiString& tytul,
                   const TDaneOdbiorcy& odbiorca, const AnsiString& kontoOdbiorcy,
                   const AnsiString& nrBankuOdbiorcy, Extended kwota, TLinieOdbiorcy& linie);
