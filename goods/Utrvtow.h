#pragma once
// Free functions of the goods: the codes a shop of a chain may add to an
// item by itself, whether an item was ever sent to a till, the stock rows of
// an item, the deletion and restoration of an item, and the frozen repricing
// of a retail price changed on the card.
#include "vcl/core/SysUtils.h"

class TTRVBazaDanych;
class TDmTRVWDWykazy;
class TDmTRVTowar;

// The trimmed code is shorter than 7 characters, an 8-character code
// beginning with "2" or "0", or a 13-character code beginning with "20".
// A refused code with komunikat shows the warning first.
bool CzyDozwolonyKodLokalny(const AnsiString& kod, bool komunikat);
// Some till holds the item with an export flag other than -1.
bool CzyTowarWyslanyNaKasy(TTRVBazaDanych* baza, int towId);
// Stock rows of one goods item in every warehouse that has none of it.
void DodajStanyTowaruWMagazynach(TDmTRVWDWykazy* wykazy, int towId, Extended cenaMag, Extended stanMin,
                                 Extended stanMax);

// Deactivates the item: a central item in a chain's shop is refused (2868),
// an item of goods or packages with stock or a reservation too (2867), a
// package that active goods still carry (2951, naming them), an id without a
// Towar row as well (2001, nothing logged).
void UsunTowar(TDmTRVWDWykazy* wykazy, int towId);
// At the head office, by setting 252: a shop still holding stock of the item
// refuses the deletion, or asks; a refusal ends in the silent abort.
void SprawdzStanySklepowTowaru(TDmTRVWDWykazy* wykazy, int towId);
// Asks before restoring an item whose VAT rate is no longer configured.
bool PotwierdzPrzywrocenieTowaru(TDmTRVWDWykazy* wykazy, int towId);
// Activates the item; an id without a Towar row is refused (2001, nothing logged).
void PrzywrocTowar(TDmTRVWDWykazy* wykazy, int towId);

// The saved item's retail price changed from staraCenaDet (net) to its
// CenaDet: by setting 24 (0 none, 1 warehouses with stock above 0, 2 all)
// puts the change on the logged-in user's price-change document of the day
// (type 19, Opcja2 and Opcja3 on, manual number "Karta") in every
// warehouse. A line of the same stock and purchase price that ends at the old
// price takes the change; one that the change undoes is removed. Prices
// compare gross at the item's rate when sale prices are entered gross
// (setting 0). Each warehouse's document is saved by itself.
void ZapiszPrzeceneZKarty(TDmTRVWDWykazy* wykazy, TDmTRVTowar* towar, Extended staraCenaDet);
