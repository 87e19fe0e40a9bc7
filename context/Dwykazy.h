#pragma once
// TDmTRVWDWykazy: the context object that every element, list and window
// receives. Through it they reach the database object, the goods buffer and
// the stock buffers, the head-office control settings, the image lists, the
// numbered settings and the helpers shared once created; it answers the
// installation's questions (chain role, warehouses, lots, goods pictures).
#include "framework/Dtrvwdbs.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <functional>

#include <map>
#include <memory>

class TList;
class TImageList;
class TKMQuery;
class TMCfgParam;
class TMConfig;
class TDmTRVDrukarka;
class TTRVBazaDanych;
class TTRVBuforTowarow;
class TTRVBuforyStanowMag;
class TTRVKontrolaCentralna;
class TDmTRVNumeryDokumentow;
class TTRVDaneLogistyczne;
class TDmTRVWDWykazy;

using TTRVOknoStatusuKomunikacjiEvent = std::function<void(TDmTRVWDWykazy* Sender, int, int)>;
using TTRVTowarEvent = std::function<void(int towId)>;

// The installation's fuel-station stock area.
struct TTRVStanStacjiPaliw {
  AnsiString CmdLine, FilePath, BackupPath, TablePath;
};

class TDmTRVWDWykazy : public TDmTRVWDBase {
public:
  // sterowniki and baza are not owned; bufor, when given, is not owned
  // either, else the context creates its own. The main window passes no
  // owner, no driver list, its connected database object and no buffer.
  TDmTRVWDWykazy(TComponent* owner, TList* sterowniki, TTRVBazaDanych* baza, TTRVBuforTowarow* bufor);
  ~TDmTRVWDWykazy() override;

  // Parameter numer of the numbered settings catalogue. With wymagany a number
  // that names no parameter raises ETRVWDError 2008; without it, null.
  TMCfgParam* GetParam(int numer, bool wymagany);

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
  // Warehouse lots are in use (database upgrade 117); asked every time.
  bool CzyPartieMagazynowe();

  // Helpers created on the first call and kept; the same object every time.
  TDmTRVNumeryDokumentow* GetNumeryDokumentow();
  TTRVDaneLogistyczne* GetDaneLogistyczne();

  // CzasWczytania, first put back to now when it lies in the future (the
  // clock was set back).
  TDateTime GetCzasWczytania();
  // Keeps the first n ids of idy with the first n texts of teksty and the
  // title, n the smaller count; answers n. Without either, or with n 0, it
  // answers 0 and keeps what it had.
  int ZapamietajZlecenia(const TVelSetOfIntegers* idy, const TStringList* teksty, const AnsiString& tytul);
  // Reads the changes of the goods into the goods buffer; zPostepem shows
  // the progress window, where a stop ends in a silent abort.
  void OdswiezBuforTowarow(bool zPostepem);

  // The warehouse a new document starts in: setting 29 (docelowyMM) or 28,
  // or the user's first warehouse when warehouses are assigned to users
  // (setting 51) and the user's do not include it.
  int GetDomyslnyMagazyn(bool docelowyMM);
  // True when the user is limited to assigned warehouses; zbior (when given)
  // then holds those of them that exist, else every warehouse.
  bool GetMagazynyUzytkownika(TVelSetOfIntegers* zbior);

  // The bracket around work on the local exchange files: no lock object
  // exists, so it is always granted.
  bool ZablokujPlikiLokalne(bool zglaszaj, const AnsiString& operacja);
  void OdblokujPlikiLokalne();
  void ZamknijBlokadePlikow();

  // The goods pictures' folder (trimmed) when it is set and exists; katalog
  // (when given) is emptied first and receives it.
  bool GetKatalogZdjec(AnsiString* katalog);
  // The path of a goods picture: plik (trimmed) in katalog (trimmed), or in
  // the pictures' folder when katalog is empty. False for an empty name, a
  // name that holds a path separator or "..", no folder or no such file;
  // with zglaszaj the last two raise "Nie znaleziono pliku zdjęcia".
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
  // The print module: made and kept on first use, freed with the context.
  TDmTRVDrukarka* GetDrukarka();

  // Test seam until the settings catalogue exists: GetParam answers numer
  // with a parameter holding wartosc.
  void UstawParametrTestowy(int numer, const AnsiString& wartosc);

  TList* ListaSterownikow = nullptr;
  TTRVBazaDanych* Baza = nullptr;
  TDmTRVNumeryDokumentow* NumeryDokumentow = nullptr;
  TTRVBuforTowarow* BuforTowarow = nullptr;
  bool BuforTowarowObcy = false;
  TTRVBuforyStanowMag* BuforyStanowMag = nullptr;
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
  // The chain role: installation input.
  int IloscSklepowWSieci = 0;
  bool CentralaSieci = false;
  TDateTime CzasWczytania = 0;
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

  // Sort digits and arrows of list headers, pictures of list rows, edit-form
  // icons and progress frames.
  TImageList* ImLSort = nullptr;
  TImageList* ImLWykazy = nullptr;
  TImageList* ImLFormularze = nullptr;
  TImageList* ImLProgress = nullptr;

private:
  TDataModulePtr<TDmTRVDrukarka> drukarka_;
  std::unique_ptr<TMConfig> parametryTestowe_;
  std::map<int, TMCfgParam*> parametryTestoweWgNumeru_;
};

// The progress of the goods buffer's read: the text on line 2 of the
// progress window, the percent on its bar, and a silent abort when the user
// asked to stop; nothing without a window.
void RaportPostepuBufora(TObject* okno, int procent, const AnsiString& tekst);

// A count of minutes (seconds) as a date-time span; a negative count counts as 0.
TDateTime MinutyNaCzas(int minuty);
TDateTime SekundyNaCzas(int sekundy);
// The text trimmed and, when longer than n characters, cut to n and trimmed
// again (a negative n counts as 0).
AnsiString ObetnijTekst(const AnsiString& tekst, int n);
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
