#pragma once
// TDataModule: a non-visual container of components with creation and
// destruction events. Creation is two-phase: construct, then
// AfterConstruction (CreateDataModule does both), so that overrides called
// after construction run in the derived class.
#include "vcl/core/Classes.h"

#include <memory>
#include <utility>

class TDataModule : public TComponent {
public:
  explicit TDataModule(TComponent* owner = nullptr) : TComponent(owner) {}
  ~TDataModule() override {
    if (oldCreateOrder_ && OnDestroy) OnDestroy(this);
  }

  // Runs once all constructors have finished; fires OnCreate unless the module
  // keeps the old creation order.
  virtual void AfterConstruction() {
    if (!oldCreateOrder_ && OnCreate) OnCreate(this);
  }
  // Runs before the destructors; fires OnDestroy unless the module keeps the
  // old creation order (then the destructor fires it).
  virtual void BeforeDestruction() {
    if (!oldCreateOrder_ && OnDestroy) OnDestroy(this);
  }

  bool GetOldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool b) { oldCreateOrder_ = b; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

private:
  bool oldCreateOrder_ = false;
};

// Runs the before-destruction step, then frees the module; null is ignored.
inline void FreeDataModule(TDataModule* m) {
  if (!m) return;
  m->BeforeDestruction();
  delete m;
}

struct TDataModuleDeleter {
  void operator()(TDataModule* m) const { FreeDataModule(m); }
};
template <class T>
using TDataModulePtr = std::unique_ptr<T, TDataModuleDeleter>;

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

// As CreateDataModule, owned by a smart pointer that frees it the same way.
template <class T, class... Args>
TDataModulePtr<T> MakeDataModule(Args&&... args) {
  return TDataModulePtr<T>(CreateDataModule<T>(std::forward<Args>(args)...));
}
