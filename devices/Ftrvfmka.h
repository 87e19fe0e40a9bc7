#pragma once
// TFmTRVFormularzKasy: the edit form of one shop device: name, number,
// warehouse, driver and serving workstation, and on four pages the
// assortments sent to the device (the assortment tree with the two code
// counters), the driver's parameters, a fiscal printer's VAT-rate order and
// the driver's connection test and special operations, which become
// till-server orders. Right 1 edits everything, right 55 the assortments.
#include "framework/Ftrvform.h"
#include "controls/Ucstgrid.h"
#include "qx7tools/Velcont.h"

#include <cstdint>

#include <vector>

class TDmTRVKasa;
class TDmTRVListaAsortymentow;
class TDmTRVListaMagazynow;
class TEdit;
class TFmTRVDrzewkoAsortymentow;
class TLabel;
class TMCfgGrid;
class TMCustomGrid;
class TMEditor;
class TMHeader;
class TMemo;
class TMTextGrid;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;
class TTRVComboBox;
class TTRVStawkiVat;
class TTRVSterownik;

class TFmTRVFormularzKasy : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzKasy(TComponent* owner, TDmTRVKasa* kasa);
  ~TFmTRVFormularzKasy() override;

  TDmTRVKasa* GetKasa();
  bool CzyPrawoEdycji();
  bool CzyPrawoPrzydzialow();

  // ---- form slots
  bool CzyEdycja() override;
  bool CzyPorzucicZmiany() override;
  void PrzedZapisem() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Kasa"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  bool CzyZastosujWidoczny(bool& zmieniony) override {
    (void)zmieniony;
    return true;
  }
  bool CzyKontrolkaZmieniona(TWinControl* kontrolka) override;
  void WczytajUstawieniaDod(TVelListOfIntegers* parametry) override;

  // ---- handlers
  void EdChange(TObject* Sender);
  void MEdRazemKodowGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void MEdRazemWazonychGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrStawkiGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrStawkiGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrStawkiGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrStawkiGetDropList(TMCustomGrid* Sender, int ACol, int ARow, TStrings* Strings, int& DropDownRows);
  void GrStawkiAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  void GrStawkiGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrStawkiSelectCell(TObject* Sender);
  void GrStawkiNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                          int& ATopRow, bool& EdMode, bool& Handled);

  // ---- transmissions
  // The VAT-rate order downloaded from the fiscal printer.
  void SbSciagnijStawkiClick(TObject* Sender);
  // A connection-test order for the till server.
  void SbTestPolaczeniaClick(TObject* Sender);
  // Special operation nr (0..6) prepared by the driver's dialog, then ordered.
  void WykonajOperacjeSpecjalna(int nr);

  // ---- controls
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblNumer = nullptr;
  TEdit* EdNumer = nullptr;
  TLabel* LblMagazyn = nullptr;
  TTRVComboBox* CbMagazyn = nullptr;
  TLabel* LblTyp = nullptr;
  TTRVComboBox* CbTyp = nullptr;
  TLabel* LblStanowisko = nullptr;
  TEdit* EdStanowisko = nullptr;
  TLabel* LblDodOpis = nullptr;
  TMemo* MemDodOpis = nullptr;
  TPageControl* PgCtrl = nullptr;
  TTabSheet* TsAsortymenty = nullptr;
  TPanel* PanAsortymenty = nullptr;
  TLabel* LblRazemKodow = nullptr;
  TMEditor* MEdRazemKodow = nullptr;
  TLabel* LblRazemWazonych = nullptr;
  TMEditor* MEdRazemWazonych = nullptr;
  TTabSheet* TsParametry = nullptr;
  TMHeader* HdParametry = nullptr;
  TMCfgGrid* GrParametry = nullptr;
  TTabSheet* TsStawki = nullptr;
  TLabel* LblSciagnijStawki = nullptr;
  TSpeedButton* SbSciagnijStawki = nullptr;
  TLabel* LblDodawacSymbol = nullptr;
  TTRVComboBox* CbDodawacSymbol = nullptr;
  TLabel* LblUwaga1 = nullptr;
  TLabel* LblUwaga2 = nullptr;
  TMHeader* HdStawki = nullptr;
  TMTextGrid* GrStawki = nullptr;
  TTabSheet* TsInne = nullptr;
  TPanel* PanTestPolaczenia = nullptr;
  TSpeedButton* SbTestPolaczenia = nullptr;
  TPanel* PanAkcja[7] = {};
  TSpeedButton* SbAkcja[7] = {};

  TDmTRVListaMagazynow* ListaMagazynow = nullptr;
  TDmTRVListaAsortymentow* ListaAsortymentow = nullptr;
  TFmTRVDrzewkoAsortymentow* Drzewko = nullptr;
  TTRVStawkiVat* StawkiVat = nullptr;
  // The driver kind of the device's kind.
  int KategoriaSterownika = 1;

private:
  bool Prawo(int prawo);
  // The device's driver, nil when its code finds none.
  TTRVSterownik* Sterownik();
  bool CzyDrukarka();
  bool CzyRodzajSerKas();
  bool ZdarzenieKomunikacji();
  // The assortment set the tree marks, rebuilt when the device's list
  // changed behind it; the tree's changes are copied back.
  TVelSetOfCoords* PodajPrzydzialy();
  void PoZmianiePrzydzialow();
  void UstawPrzydzialy(const std::vector<int>& idy);
  int SumaKodow(bool wazone);
  // The count as text; empty when it cannot be counted.
  AnsiString TekstSumyKodow(bool wazone);
  void OdswiezLiczniki();
  // Commits every control (with right 1) and tells the user to save first
  // when the device has unsaved changes; false then.
  bool ZatwierdzIZapisane(bool zatwierdz);
  // The workstation test unless the device kind and driver are exempt.
  void SprawdzStanowiskoTestu(TTRVSterownik* s);
  void ZapiszZlecenie(std::uint8_t typ, const AnsiString& tekst, int numer, const AnsiString& tytul);
  bool FokusWDrzewku();

  // The driver item DaneDoKontrolki chose last.
  int PokazanyTyp = -1;
  TVelSetOfCoords Zaznaczone{200};
  std::vector<int> ZaznaczoneZKasy;
};
