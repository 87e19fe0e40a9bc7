#pragma once
// TDmTRVListaKategorii: the goods categories, for browsing and picking;
// deleting a row is UsunKategorie.
#include "goods/classification/Dtrvlisl.h"

class TDmTRVListaKategorii : public TDmTRVListaSlownika {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "KatId" or
  // "Nazwa".
  TDmTRVListaKategorii(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // The trimmed name, "<bez nazwy>" for a blank one.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
};
