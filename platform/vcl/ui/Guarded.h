#pragma once
// Runs the work of a widget's event as the handler of its control: through
// Application->Guard (a raised error is shown) when there is an application,
// else directly.
#include "vcl/ui/Forms.h"

#include <functional>

inline void RunGuarded(TObject* sender, const std::function<void()>& f) {
  if (Application)
    Application->Guard(sender, f);
  else
    f();
}
