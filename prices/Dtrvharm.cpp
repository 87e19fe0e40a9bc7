/*
 * Keeps one schedule entry in memory and writes it to the database: the header record, the prices
 * per goods item and the set of shops. Inicjuj prepares an entry, OtworzCeny reads the prices at
 * first need, and edits stay in cached rows until Dodaj or Popraw writes the header and
 * ZapiszReszte the rest. PoZapisaniu then makes the saved state the new basis for finding changes.
 * TTRVKolejnoscTowarow holds an ordered goods list for sorting and moving, and the free functions
 * link entries, store shops and turn options and order numbers into text.
 */
#include "prices/Dtrvharm.h"

#include "prices/Ftrvfmha.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Kutil.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

const char* const kNL = "\r\n";
constexpr int kTabelaHarmonogramu = 16;
// Marks the Zasob rows that hold an entry's shops. The delete, the insert and the select must all
// use the same number, or old rows would survive a save.
constexpr int kTabelaSklepowWpisu = 1021;
constexpr int kMaxDlugoscNazwy = 40;
// The longest shop list put into one Zasob row; ZapiszSklepyWpisu starts another row beyond it.
constexpr int kMaxDlugoscSklepow = 250;
// Put into Inne of a removed row. It does not start with K, so KolejnoscZTekstu reads no order
// number from it.
const char* const kTowarUsuniety = "TOWAR USUNIETY";

AnsiString Liczba(int n) { return std::to_string(n); }

// Type 3 belongs to both groups: it is a promotion and it concerns purchase prices. Type 0 belongs
// to neither.
bool CzyPromocja(int typ) { return typ == 1 || typ == 3; }
bool CzyZakup(int typ) { return typ == 2 || typ == 3; }

// What the comparison reads of one goods item in the goods buffer.
struct TDaneTowaru {
  AnsiString Nazwa, Kod, CKU;
  Extended CenaEw = 0, CenaDet = 0, CenaHurt = 0, CenaNoc = 0, CenaDod = 0;
  StawkaVat Stawka = 0;
};

AnsiString TekstPola(TTRVBuforTowarow* bufor, const char* nazwa) {
  TMField* pole = bufor->FindField(nazwa);
  // A field the buffer does not have and a NULL both give an empty text, so callers need no check.
  return pole && !pole->GetIsNull() ? AnsiString(Trim(pole->GetAsString())) : AnsiString();
}

Extended CenaPola(TTRVBuforTowarow* bufor, const char* nazwa) {
  TMField* pole = bufor->FindField(nazwa);
  return pole ? CenaZPola(pole) : 0;
}

// The goods' fields read under the buffer's lock, released on every exit.
TDaneTowaru CzytajTowar(TDmTRVWDWykazy* wykazy, int towId) {
  TDaneTowaru d;
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  // Without a buffer or without the item, the caller gets empty texts and zero prices, not an
  // error.
  if (!bufor) return d;
  // An item the buffer lacks is read from the database.
  TTRVBlokadaTowaru blokada(bufor, towId, true);
  if (!blokada.Jest()) return d;
  d.Nazwa = TekstPola(bufor, "Nazwa");
  d.Kod = TekstPola(bufor, "Kod");
  d.CKU = TekstPola(bufor, "CKU");
  d.CenaEw = CenaPola(bufor, "CenaEw");
  d.CenaDet = CenaPola(bufor, "CenaDet");
  d.CenaHurt = CenaPola(bufor, "CenaHurt");
  d.CenaNoc = CenaPola(bufor, "CenaNoc");
  d.CenaDod = CenaPola(bufor, "CenaDod");
  if (TMField* s = bufor->FindField("Stawka")) d.Stawka = StawkaVatZPola(s);
  return d;
}

// -1, 0, 1 of a difference rounded to 6 decimals.
int ZnakRoznicy(Extended a, Extended b) {
  // Rounding comes first so that tiny calculation errors do not decide the order: 1.0000004
  // against 1 gives 0, while 1.000002 against 1 gives 1.
  const Extended r = std::round((a - b) * 1e6L) / 1e6L;
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

}  // namespace

// ============================================================ the entry

