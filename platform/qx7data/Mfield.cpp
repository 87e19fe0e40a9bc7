/*
 * Gives typed access to one column of a data set's current record, and keeps the ordered
 * collection that owns such columns and finds them by name. A read asks the data set for the
 * stored value and converts it on the way out; a write converts to the field's own kind first and
 * then hands the result to the data set. Lookup by name puts shortcuts in front of a plain walk:
 * the position found last, a bit filter that can rule a name out, and a hash index tied to
 * version_. Code that adds, renames or removes a field has to keep these and index_ in step.
 */
#include "qx7data/Mfield.h"

#include "qx7data/Mdataerr.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Utf8.h"

#include <climits>
#include <cmath>

namespace {

// One shared null, so that the getters can return a reference even when the field has no data set
// behind it.
const TMValue& NullValue() {
  static const TMValue v;
  return v;
}

// Being noreturn, it lets the catch blocks below end here without a value of their own.
[[noreturn]] void BadValue(const std::string& text, const std::string& field, const char* what) {
  throw EMDataError("Wartość '" + text + "' pola " + field + " nie jest " + what);
}

// A whole number outside the int range is a data error, never cut; the
// value's text is made only for the error.
template <typename Tekst>
int CheckedInt(long double v, const Tekst& text, const std::string& field) {
  // The test is a negated "inside" rather than an "outside", so NaN, which fails both comparisons,
  // raises too. It has to come before the cast, which is undefined for a value int cannot hold:
  // 2147483648 raises, 2147483647 passes.
  if (!(v >= static_cast<long double>(INT_MIN) && v <= static_cast<long double>(INT_MAX)))
    throw EMDataError("Wartość " + text() + " pola " + field + " przekracza zakres liczby całkowitej");
  return static_cast<int>(v);
}

// Null and blank text read as 0. Fractions are rounded with halves away from zero, so 2.5 gives 3
// and -2.5 gives -3.
int ToInt(const TMValue& v, const std::string& field) {
  switch (v.kind) {
    case TMValue::Integer:
      return CheckedInt(static_cast<long double>(v.i), [&] { return std::to_string(v.i); }, field);
    case TMValue::Float:
      // Rounding precedes the range check, so 2147483647.4 still fits.
      return CheckedInt(std::round(static_cast<long double>(v.d)), [&] { return std::to_string(v.d); }, field);
    case TMValue::Text: {
      std::string t = Trim(v.s);
      if (t.empty()) return 0;
      int n = 0;
      // A text refused as a whole number gets a second try as a decimal one, which is then rounded
      // like a stored float.
      if (TryStrToInt(t, n)) return n;
      long double d;
      try {
        d = TxfTools::ParseDBField(t);
      } catch (const EConvertError&) {
        BadValue(v.s, field, "liczbą");
      }
      return CheckedInt(std::round(d), [&] { return "'" + v.s + "'"; }, field);
    }
    case TMValue::Null: break;
  }
  return 0;
}

// A number (Extended, or TDateTime for a date) from a stored value: a stored
// number as it is, a text through parse; the empty text is 0, a text parse
// refuses a data error (the value is no `what`).
template <class T, class Parse>
T ToNumber(const TMValue& v, const std::string& field, const char* what, Parse parse) {
  // Unlike ToInt there is no rounding and no range check; null gives 0, as blank text does.
  switch (v.kind) {
    case TMValue::Integer: return static_cast<T>(v.i);
    case TMValue::Float: return v.d;
    case TMValue::Text: {
      std::string t = Trim(v.s);
      if (t.empty()) return 0;
      try {
        return parse(t);
      } catch (const EConvertError&) {
        BadValue(v.s, field, what);
      }
    }
    case TMValue::Null: break;
  }
  return 0;
}

Extended ToExt(const TMValue& v, const std::string& field) {
  return ToNumber<Extended>(v, field, "liczbą", [](const std::string& t) { return TxfTools::ParseDBField(t); });
}

TDateTime ToDT(const TMValue& v, const std::string& field) {
  return ToNumber<TDateTime>(v, field, "datą",
                             [](const std::string& t) { return TdtTools().FromString(t, 10).Value(); });
}

std::string NumberText(double d) { return TxfTools::ToString(d, 0, 10); }

// A stored text comes back untouched whatever the field type, so showing it never raises. Other
// kinds are formatted by the field type first; a string field falls through to the second switch,
// which goes by the stored kind alone.
std::string TextOf(const TMValue& v, TMFieldType type, const std::string& field) {
  if (v.IsNull()) return {};
  switch (type) {
    case mftInteger:
      // The stored whole number as it is, whatever its size.
      if (v.kind == TMValue::Integer) return std::to_string(v.i);
      // A float held in an integer field is shown rounded: 2.6 gives "3".
      return v.kind == TMValue::Text ? v.s : std::to_string(ToInt(v, field));
    case mftFloat:
    case mftExtended: return v.kind == TMValue::Text ? v.s : NumberText(static_cast<double>(ToExt(v, field)));
    case mftDateTime: {
      if (v.kind == TMValue::Text) return v.s;
      TDateTime d = ToDT(v, field);
      // The value is rounded to milliseconds just for the test, so a time that differs from
      // midnight by mere floating-point noise still counts as a pure date and gets format 1. The
      // unrounded d is what gets formatted.
      return TdtTools::ToString(d, RoundToMSec(d) == DateOf(RoundToMSec(d)) ? 1 : 7);
    }
    case mftString: break;
  }
  switch (v.kind) {
    case TMValue::Integer: return std::to_string(v.i);
    case TMValue::Float: return NumberText(v.d);
    case TMValue::Text: return v.s;
    case TMValue::Null: break;
  }
  return {};
}

}  // namespace

