#pragma once
// TDmTRVKasa: one shop device (a till, a scale, a fiscal printer, a price
// checker, a customer counter, electronic shelf labels), a row of table Kasa,
// with its parameters (KasPar), the assortments sent to it (Przydzial) and its
// driver, which the kind and the driver code name (Typ) choose together.
//
// The stored driver code is kept apart from the chosen driver: a code that
// finds no driver of the kind's category (every code while there is no
// driver list) stays in Typ, the device then has no driver and no driver
// parameters, and Typ changes only through UstawTyp (a person choosing
// another driver). A form must not call UstawTyp for an untouched choice.
#include "devices/Utrvster.h"
#include "framework/Dtrveltb.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class TMField;
class TMConfig;
class TMCfgParam;
class TTRVBazaDanych;

// ZmianyKasy: what changed on a device, one bit each.
enum TTRVZmianaKasy {
  zkAktywny = 0,
  zkNazwa = 1,
  zkNumer = 2,
  zkRodzaj = 3,
  zkTyp = 4,
  zkStanowisko = 5,
  zkMagId = 6,
  zkParametryKasy = 7,
  zkParametrySterownika = 8,
  zkPrzydzialy = 9,
};
using TTRVZmianyKasy = std::uint16_t;

// The kind's name ("Kasa", "Waga", ..., "Nieznany rodzaj urządzenia").
AnsiString NazwaRodzajuUrzadzenia(int rodzaj);
// The driver kind of a device kind 1..6; 0 for any other.
int KategoriaSterownikaUrzadzenia(int rodzaj);
// The configuration number of the driver's parameters: 501 for a fiscal
// printer, 101 for the other kinds, 0 outside 1..6.
int NrKonfiguracjiUrzadzenia(int rodzaj);
// The picture of a device of the kind in its form and in the device list.
int IkonaRodzajuUrzadzenia(int rodzaj);

// Right 1 lets a user edit devices; right 55 change a device's assortments.
constexpr int PrawoEdycjiUrzadzen = 1;
constexpr int PrawoPrzydzialowUrzadzen = 55;

