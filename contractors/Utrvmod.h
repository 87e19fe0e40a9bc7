#pragma once
// Price modifiers: one fraction that turns one price into another (0.25 is
// 25 %), always kept rounded to 4 decimals and inside the modifier's bounds.
#include "vcl/core/SysUtils.h"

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
  // The price after the modifier from the price before it and back: a
  // discount (option 0) divides by and multiplies with 1 - fraction, a markup
  // (option 1) multiplies with and divides by 1 + fraction. Not rounded.
  Extended CenaWprzod(Extended cena) const;
  Extended CenaWstecz(Extended cena) const;

  Extended Wartosc = 0;
  unsigned char Opcja;
};

// A customer's or a supplier's discount: 0 .. 0.9999.
class TTRVRabatKontrahenta : public TTRVModyfikatorBase {
public:
  TTRVRabatKontrahenta() : TTRVModyfikatorBase(0) {}
  Extended DolnaGranica() const override { return 0; }
};
