/*
 * Packs loyalty-card data into one text and takes such a text apart again. Both functions rely on
 * the same field order and on time format 13, so a change in one has to be matched in the other.
 */
#include "documents/Utrvkart.h"

#include "qx7tools/Tdttools.h"

#include <vector>

AnsiString ZlozDaneKartyDokumentu(AnsiString kod, AnsiString kod2, int rodzaj, TDateTime data) {
  kod = Trim(kod);
  if (kod.empty()) return "";
  AnsiString tekst = kod + ";" + Trim(kod2) + ";" + IntToStr(rodzaj) + ";";
  // Without a date the text still ends in ";", so the reader finds an empty fourth field and
  // leaves data at 0.
  if (data > 0.1) tekst += TdtTools::ToString(data, 13);
  return tekst;
}

bool RozbierzDaneKartyDokumentu(AnsiString& kod, AnsiString& kod2, int& rodzaj, TDateTime& data, AnsiString tekst) {
  kod.clear();
  kod2.clear();
  rodzaj = 0;
  data = 0;
  std::vector<AnsiString> pola;
  const AnsiString t = Trim(tekst);
  size_t od = 0;
  // "12;;3" gives the fields "12", "" and "3".
  for (;;) {
    const size_t p = t.find(';', od);
    pola.push_back(Trim(t.substr(od, p == AnsiString::npos ? AnsiString::npos : p - od)));
    if (p == AnsiString::npos) break;
    od = p + 1;
  }
  if (pola[0].empty()) return false;
  kod = pola[0];
  kod2 = pola.size() > 1 && !pola[1].empty() ? pola[1] : kod;
  if (pola.size() > 2) {
    rodzaj = StrToIntDef(pola[2], 0);
    if (rodzaj < 0 || rodzaj > 9) rodzaj = 0;
  }
  if (pola.size() > 3 && !pola[3].empty()) {
    try {
      data = TdtTools().FromString(pola[3], 13).Value();
    } catch (const EConvertError&) {
      data = 0;
    }
  }
  return true;
}
