#pragma once
// TMTextGrid: the custom grid whose owner sets the row count and answers
// every cell through the events. It is the grid the windows find through
// TMGridWindowLink.
#include "controls/Mgridwin.h"
#include "controls/Ucstgrid.h"

class TMTextGrid : public TMCustomGrid, public TMGridWindowLink {
public:
  explicit TMTextGrid(TComponent* Owner);

  // ---- TMGridWindowLink
  bool GridHasNoRows() const override;
  bool GridOnFirstRow() const override;
  bool GridOnLastRow() const override;
  bool GridInExtendedEdition() const override;
  bool GridEditingInNormalMode() const override;
  void HideEditorNoMove() override { TMCustomGrid::HideEditorNoMove(); }
  bool IsSingleFieldEditor() const override { return false; }
  bool GetEditorReadOnly() const override { return GetReadOnly(); }
  void SetEditorText(const AnsiString&) override {}
};
