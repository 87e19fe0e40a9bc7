#pragma once
// TFmTRVDlgBase: the older dialog base: the older window base with the
// command bar StatBar, whose hidden buttons "PrevCtrl" (Up), "NextCtrl"
// (Down), "Enter" and "CtrlEnter" move between fields and commit them and
// whose other buttons go to PrzyciskStatusu; while the buttons are locked
// (ZablokujPrzyciski, counted) the bar's clicks and keys are ignored.
#include "framework/Ftrvbase.h"
#include "framework/Ftrvdlgp.h"

class TFmTRVDlgBase : public TTRVDialogZPaskiem<TFmTRVBase, TFmTRVDlgBase> {
public:
  explicit TFmTRVDlgBase(TComponent* AOwner);
  ~TFmTRVDlgBase() override;

  // The lock count of the command buttons; calls are paired by the caller.
  int LicznikBlokad = 0;

  void ZablokujPrzyciski() override;
  void OdblokujPrzyciski() override;
  // While the count is above 0.
  bool CzyPrzyciskiZablokowane() override;
  // The four hidden buttons enabled and kept invisible, then UstawPrzyciski
  // and PoUstawieniuPrzyciskow, inside one update of the bar.
  void UstawStan() override;
  // A second button hook, run after UstawPrzyciski.
  virtual void PoUstawieniuPrzyciskow(TMStatusButtonBar* pasek) { (void)pasek; }

  // The bar's click handler, for clicks and for the buttons' keys; nothing
  // while the buttons are locked.
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);
};

extern template class TTRVDialogZPaskiem<TFmTRVBase, TFmTRVDlgBase>;
