// The goods record: construction, the settings snapshot, the column
// accessors, the load statement and the defaults of a new item.
#include "goods/Dtrvtow.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "contractors/Dtrvliko.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Dtrvnskr.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <utility>

namespace utf8 = vcl::utf8;

namespace {

constexpr int DlugoscOpisu = 60;

TTRVZaczep<TTRVKonstruktorKartyTowaru> KonstruktorKarty;

}  // namespace

// The former constructor is moved out and returned, so a caller that replaces it for a while can
// install it again; passing an empty function leaves no card registered.
TTRVKonstruktorKartyTowaru UstawKonstruktorKartyTowaru(TTRVKonstruktorKartyTowaru konstruktor) {
  return KonstruktorKarty.Ustaw(std::move(konstruktor));
}

// ------------------------------------------------------------ construction

TDmTRVTowar::TDmTRVTowar(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  // The PLU an insert takes from the id, marked in the record by the save.
  ZachowujStan([this] {
    // The outer lambda reads the PLU when a state is taken, and the function it returns carries
    // that value to restore it later. Both capture this, not the field, because FPrefPLU is still
    // null here and is assigned further down in the constructor.
    const TMValue plu = FPrefPLU->GetValue();
    return std::function<void()>([this, plu] {
      if (!(FPrefPLU->GetValue() == plu)) FPrefPLU->SetValue(plu);
    });
  });
  WszystkieCenyOdCenyZak = wykazy->GetParam(4, true)->GetAsInteger() != 0;
  Asortyment = CreateDataModule<TDmTRVAsortyment>(nullptr, wykazy);
  Artykul = CreateDataModule<TDmTRVArtykul>(nullptr, wykazy);
  // The hook can only be swapped, so the factory is read by installing nothing and putting the
  // former one back at once. Without the second call the next item would find no factory. When
  // none is installed, Jednostka stays null.
  if (const TTRVFabrykaJednostek fabryka = UstawFabrykeJednostek(nullptr)) {
    UstawFabrykeJednostek(fabryka);
    Jednostka = fabryka(wykazy);
  }
  // Makes a detail query whose rows change only in its cache until the updates are applied. This
  // record owns it as a component, so the destructor does not delete the three queries built here.
  auto szczegol = [this](std::initializer_list<std::pair<const char*, TMFieldType>> pola) {
    TKMQuery* q = new TKMQuery(this);
    q->SetCachedUpdates(true);
    for (const auto& [nazwa, typ] : pola) q->GetFields()->Add(nazwa, typ);
    return q;
  };
  QStany = szczegol({{"MagId", mftInteger},
                     {"Nazwa", mftString},
                     {"StanMag", mftExtended},
                     {"BlokadaMag", mftExtended},
                     {"CenaMag", mftExtended},
                     {"StanMin", mftExtended},
                     {"StanMax", mftExtended}});
  PowiazPolaStanow();
  QDodKody = szczegol({{"Kolejnosc", mftInteger},
                       {"Skrot", mftString},
                       {"Kod", mftString},
                       {"PoziomCen", mftInteger},
                       {"PrefPLU", mftInteger},
                       {"IleWKodzie", mftExtended},
                       {"Wyslany", mftInteger}});
  QWartosci = szczegol({{"ParId", mftInteger}, {"Wartosc", mftInteger}});
  // The extra codes and the parameter values share one update handler, which gets the data set as
  // its first argument; QStany is left without it.
  for (TKMQuery* q : {QDodKody, QWartosci})
    q->OnUpdateRecord = [this](TMCustomDataSet* d, int rodzaj, int& akcja) { QDodKodyUpdateRecord(d, rodzaj, akcja); };
  // The names must match the columns ZapytanieOTowar returns: those of Towar from T.*, plus
  // KCStatus, KCCenySp, OpakId, IleWOpak and Tandem, which it adds from the other two tables.
  auto dodaj = [this](const char* nazwa, TMFieldType typ) { return Query->GetFields()->Add(nazwa, typ); };
  FTowId = dodaj("TowId", mftInteger);
  FAsId = dodaj("AsId", mftInteger);
  FJMId = dodaj("JMId", mftInteger);
  FKatId = dodaj("KatId", mftInteger);
  FProducent = dodaj("Producent", mftInteger);
  FNazwa = dodaj("Nazwa", mftString);
  FSkrot = dodaj("Skrot", mftString);
  FKod = dodaj("Kod", mftString);
  FTypTowaru = dodaj("TypTowaru", mftInteger);
  FIndeks1 = dodaj("Indeks1", mftString);
  FIndeks2 = dodaj("Indeks2", mftString);
  FOpis[0] = dodaj("Opis1", mftString);
  FOpis[1] = dodaj("Opis2", mftString);
  FOpis[2] = dodaj("Opis3", mftString);
  FOpis[3] = dodaj("Opis4", mftString);
  FTermWazn = dodaj("TermWazn", mftInteger);
  FMarza = dodaj("Marza", mftExtended);
  FHurtRabat = dodaj("HurtRabat", mftExtended);
  FNocNarzut = dodaj("NocNarzut", mftExtended);
  FOpcjaMarzy = dodaj("OpcjaMarzy", mftInteger);
  FOpcjaRabatu = dodaj("OpcjaRabatu", mftInteger);
  FOpcjaNarzutu = dodaj("OpcjaNarzutu", mftInteger);
  FCenaEw = dodaj("CenaEw", mftExtended);
  FCenaDet = dodaj("CenaDet", mftExtended);
  FCenaHurt = dodaj("CenaHurt", mftExtended);
  FCenaNoc = dodaj("CenaNoc", mftExtended);
  FCenaDod = dodaj("CenaDod", mftExtended);
  FCenaOtwarta = dodaj("CenaOtwarta", mftInteger);
  FPoziomCen = dodaj("PoziomCen", mftInteger);
  FPrefPLU = dodaj("PrefPLU", mftInteger);
  FStawka = dodaj("Stawka", mftInteger);
  FIleWZgrzewce = dodaj("IleWZgrzewce", mftExtended);
  FIleWCalosci = dodaj("IleWCalosci", mftExtended);
  FKodZgrzewki = dodaj("KodZgrzewki", mftString);
  FAktywny = dodaj("Aktywny", mftInteger);
  FZmiana = dodaj("Zmiana", mftDateTime);
  // These three come from the outer join, so they are NULL for an item without a Powiazanie row;
  // SetOpakId and GetIleWOpak depend on that.
  FOpakId = dodaj("OpakId", mftInteger);
  FIleWOpak = dodaj("IleWOpak", mftExtended);
  FTandem = dodaj("Tandem", mftInteger);
  FWaga = dodaj("Waga", mftInteger);
  FSzerokosc = dodaj("Szerokosc", mftInteger);
  FWysokosc = dodaj("Wysokosc", mftInteger);
  FGlebokosc = dodaj("Glebokosc", mftInteger);
  FCKU = dodaj("CKU", mftString);
  FBlokDostawcow = dodaj("BlokDostawcow", mftInteger);
  FBlokCenyZak = dodaj("BlokCenyZak", mftInteger);
  FBlokCenSp = dodaj("BlokCenSp", mftInteger);
  FBlokZmian = dodaj("BlokZmian", mftInteger);
  FRezerwa1 = dodaj("Rezerwa1", mftString);
  FRezerwa2 = dodaj("Rezerwa2", mftString);
  FArtId = dodaj("ArtId", mftInteger);
  FNrDrukarki = dodaj("NrDrukarki", mftInteger);
  // Holds the goods sub-kind of GetRodzajTowaru, despite the column's name; the lot handling has
  // its own column, ObslugaPartii.
  FSledzPartii = dodaj("SledzPartii", mftInteger);
  FKCStatus = dodaj("KCStatus", mftString);
  FKCCenySp = dodaj("KCCenySp", mftString);
  FObslugaPartii = dodaj("ObslugaPartii", mftInteger);
  FAkcyzowy = dodaj("Akcyzowy", mftInteger);
  FPrzeznaczenie = dodaj("Przeznaczenie", mftInteger);
  FUkrycNaKasie = dodaj("UkrycNaKasie", mftInteger);
}

