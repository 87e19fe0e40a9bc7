/*
 * Loads, edits and saves one user with its rights and its links to tills, warehouses and shops,
 * and offers free functions to deactivate and restore users, find cashier numbers and keep shop
 * links. Each link list sits in a local dataset filled on first use and paired with a snapshot of
 * what was read; a save compares the two and writes the differences. Dodaj and Popraw make their
 * checks first, then write the row, the rights and the links in that order, and PoZapisaniu then
 * makes the saved state the new snapshot. The row accessors and the Stan methods move the current
 * position of the shared datasets, so a position must not be relied on across such calls.
 */
#include "admin/Dtrvuzyt.h"

#include "admin/Ftrvfmuz.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "devices/Dtrvlika.h"
#include "documents/Dtrvlidk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "controls/Cfgparam.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlimg.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvhaslo.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kNL = "\r\n";
constexpr int kTabelaUzytkownikow = 2;
constexpr int kKasjer = 57;
constexpr int kLogowanie = 60;
constexpr int kAdministrator = 0;
// A till link carries the cashier's number inside its kind: 1000 is a till without a number of its
// own, 1007 is number 7, 1999 is number 999. Warehouse links share the table PowiazanieUz under
// kind 2000, so the till range must stay below it: till links are deleted by the whole range.
constexpr int kPowiazanieKasy = 1000;
constexpr int kPowiazanieKasyOstatnie = 1999;
constexpr int kPowiazanieMagazynu = 2000;
// This is a Typ in the separate table PowiazanieSklep, so it does not meet the kinds above.
constexpr int kPowiazanieSklepu = 1;

// A query bound to the program's connection, run at once.
std::unique_ptr<TKMQuery> Zapytanie(TTRVBazaDanych* baza, const AnsiString& sql, bool wPrzod = false) {
  // The text runs exactly as given, so callers quote strings with Tekst and turn numbers with
  // IntToStr. The caller owns the returned query; wPrzod suits callers that walk the rows once
  // from the front.
  auto q = std::make_unique<TKMQuery>(nullptr);
  baza->PowiazQuery(q.get());
  q->SetForwardOnly(wPrzod);
  q->GetSQL()->SetText(sql);
  q->Open();
  return q;
}

// Pulls a number to the nearest end of the range: 0 becomes 1 and 1500 becomes 999. The next
// function instead turns a number outside the range into 0, which stands for no number on that
// till.
int NrKasjeraWZakresie(int nr) { return std::clamp(nr, 1, 999); }
int NrNaKasieWZakresie(int nr) { return nr >= 1 && nr <= 999 ? nr : 0; }

TMField* Pole(TMDataSet* ds, const char* nazwa, TMFieldType typ) { return ds->GetFields()->Add(nazwa, typ); }

AnsiString Tekst(const AnsiString& s) { return TxTools::ToDBField(s, -1); }

// Another user with this login (2832), or with one that differs from it only
// in letter case (2812: users sign in with their login exactly as written, and
// the two would be one user to every search by login).
void SprawdzLoginInnych(TTRVBazaDanych* baza, const AnsiString& login, int uzId) {
  // The equality may also return logins in another letter case, depending on how the database
  // compares text; the loop below tells the two kinds apart. A negative uzId excludes nobody, as
  // for a user not yet stored.
  AnsiString sql = "select UzId, Identyfikator from Uzytkownik where Identyfikator = " + Tekst(login);
  if (uzId >= 0) sql += AnsiString(kNL) + "and UzId <> " + IntToStr(uzId);
  auto q = Zapytanie(baza, sql);
  if (q->GetIsEmpty()) return;
  AnsiString inny;
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString jego = Trim(q->FieldByName("Identyfikator")->GetAsString());
    // An exact match wins whatever the row order: with "ANNA" and then "Anna" stored, the login
    // "Anna" gives 2832, because the first variant is only remembered until the loop has ended.
    if (jego == login) throw ETRVWDError(2832);
    if (inny.empty()) inny = jego;
  }
  throw ETRVWDError(2812, inny);
}

}  // namespace

// ------------------------------------------------------------ the element

TDmTRVUzytkownik::TDmTRVUzytkownik(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Uzytkownik", "UzId") {
  Query->GetFields()->Add("UzId", mftInteger);
  pIdentyfikator_ = Query->GetFields()->Add("Identyfikator", mftString);
  pNazwisko_ = Query->GetFields()->Add("Nazwisko", mftString);
  pAktywny_ = Query->GetFields()->Add("Aktywny", mftInteger);
  pNrKasjera_ = Query->GetFields()->Add("NrKasjera", mftInteger);
  pKodKasjera_ = Query->GetFields()->Add("KodKasjera", mftString);

  // The three datasets stay closed until their data is asked for. Closed means "not read", and the
  // saves skip a closed set, so storing a user whose tills were never looked at leaves the till
  // links alone.
  DSKasy = new TMDataSet(this);
  DSKasy->SetName("DSKasy");
  fPrzydzielony_ = Pole(DSKasy, "Przydzielony", mftInteger);
  fKasaId_ = Pole(DSKasy, "KasaId", mftInteger);
  fRodzajKasy_ = Pole(DSKasy, "RodzajKasy", mftInteger);
  fNrKasy_ = Pole(DSKasy, "NrKasy", mftInteger);
  fNazwaKasy_ = Pole(DSKasy, "NazwaKasy", mftString);
  fNrKasjeraDlaKasy_ = Pole(DSKasy, "NrKasjeraDlaKasy", mftInteger);

  DSMagUz = new TMDataSet(this);
  DSMagUz->SetName("DSMagUz");
  fMUPrzydzielony_ = Pole(DSMagUz, "MUPrzydzielony", mftInteger);
  fMUMagId_ = Pole(DSMagUz, "MUMagId", mftInteger);
  fMUNazwa_ = Pole(DSMagUz, "MUNazwa", mftString);
  fMUNumer_ = Pole(DSMagUz, "MUNumer", mftInteger);

  DSSklepUz = new TMDataSet(this);
  DSSklepUz->SetName("DSSklepUz");
  fSUSklepId_ = Pole(DSSklepUz, "SUSklepId", mftInteger);
  fSUNazwa_ = Pole(DSSklepUz, "SUNazwa", mftString);
}

TFmTRVFormularzElementu* TDmTRVUzytkownik::UtworzFormularz() { return new TFmTRVFormularzUzytkownika(nullptr, this); }

