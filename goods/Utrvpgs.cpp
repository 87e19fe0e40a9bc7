/*
 * Fetches, caches and formats data about goods per shop: locks, imposed prices and stock.
 * TTRVPGSBufor::Zamow enters the missing shop and goods pairs as awaited objects and groups them
 * into TTRVPGSKwerenda requests on a queue. A request's Wykonaj runs one select and fills its own
 * objects; Przyjmij then copies the results into the buffer's objects of the same key. Tekst and
 * Wyrownanie read the buffer to show a cell, which may combine several shops. The buffer keeps its
 * objects in sorted buckets for lookup and in a ring by last use, which picks what to drop at
 * capacity.
 */
#include "goods/Utrvpgs.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7files/Mqueue.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/SysUtils.h"

#include <algorithm>
#include <string>

namespace {

const char* const kNL = "\r\n";
// Heads each select built here as an SQL comment, so the statements can be recognised on the
// server.
const char* const kKomentarz = "/* Dane dla porownania towarow na grupach sklepow */";

// The columns of a kind and its card setting (0: none).
struct TOpisTypu {
  const char* Nazwa;
  const char* Blokada;
  const char* NarzCena;
  // Prices select this column of Towar as the card price. For locks it merely tells that a card
  // lock exists: the select then writes T.TowId under a fixed alias.
  const char* Karta;
  int Ustawienie;
};

// The row number is the data type number, so the order must agree with UtworzDane and
// GetTypDanych. Row 9, for example, is the net wholesale price, made by UtworzDane as price kind 2
// with Brutto false.
const TOpisTypu Typy[] = {
    {"Blokada dostawców", "BlokDostawcow", nullptr, nullptr, 0},
    {"Blokada ceny zakupu", "BlokCenyZak", nullptr, "IdZKarty", 227},
    {"Blokada cen sprzedaży", "BlokCenSp", nullptr, "IdZKarty", 229},
    {"Blokada zmian innych", "BlokZmian", nullptr, nullptr, 0},
    {"Narzucana cena zakupu brutto", "BlokCenyZak", "NarzCenaZak", "CenaEw", 227},
    {"Narzucana cena zakupu netto", "BlokCenyZak", "NarzCenaZak", "CenaEw", 227},
    {"Narzucana cena det. brutto", "BlokCenSp", "NarzCenaDet", "CenaDet", 229},
    {"Narzucana cena det. netto", "BlokCenSp", "NarzCenaDet", "CenaDet", 229},
    {"Narzucana cena hurt. brutto", "BlokCenSp", "NarzCenaHurt", "CenaHurt", 229},
    {"Narzucana cena hurt. netto", "BlokCenSp", "NarzCenaHurt", "CenaHurt", 229},
    {"Narzucana cena dod. brutto", "BlokCenSp", "NarzCenaDod", "CenaDod", 229},
    {"Narzucana cena dod. netto", "BlokCenSp", "NarzCenaDod", "CenaDod", 229},
    {"Narzucana cena noc. brutto", "BlokCenSp", "NarzCenaNoc", "CenaNoc", 229},
    {"Narzucana cena noc. netto", "BlokCenSp", "NarzCenaNoc", "CenaNoc", 229},
    {"Stan w magazynach sklepów", nullptr, nullptr, nullptr, 0},
};

// A setting that is 0, cannot be found or has no lists object to ask counts as off, so callers
// need no checks of their own.
bool UstawienieWlaczone(TDmTRVWDWykazy* wykazy, int numer) {
  if (numer == 0 || !wykazy) return false;
  TMCfgParam* p = wykazy->GetParam(numer, false);
  return p && p->GetAsInteger() != 0;
}

// The lines shared by prices and locks after their column lines.
AnsiString KoniecSQLFlag(int sklepId, TVelIntegerIndex* indeks) {
  AnsiString s;
  // The shop condition stands in the join, not in the where clause: a goods item without a flags
  // row for this shop still returns a row, and its card price or card lock can still be used.
  s += "from Towar T left outer join SklepFlagi SF on (T.TowId = SF.TowId and SF.SklepId = " +
       std::to_string(sklepId) + ")" + kNL;
  // Goods filtered out here give no row, so Wykonaj leaves them as PGSBrak rather than as an
  // error.
  s += AnsiString("where T.Aktywny <> 0 and T.CKU <> ''") + kNL;
  s += AnsiString("and T.TowId in (") + kNL;
  s += ListaIdDoSQL(indeks, 1, 16) + ")" + kNL;
  return s;
}

// The request's object of the row's goods item; nil when the row is not asked for.
TTRVPGSDana* DanaWiersza(TList* dane, TVelIntegerIndex* indeks, TMField* towId) {
  int poz = -1;
  // The index holds each goods id's position in the list, as stored by TTRVPGSKwerenda::Dodaj. The
  // range test keeps a position that does not fit the list from being read.
  if (!indeks->Contains(towId->GetAsInteger(), poz) || poz < 0 || poz >= dane->GetCount()) return nullptr;
  return static_cast<TTRVPGSDana*>(dane->Get(poz));
}

}  // namespace

// ---------------------------------------------------------------- free functions

AnsiString NazwaTypuDanych(std::uint8_t typ) { return typ <= PGSStanMag ? Typy[typ].Nazwa : ""; }

