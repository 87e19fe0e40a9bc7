/*
 * Turns the first character that is neither digit nor minus into the dot.
 */
#include "stock/Utrvwedi.h"

#include "qx7tools/Txftools.h"

AnsiString LiczbaEDI(Extended wartosc) {
  AnsiString tekst = TxfTools::ToString(wartosc, 0, 3);
  for (char& c : tekst) {
    if (c == '-' || (c >= '0' && c <= '9')) continue;
    c = '.';
    break;
  }
  return tekst;
}
