#pragma once
// TTRVEtykiety: the label set: the label printers it owns, on one context
// object. A printer freed on its own leaves the set's list.
#include "vcl/core/SysUtils.h"

#include <vector>

class TDmTRVDrukarkaEtykiet;
class TDmTRVWDWykazy;

class TTRVEtykiety {
public:
  explicit TTRVEtykiety(TDmTRVWDWykazy* wykazy);
  ~TTRVEtykiety();
  TTRVEtykiety(const TTRVEtykiety&) = delete;
  TTRVEtykiety& operator=(const TTRVEtykiety&) = delete;

  // A new printer of the set, at the end of its list.
  TDmTRVDrukarkaEtykiet* DodajDrukarke();
  // Frees every printer.
  void UsunDrukarki();

  TDmTRVWDWykazy* Wykazy = nullptr;
  std::vector<TDmTRVDrukarkaEtykiet*> Drukarki;
};