// Must stay the inverse of GetTypDanych: type 10 gives price kind 4 with Brutto true, and that
// object reports 10 again. In each price pair the even number is gross. The caller owns the
// result, and an unknown type gives nullptr.
TTRVPGSDana* UtworzDane(std::uint8_t typ, int sklepId, int towId) {
  switch (typ) {
    case 0:
    case 1:
    case 2:
    case 3:
      return new TTRVPGSDanaBlokada(sklepId, typ, towId);
    case 4:
    case 5:
      return new TTRVPGSDanaNarzCena(sklepId, typ == 4, 5, towId);
    case 6:
    case 7:
      return new TTRVPGSDanaNarzCena(sklepId, typ == 6, 1, towId);
    case 8:
    case 9:
      return new TTRVPGSDanaNarzCena(sklepId, typ == 8, 2, towId);
    case 10:
    case 11:
      return new TTRVPGSDanaNarzCena(sklepId, typ == 10, 4, towId);
    case 12:
    case 13:
      return new TTRVPGSDanaNarzCena(sklepId, typ == 12, 3, towId);
    case PGSStanMag:
      return new TTRVPGSDanaStanMag(sklepId, towId);
    default:
      return nullptr;
  }
}

// Writes the index keys as a comma-separated list broken into lines. With naLinie 16, key 15
// follows a comma and a space, while key 16 starts a new indented line after the comma. An empty
// index gives an empty text, which would leave "in ()" in a select; Wykonaj returns before that
// can happen.
AnsiString ListaIdDoSQL(TVelIntegerIndex* indeks, int wciecie, int naLinie) {
  wciecie = std::clamp(wciecie, 0, 80);
  // The lower bound of 1 also keeps the modulo below from dividing by zero.
  naLinie = std::clamp(naLinie, 1, 64);
  const AnsiString odstep = TxTools::PadRight("", U' ', wciecie, wciecie);
  AnsiString s;
  for (int i = 0; i < indeks->GetCount(); ++i) {
    if (i == 0)
      s += odstep;
    else if (i % naLinie == 0)
      s += AnsiString(",") + kNL + odstep;
    else
      s += ", ";
    s += std::to_string(indeks->GetKeys(i));
  }
  return s;
}

// PGSBrak means the select succeeded but brought no value for this object. It counts as an answer,
// so Tekst does not show it as awaited.
void OznaczBrak(TTRVPGSDana* dana) { dana->StanDanej = PGSBrak; }
void OznaczBlad(TTRVPGSDana* dana) { dana->StanDanej = PGSBlad; }
void OznaczWczytana(TTRVPGSDana* dana) { dana->StanDanej = PGSWczytana; }

// The sign describes the key relative to the object: -1 when the key sorts first. Type decides
// before shop and shop before goods, so key (4, 2, 100) against object (4, 3, 5) gives -1. Bucket
// order, lookup and insertion all depend on this order.
int PorownajKlucz(const TTRVPGSDana* dana, std::uint8_t typ, int sklepId, int towId) {
  const int t = dana->GetTypDanych();
  if (typ != t) return typ < t ? -1 : 1;
  if (sklepId != dana->SklepId) return sklepId < dana->SklepId ? -1 : 1;
  if (towId != dana->TowId) return towId < dana->TowId ? -1 : 1;
  return 0;
}

// ---------------------------------------------------------------- data

TTRVPGSDana::TTRVPGSDana(int sklepId, int towId) { TTRVPGSDana::Inicjuj(sklepId, towId); }

// Used for new objects and for ones recycled by DodajDana. The links are just cleared, not
// unhooked from their neighbours, so the object must already be out of its bucket and the ring.
// Values of derived classes are not reset here; the PGSOczekuje state keeps Tekst from showing old
// ones.
void TTRVPGSDana::Inicjuj(int sklepId, int towId) {
  SklepId = sklepId;
  TowId = towId;
  StanDanej = PGSOczekuje;
  Kubelek = nullptr;
  NastepnaWKubelku = nullptr;
  Nowsza = nullptr;
  Starsza = nullptr;
}

// Copies neither key nor links, since the target stays where it is in the buffer.
void TTRVPGSDana::Przepisz(TTRVPGSDana* zrodlo) { StanDanej = zrodlo->StanDanej; }

// ---- locks

TTRVPGSDanaBlokada::TTRVPGSDanaBlokada(int sklepId, std::uint8_t rodzaj, int towId)
    : TTRVPGSDana(sklepId, towId), RodzajBlokady(rodzaj) {}

void TTRVPGSDanaBlokada::PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql,
                                      TVelIntegerIndex* indeks) {
  // The limit keeps the index on the four lock rows, where Blokada is not null; it is joined into
  // the text below.
  const TOpisTypu& o = Typy[std::min<int>(RodzajBlokady, 3)];
  sql = AnsiString(kKomentarz) + kNL;
  sql += AnsiString("select T.TowId,") + kNL;
  if (o.Karta && UstawienieWlaczone(wykazy, o.Ustawienie)) sql += AnsiString(" T.TowId as IdZKarty,") + kNL;
  sql += AnsiString(" SF.") + o.Blokada + " as Blok" + kNL;
  sql += KoniecSQLFlag(sklepId, indeks);
}

