#include "trvdb/Trvbaza.h"

#include "qx7data/Kmquery.h"
#include "qx7data/Mdataerr.h"
#include "qx7data/Mupdate.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Pgconn.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

constexpr size_t DumpSize = 100;
constexpr size_t DumpSqlSize = 4000;
constexpr int PrawoLogowania = 60;
constexpr int MagazynUzytkownika = 2000;
const char* const KluczInstalacji = "\\SOFTWARE\\QUILLON\\TRVWin\\Instalacja";

// Runs a statement with bound values and hands every row to each.
void Wiersze(TMConnection* c, const std::string& sql, const std::vector<TMValue>& wartosci,
             const std::function<void(TMStatement&)>& kazdy) {
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  auto st = c->Prepare(sql, true);
  for (int i = 0; i < st->ParamCount() && i < static_cast<int>(wartosci.size()); ++i) st->Bind(i, wartosci[i]);
  while (st->Step())
    if (kazdy) kazdy(*st);
}

TMValue Tekst(const std::string& s) { return TMValue::OfText(s); }
TMValue Liczba(int64_t v) { return TMValue::OfInteger(v); }

std::string Klucz(const std::string& nazwa) { return vcl::utf8::Upper(Trim(nazwa)); }

// The user's data folder of the programs.
std::filesystem::path KatalogDanych() {
  std::filesystem::path dane;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    dane = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    dane = std::filesystem::path(h) / ".local" / "share";
  else
    dane = ".";
  return dane / "trvwin";
}

}  // namespace

void TTRVParametryKonfiguracji::DodajParametr(const std::string& nazwa, const std::string& wartosc, int tag) {
  for (Parametr& p : Parametry)
    if (vcl::utf8::SameIgnoreCase(Trim(p.Nazwa), Trim(nazwa))) {
      p.Wartosc = wartosc;
      p.Tag = tag;
      return;
    }
  Parametry.push_back({nazwa, wartosc, tag});
}

void TTRVParametryKonfiguracji::PodajParametr(int i, std::string& nazwa, std::string& wartosc, int& tag) const {
  const Parametr& p = Parametry.at(i);
  nazwa = p.Nazwa;
  wartosc = p.Wartosc;
  tag = p.Tag;
}

const TTRVParametryKonfiguracji::Parametr* TTRVParametryKonfiguracji::Znajdz(const std::string& nazwa) const {
  for (const Parametr& p : Parametry)
    if (vcl::utf8::SameIgnoreCase(Trim(p.Nazwa), Trim(nazwa))) return &p;
  return nullptr;
}

TTRVBazaDanych::TTRVBazaDanych(int rodzajProgramu, const AnsiString& wersja)
    : rodzajProgramu_(rodzajProgramu), wersja_(wersja) {}

TTRVBazaDanych::~TTRVBazaDanych() {
  try {
    Odlacz();
  } catch (...) {
  }
}

AnsiString TTRVBazaDanych::WczytajDomyslnePolaczenie() {
  if (const char* e = std::getenv("TRV_DB"); e && *e) return e;
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  std::string baza;
  if (reg.OpenKeyReadOnly(KluczInstalacji) && reg.TryReadString("Baza", baza) && !Trim(baza).empty())
    return Trim(baza);
  return (KatalogDanych() / "trv.db").string();
}

namespace {

std::mutex zalogowanyMutex;
std::string zalogowanyWTestach;

}  // namespace

AnsiString TTRVBazaDanych::LoginSystemu() {
  const uid_t uid = ::geteuid();
  std::vector<char> bufor(16384);
  struct passwd pw;
  struct passwd* wynik = nullptr;
  if (::getpwuid_r(uid, &pw, bufor.data(), bufor.size(), &wynik) == 0 && wynik && wynik->pw_name && *wynik->pw_name)
    return wynik->pw_name;
  return std::to_string(uid);
}

