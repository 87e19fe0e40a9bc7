/*
 * Holds the lines of one document as rows of the cached dataset QLinie and gives typed access to
 * the row under the cursor. Wczytaj picks a statement by the kind of document, opens the set and
 * hangs lot data and lot settlements on the rows as TTRVDodatkoweDanePozycji objects, which the
 * dataset's callback deletes. Columns are reached through cached field handles, so ZamknijLinie
 * drops these before it closes the set. Line getters depend on the cursor, and walking the lines
 * moves it. The document-level methods derive rates and price kinds from the document's type and
 * options. The functions at the end keep line texts in a sorted list that owns its entries.
 */
#include "documents/Dtrvpoz.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "documents/Utrvprof.h"
#include "documents/Utrvrozp.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <algorithm>

// ---------------------------------------------------------------- extra data

TTRVDodatkoweDanePozycji::~TTRVDodatkoweDanePozycji() {
  delete Rozliczenia;
  if (RozPrtMagPozycji) {
    ZwolnijListeRozPrtMag(RozPrtMagPozycji);
    delete RozPrtMagPozycji;
  }
}

// The list exists only after the first DodajRozliczenie, so a line without settlements counts 0.
// The indexed getters below check against this count and answer -1, or an amount of 0, for an
// index out of range.
int TTRVDodatkoweDanePozycji::GetLiczbaRozliczen() const {
  return Rozliczenia ? static_cast<int>(Rozliczenia->size()) : 0;
}

int TTRVDodatkoweDanePozycji::GetPrtDokId(int i) const {
  return i >= 0 && i < GetLiczbaRozliczen() ? (*Rozliczenia)[i].PrtDokId : -1;
}

int TTRVDodatkoweDanePozycji::GetPrtKolejnosc(int i) const {
  return i >= 0 && i < GetLiczbaRozliczen() ? (*Rozliczenia)[i].PrtKolejnosc : -1;
}

Extended TTRVDodatkoweDanePozycji::GetRozliczenie(int i) const {
  return i >= 0 && i < GetLiczbaRozliczen() ? (*Rozliczenia)[i].Rozliczenie : 0;
}

// Appends without looking for an equal lot: a second call with the same key gives a second entry.
void TTRVDodatkoweDanePozycji::DodajRozliczenie(int prtDokId, int prtKolejnosc, Extended rozliczenie) {
  if (!Rozliczenia) Rozliczenia = new std::vector<TTRVRozliczeniePozycji>;
  Rozliczenia->push_back({prtDokId, prtKolejnosc, rozliczenie});
}

// ---------------------------------------------------------------- the lines

TDmTRVPozycjeDok::TDmTRVPozycjeDok(TComponent* owner, TDmTRVWDWykazy* wykazy, TDmTRVDokument* dokument)
    : TDmTRVWDBase(owner), Wykazy(wykazy), Dokument(dokument) {
  QLinie = new TKMQuery(this);
  QLinie->SetName("QLinie");
  QLinie->SetCachedUpdates(true);
  const struct {
    const char* nazwa;
    TMFieldType typ;
  } pola[] = {{"DokId", mftInteger},        {"Kolejnosc", mftInteger},   {"TowId", mftInteger},
              {"TypPoz", mftInteger},       {"IloscPlus", mftExtended},  {"IloscMinus", mftExtended},
              {"PoziomCen", mftInteger},    {"Metoda", mftInteger},      {"CenaDomyslna", mftExtended},
              {"CenaPrzedRab", mftExtended}, {"RabatProc", mftExtended}, {"CenaPoRab", mftExtended},
              {"Wartosc", mftExtended},     {"CenaDet", mftExtended},    {"CenaMag", mftExtended},
              {"Stawka", mftInteger},       {"TypTowaru", mftInteger},   {"IleWZgrzewce", mftExtended},
              {"SklepTowId", mftInteger},   {"NietypoweSortowanie", mftInteger}};
  // These columns let a set opened without a statement take new lines.
  for (const auto& p : pola) QLinie->GetFields()->Add(p.nazwa, p.typ);
  // A row's extra data belongs to the dataset from SetData on; nothing else may delete it.
  QLinie->OnDeleteData = [](TMCustomDataSet*, void* dane) { delete static_cast<TTRVDodatkoweDanePozycji*>(dane); };
  ZaokraglacCenyMag = Wykazy->GetParam(312, true)->GetAsInteger() != 0;
  UtworzPolecenia();
  OtworzPuste();
}

