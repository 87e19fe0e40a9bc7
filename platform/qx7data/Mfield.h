#pragma once
// TMField: one column of a data set. Values are read and written on the data
// set's current record; the value as loaded (before the current edit) stays
// readable through the Previous getters. The editor hooks give simple
// defaults that the field's events may extend.
#include "qx7data/Mconnect.h"
#include "qx7data/Mtypes.h"
#include "vcl/core/Classes.h"

#include <array>
#include <unordered_map>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMCustomDataSet;
class TMFields;
class TVelSetOfIntegers;

class TMField : public TObject {
public:
  TMField(TMFields* fields, std::string name, TMFieldType type);
  ~TMField() override;

  const std::string& GetName() const { return name_; }
  // Raises EMDataError for an invalid name or one another field has.
  void SetName(const std::string& name);
  TMFieldType GetType() const { return type_; }
  void SetType(TMFieldType type) { type_ = type; }
  int GetIndex() const;
  TMCustomDataSet* GetDataSet() const;
  // Declared by the program (kept across opens), or made by an open for a
  // column nobody declared.
  bool GetDeclared() const { return declared_; }
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }

  // The current record's value (null without a current record).
  bool GetIsNull() const;
  void SetNull();
  const TMValue& GetValue() const;
  void SetValue(const TMValue& v);
  int GetAsInteger() const;
  void SetAsInteger(int v);
  std::string GetAsString() const;
  void SetAsString(const std::string& v);
  double GetAsFloat() const { return static_cast<double>(GetAsExtended()); }
  void SetAsFloat(double v) { SetAsExtended(v); }
  Extended GetAsExtended() const;
  void SetAsExtended(Extended v);
  TDateTime GetAsDateTime() const;
  void SetAsDateTime(TDateTime v);
  bool GetAsBoolean() const { return GetAsInteger() != 0; }
  void SetAsBoolean(bool v) { SetAsInteger(v ? 1 : 0); }

  // The value as loaded, before the current edit.
  const TMValue& GetPreviousValue() const;
  bool GetWasNull() const { return GetPreviousValue().IsNull(); }
  int GetPreviousInteger() const;
  std::string GetPreviousString() const;
  Extended GetPreviousExtended() const;
  TDateTime GetPreviousDateTime() const;

  // SQL literals of the current value; a null value gives "NULL".
  std::string ToIntegerSQL() const;
  // A quoted text, cut to maxLength characters (negative: no cut).
  std::string ToStringSQL(int maxLength = -1) const;
  std::string ToExtendedSQL(int minDec, int maxDec) const;
  // format 9: the date {d '...'}; any other the date and time {ts '...'}.
  std::string ToDateTimeSQL(int format = 10) const;

  // Editor hooks.
  std::string GetDisplayText() const;
  std::string GetEditText() const;
  // Accepts an editor's text (index: the drop-down position, -1 typed).
  void SetFromDropList(const std::string& text, int index);
  void SetFromDateTimeEditor(TDateTime value);
  void RiseBtnClickEvent(bool& down);
  void RetrieveEditStyle(TMEditStyle& style, bool& allowEdit) const;
  void GetCheckState(bool& checked, bool& enabled) const;
  void GetDropList(TStrings* list, int& dropDownRows);
  void PrepareCalendar(TMCalendarData& data) const;
  void GetBoldDays(int year, int month, TVelSetOfIntegers* days) const;
  TMEditStyle GetEditStyle() const { return editStyle_; }
  void SetEditStyle(TMEditStyle s) { editStyle_ = s; }
  int GetEditLimit() const { return editLimit_; }
  void SetEditLimit(int n) { editLimit_ = n < 0 ? 0 : n; }
  const std::string& GetEditMask() const { return editMask_; }
  void SetEditMask(const std::string& m) { editMask_ = m; }
  TMAlignment GetAlignment() const;
  void SetAlignment(TMAlignment a) {
    alignment_ = a;
    alignmentSet_ = true;
  }
  TStringList* GetDropListItems() { return &dropList_; }
  int GetDropDownRows() const { return dropDownRows_; }
  void SetDropDownRows(int n) { dropDownRows_ = n < 1 ? 1 : n; }

  // The trimmed name; raises EMDataError for a character other than letters,
  // digits and "_" or a leading digit. The empty name is valid.
  static std::string ValidateName(const std::string& name);
  // Trimmed names equal ignoring case.
  static bool IsTheSameName(std::string_view a, std::string_view b);

  std::function<void(TMField* Sender, AnsiString& Text, bool DisplayText)> OnGetText;
  std::function<void(TMField* Sender, const AnsiString& Text, int DropPos)> OnSetText;
  std::function<void(TMField* Sender, TDateTime DT)> OnSetDateTime;
  std::function<void(TMField* Sender, bool& Down)> OnBtnClick;
  std::function<void(TMField* Sender, TMEditStyle& Style, bool& AllowEdit)> OnGetEditStyle;
  std::function<void(TMField* Sender, bool& Checked, bool& Enabled)> OnGetCheckState;
  std::function<void(TMField* Sender)> OnPrepareDropList;
  std::function<void(TMField* Sender, TMCalendarData& CalData)> OnPrepareCalendar;
  std::function<void(TMField* Sender, int Year, int Month, TVelSetOfIntegers* BoldDays)> OnGetBoldDays;