void TTRVBazaDanych::UstawZalogowanego(const AnsiString& login) {
  std::lock_guard<std::mutex> lock(zalogowanyMutex);
  zalogowanyWTestach = Trim(login);
}

std::string TTRVBazaDanych::ZalogowanyUzytkownik() const {
  {
    std::lock_guard<std::mutex> lock(zalogowanyMutex);
    if (!zalogowanyWTestach.empty()) return zalogowanyWTestach;
  }
  if (dynamic_cast<TTRVPolaczeniePostgreSQL*>(polaczenie_.get())) {
    // The server decided who signed in.
    std::string rola;
    Wiersze(GetPolaczenie(), "select session_user", {}, [&](TMStatement& st) { rola = TRVTekstKolumny(st, 0); });
    return rola;
  }
  return LoginSystemu();
}

bool TTRVBazaDanych::Polacz(const AnsiString& polaczenie, int tryb, const AnsiString& uzytkownik, const AnsiString&,
                            bool pokazBlad) {
  Odlacz();
  try {
    std::string plik = Trim(polaczenie);
    if (plik.empty()) plik = WczytajDomyslnePolaczenie();
    std::unique_ptr<TTRVPolaczenie> c;
    if (TRVCzyAdresSerwera(plik))
      c = std::make_unique<TTRVPolaczeniePostgreSQL>(plik);
    else
      c = std::make_unique<TTRVPolaczenieSQLite>(plik);
    c->OnOperacja = [this](const std::string& sql, const std::string& blad) { Zanotuj(sql, blad); };
    polaczenie_ = std::move(c);
    nazwaPolaczenia_ = TRVPolaczenieDoPokazania(plik);
    trybBazy_ = tryb;
    std::string login = Trim(uzytkownik);
    WczytajUzytkownika(login.empty() ? ZalogowanyUzytkownik() : login);
    return true;
  } catch (const std::exception& e) {
    polaczenie_.reset();
    nazwaPolaczenia_.clear();
    trybBazy_ = 0;
    if (!pokazBlad) throw;
    EMException::ShowExceptionNow(&e);
    return false;
  }
}

void TTRVBazaDanych::Odlacz() {
  if (!polaczenie_) return;
  if (GetCzyWTransakcji()) WycofTransakcji();
  polaczenie_.reset();
  nazwaPolaczenia_.clear();
  trybBazy_ = 0;
  uzId_ = -1;
  login_.clear();
  uprawnienia_.Clear();
  magazyny_.clear();
}

bool TTRVBazaDanych::CzyJestTabela(const std::string& nazwa) {
  const bool serwer = dynamic_cast<TTRVPolaczeniePostgreSQL*>(polaczenie_.get()) != nullptr;
  bool jest = false;
  Wiersze(GetPolaczenie(),
          serwer ? "select 1 from information_schema.tables where table_schema = current_schema()"
                   " and table_name = lower(:Nazwa)"
                 : "select 1 from sqlite_master where type = 'table' and lower(name) = lower(:Nazwa)",
          {Tekst(nazwa)}, [&](TMStatement&) { jest = true; });
  return jest;
}

bool TTRVBazaDanych::CzyJestKolumna(const std::string& tabela, const std::string& kolumna) {
  const bool serwer = dynamic_cast<TTRVPolaczeniePostgreSQL*>(polaczenie_.get()) != nullptr;
  bool jest = false;
  Wiersze(GetPolaczenie(),
          serwer ? "select 1 from information_schema.columns where table_schema = current_schema()"
                   " and table_name = lower(:Tabela) and column_name = lower(:Kolumna)"
                 : "select 1 from pragma_table_info(:Tabela) where lower(name) = lower(:Kolumna)",
          {Tekst(tabela), Tekst(kolumna)}, [&](TMStatement&) { jest = true; });
  return jest;
}

