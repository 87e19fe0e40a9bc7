#pragma once
// TDmTRVListaKrajow: the list of countries (table Kraj) with the code of
// each country's currency, by id, name, code or currency code. Countries
// are deleted (UsunKraj), not deactivated; a row is described by its name.
#include "framework/Dtrvlitb.h"

#include <cstdint>

class TDmTRVListaKrajow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaKrajow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy);

  void PrzygotujSQL() override;
  // Name, code and currency, with the currency's code read anew.
  void KopiujZElementu(TDmTRVElement* element) override;
};
