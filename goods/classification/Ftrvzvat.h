#pragma once
// TFmTRVDataZmianyStawekVAT: the date from which documents dated earlier
// take the goods' old VAT rates, or the mechanism switched off.
// PodajDateZmianyStawekVAT runs it.
#include "framework/Ftrvwddg.h"
#include "vcl/core/DateUtils.h"

class TDateTimePicker;
class TDmTRVWDWykazy;
class TRadioButton;

class TFmTRVDataZmianyStawekVAT : public TFmTRVWDDlgBase {
public:
  // A date below 0.1 opens switched off on 1 January 2011.
  TFmTRVDataZmianyStawekVAT(TComponent* owner, TDmTRVWDWykazy* wykazy, TDateTime data);

  bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TRadioButton* RbOFF = nullptr;
  TRadioButton* RbON = nullptr;
  TDateTimePicker* DtpData = nullptr;

  TDmTRVWDWykazy* Wykazy;
  bool Wlaczony = false;
  TDateTime DataZmiany = 0;
};

// The dialog opened on data; true on OK, and data then the chosen date while
// the mechanism is on (0 when it is off); false on cancel, data unchanged.
bool PodajDateZmianyStawekVAT(TDmTRVWDWykazy* wykazy, TDateTime& data);
// Installs the dialog as the button of setting 344 in the settings editor.
void ZainstalujDateZmianyStawekVAT();
