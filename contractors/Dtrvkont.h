#pragma once
// TDmTRVKontrahent: one contractor, a row of Kontrahent joined with its Sklep
// row when it is a shop of the chain, with its contact persons. Accessors
// trim texts, clamp numbers into their ranges and change only the row in
// memory. The keyword texts of Rezerwa1 and Rezerwa2 carry the purchase
// options, the sale price level, the card's initial points, the supplier's
// delivery block and the article counter.
#include "framework/Dtrvelem.h"
#include "framework/Utrvpodz.h"
#include "qx7data/Mtypes.h"
#include "vcl/core/DateUtils.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class TKMQuery;
class TList;
class TMCustomDataSet;
class TMDataSet;
class TMField;
class TStringList;
class TVelSetOfIntegers;

// Rezerwa1: ";"-joined words "ZakNetto"/"ZakBrutto", "ZakPoRb"/"ZakPrzedRb",
// "PVatN"/"PVatT" (2 for each: no word, as the settings say),
// "PozSpHurt"/"PozSpNoc"/"PozSpDod" (1, retail: no word) and last the points
// when not 0 (clamped to +-999999999.9999, 4 decimals).
AnsiString FormatujRezerwa1(unsigned char zakBrutto, unsigned char zakPrzedRb, unsigned char przeliczacVat,
                            unsigned char poziomCen, Extended punktyPocz);
// Never fails: what the text lacks reads 2, 2, 2, 1 and 0.
void ParsujRezerwa1(unsigned char& zakBrutto, unsigned char& zakPrzedRb, unsigned char& przeliczacVat,
                    unsigned char& poziomCen, Extended& punktyPocz, const AnsiString& tekst);
// Rezerwa2: "BlokDost" when blocked, then "ArtCnt:" and the counter when
// above 0.
AnsiString FormatujRezerwa2(bool blokadaDostawcy, int artCnt);
void ParsujRezerwa2(bool& blokadaDostawcy, int& artCnt, const AnsiString& tekst);

// The one-line address: street, ", ", postcode, " ", city, each part and
// its separator only where the parts are there.
AnsiString FormatujAdres(const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto);
// A card code without surrounding blanks and leading zeros.
AnsiString NormalizujKodKarty(const AnsiString& kod);
// A new card's validity: 31 December five years after today's year.
TDateTime DomyslnyTerminWaznosciKarty();
// The automatic split of a name into the two payee lines of a transfer, at
// most 27 characters each.
void PodzielNazwe(const AnsiString& nazwa, AnsiString& linia1, AnsiString& linia2);

// ------------------------------------------------------------ registration numbers

// One registration number as entered, trimmed. A list of them is a TList of
// TTRVNrRej*, sorted by PorownajNrRej without equal entries; its user frees
// the entries through UsunNrRej and WyczyscNrRej.
// ------------------------------------------------------------ card holder and shop lookups

// The contractor holding the card (code in normal form), or -1 with the
// outputs preset (both flags true). Inactive holders come first unless
// tylkoAktywni; among equals the lowest id.
int ZnajdzKarteKlienta(TDmTRVWDWykazy* wykazy, const AnsiString& kod, AnsiString& nazwa, bool& aktywny,
                       bool& kartaAktywna, TDateTime& termin, int& poziomRabatu, AnsiString& nrAnalityki,
                       int pomijanyKontrId, bool tylkoAktywni);
// ZnajdzKarteKlienta with the till rules' order of arguments; without a
// holder the name is left as it was.
int ZnajdzKontrahentaPoKodzieKarty(TDmTRVWDWykazy* wykazy, const AnsiString& kod, AnsiString& nazwa, bool tylkoAktywni,
                                   int pomijanyKontrId, AnsiString& nrAnalityki, int& poziomRabatu,
                                   TDateTime& termWaznKarty, bool& kartaAktywna, bool& aktywny);
// The shop (lowest id) with this shop number, its name and its external
// number (text 92); pomijanySklepId -1 excludes none.
bool ZnajdzSklepONumerze(TDmTRVWDWykazy* wykazy, int nrSklepu, int pomijanySklepId, int& sklepId, AnsiString& nazwa,
                         AnsiString& nrObcySklepu, bool tylkoAktywne);

// ------------------------------------------------------------ numeric texts

