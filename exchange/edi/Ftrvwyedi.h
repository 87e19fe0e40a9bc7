#pragma once
// TFmTRVWyborEDI: the choice of the EDI format (driver) before an export or
// an import, shown when the machine setting PokazacListe is on.
#include "framework/Ftrvwddg.h"

class TComboBox;
class TDmTRVEDI;
class TLabel;

class TFmTRVWyborEDI : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVWyborEDI(TComponent* owner);

  // Enter in the combo confirms; Ctrl+Enter keeps the focus.
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblTyp = nullptr;
  TComboBox* CbTyp = nullptr;
};

// Fixes the format of the run: the checks of SprawdzWyborFormatu, then with
// PokazacListe the dialog (settings "Okna\WyborEDI"); the chosen driver (the
// first when none is chosen) becomes Konwerter. Cancel: the silent abort.
void WybierzFormatEDI(TDmTRVEDI* edi);
