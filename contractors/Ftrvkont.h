#pragma once
// TTRVListaKontBankowych: the firm's further bank accounts, stored as the
// configuration "KontaDodatkowe" (one parameter per account: "A" and the
// account number's digits, the bank's name as the value).
#include "context/Utrvrepl.h"
#include "framework/Ftrvform.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Messages.h"

#include <functional>
#include <memory>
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
class TDateTimePicker;
class TDmTRVKontrahent;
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
class TVelSetOfIntegers;

// The names of the ten regular-customer card types (setting 322 on); the
// prices install them (UstawNazwyTypowKart).
using TTRVNazwyTypowKart = std::function<void(TDmTRVWDWykazy* wykazy, std::vector<AnsiString>& nazwy)>;
TTRVNazwyTypowKart UstawNazwyTypowKart(TTRVNazwyTypowKart nazwy);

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
  // Before a shop is saved: its missing parameter values asked about.
  void PrzedZapisem() override;
  void Dispatch(TMessage& Message) override;
  void WMPokazOsobe(TMessage& Message);
  void WMPokazZakladke(TMessage& Message);
  void PgCtrlChange(TObject* Sender);
  void SbUzytkownicyClick(TObject* Sender);
  // A new FTP password through the password dialog; Tag 1 after OK.
  void BbPWDClick(TObject* Sender);
  // The regular-customer form in place of this one (mrRetry).
  void SbFormularzStalegoKlientaClick(TObject* Sender);
  void PobierzWartosciParametrow(TVelSetOfIntegers* wartosci);
  void UstawWartosciParametrow(TVelSetOfIntegers* wartosci);

  std::unique_ptr<TTRVFormyPlatnosci> FormyPlatnosci;
  std::unique_ptr<TTRVListaKontBankowych> KontaBankowe;
  TFmTRVParametryKth* ParametryKth = nullptr;
  std::unique_ptr<TStringList> SterownikiEDI;
  TTRVAtrybutyReplKth AtrybutyReplikowane;
  bool SklepSieci = false;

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
  // Producer and shop.
  TSpeedButton* SbTowaryProducenta = nullptr;
  TPanel* PanSklepParam = nullptr;
  TLabel* LbUzytkownicy = nullptr;
  TEdit* EdUzytkownicy = nullptr;
  TSpeedButton* SbUzytkownicy = nullptr;

private:
  // The kind tabs shown as the element's kinds are.
  void UstawZakladki();
  // The FTP record with one field replaced, stored as text 1.
  void ZapiszPoleFTP(TWinControl* kontrolka);
  // The card code typed into EdKodKarty.
  void ZmienKodKarty();
  bool Prawo(int prawo);
  bool CzyStalyKlient();
};
