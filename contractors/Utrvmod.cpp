#include "contractors/Utrvmod.h"

#include "framework/Utrvwder.h"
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

AnsiString TTRVModyfikatorBase::GetTekst() const { return TxfTools::ToString(GetWartosc() * 100, 0, 2); }

AnsiString TTRVModyfikatorBase::GetTekstZProcentem() const { return GetTekst() + " %"; }

void TTRVModyfikatorBase::SetTekst(const AnsiString& tekst) {
  Extended x = 0;
  try {
    x = TxfTools().FromString(tekst, 2, true).Value() / 100;
  } catch (const std::exception& e) {
    ZglosBladZakresu(&e);
  }
  if (!DopasujDoGranic(x)) ZglosBladZakresu(nullptr);
  Wartosc = x;
}

void TTRVModyfikatorBase::ZglosBladZakresu(const std::exception* przyczyna) const {
  throw ETRVWDError(2402,
                    "Dopuszczalny zakres:\r\n" + TxfTools::ToString(TxfTools::Round(DolnaGranica(), 4) * 100, 0, 2) +
                        " % .. " + TxfTools::ToString(TxfTools::Round(GornaGranica(), 4) * 100, 0, 2) + " %",
                    przyczyna);
}