// Takes the settings snapshot: a setting changed later does not reach a record that already
// exists. Inicjuj fills a new item from these members, so they have to be set before the first new
// item is started.
void TDmTRVTowar::AfterConstruction() {
  UstalDomyslnyAsortyment(Wykazy);
  DomyslnyAsortyment = Wykazy->GetParam(31, true)->GetAsInteger();
  DomyslnaJM = Wykazy->GetParam(32, true)->GetAsInteger();
  DomyslnaStawka = Trim(Wykazy->GetParam(26, true)->GetAsString());
  DomyslnyRabatNaKasach = Wykazy->GetParam(27, true)->GetAsExtended();
  UlamkoweStawki = Wykazy->GetParam(52, true)->GetAsInteger() != 0;
  PrefixCKU = Trim(Wykazy->GetParam(230, true)->GetAsString());
  AutomatycznePLU = Wykazy->GetParam(36, true)->GetAsInteger() != 0;
  BlokadaSkrotu = Wykazy->GetParam(34, true)->GetAsInteger() != 0;
  BlokadaStawki = Wykazy->GetParam(35, true)->GetAsInteger() != 0;
  FormaMarzy = Wykazy->GetParam(1, true)->GetAsInteger() != 0;
  FormaRabatu = Wykazy->GetParam(2, true)->GetAsInteger() != 0;
  FormaNarzutu = Wykazy->GetParam(3, true)->GetAsInteger() != 0;
  const int cenaOtwarta = Wykazy->GetParam(5, true)->GetAsInteger();
  DomyslnaCenaOtwarta = cenaOtwarta == 1 || cenaOtwarta == 2 ? static_cast<std::uint8_t>(cenaOtwarta) : 0;
  int nrSklepu = 0, ileSklepow = 0;
  // CzySklepSieci is asked only in database mode 6. The shop number and count it fills in are not
  // used; only its answer chooses between settings 47 and 46.
  const bool replikaWSklepie =
      Wykazy->Baza->GetTrybBazy() == 6 && Wykazy->CzySklepSieci(nrSklepu, ileSklepow, false);
  DomyslnieWysylac = Wykazy->GetParam(replikaWSklepie ? 47 : 46, true)->GetAsInteger() != 0;
  TDmTRVElement::AfterConstruction();
}

