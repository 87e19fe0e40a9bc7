#pragma once
// The rules every grid applies last to a cell's edit style and check state,
// whoever answered them.
#include "controls/Mctltype.h"
#include "controls/Ucstgrid.h"

// A check box, right or left of the cell.
bool MIsCheckStyle(TMEditStyle Style);

// A static cell is never edited; a check box is not edited in a static grid;
// any other style turns static in a static grid and a plain edit that is not
// edited when the grid or its data is read-only.
void MApplyEditStyleRules(TMEditStyle& EditStyle, bool& AllowEdit, bool StaticMode, bool ReadOnly);

// The end of a check state answer once Checked and Enabled are answered: a
// locked grid disables the box, Grayed follows Enabled, then the grid's
// OnGetCheckStateEx may change all three (a locked grid disables it still).
template <class Locked>
void MFinishCheckState(TMCustomGrid* Grid, int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed,
                       Locked IsLocked) {
  if (IsLocked()) Enabled = false;
  Grayed = !Enabled;
  if (Grid->OnGetCheckStateEx) {
    Grid->OnGetCheckStateEx(Grid, ACol, ARow, Checked, Enabled, Grayed);
    if (IsLocked()) Enabled = false;
  }
}
