#pragma once
// TDmTRVWDBase: the base of the element, the list of elements, the context
// object and the other data modules.
#include "vcl/core/DataModule.h"

class TDmTRVWDBase : public TDataModule {
public:
  // The creation event always runs after every constructor has finished.
  explicit TDmTRVWDBase(TComponent* owner) : TDataModule(owner) { SetOldCreateOrder(false); }
};
