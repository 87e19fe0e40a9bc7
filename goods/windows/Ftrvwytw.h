#pragma once
// TFmTRVWykazTowarow: the window of the goods list: the goods columns (only
// "Nazwa", "Skrot" and "Kod" shown at first) whose visible sections decide
// what the goods buffer computes, the caption with the context and the
// summed warehouses, the refresh of the buffer and the list on the progress
// worker keeping the current item through the buffer, the cell colours and
// the search columns.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaTowarow;

class TFmTRVWykazTowarow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazTowarow(TComponent* owner, std::uint8_t tryb, TDmTRVListaTowarow* lista);

  TDmTRVListaTowarow* GetListaTowarow();

  void Inicjuj(bool odswiez) override;
  // The window's own values under "Wykazy\Towary": the tree's side, and with
  // setting 54 the goods types and kinds, the status, the central goods and
  // the tills' visibility (written always, read only with setting 54).
  void WczytajUstawieniaDod(AnsiString klucz) override;
  void ZapiszUstawieniaDod(AnsiString klucz) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Towary"; }
  // 5 goods, 6 packages, 7 services and PrePaid; the overlay 0 marks an
  // inactive item.
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool PoZmianieKolumn() override;
  void OdswiezZPozycjonowaniem(TFmTRVProgress* postep) override;
  void PrzedOdswiezeniem(int k1, int k2) override;
  int GetPozycjePoczatkowa() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  // None: the search skips no characters.
  const TZnakiPomijane* ZnakiPomijane() override { return nullptr; }
  void KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) override;

  // The assortment tree is shown at the left of the grid.
  bool DrzewkoZLewej = true;
  // "Lista towarów": the list may be printed and exported.
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override;
  // Short titles of the prices, numbers for the ids, prices, rate, change
  // and stock; a column the user's rights hide prints its empty text.
  bool KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ, std::uint8_t& wyrownanie,
                      std::uint8_t cel) override;
  // Prices gross with setting 0; services' and PrePaid's stock 0.
  void WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita, long double& liczba,
                             TDateTime& data) override;
};