TMConnection* TTRVBazaDanych::GetPolaczenie() const {
  if (!polaczenie_) throw ETRVBladBazy(ETRVBladBazy::BrakPolaczenia);
  return polaczenie_.get();
}

void TTRVBazaDanych::WczytajUzytkownika(const std::string& login) {
  TMConnection* c = GetPolaczenie();
  int id = -1;
  bool aktywny = false;
  std::string nazwa;
  // The collation finds the logins that differ in letter case too; the login
  // signs in only as it is written.
  Wiersze(c, "select UzId, Aktywny, Identyfikator from Uzytkownik where Identyfikator = :Login order by UzId",
          {Tekst(login)}, [&](TMStatement& st) {
            if (id >= 0 || Trim(TRVTekstKolumny(st, 2)) != login) return;
            id = static_cast<int>(TRVLiczbaKolumny(st, 0));
            aktywny = TRVLiczbaKolumny(st, 1) != 0;
            nazwa = Trim(TRVTekstKolumny(st, 2));
          });
  bool loguje = false;
  if (id >= 0)
    Wiersze(c, "select 1 from Uprawnienie where UzId = :UzId and Rodzaj = :Rodzaj", {Liczba(id), Liczba(PrawoLogowania)},
            [&](TMStatement&) { loguje = true; });
  if (id < 0 || !aktywny || !loguje) throw ETRVBladBazy(ETRVBladBazy::BrakUzytkownika, login);
  uzId_ = id;
  login_ = nazwa;
  OdswiezDaneUzytkownika();
}

void TTRVBazaDanych::OdswiezDaneUzytkownika() {
  TMConnection* c = GetPolaczenie();
  TVelSetOfIntegers prawa(100);
  Wiersze(c, "select Rodzaj from Uprawnienie where UzId = :UzId", {Liczba(uzId_)}, [&](TMStatement& st) {
    int64_t r = TRVLiczbaKolumny(st, 0);
    if (r >= 0 && r <= 94) prawa.Add(static_cast<int>(r));
  });
  std::vector<int> magazyny;
  Wiersze(c, "select Id from PowiazanieUz where UzId = :UzId and RodzajPow = :Rodzaj order by rowid",
          {Liczba(uzId_), Liczba(MagazynUzytkownika)},
          [&](TMStatement& st) { magazyny.push_back(static_cast<int>(TRVLiczbaKolumny(st, 0))); });
  uprawnienia_.CopySet(&prawa);
  magazyny_ = std::move(magazyny);
}

int TTRVBazaDanych::GetMagazynyUzytkownika(int i) const {
  if (i < 0 || i >= static_cast<int>(magazyny_.size())) throw EListError("Indeks magazynu poza zakresem: " + std::to_string(i));
  return magazyny_[i];
}

void TTRVBazaDanych::PowiazQuery(TKMQuery* query) {
  if (query) query->SetConnection(GetPolaczenie());
}

void TTRVBazaDanych::PowiazQuery(TMUpdate* update) {
  if (update) update->SetConnection(GetPolaczenie());
}

void TTRVBazaDanych::ExecSQL(const AnsiString& sql) { GetPolaczenie()->Execute(sql); }

void TTRVBazaDanych::ExecSQLSkrypt(const AnsiString& sql) { GetPolaczenie()->ExecuteScript(sql); }

namespace {

void Wykonaj(TMConnection* c, const AnsiString& sql, const TTRVBazaDanych::TParametr* od,
             const TTRVBazaDanych::TParametr* doKonca, const std::function<void(TMStatement&)>& kazdy) {
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  auto st = c->Prepare(sql, true);
  for (int i = 0; i < st->ParamCount(); ++i) {
    const std::string nazwa = st->ParamName(i);
    // Values given in the statement's order are found at their own place.
    const TTRVBazaDanych::TParametr* p = od + i < doKonca && od[i].Nazwa == nazwa ? od + i : od;
    while (p != doKonca && p->Nazwa != nazwa) ++p;
    if (p == doKonca) throw ETRVBladBazy(ETRVBladBazy::BladSQL, TRVPierwszaLinia(sql), "brak wartości parametru " + nazwa);
    st->Bind(i, p->Wartosc);
  }
  while (st->Step())
    if (kazdy) kazdy(*st);
}

}  // namespace

