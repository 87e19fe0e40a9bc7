#pragma once
// TDmTRVListaJednostek: the list of units of measure (table JM), in the
// order of its sort field. Its window and the unit element come later; until
// then a pick window raises ETRVWDError 2010 and the element 2029.
#include "framework/Dtrvlist.h"

class TDmTRVListaJednostek : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaJednostek(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "JMId", "Nazwa" and "Precyzja", written back in the field's own form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // "Nazwa" sorts equal names by JMId, "Precyzja" equal precisions by name
  // and JMId; any other field gives JMId order.
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Jednostka miary"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "JMId"; }
  // GetNazwa.
  void GetOpis(AnsiString& opis) override { opis = GetNazwa(); }
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override { (void)id; }

  // The current row's name, trimmed.
  AnsiString GetNazwa();
};