// The rights are held outside Query, so the inherited check cannot see them. A correction made by
// LogiczniePoprawUprawnienia while loading counts as a change too, since the set as read is kept
// uncorrected.
bool TDmTRVUzytkownik::CzyZmieniony() { return Uprawnienia != UprawnieniaWczytane || TDmTRVElement::CzyZmieniony(); }

// A setter leaves a stored user's value that reads the same alone (a NULL
// stays NULL); a new user takes the value.
AnsiString TDmTRVUzytkownik::GetIdentyfikator() { return pIdentyfikator_->GetAsString(); }
void TDmTRVUzytkownik::SetIdentyfikator(const AnsiString& s) {
  if (CzyNowy() || GetIdentyfikator() != Trim(s)) pIdentyfikator_->SetAsString(Trim(s));
}
AnsiString TDmTRVUzytkownik::GetNazwisko() { return pNazwisko_->GetAsString(); }
void TDmTRVUzytkownik::SetNazwisko(const AnsiString& s) {
  if (CzyNowy() || GetNazwisko() != Trim(s)) pNazwisko_->SetAsString(Trim(s));
}
bool TDmTRVUzytkownik::GetAktywny() { return pAktywny_->GetAsInteger() != 0; }
void TDmTRVUzytkownik::SetAktywny(bool aktywny) {
  // Unlike the text setters, this one also replaces a NULL that already reads the same: NULL reads
  // as false, and setting false stores 0.
  if (CzyNowy() || pAktywny_->GetIsNull() || GetAktywny() != aktywny) pAktywny_->SetAsInteger(aktywny ? 1 : 0);
}
int TDmTRVUzytkownik::GetNrKasjera() {
  return pNrKasjera_->GetIsNull() ? 1 : NrKasjeraWZakresie(pNrKasjera_->GetAsInteger());
}
void TDmTRVUzytkownik::SetNrKasjera(int nr) {
  // Both sides are compared in range, so a stored 1500, which reads 999, stays 1500 when 999 is
  // set, and a NULL, which reads 1, stays NULL when 1 is set.
  if (CzyNowy() || GetNrKasjera() != NrKasjeraWZakresie(nr)) pNrKasjera_->SetAsInteger(NrKasjeraWZakresie(nr));
}
AnsiString TDmTRVUzytkownik::GetKodKasjera() { return Trim(pKodKasjera_->GetAsString()); }
void TDmTRVUzytkownik::SetKodKasjera(const AnsiString& s) {
  if (CzyNowy() || GetKodKasjera() != Trim(s)) pKodKasjera_->SetAsString(Trim(s));
}

void TDmTRVUzytkownik::PrzygotujOdczytKopii() {
  Query->GetSQL()->SetText("select * from SklepUzytkownik" + AnsiString(kNL) + "where SklepId = " + IntToStr(SklepId) +
                           kNL + "and   SklepUzId = " + IntToStr(SklepElementId));
}

void TDmTRVUzytkownik::Wyczysc() {
  // The snapshots of tills and warehouses need no clearing here: nothing is compared with them
  // while their datasets are closed, and the next load rebuilds them.
  ZamknijKasy();
  ZamknijMagazyny();
  // The shops go too: held over to another record, a save would give them to it.
  DSSklepUz->Close();
  sklepyWczytane_.clear();
  sklepyOdczytane_ = false;
  UprawnieniaWczytane.reset();
  Uprawnienia.reset();
}

void TDmTRVUzytkownik::Inicjuj(bool nowy, int id) {
  // Closing the sets makes the next access read them again for the record now loaded; left open,
  // they would still show the links of the previous one.
  ZamknijKasy();
  ZamknijMagazyny();
  if (nowy) {
    SetIdentyfikator("");
    SetNazwisko("");
    SetKodKasjera("");
    SetAktywny(true);
    SetNrKasjera(1);
    UprawnieniaWczytane.reset();
    Uprawnienia.reset();
    // A new user starts with the right to sign in, one of the two rights SprawdzCzyMoznaZapisac
    // accepts as enough for a save.
    Uprawnienia.set(kLogowanie);
  } else {
    // A stored number outside 1..999 reads in range (GetNrKasjera) and is
    // written so by the next save that writes the row.
    Wykazy->Baza->WczytajUprawnieniaUzytkownika(UprawnieniaWczytane, -1, id);
    Uprawnienia = UprawnieniaWczytane;
  }
  // Only the working set is corrected. UprawnieniaWczytane keeps what the database holds, so a
  // corrected right shows up as a difference and Popraw can write it.
  LogiczniePoprawUprawnienia(Uprawnienia, nullptr);
  TylkoUprawnieniaKasowe = false;
  // A save that writes nothing leaves the rights as read.
  uprawnieniaZapisane_ = UprawnieniaWczytane;
}

void TDmTRVUzytkownik::PoOdczycieKopii(bool) {
  ZamknijKasy();
  ZamknijMagazyny();
  // Here the rights are those of the shop's own user, addressed by shop and by the user's id in
  // that shop; Inicjuj passes -1 as the shop and the plain UzId.
  Wykazy->Baza->WczytajUprawnieniaUzytkownika(UprawnieniaWczytane, SklepId, SklepElementId);
  Uprawnienia = UprawnieniaWczytane;
  LogiczniePoprawUprawnienia(Uprawnienia, nullptr);
  TylkoUprawnieniaKasowe = false;
  uprawnieniaZapisane_ = UprawnieniaWczytane;
}

void TDmTRVUzytkownik::SprawdzCzyMoznaZapisac(bool wlasny) {
  // A user must be able to sign in or be a cashier. With TylkoUprawnieniaKasowe set, the sign-in
  // right does not count for another user, so one holding only that right gets 2917, while one who
  // also holds kKasjer passes. The user's own record keeps the sign-in right in
  // UprawnieniaDoZapisu, so there it still counts.
  const bool loguje = Uprawnienia.test(kLogowanie) && (!TylkoUprawnieniaKasowe || wlasny);
  if (!loguje && !Uprawnienia.test(kKasjer)) throw ETRVWDError(2917);
}

void TDmTRVUzytkownik::ZapiszUprawnienie(int uzId, int nr) {
  // A plain insert that does not look for an existing row: Dodaj calls it for a fresh id, and
  // Popraw deletes the same right first.
  Wykazy->Baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + IntToStr(uzId) + ", " + IntToStr(nr) +
                        ")");
}

