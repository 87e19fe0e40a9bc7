#pragma once
// TDmTRVListaParametrow: the goods-description parameters, all of them or
// the parameters of one category with its default values in the category's
// own order. Deleting a row is UsunParametr; deleted parameters cannot be
// restored.
#include "framework/Dtrvlitb.h"

class TDmTRVListaParametrow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "ParId", "Nazwa"
  // or "TypPar".
  TDmTRVListaParametrow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  void PrzygotujSQL() override;
  // The row's columns, and WartDom: the lower bound of a range, the first
  // list value, NULL for a list without values.
  void KopiujZElementu(TDmTRVElement* element) override;

  // The current row (the name is its description).
  AnsiString GetNazwa() { return TekstWiersza("Nazwa"); }
  bool CzyZakres();
  int GetWartMin();
  int GetWartMax();
  // "Lista" for 0, "Zakres" for any other kind.
  void QueryFieldsTypParGetText(TMField* pole, AnsiString& tekst, bool doWyswietlenia);

  // -1: every parameter; a KatId: that category's parameters with WartDom.
  int FiltrKatId = -1;
  // Whether the parameters window may change FiltrKatId.
  bool FiltrKategoriiDozwolony = true;
};
