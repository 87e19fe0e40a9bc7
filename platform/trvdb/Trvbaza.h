#pragma once
// TTRVBazaDanych: the database object of a program. It holds one connection
// (an SQLite file here), binds queries to it, runs statements, keeps the
// opener-only transactions, loads and saves configuration sets by name from
// table Konfig, writes the change log, knows the logged-in user with his
// rights and warehouses, and keeps a dump of its last operations.
#include "qx7data/Mcfgset.h"
#include "qx7data/Mconnect.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvprawa.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class TKMQuery;
class TMUpdate;
class TTRVPolaczenie;
class TTRVPoTransakcji;

using TTRVUprawnienie = int;
using TTRVTabela = int;

class TTRVKanalCzytnika;

// A card or barcode reader as the database object sees it: called for a
// window (its handle), it answers at once with at most one code that the
// reader delivered for that window (true), or false; a reader fault raises.
using TTRVZrodloKodow = std::function<bool(const void* okno, AnsiString& kod)>;

// A plain configuration set.
class TTRVParametryKonfiguracji : public TTRVZbiorParametrow {
public:
  struct Parametr {
    std::string Nazwa, Wartosc;
    int Tag = 0;
  };
  std::vector<Parametr> Parametry;

  void WyczyscParametry() { Parametry.clear(); }
  void DodajParametr(const std::string& nazwa, const std::string& wartosc, int tag) override;
  int IloscParametrow() const override { return static_cast<int>(Parametry.size()); }
  void PodajParametr(int i, std::string& nazwa, std::string& wartosc, int& tag) const override;
  // Null for a name the set lacks (ignoring case).
  const Parametr* Znajdz(const std::string& nazwa) const;
};

// The value a literal of the dialect stands for, as the connection binds it
// when it takes the literal out of a statement's text: an integer or a
// decimal (with its sign), a quoted text, a date in braces or null. Raises
// ETRVBladBazy (BladSkladniSQL) for anything else.
TMValue TRVWartoscLiteralu(const AnsiString& literal);

// Column i of the statement's row as a text (a number in its digits, null
// empty) and as an integer (a decimal cut, a text's digits, else 0).
std::string TRVTekstKolumny(TMStatement& st, int i);
int64_t TRVLiczbaKolumny(TMStatement& st, int i);

class TTRVBazaDanych : public TObject {
public:
  // rodzajProgramu: the program kind (every program of this system passes 4).
  explicit TTRVBazaDanych(int rodzajProgramu = 4, const AnsiString& wersja = "");
  ~TTRVBazaDanych() override;

  // The default database: $TRV_DB, else the machine value "Baza" under
  // SOFTWARE\QUILLON\TRVWin\Instalacja, else trv.db in the user's data folder.
  static AnsiString WczytajDomyslnePolaczenie();
  // The login of the operating-system user running the program (its
  // account's name; its number when it has none).
  static AnsiString LoginSystemu();
  // Tests: the login the sign-in stands for from now on, instead of the
  // operating system's and the server's (empty: theirs again).
  static void UstawZalogowanego(const AnsiString& login);
  // The login the sign-in stands for on this connection (Polacz with an
  // empty uzytkownik looks it up).
  std::string ZalogowanyUzytkownik() const;
  // Connects to the database file, or to the PostgreSQL server that a
  // "postgresql://" setting names (empty: the default) as the user named by
  // uzytkownik; empty (as the programs pass it) stands for the installation's
  // own sign-in: the operating-system user running the program, or on a
  // server the role the server authenticated (peer or password, libpq's
  // usual sources). The login is looked up in Uzytkownik: the user must
  // exist, be active and hold right 60, else BrakUzytkownika. tryb and haslo
  // are not used by the file connection. Never creates a database. On
  // failure: with pokazBlad the error is shown and the answer is false, else
  // it is raised.
  bool Polacz(const AnsiString& polaczenie, int tryb, const AnsiString& uzytkownik, const AnsiString& haslo,
              bool pokazBlad);
  void Odlacz();
  bool GetPolaczenieAktywne() const { return polaczenie_ != nullptr; }
  AnsiString GetNazwaPolaczenia() const { return nazwaPolaczenia_; }
  // Raises ETRVBladBazy (BrakPolaczenia) when not connected.
  TMConnection* GetPolaczenie() const;
  // 1: "top n", dateadd and standard outer joins.
  int RodzajSerwera() const { return 1; }
  // The mode the database was connected in (Polacz's tryb); 0 when not connected.
  int GetTrybBazy() const { return trybBazy_; }
  // The kind of the connected database: the mode it was connected in (6
  // keeps the in-memory indexes of the goods modules).
  int RodzajBazy() const { return trybBazy_; }
  // The database holds the tables of the new head office (the shop's
  // warehouse and role in table Sklep). When they are missing: false, or with
  // zglaszaj the engine's error.
  bool SprawdzCzySaTabeleNowejCentrali(bool zglaszaj);
  int RodzajProgramu() const { return rodzajProgramu_; }
  // Set: the device list does not turn tills with a scale driver's code
  // into scales (off by default).
  bool GetBlokadaMigracjiWag() const { return blokadaMigracjiWag_; }
  void SetBlokadaMigracjiWag(bool v) { blokadaMigracjiWag_ = v; }
  const AnsiString& GetWersja() const { return wersja_; }

