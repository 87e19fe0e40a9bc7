#pragma once
// TDmTRVWDWykazy: the context object that every element, list and window
// receives. Through it they reach the database object, the goods buffer and
// the stock buffers, the head-office control settings, the image lists, the
// numbered settings and the helpers shared once created; it answers the
// installation's questions (chain role, warehouses, lots, goods pictures).
#include "context/Utrvwlsn.h"
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvczas.h"
#include "framework/Utrvkram.h"
#include "qx7data/Mtypes.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <functional>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

class TList;
class TImageList;
class TKMQuery;
class TMCfgParam;
class TMConfig;
class TDmTRVDrukarka;
class TDmTRVInwentaryzator;
class TDmTRVElement;
class TDmTRVListaElementow;
class TTRVFormyPlatnosci;
class TTRVUstawieniaTypowDokEDI;
class TTRVEtykiety;
class TDmTRVKodyKreskowe;
class TTRVBazaDanych;
class TTRVBuforTowarow;
class TTRVBuforyStanowMag;
class TTRVKontrolaCentralna;
class TDmTRVNumeryDokumentow;
class TTRVDaneLogistyczne;
class TDmTRVWDWykazy;

// (context, 1, nil or where the id of an imported receipt goes; negative none).
using TTRVOknoStatusuKomunikacjiEvent = std::function<void(TDmTRVWDWykazy* Sender, int, int*)>;
using TTRVTowarEvent = std::function<void(int towId)>;

// The installation's fuel-station stock area.
struct TTRVStanStacjiPaliw {
  AnsiString CmdLine, FilePath, BackupPath, TablePath;
};

class TDmTRVWDWykazy : public TDmTRVWDBase, public TTRVKontekstRamy {
public:
  // What the framework needs of the context (framework/Utrvkram.h).
  TTRVBazaDanych* BazaKontekstu() override { return Baza; }
  TComponent* WlascicielObrazkow() override { return this; }
  TImageList* ObrazkiFormularzy() override { return ImLFormularze; }
  TImageList* ObrazkiWykazow() override { return ImLWykazy; }
  TImageList*& ZnakiNaglowka() override { return ImLSort; }
  TImageList*& KlatkiPostepu() override { return ImLProgress; }
  AnsiString TekstUstawienia(int numer) override;
  void DrukujZPodgladem(TTRVBudowaWydruku buduj) override;
  // The same with the preview's title (defined by the print module).
  void DrukujZPodgladem(const AnsiString& tytulPodgladu, TTRVBudowaWydruku buduj);

  // sterowniki and baza are not owned; bufor, when given, is not owned
  // either, else the context creates its own. The main window passes no
  // owner, no driver list, its connected database object and no buffer.
  TDmTRVWDWykazy(TComponent* owner, TList* sterowniki, TTRVBazaDanych* baza, TTRVBuforTowarow* bufor);
  ~TDmTRVWDWykazy() override;

  // The setting with catalogue number numer (0..375), owned by its group.
  // With wymagany a number the catalogue does not list raises ETRVWDError
  // 2008, and a listed name its group lacks EMCtrlsError 526; without it
  // both give null.
  TMCfgParam* GetParam(int numer, bool wymagany);

  // Loads (or reloads) the head-office control settings and every settings
  // group in a fixed order, after building the run-time groups; then, with
  // setting 323 at 1, the one-time price-level fix-up.
  void WczytajUstawienia();
  // Sets the values stored under the configuration name into the group's own
  // parameters (by name); a value the head office imposes makes the
  // parameter read-only for good. Other parameters keep their values. A
  // catalogue setting whose stored text is not of its kind or lies outside
  // its range takes its declared default, and WczytajUstawienia reports it
  // once per run.
  void WczytajGrupeUstawien(TMConfig* grupa, const AnsiString& nazwa);
  // Device drivers' parameters for CfgUrzadzenia; nothing without a driver list.
  void DodajParametrySterownikow();
  // The run-time groups: one drop-list parameter per contractor replication
  // attribute, goods replication attribute and article-shared field; only
  // the missing ones are added.
  void UtworzParametryReplKth();
  void UtworzParametryReplTow();
  void UtworzParametryArtPola();
  // Sets the price levels of internal documents to the warehouse price once
  // per database (marker Konfig "Brumel"/"UstawionoPoziomyCen") and reloads
  // CfgInne.
  void UstawPoziomyCenFifo();
  // Whether the assortments changed since ostatniOdczyt (the caller's last
  // read, 0 for never), which becomes the server time less one second.
  // With setting 62 off: always true, and ostatniOdczyt 0.
  bool CzyZmienionoAsortymenty(TDateTime& ostatniOdczyt);

