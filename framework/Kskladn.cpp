/*
 * Keeps two buffers of one record type, Stany for the states on offer and Skladniki for the items,
 * and reads or changes items by id, key or row. Calls by id go through Znajdz, a linear scan, and
 * changes are written straight into the record found. Item states are stored as given, without a
 * look into Stany.
 */
#include "framework/Kskladn.h"

#include <string>

// ---------------------------------------------------------------- buffer

int TLkSkladnikBuf::Porownaj(int, const DataRecBase*, const DataRecBase*) { return 0; }

// Both records must be TLkSkladnikRec, the type NowyRekord makes. A field added to the record has
// to be copied here too.
void TLkSkladnikBuf::KopiujRekord(DataRecBase* dst, const DataRecBase* src) {
  auto* d = static_cast<TLkSkladnikRec*>(dst);
  auto* s = static_cast<const TLkSkladnikRec*>(src);
  d->Id = s->Id;
  d->Klucz = s->Klucz;
  d->Nazwa = s->Nazwa;
  d->Stan = s->Stan;
  d->StanDomyslny = s->StanDomyslny;
}

DataRecBase* TLkSkladnikBuf::NowyRekord() { return new TLkSkladnikRec; }

TLkSkladnikRec* TLkSkladnikBuf::Skladnik(int indeks) {
  DataRecBase* r = nullptr;
  return GetRekord(indeks, r) ? static_cast<TLkSkladnikRec*>(r) : nullptr;
}

// ---------------------------------------------------------------- list

TLkSkladniki::TLkSkladniki() { Wyczysc(); }

void TLkSkladniki::Wyczysc() {
  Stany.Wyczysc();
  Skladniki.Wyczysc();
  StanDomyslny = 0;
  PrefiksKlucza.clear();
  Tytul.clear();
}

void TLkSkladniki::DodajStan(int stan, const AnsiString& nazwa, const AnsiString& nazwaKrotka) {
  TLkSkladnikRec r;
  // The count before adding is the new state's position: 0 for the first, 2 for the third.
  r.Id = Stany.GetIlosc();
  r.Stan = stan;
  r.Nazwa = nazwa;
  r.Klucz = nazwaKrotka.empty() ? nazwa : nazwaKrotka;
  Stany.Dodaj(&r);
}

int TLkSkladniki::GetIloscStanow() const { return Stany.GetIlosc(); }

void TLkSkladniki::DodajSkladnik(int id, int stan, int stanDomyslny, const AnsiString& klucz,
                                 const AnsiString& nazwa) {
  TLkSkladnikRec r;
  r.Id = id;
  r.Stan = stan;
  r.StanDomyslny = stanDomyslny;
  r.Klucz = klucz;
  r.Nazwa = nazwa;
  Skladniki.Dodaj(&r);
}

int TLkSkladniki::GetIloscSkladnikow() const { return Skladniki.GetIlosc(); }

TLkSkladnikRec* TLkSkladniki::Znajdz(int id) {
  for (int i = 0; i < Skladniki.GetIlosc(); ++i)
    if (TLkSkladnikRec* r = Skladniki.Skladnik(i); r->Id == id) return r;
  return nullptr;
}

int TLkSkladniki::GetStan(int id) {
  TLkSkladnikRec* r = Znajdz(id);
  // An unknown id reads as the list's default state, so callers cannot tell it from an item left
  // in that state.
  return r ? r->Stan : StanDomyslny;
}

void TLkSkladniki::UstawStan(int id, int stan) {
  if (TLkSkladnikRec* r = Znajdz(id)) r->Stan = stan;
}

int TLkSkladniki::GetStanDomyslnySkladnika(int id) {
  TLkSkladnikRec* r = Znajdz(id);
  // Here an unknown id gives 0, whatever the list's StanDomyslny is.
  return r ? r->StanDomyslny : 0;
}

AnsiString TLkSkladniki::GetKlucz(int id) {
  TLkSkladnikRec* r = Znajdz(id);
  return r ? r->Klucz : AnsiString();
}

AnsiString TLkSkladniki::GetNazwe(int id) {
  TLkSkladnikRec* r = Znajdz(id);
  return r ? r->Nazwa : AnsiString();
}

void TLkSkladniki::UstawStanWgKlucza(const AnsiString& klucz, int stan) {
  for (int i = 0; i < Skladniki.GetIlosc(); ++i) {
    if (TLkSkladnikRec* r = Skladniki.Skladnik(i); r->Klucz == klucz) {
      r->Stan = stan;
      // Later items with the same key keep their state; a key that no item has changes nothing.
      return;
    }
  }
}

void TLkSkladniki::PrzywrocDomyslne() {
  for (int i = 0; i < Skladniki.GetIlosc(); ++i) {
    TLkSkladnikRec* r = Skladniki.Skladnik(i);
    r->Stan = r->StanDomyslny;
  }
}

// Compares with the list's default state, not each item's own. With a list default of 0 and items
// in states 0, 1 and 2 the text is "wybranych: 2 z 3".
AnsiString TLkSkladniki::GetPodsumowanie() {
  int wybrane = 0;
  for (int i = 0; i < Skladniki.GetIlosc(); ++i)
    if (Skladniki.Skladnik(i)->Stan != StanDomyslny) ++wybrane;
  return "wybranych: " + std::to_string(wybrane) + " z " + std::to_string(Skladniki.GetIlosc());
}

int TLkSkladniki::GetIdWgIndeksu(int wiersz) {
  TLkSkladnikRec* r = Skladniki.Skladnik(wiersz);
  // A row without an item gives -1, so -1 should not serve as an item's id.
  return r ? r->Id : -1;
}

void TLkSkladniki::GetWiersz(int wiersz, bool& istnieje, bool& zaznaczony, AnsiString& tekst) {
  TLkSkladnikRec* r = Skladniki.Skladnik(wiersz);
  istnieje = r != nullptr;
  // Any state but 0 shows as checked. The state is looked up by id, so rows sharing an id all show
  // the first one's state.
  zaznaczony = r && GetStan(r->Id) != 0;
  tekst = r ? r->Nazwa : AnsiString();
}

void TLkSkladniki::UstawWiersz(bool zaznaczony, int wiersz) {
  // Only 0 and 1 are written: an item in state 2 shows as checked, and checking it again turns the
  // 2 into 1.
  if (TLkSkladnikRec* r = Skladniki.Skladnik(wiersz)) UstawStan(r->Id, zaznaczony ? 1 : 0);
}

// A field added to the list belongs both here and in Wyczysc, which the constructor also relies
// on.
void TLkSkladniki::Kopiuj(const TLkSkladniki& inna) {
  Tytul = inna.Tytul;
  PrefiksKlucza = inna.PrefiksKlucza;
  StanDomyslny = inna.StanDomyslny;
  Stany.Kopiuj(inna.Stany);
  Skladniki.Kopiuj(inna.Skladniki);
}
