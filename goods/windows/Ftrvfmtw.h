#pragma once
// TFmTRVFormularzTowaru: the goods card, the edit form of one goods item. It
// holds the header fields and nine tab sheets, the rights tests, the head
// office's locks and the editability of replicated attributes, the article
// panel, the two price sets (current and regular) swapped into the element
// while the card is open, and the checks and extra writes of the save.
#include "context/Utrvrepl.h"
#include "controls/Ucstgrid.h"
#include "framework/Ftrvform.h"
#include "framework/Utrvvat.h"
#include "goods/windows/Utrvtktw.h"
#include "vcl/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

class TBevel;
class TCheckBox;
class TDmTRVKontrahent;
class TDmTRVListaAsortymentow;
class TDmTRVListaElementow;
class TDmTRVListaKategorii;
class TDmTRVListaKodowWazonych;
class TDmTRVListaKontrahentow;
class TDmTRVListaTowarow;
class TDmTRVTowar;
class TDmTRVWDWykazy;
class TEdit;
class TFmTRVParametry;
class TImageList;
class TLabel;
class TList;
class TMEditor;
class TMCustomGrid;
class TMDataGrid;
class TMHeader;
class TMStatusButton;
class TMStatusButtonBar;
class TMTextGrid;
class TMemo;
class TPageControl;
class TPanel;
class TShape;
class TSpeedButton;
class TSplitter;
class TTRVComboBox;
class TTabSheet;
class TTimer;

// Private messages of the card: a row of the extra-codes grid, a row of the
// suppliers grid, the first control of a newly shown tab.
constexpr UINT WM_TRV_WIERSZ_KODOW = WM_USER + 401;
constexpr UINT WM_TRV_WIERSZ_DOSTAWCOW = WM_USER + 402;
constexpr UINT WM_TRV_AKTYWUJ_ZAKLADKE = WM_USER + 403;

class TFmTRVFormularzTowaru : public TFmTRVFormularzElementu, public TTRVCenyOtwartejKarty {
public:
  TFmTRVFormularzTowaru(TComponent* owner, TDmTRVTowar* towar);
  ~TFmTRVFormularzTowaru() override;

  TDmTRVTowar* GetTowar() const;

  // ---- the base's slots
  void BeforeCommand() override;
  void ZatwierdzKontrolki() override;
  void OdswiezKontrolki() override;
  // The item read again as saved: the price sets shown are its own again,
  // so nothing swaps them back into the item read.
  void WczytajPoZapisie() override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void RysujIkone() override;
  void PrzedZapisem() override;
  void ZapiszDodatkowe(bool bylNowy) override;
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Towar"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  void ZapiszUstawieniaTxt(AnsiString klucz) override;
  void WczytajUstawieniaTxt(AnsiString klucz) override;
  void Dispatch(TMessage& Message) override;

  // ---- rights (a new item: right 12 or 78 for all but the last two)
  bool Prawo(int numer);
  bool CzyMoznaZmieniacKody();
  bool CzyMoznaZmieniacCeneEw();
  bool CzyMoznaZmieniacStawke();
  bool CzyMoznaZmieniacCeneDet();
  bool CzyMoznaZmieniacCeneHurt();
  bool CzyMoznaZmieniacCeneNoc();
  bool CzyMoznaZmieniacCeneDod();
  bool CzyMoznaZmieniacWszystkieCeny();
  bool CzyMoznaEdytowac();
  bool CzyMoznaZmieniacWysylanie();

  // The head office's lock of a kind: 0 the status, 1 the VAT rate, 2 the
  // purchase price, 3 the other data, 4 sale prices under an imposed price,
  // 6 Indeks1, 7 the main code, 8 extra codes.
  bool CzyBlokadaCentrali(std::uint8_t rodzaj);
  // May replicated attribute 0..22 be edited here.
  bool CzyPoleEdytowalne(std::uint8_t atrybut);

  // The status combo's index of a goods type and sub-kind, and back.
  static int TypNaStatus(std::uint8_t typ, std::uint8_t rodzaj);
  static bool StatusNaTyp(int status, std::uint8_t& typ, std::uint8_t& rodzaj);

  void UstawPanelArtykulu();
  void WypelnijJednostki();
  void WypelnijKategorie();
  void FiltrujKategorie(TDmTRVListaElementow* lista, bool pelne);
  // The category and assortment the item had when the card opened: while the
  // assortment is that one, the category stays in the list even when the
  // assortment's assignment lacks it, so a save leaves it on the item.
  int KategoriaWczytana = -1;
  int AsortymentWczytany = -1;

