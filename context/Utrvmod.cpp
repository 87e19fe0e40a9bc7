/*
 * Converts prices with a stored fraction, derives that fraction from two prices or from a percent
 * text, and limits price changes. Reads and writes of the fraction pass through DopasujDoGranic,
 * which asks the virtual bounds, so a derived class changes the permitted range just by overriding
 * them. Opcja selects both the formula and the default bounds, so it must be settled before a
 * value is fitted. The price margin class reuses the fraction and adds a fixed amount.
 */
#include "context/Utrvmod.h"

#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Txftools.h"

#include <algorithm>

namespace {

constexpr int KodBleduZakresu = 2402;

AnsiString Procent(Extended v, int minDec, int maxDec) { return TxfTools::ToString(v * 100, minDec, maxDec); }

}  // namespace

// The default bounds protect the divisions: in form 1 the factor 1 + v stays at least 0.0001, and
// in form 0 the upper bound does the same for 1 - v.
Extended TTRVModyfikatorBase::DolnaGranica() const { return Opcja == 1 ? -0.9999L : -999999.9999L; }

Extended TTRVModyfikatorBase::GornaGranica() const { return Opcja == 1 ? 999999.9999L : 0.9999L; }

bool TTRVModyfikatorBase::DopasujDoGranic(Extended& x) const {
  // Bounds and value are compared at the same 4 decimals, so a value that rounds onto a bound
  // counts as inside: 0.99994 becomes 0.9999 and passes.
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

// Fits a copy on each read, because Wartosc and Opcja are public and may have been set directly.
Extended TTRVModyfikatorBase::GetWartosc() const {
  Extended x = Wartosc;
  DopasujDoGranic(x);
  return x;
}

void TTRVModyfikatorBase::SetWartosc(Extended x) {
  DopasujDoGranic(x);
  Wartosc = x;
}

void TTRVModyfikatorBase::UstawOpcje(bool opcja) {
  const unsigned char nowa = opcja ? 1 : 0;
  if (Opcja == nowa) return;
  // Must be read before Opcja changes, since the bounds used for fitting depend on the form.
  const Extended v = GetWartosc();
  Opcja = nowa;
  // Both formulas keep the price ratio: markup 0.25 becomes margin 1 - 1 / 1.25 = 0.2, and margin
  // 0.2 becomes markup 1 / 0.8 - 1 = 0.25.
  SetWartosc(nowa == 0 ? 1 - 1 / (v + 1) : 1 / (1 - v) - 1);
}

Extended TTRVModyfikatorBase::CenaWprzod(Extended cena) const {
  const Extended v = GetWartosc();
  return Opcja == 1 ? cena * (1 + v) : cena / (1 - v);
}

Extended TTRVModyfikatorBase::CenaWstecz(Extended cena) const {
  const Extended v = GetWartosc();
  return Opcja == 1 ? cena / (1 + v) : cena * (1 - v);
}

bool TTRVModyfikatorBase::UstalZCen(Extended* wynik, Extended cenaWejsciowa, Extended cenaWyjsciowa) {
  bool ok = true;
  cenaWejsciowa = TxfTools::Round(cenaWejsciowa, 2);
  cenaWyjsciowa = TxfTools::Round(cenaWyjsciowa, 2);
  // Raising a price below 0.01 to that floor also keeps the division below from meeting a zero.
  if (TxfTools::Round(cenaWejsciowa - 0.01L, 2) < 0) {
    cenaWejsciowa = 0.01L;
    ok = false;
  }
  if (TxfTools::Round(cenaWyjsciowa - 0.01L, 2) < 0) {
    cenaWyjsciowa = 0.01L;
    ok = false;
  }
  // For 10.00 in and 12.50 out, form 1 gives 0.25 and form 0 gives 0.2.
  Extended v = Opcja == 1 ? cenaWyjsciowa / cenaWejsciowa - 1 : 1 - cenaWejsciowa / cenaWyjsciowa;
  if (wynik) *wynik = v;
  if (!DopasujDoGranic(v)) ok = false;
  Wartosc = v;
  return ok;
}

AnsiString TTRVModyfikatorBase::GetTekst() const { return Procent(GetWartosc(), 0, 2); }

// The texts to show have the user's decimal separator; GetTekst, the text to
// edit (and to log), keeps the point.
AnsiString TTRVModyfikatorBase::GetTekstZProcentem() const { return LiczbaDlaUzytkownika(GetTekst()) + " %"; }

AnsiString TTRVModyfikatorBase::GetTekstDwaMiejsca() const {
  return LiczbaDlaUzytkownika(Procent(GetWartosc(), 2, 2));
}

AnsiString TTRVModyfikatorBase::FormatujTekst(int miejsca, bool zawsze, bool zProcentem) const {
  miejsca = std::clamp(miejsca, 0, 2);
  // Rounded before the zero test, so 0.004 with miejsca 0 counts as 0 and gives "" unless zawsze
  // is set.
  const Extended x = TxfTools::Round(GetWartosc() * 100, miejsca);
  if (!zawsze && x == 0) return AnsiString();
  AnsiString tekst = LiczbaDlaUzytkownika(TxfTools::ToString(x, miejsca, miejsca));
  if (zProcentem) tekst += " %";
  return tekst;
}

void TTRVModyfikatorBase::SetTekst(const AnsiString& tekst) {
  Extended x;
  try {
    TxfTools liczba;
    liczba.FromString(tekst, 2, true);
    x = liczba.Value() / 100;
  } catch (const std::exception& blad) {
    // This call always throws, so x has a value whenever the code below is reached.
    ZglosBladZakresu(&blad);
  }
  if (!DopasujDoGranic(x)) ZglosBladZakresu(nullptr);
  Wartosc = x;
}

void TTRVModyfikatorBase::ZglosBladZakresu(const std::exception* przyczyna) const {
  const AnsiString zakres = "Dopuszczalny zakres:\r\n" + LiczbaDlaUzytkownika(Procent(DolnaGranica(), 0, 2)) +
                            " % .. " + LiczbaDlaUzytkownika(Procent(GornaGranica(), 0, 2)) + " %";
  throw ETRVWDError(KodBleduZakresu, zakres, przyczyna);
}

// ------------------------------------------------------------ price bounds

void TTRVMarginesZmianyCen::SetKwota(Extended x) { Kwota = x < 0 ? 0 : TxfTools::Round(x, 2); }

// The fraction applies first, then the amount: for price 100, fraction 0.1 and Kwota 2 the bounds
// are 88 and 112. With a small price the lower bound can fall below 0.
Extended TTRVMarginesZmianyCen::DolnaGranicaCeny(Extended cena) const { return cena * (1 - GetWartosc()) - Kwota; }

Extended TTRVMarginesZmianyCen::GornaGranicaCeny(Extended cena) const { return cena * (1 + GetWartosc()) + Kwota; }

bool TTRVMarginesZmianyCen::Ogranicz(Extended& cena, bool sprawdzDol, Extended cenaOdniesienia, bool sprawdzGore,
                                     StawkaVat stawka, bool zVat) const {
  Extended kopia = cena;
  // Both prices must be converted, so that the bounds and the comparison are all gross.
  if (zVat) {
    kopia = BruttoZNetto(stawka, kopia);
    cenaOdniesienia = BruttoZNetto(stawka, cenaOdniesienia);
  }
  kopia = TxfTools::Round(kopia, 2);
  cenaOdniesienia = TxfTools::Round(cenaOdniesienia, 2);
  bool zmieniona = false;
  if (sprawdzDol) {
    const Extended granica = TxfTools::Round(DolnaGranicaCeny(cenaOdniesienia), 2);
    if (PorownajZaokraglone(2, kopia, granica) < 0) {
      kopia = granica;
      zmieniona = true;
    }
  }
  if (sprawdzGore) {
    const Extended granica = TxfTools::Round(GornaGranicaCeny(cenaOdniesienia), 2);
    if (PorownajZaokraglone(2, kopia, granica) > 0) {
      kopia = granica;
      zmieniona = true;
    }
  }
  // A price within the bounds is left exactly as passed, free of the rounding and the net-gross
  // round trip done on the copy.
  if (!zmieniona) return false;
  cena = zVat ? NettoZBrutto(stawka, kopia) : kopia;
  return true;
}

bool TTRVMarginesZmianyCen::CzyWMarginesie(bool sprawdzDol, bool sprawdzGore, Extended cenaOdniesienia,
                                           Extended cena, StawkaVat stawka, bool zVat) const {
  Extended kopia = cena;
  // Works on a copy because Ogranicz overwrites its argument; with both checks off the answer is
  // true.
  return !Ogranicz(kopia, sprawdzDol, cenaOdniesienia, sprawdzGore, stawka, zVat);
}
