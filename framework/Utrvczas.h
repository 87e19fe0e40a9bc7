#pragma once
// Counts of minutes and seconds as date-time spans (days).
#include "vcl/core/DateUtils.h"

// A count of minutes (seconds) as a date-time span; a negative count counts as 0.
TDateTime MinutyNaCzas(int minuty);
TDateTime SekundyNaCzas(int sekundy);
