#pragma once
// TDmTRVListaAsortymentow: the list of assortments (table Asort) with each
// one's parent link, and the two process-wide values of the assortment
// helpers. Its windows and the assortment element come later; until then a
// pick window raises ETRVWDError 2010 and the element 2029.
#include "framework/Dtrvlist.h"

class TDmTRVListaAsortymentow : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaAsortymentow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "AsId" and "Nazwa", written back in the field's own form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // AsId, Nazwa and the parent link's Sciezka as RodzicAsId; by AsId unless
  // the sort field is Nazwa.
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Asortyment"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "AsId"; }
  // GetNazwa.
  void GetOpis(AnsiString& opis) override { opis = GetNazwa(); }
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override;
  // A deleted assortment cannot be restored.
  void PrzywrocElement(int id) override { (void)id; }

  // The current row's name, trimmed.
  AnsiString GetNazwa();
};

// The assortment list that the assortment-path helpers share between calls
// (made on first use), and the value of the default-assortment setting last
// confirmed (-1 none). The context object forgets both when it is created
// and frees the list when it is destroyed.
extern TDmTRVListaAsortymentow* WspolnaListaAsortymentow;
extern int SprawdzonyDomyslnyAsortyment;
