#pragma once
// TFmTRVFormularzHarmWpisu: the edit form of a price-schedule entry. It always
// edits a pair: a purchase entry (type 2 or 3) and a sales entry (type 0 or
// 1) of one kind, one of them opened, the other loaded or made on first use.
// The header shows the status strip, name, type, scope boxes, the date rows
// (FtrvfmhaDaty.cpp), price locks, target and shops (FtrvfmhaZakres.cpp);
// the price grid shows every goods of both entries once (FtrvfmhaSiatka.cpp).
#include "controls/Ucstgrid.h"
#include "framework/Ftrvform.h"
#include "vcl/ui/Graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCheckBox;
class TDateTimePicker;
class TDmTRVHarmWpis;
class TDmTRVListaKontrahentow;
class TDmTRVListaTowarow;
class TEdit;
class TLabel;
class TMEditor;
class TMHeader;
class TMMaster;
class TMPrintBand;
class TMPrintDocument;
class TMPrintPage;
struct TMPrintPlacement;
class TMSection;
class TMTextGrid;
class TPanel;
class TSpeedButton;
class TStringList;
class TTRVComboBox;
class TTRVKolejnoscTowarow;
class TVelSetOfIntegers;
class TVelListOfIntegers;

// The pick of a saved shop group: the shops the picked group shows, in its
// order; false when cancelled. Installed by the program's start (the groups
// live in admin).
using TTRVWyborGrupySklepow = std::function<bool(TDmTRVWDWykazy* wykazy, std::vector<int>& sklepy)>;
// Answers the one before.
TTRVWyborGrupySklepow UstawWyborGrupySklepow(TTRVWyborGrupySklepow wybor);

// The prices an EDI line gives an entry, net, each with whether it is given.
struct TTRVCenyLiniiEDI {
  bool CenaPodana = false;
  Extended Cena = 0;
  bool CenaSpPodana = false;
  Extended CenaSp = 0;
  bool CenaHurtPodana = false;
  Extended CenaHurt = 0;
  bool CenaDodPodana = false;
  Extended CenaDod = 0;
  bool CenaNocPodana = false;
  Extended CenaNoc = 0;
};

// The entry's EDI exchange, which the EDI installs (ZainstalujEDIHarmonogramu)
// when the program starts; without it both raise. Eksportuj writes the
// purchase and sale entries' prices of the goods in that order; Importuj reads
// the fetched files (dopisz: adding to the entry's goods) as the EDI type of
// wpis, passes each line's goods and prices to dodaj, and answers the message
// to show in komunikat.
struct TTRVEDIHarmonogramu {
  std::function<void(TDmTRVWDWykazy* wykazy, TDmTRVHarmWpis* zakup, TDmTRVHarmWpis* sprzedaz,
                     TVelListOfIntegers* towary)>
      Eksportuj;
  std::function<void(TDmTRVWDWykazy* wykazy, TStringList* pobrane, bool dopisz, TDmTRVHarmWpis* wpis,
                     const std::function<void(int towId, const TTRVCenyLiniiEDI& ceny)>& dodaj, AnsiString& komunikat)>
      Importuj;
};
// Installs it (empty: none) and returns the one it replaces.
TTRVEDIHarmonogramu UstawEDIHarmonogramu(TTRVEDIHarmonogramu edi);

