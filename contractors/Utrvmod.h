#pragma once
// Price modifiers: one fraction that turns one price into another (0.25 is
// 25 %), always kept rounded to 4 decimals and inside the modifier's bounds.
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

  // The percent with 0 to 2 decimals, without and with " %".
  AnsiString GetTekst() const;
  AnsiString GetTekstZProcentem() const;
  // Reads a percent with 2 decimals; a text that is no number or lies
  // outside the bounds raises ETRVWDError 2402 with the allowed range, and
  // the value stays.
  void SetTekst(const AnsiString& tekst);
  // ETRVWDError 2402 with "Dopuszczalny zakres:" and the bounds in percent.
  [[noreturn]] void ZglosBladZakresu(const std::exception* przyczyna) const;

  Extended Wartosc = 0;
  unsigned char Opcja;
};

// A customer's or a supplier's discount: 0 .. 0.9999.
class TTRVRabatKontrahenta : public TTRVModyfikatorBase {
public:
  TTRVRabatKontrahenta() : TTRVModyfikatorBase(0) {}
  Extended DolnaGranica() const override { return 0; }
};

// The allowed change of a price in either direction: 0 .. 1.
class TTRVMarginesZmianyCen : public TTRVModyfikatorBase {
public:
  TTRVMarginesZmianyCen() : TTRVModyfikatorBase(1) {}
  Extended DolnaGranica() const override { return 0; }
  Extended GornaGranica() const override { return 1; }
};
