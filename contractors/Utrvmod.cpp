/*
 * Converts prices through a fraction that is rounded and clamped on reading as well as on writing,
 * because the public field can be set without SetWartosc.
 */
#include "contractors/Utrvmod.h"

#include "qx7tools/Txftools.h"

Extended TTRVModyfikatorBase::DolnaGranica() const { return Opcja == 1 ? -0.9999L : -999999.9999L; }

Extended TTRVModyfikatorBase::GornaGranica() const { return Opcja == 1 ? 999999.9999L : 0.9999L; }

bool TTRVModyfikatorBase::DopasujDoGranic(Extended& x) const {
  const Extended dolna = TxfTools::Round(DolnaGranica(), 4);
  const Extended gorna = TxfTools::Round(GornaGranica(), 4);
  x = TxfTools::Round(x, 4);
  if (x < dolna) {
    x = dolna;
    return false;
  }
  if (x > gorna) {
    x = gorna;
    return false;
  }
  return true;
}

Extended TTRVModyfikatorBase::GetWartosc() const {
  Extended x = Wartosc;
  DopasujDoGranic(x);
  return x;
}

void TTRVModyfikatorBase::SetWartosc(Extended x) {
  DopasujDoGranic(x);
  Wartosc = x;
}

// With 0.25, a price of 100 becomes 125 under option 1 and about 133.33 under option 0, where a
// fraction of 1 or more yields 0 instead of a division by zero.
Extended TTRVModyfikatorBase::CenaWprzod(Extended cena) const {
  const Extended w = GetWartosc();
  if (Opcja == 1) return cena * (1 + w);
  return w >= 1 ? 0 : cena / (1 - w);
}

Extended TTRVModyfikatorBase::CenaWstecz(Extended cena) const {
  const Extended w = GetWartosc();
  if (Opcja == 1) return w <= -1 ? 0 : cena / (1 + w);
  return cena * (1 - w);
}