// Frees what was made without an owner or on first use; pointers still null are harmless to
// delete. ListaKodowWazonych and AsortymentyDozwolone are lent by callers and must not be added
// here.
TDmTRVTowar::~TDmTRVTowar() {
  ZwolnijStareCeny();
  ZwolnijStaraCeneZak();
  for (int i = 2; i >= 0; --i) delete Marzowniki[i];
  FreeDataModule(NazwySkrocone);
  delete SkrotyTowaru;
  FreeDataModule(Dostawcy);
  delete Jednostka;
  FreeDataModule(Asortyment);
  FreeDataModule(Artykul);
}

TFmTRVFormularzElementu* TDmTRVTowar::UtworzFormularz() {
  // Calling an empty std::function would raise std::bad_function_call, so the missing card is
  // reported first, with this class's name as the detail.
  if (!KonstruktorKarty()) throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
  return KonstruktorKarty()(this);
}

// ------------------------------------------------------------ load and defaults

AnsiString ZapytanieOTowar(int towId, int rodzajSerwera) {
  const AnsiString id = IntToStr(towId);
  AnsiString sql = "select T.*,\r\n";
  // As a scalar subquery it gives NULL when the note is missing and needs at most one row for each
  // TowId and Kolejnosc; a second one would make the whole statement fail.
  sql += " (select Tekst from Notatki\r\n  where TowId = " + id + " and Kolejnosc = 10) as KCStatus,\r\n";
  sql += " (select Tekst from Notatki\r\n  where TowId = " + id + " and Kolejnosc = 11) as KCCenySp,\r\n";
  sql += " P.OpakId, P.IleWOpak, P.Tandem\r\n";
  // Both branches keep the Towar row when there is no Powiazanie row: item 57 without a link still
  // loads, with OpakId, IleWOpak and Tandem NULL. An inner join would return nothing for it.
  if (rodzajSerwera == 1 || rodzajSerwera == 2 || rodzajSerwera == 3) {
    sql += "from Towar T left outer join Powiazanie P on (T.TowId = P.TowId)\r\n";
    sql += "where T.TowId = " + id;
  } else {
    sql += "from Towar T, Powiazanie P\r\n";
    sql += "where T.TowId *= P.TowId\r\n";
    sql += "and   T.TowId = " + id;
  }
  return sql;
}

void TDmTRVTowar::PrzygotujOdczyt(int towId) {
  Query->GetSQL()->SetText(ZapytanieOTowar(towId, Wykazy->Baza->RodzajSerwera()));
}

// The old prices are cached for one item. Left in place, they would be answered for the item
// loaded next.
void TDmTRVTowar::ZwolnijSzczegoly() {
  ZwolnijStareCeny();
  ZwolnijStaraCeneZak();
}

