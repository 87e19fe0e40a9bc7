/*
 * Compares values by kind first, so integer 1 differs from float 1.0, and rounds moments to whole
 * milliseconds.
 */
#include "qx7data/Mconnect.h"

bool TMValue::operator==(const TMValue& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Null: return true;
    case Integer: return i == o.i;
    case Float: return d == o.d;
    case Text: return s == o.s;
  }
  return false;
}

double MDateTimeToDB(TDateTime value) { return RoundToMSec(value); }
