#pragma once
// TMGridWindowLink: what a window of the framework asks of the grids of the
// library (the custom grid, the text and data grids and the single-field
// editor) while it moves values between its controls and its data and turns
// the command bar's PrevCtrl, NextCtrl, Enter and Ctrl+Enter into moves. A
// grid control implements it beside its control class; the window finds it
// by a cast of the control.
#include "vcl/core/SysUtils.h"

class TMGridWindowLink {
public:
  virtual ~TMGridWindowLink() = default;

  // Rows of the grid the focus may leave by: none at all, the selected row
  // is the first, the selected row is the last.
  virtual bool GridHasNoRows() const = 0;
  virtual bool GridOnFirstRow() const = 0;
  virtual bool GridOnLastRow() const = 0;
  // The in-place editor's list or calendar is open.
  virtual bool GridInExtendedEdition() const = 0;
  // A text or data grid in mode mgmNormal whose in-place editor is open;
  // false for every other grid.
  virtual bool GridEditingInNormalMode() const = 0;
  // Closes the in-place editor where it is, committing the edited text
  // through the grid's accept event.
  virtual void HideEditorNoMove() = 0;

  // A single-field editor (TMEditor) and its value.
  virtual bool IsSingleFieldEditor() const = 0;
  virtual bool GetEditorReadOnly() const = 0;
  virtual void SetEditorText(const AnsiString& Text) = 0;
};
