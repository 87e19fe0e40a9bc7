#pragma once
// The texts a grid shows in one column, row by row, as its OnGetText gives them.
#include "controls/Ucstgrid.h"

#include <string>
#include <vector>

namespace trvtest {

inline std::vector<std::string> TekstyKolumny(TMCustomGrid* grid, int kolumna = 0) {
  std::vector<std::string> w;
  for (int r = 0; r < grid->GetRows(); ++r) {
    AnsiString t;
    grid->OnGetText(grid, kolumna, r, t);
    w.push_back(t);
  }
  return w;
}

}  // namespace trvtest
