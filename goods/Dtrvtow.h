#pragma once
// TDmTRVTowar: one goods item, a row of Towar joined with its package link
// (Powiazanie) and the head office's control texts (Notatki 10 and 11). The
// accessors apply the same clamps, trims and NULL rules wherever they are
// called from; the price modifiers are read and written in the forms the
// installation's settings ask for; Rezerwa1 and Rezerwa2 pack the logistic
// data and the losses rate with the till discounts. The item's old prices
// live in Notatki rows 2 and 4 (TTRVTowStareCeny, TTRVTowStaraCenaZak).
#include "context/Utrvrepl.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvpodz.h"
#include "framework/Utrvvat.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class TDmTRVArtykul;
class TDmTRVAsortyment;
class TDmTRVListaKodowWazonych;
class TDmTRVListaKontrahentow;
class TDmTRVNazwySkrocone;
class TTRVSkrotyTowaru;
class TKMQuery;
class TMCustomDataSet;
class TMField;
class TVelSetOfIntegers;
class TTRVBazaDanych;

// ------------------------------------------------------------ packed texts

// Rezerwa1: storage mode (0..2), quantity per pallet (unreadable: 1,
// negative: 0), code for orders.
void ParsujRezerwa1(const AnsiString& tekst, std::uint8_t& skladowanie, Extended& ileNaPalecie,
                    AnsiString& kodDlaZamowien);
void OdczytajRezerwa1(TMField* pole, bool poprzednia, std::uint8_t& skladowanie, Extended& ileNaPalecie,
                      AnsiString& kodDlaZamowien);
AnsiString FormatujRezerwa1(std::uint8_t skladowanie, const AnsiString& kod, Extended ileNaPalecie);
void ZapiszRezerwa1(TMField* pole, std::uint8_t skladowanie, const AnsiString& kod, Extended ileNaPalecie);
// Rezerwa2: losses rate, till discount, lowest and highest manual discount
// (unreadable: 0).
void ParsujRezerwa2(const AnsiString& tekst, Extended& ubytki, Extended& rabatNaKasach, Extended& minRabat,
                    Extended& maxRabat);
void OdczytajRezerwa2(TMField* pole, bool poprzednia, Extended& ubytki, Extended& rabatNaKasach, Extended& minRabat,
                      Extended& maxRabat);
AnsiString FormatujRezerwa2(Extended ubytki, Extended rabatNaKasach, Extended minRabat, Extended maxRabat);
void ZapiszRezerwa2(TMField* pole, Extended ubytki, Extended rabatNaKasach, Extended minRabat, Extended maxRabat);

// ------------------------------------------------------------ modifiers of any query

// The stored modifier (a NULL value reads 0) in the wanted form.
Extended OdczytajMarzeZPol(TMField* wartosc, TMField* opcja, bool forma);
Extended OdczytajRabatHurtowyZPol(TMField* wartosc, TMField* opcja, bool forma);
Extended OdczytajNarzutNocnyZPol(TMField* wartosc, TMField* opcja, bool forma);
inline Extended OdczytajRabatZPol(TMField* wartosc, TMField* opcja, bool forma) {
  return OdczytajRabatHurtowyZPol(wartosc, opcja, forma);
}
inline Extended OdczytajNarzutZPol(TMField* wartosc, TMField* opcja, bool forma) {
  return OdczytajNarzutNocnyZPol(wartosc, opcja, forma);
}

// The load statement of an item: its Towar row, the control texts of
// Notatki 10 and 11 and the package link, joined by "left outer join" for
// server kinds 1 to 3 and by the old "*=" for any other.
AnsiString ZapytanieOTowar(int towId, int rodzajSerwera);

// The stock rows of an item (towId -1: a new item, no stock columns): the
// warehouses of the set (nil or empty: every one), each with its Istw row
// or NULL stock, by name. A set of more than 255 ids is split into several
// "in" lists of at most 255 ids joined by "or". Server kinds 1 to 3 get the
// left outer join, any other the old "*=".
AnsiString ZapytanieOStany(int towId, const TVelSetOfIntegers* magazyny, int rodzajSerwera);

// ------------------------------------------------------------ hooks of higher folders

