/*
 * Keeps named configuration parameters as text, converts them to and from typed values, and shows
 * the visible ones as rows of a grid. Typed access runs through Decode and Encode, which prefer
 * the parameter's own handler to the default conversion. A change travels from the parameter
 * through its collection's Update to TMConfig::ParamChanged, which tells the attached grids to
 * repaint a row or recount their rows. In the other direction the grid finds the parameter behind
 * a row with RowToParam and hands it the user's input. Config and grid point at each other without
 * owning, so each destructor undoes the link.
 */
#include "controls/Cfgparam.h"

#include "controls/Mctlname.h"
#include "controls/Mctrlerr.h"
#include "controls/Mnamcoll.h"
#include "controls/Mstyrule.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Props.h"

#include <algorithm>

namespace {
constexpr TMNameErrors paramNameErrors{521, 522};
constexpr int errNameUsed = 523;
constexpr int errNotAdded = 524;
constexpr int errIndex = 525;
constexpr int errNotFound = 526;
// Date format of configuration values.
constexpr int cfgDateFormat = 13;
}  // namespace

// ---------------------------------------------------------------- TMCfgParam

TMCfgParam::TMCfgParam(TCollection* Collection)
    : TMNamedItem(nullptr), dropList_(std::make_unique<TStringList>()) {
  // Joins the collection only once fully built, so its notices see a whole parameter.
  SetCollection(Collection);
  // True reports the collection as a whole, so Update receives null and the grids recount their
  // rows instead of repainting one.
  Changed(true);
}

// The parameter does not release Data itself but hands it to the config's OnDeleteData. This needs
// the collection link, which is still in place while this body runs.
TMCfgParam::~TMCfgParam() {
  if (Data) {
    TMConfig* config = GetConfig();
    if (config && config->OnDeleteData) config->OnDeleteData(config, Data);
  }
}

TMConfig* TMCfgParam::GetConfig() const {
  auto* params = dynamic_cast<TMCfgParams*>(GetCollection());
  return params ? params->GetConfig() : nullptr;
}

AnsiString TMCfgParam::ValidateName(const AnsiString& AName) { return MValidateName(AName, paramNameErrors); }

void TMCfgParam::SetName(const AnsiString& Value) {
  AnsiString v;
  if (!MNewName(this, Value, errNameUsed, v)) return;
  // A title that only repeated the name follows it.
  if (MCaptionFollowsName(title_, name_)) title_ = v;
  // The name changes only after the title test above, which has to compare the title with the old
  // name.
  name_ = v;
  Changed(false);
}

void TMCfgParam::SetTitle(const AnsiString& Value) {
  if (!SetChanged(title_, Value)) return;
  MNameAfterCaption(*this, Value);
  Changed(false);
}

// A negative limit is stored as 0.
void TMCfgParam::SetEditLimit(int Value) {
  editLimit_ = std::max(Value, 0);
  Changed(false);
}

void TMCfgParam::SetEditMask(const AnsiString& Value) {
  editMask_ = Value;
  Changed(false);
}

void TMCfgParam::SetEditStyle(TMEditStyle Value) {
  editStyle_ = Value;
  Changed(false);
}

void TMCfgParam::SetAllowEdit(bool Value) {
  allowEdit_ = Value;
  Changed(false);
}

// The strings are copied, so the caller keeps its own list. Null leaves the present list as it is,
// though a change is still reported.
void TMCfgParam::SetDropList(const TStringList* Value) {
  if (Value) dropList_->Assign(Value);
  Changed(false);
}

void TMCfgParam::SetDropDownRows(int Value) {
  dropDownRows_ = std::max(Value, 1);
  Changed(false);
}

// Counts the visible parameters in front of this one, which makes it the inverse of
// TMCfgGrid::RowToParam. If the second of three parameters is hidden, the three get 0, -1 and 1. A
// parameter outside a collection gets -1 as well.
int TMCfgParam::GetVisibleIndex() const {
  TCollection* c = GetCollection();
  if (!visible_ || !c) return -1;
  int n = 0;
  for (int i = 0; i < c->GetCount(); ++i) {
    TCollectionItem* item = c->GetItem(i);
    if (item == this) return n;
    auto* p = dynamic_cast<TMCfgParam*>(item);
    if (p && p->visible_) ++n;
  }
  return -1;
}

