#pragma once
// Named configuration sets: the parameter TMCfgParam, its collection
// TMCfgParams and the set TMConfig. Each parameter keeps its value as text and
// offers typed access through built-in conversions or the owner's handlers.
#include "controls/Mctltype.h"
#include "controls/Mgridrow.h"
#include "controls/Mnameitm.h"
#include "controls/Ucstgrid.h"
#include "qx7data/Mcfgset.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/OwnedItems.h"
#include "vcl/core/Props.h"

#include <functional>
#include <memory>
#include <vector>

class TMConfig;
class TMCfgParam;
class TMCfgParams;

// What a set needs of a configuration grid attached to it; the configuration
// grid implements it and adds and removes itself (AttachGrid, DetachGrid).
class TMCfgGridLink {
public:
  virtual ~TMCfgGridLink() = default;
  // Repaints the row of one parameter (its visible index).
  virtual void CfgInvalidateRow(int ARow) = 0;
  // Re-counts the rows after a change of the set's structure.
  virtual void AdjustToConfig() = 0;
  virtual TMGridMode CfgGetMode() const = 0;
  virtual void CfgSetMode(TMGridMode Mode) = 0;
  // Binds the grid to a set (null detaches it).
  virtual void SetConfig(TMConfig* Config) = 0;
};

using TMCfgGetTextEvent = std::function<void(TMCfgParam* Sender, AnsiString& Text, bool DisplayText)>;
using TMCfgSetTextEvent = std::function<void(TMCfgParam* Sender, const AnsiString& Text, int DropPos)>;
using TMCfgNotifyEvent = std::function<void(TMCfgParam* Sender)>;
using TMCfgSetDateTimeEvent = std::function<void(TMCfgParam* Sender, TDateTime DT)>;
using TMCfgPrepareCalendarEvent = std::function<void(TMCfgParam* Sender, TMCalendarData& CalData)>;
using TMCfgGetBoldDaysEvent =
    std::function<void(TMCfgParam* Sender, int Year, int Month, TVelSetOfIntegers* BoldDays)>;
using TMCfgBtnClickEvent = std::function<void(TMCfgParam* Sender, bool& Down)>;
using TMCfgGetCheckStateEvent = std::function<void(TMCfgParam* Sender, bool& AChecked, bool& AEnabled)>;
using TMCfgEncodeEvent =
    std::function<void(TMCfgParam* Sender, TMFieldType DataType, const AnsiString& AString, int AInteger,
                       double AFloat, long double AExtended, TDateTime ADateTime)>;
using TMCfgDecodeEvent =
    std::function<void(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString, int& AInteger,
                       double& AFloat, long double& AExtended, TDateTime& ADateTime)>;
using TMCfgDeleteDataEvent = std::function<void(TMConfig* Sender, void* Data)>;

class TMCfgParam : public TMNamedItem {
public:
  explicit TMCfgParam(TCollection* Collection);
  ~TMCfgParam() override;

  // The collection the parameter belongs to, and that collection's set (or null).
  TCollection* GetCfgParams() const { return GetCollection(); }
  TMConfig* GetConfig() const;

  // The trimmed name; raises 521 or 522 with the name as text.
  static AnsiString ValidateName(const AnsiString& AName);