void TTRVBazaDanych::ExecSQL(const AnsiString& sql, std::initializer_list<TParametr> parametry) {
  Wykonaj(GetPolaczenie(), sql, parametry.begin(), parametry.end(), nullptr);
}

void TTRVBazaDanych::ExecSQL(const AnsiString& sql, const std::vector<TParametr>& parametry) {
  Wykonaj(GetPolaczenie(), sql, parametry.data(), parametry.data() + parametry.size(), nullptr);
}

void TTRVBazaDanych::Zapytaj(const AnsiString& sql, std::initializer_list<TParametr> parametry,
                             const std::function<void(TMStatement&)>& kazdy) {
  Wykonaj(GetPolaczenie(), sql, parametry.begin(), parametry.end(), kazdy);
}

long long TTRVBazaDanych::ZapisaneWiersze() const {
  GetPolaczenie();
  return polaczenie_->ZapisaneWiersze();
}

bool TTRVBazaDanych::GetCzyWTransakcji() const {
  return wTransakcji_.load() && wlasciciel_.load() == std::this_thread::get_id();
}

void TTRVBazaDanych::StartTransakcji() {
  TMConnection* c = GetPolaczenie();
  if (GetCzyWTransakcji()) throw ETRVBladBazy(ETRVBladBazy::BladTransakcji, "Transakcja jest już otwarta");
  c->Gate().lock();
  try {
    polaczenie_->RozpocznijTransakcje();
  } catch (...) {
    c->Gate().unlock();
    throw;
  }
  wlasciciel_ = std::this_thread::get_id();
  ++nrTransakcji_;
  wTransakcji_ = true;
}

long long TTRVBazaDanych::GetNrTransakcji() const { return GetCzyWTransakcji() ? nrTransakcji_.load() : 0; }

void TTRVBazaDanych::ZakonczTransakcje(bool zatwierdz) {
  if (!GetCzyWTransakcji()) throw ETRVBladBazy(ETRVBladBazy::BladTransakcji, "Brak otwartej transakcji");
  bool zatwierdzona = false;
  std::exception_ptr blad;
  {
    struct Zwolnij {
      TTRVBazaDanych* b;
      ~Zwolnij() {
        b->wTransakcji_ = false;
        b->wlasciciel_ = std::thread::id();
        b->polaczenie_->Gate().unlock();
      }
    } zwolnij{this};
    try {
      if (zatwierdz)
        polaczenie_->ZatwierdzTransakcje();
      else
        polaczenie_->WycofajTransakcje();
      zatwierdzona = zatwierdz;
    } catch (...) {
      // A commit that fails leaves the transaction open: roll it back.
      try {
        polaczenie_->WycofajTransakcje();
      } catch (...) {
      }
      blad = std::current_exception();
    }
  }
  UruchomPoTransakcji(zatwierdzona);
  if (blad) std::rethrow_exception(blad);
}

void TTRVBazaDanych::DopiszPoTransakcji(TTRVPoTransakcji* zaczep) {
  std::lock_guard<std::mutex> lock(poTransakcjiMutex_);
  if (std::find(poTransakcji_.begin(), poTransakcji_.end(), zaczep) == poTransakcji_.end())
    poTransakcji_.push_back(zaczep);
}

void TTRVBazaDanych::UsunPoTransakcji(TTRVPoTransakcji* zaczep) {
  std::lock_guard<std::mutex> lock(poTransakcjiMutex_);
  poTransakcji_.erase(std::remove(poTransakcji_.begin(), poTransakcji_.end(), zaczep), poTransakcji_.end());
}