// Called on the first object of a request but fills the whole list. The cast relies on the request
// holding one data type, which CzyPasuje guards.
void TTRVPGSDanaBlokada::Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior,
                                 TVelIntegerIndex* indeks) {
  (void)wykazy;
  TMField* towId = zbior->FieldByName("TowId");
  TMField* blok = zbior->FieldByName("Blok");
  // The presence of the column carries the setting over from PrzygotujSQL, so the setting is not
  // read again and cannot differ between building the select and reading it.
  const bool zKarty = zbior->FindField("IdZKarty") != nullptr;
  for (zbior->First(); !zbior->GetEof(); zbior->Next()) {
    auto* d = static_cast<TTRVPGSDanaBlokada*>(DanaWiersza(dane, indeks, towId));
    if (!d) continue;
    d->Zablokowany = blok->GetAsInteger() != 0;
    // A lock in the shop's flags takes precedence. With the setting on, each goods item without
    // such a lock counts as locked from the card.
    d->ZKarty = !d->Zablokowany && zKarty;
    OznaczWczytana(d);
  }
}

void TTRVPGSDanaBlokada::Przepisz(TTRVPGSDana* zrodlo) {
  TTRVPGSDana::Przepisz(zrodlo);
  // The state has been taken over by now; the type test guards the cast below.
  if (zrodlo->GetTypDanych() != GetTypDanych()) return;
  auto* z = static_cast<TTRVPGSDanaBlokada*>(zrodlo);
  Zablokowany = z->Zablokowany;
  ZKarty = z->ZKarty;
}

void TTRVPGSDanaBlokada::ZacznijAgregat(AgregatDanych& agregat) {
  agregat.Licznik1 = agregat.Licznik2 = agregat.Licznik3 = 0;
}

// Licznik1 counts shop locks, Licznik2 card locks and Licznik3 the shops with neither or with no
// value. The third is needed to tell a cell of one shop from a cell of several.
void TTRVPGSDanaBlokada::DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) {
  if (jestWartosc && Zablokowany)
    ++agregat.Licznik1;
  else if (jestWartosc && ZKarty)
    ++agregat.Licznik2;
  else
    ++agregat.Licznik3;
}

// A cell of one shop gets words without a number, a cell of several shops gets a count. Two shop
// locks and one card lock give "3 blokady (1 z karty)".
AnsiString TTRVPGSDanaBlokada::TekstAgregatu(AgregatDanych& agregat) {
  const int n = agregat.Licznik1 + agregat.Licznik2;
  if (n + agregat.Licznik3 == 0) return "";
  if (n + agregat.Licznik3 == 1) {
    if (agregat.Licznik1 > 0) return "blokada";
    if (agregat.Licznik2 > 0) return "blokada (z karty)";
    return "";
  }
  if (n == 0) return "";
  // Polish plural: last digits 2 to 4 take "blokady", except in 10 to 19. So 22 gives "22
  // blokady", but 12 and 25 give "12 blokad" and "25 blokad".
  const int j = n % 10, d = n % 100;
  AnsiString t = std::to_string(n) + (j < 2 || j > 4 || (d >= 10 && d <= 19) ? " blokad" : " blokady");
  if (agregat.Licznik2 > 0) t += " (" + std::to_string(agregat.Licznik2) + " z karty)";
  return t;
}

// ---- imposed prices

TTRVPGSDanaNarzCena::TTRVPGSDanaNarzCena(int sklepId, bool brutto, std::uint8_t rodzaj, int towId)
    : TTRVPGSDana(sklepId, towId), RodzajCeny(rodzaj), Brutto(brutto) {}

// Gross and net are separate data types, so they have separate keys in the buffer and go into
// separate requests. Kind 1 falls under the default branch.
std::uint8_t TTRVPGSDanaNarzCena::GetTypDanych() const {
  switch (RodzajCeny) {
    case 5:
      return Brutto ? 4 : 5;
    case 2:
      return Brutto ? 8 : 9;
    case 4:
      return Brutto ? 10 : 11;
    case 3:
      return Brutto ? 12 : 13;
    default:
      return Brutto ? 6 : 7;
  }
}

void TTRVPGSDanaNarzCena::PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql,
                                       TVelIntegerIndex* indeks) {
  const TOpisTypu& o = Typy[GetTypDanych()];
  sql = AnsiString(kKomentarz) + kNL;
  sql += AnsiString("select T.TowId,") + kNL;
  // The card price column is selected when its setting is on, and the VAT rate for gross prices.
  // Wczytaj looks for both with FindField and takes a missing column as not asked for.
  if (UstawienieWlaczone(wykazy, o.Ustawienie)) sql += AnsiString(" T.") + o.Karta + " as CenaZKarty," + kNL;
  if (Brutto) sql += AnsiString(" T.Stawka,") + kNL;
  sql += AnsiString(" SF.") + o.Blokada + " as Blok, SF." + o.NarzCena + " as NarzCena" + kNL;
  sql += KoniecSQLFlag(sklepId, indeks);
}

