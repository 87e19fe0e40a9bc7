#pragma once
// NowaKontrolka: the first steps of building a window's control by hand.
#include "vcl/ui/Controls.h"

// A control of type T owned by wlasciciel, named nazwa, inside rodzic.
template <class T>
T* NowaKontrolka(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa) {
  auto* k = new T(wlasciciel);
  k->SetName(nazwa);
  k->SetParent(rodzic);
  return k;
}