TDmTRVHarmWpis::TDmTRVHarmWpis(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElement(owner, wykazy),
      IndeksCen(new TVelIntegerIndex(100)),
      Sklepy(new TVelSetOfIntegers(100)) {
  // The returned field pointers are kept as shortcuts to the current record. The names have to
  // match the columns of the select in PrzygotujOdczyt, where DrugiHarmId is a computed column.
  TMFields* pola = Query->GetFields();
  pola->Add("HarmId", mftInteger);
  harmTyp_ = pola->Add("HarmTyp", mftInteger);
  nazwa_ = pola->Add("Nazwa", mftString);
  opcje_ = pola->Add("Opcje", mftString);
  aktywny_ = pola->Add("Aktywny", mftInteger);
  uwzgledniony_ = pola->Add("Uwzgledniony", mftInteger);
  centrHarmId_ = pola->Add("CentrHarmId", mftInteger);
  waznyOd_ = pola->Add("WaznyOd", mftDateTime);
  waznyDo_ = pola->Add("WaznyDo", mftDateTime);
  drugiHarmId_ = pola->Add("DrugiHarmId", mftInteger);

  QHarmCeny = new TKMQuery(this);
  QHarmCeny->SetName("QHarmCeny");
  // Edits stay in memory as pending updates, which is what CzyZmieniony asks about; the rows reach
  // the database through ZapiszCeny.
  QHarmCeny->SetCachedUpdates(true);
  TMFields* ceny = QHarmCeny->GetFields();
  towId_ = ceny->Add("TowId", mftInteger);
  cenaDet_ = ceny->Add("CenaDet", mftExtended);
  cenaHurt_ = ceny->Add("CenaHurt", mftExtended);
  cenaDod_ = ceny->Add("CenaDod", mftExtended);
  cenaNoc_ = ceny->Add("CenaNoc", mftExtended);
  inne_ = ceny->Add("Inne", mftString);
  Wykazy->Baza->PowiazQuery(QHarmCeny);

  WszystkieCenySpLiczoneOdCenyZak = Wykazy->GetParam(4, true)->GetAsInteger() != 0;
  // Both flags start equal. This one decides in PorownajTowary whether keys 15 and 16 compare
  // margins or the discount and surcharge values.
  ModyfikatoryJakoMarze = WszystkieCenySpLiczoneOdCenyZak;
  int iloscSklepow = 0;
  CentralaSieci = Wykazy->CzyCentralaSieci(iloscSklepow, false);
  CentralaModemowa = Wykazy->CentralaModemowa;
}

TDmTRVHarmWpis::~TDmTRVHarmWpis() {
  // Only the two containers are deleted by hand; QHarmCeny was created with this object as its
  // owner.
  delete IndeksCen;
  delete Sklepy;
}

TFmTRVFormularzElementu* TDmTRVHarmWpis::UtworzFormularz() { return new TFmTRVFormularzHarmWpisu(nullptr, this); }

bool TDmTRVHarmWpis::CzyZmieniony() {
  // Prices that were never opened cannot have changed, so the active check comes first. Changes of
  // the shops are not seen here but in ZmianyPozaRekordem.
  return TDmTRVElement::CzyZmieniony() || (QHarmCeny->GetActive() && QHarmCeny->GetUpdatesPending());
}

// ------------------------------------------------------------ the header

std::uint8_t TDmTRVHarmWpis::GetHarmTyp() {
  // NULL and numbers outside 0 to 3 read as type 1. A stored 7 therefore shows as 1, and
  // ZmianyPozaRekordem reports that difference so that it gets saved.
  const int typ = harmTyp_->GetIsNull() ? -1 : harmTyp_->GetAsInteger();
  return static_cast<std::uint8_t>(typ >= 0 && typ <= 3 ? typ : 1);
}

void TDmTRVHarmWpis::SetHarmTyp(std::uint8_t typ) { harmTyp_->SetAsInteger(typ); }

AnsiString TDmTRVHarmWpis::GetNazwa() { return Trim(nazwa_->GetAsString()); }

void TDmTRVHarmWpis::SetNazwa(const AnsiString& nazwa) {
  // The second Trim is needed because the cut may fall just behind a space.
  nazwa_->SetAsString(Trim(TxTools::DelCharsFrom(Trim(nazwa), kMaxDlugoscNazwy, INT_MAX)));
}

bool TDmTRVHarmWpis::GetNarzucany() {
  bool n = false, b = false;
  RozbierzOpcje(opcje_->GetAsString(), n, b);
  return n;
}

bool TDmTRVHarmWpis::GetBlokadaCen() {
  bool n = false, b = false;
  RozbierzOpcje(opcje_->GetAsString(), n, b);
  return b;
}

// Both options share one text, so each setter must pass on the other flag as it stands. With "B"
// stored, SetNarzucany(true) writes "NB"; other characters in the text are lost.
void TDmTRVHarmWpis::UstawOpcje(bool narzucany, bool blokada) { opcje_->SetAsString(OpcjeNaTekst(narzucany, blokada)); }

void TDmTRVHarmWpis::SetNarzucany(bool b) { UstawOpcje(b, GetBlokadaCen()); }

void TDmTRVHarmWpis::SetBlokadaCen(bool b) { UstawOpcje(GetNarzucany(), b); }

void TDmTRVHarmWpis::NormalizujOpcje() {
  const AnsiString opcje = OpcjeNaTekst(GetNarzucany(), GetBlokadaCen());
  // NULL reads as no options and stays.
  if (opcje_->GetIsNull() ? !opcje.empty() : opcje_->GetAsString() != opcje) opcje_->SetAsString(opcje);
}

bool TDmTRVHarmWpis::CzyAktywny() { return aktywny_->GetAsInteger() != 0; }

std::uint8_t TDmTRVHarmWpis::GetUwzgledniony() {
  const int s = uwzgledniony_->GetIsNull() ? 0 : uwzgledniony_->GetAsInteger();
  // NULL counts as 0, but a number out of range counts as 2: both -1 and 5 give 2.
  return static_cast<std::uint8_t>(s >= 0 && s <= 2 ? s : 2);
}

int TDmTRVHarmWpis::GetCentrHarmId() {
  const int id = centrHarmId_->GetIsNull() ? -1 : centrHarmId_->GetAsInteger();
  return id < 0 ? -1 : id;
}

TDateTime TDmTRVHarmWpis::GetWaznyOd() { return waznyOd_->GetAsDateTime(); }
void TDmTRVHarmWpis::SetWaznyOd(TDateTime data) { waznyOd_->SetAsDateTime(data); }
TDateTime TDmTRVHarmWpis::GetWaznyDo() { return waznyDo_->GetAsDateTime(); }
void TDmTRVHarmWpis::SetWaznyDo(TDateTime data) { waznyDo_->SetAsDateTime(data); }

int TDmTRVHarmWpis::GetDrugiHarmId() {
  const int id = drugiHarmId_->GetIsNull() ? -1 : drugiHarmId_->GetAsInteger();
  return id < 0 ? -1 : id;
}

void TDmTRVHarmWpis::SetDrugiHarmId(int id) {
  // Negative ids are stored as NULL, which GetDrugiHarmId turns back into -1.
  if (id < 0)
    drugiHarmId_->SetNull();
  else
    drugiHarmId_->SetAsInteger(id);
}

void TDmTRVHarmWpis::PodajSklepy(TVelSetOfIntegers* sklepy) { sklepy->CopySet(Sklepy); }
void TDmTRVHarmWpis::UstawSklepy(const TVelSetOfIntegers* sklepy) { Sklepy->CopySet(sklepy); }

// ------------------------------------------------------------ goods and prices

void TDmTRVHarmWpis::OtworzCeny() {
  // Each method that needs the goods calls this first, so the prices are read once, on first use.
  // The index maps a goods id to its row position, and rows are only appended while the query is
  // open, which keeps the positions right.
  if (QHarmCeny->GetActive()) return;
  IndeksCen->Clear();
  MaxKolejnosc = -1;
  QHarmCeny->Open();
  for (int i = 0; i < QHarmCeny->GetCount(); ++i) {
    QHarmCeny->SetPosition(i);
    if (towId_->GetIsNull()) continue;
    const int towId = towId_->GetAsInteger();
    // A row with a negative id, or with one that the index refuses, stays out of the index and so
    // out of everything built on it, WierszeCen included.
    if (towId < 0 || !IndeksCen->Add(towId, i)) continue;
    MaxKolejnosc = std::max(MaxKolejnosc, KolejnoscZTekstu(inne_->GetAsString()));
  }
  // Has to follow the loop, because WierszeCen walks the index. The result is the loaded state
  // against which a save is made.
  cenyWczytane_.Przyjmij(WierszeCen());
}

// Moves the query to the row of the goods item, so that the price field pointers refer to it. Any
// later call for another item moves it again; read or write the fields right after a true answer.
bool TDmTRVHarmWpis::NaTowarze(int towId) {
  OtworzCeny();
  int pozycja = -1;
  if (!IndeksCen->Contains(towId, pozycja) || pozycja < 0 || pozycja >= QHarmCeny->GetCount()) return false;
  QHarmCeny->SetPosition(pozycja);
  return true;
}

TMField* TDmTRVHarmWpis::PoleCeny(int poziom) {
  // Level 3 is CenaNoc and level 4 is CenaDod, while the SQL lists and PodajCeny have CenaDod
  // before CenaNoc. An unknown level gives null, which the callers test.
  switch (poziom) {
    case 1: return cenaDet_;
    case 2: return cenaHurt_;
    case 3: return cenaNoc_;
    case 4: return cenaDod_;
    default: return nullptr;
  }
}

int TDmTRVHarmWpis::GetIloscTowarow() {
  OtworzCeny();
  return IndeksCen->GetCount();
}

int TDmTRVHarmWpis::GetTowId(int i) {
  OtworzCeny();
  // i counts the keys of the index and is not the order number of the item; outside the range the
  // answer is -1.
  return i >= 0 && i < IndeksCen->GetCount() ? IndeksCen->GetKeys(i) : -1;
}

int TDmTRVHarmWpis::GetKolejnosc(int i) {
  const int towId = GetTowId(i);
  if (towId < 0 || !NaTowarze(towId)) return -1;
  return KolejnoscZTekstu(inne_->GetAsString());
}

bool TDmTRVHarmWpis::CzyTowarWpisany(int towId) {
  OtworzCeny();
  return IndeksCen->Contains(towId);
}

int TDmTRVHarmWpis::PodajTowary(TVelSetOfIntegers* towary) {
  OtworzCeny();
  towary->Clear();
  for (int i = 0; i < IndeksCen->GetCount(); ++i) towary->Add(IndeksCen->GetKeys(i));
  return towary->GetCount();
}

// Adds the item with its current prices from the goods buffer as a start. An item already present
// is refused and keeps its prices; one that the buffer cannot supply gets zeros.
bool TDmTRVHarmWpis::DodajTowar(int towId, int kolejnosc) {
  OtworzCeny();
  if (IndeksCen->Contains(towId)) return false;
  const TDaneTowaru dane = CzytajTowar(Wykazy, towId);
  QHarmCeny->Append();
  towId_->SetAsInteger(towId);
  // A negative number asks for the next free place. In an entry without goods MaxKolejnosc is -1,
  // so the first item gets 0.
  if (kolejnosc < 0) kolejnosc = MaxKolejnosc + 1;
  MaxKolejnosc = std::max(MaxKolejnosc, kolejnosc);
  inne_->SetAsString(KolejnoscNaTekst(kolejnosc));
  // The position is that of the row just appended, so this must come after Append and before
  // anything moves the query.
  IndeksCen->Add(towId, QHarmCeny->GetPosition());
  // A purchase entry keeps its only price, taken from CenaEw, in CenaDet. That is why level 1
  // means the purchase price in such an entry.
  if (CzyZakup(GetHarmTyp())) {
    ::UstawCene(cenaDet_, dane.CenaEw);
  } else {
    ::UstawCene(cenaDet_, dane.CenaDet);
    ::UstawCene(cenaHurt_, dane.CenaHurt);
    ::UstawCene(cenaDod_, dane.CenaDod);
    ::UstawCene(cenaNoc_, dane.CenaNoc);
  }
  return true;
}

bool TDmTRVHarmWpis::UstawKolejnosc(int towId, int kolejnosc) {
  if (!NaTowarze(towId) || kolejnosc < 0) return false;
  inne_->SetAsString(KolejnoscNaTekst(kolejnosc));
  // The maximum only grows, even when an item moves to a lower number, so later automatic numbers
  // do not repeat a used one.
  MaxKolejnosc = std::max(MaxKolejnosc, kolejnosc);
  return true;
}

bool TDmTRVHarmWpis::UsunTowar(int towId) {
  if (!NaTowarze(towId)) return false;
  // The row is marked and not deleted, since a deletion would shift the positions that the index
  // holds for later rows. Once out of the index, it no longer appears in WierszeCen.
  inne_->SetAsString(kTowarUsuniety);
  IndeksCen->Remove(towId);
  return true;
}

void TDmTRVHarmWpis::UsunTowary(const TVelSetOfIntegers* towary) {
  // A copy: the set may be this entry's own goods.
  TVelSetOfIntegers kopia;
  kopia.CopySet(towary);
  for (int i = 0; i < kopia.GetCount(); ++i) UsunTowar(kopia.GetValues(i));
}

bool TDmTRVHarmWpis::PodajCene(int towId, int poziom, Extended& cena) {
  // Cleared before any check, so a failed call leaves 0 and not the caller's old value.
  cena = 0;
  TMField* pole = PoleCeny(poziom);
  if (!NaTowarze(towId) || !pole) return false;
  cena = CenaZPola(pole);
  return true;
}

// Zero and positive prices pass through unchanged. Only a negative one is handed to
// WartoscZZakresu with the permitted range and the text that names the price.
Extended SprawdzCeneWpisu(Extended cena, const AnsiString& co) {
  // Above the limit the field's writer refuses it (2006), as every price.
  if (cena >= 0) return cena;
  return WartoscZZakresu(cena, TTRVZakresLiczby{4, 0, 99999999999.9999L}, co);
}

// The answer says whether the goods item is in the entry. An unknown level writes nothing and
// still gives true.
bool TDmTRVHarmWpis::UstawCene(int towId, int poziom, Extended cena) {
  if (!NaTowarze(towId)) return false;
  if (TMField* pole = PoleCeny(poziom))
    ::UstawCene(pole, SprawdzCeneWpisu(cena, "Cena towaru [" + IntToStr(towId) + "]"));
  return true;
}

bool TDmTRVHarmWpis::PodajCeny(int towId, Extended& cenaDet, Extended& cenaHurt, Extended& cenaDod,
                               Extended& cenaNoc) {
  cenaDet = cenaHurt = cenaDod = cenaNoc = 0;
  if (!NaTowarze(towId)) return false;
  cenaDet = CenaZPola(cenaDet_);
  cenaHurt = CenaZPola(cenaHurt_);
  cenaDod = CenaZPola(cenaDod_);
  cenaNoc = CenaZPola(cenaNoc_);
  return true;
}

void TDmTRVHarmWpis::KopiujZ(TDmTRVHarmWpis* zrodlo) {
  if (!zrodlo) return;
  // The type comes before the goods because DodajTowar chooses the starting prices by it. The name
  // and the linked entry are not copied.
  SetHarmTyp(zrodlo->GetHarmTyp());
  SetNarzucany(zrodlo->GetNarzucany());
  SetBlokadaCen(zrodlo->GetBlokadaCen());
  UstawSklepy(zrodlo->Sklepy);
  SetWaznyOd(zrodlo->GetWaznyOd());
  SetWaznyDo(zrodlo->GetWaznyDo());
  TVelSetOfIntegers wlasne;
  // The entry's own goods go first, since DodajTowar refuses an item that is already there.
  PodajTowary(&wlasne);
  UsunTowary(&wlasne);
  const int ile = zrodlo->GetIloscTowarow();
  for (int i = 0; i < ile; ++i) {
    const int towId = zrodlo->GetTowId(i);
    // -1 numbers the copied goods anew in the order of the source's index. The starting prices set
    // here are replaced by the source's prices in the loop below.
    DodajTowar(towId, -1);
    for (int poziom : {1, 2, 4, 3}) {
      Extended cena = 0;
      zrodlo->PodajCene(towId, poziom, cena);
      UstawCene(towId, poziom, cena);
    }
  }
}

// ------------------------------------------------------------ the goods sort

void TDmTRVHarmWpis::PorownajTowary(int& wynik, int towId1, int kolejnosc1, int towId2, int kolejnosc2, int klucz,
                                    bool rosnaco) {
  wynik = 0;
  // A key outside 1 to 20 leaves 0, without even the tie-break by goods id. Key 2 has no case
  // below, so there the id alone decides.
  if (klucz <= 0 || klucz > 20) return;
  // Reading the buffer takes a lock for each item, and this runs once per comparison, so it is
  // skipped for keys 1 and 8 to 11, which need nothing from it.
  const bool zBufora = (klucz >= 3 && klucz <= 7) || klucz >= 12;
  TDaneTowaru t1, t2;
  if (zBufora) {
    t1 = CzytajTowar(Wykazy, towId1);
    t2 = CzytajTowar(Wykazy, towId2);
  }
  auto nowa = [this](int towId, int poziom) {
    Extended cena = 0;
    PodajCene(towId, poziom, cena);
    return cena;
  };
  // The value of a modifier; false when it cannot be computed.
  auto modyfikator = [this, &nowa, klucz](int towId, const TDaneTowaru& t, Extended& wartosc) {
    if (klucz == 14) {
      Extended zakup = t.CenaEw;
      // An item in the purchase entry takes its price from there, at level 1; otherwise CenaEw of
      // the goods buffer remains. The check comes first because PodajCene would set zakup to 0 for
      // a missing item.
      if (WpisCenZakupu && WpisCenZakupu->CzyTowarWpisany(towId)) WpisCenZakupu->PodajCene(towId, 1, zakup);
      TTRVMarza marza(OpcjaModyfikatora);
      const bool ok = marza.UstalZCen(nullptr, zakup, nowa(towId, 1));
      wartosc = marza.GetWartosc();
      return ok;
    }
    // The base is the price from this entry when it has the item, and otherwise the current
    // CenaDet of the goods.
    const Extended detal = CzyTowarWpisany(towId) ? nowa(towId, 1) : t.CenaDet;
    const Extended cena = nowa(towId, klucz == 15 ? 2 : 3);
    bool ok;
    if (ModyfikatoryJakoMarze) {
      TTRVMarza marza(OpcjaModyfikatora);
      ok = marza.UstalZCen(nullptr, detal, cena);
      wartosc = marza.GetWartosc();
    } else if (klucz == 15) {
      TTRVRabatHurtowy rabat(OpcjaModyfikatora);
      ok = rabat.UstalZCen(nullptr, detal, cena);
      wartosc = rabat.GetWartosc();
    } else {
      TTRVNarzutNocny narzut(OpcjaModyfikatora);
      ok = narzut.UstalZCen(nullptr, detal, cena);
      wartosc = narzut.GetWartosc();
    }
    return ok;
  };
  switch (klucz) {
    case 1: wynik = kolejnosc1 - kolejnosc2; break;
    case 3: wynik = PorownajTekstyPL(t1.Nazwa, t2.Nazwa); break;
    case 4: wynik = PorownajTekstyPL(t1.Kod, t2.Kod); break;
    case 5: wynik = PorownajTekstyPL(t1.CKU, t2.CKU); break;
    case 6: wynik = PorownajKwoty(t1.CenaEw, t2.CenaEw); break;
    case 7: wynik = PorownajKwoty(t1.CenaDet, t2.CenaDet); break;
    case 8: wynik = PorownajKwoty(nowa(towId1, 1), nowa(towId2, 1)); break;
    case 9: wynik = PorownajKwoty(nowa(towId1, 2), nowa(towId2, 2)); break;
    case 10: wynik = PorownajKwoty(nowa(towId1, 4), nowa(towId2, 4)); break;
    case 11: wynik = PorownajKwoty(nowa(towId1, 3), nowa(towId2, 3)); break;
    case 12: wynik = PorownajKwoty(BruttoZNetto(t1.Stawka, t1.CenaEw), BruttoZNetto(t2.Stawka, t2.CenaEw)); break;
    case 13: wynik = PorownajKwoty(BruttoZNetto(t1.Stawka, t1.CenaDet), BruttoZNetto(t2.Stawka, t2.CenaDet)); break;
    case 14:
    case 15:
    case 16: {
      Extended w1 = 0, w2 = 0;
      const bool jest1 = modyfikator(towId1, t1, w1);
      const bool jest2 = modyfikator(towId2, t2, w2);
      // An item whose modifier cannot be computed goes after one that has a value. If both lack it
      // the result is 0, and the goods id decides.
      wynik = jest1 && jest2 ? ZnakRoznicy(w1, w2) : jest1 ? -1 : jest2 ? 1 : 0;
      break;
    }
    case 17:
    case 18:
    case 19:
    case 20: {
      // The keys follow the column order and not the level numbers: 19 is level 4 (CenaDod) and 20
      // is level 3 (CenaNoc).
      const int poziom = klucz == 17 ? 1 : klucz == 18 ? 2 : klucz == 19 ? 4 : 3;
      wynik = PorownajKwoty(BruttoZNetto(t1.Stawka, nowa(towId1, poziom)), BruttoZNetto(t2.Stawka, nowa(towId2, poziom)));
      break;
    }
    default: break;
  }
  // Different goods never end as equal, so the order does not depend on how the list stood before.
  if (wynik == 0) wynik = towId1 < towId2 ? -1 : towId1 > towId2 ? 1 : 0;
  // Comes after the tie-break, so the descending order is the exact mirror of the ascending one,
  // and items without a modifier come first in it.
  if (!rosnaco) wynik = -wynik;
}

// ------------------------------------------------------------ load

void TDmTRVHarmWpis::PrzygotujOdczyt(int id) {
  // DrugiHarmId is the lowest other entry with the same PolId. In SQL a NULL PolId equals nothing,
  // so an entry without a link gets NULL here, which reads as -1.
  Query->GetSQL()->SetText(AnsiString("select HW.*,") + kNL + " (select min(HarmId) from HarmWpis" + kNL +
                           "  where PolId = HW.PolId and HarmId <> HW.HarmId) as DrugiHarmId" + kNL +
                           "from HarmWpis HW where HarmId = " + Liczba(id));
}

void TDmTRVHarmWpis::Wyczysc() {
  QHarmCeny->Close();
  // The index holds positions in the rows just closed, so it must be emptied together with them;
  // OtworzCeny fills both again.
  IndeksCen->Clear();
  MaxKolejnosc = -1;
}

void TDmTRVHarmWpis::Inicjuj(bool nowy, int id) {
  QHarmCeny->Close();
  IndeksCen->Clear();
  MaxKolejnosc = -1;
  Sklepy->Clear();
  SklepyBezWiersza.clear();
  if (nowy) {
    SetHarmTyp(1);
    SetNazwa("");
    // In a network centre a new entry starts with both options on, elsewhere with both off.
    UstawOpcje(CentralaSieci, CentralaSieci);
    aktywny_->SetAsInteger(1);
    uwzgledniony_->SetAsInteger(0);
    centrHarmId_->SetNull();
    drugiHarmId_->SetNull();
    SetWaznyOd(Now());
    // Copies the start instead of calling Now() again, so the two dates are equal to the last
    // digit, as UstalDaty also wants them.
    SetWaznyDo(GetWaznyOd());
    // A new entry has no rows to select; the query opens empty, so OtworzCeny and DodajTowar work
    // as for a stored one.
    QHarmCeny->SetOpenEmpty(true);
    QHarmCeny->GetSQL()->SetText("");
  } else {
    QHarmCeny->SetOpenEmpty(false);
    QHarmCeny->GetSQL()->SetText(AnsiString("select TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Inne") + kNL +
                                 "from HarmCeny where HarmId = " + Liczba(id));
    WczytajSklepyWpisu(Wykazy, id, Sklepy, true);
    TVelSetOfIntegers wszystkie;
    // The second read takes all stored shops and keeps those without a row in Sklep apart. With 3
    // and 7 stored and only 3 in Sklep, Sklepy gets 3 and SklepyBezWiersza gets 7, which
    // ZapiszReszte writes back so that saving does not drop it.
    WczytajSklepyWpisu(Wykazy, id, &wszystkie, false);
    for (int i = 0; i < wszystkie.GetCount(); ++i)
      if (!Sklepy->Contains(wszystkie.GetValues(i))) SklepyBezWiersza.push_back(wszystkie.GetValues(i));
  }
  // Must come last, when Sklepy is final; ZmianyPozaRekordem compares with this list.
  sklepyWczytane_ = WybraneSklepy();
}

std::vector<int> TDmTRVHarmWpis::WybraneSklepy() {
  std::vector<int> idy;
  for (int i = 0; i < Sklepy->GetCount(); ++i) idy.push_back(Sklepy->GetValues(i));
  return idy;
}

bool TDmTRVHarmWpis::ZapisywacSklepy() {
  // Comes down to this: a modem centre always stores the shops, and a network centre that is not
  // one stores them only for an imposed entry. A program that is neither stores none.
  return (CentralaSieci && (GetNarzucany() || CentralaModemowa)) || (!CentralaSieci && CentralaModemowa);
}

bool TDmTRVHarmWpis::ZmianyPozaRekordem() {
  // Looks for reasons to save that the header record does not show by itself, so that an entry
  // with an untouched header is still written when needed.
  if ((QHarmCeny->GetActive() && QHarmCeny->GetUpdatesPending()) || WybraneSklepy() != sklepyWczytane_) return true;
  // A program that keeps no chosen shops deletes the stored ones.
  if (!ZapisywacSklepy() && (Sklepy->GetCount() > 0 || !SklepyBezWiersza.empty())) return true;
  // Values shown otherwise than stored are written as shown: the options in
  // their canonical form, the type, the end of a non-promotion.
  const AnsiString opcje = OpcjeNaTekst(GetNarzucany(), GetBlokadaCen());
  if (opcje_->GetIsNull() ? !opcje.empty() : opcje_->GetAsString() != opcje) return true;
  if (!harmTyp_->GetIsNull() && harmTyp_->GetAsInteger() != GetHarmTyp()) return true;
  // True when UstalDaty would change WaznyDo. The two conditions belong together and have to be
  // altered together.
  return (!CzyPromocja(GetHarmTyp()) || GetWaznyDo() < GetWaznyOd()) && GetWaznyDo() != GetWaznyOd();
}

void TDmTRVHarmWpis::PoZapisaniu() {
  TDmTRVElement::PoZapisaniu();
  // The prices and shops written become those read.
  if (QHarmCeny->GetActive()) {
    cenyWczytane_.Przyjmij(WierszeCen());
    QHarmCeny->CommitUpdates();
  }
  sklepyWczytane_ = WybraneSklepy();
}

// ------------------------------------------------------------ save

void TDmTRVHarmWpis::UstalDaty() {
  // Only a promotion has an end of its own. Any other type, or an end before the start, gets the
  // start date as its end.
  if (!CzyPromocja(GetHarmTyp()) || GetWaznyDo() < GetWaznyOd()) SetWaznyDo(GetWaznyOd());
}

int TDmTRVHarmWpis::Dodaj() {
  // Both adjustments must precede the SQL, which is built from the field values as they are at
  // that moment.
  UstalDaty();
  NormalizujOpcje();
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL(AnsiString("insert into HarmWpis (HarmTyp, Nazwa, Opcje,") + kNL +
                " Aktywny, Uwzgledniony, Zmiana, CentrHarmId," + kNL + " WaznyOd, WaznyDo)" + kNL + "select " +
                Liczba(GetHarmTyp()) + ", " + nazwa_->ToStringSQL(-1) + ", " + opcje_->ToStringSQL(-1) + "," + kNL +
                " 1, " + "0" + ", getdate(), null," + kNL + " " + waznyOd_->ToDateTimeSQL(10) + ", " +
                waznyDo_->ToDateTimeSQL(10) + kNL);
  // Ask for the new id before ZapiszReszte, because that may insert rows into other tables,
  // Polityka and Zasob among them.
  const int id = baza->PobierzAutoId();
  ZapiszReszte(id, true);
  return id;
}

void TDmTRVHarmWpis::Popraw(int id) {
  UstalDaty();
  NormalizujOpcje();
  // Aktywny, Uwzgledniony and CentrHarmId are left out on purpose of the statement: an edit keeps
  // their stored values.
  Wykazy->Baza->ExecSQL(AnsiString("update HarmWpis") + kNL + "set HarmTyp = " + Liczba(GetHarmTyp()) + "," + kNL +
                        "    Nazwa = " + nazwa_->ToStringSQL(-1) + "," + kNL + "    Opcje = " +
                        opcje_->ToStringSQL(-1) + "," + kNL + "    Zmiana = getdate()," + kNL +
                        "    WaznyOd = " + waznyOd_->ToDateTimeSQL(10) + "," + kNL +
                        "    WaznyDo = " + waznyDo_->ToDateTimeSQL(10) + kNL + "where HarmId = " + Liczba(id));
  ZapiszReszte(id, false);
}

void TDmTRVHarmWpis::ZapiszReszte(int id, bool nowy) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  PowiazWpisy(baza, id, GetDrugiHarmId());
  ZapiszCeny(id, nowy);
  const bool zapisac = ZapisywacSklepy();
  TVelSetOfIntegers sklepy;
  sklepy.CopySet(Sklepy);
  for (const int sklepId : SklepyBezWiersza) sklepy.Add(sklepId);
  // Called even when zapisac is false, since it also deletes the rows stored earlier for the
  // entry.
  ZapiszSklepyWpisu(Wykazy, id, &sklepy, nowy, zapisac);
  baza->RejestrujZmiane(nowy ? 331 : 332, OpisZmianyWpisu(GetHarmTyp(), Sklepy->GetCount(), GetWaznyOd(), GetWaznyDo()),
                        kTabelaHarmonogramu, id, -1, "");
}

