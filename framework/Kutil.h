#pragma once
// Polish alphabetical order of texts: the weight of a Windows-1250 character
// and the comparison of two texts by those weights, ignoring letter case.
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <vector>

// Weight of a Windows-1250 byte: the letters A..Z with the Polish ones in
// their place (A 256, a 257, Ą 258, ..., Ż 322, Ź 324); every other byte
// weighs its value taken as a signed byte.
int WagaZnaku(unsigned char znak);

// -1 when a comes first, 0 when both are equal in this order, 1 when b comes
// first. Both texts (UTF-8) are put into capitals first.
int PorownajTekstyPL(const AnsiString& a, const AnsiString& b);

// The weights of the text's characters in capitals: two keys compare
// element by element (a shorter prefix first) as PorownajTekstyPL compares
// the texts, so a sorted table computes each key once.
std::vector<int> KluczTekstuPL(const AnsiString& tekst);
