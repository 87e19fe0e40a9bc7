#include "controls/Velgrid.h"

TMTextGrid::TMTextGrid(TComponent* Owner) : TMCustomGrid(Owner) {}

// The link asks without changing the grid; the grid's own questions are not const.
bool TMTextGrid::GridHasNoRows() const { return GetRows() <= 0; }

bool TMTextGrid::GridOnFirstRow() const {
  return GetRows() > 0 && const_cast<TMTextGrid*>(this)->GetSelRow() <= 0;
}

bool TMTextGrid::GridOnLastRow() const {
  return GetRows() > 0 && const_cast<TMTextGrid*>(this)->GetSelRow() >= GetRows() - 1;
}

bool TMTextGrid::GridInExtendedEdition() const { return const_cast<TMTextGrid*>(this)->GetExtendedEdition(); }

bool TMTextGrid::GridEditingInNormalMode() const { return GetMode() == mgmNormal && GetEditorMode(); }
