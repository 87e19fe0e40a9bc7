#pragma once
// TFmTRVFormularzWaluty: the edit form of a currency: code, name, flags,
// the current selling and buying rates (shown both ways, "PLN = 1.00 " +
// code and its inverse) with their default spreads, and the read-only rate
// history, whose day entries the rate dialog adds or changes (Ctrl+Z
// buying, Ctrl+S selling). Right 1 edits the currency, right 42 its rates.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvform.h"

class TCheckBox;
class TDmTRVWaluta;
class TEdit;
class TLabel;
class TMDataGrid;
class TMHeader;
class TMenuItem;
class TPanel;
class TPopupMenu;

class TFmTRVFormularzWaluty : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzWaluty(TComponent* owner, TDmTRVWaluta* waluta);

  TDmTRVWaluta* GetWaluta();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // "Czy na pewno wyjść bez zapisu ?"
  bool CzyPorzucicZmiany() override;
  // The warnings about an empty or a repeated name.
  void PrzedZapisem() override;
  // Right 1 or right 42.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Waluta"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  bool CzyZastosujWidoczny(bool& zmieniony) override {
    (void)zmieniony;
    return true;
  }
  // At least 640 x 440.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  void GrKursyGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrKursyNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                         int& ATopRow, bool& EdMode, bool& Handled);
  void GrKursySelectCell(TObject* Sender);
  void GrKursyCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                        TShiftState Shift);
  void PokazMenuKursow(int wiersz, int x, int y);
  void PMIKursZakClick(TObject* Sender);
  void PMIKursSpClick(TObject* Sender);

  TPanel* PanGorny = nullptr;
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblKod = nullptr;
  TEdit* EdKod = nullptr;
  TCheckBox* CbDomyslna = nullptr;
  TCheckBox* CbReszta = nullptr;
  TCheckBox* CbDlaZakupu = nullptr;
  TCheckBox* CbDlaSprzedazy = nullptr;
  TCheckBox* CbImportKursuZakupu = nullptr;
  TCheckBox* CbImportKursuSprzedazy = nullptr;
  TLabel* LblSprzedaz = nullptr;
  TLabel* LblZakup = nullptr;
  TEdit* MEdPLN = nullptr;
  TLabel* LblPLN = nullptr;
  TLabel* Lbl1PLN = nullptr;
  TEdit* MEdEUR = nullptr;
  TLabel* LblEUR = nullptr;
  TEdit* MEdSpread = nullptr;
  TEdit* MEdPLNZak = nullptr;
  TLabel* LblPLNZak = nullptr;
  TLabel* Lbl1PLNZak = nullptr;
  TEdit* MEdEURZak = nullptr;
  TLabel* LblEURZak = nullptr;
  TEdit* MEdSpreadZak = nullptr;
  TPanel* PanDolny = nullptr;
  TMHeader* HdCeny = nullptr;
  TMDataGrid* GrKursy = nullptr;
  TEdit* MEdNrTabeliZak = nullptr;
  TEdit* MEdNrTabeli = nullptr;
  TPopupMenu* PopMen = nullptr;
  TMenuItem* PMIKursZak = nullptr;
  TMenuItem* PMIKursSp = nullptr;

private:
  bool PrawoWalut();
  bool PrawoKursow();
  // The rate commands may run: not the home currency and right 42.
  bool CzyKursy();
  void OtworzHistorie();
  // The text a rate or spread editor shows.
  AnsiString TekstKursu(TControl* kontrolka);
  void OdswiezKursy();
};