TMField::TMField(TMFields* fields, std::string name, TMFieldType type)
    : fields_(fields), name_(std::move(name)), type_(type) {}

TMField::~TMField() = default;

// Surrounding blanks are cut before the comparison. A field may change the letter case of its own
// name, since it is skipped in the search for duplicates; an empty name is accepted and may occur
// more than once.
void TMField::SetName(const std::string& name) {
  std::string v = ValidateName(name);
  if (v == name_) return;
  if (!v.empty() && fields_)
    for (int i = 0; i < fields_->GetCount(); ++i) {
      TMField* other = fields_->GetField(i);
      if (other != this && IsTheSameName(other->name_, v)) throw EMDataError("Pole o nazwie " + v + " już istnieje");
    }
  name_ = v;
  if (fields_) {
    // The bits of the old name stay set, which costs at most a needless search. Leaving out the
    // new name's bits would be worse: MayHave would deny a field that exists.
    fields_->NoteName(name_);
    // Makes the next indexed lookup rebuild its table, which still holds the old name's key.
    ++fields_->version_;
  }
}

int TMField::GetIndex() const { return fields_ ? index_ : -1; }
TMCustomDataSet* TMField::GetDataSet() const { return fields_ ? fields_->GetDataSet() : nullptr; }

// A field outside a data set reads as null, whereas SetValue raises in the same situation.
const TMValue& TMField::GetValue() const {
  TMCustomDataSet* ds = GetDataSet();
  return ds ? ds->CurrentValue(GetIndex()) : NullValue();
}

const TMValue& TMField::GetPreviousValue() const {
  TMCustomDataSet* ds = GetDataSet();
  return ds ? ds->PreviousValue(GetIndex()) : NullValue();
}

// Brings a value to the kind the field stores: text, whole number or float, with dates as floats.
// Blank text becomes null in number and date fields, not 0. A float 12.6 written to an integer
// field is stored as 13.
TMValue TMField::Converted(const TMValue& v) const {
  if (v.IsNull()) return v;
  switch (type_) {
    case mftString:
      if (v.kind == TMValue::Text) return v;
      return TMValue::OfText(TextOf(v, mftString, name_));
    case mftInteger:
      // A whole number passes without a range check, so one beyond int can be stored; GetAsString
      // shows it in full, while GetAsInteger raises.
      if (v.kind == TMValue::Integer) return v;
      if (v.kind == TMValue::Text && Trim(v.s).empty()) return TMValue();
      return TMValue::OfInteger(ToInt(v, name_));
    case mftFloat:
    case mftExtended:
      if (v.kind == TMValue::Float) return v;
      if (v.kind == TMValue::Text && Trim(v.s).empty()) return TMValue();
      return TMValue::OfFloat(static_cast<double>(ToExt(v, name_)));
    case mftDateTime:
      if (v.kind == TMValue::Text && Trim(v.s).empty()) return TMValue();
      return TMValue::OfFloat(MDateTimeToDB(ToDT(v, name_)));
  }
  return v;
}

