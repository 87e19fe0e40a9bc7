#pragma once
// The numbered attribute catalogues behind the run-time settings groups: the
// contractor replication attributes 0..37 (group CfgReplKth), the goods
// replication attributes 0..22 (CfgReplTow) and the goods fields an article's
// sizes share 0..29 (CfgArtPola). Each entry has a key (its parameter's name)
// and a label; a number outside a catalogue has the key "" and the label "???".
#include "vcl/core/SysUtils.h"

#include <bitset>
#include <cstdint>

class TDmTRVWDWykazy;

// Contractor attributes: key or label; domyslnie gives the built-in default
// (kept at the head office: 32, 33 and 34), else the group's value (no
// parameter: false).
AnsiString NazwaAtrybutuReplKth(int nr, bool klucz);
bool CzyReplikowacAtrybutKth(int nr, TDmTRVWDWykazy* wykazy, bool domyslnie);
// The contractor attributes kept at the head office (the group's values).
using TTRVAtrybutyReplKth = std::bitset<38>;
TTRVAtrybutyReplKth AtrybutyReplKth(TDmTRVWDWykazy* wykazy);
inline TTRVAtrybutyReplKth ZbiorAtrybutowReplikowanych(TDmTRVWDWykazy* wykazy) { return AtrybutyReplKth(wykazy); }

// Goods attributes: 0 the shop edits it, 1 the head office sets it on items
// with the change lock, 2 on every central item. domyslne gives the built-in
// default, else the group's value: no parameter 0, a value outside 0..2 the
// default.
AnsiString NazwaAtrybutuReplikacji(int nr, bool klucz);
int UstawienieReplikacjiAtrybutu(int nr, TDmTRVWDWykazy* wykazy, bool domyslne);

// Article fields: wszystkie gives the built-in default (every field with a
// key is shared), else the group's value (no parameter: false).
AnsiString NazwaPolaArtykulu(int nr, bool klucz);
bool CzyPoleWspolneArtykulu(int nr, TDmTRVWDWykazy* wykazy, bool wszystkie);

// A set of numbers 0 .. N-1 over one 32-bit word (bit n: number n); numbers
// outside the range are neither added nor members.
template <int N>
class TTRVZbiorNumerow {
  static_assert(N > 0 && N <= 32);

public:
  void Dodaj(int nr) {
    if (nr >= 0 && nr < N) slowo_ |= 1u << nr;
  }
  void Usun(int nr) {
    if (nr >= 0 && nr < N) slowo_ &= ~(1u << nr);
  }
  bool Zawiera(int nr) const { return nr >= 0 && nr < N && (slowo_ >> nr) & 1u; }
  void Wyczysc() { slowo_ = 0; }
  bool CzyPusty() const { return slowo_ == 0; }
  std::uint32_t Slowo() const { return slowo_; }
  bool operator==(const TTRVZbiorNumerow&) const = default;

private:
  std::uint32_t slowo_ = 0;
};
// Goods replication attributes 0..22 and article fields 0..29.
using TTRVAtrybutyReplikacji = TTRVZbiorNumerow<23>;
using TTRVPolaArtykulu = TTRVZbiorNumerow<30>;

// Both cleared; the attributes whose stored setting is 1 into zBlokada,
// those at 2 into zawsze.
void ZbioryAtrybutowReplikacji(TDmTRVWDWykazy* wykazy, TTRVAtrybutyReplikacji& zBlokada,
                               TTRVAtrybutyReplikacji& zawsze);
// The article fields whose stored setting is yes (never 24: it has no key).
TTRVPolaArtykulu PolaWspolneArtykulu(TDmTRVWDWykazy* wykazy);
// The storage mode of the logistic data: "palety", "mix", "warstwy"; else "".
AnsiString NazwaSkladowania(int tryb);
