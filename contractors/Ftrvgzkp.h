#pragma once
// The group change of a contractor parameter: the dialog
// TFmTRVGrupowaZmianaKthPar asks for one value, ZmienWartoscParametruGrupowo
// gives it to the marked shops in batches of three, each committed, under
// the progress service, and GrupowaZmianaKthParam runs both.
#include "framework/Ftrvwddg.h"

class TDmTRVKthParam;
class TEdit;
class TFmTRVProgress;
class TLabel;
class TTRVComboBox;
class TVelSetOfIntegers;

class TFmTRVGrupowaZmianaKthPar : public TFmTRVWDDlgBase {
public:
  // Neither is owned.
  TFmTRVGrupowaZmianaKthPar(TComponent* owner, TDmTRVKthParam* parametr, TVelSetOfIntegers* kontrahenci);

  // The parameter's name, the description line and the values.
  void Wypelnij();

  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  // Plain Enter with the list closed and a value chosen presses "OK".
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVKthParam* Parametr;
  TVelSetOfIntegers* Kontrahenci;
  // The chosen value's id; -1 for none.
  int WybranyKPWId = -1;
  // The marked shops of the batches the step committed.
  int IleGotowych = 0;

  TLabel* LblPar = nullptr;
  TEdit* EdPar = nullptr;
  TLabel* LblOpis1 = nullptr;
  TLabel* LblOpis2 = nullptr;
  TTRVComboBox* CbWart = nullptr;
};

// The worker step: every marked shop ends with the chosen value and no other
// value of the parameter; shops already so are not saved; a stop request is
// honoured, and a failure rolls back, at the end of a batch of three.
void ZmienWartoscParametruGrupowo(TFmTRVGrupowaZmianaKthPar* dialog, TFmTRVProgress* postep);

// The whole change; true when the dialog closed with OK, whatever the step
// did after.
bool GrupowaZmianaKthParam(TDmTRVKthParam* parametr, TVelSetOfIntegers* kontrIds);
// Installs GrupowaZmianaKthParam behind GrupowaZmianaParametruKth.
void ZainstalujGrupowaZmianeKthParam();