// ---------------------------------------------------------------- conversions

namespace {
// The text of one typed value; a value that does not convert throws.
AnsiString EncodedText(TMFieldType DataType, const AnsiString& AString, int AInteger, double AFloat,
                       long double AExtended, TDateTime ADateTime) {
  switch (DataType) {
    case mftInteger: return IntToStr(AInteger);
    case mftFloat: return TfTools(AFloat).ToString(0, 12);
    case mftExtended: return TxfTools(AExtended).ToString(0, 12);
    case mftDateTime: return TdtTools(ADateTime).ToString(cfgDateFormat);
    default: return AString;
  }
}

// Stores what read gives, or zero when the text does not convert.
template <class T, class Read>
void ReadOrZero(T& out, Read read) {
  try {
    out = read();
  } catch (const std::exception&) {
    out = 0;
  }
}
}  // namespace

// A value that cannot be turned into text is stored as empty text: the write does not fail, but
// the previous value is lost.
void TMCfgParam::DefaultEncode(TMFieldType DataType, const AnsiString& AString, int AInteger, double AFloat,
                               long double AExtended, TDateTime ADateTime) {
  AnsiString text;
  try {
    text = EncodedText(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  } catch (const std::exception&) {
    text.clear();
  }
  SetValue(text);
}

// Writes only the output that belongs to DataType and leaves the other four as the caller passed
// them. Text such as "12a" read as an integer gives 0 rather than an error.
void TMCfgParam::DefaultDecode(TMFieldType DataType, AnsiString& AString, int& AInteger, double& AFloat,
                               long double& AExtended, TDateTime& ADateTime) {
  switch (DataType) {
    case mftInteger:
      AInteger = StrToIntDef(value_, 0);
      break;
    case mftFloat:
      ReadOrZero(AFloat, [&] { return TfTools().FromString(Trim(value_), 12, true).Value(); });
      break;
    case mftExtended:
      ReadOrZero(AExtended, [&] { return TxfTools().FromString(Trim(value_), 12, true).Value(); });
      break;
    case mftDateTime:
      ReadOrZero(ADateTime, [&] { return TdtTools().FromString(value_, cfgDateFormat).Value(); });
      break;
    default:
      AString = value_;
      break;
  }
}

namespace {
// Calls the handler taken off its slot while it runs: typed access to the
// parameter from inside it uses the built-in conversion instead of recursing.
template <class Handler, class Call>
void CallUnguarded(Handler& slot, Call call) {
  Handler handler = std::move(slot);
  // A moved-from handler need not be empty, so the slot is cleared explicitly; the nested call's
  // test for a handler depends on it.
  slot = nullptr;
  try {
    call(handler);
  } catch (...) {
    // Put back on failure too, or one throwing conversion would leave the parameter without its
    // handler for good. Whatever the handler itself assigned to this slot while running is
    // overwritten.
    slot = std::move(handler);
    throw;
  }
  slot = std::move(handler);
}
}  // namespace

// A handler replaces the default conversion entirely and receives all five fields. GetTyped
// returns just the one that goes with DataType, so that is the field the handler must fill.
void TMCfgParam::Decode(TMFieldType DataType, TypedValues& v) {
  CallUnguarded(OnDecode, [&](const TMCfgDecodeEvent& handler) {
    if (handler)
      handler(this, DataType, v.s, v.i, v.f, v.x, v.dt);
    else
      DefaultDecode(DataType, v.s, v.i, v.f, v.x, v.dt);
  });
}

// With a handler set, nothing is stored unless the handler does it. It may call SetValue or a
// typed setter such as SetAsString, which reaches DefaultEncode because the slot is empty during
// the call.
void TMCfgParam::Encode(TMFieldType DataType, const TypedValues& v) {
  CallUnguarded(OnEncode, [&](const TMCfgEncodeEvent& handler) {
    if (handler)
      handler(this, DataType, v.s, v.i, v.f, v.x, v.dt);
    else
      DefaultEncode(DataType, v.s, v.i, v.f, v.x, v.dt);
  });
}

// DataType and the member pointer must name the same kind. Asking for mftInteger with the string
// field would return a field that the default conversion never wrote.
template <class T>
T TMCfgParam::GetTyped(TMFieldType DataType, T TypedValues::*field) {
  TypedValues v;
  Decode(DataType, v);
  return v.*field;
}

template <class T>
void TMCfgParam::SetTyped(TMFieldType DataType, T TypedValues::*field, const T& Value) {
  TypedValues v;
  v.*field = Value;
  Encode(DataType, v);
}

AnsiString TMCfgParam::GetAsString() { return GetTyped(mftString, &TypedValues::s); }
void TMCfgParam::SetAsString(const AnsiString& Value) { SetTyped(mftString, &TypedValues::s, Value); }
int TMCfgParam::GetAsInteger() { return GetTyped(mftInteger, &TypedValues::i); }
void TMCfgParam::SetAsInteger(int Value) { SetTyped(mftInteger, &TypedValues::i, Value); }
double TMCfgParam::GetAsFloat() { return GetTyped(mftFloat, &TypedValues::f); }
void TMCfgParam::SetAsFloat(double Value) { SetTyped(mftFloat, &TypedValues::f, Value); }
long double TMCfgParam::GetAsExtended() { return GetTyped(mftExtended, &TypedValues::x); }
void TMCfgParam::SetAsExtended(long double Value) { SetTyped(mftExtended, &TypedValues::x, Value); }
TDateTime TMCfgParam::GetAsDateTime() { return GetTyped(mftDateTime, &TypedValues::dt); }
void TMCfgParam::SetAsDateTime(TDateTime Value) { SetTyped(mftDateTime, &TypedValues::dt, Value); }

// ---------------------------------------------------------------- editing hooks

AnsiString TMCfgParam::GetEditText() {
  // The handler starts with empty text, not with the stored value, so one that leaves it alone
  // produces an empty cell. The last argument is false here and true in GetDisplayText, which lets
  // one handler serve both forms.
  if (!OnGetText) return GetAsString();
  AnsiString text;
  OnGetText(this, text, false);
  return text;
}

AnsiString TMCfgParam::GetDisplayText() {
  if (!OnGetText) return GetAsString();
  AnsiString text;
  OnGetText(this, text, true);
  return text;
}

// Passes -1 as the list position, since the text does not come from a row of the drop list.
void TMCfgParam::SetEditText(const AnsiString& Text) { SetFromDropList(Text, -1); }

void TMCfgParam::SetFromDropList(const AnsiString& Text, int DropPos) {
  if (OnSetText)
    OnSetText(this, Text, DropPos);
  else
    SetAsString(Text);
}

void TMCfgParam::GetDropList(TStrings* Strings, int& DropDownRows) {
  // Runs before the copy below, so a handler can still refill the parameter's list just before it
  // is shown. A null Strings only asks for the row count.
  if (OnPrepareDropList) OnPrepareDropList(this);
  if (Strings) Strings->SetText(dropList_->GetText());
  DropDownRows = dropDownRows_;
}

void TMCfgParam::SetFromDateTimeEditor(TDateTime DT) {
  if (OnSetDateTime)
    OnSetDateTime(this, DT);
  else
    SetAsDateTime(DT);
}

void TMCfgParam::PrepareCalendar(TMCalendarData& CalData) {
  if (OnPrepareCalendar) OnPrepareCalendar(this, CalData);
}

void TMCfgParam::GetBoldDays(int Year, int Month, TVelSetOfIntegers* BoldDays) {
  if (OnGetBoldDays) OnGetBoldDays(this, Year, Month, BoldDays);
}

void TMCfgParam::RiseBtnClickEvent(bool& Down) {
  // For check styles the new state is stored first, so OnBtnClick already reads the new value. If
  // the handler then changes Down, the stored value does not follow. Other styles store nothing
  // here.
  if (editStyle_ == mesRightCheck || editStyle_ == mesLeftCheck) SetAsInteger(Down ? 1 : 0);
  if (OnBtnClick) OnBtnClick(this, Down);
}

// A nonzero number counts as checked, so -1 does as well as 1. The handler runs last and can
// override both results.
void TMCfgParam::GetCheckState(bool& Checked, bool& Enabled) {
  Checked = GetAsInteger() != 0;
  Enabled = true;
  if (OnGetCheckState) OnGetCheckState(this, Checked, Enabled);
}

// ---------------------------------------------------------------- copy and names

void TMCfgParam::Assign(const TPersistent* Source) {
  const auto* src = MSameKind<TMCfgParam>(Source, "TMCfgParam");
  if (!src) return TCollectionItem::Assign(Source);
  // One update around all the assignments lets the collection report once instead of per property.
  // Handlers and Data are not copied; with a shared Data, two parameters would each hand the same
  // object to OnDeleteData.
  MInUpdate(GetCollection(), [&] {
    MTakeNameOrNone(*this, src->name_);
    value_ = src->value_;
    title_ = src->title_;
    alignment_ = src->alignment_;
    visible_ = src->visible_;
    Tag = src->Tag;
    editLimit_ = src->editLimit_;
    editMask_ = src->editMask_;
    editStyle_ = src->editStyle_;
    allowEdit_ = src->allowEdit_;
    dropDownRows_ = src->dropDownRows_;
    dropList_->Assign(src->dropList_.get());
  });
}

// A parameter Port of a config named Config1 gives "Config1.Params.Port", and an unnamed one at
// index 2 gives "Config1.Params[2]". Without a collection only the class name is left.
std::string TMCfgParam::GetNamePath() const {
  auto* params = dynamic_cast<TMCfgParams*>(GetCollection());
  std::string path;
  if (params && params->GetConfig()) path = params->GetConfig()->GetName() + ".Params";
  if (!GetCollection()) return ClassName();
  if (!name_.empty()) return path + "." + name_;
  return path + "[" + std::to_string(GetIndex()) + "]";
}

// ---------------------------------------------------------------- TMCfgParams

TMCfgParams::~TMCfgParams() {
  // The parameters go while the collection still knows its set (OnDeleteData).
  BeginUpdate();
  while (GetCount() > 0) delete GetItem(GetCount() - 1);
}

TMCfgParam* TMCfgParams::GetParams(int Index) const { return MItemAt<TMCfgParam>(*this, Index, errIndex); }

void TMCfgParams::SetParams(int Index, const TMCfgParam* Value) { GetParams(Index)->Assign(Value); }

TMCfgParam* TMCfgParams::Find(const AnsiString& Name) const { return MFindNamed<TMCfgParam>(*this, Name); }

TMCfgParam* TMCfgParams::ByName(const AnsiString& Name) const {
  return MNamedOrRaise<TMCfgParam>(*this, Name, errNotFound);
}

TMCfgParam* TMCfgParams::Add() { return MAddItem<TMCfgParam>(*this, errNotAdded); }

int TMCfgParams::GetVisibleCount() const {
  int n = 0;
  for (int i = 0; i < GetCount(); ++i) {
    auto* p = dynamic_cast<TMCfgParam*>(GetItem(i));
    if (p && p->GetVisible()) ++n;
  }
  return n;
}

// A null item means that the collection changed as a whole, and it is passed on as null so that
// the grids recount their rows.
void TMCfgParams::Update(TCollectionItem* Item) {
  if (!owner_) return;
  if (!Item) {
    owner_->ParamChanged(nullptr);
    return;
  }
  if (auto* p = dynamic_cast<TMCfgParam*>(Item)) owner_->ParamChanged(p);
}

// ---------------------------------------------------------------- TMConfig

TMConfig::TMConfig(TComponent* Owner) : TComponent(Owner), params_(std::make_unique<TMCfgParams>(this)) {}

TMConfig::~TMConfig() {
  // SetConfig(nullptr) makes the grid call DetachGrid, which shortens grids_ during the loop, so
  // the first entry is fetched anew on each pass instead of iterating.
  while (!grids_.empty()) {
    TMCfgGridLink* grid = grids_.front();
    grid->SetConfig(nullptr);
    DetachGrid(grid);  // in case the grid did not take itself off
  }
  // Each parameter's destruction still finds OnDeleteData in place.
  params_.reset();
}

void TMConfig::SetParams(const TMCfgParams* Value) {
  if (Value) params_->Assign(Value);
}

void TMConfig::SetReadOnly(bool Value) {
  readOnly_ = Value;
  // Switching each grid to static and back makes an open editor follow the flag.
  std::vector<TMCfgGridLink*> grids = grids_;
  // The loop runs over a copy, so a grid that attaches or detaches during the mode switch does not
  // invalidate the iteration.
  for (TMCfgGridLink* g : grids) {
    TMGridMode mode = g->CfgGetMode();
    g->CfgSetMode(mgmStatic);
    g->CfgSetMode(mode);
  }
}

TMCfgParam* TMConfig::FindParam(const AnsiString& Name) const { return params_->Find(Name); }

TMCfgParam* TMConfig::ParamByName(const AnsiString& Name) const { return params_->ByName(Name); }

void TMConfig::ParamChanged(TMCfgParam* P) {
  // A hidden parameter has no row to repaint. A change of visibility therefore has to arrive as
  // null, or the number of rows would stay wrong.
  if (P && !P->GetVisible()) return;
  std::vector<TMCfgGridLink*> grids = grids_;
  for (TMCfgGridLink* g : grids) {
    if (P)
      g->CfgInvalidateRow(P->GetVisibleIndex());
    else
      g->AdjustToConfig();
  }
}

void TMConfig::AttachGrid(TMCfgGridLink* Grid) {
  if (Grid) grids_.push_back(Grid);
}

// Removes each entry equal to Grid, so a grid attached twice leaves in one call and one that is
// not listed changes nothing.
void TMConfig::DetachGrid(TMCfgGridLink* Grid) { std::erase(grids_, Grid); }

// Works as add or replace: if the name is already present, only its value and tag are overwritten
// and no second parameter appears.
void TMConfig::DodajParametr(const std::string& nazwa, const std::string& wartosc, int tag) {
  TMCfgParam* p = FindParam(nazwa);
  if (!p) {
    p = params_->Add();
    try {
      p->SetName(nazwa);
    } catch (...) {
      // If the name is refused, the new parameter is deleted again; otherwise an unnamed one would
      // stay in the collection.
      delete p;
      throw;
    }
  }
  p->SetValue(wartosc);
  p->Tag = tag;
}

void TMConfig::PodajParametr(int i, std::string& nazwa, std::string& wartosc, int& tag) const {
  const TMCfgParam* p = params_->GetParams(i);
  nazwa = p->GetName();
  wartosc = p->GetValue();
  tag = p->Tag;
}

// ---------------------------------------------------------------- TMCfgGrid

TMCfgGrid::TMCfgGrid(TComponent* Owner) : TMCustomGrid(Owner) {
  SetMode(mgmPreferEdit);
  SetStyle(mgsRowSelect);
}

// Takes the grid off the config's list, which would otherwise keep a pointer to a destroyed grid
// and notify it on the next change.
TMCfgGrid::~TMCfgGrid() { SetConfig(nullptr); }

void TMCfgGrid::SetConfig(TMConfig* Value) {
  // Setting the same config again must stop here, because AttachGrid does not check for duplicates
  // and the grid would be notified twice.
  if (Value == config_) return;
  if (config_) config_->DetachGrid(this);
  config_ = Value;
  if (config_) config_->AttachGrid(this);
  AdjustToConfig();
}

// The reference is either titleColumn_ or valueColumn_, and a target already used by either is
// ignored, which keeps the two apart. With the title in 0 and the value in 1, swapping them takes
// a detour: title to 2, value to 0, title to 1.
void TMCfgGrid::MoveColumn(int& column, int Value) {
  if (Value == titleColumn_ || Value == valueColumn_) return;
  int old = column;
  column = Value;
  InvalidateColEx(old);
  InvalidateColEx(Value);
}

void TMCfgGrid::SetTitleColumn(int Value) { MoveColumn(titleColumn_, Value); }

void TMCfgGrid::SetValueColumn(int Value) { MoveColumn(valueColumn_, Value); }

int TMCfgGrid::VisibleCount() const { return config_ ? config_->GetParams()->GetVisibleCount() : 0; }

void TMCfgGrid::AdjustToConfig() {
  int n = VisibleCount();
  // With the count unchanged a repaint is enough, but it is still needed because texts or the
  // order may differ.
  if (n == GetRows())
    Invalidate();
  else
    SetRows(n);
}

// Hidden parameters take no row: with A, a hidden B and C, row 1 is C. The result is null without
// a config, for a negative row and past the last visible parameter, so callers test it before
// going on.
TMCfgParam* TMCfgGrid::RowToParam(int Row) const {
  if (!config_ || Row < 0) return nullptr;
  TMCfgParams* ps = config_->GetParams();
  int seen = 0;
  for (int i = 0; i < ps->GetCount(); ++i) {
    TMCfgParam* p = ps->GetParams(i);
    if (!p->GetVisible()) continue;
    if (seen == Row) return p;
    ++seen;
  }
  return nullptr;
}

// The requested number is ignored, because the row count is dictated by the visible parameters.
// While an update is open the count is left alone.
void TMCfgGrid::SetRows(int) {
  if (GetUpdateCount() > 0) return;
  TMCustomGrid::SetRows(VisibleCount());
}

bool TMCfgGrid::AnyReadOnly() const { return GetReadOnly() || (config_ && config_->GetReadOnly()); }

// False means only that the row has no parameter. For a column that is neither title nor value it
// returns true with Txt untouched, so the grid's handler can still supply text for extra columns.
bool TMCfgGrid::ParamText(int ACol, int ARow, bool ForEdit, AnsiString& Txt) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return false;
  if (ACol == titleColumn_)
    Txt = p->GetTitle();
  else if (ACol == valueColumn_)
    Txt = ForEdit ? p->GetEditText() : p->GetDisplayText();
  return true;
}

