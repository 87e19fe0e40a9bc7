#pragma once
// TTRVListaKontBankowych: the firm's further bank accounts, stored as the
// configuration "KontaDodatkowe" (one parameter per account: "A" and the
// account number's digits, the bank's name as the value).
#include "context/Utrvrepl.h"
#include "controls/Ucstgrid.h"
#include "framework/Utrvvat.h"
#include "framework/Ftrvform.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class TDmTRVWDWykazy;
class TMConfig;

class TTRVListaKontBankowych {
public:
  explicit TTRVListaKontBankowych(TDmTRVWDWykazy* wykazy);
  ~TTRVListaKontBankowych();
  TTRVListaKontBankowych(const TTRVListaKontBankowych&) = delete;
  TTRVListaKontBankowych& operator=(const TTRVListaKontBankowych&) = delete;

  void Wyczysc();
  // Reads the firm's settings again, then the accounts; malformed entries are
  // dropped and of two entries of one account the later one stays.
  void Wczytaj();
  int GetIlosc() const;
  // "" outside 0 .. GetIlosc() - 1.
  AnsiString GetKonto(int i) const;
  AnsiString GetBank(int i) const;

  TDmTRVWDWykazy* Wykazy;
  TMConfig* Konta;
};

// ------------------------------------------------------------ the contractor form

class TCheckBox;
class TComboBox;
class TDmTRVListaElementow;
class TDmTRVListaKontrahentow;
class TMDataGrid;
class TMStatusButton;
class TMStatusButtonBar;
class TMenuItem;
class TPopupMenu;
class TSplitter;
class TVelListOfIntegers;
class TDateTimePicker;
class TDmTRVElement;
class TDmTRVKontrahent;
class TImageList;
class TEdit;
class TFmTRVParametryKth;
class TBitBtn;
class TLabel;
class TMEditor;
class TMHeader;
class TMTextGrid;
class TPageControl;
class TPanel;
class TSpeedButton;
class TStringList;
class TTabSheet;
class TTRVComboBox;
class TTRVFormyPlatnosci;
class TTRVRabatKontrahenta;
class TTRVRabatyProducentowKth;
class TVelSetOfIntegers;

// The names of the ten regular-customer card types (setting 322 on); the
// prices install them (UstawNazwyTypowKart).
using TTRVNazwyTypowKart = std::function<void(TDmTRVWDWykazy* wykazy, std::vector<AnsiString>& nazwy)>;
TTRVNazwyTypowKart UstawNazwyTypowKart(TTRVNazwyTypowKart nazwy);

// What the customer's price list needs of the goods; the prices install it
// (ZainstalujCennikKontrahenta). Answers the one before.
struct TTRVUslugiCennika {
  // The goods list of the price list: goods of every status, goods and
  // services, only the ids of towary (not owned), by name, with sale prices.
  std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary)> ListaTowarow;
  // The list shows gross sale prices (setting 0).
  std::function<bool(TDmTRVListaElementow* lista)> CenyBrutto;
  // The VAT rate of the list's current row.
  std::function<StawkaVat(TDmTRVListaElementow* lista)> Stawka;
  // The pick list of goods to add: active goods and services.
  std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy)> ListaWyboru;
  // The pick list's producer (-1: any) and the goods it leaves out (null: none).
  std::function<void(TDmTRVListaElementow* lista, int producent, TVelSetOfIntegers* wykluczone)> FiltryWyboru;
  // At a chain shop the goods whose sale prices the head office locks.
  std::function<void(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary)> TowaryZBlokadaCen;
  // rodzaj 5 a discount wartosc, 1..4 a fixed price of that price level; false on Cancel.
  std::function<bool(std::uint8_t& rodzaj, Extended& wartosc, int ileTowarow, bool rabaty, bool ceny)>
      RabatLubStalaCena;
};
TTRVUslugiCennika UstawUslugiCennika(TTRVUslugiCennika uslugi);