TDmTRVPozycjeDok::~TDmTRVPozycjeDok() {
  ZakonczZmianyStanow();
  // Only the handles: the destructor asks the database nothing (it may run
  // while a failed transaction unwinds, which the server no longer serves).
  uchwyty_.clear();
  QLinie->Close();
  ZwolnijListeProfiliPrtMag(ProfilePrtMag);
}

// Must run before the fields of QLinie go away, since the handles point at them.
// BrakPolNettoPodatek returns to its starting value here, and Wczytaj may still turn it to true
// once the real columns are known.
void TDmTRVPozycjeDok::ZwolnijUchwyty() {
  uchwyty_.clear();
  BrakPolNettoPodatek = !Wykazy->CzyPartieMagazynowe();
}

// Returns the address of the cached slot, so null means "not looked up yet", while a slot holding
// null means "looked up and absent". The address points into a vector and is good only until the
// next handle is added.
TMField** TDmTRVPozycjeDok::Uchwyt(const char* nazwa) {
  // The accessors pass their literal: its address finds the handle first
  // (and its text confirms it).
  for (auto& u : uchwyty_)
    if (u.literal == nazwa && u.nazwa == nazwa) return &u.pole;
  // The same name may come from a literal at another address, so the text alone decides in this
  // second pass.
  for (auto& u : uchwyty_)
    if (u.nazwa == nazwa) return &u.pole;
  return nullptr;
}

TMField* TDmTRVPozycjeDok::Pole(const char* nazwa) {
  if (TMField** p = Uchwyt(nazwa)) return *p;
  TMField* p = QLinie->FieldByName(nazwa);
  uchwyty_.push_back({nazwa, nazwa, p});
  return p;
}

// A missing column is cached as null too, so it is searched for once per opening of the set.
TMField* TDmTRVPozycjeDok::PoleOpcjonalne(const char* nazwa) {
  if (TMField** p = Uchwyt(nazwa)) return *p;
  TMField* p = QLinie->FindField(nazwa);
  uchwyty_.push_back({nazwa, nazwa, p});
  return p;
}

// Without a document the value is taken from a column of the lines themselves, if their statement
// has one. Null means neither place has the column, and callers must test for it.
TMField* TDmTRVPozycjeDok::PoleDokumentu(const char* nazwa) {
  if (!Dokument) return PoleOpcjonalne(nazwa);
  // Kept while the document's fields stay as they were (their version).
  TMFields* pola = Dokument->Query->GetFields();
  // A field pointer outlives neither another field collection nor a changed version of the same
  // one, so either difference empties the cache.
  if (pola != polaDokumentu_ || pola->GetVersion() != wersjaPolDokumentu_) {
    uchwytyDokumentu_.clear();
    polaDokumentu_ = pola;
    wersjaPolDokumentu_ = pola->GetVersion();
  }
  for (const auto& u : uchwytyDokumentu_)
    if (u.literal == nazwa && u.nazwa == nazwa) return u.pole;
  TMField* p = Dokument->Query->FindField(nazwa);
  uchwytyDokumentu_.push_back({nazwa, nazwa, p});
  return p;
}

// ---------------------------------------------------------------- cursor

int TDmTRVPozycjeDok::GetLiczbaPozycji() { return QLinie->GetActive() ? QLinie->GetCount() : 0; }

int TDmTRVPozycjeDok::GetPozycja() { return QLinie->GetPosition(); }

// Accepts 0 to count - 1. A closed or empty set has count 0, so every index is refused there.
void TDmTRVPozycjeDok::UstawPozycje(int n) {
  if (n < 0 || n >= GetLiczbaPozycji()) throw ETRVWDError(2009, IntToStr(n));
  QLinie->SetPosition(n);
}

// ---------------------------------------------------------------- accessors

namespace {

int Calkowita(TMField* p, int brak) { return p->GetIsNull() ? brak : p->GetAsInteger(); }

// A settlement row's key beside its document and its values after it.
AnsiString KluczRozliczenia(int kolejnosc, int prtDokId, int prtKolejnosc) {
  // Built as a condition on the table's columns and used as the map key as well, for example
  // "RozKolejnosc = 2 and PrtDokId = 15 and PrtKolejnosc = 1". The stored and the current rows
  // must both get their keys here, or equal rows would not meet.
  return "RozKolejnosc = " + IntToStr(kolejnosc) + " and PrtDokId = " + IntToStr(prtDokId) +
         " and PrtKolejnosc = " + IntToStr(prtKolejnosc);
}
AnsiString WartosciRozliczenia(int kolejnosc, int prtDokId, int prtKolejnosc, Extended rozliczenie) {
  // The amount is written with 4 decimals, so callers round to 4 first and the text then stands
  // for exactly the amount they hold.
  return IntToStr(kolejnosc) + ", " + IntToStr(prtDokId) + ", " + IntToStr(prtKolejnosc) + ", " +
         TxfTools::ToDBField(rozliczenie, 1, 4);
}

}  // namespace