void TMCfgGrid::DoGetText(int ACol, int ARow, AnsiString& Txt) {
  if (!ParamText(ACol, ARow, false, Txt)) return;
  if (OnGetText) OnGetText(this, ACol, ARow, Txt);
}

void TMCfgGrid::DoGetEditText(int ACol, int ARow, AnsiString& Txt) {
  if (!ParamText(ACol, ARow, true, Txt)) return;
  // Without a handler for edit text, OnGetText is used, so the editor opens with the same
  // adjustments that the cell shows.
  if (OnGetEditText)
    OnGetEditText(this, ACol, ARow, Txt);
  else if (OnGetText)
    OnGetText(this, ACol, ARow, Txt);
}

// The parameter answers first, for the value column only, and the grid's handler then sees that
// answer and may replace it. The mask, drop list, calendar and bold day methods below keep the
// same order.
void TMCfgGrid::DoGetEditLimit(int ACol, int ARow, int& Limit) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) Limit = p->GetEditLimit();
  if (OnGetEditLimit) OnGetEditLimit(this, ACol, ARow, Limit);
}

void TMCfgGrid::DoGetEditMask(int ACol, int ARow, AnsiString& Txt) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) Txt = p->GetEditMask();
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, Txt);
}

void TMCfgGrid::DoGetDropList(int ACol, int ARow, TStrings* Strings, int& DropDownRows) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) p->GetDropList(Strings, DropDownRows);
  if (OnGetDropList) OnGetDropList(this, ACol, ARow, Strings, DropDownRows);
}

