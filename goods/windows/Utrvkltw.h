#pragma once
// The columns of the goods lists that the goods buffer computes: each
// column's header, the buffer's code and the right it needs, the goods
// window's columns, and the codes the shown columns ask for; the helpers the
// goods windows share (a row's icons, the contractor named in the filters).
#include "framework/Ftrvwykb.h"
#include "trvdb/Trvbuft.h"

#include <initializer_list>
#include <span>
#include <vector>

class TDmTRVListaElementow;
class TDmTRVWDWykazy;
class TMHeader;
class TPanel;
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

// The goods window's columns in its order.
std::span<const TTRVKolumnaTowarow> KolumnyOknaTowarow();

// A column's width other than the goods window's.
struct TTRVSzerokoscKolumny {
  const char* Pole;
  int Szerokosc;
};
// The goods window's columns of those names in that order, with the widths
// given.
std::vector<TTRVKolumnaTowarow> WybraneKolumnyTowarow(std::initializer_list<const char*> pola,
                                                      std::initializer_list<TTRVSzerokoscKolumny> szerokosci);

// The icon of the goods list's current row (5 goods, 6 a package, 7 a
// service or a prepaid item; 5 without a row) and the mask of an inactive one.
void IkonyWierszaTowaru(TDmTRVListaElementow* lista, int& obraz, int& maska);

// The contractor's name, led by a blank, as the panel's caption; a read that
// fails is shown and leaves " ???".
void PokazNazweKontrahenta(TPanel* panel, TDmTRVWDWykazy* wykazy, int kontrId);