TTRVWierszePodzbioru TDmTRVHarmWpis::WierszeCen() {
  TTRVWierszePodzbioru wiersze;
  for (int i = 0; i < IndeksCen->GetCount(); ++i) {
    const int towId = IndeksCen->GetKeys(i);
    const int pozycja = IndeksCen->GetPointers(i);
    if (towId < 0 || pozycja < 0 || pozycja >= QHarmCeny->GetCount()) continue;
    QHarmCeny->SetPosition(pozycja);
    // The key is the condition that finds the row and the value is its column list, for example
    // "TowId = 5" with "5, ...". The values follow the order of the select in Inicjuj: CenaDet,
    // CenaHurt, CenaDod, CenaNoc, Inne. Building the map moves the query's position.
    wiersze["TowId = " + Liczba(towId)] = Liczba(towId) + ", " + cenaDet_->ToExtendedSQL(1, 10) + ", " +
                                          cenaHurt_->ToExtendedSQL(1, 10) + ", " + cenaDod_->ToExtendedSQL(1, 10) +
                                          ", " + cenaNoc_->ToExtendedSQL(1, 10) + ", " + inne_->ToStringSQL(-1);
  }
  return wiersze;
}

void TDmTRVHarmWpis::ZapiszCeny(int id, bool nowy) {
  // Rows never read stay as they are.
  if (!QHarmCeny->GetActive()) return;
  cenyWczytane_.Zapisz(Wykazy->Baza, id, WierszeCen(), nowy);
}