int TDmTRVUzytkownik::Dodaj() {
  TTRVBazaDanych* baza = Wykazy->Baza;
  SprawdzPrawoAdministratoraUzytkownikow(baza);
  AnsiString haslo;
  // The swap empties HasloPoczatkowe at once, so after a failed check the initial password has to
  // be set again before another attempt. The guard below overwrites the local text on every way
  // out, exceptions included; it is declared after haslo and so is destroyed while the string
  // still exists.
  std::swap(haslo, HasloPoczatkowe);
  struct Wymaz {
    AnsiString& s;
    ~Wymaz() { std::fill(s.begin(), s.end(), '\0'); }
  } wymaz{haslo};

  const AnsiString login = Trim(GetIdentyfikator());
  if (login.empty()) throw ETRVWDError(2831);
  SprawdzLoginInnych(baza, login, -1);
  SprawdzCzyMoznaZapisac(false);

  baza->ExecSQL("insert into Uzytkownik (Identyfikator, Nazwisko, Haslo, Aktywny, NrKasjera, KodKasjera)" +
                AnsiString(kNL) + "values (" + Tekst(login) + ", " + Tekst(Trim(GetNazwisko())) + ", NULL, " +
                IntToStr(GetAktywny() ? 1 : 0) + ", " + IntToStr(GetNrKasjera()) + ", " + Tekst(GetKodKasjera()) +
                ")");
  // The id is fetched right after the insert, because the password, the rights, the links and the
  // log entry below are all stored under it.
  const int id = baza->PobierzAutoId();
  // The hash goes in as a bound value: the statement's text never holds it.
  baza->ZapiszHasloUzytkownika(id, haslo);
  // Collects the rights really written, which may be fewer than those in Uprawnienia when only
  // till rights are saved. PoZapisaniu takes this set as the new state of the database.
  uprawnieniaZapisane_.reset();
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr)
    if (Uprawnienia.test(nr) && (!TylkoUprawnieniaKasowe || CzyToJestUprawnienieKasowe(nr))) {
      ZapiszUprawnienie(id, nr);
      uprawnieniaZapisane_.set(nr);
    }
  ZapiszKasy(id);
  ZapiszMagazyny(id);
  ZapiszSklepy(id);
  baza->RejestrujZmiane(131, login, kTabelaUzytkownikow, id, -1, "");
  return id;
}

// Works out the rights a save stores, without changing Uprawnienia. On the user's own record the
// administrator and sign-in rights are always added, so a working set of just 57 is stored as 0,
// 57 and 60, and TylkoUprawnieniaKasowe has no effect. For others that flag drops each right that
// is not a till right. ZmianyPozaRekordem and Popraw both go by this result, so the form's idea of
// a change matches what is written.
TTRVUprawnienia TDmTRVUzytkownik::UprawnieniaDoZapisu(bool wlasny) {
  TTRVUprawnienia prawa;
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr) {
    bool nadane = Uprawnienia.test(nr);
    if (wlasny)
      nadane = nadane || nr == kAdministrator || nr == kLogowanie;
    else if (TylkoUprawnieniaKasowe && !CzyToJestUprawnienieKasowe(nr))
      nadane = false;
    prawa.set(nr, nadane);
  }
  return prawa;
}

bool TDmTRVUzytkownik::ZmianyPozaRekordem() {
  // What the save would write, the user's own record activated and given
  // the administrator's and the login's rights.
  const bool wlasny = GetId() == Wykazy->Baza->GetUzId();
  // Popraw stores the own record as active whatever the field says, so an inactive own record is a
  // pending change even when nothing was edited.
  if (wlasny && !GetAktywny()) return true;
  return UprawnieniaDoZapisu(wlasny) != UprawnieniaWczytane || KasyZmienione() || MagazynyZmienione() ||
         SklepyZmienione();
}

// The links of tills, warehouses and shops differ from those read, by the
// rule their writes use.
bool TDmTRVUzytkownik::KasyZmienione() { return DSKasy->GetActive() && StanKas() != kasyWczytane_; }

bool TDmTRVUzytkownik::MagazynyZmienione() {
  // While parameter 51 is zero, ZapiszMagazyny writes nothing, so ticked warehouses must not count
  // as a change either.
  return DSMagUz->GetActive() && Wykazy->GetParam(51, true)->GetAsInteger() != 0 &&
         StanMagazynow() != magazynyWczytane_;
}

bool TDmTRVUzytkownik::SklepyZmienione() {
  // When the stored links were not read, as for a new user, there is nothing to compare with and
  // an open set counts as changed.
  return DSSklepUz->GetActive() && (!sklepyOdczytane_ || StanSklepow() != sklepyWczytane_);
}

void TDmTRVUzytkownik::Popraw(int id) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  SprawdzPrawoAdministratoraUzytkownikow(baza);
  const AnsiString login = Trim(GetIdentyfikator());
  if (login.empty()) throw ETRVWDError(2831);
  SprawdzLoginInnych(baza, login, id);
  bool byl = false;
  AnsiString zapisany;
  {
    // The stored flag and login have to be read before the update overwrites them: the flag
    // decides which log entry follows, the login guards the own record. The braces end the query
    // before the writes begin.
    auto q = Zapytanie(baza, "select Identyfikator, Aktywny from Uzytkownik where UzId = " + IntToStr(id));
    if (q->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu);
    byl = q->FieldByName("Aktywny")->GetAsInteger() != 0;
    zapisany = Trim(q->FieldByName("Identyfikator")->GetAsString());
  }
  const bool wlasny = id == baza->GetUzId();
  // The signed-in user is found by this login at the next start.
  if (wlasny && login != zapisany) throw ETRVWDError(2811);
  SprawdzCzyMoznaZapisac(wlasny);

  // The password stays as stored: its hash does not depend on the login.
  const bool aktywny = wlasny || GetAktywny();
  baza->ExecSQL("update Uzytkownik" + AnsiString(kNL) + "set Identyfikator = " + Tekst(login) + "," + kNL +
                "    Nazwisko = " + Tekst(Trim(GetNazwisko())) + "," + kNL + "    Aktywny = " +
                IntToStr(aktywny ? 1 : 0) + "," + kNL + "    NrKasjera = " + IntToStr(GetNrKasjera()) + "," + kNL +
                "    KodKasjera = " + Tekst(GetKodKasjera()) + kNL + "where UzId = " + IntToStr(id));
  // Only the rights given or taken against those read are written: a right
  // nobody here changed is left as it is stored.
  const TTRVUprawnienia prawa = UprawnieniaDoZapisu(wlasny);
  uprawnieniaZapisane_ = prawa;
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr) {
    // Compares with the rights as read, not with those stored now. If right 57 was read as given
    // and is still given, its row is not touched, even when it was changed in the database in the
    // meantime.
    if (prawa.test(nr) == UprawnieniaWczytane.test(nr)) continue;
    // Deleting first also when the right is being given keeps a single row, should the same right
    // have been added since it was read.
    baza->ExecSQL("delete from Uprawnienie where UzId = " + IntToStr(id) + " and Rodzaj = " + IntToStr(nr));
    if (prawa.test(nr)) ZapiszUprawnienie(id, nr);
  }
  baza->RejestrujZmiane(134, login, kTabelaUzytkownikow, id, -1, "");
  // A switch of the active flag gets its own entry besides 134: 133 when an inactive user becomes
  // active, 132 the other way round. An unchanged flag adds none.
  if (!byl && aktywny)
    baza->RejestrujZmiane(133, "", kTabelaUzytkownikow, id, -1, "");
  else if (byl && !aktywny && !wlasny)
    baza->RejestrujZmiane(132, "", kTabelaUzytkownikow, id, -1, "");
  ZapiszKasy(id);
  ZapiszMagazyny(id);
  ZapiszSklepy(id);
  // Comes last so that the refreshed data of the signed-in user already includes the rights and
  // links just written.
  if (wlasny) baza->OdswiezDaneUzytkownika();
}