int TDmTRVPozycjeDok::GetKolejnosc() { return Calkowita(Pole("Kolejnosc"), 0); }
// A null article reads as -1, which WierszeRozliczen takes as a line to leave out.
int TDmTRVPozycjeDok::GetTowId() { return Calkowita(Pole("TowId"), -1); }
int TDmTRVPozycjeDok::GetSklepTowId() { return Calkowita(Pole("SklepTowId"), -1); }
int TDmTRVPozycjeDok::GetKodTypuPoz() { return Calkowita(Pole("TypPoz"), 0); }
void TDmTRVPozycjeDok::SetKodTypuPoz(int kod) { Pole("TypPoz")->SetAsInteger(kod); }

// A code outside 0 to 7 reads as 0. A parked kind such as 103 would therefore look like 0 here;
// code that must see it uses GetKodTypuPoz.
std::uint8_t TDmTRVPozycjeDok::GetTypPoz() {
  const int v = GetKodTypuPoz();
  return v >= 0 && v <= 7 ? static_cast<std::uint8_t>(v) : 0;
}

// Stores 0 for a kind outside 0 to 7, whereas SetKodTypuPoz stores any code as given.
void TDmTRVPozycjeDok::SetTypPoz(std::int8_t typ) { Pole("TypPoz")->SetAsInteger(typ < 0 || typ > 7 ? 0 : typ); }

Extended TDmTRVPozycjeDok::GetIloscPlus() { return IloscZPola(Pole("IloscPlus"), true); }
Extended TDmTRVPozycjeDok::GetIloscMinus() { return IloscZPola(Pole("IloscMinus"), true); }
// The net quantity of both columns: 5 in plus and 2 in minus give 3, and a line with only a minus
// quantity gives a negative result.
Extended TDmTRVPozycjeDok::GetIlosc() { return GetIloscPlus() - GetIloscMinus(); }
Extended TDmTRVPozycjeDok::GetIleWZgrzewce() { return IloscZPola(Pole("IleWZgrzewce"), true); }

// With no lines the level is 1 and no field is touched. Otherwise the value is forced into 1 to 7,
// so null or 0 gives 1 and 9 gives 7.
std::uint8_t TDmTRVPozycjeDok::GetPoziomCen() {
  if (GetLiczbaPozycji() == 0) return 1;
  return static_cast<std::uint8_t>(std::clamp(Calkowita(Pole("PoziomCen"), 0), 1, 7));
}

std::uint8_t TDmTRVPozycjeDok::GetMetoda() {
  return static_cast<std::uint8_t>(std::clamp(Calkowita(Pole("Metoda"), 0), 0, 10));
}

Extended TDmTRVPozycjeDok::GetCenaDomyslna() { return CenaZPola(Pole("CenaDomyslna")); }
Extended TDmTRVPozycjeDok::GetCenaPrzedRab() { return CenaZPola(Pole("CenaPrzedRab")); }
Extended TDmTRVPozycjeDok::GetCenaPoRab() { return CenaZPola(Pole("CenaPoRab")); }
Extended TDmTRVPozycjeDok::GetCenaDet() { return CenaZPola(Pole("CenaDet")); }
Extended TDmTRVPozycjeDok::GetCenaMag() { return CenaZPola(Pole("CenaMag")); }
void TDmTRVPozycjeDok::SetCenaDet(Extended cena) { UstawCene(Pole("CenaDet"), cena); }
void TDmTRVPozycjeDok::SetCenaMag(Extended cena) { UstawCene(Pole("CenaMag"), cena); }

// The value goes through TTRVRabatKontrahenta so that callers get the discount as that type keeps
// it; null counts as 0.
Extended TDmTRVPozycjeDok::GetRabatProc() {
  TTRVRabatKontrahenta rabat;
  TMField* p = Pole("RabatProc");
  rabat.SetWartosc(p->GetIsNull() ? 0 : p->GetAsExtended());
  return rabat.GetWartosc();
}

Extended TDmTRVPozycjeDok::GetWartosc() { return WartoscZPola(Pole("Wartosc"), true); }
StawkaVat TDmTRVPozycjeDok::GetStawka() { return StawkaVatZPola(Pole("Stawka")); }
// Keeps the stored rate within -1 to 10000; -1 is what DodajPozycje gives a new line.
void TDmTRVPozycjeDok::SetStawka(StawkaVat stawka) {
  Pole("Stawka")->SetAsInteger(std::clamp<int>(stawka, -1, 10000));
}

