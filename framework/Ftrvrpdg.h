#pragma once
// TFmTRVRapDlgBase: the base of the report dialogs: the report base with the
// command bar StatBar, whose hidden buttons "PrevCtrl" (Up), "NextCtrl"
// (Down), "Enter" and "CtrlEnter" move between fields without committing
// them; every other button goes to PrzyciskStatusu.
#include "framework/Ftrvdlgp.h"
#include "framework/Ftrvrpbs.h"

class TFmTRVRapDlgBase : public TTRVDialogZPaskiem<TFmTRVRapBase, TFmTRVRapDlgBase> {
public:
  explicit TFmTRVRapDlgBase(TComponent* AOwner);
  ~TFmTRVRapDlgBase() override;

  // The bar's click handler, for clicks and for the buttons' keys.
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);
};

extern template class TTRVDialogZPaskiem<TFmTRVRapBase, TFmTRVRapDlgBase>;
