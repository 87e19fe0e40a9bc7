#pragma once
// Small types that the data package shares with the controls drawn on it.
#include "vcl/core/DateUtils.h"

#include <cstdint>

// The alignment of a cell's text.
enum TMAlignment : uint8_t { maLeftTop, maRightBottom, maCenter };

// The kinds of cell editor, in this order.
enum TMEditStyle : uint8_t {
  mesStatic,
  mesEdit,
  mesButton,
  mesUpDown,
  mesDrop,
  mesCalendar,
  mesRightCheck,
  mesLeftCheck
};

// How a calendar drop-down is prepared; 0 for MinDate/MaxDate is no limit.
struct TMCalendarData {
  int FirstDayOfWeek = 0;  // 0 = Monday ... 6 = Sunday
  TDateTime Date = 0;
  TDateTime MinDate = 0;
  TDateTime MaxDate = 0;
  bool ShowTodayCircle = true;
  bool ShowToday = true;
  bool WeekNumbers = false;
};

// The typed forms of a value.
enum TMFieldType : uint8_t { mftString, mftInteger, mftFloat, mftExtended, mftDateTime };