class TFmTRVFormularzHarmWpisu : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzHarmWpisu(TComponent* owner, TDmTRVElement* element);
  ~TFmTRVFormularzHarmWpisu() override;

  // ---- the pair
  TDmTRVHarmWpis* GetWpis();
  // Made or loaded on the first call, with the roles, the shared header and the row order.
  TDmTRVHarmWpis* GetDrugiWpis();
  TDmTRVHarmWpis* GetWpisZakupu();
  TDmTRVHarmWpis* GetWpisSprzedazy();
  void UstalRoleWpisow(bool zmiana);
  void UzgodnijDrugiWpis();
  void UlozKolejnoscTowarow();
  void ZapiszKolejnoscTowarow();
  TDmTRVListaTowarow* GetListaTowarow();
  TDmTRVListaKontrahentow* GetListaSklepow();

  // ---- edit rules
  bool CzyPrawoEdycji();
  bool CzyEdycja() override;
  bool CzyEdycjaPlanu();
  bool CzyEdycjaKonca();
  bool CzyEdycjaKoncaSp();
  bool CzyCenyZakupu();
  bool CzyCenySprzedazy();

  // ---- the window protocol
  void OdswiezKontrolki() override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void RysujIkone() override;
  // The purchase entry first; a new sales entry without goods is not written.
  void ZapiszElement(bool bylNowy) override;
  // The written entries of the pair read again, the row order rebuilt.
  void WczytajPoZapisie() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "WpisHZC"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  bool CzyZastosujWidoczny(bool& zmieniony) override;
  void ZapiszUstawieniaTxt(AnsiString klucz) override;
  void WczytajUstawieniaTxt(AnsiString klucz) override;
  void OdswiezSiatke();
  // Reads into the goods buffer the goods of the rows it lacks (the grid and
  // the printout take their names and current prices from the buffer only).
  void WczytajBrakujaceTowary();

  // ---- save rules (FtrvfmhaZapis.cpp)
  void PrzedZapisem() override;
  // The goods of this promotion on other active promotions at the same time, shown to drop them.
  void SprawdzPowtorzonePromocje(bool zakup, bool sprzedaz);
  // Its query: other active promotions of the scopes' kinds overlapping their periods.
  AnsiString ZapytaniePowtorzonychPromocji(bool zakup, bool sprzedaz);

  // ---- dates and hours
  TDateTime GetDataWiersza(bool od, bool sp, bool& zmienZakup, bool& zmienSprzedaz);
  void ZmienDate(bool od, bool sp, TDateTime data, const AnsiString& tekst, bool minuty, bool godziny,
                 bool zKalendarza);
  void KrokCzasu(bool od, bool sp, bool wDol, bool godziny);
  bool CzyMoznaZmienicPoczatek(bool sp);
  bool PrzesunPoczatekNaTeraz(bool sp);
  void MEdCzasButtonClick(TMEditor* edytor, bool Down);
  void MEdGodzKeyPress(TMEditor* edytor, char32_t& Key);

  // ---- scope and shops
  void UstawZakresZTresci();
  void PoZmianieZakresu();
  void FormShow(TObject* Sender);
  void SbSklepyClick(TObject* Sender);
  void SbGrupaSklepowClick(TObject* Sender);
  // The chosen shops as the header shows them.
  AnsiString TekstSklepow();

  // ---- the price grid
  bool KodKolumny(int kolumna, std::uint8_t& kod, bool doEdycji);
  int PierwszaKolumnaEdycji();
  void TekstCeny(std::uint8_t kod, int towId, AnsiString& tekst, bool doWyswietlenia);
  void TekstKomorki(int kolumna, int towId, AnsiString& tekst, bool doWyswietlenia);
  void ZamknijEdytorBezRuchu();
  void DodajTowaryZListy();
  // The goods of a grid row; -1 for the add row and outside.
  int TowarWiersza(int wiersz);
  void GrCenyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrCenyGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrCenySelectCell(TObject* Sender);
  void GrCenyGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrCenyButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrCenyGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrCenyAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  void GrCenyNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                        int& ATopRow, bool& EdMode, bool& Handled);
  void GrCenyKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrCenyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);
  void GrCenyCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                       TShiftState Shift);
  void GrCenyGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                       bool Highlighted);
  void HdCenySectionClick(TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift);

  // ---- commands (FtrvfmhaPolecenia.cpp)
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void EksportujEDI();
  void ImportujEDI(bool dopisz);
  // One imported line: the goods joins the row order and the entries whose prices the line gives.
  void DodajTowarZEDI(int towId, const TTRVCenyLiniiEDI& linia);

  // ---- printout (FtrvfmhaPolecenia.cpp)
  void DrukujWpis();
  // Template "Dokumenty/HarmZmC.q7p" in the programs' folder.
  static AnsiString SciezkaSzablonuWydruku();
  // Takes the firm's data and the texts of the description and of every
  // goods line, which the band events then print.
  void PrzygotujWydruk();
  void TekstLinii(std::uint8_t kod, int towId, AnsiString& tekst);
  int BudujWydruk(TMPrintDocument* doc);
  void NaStronie(TMPrintDocument* doc, TMPrintPage* page);
  void BNaglowekPlacement(TMPrintBand* Sender, const TMPrintPlacement& Placement);
  void BOpisPlacement(TMPrintBand* Sender, const TMPrintPlacement& Placement);
  void BLiniaPlacement(TMPrintBand* Sender, const TMPrintPlacement& Placement);
  void BStopkaModification(TMPrintBand* Sender, TMPrintPage* Page);
  TMPrintBand* BNaglowek = nullptr;
  TMPrintBand* BOpis = nullptr;
  TMPrintBand* BLinia = nullptr;
  TMPrintBand* BStopka = nullptr;

  // ---- state
  TDmTRVHarmWpis* DrugiWpis = nullptr;
  bool OtwartyWpisSprzedazy = false;
  bool ZakupRozpoczety = false;
  bool SprzedazRozpoczeta = false;
  bool BlokadaDomyslnaUstawiona = false;
  TVelSetOfIntegers* ZaznaczoneTowary = nullptr;
  TTRVKolejnoscTowarow* KolejnoscTowarow = nullptr;
  TDmTRVListaTowarow* ListaTowarow = nullptr;
  TDmTRVListaKontrahentow* ListaSklepow = nullptr;
  TStringList* ListaImportuEDI = nullptr;
  bool BrakPrawaCenZakupu = false;
  bool CenySprzedazyBrutto = false;
  std::uint8_t RachunekMarzy = 0;
  std::uint8_t RachunekRabatuHurtowego = 0;
  std::uint8_t RachunekNarzutuNocnego = 0;
  bool WszystkieCenySpLiczoneOdCenyZak = false;
  bool ZmianaZakresuTrwa = false;
  bool ZatwierdzanieBezRuchu = false;
  // The character of a marking key that the grid must not take.
  bool PominZnakSiatki = false;

  // ---- controls
  TPanel* PanOgolne = nullptr;
  TPanel* PanStatus = nullptr;
  TImage* Image2 = nullptr;
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblTyp = nullptr;
  TTRVComboBox* CbTyp = nullptr;
  TCheckBox* CbZakupu = nullptr;
  TLabel* LblZakupu = nullptr;
  TCheckBox* CbSprzedazy = nullptr;
  TLabel* LblSprzedazy = nullptr;
  TLabel* LblOd = nullptr;
  TDateTimePicker* DtpOdDaty = nullptr;
  TMEditor* MEdOdGodz = nullptr;
  TLabel* LblOdSep = nullptr;
  TMEditor* MEdOdMin = nullptr;
  TLabel* LblDo = nullptr;
  TDateTimePicker* DtpDoDaty = nullptr;
  TMEditor* MEdDoGodz = nullptr;
  TLabel* LblDoSep = nullptr;
  TMEditor* MEdDoMin = nullptr;
  TCheckBox* CbOkresCenSp = nullptr;
  TDateTimePicker* DtpOdDatySp = nullptr;
  TMEditor* MEdOdGodzSp = nullptr;
  TLabel* LblOdSepSp = nullptr;
  TMEditor* MEdOdMinSp = nullptr;
  TLabel* LblDoSp = nullptr;
  TDateTimePicker* DtpDoDatySp = nullptr;
  TMEditor* MEdDoGodzSp = nullptr;
  TLabel* LblDoSepSp = nullptr;
  TMEditor* MEdDoMinSp = nullptr;
  TLabel* LblZakladaBlokady = nullptr;
  TTRVComboBox* CbZakladaBlokady = nullptr;
  TLabel* LblNarzucany = nullptr;
  TTRVComboBox* CbNarzucany = nullptr;
  TLabel* LblUwagaSklepy = nullptr;
  TLabel* LblSklepy = nullptr;
  TEdit* EdSklepy = nullptr;
  TSpeedButton* SbGrupaSklepow = nullptr;
  TSpeedButton* SbSklepy = nullptr;
  TPanel* PanCeny = nullptr;
  TMHeader* HdCeny = nullptr;
  TMTextGrid* GrCeny = nullptr;