class TDmTRVKasa : public TDmTRVElementTabeli {
public:
  TDmTRVKasa(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVKasa() override;

  // The device form (TFmTRVFormularzKasy).
  TFmTRVFormularzElementu* UtworzFormularz() override;
  // GetZmiany is not empty.
  bool CzyZmieniony() override;

  // ---- Fields of the current row.
  int GetMagId();  // -1 when none
  void UstawMagId(int magId);
  int GetNumer();
  void UstawNumer(int numer);  // negative gives 0
  AnsiString GetNazwa();
  void UstawNazwe(const AnsiString& nazwa);  // trimmed
  int GetRodzaj();
  // The kind clamped to 1..6, then the driver of the code in the new kind's
  // category (none when it has none there).
  void UstawRodzaj(int rodzaj);
  AnsiString GetTyp();  // the stored driver code, trimmed
  // Chooses the driver of that code in the kind's category ("" none): its
  // parameters of the kind's configuration become CfgWlasne (tag 2 hidden,
  // stored values taken); Typ becomes the driver's code name. A code no
  // driver carries raises ETRVWDError 2843.
  void UstawTyp(const AnsiString& kod);
  bool GetAktywny();
  void UstawAktywny(bool aktywny);
  AnsiString GetStanowisko();
  void UstawStanowisko(const AnsiString& stanowisko);
  // "(" number ") " name.
  AnsiString GetOpis();

  // ---- Parameters.
  bool GetDodawacSymbolStawki();
  void UstawDodawacSymbolStawki(bool dodawac);
  // VAT-rate positions 0..29 ("KolejnoscStawek" + nr).
  bool CzyPozycjaKolejnosciStawek(int nr);
  void UstawPozycjeKolejnosciStawek(int nr, bool jest);
  // -1 for a missing position, else the stored rate clamped to -1..10000.
  short GetStawkeKolejnosci(int nr);
  void UstawStawkeKolejnosci(int nr, short stawka);
  bool CzyStawkaAktywna(int nr) { return CzyPozycjaKolejnosciStawek(nr); }
  void UstawStawkeAktywna(int nr, bool aktywna) { UstawPozycjeKolejnosciStawek(nr, aktywna); }
  void UstawStawke(int nr, short stawka) { UstawStawkeKolejnosci(nr, stawka); }

  // ---- Driver and changes.
  // The chosen driver; nil without one when mozeBrakowac, else 2843.
  TTRVSterownik* GetSterownik(bool mozeBrakowac);
  TTRVZmianyKasy GetZmiany();
  // The letters of the changes, a blank, then "Kasa nr 3, typ 'X', mag 1, stan 'K'".
  AnsiString OpisZmian(TTRVZmianyKasy zmiany);

  // Every owned parameter as stored (names and values trimmed).
  TMConfig* CfgKasPar;
  // The parameters of the chosen driver (what the device form shows).
  TMConfig* CfgWlasne;
  // Stored parameters whose names a configuration cannot take (written by a
  // driver or the till server), kept as stored and written back by a save.
  // CfgWlasne shows each after the driver's parameters as a row that cannot
  // be edited, titled by its stored name; no driver and no save takes it.
  std::vector<std::pair<AnsiString, AnsiString>> ParametryObce;
  bool CzyParametrObcy(const TMCfgParam* p) const;
  // The assortment ids as read and as edited, in order.
  std::vector<int> PrzydzialyOdczytane;
  std::vector<int> Przydzialy;
  // The VAT-rate order or the rate-symbol parameter changed.
  bool ZmienioneParametryKasy = false;
  // The connection of its fiscal printer (0 none).
  TTRVUchwyt PolaczenieDrukarki = 0;

protected:
  void PrzygotujOdczytKopii() override;
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  bool ZmianyPozaRekordem() override { return GetZmiany() != 0; }
  // What was written becomes the state read.
  void PoZapisaniu() override;

private:
  TList* Sterowniki() const;
  // Copies CfgWlasne into CfgKasPar by name.
  void ZlozParametry();
  // The driver of kod in the kind's category; nil for "" or a kind outside 1..6.
  TTRVSterownik* SzukajSterownika(const AnsiString& kod);
  void WybierzSterownik(TTRVSterownik* s);
  // CfgWlasne emptied, or given the rows of ParametryObce.
  void WyczyscWlasne();
  void PokazParametryObce();
  // The parameters and assignments the user changed, against those read.
  void ZmienParametry(int id);
  void ZmienPrzydzialy(int id);
  // What CfgKasPar holds becomes the parameters read.
  void ZapamietajParametry();
  // The owned parameters as read or last saved, by upper-case name: the
  // name as stored and the value.
  std::map<AnsiString, std::pair<AnsiString, AnsiString>> parametryOdczytane_;
  void ZapiszParametry(int id);
  void ZapiszPrzydzialy(int id);
  TMCfgParam* PozycjaStawki(int nr);

  TMField* pMagId_;
  TMField* pNumer_;
  TMField* pNazwa_;
  TMField* pRodzaj_;
  TMField* pTyp_;
  TMField* pAktywny_;
  TMField* pStanowisko_;
  TTRVSterownik* sterownik_ = nullptr;
  std::vector<const TMCfgParam*> wierszeObce_;
};

// Deletes (Aktywny 0) or restores (Aktywny 1) a device: nothing when it is
// already so; else the change log 502/503 and, unless it is a fiscal
// printer, the settings change stamp.
void DezaktywujKase(TTRVBazaDanych* baza, int kasaId);
void AktywujKase(TTRVBazaDanych* baza, int kasaId);
// Change 505 with "hurt" (1), "noc" (2), "dod" (3) or "det".
void RejestrujZmianePoziomuCen(TDmTRVWDWykazy* wykazy, int kasaId, int poziom);
// The name is this workstation's; otherwise 2899 with the name when zglos,
// else false.
bool SprawdzStanowiskoUrzadzenia(TDmTRVWDWykazy* wykazy, const AnsiString& stanowisko, bool zglos);

// Makes the device's name and number the till columns of document lists.
void ZainstalujKaseListyDokumentow();
// Installs the till number of document numbering ("\k"): the device's Numer.
void ZainstalujNumerKasy();
