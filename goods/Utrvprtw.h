#pragma once
// The numbers of the user rights that the goods records and windows check.

// Assortments, categories and parameters.
constexpr int PrawoKlasyfikacji = 7;
// Imposing a supplier on goods.
constexpr int PrawoNarzucaniaDostawcow = 8;
// Editing goods cards, articles and sets, and the group changes.
constexpr int PrawoEdycji = 11;
// Adding goods cards and articles.
constexpr int PrawoDodawania = 12;
// Purchase prices and margins.
constexpr int PrawoCenZakupu = 13;
// Document patterns.
constexpr int PrawoWzorcow = 24;
// Stock quantities.
constexpr int PrawoStanow = 26;
// Press goods.
constexpr int PrawoPrasy = 78;