// Writes wartosc as text znaczenie of the contractor straight to the
// database (in the caller's transaction or its own) and logs change 310
// with opis; roznica: how much the stored number grew (0 when equal).
void ZapiszLiczbeOpisu(TDmTRVWDWykazy* wykazy, int kontrId, Extended& roznica, Extended wartosc,
                       const AnsiString& opis, unsigned char znaczenie);
// The initial points of the stored Rezerwa1; 0 without a row.
Extended OdczytajPunktyPocz(TDmTRVWDWykazy* wykazy, int kontrId);
// The stored Rezerwa1 points moved by roznica (in the caller's transaction or
// its own), logged as change 308 with the new number; nothing for 0.
void PrzesunPunktyPocz(TDmTRVWDWykazy* wykazy, int kontrId, Extended roznica);

// ------------------------------------------------------------ goods of suppliers and producers

// Readers: each empties the set first and answers the number of ids.
int PobierzTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds);
int PobierzTowaryDostepneDlaDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds);
int PobierzTowaryZBlokadaDostawcow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers& towIds,
                                   const TVelSetOfIntegers* ograniczenie);
int PobierzBlokadyDostawcyWSklepie(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds);
int PobierzTowaryDostawcyZeSklepu(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds);
int PobierzTowaryDostawcyZeSklepow(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds);
int PobierzTowaryProducenta(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds,
                            bool* jestProducentem = nullptr);
// Changers: in the caller's transaction or their own; they stamp Towar,
// SklepFlagi and Kontrahent and log a contractor newly marked supplier or
// producer (305 "+D", "+P").
void DodajTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds);
void UsunTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds);
void DodajBlokadyDostawcyWSklepie(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds);
void UsunBlokadyDostawcyWSklepie(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds,
                                 bool odblokuj);
void OznaczJakoProducenta(TDmTRVWDWykazy* wykazy, int kontrId);
void UstawProducentaTowarow(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds);
void UsunProducentaTowarow(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds);

// ------------------------------------------------------------ what the prices give the contractor

class TTRVRabatyNaTowaryProducenta;
class TTRVRabatyNaWybraneTowary;

// A discount collection of a contractor (made by the prices): saved with
// the contractor under the id it is given.
class TTRVRabatyKontrahenta : public TObject {
public:
  virtual void UstawKontrId(int kontrId) = 0;
  virtual bool CzyZmieniony() const = 0;
  virtual void Zapisz() = 0;
  // The feature is switched on in the settings.
  virtual bool CzyWlaczone() const = 0;
};

// A customer's (rodzaj 0) or a supplier's (1) discounts per producer, as
// the contractor form edits them; fractions, 0.05 for 5 %.
class TTRVRabatyProducentowKth : public TTRVRabatyKontrahenta {
public:
  virtual bool PodajRabat(int prodId, Extended& rabat) const = 0;
  virtual void PodajProducentow(TVelSetOfIntegers* producenci) const = 0;
  virtual void Wyczysc() = 0;
  virtual void UstawRabat(int prodId, Extended rabat) = 0;
  virtual void UsunRabat(int prodId) = 0;
  virtual void KopiujZ(const TTRVRabatyProducentowKth* inne) = 0;
};

// A customer's extra discount or fixed price per goods item.
class TTRVRabatyTowarowKth : public TTRVRabatyKontrahenta {
public:
  virtual bool PodajRabat(int towId, Extended& rabat) const = 0;
  virtual bool PodajStalaCene(int towId, Extended& cena) const = 0;
  virtual void PodajTowary(TVelSetOfIntegers* towary) const = 0;
  virtual void Wyczysc() = 0;
  virtual void UstawRabat(int towId, Extended rabat) = 0;
  virtual void UstawStalaCene(int towId, Extended cena) = 0;
  virtual void UsunTowar(int towId) = 0;
  virtual void KopiujZ(const TTRVRabatyTowarowKth* inne) = 0;
  virtual bool CzyRabatyAktywne() const = 0;
  virtual bool CzyStaleCenyAktywne() const = 0;
};

// Makes and reads a contractor's collection: rodzaj 0 the customer's
// producer discounts, 1 the supplier's, 2 the chosen goods; the prices
// install it (ZainstalujRabatyKontrahenta). Answers the one before.
using TTRVUtworzRabatyKontrahenta =
    std::function<TTRVRabatyKontrahenta*(TDmTRVWDWykazy* wykazy, int kontrId, int rodzaj)>;
