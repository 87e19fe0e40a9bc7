#pragma once
// TTRVBuforTowarow: the goods of the database held in memory. It reads every
// goods row once and then only the rows changed since its last read; a
// reader locks it on one goods item and reads that item's columns through
// the buffer's fields until it unlocks.
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

class TTRVBazaDanych;

// An index from a goods id (TowId) to a position.
class TTRVBufTowIdxTowId : public TObject {
public:
  explicit TTRVBufTowIdxTowId(int pojemnosc = 1000) : idx_(pojemnosc) {}
  void Wyczysc() { idx_.Clear(); }
  // False when the id is there already (its position stays).
  bool Dodaj(int towId, int pozycja) { return idx_.Add(towId, pozycja); }
  bool Znajdz(int towId, int& pozycja) const { return idx_.Contains(towId, pozycja); }
  void Usun(int towId) { idx_.Remove(towId); }
  int GetIlosc() const { return idx_.GetCount(); }

private:
  TVelIntegerIndex idx_;
};

// The progress of a read: (progress window or null, percent 0..100, text).
// An exception it raises (a stop) ends the read.
using TTRVRaportPostepuBufora = std::function<void(TObject* okno, int procent, const AnsiString& tekst)>;

// Extra values per goods id of a goods list's result (an old price, or 0
// for a goods item that is only listed).
class TTRVDodWartosciWynikuListyTowarow {
public:
  // A new id is added; an id already there takes the value unless
  // zachowajIstniejaca.
  void DodajLubNadpisz(int towId, bool zachowajIstniejaca, Extended wartosc);
  bool Znajdz(int towId, Extended& wartosc) const;
  bool Zawiera(int towId) const { return wartosci_.count(towId) != 0; }
  void Wyczysc() { wartosci_.clear(); }
  int GetIlosc() const { return static_cast<int>(wartosci_.size()); }

private:
  std::unordered_map<int, Extended> wartosci_;
};

// The column codes of a goods list's result that the buffer fills (0..36).
using TTRVKolumnyListyTowarow = std::bitset<37>;

// The conditions a goods list hands to the buffer as the pointer of its
// query's parameter "Warunki". The pointed sets stay the list's (or its
// owner's); null means no such condition.
struct TTRVWarunkiListyTowarow {
  TTRVKolumnyListyTowarow KolumnyDoWyliczenia;
  bool FiltrAsortymentu = false;
  TVelSetOfIntegers Asortymenty{100};
  // {-1}: goods without a category.
  TVelSetOfIntegers* Kategorie = nullptr;
  TVelSetOfIntegers* TowaryDozwolone = nullptr;
  TVelSetOfIntegers* TowaryDostawcy = nullptr;
  int ProducentId = -1;
  TVelSetOfIntegers* TowaryWykluczone = nullptr;
  TVelSetOfIntegers* TowaryPozaWarunkami = nullptr;
  // 0 active; 1 active with stock above 0, services and PrePaid; 2 active
  // with stock 0; 3 active with stock below 0; 4..8 active and listed in
  // DodWartosci; 9 inactive; 10 all.
  std::uint8_t Status = 0;
  bool TylkoCentralne = false;
  // Sub-kinds (SledzPartii 0..5) of type 0.
  bool Zwykle = true, Prasa = true, Paliwa = true, Kartony = true, Winiety = true, Zestawy = true;
  // Types 1, 2 and 3.
  bool Opakowania = true, Uslugi = true, PrePaidy = true;
  // A fragment of the name (any letter case); a prefix of Indeks2.
  AnsiString Kontekst;
  AnsiString KontekstPKWiU;
  bool FiltrStawki = false;
  int Stawka = -1;
  int ArtId = -1;
  // One row per article (the first goods item of each; its ArtId stands for
  // TowId in the order and in SzukanyTowId).
  bool WynikArtykulow = false;
  // 0 all, 1 only hidden on tills, 2 only visible.
  std::uint8_t UkrycNaKasie = 0;
  TTRVDodWartosciWynikuListyTowarow DodWartosci;
  int SzukanyTowId = -1;
  // Written by the buffer: the row of SzukanyTowId in the result.
  int WierszPozycji = -1;
  std::uint8_t KodSortowania = 0;
  bool Rosnaco = true;
  // The load texts, with OknoPostepu handed back.
  std::function<void(void* okno, const AnsiString& tekst)> PostepWczytywania;
  void* OknoPostepu = nullptr;
};

class TTRVBuforTowarow : public TComponent, public TMRowProvider {
public:
  // baza is not owned; nothing is read before WczytajZmiany.
  TTRVBuforTowarow(TComponent* owner, TTRVBazaDanych* baza);
  ~TTRVBuforTowarow() override;

  // Reads every goods row on the first call, later the rows committed since
  // the previous read began (by the database's change counter NrZmiany,
  // whatever their stamp or the clock), reporting through raport with okno (raport
  // may be empty). Rows read before an error or a stop stay; the next read
  // starts again from the previous complete one.
  void WczytajZmiany(const TTRVRaportPostepuBufora& raport, TObject* okno);

  // Locks the buffer for this thread and positions its fields on the goods
  // item; false when the buffer holds no such item (every field reads NULL).
  // Every call, also a false one, is paired with Odblokuj.
  bool ZablokujNaTowarze(int towId);
  // As ZablokujNaTowarze, but an item the buffer lacks is read from the
  // database first; false when the database has none either. Paired with
  // Odblokuj like it; when the read raises, no lock is left held.
  bool ZablokujNaTowarzeZBazy(int towId);
  // Releases one lock of this thread; nothing when it holds none.
  void Odblokuj();

