/*
 * Climbs from a control through its parents, itself included, to its tab sheet, and picks a
 * sheet's first focusable control.
 */
#include "framework/Utrvstrn.h"

TTabSheet* StronaKontrolki(TControl* kontrolka) {
  for (TControl* c = kontrolka; c; c = c->GetParent())
    if (auto* t = dynamic_cast<TTabSheet*>(c)) return t;
  return nullptr;
}

TWinControl* PierwszaKontrolkaStrony(TTabSheet* strona) {
  for (TWinControl* k : strona->TabOrderList())
    if (k->GetVisible() && k->GetEnabled() && k->GetTabStop()) return k;
  return nullptr;
}
