#pragma once
// TDmTRVElement: one database record held in a query of its own. It starts as
// an empty new record, loads by id or as the head office's copy of a shop's
// record, and saves by insert or update inside a transaction.
#include "framework/Dtrvwdbs.h"
#include "trvdb/Trvbaza.h"

#include <functional>
#include <memory>
#include <vector>

class TKMQuery;
class TTRVBazaDanych;
class TDmTRVWDWykazy;
class TFmTRVFormularzElementu;

class TDmTRVElement : public TDmTRVWDBase {
public:
  // Create with CreateDataModule/MakeDataModule: the element becomes an empty
  // new record once construction has finished. A derived element declares its
  // query's fields in its constructor.
  TDmTRVElement(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVElement() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The key field's value, -1 when it is NULL.
  virtual int GetId();
  // Creates this element's edit form on this element.
  virtual TFmTRVFormularzElementu* UtworzFormularz() = 0;
  // The name of the key field.
  virtual void GetNazwePolaId(AnsiString& nazwa) = 0;
  // The query has cached updates pending.
  virtual bool CzyZmieniony();
  // Opens the edit form modally (UtworzFormularz; settings read, data shown,
  // settings written back after it closed); true when its result was mrOk.
  // An element without a form raises ETRVWDError 2029.
  virtual bool Edytuj();

  void Nowy();
  void Wczytaj(int id);
  void WczytajKopie(int sklepId, int sklepElementId, bool jakoNowy);
  int Zapisz();
  bool CzyNowy();
  bool CzyDoZapisu();
  bool CzyKopiaZeSklepu() const { return SklepId >= 0; }
  // The stored version of the record becomes the one read: after writes of
  // this program's own (a save inside a caller's transaction, the caller's
  // further writes) have committed.
  void PrzyjmijZapisanaWersje();

  TKMQuery* Query = nullptr;
  TDmTRVWDWykazy* Wykazy = nullptr;
  int SklepId = -1;
  int SklepElementId = -1;

protected:
  // Sets the query's SQL to select the record with this id.
  virtual void PrzygotujOdczyt(int id) = 0;
  // Releases detail data kept beside the query.
  virtual void Wyczysc() {}
  // After the query opened: a new record's defaults (nowy, id -1) or the
  // details of record id.
  virtual void Inicjuj(bool nowy, int id) = 0;
  // Inserts the new record from the field values; the new id.
  virtual int Dodaj() = 0;
  // Updates record id from the field values.
  virtual void Popraw(int id) = 0;
  // Once the outermost transaction of a save has committed: what it wrote
  // becomes the state read, so a second save without reloading compares
  // with it. The default takes the query's cached changes as loaded.
  virtual void PoZapisaniu();
  // Once the outermost transaction of a save has rolled back: what the save
  // changed in memory goes back, so a retry writes the change again. A new
  // element is new again and the registered state (ZachowujStan) is back
  // before this is called.
  virtual void PoWycofaniu() {}
  // The table whose row of this element's id carries the version (column
  // Wersja, raised by every write of the row and of its child sets); empty
  // when the element's record has none.
  virtual AnsiString TabelaWersji() { return AnsiString(); }
  // Data kept beside the query (child rows, settings read with the record)
  // differs from what was read. The default says so, so an element whose
  // side data the base cannot see is always written; an element with none,
  // or that compares its own, answers for it.
  virtual bool ZmianyPozaRekordem() { return true; }
  // Inside the save's transaction, before any write of record id: refuses
  // (KonfliktZapisu) when another program changed it since it was read.
  virtual void SprawdzAktualnosc(int id);
  // State kept beside the query that a save marks as stored (an amount as
  // stored, rows as stored, numbers handed out): zachowaj copies it and
  // answers what puts the copy back. Every save copies all such state
  // before it writes; a save that fails puts its own copy back, and the
  // rollback of the outermost transaction puts back the copy of the
  // transaction's first save, so a retry writes again what did not stay.
  // Registered once, in the constructor.
  using TTRVKopiaStanu = std::function<std::function<void()>()>;
  void ZachowujStan(TTRVKopiaStanu zachowaj) { stany_.push_back(std::move(zachowaj)); }
  // The same for a value copied whole.
  template <class T>
  void ZachowujWartosc(T& wartosc) {
    ZachowujStan([&wartosc] { return std::function<void()>([&wartosc, kopia = wartosc] { wartosc = kopia; }); });
  }
  // Sets the SQL that selects the shop copy (SklepId, SklepElementId); the
  // default raises 2032: only replicated tables have copies.
  virtual void PrzygotujOdczytKopii();
  // After a shop copy was read.
  virtual void PoOdczycieKopii(bool jakoNowy) { (void)jakoNowy; }

private:
  // Empties the query's detail data, closes and binds it for a new open.
  void Przygotuj(bool pusty);
  AnsiString NazwaPolaId();
  // The stored version of record id, -1 without a table or a row.
  long long CzytajWersje(int id);
  // A save of the loaded record has something to write: a value of the
  // record differs from the one read, or ZmianyPozaRekordem says so.
  bool CzyCosZmieniono();

  // Copies of every registered state, and what puts them back (in reverse).
  std::vector<std::function<void()>> KopiaStanu();
  static void Przywroc(const std::vector<std::function<void()>>& kopia);

  TTRVPoTransakcji poZapisie_;
  // The version of the record as this thread's transaction reads it, -1
  // when none: a save inside a transaction takes the version it wrote, a
  // rollback puts back the one before.
  long long wersja_ = -1;
  std::vector<TTRVKopiaStanu> stany_;
  // What the outermost transaction of a pending save found: the state and
  // whether the element was new.
  std::vector<std::function<void()>> stanPrzedTransakcja_;
  bool nowyPrzedTransakcja_ = false;
};

// A forward-only query of sql on the database, opened.
std::unique_ptr<TKMQuery> OtworzZapytanie(TTRVBazaDanych* baza, const AnsiString& sql);
// The same as a query that may also move back.
std::unique_ptr<TKMQuery> OtworzZapytaniePrzewijane(TTRVBazaDanych* baza, const AnsiString& sql);