  void SetName(const AnsiString& Value);
  const AnsiString& GetValue() const { return value_; }
  void SetValue(const AnsiString& Value) { if (SetChanged(value_, Value)) Changed(false); }
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& Value);
  TMAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TMAlignment Value) { if (SetChanged(alignment_, Value)) Changed(false); }
  bool GetVisible() const { return visible_; }
  void SetVisible(bool Value) { if (SetChanged(visible_, Value)) Changed(true); }
  int GetEditLimit() const { return editLimit_; }
  void SetEditLimit(int Value);
  const AnsiString& GetEditMask() const { return editMask_; }
  void SetEditMask(const AnsiString& Value);
  TMEditStyle GetEditStyle() const { return editStyle_; }
  void SetEditStyle(TMEditStyle Value);
  bool GetAllowEdit() const { return allowEdit_; }
  void SetAllowEdit(bool Value);
  TStringList* GetDropList() const { return dropList_.get(); }
  // Copies the lines of Value (when not null).
  void SetDropList(const TStringList* Value);
  int GetDropDownRows() const { return dropDownRows_; }
  void SetDropDownRows(int Value);

  // The parameter's row among the visible ones of its collection; -1 when hidden.
  int GetVisibleIndex() const;

  // The built-in conversions; handlers may fall back to them.
  void DefaultEncode(TMFieldType DataType, const AnsiString& AString, int AInteger, double AFloat,
                     long double AExtended, TDateTime ADateTime);
  void DefaultDecode(TMFieldType DataType, AnsiString& AString, int& AInteger, double& AFloat,
                     long double& AExtended, TDateTime& ADateTime);

  // Typed access: OnDecode/OnEncode when assigned, else the built-in conversion.
  AnsiString GetAsString();
  void SetAsString(const AnsiString& Value);
  int GetAsInteger();
  void SetAsInteger(int Value);
  double GetAsFloat();
  void SetAsFloat(double Value);
  long double GetAsExtended();
  void SetAsExtended(long double Value);
  TDateTime GetAsDateTime();
  void SetAsDateTime(TDateTime Value);

  // Editing hooks of the value cell of a configuration grid.
  AnsiString GetEditText();
  void SetEditText(const AnsiString& Text);
  AnsiString GetDisplayText();
  void GetDropList(TStrings* Strings, int& DropDownRows);
  void SetFromDropList(const AnsiString& Text, int DropPos);
  void SetFromDateTimeEditor(TDateTime DT);
  void PrepareCalendar(TMCalendarData& CalData);
  void GetBoldDays(int Year, int Month, TVelSetOfIntegers* BoldDays);
  void RiseBtnClickEvent(bool& Down);
  void GetCheckState(bool& Checked, bool& Enabled);

  void Assign(const TPersistent* Source) override;
  std::string GetNamePath() const;

  // Free for the owner: Data goes to the set's OnDeleteData when the parameter
  // is destroyed; Tag is written with no notification.
  void* Data = nullptr;
  int Tag = 0;

  TMCfgGetTextEvent OnGetText;
  TMCfgSetTextEvent OnSetText;
  TMCfgNotifyEvent OnPrepareDropList;
  TMCfgSetDateTimeEvent OnSetDateTime;
  TMCfgPrepareCalendarEvent OnPrepareCalendar;
  TMCfgGetBoldDaysEvent OnGetBoldDays;
  TMCfgBtnClickEvent OnBtnClick;
  TMCfgGetCheckStateEvent OnGetCheckState;
  TMCfgEncodeEvent OnEncode;
  TMCfgDecodeEvent OnDecode;

private:
  struct TypedValues {
    AnsiString s;
    int i = 0;
    double f = 0;
    long double x = 0;
    TDateTime dt = 0;
  };
  // One conversion step under the re-entry guard.
  void Decode(TMFieldType DataType, TypedValues& v);
  void Encode(TMFieldType DataType, const TypedValues& v);
  // One typed value through Decode or Encode.
  template <class T>
  T GetTyped(TMFieldType DataType, T TypedValues::*field);
  template <class T>
  void SetTyped(TMFieldType DataType, T TypedValues::*field, const T& Value);

  AnsiString value_;
  AnsiString title_;
  bool visible_ = true;
  TMAlignment alignment_ = maLeftTop;
  int editLimit_ = 0;
  AnsiString editMask_;
  TMEditStyle editStyle_ = mesEdit;
  bool allowEdit_ = true;
  std::unique_ptr<TStringList> dropList_;
  int dropDownRows_ = 7;
};

class TMCfgParams : public TOwnedItems<TMCfgParam, TMConfig> {
public:
  using TOwnedItems::TOwnedItems;
  ~TMCfgParams() override;

  TMConfig* GetConfig() const { return owner_; }
  // Raise 525 with the index for an index outside 0..Count-1.
  TMCfgParam* GetParams(int Index) const;
  void SetParams(int Index, const TMCfgParam* Value);
  // The first parameter with that name, or null.
  TMCfgParam* Find(const AnsiString& Name) const;
  // Find; raises 526 with the name when there is none.
  TMCfgParam* ByName(const AnsiString& Name) const;
  // A new parameter with the defaults.
  TMCfgParam* Add();
  int GetVisibleCount() const;


protected:
  void Update(TCollectionItem* Item) override;
};

// The database layer loads and saves a set through TTRVZbiorParametrow.
class TMConfig : public TComponent, public TTRVZbiorParametrow {
public:
  explicit TMConfig(TComponent* Owner = nullptr);
  ~TMConfig() override;