void TMField::SetValue(const TMValue& v) {
  TMCustomDataSet* ds = GetDataSet();
  if (!ds) throw EMDataError("Pole " + name_ + " nie należy do zbioru danych");
  // The conversion runs before WriteValue is called, so a value the field refuses raises without
  // touching the record.
  ds->WriteValue(GetIndex(), Converted(v));
}

bool TMField::GetIsNull() const { return GetValue().IsNull(); }
void TMField::SetNull() { SetValue(TMValue()); }
int TMField::GetAsInteger() const { return ToInt(GetValue(), name_); }
void TMField::SetAsInteger(int v) { SetValue(TMValue::OfInteger(v)); }
std::string TMField::GetAsString() const { return TextOf(GetValue(), type_, name_); }
void TMField::SetAsString(const std::string& v) { SetValue(TMValue::OfText(v)); }
Extended TMField::GetAsExtended() const { return ToExt(GetValue(), name_); }
void TMField::SetAsExtended(Extended v) { SetValue(TMValue::OfFloat(static_cast<double>(v))); }
TDateTime TMField::GetAsDateTime() const { return ToDT(GetValue(), name_); }
void TMField::SetAsDateTime(TDateTime v) { SetValue(TMValue::OfFloat(MDateTimeToDB(v))); }

int TMField::GetPreviousInteger() const { return ToInt(GetPreviousValue(), name_); }
std::string TMField::GetPreviousString() const { return TextOf(GetPreviousValue(), type_, name_); }
Extended TMField::GetPreviousExtended() const { return ToExt(GetPreviousValue(), name_); }
TDateTime TMField::GetPreviousDateTime() const { return ToDT(GetPreviousValue(), name_); }

// The four SQL forms write a bare NULL for a null value, which the plain getters would turn into 0
// or an empty text. This one reads through GetAsInteger, so a number beyond int raises instead of
// being cut.
std::string TMField::ToIntegerSQL() const { return GetIsNull() ? "NULL" : std::to_string(GetAsInteger()); }
std::string TMField::ToStringSQL(int maxLength) const {
  return GetIsNull() ? "NULL" : TxTools::ToDBField(GetAsString(), maxLength);
}
std::string TMField::ToExtendedSQL(int minDec, int maxDec) const {
  return GetIsNull() ? "NULL" : TxfTools::ToDBField(GetAsExtended(), minDec, maxDec);
}
std::string TMField::ToDateTimeSQL(int format) const {
  return GetIsNull() ? "NULL" : TdtTools::ToDBField(GetAsDateTime(), format);
}

// The handler receives the default text and may replace it; the last argument is true for display
// and false for editing, the only difference from GetEditText.
std::string TMField::GetDisplayText() const {
  AnsiString text = GetAsString();
  if (OnGetText) OnGetText(const_cast<TMField*>(this), text, true);
  return text;
}

std::string TMField::GetEditText() const {
  AnsiString text = GetAsString();
  if (OnGetText) OnGetText(const_cast<TMField*>(this), text, false);
  return text;
}

// When a handler is set it takes over completely: nothing is stored here, so the handler must
// write the field itself.
void TMField::SetFromDropList(const std::string& text, int index) {
  if (OnSetText) {
    OnSetText(this, text, index);
    return;
  }
  SetAsString(type_ == mftString ? text : Trim(text));
}

void TMField::SetFromDateTimeEditor(TDateTime value) {
  if (OnSetDateTime)
    OnSetDateTime(this, value);
  else
    SetAsDateTime(value);
}

void TMField::RiseBtnClickEvent(bool& down) {
  if (OnBtnClick) OnBtnClick(this, down);
}

