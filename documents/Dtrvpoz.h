#pragma once
// TDmTRVPozycjeDok: the lines of one document in the in-memory data set
// QLinie (PozDok of a head-office document, SklepPozDok of a shop's
// replica), read and changed through a cursor and accessors with their
// clamps; the document-level values the lines need, the per-line extra data,
// the line texts, and the arithmetic of one line's values.
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvpodz.h"
#include "framework/Utrvvat.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TDmTRVDokument;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TKMQuery;
class TList;
class TMField;
class TMFields;
class TMUpdate;
class TDmTRVTowar;
class TTRVWeryfikacjaPozycji;

// One settlement of a line against a receipt line's batch.
struct TTRVRozliczeniePozycji {
  int PrtDokId = -1;
  int PrtKolejnosc = -1;
  Extended Rozliczenie = 0;
};

// What a line keeps beside its row: settlements, lot split and batch data.
class TTRVDodatkoweDanePozycji {
public:
  TTRVDodatkoweDanePozycji() = default;
  ~TTRVDodatkoweDanePozycji();
  TTRVDodatkoweDanePozycji(const TTRVDodatkoweDanePozycji&) = delete;
  TTRVDodatkoweDanePozycji& operator=(const TTRVDodatkoweDanePozycji&) = delete;

  int GetLiczbaRozliczen() const;
  // -1, -1 and 0 outside the list.
  int GetPrtDokId(int i) const;
  int GetPrtKolejnosc(int i) const;
  Extended GetRozliczenie(int i) const;
  void DodajRozliczenie(int prtDokId, int prtKolejnosc, Extended rozliczenie);

  // Owned; null until made.
  std::vector<TTRVRozliczeniePozycji>* Rozliczenia = nullptr;
  // The line's split over lots (entries owned); null until requested.
  TList* RozPrtMagPozycji = nullptr;
  // -1: no batch.
  std::int8_t TypPartii = -1;
  AnsiString Cecha1;
  AnsiString Cecha2;
  TDateTime DataWazn = 0;
};

// One text of a line: meaning Znaczenie, trimmed, at most 255 characters.
struct TTRVTekstPoz {
  int Kolejnosc = 0;
  std::int8_t Znaczenie = 0;
  AnsiString Tekst;
};
using TTRVTekstyPoz = std::vector<TTRVTekstPoz*>;

// What a line takes from a goods record (UstawZTowaru). The goods folder
// installs the reader of its record when the program starts
// (ZainstalujWartosciTowaruDlaPozycji).
struct TTRVWartosciTowaruDlaPozycji {
  std::uint8_t TypTowaru = 0;
  StawkaVat Stawka = 0;
  Extended CenaDet = 0;
  // Of warehouse magId; only read for magId 0 or more.
  Extended CenaMag = 0;
  // The regular CenaDet kept aside, when the goods keeps one; only read
  // when asked for (cenyZwykle).
  bool JestCenaZwykla = false;
  Extended CenaZwykla = 0;
};
using TTRVCzytnikWartosciTowaru = std::function<TTRVWartosciTowaruDlaPozycji(TDmTRVTowar* towar, int magId, bool cenyZwykle)>;
// Sets the reader; answers the one set before.
TTRVCzytnikWartosciTowaru UstawCzytnikWartosciTowaru(TTRVCzytnikWartosciTowaru czytnik);

class TDmTRVPozycjeDok : public TDmTRVWDBase {
public:
  // dokument null: a free-standing lines object filled by OnPrzygotujSQL.
  TDmTRVPozycjeDok(TComponent* owner, TDmTRVWDWykazy* wykazy, TDmTRVDokument* dokument);
  ~TDmTRVPozycjeDok() override;

  // ---- cursor
  int GetLiczbaPozycji();
  int GetPozycja();
  // ETRVWDError 2009 with n outside the lines; the cursor stays.
  void UstawPozycje(int n);