private:
  friend class TMFields;
  friend class TMCustomDataSet;
  std::string DefaultText() const;
  TMValue Converted(const TMValue& v) const;
  TMFields* fields_;
  // The place in fields_, kept by TMFields.
  int index_ = -1;
  std::string name_;
  TMFieldType type_;
  bool declared_ = true;
  bool readOnly_ = false;
  TMEditStyle editStyle_ = mesEdit;
  int editLimit_ = 0;
  std::string editMask_;
  TMAlignment alignment_ = maLeftTop;
  bool alignmentSet_ = false;
  TStringList dropList_;
  int dropDownRows_ = 7;
};

// The fields of a data set, in order; a field's index is its place here.
class TMFields : public TObject {
public:
  explicit TMFields(TMCustomDataSet* dataSet) : dataSet_(dataSet) {}
  ~TMFields() override;
  TMCustomDataSet* GetDataSet() const { return dataSet_; }
  int GetCount() const { return static_cast<int>(items_.size()); }
  TMField* GetField(int i) const { return items_.at(i).get(); }
  int IndexOf(const TMField* f) const;
  // Null for an unknown name (trimmed, ignoring case).
  TMField* Find(std::string_view name) const;
  // A new declared field; name it and set its type before the data set opens.
  TMField* Add();
  TMField* Add(const std::string& name, TMFieldType type);
  // Removes and frees a field (only while the data set is closed).
  void Remove(TMField* f);
  void Clear();
  // Changes whenever a field is added, removed or renamed: what was matched
  // to the fields by name still holds while it stays the same.
  unsigned long GetVersion() const { return version_; }

private:
  friend class TMCustomDataSet;
  friend class TMField;
  TMField* AddField(const std::string& name, TMFieldType type, bool declared);
  // Erases the field at i and renumbers those after it.
  void Erase(int i);
  // Marks a field's name in names_ (a name given, never taken back).
  void NoteName(std::string_view name);
  // Whether a field may bear the name: false only when none does.
  bool MayHave(std::string_view name) const;
  TMCustomDataSet* dataSet_;
  std::vector<std::unique_ptr<TMField>> items_;
  // Where the last search ended: names are mostly looked up in field order
  // (a statement's columns), so the next one is usually found at once.
  mutable std::size_t hint_ = 0;
  unsigned long version_ = 0;
  // Two bits per ASCII name given to a field (trimmed, letter case folded):
  // a name whose bits are not both set is no field's, so adding a field
  // need not compare its name with every other. Unused once a name holds
  // other bytes.
  std::array<std::uint64_t, 16> names_{};
  bool namesOff_ = false;
  // The fields by the keys of their names while version_ is indeksWersja_
  // (-1: more than one name of that key); built on a search of a large set.
  // Indeksem: the field of the name's key, -2 for none, -1 when the key
  // does not decide.
  int Indeksem(std::string_view name) const;
  void Zaindeksuj(size_t i) const;
  mutable std::unordered_map<std::uint64_t, int> indeks_;
  mutable unsigned long indeksWersja_ = static_cast<unsigned long>(-1);
};