private:
  // The command buttons and the print bands; called by the constructor.
  void UtworzPolecenia();
  // The grid, the window's state and the caption after a command.
  void OdswiezPoPoleceniu();
  // What the printout shows, taken on the GUI thread before the pages are built.
  struct TDaneWydruku;
  std::shared_ptr<TDaneWydruku> DaneWydruku;
  bool CentralaSieci();
  bool SklepSieci();
  bool Prawo(int numer);
  // The editor's row: start or end, sales row or first row, hour or minute.
  bool OpisEdytora(TWinControl* kontrolka, bool& od, bool& sp, bool& godziny);
  // Shows the start (end) controls of the first row, then of the sales row.
  void PokazDaty(bool od, bool pierwszy);
  void PokazEdytor(TMEditor* edytor, bool widoczny, bool dostepny);
  // The new poziom's target of a grid column code; false for another column.
  bool CelCeny(std::uint8_t kod, TDmTRVHarmWpis*& wpis, int& poziom);
  // Marks (or unmarks) the goods and refreshes the window's state.
  void ZaznaczTowar(int towId, bool zaznacz);
  void PoZmianieZaznaczenia();
  // The numeric-pad keys that mark goods.
  void KlawiszZaznaczania(WORD Key, TShiftState Shift);
  // The date parts of DaneDoKontrolki; false for another control.
  bool DaneDatyDoKontrolki(TControl* kontrolka);
};
