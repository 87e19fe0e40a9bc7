#pragma once
// Price modifiers: one fraction that turns one price into another (0.25 is
// 25 %), always kept rounded to 4 decimals and inside the modifier's bounds.
// Opcja 1 is the markup form (output = input x (1 + v)), 0 the margin form
// (output = input / (1 - v)).
#include "framework/Utrvvat.h"
#include "vcl/core/SysUtils.h"

#include <exception>

class TTRVModyfikatorBase {
public:
  // opcja 1: relative to the input price (markup); 0: relative to the output
  // price (margin). The fraction starts at 0.
  explicit TTRVModyfikatorBase(unsigned char opcja) : Opcja(opcja) {}
  virtual ~TTRVModyfikatorBase() = default;

  virtual Extended DolnaGranica() const;
  virtual Extended GornaGranica() const;

  // The fraction fitted into the bounds.
  Extended GetWartosc() const;
  // Stores x rounded to 4 decimals and fitted into the bounds; never fails.
  void SetWartosc(Extended x);
  // Rounds x to 4 decimals and fits it into the bounds; false when it had to
  // be fitted.
  bool DopasujDoGranic(Extended& x) const;
  // Changes the form keeping the price relation (bounds of the new form).
  void UstawOpcje(bool opcja);

  // The output price of an input price, and back.
  Extended CenaWprzod(Extended cena) const;
  Extended CenaWstecz(Extended cena) const;
  // The fraction that makes CenaWprzod(cenaWejsciowa) = cenaWyjsciowa (prices
  // at 2 decimals, at least 0.01). wynik gets it before rounding and fitting.
  // False when a price was below 0.01 or the fraction had to be fitted.
  bool UstalZCen(Extended* wynik, Extended cenaWejsciowa, Extended cenaWyjsciowa);

  // Percent texts: 0 to 2 decimals, the same with " %", exactly 2 decimals.
  AnsiString GetTekst() const;
  AnsiString GetTekstZProcentem() const;
  AnsiString GetTekstDwaMiejsca() const;
  // miejsca clamped to 0..2; "" for a value rounding to 0 unless zawsze.
  AnsiString FormatujTekst(int miejsca, bool zawsze, bool zProcentem) const;
  // A percent ("12,5" or "12.5"); ETRVWDError 2402 for no number (the parse
  // error as cause) or a value outside the bounds. The old value stays then.
  void SetTekst(const AnsiString& tekst);
  // Raises ETRVWDError 2402 with the allowed range.
  [[noreturn]] void ZglosBladZakresu(const std::exception* przyczyna) const;

  Extended Wartosc = 0;
  unsigned char Opcja;
};

// A modifier that turns a base price into the price it gives: forward
// (the margin and the night surcharge) or backward (the wholesale discount).
template <bool Wstecz>
class TTRVModyfikatorCeny : public TTRVModyfikatorBase {
public:
  explicit TTRVModyfikatorCeny(unsigned char opcja) : TTRVModyfikatorBase(opcja) {}
  // The value that turns cenaBazowa into cena.
  bool UstalZCen(Extended* wynik, Extended cenaBazowa, Extended cena) {
    return Wstecz ? TTRVModyfikatorBase::UstalZCen(wynik, cena, cenaBazowa)
                  : TTRVModyfikatorBase::UstalZCen(wynik, cenaBazowa, cena);
  }
  Extended ObliczCene(Extended cenaBazowa) const { return Wstecz ? CenaWstecz(cenaBazowa) : CenaWprzod(cenaBazowa); }
};

// A goods item's margin: purchase price to sale price.
using TTRVMarza = TTRVModyfikatorCeny<false>;
// The wholesale discount: retail price to wholesale price.
using TTRVRabatHurtowy = TTRVModyfikatorCeny<true>;
// The night surcharge: retail price to night price.
using TTRVNarzutNocny = TTRVModyfikatorCeny<false>;

// A customer's or a supplier's discount: 0 .. 0.9999.
class TTRVRabatKontrahenta : public TTRVModyfikatorBase {
public:
  TTRVRabatKontrahenta() : TTRVModyfikatorBase(0) {}
  Extended DolnaGranica() const override { return 0; }
  Extended CenaPoRabacie(Extended cena) const { return CenaWstecz(cena); }
  Extended CenaPrzedRabatem(Extended cena) const { return CenaWprzod(cena); }
};

// A quantity discount: 0 .. 0.9999.
class TTRVRabatIlosciowy : public TTRVModyfikatorBase {
public:
  TTRVRabatIlosciowy() : TTRVModyfikatorBase(0) {}
  Extended DolnaGranica() const override { return 0; }
  Extended GornaGranica() const override { return 0.9999L; }
};

// The allowed change of a price: a fraction 0 .. 1 plus an amount.
class TTRVMarginesZmianyCen : public TTRVModyfikatorBase {
public:
  TTRVMarginesZmianyCen() : TTRVModyfikatorBase(1) {}
  Extended DolnaGranica() const override { return 0; }
  Extended GornaGranica() const override { return 1; }

  // Rounded to 2 decimals; a negative amount is stored as 0.
  void SetKwota(Extended x);
  Extended DolnaGranicaCeny(Extended cena) const;
  Extended GornaGranicaCeny(Extended cena) const;
  // Moves cena into the bounds around cenaOdniesienia (compared gross when
  // zVat); true when it was replaced.
  bool Ogranicz(Extended& cena, bool sprawdzDol, Extended cenaOdniesienia, bool sprawdzGore, StawkaVat stawka,
                bool zVat) const;
  bool CzyWMarginesie(bool sprawdzDol, bool sprawdzGore, Extended cenaOdniesienia, Extended cena, StawkaVat stawka,
                      bool zVat) const;

  Extended Kwota = 0;
};
