#pragma once
// TDmTRVListaElementow: the list behind a query that a derived list builds.
// It keeps the current row, hands out the element of the current row (owned
// by the row), finds rows by key, opens its window in one of six modes and
// exchanges sets of ids through the clipboard and ";"-joined texts.
#include "framework/Dtrvwdbs.h"

#include <cstdint>
#include <functional>

class TKMQuery;
class TMCustomDataSet;
class TMField;
class TDmTRVWDWykazy;
class TDmTRVElement;
class TFmTRVWykazElementow;
class TVelSetOfIntegers;
class TVelSetOfCoords;

class TDmTRVListaElementow : public TDmTRVWDBase {
public:
  // Create with CreateDataModule/MakeDataModule: the list opens empty once
  // construction has finished. A derived list declares its query's fields
  // (the key field at least) and its row limit in its constructor.
  TDmTRVListaElementow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);
  ~TDmTRVListaElementow() override;

  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- virtual operations
  // Loads the current row's element (nothing for a row without a key).
  virtual void WczytajElement(TDmTRVElement* element);
  // Asked when OK is pressed in the list window; false keeps it open.
  virtual bool ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone);
  // May the list be sorted by this column; a list may rewrite the name into
  // the column's exact form.
  virtual bool CzyPoleSortowania(AnsiString& pole) = 0;
  // The list's window in a mode (owner null, this list); null: no window.
  // Modes: 0 browse, 1 pick one, 2 pick one or everything, 3 pick several
  // by the grid's selection, 4 as 3 with everything, 5 mark several.
  virtual TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) = 0;
  // Binds the query to the database.
  virtual void PowiazZBaza();
  // Sets the query's SQL and parameters.
  virtual void PrzygotujSQL() = 0;
  // The list's kind name (the clipboard's second line).
  virtual void GetNazweListy(AnsiString& nazwa) = 0;
  virtual void GetNazwePolaId(AnsiString& nazwa) = 0;
  // Description of the current row.
  virtual void GetOpis(AnsiString& opis) = 0;
  // Copies an element's values into the current (appended) row.
  virtual void KopiujZElementu(TDmTRVElement* element) = 0;
  // Before the query opens: pelne false for the empty open, true for a refresh.
  virtual void PrzedOtwarciem(bool pelne) { (void)pelne; }
  // After opening; true makes Odswiez run the whole open again.
  virtual bool CzyPowtorzyc(bool pelne) {
    (void)pelne;
    return false;
  }
  virtual void PoOdswiezeniu(bool pelne);
  // The window re-runs the query only when this is true.
  virtual bool CzyOdswiezac() { return true; }
  virtual void UstawSortowanie(AnsiString pole);
  virtual void UstawRosnaco(bool rosnaco) { Rosnaco = rosnaco; }
  // A new empty element of the list's class; with wzor, a new element that
  // copies wzor's values. The caller frees it (FreeDataModule).
  virtual TDmTRVElement* UtworzElement(TDmTRVElement* wzor) = 0;
  virtual void UsunElement(int id) = 0;
  virtual void PrzywrocElement(int id) = 0;
  // The current row's key pair; false without a current row.
  virtual bool GetKlucz(int& k1, int& k2);

  // ---- rows
  // 0-based; -1 for an inactive or empty list.
  int GetIndeks();
  // Raises 2003 (extra text n) for a row that is not there; on an empty or
  // inactive list n < 0 does nothing.
  void UstawIndeks(int n);
  int GetIlosc();
  // The current row's key value; -1 when it is null or there is no row.
  int GetId();
  bool CzyIdPuste();
  void UstawId(int id);
  void UstawIdPuste();
  void GetOpisPelny(AnsiString& opis);
  // The element of the current row, created and loaded on first use; the
  // row owns it. A failure raises 2004 with the cause inside.
  TDmTRVElement* ElementBiezacy();
  bool CzyBiezacyKlucz(int k1, int k2);
  // Goes to the row with key (k1, id); false when there is none (the list is
  // then on its last row).
  bool Znajdz(int id, int k1);
  // Every non-null key value of the rows; the count.
  int GetIdy(TVelSetOfIntegers* idy);

  // ---- the query
  void OtworzPusta();
  void Odswiez();
  void UstalPoleId();

  // ---- rows of the query only (the database is not touched)
  void DodajWiersz(int id);
  // The same from an element already loaded with id (not read again).
  void DodajWiersz(int id, TDmTRVElement* wczytany);
  int DodajPustyWiersz();
  void UsunWiersz();

  // ---- selection through the list's window
  void Przegladaj();
  bool Wybierz(int* indeks, int* id);
  bool WybierzZWyszukaniem(bool& wszystko, AnsiString napis, int* indeks, int* id);
  bool WybierzWiele(TVelSetOfIntegers* idy, bool pustyDozwolony);
  bool WybierzWieleKluczy(TVelSetOfCoords* klucze, bool pustyDozwolony);
  // The marks start from the given keys; a mark the window's filter, a
  // refresh or the list's scope hides stays, since nobody could take it off.
  // WybierzWieleZachowujacUkryte is the same pick under its older name.
  bool WybierzWieleZachowujacUkryte(TVelSetOfIntegers* idy, bool pustyDozwolony);

  // ---- id sets through the clipboard
  void KopiujDoSchowka(TVelSetOfIntegers* idy);
  bool CzyMoznaWkleic();
  // False with the reason in komunikat for a clipboard that holds no list of
  // this kind.
  bool WklejZeSchowka(TVelSetOfIntegers* idy, AnsiString& komunikat);

  // Discards the element attached to a row.
  void QueryDeleteData(TMCustomDataSet* Sender, void* data);

  TKMQuery* Query = nullptr;
  TDmTRVWDWykazy* Wykazy = nullptr;
  int PozycjaKlucz1 = -1;
  int PozycjaKlucz2 = -1;
  int OstatniDodanyId = -1;
  bool WTrakcieOdswiezania = false;
  std::function<void(TDmTRVListaElementow* lista, TKMQuery* query)> OnPrzygotujSQL;
  std::function<void(TDmTRVListaElementow* lista, bool pelne)> OnPoOdswiezeniu;
  std::function<void(TDmTRVListaElementow* lista, AnsiString& opis)> OnOpis;
  std::function<void(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze)> OnWydrukWgSzablonu;
  TMField* PoleId = nullptr;
  int MaxWierszy = 0;
  AnsiString Sortowanie;
  bool Rosnaco = true;
  AnsiString Tytul;

private:
  // The window of a selection: created, initialised, prepared by przed,
  // shown, its settings saved, read by po, and freed.
  void Wykaz(std::uint8_t tryb, const std::function<void(TFmTRVWykazElementow*)>& przed,
             const std::function<void(TFmTRVWykazElementow*, int wynik)>& po);
};

// Equal keys: a2 >= 0, a2 == b2, and both a1 and b1 below 0 or a1 == b1.
bool KluczeRowne(int a1, int a2, int b1, int b2);
// Clears idy and adds every field of tekst (split at ";") that reads as an
// integer of 0 or more; true when idy holds an id afterwards.
bool ParsujListeIdow(TVelSetOfIntegers* idy, AnsiString tekst);
// The ids of 0 or more joined by ";".
AnsiString FormatujListeIdow(TVelSetOfIntegers* idy);
