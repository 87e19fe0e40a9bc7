#pragma once
// TFmTRVFormularzJednostki: the edit form of one unit of measure: its name
// and its precision, picked as the smallest step of a quantity.
#include "framework/Ftrvfmnz.h"

class TDmTRVJednostka;
class TEdit;
class TLabel;
class TTRVComboBox;

class TFmTRVFormularzJednostki : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzJednostki(TComponent* owner, TDmTRVJednostka* jednostka);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // Right 1, and the head office does not manage the goods catalogue.
  bool CzyEdycja() override;
  void UstawTytul() override;

  TDmTRVJednostka* Jednostka;
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblPrecyzja = nullptr;
  TTRVComboBox* CbPrecyzja = nullptr;

private:
  // The item of CbPrecyzja that shows the unit's stored precision.
  int PozycjaPrecyzji();
};

// Right 1 and the goods catalogue kept here (ZarzTowK off): units may change.
bool CzyEdycjaJednostek(TDmTRVWDWykazy* wykazy);
