/*
 * Answers questions about numbered attributes from three fixed tables, in which the array index is
 * the attribute's number. Every answer goes through one bounds-checked lookup, so a wrong number
 * yields a placeholder entry instead of a read past the table. Names come straight from the entry.
 * Settings take the entry's key, look for that parameter in the matching configuration group of
 * TDmTRVWDWykazy and read it as an integer, unless the caller asks for the default. The
 * set-building functions repeat the single-attribute question for each number and keep nothing
 * between calls.
 */
#include "context/Utrvrepl.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"

namespace {

// One catalogue entry. Both pointers refer to string literals, so an entry can be handed out by
// reference with nothing to copy or free.
struct TAtrybut {
  const char* Klucz;
  const char* Etykieta;
  // For contractors non-zero means yes; for goods it is a setting from 0 to 2.
  int Domyslnie;
};

// The position is the number callers pass, so an entry put in the middle would shift each later
// attribute to another key. The 38 entries match the size of TTRVAtrybutyReplKth.
const TAtrybut AtrybutyKth[] = {
    {"ReplKthNazwa", "nazwa", 0},
    {"ReplKthNaPrzelewie", "na przelewie", 0},
    {"ReplKthSkrot", "skrót", 0},
    {"ReplKthAdres", "adres (ulica, kod, miasto)", 0},
    {"ReplKthTelefon", "telefon", 0},
    {"ReplKthFax", "fax", 0},
    {"ReplKthEMail", "e-mail", 0},
    {"ReplKthBankIKonto", "bank i konto", 0},
    {"ReplKthNaszeKonto", "nasze konto", 0},
    {"ReplKthNIP", "NIP", 0},
    {"ReplKthStaly", "czy stałe kontakty", 0},
    {"ReplKthNrAnalityki", "numer analityki", 0},
    {"ReplKthKodKontr", "kod kontrahenta", 0},
    {"ReplKthZakPracChron", "zakład pracy chronionej", 0},
    {"ReplKthAktywny", "czy aktywny", 0},
    {"ReplKthCzyDostawca", "czy dostawca", 0},
    {"ReplKthRabatDost", "rabat dostawcy", 0},
    {"ReplKthFormaPlatDost", "forma płatn. dostawcy", 0},
    {"ReplKthTermPlatDost", "temin płatn. dostawcy", 0},
    {"ReplKthCzasRealZam", "czas real. zamówienia u dostawcy", 0},
    {"ReplKthCenyDostNettoBrutto", "ceny dostawcy netto / brutto", 0},
    {"ReplKthZakPrzelVat", "przeliczanie VAT w każdej stawce na dok. zakupu", 0},
    {"ReplKthKwotyDostPrzedPoRab", "kwoty dostawcy przed / po rabacie", 0},
    {"ReplKthCzyProducent", "czy producent", 0},
    {"ReplKthCzyOdbiorca", "czy odbiorca", 0},
    {"ReplKthRabatOdb", "rabat odbiorcy", 0},
    {"ReplKthFormaPlatOdb", "forma płatn. odbiorcy", 0},
    {"ReplKthTermPlatOdb", "termin płatn. odbiorcy", 0},
    {"ReplKthMaxKredyt", "max. kredyt kupiecki", 0},
    {"ReplKthMaxPoTermPlat", "max. po term. płatności", 0},
    {"ReplKthPoziomCenSp", "domyślny poziom cen sprzedaży", 0},
    {"ReplKthKodKarty", "kod karty stałego klienta", 0},
    {"ReplKthKartaAktywna", "czy karta aktywna", 1},
    {"ReplKthTermWaznKarty", "termin ważn. karty", 1},
    {"ReplKthPoziomRab", "poziom rabatu", 1},
    {"ReplKthWiek", "wiek", 0},
    {"ReplKartaMatka", "karta-matka", 0},
    {"ReplNrSklepu", "czy sklep i nr sklepu", 0},
};

// Entries 0 to 22, the span of TTRVAtrybutyReplikacji. Some keys occur in PolaArtykulu too, under
// other numbers and read from another group: "Indeks1" is 2 here and 6 there.
const TAtrybut AtrybutyTow[] = {
    {"StawkaVat", "stawka VAT", 0},
    {"CenaOtwarta", "cena otw/zamk/rabat z karty", 0},
    {"Indeks1", "indeks centralny/sww", 1},
    {"Indeks2", "indeks PKWiU", 1},
    {"JM", "jednostka miary", 1},
    {"IleWZgrzewce", "przelicznik sztuk / zgrzewkę", 1},
    {"Ubytki", "ubytki", 1},
    {"MinMaxRbZReki", "min/max rabat \"z ręki\"", 1},
    {"RabatNaKasach", "dod. rabat na kasach", 1},
    {"IleWCalosci", "przelicznik sztuk / litr lub kg", 1},
    {"Opis1", "opis 1", 1},
    {"Opis2", "opis 2", 1},
    {"Opis3", "opis 3", 1},
    {"Opis4", "opis 4", 1},
    {"TermWazn", "termin ważności", 1},
    {"NrDrukarki", "numer drukarki kuchennej", 0},
    {"Logistyczne", "dane logistyczne", 1},
    {"Producent", "producent", 1},
    {"Notatki", "notatki", 0},
    {"Zdjecie", "nazwa pliku ze zdjęciem", 0},
    {"Akcyzowy", "czy towar akcyzowy", 1},
    {"Przeznaczenie", "przeznaczenie UE / poza UE", 1},
    {"Marza", "marża, rb. hurtowy, narz. nocny", 0},
};

// Field 24 (the suppliers) has no key: it never gets a setting.
const TAtrybut PolaArtykulu[] = {
    {"CenaEw", "cena ewidencyjna", 1},
    {"CenaDet", "cena detaliczna", 1},
    {"CenaHurt", "cena hurtowa", 1},
    {"CenaDod", "cena dodatkowa", 1},
    {"CenaNoc", "cena nocna", 1},
    {"JakieZmianyCen", "cena zamknięta / otwarta / rabat z karty", 1},
    {"Indeks1", "indeks centralny/sww", 1},
    {"Indeks2", "indeks PKWiU", 1},
    {"JM", "jednostka miary", 1},
    {"Asortyment", "asortyment", 1},
    {"Kategoria", "kategoria", 1},
    {"IleWZgrzewce", "przelicznik sztuk / zgrzewkę", 1},
    {"Ubytki", "ubytki", 1},
    {"RabatNaKasach", "dod. rabat na kasach", 1},
    {"MinMaxRabatZReki", "min/max rabat \"z ręki\"", 1},
    {"IleWCalosci", "przelicznik sztuk / litr lub kg", 1},
    {"Opis1", "opis 1", 1},
    {"Opis2", "opis 2", 1},
    {"Opis3", "opis 3", 1},
    {"Opis4", "opis 4", 1},
    {"TermWazn", "termin ważności", 1},
    {"NrDrukarki", "numer drukarki kuchennej", 1},
    {"Logistyczne", "dane logistyczne", 1},
    {"Producent", "producent", 1},
    {"", "???", 0},
    {"Notatki", "notatki", 1},
    {"UwagiDoDostaw", "uwagi do dostaw", 1},
    {"Zdjecie", "nazwa pliku ze zdjęciem", 1},
    {"Akcyzowy", "czy towar akcyzowy", 1},
    {"Przeznaczenie", "przeznaczenie UE / poza UE", 1},
};

// Has static storage, so Atrybut may return a reference to it.
const TAtrybut Brak = {"", "???", 0};

// N is deduced from the array, so the bound follows the table when entries are added.
template <size_t N>
const TAtrybut& Atrybut(const TAtrybut (&katalog)[N], int nr) {
  return nr >= 0 && nr < static_cast<int>(N) ? katalog[nr] : Brak;
}

// The group's parameter of that key, or null (also for the empty key).
TMCfgParam* Parametr(TMConfig* grupa, const char* klucz) { return grupa ? grupa->FindParam(klucz) : nullptr; }

}  // namespace

