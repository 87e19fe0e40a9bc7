#pragma once
// UsunElementyListy: empties a TList that owns its items of type T, each
// deleted, from the last to the first.
#include "vcl/core/Classes.h"

template <class T>
void UsunElementyListy(TList* lista) {
  if (!lista) return;
  for (int i = lista->GetCount() - 1; i >= 0; --i) {
    auto* e = static_cast<T*>(lista->Get(i));
    lista->Delete(i);
    delete e;
  }
}