void TTRVBazaDanych::UruchomPoTransakcji(bool zatwierdzona) {
  std::vector<TTRVPoTransakcji*> zaczepy;
  {
    std::lock_guard<std::mutex> lock(poTransakcjiMutex_);
    zaczepy.swap(poTransakcji_);
  }
  // Each hook is taken off its list before it runs; one that fails is
  // logged, the transaction's outcome stands.
  for (TTRVPoTransakcji* z : zaczepy) {
    z->baza_ = nullptr;
    std::function<void()> f = std::move(zatwierdzona ? z->poZatwierdzeniu_ : z->poWycofaniu_);
    z->poZatwierdzeniu_ = nullptr;
    z->poWycofaniu_ = nullptr;
    if (!f) continue;
    try {
      f();
    } catch (const std::exception& e) {
      LogujKomunikat(std::string("Po zakończeniu transakcji: ") + e.what());
    } catch (...) {
      LogujKomunikat("Po zakończeniu transakcji: nieznany błąd");
    }
  }
}

void TTRVBazaDanych::KoniecTransakcji() { ZakonczTransakcje(true); }
void TTRVBazaDanych::WycofTransakcji() { ZakonczTransakcje(false); }

namespace {

// Ids and counters are ints in the programs: one beyond is refused, not cut.
int IdWZakresie(int64_t id, const char* czego) {
  if (id < INT_MIN || id > INT_MAX)
    throw EMDataError(std::string(czego) + " " + std::to_string(id) + " przekracza zakres liczby całkowitej");
  return static_cast<int>(id);
}

}  // namespace

int TTRVBazaDanych::PobierzAutoId() {
  GetPolaczenie();
  return IdWZakresie(polaczenie_->LastInsertId(), "Identyfikator");
}

int TTRVBazaDanych::GenerujPMIdWTransakcji(bool& pierwsza, int towId) {
  if (!GetCzyWTransakcji()) throw ETRVBladBazy(ETRVBladBazy::BladTransakcji, "Brak otwartej transakcji");
  int64_t najwyzszy = 0;
  pierwsza = true;
  Wiersze(GetPolaczenie(), "select max(PMId) from PrtMag where TowId = :TowId", {Liczba(towId)},
          [&](TMStatement& st) {
            TMValue v;
            st.Column(0, v);
            if (v.kind == TMValue::Null) return;
            pierwsza = false;
            najwyzszy = TRVLiczbaKolumny(st, 0);
          });
  return IdWZakresie(std::max<int64_t>(najwyzszy, 0) + 1, "Numer partii");
}

TDateTime TTRVBazaDanych::PobierzCzasSerwera() {
  TDateTime t = 0;
  Wiersze(GetPolaczenie(), "select getdate()", {}, [&](TMStatement& st) {
    TMValue v;
    st.Column(0, v);
    t = v.kind == TMValue::Float ? v.d : 0;
  });
  return t;
}

void TTRVBazaDanych::WczytajKonfiguracje(TTRVZbiorParametrow* zbior, const AnsiString& nazwa) {
  if (!zbior) return;
  TMConnection* c = GetPolaczenie();
  Wiersze(c,
          "select ParNazwa, ParWartosc, Narzucony from Konfig\r\n"
          "where ParGrupa = :Grupa\r\n"
          "order by KonfigId",
          {Tekst(nazwa)}, [&](TMStatement& st) {
            zbior->DodajParametr(TRVTekstKolumny(st, 0), TRVTekstKolumny(st, 1), TRVLiczbaKolumny(st, 2) > 0 ? 1 : 0);
          });
}

