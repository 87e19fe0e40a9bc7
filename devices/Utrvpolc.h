#pragma once
// TTRVPoleceniaCentraliDlaSklepu: the head office's standing commands for a
// shop, the settings group "PoleceniaZCentrali", read into typed members.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

class TDmTRVWDWykazy;

class TTRVPoleceniaCentraliDlaSklepu : public TObject {
public:
  explicit TTRVPoleceniaCentraliDlaSklepu(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy) {}

  // Reads the group; a missing parameter gives its default.
  void Wczytaj();

  TDmTRVWDWykazy* Wykazy;
  TDateTime OstatniEksportZeSklepu = 0;
  TDateTime PotwierdzenieEksportuZeSklepu = 0;
  bool EksportPelny = true;
  TDateTime OstatniImportZCentrali = 0;
  // 0, 1 or 2.
  int ReplikacjaParagonow = 0;
  bool ReplikacjaSzablonowMenu = false;
  bool ReplikacjaRegulPunktowych = false;
  bool SumowaniePunktowWCentrali = false;
  bool CentralnaObslugaReklamacji = false;
  bool BlokadaWzorcowPrzesuniec = false;
  bool DokPrzesunieciaTylkoWzorce = false;
  long double MarginesProcBlokCenyZak = 0;
  long double MarginesPLNBlokCenyZak = 0;
  bool ReplikacjaTowarowWTrybieZgodnosci = true;
  // 0 or 1.
  int JakaBlokadaMarzy = 0;
};

// Installs the head office's move-pattern lock for the goods classification
// (BlokadaWzorcowPrzesuniec of the commands read each time).
void ZainstalujBlokadeWzorcowPrzesuniec();
