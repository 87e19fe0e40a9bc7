#pragma once
// The columns of the goods lists that the goods buffer computes: each
// column's header, the buffer's code and the right it needs, and the codes
// the shown columns ask for.
#include "framework/Ftrvwykb.h"
#include "trvdb/Trvbuft.h"

#include <span>

class TMHeader;
class TVelSetOfIntegers;

struct TTRVKolumnaTowarow {
  TTRVKolumnaNaglowka Naglowek;
  // The code it asks of the goods buffer; -1 none.
  int Kod;
  // The right the column needs; 0 none.
  int Prawo;
};

// The codes of the columns active in the header whose right is in prawa.
TTRVKolumnyListyTowarow KodyWidocznychKolumn(TMHeader* naglowek, std::span<const TTRVKolumnaTowarow> kolumny,
                                              const TVelSetOfIntegers* prawa);
