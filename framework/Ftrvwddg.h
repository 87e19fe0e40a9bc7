#pragma once
// TFmTRVWDDlgBase: the base of every dialog, list window and edit form: the
// window base with the command bar StatBar along the bottom. The bar's hidden
// buttons "PrevCtrl" (Up), "NextCtrl" (Down), "Enter" and "CtrlEnter" move
// between fields and commit them; every other button goes to PrzyciskStatusu.
#include "framework/Ftrvwdbs.h"

#include <functional>

class TTRVBazaDanych;

class TFmTRVWDDlgBase : public TFmTRVWDBase {
public:
  explicit TFmTRVWDDlgBase(TComponent* AOwner);
  ~TFmTRVWDDlgBase() override;

  // The command bar; its OnButtonClick is StatBarButtonClick, its help key F1.
  TMStatusButtonBar* StatBar = nullptr;
  // Enter and Ctrl+Enter reach EnterWKontrolce only while a control is active.
  bool EnterTylkoWKontrolce = true;

  // The four hidden buttons enabled and kept invisible, then UstawPrzyciski,
  // inside one update of the bar.
  void UstawStan() override;

  // Adds the bar's "OK" (F2; skrotOk shown for its key when given) and
  // "Anuluj" (Esc) buttons with these captions, in one update.
  void DodajOkIAnuluj(const AnsiString& ok, const AnsiString& anuluj, const AnsiString& skrotOk = "");

  // The usual "OK" and "Anuluj" of a modal dialog, for its PrzyciskStatusu:
  // a button not allowed is not handled; "OK" commits the fields and closes
  // with mrOk when zamknac (none: always) answers true; "Anuluj" closes with
  // mrCancel; any other button goes to TFmTRVWDDlgBase::PrzyciskStatusu.
  bool PrzyciskOkAnuluj(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony,
                        const std::function<bool()>& zamknac = nullptr);

  // The bar's click handler, for clicks and for the buttons' keys.
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);

  void Notification(TComponent* AComponent, TOperation Operation) override;
};

// The question before a service operation on many records (Yes/No, No the
// default), then on Yes the service password of operacja; true when both
// passed. A password not passed raises.
bool PotwierdzOperacjeSerwisowa(TTRVBazaDanych* baza, int operacja, const AnsiString& pytanie,
                                const AnsiString& tytul);