  // 10^n - 1 for the parameter's EditLimit n (1..9; other limits count as 9).
  int MaksimumWgLiczbyCyfr(TMCfgParam* param);
  // Asks whether to keep a goods-link setting that conflicts with the extra
  // copies of shop documents; true on Yes.
  bool PotwierdzKonfliktPowiazanTowarow();
  // "[h:]m:s" read into a time of day, its seconds and the text "hh:mm:ss";
  // anything else, or a field out of range, gives 00:15:00.
  void NormalizujGodzine(AnsiString& tekst, int& sekundy, TDateTime& czas);

  // Installation values of the machine settings; a value that is missing or
  // of another type leaves the default (false, empty texts).
  void WczytajWeryfikacjePozycji();
  bool WczytajStanStacjiPaliw();
  // CmdLine, FilePath and BackupPath are all set.
  bool CzyStanStacjiPaliw() const;

  // This installation is shop nrSklepu of a chain of iloscSklepow shops
  // (setting 220 held within 0..IloscSklepowWSieci); otherwise false, or with
  // zglaszaj ETRVWDError 2863.
  bool CzySklepSieci(int& nrSklepu, int& iloscSklepow, bool zglaszaj);
  // This installation is the chain's head office; otherwise false, or with
  // zglaszaj ETRVWDError 2862.
  bool CzyCentralaSieci(int& iloscSklepow, bool zglaszaj);
  // Warehouse lots are in use (database upgrade 117); asked every time,
  // except inside a TZakresPartii of the calling thread.
  bool CzyPartieMagazynowe();
  // While one lives, the thread that made it asks the database whether lots
  // are in use only once: a save or the totals of a document ask it for
  // every line. Scopes nest; another thread's scope leaves this one's
  // questions alone.
  class TZakresPartii {
  public:
    explicit TZakresPartii(TDmTRVWDWykazy* wykazy);
    ~TZakresPartii();
    TZakresPartii(const TZakresPartii&) = delete;
    TZakresPartii& operator=(const TZakresPartii&) = delete;

  private:
    TDmTRVWDWykazy* wykazy_;
    bool wlasny_ = false;
  };

  // Helpers created on the first call and kept; the same object every time.
  // Each one that reads settings reads them when it is made.
  TDmTRVNumeryDokumentow* GetNumeryDokumentow();
  TTRVDaneLogistyczne* GetDaneLogistyczne();
  TDmTRVDrukarka* GetDrukarka();
  TDmTRVInwentaryzator* GetInwentaryzator();
  TTRVUstawieniaTypowDokEDI* GetUstawieniaTypowDokEDI();
  // A settings object that a higher folder creates and keeps here (the three
  // above, each defined by its folder): zwolnij frees it with this object,
  // wczytaj reads it again with the settings (WczytajUstawienia).
  void ZachowajObiektUstawien(std::function<void()> zwolnij, std::function<void()> wczytaj);

  // CzasWczytania, first put back to now when it lies ahead.
  std::int64_t GetCzasWczytania();
  // Keeps the first n ids of idy with the first n texts of teksty and the
  // title, n the smaller count; answers n. Without either, or with n 0, it
  // answers 0 and keeps what it had.
  int ZapamietajZlecenia(const TVelSetOfIntegers* idy, const TStringList* teksty, const AnsiString& tytul);
  // Reads the changes of the goods into the goods buffer; zPostepem shows
  // the progress window, where a stop ends in a silent abort.
  void OdswiezBuforTowarow(bool zPostepem);

  // The warehouse a new document starts in: setting 29 (docelowyMM) or 28,
  // or the user's first warehouse when warehouses are assigned to users
  // (setting 51) and the user's do not include it; only warehouses that
  // exist, -1 when none does.
  int GetDomyslnyMagazyn(bool docelowyMM);
  // True when the user is limited to assigned warehouses; zbior (when given)
  // then holds those of them that exist, else every warehouse.
  bool GetMagazynyUzytkownika(TVelSetOfIntegers* zbior);

  // The goods' VAT rate and prices in the VAT-rate change document (setting
  // 344) for a document dated before the change (or undated): the line of
  // warehouse magId when there is one (magId >= 0), else the first line.
  // False without a change date, for a later document or without a line.
  bool DaneZmianyStawekVat(int towId, int magId, TDateTime dataDokumentu, short* stawka, long double* cenaZak,
                           long double* cenaDet);
  // The day of the latest opening balance over all warehouses (0 for none),
  // asked once per settings load.
  TDateTime GetDataBilansuOtwarcia();

