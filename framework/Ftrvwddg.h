#pragma once
// TFmTRVWDDlgBase: the base of every dialog, list window and edit form: the
// window base with the command bar StatBar along the bottom. The bar's hidden
// buttons "PrevCtrl" (Up), "NextCtrl" (Down), "Enter" and "CtrlEnter" move
// between fields and commit them; every other button goes to PrzyciskStatusu.
#include "framework/Ftrvdlgp.h"
#include "framework/Ftrvwdbs.h"

#include <functional>

class TTRVBazaDanych;

class TFmTRVWDDlgBase : public TTRVDialogZPaskiem<TFmTRVWDBase, TFmTRVWDDlgBase> {
public:
  explicit TFmTRVWDDlgBase(TComponent* AOwner);
  ~TFmTRVWDDlgBase() override;

  // Enter and Ctrl+Enter reach EnterWKontrolce only while a control is active.
  bool EnterTylkoWKontrolce = true;

  // The bar's click handler, for clicks and for the buttons' keys.
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);
};

extern template class TTRVDialogZPaskiem<TFmTRVWDBase, TFmTRVWDDlgBase>;

// The question before a service operation on many records (Yes/No, No the
// default), then on Yes the service password of operacja; true when both
// passed. A password not passed raises.
bool PotwierdzOperacjeSerwisowa(TTRVBazaDanych* baza, int operacja, const AnsiString& pytanie,
                                const AnsiString& tytul);
