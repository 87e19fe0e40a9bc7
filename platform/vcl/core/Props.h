#pragma once
// The common step of a property setter: store the new value only when it
// differs, and tell the caller whether it has to update what depends on it.

#include <utility>

// Stores value in field; false when field already held it.
template <class T, class U>
bool SetChanged(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}