TTRVUtworzRabatyKontrahenta UstawRabatyKontrahenta(TTRVUtworzRabatyKontrahenta utworz);

// Keeps the previous card data in the card's history when they changed;
// the prices install it (ZainstalujHistorieKarty). Answers the one before.
using TTRVHistoriaKarty =
    std::function<void(TDmTRVWDWykazy* wykazy, int kontrId, const AnsiString& poprzedniKod, TDateTime czasSerwera,
                       bool poprzedniaAktywna, TDateTime poprzedniTermin, const AnsiString& kod, bool aktywna,
                       TDateTime termin)>;
TTRVHistoriaKarty UstawHistorieKarty(TTRVHistoriaKarty historia);

class TDmTRVKontrahent;
// Makes the regular-customer form on the contractor; the prices install it
// (ZainstalujFormularzStalegoKlienta). Answers the one before.
using TTRVFormularzStalegoKlienta = std::function<TFmTRVFormularzElementu*(TDmTRVKontrahent* kontrahent)>;
TTRVFormularzStalegoKlienta UstawFormularzStalegoKlienta(TTRVFormularzStalegoKlienta utworz);

class TTRVNrRej {
public:
  explicit TTRVNrRej(const AnsiString& numer);
  AnsiString Numer;
};

// Compares without blanks, tabs and letter case (Polish letters too).
int PorownajNrRej(const AnsiString& a, const AnsiString& b);
// Binary search of dol..gora; pozycja: the entry found or the place to insert.
bool ZnajdzNrRej(TList* lista, const AnsiString& numer, int& pozycja, int dol, int gora);
// Inserts the trimmed number unless an equal one is listed; true when added.
bool DodajNrRej(TList* lista, const AnsiString& numer, int* pozycja);
bool UsunNrRej(TList* lista, int indeks);
bool PobierzNrRej(TList* lista, int indeks, AnsiString& numer);
void WyczyscNrRej(TList* lista);
// Adds the ";"-separated numbers of one stored text.
void ParsujNrRej(TList* lista, const AnsiString& tekst);
// The next stored text (at most 255 characters) from entry indeks on; true
// when the text is not empty. Repeated calls give consecutive texts.
bool FormatujNrRej(TList* lista, AnsiString& tekst, int& indeks);
inline void DodajNumeryRej(TList* lista, const AnsiString& tekst) { ParsujNrRej(lista, tekst); }
inline bool PobierzPaczkeNumerowRej(TList* lista, AnsiString& tekst, int& indeks) {
  return FormatujNrRej(lista, tekst, indeks);
}

// ------------------------------------------------------------ description texts

// A date as a description text: YYYYMMDD, "" for no date (below 0.1).
AnsiString DataNaTekstOpisu(TDateTime data);
// 0 for an empty or unreadable text.
TDateTime TekstOpisuNaDate(const AnsiString& tekst);
// A shop's local folder: no leading "." or "\", no trailing "\".
AnsiString NormalizujKatalogLokalny(const AnsiString& tekst);

// The shop's FTP connection text: server;port;passive;user;password, the
// server and the user escaped, the password encrypted under a key made from
// the user name and the installation's key text (KluczHaslaFtp). False
// unless the text has five fields and a server; a password that cannot be
// decrypted (no key text, another key) reads as "".
bool OdczytajDaneFTP(AnsiString& serwer, int& port, bool& pasywny, AnsiString& uzytkownik, AnsiString& haslo,
                     const AnsiString& tekst);
// The text of the five values. poprzedni: the text stored so far; when its
// password cannot be decrypted and haslo is empty, its fifth field is written
// back unchanged, so a password readable elsewhere survives an edit of the
// other values. A password given without the installation's key text raises
// Exception (the message never holds the password).
AnsiString ZakodujDaneFTP(const AnsiString& serwer, int port, bool pasywny, const AnsiString& uzytkownik,
                          const AnsiString& haslo, const AnsiString& poprzedni = AnsiString());
// The stored text tekst with server, port, passive flag and user replaced;
// the protected password field stays exactly as stored while the user name
// stays, and under another user a readable password is protected again for
// it (an unreadable one stays as stored).
AnsiString ZmienDaneFTP(const AnsiString& tekst, const AnsiString& serwer, int port, bool pasywny,
                        const AnsiString& uzytkownik);
