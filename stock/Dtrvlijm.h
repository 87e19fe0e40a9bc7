#pragma once
// TDmTRVListaJednostek: the list of units of measure (table JM), in the
// order of its sort field; the precision shows as the unit's smallest step.
#include "framework/Dtrvlitb.h"

class TDmTRVListaJednostek : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule; sorted by "JMId", "Nazwa"
  // or "Precyzja". A row describes itself by its name; deleting it is
  // UsunJednostke, and a deleted unit is not restored.
  TDmTRVListaJednostek(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);

  // "Nazwa" sorts equal names by JMId, "Precyzja" equal precisions by name
  // and JMId; any other field gives JMId order.
  void PrzygotujSQL() override;
  void KopiujZElementu(TDmTRVElement* element) override;

  // The current row's name, trimmed.
  AnsiString GetNazwa() { return TekstWiersza("Nazwa"); }
  // The display text of Precyzja: the smallest step of a quantity.
  void QueryFieldsPrecyzjaGetText(TMField* pole, AnsiString& tekst, bool doWyswietlenia);
};
