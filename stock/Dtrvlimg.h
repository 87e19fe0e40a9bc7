#pragma once
// TDmTRVListaMagazynow: the list of warehouses (table Magazyn), in the order
// of its sort field, optionally only the logged-in user's warehouses and
// only names holding a fragment; ZnajdzMagazynWgNazwy finds one by name.
#include "framework/Dtrvlitb.h"

class TDmTRVListaMagazynow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "MagId" or
  // "Nazwa". A row describes itself by its trimmed name; deleting it is
  // UsunMagazyn: warehouses are deleted, never deactivated.
  TDmTRVListaMagazynow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // The restriction to the user's warehouses, the name fragment matched
  // literally, and the order: "Nazwa" sorts equal names by MagId; any other
  // field gives MagId order.
  void PrzygotujSQL() override;
  void KopiujZElementu(TDmTRVElement* element) override;

  // Only the warehouses assigned to the logged-in user (when the
  // assignment is in use and the user has any).
  bool TylkoMagazynyUzytkownika = false;
  // A fragment the name must hold, used as entered.
  AnsiString TekstWNazwie;
};

// The first warehouse whose trimmed name equals the trimmed nazwa (letter
// case ignored, in MagId order). Missing, with wybierz the pick window opens
// on magId and an OK there answers the picked id.
bool ZnajdzMagazynWgNazwy(TDmTRVWDWykazy* wykazy, int& magId, AnsiString nazwa, bool wybierz);

// Makes the warehouse names and the mark-many warehouse pick the goods
// list's (its choice of the warehouses summed into the stock column).
void ZainstalujMagazynyListyTowarow();

// Makes the user's own warehouses the warehouse filter of document list windows.
void ZainstalujMagazynyWykazuDokumentow();
