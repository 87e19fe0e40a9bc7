/*
 * Loads, edits and saves one device with its parameters and its ordered list of assignments,
 * writing changed rows by comparison with what was read. CfgKasPar holds the device's parameters,
 * CfgWlasne the rows of the current driver for editing, and ZlozParametry carries values from the
 * second back to the first. Inicjuj fills both and takes the snapshots, GetZmiany measures against
 * them, Dodaj or Popraw writes, and PoZapisaniu turns the written state into the new snapshot. The
 * free functions at the end switch devices on and off, log price levels and install lookups for
 * other modules.
 */
#include "devices/Dtrvkasa.h"

#include "context/Dtrvnrdk.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Ftrvfmka.h"
#include "devices/Utrvparst.h"
#include "documents/Dtrvlidk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvprawa.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr TTRVTabela TabelaKas = 6;
// Rate positions run from 0 to 29; the methods below treat a number outside that range as a
// position that does not exist.
constexpr int IleStawek = 30;
const char* const CRLF = "\r\n";

// Inside the save's transaction: another device numbered with the printers
// (rodzaj 3) or with the tills already has the number (2906).
void SprawdzNumer(TTRVBazaDanych* baza, int kasaId, int numer, int rodzaj) {
  // A number of 0 or less is not checked, so several devices may share the 0 that a new one starts
  // with.
  if (numer <= 0) return;
  auto q = std::make_unique<TKMQuery>(nullptr);
  baza->PowiazQuery(q.get());
  // Fiscal printers and the other kinds are two separate number groups: a printer with number 5
  // and a scale with number 5 can coexist, two printers cannot. The device itself is left out by
  // its id; Dodaj passes -1, having no id yet.
  q->GetSQL()->SetText(AnsiString("select top 1 KasaId, Nazwa from Kasa") + CRLF + "where Numer = " +
                       IntToStr(numer) + CRLF + "and   Rodzaj " + (rodzaj == 3 ? "= 3" : "<> 3") + CRLF +
                       "and   KasaId <> " + IntToStr(kasaId) + CRLF + "order by KasaId");
  q->Open();
  if (!q->GetIsEmpty())
    throw ETRVWDError(2906, "(" + IntToStr(numer) + ") " + Trim(q->FieldByName("Nazwa")->GetAsString()));
}

// The lines that leave the till server's rows out of what the device owns.
AnsiString WykluczeniaKasPar(TTRVBazaDanych* baza) {
  // An underscore in LIKE matches any character, so it must be escaped, with a backslash for
  // server kind 3 and with brackets otherwise. Unescaped, the first pattern would match every name
  // that is not empty and no parameter would be read.
  const bool ukosnik = baza->RodzajSerwera() == 3;
  AnsiString s;
  s += ukosnik ? "and   ParNazwa not like '\\_%'" : "and   ParNazwa not like '[_]%'";
  s += CRLF;
  s += "and   ParNazwa <> 'ZAMKNIJ_ZMIANE_FISKALNA'";
  s += CRLF;
  s += "and   ParNazwa <> 'WYKONAJ_RAPORT_OKRESOWY'";
  s += CRLF;
  s += ukosnik ? "and   ParNazwa not like 'STAN\\_KASY\\_%'" : "and   ParNazwa not like 'STAN[_]KASY[_]%'";
  s += CRLF;
  return s;
}

AnsiString NazwaPozycjiStawki(int nr) { return "KolejnoscStawek" + IntToStr(nr); }

// The user's right nr.
bool Prawo(TTRVBazaDanych* baza, int nr) {
  const TVelSetOfIntegers* prawa = baza->GetUprawnienia();
  // Without a loaded set of rights the answer is no.
  return prawa && prawa->Contains(nr);
}

[[noreturn]] void BrakPrawa(int nr) { throw Exception("Brak uprawnień: „" + NazwaUprawnienia(nr) + "”"); }

}  // namespace

AnsiString NazwaRodzajuUrzadzenia(int rodzaj) {
  switch (rodzaj) {
    case 1: return "Kasa";
    case 2: return "Waga";
    case 3: return "Drukarka fiskalna";
    case 4: return "Sprawdzarka cen";
    case 5: return "Licznik klientów";
    case 6: return "Etykiety elektroniczne";
    default: return "Nieznany rodzaj urządzenia";
  }
}

int KategoriaSterownikaUrzadzenia(int rodzaj) {
  // Indexed by the kind itself, with a filler at 0: kind 3 gives category 5 and kind 6 gives 11.
  // The result 0 means no category, and SzukajSterownika then finds no driver.
  static const int kategorie[] = {0, 1, 2, 5, 6, 10, 11};
  return rodzaj >= 1 && rodzaj <= 6 ? kategorie[rodzaj] : 0;
}

int NrKonfiguracjiUrzadzenia(int rodzaj) {
  if (rodzaj < 1 || rodzaj > 6) return 0;
  // The configuration whose parameters WybierzSterownik asks of the driver: fiscal printers have
  // their own, the other five kinds share one.
  return rodzaj == 3 ? 501 : 101;
}

