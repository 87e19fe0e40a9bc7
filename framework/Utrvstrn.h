#pragma once
// The pages of a window's page control and the controls on them.
#include "vcl/ui/ComCtrls.h"

// The tab sheet that holds the control; null outside the pages.
TTabSheet* StronaKontrolki(TControl* kontrolka);
// The page's first control in tab order that is visible, enabled and a tab
// stop; null when there is none.
TWinControl* PierwszaKontrolkaStrony(TTabSheet* strona);