void TMCfgGrid::DoPrepareCalendar(int ACol, int ARow, TMCalendarData& CalData) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) p->PrepareCalendar(CalData);
  if (OnPrepareCalendar) OnPrepareCalendar(this, ACol, ARow, CalData);
}

void TMCfgGrid::DoGetBoldDays(int ACol, int ARow, int Year, int Month, TVelSetOfIntegers* BoldDays) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) p->GetBoldDays(Year, Month, BoldDays);
  if (OnGetBoldDays) OnGetBoldDays(this, ACol, ARow, Year, Month, BoldDays);
}

void TMCfgGrid::DoGetColors(int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted) {
  if (!RowToParam(ARow)) return;
  if (OnGetColors) OnGetColors(this, ACol, ARow, BG, FG, Highlighted);
}

// Unlike the queries above, input goes to the grid's handler or to the parameter, not to both, so
// a handler that wants the value kept must store it itself. The arguments are passed on as
// lvalues, which lets a change to Down reach the caller.
template <class Event, class ParamMethod, class... Args>
void TMCfgGrid::AcceptInput(int ACol, int ARow, const Event& Handler, ParamMethod ToParam, Args&&... args) {
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (Handler)
    Handler(this, ACol, ARow, args...);
  else if (ACol == valueColumn_)
    (p->*ToParam)(args...);
}