  // Enter in the VAT rate, a price or a modifier: the control committed and
  // the prices that follow it recalculated; true when the control is one of
  // them and its guard held.
  bool EnterWKontrolceCeny(TWinControl* kontrolka);

  // Which price set is on screen; odswiezPola refills the price editors.
  void PokazKtoreCeny(bool odswiezPola);
  // The VAT rate, price, margin and discount branches of KontrolkaDoDanych;
  // true when the control is one of them (stored or refused by its guard).
  bool KontrolkaDoDanychCeny(TControl* kontrolka);
  // An editor's text differs from the edit text of the value now stored: only
  // then is it parsed and stored.
  bool CzyZmienionyTekst(TWinControl* kontrolka);
  // Moves a grid to a row after the current grid event.
  void PrzejdzDoWierszaKodow(int wiersz);
  void PrzejdzDoWierszaDostawcow(int wiersz);
  // The parameters panel's value events: the item's value of a parameter.
  void PanelParametrowGetWartosc(TObject* Sender, int ParId, int& Wartosc);
  void PanelParametrowSetWartosc(TObject* Sender, int ParId, int Wartosc);

  // ---- handlers
  void PgCtrlChange(TObject* Sender);
  void SbKtoreCenyClick(TObject* Sender);
  void LblCenaEw1Click(TObject* Sender);
  void CbTypTowaruIsItemGrayed(TTRVComboBox* Sender, int Index, bool& Grayed);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // ---- the command bar (FtrvfmtwPolecenia.cpp)
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // Labels after the commit: a new item's, or a changed retail price's.
  void PoZapisie(bool bylNowy) override;
  // A saved carton leads into its content pattern; always true.
  bool CzyMoznaZamknac(bool ok, bool bylNowy) override;