// ============================================================ the goods order

namespace {

// The key, direction and comparison of the running sort.
struct TStanSortowania {
  int Klucz = 0;
  bool Rosnaco = true;
  const TTRVPorownanieTowarow* Porownanie = nullptr;
};
// A single state shared by all lists, so only one sort may run at a time. A comparison must not
// start another Sortuj: its end would reset the state under the outer one.
TStanSortowania StanSortowania;

}  // namespace

// Towary repeats the ids of lista_ for quick membership tests, so each change of the list has to
// be made in the set too. The list owns its Pozycja objects.
TTRVKolejnoscTowarow::TTRVKolejnoscTowarow() : Towary(new TVelSetOfIntegers(100)) {}

TTRVKolejnoscTowarow::~TTRVKolejnoscTowarow() {
  for (Pozycja* p : lista_) delete p;
  delete Towary;
}

int TTRVKolejnoscTowarow::GetIlosc() const { return Towary->GetCount(); }

int TTRVKolejnoscTowarow::GetTowId(int indeks) const {
  return indeks >= 0 && indeks < static_cast<int>(lista_.size()) ? lista_[indeks]->TowId : -1;
}

int TTRVKolejnoscTowarow::GetKolejnosc(int indeks) const {
  return indeks >= 0 && indeks < static_cast<int>(lista_.size()) ? lista_[indeks]->Kolejnosc : -1;
}