// Chooses the price in order: the imposed price when the shop has the lock, otherwise the card
// price when that column was selected. With neither, the object is left unmarked and Wykonaj turns
// it into PGSBrak.
void TTRVPGSDanaNarzCena::Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior,
                                  TVelIntegerIndex* indeks) {
  (void)wykazy;
  TMField* towId = zbior->FieldByName("TowId");
  TMField* blok = zbior->FieldByName("Blok");
  TMField* narzCena = zbior->FieldByName("NarzCena");
  TMField* cenaZKarty = zbior->FindField("CenaZKarty");
  TMField* stawka = zbior->FindField("Stawka");
  for (zbior->First(); !zbior->GetEof(); zbior->Next()) {
    auto* d = static_cast<TTRVPGSDanaNarzCena*>(DanaWiersza(dane, indeks, towId));
    if (!d) continue;
    Extended cena = 0;
    if (blok->GetAsInteger() != 0) {
      cena = CenaZPola(narzCena);
      d->ZKarty = false;
    } else if (cenaZKarty) {
      cena = CenaZPola(cenaZKarty);
      d->ZKarty = true;
    } else {
      continue;
    }
    // Converted before rounding, so that the gross price is rounded once, from the unrounded net
    // value.
    if (d->Brutto && stawka) cena = BruttoZNetto(StawkaVatZPola(stawka), cena);
    d->Cena = TxfTools::Round(cena, 2);
    OznaczWczytana(d);
  }
}

void TTRVPGSDanaNarzCena::Przepisz(TTRVPGSDana* zrodlo) {
  TTRVPGSDana::Przepisz(zrodlo);
  if (zrodlo->GetTypDanych() != GetTypDanych()) return;
  auto* z = static_cast<TTRVPGSDanaNarzCena*>(zrodlo);
  Cena = z->Cena;
  ZKarty = z->ZKarty;
}

void TTRVPGSDanaNarzCena::ZacznijAgregat(AgregatDanych& agregat) {
  agregat.Wartosc = agregat.WartoscMax = 0;
  agregat.Licznik1 = agregat.Licznik2 = 0;
}

void TTRVPGSDanaNarzCena::DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) {
  if (!jestWartosc) {
    ++agregat.Licznik2;
    return;
  }
  // The first price sets both ends of the range. Without the count test the minimum would stay at
  // the starting 0 for prices such as 5 and 7.
  if (agregat.Licznik1 == 0 || Cena < agregat.Wartosc) agregat.Wartosc = Cena;
  if (agregat.Licznik1 == 0 || Cena > agregat.WartoscMax) agregat.WartoscMax = Cena;
  ++agregat.Licznik1;
}

AnsiString TTRVPGSDanaNarzCena::TekstAgregatu(AgregatDanych& agregat) {
  if (agregat.Licznik1 == 0) return "";
  AnsiString t = LiczbaDlaUzytkownika(KwotaNaTekst(false, agregat.Wartosc));
  // Compared to two decimals, as a range is shown for prices that really differ: 5 and 7 show both
  // ends joined by "..", while 5 and 5 show one price.
  if (agregat.Licznik1 >= 2 && PorownajZaokraglone(2, agregat.Wartosc, agregat.WartoscMax) != 0)
    t += ".." + LiczbaDlaUzytkownika(KwotaNaTekst(false, agregat.WartoscMax));
  return t;
}

// ---- stock

TTRVPGSDanaStanMag::TTRVPGSDanaStanMag(int sklepId, int towId) : TTRVPGSDana(sklepId, towId) {}

// Stock is kept under the shop's own goods id, so the subquery sums it by SklepTowId while the
// outer select leads back to TowId.
void TTRVPGSDanaStanMag::PrzygotujSQL(TDmTRVWDWykazy* wykazy, int sklepId, AnsiString& sql,
                                      TVelIntegerIndex* indeks) {
  (void)wykazy;
  sql = AnsiString(kKomentarz) + kNL;
  sql += AnsiString("select TowId,") + kNL;
  sql += AnsiString(" (select sum(StanMag) from SklepIstw") + kNL;
  sql += AnsiString("  where SklepId = SklepTowar.SklepId and SklepTowId = SklepTowar.SklepTowid) as Stan") + kNL;
  sql += AnsiString("from SklepTowar") + kNL;
  sql += "where SklepId = " + std::to_string(sklepId) + kNL;
  sql += AnsiString("and TypTowaru in (0, 1, 3)") + kNL;
  sql += AnsiString("and TowId in (") + kNL;
  sql += ListaIdDoSQL(indeks, 1, 16) + ")" + kNL;
}

void TTRVPGSDanaStanMag::Wczytaj(TDmTRVWDWykazy* wykazy, TList* dane, TMCustomDataSet* zbior,
                                 TVelIntegerIndex* indeks) {
  (void)wykazy;
  TMField* towId = zbior->FieldByName("TowId");
  TMField* stan = zbior->FieldByName("Stan");
  // Starts the sums at zero, because the loop below adds to Ilosc; otherwise running the same
  // request again would double the stock.
  for (int i = 0; i < dane->GetCount(); ++i) static_cast<TTRVPGSDanaStanMag*>(dane->Get(i))->Ilosc = 0;
  for (zbior->First(); !zbior->GetEof(); zbior->Next()) {
    auto* d = static_cast<TTRVPGSDanaStanMag*>(DanaWiersza(dane, indeks, towId));
    if (!d) continue;
    // Several SklepTowar rows may share one TowId, so their stock is added up instead of
    // overwritten. Rounding at each step keeps fraction errors from building up.
    d->Ilosc = TxfTools::Round(d->Ilosc + IloscZPola(stan, true), 3);
    OznaczWczytana(d);
  }
}

