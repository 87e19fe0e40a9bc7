#pragma once
// SetComponentRef: the setter of a reference to another component, which
// keeps the referring component told when the referenced one goes away.
#include "vcl/core/Classes.h"

// Points field at v, moving self's free notification from the old component
// to v; false, and nothing done, when field already points at v.
template <class T>
bool SetComponentRef(TComponent* self, T*& field, T* v) {
  if (v == field) return false;
  if (field) field->RemoveFreeNotification(self);
  field = v;
  if (v) v->FreeNotification(self);
  return true;
}
