#include "export/Dtrvrozl.h"

#include "vcl/core/SysUtils.h"

void DrukujRozliczenia(TDmTRVWDWykazy*, TDmTRVListaFakturNierozliczonych*, TVelSetOfIntegers*) {
  throw Exception("Wydruk rozliczeń nie jest jeszcze dostępny");
}