void TTRVPGSDanaStanMag::Przepisz(TTRVPGSDana* zrodlo) {
  TTRVPGSDana::Przepisz(zrodlo);
  if (zrodlo->GetTypDanych() == GetTypDanych()) Ilosc = static_cast<TTRVPGSDanaStanMag*>(zrodlo)->Ilosc;
}

void TTRVPGSDanaStanMag::ZacznijAgregat(AgregatDanych& agregat) {
  agregat.Wartosc = 0;
  agregat.Licznik1 = 0;
}

void TTRVPGSDanaStanMag::DodajDoAgregatu(AgregatDanych& agregat, bool jestWartosc) {
  if (!jestWartosc) return;
  ++agregat.Licznik1;
  agregat.Wartosc = TxfTools::Round(agregat.Wartosc + Ilosc, 3);
}

AnsiString TTRVPGSDanaStanMag::TekstAgregatu(AgregatDanych& agregat) {
  // The count decides, not the sum: shops whose stock adds up to zero still get a number, and
  // shops without any value give an empty text.
  return agregat.Licznik1 == 0 ? AnsiString() : LiczbaDlaUzytkownika(IloscNaTekst(3, false, agregat.Wartosc));
}

// ---------------------------------------------------------------- request

TTRVPGSKwerenda::TTRVPGSKwerenda() = default;

// The request owns its objects. They are separate from the buffer's objects of the same key, so
// either side can be destroyed without the other.
TTRVPGSKwerenda::~TTRVPGSKwerenda() {
  Indeks.Clear();
  for (int i = Dane.GetCount() - 1; i >= 0; --i) delete static_cast<TTRVPGSDana*>(Dane.Get(i));
  Dane.Clear();
}

TTRVPGSDana* TTRVPGSKwerenda::GetDana(int i) const {
  return i < 0 || i >= Dane.GetCount() ? nullptr : static_cast<TTRVPGSDana*>(Dane.Get(i));
}

// A request is limited to one type and one shop, because its first object builds the select and
// reads the rows for the whole list. An empty request accepts any key.
bool TTRVPGSKwerenda::CzyPasuje(std::uint8_t typ, int sklepId, int towId) const {
  (void)towId;
  if (Dane.GetCount() >= PGSMaksWKwerendzie) return false;
  if (Dane.GetCount() == 0) return true;
  const TTRVPGSDana* d = GetDana(0);
  return d->GetTypDanych() == typ && d->SklepId == sklepId;
}

void TTRVPGSKwerenda::Dodaj(std::uint8_t typ, int sklepId, int towId) {
  // A repeated goods id is ignored, so each id has one object and one position in the index.
  if (Indeks.Contains(towId)) return;
  TTRVPGSDana* d = UtworzDane(typ, sklepId, towId);
  if (!d) return;
  Indeks.Add(towId, Dane.Add(d));
}

// Does not pass on errors from the select or from reading it; the result is left in the objects'
// states, for Przyjmij to hand over.
void TTRVPGSKwerenda::Wykonaj(TDmTRVWDWykazy* wykazy, TKMQuery* query) {
  // Failure is assumed first. If the select or the reading breaks off, objects not reached by then
  // stay PGSBlad without further work.
  for (int i = 0; i < Dane.GetCount(); ++i) OznaczBlad(GetDana(i));
  if (Dane.GetCount() == 0) return;
  query->Close();
  bool udane = true;
  try {
    TTRVPGSDana* pierwsza = GetDana(0);
    AnsiString sql;
    pierwsza->PrzygotujSQL(wykazy, pierwsza->SklepId, sql, &Indeks);
    query->GetSQL()->SetText(sql);
    query->Open();
    pierwsza->Wczytaj(wykazy, &Dane, query, &Indeks);
  } catch (...) {
    udane = false;
  }
  // A failed close is swallowed: the rows have been read by then, and it must not change the
  // result.
  try {
    query->Close();
  } catch (...) {
  }
  if (!udane) return;
  // After a full reading, an object still marked PGSBlad had no usable row, so it has no value
  // rather than an error.
  for (int i = 0; i < Dane.GetCount(); ++i)
    if (GetDana(i)->StanDanej == PGSBlad) OznaczBrak(GetDana(i));
}

// ---------------------------------------------------------------- ring

void TTRVPGSRingBuffer::Dodaj(TTRVPGSDana* dana) {
  dana->Nowsza = nullptr;
  dana->Starsza = Najnowsza;
  if (Najnowsza)
    Najnowsza->Nowsza = dana;
  else
    Najstarsza = dana;
  Najnowsza = dana;
  ++Ilosc;
}

