#pragma once
// A command bar along the bottom of a panel, its button clicks passed to a
// handler of the window that owns it.
#include "controls/Velstbtn.h"

template <class Okno>
TMStatusButtonBar* NowyPasekPanelu(Okno* okno, TWinControl* rodzic, const char* nazwa,
                                   void (Okno::*klik)(TMStatusButtonBar*, TMStatusButton*, bool&)) {
  auto* pasek = new TMStatusButtonBar(okno);
  pasek->SetName(nazwa);
  pasek->SetParent(rodzic);
  pasek->SetAlign(alBottom);
  pasek->OnButtonClick = [okno, klik](TMStatusButtonBar* s, TMStatusButton* b, bool& h) { (okno->*klik)(s, b, h); };
  return pasek;
}
