#pragma once
// TFmTRVListaEDI: the EDI files the driver offers for an import (the
// module's DSLista), one or several to choose, filtered by the type they
// are imported as; the user may also point at a file himself.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

#include <cstdint>

class TComboBox;
class TDmTRVEDI;
class TLabel;
class TMHeader;
class TMTextGrid;
class TPanel;

// The window's result for "Sam wskażę plik".
constexpr TModalResult mrWskazPlik = 100;

class TFmTRVListaEDI : public TFmTRVWDDlgBase {
public:
  TFmTRVListaEDI(TComponent* owner, bool wielokrotny, TDmTRVEDI* edi);

  // Builds the visible-row index for the combo's type (every record for
  // "<wszystkie>"); hidden records lose their mark, and every record without
  // Wielokrotny.
  void Filtruj();
  // DSLista on the record of the grid row; false outside.
  bool UstawWiersz(int wiersz);
  int IleZaznaczonych() const;
  // akcja 1 marks, -1 unmarks, 0 toggles; wiersz < 0: every visible record.
  void Zaznacz(int akcja, int wiersz);
  // Enter or a double click on a row.
  void WybierzBiezacy();
  // The type importable item i of the combo stands for (-1 for item 0).
  static int TypPozycji(int i);

  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVEDI* Edi;
  bool Wielokrotny;
  bool TypNarzucony = false;
  TVelListOfIntegers Indeks{100};

  TPanel* PanFiltry = nullptr;
  TLabel* LblFiltrTypDok1 = nullptr;
  TLabel* LblFiltrTypDok2 = nullptr;
  TComboBox* CbFiltrTypDok = nullptr;
  TPanel* PanLista = nullptr;
  TMHeader* HdLista = nullptr;
  TMTextGrid* GrLista = nullptr;

private:
  int Pozycja(int wiersz) const;
  bool Zaznaczony(int pozycja) const;
  void UstawZnacznik(int pozycja, bool znak);
  void GrListaGetText(int kolumna, int wiersz, AnsiString& tekst);
};

// Lets the user choose from DSLista (marks Wybrany = 1) or point at a file
// (a new record); tryb 0 shows every file, 1 and 2 preset the target's type,
// 2 also refuses the manual choice. Widths under "Okna\ListaEDI". True when
// a file is chosen.
bool WybierzListeEDI(TDmTRVEDI* edi, bool wielokrotny, std::uint8_t typEDI, int tryb);
