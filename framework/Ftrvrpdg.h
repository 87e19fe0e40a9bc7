#pragma once
// TFmTRVRapDlgBase: the base of the report dialogs: the report base with the
// command bar StatBar, whose hidden buttons "PrevCtrl" (Up), "NextCtrl"
// (Down), "Enter" and "CtrlEnter" move between fields without committing
// them; every other button goes to PrzyciskStatusu.
#include "framework/Ftrvrpbs.h"

class TFmTRVRapDlgBase : public TFmTRVRapBase {
public:
  explicit TFmTRVRapDlgBase(TComponent* AOwner);
  ~TFmTRVRapDlgBase() override;

  // The command bar; its OnButtonClick is StatBarButtonClick, its help key F1.
  TMStatusButtonBar* StatBar = nullptr;

  // The four hidden buttons enabled and kept invisible, then UstawPrzyciski,
  // inside one update of the bar.
  void UstawStan() override;

  // The bar's click handler, for clicks and for the buttons' keys.
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);

  void Notification(TComponent* AComponent, TOperation Operation) override;
};