// What the contractor form shows of the higher folders; installed at
// program start (the goods, the stock and the administration install theirs).
// Each setter answers the one before.
struct TTRVTowaryKontrahenta {
  // The goods window of a supplier's or a producer's goods.
  std::function<void(TDmTRVWDWykazy* wykazy, int kontrId)> Dostawcy;
  std::function<void(TDmTRVWDWykazy* wykazy, int kontrId)> Producenta;
};
TTRVTowaryKontrahenta UstawTowaryKontrahenta(TTRVTowaryKontrahenta towary);
// A linked record of the form (the shop's warehouse, the country): its
// element (owned by the caller), its name, its pick list (owned by the caller).
struct TTRVPowiazanieKontrahenta {
  std::function<TDmTRVElement*(TDmTRVWDWykazy* wykazy)> Element;
  std::function<AnsiString(TDmTRVElement* element)> Nazwa;
  std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy)> Lista;
};
TTRVPowiazanieKontrahenta UstawMagazynKontrahenta(TTRVPowiazanieKontrahenta magazyn);
TTRVPowiazanieKontrahenta UstawKrajKontrahenta(TTRVPowiazanieKontrahenta kraj);

// A number typed with "." or "," as its decimal separator; false when it is
// none or lies beyond the points' range.
bool LiczbaZPola(const AnsiString& tekst, Extended& x);
// The stored count of additional addresses (description 61), brought into
// 0..100, the most a contractor can have; domyslna when it is no number.
constexpr int kMaxAdresowDodatkowych = 100;
int IloscAdresowDodatkowych(const AnsiString& zapisana, int domyslna);

// Points typed in the field named pole, by the bounded reader of the points:
// ETRVWDError 2415 or 2416 naming the field.
Extended PunktyZTekstu(const AnsiString& tekst, const AnsiString& pole);

// The messages the form posts to itself: the row of the persons grid, the
// focus into the active page.
constexpr UINT WM_POKAZ_OSOBE = WM_USER + 401;
constexpr UINT WM_POKAZ_ZAKLADKE = WM_USER + 402;