int TTRVKolejnoscTowarow::IndeksTowaru(int towId) {
  if (!Towary->Contains(towId)) return -1;
  for (size_t i = 0; i < lista_.size(); ++i)
    if (lista_[i]->TowId == towId) return static_cast<int>(i);
  // The id was in the set but not in the list; the set is put right, so the next question is
  // answered without a search.
  Towary->Remove(towId);
  return -1;
}

bool TTRVKolejnoscTowarow::Dodaj(int towId, int kolejnosc) {
  if (Towary->Contains(towId)) return false;
  size_t pozycja = lista_.size();
  // A negative number means the end of the list with the next free number; no search is needed.
  if (kolejnosc < 0) {
    kolejnosc = NastepnaKolejnosc;
  } else {
    // Binary search by order number, then by goods id, so the list must be in that order. With (0,
    // 5), (2, 7), (2, 9) as number and id, item 8 with number 2 passes (2, 7), stops before (2, 9)
    // and lands at index 2. After Przesun or Sortuj, Przenumeruj restores this order.
    size_t lewy = 0, prawy = lista_.size();
    while (lewy < prawy) {
      const size_t srodek = (lewy + prawy) / 2;
      const Pozycja* p = lista_[srodek];
      const int r = p->Kolejnosc != kolejnosc ? (p->Kolejnosc < kolejnosc ? -1 : 1)
                                             : (p->TowId < towId ? -1 : p->TowId > towId ? 1 : 0);
      // The list has the item although the set did not; the set is completed and nothing is
      // inserted.
      if (r == 0) {
        Towary->Add(towId);
        return false;
      }
      if (r < 0)
        lewy = srodek + 1;
      else
        prawy = srodek;
    }
    pozycja = lewy;
  }
  // Stays above every number in use: with 3 as the next one, adding number 4 raises it to 5, while
  // adding 1 leaves 3.
  NastepnaKolejnosc = std::max(NastepnaKolejnosc, kolejnosc + 1);
  lista_.insert(lista_.begin() + static_cast<std::ptrdiff_t>(pozycja), new Pozycja{towId, kolejnosc});
  Towary->Add(towId);
  return true;
}

