#pragma once
// TDmTRVListaTowarow: the goods list behind the goods window and every pick
// list of goods. Its query is linked to the goods buffer: before each
// refresh the list writes its filters into the conditions record that the
// buffer reads as the query's parameter "Warunki", with the sets the buffer
// does not keep (a supplier's goods, today's price changes, promotions,
// goods failing the parameter conditions) read from the database here. The
// row fields get their texts here; sort columns map to the buffer's codes.
#include "framework/Dtrvlitb.h"
#include "framework/Utrvvat.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/DateUtils.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

class TDmTRVGrupa;
class TDmTRVListaArtykulow;
class TDmTRVListaAsortymentow;
class TDmTRVListaKategorii;
class TDmTRVListaParametrow;
class TDmTRVParametr;
class TFmTRVProgress;
class TList;
class TMenuItem;
class TPopupMenu;

// The goods types of TypyTowarow (bits 0..3: goods, packages, services,
// PrePaid).
using TTRVTypyTowarow = std::bitset<4>;

// The lot-profile list of the stock: made (null when lots are not in use),
// the name of profile nr in it, freed. Installed by the stock.
struct TTRVProfilePrtMagListy {
  std::function<TList*(TDmTRVWDWykazy* wykazy)> Utworz;
  std::function<AnsiString(TList* lista, int nr)> Nazwa;
  std::function<void(TList* lista)> Zwolnij;
};
// Answers the one before.
TTRVProfilePrtMagListy UstawProfilePrtMagListyTowarow(TTRVProfilePrtMagListy profile);

// The dialog actions of the group menu that the list hands the marked goods
// to (each true when its dialog ended with OK); installed at program start.
// pierwszy: the first marked item in the list's order, -1 none.
struct TTRVAkcjeGrupoweTowarow {
  std::function<bool(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone)> NarzucanieWarunkowSprzedazy;
  std::function<bool(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int pierwszy)> ZmianaProfiluPrtMag;
};
// Answers the ones before.
TTRVAkcjeGrupoweTowarow UstawAkcjeGrupoweTowarow(TTRVAkcjeGrupoweTowarow akcje);