// Raises Exception naming the field pole (when given) when the FTP connection
// text does not fit a description (255 characters): refused, never cut.
void SprawdzDlugoscDanychFTP(const AnsiString& tekst, const AnsiString& pole);
// The installation's key text of the FTP passwords (machine setting
// SOFTWARE\QUILLON\TRVWin\Instalacja, string KluczHaslaFtp); "" when not set.
AnsiString KluczHaslaFtp();

// ------------------------------------------------------------ record checks

// Compares the digits of two tax numbers as texts.
int PorownajNIP(const AnsiString& a, const AnsiString& b);
// Loyalty rules are configured (Konfig groups KRB_RulesConfiguration...).
bool CzySaRegulyLojalnosciowe(TDmTRVWDWykazy* wykazy);

// ------------------------------------------------------------ users of a shop

// What the shop-user operations need of the users' subsystem; the users'
// subsystem installs it with UstawUslugiUzytkownikowSklepu.
struct TTRVUslugiUzytkownikowSklepu {
  // The existing users actively linked to the shop, by id.
  std::function<void(TDmTRVWDWykazy* wykazy, int sklepId, TVelSetOfIntegers* uzytkownicy)> Wczytaj;
  // Every user (id, login) in the user list's order of names.
  std::function<void(TDmTRVWDWykazy* wykazy, std::vector<std::pair<int, AnsiString>>& uzytkownicy)> Lista;
  // The user list window marking many, pre-marked with uzytkownicy; true
  // on OK with the marked ids in uzytkownicy.
  std::function<bool(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* uzytkownicy)> Wybierz;
  // Links the user to the shop (an existing link is switched on).
  std::function<void(TDmTRVWDWykazy* wykazy, int uzId, int sklepId)> Przydziel;
};
// Installs the services (empty members: none) and returns those before.
TTRVUslugiUzytkownikowSklepu UstawUslugiUzytkownikowSklepu(TTRVUslugiUzytkownikowSklepu uslugi);

class TDmTRVKontrahent : public TDmTRVElement {
public:
  TDmTRVKontrahent(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVKontrahent() override;

  // The contractor form for this element.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  // With setting 322 on: the regular-customer form while TrybStalegoKlienta
  // is set, else the edit form, again as long as a form ends with mrRetry
  // (the switch between them), the next knowing whether one saved; true
  // when the last ended with mrOk. Without the setting: the edit form.
  bool Edytuj() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "KontrId"; }
  AnsiString TabelaWersji() override { return "Kontrahent"; }
  // The contact persons differ from those loaded, or the row has changes.
  bool CzyZmieniony() override;

  void SetAkwId(int id);
  AnsiString GetNazwa();
  // Trimmed; the payee lines follow the name when they were empty or held
  // the split of the previous name.
  void SetNazwa(const AnsiString& tekst);
  AnsiString GetNaPrzelewie1();
  AnsiString GetNaPrzelewie2();
  // An empty line while the other is empty too brings back the split.
  void SetNaPrzelewie1(const AnsiString& tekst);
  void SetNaPrzelewie2(const AnsiString& tekst);
  AnsiString PodzielNazweLinia1();
  AnsiString PodzielNazweLinia2();
  AnsiString GetSkrot();
  void SetSkrot(const AnsiString& tekst);
  AnsiString GetUlica();
  void SetUlica(const AnsiString& tekst);
  AnsiString GetKod();
  void SetKod(const AnsiString& tekst);
  AnsiString GetMiasto();
  void SetMiasto(const AnsiString& tekst);
  AnsiString GetAdres();
  AnsiString GetTelefon();
  void SetTelefon(const AnsiString& tekst);
  AnsiString GetFax();
  void SetFax(const AnsiString& tekst);
  AnsiString GetEMail();
  void SetEMail(const AnsiString& tekst);
  AnsiString GetBank();
  void SetBank(const AnsiString& tekst);
  AnsiString GetKonto();
  void SetKonto(const AnsiString& tekst);
  AnsiString GetNIP();
  void SetNIP(const AnsiString& tekst);
  // 0 temporary, 1 permanent, 2 under contract.
  int GetStaly();
  void SetStaly(int n);