void TDmTRVTowar::Wyczysc() {
  ZamknijSzczegoly(false);
  ZwolnijSzczegoly();
}

// Runs for loaded and for new items. Both get cleared change marks, closed details and empty
// caches; a loaded item then stops at the return, so everything after it concerns a new item
// alone, and id is not used for it.
void TDmTRVTowar::Inicjuj(bool nowy, int id) {
  ZmienionoKCStatus = ZmienionoKCCenySp = false;
  ZamknijSzczegoly(nowy);
  for (TKMQuery* q : {QDodKody, QStany, QWartosci}) Wykazy->Baza->PowiazQuery(q);
  ZwolnijSzczegoly();
  if (!nowy) {
    if (Wykazy->BuforTowarow) Wykazy->BuforTowarow->WczytajTowar(id, GetZmiana());
    return;
  }
  // A new item is written field by field even where the default reads like NULL, because the
  // setters skip equal values only for stored items.
  SetAsId(DomyslnyAsortyment);
  SetArtId(-1);
  SetJMId(DomyslnaJM);
  SetKatId(-1);
  SetProducent(-1);
  try {
    SetStawka(StawkaVatZTekstu(DomyslnaStawka, UlamkoweStawki));
  } catch (const ETRVWDError&) {
    // A setting that is no rate leaves the rate unchosen.
    FStawka->SetNull();
  }
  // Written straight to the fields, since SetNazwa and SetSkrot may generate a short name, and a
  // new item starts with both blank.
  FNazwa->SetAsString("");
  FSkrot->SetAsString("");
  SetKod("");
  SetTypTowaru(0);
  SetIndeks1("");
  SetIndeks2("");
  for (int i = 0; i < 4; ++i) UstawOpis(FOpis[i], "");
  SetTermWazn(0);
  SetMarza(0);
  // Wholesale and night have one stored modifier each, so only the pair that fits the setting is
  // cleared: margins from the purchase price, or else a discount and a surcharge.
  if (WszystkieCenyOdCenyZak) {
    SetMarzaHurt(0);
    SetMarzaNoc(0);
  } else {
    SetHurtRabat(0);
    SetNocNarzut(0);
  }
  SetCenaEw(0);
  SetCenaDet(0);
  SetCenaHurt(0);
  SetCenaNoc(0);
  SetCenaDod(0);
  SetCenaOtwarta(DomyslnaCenaOtwarta);
  SetWysylacNaKasy(DomyslnieWysylac);
  SetPrefPLU(0);
  SetIleWZgrzewce(0);
  SetIleWCalosci(0);
  SetAktywny(true);
  SetWaga(0);
  SetSzerokosc(0);
  SetWysokosc(0);
  SetGlebokosc(0);
  SetSkladowanie(0);
  SetIleNaPalecie(1);
  SetKodDlaZamowien("");
  SetUbytki(0);
  SetRabatNaKasach(DomyslnyRabatNaKasach);
  SetRodzajTowaru(0);
  // Bypasses SetObslugaPartii, which writes nothing while warehouse lots are not in use and would
  // leave the column NULL.
  FObslugaPartii->SetAsInteger(0);
  SetCKU("");
  SetBlokDostawcow(false);
  SetBlokCenyZak(false);
  SetBlokCenSp(false);
  SetBlokZmian(false);
  SetNrDrukarki(0);
  SetAkcyzowy(false);
  SetPrzeznaczenieUE(true);
  SetPrzeznaczenieNonUE(true);
  SetUkrycNaKasie(false);
}

// ------------------------------------------------------------ accessors

int TDmTRVTowar::IdLubMinus1(TMField* pole) { return pole->GetIsNull() ? -1 : pole->GetAsInteger(); }

void TDmTRVTowar::UstawIdLubNull(TMField* pole, int id) {
  if (id < 0)
    pole->SetNull();
  else
    pole->SetAsInteger(id);
}

void TDmTRVTowar::UstawOpis(TMField* pole, const AnsiString& tekst) {
  AnsiString t = Trim(tekst);
  // Trimmed again after the cut, because the cut may fall behind a space: a text with a space in
  // place 60 ends up with 59 characters or fewer.
  if (utf8::Length(t) > DlugoscOpisu) t = Trim(utf8::Left(t, DlugoscOpisu));
  // A stored record's text that reads the same stays as stored, NULL
  // included; a new record takes the value.
  if (CzyNowy() || pole->GetAsString() != t) pole->SetAsString(t);
}

