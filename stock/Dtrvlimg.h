#pragma once
// TDmTRVListaMagazynow: the list of warehouses (table Magazyn), in the order
// of its sort field. Its window and the warehouse element come later; until
// then a pick window raises ETRVWDError 2010 and the element 2029.
#include "framework/Dtrvlist.h"

class TDmTRVListaMagazynow : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaMagazynow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "MagId" and "Nazwa", written back in the field's own form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // "Nazwa" sorts equal names by MagId; any other field gives MagId order.
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Magazyn"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "MagId"; }
  // The current row's name, trimmed.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override;
  // Warehouses are deleted, never deactivated.
  void PrzywrocElement(int id) override { (void)id; }

  // Only the warehouses of the logged-in user when the user is limited to
  // assigned ones.
  bool TylkoMagazynyUzytkownika = false;
};
