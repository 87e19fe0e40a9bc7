#pragma once
// The small types every control of the library shares.
#include "vcl/core/DateUtils.h"

#include <cstdint>

// Alignment of a cell's text, a section's title, a parameter's value.
enum TMAlignment : std::uint8_t { maLeftTop, maRightBottom, maCenter };

// The kinds of cell editor, in this order.
enum TMEditStyle : std::uint8_t {
  mesStatic,      // no editor
  mesEdit,
  mesButton,      // ellipsis button
  mesUpDown,
  mesDrop,        // drop-down list
  mesCalendar,    // drop-down month calendar
  mesRightCheck,  // check box at the right edge
  mesLeftCheck    // check box at the left edge
};

// The data type codes of a parameter's typed access (the first five field
// types of the data package; they move there once it exists).
enum TMFieldType : std::uint8_t { mftString, mftInteger, mftFloat, mftExtended, mftDateTime };

// Editing mode and selection style of every grid.
enum TMGridMode : std::uint8_t { mgmStatic, mgmNormal, mgmPreferEdit };
enum TMGridStyle : std::uint8_t { mgsCellSelect, mgsRowSelect, mgsMultiRowSelect };

// How a calendar drop-down is prepared before it opens.
struct TMCalendarData {
  std::uint8_t FirstDayOfWeek = 7;  // 0 Monday .. 6 Sunday, 7 the locale's default
  TDateTime Date = 0;
  TDateTime MinDate = 0;  // 0: no limit
  TDateTime MaxDate = 0;  // 0: no limit
  bool ShowTodayCircle = true;
  bool ShowToday = false;
  bool WeekNumbers = false;
};