AnsiString NazwaAtrybutuReplKth(int nr, bool klucz) {
  const TAtrybut& a = Atrybut(AtrybutyKth, nr);
  return klucz ? a.Klucz : a.Etykieta;
}

bool CzyReplikowacAtrybutKth(int nr, TDmTRVWDWykazy* wykazy, bool domyslnie) {
  // Returns before wykazy is touched; only the stored value needs the pointer.
  if (domyslnie) return Atrybut(AtrybutyKth, nr).Domyslnie != 0;
  TMCfgParam* p = Parametr(wykazy->CfgReplKth, Atrybut(AtrybutyKth, nr).Klucz);
  return p && p->GetAsInteger() != 0;
}

TTRVAtrybutyReplKth AtrybutyReplKth(TDmTRVWDWykazy* wykazy) {
  TTRVAtrybutyReplKth zbior;
  // The bound is the size of the set, not of the table; the two have to grow together.
  for (int nr = 0; nr < static_cast<int>(zbior.size()); ++nr)
    if (CzyReplikowacAtrybutKth(nr, wykazy, false)) zbior.set(nr);
  return zbior;
}

AnsiString NazwaAtrybutuReplikacji(int nr, bool klucz) {
  const TAtrybut& a = Atrybut(AtrybutyTow, nr);
  return klucz ? a.Klucz : a.Etykieta;
}