  void PowiazQuery(TKMQuery* query);
  void PowiazQuery(TMUpdate* update);
  // Runs exactly one statement; a text of several raises (BladSQL) and runs
  // none of them. A failure raises and changes nothing.
  void ExecSQL(const AnsiString& sql);
  // Runs every statement of a script the code owns (no text from outside
  // in it), all or none.
  void ExecSQLSkrypt(const AnsiString& sql);
  // A statement of the code's own with named parameters (":Nazwa"), each
  // given its value here; kept prepared by its text, so a statement run for
  // row after row is translated and prepared once. Runs exactly one
  // statement; a parameter without a value raises (BladSQL).
  struct TParametr {
    std::string_view Nazwa;
    TMValue Wartosc;
  };
  void ExecSQL(const AnsiString& sql, std::initializer_list<TParametr> parametry);
  void ExecSQL(const AnsiString& sql, const std::vector<TParametr>& parametry);
  // The same for a query: kazdy is called for each row.
  void Zapytaj(const AnsiString& sql, std::initializer_list<TParametr> parametry,
               const std::function<void(TMStatement&)>& kazdy);
  // The rows written (inserted, updated or deleted) on the connection since
  // it was opened, by every thread.
  long long ZapisaneWiersze() const;

  // Opener-only transactions, owned by the thread that opened them: another
  // thread's statements wait until the transaction ends.
  bool GetCzyWTransakcji() const;
  // The number of this thread's open transaction (each one opened gets the
  // next), 0 outside one.
  long long GetNrTransakcji() const;
  void StartTransakcji();
  void KoniecTransakcji();
  void WycofTransakcji();

  // The id of the row that this thread inserted last.
  int PobierzAutoId();
  // A lot id (PrtMag.PMId) not yet used by the goods item: one above its
  // highest. Taken inside this thread's open transaction, so the insert that
  // follows in it keeps the id; without one it raises BladTransakcji.
  // pierwsza: set when the goods item had no lot yet.
  int GenerujPMIdWTransakcji(bool& pierwsza, int towId);
  TDateTime PobierzCzasSerwera();
  // Whether the database has the table (asked of the catalogue, so no
  // failing statement ends the caller's transaction on the server).
  bool CzyJestTabela(const std::string& nazwa);
  bool CzyJestKolumna(const std::string& tabela, const std::string& kolumna);

  // Sets the parameters stored under the name into the set (each found by
  // name or added); the set's other parameters keep what they had.
  void WczytajKonfiguracje(TTRVZbiorParametrow* zbior, const AnsiString& nazwa);
  // Replaces everything stored under the name by the set's parameters (each
  // keeps the head office's marker it had).
  void ZapiszKonfiguracje(const TTRVZbiorParametrow* zbior, const AnsiString& nazwa);

  void RejestrujZmiane(int kod, const AnsiString& tekst, TTRVTabela tabela, int id, int id2, const AnsiString& tekst2);
  // The same change-log row as RejestrujZmiane, for callers that log many
  // changes in a row (group changes).
  void RejestrujZmianeSzybko(int kod, const AnsiString& tekst, TTRVTabela tabela, int id, int id2,
                             const AnsiString& tekst2 = "");

