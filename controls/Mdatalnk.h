#pragma once
// TMControlDataLink: the data set link of a data-aware control (the data grid,
// the data editor): the TMDataInterface it owns, whose notifications go to the
// control's handler, and the data set. The link goes before the rest of the
// control does; from then on the control has no data set.
#include "qx7data/Mdataset.h"

#include <functional>

class TMControlDataLink {
public:
  using TNotify = std::function<void(TMDataInterface* Sender, TMDataInterfaceAction Action, int Param)>;
  TMControlDataLink(TComponent* Control, TNotify Notify);
  ~TMControlDataLink();
  TMControlDataLink(const TMControlDataLink&) = delete;
  TMControlDataLink& operator=(const TMControlDataLink&) = delete;

  // False once the link is gone.
  explicit operator bool() const { return link_ != nullptr; }
  TMCustomDataSet* GetDataSet() const { return link_ ? link_->GetDataSet() : nullptr; }
  void SetDataSet(TMCustomDataSet* Value) {
    if (link_) link_->SetDataSet(Value);
  }

private:
  TMDataInterface* link_;
};
