/*
 * Owns the data link; the destructor clears link_ first, so callbacks during deletion find no data
 * set.
 */
#include "controls/Mdatalnk.h"

TMControlDataLink::TMControlDataLink(TComponent* Control, TNotify Notify)
    : link_(new TMDataInterface(Control, Control)) {
  link_->OnNotify = std::move(Notify);
}

TMControlDataLink::~TMControlDataLink() {
  TMDataInterface* link = link_;
  link_ = nullptr;
  delete link;
}
