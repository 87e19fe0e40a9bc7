#include "exchange/labels/Utrvetyk.h"

#include "exchange/labels/Dtrvdret.h"

TTRVEtykiety::TTRVEtykiety(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy) {}

TTRVEtykiety::~TTRVEtykiety() { UsunDrukarki(); }

TDmTRVDrukarkaEtykiet* TTRVEtykiety::DodajDrukarke() {
  TDmTRVDrukarkaEtykiet* drukarka = CreateDataModule<TDmTRVDrukarkaEtykiet>(nullptr, this, Wykazy);
  Drukarki.push_back(drukarka);
  return drukarka;
}

void TTRVEtykiety::UsunDrukarki() {
  // Each printer takes itself off the list.
  while (!Drukarki.empty()) {
    TDmTRVDrukarkaEtykiet* drukarka = Drukarki.back();
    FreeDataModule(drukarka);
    if (!Drukarki.empty() && Drukarki.back() == drukarka) Drukarki.pop_back();
  }
}
