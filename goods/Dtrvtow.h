#pragma once
// TDmTRVTowar: one goods item, a row of Towar joined with its package link
// (Powiazanie) and the head office's control texts (Notatki 10 and 11). The
// accessors apply the same clamps, trims and NULL rules wherever they are
// called from; the price modifiers are read and written in the forms the
// installation's settings ask for; Rezerwa1 and Rezerwa2 pack the logistic
// data and the losses rate with the till discounts. The item's old prices
// live in Notatki rows 2 and 4 (TTRVTowStareCeny, TTRVTowStaraCenaZak).
#include "framework/Dtrvelem.h"
#include "framework/Utrvvat.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>

class TDmTRVAsortyment;
class TDmTRVListaKodowWazonych;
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

// ------------------------------------------------------------ hooks of higher folders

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

class TDmTRVTowar;
// The goods card, registered by the goods windows.
using TTRVKonstruktorKartyTowaru = std::function<TFmTRVFormularzElementu*(TDmTRVTowar* towar)>;
TTRVKonstruktorKartyTowaru UstawKonstruktorKartyTowaru(TTRVKonstruktorKartyTowaru konstruktor);

// ------------------------------------------------------------ old prices

// The regular sale prices set aside (Notatki row 2): "Id;C|S;CenaDet;
// CenaHurt;CenaDod;CenaNoc". Set while Id >= 0.
class TTRVTowStareCeny {
public:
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
  Extended CenaDet = 0;
  Extended CenaHurt = 0;
  Extended CenaDod = 0;
  Extended CenaNoc = 0;
};

// The regular purchase price set aside (Notatki row 4): "Id;C|S;CenaEw".
class TTRVTowStaraCenaZak {
public:
  bool CzyUstawione() const { return Id >= 0; }
  void Wyczysc();
  bool NaTekst(AnsiString& tekst) const;
  bool ZTekstu(const AnsiString& tekst);
  bool Wczytaj(TDmTRVWDWykazy* wykazy, int towId);
  void Zapisz(TDmTRVWDWykazy* wykazy, int towId, bool stempluj);

  int Id = -1;
  bool Centralne = false;
  Extended CenaEw = 0;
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
  AnsiString GetSkrot();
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

private:
  TMField* Pole(const char* nazwa);
  int IdLubMinus1(TMField* pole);
  void UstawIdLubNull(TMField* pole, int id);
  void UstawOpis(TMField* pole, const AnsiString& tekst);
  bool Blokada(TMField* pole);
  Extended Modyfikator(int rodzaj, TMField* wartosc, TMField* opcja, bool forma);
  void UstawModyfikator(int rodzaj, TMField* wartosc, TMField* opcja, bool forma, Extended x);
  Extended Efektywny(int rodzaj, bool forma, Extended cenaWe, Extended cenaWy, std::uint8_t& ok);
  void Rezerwa2(Extended& ubytki, Extended& rabat, Extended& minRabat, Extended& maxRabat);
  TTRVMarzownikTowaru* Marzownik(std::uint8_t poziom);
  void ZwolnijSzczegoly();

  TDmTRVAsortyment* Asortyment = nullptr;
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