void TMCfgGrid::DoAcceptEditText(int ACol, int ARow, const AnsiString& Value, int SelIdx) {
  AcceptInput(ACol, ARow, OnAcceptText, &TMCfgParam::SetFromDropList, Value, SelIdx);
}

void TMCfgGrid::DoEditButtonClick(int ACol, int ARow, bool& Down) {
  AcceptInput(ACol, ARow, OnButtonClick, &TMCfgParam::RiseBtnClickEvent, Down);
}

void TMCfgGrid::DoAcceptDateTime(int ACol, int ARow, TDateTime Value) {
  AcceptInput(ACol, ARow, OnAcceptDateTime, &TMCfgParam::SetFromDateTimeEditor, Value);
}

void TMCfgGrid::GetEditStyle(int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit) {
  // These defaults remain for cells outside the grid and rows without a parameter, which therefore
  // cannot be edited.
  EditStyle = mesStatic;
  AllowEdit = false;
  if (ACol < 0 || ACol >= GetCols() || ARow < 0 || ARow >= GetRows()) return;
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) {
    EditStyle = p->GetEditStyle();
    AllowEdit = p->GetAllowEdit();
  }
  if (OnGetEditStyle) OnGetEditStyle(this, ACol, ARow, EditStyle, AllowEdit);
  // Comes last so that static mode and read-only, of the grid or of its config, are applied to the
  // style the handler chose as well.
  MApplyEditStyleRules(EditStyle, AllowEdit, GetMode() == mgmStatic, AnyReadOnly());
}