  bool GetDostawca();
  // Ignored while the head office manages suppliers (a new record gets 0).
  void SetDostawca(bool b);
  // Fractions 0 .. 0.9999 at 4 decimals; an unchanged value is not written.
  Extended GetRabatDost();
  void SetRabatDost(Extended x);
  int GetFormaPlatDost();
  void SetFormaPlatDost(int n);
  int GetTermPlatDost();
  void SetTermPlatDost(int n);
  int GetCzasRealZam();
  void SetCzasRealZam(int n);
  bool GetProducent();
  void SetProducent(bool b);
  bool GetOdbiorca();
  // Ignored while the head office manages customers (a new record gets 0).
  void SetOdbiorca(bool b);
  Extended GetRabatOdb();
  void SetRabatOdb(Extended x);
  int GetFormaPlatOdb();
  void SetFormaPlatOdb(int n);
  int GetTermPlatOdb();
  void SetTermPlatOdb(int n);
  Extended GetMaxKredyt();
  // ETRVWDError 2006 for an amount out of range (the row keeps its value).
  void SetMaxKredyt(Extended x);
  int GetMaxPoTermPlat();
  void SetMaxPoTermPlat(int n);

  AnsiString GetKodKarty();
  AnsiString GetPoprzedniKodKarty();
  // Stored in the normal form of NormalizujKodKarty.
  void SetKodKarty(const AnsiString& kod);
  bool GetKartaAktywna();
  void SetKartaAktywna(bool b);
  TDateTime GetTermWaznKarty();
  void SetTermWaznKarty(TDateTime data);
  int GetPoziomRabatu();
  void SetPoziomRabatu(int n);
  AnsiString GetNrAnalityki();
  void SetNrAnalityki(const AnsiString& tekst);
  AnsiString GetKodKontr();
  void SetKodKontr(const AnsiString& tekst);
  bool GetZakPracChron();
  void SetZakPracChron(bool b);
  bool GetAktywny();
  void SetAktywny(bool b);

  // Options of Rezerwa1: 0, 1 or 2 (as the purchase settings say).
  unsigned char GetZakBrutto();
  void SetZakBrutto(unsigned char n);
  unsigned char GetZakPrzedRb();
  void SetZakPrzedRb(unsigned char n);
  unsigned char GetZakPrzeliczacWStawkach();
  void SetZakPrzeliczacWStawkach(unsigned char n);
  // 1 retail, 2 wholesale, 3 night, 4 additional.
  int GetPoziomCenSprzedazy();
  void SetPoziomCenSprzedazy(int n);
  Extended GetPunktyPocz();
  void SetPunktyPocz(Extended x);
  // The points differ from those of Rezerwa1 as loaded.
  bool CzyZmienionoPunktyPocz();
  // Rezerwa2. The block exists only within a chain; a chain's shop changes it
  // only in database mode 6.
  bool GetBlokadaDostawcy();
  void SetBlokadaDostawcy(bool b);
  int GetArtCnt();
  void SetArtCnt(int n);

  // Shop status: SklepId equals the contractor's id.
  bool CzySklep();
  void SetSklep(bool b);
  // -1 when not a shop or not saved.
  int GetSklepId();
  int GetNrSklepu();
  void SetNrSklepu(int n);
  AnsiString GetNrSeryjny();
  void SetNrSeryjny(const AnsiString& tekst);
  bool CzyBylImport();
  TDateTime GetOstImport();
  TDateTime GetWymImport();
  void SetWymImport(TDateTime data);
  bool GetBilansOtwarcia(TDateTime& data, int& kolejny);
  bool GetPelnyImport();
  void SetPelnyImport(bool b);
  bool CzyBylEksport();
  TDateTime GetOstEksport();
  TDateTime GetPotwEksport();
  // MagId and Rola exist only in a database with the new head office's tables.
  bool CzyJestMagId();
  int GetMagId();
  void SetMagId(int id);
  unsigned char GetRola();
  void SetRola(unsigned char r);
  bool CzyJestKrajId();
  int GetKrajId();
  void SetKrajId(int id);

  // Contact persons, sorted, without duplicates.
  int GetIloscOsob();
  AnsiString GetOsoba(int i);
  // The entry's position; -1 for an empty name.
  int DodajOsobe(const AnsiString& nazwisko);
  void UsunOsobe(int i);