  // ---- the current line
  int GetKolejnosc();
  int GetTowId();
  int GetSklepTowId();
  int GetKodTypuPoz();
  void SetKodTypuPoz(int kod);
  std::uint8_t GetTypPoz();
  void SetTypPoz(std::int8_t typ);
  Extended GetIloscPlus();
  Extended GetIloscMinus();
  Extended GetIlosc();
  Extended GetIleWZgrzewce();
  std::uint8_t GetPoziomCen();
  std::uint8_t GetMetoda();
  Extended GetCenaDomyslna();
  Extended GetCenaPrzedRab();
  Extended GetCenaPoRab();
  Extended GetCenaDet();
  Extended GetCenaMag();
  void SetCenaDet(Extended cena);
  void SetCenaMag(Extended cena);
  Extended GetRabatProc();
  Extended GetWartosc();
  StawkaVat GetStawka();
  void SetStawka(StawkaVat stawka);
  std::uint8_t GetTypTowaru();
  void SetTypTowaru(std::uint8_t typ);
  // The lot profiles, read on first call; null without warehouse lots.
  TList* GetProfilePrtMag();

  // ---- adding, removing, loading
  // A new line at the end, made current: price level 1, zero quantities and
  // prices (Metoda 1), rate -1, goods kind 0, the next Kolejnosc.
  void DodajPozycje(int towId);
  void UsunPozycje();
  void Wczytaj();
  void OtworzPuste();

  // ---- extra data of the current line
  // Made on first request; null without a current line.
  TTRVDodatkoweDanePozycji* GetDodatkoweDane();
  bool CzyMaDodatkoweDane();

  // ---- lot links of the lines
  // The current line's split; with utworz made when missing.
  TList* GetRozPrtMag(bool utworz);
  // The bound document's stored links into the splits, once.
  void WczytajRozPrtMag();
  // The stored lot rows of document dokId, of every kind, with their lots'
  // columns (QRozPrtMag): read once in a write transaction and taken again
  // while the connection has written no row since.
  TKMQuery* ZapisaneRozPrtMag(int dokId);
  // Drops entries that no longer fit their lot and fits every split to its
  // line's quantity; empties them without lot handling.
  void SprawdzRozPrtMag(bool aktywny, bool pomin, int typDok, int opcja1, int magId);
  // The lines hold no opening stocks: false with stan 0.
  bool PodajStanPoczatkowy(int towId, Extended& stan, int magId);
  // A stocktaking document's book stock of the goods: the IloscMinus of its
  // lines of that goods, summed, from memory; false (stan 0) on any other
  // document type or when no line holds the goods. The cursor stays.
  bool StanZRemanentu(int towId, Extended& stan);
  bool RozPrtMagWczytane = false;

  // ---- document-level values: the document's columns, or without one the
  // lines' own columns of that name, else the defaults.
  bool GetCenyZakBrutto();
  bool GetCenySpBrutto();
  int GetTypDok(bool wymagany, int domyslny);
  int GetOpcja1();
  int GetOpcja3();
  int GetOpcja4();
  int GetParam2();
  // A rate imposed on every line of the document.
  bool GetStawkaSzczegolna(StawkaVat& stawka);
  bool CzyVatOdWartosci();
  bool CzyVatOdWartosciDet();
  bool CzyVatOdWartosciMag();
  bool CzyCenyBrutto();
  bool CzyCenyDetBrutto();

  // ---- values of the current line (kinds 0..8: which quantity at which
  // price; modes 0..3: bit 1 gross prices, bit 2 VAT from the value)
  void ObliczWartosci(Extended& netto, Extended& podatek, std::uint8_t rodzaj, std::uint8_t tryb);
  void PrzeliczPozycje(Extended& netto, Extended& podatek, std::uint8_t rodzaj);
  void SetPoziomCen(std::uint8_t poziom, Extended cenaDomyslna);
  void UstawIloscICeneBezRabatu(Extended cena, Extended iloscPlus, Extended iloscMinus);
  void UstawIloscICene(Extended cenaPoRab, Extended iloscPlus, Extended rabat, Extended iloscMinus);
  void UstawIloscIWartosc(Extended cenaPrzedRab, Extended wartosc, Extended iloscPlus, Extended ileWZgrzewce,
                          Extended iloscMinus);
  void UstawIloscICeny(Extended cenaPrzedRab, Extended iloscPlus, Extended iloscMinus, Extended cenaPoRab);
  void UstawPrzychodICeny(Extended cenaPrzedRab, Extended iloscPlus, Extended cenaPoRab);

  // ---- the goods' kind, rate and prices on the current line: CenaMag of
  // warehouse magId only when it is 0 or more; with cenyZwykle the regular
  // CenaDet kept aside, when the goods keeps one.
  void UstawZTowaru(TDmTRVTowar* towar, int magId, bool cenyZwykle);

