#pragma once
// Where a calendar shows a day, found by its own hit test.
#include "vcl/ui/Popups.h"

#include <optional>

namespace trvtest {

// A client point of the calendar that shows the day as the given kind.
inline std::optional<TPoint> PointOfDay(TCommonCalendar* cal, TDateTime day, TCalHitTest kind) {
  for (int y = 0; y < cal->GetHeight(); y += 2)
    for (int x = 0; x < cal->GetWidth(); x += 2) {
      TDateTime d = 0;
      if (cal->HitTest(x, y, d) == kind && d == day) return TPoint(x, y);
    }
  return std::nullopt;
}

}  // namespace trvtest