void TTRVKolejnoscTowarow::Usun(int towId) {
  const int i = IndeksTowaru(towId);
  if (i < 0) return;
  delete lista_[i];
  lista_.erase(lista_.begin() + i);
  Towary->Remove(towId);
  // Gaps left by removed items are not closed; only an empty list starts again from 0.
  if (lista_.empty()) {
    NastepnaKolejnosc = 0;
    Towary->Clear();
  }
}

void TTRVKolejnoscTowarow::UsunWiele(const TVelSetOfIntegers* towary) {
  TVelSetOfIntegers kopia;
  // The caller may pass this list's own Towary, which Usun shrinks during the loop.
  kopia.CopySet(towary);
  for (int i = 0; i < kopia.GetCount(); ++i) Usun(kopia.GetValues(i));
}

void TTRVKolejnoscTowarow::PodajTowary(TVelSetOfIntegers* towary) const { towary->CopySet(Towary); }

void TTRVKolejnoscTowarow::Wyczysc() {
  for (Pozycja* p : lista_) delete p;
  lista_.clear();
  Towary->Clear();
  NastepnaKolejnosc = 0;
}

// Turns the present sequence into order numbers 0 to n-1 and rebuilds the set from the list.
void TTRVKolejnoscTowarow::Przenumeruj() {
  Towary->Clear();
  for (size_t i = 0; i < lista_.size(); ++i) {
    lista_[i]->Kolejnosc = static_cast<int>(i);
    Towary->Add(lista_[i]->TowId);
  }
  NastepnaKolejnosc = static_cast<int>(lista_.size());
}

