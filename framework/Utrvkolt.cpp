/*
 * Builds and edits a column layout in which values sit in columns and columns sit in a list.
 * Values are looked up by field name in a source list and copied into a column, or set as its sum,
 * so source and layout can be changed apart while the Pole pointer is shared. Each column keeps a
 * plain pointer back to its list, through which a width change reaches its neighbours.
 * UzgodnijZDanymi later prunes a layout to what is still offered, and Kopiuj rebuilds one through
 * the same adding methods.
 */
#include "framework/Utrvkolt.h"

#include "qx7data/Mfield.h"

#include <algorithm>

// ---------------------------------------------------------------- value

TTRVDaneKolumnyTabeli::TTRVDaneKolumnyTabeli(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ,
                                             uint8_t wyrownanie, void* pole)
    : Typ(typ), Wyrownanie(wyrownanie), Pole(pole) {
  // The name goes first because SetTytul falls back on nazwa_ when the caption is blank.
  SetNazwa(nazwa);
  SetTytul(tytul);
}

void TTRVDaneKolumnyTabeli::SetNazwa(const AnsiString& v) { nazwa_ = TMField::ValidateName(v); }

void TTRVDaneKolumnyTabeli::SetTytul(const AnsiString& v) {
  tytul_ = Trim(v);
  // The fallback is taken once: a later SetNazwa leaves the caption as it is.
  if (tytul_.empty()) tytul_ = Trim(nazwa_);
}

bool TTRVDaneKolumnyTabeli::MaNazwe(const AnsiString& nazwa) const { return TMField::IsTheSameName(nazwa_, nazwa); }

// ---------------------------------------------------------------- list of values

TTRVListaDanychKolumnyTabeli::~TTRVListaDanychKolumnyTabeli() = default;

int TTRVListaDanychKolumnyTabeli::Dodaj(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ,
                                        uint8_t wyrownanie, void* pole) {
  dane_.push_back(std::make_unique<TTRVDaneKolumnyTabeli>(nazwa, tytul, typ, wyrownanie, pole));
  return GetIlosc() - 1;
}

TTRVDaneKolumnyTabeli* TTRVListaDanychKolumnyTabeli::GetDane(int indeks) const {
  return indeks >= 0 && indeks < GetIlosc() ? dane_[indeks].get() : nullptr;
}

void TTRVListaDanychKolumnyTabeli::Usun(int indeks) {
  if (indeks >= 0 && indeks < GetIlosc()) dane_.erase(dane_.begin() + indeks);
}

void TTRVListaDanychKolumnyTabeli::Wyczysc() { dane_.clear(); }

int TTRVListaDanychKolumnyTabeli::Znajdz(const AnsiString& nazwa) const {
  for (int i = 0; i < GetIlosc(); ++i)
    if (dane_[i]->MaNazwe(nazwa)) return i;
  return -1;
}

// ---------------------------------------------------------------- column

TTRVKolumnaTabeli::TTRVKolumnaTabeli(TTRVListaKolumnTabeli* lista, const AnsiString& nazwa) : lista_(lista) {
  // No value exists yet, so a blank name stays blank until the first Dodaj.
  UstawNazwe(nazwa);
}

TTRVKolumnaTabeli::~TTRVKolumnaTabeli() = default;

void TTRVKolumnaTabeli::UstawNazwe(const AnsiString& nazwa) {
  nazwa_ = Trim(nazwa);
  if (nazwa_.empty() && GetIlosc() > 0) nazwa_ = GetDane(0)->GetTytul();
}

void TTRVKolumnaTabeli::UstawSzerokosc(int p) {
  szerokosc_ = std::clamp(p, 0, 100);
  if (!lista_) return;
  // t is the width already given away, starting with this column's own. With widths 50, 30, 20 and
  // the first set to 60, the second may have 40 and keeps 30, and the third may have 10 and drops
  // to 10. Space that becomes free is not handed out again.
  int t = szerokosc_;
  for (int i = 0; i < lista_->GetIlosc(); ++i) {
    TTRVKolumnaTabeli* k = lista_->GetKolumne(i);
    if (k == this) continue;
    // The field is written directly, since UstawSzerokosc on the neighbour would start the same
    // redistribution from there.
    k->szerokosc_ = std::clamp(k->szerokosc_, 0, std::max(0, 100 - t));
    t += k->szerokosc_;
  }
}

int TTRVKolumnaTabeli::Dodaj(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ, uint8_t wyrownanie,
                            void* pole) {
  const int i = TTRVListaDanychKolumnyTabeli::Dodaj(nazwa, tytul, typ, wyrownanie, pole);
  // Setting the name to itself keeps a non-empty one and lets an empty one pick up the caption of
  // the value just added.
  UstawNazwe(nazwa_);
  return i;
}

