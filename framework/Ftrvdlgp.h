#pragma once
// TTRVDialogZPaskiem<TOkno, TDialog>: a window of the family TOkno with the
// command bar StatBar along the bottom, as the three dialog bases have it:
// the bar's clicks and keys go to TDialog::StatBarButtonClick, its help key
// is F1, it holds the four hidden buttons "PrevCtrl" (Up), "NextCtrl"
// (Down), "Enter" and "CtrlEnter", and it is forgotten once freed. The
// members are instantiated for the three dialog bases in Ftrvdlgp.cpp.
#include "vcl/ui/Forms.h"

#include <functional>

class TMStatusButton;
class TMStatusButtonBar;

template <class TOkno, class TDialog>
class TTRVDialogZPaskiem : public TOkno {
public:
  explicit TTRVDialogZPaskiem(TComponent* AOwner);

  // The command bar; its OnButtonClick is StatBarButtonClick, its help key F1.
  TMStatusButtonBar* StatBar = nullptr;

  // The four hidden buttons enabled and kept invisible, then UstawPrzyciski,
  // inside one update of the bar.
  void UstawStan() override;

  // Adds the bar's "OK" (F2; skrotOk shown for its key when given) and
  // "Anuluj" (Esc) buttons with these captions, in one update.
  void DodajOkIAnuluj(const AnsiString& ok, const AnsiString& anuluj, const AnsiString& skrotOk = "");

  // The usual "OK" and "Anuluj" of a modal dialog, for its PrzyciskStatusu:
  // a button not allowed is not handled; "OK" commits the fields and closes
  // with mrOk when zamknac (none: always) answers true; "Anuluj" closes with
  // mrCancel; any other button goes to the family's PrzyciskStatusu.
  bool PrzyciskOkAnuluj(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony,
                        const std::function<bool()>& zamknac = nullptr);

  void Notification(TComponent* AComponent, TOperation Operation) override;
};
