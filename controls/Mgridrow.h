#pragma once
// TMRowGridLink: the window link of a grid of many rows (the text and the data
// grid), answered from the grid's own state: the edges are the first and the
// last row, the extended edition and normal-mode editing are the in-place
// editor's; it is no single-field editor. Grid is the grid class deriving
// from it beside TMCustomGrid; it declares HideEditorNoMove itself, the name
// being TMCustomGrid's too.
#include "controls/Mgridwin.h"
#include "controls/Ucstgrid.h"

template <class Grid>
class TMRowGridLink : public TMGridWindowLink {
public:
  bool GridHasNoRows() const override { return grid().GetRows() <= 0; }
  bool GridOnFirstRow() const override { return grid().GetRows() > 0 && grid().GetSelRow() <= 0; }
  bool GridOnLastRow() const override {
    return grid().GetRows() > 0 && grid().GetSelRow() >= grid().GetRows() - 1;
  }
  bool GridInExtendedEdition() const override { return grid().GetExtendedEdition(); }
  bool GridEditingInNormalMode() const override { return grid().GetMode() == mgmNormal && grid().GetEditorMode(); }
  bool IsSingleFieldEditor() const override { return false; }
  bool GetEditorReadOnly() const override { return grid().GetReadOnly(); }
  void SetEditorText(const AnsiString&) override {}

private:
  // The link's questions do not change the grid; the grid's own questions are not const.
  TMCustomGrid& grid() const { return const_cast<Grid&>(static_cast<const Grid&>(*this)); }
};
