#pragma once
// TDmTRVListaKategorii: the goods categories, for browsing and picking;
// deleting a row is UsunKategorie.
#include "framework/Dtrvlitb.h"

class TDmTRVListaKategorii : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "KatId" or
  // "Nazwa".
  TDmTRVListaKategorii(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  void PrzygotujSQL() override;
  // The trimmed name, "<bez nazwy>" for a blank one.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;

  // The current row's trimmed name.
  AnsiString GetNazwa() { return TekstWiersza("Nazwa"); }
};