int IkonaRodzajuUrzadzenia(int rodzaj) {
  switch (rodzaj) {
    case 2: return 14;
    case 3: return 15;
    case 4:
    case 6: return 21;
    case 5: return 25;
    default: return 13;
  }
}

TDmTRVKasa::TDmTRVKasa(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Kasa", "KasaId"),
      CfgKasPar(new TMConfig(this)),
      CfgWlasne(new TMConfig(this)) {
  CfgKasPar->SetName("CfgKasPar");
  CfgWlasne->SetName("CfgWlasne");
  // These names serve as column names too: Popraw builds its update statement from them, so a
  // field and its column must be called the same.
  Query->GetFields()->Add("KasaId", mftInteger);
  pMagId_ = Query->GetFields()->Add("MagId", mftInteger);
  pNumer_ = Query->GetFields()->Add("Numer", mftInteger);
  pRodzaj_ = Query->GetFields()->Add("Rodzaj", mftInteger);
  pAktywny_ = Query->GetFields()->Add("Aktywny", mftInteger);
  pNazwa_ = Query->GetFields()->Add("Nazwa", mftString);
  pTyp_ = Query->GetFields()->Add("Typ", mftString);
  pStanowisko_ = Query->GetFields()->Add("Stanowisko", mftString);
}

TDmTRVKasa::~TDmTRVKasa() = default;

TFmTRVFormularzElementu* TDmTRVKasa::UtworzFormularz() {
  return new TFmTRVFormularzKasy(nullptr, this);
}

// Goes through GetZmiany so that edited parameters and assignments count as well, which live
// outside the query's record.
bool TDmTRVKasa::CzyZmieniony() { return GetZmiany() != 0; }

TList* TDmTRVKasa::Sterowniki() const { return Wykazy ? Wykazy->ListaSterownikow : nullptr; }

// ---- Fields

int TDmTRVKasa::GetMagId() { return pMagId_->GetIsNull() ? -1 : pMagId_->GetAsInteger(); }
// A setter leaves a stored record's value that reads the same alone, so a
// stored NULL stays; a new record takes the value.
void TDmTRVKasa::UstawMagId(int magId) {
  // GetMagId shows NULL as -1, so setting -1 on a stored NULL writes nothing.
  if (CzyNowy() || GetMagId() != magId) pMagId_->SetAsInteger(magId);
}
int TDmTRVKasa::GetNumer() { return pNumer_->GetAsInteger(); }
void TDmTRVKasa::UstawNumer(int numer) {
  numer = std::max(numer, 0);
  // Here and in UstawAktywny the null test comes first, so setting 0 does replace a stored NULL;
  // GetZmiany then reports it, since it tells NULL from 0.
  if (CzyNowy() || pNumer_->GetIsNull() || GetNumer() != numer) pNumer_->SetAsInteger(numer);
}
AnsiString TDmTRVKasa::GetNazwa() { return pNazwa_->GetAsString(); }
void TDmTRVKasa::UstawNazwe(const AnsiString& nazwa) {
  const AnsiString n = Trim(nazwa);
  if (CzyNowy() || GetNazwa() != n) pNazwa_->SetAsString(n);
}
int TDmTRVKasa::GetRodzaj() { return pRodzaj_->GetAsInteger(); }
AnsiString TDmTRVKasa::GetTyp() { return Trim(pTyp_->GetAsString()); }
bool TDmTRVKasa::GetAktywny() { return pAktywny_->GetAsInteger() != 0; }
void TDmTRVKasa::UstawAktywny(bool aktywny) {
  // Compared as yes or no: a stored 5 already reads as active, so setting true leaves the 5 in
  // place.
  if (CzyNowy() || pAktywny_->GetIsNull() || GetAktywny() != aktywny) pAktywny_->SetAsInteger(aktywny ? 1 : 0);
}
AnsiString TDmTRVKasa::GetStanowisko() {
  return TTRVBazaDanych::FiltrujNazweStanowiska(pStanowisko_->GetAsString());
}
void TDmTRVKasa::UstawStanowisko(const AnsiString& stanowisko) {
  // Filtered before comparing, so a name that differs just in what the filter removes makes no
  // change.
  const AnsiString s = TTRVBazaDanych::FiltrujNazweStanowiska(stanowisko);
  if (CzyNowy() || GetStanowisko() != s) pStanowisko_->SetAsString(s);
}
AnsiString TDmTRVKasa::GetOpis() { return "(" + IntToStr(GetNumer()) + ") " + GetNazwa(); }

// The code is looked up again after the new kind is stored, because the kind decides the driver
// category. If a driver is found, WybierzSterownik also reloads its parameters, as the
// configuration number can differ between kinds.
void TDmTRVKasa::UstawRodzaj(int rodzaj) {
  // Remembered before the lookup to tell a driver lost through the change of kind from a stored
  // code that had none already.
  const bool bylSterownik = sterownik_ != nullptr;
  // A kind outside 1 to 6 is moved to the nearest end: 0 becomes 1 and 9 becomes 6.
  pRodzaj_->SetAsInteger(std::clamp(rodzaj, 1, 6));
  TTRVSterownik* s = SzukajSterownika(GetTyp());
  if (s) {
    WybierzSterownik(s);
  } else if (bylSterownik || GetTyp().empty()) {
    // The driver does not serve the new kind: the device has none now.
    UstawTyp("");
  } else {
    // A code that found no driver before stays as it is stored.
    WybierzSterownik(nullptr);
  }
}

TTRVSterownik* TDmTRVKasa::SzukajSterownika(const AnsiString& kod) {
  const int kategoria = KategoriaSterownikaUrzadzenia(GetRodzaj());
  if (Trim(kod).empty() || kategoria == 0) return nullptr;
  return ZnajdzSterownik(Sterowniki(), kategoria, kod, nullptr);
}

// An empty code means no driver and is accepted. A code that finds none throws, unless the kind
// has no driver category.
void TDmTRVKasa::UstawTyp(const AnsiString& kod) {
  TTRVSterownik* s = SzukajSterownika(kod);
  const int kategoria = KategoriaSterownikaUrzadzenia(GetRodzaj());
  if (!s && !Trim(kod).empty() && kategoria != 0) {
    // Edited values go into CfgKasPar before the rows are cleared, so they survive the failed
    // choice. The stored code is not touched; the device is left without a driver and the caller
    // gets the error.
    ZlozParametry();
    WyczyscWlasne();
    PokazParametryObce();
    sterownik_ = nullptr;
    throw ETRVWDError(WD2843_NieznanySterownik, Trim(kod));
  }
  WybierzSterownik(s);
  // The record takes the driver's own code name, not the text passed in, and is written just when
  // that differs, so choosing the same driver again leaves the field alone.
  const AnsiString typ = s ? s->NazwaKodowa : AnsiString();
  if (pTyp_->GetAsString() != typ) pTyp_->SetAsString(typ);
}

void TDmTRVKasa::WybierzSterownik(TTRVSterownik* s) {
  // Must come first, since the next call discards the rows. The former driver's values stay in
  // CfgKasPar, so going back to that driver shows them again.
  ZlozParametry();
  WyczyscWlasne();
  sterownik_ = s;
  if (s) {
    WczytajParametrySterownika(s, CfgWlasne, NrKonfiguracjiUrzadzenia(GetRodzaj()));
    for (int i = 0; i < CfgWlasne->GetParams()->GetCount(); ++i) {
      TMCfgParam* p = CfgWlasne->GetParams()->GetParams(i);
      // Parameters with Tag 2 are hidden from the user but are still filled and saved like the
      // others.
      p->SetVisible(p->Tag != 2);
      // A stored value replaces the one the driver gave; a parameter not stored yet keeps the
      // driver's value.
      if (TMCfgParam* zapisany = CfgKasPar->FindParam(p->GetName())) p->SetValue(zapisany->GetValue());
    }
  }
  PokazParametryObce();
}

void TDmTRVKasa::WyczyscWlasne() {
  // The list points at rows of CfgWlasne, so it is emptied together with them; otherwise it would
  // keep pointers to freed rows.
  wierszeObce_.clear();
  CfgWlasne->GetParams()->Clear();
}

void TDmTRVKasa::PokazParametryObce() {
  // In name order, whatever order the rows were read in.
  std::vector<std::pair<AnsiString, AnsiString>> obce = ParametryObce;
  // The comparison ignores case, and the stable sort keeps names that differ just in case in the
  // order they were read.
  std::stable_sort(obce.begin(), obce.end(),
                   [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
  int nr = 0;
  for (const auto& [nazwa, wartosc] : obce) {
    AnsiString wewnetrzna;
    // Such a name is not valid for a parameter, so the row gets a made-up one and shows the real
    // name as its title. If the driver already has ParametrZapisany1, the first row becomes
    // ParametrZapisany2.
    do wewnetrzna = "ParametrZapisany" + IntToStr(++nr);
    while (CfgWlasne->FindParam(wewnetrzna));
    TMCfgParam* p = CfgWlasne->GetParams()->Add();
    p->SetName(wewnetrzna);
    p->SetTitle(nazwa);
    p->SetValue(wartosc);
    p->SetEditStyle(mesStatic);
    // The row is for display; saving takes these parameters from ParametryObce.
    p->SetAllowEdit(false);
    wierszeObce_.push_back(p);
  }
}

bool TDmTRVKasa::CzyParametrObcy(const TMCfgParam* p) const {
  return std::find(wierszeObce_.begin(), wierszeObce_.end(), p) != wierszeObce_.end();
}

void TDmTRVKasa::ZlozParametry() {
  for (int i = 0; i < CfgWlasne->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = CfgWlasne->GetParams()->GetParams(i);
    // Their made-up names must not reach CfgKasPar, or they would be saved as parameters of the
    // device.
    if (CzyParametrObcy(p)) continue;
    CfgKasPar->DodajParametr(p->GetName(), p->GetValue(), 0);
  }
}

TTRVSterownik* TDmTRVKasa::GetSterownik(bool mozeBrakowac) {
  // Looked up from the record's code each time and not taken from sterownik_, so it depends on the
  // current kind and code alone.
  TTRVSterownik* s = SzukajSterownika(GetTyp());
  if (!s && !mozeBrakowac) throw ETRVWDError(WD2843_NieznanySterownik, GetTyp());
  return s;
}

// ---- Parameters

bool TDmTRVKasa::GetDodawacSymbolStawki() {
  TMCfgParam* p = CfgKasPar->FindParam("DrukFiskDodawacSymbolStawki");
  // A missing parameter, or text that is not a number, reads as no.
  return p && StrToIntDef(Trim(p->GetValue()), 0) != 0;
}

void TDmTRVKasa::UstawDodawacSymbolStawki(bool dodawac) {
  TMCfgParam* p = CfgKasPar->FindParam("DrukFiskDodawacSymbolStawki");
  // Switching off what is not there adds no parameter, so the device does not count as changed.
  if (!p && !dodawac) return;
  const AnsiString wartosc = dodawac ? "1" : "0";
  if (p && p->GetValue() == wartosc) return;
  CfgKasPar->DodajParametr("DrukFiskDodawacSymbolStawki", wartosc, 0);
  // Direct edits of CfgKasPar are not compared with the snapshot by GetZmiany; without this flag
  // Popraw would not store them.
  ZmienioneParametryKasy = true;
}

TMCfgParam* TDmTRVKasa::PozycjaStawki(int nr) {
  if (nr < 0 || nr >= IleStawek) return nullptr;
  return CfgKasPar->FindParam(NazwaPozycjiStawki(nr));
}

bool TDmTRVKasa::CzyPozycjaKolejnosciStawek(int nr) { return PozycjaStawki(nr) != nullptr; }

void TDmTRVKasa::UstawPozycjeKolejnosciStawek(int nr, bool jest) {
  if (nr < 0 || nr >= IleStawek) return;
  TMCfgParam* p = PozycjaStawki(nr);
  if (jest && !p) {
    // A new position starts with -1, the same value GetStawkeKolejnosci gives for a missing
    // position.
    CfgKasPar->DodajParametr(NazwaPozycjiStawki(nr), "-1", 0);
    ZmienioneParametryKasy = true;
  } else if (!jest && p) {
    // If it was read from the database, its name is still in parametryOdczytane_, which is how
    // ZmienParametry knows to delete the row.
    delete p;
    ZmienioneParametryKasy = true;
  }
}

short TDmTRVKasa::GetStawkeKolejnosci(int nr) {
  TMCfgParam* p = PozycjaStawki(nr);
  if (!p) return -1;
  // Empty or unreadable text gives -1 and 12000 gives 10000. The range is applied before the cast,
  // so a large stored number cannot wrap round in the short.
  return static_cast<short>(std::clamp(StrToIntDef(Trim(p->GetValue()), -1), -1, 10000));
}

void TDmTRVKasa::UstawStawkeKolejnosci(int nr, short stawka) {
  TMCfgParam* p = PozycjaStawki(nr);
  // A rate can be set just for a position that exists, so UstawPozycjeKolejnosciStawek has to come
  // before.
  if (!p || p->GetValue() == IntToStr(stawka)) return;
  p->SetValue(IntToStr(stawka));
  ZmienioneParametryKasy = true;
}

// ---- Changes

TTRVZmianyKasy TDmTRVKasa::GetZmiany() {
  TTRVZmianyKasy z = 0;
  auto bit = [&z](int b) { z |= static_cast<TTRVZmianyKasy>(1u << b); };
  if (Query->GetUpdatesPending()) {
    auto liczba = [](TMField* f) { return f->GetIsNull() != f->GetWasNull() || f->GetAsInteger() != f->GetPreviousInteger(); };
    // A text reads NULL as "", as the getters show it and the setters keep it.
    auto tekst = [](TMField* f) { return f->GetAsString() != f->GetPreviousString(); };
    if (liczba(pMagId_)) bit(zkMagId);
    if (liczba(pNumer_)) bit(zkNumer);
    if (liczba(pRodzaj_)) bit(zkRodzaj);
    if (liczba(pAktywny_)) bit(zkAktywny);
    if (tekst(pNazwa_)) bit(zkNazwa);
    if (tekst(pTyp_)) bit(zkTyp);
    if (tekst(pStanowisko_)) bit(zkStanowisko);
  }
  if (ZmienioneParametryKasy) bit(zkParametryKasy);
  // The order counts: 3, 7 read and 7, 3 now is a change.
  if (Przydzialy != PrzydzialyOdczytane) bit(zkPrzydzialy);
  for (int i = 0; i < CfgWlasne->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = CfgWlasne->GetParams()->GetParams(i);
    if (CzyParametrObcy(p)) continue;
    TMCfgParam* zapisany = CfgKasPar->FindParam(p->GetName());
    // Also true for a driver parameter that has no stored value yet, so a newly chosen driver's
    // parameters get saved.
    if (!zapisany || zapisany->GetValue() != p->GetValue()) {
      bit(zkParametrySterownika);
      break;
    }
  }
  return z;
}

AnsiString TDmTRVKasa::OpisZmian(TTRVZmianyKasy zmiany) {
  // The letter's place is the bit number, so the string must keep the order of the zk constants. A
  // mask of 5, bits 0 and 2, puts "UN " before the description; a mask of 0 puts nothing.
  static const char litery[] = "UONRTSMVPA";
  AnsiString opis;
  for (int b = 0; b < 10; ++b)
    if (zmiany & (1u << b)) opis += litery[b];
  if (!opis.empty()) opis += " ";
  opis += NazwaRodzajuUrzadzenia(GetRodzaj()) + " nr " + IntToStr(GetNumer()) + ", typ '" + GetTyp() + "'" +
          ", mag " + IntToStr(GetMagId()) + ", stan '" + GetStanowisko() + "'";
  return opis;
}

// ---- Element slots

void TDmTRVKasa::PrzygotujOdczytKopii() {
  Query->GetSQL()->SetText("select * from SklepKasa" + AnsiString(CRLF) + "where SklepId = " + IntToStr(SklepId) +
                           CRLF + "and   SklepKasaId = " + IntToStr(SklepElementId));
}

void TDmTRVKasa::Wyczysc() {
  parametryOdczytane_.clear();
  Przydzialy.clear();
  PrzydzialyOdczytane.clear();
  CfgKasPar->GetParams()->Clear();
  ParametryObce.clear();
  WyczyscWlasne();
  sterownik_ = nullptr;
  TDmTRVElement::Wyczysc();
}

// Everything of the previous device is dropped first. A shop copy then stops with its record
// alone, a new device takes defaults, and a stored one reads its assignments and parameters.
void TDmTRVKasa::Inicjuj(bool nowy, int id) {
  Przydzialy.clear();
  PrzydzialyOdczytane.clear();
  CfgKasPar->GetParams()->Clear();
  ParametryObce.clear();
  // Cleared directly and not through WybierzSterownik, which would first carry the previous
  // device's values into the emptied CfgKasPar.
  WyczyscWlasne();
  sterownik_ = nullptr;
  ZmienioneParametryKasy = false;
  parametryOdczytane_.clear();
  if (CzyKopiaZeSklepu()) return;
  if (nowy) {
    UstawAktywny(true);
    UstawMagId(Wykazy->GetParam(28, true)->GetAsInteger());
    UstawNumer(0);
    pNazwa_->SetAsString("");
    // The kind comes before the code, since a code is looked up within the category of the kind.
    UstawRodzaj(1);
    UstawTyp("");
    UstawStanowisko(Wykazy->Baza->GetNazwaStanowiska());
    return;
  }
  auto q = std::make_unique<TKMQuery>(nullptr);
  Wykazy->Baza->PowiazQuery(q.get());
  // Repeated rows collapse and the ids come sorted: rows 7, 3, 7 are read as 3, 7. Both lists get
  // the same content, so a freshly read device shows no change of assignments.
  q->GetSQL()->SetText("select distinct AsId from Przydzial where KasaId = " + IntToStr(id) + " order by AsId");
  q->Open();
  for (; !q->GetEof(); q->Next()) {
    const int asId = q->FieldByName("AsId")->GetAsInteger();
    Przydzialy.push_back(asId);
    PrzydzialyOdczytane.push_back(asId);
  }
  q->Close();
  q->GetSQL()->SetText("select ParNazwa, ParWartosc from KasPar" + AnsiString(CRLF) + "where KasaId = " +
                       IntToStr(id) + CRLF + WykluczeniaKasPar(Wykazy->Baza));
  q->Open();
  for (; !q->GetEof(); q->Next()) {
    const AnsiString nazwa = Trim(q->FieldByName("ParNazwa")->GetAsString());
    if (nazwa.empty()) continue;
    const AnsiString wartosc = Trim(q->FieldByName("ParWartosc")->GetAsString());
    try {
      // A name that cannot be a parameter name is set aside with its value, so one such row does
      // not stop the device from loading.
      TMCfgParam::ValidateName(nazwa);
    } catch (const Exception&) {
      ParametryObce.emplace_back(nazwa, wartosc);
      continue;
    }
    CfgKasPar->DodajParametr(nazwa, wartosc, 0);
  }
  // Taken from the rows as read, before the driver adds its own parameters; those missing from the
  // snapshot are inserted at the next save.
  ZapamietajParametry();
  // A stored code that finds no driver is kept, without a driver.
  TTRVSterownik* s = SzukajSterownika(GetTyp());
  WybierzSterownik(s);
  if (s && pTyp_->GetAsString() != s->NazwaKodowa) pTyp_->SetAsString(s->NazwaKodowa);
}

// Inserts the whole list in its order and expects no rows for the device: Dodaj calls it for a new
// id, ZmienPrzydzialy after deleting them.
void TDmTRVKasa::ZapiszPrzydzialy(int id) {
  for (int asId : Przydzialy)
    Wykazy->Baza->ExecSQL("insert into Przydzial (KasaId, AsId)" + AnsiString(CRLF) + "values (" + IntToStr(id) +
                          ", " + IntToStr(asId) + ")");
}

void TDmTRVKasa::ZapiszParametry(int id) {
  // The driver's rows have to be carried over first, because the loop below writes from CfgKasPar.
  ZlozParametry();
  for (const auto& [nazwa, wartosc] : ParametryObce)
    Wykazy->Baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc)" + AnsiString(CRLF) + "values (" +
                          IntToStr(id) + ", " + TxTools::ToDBField(nazwa, -1) + ", " + TxTools::ToDBField(wartosc, -1) +
                          ")");
  for (int i = 0; i < CfgKasPar->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = CfgKasPar->GetParams()->GetParams(i);
    Wykazy->Baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc)" + AnsiString(CRLF) + "values (" +
                          IntToStr(id) + ", " + TxTools::ToDBField(p->GetName(), -1) + ", " +
                          TxTools::ToDBField(p->GetValue(), -1) + ")");
    if (CompareText(Trim(p->GetName()), "PoziomCen") == 0)
      RejestrujZmianePoziomuCen(Wykazy, id, StrToIntDef(Trim(p->GetValue()), 0));
  }
}

namespace {

// Parameter names compare as the database compares them: without case and
// trailing blanks.
AnsiString KluczParametru(const AnsiString& nazwa) { return UpperCase(Trim(nazwa)); }

}  // namespace

void TDmTRVKasa::ZapamietajParametry() {
  parametryOdczytane_.clear();
  for (int i = 0; i < CfgKasPar->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = CfgKasPar->GetParams()->GetParams(i);
    // The key is normalised, but the name is kept as it was read, because update and delete
    // statements address the row by that spelling.
    parametryOdczytane_[KluczParametru(p->GetName())] = {p->GetName(), p->GetValue()};
  }
}

// Compares CfgKasPar with the snapshot by normalised name. With A=1 and B=2 read and A=1 and C=3
// now, B is deleted, C inserted and A left alone. Rows in ParametryObce are in neither set, so
// they stay as they are in the database.
void TDmTRVKasa::ZmienParametry(int id) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  ZlozParametry();
  const AnsiString kasa = IntToStr(id);
  std::set<AnsiString> obecne;
  for (int i = 0; i < CfgKasPar->GetParams()->GetCount(); ++i)
    obecne.insert(KluczParametru(CfgKasPar->GetParams()->GetParams(i)->GetName()));
  for (const auto& [klucz, odczytany] : parametryOdczytane_)
    if (!obecne.count(klucz))
      baza->ExecSQL("delete from KasPar where KasaId = " + kasa + " and ParNazwa = " +
                    TxTools::ToDBField(odczytany.first, -1));
  for (int i = 0; i < CfgKasPar->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = CfgKasPar->GetParams()->GetParams(i);
    const auto z = parametryOdczytane_.find(KluczParametru(p->GetName()));
    if (z == parametryOdczytane_.end())
      baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc)" + AnsiString(CRLF) + "values (" + kasa +
                    ", " + TxTools::ToDBField(p->GetName(), -1) + ", " + TxTools::ToDBField(p->GetValue(), -1) + ")");
    else if (z->second.second != p->GetValue())
      baza->ExecSQL("update KasPar set ParWartosc = " + TxTools::ToDBField(p->GetValue(), -1) + CRLF +
                    "where KasaId = " + kasa + " and ParNazwa = " + TxTools::ToDBField(z->second.first, -1));
    // Stands outside the comparison above, so the level is logged at each save of parameters, even
    // when its value stayed the same. Text that is not a number is logged as level 0.
    if (CompareText(Trim(p->GetName()), "PoziomCen") == 0)
      RejestrujZmianePoziomuCen(Wykazy, id, StrToIntDef(Trim(p->GetValue()), 0));
  }
}