void TTRVBazaDanych::ZapiszKonfiguracje(const TTRVZbiorParametrow* zbior, const AnsiString& nazwa) {
  TMConnection* c = GetPolaczenie();
  TTRVTransakcja t(this);
  std::map<std::string, int> znaczniki;
  Wiersze(c, "select ParNazwa, Narzucony from Konfig where ParGrupa = :Grupa", {Tekst(nazwa)},
          [&](TMStatement& st) { znaczniki[Klucz(TRVTekstKolumny(st, 0))] = static_cast<int>(TRVLiczbaKolumny(st, 1)); });
  Wiersze(c, "delete from Konfig where ParGrupa = :Grupa", {Tekst(nazwa)}, nullptr);
  const int n = zbior ? zbior->IloscParametrow() : 0;
  for (int i = 0; i < n; ++i) {
    std::string par, wartosc;
    int tag = 0;
    zbior->PodajParametr(i, par, wartosc, tag);
    if (Trim(par).empty()) continue;
    auto z = znaczniki.find(Klucz(par));
    Wiersze(c,
            "insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Narzucony)\r\n"
            "values (:Grupa, :Nazwa, :Wartosc, :Narzucony)",
            {Tekst(nazwa), Tekst(Trim(par)), Tekst(wartosc), Liczba(z == znaczniki.end() ? 0 : z->second)}, nullptr);
  }
  t.Zatwierdz();
}

void TTRVBazaDanych::RejestrujZmiane(int kod, const AnsiString& tekst, TTRVTabela tabela, int id, int id2,
                                     const AnsiString& tekst2) {
  Wiersze(GetPolaczenie(),
          "insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)\r\n"
          "values (:Kod, :Opis, :Tabela, :Id, :Id2, :Opis2, :UzId, getdate())",
          {Liczba(kod), Tekst(tekst), Liczba(tabela), Liczba(id), Liczba(id2), Tekst(tekst2),
           uzId_ >= 0 ? Liczba(uzId_) : TMValue()},
          nullptr);
}

void TTRVBazaDanych::RejestrujZmianeSzybko(int kod, const AnsiString& tekst, TTRVTabela tabela, int id, int id2,
                                           const AnsiString& tekst2) {
  RejestrujZmiane(kod, tekst, tabela, id, id2, tekst2);
}

bool TTRVBazaDanych::SprawdzCzySaTabeleNowejCentrali(bool zglaszaj) {
  // Asked of the catalogue: a failing probe would end the caller's
  // transaction on the server.
  if (CzyJestKolumna("Sklep", "MagId") && CzyJestKolumna("Sklep", "Rola")) return true;
  if (!zglaszaj) return false;
  // The statement's own error tells what is missing; an expected answer,
  // not a fault to log.
  ZablokujLog();
  try {
    Wiersze(GetPolaczenie(), "select MagId, Rola from Sklep where 1 = 0", {}, nullptr);
  } catch (const std::exception&) {
    OdblokujLog();
    throw;
  }
  OdblokujLog();
  return false;
}

bool TTRVBazaDanych::CzyUpgradeWykryty(int nr) {
  bool jest = false;
  Wiersze(GetPolaczenie(), "select 1 from Upgrade where Nr = :Nr", {Liczba(nr)}, [&](TMStatement&) { jest = true; });
  return jest;
}

void TTRVBazaDanych::OdczytajKatalogZdjec(AnsiString& katalog) {
  katalog.clear();
  Wiersze(GetPolaczenie(), "select ParWartosc from Konfig where ParGrupa = 'Baza' and ParNazwa = 'KatalogZdjec'", {},
          [&](TMStatement& st) { katalog = TRVTekstKolumny(st, 0); });
}

