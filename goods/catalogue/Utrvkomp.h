#pragma once
// Goods sets: named hint texts for the salesperson, kept in Zasob (Tabela
// 1001, Id the row number from 1, Typ the set's name, Sciezka whole lines of
// the text joined by CR LF, at most 255 characters a row). A goods item names
// its set in the Towar column Opis1..Opis4 that setting 49 chooses; outside
// 1..4 sets are not tied to goods. Names are normalised (trimmed, cut to 40
// characters, trimmed again) and compared without regard to letter case.
#include "vcl/core/SysUtils.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TMField;
class TStringList;
class TVelSetOfIntegers;

AnsiString NormalizujNazweKompletu(const AnsiString& nazwa);
// Right 11 of the logged-in user: adding, cloning, editing and deleting sets.
bool CzyMoznaZmieniacKomplety(TDmTRVWDWykazy* wykazy);
// A set of that (normalised) name is stored.
bool CzyKompletIstnieje(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa);
// ETRVWDError 2916 when the name is taken.
void SprawdzWolnaNazweKompletu(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa);
// Empties ids, then fills it with the goods whose set column holds the name;
// their number (0 when setting 49 ties no column).
int ZnajdzTowaryKompletu(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* ids, const AnsiString& nazwa);
// Writes the name into the set column of the goods in ids and stamps them
// changed, inside a transaction opened only when none is open. Nothing for
// an empty ids or when setting 49 ties no column.
void PrzypiszKompletTowarom(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* ids, const AnsiString& nazwa);
// Deletes the set's rows in one transaction; ileTowarow not null: the goods
// naming the set get an empty set column and their number goes there.
void UsunKomplet(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa, int* ileTowarow);

// One set being edited.
class TTRVKomplet {
public:
  explicit TTRVKomplet(TDmTRVWDWykazy* wykazy);
  ~TTRVKomplet();
  TTRVKomplet(const TTRVKomplet&) = delete;
  TTRVKomplet& operator=(const TTRVKomplet&) = delete;

  // Both names and the text emptied: a new set.
  void Wyczysc();
  void UstawNazwe(const AnsiString& nazwa);
  bool CzyNowy() const { return NazwaOryginalna.empty(); }
  // A stored set whose name differs (letter case aside) from the normalised nazwa.
  bool CzyInnaNazwa(const AnsiString& nazwa) const;
  bool CzyZmienionaNazwa() const { return CzyInnaNazwa(Nazwa); }
  // Reads the set of that name; a missing set raises ETRVWDError 2001 unless
  // bezWyjatku (false then). bezWyjatku with a blank name: false, nothing read.
  bool Wczytaj(const AnsiString& nazwa, bool bezWyjatku);
  // Saves in one transaction: 2915 for an empty name, 2916 for a taken name
  // of a new or renamed set. ileTowarow not null: the goods of a renamed set
  // are re-pointed to the new name and their number goes there.
  void Zapisz(int* ileTowarow);

  TDmTRVWDWykazy* Wykazy;
  // The name the set was read under; empty for a set not stored yet.
  AnsiString NazwaOryginalna;
  AnsiString Nazwa;
  TStringList* const Tekst;
};

// The list of all sets: one row per set (its row 1).
class TTRVKomplety {
public:
  explicit TTRVKomplety(TDmTRVWDWykazy* wykazy);
  ~TTRVKomplety();
  TTRVKomplety(const TTRVKomplety&) = delete;
  TTRVKomplety& operator=(const TTRVKomplety&) = delete;

  // Reads every set again, ordered by name.
  void Odswiez();
  // The current row; -1 when the query is closed or empty.
  int GetPozycja() const;
  // The current set's name, trimmed; empty without a current row.
  AnsiString GetNazwa() const;
  // The shown text of Poczatek: a blank text as it is, else its first line
  // followed by "...".
  void PoczatekGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  TDmTRVWDWykazy* Wykazy;
  TKMQuery* Query;
  TMField* QueryNazwa = nullptr;
  TMField* QueryPoczatek = nullptr;
};