// With 3, 7, 9 read and 3, 9, 5 now, the expected order is 3, 9, 5, so 7 is deleted and 5
// inserted. With 5, 3, 9 now, the order differs and all rows are written again.
void TDmTRVKasa::ZmienPrzydzialy(int id) {
  const AnsiString kasa = IntToStr(id);
  const std::set<int> odczytane(PrzydzialyOdczytane.begin(), PrzydzialyOdczytane.end());
  const std::set<int> obecne(Przydzialy.begin(), Przydzialy.end());
  // The assignments are an order: those kept first as they were read, then
  // the new ones. Another order is written again whole.
  std::vector<int> kolejnosc;
  for (int asId : PrzydzialyOdczytane)
    if (obecne.count(asId)) kolejnosc.push_back(asId);
  // Lets each new id into the expected order once; a new id listed twice therefore makes the
  // orders differ and leads to the full rewrite.
  std::set<int> dodane;
  for (int asId : Przydzialy)
    if (!odczytane.count(asId) && dodane.insert(asId).second) kolejnosc.push_back(asId);
  if (kolejnosc != Przydzialy) {
    Wykazy->Baza->ExecSQL("delete from Przydzial where KasaId = " + kasa);
    ZapiszPrzydzialy(id);
    return;
  }
  for (int asId : odczytane)
    if (!obecne.count(asId))
      Wykazy->Baza->ExecSQL("delete from Przydzial where KasaId = " + kasa + " and AsId = " + IntToStr(asId));
  for (int asId : Przydzialy)
    if (!odczytane.count(asId))
      Wykazy->Baza->ExecSQL("insert into Przydzial (KasaId, AsId)" + AnsiString(CRLF) + "values (" + kasa + ", " +
                            IntToStr(asId) + ")");
}