// A stored lock counts only when three conditions hold together: the database is a shop of a
// chain, the item has a CKU and the column is not 0.
bool TDmTRVTowar::Blokada(TMField* pole) {
  int nrSklepu = 0, ileSklepow = 0;
  return Wykazy->CzySklepSieci(nrSklepu, ileSklepow, false) && !Trim(FCKU->GetAsString()).empty() &&
         pole->GetAsInteger() != 0;
}

int TDmTRVTowar::GetAsId() { return IdLubMinus1(FAsId); }
void TDmTRVTowar::SetAsId(int id) { FAsId->SetAsInteger(id); }
int TDmTRVTowar::GetArtId() { return IdLubMinus1(FArtId); }
void TDmTRVTowar::SetArtId(int id) { UstawIdLubNull(FArtId, id); }
int TDmTRVTowar::GetJMId() { return IdLubMinus1(FJMId); }
void TDmTRVTowar::SetJMId(int id) { FJMId->SetAsInteger(id); }
int TDmTRVTowar::GetKatId() { return IdLubMinus1(FKatId); }
void TDmTRVTowar::SetKatId(int id) { UstawIdLubNull(FKatId, id); }
int TDmTRVTowar::GetProducent() { return IdLubMinus1(FProducent); }
void TDmTRVTowar::SetProducent(int id) { UstawIdLubNull(FProducent, id); }
AnsiString TDmTRVTowar::GetNazwa() { return FNazwa->GetAsString(); }
AnsiString TDmTRVTowar::GetSkrot() { return FSkrot->GetAsString(); }
void TDmTRVTowar::WyczyscSkrot() { FSkrot->SetAsString(""); }
AnsiString TDmTRVTowar::GetKod() { return FKod->GetAsString(); }
void TDmTRVTowar::SetKod(const AnsiString& kod) { FKod->SetAsString(Trim(kod)); }

std::uint8_t TDmTRVTowar::GetTypTowaru() {
  const int t = FTypTowaru->GetAsInteger();
  // A value out of range becomes 0 and is not clamped: a stored 7 reads 0, not 3.
  return t >= 0 && t <= 3 ? static_cast<std::uint8_t>(t) : 0;
}
void TDmTRVTowar::SetTypTowaru(std::uint8_t typ) { FTypTowaru->SetAsInteger(typ); }
AnsiString TDmTRVTowar::GetIndeks1() { return FIndeks1->GetAsString(); }
void TDmTRVTowar::SetIndeks1(const AnsiString& tekst) {
  if (CzyNowy() || GetIndeks1() != Trim(tekst)) FIndeks1->SetAsString(Trim(tekst));
}
AnsiString TDmTRVTowar::GetIndeks2() { return FIndeks2->GetAsString(); }
void TDmTRVTowar::SetIndeks2(const AnsiString& tekst) {
  AnsiString t = Trim(tekst);
  // The comma is replaced before the comparison, so "12,5" over a stored "12.5" counts as equal
  // and is not written.
  std::replace(t.begin(), t.end(), ',', '.');
  if (CzyNowy() || GetIndeks2() != t) FIndeks2->SetAsString(t);
}
AnsiString TDmTRVTowar::GetOpis1() { return FOpis[0]->GetAsString(); }
AnsiString TDmTRVTowar::GetOpis2() { return FOpis[1]->GetAsString(); }
AnsiString TDmTRVTowar::GetOpis3() { return FOpis[2]->GetAsString(); }
AnsiString TDmTRVTowar::GetOpis4() { return FOpis[3]->GetAsString(); }
void TDmTRVTowar::SetOpis1(const AnsiString& tekst) { UstawOpis(FOpis[0], tekst); }
void TDmTRVTowar::SetOpis2(const AnsiString& tekst) { UstawOpis(FOpis[1], tekst); }
void TDmTRVTowar::SetOpis3(const AnsiString& tekst) { UstawOpis(FOpis[2], tekst); }
void TDmTRVTowar::SetOpis4(const AnsiString& tekst) { UstawOpis(FOpis[3], tekst); }
int TDmTRVTowar::GetTermWazn() { return std::clamp(FTermWazn->GetAsInteger(), 0, 999); }
// The setters below leave a stored item's value that reads the same alone
// (a NULL stays NULL); a new item takes the value.
void TDmTRVTowar::SetTermWazn(int dni) {
  // Both sides are compared after clamping: with 1500 stored the getter gives 999, so setting 1200
  // leaves the 1500.
  if (CzyNowy() || GetTermWazn() != std::clamp(dni, 0, 999)) FTermWazn->SetAsInteger(std::clamp(dni, 0, 999));
}
Extended TDmTRVTowar::GetCenaEw() { return CenaZPola(FCenaEw); }
void TDmTRVTowar::SetCenaEw(Extended x) { UstawCene(FCenaEw, x); }
Extended TDmTRVTowar::GetCenaDet() { return CenaZPola(FCenaDet); }
void TDmTRVTowar::SetCenaDet(Extended x) { UstawCene(FCenaDet, x); }
Extended TDmTRVTowar::GetCenaHurt() { return CenaZPola(FCenaHurt); }
void TDmTRVTowar::SetCenaHurt(Extended x) { UstawCene(FCenaHurt, x); }
Extended TDmTRVTowar::GetCenaNoc() { return CenaZPola(FCenaNoc); }
void TDmTRVTowar::SetCenaNoc(Extended x) { UstawCene(FCenaNoc, x); }
Extended TDmTRVTowar::GetCenaDod() { return CenaZPola(FCenaDod); }
void TDmTRVTowar::SetCenaDod(Extended x) { UstawCene(FCenaDod, x); }

