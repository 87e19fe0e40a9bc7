#pragma once
// The small types every control shares: those of the data package
// (TMAlignment, TMEditStyle, TMCalendarData, TMFieldType) and the grids' own.
#include "qx7data/Mtypes.h"

#include <cstdint>

// Editing mode and selection style of every grid.
enum TMGridMode : std::uint8_t { mgmStatic, mgmNormal, mgmPreferEdit };
enum TMGridStyle : std::uint8_t { mgsCellSelect, mgsRowSelect, mgsMultiRowSelect };