// Codes outside 0 to 3 read as 0; the setter below stores its argument unchecked.
std::uint8_t TDmTRVPozycjeDok::GetTypTowaru() {
  const int v = Calkowita(Pole("TypTowaru"), 0);
  return v >= 0 && v <= 3 ? static_cast<std::uint8_t>(v) : 0;
}

void TDmTRVPozycjeDok::SetTypTowaru(std::uint8_t typ) { Pole("TypTowaru")->SetAsInteger(typ); }

// Created on first request and kept until the destructor frees it, so callers must not free it.
// Reloading the lines does not rebuild it.
TList* TDmTRVPozycjeDok::GetProfilePrtMag() {
  if (!ProfilePrtMag) ProfilePrtMag = UtworzListeProfiliPrtMag(Wykazy);
  return ProfilePrtMag;
}

// ---------------------------------------------------------------- adding and loading

void TDmTRVPozycjeDok::DodajPozycje(int towId) {
  // 0 means the next number is not known, as after Wczytaj. The lines are then scanned once for
  // the highest: numbers 1, 2 and 5 give 6. This has to precede Append, because the scan moves the
  // cursor.
  if (NastepnaKolejnosc <= 0) {
    NastepnaKolejnosc = 1;
    for (int i = 0; i < GetLiczbaPozycji(); ++i) {
      QLinie->SetPosition(i);
      if (GetKolejnosc() >= NastepnaKolejnosc) NastepnaKolejnosc = GetKolejnosc() + 1;
    }
  }
  QLinie->Append();
  Pole("DokId")->SetNull();
  Pole("TowId")->SetAsInteger(towId);
  // The counter only rises here and UsunPozycje does not turn it back, so a number handed out and
  // then deleted is not given to the next line.
  Pole("Kolejnosc")->SetAsInteger(NastepnaKolejnosc++);
  SetPoziomCen(1, 0);
  UstawIloscICene(0, 0, 0, 0);
  SetCenaDet(0);
  SetCenaMag(0);
  SetStawka(-1);
  SetTypTowaru(0);
}

void TDmTRVPozycjeDok::UsunPozycje() {
  if (GetLiczbaPozycji() > 0) QLinie->Delete();
}

// Common first step of OtworzPuste and Wczytaj: it drops everything tied to the old rows and
// leaves the set closed, with no statement and marked to open empty. A caller that sets no
// statement of its own thus gets an empty set.
void TDmTRVPozycjeDok::ZamknijLinie(int nastepnaKolejnosc) {
  ZwolnijUchwyty();
  QLinie->Close();
  Wykazy->Baza->PowiazQuery(QLinie);
  // 1 starts the numbering at once, right for a set known to be empty; 0 makes DodajPozycje work
  // it out from the lines.
  NastepnaKolejnosc = nastepnaKolejnosc;
  // The rows go with their lot splits: the links are read again when asked.
  RozPrtMagWczytane = false;
  QRozPrtMag->Close();
  RozliczeniaOdczytane.Wyczysc();
  QLinie->GetSQL()->Clear();
  QLinie->SetOpenEmpty(true);
}

void TDmTRVPozycjeDok::OtworzPuste() {
  ZamknijLinie(1);
  QLinie->Open();
}