  // The bracket around work on the local exchange files: an exclusive lock
  // on the lock file beside the machine settings, held against the other
  // instances of the programs on this machine (nested calls count). Waits
  // 10 seconds (1 without zglaszaj), then raises ETRVWDError 2929 with the
  // operation text, or answers false without zglaszaj.
  bool ZablokujPlikiLokalne(bool zglaszaj, const AnsiString& operacja);
  void OdblokujPlikiLokalne();
  // Releases the lock and closes the lock file.
  void ZamknijBlokadePlikow();
  // The lock file: "pliki-lokalne.lock" in the folder of the machine settings.
  static AnsiString PlikBlokadyLokalnej();

  // The goods pictures' folder (trimmed) when it is set and exists; katalog
  // (when given) is emptied first and receives it.
  bool GetKatalogZdjec(AnsiString* katalog);
  // The path of a goods picture: plik (trimmed) in katalog (trimmed), or in
  // the pictures' folder when katalog is empty. False for an empty name, a
  // name that holds a path separator or "..", no folder, no such file or a
  // file whose real path leaves the folder's real path (a link out of it);
  // with zglaszaj the last three raise "Nie znaleziono pliku zdjęcia". A
  // file whose name is in an old 8-bit encoding answers to the name it
  // reads as (PlikiZdjecWKatalogu).
  bool SciezkaZdjecia(const AnsiString& plik, bool zglaszaj, const AnsiString& katalog, AnsiString& sciezka);
  // Loads the picture file (SciezkaZdjecia) into obraz through its
  // LoadFromFile; a load that fails raises with zglaszaj, else answers false.
  // False without obraz.
  template <class TObraz>
  bool WczytajZdjecie(const AnsiString& plik, TObraz* obraz, bool zglaszaj, const AnsiString& katalog = "") {
    AnsiString sciezka;
    if (!SciezkaZdjecia(plik, zglaszaj, katalog, sciezka) || !obraz) return false;
    try {
      obraz->LoadFromFile(sciezka);
    } catch (...) {
      if (zglaszaj) throw;
      return false;
    }
    return true;
  }

  TTRVOknoStatusuKomunikacjiEvent OnOknoStatusuKomunikacji;

  TList* ListaSterownikow = nullptr;
  TTRVBazaDanych* Baza = nullptr;
  TDmTRVNumeryDokumentow* NumeryDokumentow = nullptr;
  TTRVBuforTowarow* BuforTowarow = nullptr;
  bool BuforTowarowObcy = false;
  TTRVBuforyStanowMag* BuforyStanowMag = nullptr;
  // Inventory-collector and print settings (GetInwentaryzator, GetDrukarka).
  TDmTRVInwentaryzator* Inwentaryzator = nullptr;
  TDmTRVDrukarka* Drukarka = nullptr;
  // Pick lists of the settings editors (units, assortments, warehouses),
  // made on first use by them through UstawListeUstawien; owned.
  TDmTRVListaElementow* ListaJednostek = nullptr;
  TDmTRVListaElementow* ListaAsortymentow = nullptr;
  TDmTRVListaElementow* ListaMagazynow = nullptr;
  // The contractor element and list of the firm settings' editors, and the
  // payment forms of the settlement editor; made on first use by them, owned.
  TDmTRVElement* Kontrahent = nullptr;
  TDmTRVListaElementow* ListaKontrahentow = nullptr;
  TTRVFormyPlatnosci* FormyPlatnosci = nullptr;
  // The user confirmed, since the program started, a settings change that
  // updates all contractors in the shops, all central goods in all shops, or
  // central goods in franchise shops.
  bool AktualizacjaKontrahentowPotwierdzona = false;
  bool AktualizacjaTowarowPotwierdzona = false;
  bool AktualizacjaTowarowFranszyzyPotwierdzona = false;
  // Device ids with their result texts and a title for the communication
  // status window (ZapamietajZlecenia).
  TVelSetOfIntegers* IdyZlecen = nullptr;
  TStringList* TekstyZlecen = nullptr;
  AnsiString TytulZlecen;
  TTRVDaneLogistyczne* DaneLogistyczne = nullptr;
  // Per-type EDI settings (GetUstawieniaTypowDokEDI).
  TTRVUstawieniaTypowDokEDI* UstawieniaTypowDokEDI = nullptr;
  // What ZachowajObiektUstawien keeps, in the order of creation.
  std::vector<std::pair<std::function<void()>, std::function<void()>>> ObiektyUstawien;
  // The label set and the two-server label client: empty until a caller
  // fills them; owned, the client read again with the settings.
  TObiektWlasny<TTRVEtykiety> Etykiety;
  TObiektWlasny<TDmTRVKodyKreskowe> KodyKreskowe;
  // The chain role: installation input.
  // The chain role of the installation; WczytajUstawienia takes it from the
  // machine key Instalacja (CentralaSieci, IloscSklepowWSieci) when set there.
  int IloscSklepowWSieci = 0;
  bool CentralaSieci = false;
  // The head office serves its shops over modems (CentralaModemowa of the
  // machine key Instalacja).
  bool CentralaModemowa = false;
  void WczytajRoleWSieci();
  // Stored settings a load refused (title, stored text, default), and the
  // names already reported once to the administrator.
  std::vector<AnsiString> PominieteUstawienia;
  // The kind (0 text, 1 whole, 2 decimal) and range of each catalogue
  // setting, fixed by its designed display when the groups are made.
  struct TZakresUstawienia {
    int Rodzaj = 0;
    long double Od = 0, Do = 0;
    AnsiString Domyslna;
  };
  std::map<const TMCfgParam*, TZakresUstawienia> ZakresyUstawien;
  std::set<AnsiString> ZgloszoneUstawienia;
  void ZglosPominieteUstawienia();
  // When the settings were last read, on the steady clock (SteadyMs).
  std::int64_t CzasWczytania = 0;
  bool WeryfikacjaPozycji = false;
  TTRVKontrolaCentralna* KontrolaCentralna = nullptr;
  // Report hooks of the goods card, each with a goods id.
  TTRVTowarEvent OnKontraktyTowaru;
  TTRVTowarEvent OnObrotTowaru;
  TTRVTowarEvent OnPrzychodTowaru;
  TTRVTowarEvent OnRozchodTowaru;
  TTRVTowarEvent OnStanyNaSklepachTowaru;
  TTRVTowarEvent OnHistoriaZmianCenTowaru;
  TTRVStanStacjiPaliw StanStacjiPaliw;
  void* BlokadaPlikowLokalnych = nullptr;
  TMCfgParam* ParamDataZmianyStawekVat = nullptr;
  TKMQuery* ZapytanieZmianyStawekVat = nullptr;
  TDateTime ZapamietanaDataBilansuOtwarcia = 0;
  bool DataBilansuOtwarciaUstalona = false;

