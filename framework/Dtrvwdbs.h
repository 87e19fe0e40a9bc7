#pragma once
// TDmTRVWDBase: the base of the element, the list of elements, the context
// object and the other data modules. Its creation event runs after every
// constructor has finished (CreateDataModule/MakeDataModule).
#include "vcl/core/DataModule.h"

class TDmTRVWDBase : public TDataModule {
public:
  explicit TDmTRVWDBase(TComponent* owner) : TDataModule(owner) {}

  // What a module does once constructed and before it is destroyed; a
  // derived module adds its steps and calls these.
  virtual void AfterConstruction() { TDataModule::AfterConstruction(); }
  virtual void BeforeDestruction() { TDataModule::BeforeDestruction(); }
};
