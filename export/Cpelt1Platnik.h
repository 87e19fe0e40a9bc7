#pragma once
// The payers of an export run and the texts of their transfers: the payer
// map (the own firm and the shops), the registration of a payer, the split of
// an account text into bank sort code and account, the cleaning of texts that
// stand between quotes in a bank file, and the transfer title taken from a
// document number. Plain code the export base form calls; it needs no window.
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <functional>
#include <map>

class TDmTRVWDWykazy;
class TTRVBazaDanych;
class TTRVDokumentNumerowany;

// The payer data of one payer, cleaned and converted to the export's code
// page (NumerBanku and Konto as RozbijKonto gives them).
struct TDaneSklepu {
  AnsiString Nazwa1;     // at most 35 characters
  AnsiString Nazwa2;     // at most 35 characters
  AnsiString Ulica;      // at most 35 characters
  AnsiString KodMiasto;  // at most 35 characters
  AnsiString NumerBanku;
  AnsiString Konto;
  // The four lines above in the system's own text, for what is stored in
  // the database (the texts of a settling payment document).
  struct {
    AnsiString Nazwa1, Nazwa2, Ulica, KodMiasto;
  } Tekst;
  void Wyczysc();
};

// Payers by SklepId; -1 is the own firm.
using TDanePlatnikow = std::map<int, TDaneSklepu>;

// The key of the own firm in the payer map.
constexpr int PlatnikFirma = -1;

// What the registration of a payer needs of its caller.
struct TOpcjePlatnikow {
  // Code pages of the texts (source) and of the export file (target).
  std::uint8_t KodZrodlowy = 0;
  std::uint8_t KodDocelowy = 0;
  // The split of an account; unset: RozbijKonto.
  std::function<void(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek)> Rozbij;
  // A message with an OK button; unset: nothing is shown.
  std::function<void(const AnsiString& tekst, const AnsiString& tytul)> Pokaz;
  // A Yes/No question, true for Yes; unset: No.
  std::function<bool(const AnsiString& tekst, const AnsiString& tytul)> Pytaj;
};

// Pokaz and Pytaj through the application's message boxes.
void UstawKomunikatyAplikacji(TOpcjePlatnikow& opcje);

// Every double quote becomes an apostrophe; "|" and every control character
// (CR, LF, TAB, NUL, ...) become blanks, so no text can end its field or
// line in a bank file, or carry a byte a bank program reads otherwise.
void OczyscTekstPola(AnsiString& tekst);

// Splits an account text into the bank sort code and the account:
// 26 digits (with blanks and dashes only) give the digits and the sort code
// digits 3 to 10; "PL" in front of the digits is dropped; 18 digits give the
// first 8, a dash and the rest; otherwise the first 8 digits and the text as
// typed.
void RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek);

// Registers one payer under sklepId, replacing an earlier entry. False when
// the account could not be split (with komunikaty: "Nie zdefiniowano konta")
// or when the user chose to stop at a shop whose account is not 26
// characters long.
bool DodajDanePlatnika(TDanePlatnikow& dane, const TOpcjePlatnikow& opcje, int sklepId, const AnsiString& nazwa1,
                       const AnsiString& nazwa2, const AnsiString& ulica, const AnsiString& kod,
                       const AnsiString& miasto, const AnsiString& konto, bool komunikaty);

// A registration (the form's DodajDanePlatnika).
using TDodajDanePlatnikaFn =
    std::function<bool(int sklepId, const AnsiString& nazwa1, const AnsiString& nazwa2, const AnsiString& ulica,
                       const AnsiString& kod, const AnsiString& miasto, const AnsiString& konto, bool komunikaty)>;

// Registers the own firm (-1) from the firm's settings of the context
// (209 to 213 and 218), with messages.
bool DodajDanePlatnikaFirmy(TDmTRVWDWykazy* wykazy, const TDodajDanePlatnikaFn& dodaj);

// Empties dane and registers the own firm and then every shop as the shop
// itself holds its own contractor row; messages unless kontoZeSklepu. False
// when a registration answered false (the remaining shops are not read).
// Database errors are raised.
bool WczytajDaneSklepow(TDanePlatnikow& dane, TDmTRVWDWykazy* wykazy, bool kontoZeSklepu,
                        const TDodajDanePlatnikaFn& dodaj);

// The numbering type of the document for its title; 255 when it has none.
std::uint8_t TypNumeruDok(TTRVDokumentNumerowany* dokument);
// The number format of the numbering type (NumDok, else the warehouse's
// NumMag), trimmed; empty for types of 128 and more.
AnsiString FormatNumeru(TTRVBazaDanych* baza, std::uint8_t typNumeru, int magId);
// The free part (\B) of the number nrDok written in format: the text after
// the last separator that stands in front of \B in the format; the whole
// number when the format has no such part or the number no separator.
AnsiString SekcjaBNumeru(const AnsiString& nrDok, const AnsiString& format);
// The same for a document, with its number format from the database.
AnsiString SekcjaBNumeru(TTRVDokumentNumerowany* dokument, TTRVBazaDanych* baza);