void TMCfgGrid::GetCheckState(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed) {
  // A row without a parameter keeps this state: unchecked, disabled and grayed.
  Checked = false;
  Enabled = false;
  Grayed = true;
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_) p->GetCheckState(Checked, Enabled);
  if (OnGetCheckState) OnGetCheckState(this, ACol, ARow, Checked, Enabled);
  MFinishCheckState(this, ACol, ARow, Checked, Enabled, Grayed, [this] { return AnyReadOnly(); });
}

void TMCfgGrid::DoGetAlignment(int ACol, int ARow, TMAlignment& Al) {
  if (ACol < 0 || ACol >= GetCols() || ARow < 0 || ARow >= GetRows()) return;
  // Later sources win: the header section's alignment comes first, then the parameter's in the
  // value column unless headerAlignment_ is set, and finally the handler's.
  if (TMCustomHeader* h = GetHeader(); h && ACol < h->GetActiveSectionCount())
    Al = h->GetActiveSections(ACol)->GetAlignment();
  TMCfgParam* p = RowToParam(ARow);
  if (!p) return;
  if (ACol == valueColumn_ && !headerAlignment_) Al = p->GetAlignment();
  if (OnGetAlignment) OnGetAlignment(this, ACol, ARow, Al);
}

// A handler that sets handled takes over completely, including the step that keeps the cursor out
// of the title column.
void TMCfgGrid::DoNavigation(TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow,
                             bool& EdMode) {
  bool handled = false;
  if (OnNavigation) OnNavigation(this, Nav, ACol, ARow, ALeftCol, ATopRow, EdMode, handled);
  if (handled) return;
  DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  // The title column cannot hold the cursor, so a move that ends there lands on the value in the
  // same row.
  if (ACol == titleColumn_) ACol = valueColumn_;
}

int TMCfgGrid::GetFirstColTab(int ARow) { return RowToParam(ARow) ? TMCustomGrid::GetFirstColTab(ARow) : 0; }

int TMCfgGrid::GetEditedLine(int ACol, int ARow) {
  return RowToParam(ARow) ? TMCustomGrid::GetEditedLine(ACol, ARow) : 0;
}

void TMCfgGrid::DoChangeFont(int ACol, int ARow, TFont* AFont) {
  if (RowToParam(ARow)) TMCustomGrid::DoChangeFont(ACol, ARow, AFont);
}

// For a row without a parameter the base class is not asked and the outputs stay as the caller set
// them; DoChangeFont treats the font the same way.
void TMCfgGrid::DoGetImages(int ACol, int ARow, bool& ShowStatPic, bool& ShowPic, int& StatPic, int& StatMask,
                            int& Pic, int& Mask, bool Highlighted) {
  if (RowToParam(ARow))
    TMCustomGrid::DoGetImages(ACol, ARow, ShowStatPic, ShowPic, StatPic, StatMask, Pic, Mask, Highlighted);
}
