#pragma once
// TDmTRVListaGrup: the saved goods filters, for browsing and picking;
// deleting a row is UsunFiltr.
#include "framework/Dtrvlitb.h"

class TDmTRVListaGrup : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "GrId", "Nazwa"
  // or "Opis".
  TDmTRVListaGrup(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  void PrzygotujSQL() override;
  void KopiujZElementu(TDmTRVElement* element) override;

  // The current row's trimmed name (its description).
  AnsiString GetNazwa() { return TekstWiersza("Nazwa"); }
};