class TDmTRVListaTowarow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);
  ~TDmTRVListaTowarow() override;

  // ---- filters: the owner sets them before a refresh
  std::uint8_t StatusFiltru = 0;
  bool ZmianaStatusuDozwolona = true;
  int AsortymentFiltru = -1;
  bool BezPodasortymentow = false;
  // Not owned; nil: any.
  TVelSetOfIntegers* AsortymentyDozwolone = nullptr;
  bool ZmianaAsortymentuDozwolona = true;
  int ArtykulFiltru = -1;
  // The article filter holds whatever setting 59 says (an article's sizes).
  bool ArtykulFiltruZawsze = false;
  bool TylkoCentralne = false;
  // 0 all, 1 hidden on tills, 2 visible.
  std::uint8_t WidocznoscNaKasach = 0;
  bool FiltrUkrycNaKasieDostepny = true;
  AnsiString TekstKontekstu;
  AnsiString TekstKontekstuPKWiU;
  bool CzyFiltrStawki = false;
  std::int16_t StawkaFiltru = -1;
  int PozycjaTowId = -1;
  TTRVTypyTowarow TypyTowarow{0xF};
  TTRVTypyTowarow TypyDostepne{0xF};
  bool TypySzczegolowe = false;
  bool TowaryZwykle = true, TowaryPrasa = true, TowaryPaliwa = true, TowaryKartony = true, TowaryWiniety = true,
       TowaryZestawy = true;
  TTRVKolumnyListyTowarow KolumnyDoWyliczenia;
  int DostawcaFiltru = -1;
  // 1..5: the supplier's goods; the shop's imposed supplier; the shop's
  // replicated suppliers; goods to order from the supplier; all shops'.
  std::uint8_t RodzajFiltruDostawcy = 1;
  int SklepFiltruDostawcy = -1;
  int ProducentFiltru = -1;
  bool FiltrProducentaDostepny = true;
  bool FiltrGrupyDostepny = false;
  // Owned.
  TDmTRVGrupa* FiltrGrupy = nullptr;
  // Not owned; the owner sets them back to nil when the restriction ends.
  TVelSetOfIntegers* TowaryDozwolone = nullptr;
  TVelSetOfIntegers* TowaryWykluczone = nullptr;
  TDmTRVListaArtykulow* ListaArtykulow = nullptr;
  bool WyborArtykuluPrzyOtwarciu = false;
  // 0 plain, 1 group actions on OK of mode 5, 2 the shop-group comparison.
  std::uint8_t RodzajWykazu = 0;

  // ---- copies of settings 0 to 4, read by the constructor and after every refresh
  bool CenyBrutto = false;
  int RachunekMarzy = 0;
  int RachunekRabatuHurtowego = 0;
  int RachunekNarzutuNocnego = 0;
  bool CenySpOdCenyZak = false;

  // ---- accessors
  // StatusFiltru, with 5 and 6 counted as 0 while CenySpOdCenyZak is off.
  std::uint8_t GetStatusFiltru() const;
  int GetDostawceFiltru() const { return DostawcaFiltru; }
  // The supplier set is read again by the next refresh, also for the same id.
  void UstawDostawceFiltru(int kontrId);
  std::uint8_t GetRodzajFiltruDostawcy() const { return DostawcaFiltru < 0 ? 0 : RodzajFiltruDostawcy; }
  int GetProducentFiltru() const { return ProducentFiltru; }
  bool CzyFiltrProducentaDostepny() const { return FiltrProducentaDostepny; }
  bool CzyFiltrGrupyDostepny() const { return FiltrGrupyDostepny; }
  // At a chain's head office or shop.
  bool CzyFiltrCentralnychDostepny();
  bool CzyTylkoCentralne();
  // ArtykulFiltru while setting 59 is on (or ArtykulFiltruZawsze), else -1.
  int GetArtykulFiltru();
  // Switching on while off sets the six kinds to whether type 0 is shown.
  void UstawTypySzczegolowe(bool wlacz);
  bool CzyTowaryZwykle() const { return TypySzczegolowe ? TowaryZwykle : TypyTowarow[0]; }
  bool CzyTowaryPrasa() const { return TypySzczegolowe ? TowaryPrasa : TypyTowarow[0]; }
  bool CzyTowaryPaliwa() const { return TypySzczegolowe ? TowaryPaliwa : TypyTowarow[0]; }
  bool CzyTowaryKartony() const { return TypySzczegolowe ? TowaryKartony : TypyTowarow[0]; }
  bool CzyTowaryWiniety() const { return TypySzczegolowe ? TowaryWiniety : TypyTowarow[0]; }
  bool CzyTowaryZestawy() const { return TypySzczegolowe ? TowaryZestawy : TypyTowarow[0]; }
  // With a progress window the buffer's load texts go to its line 3; nil
  // clears the callback.
  void UstawPostep(TObject* okno);
  // Before a goods window refreshes: the goods buffer keeps the stocks of the
  // user's warehouses (of all where none are assigned) and reads its
  // changes, reporting to postep (null: none).
  void OdswiezBufor(TFmTRVProgress* postep);
  // Runs odswiez with the load texts going to postep; the callback is
  // cleared after it, also when it fails.
  void OdswiezZPostepem(TFmTRVProgress* postep, const std::function<void()>& odswiez);
  // The columns the buffer computes set to kody; true when they changed.
  bool UstawKolumnyDoWyliczenia(const TTRVKolumnyListyTowarow& kody);
  // The callback: the text as line 3 of the progress window okno.
  static void PostepWczytywania(TDmTRVListaTowarow* lista, void* okno, const AnsiString& tekst);

  // ---- slots
  bool CzyPoleSortowania(AnsiString& pole) override;
  // The goods window; for RodzajWykazu 2 the comparison across shops.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // Mark-many mode: with RodzajWykazu 2 OK does nothing; with 1 it drops the
  // group-action menu from the window's "OK" (or tells that nothing is
  // marked) and keeps the window open.
  bool ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) override;
  // Links the query to the goods buffer.
  void PowiazZBaza() override;
  void PrzygotujSQL() override;
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
  void PoOdswiezeniu(bool pelne) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override;

  // ---- data the buffer does not keep
  // Today's changes of the retail (1), wholesale (2) or night (3) price
  // from the change log into the record's extra values: the price before
  // an item's first change today.
  void WczytajZmianyCen(std::uint8_t rodzaj);
  // The goods with stored old selling (sprzedazy) or purchase prices.
  void WczytajPromocje(bool sprzedazy);

  // ---- rows
  StawkaVat GetStawkaVat();
  int GetTypTowaru();
  bool CzyWysylanyNaUrzadzenia();
  // Whether the current row of lista (nil: this list) carries set old prices.
  bool CzyStareCenyTowaru(TDmTRVListaTowarow* lista = nullptr);
  // The parameter of parameter column i (0..4), or nil; a parameter deleted
  // since is dropped from the buffer's column.
  TDmTRVParametr* GetParametrKolumny(int i);
  void ZwolnijParametryKolumn();
  // The lot profiles; nil while lots are not in use (tried again next time).
  TList* GetListeProfiliPrtMag();
  std::uint8_t GetKodSortowania();
  // The sort code of a column (its canonical name written back); false for
  // a column the list cannot be sorted by, or one the user's rights hide.
  bool KodPolaSortowania(AnsiString& pole, std::uint8_t& kod);

  // ---- text handlers of the row fields
  void QueryFieldsObslugaPartiiGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsStawkaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsCenaEwGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsCenaSprzedazyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsMarzaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsMarzaEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsHurtRabatGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsHurtRabatEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsNocNarzutGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsNocNarzutEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsZmianaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsIloscGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsJMGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsPoziomCenGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsWartParamGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsRabatZRekiGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsUkrycNaKasieGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // ---- working state
  TVelSetOfIntegers TowaryDostawcy{100};
  // The kind the supplier set was read for (0: not read) and when.
  std::uint8_t RodzajTowarowDostawcy = 0;
  std::int64_t CzasTowarowDostawcy = 0;  // SteadyMs()
  TVelSetOfIntegers TowaryPozaWarunkami{100};
  TVelSetOfIntegers KategorieFiltru{100};
  TTRVWarunkiListyTowarow Warunki;

  // Row fields looked up after a refresh (ArtId and ArtNazwa may be nil).
  TMField* QueryPrecyzja = nullptr;
  TMField* QueryTypTowaru = nullptr;
  TMField* QueryOpcjaMarzy = nullptr;
  TMField* QueryOpcjaRabatu = nullptr;
  TMField* QueryOpcjaNarzutu = nullptr;
  TMField* QueryPoziomCen = nullptr;
  TMField* QueryStareCeny = nullptr;
  TMField* QueryStawka = nullptr;
  TMField* QueryCenaEw = nullptr;
  TMField* QueryCenaDet = nullptr;
  TMField* QueryCenaHurt = nullptr;
  TMField* QueryCenaNoc = nullptr;
  TMField* QueryArtId = nullptr;
  TMField* QueryArtNazwa = nullptr;

  // ---- group actions on the marked goods (RodzajWykazu 1)
  // TowIds of the marked goods and the first of them in the rows' order
  // (-1 none), taken when the menu opens.
  TVelSetOfIntegers ZaznaczoneTowary{100};
  int PierwszyZaznaczony = -1;
  TFmTRVWykazElementow* OknoAkcji = nullptr;
  // Pick lists made on first use, owned.
  TDmTRVListaAsortymentow* AsortymentyAkcji = nullptr;
  TDmTRVListaKategorii* KategorieAkcji = nullptr;
  TDmTRVListaParametrow* ParametryAkcji = nullptr;
  // The last targets picked, -1 after a cancelled pick.
  int CelAsortyment = -1;
  int CelKategoria = -1;
  int CelParametr = -1;
  bool UkrywacNaKasach = false;
  int ProcentStraty = 0;
  // Of the group action running or last run: the goods it meant to change
  // and those whose change it committed.
  int PotrzebneWAkcji = 0;
  int ZmienioneWAkcji = 0;

  TPopupMenu* PopMenAkcjeGrupowe = nullptr;
  TMenuItem* PMIAkcjaGrupowaZmianaProfiluPrtMag = nullptr;
  TMenuItem* PMIAkcjaGrupowaKlonowanie = nullptr;

  // The menu's handlers; each does nothing without right 11.
  void PMIAkcjaGrupowaZmianaAsortymentuClick(TObject* Sender);
  void PMIAkcjaGrupowaZmianaKategoriiClick(TObject* Sender);
  void PMIAkcjaGrupowaZmianaParametruClick(TObject* Sender);
  void PMIAkcjaGrupowaMarzaRabatNarzutClick(TObject* Sender);
  void PMIAkcjaGrupowaZmianaStawkiVATClick(TObject* Sender);
  void PMIAkcjaGrupowaZmianaDrukarkiKuchennejClick(TObject* Sender);
  void PMIAkcjaGrupowaZmianaProfiluPrtMagClick(TObject* Sender);
  void PMIAkcjaGrupowaUkrycNaKasieClick(TObject* Sender);
  void PMIAkcjaGrupowaKlonowanieClick(TObject* Sender);

