#pragma once
// TDmTRVHarmWpis: one entry of the price-change schedule (HarmWpis) with its
// goods and new prices (HarmCeny, read only at the first goods or price
// operation), its chosen shops (Zasob 1021 "Sklepy<n>") and its pairing with
// a second entry (Polityka). Every write goes to the change log (table 16).
// TTRVKolejnoscTowarow: the row order of an entry's goods with its sort.
#include "framework/Dtrvelem.h"
#include "framework/Utrvpodz.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TKMQuery;
class TMField;
class TTRVBazaDanych;
class TVelIntegerIndex;
class TVelSetOfIntegers;

class TDmTRVHarmWpis : public TDmTRVElement {
public:
  TDmTRVHarmWpis(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVHarmWpis() override;

  // TFmTRVFormularzHarmWpisu over this entry.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "HarmId"; }
  AnsiString TabelaWersji() override { return "HarmWpis"; }
  // Pending edits of the header or of the goods rows.
  bool CzyZmieniony() override;

  // ---- the header
  // 0..3; a stored type outside reads 1.
  std::uint8_t GetHarmTyp();
  void SetHarmTyp(std::uint8_t typ);
  // Trimmed; stored trimmed and cut to 40 characters.
  AnsiString GetNazwa();
  void SetNazwa(const AnsiString& nazwa);
  // "N": chosen shops; "B": price locks. Each setter keeps the other letter.
  bool GetNarzucany();
  void SetNarzucany(bool b);
  bool GetBlokadaCen();
  void SetBlokadaCen(bool b);
  // Rewrites Opcje as "", "N", "B" or "NB".
  void NormalizujOpcje();
  bool CzyAktywny();
  // 0..2; a stored status outside reads 2.
  std::uint8_t GetUwzgledniony();
  // -1 for NULL or a negative value.
  int GetCentrHarmId();
  TDateTime GetWaznyOd();
  void SetWaznyOd(TDateTime data);
  TDateTime GetWaznyDo();
  void SetWaznyDo(TDateTime data);
  // The paired entry; -1 for none. A negative id stores none.
  int GetDrugiHarmId();
  void SetDrugiHarmId(int id);

  // ---- the chosen shops
  void PodajSklepy(TVelSetOfIntegers* sklepy);
  void UstawSklepy(const TVelSetOfIntegers* sklepy);

  // ---- goods and prices (each opens the goods rows first); levels 1 CenaDet,
  // 2 CenaHurt, 3 CenaNoc, 4 CenaDod
  int GetIloscTowarow();
  // The goods id at position i (ascending ids); -1 outside.
  int GetTowId(int i);
  // The order number of the goods at position i; -1 outside or without one.
  int GetKolejnosc(int i);
  bool CzyTowarWpisany(int towId);
  // Clears towary and adds every goods of the entry; the count.
  int PodajTowary(TVelSetOfIntegers* towary);
  // False when the goods is there already; else a new row with the goods'
  // current prices (a negative number: the next one).
  bool DodajTowar(int towId, int kolejnosc);
  bool UstawKolejnosc(int towId, int kolejnosc);
  // The row stays, marked "TOWAR USUNIETY", and is not written.
  bool UsunTowar(int towId);
  void UsunTowary(const TVelSetOfIntegers* towary);
  bool PodajCene(int towId, int poziom, Extended& cena);
  // A level outside 1..4 changes nothing; a price outside
  // SprawdzCeneWpisu's range raises.
  bool UstawCene(int towId, int poziom, Extended cena);
  bool PodajCeny(int towId, Extended& cenaDet, Extended& cenaHurt, Extended& cenaDod, Extended& cenaNoc);
  // Type, options, shops, dates and the goods with their prices of zrodlo
  // (nothing for null); the name, the partner and the status stay.
  void KopiujZ(TDmTRVHarmWpis* zrodlo);

  // The goods sort's comparison (keys 0..20, see TTRVKolejnoscTowarow::Sortuj);
  // wynik < 0 puts the first goods first.
  void PorownajTowary(int& wynik, int towId1, int kolejnosc1, int towId2, int kolejnosc2, int klucz, bool rosnaco);

  // The goods rows (cached updates), opened by the first goods operation.
  TKMQuery* QHarmCeny = nullptr;
  // Goods id -> row of QHarmCeny: the goods of the entry.
  TVelIntegerIndex* IndeksCen = nullptr;
  int MaxKolejnosc = -1;
  TVelSetOfIntegers* Sklepy = nullptr;
  // The stored shop ids that Sklepy leaves out (no Sklep row): a save
  // keeps them.
  std::vector<int> SklepyBezWiersza;
  // Inputs of the goods sort, set by the edit form.
  TDmTRVHarmWpis* WpisCenZakupu = nullptr;
  std::uint8_t OpcjaModyfikatora = 0;
  bool ModyfikatoryJakoMarze = false;
  bool CentralaSieci = false;
  bool CentralaModemowa = false;
  bool WszystkieCenySpLiczoneOdCenyZak = false;

protected:
  void PrzygotujOdczyt(int id) override;
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The prices changed, or the chosen shops differ from those read.
  bool ZmianyPozaRekordem() override;
  // The prices written become the prices read.
  void PoZapisaniu() override;

private:
  void OtworzCeny();
  // The goods' rows held (by IndeksCen), each as the values a save writes.
  TTRVWierszePodzbioru WierszeCen();
  // The row of the goods made current; false when the goods is not there.
  bool NaTowarze(int towId);
  TMField* PoleCeny(int poziom);
  void UstalDaty();
  // Pairing, prices, shops and the change log of a saved header.
  void ZapiszReszte(int id, bool nowy);
  // The goods' rows the user added, changed or removed, against those read
  // (all of them for a new entry).
  void ZapiszCeny(int id, bool nowy);
  void UstawOpcje(bool narzucany, bool blokada);
  std::vector<int> WybraneSklepy();
  // The chosen shops are kept in Zasob here.
  bool ZapisywacSklepy();
  std::vector<int> sklepyWczytane_;

  // The goods' rows as read or last saved.
  TTRVPodzbior cenyWczytane_{"HarmCeny", "HarmId", "TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Inne"};
  TMField* harmTyp_ = nullptr;
  TMField* nazwa_ = nullptr;
  TMField* opcje_ = nullptr;
  TMField* aktywny_ = nullptr;
  TMField* uwzgledniony_ = nullptr;
  TMField* centrHarmId_ = nullptr;
  TMField* waznyOd_ = nullptr;
  TMField* waznyDo_ = nullptr;
  TMField* drugiHarmId_ = nullptr;
  TMField* towId_ = nullptr;
  TMField* cenaDet_ = nullptr;
  TMField* cenaHurt_ = nullptr;
  TMField* cenaDod_ = nullptr;
  TMField* cenaNoc_ = nullptr;
  TMField* inne_ = nullptr;
};

// The comparison a sort calls: (wynik, goods 1, number 1, goods 2, number 2, key, ascending).
using TTRVPorownanieTowarow = std::function<void(int& wynik, int towId1, int kolejnosc1, int towId2, int kolejnosc2,
                                                 int klucz, bool rosnaco)>;

// The goods of an entry pair in display order: (goods id, order number)
// records, ordered by (number, id) as added with numbers, appended without.
class TTRVKolejnoscTowarow {
public:
  TTRVKolejnoscTowarow();
  ~TTRVKolejnoscTowarow();
  TTRVKolejnoscTowarow(const TTRVKolejnoscTowarow&) = delete;
  TTRVKolejnoscTowarow& operator=(const TTRVKolejnoscTowarow&) = delete;