// Moves an object already in the ring to the newest end, which makes it the last in line for
// removal. Ilosc does not change.
void TTRVPGSRingBuffer::Uzyj(TTRVPGSDana* dana) {
  if (dana == Najnowsza) return;
  // Unlink (it has a newer neighbour, since it is not the newest).
  if (dana->Starsza)
    dana->Starsza->Nowsza = dana->Nowsza;
  else
    Najstarsza = dana->Nowsza;
  dana->Nowsza->Starsza = dana->Starsza;
  // The object's own links may change now; the steps above still needed its old neighbours.
  dana->Starsza = Najnowsza;
  dana->Nowsza = nullptr;
  Najnowsza->Nowsza = dana;
  Najnowsza = dana;
}

// Gives up an object once the ring has reached PGSPojemnosc, otherwise nullptr. Calling it until
// nullptr therefore leaves room for one more. The object is still in its bucket, and the caller
// must take it out there.
TTRVPGSDana* TTRVPGSRingBuffer::WyjmijNajstarsza() {
  if (!Najstarsza || Ilosc < PGSPojemnosc) return nullptr;
  TTRVPGSDana* d = Najstarsza;
  Najstarsza = d->Nowsza;
  if (Najstarsza)
    Najstarsza->Starsza = nullptr;
  else
    Najnowsza = nullptr;
  d->Nowsza = nullptr;
  d->Starsza = nullptr;
  --Ilosc;
  return d;
}

void TTRVPGSRingBuffer::Wyczysc() {
  for (TTRVPGSDana* d = Najstarsza; d;) {
    // The next object is read before the links are cleared, or the walk would end after the first
    // one.
    TTRVPGSDana* n = d->Nowsza;
    d->Nowsza = d->Starsza = nullptr;
    d = n;
  }
  Najstarsza = Najnowsza = nullptr;
  Ilosc = 0;
}

// ---------------------------------------------------------------- buffer

TTRVPGSBufor::TTRVPGSBufor() = default;

TTRVPGSBufor::~TTRVPGSBufor() { Wyczysc(); }

void TTRVPGSBufor::Wyczysc() {
  // The ring goes first, because clearing it writes to the objects deleted below.
  Kolejnosc.Wyczysc();
  for (int i = Kubelki.GetCount() - 1; i >= 0; --i) {
    KubelekDanych* k = GetKubelek(i);
    for (TTRVPGSDana* d = k->Pierwsza; d;) {
      TTRVPGSDana* n = d->NastepnaWKubelku;
      d->Kubelek = nullptr;
      d->NastepnaWKubelku = nullptr;
      delete d;
      d = n;
    }
    delete k;
  }
  Kubelki.Clear();
}

// Binary search over the buckets. With first goods ids 10, 50 and 90 in one type and shop, key 60
// gives bucket 1, key 50 also 1, and key 5 gives 0. The result is where the key belongs, not proof
// that it is there; callers must have at least one bucket.
int TTRVPGSBufor::SzukajKubelka(std::uint8_t typ, int sklepId, int towId) const {
  // The last bucket whose first object does not sort after the key; 0 when
  // the key sorts before all.
  int dol = 0, gora = Kubelki.GetCount() - 1, wynik = 0;
  while (dol <= gora) {
    const int srodek = (dol + gora) / 2;
    const TTRVPGSDana* p = GetKubelek(srodek)->Pierwsza;
    if (p && PorownajKlucz(p, typ, sklepId, towId) < 0) {
      gora = srodek - 1;
    } else {
      wynik = srodek;
      dol = srodek + 1;
    }
  }
  return wynik;
}

TTRVPGSDana* TTRVPGSBufor::ZnajdzDana(std::uint8_t typ, int sklepId, int towId) const {
  if (Kubelki.GetCount() == 0) return nullptr;
  for (TTRVPGSDana* d = GetKubelek(SzukajKubelka(typ, sklepId, towId))->Pierwsza; d; d = d->NastepnaWKubelku) {
    const int p = PorownajKlucz(d, typ, sklepId, towId);
    if (p == 0) return d;
    // The list is sorted, so once the key sorts before an object it cannot come later.
    if (p < 0) return nullptr;
  }
  return nullptr;
}

