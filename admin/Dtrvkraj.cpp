/*
 * Edits one country together with its set of VAT rates as a single element. The record's fields
 * live in Query, the current rates in Stawki, and stawkiOdczytane_ remembers the rates as last
 * read. Inicjuj fills these; Dodaj and Popraw check the input, write the Kraj row, store the rates
 * by comparing them with the remembered ones, and log the change last. After a save PoZapisaniu
 * makes the written rates the remembered ones, while a rollback discards them, so the next save
 * compares against what is stored. Deleting works by id alone, in its own transaction, without an
 * element.
 */
#include "admin/Dtrvkraj.h"

#include "admin/Dtrvlikr.h"
#include "admin/Ftrvfmkr.h"
#include "contractors/Ftrvkont.h"
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <memory>
#include <string>

namespace {

const char* const kNL = "\r\n";
constexpr int kTabelaKrajow = 19;

// Trims twice because the cut can fall right after a blank: with n = 4, " abc def" becomes "abc
// def", then "abc " and finally "abc".
AnsiString Utnij(const AnsiString& s, int n) { return Trim(TxTools::DelCharsFrom(Trim(s), n, 0x7fffffff)); }

}  // namespace

TDmTRVKraj::TDmTRVKraj(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Kraj", "KrajId", "KrajId, WalId, Kod, Nazwa, Wersja"),
      Stawki(new TTRVStawkiVat()) {
  Query->GetFields()->Add("KrajId", mftInteger);
  walId_ = Query->GetFields()->Add("WalId", mftInteger);
  kod_ = Query->GetFields()->Add("Kod", mftString);
  nazwa_ = Query->GetFields()->Add("Nazwa", mftString);
}

// Stawki is a plain public pointer, created in the constructor and owned by the element; other
// code may use it but must not delete it or keep it longer than the element.
TDmTRVKraj::~TDmTRVKraj() { delete Stawki; }

TFmTRVFormularzElementu* TDmTRVKraj::UtworzFormularz() { return new TFmTRVFormularzKraju(nullptr, this); }

// The rates are held outside the record, so their flag has to be added to the check of the fields.
bool TDmTRVKraj::CzyZmieniony() { return TDmTRVElement::CzyZmieniony() || StawkiZmienione; }

int TDmTRVKraj::GetWalId() { return walId_->GetIsNull() ? -1 : walId_->GetAsInteger(); }

void TDmTRVKraj::SetWalId(int walId) {
  if (walId < 0)
    walId_->SetNull();
  else
    walId_->SetAsInteger(walId);
}

AnsiString TDmTRVKraj::GetKod() { return kod_->GetAsString(); }
void TDmTRVKraj::SetKod(const AnsiString& kod) { kod_->SetAsString(Utnij(kod, 10)); }
AnsiString TDmTRVKraj::GetNazwa() { return nazwa_->GetAsString(); }
void TDmTRVKraj::SetNazwa(const AnsiString& nazwa) { nazwa_->SetAsString(Utnij(nazwa, 60)); }

int TDmTRVKraj::GetIloscStawek() { return Stawki->GetIlosc(); }
StawkaVat TDmTRVKraj::GetStawka(int i) { return Stawki->GetStawka(i); }

// Sets the flag without asking whether the set differs from the stored one; ZmianyPozaRekordem
// makes that comparison later.
void TDmTRVKraj::DodajStawke(StawkaVat stawka) {
  Stawki->Dodaj(stawka);
  StawkiZmienione = true;
}

void TDmTRVKraj::UsunStawke(int i) {
  Stawki->Usun(i);
  StawkiZmienione = true;
}

// Touches neither StawkiZmienione nor the remembered rates, so it can also fill a set that does
// not belong to this element. The select has no order; the order of the rates comes from the set
// itself.
void TDmTRVKraj::WczytajStawki(TTRVStawkiVat* zbior, int krajId) {
  zbior->Wyczysc();
  auto q = OtworzZapytanie(Wykazy->Baza, "select Stawka from KrajStawka where KrajId = " + std::to_string(krajId));
  for (q->First(); !q->GetEof(); q->Next()) zbior->Dodaj(StawkaVatZPola(q->FieldByName("Stawka")));
}

void TDmTRVKraj::Inicjuj(bool nowy, int id) {
  Stawki->Wyczysc();
  if (nowy) {
    SetWalId(-1);
    SetKod("");
    SetNazwa("");
  } else {
    WczytajStawki(Stawki, id);
  }
  // Must follow the loading above, since WierszeStawek reads Stawki. A new country remembers no
  // rates, so each rate it gets counts as added.
  stawkiOdczytane_.Przyjmij(nowy ? TTRVWierszePodzbioru() : WierszeStawek());
  StawkiZmienione = false;
}

// Tests the fields first and queries the database only when they are filled. On an update
// pomijanyKrajId is the country's own id; without it the stored row would match its own code and
// raise 2936. On an insert it is -1 and no row is left out.
void TDmTRVKraj::Sprawdz(int pomijanyKrajId) {
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2934);
  if (Trim(GetKod()).empty()) throw ETRVWDError(2935);
  if (GetWalId() < 0) throw ETRVWDError(2937);
  AnsiString sql = "select KrajId from Kraj where Kod = " + kod_->ToStringSQL(-1);
  if (pomijanyKrajId >= 0) sql += " and KrajId <> " + std::to_string(pomijanyKrajId);
  if (!OtworzZapytanie(Wykazy->Baza, sql)->GetIsEmpty()) throw ETRVWDError(2936);
  // Asks only whether the currency exists, not whether it is active, so a country may keep a
  // deactivated currency.
  const AnsiString waluta = "select WalId from Waluta where WalId = " + std::to_string(GetWalId());
  if (OtworzZapytanie(Wykazy->Baza, waluta)->GetIsEmpty()) throw ETRVWDError(2938);
}

