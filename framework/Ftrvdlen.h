#pragma once
// TFmTRVDialogEnterOK: a dialog in which Enter, in the controls that confirm
// it, presses "OK" and the focus stays (Ctrl+Enter moves on as elsewhere);
// "OK" shows "F2, Enter" as its key while such a control has the focus.
#include "framework/Ftrvwddg.h"

class TFmTRVDialogEnterOK : public TFmTRVWDDlgBase {
public:
  using TFmTRVWDDlgBase::TFmTRVWDDlgBase;

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;

protected:
  // Enter in this control presses "OK".
  virtual bool EnterZatwierdza(TWinControl* kontrolka) const = 0;
};