  // This workstation's name: the machine's host name, filtered.
  AnsiString GetNazwaStanowiska() const;
  // The canonical form of a workstation name: trimmed, upper case.
  static AnsiString FiltrujNazweStanowiska(const AnsiString& nazwa);
  // The name (filtered) is this workstation's.
  bool CzyNazwaStanowiskaJest(const AnsiString& nazwa) const;
  // -1, 0 or 1 as the filtered names order.
  static int PorownajNazwyStanowisk(const AnsiString& a, const AnsiString& b);

  // The logged-in user.
  int GetUzId() const { return uzId_; }
  const AnsiString& GetIdentyfikatorUzytkownika() const { return login_; }
  const TVelSetOfIntegers* GetUprawnienia() const { return &uprawnienia_; }
  int GetIleMagazynowUzytkownika() const { return static_cast<int>(magazyny_.size()); }
  // The i-th warehouse assigned to the user, in the order of assignment.
  int GetMagazynyUzytkownika(int i) const;
  void OdswiezDaneUzytkownika();

  // Users' rights and links (Trvprawa.cpp). The rights of a user: sklepId -1
  // and the user's id for the head office's user (Uprawnienie), else the
  // shop and the shop's user number for a shop's copy (SklepUprawnienie).
  void WczytajUprawnieniaUzytkownika(TTRVUprawnienia& prawa, int sklepId, int uzId);
  // The warehouses assigned to a head-office user (PowiazanieUz 2000), in
  // the order of assignment; a shop's copy has none here.
  void WczytajPrzydzialUzytkownikaDoMagazynow(TVelSetOfIntegers& magazyny, int sklepId, int uzId);

  // Passwords (Trvhaslo.cpp): only a hash is stored, written as a bound value.
  void ZapiszHasloUzytkownika(int uzId, const AnsiString& haslo);
  // The user has a stored password (not NULL, not blank).
  bool CzyUzytkownikMaHaslo(int uzId);
  bool SprawdzHasloUzytkownika(int uzId, const AnsiString& haslo);
  // Returns when the service operation may go on: a logged-in user without
  // a password is not asked; otherwise the installed question asks for his
  // own password and it must match (a cancel raises EAbort, a wrong one
  // ETRVBladBazy ZleHaslo, no question installed BrakPytaniaOHaslo).
  void WeryfikacjaHaslaPrzedOperacjaSerwisowa(int operacja);

  bool CzyUpgradeWykryty(int nr);
  void OdczytajKatalogZdjec(AnsiString& katalog);
  // Keeps the earliest document date touched by changes of a date (Konfig
  // "Baza" / "NajwczesniejszaZmianaDaty", date form 13).
  void EwentualnieZapiszWczesniejszaDateDokWTransakcji(TDateTime stara, TDateTime nowa);

  // Between these a failing statement is not logged.
  void ZablokujLog();
  void OdblokujLog();
  // The last operations, oldest first; with maskujLiteraly every quoted
  // literal of a statement and of its error reads '***'.
  AnsiString KontekstDump(bool maskujLiteraly = false) const;
  void LogujKomunikat(const AnsiString& tekst);
  // The log file beside the database.
  AnsiString GetPlikLogu() const;
  // The folder of the running program, with a trailing "/".
  static AnsiString WczytajSciezkeDoBinariow();
  // Raises ETRVBladBazy (BladZapisuUstawien) when the machine settings
  // cannot be written.
  void TestPrzedZapisemLocalMachine();

  // Codes of a reader for a window (Trvczyt.cpp): at most one per call, the
  // code into kod (emptied first); true when one came. Answers at once: first
  // the user's scanner channel (codes older than czekanie are dropped), then
  // the source set by UstawZrodloKodow; without either, false. A fault of the
  // source passes on.
  bool PodajKodDlaOknaWTimerze(const void* okno, AnsiString& kod, TDateTime czekanie, bool wTimerze);
  // The reader behind PodajKodDlaOknaWTimerze; answers the one before.
  TTRVZrodloKodow UstawZrodloKodow(TTRVZrodloKodow zrodlo);
  // The user's scanner channel (Trvczyt.h), opened by the first poll once
  // the active-window hook is installed; null before.
  TTRVKanalCzytnika* GetKanalCzytnika() const { return kanalCzytnika_.get(); }

private:
  struct Operacja {
    TDateTime czas;
    std::string sql, blad;
  };
  void Zanotuj(const std::string& sql, const std::string& blad);
  void DopiszDoLogu(const std::string& tekst);
  void ZakonczTransakcje(bool zatwierdz);
  void WczytajUzytkownika(const std::string& login);
  friend class TTRVPoTransakcji;
  void DopiszPoTransakcji(TTRVPoTransakcji* zaczep);
  void UsunPoTransakcji(TTRVPoTransakcji* zaczep);
  void UruchomPoTransakcji(bool zatwierdzona);

