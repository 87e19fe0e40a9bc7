#pragma once
// The group change of the lot profile of marked goods: the dialog
// TFmTRVWyborProfiluPrtMag chooses the profile, GrupowaZmianaProfiluPrtMag
// runs it all and ZmienProfileTowarow writes Towar.ObslugaPartii in batches
// of 100 ids, each committed, under the progress service.
#include "goods/classification/Ftrvgztw.h"

class TDmTRVWDWykazy;
class TFmTRVProgress;
class TList;
class TTRVComboBox;

class TFmTRVWyborProfiluPrtMag : public TFmTRVGrupowaZmianaTowarow {
public:
  // zaznaczone: the marked goods ids, the caller's.
  TFmTRVWyborProfiluPrtMag(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone);
  ~TFmTRVWyborProfiluPrtMag() override;

  // The profile list, read on first use.
  TList* GetProfile();

  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;

  TList* Profile = nullptr;
  // The chosen profile's number.
  int Profil = 0;
  int Zmienionych = 0;
  int Pominietych = 0;

  TLabel* LblProfil = nullptr;
  TTRVComboBox* CbProfil = nullptr;

protected:
  // Asks and verifies the service password.
  bool PotwierdzZmiane() override;
};

// The worker step: reads the marked goods' profiles and writes the chosen
// one to those that differ; counts the changed and the skipped.
void ZmienProfileTowarow(TFmTRVWyborProfiluPrtMag* dialog, TFmTRVProgress* postep);

// The whole group action; true when the dialog closed with OK.
bool GrupowaZmianaProfiluPrtMag(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone);

// Makes the lot profiles (documents/Utrvprof) the goods list's (its
// lot-handling column).
void ZainstalujProfilePrtMagListyTowarow();