// Returns nullptr when the key is already held, which also keeps Zamow from ordering it twice. A
// new object is placed in its bucket but not in the ring; the caller adds it there.
TTRVPGSDana* TTRVPGSBufor::DodajDana(std::uint8_t typ, int sklepId, int towId) {
  if (ZnajdzDana(typ, sklepId, towId)) return nullptr;
  TTRVPGSDana* zachowana = nullptr;
  while (TTRVPGSDana* stara = Kolejnosc.WyjmijNajstarsza()) {
    // One removed object of the same type is reused instead of allocating a new one. The type must
    // match, since it fixes the class, the price kind and gross or net.
    const bool zachowac = !zachowana && stara->GetTypDanych() == typ;
    if (zachowac) zachowana = stara;
    UsunDana(stara->GetTypDanych(), stara->SklepId, zachowac ? stara : nullptr, stara->TowId);
  }
  TTRVPGSDana* dana = zachowana;
  if (dana)
    dana->Inicjuj(sklepId, towId);
  else
    dana = UtworzDane(typ, sklepId, towId);
  if (!dana) return nullptr;
  int k = 0;
  if (Kubelki.GetCount() == 0)
    Kubelki.Add(new KubelekDanych);
  else
    k = SzukajKubelka(typ, sklepId, towId);
  KubelekDanych* kubelek = GetKubelek(k);
  TTRVPGSDana* poprzednia = nullptr;
  for (TTRVPGSDana* d = kubelek->Pierwsza; d && PorownajKlucz(d, typ, sklepId, towId) > 0; d = d->NastepnaWKubelku)
    poprzednia = d;
  if (poprzednia) {
    dana->NastepnaWKubelku = poprzednia->NastepnaWKubelku;
    poprzednia->NastepnaWKubelku = dana;
  } else {
    dana->NastepnaWKubelku = kubelek->Pierwsza;
    kubelek->Pierwsza = dana;
  }
  dana->Kubelek = kubelek;
  ++kubelek->Ilosc;
  // Splits an overfull bucket: the first PGSPolowaKubelka objects stay and the rest move to a new
  // bucket right after it, which keeps the buckets in key order. Were the half 4, three steps
  // would lead to the fourth object, the last one to stay.
  if (kubelek->Ilosc > PGSMaksWKubelku) {
    TTRVPGSDana* ostatniaPierwszej = kubelek->Pierwsza;
    for (int i = 1; i < PGSPolowaKubelka; ++i) ostatniaPierwszej = ostatniaPierwszej->NastepnaWKubelku;
    auto* nowy = new KubelekDanych;
    nowy->Pierwsza = ostatniaPierwszej->NastepnaWKubelku;
    nowy->Ilosc = kubelek->Ilosc - PGSPolowaKubelka;
    ostatniaPierwszej->NastepnaWKubelku = nullptr;
    kubelek->Ilosc = PGSPolowaKubelka;
    // Moved objects must point to their new bucket.
    for (TTRVPGSDana* d = nowy->Pierwsza; d; d = d->NastepnaWKubelku) d->Kubelek = nowy;
    Kubelki.Insert(k + 1, nowy);
  }
  return dana;
}

// Appends the following bucket to this one. Everything in the first sorts before everything in the
// second, so joining the lists end to end keeps the order. The second bucket must exist.
void TTRVPGSBufor::Polacz(int wczesniejszy) {
  KubelekDanych* a = GetKubelek(wczesniejszy);
  KubelekDanych* b = GetKubelek(wczesniejszy + 1);
  TTRVPGSDana* ostatnia = a->Pierwsza;
  while (ostatnia && ostatnia->NastepnaWKubelku) ostatnia = ostatnia->NastepnaWKubelku;
  for (TTRVPGSDana* d = b->Pierwsza; d; d = d->NastepnaWKubelku) d->Kubelek = a;
  if (ostatnia)
    ostatnia->NastepnaWKubelku = b->Pierwsza;
  else
    a->Pierwsza = b->Pierwsza;
  a->Ilosc += b->Ilosc;
  Kubelki.Delete(wczesniejszy + 1);
  delete b;
}

// Removes the key from its bucket and deletes the object unless it is zachowaj, which then belongs
// to the caller. The ring is not touched, so the object must have left it before. False means the
// key was not found.
bool TTRVPGSBufor::UsunDana(std::uint8_t typ, int sklepId, TTRVPGSDana* zachowaj, int towId) {
  if (Kubelki.GetCount() == 0) return false;
  int k = SzukajKubelka(typ, sklepId, towId);
  KubelekDanych* kubelek = GetKubelek(k);
  TTRVPGSDana* poprzednia = nullptr;
  TTRVPGSDana* d = kubelek->Pierwsza;
  while (d && PorownajKlucz(d, typ, sklepId, towId) != 0) {
    if (PorownajKlucz(d, typ, sklepId, towId) < 0) return false;
    poprzednia = d;
    d = d->NastepnaWKubelku;
  }
  if (!d) return false;
  if (poprzednia)
    poprzednia->NastepnaWKubelku = d->NastepnaWKubelku;
  else
    kubelek->Pierwsza = d->NastepnaWKubelku;
  --kubelek->Ilosc;
  d->NastepnaWKubelku = nullptr;
  d->Kubelek = nullptr;
  if (d != zachowaj) delete d;
  if (kubelek->Ilosc == 0) {
    Kubelki.Delete(k);
    delete kubelek;
    if (Kubelki.GetCount() == 0) return true;
    // After a bucket is dropped, k names its right neighbour, or the last bucket if there was
    // none, so the balance is checked where the gap arose.
    if (k >= Kubelki.GetCount()) k = Kubelki.GetCount() - 1;
  }
  // Merges until this bucket and either neighbour together hold at least PGSPolowaKubelka objects.
  // A missing neighbour counts as a full bucket, so it is not chosen. Each merge takes away one
  // bucket, so the loop ends, and the joined one stays below the half.
  for (;;) {
    const int ten = GetKubelek(k)->Ilosc;
    const int lewa = ten + (k > 0 ? GetKubelek(k - 1)->Ilosc : PGSMaksWKubelku);
    const int prawa = ten + (k + 1 < Kubelki.GetCount() ? GetKubelek(k + 1)->Ilosc : PGSMaksWKubelku);
    if (lewa >= PGSPolowaKubelka && prawa >= PGSPolowaKubelka) return true;
    if (lewa < prawa) {
      Polacz(k - 1);
      --k;
    } else {
      Polacz(k);
    }
  }
}