std::uint8_t TDmTRVTowar::GetCenaOtwarta() {
  const int n = FCenaOtwarta->GetAsInteger();
  return n == 1 || n == 2 ? static_cast<std::uint8_t>(n) : 0;
}
void TDmTRVTowar::SetCenaOtwarta(std::uint8_t n) {
  const std::uint8_t w = n == 1 || n == 2 ? n : 0;
  if (CzyNowy() || GetCenaOtwarta() != w) FCenaOtwarta->SetAsInteger(w);
}
// A NULL reads as 0 and therefore as send. Any level other than 0 means do not send, and setting
// false over a stored 2 leaves the 2.
bool TDmTRVTowar::GetWysylacNaKasy() { return FPoziomCen->GetAsInteger() == 0; }
void TDmTRVTowar::SetWysylacNaKasy(bool b) {
  if (CzyNowy() || GetWysylacNaKasy() != b) FPoziomCen->SetAsInteger(b ? 0 : 1);
}
int TDmTRVTowar::GetPrefPLU() { return std::clamp(FPrefPLU->GetAsInteger(), 0, 999999); }
void TDmTRVTowar::SetPrefPLU(int n) {
  if (CzyNowy() || GetPrefPLU() != std::clamp(n, 0, 999999)) FPrefPLU->SetAsInteger(std::clamp(n, 0, 999999));
}
bool TDmTRVTowar::CzyJestStawka() { return !FStawka->GetIsNull(); }
StawkaVat TDmTRVTowar::GetStawka() { return StawkaVatZPola(FStawka); }
StawkaVat TDmTRVTowar::GetPoprzedniaStawka() { return PoprzedniaStawkaVatZPola(FStawka); }
void TDmTRVTowar::SetStawka(StawkaVat stawka) { FStawka->SetAsInteger(stawka); }
Extended TDmTRVTowar::GetIleWZgrzewce() { return IloscZPola(FIleWZgrzewce, false); }
void TDmTRVTowar::SetIleWZgrzewce(Extended x) {
  // A negative quantity is taken as 0 in the comparison and in the write, so -5 over a stored 0
  // changes nothing.
  if (CzyNowy() || PorownajIlosci(3, GetIleWZgrzewce(), x < 0 ? 0 : x) != 0) UstawIlosc(FIleWZgrzewce, x < 0 ? 0 : x);
}
Extended TDmTRVTowar::GetIleWCalosci() { return IloscZPola(FIleWCalosci, false); }
void TDmTRVTowar::SetIleWCalosci(Extended x) {
  if (CzyNowy() || PorownajIlosci(3, GetIleWCalosci(), x < 0 ? 0 : x) != 0) UstawIlosc(FIleWCalosci, x < 0 ? 0 : x);
}
bool TDmTRVTowar::GetAktywny() { return FAktywny->GetAsInteger() != 0; }
void TDmTRVTowar::SetAktywny(bool b) {
  // NULL reads as inactive, so without the separate test setting false on a stored item would
  // leave NULL instead of 0.
  if (CzyNowy() || FAktywny->GetIsNull() || GetAktywny() != b) FAktywny->SetAsInteger(b ? 1 : 0);
}
// A NULL TowId marks an item not stored yet; each call then gives the current time, so two calls
// may differ.
TDateTime TDmTRVTowar::GetZmiana() { return FTowId->GetIsNull() ? Now() : FZmiana->GetAsDateTime(); }
int TDmTRVTowar::GetOpakId() { return IdLubMinus1(FOpakId); }

