#pragma once
// TDmTRVListaKategorii: the goods categories, for browsing and picking.
#include "framework/Dtrvlist.h"

class TDmTRVListaKategorii : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaKategorii(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "KatId" and "Nazwa".
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Kategoria"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "KatId"; }
  // The trimmed name, "<bez nazwy>" for a blank one.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  // UsunKategorie.
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override { (void)id; }

  // The current row's trimmed name.
  AnsiString GetNazwa();
};
