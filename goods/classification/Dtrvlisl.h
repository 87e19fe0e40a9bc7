#pragma once
// TDmTRVListaSlownika: a goods dictionary list read by one select, ordered by
// the chosen sort column or else by its key ascending, its rows named by Nazwa.
#include "framework/Dtrvlitb.h"

class TDmTRVListaSlownika : public TDmTRVListaTabeli {
public:
  // zapytanie: the select without its order; it must outlive the list.
  TDmTRVListaSlownika(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache, const TTRVOpisListy& opis,
                      const char* zapytanie);

  void PrzygotujSQL() override;

  // The current row's trimmed name.
  AnsiString GetNazwa() { return TekstWiersza("Nazwa"); }

private:
  const char* zapytanie_;
};