  // The contractor's text for a document text code (1 to 6, 88 to 95).
  AnsiString GetTekstDok(unsigned char znaczenie);
  // The head-office control status of KontrOpis code 10.
  void OdczytajKCStatus(int& stan, TDateTime& data, bool& flagaC1, bool& flagaT, bool& flagaC2);
  // Setting 322 (RegulyRabatowe) is on.
  bool CzyFormularzStalegoKlienta();
  // The chosen parameter values (KPWId), read on first use.
  TVelSetOfIntegers* GetWartosciParametrow();
  void WczytajWartosciParametrow();
  // Frees the parameter values.
  void ZwolnijWartosciParametrow();
  // Writes the values to KthWartosc: only a shop's, only of group-0
  // parameters, one per parameter (the first in the set's order).
  void ZapiszWartosciParametrow(int kontrId, bool nowy);
  // Turns the element into a new contractor with the firm's own data; the
  // account chosen for contractor kontrId (text 7) when it is one of the
  // firm's extra accounts.
  void WypelnijDanymiFirmy(int kontrId);

  // The discount collections, made on first use for this contractor and
  // read at once; they are defined with the collections
  // (prices/Utrvrabw.h), which the callers include.
  inline TTRVRabatyNaTowaryProducenta* GetRabatyProducentowOdb();
  inline TTRVRabatyNaTowaryProducenta* GetRabatyProducentowDost();
  inline TTRVRabatyNaWybraneTowary* GetRabatyNaWybraneTowary();
  // The customer's producer discounts, chosen-goods discounts or fixed
  // prices are switched on.
  inline bool CzyRabatyNaTowary();
  inline bool CzyRabatyDodatkowe();
  // The same collections through the hook of UstawRabatyKontrahenta; null
  // while none is installed.
  TTRVRabatyProducentowKth* GetRabatyProducentowOdbiorcy();
  TTRVRabatyProducentowKth* GetRabatyProducentowDostawcy();
  TTRVRabatyTowarowKth* GetRabatyNaTowary();

  // Descriptions (KontrOpis, or SklepKontrOpis for a shop's copy), held in
  // QOpisy until the save writes them.
  void WczytajOpisy();
  AnsiString GetOpis(int znaczenie);
  // Trimmed and cut to 255 characters; an empty text removes the row;
  // meaning 10 is never written.
  void UstawOpis(int znaczenie, const AnsiString& tekst);
  // Field pole of additional address nr (0..99): meaning 8000 + 20 nr + pole - 1.
  AnsiString GetPoleAdresu(int nr, int pole);
  void UstawPoleAdresu(int nr, int pole, const AnsiString& tekst);
  // The registration numbers in texts 31 to 60.
  void PobierzNumeryRej(TList* lista);
  void ZapiszNumeryRej(TList* lista);
  // The customer's first transaction: the own date, at the head office the
  // earliest date a shop holds (with that shop), today when there is none.
  TDateTime GetDataPierwszejTransakcji(bool& edytowalna, bool& widoczna, AnsiString& nazwaSklepu, int& nrSklepu,
                                       int& sklepId);

  // Users of a shop, only at the chain's head office (elsewhere nothing, 0
  // or ""). DSSklepUz holds the working rows (SUUzId, SUNazwa);
  // UzytkownicySklepu the accepted ids, read once (UzytkownicySklepuWczytani).
  void WczytajUzytkownikowSklepu();
  // The ids of the rows.
  void PobierzUzytkownikowSklepu(TVelSetOfIntegers* zbior);
  // The rows' ids once read, else the accepted ids.
  void GetUzytkownicySklepu(TVelSetOfIntegers* zbior);
  // The rows become exactly the users of zbior, in the order of names.
  void UstawUzytkownikowSklepu(TVelSetOfIntegers* zbior);
  // The user list window marking many; on OK the rows hold the marked.
  void WybierzUzytkownikowSklepu();
  void UsunUzytkownikaSklepu(int wiersz);
  int GetIloscUzytkownikowSklepu();
  // "" outside 0 .. count - 1.
  AnsiString GetNazwaUzytkownikaSklepu(int wiersz);
  // Switches off every user link of the shop and links the accepted ids.
  void ZapiszUzytkownikowSklepu(int sklepId);
  // Run by the save: ZapiszUzytkownikowSklepu at the head office, and only
  // when the users were read in this element, so a save that never showed
  // them (a group change of parameters) leaves the links alone.
  void ZapiszPowiazaniaSklepu(int kontrId);