// The handler runs last and gets both results by reference, so it can override even the read-only
// settings.
void TMField::RetrieveEditStyle(TMEditStyle& style, bool& allowEdit) const {
  TMCustomDataSet* ds = GetDataSet();
  style = editStyle_;
  allowEdit = !readOnly_ && !(ds && ds->GetReadOnly());
  if (OnGetEditStyle) OnGetEditStyle(const_cast<TMField*>(this), style, allowEdit);
}

// A value that is no number shows as unchecked instead of raising. The test uses the rounded
// integer: -1 is checked, 0.4 rounds to 0 and is not.
void TMField::GetCheckState(bool& checked, bool& enabled) const {
  TMCustomDataSet* ds = GetDataSet();
  const TMValue& v = GetValue();
  checked = false;
  if (!v.IsNull()) try {
      checked = GetAsInteger() != 0;
    } catch (const EMDataError&) {
    }
  enabled = !readOnly_ && !(ds && ds->GetReadOnly());
  if (OnGetCheckState) OnGetCheckState(const_cast<TMField*>(this), checked, enabled);
}

void TMField::GetDropList(TStrings* list, int& dropDownRows) {
  // Runs first so that the handler can fill the list and set the row count before both are copied
  // out.
  if (OnPrepareDropList) OnPrepareDropList(this);
  if (list) list->Assign(&dropList_);
  dropDownRows = dropDownRows_;
}

void TMField::PrepareCalendar(TMCalendarData& data) const {
  // A null field starts the calendar at today's date; otherwise the time of day is dropped.
  data.Date = GetIsNull() ? Date() : DateOf(GetAsDateTime());
  if (OnPrepareCalendar) OnPrepareCalendar(const_cast<TMField*>(this), data);
}

void TMField::GetBoldDays(int year, int month, TVelSetOfIntegers* days) const {
  if (OnGetBoldDays) OnGetBoldDays(const_cast<TMField*>(this), year, month, days);
}

// An alignment set explicitly wins; otherwise numbers go right, and texts and dates left.
TMAlignment TMField::GetAlignment() const {
  if (alignmentSet_) return alignment_;
  return type_ == mftInteger || type_ == mftFloat || type_ == mftExtended ? maRightBottom : maLeftTop;
}

// Returns the trimmed name. An empty one passes, so callers that need a name must check for it
// themselves. Bytes of non-ASCII letters lie outside the allowed ranges and raise.
std::string TMField::ValidateName(const std::string& name) {
  std::string t = Trim(name);
  for (unsigned char c : t)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      throw EMDataError("Niedozwolony znak w nazwie pola: " + name);
  if (!t.empty() && t[0] >= '0' && t[0] <= '9') throw EMDataError("Nazwa pola zaczyna się cyfrą: " + name);
  return t;
}

namespace {

// The name without the blanks (up to ' ') around it, as Trim cuts them.
std::string_view BezOdstepow(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  // The view points into the caller's characters and must not outlive them.
  return s;
}

char WielkaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The hash of a trimmed name of ASCII bytes with its letters folded as
// IsTheSameName folds them; false for a name with other bytes.
bool KluczNazwy(std::string_view name, std::uint64_t& klucz) {
  name = BezOdstepow(name);
  std::uint64_t h = name.size();
  unsigned bajty = 0;
  for (char c : name) {
    const unsigned b = static_cast<unsigned char>(c);
    bajty |= b;
    // The unsigned subtraction makes one comparison do for both ends of the range: 'q' (113) gives
    // 16 and folds to 81, while 'A' (65) wraps to a huge number and stays.
    h = h * 0x100000001b3ull + (b - 'a' < 26u ? b - 32 : b);
  }
  // All bytes were OR-ed together, so one test finds any non-ASCII byte. klucz is left unwritten
  // in that case.
  if (bajty >= 0x80) return false;
  h *= 0x9e3779b97f4a7c15ull;
  klucz = h ^ (h >> 32);
  return true;
}

}  // namespace