int UstawienieReplikacjiAtrybutu(int nr, TDmTRVWDWykazy* wykazy, bool domyslne) {
  const TAtrybut& a = Atrybut(AtrybutyTow, nr);
  if (domyslne) return a.Domyslnie;
  TMCfgParam* p = Parametr(wykazy->CfgReplTow, a.Klucz);
  // A missing parameter gives 0 even where the built-in default is 1. Attribute 2 without a
  // parameter yields 0, but with a stored 5 it yields its default 1.
  if (!p) return 0;
  const int w = p->GetAsInteger();
  return w >= 0 && w <= 2 ? w : a.Domyslnie;
}

AnsiString NazwaPolaArtykulu(int nr, bool klucz) {
  const TAtrybut& a = Atrybut(PolaArtykulu, nr);
  return klucz ? a.Klucz : a.Etykieta;
}

bool CzyPoleWspolneArtykulu(int nr, TDmTRVWDWykazy* wykazy, bool wszystkie) {
  const TAtrybut& a = Atrybut(PolaArtykulu, nr);
  // The key decides here, so field 24 is the one number within the table that answers no.
  if (wszystkie) return a.Klucz[0] != '\0';
  TMCfgParam* p = Parametr(wykazy->CfgArtPola, a.Klucz);
  return p && p->GetAsInteger() != 0;
}

void ZbioryAtrybutowReplikacji(TDmTRVWDWykazy* wykazy, TTRVAtrybutyReplikacji& zBlokada,
                               TTRVAtrybutyReplikacji& zawsze) {
  // Cleared first, so numbers left from an earlier call do not survive. The arguments must be two
  // different sets, or settings 1 and 2 would be mixed.
  zBlokada.Wyczysc();
  zawsze.Wyczysc();
  // A setting of 0 puts the number in neither set.
  for (int nr = 0; nr <= 22; ++nr) {
    const int u = UstawienieReplikacjiAtrybutu(nr, wykazy, false);
    if (u == 1) zBlokada.Dodaj(nr);
    if (u == 2) zawsze.Dodaj(nr);
  }
}

TTRVPolaArtykulu PolaWspolneArtykulu(TDmTRVWDWykazy* wykazy) {
  TTRVPolaArtykulu pola;
  for (int nr = 0; nr <= 29; ++nr)
    if (CzyPoleWspolneArtykulu(nr, wykazy, false)) pola.Dodaj(nr);
  return pola;
}

AnsiString NazwaSkladowania(int tryb) {
  switch (tryb) {
    case 0: return "palety";
    case 1: return "mix";
    case 2: return "warstwy";
    default: return AnsiString();
  }
}
