#pragma once
// Small helpers of the MiniBank edition's number texts.
#include "vcl/core/SysUtils.h"

// A number text that uses "." or "," as its decimal point made readable for
// the system's text-to-number conversion: with a system decimal separator
// of "," the first "." becomes ","; otherwise the first "," becomes the
// system separator. Only the first occurrence changes.
void ZamienSeparatorDziesietny(AnsiString& tekst);
// The same with the system separator given.
void ZamienSeparatorDziesietny(AnsiString& tekst, char32_t separator);

// The system's text-to-number conversion: the text with the system decimal
// separator as its point (blanks around allowed). False for a text that is
// no number.
bool TekstNaLiczbe(const AnsiString& tekst, double& liczba);