  int rodzajProgramu_;
  bool blokadaMigracjiWag_ = false;
  AnsiString wersja_;
  AnsiString nazwaPolaczenia_;
  int trybBazy_ = 0;
  std::unique_ptr<TTRVPolaczenie> polaczenie_;
  std::atomic<bool> wTransakcji_{false};
  std::atomic<long long> nrTransakcji_{0};
  std::atomic<std::thread::id> wlasciciel_{};
  std::atomic<int> blokadaLogu_{0};
  mutable std::mutex dumpMutex_;
  std::deque<Operacja> dump_;
  int uzId_ = -1;
  AnsiString login_;
  TVelSetOfIntegers uprawnienia_{100};
  std::vector<int> magazyny_;
  TTRVZrodloKodow zrodloKodow_;
  std::shared_ptr<TTRVKanalCzytnika> kanalCzytnika_;
  std::mutex poTransakcjiMutex_;
  std::vector<TTRVPoTransakcji*> poTransakcji_;
};

// When rows were read: the thread's transaction and the connection's rows
// written then. Rows read inside a transaction are the stored rows still
// while that transaction stands and the connection has written no row since
// (another program's change waits for the transaction's end, or its commit is
// seen by the next one); outside a transaction nothing is kept.
struct TTRVStanOdczytu {
  long long Transakcja = 0;
  long long Wiersze = -1;
  static TTRVStanOdczytu Teraz(const TTRVBazaDanych* baza) {
    return {baza->GetNrTransakcji(), baza->ZapisaneWiersze()};
  }
  bool Aktualny(const TTRVBazaDanych* baza) const {
    return Transakcja != 0 && Transakcja == baza->GetNrTransakcji() && Wiersze == baza->ZapisaneWiersze();
  }
  bool operator==(const TTRVStanOdczytu&) const = default;
};

// One gate for writes: opens a transaction only when this thread has none;
// the opener commits with Zatwierdz and rolls back whatever was not committed
// when the guard goes away (an exception passing). A guard inside a caller's
// transaction does neither.
class TTRVTransakcja {
public:
  explicit TTRVTransakcja(TTRVBazaDanych* baza);
  ~TTRVTransakcja();
  TTRVTransakcja(const TTRVTransakcja&) = delete;
  TTRVTransakcja& operator=(const TTRVTransakcja&) = delete;
  void Zatwierdz();
  bool GetOtwierajacy() const { return otwierajacy_; }

private:
  TTRVBazaDanych* baza_;
  bool otwierajacy_ = false;
};

// What an object that keeps a saved state (an element, a set saved with it)
// does once the transaction its save wrote in has ended: Ustaw runs
// poZatwierdzeniu at once when this thread has no transaction open (the save
// committed its own), else when the outermost transaction commits, and
// poWycofaniu when it rolls back instead. A second Ustaw before the end
// replaces the first; the object holds the hook as a member, so its end
// forgets what is pending.
class TTRVPoTransakcji {
public:
  TTRVPoTransakcji() = default;
  ~TTRVPoTransakcji();
  TTRVPoTransakcji(const TTRVPoTransakcji&) = delete;
  TTRVPoTransakcji& operator=(const TTRVPoTransakcji&) = delete;
  void Ustaw(TTRVBazaDanych* baza, std::function<void()> poZatwierdzeniu, std::function<void()> poWycofaniu = {});
  // A transaction is still to end before the hook runs.
  bool GetOczekuje() const { return baza_ != nullptr; }

private:
  friend class TTRVBazaDanych;
  TTRVBazaDanych* baza_ = nullptr;
  std::function<void()> poZatwierdzeniu_;
  std::function<void()> poWycofaniu_;
};