// Blanks around either name are ignored. The UTF-8 comparison is reached only when at least one
// name has a non-ASCII byte.
bool TMField::IsTheSameName(std::string_view a, std::string_view b) {
  a = BezOdstepow(a);
  b = BezOdstepow(b);
  // Most names differ in their first letter: two ASCII letters decide
  // without the full comparison.
  if (!a.empty() && !b.empty() && static_cast<unsigned char>(a[0]) < 0x80 &&
      static_cast<unsigned char>(b[0]) < 0x80 && WielkaAscii(a[0]) != WielkaAscii(b[0]))
    return false;
  // Names of ASCII letters only (nearly all): compared letter by letter.
  auto ascii = [](std::string_view s) {
    for (char c : s)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  };
  if (ascii(a) && ascii(b)) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (WielkaAscii(a[i]) != WielkaAscii(b[i])) return false;
    return true;
  }
  return vcl::utf8::SameIgnoreCase(a, b);
}

TMFields::~TMFields() = default;

// The field is dereferenced, so f must be null or still alive. Comparing the slot's pointer
// confirms that index_ really leads back to this field.
int TMFields::IndexOf(const TMField* f) const {
  if (!f || f->fields_ != this || f->index_ < 0 || f->index_ >= GetCount() || items_[f->index_].get() != f) return -1;
  return f->index_;
}

// Sets two bits for the name in a table of 16 words of 64 bits. A key of 0x12345 sets bit 5 of
// word 13 and bit 8 of word 1. Bits are shared between names, so none can be cleared when a field
// goes.
void TMFields::NoteName(std::string_view name) {
  std::uint64_t k = 0;
  if (!KluczNazwy(name, k)) {
    // A name without a key cannot be recorded, so from here on the filter and the index give no
    // answers and lookups walk the fields.
    namesOff_ = true;
    return;
  }
  names_[(k >> 6) & 15] |= std::uint64_t{1} << (k & 63);
  names_[(k >> 16) & 15] |= std::uint64_t{1} << ((k >> 10) & 63);
}

// False is certain, true means only "perhaps": both bits may have been set by other names.
bool TMFields::MayHave(std::string_view name) const {
  std::uint64_t k = 0;
  if (namesOff_ || !KluczNazwy(name, k)) return true;
  return (names_[(k >> 6) & 15] >> (k & 63) & 1) && (names_[(k >> 16) & 15] >> ((k >> 10) & 63) & 1);
}

// Returns a position, -2 when surely no field has the name, or -1 when the index cannot tell and
// the caller must walk.
int TMFields::Indeksem(std::string_view name) const {
  std::uint64_t k = 0;
  if (namesOff_ || !KluczNazwy(name, k)) return -1;
  if (indeksWersja_ != version_) {
    indeks_.clear();
    for (size_t i = 0; i < items_.size(); ++i) Zaindeksuj(i);
    indeksWersja_ = version_;
  }
  const auto it = indeks_.find(k);
  return it == indeks_.end() ? -2 : it->second;
}

void TMFields::Zaindeksuj(size_t i) const {
  std::uint64_t k = 0;
  if (!KluczNazwy(items_[i]->name_, k)) return;
  // Two names of one key: that key is searched for as before.
  const auto [it, nowy] = indeks_.emplace(k, static_cast<int>(i));
  // Indeksem passes this -1 on as "cannot tell"; a third name with the same key leaves it in
  // place.
  if (!nowy) it->second = -1;
}

