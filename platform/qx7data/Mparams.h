#pragma once
// Parameters of a statement: the text macros of a query and the bound values
// of a parametrised update.
#include "qx7data/Mconnect.h"
#include "vcl/core/Classes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMParam : public TObject {
public:
  explicit TMParam(std::string name) : name_(std::move(name)) {}

  const std::string& GetName() const { return name_; }
  // A value was given since the last Clear.
  bool GetAssigned() const { return assigned_; }
  void Clear();
  bool GetIsNull() const { return value_.IsNull(); }
  void SetNull();
  const TMValue& GetValue() const { return value_; }
  void SetValue(const TMValue& v);

  // A macro's value is its text.
  std::string GetAsString() const;
  void SetAsString(const std::string& v);
  int GetAsInteger() const;
  void SetAsInteger(int v);
  Extended GetAsExtended() const;
  void SetAsExtended(Extended v);
  void SetAsFloat(double v) { SetAsExtended(v); }
  void SetAsDateTime(TDateTime v);
  // A pointer-valued parameter (a record handed to a linked source).
  void* GetAsPointer() const { return pointer_; }
  void SetAsPointer(void* p);

private:
  std::string name_;
  TMValue value_;
  void* pointer_ = nullptr;
  bool assigned_ = false;
};

class TMParams : public TObject {
public:
  int GetCount() const { return static_cast<int>(items_.size()); }
  TMParam* GetParam(int i) const { return items_.at(i).get(); }
  // Null for a name the list lacks (ignoring case).
  TMParam* FindParam(std::string_view name) const;
  // Raises EMDataError for a name the list lacks.
  TMParam* ParamByName(std::string_view name) const;
  TMParam* Add(const std::string& name);
  // Keeps exactly the names given, each with its former value when it had one.
  void Rebuild(const std::vector<std::string>& names);
  void Clear() { items_.clear(); }

private:
  std::vector<std::unique_ptr<TMParam>> items_;
};