  // The settings groups, owned by the context. The first nine hold their
  // designed parameters from construction; the last three are built by
  // WczytajUstawienia.
  TMConfig* CfgWykazy = nullptr;
  TMConfig* CfgZakupy = nullptr;
  TMConfig* CfgSprzedaz = nullptr;
  TMConfig* CfgFirma = nullptr;
  TMConfig* CfgInne = nullptr;
  TMConfig* CfgKsiegowosc = nullptr;
  TMConfig* CfgCentrala = nullptr;
  TMConfig* CfgDrukFisk = nullptr;
  TMConfig* CfgUrzadzenia = nullptr;
  TMConfig* CfgReplKth = nullptr;
  TMConfig* CfgReplTow = nullptr;
  TMConfig* CfgArtPola = nullptr;

  // Typed reads and writes of the settings that bind them (OnDecode,
  // OnEncode). Handlers that fill every output do so whatever is asked.
#define TRV_DEKODER(nazwa)                                                                                 \
  void nazwa(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString, int& AInteger, double& AFloat, \
             long double& AExtended, TDateTime& ADateTime)
#define TRV_KODER(nazwa)                                                                                       \
  void nazwa(TMCfgParam* Sender, TMFieldType DataType, const AnsiString& AString, int AInteger, double AFloat, \
             long double AExtended, TDateTime ADateTime)
  // Whole numbers bounded and put into every output: 0..9999, 0..999, 0..999, 1..999.
  TRV_DEKODER(CfgParamsIleDniDecode);
  TRV_KODER(CfgParamsIleDniEncode);
  TRV_DEKODER(CfgSprzedazParamsSprzedazRozliczacMinutDecode);
  TRV_DEKODER(CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode);
  TRV_DEKODER(CfgZakres_1_999_Decode);
  // Integers 1..10^EditLimit - 1.
  TRV_DEKODER(CfgZSKZakresOd1Decode);
  TRV_KODER(CfgZSKZakresOd1Encode);
  // Amounts, customer discounts and price-change margins (fractions).
  TRV_DEKODER(CfgParamsKwotaDecode);
  TRV_DEKODER(CfgParamsRabatKthDecode);
  TRV_DEKODER(CfgParamsMarginesZmianDecode);
  // Ids picked from lists: -1 for a value that is no number.
  TRV_DEKODER(CfgWykazyParamsDomyslnyIdDecode);
  // Role names: an empty name reads as the role's built-in one.
  TRV_DEKODER(CfgWykazyParamsRolaUzytkownikaDecode);
  TRV_DEKODER(CfgSprzedazParamsSprzedazRolaKasjeraDecode);
  // Group Wykazy.
  TRV_DEKODER(CfgParamsKodKreskowyDecode);
  TRV_KODER(CfgParamsMinKodKreskowyEncode);
  TRV_KODER(CfgParamsMaxKodKreskowyEncode);
  TRV_DEKODER(CfgParamsPrefixKoduWlasnegoDecode);
  TRV_DEKODER(CfgParamsPierwszyKodWlasnyDecode);
  TRV_DEKODER(CfgWykazyParamsOffsetPLUDecode);
  TRV_DEKODER(CfgWykazyParamsDniHistoriiDostawDecode);
  TRV_KODER(CfgWykazyParamsDniHistoriiDostawEncode);
  TRV_DEKODER(CfgWykazyParamsOkresObslugiHZCDecode);
  TRV_KODER(CfgWykazyParamsOkresObslugiHZCEncode);
  // Groups Zakupy, Sprzedaz and DrukFisk.
  TRV_DEKODER(CfgZakupyParamsZakupyPodatekVatRRDecode);
  TRV_DEKODER(CfgSprzedazParamsZbijanieSpDetOdDatyDecode);
  TRV_DEKODER(CfgDrukFiskParamsDrukFiskSiecNaKarcieDecode);
  TRV_KODER(CfgDrukFiskParamsDrukFiskSiecNaKarcieEncode);
  TRV_DEKODER(CfgDrukFiskParamsDrukFiskDodFPlatDecode);
  // Group Firma.
  TRV_DEKODER(CfgFirmaParamsNrSklepuDecode);
  TRV_DEKODER(CfgFirmaParamsNaliczaniePktLojWCentraliDecode);
  TRV_DEKODER(CfgFirmaParamsCentralaDlaSelmoDecode);
  // Group Centrala.
  TRV_DEKODER(CfgCentralaParamsPrefixCKUDecode);
  TRV_DEKODER(CfgCentralaParamsOrvantaZamRapSprzedIloscDniDecode);
  TRV_DEKODER(CfgCentralaParamsJTrvReplKlientOdstepPolaczenDecode);
  TRV_DEKODER(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyDecode);
  // Group Inne.
  TRV_DEKODER(CfgInneParamsCenaFifoWCenieMagDecode);
  TRV_DEKODER(CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode);
  TRV_KODER(CfgInneParamsMaxRozmiarZdjeciaReklamacjiEncode);
  TRV_DEKODER(CfgInneParamsIleDniRaportySzybkieDecode);
  TRV_DEKODER(CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode);
  TRV_DEKODER(CfgInneParamsDataZmianyStawekVATDecode);
  TRV_DEKODER(CfgInneParamsGodzinaZamknieciaDniaDecode);
  TRV_KODER(CfgInneParamsGodzinaZamknieciaDniaEncode);
  TRV_DEKODER(CfgInneParamsOkresZamknietyNieDoRuszeniaDecode);
  TRV_DEKODER(CfgWykazyParamsArtykulyDecode);
  TRV_DEKODER(CfgSprzedazParamsZdalneZarzadzanieCenamiDecode);
#undef TRV_DEKODER
#undef TRV_KODER

