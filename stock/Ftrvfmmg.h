#pragma once
// TFmTRVFormularzMagazynu: the edit form of one warehouse: its name and,
// where all sale prices come from the purchase price (setting 4), which
// sale prices deliveries into it change.
#include "framework/Ftrvfmnz.h"

class TDmTRVMagazyn;
class TEdit;
class TLabel;
class TTRVComboBox;

class TFmTRVFormularzMagazynu : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzMagazynu(TComponent* owner, TDmTRVMagazyn* magazyn);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // The user holds right 1.
  bool CzyEdycja() override;
  void UstawTytul() override;

  TDmTRVMagazyn* Magazyn;
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblCenySp = nullptr;
  TTRVComboBox* CbCenySp = nullptr;
  // The option is offered (setting 4 on).
  bool CenySpWidoczne = false;
};
