#pragma once
// TDmTRVWagaPrzyKasie: the scale at a till position, served by a driver of
// kind 7 found by its display name (machine key
// SOFTWARE\QUILLON\TRVWin\WagaPrzyKasie). TDmTRVWyswietlaczKasowy: the till
// display, of which only the closing belongs here. CzyTowarWazony: whether
// a goods item may be weighed; WazenieNaWadzePrzyKasie: the weighing dialog.
#include "devices/Utrvster.h"
#include "framework/Dtrvwdbs.h"

class TDmTRVWDWykazy;
class TMConfig;

class TDmTRVWagaPrzyKasie : public TDmTRVWDBase {
public:
  TDmTRVWagaPrzyKasie(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVWagaPrzyKasie() override;

  // Reads the machine settings (without tylkoParametry the driver and the
  // default code too), then the driver's parameters; true with a driver.
  bool WczytajUstawienia(bool tylkoParametry);
  bool CzyPolaczona() const { return Polaczenie != 0; }
  // The settings named a driver.
  bool CzySkonfigurowana() const { return Sterownik != nullptr; }
  // A connection is open, or opens now.
  bool CzyGotowa() { return CzyPolaczona() || Polacz(); }
  // Opens a connection; false without a driver or a connection.
  bool Polacz();
  // Starts a weighing; without a driver a silent abort.
  void Zwaz();
  // The weighing's answer (see SprawdzOdpowiedzWagi); without a driver a silent abort.
  bool OdczytajWynik(bool& koniec, long double& waga, AnsiString& kod);
  // Puts the scale in idle mode.
  void PrzerwijWazenie();
  // Closes the connection.
  void Zakoncz();
  // Config takes the driver's parameters of configuration 701.
  void UtworzParametry();

  TDmTRVWDWykazy* Wykazy;
  TTRVUchwyt Polaczenie = 0;
  TTRVSterownik* Sterownik = nullptr;
  AnsiString KodDomyslny;
  TMConfig* Config;
};

class TDmTRVWyswietlaczKasowy : public TDmTRVWDBase {
public:
  TDmTRVWyswietlaczKasowy(TComponent* owner, TDmTRVWDWykazy* wykazy);
  // Closes an open connection through the driver.
  ~TDmTRVWyswietlaczKasowy() override;

  TDmTRVWDWykazy* Wykazy;
  TTRVUchwyt Polaczenie = 0;
  TTRVSterownik* Sterownik = nullptr;
  TObject* Obiekt = nullptr;
  TMConfig* Config;
};

// Setting 33 (the weighed units' ids joined by ";") empty, a goods item
// without a unit, or no id in the setting: true; else whether the item's
// unit is one of them.
bool CzyTowarWazony(TDmTRVWDWykazy* wykazy, int towId);
// The goods code dialog's name of it.
inline bool CzyJMPozwalaNaWazenie(TDmTRVWDWykazy* wykazy, int towId) { return CzyTowarWazony(wykazy, towId); }
// Runs the weighing dialog on a scale whose weighing has started: true with
// the final weight and the scale's code; the scale is put in idle mode after.
bool WazenieNaWadzePrzyKasie(long double& waga, AnsiString& kod, TDmTRVWagaPrzyKasie* skala);

// Gives the goods code dialog its till scale (TTRVWagaKoduTowaru).
void ZainstalujWageKoduTowaru();