  // Display and editing of the settings in a settings grid (OnGetText,
  // OnSetText, OnBtnClick, OnPrepareDropList, OnPrepareCalendar,
  // OnSetDateTime), bound by the groups' designed display.
#define TRV_TEKST(nazwa) void nazwa(TMCfgParam* Sender, AnsiString& Text, bool DisplayText)
#define TRV_USTAW(nazwa) void nazwa(TMCfgParam* Sender, const AnsiString& Text, int DropPos)
#define TRV_PRZYCISK(nazwa) void nazwa(TMCfgParam* Sender, bool& Down)
  // Drop lists: the entry of the stored index (held within the list); only
  // a choice from the list is stored; 322 takes only its two entries.
  TRV_TEKST(CfgParamsReadOnlyDropGetText);
  TRV_USTAW(CfgParamsReadOnlyDropSetText);
  TRV_USTAW(CfgDrukFiskParamsRegulyRabatoweSetText);
  // Whole numbers: a step or a typed number, renormalised by the decode.
  TRV_PRZYCISK(CfgParamsUpDownBtnClick);
  TRV_USTAW(CfgParamsUpDownSetText);
  TRV_TEKST(CfgParamsIntGetText);
  TRV_USTAW(CfgParamsIntSetText);
  TRV_TEKST(CfgParamsIleDniGetText);
  TRV_PRZYCISK(CfgZSKZakresOd1BtnClick);
  TRV_TEKST(CfgZSKZakresOd1GetText);
  TRV_USTAW(CfgZSKZakresOd1SetText);
  // Amounts and the two percent families.
  TRV_TEKST(CfgParamsKwotaGetText);
  TRV_USTAW(CfgParamsKwotaSetText);
  TRV_TEKST(CfgParamsRabatKthGetText);
  TRV_USTAW(CfgParamsRabatKthSetText);
  TRV_PRZYCISK(CfgParamsRabatKthBtnClick);
  TRV_TEKST(CfgParamsMarginesZmianGetText);
  TRV_USTAW(CfgParamsMarginesZmianSetText);
  TRV_PRZYCISK(CfgParamsMarginesZmianBtnClick);
  // Ids picked from the warehouses, assortments and units.
  TRV_TEKST(CfgWykazyParamsDomyslnyMagazynGetText);
  TRV_TEKST(CfgWykazyParamsDomyslnyAsortymentGetText);
  TRV_TEKST(CfgWykazyParamsDomyslnaJMGetText);
  TRV_PRZYCISK(CfgWykazyParamsDomyslnyMagazynBtnClick);
  TRV_PRZYCISK(CfgWykazyParamsDomyslnyAsortymentBtnClick);
  TRV_PRZYCISK(CfgWykazyParamsDomyslnaJMBtnClick);
  TRV_TEKST(CfgWykazyParamsJMWazoneGetText);
  TRV_PRZYCISK(CfgWykazyParamsJMWazoneBtnClick);
  // Group Wykazy.
  TRV_TEKST(CfgParamsIleZnakowGetText);
  TRV_USTAW(CfgParamsPierwszyKodWlasnySetText);
  TRV_TEKST(CfgWykazyParamsDomyslnaStawkaGetText);
  TRV_USTAW(CfgWykazyParamsDomyslnaStawkaSetText);
  void CfgWykazyParamsDomyslnaStawkaPrepareDropList(TMCfgParam* Sender);
  TRV_PRZYCISK(CfgWykazyParamsOffsetPLUBtnClick);
  TRV_TEKST(CfgWykazyParamsOffsetPLUGetText);
  TRV_USTAW(CfgWykazyParamsOffsetPLUSetText);
  TRV_USTAW(CfgWykazyParamsArtykulySetText);
  TRV_PRZYCISK(CfgWykazyParamsOkresObslugiHZCBtnClick);
  TRV_TEKST(CfgWykazyParamsOkresObslugiHZCGetText);
  TRV_USTAW(CfgWykazyParamsOkresObslugiHZCSetText);
  // Groups Zakupy and Sprzedaz.
  TRV_TEKST(CfgZakupyParamsZakupyPodatekVatRRGetText);
  TRV_USTAW(CfgZakupyParamsZakupyPodatekVatRRSetText);
  TRV_PRZYCISK(CfgZakupyParamsZakupyPodatekVatRRBtnClick);
  TRV_TEKST(CfgSprzedazParamsZbijanieSpDetOdDatyGetText);
  void CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime(TMCfgParam* Sender, TDateTime DT);
  void CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar(TMCfgParam* Sender, TMCalendarData& CalData);
  TRV_PRZYCISK(CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick);
  TRV_USTAW(CfgSprzedazParamsZdalneZarzadzanieCenamiSetText);
  // Groups DrukFisk and Urzadzenia.
  TRV_PRZYCISK(CfgDrukFiskParamsDrukFiskSiecNaKarcieBtnClick);
  TRV_USTAW(CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText);
  // Groups Firma and Ksiegowosc.
  TRV_TEKST(CfgFirmaParamsNrSklepuGetText);
  TRV_USTAW(CfgSklepParamsSetText);
  TRV_TEKST(CfgFirmaParamsCentralaDlaSelmoGetText);
  TRV_PRZYCISK(CfgFirmaParamsCentralaDlaSelmoBtnClick);
  TRV_TEKST(CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText);
  TRV_USTAW(CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText);
  // Group Centrala: changes at the head office only, imposed and franchise
  // prices, the contractor block, the settings that exclude each other.
  TRV_USTAW(CfgCentralaParamsSetText);
  TRV_USTAW(CfgCentralaParamsNarzucacCeneZKartyTowaruSetText);
  TRV_USTAW(CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText);
  TRV_USTAW(CfgCentralaParamsBlokadaReplikacjiKthSetText);
  TRV_USTAW(CfgCentralaParamsRozliczeniaSiecioweSetText);
  TRV_USTAW(CfgCentralaParamsDokumentySklepoweDoMagazynowSetText);
  TRV_USTAW(CfgCentralaParamsPowiazaniaTowWRepluSetText);
  TRV_TEKST(CfgCentralaParamsReplikacjaHistoriiKursowGetText);
  TRV_USTAW(CfgCentralaParamsJTrvReplKlientOdstepPolaczenSetText);
  TRV_TEKST(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyGetText);
  void CfgCentralaParamsDokReplikZamNaCentrZamOdDatyPrepareCalendar(TMCfgParam* Sender, TMCalendarData& CalData);
  void CfgCentralaParamsDokReplikZamNaCentrZamOdDatySetDateTime(TMCfgParam* Sender, TDateTime DT);
  void CfgCentralaParamsReplikacjaCentrMWOdDatyDecode(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString,
                                                      int& AInteger, double& AFloat, long double& AExtended,
                                                      TDateTime& ADateTime);
  TRV_TEKST(CfgCentralaParamsReplikacjaCentrMWOdDatyGetText);
  void CfgCentralaParamsReplikacjaCentrMWOdDatyPrepareCalendar(TMCfgParam* Sender, TMCalendarData& CalData);
  void CfgCentralaParamsReplikacjaCentrMWOdDatySetDateTime(TMCfgParam* Sender, TDateTime DT);
  // Group Inne.
  TRV_PRZYCISK(CfgInneParamsJMSumowanaBtnClick);
  TRV_USTAW(CfgInneParamsCenaFifoWCenieMagSetText);
  TRV_TEKST(CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText);
  void CfgInneParamsSposobLiczeniaRaportuKasowegoDecode(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString,
                                                        int& AInteger, double& AFloat, long double& AExtended,
                                                        TDateTime& ADateTime);
  TRV_USTAW(CfgInneParamsSposobLiczeniaRapKasowegoSetText);
  TRV_PRZYCISK(CfgInneParamsDataZmianyStawekVATBtnClick);
  void CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString,
                                                       int& AInteger, double& AFloat, long double& AExtended,
                                                       TDateTime& ADateTime);
  TRV_TEKST(CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText);
  void CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList(TMCfgParam* Sender);
  TRV_TEKST(CfgInneParamsOkresZamknietyNieDoRuszeniaGetText);
  void CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar(TMCfgParam* Sender, TMCalendarData& CalData);
  void CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime(TMCfgParam* Sender, TDateTime DT);
  // Replication groups: at the head office only.
  TRV_USTAW(CfgReplKthParamsSetText);
  TRV_USTAW(CfgReplTowParamsSetText);