// TFmTRVFormularzKontrahenta: the edit form of one contractor of any kinds:
// the name lines and the five kinds above eight tabs, shown by kind; the
// rights to edit, the attributes the head office owns, and the binding of
// the general, address, supplier and customer tabs.
class TFmTRVFormularzKontrahenta : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzKontrahenta(TComponent* owner, TDmTRVKontrahent* kontrahent);
  ~TFmTRVFormularzKontrahenta() override;

  TDmTRVKontrahent* GetKontrahent() const;
  // May attribute nr (0..37, the replication attributes) be changed here.
  bool CzyAtrybutEdytowalny(int nr);
  void PokazOsobe(int wiersz);
  // The customer tab becomes the active page.
  void PokazZakladkeOdbiorcy();

  void OdswiezKontrolki() override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // New: any of rights 14, 15, 82, 83, 81, 84, 85; existing: right 14.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Kontrahent"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  // The checks after the user confirmed the save: the rights for a new
  // contractor, the tax id, the shop's parameters and role, the card code and
  // the initial points; a refusal is shown and ends in a silent abort.
  void PrzedZapisem() override;
  // In the save's transaction: the shop's role stamp that PrzedZapisem found
  // to write, then the contractor, then the initial points.
  void ZapiszElement(bool bylNowy) override;
  void Dispatch(TMessage& Message) override;
  void WMPokazOsobe(TMessage& Message);
  void WMPokazZakladke(TMessage& Message);
  void PgCtrlChange(TObject* Sender);
  void SbUzytkownicyClick(TObject* Sender);
  // A new FTP password through the password dialog; Tag 1 after OK.
  void BbPWDClick(TObject* Sender);
  // The regular-customer form in place of this one (mrRetry).
  void SbFormularzStalegoKlientaClick(TObject* Sender);
  void SbTowaryDostawcyClick(TObject* Sender);
  void SbTowaryProducentaClick(TObject* Sender);
  void SbMagazynClick(TObject* Sender);
  void SbKasujMagazynClick(TObject* Sender);
  void SbKrajClick(TObject* Sender);
  void SbKasujKrajClick(TObject* Sender);
  void SbDodajAdresClick(TObject* Sender);
  void SbUsunAdresClick(TObject* Sender);
  void SbDodajRodzWysylkiClick(TObject* Sender);
  void SbDodajKurieraClick(TObject* Sender);
  void PobierzWartosciParametrow(TVelSetOfIntegers* wartosci);
  void UstawWartosciParametrow(TVelSetOfIntegers* wartosci);

  // ---- the command bar
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // The width of PanRabProd.
  void ZapiszUstawieniaDod(TVelListOfIntegers* parametry) override;
  void WczytajUstawieniaDod(TVelListOfIntegers* parametry) override;

  // ---- persons grid
  void GrOsobyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrOsobyGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrOsobyGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrOsobyAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value);
  void GrOsobyGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrOsobyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);

  // ---- producer grids: GrProducenci on the customer's, GrDostProd on the
  // supplier's producer discounts.
  void GrProducenciGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrProducenciGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrProducenciGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrProducenciAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value);
  void GrProducenciButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrProducenciNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                              int& ATopRow, bool& EdMode, bool& Handled);
  void GrProducenciSelectCell(TObject* Sender);

  // ---- the goods price list
  // Rebuilds TowaryWybrane and the goods list; towId >= 0 places the cursor on it.
  void OdswiezTowary(int towId);
  // The reference price column: 2 wholesale, 3 night, 4 additional, else retail.
  void UstawPoziomCen(std::uint8_t poziom);
  void NastepnyPoziomCen();
  void GrTowaryGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrTowaryGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void TekstTowaru(int ACol, bool doWyswietlenia, AnsiString& Txt);
  void GrTowaryGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrTowaryAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value);
  void GrTowaryButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrTowaryNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                          int& ATopRow, bool& EdMode, bool& Handled);
  void DodajTowaryDoCennika();
  void PMIKopiujCennikClick(TObject* Sender);
  void PMIWyczyscCennikClick(TObject* Sender);
  void PoOdswiezeniuListyOdbiorcow(TDmTRVListaElementow* lista, bool pelne);

  std::unique_ptr<TTRVFormyPlatnosci> FormyPlatnosci;
  std::unique_ptr<TTRVListaKontBankowych> KontaBankowe;
  TFmTRVParametryKth* ParametryKth = nullptr;
  std::unique_ptr<TStringList> SterownikiEDI;
  TTRVAtrybutyReplKth AtrybutyReplikowane;
  bool SklepSieci = false;
  // Active producers and those carrying a discount; the goods of the price
  // list and the pick list of goods to add (all owned, null while unused).
  TDmTRVListaKontrahentow* ListaProducentow = nullptr;
  TDmTRVListaElementow* ListaTowarow = nullptr;
  TDmTRVListaElementow* ListaWyboruTowarow = nullptr;
  // The goods with a discount or fixed price, limited to FiltrProducenta.
  std::unique_ptr<TVelSetOfIntegers> TowaryWybrane;
  int FiltrProducenta = -1;
  std::uint8_t PoziomCenRef = 1;
  // What PrzedZapisem leaves to the save's transaction: the initial points
  // of a saved contractor and the stamp of a shop whose role changed.
  bool StempelRoliDoZapisu = false;

  // Above the tabs.
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblSkrot = nullptr;
  TEdit* EdSkrot = nullptr;
  TLabel* LblNaPrzelewie = nullptr;
  TEdit* EdNaPrzelewie1 = nullptr;
  TEdit* EdNaPrzelewie2 = nullptr;
  TLabel* LblStaly = nullptr;
  TTRVComboBox* CbStaly = nullptr;
  TLabel* LblRodzaj = nullptr;
  TCheckBox* CbDostawca = nullptr;
  TCheckBox* CbOdbiorca = nullptr;
  TCheckBox* CbSklep = nullptr;
  TCheckBox* CbProducent = nullptr;
  TCheckBox* CbStalyKlient = nullptr;
  TPageControl* PgCtrl = nullptr;
  TTabSheet* TsAdresy = nullptr;
  TTabSheet* TsOgolne = nullptr;
  TTabSheet* TsDostawca = nullptr;
  TTabSheet* TsOdbiorca = nullptr;
  TTabSheet* TsProducent = nullptr;
  TTabSheet* TsSklep = nullptr;
  TTabSheet* TsRabaty = nullptr;
  TTabSheet* TsDaneLog = nullptr;
  // General.
  TEdit* EdUlica = nullptr;
  TEdit* EdKod = nullptr;
  TEdit* EdMiasto = nullptr;
  TEdit* EdTelefon = nullptr;
  TEdit* EdFax = nullptr;
  TEdit* EdEMail = nullptr;
  TEdit* EdBank = nullptr;
  TEdit* EdKonto = nullptr;
  TEdit* EdNIP = nullptr;
  TEdit* EdNrAnalityki = nullptr;
  TEdit* EdKodKontrahenta = nullptr;
  TTRVComboBox* CbZakladPracyChronionej = nullptr;
  TTRVComboBox* CbNaszeKonto = nullptr;
  TEdit* EdSerwerFTP = nullptr;
  TEdit* EdPort = nullptr;
  TCheckBox* CbTrybPasywny = nullptr;
  TEdit* EdUserID = nullptr;
  TBitBtn* BbPWD = nullptr;
  TEdit* EdKatalogZdalny = nullptr;
  TEdit* EdKatalogLokalny = nullptr;
  TTRVComboBox* CbSterownikEDI = nullptr;
  // Addresses.
  TTRVComboBox* CbAdresy = nullptr;
  TTRVComboBox* CbDomyslnyAdres = nullptr;
  TLabel* LblNrAdresu = nullptr;
  TEdit* EdAdresy[8] = {};
  // Supplier.
  TMEditor* MEdRabatDostawcy = nullptr;
  TTRVComboBox* CbFormaPlatDost = nullptr;
  TEdit* EdTermPlatDost = nullptr;
  TEdit* EdCzasRealZam = nullptr;
  TTRVComboBox* CbZakBrutto = nullptr;
  TTRVComboBox* CbZakPrzedRb = nullptr;
  TTRVComboBox* CbZakPrzeliczacWStawkach = nullptr;
  TTRVComboBox* CbBlokadaDostawcy = nullptr;
  TSpeedButton* SbTowaryDostawcy = nullptr;
  // Customer.
  TMEditor* MEdRabatOdbiorcy = nullptr;
  TTRVComboBox* CbFormaPlatOdb = nullptr;
  TEdit* EdTermPlatOdb = nullptr;
  TEdit* EdMaxPoTermPlat = nullptr;
  TMEditor* MEdMaxKredyt = nullptr;
  TTRVComboBox* CbPoziomCenSprzedazy = nullptr;
  TEdit* EdKodKarty = nullptr;
  TTRVComboBox* CbKartaAktywna = nullptr;
  TDateTimePicker* DtTermWaznKarty = nullptr;
  TLabel* LblPoziomRabatu = nullptr;
  TTRVComboBox* CbPoziomRabatu = nullptr;
  TEdit* EdKartaMatka = nullptr;
  TEdit* EdWiek = nullptr;
  TEdit* EdPunktyPocz = nullptr;
  TLabel* LblFormularzStalegoKlienta = nullptr;
  TSpeedButton* SbFormularzStalegoKlienta = nullptr;
  TMHeader* HdOsoby = nullptr;
  TMTextGrid* GrOsoby = nullptr;
  // Supplier's producer discounts.
  TLabel* LblDostProdRabOpis = nullptr;
  TMHeader* HdDostProd = nullptr;
  TMDataGrid* GrDostProd = nullptr;
  // Discounts tab.
  TPanel* PanRabProd = nullptr;
  TSplitter* SplitRabaty = nullptr;
  TLabel* LblProdOpis = nullptr;
  TMHeader* HdProducenci = nullptr;
  TMDataGrid* GrProducenci = nullptr;
  TLabel* LblTowOpis = nullptr;
  TLabel* LblTowProd = nullptr;
  TTRVComboBox* CbTowProd = nullptr;
  TMHeader* HdTowary = nullptr;
  TMDataGrid* GrTowary = nullptr;
  TPopupMenu* PopMenCennik = nullptr;
  TMenuItem* PMIKopiujCennik = nullptr;
  TMenuItem* PMIWyczyscCennik = nullptr;
  // Producer and shop.
  TSpeedButton* SbTowaryProducenta = nullptr;
  TPanel* PanSklepParam = nullptr;
  TLabel* LbUzytkownicy = nullptr;
  TEdit* EdUzytkownicy = nullptr;
  TSpeedButton* SbUzytkownicy = nullptr;
  TLabel* LblLicznikArtykulow = nullptr;
  TEdit* EdLicznikArtykulow = nullptr;
  TEdit* EdNrSklepu = nullptr;
  TEdit* EdNrSeryjny = nullptr;
  TTRVComboBox* CbPelnyImport = nullptr;
  TDateTimePicker* DtWymImport = nullptr;
  TEdit* EdOstImport = nullptr;
  TEdit* EdDataBO = nullptr;
  TEdit* EdOstEksport = nullptr;
  TEdit* EdPotwEksport = nullptr;
  TTRVComboBox* CbRola = nullptr;
  TLabel* LblMagazyn = nullptr;
  TEdit* EdMagazyn = nullptr;
  TSpeedButton* SbMagazyn = nullptr;
  TSpeedButton* SbKasujMagazyn = nullptr;
  TLabel* LblKraj = nullptr;
  TEdit* EdKraj = nullptr;
  TSpeedButton* SbKraj = nullptr;
  TSpeedButton* SbKasujKraj = nullptr;
  TTRVComboBox* CbJTrvReplEksportEDI = nullptr;
  TTRVComboBox* CbJTrvReplImportEDI = nullptr;
  TLabel* LblNumerObcySklepu = nullptr;
  TEdit* EdNumerObcySklepu = nullptr;
  // Addresses' buttons.
  TSpeedButton* SbDodajAdres = nullptr;
  TSpeedButton* SbUsunAdres = nullptr;
  // Logistics.
  TTRVComboBox* CbRodzajWysylki = nullptr;
  TSpeedButton* SbDodajRodzWysylki = nullptr;
  TSpeedButton* SbUsunRodzWysylki = nullptr;
  TTRVComboBox* CbKurier = nullptr;
  TSpeedButton* SbDodajKuriera = nullptr;
  TSpeedButton* SbUsunKuriera = nullptr;
  TTRVComboBox* CbZaPobraniem = nullptr;
  TMEditor* MEdKosztDostawy = nullptr;
  TMEditor* MEdKosztPobrania = nullptr;
  TEdit* EdNrRozliczeniowy = nullptr;
  TEdit* EdNrPrzesylki = nullptr;
  TEdit* EdKodKraju = nullptr;
  TEdit* EdOsobaKontaktowa = nullptr;
  TEdit* EdTelefonKontaktowy = nullptr;
  TEdit* EdEMailKontaktowy = nullptr;
  TEdit* EdKomentarz = nullptr;
  TEdit* EdUwagi = nullptr;
  TEdit* EdNotatki = nullptr;
  TLabel* LblRealizacjaZam = nullptr;
  TTRVComboBox* CbTypDokFinansowego = nullptr;
  // Images of the add and remove buttons: 0 delete, 1 delete beside the
  // focused combo, 2 add, 3 add beside the focused combo; the image last drawn.
  TImageList* ImLPrzyciski = nullptr;
  int GlifDodajAdres = -1;
  int GlifDodajRodzWysylki = -1;
  int GlifDodajKuriera = -1;
  int GlifUsunAdres = -1;
  // The shop's warehouse and the country shown, and their pick lists (owned, null while unused).
  TDmTRVElement* Magazyn = nullptr;
  TDmTRVListaElementow* ListaMagazynow = nullptr;
  TDmTRVElement* Kraj = nullptr;
  TDmTRVListaElementow* ListaKrajow = nullptr;

