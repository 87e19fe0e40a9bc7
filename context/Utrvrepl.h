#pragma once
// The numbered attribute catalogues behind the run-time settings groups: the
// contractor replication attributes 0..37 (group CfgReplKth), the goods
// replication attributes 0..22 (CfgReplTow) and the goods fields an article's
// sizes share 0..29 (CfgArtPola). Each entry has a key (its parameter's name)
// and a label; a number outside a catalogue has the key "" and the label "???".
#include "vcl/core/SysUtils.h"

#include <bitset>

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