// Three sources are possible: a shop copy, a stored head-office document, or the OnPrzygotujSQL
// handler when there is no document. A new document matches none and opens empty. Unsaved changes
// to the lines are lost.
void TDmTRVPozycjeDok::Wczytaj() {
  ZamknijLinie(0);
  // Stays -1 unless the lines come from PozDok, which keeps the parked kinds, lots and settlements
  // below to stored head-office documents.
  int dokId = -1;
  if (Dokument) {
    if (Dokument->CzyKopiaZeSklepu()) {
      // The lines carry the shop's article number, so TowId is looked up in SklepTowar. An article
      // with no match there gives null, which GetTowId reads as -1.
      QLinie->GetSQL()->SetText(
          "select SD.DokId, SPD.*,\r\n"
          " (select TowId from SklepTowar\r\n"
          "  where SklepId = SPD.SklepId\r\n"
          "  and   SklepTowId = SPD.SklepTowId) as TowId\r\n"
          "from SklepDok SD, SklepPozDok SPD\r\n"
          "where SD.SklepId = SPD.SklepId and SD.SklepDokId = SPD.SklepDokId\r\n"
          "and   SPD.SklepId = " +
          IntToStr(Dokument->SklepId) +
          "\r\n"
          "and   SPD.SklepDokId = " +
          IntToStr(Dokument->SklepElementId) +
          "\r\n"
          "order by SPD.SklepId, SPD.SklepDokId, SPD.NrPozycji");
      QLinie->SetOpenEmpty(false);
    } else if (!Dokument->CzyNowy()) {
      dokId = Dokument->GetId();
      QLinie->GetSQL()->SetText("select * from PozDok\r\nwhere DokId = " + IntToStr(dokId) + "\r\norder by NrPozycji");
      QLinie->SetOpenEmpty(false);
    }
  } else if (OnPrzygotujSQL) {
    // Set before the handler runs, so the handler can still change it.
    QLinie->SetOpenEmpty(false);
    OnPrzygotujSQL(this, QLinie);
  }
  QLinie->Open();
  if (!BrakPolNettoPodatek && (!QLinie->FindField("Netto") || !QLinie->FindField("Podatek")))
    BrakPolNettoPodatek = true;
  if (dokId >= 0) {
    // A flagged document's lines were stored with their kinds parked.
    std::int16_t kod;
    if (Dokument->GetTypDokZFlaga(kod)) {
      // Parking added 100 to the kind: 103 becomes 3 again, and a code below 100 is left alone.
      for (int i = 0; i < GetLiczbaPozycji(); ++i) {
        QLinie->SetPosition(i);
        if (GetKodTypuPoz() >= 100) SetKodTypuPoz(GetKodTypuPoz() - 100);
      }
      // Takes the restored kinds as the loaded state; otherwise the cached updates would hold them
      // as edits of the user's.
      QLinie->CommitUpdates();
    }
    WczytajDaneDodatkowe(dokId);
  }
  // The loops above leave the cursor on some later line, so it is put back on the first.
  if (GetLiczbaPozycji() > 0) QLinie->SetPosition(0);
}

// Attaches rows of Partia and RozliczeniePartii to the lines by Kolejnosc. With no lines it
// returns before reading, and RozliczeniaOdczytane stays cleared as ZamknijLinie left it.
void TDmTRVPozycjeDok::WczytajDaneDodatkowe(int dokId) {
  if (GetLiczbaPozycji() == 0) return;
  // Kolejnosc to line index.
  std::vector<std::pair<int, int>> linie;
  // Numbers are collected once, because reading one from the set means moving the cursor.
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    QLinie->SetPosition(i);
    linie.emplace_back(GetKolejnosc(), i);
  }
  // Puts the cursor on the first line with this number, so that GetDodatkoweDane then works on it.
  // On false the cursor has not moved, and the caller must skip the row or it would land on an
  // unrelated line.
  auto naLinie = [&](int kolejnosc) {
    for (const auto& [k, i] : linie)
      if (k == kolejnosc) {
        QLinie->SetPosition(i);
        return true;
      }
    return false;
  };
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText("select Kolejnosc, TypPartii, Cecha1, Cecha2, DataWazn from Partia\r\nwhere DokId = " +
                      IntToStr(dokId) + "\r\norder by DokId, Kolejnosc");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    if (!naLinie(q.GetField(0)->GetAsInteger())) continue;
    TTRVDodatkoweDanePozycji* d = GetDodatkoweDane();
    // A null type is kept as -1, apart from a stored 0; a null date becomes 0.
    d->TypPartii = static_cast<std::int8_t>(q.GetField(1)->GetIsNull() ? -1 : q.GetField(1)->GetAsInteger());
    d->Cecha1 = q.GetField(2)->GetAsString();
    d->Cecha2 = q.GetField(3)->GetAsString();
    d->DataWazn = q.GetField(4)->GetIsNull() ? 0 : q.GetField(4)->GetAsDateTime();
  }
  TKMQuery r;
  Wykazy->Baza->PowiazQuery(&r);
  r.SetForwardOnly(true);
  r.GetSQL()->SetText(
      "select RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie from RozliczeniePartii\r\nwhere RozDokId = " +
      IntToStr(dokId) + "\r\norder by RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc");
  r.Open();
  // Every stored row, also one of no line: a save takes away what no line holds.
  TTRVWierszePodzbioru zapisane;
  for (; !r.GetEof(); r.Next()) {
    const int kolejnosc = r.GetField(0)->GetAsInteger(), prtDokId = r.GetField(1)->GetAsInteger(),
              prtKolejnosc = r.GetField(2)->GetAsInteger();
    const Extended rozliczenie = r.GetField(3)->GetAsExtended();
    // A stored amount the write would round reads as changed: the save
    // writes its row again.
    const Extended zapisana = TxfTools::Round(rozliczenie, 4);
    // The "~" makes the text differ from the one WierszeRozliczen builds for the same amount. A
    // stored 1.23456 rounds to 1.2346 and gets the mark, 1.5 does not, and null gets it whatever
    // it reads as.
    DodajWierszPodzbioru(zapisane, KluczRozliczenia(kolejnosc, prtDokId, prtKolejnosc),
                         WartosciRozliczenia(kolejnosc, prtDokId, prtKolejnosc, zapisana) +
                             (r.GetField(3)->GetIsNull() || zapisana != rozliczenie ? "~" : ""));
    if (!naLinie(kolejnosc)) continue;
    // The line keeps the amount as stored; rounding waits until WierszeRozliczen.
    GetDodatkoweDane()->DodajRozliczenie(prtDokId, prtKolejnosc, rozliczenie);
  }
  // Handed over only after the whole read, together with the document it belongs to. If the read
  // throws, RozliczeniaOdczytane stays cleared instead of holding part of the rows.
  RozliczeniaOdczytane.Przyjmij(std::move(zapisane), dokId);
}

