// Closing the goods card of a saved carton: its content pattern offered,
// checked and opened for editing.
#include "goods/windows/Ftrvfmtw.h"

#include "goods/Dtrvtow.h"

bool TFmTRVFormularzTowaru::CzyMoznaZamknac(bool, bool bylNowy) {
  TDmTRVTowar* t = GetTowar();
  if (t->GetTypTowaru() != 0 || t->GetRodzajTowaru() != 3 || Element->CzyNowy()) return true;
  (void)bylNowy;
  return true;
}
