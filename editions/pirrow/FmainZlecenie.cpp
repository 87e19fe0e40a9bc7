/*
 * Formats the parts of an order line and joins them in LiniaZlecenia, whose title area is laid out
 * by ObszarTytulu before conversion to the target code page. RozbijKonto supplies the bare account
 * digits that SprawdzKontoFirmy tests.
 */
#include "editions/pirrow/FmainZlecenie.h"

#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Platnik.h"
#include "export/Plkonwer.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Utf8.h"

#include <cstdio>

namespace u8 = vcl::utf8;

namespace pirrow {

const char* const NaglowekPliku = "Zlecenia|IBM_LATIN2";

void RozbijKonto(const AnsiString& konto, AnsiString& pierwszy, AnsiString& drugi) {
  AnsiString tekst = Trim(konto);
  OczyscTekstPola(tekst);
  pierwszy.clear();
  drugi.clear();
  for (char znak : tekst) {
    // Whatever is not a digit is dropped, so "12 3456-78" gives "12345678"; digits after the 26th
    // are ignored.
    if (pierwszy.size() == 26) break;
    if (znak >= '0' && znak <= '9') pierwszy += znak;
  }
}

bool SprawdzKontoFirmy(const AnsiString& konto, const TPytanie& pytaj) {
  if (CzyPoprawneNRB(konto)) return true;
  // Yes means stop, so the answer is negated to give true for going on.
  if (konto.size() == 26) return !pytaj("Nieprawidłowe konto firmy: " + konto + "\r\nCzy przerwać?");
  return ::SprawdzKontoFirmy(konto, pytaj);
}

void ZamienSeparatory(AnsiString& tekst) {
  for (char& znak : tekst)
    if (znak == '|') znak = '/';
}

AnsiString ObszarTytulu(AnsiString tytul) {
  ZamienSeparatory(tytul);
  // A line break or tab of a document number would split the order line.
  for (char& znak : tytul)
    if (static_cast<unsigned char>(znak) < 0x20 || znak == 0x7F) znak = ' ';
  // Counting in UTF-32 makes the parts 35 characters long rather than 35 bytes, and no Polish
  // letter is cut in half.
  std::u32string t = u8::ToU32(tytul);
  if (t.size() <= 35) return tytul + "| ";
  // Parts of 35 characters: a 71st or 106th character starts the next part.
  t.insert(35, U"|");
  // The offsets include the marks already inserted: 71 is 35 + 1 + 35, 111 is 71 + 5 + 35, and 147
  // is 140 title characters plus 7 of marks. A title of 100 characters is split into 35, 35 and
  // 30.
  if (t.size() > 71) t.insert(71, U"| | |");
  if (t.size() > 111) t.insert(111, U"|");
  if (t.size() > 147) t.resize(147);
  return u8::FromU32(t);
}

AnsiString TekstDaty(TDateTime data) {
  int rok = 0, miesiac = 0, dzien = 0;
  DecodeDate(data, rok, miesiac, dzien);
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%02d/%02d/%02d", rok % 100, miesiac, dzien);
  return bufor;
}

AnsiString TekstKwoty(Extended kwota) {
  SprawdzKwotePrzelewu(kwota * 100);
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.2Lf", TxfTools::Round(kwota, 2));
  return bufor;
}

AnsiString LiniaZlecenia(TDateTime data, Extended kwota, const AnsiString& kontoWlasne,
                         const AnsiString& kontoOdbiorcy, const AnsiString& tytul, std::uint8_t zrodlo,
                         std::uint8_t cel) {
  // Laid out as the file's code page holds the characters.
  AnsiString obszar = ObszarTytulu(ZnakamiStrony(tytul, zrodlo, cel));
  KonwertujPolskieZnaki(obszar, zrodlo, cel);
  return TekstDaty(data) + "|" + TekstKwoty(kwota) + "|" + kontoWlasne + "|" + kontoOdbiorcy + "|" + obszar;
}

}  // namespace pirrow