int TTRVKolumnaTabeli::DodajZListy(const AnsiString& nazwa, const TTRVListaDanychKolumnyTabeli* zrodlo) {
  // A name not found gives -1, which GetDane turns into null, so one test covers both a missing
  // list and a missing value.
  const TTRVDaneKolumnyTabeli* d = zrodlo ? zrodlo->GetDane(zrodlo->Znajdz(nazwa)) : nullptr;
  if (!d) return -1;
  return Dodaj(d->GetNazwa(), d->GetTytul(), d->Typ, d->Wyrownanie, d->Pole);
}

void TTRVKolumnaTabeli::UstawSume(const AnsiString& nazwa, const AnsiString& tytul, uint8_t typ, uint8_t wyrownanie,
                                  void* pole) {
  // The new value is built before the old sum is released, so the arguments may refer to the old
  // sum's own strings.
  suma_ = std::make_unique<TTRVDaneKolumnyTabeli>(nazwa, tytul, typ, wyrownanie, pole);
}

void TTRVKolumnaTabeli::UstawSumeZListy(const AnsiString& nazwa, const TTRVListaDanychKolumnyTabeli* zrodlo) {
  const TTRVDaneKolumnyTabeli* d = zrodlo ? zrodlo->GetDane(zrodlo->Znajdz(nazwa)) : nullptr;
  if (d) UstawSume(d->GetNazwa(), d->GetTytul(), d->Typ, d->Wyrownanie, d->Pole);
}

void TTRVKolumnaTabeli::UsunSume() { suma_.reset(); }

// ---------------------------------------------------------------- list of columns

TTRVListaKolumnTabeli::~TTRVListaKolumnTabeli() = default;

TTRVKolumnaTabeli* TTRVListaKolumnTabeli::GetKolumne(int indeks) const {
  return indeks >= 0 && indeks < GetIlosc() ? kolumny_[indeks].get() : nullptr;
}

int TTRVListaKolumnTabeli::DodajKolumne(const AnsiString& nazwa) {
  kolumny_.push_back(std::make_unique<TTRVKolumnaTabeli>(this, nazwa));
  return GetIlosc() - 1;
}

void TTRVListaKolumnTabeli::Usun(int indeks) {
  if (indeks >= 0 && indeks < GetIlosc()) kolumny_.erase(kolumny_.begin() + indeks);
}

void TTRVListaKolumnTabeli::Wyczysc() { kolumny_.clear(); }

bool TTRVListaKolumnTabeli::UzgodnijZDanymi(const TTRVListaDanychKolumnyTabeli* dane) {
  // Both loops run backwards because Usun shifts the later items down; a forward loop would skip
  // one after each removal. A null dane offers nothing, so all columns go and the result is false.
  for (int i = GetIlosc() - 1; i >= 0; --i) {
    TTRVKolumnaTabeli* k = kolumny_[i].get();
    for (int j = k->GetIlosc() - 1; j >= 0; --j)
      if (!dane || dane->Znajdz(k->GetDane(j)->GetNazwa()) < 0) k->Usun(j);
    if (k->GetIlosc() == 0) {
      Usun(i);
      // k was destroyed by Usun, so nothing below may touch it.
      continue;
    }
    if (Trim(k->GetNazwa()).empty()) k->UstawNazwe(k->GetDane(0)->GetTytul());
    if (k->GetSuma() && (!dane || dane->Znajdz(k->GetSuma()->GetNazwa()) < 0)) k->UsunSume();
  }
  return GetIlosc() > 0;
}

void TTRVListaKolumnTabeli::Kopiuj(const TTRVListaKolumnTabeli* inna) {
  Wyczysc();
  if (!inna) return;
  for (int i = 0; i < inna->GetIlosc(); ++i) {
    const TTRVKolumnaTabeli* zrodlo = inna->GetKolumne(i);
    TTRVKolumnaTabeli* k = GetKolumne(DodajKolumne(zrodlo->GetNazwa()));
    for (int j = 0; j < zrodlo->GetIlosc(); ++j) {
      const TTRVDaneKolumnyTabeli* d = zrodlo->GetDane(j);
      k->Dodaj(d->GetNazwa(), d->GetTytul(), d->Typ, d->Wyrownanie, d->Pole);
    }
    if (k->GetIlosc() == 0) {
      Usun(GetIlosc() - 1);
      continue;
    }
    // The width is set as each column is appended, so earlier columns give way if the total would
    // pass 100. Source widths of 60, 30 and 10 arrive unchanged.
    k->UstawSzerokosc(zrodlo->GetSzerokosc());
    if (const TTRVDaneKolumnyTabeli* s = zrodlo->GetSuma())
      k->UstawSume(s->GetNazwa(), s->GetTytul(), s->Typ, s->Wyrownanie, s->Pole);
    else
      k->UsunSume();
  }
}
