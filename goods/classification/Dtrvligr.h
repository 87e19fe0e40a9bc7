#pragma once
// TDmTRVListaGrup: the saved goods filters, for browsing and picking;
// deleting a row is UsunFiltr.
#include "goods/classification/Dtrvlisl.h"

class TDmTRVListaGrup : public TDmTRVListaSlownika {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "GrId", "Nazwa"
  // or "Opis".
  TDmTRVListaGrup(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  void KopiujZElementu(TDmTRVElement* element) override;
};