bool TTRVKolejnoscTowarow::Przesun(int indeks, bool dol) {
  const int drugi = dol ? indeks + 1 : indeks - 1;
  const int n = static_cast<int>(lista_.size());
  if (indeks < 0 || indeks >= n || drugi < 0 || drugi >= n) return false;
  // Swaps only the places; each item keeps its old Kolejnosc until Przenumeruj runs. The first
  // item cannot go up nor the last one down, and both answer false.
  std::swap(lista_[indeks], lista_[drugi]);
  return true;
}

void TTRVKolejnoscTowarow::Sortuj(int klucz, bool rosnaco, const TTRVPorownanieTowarow& porownanie) {
  StanSortowania = {klucz, rosnaco, &porownanie};
  struct Koniec {
    // Runs also when the comparison throws, so the global state does not keep a pointer to a
    // comparison that is gone.
    ~Koniec() { StanSortowania = {}; }
  } koniec;
  // A merge sort: it stays inside the list whatever the comparison answers.
  std::stable_sort(lista_.begin(), lista_.end(), [](const Pozycja* a, const Pozycja* b) {
    int wynik = 0;
    // Without a comparison all items count as equal, and the stable sort leaves the list as it
    // was.
    if (StanSortowania.Porownanie && *StanSortowania.Porownanie)
      (*StanSortowania.Porownanie)(wynik, a->TowId, a->Kolejnosc, b->TowId, b->Kolejnosc, StanSortowania.Klucz,
                                   StanSortowania.Rosnaco);
    return wynik < 0;
  });
}

// ============================================================ free operations

namespace {

void UstawAktywnoscWpisu(TTRVBazaDanych* baza, int harmId, bool aktywny) {
  TTRVTransakcja transakcja(baza);
  baza->ExecSQL(AnsiString("update HarmWpis set Aktywny = ") + (aktywny ? "1" : "0") + ", Zmiana = getdate()" + kNL +
                "where HarmId = " + Liczba(harmId) + (aktywny ? " and Aktywny = 0" : " and Aktywny <> 0") + kNL);
  baza->RejestrujZmiane(aktywny ? 334 : 333, "", kTabelaHarmonogramu, harmId, -1, "");
  transakcja.Zatwierdz();
}

}  // namespace

void DezaktywujWpis(TTRVBazaDanych* baza, int harmId) { UstawAktywnoscWpisu(baza, harmId, false); }

void AktywujWpis(TTRVBazaDanych* baza, int harmId) { UstawAktywnoscWpisu(baza, harmId, true); }

// Entries are linked by sharing a PolId. The function brings the stored link to the wanted one:
// none for a negative drugiHarmId, otherwise exactly this pair.
void PowiazWpisy(TTRVBazaDanych* baza, int harmId, int drugiHarmId) {
  int polId = -1;
  {
    auto q = OtworzZapytanie(baza, "select PolId from HarmWpis where HarmId = " + Liczba(harmId));
    if (!q->GetIsEmpty() && !q->GetField(0)->GetIsNull()) polId = q->GetField(0)->GetAsInteger();
  }
  if (polId < 0 && drugiHarmId < 0) return;
  if (polId >= 0 && drugiHarmId >= 0) {
    auto q = OtworzZapytanie(baza, "select HarmId from HarmWpis where HarmId <> " + Liczba(harmId) +
                                 " and PolId = " + Liczba(polId));
    // If the wanted entry is already the only partner, nothing is written and Zmiana stays. With
    // two partners the link is built anew below.
    if (q->GetCount() == 1) {
      q->First();
      if (q->GetField(0)->GetAsInteger() == drugiHarmId) return;
    }
  }
  if (drugiHarmId < 0) {
    // The entries let go of the PolId first, and only then is the Polityka row deleted, so no
    // entry points to a missing row.
    baza->ExecSQL("update HarmWpis set PolId = null, Zmiana = getdate() where PolId = " + Liczba(polId));
    baza->ExecSQL("delete from Polityka where PolId = " + Liczba(polId));
  } else if (polId < 0) {
    baza->ExecSQL(AnsiString("insert into Polityka (Zastosowanie, Nazwa, Aktywny)") + kNL + "values (" + "0" +
                  ", '', 1)");
    polId = baza->PobierzAutoId();
    baza->ExecSQL("update HarmWpis set PolId = " + Liczba(polId) + ", Zmiana = getdate()" + kNL +
                  "where HarmId in (" + Liczba(harmId) + ", " + Liczba(drugiHarmId) + ")");
  } else {
    // The existing PolId is kept for this entry: other partners are released first, then the
    // wanted one is attached.
    baza->ExecSQL(AnsiString("update HarmWpis set PolId = null, Zmiana = getdate()") + kNL + "where HarmId <> " +
                  Liczba(harmId) + " and PolId = " + Liczba(polId));
    baza->ExecSQL("update HarmWpis set PolId = " + Liczba(polId) + ", Zmiana = getdate()" + kNL +
                  "where HarmId = " + Liczba(drugiHarmId));
  }
}

