#pragma once
// TDmTRVListaKrajow: the list of countries (table Kraj) with the code of
// each country's currency, by id, name, code or currency code.
#include "framework/Dtrvlist.h"

#include <cstdint>

class TDmTRVListaKrajow : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaKrajow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy);

  // "KrajId", "Nazwa", "Kod" and "KodWaluty", written back in that form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Kraj"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "KrajId"; }
  void GetOpis(AnsiString& opis) override;
  // Name, code and currency, with the currency's code read anew.
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override;
  // Countries are deleted, not deactivated.
  void PrzywrocElement(int id) override { (void)id; }
};
