#pragma once
// The MiniBank transfer record (".unl"): its 17 fields, the split of the
// payer's and the payee's account into them, the control sum in the last
// field, the line the record makes and its writer to the export file and
// the archive file. Plain code of Jarvet's main window; it needs no window.
#include "vcl/core/SysUtils.h"

#include <array>
#include <cstdint>
#include <functional>

class TMFile;

// The first line of the archive file "minibank.arc".
extern const char* const NaglowekArchiwum;

// The 17 text fields of one transfer, each 8-bit text of at most its
// capacity less one byte (the capacity counts the terminating NUL).
class TRekordMiniBank {
public:
  static constexpr int IloscPol = 17;
  // Capacity of field nr (1 to 17).
  static int Pojemnosc(int nr);

  // Field nr (1 to 17); a longer text is cut to capacity - 1 bytes.
  void Ustaw(int nr, const AnsiString& tekst);
  const AnsiString& Pole(int nr) const { return pola_[nr - 1]; }

private:
  std::array<AnsiString, IloscPol> pola_;
};

// What the account splitters tell the user: a message with OK, and a
// question with OK and Cancel (true for OK; unset: Cancel).
struct TKomunikatyKonta {
  std::function<void(const AnsiString& tekst, const AnsiString& tytul)> Pokaz;
  std::function<bool(const AnsiString& tekst, const AnsiString& tytul)> PytajOkAnuluj;
};

// Splits the payer's account text into fields 3 to 7. An account that is
// not 26 digits with right check digits is warned about.
void RozbijKontoWlasne(const AnsiString& konto, TRekordMiniBank& rekord, const TKomunikatyKonta& komunikaty);

// Splits the payee's account text into fields 8 to 12; nazwa only names the
// payee in the question. An account that is not 26 digits with right check
// digits is asked about: false when the user cancels the transfer.
bool RozbijKontoKontrahenta(const AnsiString& nazwa, const AnsiString& konto, TRekordMiniBank& rekord,
                            const TKomunikatyKonta& komunikaty);

// Adds the byte sum of tekst (trimmed of codes up to 32) at weight 2^waga to
// suma, reduces a sum above 9999999999 by tenths, and moves the weight on
// (1 to 16, then 1 again).
void DodajDoSumyKontrolnej(const AnsiString& tekst, double& suma, int& waga);

// The amount text that the control sum takes for field 14: the amount in
// whole złoty, rounded half away from zero ("1234.50" gives "1235").
AnsiString KwotaSumyKontrolnej(const AnsiString& kwota);

// The control sum of fields 1 to 16 (the amount as KwotaSumyKontrolnej
// gives it) into field 17; waga is the run's weight counter.
void ObliczSumeKontrolna(TRekordMiniBank& rekord, int& waga);

// The running number of the transfer after numer. The field's three digits
// count at most 999 transfers in one file: the 1000th raises an error
// before anything of it is written.
int NastepnyNumerPrzelewu(int numer);

// The record's line, without its end.
AnsiString LiniaPrzelewu(const TRekordMiniBank& rekord);

// Writes the line with CR LF to the export file and then to the archive
// file. False when a write fails, with the reason in blad when given.
bool ZapiszPrzelew(TMFile* plikEksportu, TMFile* plikArchiwum, const TRekordMiniBank& rekord,
                   AnsiString* blad = nullptr);

// "|" becomes "/" and every control character (CR, LF, TAB, NUL, ...) a
// blank, so no text breaks the barred fields or carries a byte a bank
// program reads otherwise.
AnsiString OczyscTekstMiniBank(const AnsiString& tekst);

// A title or a payee's name and address as the record holds it: cleaned
// (OczyscTekstMiniBank), in the code page cel (from zrodlo) and cut to
// dlugosc characters.
AnsiString TekstRekordu(const AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel, size_t dlugosc);

// Field 16: the payee's name, street, postcode and city joined by blanks, as
// the record holds them (TekstRekordu, 140 characters).
AnsiString OdbiorcaRekordu(const AnsiString& nazwa, const AnsiString& ulica, const AnsiString& kod,
                           const AnsiString& miasto, std::uint8_t zrodlo, std::uint8_t cel);
