#pragma once
// The rights of users: a set of right numbers 0..94, the names the rights
// grid shows, the tree the grid draws (a right indented under another is a
// narrower right within its area), the rights that act only beside another
// with the correction that keeps a set consistent with them, the till rights,
// and the two roles (back office, till) coded in four rights that the grid
// never shows.
#include "vcl/core/Classes.h"

#include <bitset>

class TVelSetOfIntegers;

using TTRVUprawnienie = int;
constexpr int TRVIloscUprawnien = 95;
using TTRVUprawnienia = std::bitset<TRVIloscUprawnien>;

// The rights of a set of numbers (numbers outside 0..94 are left out), and back.
TTRVUprawnienia UprawnieniaZeZbioru(const TVelSetOfIntegers* zbior);
void UprawnieniaDoZbioru(const TTRVUprawnienia& prawa, TVelSetOfIntegers* zbior);
// nr is 0..94 and held.
bool CzyMaUprawnienie(const TTRVUprawnienia& prawa, TTRVUprawnienie nr);

// The name of a right; "" outside 0..94.
AnsiString NazwaUprawnienia(TTRVUprawnienie nr);
// A right that counts at the tills: 18, 44, 45, 57 and the cashier's role (72, 73).
bool CzyToJestUprawnienieKasowe(TTRVUprawnienie nr);

// The rights grid's indentation of a right in pixels (0, 16, 32 or 48).
int WciecieUprawnienia(TTRVUprawnienie nr);
// The right a right is drawn under (the nearest right above it in the grid's
// order that is indented less), -1 for a right at the top. Only the drawing
// follows it: holding a right says nothing of the right above it.
TTRVUprawnienie NadrzedneUprawnienie(TTRVUprawnienie nr);

// The rights that cannot apply with the set: a right that acts only beside
// another (87 and 88, the goods card's stock grid, need 11,
// 12 or 78), while the set holds none of those.
TTRVUprawnienia UprawnieniaBezZastosowania(const TTRVUprawnienia& prawa);

// Keeps the set consistent and answers the rights it cannot take now (the
// rights grid greys them out): the rights that cannot apply with the set and
// are not held. A right the tree draws under another is a narrower right of
// its own: nothing is ever granted for another right, and a held right is
// never taken away. With the set as it was before the user's change
// (poprzednie), a right added that cannot apply is taken out again; without
// it the set is left as it is.
TTRVUprawnienia LogiczniePoprawUprawnienia(TTRVUprawnienia& prawa, const TTRVUprawnienia* poprzednie);

// The back-office role (rights 58 and 59) and the cashier's role (72 and
// 73), 1 to 4; coding a role outside 1..4 codes the nearest one.
int DekodujRoleUzytkownikaZUprawnien(const TTRVUprawnienia& prawa);
int DekodujRoleKasjeraZUprawnien(const TTRVUprawnienia& prawa);
void ZakodujRoleUzytkownikaDoUprawnien(TTRVUprawnienia& prawa, int rola);
void ZakodujRoleKasjeraDoUprawnien(TTRVUprawnienia& prawa, int rola);