  // Other active contractors with the same tax number: the first one's id and
  // name and how many. The server search runs for server kinds 1 and 2, the
  // in-memory search (SzukajNIPWPamieci) for any other.
  bool CzyPowtorzonyNIP(int& kontrId, AnsiString& nazwa, int& ilosc);
  bool SzukajNIPWPamieci(int& kontrId, AnsiString& nazwa, int& ilosc);
  void QNIPyCacheCurrentValue(TMCustomDataSet* Sender);
  void QNIPyCompareCurrentValue(TMCustomDataSet* Sender, unsigned char& wynik);
  // Another active contractor with the same card code.
  bool CzyPowtorzonyKodKarty(int& kontrId, AnsiString& nazwa);
  // The columns the change log and the card history of a save compare with:
  // as loaded (StanWczytany), or as the stored row holds them.
  struct TStanKontrahenta {
    bool producentNull = true, dostawcaNull = true, odbiorcaNull = true, sklepIdNull = true;
    int producent = 0, dostawca = 0, odbiorca = 0, sklepId = 0, nrSklepu = 0, kartaAktywna = 0, aktywny = 0;
    AnsiString nrSeryjny, kodKarty, nazwa, nip;
    TDateTime termWaznKarty = 0;
  };
  TStanKontrahenta StanWczytany();
  // The kinds, the shop or the card changed since the load.
  bool CzyIstotnaZmiana();
  // The same against another state (the stored row, for a save).
  bool CzyIstotnaZmianaOd(const TStanKontrahenta& stan);
  // "P", "D", "O", "S(nr/serial)", "K('code'A|N yyyymmdd)".
  AnsiString GetOpisRodzaju();
  // The shop's role in memory differs from the stored one.
  bool CzyZmienionoRole();

  TKMQuery* QNIPy = nullptr;
  AnsiString WzorzecNIP;
  TMField* PoleNIPy = nullptr;
  TKMQuery* QOpisy = nullptr;
  TMDataSet* DSSklepUz = nullptr;
  TMField* SUUzId = nullptr;
  TMField* SUNazwa = nullptr;
  TStringList* Osoby = nullptr;
  TStringList* OsobyWczytane = nullptr;
  // The texts QOpisy read or the last save wrote, by meaning.
  std::map<int, AnsiString> OpisyWczytane;
  // The parameter values as read or last saved: a save writes the values
  // the user changed.
  TTRVPodzbior WartosciParametrowWczytane{"KthWartosc", "KontrId", "KPWId"};
  TVelSetOfIntegers* WartosciParametrow = nullptr;
  TVelSetOfIntegers* UzytkownicySklepu = nullptr;
  bool UzytkownicySklepuWczytani = false;
  // The shop's users as read or last saved.
  std::set<int> UzytkownicySklepuZapisani;
  AnsiString BuforNIP;
  bool ZmienionoArtCnt = false;
  bool TrybStalegoKlienta = false;
  TTRVRabatyKontrahenta* RabatyProducentowOdb = nullptr;
  TTRVRabatyKontrahenta* RabatyProducentowDost = nullptr;
  TTRVRabatyKontrahenta* RabatyNaWybraneTowary = nullptr;

protected:
  void PrzygotujOdczyt(int id) override;
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  // After the checks of 2839 (blank name) and 2860 (a shop's number taken,
  // at the head office): the row, its texts (never 10), persons, shop row,
  // parameter values, discount collections and the change log.
  int Dodaj() override;
  void Popraw(int id) override;
  // The persons, texts, parameter values, shop users or discounts differ
  // from those read, by the rules their writes use.
  bool ZmianyPozaRekordem() override;
  void PrzygotujOdczytKopii() override;
  void PoOdczycieKopii(bool jakoNowy) override;
  // What was written becomes the texts and persons read.
  void PoZapisaniu() override;
  void PoWycofaniu() override;

private:
  // A new contractor's terms as supplier and customer, its card, codes and
  // the active flag.
  void UstawDomyslneWarunki();
  void SprawdzPrzedZapisem(int pomijanySklepId);
  AnsiString WartosciKolumn(const char* separator);
  void ZapiszOpisyIOsoby(int id);
  // The texts and persons the user changed, against those read.
  void ZmienOpisyIOsoby(int id);
  // The texts of QOpisy that a save writes, by meaning.
  std::map<int, AnsiString> OpisyDoZapisu();
  // The persons a save keeps: trimmed, blank ones left out.
  static std::set<AnsiString> OsobyDoZapisu(TStringList* osoby);
  bool WartosciParametrowZmienione();
  // The parameter values a save stores: only those the contractor's kind
  // may carry, one per parameter.
  TTRVWierszePodzbioru WartosciDoZapisu();
  bool UzytkownicySklepuZmienieni();
  // The columns of TStanKontrahenta as the stored row holds them.
  TStanKontrahenta StanZapisany(int id);
  void ZwolnijRabaty();
  TMField* Pole(const char* nazwa, TMFieldType typ);
  AnsiString Tekst(TMField* pole);
  void UstawTekst(TMField* pole, const AnsiString& tekst);
  int Liczba(TMField* pole, int od, int doo);
  void UstawLiczbe(TMField* pole, int n, int od, int doo);
  void UstawFlage(TMField* pole, bool b);
  Extended Rabat(TMField* pole);
  void UstawRabat(TMField* pole, Extended x);
  void Rezerwa1(unsigned char& zakBrutto, unsigned char& zakPrzedRb, unsigned char& przeliczacVat,
                unsigned char& poziomCen, Extended& punktyPocz);
  void UstawRezerwa1(int opcja, Extended wartosc);
  // Option 0..3 of Rezerwa1.
  unsigned char OpcjaRezerwy1(int opcja);
  bool CzyZarzadzanePrzezCentrale(bool dostawcy);
  // Sets the supplier (customer) flag unless the head office manages it;
  // a new record managed there gets it cleared.
  void UstawRodzajZCentrali(TMField* pole, bool dostawcy, bool b);