// The unit of measure element, installed by the stock: the record loads the
// item's unit through it and asks for its name and decimals.
class TTRVJednostkaTowaru {
public:
  virtual ~TTRVJednostkaTowaru() = default;
  virtual TDmTRVElement* Element() = 0;
  virtual AnsiString GetNazwa() = 0;
  virtual int GetPrecyzja() = 0;
};
using TTRVFabrykaJednostek = std::function<TTRVJednostkaTowaru*(TDmTRVWDWykazy* wykazy)>;
// The previous one back.
TTRVFabrykaJednostek UstawFabrykeJednostek(TTRVFabrykaJednostek fabryka);

// A margin calculator of one price level (1 retail, 2 wholesale, 3 night):
// brings a computed price to the level's price endings.
class TTRVMarzownikTowaru {
public:
  virtual ~TTRVMarzownikTowaru() = default;
  virtual Extended DociagnijCene(StawkaVat stawka, Extended cena, Extended cenaMinimalna) = 0;
};
using TTRVFabrykaMarzownikow = std::function<TTRVMarzownikTowaru*(TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen)>;
// Installed by the prices when the program starts; the previous one back.
TTRVFabrykaMarzownikow UstawFabrykeMarzownikow(TTRVFabrykaMarzownikow fabryka);
// A calculator of the installed kind, the caller's; ETRVWDError 2029 when
// none is installed.
TTRVMarzownikTowaru* UtworzMarzownikTowaru(TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen);

class TDmTRVTowar;
// The goods card, registered by the goods windows.
using TTRVKonstruktorKartyTowaru = std::function<TFmTRVFormularzElementu*(TDmTRVTowar* towar)>;
TTRVKonstruktorKartyTowaru UstawKonstruktorKartyTowaru(TTRVKonstruktorKartyTowaru konstruktor);

// ------------------------------------------------------------ old prices

// Regular prices set aside in a row of the goods notes (Notatki): the text
// "Id;C|S;" and the derived record's prices at 4 decimals in its order.
// Set while Id >= 0.
class TTRVTowOdlozoneCeny {
public:
  virtual ~TTRVTowOdlozoneCeny() = default;

  bool CzyUstawione() const { return Id >= 0; }
  void Wyczysc();
  bool NaTekst(AnsiString& tekst) const;
  bool ZTekstu(const AnsiString& tekst);
  bool Wczytaj(TDmTRVWDWykazy* wykazy, int towId);
  // Rewrites the row (a cleared record only deletes it); stempluj marks the
  // item as changed in prices (also for the shops at the head office).
  void Zapisz(TDmTRVWDWykazy* wykazy, int towId, bool stempluj);

  int Id = -1;
  bool Centralne = false;

protected:
  explicit TTRVTowOdlozoneCeny(int kolejnosc) : kolejnosc_(kolejnosc) {}
  TTRVTowOdlozoneCeny(const TTRVTowOdlozoneCeny&) = default;
  TTRVTowOdlozoneCeny& operator=(const TTRVTowOdlozoneCeny&) = default;
  // The record's prices in their order in the text.
  virtual std::vector<Extended*> Ceny() = 0;

private:
  // The notes row.
  int kolejnosc_;
};

// The regular sale prices set aside (Notatki row 2): "Id;C|S;CenaDet;
// CenaHurt;CenaDod;CenaNoc".
class TTRVTowStareCeny : public TTRVTowOdlozoneCeny {
public:
  TTRVTowStareCeny() : TTRVTowOdlozoneCeny(2) {}

  Extended CenaDet = 0;
  Extended CenaHurt = 0;
  Extended CenaDod = 0;
  Extended CenaNoc = 0;

protected:
  std::vector<Extended*> Ceny() override { return {&CenaDet, &CenaHurt, &CenaDod, &CenaNoc}; }
};

// The regular purchase price set aside (Notatki row 4): "Id;C|S;CenaEw".
class TTRVTowStaraCenaZak : public TTRVTowOdlozoneCeny {
public:
  TTRVTowStaraCenaZak() : TTRVTowOdlozoneCeny(4) {}

