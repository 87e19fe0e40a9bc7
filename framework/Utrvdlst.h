#pragma once
// The frame of a fixed-size dialog.
#include "vcl/ui/Forms.h"

// Names the dialog and sets its caption, a single border with only the
// system menu and its client width.
void UstawDialogStaly(TCustomForm* okno, const char* nazwa, const AnsiString& tytul, int szerokosc);