void TDmTRVUzytkownik::PoZapisaniu() {
  TDmTRVElement::PoZapisaniu();
  // From here the saved state is the one to compare with, so a second save without edits finds no
  // differences. A snapshot moves only where the save could write: closed sets are passed over,
  // and the warehouses wait for parameter 51, or unsaved ticks would be taken for stored ones.
  UprawnieniaWczytane = uprawnieniaZapisane_;
  if (DSKasy->GetActive()) kasyWczytane_ = StanKas();
  if (DSMagUz->GetActive() && Wykazy->GetParam(51, true)->GetAsInteger() != 0) magazynyWczytane_ = StanMagazynow();
  if (DSSklepUz->GetActive()) {
    sklepyWczytane_ = StanSklepow();
    sklepyOdczytane_ = true;
  }
}

void TDmTRVUzytkownik::ZmienHaslo(const AnsiString& noweHaslo) {
  // A shop's copy and a user not yet stored have no row of their own in Uzytkownik under which a
  // password could be kept.
  if (CzyKopiaZeSklepu() || CzyNowy()) throw EAbort();
  TTRVBazaDanych* baza = Wykazy->Baza;
  SprawdzPrawoAdministratoraUzytkownikow(baza);
  const int id = GetId();
  TTRVTransakcja transakcja(baza);
  // Checked inside the transaction and before the writes, so that no entry 136 is logged for a
  // user who no longer exists.
  if (Zapytanie(baza, "select Identyfikator from Uzytkownik where UzId = " + IntToStr(id))->GetIsEmpty())
    throw ETRVWDError(WD2001_BrakObiektu);
  baza->ZapiszHasloUzytkownika(id, noweHaslo);
  baza->RejestrujZmiane(136, "", kTabelaUzytkownikow, id, -1, "");
  transakcja.Zatwierdz();
}

// ------------------------------------------------------------ tills

bool TDmTRVUzytkownik::NaWierszu(TMDataSet* ds, int i) {
  // Moves the dataset to row i, or returns false and leaves the position alone. Callers test the
  // result before touching a field, since the field objects read and write whatever row is
  // current.
  if (i < 0 || i >= ds->GetCount()) return false;
  ds->SetPosition(i);
  return true;
}

void TDmTRVUzytkownik::ZamknijKasy() { DSKasy->Close(); }

void TDmTRVUzytkownik::WczytajKasy() {
  if (DSKasy->GetActive()) return;
  DSKasy->Open();
  {
    std::unique_ptr<TDmTRVListaKas> lista(CreateDataModule<TDmTRVListaKas>(nullptr, Wykazy, 0));
    lista->FiltrAktywnych = 0;
    lista->UstawSortowanie("Numer");
    lista->UstawRosnaco(true);
    lista->Odswiez();
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      DSKasy->Append();
      fPrzydzielony_->SetAsInteger(0);
      fKasaId_->SetAsInteger(lista->GetId());
      fRodzajKasy_->SetAsInteger(lista->GetRodzaj());
      fNrKasy_->SetAsInteger(lista->Query->FieldByName("Numer")->GetAsInteger());
      fNazwaKasy_->SetAsString(lista->Query->FieldByName("Nazwa")->GetAsString());
      fNrKasjeraDlaKasy_->SetAsInteger(0);
    }
  }
  kasyWczytane_.clear();
  // For a new user or a shop's copy the snapshot stays empty. ZapiszKasy reads a till missing from
  // it as 0, not linked, so only the tills that were assigned get written.
  if (CzyNowy() || CzyKopiaZeSklepu()) return;
  auto q = Zapytanie(Wykazy->Baza,
                     "select RodzajPow, Id" + AnsiString(kNL) + "from PowiazanieUz" + kNL + "where UzId = " +
                         IntToStr(GetId()) + kNL + "and   RodzajPow >= " + IntToStr(kPowiazanieKasy) + kNL +
                         "and   RodzajPow <= " + IntToStr(kPowiazanieKasyOstatnie) + kNL + "order by UzId, RodzajPow, Id",
                     true);
  // Counts the link rows of each till. Example: till 5 has the rows 1000 and 1007. The sort brings
  // 1000 first, so the till shows as assigned without a number, and the count is 2. Its snapshot
  // then becomes -1, a value StanKas never yields, so the next save sees a difference, deletes
  // both rows and inserts one.
  std::map<int, int> wierszy;
  for (q->First(); !q->GetEof(); q->Next()) {
    const int kasaId = q->FieldByName("Id")->GetAsInteger();
    const int rodzaj = q->FieldByName("RodzajPow")->GetAsInteger();
    ++wierszy[kasaId];
    for (int i = 0; i < DSKasy->GetCount(); ++i) {
      DSKasy->SetPosition(i);
      if (fKasaId_->GetAsInteger() != kasaId) continue;
      // Of several link rows of one till the lowest kind wins.
      if (fPrzydzielony_->GetAsInteger() == 0) {
        fPrzydzielony_->SetAsInteger(1);
        fNrKasjeraDlaKasy_->SetAsInteger(NrNaKasieWZakresie(rodzaj - kPowiazanieKasy));
      }
      break;
    }
  }
  kasyWczytane_ = StanKas();
  // A till with several link rows is written again by the next save, as one.
  for (const auto& [kasaId, ile] : wierszy)
    if (ile > 1 && kasyWczytane_.count(kasaId)) kasyWczytane_[kasaId] = -1;
}