void ZapiszSklepyWpisu(TDmTRVWDWykazy* wykazy, int harmId, const TVelSetOfIntegers* sklepy, bool nowy, bool zapisac) {
  TTRVBazaDanych* baza = wykazy->Baza;
  // Old rows go before the check below, so an empty set or zapisac false clears what was stored. A
  // new entry has none to delete.
  if (!nowy)
    baza->ExecSQL(AnsiString("delete from Zasob") + kNL + "where Tabela = " + Liczba(kTabelaSklepowWpisu) + kNL +
                  "and   Id = " + Liczba(harmId) + kNL);
  if (!zapisac || !sklepy || sklepy->GetIsEmpty()) return;
  int numer = 0;
  AnsiString porcja;
  auto zapisz = [&]() {
    baza->ExecSQL(AnsiString("insert into Zasob (Tabela, Id, Typ, Sciezka)") + kNL + "values (" +
                  Liczba(kTabelaSklepowWpisu) + ", " + Liczba(harmId) + ", " +
                  TxTools::ToDBField("Sklepy" + Liczba(numer), -1) + ", " + TxTools::ToDBField(porcja, -1) + ")");
    ++numer;
    porcja.clear();
  };
  const int ile = sklepy->GetCount();
  for (int i = 0; i < ile; ++i) {
    const AnsiString tekst = Liczba(sklepy->GetValues(i)) + (i < ile - 1 ? ";" : "");
    // Splits only between whole ids. With three-digit ids each piece takes 4 characters including
    // the semicolon: 62 of them make 248, and the next would pass 250, so it opens a new row. The
    // rows are named Sklepy0, Sklepy1 and so on.
    if (!porcja.empty() && porcja.size() + tekst.size() > static_cast<size_t>(kMaxDlugoscSklepow)) zapisz();
    porcja += tekst;
  }
  if (!porcja.empty()) zapisz();
}

int WczytajSklepyWpisu(TDmTRVWDWykazy* wykazy, int harmId, TVelSetOfIntegers* sklepy, bool tylkoIstniejace) {
  sklepy->Clear();
  TTRVBazaDanych* baza = wykazy->Baza;
  TVelSetOfIntegers istniejace;
  if (tylkoIstniejace) {
    auto q = OtworzZapytanie(baza, "select SklepId from Sklep order by SklepId");
    for (q->First(); !q->GetEof(); q->Next()) istniejace.Add(q->GetField(0)->GetAsInteger());
  }
  // Typ sorts as text, so Sklepy10 comes before Sklepy2. That does no harm, as each row holds
  // whole ids and they all go into one set.
  auto q = OtworzZapytanie(baza, AnsiString("select Sciezka from Zasob") + kNL + "where Tabela = " +
                               Liczba(kTabelaSklepowWpisu) + kNL + "and   Id = " + Liczba(harmId) + kNL +
                               "and   Typ like 'Sklepy%'" + kNL + "order by Tabela, Id, Typ");
  TStringList pozycje;
  for (q->First(); !q->GetEof(); q->Next()) {
    TxTools::ParseLineFields(Trim(q->GetField(0)->GetAsString()), &pozycje, U';');
    for (int i = 0; i < pozycje.GetCount(); ++i) {
      // A row that ends with a semicolon may yield an empty last piece; like any other text that
      // is not a number it becomes -1 and is skipped.
      const int id = StrToIntDef(Trim(pozycje.GetStrings(i)), -1);
      if (id >= 0 && (!tylkoIstniejace || istniejace.Contains(id))) sklepy->Add(id);
    }
  }
  return sklepy->GetCount();
}

// ============================================================ texts

AnsiString OpcjeNaTekst(bool narzucany, bool blokada) {
  // The fixed order N, then B, is the canonical form that NormalizujOpcje and ZmianyPozaRekordem
  // compare with; no options give an empty text.
  return AnsiString(narzucany ? "N" : "") + (blokada ? "B" : "");
}

void RozbierzOpcje(const AnsiString& tekst, bool& narzucany, bool& blokada) {
  narzucany = blokada = false;
  // Accepts either case and any order, and ignores other characters, so older or hand-made texts
  // such as "bn" can be read.
  for (char c : tekst) {
    if (c == 'N' || c == 'n') narzucany = true;
    if (c == 'B' || c == 'b') blokada = true;
  }
}

// 7 becomes "K7"; a negative number becomes an empty text, which KolejnoscZTekstu reads back as
// -1.
AnsiString KolejnoscNaTekst(int n) { return n < 0 ? AnsiString() : "K" + Liczba(n); }

int KolejnoscZTekstu(const AnsiString& tekst) {
  TStringList pozycje;
  TxTools::ParseLineFields(tekst, &pozycje, U';');
  for (int i = 0; i < pozycje.GetCount(); ++i) {
    const AnsiString p = Trim(pozycje.GetStrings(i));
    // Takes the first usable piece: "x; k12;K3" gives 12. A lone K, a piece with another first
    // letter and a negative number such as K-2 are passed over.
    if (p.size() < 2 || (p[0] != 'K' && p[0] != 'k')) continue;
    int n = -1;
    if (TryStrToInt(p.substr(1), n) && n >= 0) return n;
  }
  return -1;
}

AnsiString OpisZmianyWpisu(int typ, int iloscSklepow, TDateTime od, TDateTime doDaty) {
  auto data = [](TDateTime d) {
    return Trim(TxTools::DelCharsFrom(Trim(TdtTools::ToString(d, 13)), 12, INT_MAX));
  };
  // Joins type, number of shops, start and end with slashes, so type 1 with 3 shops begins "1/3/".
  return Liczba(typ) + "/" + Liczba(iloscSklepow) + "/" + data(od) + "/" + data(doDaty);
}

AnsiString NazwaTypuWpisu(int typ) {
  switch (typ) {
    case 0: return "zmiana cen sprzedaży";
    case 1: return "promocja cen sprzedaży";
    case 2: return "zmiana cen zakupu";
    case 3: return "promocja cen zakupu";
    // Reached only by a number outside 0 to 3; GetHarmTyp does not return one.
    default: return "???";
  }
}

AnsiString NazwaStatusuWpisu(int status) {
  switch (status) {
    case 0: return "planowany";
    case 1: return "promocja trwa";
    case 2: return "zakończony";
    default: return "???";
  }
}
