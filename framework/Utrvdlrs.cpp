#include "framework/Utrvdlrs.h"

void UstawDialogRozciagany(TCustomForm* okno, const char* nazwa, const AnsiString& tytul, int szerokosc, int wysokosc,
                           int minSzerokosc, int minWysokosc) {
  okno->SetName(nazwa);
  okno->SetCaption(tytul);
  okno->SetBorderIcons({biSystemMenu, biMaximize});
  okno->SetClientWidth(szerokosc);
  okno->SetClientHeight(wysokosc);
  okno->GetConstraints()->SetMinWidth(minSzerokosc);
  okno->GetConstraints()->SetMinHeight(minWysokosc);
}