  // ---- speed buttons (FtrvfmtwSkroty.cpp); a choosing handler leaves Tag 1.
  void SbPowiazanieClick(TObject* Sender);
  void SbKasujPowiazanieClick(TObject* Sender);
  void SbAsortMarzaClick(TObject* Sender);
  void SbDostawyClick(TObject* Sender);
  void SbProducentClick(TObject* Sender);
  void SbKasujProducentaClick(TObject* Sender);
  void SbCKUClick(TObject* Sender);
  void SbPrefPLUClick(TObject* Sender);
  void SbKompletClick(TObject* Sender);
  void SbAsortymentClick(TObject* Sender);
  void SbNowaKategoriaClick(TObject* Sender);
  void SbNowaJMClick(TObject* Sender);
  void SbHZCClick(TObject* Sender);
  void SbZdjecieClick(TObject* Sender);
  void SbArtykulClick(TObject* Sender);
  void SbPokazArtykulClick(TObject* Sender);
  void SbWzorzecZestawuClick(TObject* Sender);
  // The package pick never offers the item itself.
  void PoOdswiezeniuOpakowan(TDmTRVListaElementow* lista, bool pelne);
  // ---- the stock, extra-code and supplier grids (FtrvfmtwSiatki.cpp)
  void GrStanyRazemGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrStanyRazemGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrStanyRazemGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted);
  void GrStanyAfterEdit(TObject* Sender);
  void GrDodKodyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrDodKodyGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrDodKodyGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrDodKodyGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrDodKodyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted);
  void GrDodKodyAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  void GrDodKodySelectCell(TObject* Sender);
  void GrDodKodyNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                           int& ATopRow, bool& EdMode, bool& Handled);
  void GrDodKodyGetDropList(TMCustomGrid* Sender, int ACol, int ARow, TStrings* Strings, int& DropDownRows);
  void GrDodKodyButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrDostawcyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrDostawcyGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrDostawcyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted);
  void GrDostawcySelectCell(TObject* Sender);
  void GrDostawcyCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                           TShiftState Shift);
  // The smallest free preferred till number; wiersz is the extra-code row
  // whose own number does not count, -1 for the item's main number.
  int PierwszyWolnyPLU(int wiersz);
  // Picks a supplier not yet linked and appends it to the item's suppliers.
  void DodajDostawce();
  void PoOdswiezeniuDostawcow(TDmTRVListaElementow* lista, bool pelne);
  // Every 500 ms while shown: a scanned code into the main code or a new extra code.
  void TimerCzytnikaTimer(TObject* Sender);

  // ---- header
  TPanel* PanOpis = nullptr;
  TPanel* PanArtykul = nullptr;
  TPanel* PanNazwa = nullptr;
  TSplitter* SplitNazwa = nullptr;
  TLabel *LblNazwa = nullptr, *LblSkrot = nullptr, *LblAsortyment = nullptr, *LblJM = nullptr,
         *LblIndeks1 = nullptr, *LblIndeks2 = nullptr, *LblStawka = nullptr, *LblKodGlowny = nullptr,
         *LblCenaEw1 = nullptr, *LblCenaEw2 = nullptr, *LblTypTowaru = nullptr, *LblCKU = nullptr,
         *LblKategoria = nullptr, *LblZdjecie = nullptr, *LblBlokady = nullptr;
  TEdit *EdArtykul = nullptr, *EdNazwa = nullptr, *EdSkrot = nullptr, *EdAsortyment = nullptr, *EdIndeks1 = nullptr,
        *EdIndeks2 = nullptr, *EdKodGlowny = nullptr, *EdCKU = nullptr;
  TSpeedButton *SbArtykul = nullptr, *SbPokazArtykul = nullptr, *SbAsortyment = nullptr, *SbNowaJM = nullptr,
               *SbCKU = nullptr, *SbNowaKategoria = nullptr, *SbZdjecie = nullptr;
  TTRVComboBox *CbJM = nullptr, *CbStawka = nullptr, *CbTypTowaru = nullptr, *CbKategoria = nullptr;
  TMEditor* MEdCenaEw = nullptr;
  TPanel* PanBlokady = nullptr;
  TCheckBox *CbBlokDostawcow = nullptr, *CbBlokCenyZak = nullptr, *CbBlokCenSp = nullptr, *CbBlokZmian = nullptr;
  TTimer* TimerCzytnika = nullptr;
  TImageList* ImLTabs = nullptr;
  TImageList* ImLPrzyciski = nullptr;

  // ---- tabs
  TPageControl* PgCtrl = nullptr;
  TTabSheet *TsCeny = nullptr, *TsCenyEmp = nullptr, *TsParametry = nullptr, *TsOpisDodatkowy = nullptr,
            *TsStany = nullptr, *TsDodKody = nullptr, *TsDostawcy = nullptr, *TsGastro = nullptr;

  // TsCeny
  TLabel *LblCenySp = nullptr, *LblCenySp1 = nullptr, *LblCenySp2 = nullptr, *LblCenaDet = nullptr,
         *LblMarza = nullptr, *LblMarzaEfektywna1 = nullptr, *LblMarzaEfektywna2 = nullptr, *LblCenaHurt = nullptr,
         *LblHurtRabat = nullptr, *LblHurtRabatEfektywny1 = nullptr, *LblHurtRabatEfektywny2 = nullptr,
         *LblCenaDod = nullptr, *LblCenaNoc = nullptr, *LblNocNarzut = nullptr, *LblNocNarzutEfektywny1 = nullptr,
         *LblNocNarzutEfektywny2 = nullptr, *LblMinCenaSprzed = nullptr, *LblIloscOgolem = nullptr,
         *LblCenaOtwarta = nullptr, *LblRabatKasowy = nullptr, *LblMinRb = nullptr, *LblMaxRb = nullptr,
         *LblPrzeznaczenie = nullptr, *LblAsortMarza = nullptr, *LblDostawy = nullptr, *LblHZC = nullptr,
         *LblKtoreCeny = nullptr, *LblSkrotKtoreCeny = nullptr;
  TMEditor *MEdCenaDet = nullptr, *MEdCenaDet2 = nullptr, *MEdMarza = nullptr, *MEdMarzaEfektywna = nullptr,
           *MEdCenaHurt = nullptr, *MEdCenaHurt2 = nullptr, *MEdHurtRabat = nullptr, *MEdHurtRabatEfektywny = nullptr,
           *MEdCenaDod = nullptr, *MEdCenaDod2 = nullptr, *MEdCenaNoc = nullptr, *MEdCenaNoc2 = nullptr,
           *MEdNocNarzut = nullptr, *MEdNocNarzutEfektywny = nullptr, *MEdMinCenaSprzed = nullptr,
           *MEdMinCenaSprzed2 = nullptr, *MEdIloscOgolem = nullptr, *MEdRabatKasowy = nullptr, *MEdMinRb = nullptr,
           *MEdMaxRb = nullptr;
  TTRVComboBox* CbCenaOtwarta = nullptr;
  TCheckBox *CbWysylacNaKasy = nullptr, *CbAkcyzowy = nullptr, *CbPrzeznaczenieUE = nullptr,
            *CbPrzeznaczenieNonUE = nullptr, *CbUkrycNaKasie = nullptr;
  TSpeedButton *SbAsortMarza = nullptr, *SbDostawy = nullptr, *SbHZC = nullptr, *SbCenyZwykle = nullptr,
               *SbCenyPromocyjne = nullptr;
  TShape* ShKtoreCeny = nullptr;

  // TsCenyEmp
  TLabel *LblEmpCenySp = nullptr, *LblEmpNetto = nullptr, *LblEmpBrutto = nullptr, *LblEmpMarza = nullptr,
         *LblEmpMarzaEfektywna1 = nullptr, *LblEmpMarzaEfektywna2 = nullptr, *LblEmpMarzaMin = nullptr,
         *LblEmpMarzaMax = nullptr, *LblEmpMinCenaSp = nullptr, *LblEmpMaxCenaSp = nullptr, *LblEmpCenaSp = nullptr,
         *LblEmpCenaPoProm = nullptr, *LblEmpCenaOtwarta = nullptr, *LblEmpRabatKasowy = nullptr,
         *LblEmpDostawy = nullptr, *LblEmpHZC = nullptr, *LblEmpIloscOgolem = nullptr, *LblEmpStatusZak = nullptr,
         *LblEmpStatusTow = nullptr;
  TMEditor *MEdEmpMarza = nullptr, *MEdEmpMarzaEfektywna = nullptr, *MEdEmpMarzaMin = nullptr,
           *MEdEmpMarzaMax = nullptr, *MEdEmpCenaMinNetto = nullptr, *MEdEmpCenaMinBrutto = nullptr,
           *MEdEmpCenaMaxNetto = nullptr, *MEdEmpCenaMaxBrutto = nullptr, *MEdEmpCenaSpNetto = nullptr,
           *MEdEmpCenaSpBrutto = nullptr, *MEdEmpCenaPoPromNetto = nullptr, *MEdEmpCenaPoPromBrutto = nullptr,
           *MEdEmpRabatKasowy = nullptr, *MEdEmpIloscOgolem = nullptr;
  TTRVComboBox *CbEmpCenaOtwarta = nullptr, *CbEmpStatusZak = nullptr;
  TCheckBox* CbEmpWysylacNaKasy = nullptr;
  TSpeedButton *SbEmpDostawy = nullptr, *SbEmpHZC = nullptr;

  // TsParametry
  TPanel *PanLogistyczne = nullptr, *PanParametryzacja = nullptr, *PanParametry = nullptr, *PanKoszty = nullptr;
  TLabel *LblLogistyczne = nullptr, *LblWaga = nullptr, *LblSzerokosc = nullptr, *LblWysokosc = nullptr,
         *LblGlebokosc = nullptr, *LblSkladowanie = nullptr, *LblIleNaPalecie = nullptr, *LblParametry = nullptr,
         *LblKoszty = nullptr, *LblKosztTransportu = nullptr, *LblKosztPrzechowywania = nullptr,
         *LblKosztyInne = nullptr;
  TMEditor *MEdWaga = nullptr, *MEdSzerokosc = nullptr, *MEdWysokosc = nullptr, *MEdGlebokosc = nullptr,
           *MEdIleNaPalecie = nullptr, *MEdKosztTransportu = nullptr, *MEdKosztPrzechowywania = nullptr,
           *MEdKosztyInne = nullptr;
  TTRVComboBox* CbSkladowanie = nullptr;
  TBevel *BvParametry = nullptr, *BKoszty = nullptr;

  // TsOpisDodatkowy
  TLabel *LblOpis1 = nullptr, *LblOpis2 = nullptr, *LblOpis3 = nullptr, *LblOpis4 = nullptr, *LblTermWazn = nullptr,
         *LblTermWazn2 = nullptr, *LblPowiazanie = nullptr, *LblIleWOpak = nullptr, *LblIleWZgrzewce = nullptr,
         *LblPrefPlu = nullptr, *LblIleWCalosci = nullptr, *LblNotatki = nullptr, *LblUbytki = nullptr,
         *LblObslugaPartii = nullptr;
  TEdit *EdOpis1 = nullptr, *EdOpis2 = nullptr, *EdOpis3 = nullptr, *EdOpis4 = nullptr, *EdTermWazn = nullptr,
        *EdPowiazanie = nullptr, *EdPrefPlu = nullptr;
  TSpeedButton *SbPowiazanie = nullptr, *SbKasujPowiazanie = nullptr, *SbPrefPLU = nullptr, *SbKomplet = nullptr;
  TMEditor *MEdIleWOpak = nullptr, *MEdIleWZgrzewce = nullptr, *MEdIleWCalosci = nullptr, *MEdUbytki = nullptr;
  TCheckBox* CbTandem = nullptr;
  TMemo* MemNotatki = nullptr;
  TTRVComboBox* CbObslugaPartii = nullptr;

  // TsStany, TsDodKody, TsDostawcy
  TPanel *PanStany = nullptr, *PanDodKody = nullptr, *PanDostawcy = nullptr;
  TMHeader *HdStany = nullptr, *HdDodKody = nullptr, *HdDostawcy = nullptr;
  TMTextGrid *GrStanyRazem = nullptr, *GrDodKody = nullptr, *GrDostawcy = nullptr;
  TMDataGrid* GrStany = nullptr;
  TLabel *LblKodDlaZamowien = nullptr, *LblProducent = nullptr, *LblDostawcy = nullptr, *LblUwagiDoDostaw = nullptr;
  TTRVComboBox* CbKodDlaZamowien = nullptr;
  TEdit* EdProducent = nullptr;
  TSpeedButton *SbProducent = nullptr, *SbKasujProducenta = nullptr;
  TMemo* MemUwagiDoDostaw = nullptr;

  // TsGastro
  TLabel *LblAtr1 = nullptr, *LblNrDrukarki = nullptr, *LblWzorzecZestawu = nullptr;
  TMemo* MemAtrybuty = nullptr;
  TEdit* EdNrDrukarki = nullptr;
  TSpeedButton* SbWzorzecZestawu = nullptr;

  // ---- members
  TDmTRVListaTowarow* ListaTowarow = nullptr;
  TDmTRVListaAsortymentow* ListaAsortymentow = nullptr;
  TDmTRVListaElementow* ListaJednostek = nullptr;
  TDmTRVListaKategorii* ListaKategorii = nullptr;
  TDmTRVListaKodowWazonych* ListaKodowWazonych = nullptr;
  TTRVStawkiVat* StawkiVat = nullptr;
  // The editors' texts and the price-change margin; owned.
  TTRVTekstyKartyTowaru* Teksty = nullptr;
  TDmTRVTowar* TowarPomocniczy = nullptr;
  TFmTRVParametry* PanelParametrow = nullptr;
  TDmTRVKontrahent* Producent = nullptr;
  TDmTRVListaKontrahentow* ListaKontrahentow = nullptr;
  bool WyslanyNaKasy = false;
  bool CentralaZarzadzaTowarami = false;
  bool CentralaZarzadzaZrodlamiDostaw = false;
  TList* ProfilePrtMag = nullptr;
  bool ZarejestrujPrzecene = false;
  bool ZmienionaCenaDet = false;
  Extended StaraCenaDetZBazy = 0;
  bool CenaPoprawiona = false;
  bool DaneLogistyczne = false;
  bool CenyBrutto = false;
  bool WymuszanieCenyZak = false;
  bool WymuszanieMarzy = false;
  bool BlokadaSkrotu = false;
  bool BlokadaStawki = false;
  bool SprzedazUbytki = false;
  bool Artykuly = false;
  bool BlokadaKodu = true;
  int PoleKompletu = 0;
  int TrybArtykulu = -1;
  int SzerokoscArtykulu = 400;
  AnsiString Rozmiar;
  bool NazwaZgodnaZArtykulem = false;
  int IndeksyIkonPrzyciskow[6] = {-1, -1, -1, -1, -1, -1};
  // The two price sets (the current ones in TTRVCenyOtwartejKarty).
  bool CenyZamienione = false;
  bool UstawianiePrzyciskowCen = false;
  bool ZapiszStareCeny = false;
  bool ZapiszStaraCeneZak = false;
  TTRVAtrybutyReplikacji AtrybutyZBlokada;
  TTRVAtrybutyReplikacji AtrybutyZawsze;
  bool SklepSieci = false;