#undef TRV_TEKST
#undef TRV_USTAW
#undef TRV_PRZYCISK

  // Sort digits and arrows of list headers, pictures of list rows, edit-form
  // icons and progress frames.
  TImageList* ImLSort = nullptr;
  TImageList* ImLWykazy = nullptr;
  TImageList* ImLFormularze = nullptr;
  TImageList* ImLProgress = nullptr;

private:
  std::mutex zakresMutex_;
  std::thread::id zakresWatek_;
  int zakresGlebokosc_ = 0;
  int zakresPartie_ = -1;
  int blokadaPlikow_ = -1;
  int licznikBlokadPlikow_ = 0;
  // The twelve groups with the designed parameters of the first nine.
  void UtworzGrupyUstawien();
  // Titles, edit styles, drop lists and display handlers of the settings of
  // the groups Wykazy, Zakupy, Sprzedaz, DrukFisk and Urzadzenia.
  void UstawWygladUstawien();
  // The pick lists of the editors, made and refreshed on first use and kept;
  // a refresh that fails frees the list and raises.
  TDmTRVListaElementow* PrzygotujListeMagazynow();
  TDmTRVListaElementow* PrzygotujListeAsortymentow();
  TDmTRVListaElementow* PrzygotujListeJednostek();
  // The same for the groups Firma, Ksiegowosc, Centrala and Inne.
  void UstawWygladUstawienCentrali();
  // The head office, asked without raising.
  bool CzyCentrala();
  // The lowest date the closed period for reports may hold: the day before
  // the opening balance, not before 1 January 2000.
  TDateTime DolnaGranicaOkresuRaportow();
};