void TTRVBazaDanych::EwentualnieZapiszWczesniejszaDateDokWTransakcji(TDateTime stara, TDateTime nowa) {
  TMConnection* c = GetPolaczenie();
  const TDateTime data = DateOf(std::min(stara, nowa));
  TTRVTransakcja t(this);
  std::string zapisana;
  bool jest = false;
  Wiersze(c, "select ParWartosc from Konfig where ParGrupa = 'Baza' and ParNazwa = 'NajwczesniejszaZmianaDaty'", {},
          [&](TMStatement& st) {
            jest = true;
            zapisana = Trim(TRVTekstKolumny(st, 0));
          });
  const std::string nowy = TdtTools::ToString(data, 13);
  if (jest && !zapisana.empty() && zapisana <= nowy) {
    t.Zatwierdz();
    return;
  }
  if (jest)
    Wiersze(c, "update Konfig set ParWartosc = :W where ParGrupa = 'Baza' and ParNazwa = 'NajwczesniejszaZmianaDaty'",
            {Tekst(nowy)}, nullptr);
  else
    Wiersze(c, "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Baza', 'NajwczesniejszaZmianaDaty', :W)",
            {Tekst(nowy)}, nullptr);
  t.Zatwierdz();
}

void TTRVBazaDanych::ZablokujLog() { ++blokadaLogu_; }

void TTRVBazaDanych::OdblokujLog() {
  if (blokadaLogu_ > 0) --blokadaLogu_;
}

void TTRVBazaDanych::Zanotuj(const std::string& sql, const std::string& blad) {
  const bool zablokowany = blokadaLogu_ > 0;
  {
    std::lock_guard<std::mutex> lock(dumpMutex_);
    if (blad.empty() || !zablokowany) {
      dump_.push_back({Now(), sql.size() > DumpSqlSize ? sql.substr(0, DumpSqlSize) + "..." : sql,
                       zablokowany ? std::string() : blad});
      while (dump_.size() > DumpSize) dump_.pop_front();
    }
  }
  // The statement's literals may hold accounts, names or passwords.
  if (!blad.empty() && !zablokowany)
    DopiszDoLogu("Błąd SQL: " + TRVMaskujLiteraly(blad) + "\r\n" + TRVMaskujLiteraly(sql));
}

AnsiString TTRVBazaDanych::KontekstDump(bool maskujLiteraly) const {
  std::lock_guard<std::mutex> lock(dumpMutex_);
  std::string out;
  for (const Operacja& o : dump_) {
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03d", MilliSecondOf(o.czas));
    out += TdtTools::ToString(o.czas, 3) + ms + " " + (maskujLiteraly ? TRVMaskujLiteraly(o.sql) : o.sql) + "\r\n";
    if (!o.blad.empty()) out += "  BŁĄD: " + (maskujLiteraly ? TRVMaskujLiteraly(o.blad) : o.blad) + "\r\n";
  }
  return out;
}

AnsiString TTRVBazaDanych::GetPlikLogu() const {
  if (nazwaPolaczenia_.empty()) return {};
  if (TRVCzyAdresSerwera(nazwaPolaczenia_)) {
    // A server's log stays on this machine, beside the default database.
    return (KatalogDanych() / "serwer.log").string();
  }
  return ChangeFileExt(nazwaPolaczenia_, ".log");
}

void TTRVBazaDanych::DopiszDoLogu(const std::string& tekst) {
  const std::string plik = GetPlikLogu();
  if (plik.empty()) return;
  const std::string linia = DateTimeToIso(Now()) + " " + tekst + "\r\n";
  std::lock_guard<std::mutex> lock(dumpMutex_);
  // For the owner only, appended to, never through a link at its name.
  const int fd = ::open(plik.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  size_t zapisano = 0;
  while (zapisano < linia.size()) {
    const ssize_t n = ::write(fd, linia.data() + zapisano, linia.size() - zapisano);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    zapisano += static_cast<size_t>(n);
  }
  ::close(fd);
}

void TTRVBazaDanych::LogujKomunikat(const AnsiString& tekst) { DopiszDoLogu(tekst); }

AnsiString TTRVBazaDanych::WczytajSciezkeDoBinariow() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return IncludeTrailingPathDelimiter(exe.parent_path().string());
}