private:
  void UtworzKontrolki();
  void UtworzNaglowek();
  void UtworzCeny();
  void UtworzCenyEmp();
  void UtworzParametry();
  void UtworzOpisDodatkowy();
  void UtworzSiatki();
  // The grids' events (FtrvfmtwSiatki.cpp).
  void PodlaczSiatki();
  // Regular prices into the element (while not swapped) and back out.
  void ZamienCeny();
  void OddajCeny(bool doZapisu);
  bool CzyCentralny();
  bool CzyCentralaSieci();
  // Trimmed description n (1..4).
  AnsiString Opis(int n);
  TEdit* EdOpis(int n);
  // Branches of KontrolkaDoDanych: the name (with an article's size), the
  // goods type, the main code.
  void NazwaDoDanych();
  void TypTowaruDoDanych();
  void KodGlownyDoDanych();
  // The next own code, or "" with the reason shown.
  AnsiString NowyKodWlasny();
  // The card's message handlers.
  void WMWierszKodow(TMessage& Message);
  void WMWierszDostawcow(TMessage& Message);
  void WMAktywujZakladke(TMessage& Message);
  // A goods set of that name exists.
  bool CzyKompletKarty(const AnsiString& nazwa);
  // The frozen repricing of an item's retail price.
  void ZapiszPrzeceneKarty(TDmTRVTowar* towar, Extended staraCena);
  // CzyZmienionyTekst, with the editor's text.
  bool ZmienionyTekst(TWinControl* kontrolka, AnsiString& tekst);
  // A typed sale price as net: gross with CenyBrutto.
  Extended CenaSprzedazyZTekstu(const AnsiString& tekst);
  void Odswiez(std::initializer_list<TControl*> kontrolki);
  // The editors of TsCenyEmp that show prices and margins.
  void OdswiezCenyEmp();
  // An editor's state: enabled with the parent's font, or disabled in grey;
  // porzuc drops an open edit. Repainted.
  void StanEdytora(TMEditor* e, bool wlaczony, bool porzuc);
  // The parameters panel: frames rebuilt when the category's list changed.
  void OdswiezPanelParametrow();
  // The name of an element for a read-only field; "<błąd odczytu>" when it
  // cannot be read.
  AnsiString NazwaPowiazania(int opakId);
  AnsiString NazwaProducenta(int kontrId);
  // Stops the save: refresh, focus, silent abort.
  [[noreturn]] void Zatrzymaj(TControl* kontrolka, bool odswiez);
  // The command bar: the card's buttons; the speed buttons' handlers and pictures.
  void UtworzPrzyciskiPaska();
  void PodlaczPrzyciski();
  void UtworzObrazkiPrzyciskow();
  void RysujObrazekPrzycisku(int nr, TSpeedButton* przycisk, int indeks);
  // The price tab in use: TsCenyEmp while the head office manages goods.
  TTabSheet* ZakladkaCen();
  void PrzejdzDoZakladki(TTabSheet* strona);
  void ZmienZakladke(bool naprzod);
  // Ctrl+Del: the extra code or the supplier under the cursor.
  bool UsunKodLubDostawce();
  // The label of the main code or of the extra code under the cursor.
  void DrukujEtykiete(bool systemowa);
  // The row of GrDodKody under the cursor when it is an existing code, else -1.
  int BiezacyKodDod();
};

