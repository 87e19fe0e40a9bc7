#pragma once
// TDmTRVListaWalut: the list of currencies (table Waluta) by active state,
// with the table numbers of the latest history day of each side. Every
// refresh makes sure the euro currency exists and that the configured euro
// rate ("EURO" of "KursyWalut") follows its selling rate. Deleting a row
// deactivates the currency, restoring reactivates it. A row is described by
// its trimmed name; every column sorts it, written back in its own form.
#include "framework/Dtrvlitb.h"

#include <cstdint>

class TMField;

class TDmTRVListaWalut : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaWalut(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy);

  void PrzygotujSQL() override;
  void KopiujZElementu(TDmTRVElement* element) override;

  // The rate at 4 decimals; empty for NULL.
  void QueryFieldsKursGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // 0 active only, 1 deleted only, anything else all.
  std::uint8_t FiltrAktywnych = 0;
  bool FiltrDozwolony = true;
};

// The euro currency (code beginning with "EUR", not the home currency;
// active ones first), created as "EUR" "Euro" (or "EURO" when the home
// currency is coded EUR) at the configured rate when missing; "EURO" of
// "KursyWalut" is rewritten whenever it differs from the euro's selling rate.
void PodajWaluteEuro(TDmTRVWDWykazy* wykazy, int& walId, AnsiString& kod, AnsiString& nazwa, Extended& kurs,
                     Extended& kursZak, bool& aktywny);
// The currency with the code (letter case ignored, never the home currency;
// active ones first, then the lowest id). Without one: false, -1, "", 4.0.
// The code's wildcard characters match only themselves.
bool ZnajdzWaluteWgKodu(TDmTRVWDWykazy* wykazy, const AnsiString& kod, int& walId, AnsiString& nazwa, Extended& kurs,
                        bool& aktywny);
