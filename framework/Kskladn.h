#pragma once
// TLkSkladniki: the multi-choice list behind filters such as the payment
// forms an export takes: items with an id, a settings key, a name, a state
// and a default state, the states an item may take, the list's default state
// (the state of an unknown id and the one that counts as not chosen) and the
// prefix of the settings keys under which the owner keeps the items' states.
#include "framework/Dbbufbas.h"
#include "vcl/core/SysUtils.h"

// One item or one state of the list.
class TLkSkladnikRec : public DataRecBase {
public:
  int Id = 0;
  AnsiString Klucz;
  AnsiString Nazwa;
  int Stan = 0;
  int StanDomyslny = 0;
};

// Items or states: all five fields copied, no order, no merging.
class TLkSkladnikBuf : public DataBufBase {
public:
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) override;
  void KopiujRekord(DataRecBase* dst, const DataRecBase* src) override;
  DataRecBase* NowyRekord() override;
  // The record at the index, or null.
  TLkSkladnikRec* Skladnik(int indeks);
};

class TLkSkladniki {
public:
  TLkSkladniki();

  // Empties states and items; default state 0, no key prefix, no title.
  void Wyczysc();
  AnsiString GetTytul() const { return Tytul; }
  void SetTytul(const AnsiString& tytul) { Tytul = tytul; }
  AnsiString GetPrefiksKlucza() const { return PrefiksKlucza; }
  void SetPrefiksKlucza(const AnsiString& prefiks) { PrefiksKlucza = prefiks; }
  void UstawStanDomyslny(int stan) { StanDomyslny = stan; }

  // A state: its value, name and short name (the name when empty).
  void DodajStan(int stan, const AnsiString& nazwa, const AnsiString& nazwaKrotka);
  int GetIloscStanow() const;
  void DodajSkladnik(int id, int stan, int stanDomyslny, const AnsiString& klucz, const AnsiString& nazwa);
  int GetIloscSkladnikow() const;

  // By id (the first item with it).
  int GetStan(int id);
  void UstawStan(int id, int stan);
  int GetStanDomyslnySkladnika(int id);
  AnsiString GetKlucz(int id);
  AnsiString GetNazwe(int id);
  // The first item whose key is exactly klucz (letter case counts).
  void UstawStanWgKlucza(const AnsiString& klucz, int stan);
  // Every item back to its own default state.
  void PrzywrocDomyslne();
  // "wybranych: N z M": items not in the list's default state, of all items.
  AnsiString GetPodsumowanie();

  // By row (position among the items).
  int GetIdWgIndeksu(int wiersz);
  void GetWiersz(int wiersz, bool& istnieje, bool& zaznaczony, AnsiString& tekst);
  // Checked sets state 1, unchecked 0.
  void UstawWiersz(bool zaznaczony, int wiersz);

  void Kopiuj(const TLkSkladniki& inna);

  // The states (Id = position, Stan = value, Nazwa, Klucz = short name).
  TLkSkladnikBuf Stany;
  // The items.
  TLkSkladnikBuf Skladniki;
  int StanDomyslny = 0;
  AnsiString PrefiksKlucza;
  AnsiString Tytul;

private:
  TLkSkladnikRec* Znajdz(int id);
};