// Maps each till to the kind its link row should have, or 0 when it is not assigned: assigned with
// number 7 gives 1007. A number typed for an unassigned till therefore makes no difference. The
// walk leaves the dataset on its last row.
std::map<int, int> TDmTRVUzytkownik::StanKas() {
  std::map<int, int> stan;
  if (!DSKasy->GetActive()) return stan;
  for (int i = 0; i < DSKasy->GetCount(); ++i) {
    DSKasy->SetPosition(i);
    stan[fKasaId_->GetAsInteger()] = fPrzydzielony_->GetAsInteger() != 0
                                         ? kPowiazanieKasy + NrNaKasieWZakresie(fNrKasjeraDlaKasy_->GetAsInteger())
                                         : 0;
  }
  return stan;
}

void TDmTRVUzytkownik::ZapiszKasy(int uzId) {
  if (!KasyZmienione()) return;
  for (int i = 0; i < DSKasy->GetCount(); ++i) {
    DSKasy->SetPosition(i);
    // A till whose link the user left as read keeps its stored rows.
    const auto w = kasyWczytane_.find(fKasaId_->GetAsInteger());
    // This must follow the same rule as StanKas, which made the snapshot; if the two drift apart,
    // unchanged tills are rewritten or changed ones are skipped.
    const int rodzaj = fPrzydzielony_->GetAsInteger() != 0
                           ? kPowiazanieKasy + NrNaKasieWZakresie(fNrKasjeraDlaKasy_->GetAsInteger())
                           : 0;
    if (rodzaj == (w == kasyWczytane_.end() ? 0 : w->second)) continue;
    const AnsiString kasaId = IntToStr(fKasaId_->GetAsInteger());
    // The delete covers the whole range of till kinds, because the old row may carry another
    // number: going from 3 to 7 has to remove 1003 before 1007 goes in.
    Wykazy->Baza->ExecSQL("delete from PowiazanieUz" + AnsiString(kNL) + "where UzId = " + IntToStr(uzId) + kNL +
                          "and   RodzajPow >= " + IntToStr(kPowiazanieKasy) + kNL + "and   RodzajPow <= " +
                          IntToStr(kPowiazanieKasyOstatnie) + kNL + "and   Id = " + kasaId);
    if (fPrzydzielony_->GetAsInteger() != 0)
      Wykazy->Baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id)" + AnsiString(kNL) + "values (" +
                            IntToStr(uzId) + ", " +
                            IntToStr(kPowiazanieKasy + NrNaKasieWZakresie(fNrKasjeraDlaKasy_->GetAsInteger())) +
                            ", " + kasaId + ")");
  }
}

bool TDmTRVUzytkownik::NaKasie(int i) {
  // Every access by index loads the list on demand, so even a simple getter may query the database
  // the first time. An index out of range gives the getter's default, and the setters ignore it.
  WczytajKasy();
  return NaWierszu(DSKasy, i);
}

int TDmTRVUzytkownik::GetIloscKas() {
  WczytajKasy();
  return DSKasy->GetCount();
}

bool TDmTRVUzytkownik::GetKasaPrzydzielona(int i) { return NaKasie(i) && fPrzydzielony_->GetAsInteger() != 0; }

void TDmTRVUzytkownik::SetKasaPrzydzielona(int i, bool przydzielona) {
  if (NaKasie(i)) fPrzydzielony_->SetAsInteger(przydzielona ? 1 : 0);
}

int TDmTRVUzytkownik::GetRodzajKasy(int i) { return NaKasie(i) ? fRodzajKasy_->GetAsInteger() : 1; }
int TDmTRVUzytkownik::GetNrKasy(int i) { return NaKasie(i) ? fNrKasy_->GetAsInteger() : 0; }
AnsiString TDmTRVUzytkownik::GetNazweKasy(int i) { return NaKasie(i) ? Trim(fNazwaKasy_->GetAsString()) : AnsiString(); }

int TDmTRVUzytkownik::GetNrKasjeraDlaKasy(int i) {
  return NaKasie(i) ? NrNaKasieWZakresie(fNrKasjeraDlaKasy_->GetAsInteger()) : 0;
}

void TDmTRVUzytkownik::SetNrKasjeraDlaKasy(int i, int nr) {
  if (NaKasie(i)) fNrKasjeraDlaKasy_->SetAsInteger(NrNaKasieWZakresie(nr));
}

// ------------------------------------------------------------ warehouses

void TDmTRVUzytkownik::ZamknijMagazyny() { DSMagUz->Close(); }

void TDmTRVUzytkownik::WczytajMagazyny() {
  if (DSMagUz->GetActive()) return;
  TVelSetOfIntegers przydzielone(100);
  if (!CzyNowy() && !CzyKopiaZeSklepu())
    Wykazy->Baza->WczytajPrzydzialUzytkownikaDoMagazynow(przydzielone, -1, GetId());
  DSMagUz->Open();
  std::unique_ptr<TDmTRVListaMagazynow> lista(CreateDataModule<TDmTRVListaMagazynow>(nullptr, Wykazy, false));
  lista->UstawSortowanie("Nazwa");
  lista->UstawRosnaco(true);
  lista->Odswiez();
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    DSMagUz->Append();
    fMUMagId_->SetAsInteger(lista->GetId());
    fMUNumer_->SetNull();
    fMUNazwa_->SetAsString(lista->Query->FieldByName("Nazwa")->GetAsString());
    fMUPrzydzielony_->SetAsInteger(przydzielone.Contains(lista->GetId()) ? 1 : 0);
  }
  magazynyWczytane_.clear();
  // The snapshot comes from the stored links rather than from the rows above, so it also holds
  // warehouses that the list does not show.
  for (int i = 0; i < przydzielone.GetCount(); ++i) magazynyWczytane_.insert(przydzielone.GetValues(i));
}

std::set<int> TDmTRVUzytkownik::StanMagazynow() {
  // Starting from the snapshot keeps links to unlisted warehouses. With 3 and 8 stored, 3 and 5
  // listed, 3 unticked and 5 ticked, the result is 5 and 8, so 8 does not look like a change.
  std::set<int> stan = magazynyWczytane_;
  if (!DSMagUz->GetActive()) return stan;
  for (int i = 0; i < DSMagUz->GetCount(); ++i) {
    DSMagUz->SetPosition(i);
    if (fMUPrzydzielony_->GetAsInteger() != 0)
      stan.insert(fMUMagId_->GetAsInteger());
    else
      stan.erase(fMUMagId_->GetAsInteger());
  }
  return stan;
}

