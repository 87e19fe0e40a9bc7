/*
 * Builds one transfer line from a TPrzelew: LiniaPrzelewu joins the fields with "|", and the
 * helpers clean, cut and format each one first. Texts pass through ZnakamiStrony before they are
 * cut, and the joined line goes through KonwertujPolskieZnaki once at the end.
 */
#include "editions/nesko/FmainPrzelew.h"

#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Platnik.h"
#include "export/Plkonwer.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Utf8.h"

#include <cstdio>

namespace u8 = vcl::utf8;

namespace nesko {

const char* const NaglowekPliku = "1060505";

namespace {

// Trimmed, cleaned and cut to dlugosc characters.
AnsiString Pole(const AnsiString& tekst, size_t dlugosc) { return u8::Left(Trim(OczyscPole(tekst)), dlugosc); }

}  // namespace

AnsiString OczyscPole(const AnsiString& tekst) {
  AnsiString wynik = tekst;
  // The loop works on single bytes of UTF-8. Bytes of a multi-byte letter are 0x80 or above, so
  // neither test hits them; without the cast they would count as negative, and so below 0x20,
  // where char is signed.
  for (char& znak : wynik) {
    if (znak == '|')
      znak = '/';
    else if (static_cast<unsigned char>(znak) < 0x20)
      znak = ' ';
  }
  return wynik;
}

AnsiString TekstKwoty(Extended kwota) {
  // The check gets the amount in grosze: 1234.50 goes in as 123450.
  SprawdzKwotePrzelewu(kwota * 100);
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.2Lf", TxfTools::Round(kwota, 2));
  AnsiString tekst = bufor;
  const size_t kropka = tekst.find('.');
  if (kropka != AnsiString::npos) tekst[kropka] = ',';
  return tekst;
}

AnsiString TekstDaty(TDateTime data) {
  int rok = 0, miesiac = 0, dzien = 0;
  DecodeDate(data, rok, miesiac, dzien);
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%02d-%02d-%04d", dzien, miesiac, rok);
  return bufor;
}

AnsiString TytulDokumentu(const AnsiString& nrDok) { return u8::Left(OczyscPole(nrDok), MaksDlugoscTytulu); }

AnsiString KontoZTekstu(const AnsiString& konto) {
  AnsiString numerBanku, rachunek;
  RozbijKonto(Trim(konto), numerBanku, rachunek);
  return rachunek;
}

AnsiString LiniaPrzelewu(const TPrzelew& p, std::uint8_t zrodlo, std::uint8_t cel) {
  // Cut as the file's code page holds the characters: one the page lacks
  // may take more than one ("ß" is "ss" in ASCII).
  auto strona = [zrodlo, cel](const AnsiString& t) { return ZnakamiStrony(t, zrodlo, cel); };
  // Each text is cleaned before joining, so the "|" marks left in the line are the separators;
  // cleaning the joined line would turn those into "/" too.
  AnsiString linia = "1|" + OczyscPole(strona(p.KontoFirmy)) + "|" + OczyscPole(strona(p.KontoOdbiorcy)) + "|" +
                     Pole(strona(p.Nazwa), 40) + "|" + Pole(strona(p.Miasto), 32) + "|" + Pole(strona(p.Ulica), 32) +
                     "|" + Pole(strona(p.Kod), 6) + "|" + TekstKwoty(p.Kwota) + "|" + IntToStr(p.TypPrzelewu) + "|" +
                     TytulDokumentu(strona(p.Tytul)) + "|" + TekstDaty(p.Data) + "|";
  KonwertujPolskieZnaki(linia, zrodlo, cel);
  return linia;
}

}  // namespace nesko
