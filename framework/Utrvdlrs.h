#pragma once
// The frame of a dialog the user may resize and maximise.
#include "vcl/ui/Forms.h"

// Names the dialog, sets its caption, the system menu and maximise icons,
// its client size and the smallest size it may be given.
void UstawDialogRozciagany(TCustomForm* okno, const char* nazwa, const AnsiString& tytul, int szerokosc, int wysokosc,
                           int minSzerokosc, int minWysokosc);