  // ---- stock and batch effects (DtrvpozStany.cpp). The change of stock a
  // line of that stored kind makes with its net quantity (0 for kinds other
  // than 1..4 and 7).
  static Extended ZmianaStanuTypu(int typPoz, Extended netto, Extended iloscMinus);
  // The one rule for a line's stock effect, used alike for a stored row and
  // for a line in memory: the goods kind NULL reads 0 and only kinds 0 and 1
  // move stock; the quantities NULL read 0, each rounded to 3 decimals
  // before the net quantity is taken; the raw TypPoz decides (a parked kind
  // moves nothing).
  static Extended ZmianaStanuPozycji(TMField* typPoz, TMField* typTowaru, TMField* iloscPlus, TMField* iloscMinus);
  // The same rule on the current line.
  Extended ZmianaStanuLinii();
  // Opens both lists empty (a position check with weryfikuj); Zakoncz frees
  // the check and empties both lists.
  void PrzygotujZmianyStanow(bool weryfikuj);
  void ZakonczZmianyStanow();
  void DodajZmianeStanu(int towId, Extended zmiana);
  // Applies the list to warehouse magId; every goods id moved goes into towary.
  void ZapiszZmianyStanow(int magId, TVelSetOfIntegers* towary);
  void OznaczZmianeTowarow(TVelSetOfIntegers* towary);
  void DodajZmianePozostalo(int dokId, int kolejnosc, Extended zmiana);
  // The reversal of the stored settlements of dokId (only those of the
  // condition warunek, when given); true when it had any.
  bool OdwrocRozliczeniaPartii(int dokId, const AnsiString& warunek = AnsiString());
  void ZapiszZmianyPozostalo(TVelSetOfIntegers* dokumenty);
  void OznaczZmianeDokumentow(TVelSetOfIntegers* dokumenty);
  // Parks (+100) or unparks (-100 from 100 and above) every line's kind.
  void ZawiesTypyPozycji(bool zawies);
  // Row i of DSZmianaPozostalo against (SzukanyDokId, SzukanaKolejnosc):
  // 0 before, 1 equal, 2 after.
  int DSZmianaPozostaloCompareCurrentValue(int i) const;

  // ---- prices and suppliers
  int ZbierzTowary(TVelSetOfIntegers* towary);
  int ZbierzTowaryZBlokadaCenZakupu(TVelSetOfIntegers* wynik);
  int ZbierzTowaryZBlokadaDostawcow(TVelSetOfIntegers* wynik);
  void DodajTowaryDostawcyZDokumentu();
  // The average cost and last purchase price of the current line's goods
  // from this line and the later lines of the same goods; linie, when
  // given, are those lines' positions in order (the caller found them).
  void AktualizujCenyTowaru(TKMQuery* zapytanie, int magId, bool aktualizujCeneEw, bool tylkoPrzychody,
                            bool czyCentrala, const std::vector<int>* linie = nullptr);

  // ---- the line write (DtrvpozZapis.cpp): brings PozDok, the batches, the
  // settlements, the line texts, the stock and the lot allocations of the
  // saved document dokId in step with the lines in memory.
  void Zapisz(int dokId, bool poprzedniAktywny, int poprzedniMagId);
  // The document's settlement rows (RozliczeniePartii) as read with the
  // lines, or as the last committed save left them: the line write writes
  // the rows the lines hold otherwise.
  TTRVPodzbior RozliczeniaOdczytane{"RozliczeniePartii", "RozDokId", "RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie"};

  struct TZmianaStanu {
    int TowId;
    Extended ZmianaStanu;
  };
  struct TZmianaPozostalo {
    int DokId;
    int Kolejnosc;
    Extended Zmiana;
  };
  std::vector<TZmianaStanu> DSZmianyStanow;
  TVelIntegerIndex IndeksZmianStanow{100};
  // Kept in (DokId, Kolejnosc) order.
  std::vector<TZmianaPozostalo> DSZmianaPozostalo;
  int SzukanyDokId = 0;
  int SzukanaKolejnosc = 0;
  TTRVWeryfikacjaPozycji* WeryfikacjaPozycji = nullptr;

