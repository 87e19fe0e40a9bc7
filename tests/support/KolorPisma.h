#pragma once
// The text colour a grid's colour event gives one of its cells.
#include "controls/Ucstgrid.h"
#include "vcl/ui/Graphics.h"

namespace trvtest {

// The cell c, r as drawn normally or highlighted; the colours start as the window's.
inline TColor KolorPisma(TMCustomGrid* grid, int c, int r, bool podswietlona) {
  TColor tlo = clWindow, pismo = clWindowText;
  grid->DoGetColors(c, r, tlo, pismo, podswietlona);
  return pismo;
}

}  // namespace trvtest
