#pragma once
// TDmTRVInwentaryzator: the inventory collector: its installation settings
// (machine key SOFTWARE\QUILLON\TRVWin\Inwentaryzator), its driver of kind 3
// found by display name, the driver's parameters (configuration 301, values
// under the subkey of the driver's code name) and the data sets, files,
// queries and print band declared for a collector's import.
#include "devices/Utrvster.h"
#include "framework/Dtrvwdbs.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TKMQuery;
class TMConfig;
class TMCustomDataSet;
class TMDataSet;
class TMField;
class TMFile;
class TMPrintBand;
class TVelIntegerIndex;

class TDmTRVInwentaryzator : public TDmTRVWDBase {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVInwentaryzator(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVInwentaryzator() override;

  // Without tylkoParametry reads ImportZPliku, ZbijacPozycje and the driver
  // named by TypUrzadzenia (a value missing or of another type keeps what
  // was there; no key keeps everything); then the driver's parameters and
  // their stored string values.
  void WczytajUstawienia(bool tylkoParametry);
  // Config takes the driver's parameters of configuration 301.
  void PrzygotujParametry();

  // The ordered searches of the data sets: the first of a pair stores the
  // current row's key, the second answers 0, 1 or 2 as the current row sorts
  // before, equal to or after it. DSImport: NrLinii, after Kod (trimmed,
  // case-insensitive) while KolejnoscKodow is on.
  void DSImportCacheCurrentValue(TMCustomDataSet* Sender);
  int DSImportCompareCurrentValue(TMCustomDataSet* Sender);
  void DSStanyDokCacheCurrentValue(TMCustomDataSet* Sender);
  int DSStanyDokCompareCurrentValue(TMCustomDataSet* Sender);

  TDmTRVWDWykazy* Wykazy;
  TTRVSterownik* Sterownik = nullptr;
  // Emergency import from a file instead of the collector.
  bool ImportZPliku = false;
  // Merge lines of one code: 0 never, 1 weighed goods, 2 always.
  std::uint8_t ZbijacPozycje = 2;
  bool KolejnoscKodow = false;
  TStringList* Lista;
  TVelIntegerIndex* Indeks;

  // The driver's parameters, owned by the module.
  TMConfig* Config;
  TMFile* PlikImp;
  TMFile* PlikArch;
  TMFile* PlikRozb;
  TMFile* PlikExp;
  TKMQuery* QDodKody;
  TKMQuery* QIlosci;
  TMDataSet* DSImport;
  TMDataSet* DSStanyDok;
  TMPrintBand* BLinia;

  TMField* DSImportNrLinii;
  TMField* DSImportLinia;
  TMField* DSImportKod;
  TMField* DSImportWazony;
  TMField* DSImportIloscWKodzie;
  TMField* DSImportWartoscWKodzie;
  TMField* DSImportIloscZPliku;
  TMField* DSImportBlad;
  TMField* DSImportOpisBledu;
  TMField* DSImportPierwszaLinia;
  TMField* DSImportNastepnaLinia;
  TMField* DSImportTowId;
  TMField* DSImportTowar;
  TMField* DSStanyDokTowId;
  TMField* DSStanyDokStan;

private:
  int kluczNrLinii_ = 0;
  AnsiString kluczKod_;
  int kluczTowId_ = 0;
};