void TDmTRVUzytkownik::ZapiszMagazyny(int uzId) {
  if (!DSMagUz->GetActive() || Wykazy->GetParam(51, true)->GetAsInteger() == 0) return;
  // The links the user gave or took; a warehouse the list does not show
  // keeps its link.
  for (int i = 0; i < DSMagUz->GetCount(); ++i) {
    DSMagUz->SetPosition(i);
    const int magId = fMUMagId_->GetAsInteger();
    const bool przydzielony = fMUPrzydzielony_->GetAsInteger() != 0;
    if (przydzielony == (magazynyWczytane_.count(magId) != 0)) continue;
    Wykazy->Baza->ExecSQL("delete from PowiazanieUz" + AnsiString(kNL) + "where UzId = " + IntToStr(uzId) + kNL +
                          "and   RodzajPow = " + IntToStr(kPowiazanieMagazynu) + kNL + "and   Id = " + IntToStr(magId));
    if (przydzielony)
      Wykazy->Baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id)" + AnsiString(kNL) + "values (" +
                            IntToStr(uzId) + ", " + IntToStr(kPowiazanieMagazynu) + ", " + IntToStr(magId) + ")");
  }
}

int TDmTRVUzytkownik::GetIloscMagazynow() {
  WczytajMagazyny();
  return DSMagUz->GetCount();
}

bool TDmTRVUzytkownik::NaMagazynie(int i) {
  WczytajMagazyny();
  return NaWierszu(DSMagUz, i);
}

bool TDmTRVUzytkownik::GetMagazynPrzydzielony(int i) {
  return NaMagazynie(i) && fMUPrzydzielony_->GetAsInteger() != 0;
}

void TDmTRVUzytkownik::SetMagazynPrzydzielony(int i, bool przydzielony) {
  if (NaMagazynie(i)) fMUPrzydzielony_->SetAsInteger(przydzielony ? 1 : 0);
}

AnsiString TDmTRVUzytkownik::GetNazweMagazynu(int i) {
  return NaMagazynie(i) ? Trim(fMUNazwa_->GetAsString()) : AnsiString();
}

// ------------------------------------------------------------ shops

void TDmTRVUzytkownik::WczytajSklepy() {
  if (DSSklepUz->GetActive()) return;
  TVelSetOfIntegers sklepy(100);
  if (!CzyNowy() && !CzyKopiaZeSklepu()) SklepyUzytkownika(&sklepy, GetId());
  // UstawSklepy opens the dataset even for an empty set, which marks the shops as loaded. The
  // snapshot is then taken from the rows it made, so a link to a shop missing from its list is in
  // neither state and the save leaves it alone.
  UstawSklepy(&sklepy);
  sklepyWczytane_ = StanSklepow();
  sklepyOdczytane_ = !CzyNowy() && !CzyKopiaZeSklepu();
}

TTRVWierszePodzbioru TDmTRVUzytkownik::StanSklepow() {
  TTRVWierszePodzbioru stan;
  if (!DSSklepUz->GetActive()) return stan;
  for (int i = 0; i < DSSklepUz->GetCount(); ++i) {
    DSSklepUz->SetPosition(i);
    // The key is itself a piece of SQL, which ZapiszSklepy appends to its WHERE; shop 12 gives the
    // key "SklepId = 12" with the value "12".
    stan["SklepId = " + fSUSklepId_->ToIntegerSQL()] = fSUSklepId_->ToIntegerSQL();
  }
  return stan;
}

void TDmTRVUzytkownik::ZapiszSklepy(int uzId) {
  // Without a read snapshot the comparison starts from an empty one: no link is taken away, and
  // each held shop goes through PrzydzielUzytkownikaDoSklepu, which copes with a link that already
  // exists.
  if (!SklepyZmienione()) return;
  // The links the user gave or took against those read; a link nobody here
  // changed, or to a shop the list does not hold, stays as stored.
  PorownajPodzbior(
      sklepyOdczytane_ ? sklepyWczytane_ : TTRVWierszePodzbioru(), StanSklepow(),
      [&](const AnsiString& klucz) {
        // A link taken away is switched off, not deleted, so the row remains for
        // AktywujPowiazanieSklepu to switch on again.
        Wykazy->Baza->ExecSQL("UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE Id=" + IntToStr(uzId) +
                              " AND Typ=" + IntToStr(kPowiazanieSklepu) + " AND " + klucz);
      },
      [&](const AnsiString&, const AnsiString& sklepId) {
        PrzydzielUzytkownikaDoSklepu(uzId, StrToInt(sklepId), Wykazy);
      });
}

int TDmTRVUzytkownik::GetIloscSklepow() {
  WczytajSklepy();
  return DSSklepUz->GetCount();
}

AnsiString TDmTRVUzytkownik::GetNazweSklepu(int i) {
  WczytajSklepy();
  return NaWierszu(DSSklepUz, i) ? Trim(fSUNazwa_->GetAsString()) : AnsiString();
}

void TDmTRVUzytkownik::GetSklepy(TVelSetOfIntegers* sklepy) {
  // Does not load the shops by itself: while the dataset is closed the result is empty, so callers
  // that need the stored links call WczytajSklepy first.
  sklepy->Clear();
  if (!DSSklepUz->GetActive()) return;
  for (int i = 0; i < DSSklepUz->GetCount(); ++i) {
    DSSklepUz->SetPosition(i);
    sklepy->Add(fSUSklepId_->GetAsInteger());
  }
}

void TDmTRVUzytkownik::UstawSklepy(TVelSetOfIntegers* sklepy) {
  if (!DSSklepUz->GetActive()) DSSklepUz->Open();
  // Brings the dataset to the requested set while rows already held keep their order. With 2 and 4
  // held and 4 and 9 requested, 9 is appended and then 2 is deleted. A requested shop that the
  // list does not know is passed over, and adding each new id to trzymane prevents a second row
  // for it.
  TVelSetOfIntegers trzymane(100);
  GetSklepy(&trzymane);
  {
    std::unique_ptr<TDmTRVListaKontrahentow> lista(CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy));
    lista->UstawRodzaj(5);
    // Every shop, active or not: a held link is never dropped for its shop's flag.
    lista->FiltrAktywni = 2;
    lista->UstawSortowanie("Nazwa");
    lista->UstawRosnaco(true);
    lista->Odswiez();
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      const int id = lista->GetId();
      if (!sklepy->Contains(id) || trzymane.Contains(id)) continue;
      DSSklepUz->Append();
      fSUSklepId_->SetAsInteger(id);
      fSUNazwa_->SetAsString(lista->Query->FieldByName("Nazwa")->GetAsString());
      trzymane.Add(id);
    }
  }
  // Runs from the end, because deleting a row shifts the later ones down and a forward walk would
  // skip the next row.
  for (int i = DSSklepUz->GetCount() - 1; i >= 0; --i) {
    DSSklepUz->SetPosition(i);
    if (!sklepy->Contains(fSUSklepId_->GetAsInteger())) DSSklepUz->Delete();
  }
}