TTRVWierszePodzbioru TDmTRVKraj::WierszeStawek() {
  TTRVWierszePodzbioru wiersze;
  for (int i = 0; i < GetIloscStawek(); ++i)
    DodajWierszPodzbioru(wiersze, "Stawka = " + std::to_string(GetStawka(i)), std::to_string(GetStawka(i)));
  return wiersze;
}

void TDmTRVKraj::ZapiszStawki(int krajId, bool nowy) {
  stawkiOdczytane_.Zapisz(Wykazy->Baza, krajId, WierszeStawek(), nowy);
}

void TDmTRVKraj::PoZapisaniu() {
  TDmTRVElementTabeli::PoZapisaniu();
  stawkiOdczytane_.PrzyjmijZapisane();
}

int TDmTRVKraj::Dodaj() {
  Sprawdz(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("insert into Kraj (WalId, Kod, Nazwa)" + AnsiString(kNL) + "values (" + walId_->ToIntegerSQL() + ", " +
                kod_->ToStringSQL(-1) + ", " + nazwa_->ToStringSQL(-1) + ")");
  // The id is fetched right after the insert, before other statements run, because the rate rows
  // and the log entry both need it.
  const int id = baza->PobierzAutoId();
  ZapiszStawki(id, true);
  baza->RejestrujZmiane(165, OpisKraju(GetWalId(), GetKod(), GetNazwa()), kTabelaKrajow, id, -1, "");
  return id;
}

// The flag saves building the rows when no rate was touched. A rate added and then removed again
// leaves the flag set, but the rows equal those read and the result is false.
bool TDmTRVKraj::ZmianyPozaRekordem() {
  return StawkiZmienione && WierszeStawek() != stawkiOdczytane_.GetWczytane();
}

void TDmTRVKraj::Popraw(int id) {
  Sprawdz(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("update Kraj set" + AnsiString(kNL) + " WalId = " + walId_->ToIntegerSQL() + "," + kNL +
                " Kod = " + kod_->ToStringSQL(-1) + "," + kNL + " Nazwa = " + nazwa_->ToStringSQL(-1) + kNL +
                "where KrajId = " + std::to_string(id));
  // The rates the user changed; the others stay as stored.
  ZapiszStawki(id, false);
  baza->RejestrujZmiane(166, OpisKraju(GetWalId(), GetKod(), GetNazwa()), kTabelaKrajow, id, -1, "");
}

AnsiString OpisKraju(int walId, const AnsiString& kod, const AnsiString& nazwa) {
  return Trim(kod) + "/WalId=" + std::to_string(walId) + "/" + nazwa;
}

void UsunKraj(TTRVBazaDanych* baza, int krajId) {
  TTRVTransakcja transakcja(baza);
  const std::string id = std::to_string(krajId);
  // min without grouping returns one row even when nothing matches, so the test is for a null
  // value and not for an empty result. Shops 4 and 9 in the country give 4 and raise 2939; no shop
  // gives null and the deletion goes on. The schedule entries below are tested the same way.
  if (!OtworzZapytanie(baza, "select min(SklepId) as MinSklepId from Sklep where KrajId = " + id)
           ->GetField(0)
           ->GetIsNull())
    throw ETRVWDError(2939);
  if (!OtworzZapytanie(baza, "select min(HarmId) as MinHarmId from HarmWpis where KrajId = " + id)
           ->GetField(0)
           ->GetIsNull())
    throw ETRVWDError(2940);
  // Dependent rows go before the country, so that none of them names a missing country in between.
  // An error on the way skips Zatwierdz at the end, and nothing is confirmed.
  baza->ExecSQL("delete from TowKraj where KrajId = " + id);
  baza->ExecSQL("delete from KrajStawka where KrajId = " + id);
  baza->ExecSQL("delete from Kraj where KrajId = " + id);
  baza->RejestrujZmiane(167, "", kTabelaKrajow, krajId, -1, "");
  transakcja.Zatwierdz();
}

void ZainstalujKrajKontrahenta() {
  TTRVPowiazanieKontrahenta kraj;
  kraj.Element = [](TDmTRVWDWykazy* wykazy) -> TDmTRVElement* { return CreateDataModule<TDmTRVKraj>(nullptr, wykazy); };
  // The cast relies on Element above creating a TDmTRVKraj; the two must be changed together.
  kraj.Nazwa = [](TDmTRVElement* e) { return static_cast<TDmTRVKraj*>(e)->GetNazwa(); };
  kraj.Lista = [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    return CreateDataModule<TDmTRVListaKrajow>(nullptr, false, wykazy);
  };
  UstawKrajKontrahenta(std::move(kraj));
}
