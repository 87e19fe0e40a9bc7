#pragma once
// Two-phase creation of data modules: construct, then AfterConstruction, so
// that what a module runs after construction reaches the derived class. The
// helpers call T's own AfterConstruction/BeforeDestruction.
#include "vcl/core/Classes.h"

#include <memory>
#include <utility>

// Constructs T and runs its after-construction step; a failure there frees
// the half-made module and passes the exception on.
template <class T, class... Args>
T* CreateDataModule(Args&&... args) {
  T* m = new T(std::forward<Args>(args)...);
  try {
    m->AfterConstruction();
  } catch (...) {
    delete m;
    throw;
  }
  return m;
}

// Runs the before-destruction step, then frees the module; null is ignored.
template <class T>
void FreeDataModule(T* m) {
  if (!m) return;
  m->BeforeDestruction();
  delete m;
}

template <class T>
struct TDataModuleDeleter {
  void operator()(T* m) const { FreeDataModule(m); }
};
template <class T>
using TDataModulePtr = std::unique_ptr<T, TDataModuleDeleter<T>>;

// As CreateDataModule, owned by a smart pointer that frees it the same way.
template <class T, class... Args>
TDataModulePtr<T> MakeDataModule(Args&&... args) {
  return TDataModulePtr<T>(CreateDataModule<T>(std::forward<Args>(args)...));
}