void TDmTRVUzytkownik::WybierzSklepy() {
  // The held shops must be loaded before they are offered as the initial selection. When the
  // choice is not confirmed, the dataset stays as it was.
  WczytajSklepy();
  std::unique_ptr<TDmTRVListaKontrahentow> lista(CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy));
  lista->UstawRodzaj(5);
  lista->UstawSortowanie("Nazwa");
  lista->UstawRosnaco(true);
  lista->Odswiez();
  TVelSetOfIntegers zaznaczone(100);
  GetSklepy(&zaznaczone);
  // A held shop the window's filter hid at OK stays held.
  if (lista->WybierzWieleZachowujacUkryte(&zaznaczone, false)) UstawSklepy(&zaznaczone);
}

void TDmTRVUzytkownik::UsunSklep(int i) {
  WczytajSklepy();
  // Removes only the local row; the stored link is switched off by the next save. The indexes of
  // the rows after it drop by one.
  if (NaWierszu(DSSklepUz, i)) DSSklepUz->Delete();
}

void TDmTRVUzytkownik::SklepyUzytkownika(TVelSetOfIntegers* sklepy, int uzId) {
  // The full list of shops serves as a filter: a link whose shop has no row in Sklep is left out.
  TVelSetOfIntegers wszystkie(100);
  WszystkieSklepy(&wszystkie, Wykazy);
  sklepy->Clear();
  auto q = Zapytanie(Wykazy->Baza,
                     "SELECT SklepId" + AnsiString(kNL) + "FROM PowiazanieSklep" + kNL + "WHERE Id = " +
                         IntToStr(uzId) + kNL + "AND   Typ = " + IntToStr(kPowiazanieSklepu) + kNL + "AND aktywny=1" +
                         kNL + "ORDER BY SklepId",
                     true);
  for (q->First(); !q->GetEof(); q->Next()) {
    const int id = q->FieldByName("SklepId")->GetAsInteger();
    if (wszystkie.Contains(id)) sklepy->Add(id);
  }
}

// ------------------------------------------------------------ free functions

void SprawdzPrawoAdministratoraUzytkownikow(TTRVBazaDanych* baza) {
  // User changes are refused in two cases: when ZarzUzytK is set to a non-zero number, or when the
  // signed-in user lacks the administrator right. A missing or non-numeric setting counts as 0,
  // while a missing set of rights counts as having none.
  TTRVParametryKonfiguracji kontrola;
  baza->WczytajKonfiguracje(&kontrola, "KontrolaCentralna");
  const auto* zarzadza = kontrola.Znajdz("ZarzUzytK");
  const bool centralaZarzadza = zarzadza && StrToIntDef(Trim(zarzadza->Wartosc), 0) != 0;
  const TVelSetOfIntegers* prawa = baza->GetUprawnienia();
  if (centralaZarzadza || !prawa || !prawa->Contains(kAdministrator))
    throw ETRVWDError(2801, "\"" + NazwaUprawnienia(kAdministrator) + "\"");
}

void UsunUzytkownika(TTRVBazaDanych* baza, int uzId) {
  // Nobody can deactivate the account they are signed in with. For others the row stays and only
  // its flag is cleared, which is what lets PrzywrocUzytkownika bring it back.
  if (uzId == baza->GetUzId()) throw ETRVWDError(2804);
  SprawdzPrawoAdministratoraUzytkownikow(baza);
  TTRVTransakcja transakcja(baza);
  baza->ExecSQL("update Uzytkownik set Aktywny = 0 where UzId = " + IntToStr(uzId));
  baza->RejestrujZmiane(132, "", kTabelaUzytkownikow, uzId, -1, "");
  transakcja.Zatwierdz();
}

void PrzywrocUzytkownika(TTRVBazaDanych* baza, int uzId) {
  SprawdzPrawoAdministratoraUzytkownikow(baza);
  TTRVTransakcja transakcja(baza);
  // A cashier comes back only with a number no other active cashier has.
  const AnsiString id = IntToStr(uzId);
  // The subquery is left open on purpose; each use below closes it with its own user, once for U
  // and once for P.
  const AnsiString kasjer = "exists (select UzId from Uprawnienie where Rodzaj = " + IntToStr(kKasjer);
  // P is the user to restore and U another active one; a row comes back only if both are cashiers
  // with the same number. NULL counts as 1, as in GetNrKasjera, so restoring a cashier with no
  // number fails with 2950 while an active cashier has number 1. A user who is not a cashier never
  // clashes.
  auto q = Zapytanie(baza,
                     "select U.Identyfikator, U.Nazwisko from Uzytkownik U, Uzytkownik P" + AnsiString(kNL) +
                         "where P.UzId = " + id + " and U.UzId <> " + id + " and U.Aktywny <> 0" + kNL +
                         "and   coalesce(U.NrKasjera, 1) = coalesce(P.NrKasjera, 1)" + kNL + "and   " + kasjer +
                         " and UzId = U.UzId)" + kNL + "and   " + kasjer + " and UzId = P.UzId)" + kNL +
                         "order by U.UzId",
                     true);
  if (!q->GetIsEmpty()) {
    q->First();
    AnsiString kto = Trim(q->GetField(0)->GetAsString());
    const AnsiString nazwisko = Trim(q->GetField(1)->GetAsString());
    if (!nazwisko.empty()) kto += " (" + nazwisko + ")";
    throw ETRVWDError(2950, kto);
  }
  baza->ExecSQL("update Uzytkownik set Aktywny = 1 where UzId = " + IntToStr(uzId));
  baza->RejestrujZmiane(133, "", kTabelaUzytkownikow, uzId, -1, "");
  transakcja.Zatwierdz();
}

AnsiString IdentyfikatorUzytkownika(TDmTRVWDWykazy* wykazy, int uzId) {
  auto q = Zapytanie(wykazy->Baza, "select Identyfikator from Uzytkownik where UzId = " + IntToStr(uzId), true);
  return q->GetIsEmpty() ? AnsiString() : Trim(q->GetField(0)->GetAsString());
}

