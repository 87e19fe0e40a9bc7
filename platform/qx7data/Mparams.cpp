/*
 * Keeps named values in a variant and converts them on reading, so a parameter may be set as one
 * type and read as another. The assigned flag, not the value, tells a deliberate null from a
 * parameter nobody filled. The list finds names by a linear search with MSameWord, and Rebuild
 * fits it to the names of a changed statement.
 */
#include "qx7data/Mparams.h"

#include "qx7data/Mdataerr.h"
#include "qx7data/Msqltok.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"

#include <cmath>

void TMParam::Clear() {
  value_.SetNull();
  pointer_ = nullptr;
  assigned_ = false;
}

// Differs from Clear in the flag alone: TMUpdate::ExecSQL binds this null, while after Clear it
// turns to the data set's field.
void TMParam::SetNull() {
  value_.SetNull();
  pointer_ = nullptr;
  assigned_ = true;
}

void TMParam::SetValue(const TMValue& v) {
  value_ = v;
  assigned_ = true;
}

std::string TMParam::GetAsString() const {
  switch (value_.kind) {
    case TMValue::Null: return {};
    case TMValue::Integer: return std::to_string(value_.i);
    case TMValue::Float: return TxfTools::ToString(value_.d, 0, 10);
    case TMValue::Text: return value_.s;
  }
  return {};
}

void TMParam::SetAsString(const std::string& v) { SetValue(TMValue::OfText(v)); }

int TMParam::GetAsInteger() const {
  switch (value_.kind) {
    case TMValue::Integer: return static_cast<int>(value_.i);
    // Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case TMValue::Float: return static_cast<int>(std::llround(value_.d));
    case TMValue::Text: return StrToInt(Trim(value_.s));
    default: return 0;
  }
}

void TMParam::SetAsInteger(int v) { SetValue(TMValue::OfInteger(v)); }

Extended TMParam::GetAsExtended() const {
  switch (value_.kind) {
    case TMValue::Integer: return static_cast<Extended>(value_.i);
    case TMValue::Float: return value_.d;
    case TMValue::Text: return TxfTools::ParseDBField(Trim(value_.s));
    default: return 0;
  }
}

void TMParam::SetAsExtended(Extended v) { SetValue(TMValue::OfFloat(static_cast<double>(v))); }
void TMParam::SetAsDateTime(TDateTime v) { SetValue(TMValue::OfFloat(MDateTimeToDB(v))); }

void TMParam::SetAsPointer(void* p) {
  // The value becomes null, so GetIsNull answers true even while a pointer is held.
  value_.SetNull();
  pointer_ = p;
  assigned_ = true;
}

TMParam* TMParams::FindParam(std::string_view name) const {
  for (const auto& p : items_)
    if (MSameWord(p->GetName(), name)) return p.get();
  return nullptr;
}

TMParam* TMParams::ParamByName(std::string_view name) const {
  if (TMParam* p = FindParam(name)) return p;
  throw EMDataError("Brak parametru " + std::string(name));
}

TMParam* TMParams::Add(const std::string& name) {
  if (TMParam* p = FindParam(name)) return p;
  items_.push_back(std::make_unique<TMParam>(name));
  return items_.back().get();
}

void TMParams::Rebuild(const std::vector<std::string>& names) {
  std::vector<std::unique_ptr<TMParam>> next;
  for (const std::string& n : names) {
    // A match is moved out and leaves a null slot in items_, hence the test of p below. Kept
    // parameters stay at their addresses; those of dropped names are freed when items_ is
    // replaced, so pointers to them end here.
    std::unique_ptr<TMParam> kept;
    for (auto& p : items_)
      if (p && MSameWord(p->GetName(), n)) kept = std::move(p);
    next.push_back(kept ? std::move(kept) : std::make_unique<TMParam>(n));
  }
  items_ = std::move(next);
}