  TMField* FKontrId = nullptr;
  TMField* FAkwId = nullptr;
  TMField* FNazwa = nullptr;
  TMField* FNaPrzelewie1 = nullptr;
  TMField* FNaPrzelewie2 = nullptr;
  TMField* FSkrot = nullptr;
  TMField* FUlica = nullptr;
  TMField* FKod = nullptr;
  TMField* FMiasto = nullptr;
  TMField* FTelefon = nullptr;
  TMField* FFax = nullptr;
  TMField* FEMail = nullptr;
  TMField* FBank = nullptr;
  TMField* FKonto = nullptr;
  TMField* FNIP = nullptr;
  TMField* FStaly = nullptr;
  TMField* FDostawca = nullptr;
  TMField* FRabatDost = nullptr;
  TMField* FFormaPlatDost = nullptr;
  TMField* FTermPlatDost = nullptr;
  TMField* FCzasRealZam = nullptr;
  TMField* FProducent = nullptr;
  TMField* FOdbiorca = nullptr;
  TMField* FRabatOdb = nullptr;
  TMField* FFormaPlatOdb = nullptr;
  TMField* FTermPlatOdb = nullptr;
  TMField* FMaxKredyt = nullptr;
  TMField* FMaxPoTermPlat = nullptr;
  TMField* FKodKarty = nullptr;
  TMField* FKartaAktywna = nullptr;
  TMField* FTermWaznKarty = nullptr;
  TMField* FPoziomRabatu = nullptr;
  TMField* FNrAnalityki = nullptr;
  TMField* FKodKontr = nullptr;
  TMField* FZakPracChron = nullptr;
  TMField* FAktywny = nullptr;
  TMField* FRezerwa1 = nullptr;
  TMField* FRezerwa2 = nullptr;
  TMField* FSklepId = nullptr;
  TMField* FNrSklepu = nullptr;
  TMField* FNrSeryjny = nullptr;
  TMField* FOstImport = nullptr;
  TMField* FWymImport = nullptr;
  TMField* FDataBO = nullptr;
  TMField* FKolejnyWDniuBO = nullptr;
  TMField* FPelnyImport = nullptr;
  TMField* FOstEksport = nullptr;
  TMField* FPotwEksport = nullptr;
  TMField* FMagId = nullptr;
  TMField* FRola = nullptr;
  TMField* FKCStatus = nullptr;
  TMField* FKrajId = nullptr;
  TMField* FIndeksCentr = nullptr;
};
