#pragma once
// TDmTRVRabatyLojalnosciowe: the chain's loyalty-discount settings read from
// the configuration "RabatyLojalnosciowe": the names and limits of the ten
// regular-customer card types (DSTypyKart) and the loyalty rules in their
// stored order (DSZmiany).
#include "framework/Dtrvwdbs.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TMDataSet;

class TDmTRVRabatyLojalnosciowe : public TDmTRVWDBase {
public:
  TDmTRVRabatyLojalnosciowe(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVRabatyLojalnosciowe() override;

  static constexpr int IloscTypowKart = 10;
  static constexpr int DlugoscNazwyTypu = 32;

  void Wczytaj();
  // One stored rule "type;kind letter;days;amount in hundredths;discount in
  // hundredths of a percent;start yyyymmddhhnnss" into rule n; false when
  // the kind letter is missing or unknown.
  bool WczytajRegule(int n, const AnsiString& tekst);

  // Card types 0..9; other types are ignored (an empty name).
  AnsiString NazwaTypuKarty(int typ);
  void UstawNazweTypuKarty(int typ, const AnsiString& nazwa);
  void UstawLimitDzienny(int typ, Extended x);
  void UstawLimitTygodniowy(int typ, Extended x);
  void UstawLimitMiesieczny(int typ, Extended x);
  void UstawSztukWMiesiacu(int typ, Extended x);

  // Rules; a rule number outside the list is ignored.
  int IloscRegul() const;
  int DodajRegule();
  void UsunRegule(int n);
  void WyczyscReguly();
  void UstawTypKartyReguly(int n, int t);
  void UstawJakaZmiana(int n, int k);
  void UstawCzasZmiany(int n, int d);
  void UstawKwoteZmiany(int n, Extended x);
  void UstawRabatPoZmianie(int n, Extended x);
  void UstawDateStartuZmiany(int n, TDateTime d);

  TDmTRVWDWykazy* Wykazy;
  bool BlokadaKonfiguracji = false;
  TMDataSet* DSTypyKart;
  TMDataSet* DSZmiany;
  TKMQuery* Query;

private:
  bool TypKarty(int typ);
  bool Regula(int n);
};