  TKMQuery* QBiezLinie = nullptr;
  TKMQuery* QRozPrtMag = nullptr;
  TMUpdate* InsLinie = nullptr;
  TMUpdate* UpdLinie = nullptr;
  TMUpdate* DelLinie = nullptr;
  TMUpdate* DelRegulaPozDok = nullptr;
  TMUpdate* InsPartia = nullptr;
  TMUpdate* UpdPartia = nullptr;
  TMUpdate* DelPartia = nullptr;
  TMUpdate* InsRozliczenie = nullptr;
  TMUpdate* UpdStany = nullptr;
  TMUpdate* UpdZmianaTow = nullptr;
  TMUpdate* UpdZmianaDok = nullptr;
  TMUpdate* UpdZmianaPozostalo = nullptr;

  // ---- the document's totals from the lines from odPozycji on (0: all,
  // from scratch); tylkoMagazynowe: the warehouse values only. A stop asked
  // in postep raises the silent abort.
  void PrzeliczDokument(bool tylkoMagazynowe, TFmTRVProgress* postep, int odPozycji);
  // The stored lines of document dokId from Kolejnosc odKolejnosci on take
  // the place of the lines in memory and are added to the totals, so a long
  // document is summed a part at a time.
  void DoliczZapisane(int dokId, int odKolejnosci);

  TDmTRVWDWykazy* Wykazy;
  TDmTRVDokument* Dokument;
  TKMQuery* QLinie = nullptr;
  std::function<void(TDmTRVPozycjeDok* pozycje, TKMQuery* query)> OnPrzygotujSQL;
  int NastepnaKolejnosc = 0;
  bool ZaokraglacCenyMag = false;
  bool BrakPolNettoPodatek = true;
  TList* ProfilePrtMag = nullptr;

private:
  TMField* Pole(const char* nazwa);
  // A column of the lines, null when the query has none.
  TMField* PoleOpcjonalne(const char* nazwa);
  // The document's column, or the lines' own; null when neither has it.
  TMField* PoleDokumentu(const char* nazwa);
  void ZwolnijUchwyty();
  // PrzeliczDokument; dolicz: the lines from odPozycji on are added to the
  // totals and the rate breakdown kept, not summed from scratch.
  void Przelicz(bool tylkoMagazynowe, TFmTRVProgress* postep, int odPozycji, bool dolicz);
  // The lines' query closed and bound again, to open empty and without a
  // statement; the lot links to be read again.
  void ZamknijLinie(int nastepnaKolejnosc);
  // The batch data and settlements of a stored head-office document.
  void WczytajDaneDodatkowe(int dokId);
  // The settlement rows the lines hold, by their key; kwoty: each key's
  // settlement as written.
  TTRVWierszePodzbioru WierszeRozliczen(std::map<AnsiString, TTRVRozliczeniePozycji>* kwoty);
  void UtworzPolecenia();
  struct TUchwyt {
    const char* literal;
    std::string nazwa;
    TMField* pole;
  };
  std::vector<TUchwyt> uchwyty_;
  // The document's fields by name, while its field list keeps its version.
  std::vector<TUchwyt> uchwytyDokumentu_;
  TMFields* polaDokumentu_ = nullptr;
  unsigned long wersjaPolDokumentu_ = 0;
  TMField** Uchwyt(const char* nazwa);
  // What QRozPrtMag holds: the document, and when it was read.
  int odczytRozPrtMagDokId_ = -1;
  TTRVStanOdczytu odczytRozPrtMag_;
};

// Lot-handling mode 0..11 of a document type (6 by Opcja1).
std::uint8_t TrybPartiiDokumentu(std::int16_t typDok, int opcja1);

// Line texts: a list sorted by (Kolejnosc, Znaczenie), one per pair.
int WczytajTekstyPoz(TTRVTekstyPoz* lista, TDmTRVWDWykazy* wykazy, int sklepId, int dokId, bool pusteDozwolone);
void UstawTekstPoz(TTRVTekstyPoz* lista, int kolejnosc, std::int8_t znaczenie, AnsiString tekst,
                   bool pusteDozwolone);
bool GetTekstPozNr(TTRVTekstyPoz* lista, int i, int& kolejnosc, AnsiString& tekst, std::int8_t& znaczenie);
void WyczyscTekstyPoz(TTRVTekstyPoz* lista);
