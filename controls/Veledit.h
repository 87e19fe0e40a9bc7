/*
 * Turns the general grid into a field-sized control by overriding its sizing and its per-cell
 * callbacks. The base class holds what does not depend on where the value lives; its two
 * descendants override the same set of callbacks with different sources. Callbacks fill arguments
 * passed by reference, so what a method leaves alone keeps the caller's value. The four-argument
 * GetEditStyle is the central one, since the border and the edit permission both follow from it.
 */
#pragma once
// Single-field editors: grids of one cell whose in-place editor stays open
// while the field has the focus. TMEditor keeps its value as its own text;
// TMDataEditor shows and edits one field of a data set.
#include "controls/Mdatalnk.h"
#include "controls/Mgridwin.h"
#include "controls/Ucstgrid.h"
#include "qx7data/Mdataset.h"
#include "vcl/core/Props.h"

#include <memory>

// Keeps no data of its own: size, mode and row height all live in the grid. Descendants supply the
// cell's content and should call ApplyStyleRules at the end of their GetEditStyle.
class TMCustomEditor : public TMCustomGrid {
public:
  explicit TMCustomEditor(TComponent* Owner);

  // Another name for the grid's auto row height flag, so changing either changes both.
  bool GetMAutoSize() const { return GetAutoRowHeight(); }
  void SetMAutoSize(bool Value);
  // Always one column and one row.
  void SetCols(int Value) override;
  void SetRows(int Value) override;
  // Also refits the single column to the client width, so resizing has to go through here for the
  // cell to fill the control.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // Repaints the cell and refreshes an open editor.
  void ResetView();

  bool DrawBorder() override;
  void DoGetCellStatus(int ACol, int ARow, bool& Highlighted, bool& Focused, bool& RowFrame) override;

protected:
  // The overrides in both editors test this, directly or through CellField, before using any
  // value. For other coordinates most of them return without touching their arguments.
  static bool IsCell(int ACol, int ARow) { return ACol == 0 && ARow == 0; }
  // The last rules of every edit style answer.
  void ApplyStyleRules(TMEditStyle& EditStyle, bool& AllowEdit, bool ReadOnly) const;
};

// The second base lets code that works with a grid through TMGridWindowLink drive this editor too;
// the overrides below give it fixed answers that suit a single cell.
class TMEditor : public TMCustomEditor, public TMGridWindowLink {
public:
  explicit TMEditor(TComponent* Owner);
  ~TMEditor() override;

  // ---- TMGridWindowLink: one cell, whose value is the editor's own text.
  bool GridHasNoRows() const override { return false; }
  // The only row is both the first and the last, so both questions get true.
  bool GridOnFirstRow() const override { return true; }
  bool GridOnLastRow() const override { return true; }
  // The cast is needed because this override is const while the grid's getter is called on a
  // non-const object.
  bool GridInExtendedEdition() const override { return const_cast<TMEditor*>(this)->GetExtendedEdition(); }
  bool GridEditingInNormalMode() const override { return false; }
  void HideEditorNoMove() override { TMCustomGrid::HideEditorNoMove(); }
  bool IsSingleFieldEditor() const override { return true; }
  bool GetEditorReadOnly() const override { return GetReadOnly(); }
  // Goes straight to SetText, so the text is stored without raising OnAcceptText.
  void SetEditorText(const AnsiString& Text) override { SetText(Text); }

  TMAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TMAlignment Value) { if (SetChanged(alignment_, Value)) ResetView(); }
  int GetEditLimit() const { return editLimit_; }
  // Only stores the number; it takes effect when DoGetEditLimit is next called. The mask,
  // AllowEdit and drop-down row setters work the same way.
  void SetEditLimit(int Value) { editLimit_ = Value; }
  const AnsiString& GetEditMask() const { return editMask_; }
  void SetEditMask(const AnsiString& Value) { editMask_ = Value; }
  // The property as stored. The four-argument overload gives the effective style, after the event
  // handler and the style rules.
  TMEditStyle GetEditStyle() const { return editStyle_; }
  void SetEditStyle(TMEditStyle Value);
  bool GetAllowEdit() const { return allowEdit_; }
  void SetAllowEdit(bool Value) { allowEdit_ = Value; }
  int GetDropDownRows() const { return dropDownRows_; }
  void SetDropDownRows(int Value) { dropDownRows_ = Value; }
  std::string GetText() const override { return text_; }
  void SetText(const AnsiString& Value) override;
  // The editor keeps ownership. Changes made through this pointer show up the next time
  // DoGetDropList runs.
  TStringList* GetDropList() const { return dropList_.get(); }
  void SetDropList(const TStringList* Value);

  void GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) override;
  void GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) override;
  void DoGetText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditMask(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetAlignment(int ACol, int ARow, TMAlignment& Al) override;
  void DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) override;

protected:
  void DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask, int& Pic,
                   int& Mask, bool Highlighted) override;
  void DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) override;
  void DoEditButtonClick(int ACol, int ARow, bool& Down) override;
  void DoAcceptDateTime(int ACol, int ARow, TDateTime Value) override;
  void DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) override;
  void DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) override;
  void DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) override;
  void DoGetEditLimit(int ACol, int ARow, int& Limit) override;

private:
  TMAlignment alignment_ = maLeftTop;
  int editLimit_ = 0;
  AnsiString editMask_;
  TMEditStyle editStyle_ = mesEdit;
  bool allowEdit_ = true;
  // A starting value for the drop-down; OnGetDropList can change it for a single call.
  int dropDownRows_ = 7;
  AnsiString text_;
  // Created in the constructor and kept for the editor's lifetime, so the methods use it without a
  // null check.
  std::unique_ptr<TStringList> dropList_;
};

// Holds a field name and a link, not a value: texts, styles and lists are fetched from the field
// on demand, and accepted input goes to the field unless a handler takes it.
class TMDataEditor : public TMCustomEditor {
public:
  explicit TMDataEditor(TComponent* Owner);
  ~TMDataEditor() override;

  TMCustomDataSet* GetDataSet() const { return dataLink_.GetDataSet(); }
  void SetDataSet(TMCustomDataSet* Value) { dataLink_.SetDataSet(Value); }
  const AnsiString& GetFieldName() const { return fieldName_; }
  // Trimmed and validated; the old name stays when validation raises.
  void SetFieldName(const AnsiString& Value);
  // Null without a data set or when it has no field of that name. A result does not mean there is
  // a record to show.
  TMField* GetField() const;
  // Called by the link's callback; the sender and the parameter are not used.
  void DataInterfaceNotify(TMDataInterface* Sender, TMDataInterfaceAction Action, int Param);

  void GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) override;
  void GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) override;
  void DoGetText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditMask(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetAlignment(int ACol, int ARow, TMAlignment& Al) override;
  void DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) override;

protected:
  void DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask, int& Pic,
                   int& Mask, bool Highlighted) override;
  void DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) override;
  void DoEditButtonClick(int ACol, int ARow, bool& Down) override;
  void DoAcceptDateTime(int ACol, int ARow, TDateTime Value) override;
  void DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) override;
  void DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) override;
  void DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) override;
  void DoGetEditLimit(int ACol, int ARow, int& Limit) override;

private:
  // The data set when it exists, is active and has a current record.
  TMCustomDataSet* ShowingDataSet() const;
  // The field of the cell 0, 0 with a record to show, or null.
  TMField* CellField(int ACol, int ARow) const;

  AnsiString fieldName_;
  // Declared after fieldName_, so it is destroyed first, and the name still exists should the
  // callback run during that step.
  TMControlDataLink dataLink_;
};
