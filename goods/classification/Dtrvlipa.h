#pragma once
// TDmTRVListaParametrow: the goods-description parameters, all of them or
// the parameters of one category with its default values in the category's
// own order.
#include "framework/Dtrvlist.h"

class TDmTRVListaParametrow : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaParametrow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "ParId", "Nazwa" and "TypPar".
  bool CzyPoleSortowania(AnsiString& pole) override;
  // The parameters window.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Parametr"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ParId"; }
  void GetOpis(AnsiString& opis) override { opis = GetNazwa(); }
  // The row's columns, and WartDom: the lower bound of a range, the first
  // list value, NULL for a list without values.
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  // UsunParametr.
  void UsunElement(int id) override;
  // Deleted parameters cannot be restored.
  void PrzywrocElement(int id) override { (void)id; }

  // The current row.
  AnsiString GetNazwa();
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