void TTRVBazaDanych::TestPrzedZapisemLocalMachine() {
  const std::filesystem::path plik = TRegistry::RootFile(HKEY_LOCAL_MACHINE);
  std::error_code ec;
  bool mozna;
  if (std::filesystem::exists(plik, ec)) {
    mozna = ::access(plik.c_str(), W_OK) == 0;
  } else {
    std::filesystem::path katalog = plik.parent_path();
    if (!katalog.empty() && !std::filesystem::exists(katalog, ec)) std::filesystem::create_directories(katalog, ec);
    mozna = ::access(katalog.empty() ? "." : katalog.c_str(), W_OK) == 0;
  }
  if (!mozna) throw ETRVBladBazy(ETRVBladBazy::BladZapisuUstawien, plik.string());
}

TTRVTransakcja::TTRVTransakcja(TTRVBazaDanych* baza) : baza_(baza) {
  if (!baza_->GetCzyWTransakcji()) {
    baza_->StartTransakcji();
    otwierajacy_ = true;
  }
}

void TTRVTransakcja::Zatwierdz() {
  if (!otwierajacy_) return;
  otwierajacy_ = false;
  baza_->KoniecTransakcji();
}

TTRVTransakcja::~TTRVTransakcja() {
  if (!otwierajacy_) return;
  try {
    baza_->WycofTransakcji();
  } catch (const std::exception& e) {
    baza_->LogujKomunikat(std::string("Wycofanie transakcji nie powiodło się: ") + e.what());
  }
}

TTRVPoTransakcji::~TTRVPoTransakcji() {
  if (baza_) baza_->UsunPoTransakcji(this);
}

void TTRVPoTransakcji::Ustaw(TTRVBazaDanych* baza, std::function<void()> poZatwierdzeniu,
                             std::function<void()> poWycofaniu) {
  if (baza_ && baza_ != baza) baza_->UsunPoTransakcji(this);
  baza_ = nullptr;
  if (!baza || !baza->GetCzyWTransakcji()) {
    poZatwierdzeniu_ = nullptr;
    poWycofaniu_ = nullptr;
    if (poZatwierdzeniu) poZatwierdzeniu();
    return;
  }
  poZatwierdzeniu_ = std::move(poZatwierdzeniu);
  poWycofaniu_ = std::move(poWycofaniu);
  baza_ = baza;
  baza->DopiszPoTransakcji(this);
}

// ---- Workstation names

AnsiString TTRVBazaDanych::GetNazwaStanowiska() const {
  char nazwa[256] = {};
  if (gethostname(nazwa, sizeof nazwa - 1) != 0) return {};
  return FiltrujNazweStanowiska(nazwa);
}

AnsiString TTRVBazaDanych::FiltrujNazweStanowiska(const AnsiString& nazwa) { return UpperCase(Trim(nazwa)); }

bool TTRVBazaDanych::CzyNazwaStanowiskaJest(const AnsiString& nazwa) const {
  return PorownajNazwyStanowisk(nazwa, GetNazwaStanowiska()) == 0;
}

int TTRVBazaDanych::PorownajNazwyStanowisk(const AnsiString& a, const AnsiString& b) {
  const AnsiString x = FiltrujNazweStanowiska(a), y = FiltrujNazweStanowiska(b);
  return x < y ? -1 : (x == y ? 0 : 1);
}

std::string TRVTekstKolumny(TMStatement& st, int i) {
  TMValue v;
  st.Column(i, v);
  if (v.kind == TMValue::Text) return v.s;
  if (v.kind == TMValue::Integer) return std::to_string(v.i);
  if (v.kind == TMValue::Float) return std::to_string(v.d);
  return {};
}

int64_t TRVLiczbaKolumny(TMStatement& st, int i) {
  TMValue v;
  st.Column(i, v);
  if (v.kind == TMValue::Integer) return v.i;
  if (v.kind == TMValue::Float) return static_cast<int64_t>(v.d);
  if (v.kind == TMValue::Text) return StrToIntDef(Trim(v.s), 0);
  return 0;
}
