#pragma once
// TDmTRVListaHarmWpisow: the list of price-schedule entries (HarmWpis):
// sales or purchase entries, by status, optionally only the entries that
// hold one goods item. Deleting and restoring go through Aktywny. A row is
// described by its trimmed name.
#include "framework/Dtrvlitb.h"

#include <cstdint>

class TMField;

class TDmTRVListaHarmWpisow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaHarmWpisow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy);

  void PrzygotujSQL() override;
  void KopiujZElementu(TDmTRVElement* element) override;
  // A copy of a schedule entry wzor; else a new entry (type 2 on the
  // purchase list).
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;

  // The type and status names; "[C] " before the status of a head-office
  // entry at a chain shop; date and time.
  void QueryFieldsHarmTypGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsUwzglednionyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsDataCzasGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // Sales entries (types 0 and 1), else purchase entries (2 and 3).
  bool CenySp = true;
  // 0 planned and running, 1 planned, 2 running, 3 finished, 4 deleted, 5 all.
  std::uint8_t FiltrStatus = 0;
  // >= 0: only entries holding this goods item.
  int FiltrTowId = -1;
};

// The installation is a chain shop (asked without raising).
bool CzySklepemSieci(TDmTRVWDWykazy* wykazy);

// Gives the goods card its button of the item's price-change schedule
// entries (TTRVHarmonogramKartyTowaru).
void ZainstalujHarmonogramKartyTowaru();