int TDmTRVKasa::Dodaj() {
  TTRVBazaDanych* baza = Wykazy->Baza;
  // Rights and number are checked before the first insert, so a refusal leaves nothing written.
  if (!Prawo(baza, PrawoEdycjiUrzadzen)) BrakPrawa(PrawoEdycjiUrzadzen);
  SprawdzNumer(baza, -1, GetNumer(), GetRodzaj());
  baza->ExecSQL("insert into Kasa (MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)" + AnsiString(CRLF) +
                "values (" + pMagId_->ToIntegerSQL() + ", " + pNumer_->ToIntegerSQL() + ", " +
                pNazwa_->ToStringSQL() + ", " + pRodzaj_->ToIntegerSQL() + ", " + pTyp_->ToStringSQL() + ", " +
                pAktywny_->ToIntegerSQL() + ", " + pStanowisko_->ToStringSQL() + ")");
  // Fetched right after the insert into Kasa, before the assignments and parameters are inserted,
  // which need it as their KasaId.
  const int id = baza->PobierzAutoId();
  ZapiszPrzydzialy(id);
  ZapiszParametry(id);
  baza->RejestrujZmiane(501, OpisZmian(0), TabelaKas, id, -1, "");
  if (GetRodzaj() != 3) ZarejestrujZmianeParametrow(baza);
  return id;
}

