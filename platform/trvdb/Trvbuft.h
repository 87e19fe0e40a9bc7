#pragma once
// TTRVBuforTowarow: the goods of the database held in memory. It reads every
// goods row once and then only the rows changed since its last read; a
// reader locks it on one goods item and reads that item's columns through
// the buffer's fields until it unlocks.
#include "qx7data/Mdataset.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

class TTRVBazaDanych;

// An index from a goods id (TowId) to a position.
class TTRVBufTowIdxTowId : public TObject {
public:
  explicit TTRVBufTowIdxTowId(int pojemnosc = 1000) : idx_(pojemnosc) {}
  void Wyczysc() { idx_.Clear(); }
  // False when the id is there already (its position stays).
  bool Dodaj(int towId, int pozycja) { return idx_.Add(towId, pozycja); }
  bool Znajdz(int towId, int& pozycja) const { return idx_.Contains(towId, pozycja); }
  int GetIlosc() const { return idx_.GetCount(); }

private:
  TVelIntegerIndex idx_;
};

// The progress of a read: (progress window or null, percent 0..100, text).
// An exception it raises (a stop) ends the read.
using TTRVRaportPostepuBufora = std::function<void(TObject* okno, int procent, const AnsiString& tekst)>;

class TTRVBuforTowarow : public TComponent {
public:
  // baza is not owned; nothing is read before WczytajZmiany.
  TTRVBuforTowarow(TComponent* owner, TTRVBazaDanych* baza);
  ~TTRVBuforTowarow() override;

  // Reads every goods row on the first call, later the rows changed since the
  // previous read (column Zmiana), reporting through raport with okno (raport
  // may be empty). Rows read before an error or a stop stay; the next read
  // starts again from the previous complete one.
  void WczytajZmiany(const TTRVRaportPostepuBufora& raport, TObject* okno);

  // Locks the buffer for this thread and positions its fields on the goods
  // item; false when the buffer holds no such item (every field reads NULL).
  // Every call, also a false one, is paired with Odblokuj.
  bool ZablokujNaTowarze(int towId);
  // Releases one lock of this thread; nothing when it holds none.
  void Odblokuj();

  // The columns of the goods row the buffer is positioned on; read them only
  // under the lock. FieldByName raises EMDataError for a column the buffer
  // lacks, FindField answers null.
  TMField* FieldByName(std::string_view nazwa) const { return dane_.FieldByName(nazwa); }
  TMField* FindField(std::string_view nazwa) const { return dane_.FindField(nazwa); }

  int GetIloscTowarow() const;
  // Reads the item's row again unless the buffer holds it with this change
  // time already (a zero time always reads it).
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
  // The latest change time read; 0 before the first read.
  TDateTime GetOstatniaZmiana() const { return ostatniaZmiana_; }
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
  TDateTime ostatniaZmiana_ = 0;
};
