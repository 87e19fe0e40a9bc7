#pragma once
// TFmTRVRapBase: the base of the windows that collect the parameters of a
// report or a printout. It keeps the protocol of the window base between
// controls and data (DaneDoKontrolki, KontrolkaDoDanych, GetTekstKontrolki,
// EnterWKontrolce, UstawPrzyciski, PrzyciskStatusu, embedded windows), with
// fewer operations, a class tree of its own and placement without hooks.
#include "framework/Ftrvokno.h"

#include <functional>
#include <vector>

class TFmTRVRapBase : public TTRVOkno<TFmTRVRapBase> {
public:
  explicit TFmTRVRapBase(TComponent* AOwner);
  ~TFmTRVRapBase() override;

  // Forwards; at top level commits every control in tab order, the first
  // refused value focusing its control and stopping the commit.
  virtual void ZatwierdzKontrolki();

  // Placement under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz,
  // kept as the window base keeps it, without hooks.
  void WczytajUstawienia(AnsiString klucz, TVelListOfIntegers* parametry);
  void ZapiszUstawienia(AnsiString klucz, TVelListOfIntegers* parametry);
};

extern template class TTRVOkno<TFmTRVRapBase>;
