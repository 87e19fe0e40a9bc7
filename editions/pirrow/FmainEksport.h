#pragma once
// Pirrow's two export operations and its two settlements as plain code over
// the database: one order per document settled one by one, or one order per
// supplier settled by one payment for all of the supplier's documents; the
// own and payee account questions. The progress, the file and the messages
// come through nesko's TZdarzeniaEksportu.
#include "editions/nesko/FmainEksport.h"

#include <vector>

namespace pirrow {

using nesko::TZdarzeniaEksportu;

struct TOpcjeEksportu {
  TDmTRVWDWykazy* Wykazy = nullptr;
  // The selected documents; not owned.
  const TVelSetOfIntegers* Dokumenty = nullptr;
  // The own account as this edition's split gives it (up to 26 digits).
  AnsiString KontoFirmy;
  std::uint8_t KodZrodlowy = 0;
  std::uint8_t KodDocelowy = 1;
  // CBDataZDokumentu and DateTimePicker.
  bool DataZDokumentu = true;
  TDateTime DataPrzelewu = 0;
  // CBRozliczWyslane.
  bool Rozliczaj = true;
};

// Text 17 of the payments, before the numbers: of one document, and of all
// of a supplier's documents (as the system has always written it).
extern const char* const PrefiksRozliczenia;
extern const char* const PrefiksRozliczeniaKontrahenta;

// Zaplacono + Kwota12 − DoZaplaty of a loaded document.
Extended KwotaOtwarta(TDmTRVDokument* dokument);

// The own account's question: true to go on. Asked when the account is not
// 26 digits with right NRB check digits.
bool SprawdzKontoFirmy(const AnsiString& konto, const TZdarzeniaEksportu& z);
// The payee account's question: true to write the order. Asked when the
// account is not 26 digits with right NRB check digits.
bool SprawdzKontoKontrahenta(const AnsiString& nazwa, const AnsiString& konto, const TZdarzeniaEksportu& z);

// One payment (form 1) settling one document.
bool RozliczDokument(TDmTRVWDWykazy* wykazy, int dokId, Extended kwota, TDateTime data);

// One payment (form 1) settling every document of the set that belongs to
// kontrId, unless kontrId is among pominieci; nothing is saved when none
// belongs. rozliczone receives the settled numbers.
bool RozliczDokumentyKontrahenta(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers* dokumenty,
                                 TDateTime data, const std::vector<int>& pominieci,
                                 std::vector<AnsiString>* rozliczone = nullptr);

// The operations; a Yes at the own account's question raises the silent
// abort before anything is written. Settlement is dated today.
void EksportujPojedynczo(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z);
void EksportujLaczac(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z);

}  // namespace pirrow
