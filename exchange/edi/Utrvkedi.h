#pragma once
// The header columns of the EDI windows described as a table.
#include "controls/Mctltype.h"

#include <span>

class TMHeader;

// A column: its name, title, alignment and width, the width it may shrink
// to, whether its title answers a click and whether it shows.
struct TTRVKolumnaEDI {
  const char* nazwa;
  const char* tytul;
  TMAlignment wyrownanie;
  int szerokosc;
  int minimum = 0;
  bool klik = true;
  bool widoczna = true;
};

// Appends the columns to the header in the table's order, titles centred.
void DodajKolumnyEDI(TMHeader* naglowek, std::span<const TTRVKolumnaEDI> kolumny);
