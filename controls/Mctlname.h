#pragma once
// The name rules of the library's collection items (sections, configuration
// parameters, command buttons, tool icons, tool-panel buttons): empty, or
// letters, digits and "_" not beginning with a digit; trimmed before use;
// compared ignoring letter case; unique in a collection except the empty name.
#include "vcl/core/SysUtils.h"

// The 63 characters a name may hold.
extern const char* const MNameChars;

// The codes each item kind raises for a refused name.
struct TMNameErrors {
  int IllegalChars;  // a character outside MNameChars
  int LeadingDigit;  // the name begins with a digit
};

// The trimmed name; raises EMCtrlsError with name as text when it breaks a rule.
AnsiString MValidateName(const AnsiString& name, const TMNameErrors& codes);
// Both trimmed; false when either is empty; else equal ignoring letter case.
bool MIsTheSameName(const AnsiString& a, const AnsiString& b);
// A name made from a caption: Polish letters made plain, every character outside
// MNameChars dropped, "_" put before a leading digit. May be empty.
AnsiString MNameFromCaption(const AnsiString& caption);