// What was written becomes the state read once the save's outermost
// transaction committed, so that a second save without reloading writes and
// logs nothing again.
void TDmTRVKasa::PoZapisaniu() {
  Query->CommitUpdates();
  PrzydzialyOdczytane = Przydzialy;
  ZmienioneParametryKasy = false;
  // The edited rows must be carried over before the snapshot is taken from CfgKasPar, or the
  // values just saved would still look changed.
  ZlozParametry();
  ZapamietajParametry();
}

void TDmTRVKasa::Popraw(int id) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  // Taken at the start, because ZmienParametry calls ZlozParametry, after which the driver's rows
  // no longer differ from CfgKasPar.
  TTRVZmianyKasy zmiany = GetZmiany();
  // Without right 1 nothing but the assignments is stored, and those only
  // with right 55.
  if (!Prawo(baza, PrawoEdycjiUrzadzen)) {
    // With a new name and new assignments, just the assignments remain; with a new name alone the
    // mask becomes 0 and the method ends without writing or logging.
    zmiany &= 1u << zkPrzydzialy;
    if (zmiany != 0 && !Prawo(baza, PrawoPrzydzialowUrzadzen)) BrakPrawa(PrawoPrzydzialowUrzadzen);
  }
  if (zmiany == 0) return;
  auto zmiana = [zmiany](int b) { return (zmiany & (1u << b)) != 0; };
  // Links each change bit to its field; the last member chooses between text and integer form in
  // the SQL.
  const struct {
    int bit;
    TMField* pole;
    bool tekst;
  } kolumny[] = {{zkMagId, pMagId_, false},  {zkNumer, pNumer_, false},       {zkNazwa, pNazwa_, true},
                 {zkRodzaj, pRodzaj_, false}, {zkTyp, pTyp_, true},            {zkAktywny, pAktywny_, false},
                 {zkStanowisko, pStanowisko_, true}};
  // A change of kind needs the check too, since it can move an unchanged number into the other
  // group, where it may be taken.
  if (zmiana(zkNumer) || zmiana(zkRodzaj)) SprawdzNumer(baza, id, GetNumer(), GetRodzaj());
  AnsiString sql = "update Kasa set";
  bool pierwsza = true;
  for (const auto& k : kolumny) {
    if (!zmiana(k.bit)) continue;
    if (!pierwsza) sql += ",";
    pierwsza = false;
    sql += AnsiString(CRLF) + " " + k.pole->GetName() + " = " +
           (k.tekst ? k.pole->ToStringSQL() : k.pole->ToIntegerSQL());
  }
  // When just parameters or assignments changed, no column was added, and the unfinished statement
  // must not be run.
  if (!pierwsza) baza->ExecSQL(sql + CRLF + "where KasaId = " + IntToStr(id));
  // The assignments and parameters: the rows the user changed, against
  // those read; a row nobody here changed is not written again.
  if (zmiana(zkPrzydzialy)) ZmienPrzydzialy(id);
  if (zmiana(zkParametrySterownika) || zmiana(zkParametryKasy)) ZmienParametry(id);
  baza->RejestrujZmiane(504, OpisZmian(zmiany), TabelaKas, id, -1, "");
  // Switching on or off gets its own entry besides the general one, with the same codes
  // ZmienAktywnosc uses.
  if (zmiana(zkAktywny)) baza->RejestrujZmiane(GetAktywny() ? 503 : 502, "", TabelaKas, id, -1, "");
  // A device that has just become a fiscal printer is included, because it was of another kind
  // before.
  if (zmiana(zkRodzaj) || GetRodzaj() != 3) ZarejestrujZmianeParametrow(baza);
}

