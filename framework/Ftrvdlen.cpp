/*
 * Turns plain Enter into a click on "OK" in the controls that EnterZatwierdza accepts, and keeps
 * the key shown on "OK" in step with the focused control.
 */
#include "framework/Ftrvdlen.h"

#include "controls/Velstbtn.h"

void TFmTRVDialogEnterOK::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (!ctrlEnter && EnterZatwierdza(kontrolka)) {
    // Cleared before the lookup, so the focus stays even when the bar has no "OK".
    przejdzDalej = false;
    if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVDialogEnterOK::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK"))
    ok->SetShortCutText(EnterZatwierdza(GetAktywnaKontrolka()) ? "F2, Enter" : "");
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}