// Collects the settlements the lines hold now, in the same key and value form as those recorded at
// loading, so the two sets can be compared. When kwoty is given it also receives the numbers
// behind each key, the last entry winning if a key repeats. The cursor ends on the last line.
TTRVWierszePodzbioru TDmTRVPozycjeDok::WierszeRozliczen(std::map<AnsiString, TTRVRozliczeniePozycji>* kwoty) {
  TTRVWierszePodzbioru wiersze;
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    // Asked first because GetDodatkoweDane would create an empty object for each line that has
    // none.
    if (!CzyMaDodatkoweDane() || GetTowId() == -1) continue;
    const TTRVDodatkoweDanePozycji* dane = GetDodatkoweDane();
    const int kolejnosc = GetKolejnosc();
    for (int j = 0; j < dane->GetLiczbaRozliczen(); ++j) {
      const int prtDokId = dane->GetPrtDokId(j), prtKolejnosc = dane->GetPrtKolejnosc(j);
      const Extended r = TxfTools::Round(dane->GetRozliczenie(j), 4);
      const AnsiString klucz = KluczRozliczenia(kolejnosc, prtDokId, prtKolejnosc);
      DodajWierszPodzbioru(wiersze, klucz, WartosciRozliczenia(kolejnosc, prtDokId, prtKolejnosc, r));
      if (kwoty) (*kwoty)[klucz] = {prtDokId, prtKolejnosc, r};
    }
  }
  return wiersze;
}

// Creates the object on first use, so even a read attaches one to the row. Null comes back only
// when there is no current line. The pointer belongs to the row and dies with it.
TTRVDodatkoweDanePozycji* TDmTRVPozycjeDok::GetDodatkoweDane() {
  if (GetLiczbaPozycji() == 0 || QLinie->GetPosition() < 0) return nullptr;
  auto* d = static_cast<TTRVDodatkoweDanePozycji*>(QLinie->GetData());
  if (!d) {
    d = new TTRVDodatkoweDanePozycji;
    QLinie->SetData(d);
  }
  return d;
}

bool TDmTRVPozycjeDok::CzyMaDodatkoweDane() { return GetLiczbaPozycji() > 0 && QLinie->GetData() != nullptr; }

// ---------------------------------------------------------------- document-level values

bool TDmTRVPozycjeDok::GetCenyZakBrutto() {
  TMField* p = PoleDokumentu("CenyZakBrutto");
  return p && !p->GetIsNull() && p->GetAsInteger() != 0;
}

// A missing column means gross here, while GetCenyZakBrutto takes it as net. A column that is
// present but null means net in both.
bool TDmTRVPozycjeDok::GetCenySpBrutto() {
  TMField* p = PoleDokumentu("CenySpBrutto");
  return !p || (!p->GetIsNull() && p->GetAsInteger() != 0);
}

// The flag wymagany matters only without a document, where it chooses between Pole and
// PoleOpcjonalne. With a document, a missing column gives domyslny either way.
int TDmTRVPozycjeDok::GetTypDok(bool wymagany, int domyslny) {
  TMField* p = Dokument ? PoleDokumentu("TypDok") : wymagany ? Pole("TypDok") : PoleOpcjonalne("TypDok");
  return p ? p->GetAsInteger() : domyslny;
}