// Change stamps of Konfig "ZmianyKonfiguracji" (server time, date form 13),
// watched by other programs and caches: "Parametry" (device parameters and
// weighed-code formats), "KategorieIParametry" and "Asortymenty". Each joins
// an open transaction.
void ZarejestrujZmianeParametrow(TTRVBazaDanych* baza);
void ZarejestrujZmianeKategorii(TTRVBazaDanych* baza);
void ZarejestrujZmianeAsortymentow(TTRVBazaDanych* baza);

// The dialog behind the button of setting 344: true on OK, and data then the
// chosen date (0 with the change off). The goods install it with
// UstawDialogDatyZmianyStawekVAT; while none is installed the button does
// nothing.
using TDialogDatyZmianyStawekVAT = std::function<bool(TDmTRVWDWykazy* wykazy, TDateTime& data)>;
// Installs the dialog (empty: none) and returns the one it replaces.
TDialogDatyZmianyStawekVAT UstawDialogDatyZmianyStawekVAT(TDialogDatyZmianyStawekVAT dialog);

// The pick lists of the settings editors, each made by the folder that
// defines it: the stock installs the warehouses and units
// (ZainstalujUstawieniaMagazynu), the goods the assortments
// (ZainstalujListeUstawienAsortymentow), when the program starts. A list
// that none makes cannot be prepared: its editor raises.
enum class TListaUstawien { Magazyny, Asortymenty, Jednostki };
using TTworzenieListyUstawien = std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy)>;
// Installs how the list is made (empty: none) and returns the one it replaces.
TTworzenieListyUstawien UstawListeUstawien(TListaUstawien lista, TTworzenieListyUstawien tworzenie);
// A new list of that kind from the installed hook, not refreshed, for a
// caller of a lower folder that keeps its own (it frees it); raises when
// none is installed.
TDmTRVListaElementow* UtworzListeUstawien(TListaUstawien lista, TDmTRVWDWykazy* wykazy);
// The day of the latest opening balance over all warehouses (0 for none)
// behind GetDataBilansuOtwarcia, as the stock reckons it; installed with the
// lists (ZainstalujUstawieniaMagazynu). Without one GetDataBilansuOtwarcia
// raises.
using TDataBilansuOtwarciaUstawien = std::function<TDateTime(TDmTRVWDWykazy* wykazy)>;
TDataBilansuOtwarciaUstawien UstawDateBilansuOtwarcia(TDataBilansuOtwarciaUstawien data);
// The same day reckoned again now, not the one GetDataBilansuOtwarcia keeps.
TDateTime ObliczDateBilansuOtwarcia(TDmTRVWDWykazy* wykazy);

