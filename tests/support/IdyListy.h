#pragma once
// The ids of a list's rows in the list's order (the list's position moves to its last row).
#include "framework/Dtrvlist.h"

#include <vector>

namespace trvtest {

inline std::vector<int> IdyListy(TDmTRVListaElementow* lista) {
  std::vector<int> idy;
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    idy.push_back(lista->GetId());
  }
  return idy;
}

}  // namespace trvtest