// ---- Free functions

namespace {

// Update, log entry and registered parameter change share one transaction, so they are stored
// together.
void ZmienAktywnosc(TTRVBazaDanych* baza, int kasaId, bool przywroc) {
  TTRVTransakcja transakcja(baza);
  auto q = std::make_unique<TKMQuery>(nullptr);
  baza->PowiazQuery(q.get());
  // Selects the device just when it is in the opposite state. One that is missing or already as
  // wanted gives no row, and the function returns without writing or logging.
  q->GetSQL()->SetText("select Rodzaj from Kasa" + AnsiString(CRLF) +
                       (przywroc ? "where Aktywny = 0" : "where Aktywny <> 0") + CRLF +
                       "and   KasaId = " + IntToStr(kasaId));
  q->Open();
  if (q->GetIsEmpty()) return;
  const int rodzaj = q->FieldByName("Rodzaj")->GetAsInteger();
  q->Close();
  baza->ExecSQL(AnsiString("update Kasa set Aktywny = ") + (przywroc ? "1" : "0") +
                " where KasaId = " + IntToStr(kasaId));
  baza->RejestrujZmiane(przywroc ? 503 : 502, "", TabelaKas, kasaId, -1, "");
  if (rodzaj != 3) ZarejestrujZmianeParametrow(baza);
  transakcja.Zatwierdz();
}

}  // namespace