void TDmTRVTowar::SetOpakId(int id) {
  UstawIdLubNull(FOpakId, id);
  // A NULL Tandem shows that no link row was joined, so the first package brings Tandem 1 and
  // quantity 1. A later change of package keeps both, and a negative id clears OpakId alone.
  if (!FOpakId->GetIsNull() && FTandem->GetIsNull()) {
    FTandem->SetAsInteger(1);
    UstawIlosc(FIleWOpak, 1);
  }
}

Extended TDmTRVTowar::GetIleWOpak() {
  // In tandem the stored quantity is ignored: 6 in the column still reads 1. Otherwise the result
  // is at least 0.001, so callers may divide by it.
  if (GetTandem() || FIleWOpak->GetIsNull()) return 1;
  return std::max(IloscZPola(FIleWOpak, false), static_cast<Extended>(0.001L));
}
void TDmTRVTowar::SetIleWOpak(Extended x) { UstawIlosc(FIleWOpak, x < 0.001L ? 0.001L : x); }
bool TDmTRVTowar::GetTandem() { return !FTandem->GetIsNull() && FTandem->GetAsInteger() != 0; }
void TDmTRVTowar::SetTandem(bool b) {
  if (CzyNowy() || GetTandem() != b) FTandem->SetAsInteger(b ? 1 : 0);
}
int TDmTRVTowar::GetWaga() { return std::max(FWaga->GetAsInteger(), 0); }
void TDmTRVTowar::SetWaga(int n) {
  if (CzyNowy() || GetWaga() != std::max(n, 0)) FWaga->SetAsInteger(std::max(n, 0));
}
int TDmTRVTowar::GetSzerokosc() { return std::max(FSzerokosc->GetAsInteger(), 0); }
void TDmTRVTowar::SetSzerokosc(int n) {
  if (CzyNowy() || GetSzerokosc() != std::max(n, 0)) FSzerokosc->SetAsInteger(std::max(n, 0));
}
int TDmTRVTowar::GetWysokosc() { return std::max(FWysokosc->GetAsInteger(), 0); }
void TDmTRVTowar::SetWysokosc(int n) {
  if (CzyNowy() || GetWysokosc() != std::max(n, 0)) FWysokosc->SetAsInteger(std::max(n, 0));
}
int TDmTRVTowar::GetGlebokosc() { return std::max(FGlebokosc->GetAsInteger(), 0); }
void TDmTRVTowar::SetGlebokosc(int n) {
  if (CzyNowy() || GetGlebokosc() != std::max(n, 0)) FGlebokosc->SetAsInteger(std::max(n, 0));
}
AnsiString TDmTRVTowar::GetCKU() { return FCKU->GetAsString(); }
void TDmTRVTowar::SetCKU(const AnsiString& cku) {
  if (CzyNowy() || GetCKU() != Trim(cku)) FCKU->SetAsString(Trim(cku));
}
bool TDmTRVTowar::GetBlokDostawcow() { return Blokada(FBlokDostawcow); }
void TDmTRVTowar::SetBlokDostawcow(bool b) {
  if (CzyNowy() || GetBlokDostawcow() != b) FBlokDostawcow->SetAsInteger(b ? 1 : 0);
}
bool TDmTRVTowar::GetBlokCenyZak() { return Blokada(FBlokCenyZak); }
void TDmTRVTowar::SetBlokCenyZak(bool b) {
  if (CzyNowy() || GetBlokCenyZak() != b) FBlokCenyZak->SetAsInteger(b ? 1 : 0);
}
bool TDmTRVTowar::GetBlokCenSp() { return Blokada(FBlokCenSp); }
void TDmTRVTowar::SetBlokCenSp(bool b) {
  if (CzyNowy() || GetBlokCenSp() != b) FBlokCenSp->SetAsInteger(b ? 1 : 0);
}
bool TDmTRVTowar::GetBlokZmian() { return Blokada(FBlokZmian); }
void TDmTRVTowar::SetBlokZmian(bool b) {
  if (CzyNowy() || GetBlokZmian() != b) FBlokZmian->SetAsInteger(b ? 1 : 0);
}
int TDmTRVTowar::GetNrDrukarki() { return std::max(FNrDrukarki->GetAsInteger(), 0); }