private:
  void UtworzMenuAkcji();
  void ZwolnijListyAkcji();
  bool CzyPrawoEdycji();
  // Rights 11, 24 and 12, and move patterns allowed.
  bool CzyKlonowanieDozwolone();
  void OdswiezOknoAkcji();
  // A confirmed group action: the service password, the step on the progress
  // window, its result (tytul, przerwana when stopped) and the window refreshed.
  void WykonajAkcjeGrupowa(const char* tytul, const char* przerwana, std::function<void(TFmTRVProgress*)> krok);
  void WczytajUstawienia();
  void UstalPolaWiersza();
  // Rights 13 (purchase prices and margins) and 26 (stock quantities).
  bool CzyPrawo(int numer);
  bool CzyCenaCo(TMField* pole, Extended& cena);
  template <class TModyfikator>
  void TekstModyfikatora(TMField* Sender, AnsiString& Text, bool DisplayText, const char* poleOpcji, int rachunek);
  template <class TModyfikator>
  void TekstModyfikatoraEf(AnsiString& Text, const char* poleCeny, int rachunek);
  TDmTRVParametr* ParametryKolumn[5] = {};
  TList* ProfilePrtMag = nullptr;
  TObject* OknoPostepu = nullptr;
};

// ---------------------------------------------------------------- group action steps
// Progress steps of the group actions on lista->ZaznaczoneTowary: only the
// goods whose value differs are written, 255 ids per statement and
// transaction, a stop is seen between batches (committed ones stay).
// Moves to lista->CelAsortyment (goods without an assortment too).
void PrzeniesDoAsortymentu(TDmTRVListaTowarow* lista, TFmTRVProgress* postep);
// Moves to lista->CelKategoria.
void PrzeniesDoKategorii(TDmTRVListaTowarow* lista, TFmTRVProgress* postep);
// Sets UkrycNaKasie to lista->UkrywacNaKasach.
void ZmienUkrycNaKasie(TDmTRVListaTowarow* lista, TFmTRVProgress* postep);
// Clones each marked item never cloned (no Notatki row 23) into a new item
// and a move pattern from it to the clone, one transaction per item.
void KlonujKartoteki(TDmTRVListaTowarow* lista, TFmTRVProgress* postep);