  int GetIlosc() const;
  int GetTowId(int indeks) const;
  int GetKolejnosc(int indeks) const;
  // The list index of the goods; -1 when absent.
  int IndeksTowaru(int towId);
  // A negative number takes the next one and appends.
  bool Dodaj(int towId, int kolejnosc);
  void Usun(int towId);
  void UsunWiele(const TVelSetOfIntegers* towary);
  void PodajTowary(TVelSetOfIntegers* towary) const;
  void Wyczysc();
  // The numbers 0, 1, 2 ... in the present order.
  void Przenumeruj();
  // Swaps the record with the next (dol) or the previous one.
  bool Przesun(int indeks, bool dol);
  // Sorts by key 0..20 of the comparison (keys of TDmTRVHarmWpis::PorownajTowary);
  // sorts must not run concurrently or nest.
  void Sortuj(int klucz, bool rosnaco, const TTRVPorownanieTowarow& porownanie);

  int NastepnaKolejnosc = 0;

private:
  struct Pozycja {
    int TowId;
    int Kolejnosc;
  };
  TVelSetOfIntegers* Towary;
  std::vector<Pozycja*> lista_;
};

// ---- free operations of the schedule
// Aktywny 0 (1) of an entry, logged as 333 (334); a transaction of their own
// when none is open.
void DezaktywujWpis(TTRVBazaDanych* baza, int harmId);
void AktywujWpis(TTRVBazaDanych* baza, int harmId);
// Pairs the entry with drugiHarmId through a Polityka row; -1 unpairs.
void PowiazWpisy(TTRVBazaDanych* baza, int harmId, int drugiHarmId);
// The chosen shops of an entry as Zasob rows; unless nowy the old rows go
// first; rows are written only with zapisac.
void ZapiszSklepyWpisu(TDmTRVWDWykazy* wykazy, int harmId, const TVelSetOfIntegers* sklepy, bool nowy, bool zapisac);
// The shops of an entry (with tylkoIstniejace only shops that exist); the count.
int WczytajSklepyWpisu(TDmTRVWDWykazy* wykazy, int harmId, TVelSetOfIntegers* sklepy, bool tylkoIstniejace);

// "N" and/or "B".
AnsiString OpcjeNaTekst(bool narzucany, bool blokada);
void RozbierzOpcje(const AnsiString& tekst, bool& narzucany, bool& blokada);
// "K" and n; empty for n < 0.
AnsiString KolejnoscNaTekst(int n);
// The first item "K<n>" (n >= 0) of the ";"-separated text; -1 without one.
int KolejnoscZTekstu(const AnsiString& tekst);
// "type/shops/start/end" of the change log, the dates as yyyymmddhhnn.
AnsiString OpisZmianyWpisu(int typ, int iloscSklepow, TDateTime od, TDateTime doDaty);
// "zmiana cen sprzedaży" ... "promocja cen zakupu"; "???" for another value.
AnsiString NazwaTypuWpisu(int typ);
// "planowany", "promocja trwa", "zakończony"; "???" for another value.
AnsiString NazwaStatusuWpisu(int status);

// A price put into an entry: below 0 (or no number) ETRVWDError 2058
// naming co; above the stored limit the field's writer refuses it (2006).
Extended SprawdzCeneWpisu(Extended cena, const AnsiString& co);