// Orders the pairs not yet in the buffer. False means the queue has reached its limit. Pairs not
// reached were not entered as awaited, so a later call can still order them. Were a request
// limited to 100 objects, 250 new goods in one shop would make three: 100, 100 and 50.
bool TTRVPGSBufor::Zamow(TMQueue* kolejka, std::uint8_t typ, TVelSetOfIntegers* towary,
                         TVelSetOfIntegers* sklepy) {
  if (kolejka->CountAll() >= PGSPelnaKolejka) return false;
  TTRVPGSKwerenda* kwerenda = nullptr;
  try {
    for (int s = 0; s < sklepy->GetCount(); ++s) {
      const int sklepId = sklepy->GetValues(s);
      for (int t = 0; t < towary->GetCount(); ++t) {
        const int towId = towary->GetValues(t);
        if (kwerenda && !kwerenda->CzyPasuje(typ, sklepId, towId)) {
          kolejka->Put(kwerenda, 0);
          // The queue has the request now; clearing the pointer keeps the handler below from
          // deleting it.
          kwerenda = nullptr;
          if (kolejka->CountAll() >= PGSPelnaKolejka) return false;
        }
        TTRVPGSDana* d = DodajDana(typ, sklepId, towId);
        if (!d) continue;
        // Done after DodajDana, which may first have removed old objects to make room for this
        // one.
        Kolejnosc.Dodaj(d);
        if (!kwerenda) kwerenda = new TTRVPGSKwerenda;
        kwerenda->Dodaj(d->GetTypDanych(), d->SklepId, d->TowId);
      }
    }
  } catch (...) {
    delete kwerenda;
    throw;
  }
  if (kwerenda) {
    kolejka->Put(kwerenda, 0);
    // Here the loops have finished, so false tells of a full queue and not of pairs left out.
    if (kolejka->CountAll() >= PGSPelnaKolejka) return false;
  }
  return true;
}

// Copies an answer into the buffer and sets sklepId to the shop concerned, or to -1 when nothing
// matched. The answer remains the caller's to delete.
void TTRVPGSBufor::Przyjmij(TTRVPGSKwerenda* odpowiedz, int& sklepId) {
  sklepId = -1;
  for (int i = 0; i < odpowiedz->GetIlosc(); ++i) {
    TTRVPGSDana* z = odpowiedz->GetDana(i);
    TTRVPGSDana* d = ZnajdzDana(z->GetTypDanych(), z->SklepId, z->TowId);
    // The object may have been pushed out of the buffer while the request was under way; its
    // answer is then dropped.
    if (!d) continue;
    d->Przepisz(z);
    sklepId = d->SklepId;
  }
}

// Combines the shops whose index entry names this column. An error gives "!" and an awaited or
// absent object "?", whichever is met first, since the loop stops there. A column without shops
// gives an empty text.
void TTRVPGSBufor::Tekst(AnsiString& tekst, std::uint8_t typ, int towId, int kolumna,
                         TVelIntegerIndex* kolumnySklepow) {
  tekst.clear();
  bool blad = false, oczekuje = false;
  TTRVPGSDana* pierwsza = nullptr;
  AgregatDanych agregat;
  for (int i = 0; i < kolumnySklepow->GetCount() && !blad && !oczekuje; ++i) {
    if (kolumnySklepow->GetPointers(i) != kolumna) continue;
    TTRVPGSDana* d = ZnajdzDana(typ, kolumnySklepow->GetKeys(i), towId);
    if (!d) {
      oczekuje = true;
      continue;
    }
    // Marks the object as used, so what is being shown is dropped later than what is not.
    Kolejnosc.Uzyj(d);
    if (d->StanDanej == PGSBlad) {
      blad = true;
    } else if (d->StanDanej == PGSBrak || d->StanDanej == PGSWczytana) {
      if (!pierwsza) {
        pierwsza = d;
        // The first object with an answer prepares the totals for its type; they hold nothing
        // usable before this.
        d->ZacznijAgregat(agregat);
      }
      d->DodajDoAgregatu(agregat, d->StanDanej == PGSWczytana);
    } else {
      oczekuje = true;
    }
  }
  if (blad)
    tekst = "!";
  else if (oczekuje)
    tekst = "?";
  else if (pierwsza)
    tekst = pierwsza->TekstAgregatu(agregat);
}

// Centres the cell when a shop's object is absent, awaited or failed, in line with the "?" and "!"
// of Tekst. Without a shop in the column, wyrownanie keeps the caller's value. Unlike Tekst, it
// does not change the order of use.
void TTRVPGSBufor::Wyrownanie(TMAlignment& wyrownanie, std::uint8_t typ, int towId, int kolumna,
                              TVelIntegerIndex* kolumnySklepow) {
  for (int i = 0; i < kolumnySklepow->GetCount(); ++i) {
    if (kolumnySklepow->GetPointers(i) != kolumna) continue;
    TTRVPGSDana* d = ZnajdzDana(typ, kolumnySklepow->GetKeys(i), towId);
    if (!d || d->StanDanej == PGSOczekuje || d->StanDanej == PGSBlad) {
      wyrownanie = maCenter;
      return;
    }
    wyrownanie = d->CzyDoPrawej() ? maRightBottom : maLeftTop;
  }
}