namespace {

// The fragment begins with "where" and needs the user table under the alias U; callers go on with
// "and" or "order by". A negative pominUzId leaves nobody out.
AnsiString WarunekKasjera(int pominUzId) {
  AnsiString s = "where exists (select UzId from Uprawnienie" + AnsiString(kNL) +
                 "              where UzId = U.UzId and Rodzaj = " + IntToStr(kKasjer) + ")" + kNL;
  if (pominUzId >= 0) s += "and   UzId <> " + IntToStr(pominUzId) + kNL;
  return s;
}

}  // namespace

bool ZnajdzKasjera(TDmTRVWDWykazy* wykazy, int& uzId, AnsiString& identyfikator, AnsiString& nazwisko, bool& aktywny,
                   int nrKasjera, int pominUzId) {
  uzId = -1;
  identyfikator.clear();
  nazwisko.clear();
  aktywny = false;
  auto q = Zapytanie(wykazy->Baza,
                     "select UzId, Identyfikator, Nazwisko, Aktywny" + AnsiString(kNL) + "from Uzytkownik U" + kNL +
                         WarunekKasjera(pominUzId) + "and   NrKasjera = " + IntToStr(nrKasjera) + kNL,
                     true);
  for (q->First(); !q->GetEof(); q->Next()) {
    uzId = q->FieldByName("UzId")->GetAsInteger();
    identyfikator = Trim(q->FieldByName("Identyfikator")->GetAsString());
    nazwisko = Trim(q->FieldByName("Nazwisko")->GetAsString());
    // An active holder of the number ends the search. Otherwise the loop runs on, and the last
    // inactive one read is returned with aktywny false; with no holder at all uzId stays -1.
    if (q->FieldByName("Aktywny")->GetAsInteger() != 0) {
      aktywny = true;
      break;
    }
  }
  return uzId >= 0;
}

int PierwszyWolnyNrKasjera(TDmTRVWDWykazy* wykazy, int pominUzId) {
  auto q = Zapytanie(wykazy->Baza,
                     "select NrKasjera" + AnsiString(kNL) + "from Uzytkownik U" + kNL + WarunekKasjera(pominUzId) +
                         "order by UzId",
                     true);
  // Has 1000 entries so that the number itself is the index; entry 0 is not used. Inactive
  // cashiers occupy their numbers too, as the query does not look at the flag. With 1, 2 and 4
  // taken the result is 3, and with all 999 taken it is 1.
  std::vector<bool> zajety(1000, false);
  for (q->First(); !q->GetEof(); q->Next()) {
    TMField* nr = q->GetField(0);
    if (!nr->GetIsNull() && nr->GetAsInteger() >= 1 && nr->GetAsInteger() <= 999) zajety[nr->GetAsInteger()] = true;
  }
  for (int nr = 1; nr <= 999; ++nr)
    if (!zajety[nr]) return nr;
  return 1;
}

void PrzydzielUzytkownikaDoSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy) {
  // An existing link, switched off or not, is activated rather than inserted again, which avoids a
  // second row for the same user and shop. CzyJestPowiazanieSklepu therefore ignores Aktywny.
  if (CzyJestPowiazanieSklepu(uzId, sklepId, wykazy))
    AktywujPowiazanieSklepu(uzId, sklepId, wykazy);
  else
    DodajPowiazanieSklepu(uzId, sklepId, wykazy);
}

bool CzyJestPowiazanieSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy) {
  return !Zapytanie(wykazy->Baza, "select Id from PowiazanieSklep WHERE Id=" + IntToStr(uzId) + kNL +
                                      "AND SklepId=" + IntToStr(sklepId) + kNL + "AND Typ=" +
                                      IntToStr(kPowiazanieSklepu) + kNL,
                    true)
              ->GetIsEmpty();
}

void AktywujPowiazanieSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy) {
  wykazy->Baza->ExecSQL("UPDATE PowiazanieSklep SET Aktywny=1,Zmiana=getDate() WHERE Id=" + IntToStr(uzId) +
                        " AND SklepId=" + IntToStr(sklepId) + " AND Typ=" + IntToStr(kPowiazanieSklepu));
}

void DodajPowiazanieSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy) {
  wykazy->Baza->ExecSQL("INSERT INTO PowiazanieSklep (SklepId,Id,Typ,Aktywny,Zmiana) VALUES (" + IntToStr(sklepId) +
                        "," + IntToStr(uzId) + "," + IntToStr(kPowiazanieSklepu) + ",1,getDate())");
}

void UzytkownicySklepu(TVelSetOfIntegers* uzytkownicy, int sklepId, TDmTRVWDWykazy* wykazy) {
  // The counterpart of SklepyUzytkownika seen from the shop: active links only, and those whose
  // user has no row in Uzytkownik are left out. Deactivated users remain in the result.
  TVelSetOfIntegers wszyscy(100);
  WszyscyUzytkownicy(&wszyscy, wykazy);
  uzytkownicy->Clear();
  auto q = Zapytanie(wykazy->Baza,
                     "select Id" + AnsiString(kNL) + "from PowiazanieSklep" + kNL + "where SklepId = " +
                         IntToStr(sklepId) + kNL + "AND Aktywny=1" + kNL + "and Typ = " +
                         IntToStr(kPowiazanieSklepu) + kNL + "order by Id",
                     true);
  for (q->First(); !q->GetEof(); q->Next()) {
    const int id = q->GetField(0)->GetAsInteger();
    if (wszyscy.Contains(id)) uzytkownicy->Add(id);
  }
}

void WszystkieSklepy(TVelSetOfIntegers* sklepy, TDmTRVWDWykazy* wykazy) {
  sklepy->Clear();
  auto q = Zapytanie(wykazy->Baza, "select SklepId from Sklep order by SklepId", true);
  for (q->First(); !q->GetEof(); q->Next()) sklepy->Add(q->GetField(0)->GetAsInteger());
}

void WszyscyUzytkownicy(TVelSetOfIntegers* uzytkownicy, TDmTRVWDWykazy* wykazy) {
  uzytkownicy->Clear();
  auto q = Zapytanie(wykazy->Baza, "select UzId from Uzytkownik order by UzId", true);
  for (q->First(); !q->GetEof(); q->Next()) uzytkownicy->Add(q->GetField(0)->GetAsInteger());
}

void ZainstalujAutoraListyDokumentow() {
  // The function captures nothing, so it can be kept and called at a later time. Each call loads a
  // complete user element just to return its login.
  UstawAutoraListyDokumentow([](TDmTRVWDWykazy* wykazy, int uzId) {
    auto uzytkownik = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy);
    uzytkownik->Wczytaj(uzId);
    return uzytkownik->GetIdentyfikator();
  });
}
