#pragma once
// TDmTRVListaJednostek: the list of units of measure (table JM), in the
// order of its sort field; the precision shows as the unit's smallest step.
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
  // UsunJednostke.
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override { (void)id; }

  // The current row's name, trimmed.
  AnsiString GetNazwa();
  // The display text of Precyzja: the smallest step of a quantity.
  void QueryFieldsPrecyzjaGetText(TMField* pole, AnsiString& tekst, bool doWyswietlenia);
};