// The contractor of the firm setting CentralaDlaSelmo: its record (made
// empty), its name, and the list it is picked from, which the contractors
// install (ZainstalujKontrahentaUstawien) when the program starts. Without
// one a chosen contractor shows as "?" and the button does nothing.
struct TKontrahentUstawien {
  std::function<TDmTRVElement*(TDmTRVWDWykazy* wykazy)> Element;
  std::function<AnsiString(TDmTRVElement* kontrahent)> Nazwa;
  std::function<TDmTRVListaElementow*(TDmTRVWDWykazy* wykazy)> Lista;
};
// Installs it (empty: none) and returns the one it replaces.
TKontrahentUstawien UstawKontrahentaUstawien(TKontrahentUstawien kontrahent);

// The assortment tree the goods share between their look-ups and the
// default assortment they last verified (goods/catalogue/Dtrvlias): a new
// context forgets the verified default, and the tree is freed with the
// context.
extern TDmTRVListaElementow* WspolnaListaAsortymentow;
extern int SprawdzonyDomyslnyAsortyment;

// The names of the units whose ids idy holds (joined by ";"), joined by ";"
// in id order; "?" for an id the list of units lacks. An empty text gives
// "". The list is left on the row of the last id found.
AnsiString NazwyJednostekZListyIdow(TDmTRVListaElementow* lista, const AnsiString& idy);

// The progress of the goods buffer's read: the text on line 2 of the
// progress window, the percent on its bar, and a silent abort when the user
// asked to stop; nothing without a window.
void RaportPostepuBufora(TObject* okno, int procent, const AnsiString& tekst);

// The text trimmed and, when longer than n characters, cut to n and trimmed
// again (a negative n counts as 0).
AnsiString ObetnijTekst(const AnsiString& tekst, int n);

// A picture file directly in a folder: its name as it reads (an old 8-bit
// name read as Windows-1250, FileNameText) and its name's bytes on the disk.
struct TPlikZdjecia {
  AnsiString Nazwa;
  std::string NazwaNaDysku;
};
// The folder's "*.jpg" files (the extension in any letter case, hidden ones
// and links to files included), in the order the folder gives them.
std::vector<TPlikZdjecia> PlikiZdjecWKatalogu(const AnsiString& katalog);
// The ids in order joined by ", " for SQL "in" lists: the indent (0..80
// spaces) before the first id, and ",\r\n" plus the indent in place of ", "
// before every naLinie-th id (naLinie 1..64). An empty set gives "".
AnsiString ListaIdowNaTekst(const TVelSetOfIntegers* zbior, int wciecie, int naLinie);
// A reversible form for storing any bytes in a text column: letters, digits,
// most punctuation and the Polish letters stay, every other byte becomes "\"
// and two hexadecimal digits.
AnsiString ZakodujZnakiSpecjalne(const AnsiString& tekst);
// "\" and two hexadecimal digits become that byte; any other "\" stays.
AnsiString OdkodujZnakiSpecjalne(const AnsiString& tekst);
