#pragma once
// TDmTRVPrintBase: the base of the printout data modules. Its creation event
// runs after every constructor has finished (CreateDataModule/MakeDataModule).
#include "vcl/core/DataModule.h"

class TDmTRVPrintBase : public TDataModule {
public:
  explicit TDmTRVPrintBase(TComponent* owner) : TDataModule(owner) {}

  virtual void AfterConstruction() { TDataModule::AfterConstruction(); }
  virtual void BeforeDestruction() { TDataModule::BeforeDestruction(); }
};