void TDmTRVTowar::SetNrDrukarki(int n) {
  // A number that reads as stored leaves it (a stored 0 and NULL read as none).
  if (!CzyNowy() && std::clamp(n, 0, 8) == GetNrDrukarki()) return;
  // Zero and below are stored as NULL and larger numbers are cut to 8, so 12 becomes 8.
  // GetNrDrukarki has no upper limit, so a stored 12 reads 12 and setting 8 over it does write.
  if (n <= 0)
    FNrDrukarki->SetNull();
  else
    FNrDrukarki->SetAsInteger(std::min(n, 8));
}

std::uint8_t TDmTRVTowar::GetRodzajTowaru() {
  const int n = FSledzPartii->GetAsInteger();
  return n >= 0 && n <= 5 ? static_cast<std::uint8_t>(n) : 0;
}
void TDmTRVTowar::SetRodzajTowaru(std::uint8_t n) {
  // n is stored unchecked, so the caller has to keep it within 0..5; 9 would be stored and read
  // back as 0.
  if (CzyNowy() || GetRodzajTowaru() != n) FSledzPartii->SetAsInteger(n);
}
int TDmTRVTowar::GetObslugaPartii() { return std::clamp(FObslugaPartii->GetAsInteger(), 0, 99); }

void TDmTRVTowar::SetObslugaPartii(int n) {
  // While warehouse lots are not in use the call is dropped without an error, even for a new item.
  if (Wykazy->CzyPartieMagazynowe() && (CzyNowy() || GetObslugaPartii() != n)) FObslugaPartii->SetAsInteger(n);
}

bool TDmTRVTowar::GetAkcyzowy() { return FAkcyzowy->GetAsInteger() != 0; }
void TDmTRVTowar::SetAkcyzowy(bool b) {
  if (CzyNowy() || GetAkcyzowy() != b) FAkcyzowy->SetAsInteger(b ? 1 : 0);
}
bool TDmTRVTowar::GetPrzeznaczenieUE() { return (FPrzeznaczenie->GetAsInteger() & 1) != 0; }
bool TDmTRVTowar::GetPrzeznaczenieNonUE() { return (FPrzeznaczenie->GetAsInteger() & 2) != 0; }

namespace {

// Sets the bit, or clears it together with bit 31.
int UstawBit(int slowo, int bit, bool b) {
  // Unsigned, so that working on bit 31 does not meet the sign of int. Clearing bit 0 of hex
  // 80000003 gives 2; setting bit 0 of hex 80000000 gives 80000001, so only a clear drops bit 31.
  std::uint32_t s = static_cast<std::uint32_t>(slowo);
  if (b)
    s |= 1u << bit;
  else
    s &= ~((1u << bit) | (1u << 31));
  return static_cast<int>(s);
}

}  // namespace

void TDmTRVTowar::SetPrzeznaczenieUE(bool b) {
  if (CzyNowy() || GetPrzeznaczenieUE() != b)
    FPrzeznaczenie->SetAsInteger(UstawBit(FPrzeznaczenie->GetAsInteger(), 0, b));
}
void TDmTRVTowar::SetPrzeznaczenieNonUE(bool b) {
  if (CzyNowy() || GetPrzeznaczenieNonUE() != b)
    FPrzeznaczenie->SetAsInteger(UstawBit(FPrzeznaczenie->GetAsInteger(), 1, b));
}
bool TDmTRVTowar::GetUkrycNaKasie() { return FUkrycNaKasie && FUkrycNaKasie->GetAsInteger() != 0; }
void TDmTRVTowar::SetUkrycNaKasie(bool b) {
  if (FUkrycNaKasie && (CzyNowy() || GetUkrycNaKasie() != b)) FUkrycNaKasie->SetAsInteger(b ? 1 : 0);
}

// Divides by the quantity in IleWCalosci: x 4.50 with 0.75 gives 6. With no quantity stored it
// answers false before the division and leaves wynik as it was, so the caller must check the
// result first.
bool TDmTRVTowar::PrzeliczNaCalosc(Extended& wynik, Extended x) {
  const Extended calosc = GetIleWCalosci();
  if (calosc <= 0) return false;
  wynik = x / calosc;
  return true;
}
