#pragma once
// TDmTRVElementTabeli: an element whose record is a row of one table, read
// by its key ("select kolumny from Tabela where PoleId = id", all columns by
// default). The derived element names the table and the key once, in its
// constructor.
#include "framework/Dtrvelem.h"

class TDmTRVElementTabeli : public TDmTRVElement {
public:
  // tabela, poleId and kolumny must outlive the element: string literals.
  TDmTRVElementTabeli(TComponent* owner, TDmTRVWDWykazy* wykazy, const char* tabela, const char* poleId,
                      const char* kolumny = "*");

  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = poleId_; }

protected:
  void PrzygotujOdczyt(int id) override;
  AnsiString TabelaWersji() override { return tabela_; }

private:
  const char* tabela_;
  const char* poleId_;
  const char* kolumny_;
};
