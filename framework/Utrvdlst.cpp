#include "framework/Utrvdlst.h"

void UstawDialogStaly(TCustomForm* okno, const char* nazwa, const AnsiString& tytul, int szerokosc) {
  okno->SetName(nazwa);
  okno->SetCaption(tytul);
  okno->SetBorderStyle(bsSingle);
  okno->SetBorderIcons({biSystemMenu});
  okno->SetClientWidth(szerokosc);
}
