#pragma once
// The window of goods sets, TFmTRVWykazKompletow: every set with the first
// line of its hint text, to pick one (WybierzKomplet, from the goods card)
// and to open, add, clone and delete sets (right 11 for changes). A refresh
// runs under the progress service and stays on the same set name.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvwddg.h"

class TDmTRVWDWykazy;
class TMDataGrid;
class TMHeader;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TFmTRVProgress;
class TTRVKomplety;

class TFmTRVWykazKompletow : public TFmTRVWDDlgBase {
public:
  TFmTRVWykazKompletow(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TFmTRVWykazKompletow() override;

  // Reads the sets again and makes the set named BiezacaNazwa current (the
  // current row's name when there is one).
  void Odswiez();

  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // Enter in the grid acts on the current row.
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;

  // A row inside the list becomes current, then "Szczegoly" (ctrl) or "OK".
  void AkcjaWiersza(int wiersz, bool ctrl);
  void PokazMenuKontekstowe(int wiersz, int x, int y);
  // Each true when the list should be read again.
  bool SzczegolyKompletu();
  bool DodajKomplet();
  bool KlonujKomplet();
  // Asks whether the goods naming the set lose it too, then deletes.
  bool UsunBiezacyKomplet();

  // Enter stays on its row.
  void GrDaneNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow,
                        bool& EdMode, bool& Handled);
  void GrDaneSelectCell(TObject* Sender);
  void GrDaneCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                       TShiftState Shift);
  void PMISzczegolyClick(TObject* Sender);
  void PMIDodajClick(TObject* Sender);
  void PMIKlonujClick(TObject* Sender);
  void PMIUsunClick(TObject* Sender);

  TDmTRVWDWykazy* Wykazy;
  // Owned.
  TTRVKomplety* Komplety;
  // The name a refresh goes back to; after OK the picked name.
  AnsiString BiezacaNazwa;

  TPanel* PanOpis = nullptr;
  TPanel* PanDane = nullptr;
  TMHeader* HdDane = nullptr;
  TMDataGrid* GrDane = nullptr;
  TPopupMenu* PopMen = nullptr;
  TMenuItem* PMISzczegoly = nullptr;
  TMenuItem* PMIDodaj = nullptr;
  TMenuItem* PMIKlonuj = nullptr;
  TMenuItem* PMIUsun = nullptr;

private:
  bool CzyBiezacy();
  void OdswiezListe(TFmTRVProgress* postep);
  void UstawOpisySkrotow();
  void PoAkcji(bool odswiez);
};

// Picks a set in the window opened on nazwa; true with the picked name in nazwa.
bool WybierzKomplet(TDmTRVWDWykazy* wykazy, AnsiString& nazwa);
