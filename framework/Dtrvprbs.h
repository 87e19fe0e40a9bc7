#pragma once
// TDmTRVPrintBase: the base of the printout data modules.
#include "vcl/core/DataModule.h"

class TDmTRVPrintBase : public TDataModule {
public:
  // The creation event always runs after every constructor has finished.
  explicit TDmTRVPrintBase(TComponent* owner) : TDataModule(owner) { SetOldCreateOrder(false); }
};