namespace {

int Liczba(TMField* p) { return p && !p->GetIsNull() ? p->GetAsInteger() : 0; }

bool Jest(int typ, std::initializer_list<int> typy) { return std::find(typy.begin(), typy.end(), typ) != typy.end(); }

}  // namespace

int TDmTRVPozycjeDok::GetOpcja1() { return Liczba(PoleDokumentu("Opcja1")); }
int TDmTRVPozycjeDok::GetOpcja3() { return Liczba(PoleDokumentu("Opcja3")); }
int TDmTRVPozycjeDok::GetOpcja4() { return Liczba(PoleDokumentu("Opcja4")); }
int TDmTRVPozycjeDok::GetParam2() { return Liczba(PoleDokumentu("Param2")); }

// Answers whether the document forces one rate on its lines; on false, stawka is left as the
// caller set it.
bool TDmTRVPozycjeDok::GetStawkaSzczegolna(StawkaVat& stawka) {
  const int typ = GetTypDok(true, 0);
  if ((typ == 2 || typ == 4) && GetParam2() >= 10000) {
    // The rate is stored shifted by 10000 and capped: 12300 gives 2300, 10000 gives 0 and 25000
    // gives 9900.
    stawka = static_cast<StawkaVat>(std::min(GetParam2() - 10000, 9900));
    return true;
  }
  if (Jest(typ, {33, 34, 40}) && (GetOpcja1() == 2 || GetOpcja1() == 3)) {
    stawka = 0;
    return true;
  }
  return false;
}

// True for every type but the six listed, where Opcja4 decides.
bool TDmTRVPozycjeDok::CzyVatOdWartosci() {
  const int typ = GetTypDok(true, 0);
  return Jest(typ, {14, 16, 17, 18, 19, 100}) ? GetOpcja4() != 0 : true;
}

bool TDmTRVPozycjeDok::CzyVatOdWartosciDet() {
  const int typ = GetTypDok(true, 0);
  // For these two types Opcja1 of 0 is enough by itself; Opcja3 counts only when Opcja1 is
  // something else.
  if (typ == 6 || typ == 80) return GetOpcja1() == 0 || GetOpcja3() != 0;
  if (Jest(typ, {1, 2, 3, 4, 26, 27, 30, 47, 50, 81, 82, 85, 86, 87, 91})) return GetOpcja3() != 0;
  if (Jest(typ, {14, 16, 17, 18, 19, 100})) return GetOpcja4() != 0;
  return true;
}

bool TDmTRVPozycjeDok::CzyVatOdWartosciMag() {
  const int typ = GetTypDok(true, 0);
  if (Jest(typ, {14, 16, 17, 100})) return GetOpcja4() != 0;
  // Types 18 and 19 give false whatever Opcja4 says, unlike in the two methods above.
  return !(typ == 18 || typ == 19);
}

bool TDmTRVPozycjeDok::CzyCenyBrutto() {
  const int typ = GetTypDok(true, 0);
  if (Jest(typ, {5, 7, 8, 18, 19, 20, 21, 22, 24, 28, 33, 34, 35, 36, 37, 38, 40, 48, 49, 59, 60, 66, 75, 76}))
    return GetCenySpBrutto();
  if (typ == 6 || typ == 80) return GetOpcja1() == 0 ? GetCenySpBrutto() : GetCenyZakBrutto();
  // The answer depends on the current line's price level, so it can differ from line to line:
  // level 4 follows CenySpBrutto, level 5 CenyZakBrutto. Put the cursor on the right line first.
  if (Jest(typ, {14, 16, 17})) return GetPoziomCen() <= 4 ? GetCenySpBrutto() : GetCenyZakBrutto();
  return GetCenyZakBrutto();
}

bool TDmTRVPozycjeDok::CzyCenyDetBrutto() { return GetCenySpBrutto(); }

// ---------------------------------------------------------------- lot mode

std::uint8_t TrybPartiiDokumentu(std::int16_t typDok, int opcja1) {
  // Maps a document type to a lot mode, the first matching test deciding. Type 35 gives 10 and 52
  // gives 0, while type 1, named in no test, falls through to 11. A new type within 1 to 999
  // therefore gets 11 unless it is added to a test.
  const int t = typDok;
  if (t < 1 || t > 999) return 0;
  // The only type for which opcja1 matters.
  if (t == 6) return opcja1 == 1 ? 11 : 10;
  if (t == 14) return 1;
  if (t == 16) return 2;
  if (Jest(t, {2, 3, 9, 27, 81, 91})) return 3;
  if (t == 12) return 4;
  if (t == 4 || t == 26) return 5;
  if (t == 82) return 6;
  if (t == 25 || t == 88) return 7;
  if (t == 78) return 8;
  if (t == 100) return 9;
  if (Jest(t, {5, 7, 8, 20, 21, 24, 28, 40, 48, 49, 66, 75, 76, 80}) || (t >= 33 && t <= 38)) return 10;
  if (Jest(t, {13, 15, 17, 18, 19, 22, 29, 59, 60, 70, 79, 998, 999}) || (t >= 51 && t <= 54)) return 0;
  return 11;
}