private:
  // The initial points typed for a saved contractor, written by ZapiszElement.
  Extended punktyPocz_ = 0;
  bool zapiszPunktyPocz_ = false;
  // The form's controls as its tabs make them: a label, an edit, a drop-down
  // list and a number editor, each reporting its change to ZmianaKontrolki.
  TLabel* NowaEtykieta(TWinControl* rodzic, const char* nazwa, const char* napis, int x, int y);
  TEdit* NowePole(TWinControl* rodzic, const char* nazwa, int x, int y, int w, int dlugosc);
  TTRVComboBox* NowaLista(TWinControl* rodzic, const char* nazwa, int x, int y, int w,
                          std::initializer_list<const char*> pozycje);
  TMEditor* NowyEdytor(TWinControl* rodzic, const char* nazwa, int x, int y, int w, int dlugosc);
  // The producer, shop and logistics tabs: built, shown, stored (true when
  // the control is theirs).
  void ZbudujSklepILogistyke();
  void ZwolnijSklepILogistyke();
  bool DaneDoKontrolkiSklepu(TControl* kontrolka);
  bool KontrolkaDoDanychSklepu(TWinControl* kontrolka);
  // The linked record's edit and buttons; a warehouse (true) or the country.
  void PokazPowiazanie(bool magazyn);
  bool WybierzPowiazanie(bool magazyn);
  void KasujPowiazanie(bool magazyn);
  // The command bar's tab, move and key buttons; true when handled (wynik).
  bool PrzyciskZakladki(TMStatusButton* przycisk, bool nawigacja, bool dozwolony, bool& wynik);
  void UstawGlify(TMStatusButtonBar* pasek);
  // The kind tabs shown as the element's kinds are.
  void UstawZakladki();
  // The FTP record with one field replaced, stored as text 1.
  void ZapiszPoleFTP(TWinControl* kontrolka);
  // The card code typed into EdKodKarty.
  void ZmienKodKarty();
  bool Prawo(int prawo);
  bool CzyStalyKlient();
  // The discounts tab, the supplier's producer grid, the commands and their lists.
  void ZbudujRabaty();
  void ZwolnijRabaty();
  // The producer grid's discount object; null when none.
  TTRVRabatyProducentowKth* RabatyGridu(TMCustomGrid* grid);
  // The discount of the current producer in column 0 of a producers' grid;
  // false elsewhere.
  bool RabatProducenta(TMCustomGrid* grid, int kolumna, TTRVRabatKontrahenta& rabat);
  // The section name at a grid column of the goods grid; "" outside.
  AnsiString SekcjaTowarow(int kolumna);
  int KolumnaTowarow(const AnsiString& sekcja);
  // The discounts on chosen goods or the fixed prices are active.
  bool RabatyNaTowaryAktywne();
  bool ZakladkaRabatow();
  // Asks about removing the goods from the price list; on Yes removes it.
  void UsunTowarZCennika(int towId);
  // Every producer carrying a discount of the object added to ListaProducentow (and CbTowProd).
  void DodajProducentowZRabatem(TTRVRabatyProducentowKth* rabaty, bool doFiltra);
};
