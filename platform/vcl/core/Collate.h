#pragma once
// The Polish letter order. Capitals weigh A 256, Ą 258, B 260, C 262, Ć 264,
// D 266, E 268, Ę 270, F 272 ... L 284, Ł 286, M 288, N 290, Ń 292, O 294,
// Ó 296, P 298 ... S 304, Ś 306, T 308 ... Z 320, then the two other zets;
// a small letter weighs one more than its capital. The alphabet (and the
// database collation PL) puts Ź (322) before Ż (324); the programs' own
// text order puts Ż first (zDotFirst: Ż 322, Ź 324).
#include <climits>
#include <string_view>

// Not a letter of the table.
constexpr int BrakWagiPL = INT_MIN;

// The weight of a letter of the table, else BrakWagiPL.
int WagaLiteryPL(char32_t c, bool zDotFirst = false);

// The collation PL: the Polish letter order without regard to case, trailing
// blanks ignored. Characters below 128 that are no letters come before the
// letters in the server's (ICU's) order: blanks, punctuation, symbols,
// digits; any other character comes after the letters, by its code. <0, 0
// or >0.
int PorownajPL(std::string_view a, std::string_view b);

// The collation's key of one character: letters of the table weigh their
// capital, other characters below 128 their place in ICU's order (all
// below the letters), the rest come after.
// Characters with equal keys compare equal under the collation PL.
long long KluczZnakuPL(char32_t c);