// ---------------------------------------------------------------- line texts

int WczytajTekstyPoz(TTRVTekstyPoz* lista, TDmTRVWDWykazy* wykazy, int sklepId, int dokId, bool pusteDozwolone) {
  // Emptied before the check of dokId, so a negative document number leaves an empty list and not
  // the previous texts. A negative sklepId selects the head-office table.
  WyczyscTekstyPoz(lista);
  if (dokId < 0) return 0;
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  if (sklepId < 0)
    q.GetSQL()->SetText("select Kolejnosc, Znaczenie, Tekst from TekstPoz\r\nwhere DokId = " + IntToStr(dokId) +
                        "\r\norder by DokId, Kolejnosc, Znaczenie\r\n");
  else
    q.GetSQL()->SetText("select Kolejnosc, Znaczenie, Tekst from SklepTekstPoz\r\nwhere SklepId = " +
                        IntToStr(sklepId) + "\r\nand   SklepDokId = " + IntToStr(dokId) +
                        "\r\norder by SklepId, SklepDokId, Kolejnosc, Znaczenie\r\n");
  q.Open();
  for (; !q.GetEof(); q.Next())
    UstawTekstPoz(lista, q.GetField(0)->GetAsInteger(), static_cast<std::int8_t>(q.GetField(1)->GetAsInteger()),
                  Trim(q.GetField(2)->GetAsString()), pusteDozwolone);
  // Counts the entries kept, which can be fewer than the rows read: blank texts are dropped unless
  // pusteDozwolone is set.
  return static_cast<int>(lista->size());
}

// Sets, replaces or removes one text, keeping the list sorted by Kolejnosc and then Znaczenie with
// one entry per pair. A blank text removes the entry unless pusteDozwolone is set.
void UstawTekstPoz(TTRVTekstyPoz* lista, int kolejnosc, std::int8_t znaczenie, AnsiString tekst,
                   bool pusteDozwolone) {
  tekst = Trim(tekst);
  // The limit is 255 characters, not bytes, so a multi-byte letter is not split. The second Trim
  // is needed because the cut may fall just after a space.
  if (vcl::utf8::Length(tekst) >= 256) tekst = Trim(vcl::utf8::Left(tekst, 255));
  // The binary search relies on the sort order, so entries must be added through this function and
  // their keys left unchanged.
  auto it = std::lower_bound(lista->begin(), lista->end(), std::make_pair(kolejnosc, znaczenie),
                             [](const TTRVTekstPoz* t, const std::pair<int, std::int8_t>& k) {
                               return std::make_pair(t->Kolejnosc, t->Znaczenie) < k;
                             });
  const bool jest = it != lista->end() && (*it)->Kolejnosc == kolejnosc && (*it)->Znaczenie == znaczenie;
  if (tekst.empty() && !pusteDozwolone) {
    if (jest) {
      delete *it;
      lista->erase(it);
    }
    return;
  }
  if (jest) {
    (*it)->Tekst = tekst;
    return;
  }
  auto* t = new TTRVTekstPoz{kolejnosc, znaczenie, tekst};
  // Inserting at the position found keeps the order; from here the list owns the entry.
  lista->insert(it, t);
}

// The index is a place in the sorted list, not a line number. Out of range it gives -1, 0 and an
// empty text, so the outputs are set even on false.
bool GetTekstPozNr(TTRVTekstyPoz* lista, int i, int& kolejnosc, AnsiString& tekst, std::int8_t& znaczenie) {
  if (i < 0 || i >= static_cast<int>(lista->size())) {
    kolejnosc = -1;
    znaczenie = 0;
    tekst.clear();
    return false;
  }
  kolejnosc = (*lista)[i]->Kolejnosc;
  znaczenie = (*lista)[i]->Znaczenie;
  tekst = Trim((*lista)[i]->Tekst);
  return true;
}

// Frees the entries but not the list object, which stays usable and empty. Pointers to entries
// taken earlier are invalid afterwards.
void WyczyscTekstyPoz(TTRVTekstyPoz* lista) {
  for (auto it = lista->rbegin(); it != lista->rend(); ++it) delete *it;
  lista->clear();
}