  // The columns of the goods row the buffer is positioned on; read them only
  // under the lock. FieldByName raises EMDataError for a column the buffer
  // lacks, FindField answers null.
  TMField* FieldByName(std::string_view nazwa) const { return dane_.FieldByName(nazwa); }
  TMField* FindField(std::string_view nazwa) const { return dane_.FindField(nazwa); }

  int GetIloscTowarow() const;
  // Reads the item's row again unless the buffer holds it with this change
  // time already (a zero time always reads it); an item the database no
  // longer has leaves the buffer. Rows read inside a transaction are read
  // again as soon as it rolls back.
  void WczytajTowar(int towId, TDateTime zmiana);
  // The goods counts of n assortments (ids ascending), zeroed first: active
  // goods of types 0 and 3 are main goods, of type 1 packaging, of type 2
  // services. Additional and weighed codes stay 0 until the buffer holds the
  // items' extra codes and the weighed-code formats.
  void WypelnijIlosciKodow(const int* asIdy, int* glownych, int* dodatkowych, int* opakowan, int* uslug,
                           int* wazonych, int n);
  // Clears the index and fills it from every buffered item's TowId to its
  // KatId (-1 for an item without a category).
  void SpiszSlownikTowId2KatId(TVelIntegerIndex* slownik);
  // The rows of a goods list: the buffered goods that meet every condition
  // of warunki (a TTRVWarunkiListyTowarow; none: no rows), in the order of
  // its sort code. Fields the query declares are filled by name; the
  // requested text columns it lacks are added. Column codes: 0 Skrot, 1
  // Indeks1, 2 Indeks2, 3 CKU, 4 Marza, 5 MarzaEf, 6 HurtRabat, 7
  // HurtRabatEf, 8 NocNarzut, 9 NocNarzutEf (4..10 also bring CenaEw), 10
  // CenaEw, 11..14 the sale prices (always filled), 15 Zmiana, 16 Ilosc,
  // 17 IloscZBlokada, 18 JM, 21 Kategoria, 22 Asortyment, 23..26 Opis1..4,
  // 27 NazwaProducenta, 28 ArtNazwa, 29 MinRabatZReki and MaxRabatZReki,
  // 30 NrDrukarki, 31 UkrycNaKasie, 32..36 WartParam1..5; 19 and 20 fill
  // nothing. Always filled: the ids, Nazwa, Kod, KtoryKod (-1: the main
  // code), the type, kind, lot profile, rate, activity, the modifiers'
  // forms, PoziomCen, Precyzja, StareCeny and ArtId.
  void FillRows(TKMQuery* query, void* warunki) override;

  // The warehouses whose stock the rows sum (none chosen: all); their count.
  // sumowane true: the warehouses summed (the chosen ones within the
  // limit); false: the chosen ones as they were given.
  int SpiszStanyDlaMagazynow(TVelSetOfIntegers* magazyny, bool sumowane = true);
  // Applied from the next load of rows; null or empty: all warehouses. With
  // ograniczenie only the chosen ones in it are summed.
  void ZmienStanyDlaMagazynow(const TVelSetOfIntegers* magazyny, const TVelSetOfIntegers* ograniczenie = nullptr);
  // The parameter shown in parameter column i (0..4); -1 for none.
  int WartosciKtoregoParametru(int i);
  void ZmienWartosciKtoregoParametru(int i, int parId);

  bool GetCzyWczytany() const { return wczytany_; }
  // The comparison value of one character in the collation PL's letter
  // order: characters of equal value compare equal (letter case aside).
  static long long WartoscZnakuDoPorownania(char32_t znak);

private:
  TTRVBazaDanych* baza_;
  // Position 0 is an empty row: the buffer stands there when positioned on
  // an item it does not hold.
  TMDataSet dane_;
  TTRVBufTowIdxTowId indeks_;
  std::recursive_mutex blokada_;
  std::atomic<std::thread::id> wlasciciel_{};
  int glebokosc_ = 0;
  bool wczytany_ = false;
  // The change horizon taken before the last complete read outside a
  // transaction, and the goods read since inside one (rows that may still
  // be rolled back to what the horizon no longer covers), read again next.
  long long horyzont_ = 0;
  std::vector<int> niepewne_;
  // Reads the goods of niepewne_ again once a transaction they were read in
  // has rolled back.
  TTRVPoTransakcji poWycofaniu_;
  void CzytajPoWycofaniu();
  // The row at rekord of item towId leaves the buffer: its values NULL, as
  // the empty row, and its id out of the index.
  void Usun(int towId, int rekord);
  TVelSetOfIntegers magazyny_{20};
  TVelSetOfIntegers magazynyWybrane_{20};
  int parametryKolumn_[5] = {-1, -1, -1, -1, -1};
};

// The buffer's lock of one goods item for a scope, released also when a read raises.
class TTRVBlokadaTowaru {
public:
  // zBazy: an item the buffer lacks is read from the database first.
  TTRVBlokadaTowaru(TTRVBuforTowarow* bufor, int towId, bool zBazy = false)
      : bufor_(bufor), jest_(zBazy ? bufor->ZablokujNaTowarzeZBazy(towId) : bufor->ZablokujNaTowarze(towId)) {}
  ~TTRVBlokadaTowaru() { bufor_->Odblokuj(); }
  TTRVBlokadaTowaru(const TTRVBlokadaTowaru&) = delete;
  TTRVBlokadaTowaru& operator=(const TTRVBlokadaTowaru&) = delete;
  // The buffer holds the item.
  bool Jest() const { return jest_; }

private:
  TTRVBuforTowarow* bufor_;
  bool jest_;
};
