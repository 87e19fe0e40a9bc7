#pragma once
// TDmTRVInwentaryzator: the installation settings of the inventory
// collector (machine key SOFTWARE\QUILLON\TRVWin\Inwentaryzator) and the
// parameters of its driver. No program of this system passes a driver
// list, so no driver is found and the parameters stay empty.
// NazwyJednostekZListyIdow: the names of units picked by id.
#include "framework/Dtrvwdbs.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TDmTRVListaJednostek;
class TMConfig;

class TDmTRVInwentaryzator : public TDmTRVWDBase {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVInwentaryzator(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // Without tylkoParametry reads ImportZPliku and ZbijacPozycje from the
  // machine key (a value missing or of another type keeps what was there;
  // no key keeps everything); then rebuilds the driver's parameters.
  void WczytajUstawienia(bool tylkoParametry);
  // Empties Config; a driver would then add its parameters.
  void PrzygotujParametry();

  TDmTRVWDWykazy* Wykazy;
  // Emergency import from a file instead of the collector.
  bool ImportZPliku = false;
  // Merge lines of one code: 0 never, 1 weighed goods, 2 always.
  std::uint8_t ZbijacPozycje = 2;
  // The driver's parameters, owned by the module.
  TMConfig* Config;
};

// The names of the units whose ids idy holds (joined by ";"), joined by ";"
// in id order; "?" for an id the list lacks. An empty text gives "". The
// list is left on the row of the last id found.
AnsiString NazwyJednostekZListyIdow(TDmTRVListaJednostek* lista, const AnsiString& idy);
