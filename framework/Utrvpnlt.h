#pragma once
// A sunken panel that shows a text left-aligned (a value beside its label),
// placed at its bounds.
#include "vcl/ui/ExtCtrls.h"

inline TPanel* NowyPanelTekstu(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int x, int y,
                               int szerokosc, int wysokosc = 21) {
  auto* p = new TPanel(wlasciciel);
  p->SetName(nazwa);
  p->SetParent(rodzic);
  p->SetBounds(x, y, szerokosc, wysokosc);
  p->SetBevelOuter(bvLowered);
  p->SetAlignment(taLeftJustify);
  p->SetCaption("");
  return p;
}