void DezaktywujKase(TTRVBazaDanych* baza, int kasaId) { ZmienAktywnosc(baza, kasaId, false); }

void AktywujKase(TTRVBazaDanych* baza, int kasaId) { ZmienAktywnosc(baza, kasaId, true); }

void RejestrujZmianePoziomuCen(TDmTRVWDWykazy* wykazy, int kasaId, int poziom) {
  // Levels 1, 2 and 3 have their own text; 0 and any other number are logged as "det".
  const char* tekst = poziom == 1 ? "hurt" : poziom == 2 ? "noc" : poziom == 3 ? "dod" : "det";
  wykazy->Baza->RejestrujZmiane(505, tekst, TabelaKas, kasaId, -1, "");
}

// An unknown station name gives false, or error 2899 when zglos is set, so a caller that passes
// true need not test the result.
bool SprawdzStanowiskoUrzadzenia(TDmTRVWDWykazy* wykazy, const AnsiString& stanowisko, bool zglos) {
  if (wykazy->Baza->CzyNazwaStanowiskaJest(stanowisko)) return true;
  if (zglos) throw ETRVWDError(2899, stanowisko);
  return false;
}

void ZainstalujKaseListyDokumentow() {
  UstawKaseListyDokumentow([](TDmTRVWDWykazy* wykazy, int kasaId) {
    // Each call loads a temporary module, which is freed on return; the name and number are put
    // into the result before that.
    auto kasa = MakeDataModule<TDmTRVKasa>(nullptr, wykazy);
    kasa->Wczytaj(kasaId);
    return TTRVKasaDokumentu{kasa->GetNazwa(), kasa->GetNumer()};
  });
}

void ZainstalujNumerKasy() {
  UstawNumerKasy([](TDmTRVWDWykazy* wykazy, int kasaId) {
    TDataModulePtr<TDmTRVKasa> kasa = MakeDataModule<TDmTRVKasa>(nullptr, wykazy);
    // Loaded anew at each call, so the answer comes from the stored device and not from one being
    // edited in another module.
    kasa->Wczytaj(kasaId);
    return kasa->GetNumer();
  });
}