  Extended CenaEw = 0;

protected:
  std::vector<Extended*> Ceny() override { return {&CenaEw}; }
};
using TTRVStareCeny = TTRVTowStareCeny;
using TTRVStaraCenaZak = TTRVTowStaraCenaZak;

// ------------------------------------------------------------ the record

class TDmTRVTowar : public TDmTRVElement {
public:
  using TZdarzenieElementu = std::function<void(TDmTRVTowar* towar, TDmTRVElement* nowy)>;

  TDmTRVTowar(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVTowar() override;
  void AfterConstruction() override;

  // The registered goods card; ETRVWDError 2029 while none is registered.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "TowId"; }
  AnsiString TabelaWersji() override { return "Towar"; }

  // ---- columns
  int GetAsId();
  void SetAsId(int id);
  int GetArtId();
  void SetArtId(int id);
  int GetJMId();
  void SetJMId(int id);
  int GetKatId();
  void SetKatId(int id);
  int GetProducent();
  void SetProducent(int id);
  AnsiString GetNazwa();
  // Trimmed; a blank short name is generated from a really changed name.
  void SetNazwa(const AnsiString& nazwa);
  AnsiString GetSkrot();
  // Brought to the short-name rules (made free in database modes 2 and 6);
  // generated from the name when that leaves nothing.
  void SetSkrot(const AnsiString& skrot);
  // Stores "".
  void WyczyscSkrot();
  AnsiString GetKod();
  void SetKod(const AnsiString& kod);
  // 0 goods, 1 returnable package, 2 service, 3 prepaid.
  std::uint8_t GetTypTowaru();
  void SetTypTowaru(std::uint8_t typ);
  AnsiString GetIndeks1();
  void SetIndeks1(const AnsiString& tekst);
  AnsiString GetIndeks2();
  // Trimmed, "," turned into ".".
  void SetIndeks2(const AnsiString& tekst);
  AnsiString GetOpis1();
  AnsiString GetOpis2();
  AnsiString GetOpis3();
  AnsiString GetOpis4();
  // Trimmed, at most 60 characters.
  void SetOpis1(const AnsiString& tekst);
  void SetOpis2(const AnsiString& tekst);
  void SetOpis3(const AnsiString& tekst);
  void SetOpis4(const AnsiString& tekst);
  // 0..999 days.
  int GetTermWazn();
  void SetTermWazn(int dni);
  // Prices: 4 decimals, not negative; ETRVWDError 2006 from 1e11 on.
  Extended GetCenaEw();
  void SetCenaEw(Extended x);
  Extended GetCenaDet();
  void SetCenaDet(Extended x);
  Extended GetCenaHurt();
  void SetCenaHurt(Extended x);
  Extended GetCenaNoc();
  void SetCenaNoc(Extended x);
  Extended GetCenaDod();
  void SetCenaDod(Extended x);
  // 0 closed, 1 open, 2 discount only from a card.
  std::uint8_t GetCenaOtwarta();
  void SetCenaOtwarta(std::uint8_t n);
  // Stored inverted in PoziomCen (0: send).
  bool GetWysylacNaKasy();
  void SetWysylacNaKasy(bool b);
  int GetPrefPLU();
  void SetPrefPLU(int n);
  bool CzyJestStawka();
  StawkaVat GetStawka();
  StawkaVat GetPoprzedniaStawka();
  void SetStawka(StawkaVat stawka);
  Extended GetIleWZgrzewce();
  void SetIleWZgrzewce(Extended x);
  Extended GetIleWCalosci();
  void SetIleWCalosci(Extended x);
  bool GetAktywny();
  void SetAktywny(bool b);
  // A new item: now.
  TDateTime GetZmiana();
  int GetOpakId();
  // A package on an item without a link row: sold together, 1 in a package.
  void SetOpakId(int id);
  Extended GetIleWOpak();
  void SetIleWOpak(Extended x);
  bool GetTandem();
  void SetTandem(bool b);
  int GetWaga();
  void SetWaga(int n);
  int GetSzerokosc();
  void SetSzerokosc(int n);
  int GetWysokosc();
  void SetWysokosc(int n);
  int GetGlebokosc();
  void SetGlebokosc(int n);
  AnsiString GetCKU();
  void SetCKU(const AnsiString& cku);
  // The head office's locks hold only in a chain's shop for a central item.
  bool GetBlokDostawcow();
  void SetBlokDostawcow(bool b);
  bool GetBlokCenyZak();
  void SetBlokCenyZak(bool b);
  bool GetBlokCenSp();
  void SetBlokCenSp(bool b);
  bool GetBlokZmian();
  void SetBlokZmian(bool b);
  // The kitchen printer 1..8 (0: none, stored NULL).
  int GetNrDrukarki();
  void SetNrDrukarki(int n);
  // The goods sub-kind 0..5 (5: a set).
  std::uint8_t GetRodzajTowaru();
  void SetRodzajTowaru(std::uint8_t n);
  // 0..99; written only while warehouse lots are in use.
  int GetObslugaPartii();
  void SetObslugaPartii(int n);
  bool GetAkcyzowy();
  void SetAkcyzowy(bool b);
  bool GetPrzeznaczenieUE();
  bool GetPrzeznaczenieNonUE();
  void SetPrzeznaczenieUE(bool b);
  void SetPrzeznaczenieNonUE(bool b);
  bool GetUkrycNaKasie();
  void SetUkrycNaKasie(bool b);
  // x per kilogram or litre; false without IleWCalosci.
  bool PrzeliczNaCalosc(Extended& wynik, Extended x);

  // ---- modifiers (forms of settings 1, 2 and 3)
  Extended GetMarza();
  void SetMarza(Extended x);
  Extended GetMarzaHurt();
  void SetMarzaHurt(Extended x);
  Extended GetMarzaNoc();
  void SetMarzaNoc(Extended x);
  Extended GetHurtRabat();
  void SetHurtRabat(Extended x);
  Extended GetNocNarzut();
  void SetNocNarzut(Extended x);
  // The modifiers the current prices make; ok false when a price was taken
  // as 0.01 or the fraction had to be fitted.
  Extended GetMarzaEfektywna(std::uint8_t& ok);
  Extended GetMarzaHurtEfektywna(std::uint8_t& ok);
  Extended GetMarzaNocEfektywna(std::uint8_t& ok);
  Extended GetHurtRabatEfektywny(std::uint8_t& ok);
  Extended GetNocNarzutEfektywny(std::uint8_t& ok);
  // co: 1, 2 all from the purchase price; 3 retail and what follows it; 4
  // wholesale; 5 night; 6 wholesale and night from the retail price.
  void PrzeliczCeny(std::uint8_t co);
  void UstawModyfikatoryZAsortymentu();

  // ---- packed texts
  std::uint8_t GetSkladowanie();
  void SetSkladowanie(std::uint8_t n);
  Extended GetIleNaPalecie();
  void SetIleNaPalecie(Extended x);
  void GetKodDlaZamowien(AnsiString& kod);
  void SetKodDlaZamowien(const AnsiString& kod);
  Extended GetUbytki();
  void SetUbytki(Extended x);
  Extended GetRabatNaKasach();
  void SetRabatNaKasach(Extended x);
  Extended GetMinRabatZReki();
  void SetMinRabatZReki(Extended x);
  Extended GetMaxRabatZReki();
  void SetMaxRabatZReki(Extended x);
  void GetKCStatus(int& status, TDateTime& data, bool& czescC1, bool& czescT, bool& czescC2);
  void UstawKCStatus(int status);
  bool GetKCCenySp(bool& narzucone, Extended& marzaMin, Extended& marzaMax, bool& czescT, Extended& marza,
                   bool& czescNieT);
  void SetKCCenySp(Extended marzaMin, Extended marzaMax, Extended marza);

  // Keeps the code for orders only when it is an extra code (in that code's
  // letter case).
  void PoprawKodDlaZamowien();

  // ---- lookups and stock (the stock opens on first use)
  void GetNazweArtykulu(AnsiString& nazwa);
  void GetNazweJM(AnsiString& nazwa);
  // 0..3; 3 when the unit cannot be read.
  int GetPrecyzjeJM();
  void OtworzStany();
  // magId below 0: 0 without opening the stock.
  Extended GetStanMagazynu(int magId, bool zBlokada);
  Extended GetStanRazem();
  Extended GetBlokadaRazem();
  // The highest stock price, not below CenaEw.
  Extended GetCenaMagMax();
  Extended GetCenaMag(int magId);
  // The same two reads for a computation over warehouses (documents made
  // per warehouse, a line's stock price): a warehouse the user's warehouses
  // leave out of QStany is read from the item's stock rows in the database.
  Extended GetStanMagazynuBezFiltra(int magId, bool zBlokada);
  Extended GetCenaMagBezFiltra(int magId);
  // The next free central code after the prefix of setting 230; "" when
  // none is left.
  void PodajWolneCKU(AnsiString& cku);
  void QCKUCacheCurrentValue(TMCustomDataSet* Sender);
  void QCKUCompareCurrentValue(TMCustomDataSet* Sender, unsigned char& Result);

  // ---- extra codes (goods and prepaid only; rows by position)
  void OtworzKodyDod();
  int GetIloscKodowDod();
  void GetKodDod(int i, AnsiString& kod);
  void GetSkrotKoduDod(int i, AnsiString& skrot);
  int GetPrefPLUKoduDod(int i);
  std::uint8_t GetPoziomCenKoduDod(int i);
  Extended GetIleWKodzieDod(int i);
  // The position of the code (letter case aside), appended when missing with
  // level 1, PLU 0, quantity 1 and a free or generated short name; -1 for an
  // empty code or another type.
  int DodajKodDod(const AnsiString& kod, const AnsiString& skrot);
  // With sprawdzCentralny a code the head office gave is refused (2933)
  // while the head office manages goods.
  void SetSkrotKoduDod(int i, const AnsiString& skrot, bool sprawdzCentralny);
  void SetPrefPLUKoduDod(int i, int plu, bool sprawdzCentralny);
  void SetPoziomCenKoduDod(int i, std::uint8_t poziom, bool sprawdzCentralny);
  void SetIleWKodzieDod(int i, Extended ile, bool sprawdzCentralny);
  void UsunKodDod(int i, bool sprawdzCentralny);
  bool CzyKodDodZapisany(int i);
  bool CzyKodDodWyslany(int i);
  void SprawdzKodDodNieCentralny();
  // Applying the deletion of a code: kept when a till holds it (action 2),
  // else deleted and logged (action 0).
  void QDodKodyUpdateRecord(TMCustomDataSet* DataSet, int UpdateKind, int& UpdateAction);

  // ---- parameter values
  void OtworzWartosciParametrow();
  bool ZnajdzWartoscParametru(int parId, int& wartosc);
  int GetWartoscParametru(int parId);
  void SetWartoscParametru(int parId, int wartosc);
  void UsunParametrySpozaZbioru(TVelSetOfIntegers* parIdy);
  void GetParametry(TVelSetOfIntegers* parIdy);

  // ---- suppliers: the active suppliers of the item by name, owned; the
  // save leaves the links the list does not show as they are
  TDmTRVListaKontrahentow* GetDostawcy();

  // ---- notes (Notatki rows, read on first use)
  void GetNotatki(AnsiString& tekst);
  void SetNotatki(const AnsiString& tekst);
  void GetUwagiDoDostaw(AnsiString& tekst);
  void SetUwagiDoDostaw(const AnsiString& tekst);
  void GetZdjecie(AnsiString& tekst);
  void SetZdjecie(const AnsiString& tekst);
  void GetAtrybuty(AnsiString& tekst);
  void SetAtrybuty(const AnsiString& tekst);
  void WczytajKoszty();
  Extended GetKosztTransportu();
  Extended GetKosztPrzechowywania();
  Extended GetKosztyInne();
  // Each writes its rows only when they were read or set; nowy: no old rows.
  void ZapiszNotatki(int towId, bool nowy);
  void ZapiszUwagiDoDostaw(int towId, bool nowy);
  void ZapiszZdjecie(int towId, bool nowy);
  void ZapiszAtrybuty(int towId, bool nowy);
  void ZapiszKoszty(int towId, bool nowy);
  void ZapiszKC(int towId, bool nowy);
  Extended KosztTransportu = 0;
  Extended KosztPrzechowywania = 0;
  Extended KosztyInne = 0;

  // ---- short names: the module, made and loaded on first use, owned
  TDmTRVNazwySkrocone* GetNazwySkrocone();

  // ---- validation and save
  // Why the user may not create this card as a new one (right 12 for
  // ordinary cards, 78 for press cards), or nullptr when he may.
  const char* BrakPrawaZalozenia();
  // 0 when the item may be saved, else the error code with its detail in
  // opis. May write the main code in its recognised form and add the weighed
  // item's short extra code.
  int SprawdzPrzedZapisem(AnsiString& opis);
  // Raises the validation's code, then drops the parameter values that the
  // item's category does not have.
  void PrzygotujDoZapisu();
  // The till flags of an update: prices, and anything else the tills show.
  void SprawdzZmianyDlaKas(bool& zmianyCen, bool& zmianyInne);

  // ---- the article-shared fields copied from another size of the article
  void KopiujPolaZTowaru(const TTRVPolaArtykulu& pola, TDmTRVTowar* wzor, const TTRVAtrybutyReplikacji& zBlokada,
                         const TTRVAtrybutyReplikacji& zawsze, bool& zmieniono, bool& zmienioneStareCeny,
                         bool& zmienionaStaraCenaZak);

  // Pending changes of the stock, the extra codes or the suppliers count,
  // parameter values and notes do not.
  bool CzyZmieniony() override;

  // The stock rows' texts: quantities with the unit's decimals (stock and
  // limits only with right 26), the stock price with 2 (only with right 13).
  void QStanyFieldsIloscGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QStanyFieldsIloscSetText(TMField* Sender, const AnsiString& Text);
  void QStanyFieldsCenaMagGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QStanyFieldsCenaMagSetText(TMField* Sender, const AnsiString& Text);
  // A new unit or category through its edit form, assigned to the item;
  // false when the form was not saved.
  bool DodajNowaJM();
  bool DodajNowaKategorie();
  // Binds the stock rows' field events (construction).
  void PowiazPolaStanow();

  TKMQuery* QStany = nullptr;
  TKMQuery* QDodKody = nullptr;
  TKMQuery* QWartosci = nullptr;

  // ---- old prices (read on first use, kept until the record is reset)
  TTRVTowStareCeny* GetStareCeny();
  TTRVTowStaraCenaZak* GetStaraCenaZak();
  void ZwolnijStareCeny();
  void ZwolnijStaraCeneZak();

  bool MarzeZAsortymentu = true;
  // The assortments a caller allows (not owned); nil: any.
  TVelSetOfIntegers* AsortymentyDozwolone = nullptr;
  TZdarzenieElementu OnPrzedNowaJM;
  TZdarzenieElementu OnPoNowejJM;
  TZdarzenieElementu OnPrzedNowaKategoria;
  TZdarzenieElementu OnPoNowejKategorii;
  TZdarzenieElementu OnPrzygotujAsortyment;
  TZdarzenieElementu OnDodanoAsortyment;
  // Lent by a caller for validations; never freed here.
  TDmTRVListaKodowWazonych* ListaKodowWazonych = nullptr;
  bool ZmienionoKCStatus = false;
  bool ZmienionoKCCenySp = false;

  // The settings snapshot.
  bool WszystkieCenyOdCenyZak = false;
  int DomyslnyAsortyment = -1;
  int DomyslnaJM = -1;
  AnsiString DomyslnaStawka;
  Extended DomyslnyRabatNaKasach = 0;
  bool UlamkoweStawki = false;
  AnsiString PrefixCKU;
  bool AutomatycznePLU = false;
  bool BlokadaSkrotu = false;
  bool BlokadaStawki = false;
  bool FormaMarzy = false;
  bool FormaRabatu = false;
  bool FormaNarzutu = false;
  std::uint8_t DomyslnaCenaOtwarta = 0;
  bool DomyslnieWysylac = false;

protected:
  void PrzygotujOdczyt(int towId) override;
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  // The save comes with the insert and update of the record.
  int Dodaj() override;
  void Popraw(int id) override;
  // Details, extra codes, parameter values or suppliers were read for
  // editing, or stock rows changed.
  bool ZmianyPozaRekordem() override;
  void PoZapisaniu() override;

private:
  TMField* Pole(const char* nazwa);
  int IdLubMinus1(TMField* pole);
  void UstawIdLubNull(TMField* pole, int id);
  void UstawOpis(TMField* pole, const AnsiString& tekst);
  bool Blokada(TMField* pole);
  Extended Modyfikator(int rodzaj, TMField* wartosc, TMField* opcja, bool forma);
  void UstawModyfikator(int rodzaj, TMField* wartosc, TMField* opcja, bool forma, Extended x);
  Extended Efektywny(int rodzaj, bool forma, Extended cenaWe, Extended cenaWy, std::uint8_t& ok);
  // The values packed in Rezerwa2, each in its kind's range.
  struct TRezerwa2 {
    Extended Ubytki, Rabat, MinRabat, MaxRabat;
  };
  TRezerwa2 Rezerwa2();
  void UstawRezerwa2(const TRezerwa2& r);
  TTRVMarzownikTowaru* Marzownik(std::uint8_t poziom);
  void ZwolnijSzczegoly();
  void ZamknijSzczegoly(bool przeczytane);
  bool CzyKodyDod();
  int BiezacyTowId();
  // The Istw row of warehouse magId outside QStany, read once per item for
  // every warehouse; null when the item has none there.
  struct TStanPozaFiltrem {
    int MagId;
    Extended Stan, Blokada, Cena;
  };
  const TStanPozaFiltrem* StanPozaFiltrem(int magId);
  std::vector<TStanPozaFiltrem> StanyPozaFiltrem;
  bool StanyPozaFiltremWczytane = false;
  // Moves QDodKody to row i; false when there is none.
  bool NaKodDod(int i);
  // Runs zmiana on row i as the setters do.
  void ZmienKodDod(int i, bool sprawdzCentralny, const std::function<void()>& zmiana);
  // A short name made from the name for code nrKodu (-1: the main code).
  AnsiString SkrotZNazwy(int nrKodu);
  // A typed short name brought to the rules, else one made from the name.
  AnsiString SkrotPelny(const AnsiString& zrodlo, int nrKodu);
  bool TrybBazy6();
  void ZapiszKodyDod(int towId, bool naKasach, bool& zmianyCen, bool& zmianyInne);
  void ZapiszStany(int towId);
  // nowy: every row is written.
  void ZapiszWartosciParametrow(int towId, bool nowy);
  void ZapiszDostawcow(int towId);
  void ZapiszPowiazanie(int towId);
  AnsiString TekstyZmianyStawki(AnsiString& tekst2);
  AnsiString CzytajNotatke(const AnsiString& warunek, bool zlacz, bool przytnij);
  // Puts what czytaj reads into tekst once per load; a new item reads nothing.
  void CzytajNotatkeRaz(AnsiString& tekst, bool& wczytana, const std::function<AnsiString()>& czytaj);
  void UsunNotatki(int towId, const AnsiString& warunek);
  void WstawNotatke(int towId, int kolejnosc, const AnsiString& tekst);

  TDmTRVAsortyment* Asortyment = nullptr;
  TTRVJednostkaTowaru* Jednostka = nullptr;
  TDmTRVArtykul* Artykul = nullptr;
  TDmTRVListaKontrahentow* Dostawcy = nullptr;
  // The stored suppliers the list showed when it was last read or saved:
  // a save unlinks only those of them the user took off the list.
  std::vector<int> DostawcyPokazani;
  TDmTRVNazwySkrocone* NazwySkrocone = nullptr;
  TTRVSkrotyTowaru* SkrotyTowaru = nullptr;
  // Kolejnosc of the extra codes the running update deleted.
  std::vector<int> UsunieteKodyDod;
  // The extra codes the last insert did not write (an item of another type).
  bool KodyDodNiezapisane = false;
  TMField* PoleCKU = nullptr;
  AnsiString CKUBiezace;
  AnsiString Notatki;
  AnsiString UwagiDoDostaw;
  AnsiString Zdjecie;
  AnsiString Atrybuty;
  bool NotatkiWczytane = false;
  bool UwagiWczytane = false;
  bool ZdjecieWczytane = false;
  bool AtrybutyWczytane = false;
  bool KosztyWczytane = false;
  // The texts above as read or last saved, by the member holding them: a
  // save writes a text only when it differs.
  std::map<const AnsiString*, AnsiString> NotatkiOdczytane;
  bool NotatkaBezZmian(const AnsiString& tekst) const;
  // A text was set or read and differs from the one stored.
  bool NotatkaZmieniona(const AnsiString& tekst, bool wczytana) const;
  // The parameter values and the cost texts as read or last saved: a save
  // writes the rows the user changed.
  TTRVPodzbior WartosciOdczytane{"TowWartosc", "TowId", "ParId, Wartosc"};
  TTRVPodzbior KosztyOdczytane{"Notatki", "TowId", "Kolejnosc, Tekst, KoniecLinii"};
  TTRVWierszePodzbioru WierszeWartosci();
  TTRVWierszePodzbioru WierszeKosztow() const;
  bool KosztyZmienione() const;
  // The suppliers' ids the list held when read or last saved.
  std::set<int> DostawcyZapisani;
  bool DostawcyZmienieni();
  TTRVMarzownikTowaru* Marzowniki[3] = {nullptr, nullptr, nullptr};
  TTRVTowStareCeny* StareCeny = nullptr;
  TTRVTowStaraCenaZak* StaraCenaZak = nullptr;

  TMField* FTowId = nullptr;
  TMField* FAsId = nullptr;
  TMField* FArtId = nullptr;
  TMField* FJMId = nullptr;
  TMField* FKatId = nullptr;
  TMField* FProducent = nullptr;
  TMField* FNazwa = nullptr;
  TMField* FSkrot = nullptr;
  TMField* FKod = nullptr;
  TMField* FTypTowaru = nullptr;
  TMField* FIndeks1 = nullptr;
  TMField* FIndeks2 = nullptr;
  TMField* FOpis[4] = {nullptr, nullptr, nullptr, nullptr};
  TMField* FTermWazn = nullptr;
  TMField* FMarza = nullptr;
  TMField* FHurtRabat = nullptr;
  TMField* FNocNarzut = nullptr;
  TMField* FOpcjaMarzy = nullptr;
  TMField* FOpcjaRabatu = nullptr;
  TMField* FOpcjaNarzutu = nullptr;
  TMField* FCenaEw = nullptr;
  TMField* FCenaDet = nullptr;
  TMField* FCenaHurt = nullptr;
  TMField* FCenaNoc = nullptr;
  TMField* FCenaDod = nullptr;
  TMField* FCenaOtwarta = nullptr;
  TMField* FPoziomCen = nullptr;
  TMField* FPrefPLU = nullptr;
  TMField* FStawka = nullptr;
  TMField* FIleWZgrzewce = nullptr;
  TMField* FIleWCalosci = nullptr;
  TMField* FKodZgrzewki = nullptr;
  TMField* FAktywny = nullptr;
  TMField* FZmiana = nullptr;
  TMField* FOpakId = nullptr;
  TMField* FIleWOpak = nullptr;
  TMField* FTandem = nullptr;
  TMField* FWaga = nullptr;
  TMField* FSzerokosc = nullptr;
  TMField* FWysokosc = nullptr;
  TMField* FGlebokosc = nullptr;
  TMField* FCKU = nullptr;
  TMField* FBlokDostawcow = nullptr;
  TMField* FBlokCenyZak = nullptr;
  TMField* FBlokCenSp = nullptr;
  TMField* FBlokZmian = nullptr;
  TMField* FRezerwa1 = nullptr;
  TMField* FRezerwa2 = nullptr;
  TMField* FNrDrukarki = nullptr;
  TMField* FSledzPartii = nullptr;
  TMField* FObslugaPartii = nullptr;
  TMField* FKCStatus = nullptr;
  TMField* FKCCenySp = nullptr;
  TMField* FAkcyzowy = nullptr;
  TMField* FPrzeznaczenie = nullptr;
  TMField* FUkrycNaKasie = nullptr;
};

// Installs the reader of a goods record's values that a document line takes
// (the document lines' UstawZTowaru).
void ZainstalujWartosciTowaruDlaPozycji();