// ---------------------------------------------------------------- goods id sets
// Each empties zbior first and fills it with TowIds in ascending order;
// the result is their count.

int WszystkieTowary(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior);
// At a chain's head office or shop the central goods; elsewhere none (no query).
int PobierzTowaryZCKU(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior);
// At a chain shop the goods the head office does not lock (suppliers,
// changes); elsewhere every goods item.
int TowaryBezBlokadyDostawcow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior);
int TowaryBezBlokadyZmian(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior);
// At a chain shop the central goods with locked sale prices, among
// ograniczenie when given; elsewhere none.
int TowaryZBlokadaCenSprzedazy(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior, TVelSetOfIntegers* ograniczenie);
// Sends the goods to tills and devices or not (PoziomCen), 255 per
// statement, each logged (218 sent, 219 not); each batch in a transaction
// of its own unless the caller's is open.
void UstawWysylanieNaUrzadzenia(TDmTRVWDWykazy* wykazy, bool wysylac, TVelSetOfIntegers* towary);

// The warehouses of the stock: a warehouse's name (false when it cannot be
// read) and the mark-many pick in the warehouse list restricted to the
// user's warehouses, starting on pozycja (false when not confirmed).
// Installed by the stock.
struct TTRVMagazynyListyTowarow {
  std::function<bool(TDmTRVWDWykazy* wykazy, int magId, AnsiString& nazwa)> Nazwa;
  std::function<bool(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int pozycja)> Wybierz;
};
// Answers the one before.
TTRVMagazynyListyTowarow UstawMagazynyListyTowarow(TTRVMagazynyListyTowarow magazyny);
// The warehouse's name through the installed names; false without them or
// when it cannot be read.
bool NazwaMagazynuListyTowarow(TDmTRVWDWykazy* wykazy, int magId, AnsiString& nazwa);
// The caption's tail of the warehouses the goods buffer sums: " / mag: "
// and the name of the only one ("???" when unreadable) or their number and
// " wybrane" / " wybranych"; empty for none.
AnsiString MagazynyWTytule(TDmTRVWDWykazy* wykazy);
// The message of the warehouse choice for the n chosen warehouses (the name
// of the only one, "???" when unreadable).
AnsiString KomunikatMagazynowStanow(int n, int magId, const AnsiString& nazwa, bool nazwaOdczytana);
// Asks and lets the user mark the warehouses whose stock the goods buffer
// sums; true when they were changed (the buffer sums them from its next load).
bool WybierzMagazynyStanow(TDmTRVListaTowarow* lista);

