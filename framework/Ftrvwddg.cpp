/*
 * Connects the bar's clicks to the shared click routine and asks for consent before a service
 * operation.
 */
#include "framework/Ftrvwddg.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "trvdb/Trvbaza.h"

TFmTRVWDDlgBase::TFmTRVWDDlgBase(TComponent* AOwner) : TTRVDialogZPaskiem(AOwner) {}

TFmTRVWDDlgBase::~TFmTRVWDDlgBase() = default;

void TFmTRVWDDlgBase::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  (void)Sender;
  TRVKlikPaska(*this, AButton, Handled, !EnterTylkoWKontrolce);
}

bool PotwierdzOperacjeSerwisowa(TTRVBazaDanych* baza, int operacja, const AnsiString& pytanie,
                                const AnsiString& tytul) {
  if (Application->MessageBox(pytanie, tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
  // It runs only after Yes and reports refusal by raising, so true means both steps passed.
  baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(operacja);
  return true;
}