// Registers the card as the goods record's form (TDmTRVTowar::UtworzFormularz).
void ZainstalujKarteTowaru();

// The card's labels through the context's label set, which the labels
// install (ZainstalujEtykietyKartyTowaru) when the program starts; the card
// prints none without them. Drukuj: the special or (systemowa) the system
// label of the item as the card holds it, with the code, the count in it, the
// price level and the prices; PoZapisie: the label of a new item (nowy) or of
// a changed retail price.
struct TTRVEtykietyKartyTowaru {
  std::function<void(TDmTRVWDWykazy* wykazy, TDmTRVTowar* towar, bool systemowa, const AnsiString& kod,
                     Extended ileWKodzie, std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet,
                     Extended cenaHurt, Extended cenaDod, Extended cenaNoc)>
      Drukuj;
  std::function<void(TDmTRVWDWykazy* wykazy, int towId, bool nowy)> PoZapisie;
};
// Installs them (empty: none) and returns the ones they replace.
TTRVEtykietyKartyTowaru UstawEtykietyKartyTowaru(TTRVEtykietyKartyTowaru etykiety);

// The price-change schedule entries of an item, browsed from the card, which
// the prices install (ZainstalujHarmonogramKartyTowaru) when the program
// starts; the button does nothing without it.
using TTRVHarmonogramKartyTowaru = std::function<void(TDmTRVWDWykazy* wykazy, int towId)>;
TTRVHarmonogramKartyTowaru UstawHarmonogramKartyTowaru(TTRVHarmonogramKartyTowaru harmonogram);
