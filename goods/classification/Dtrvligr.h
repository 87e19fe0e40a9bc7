#pragma once
// TDmTRVListaGrup: the saved goods filters, for browsing and picking.
#include "framework/Dtrvlist.h"

class TDmTRVListaGrup : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaGrup(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "GrId", "Nazwa" and "Opis".
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Grupa"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "GrId"; }
  void GetOpis(AnsiString& opis) override { opis = GetNazwa(); }
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  // UsunFiltr.
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override { (void)id; }

  // The current row's trimmed name.
  AnsiString GetNazwa();
};
