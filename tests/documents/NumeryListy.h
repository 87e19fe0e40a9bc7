#pragma once
// The document numbers a list shows, as one text a test compares at a glance.
#include <string>

namespace trvtest {

// The numbers of the listed rows of l, in the list's order, joined by "|".
template <class TLista>
std::string Numery(TLista* l) {
  std::string s;
  for (int i = 0; i < l->GetIlosc(); ++i) {
    l->UstawIndeks(i);
    s += (i ? "|" : "") + std::string(l->GetNrDok());
  }
  return s;
}

}  // namespace trvtest