  TMCfgParams* GetParams() const { return params_.get(); }
  // Copies Value's parameters into the set's own (when not null).
  void SetParams(const TMCfgParams* Value);
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool Value);

  // The guarded read of a setting: null when the set has no such parameter.
  TMCfgParam* FindParam(const AnsiString& Name) const;
  // Raises 526 when the set has no such parameter.
  TMCfgParam* ParamByName(const AnsiString& Name) const;

  // Tells the attached grids: P repaints its row, null re-counts the rows.
  void ParamChanged(TMCfgParam* P);

  int GetGridCount() const { return static_cast<int>(grids_.size()); }
  TMCfgGridLink* GetGrids(int Index) const { return grids_.at(Index); }
  // The grids add and remove themselves (every occurrence is removed).
  void AttachGrid(TMCfgGridLink* Grid);
  void DetachGrid(TMCfgGridLink* Grid);

  // Loading: the named parameter (added when missing) takes the stored value,
  // and Tag the head office's marker (1 imposed, 0 not).
  void DodajParametr(const std::string& nazwa, const std::string& wartosc, int tag) override;
  // Saving: only names and values travel (and Tag for the marker).
  int IloscParametrow() const override { return params_->GetCount(); }
  void PodajParametr(int i, std::string& nazwa, std::string& wartosc, int& tag) const override;

  TMCfgDeleteDataEvent OnDeleteData;

private:
  bool readOnly_ = false;
  std::vector<TMCfgGridLink*> grids_;
  std::unique_ptr<TMCfgParams> params_;
};

// The configuration grid: one row per visible parameter of its set, the
// title in TitleColumn and the value, edited in place, in ValueColumn.
// A grid of the windows' protocol too (TMGridWindowLink): its rows are the
// parameters, its editor is committed and left as in the other grids.
class TMCfgGrid : public TMCustomGrid, public TMCfgGridLink, public TMRowGridLink<TMCfgGrid> {
public:
  explicit TMCfgGrid(TComponent* Owner);
  ~TMCfgGrid() override;

  void HideEditorNoMove() override { TMCustomGrid::HideEditorNoMove(); }

  TMConfig* GetConfig() const { return config_; }
  int GetTitleColumn() const { return titleColumn_; }
  void SetTitleColumn(int Value);
  int GetValueColumn() const { return valueColumn_; }
  void SetValueColumn(int Value);
  bool GetHeaderAlignment() const { return headerAlignment_; }
  void SetHeaderAlignment(bool Value) { if (SetChanged(headerAlignment_, Value)) InvalidateColEx(valueColumn_); }

  // The Row-th visible parameter, or null.
  TMCfgParam* RowToParam(int Row) const;

  // The row count always follows the set: the value is ignored.
  void SetRows(int Value) override;

  // ---- TMCfgGridLink
  void CfgInvalidateRow(int ARow) override { InvalidateRowEx(ARow); }
  void AdjustToConfig() override;
  TMGridMode CfgGetMode() const override { return GetMode(); }
  void CfgSetMode(TMGridMode Mode) override { SetMode(Mode); }
  void SetConfig(TMConfig* Value) override;

  void GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) override;
  void GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) override;
  void DoGetText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditText(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetEditMask(int ACol, int ARow, AnsiString& Txt) override;
  void DoGetAlignment(int ACol, int ARow, TMAlignment& Al) override;
  void DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) override;
  void DoChangeFont(int ACol, int ARow, TFont* AFont) override;
  int GetEditedLine(int ACol, int ARow) override;

protected:
  int GetFirstColTab(int ARow) override;
  void DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask, int& Pic,
                   int& Mask, bool Highlighted) override;
  void DoNavigation(TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow, bool& EdMode) override;
  void DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) override;
  void DoEditButtonClick(int ACol, int ARow, bool& Down) override;
  void DoAcceptDateTime(int ACol, int ARow, TDateTime Value) override;
  void DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) override;
  void DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) override;
  void DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) override;
  void DoGetEditLimit(int ACol, int ARow, int& Limit) override;

private:
  bool AnyReadOnly() const;
  int VisibleCount() const;
  // Puts the title or the value (column) at Value unless either is there.
  void MoveColumn(int& column, int Value);
  // The title or the value text of a row's parameter; false when the row has none.
  bool ParamText(int ACol, int ARow, bool ForEdit, AnsiString& Txt);
  // A row's input goes to the grid's Handler when set, else to the value column's parameter.
  template <class Event, class ParamMethod, class... Args>
  void AcceptInput(int ACol, int ARow, const Event& Handler, ParamMethod ToParam, Args&&... args);

  int titleColumn_ = 0;
  int valueColumn_ = 1;
  bool headerAlignment_ = false;
  TMConfig* config_ = nullptr;
};