TMField* TMFields::Find(std::string_view name) const {
  // Names are unique, so the search may start anywhere and wrap round: at
  // the field found last (asked again), then the one after it.
  const size_t n = items_.size();
  if (n == 0) return nullptr;
  // hint_ is the found position plus one, 0 meaning none yet. The remainder keeps it in range
  // after removals: hint_ 8 with 5 fields left starts at 2.
  const size_t start = (hint_ == 0 ? 0 : hint_ - 1) % n;
  // Most callers spell a name as it was declared: a field of the same bytes
  // wins; else the first one equal with letter case folded.
  const std::string_view dokladna = BezOdstepow(name);
  // Names are mostly looked up in field order: the field asked last or the
  // one after it.
  for (size_t k = 0, i = start; k < 2 && k < n; ++k, i = i + 1 == n ? 0 : i + 1)
    if (items_[i]->name_ == dokladna) {
      hint_ = i + 1;
      return items_[i].get();
    }
  // A set of many ASCII names finds a name by its folded key: the one field
  // of that key is the field, when the names agree.
  if (n >= 16) {
    const int i = Indeksem(dokladna);
    if (i == -2) return nullptr;
    if (i >= 0) {
      const std::string& pole = items_[static_cast<size_t>(i)]->name_;
      // Names equal under folding have equal keys, so if the only field with this key has another
      // name, no field matches and no walk is needed.
      if (pole != dokladna && !TMField::IsTheSameName(pole, name)) return nullptr;
      hint_ = static_cast<size_t>(i) + 1;
      return items_[static_cast<size_t>(i)].get();
    }
  }
  // One walk finds both. A name found by neither is usually new (a field
  // being added): two ASCII first letters that differ decide without the
  // full comparison.
  const bool pierwszaAscii = !dokladna.empty() && static_cast<unsigned char>(dokladna[0]) < 0x80;
  const char pierwsza = pierwszaAscii ? WielkaAscii(dokladna[0]) : 0;
  size_t zgodna = n;
  for (size_t k = 0, i = start; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
    const std::string& pole = items_[i]->name_;
    if (pole == dokladna) {
      hint_ = i + 1;
      return items_[i].get();
    }
    // A folded match is already kept; the rest of the walk looks only for identical bytes, which
    // would take precedence.
    if (zgodna != n) continue;
    if (pierwszaAscii && !pole.empty()) {
      const unsigned char c = static_cast<unsigned char>(pole[0]);
      // A stored name may begin with a blank, which IsTheSameName skips; its first byte then
      // decides nothing, hence the lower bound.
      if (c > ' ' && c < 0x80 && WielkaAscii(pole[0]) != pierwsza) continue;
    }
    if (TMField::IsTheSameName(pole, name)) zgodna = i;
  }
  if (zgodna == n) return nullptr;
  hint_ = zgodna + 1;
  return items_[zgodna].get();
}

// Nameless fields are exempt from the uniqueness check, so this can be called repeatedly.
TMField* TMFields::Add() { return AddField("", mftString, true); }

TMField* TMFields::Add(const std::string& name, TMFieldType type) {
  std::string v = TMField::ValidateName(name);
  // A new name is usually no field's: told without comparing it with each.
  if (!v.empty() && MayHave(v) && Find(v)) throw EMDataError("Pole o nazwie " + v + " już istnieje");
  return AddField(v, type, true);
}

// Neither validates the name nor looks for a duplicate; that is up to the caller.
TMField* TMFields::AddField(const std::string& name, TMFieldType type, bool declared) {
  items_.push_back(std::make_unique<TMField>(this, name, type));
  NoteName(name);
  // A current index takes the new name at once: fields are added one after
  // another, each name looked up before.
  const bool biezacy = indeksWersja_ == version_;
  // The index must be compared with version_ before this line, or it would always look outdated.
  ++version_;
  if (biezacy) {
    Zaindeksuj(items_.size() - 1);
    indeksWersja_ = version_;
  }
  items_.back()->declared_ = declared;
  // Set before the data set is told, so GetIndex and IndexOf already answer for the new field.
  items_.back()->index_ = GetCount() - 1;
  if (dataSet_) dataSet_->FieldAdded();
  return items_.back().get();
}

// Null or a field of another collection is silently ignored. The data set is told while the field
// is still in place and its index valid; afterwards f points to a destroyed object.
void TMFields::Remove(TMField* f) {
  int i = IndexOf(f);
  if (i < 0) return;
  if (dataSet_ && dataSet_->GetActive()) throw EMDataError("Nie można usunąć pola otwartego zbioru danych");
  if (dataSet_) dataSet_->FieldRemoving(i);
  Erase(i);
}

void TMFields::Erase(int i) {
  items_.erase(items_.begin() + i);
  ++version_;
  // The fields behind the gap have moved down: after erasing 2 of 5, the former 3 and 4 become 2
  // and 3.
  for (int k = i; k < GetCount(); ++k) items_[k]->index_ = k;
}

// Removing from the back spares the renumbering. With an open data set the first Remove raises, so
// nothing is lost.
void TMFields::Clear() {
  while (!items_.empty()) Remove(items_.back().get());
}
