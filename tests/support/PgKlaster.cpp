/*
 * Runs throwaway PostgreSQL servers and hands out databases on them. Server programs run as child
 * processes, while SQL goes through libpq on a fresh connection per command. PgKlaster first tries
 * the shared cluster and otherwise starts its own under /tmp, and that choice decides what its
 * destructor cleans up. Databases with the schema are copies of trv_wzor, so the schema is built
 * once per cluster and must exist before the first copy.
 */
#include "tests/support/PgKlaster.h"

#include "tests/support/TestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace trvtest {

namespace {

// Runs a program (as user when set) without a shell; answers its exit code.
int Uruchom(const std::vector<std::string>& argv, const std::string& user, const std::string& log) {
  // args points into the strings of full, so full must not change once the pointers are taken.
  // execv does not search PATH, so the program needs its whole path. The answer is 127 when exec
  // fails, and -1 when fork fails or a signal ended the child.
  std::vector<std::string> full;
  if (!user.empty()) full = {"/usr/sbin/runuser", "-u", user, "--"};
  full.insert(full.end(), argv.begin(), argv.end());
  std::vector<char*> args;
  for (std::string& a : full) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (!log.empty()) {
      FILE* f = std::freopen(log.c_str(), "a", stdout);
      if (f) dup2(fileno(stdout), fileno(stderr));
    }
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ZnajdzBin() {
  std::error_code ec;
  std::vector<std::filesystem::path> kandydaci;
  for (const auto& e : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
    kandydaci.push_back(e.path() / "bin");
  // Sorted descending, so with 15 and 16 both installed 16 is tried first. A missing parent folder
  // only sets ec and leaves the list empty.
  std::sort(kandydaci.rbegin(), kandydaci.rend());
  for (const auto& k : kandydaci)
    if (std::filesystem::exists(k / "initdb") && std::filesystem::exists(k / "pg_ctl")) return k.string();
  return {};
}

void Polecenie(const std::string& adres, const std::string& sql) {
  PGconn* c = PQconnectdb(adres.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    std::string m = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error(m);
  }
  PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
  PGresult* r = PQexec(c, sql.c_str());
  // Only statements that return no rows pass; a select would give PGRES_TUPLES_OK and throw.
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
  std::string m = PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
  if (!ok) throw std::runtime_error(m);
}

// The user who runs the server: the server refuses root.
std::string UzytkownikSerwera() { return geteuid() == 0 ? "nobody" : ""; }

}  // namespace

bool UruchomKlasterPg(const std::string& katalog, std::string& powod) {
  const std::string bin = ZnajdzBin();
  if (bin.empty()) {
    powod = "brak programów serwera (initdb, pg_ctl) w /usr/lib/postgresql/*/bin";
    return false;
  }
  const std::string uzytkownik = UzytkownikSerwera();
  if (!uzytkownik.empty() && (!getpwnam(uzytkownik.c_str()) || !std::filesystem::exists("/usr/sbin/runuser"))) {
    powod = "brak użytkownika nobody lub programu runuser do uruchomienia serwera";
    return false;
  }
  // initdb refuses a data folder that is not empty, so an old cluster goes first.
  ZatrzymajKlasterPg(katalog);
  std::error_code ec;
  std::filesystem::create_directories(katalog, ec);
  if (ec) {
    powod = "nie można utworzyć katalogu " + katalog;
    return false;
  }
  // initdb runs as the other user and has to create dane inside this folder.
  if (!uzytkownik.empty()) {
    const passwd* pw = getpwnam(uzytkownik.c_str());
    if (chown(katalog.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
      powod = "nie można oddać katalogu " + katalog + " użytkownikowi " + uzytkownik;
      return false;
    }
  }
  const std::string dane = katalog + "/dane", log = katalog + "/serwer.log";
  if (Uruchom({bin + "/initdb", "-D", dane, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--locale=C.UTF-8",
               "--no-sync"},
              uzytkownik, "/dev/null") != 0) {
    powod = "initdb nie powiodło się";
    return false;
  }
  // An empty listen_addresses turns TCP off, and -k puts the socket in the folder, where
  // AdresKlastraPg looks for it. The durability settings trade crash recovery for speed.
  const std::string opcje = "-k " + katalog + " -c listen_addresses= -c fsync=off -c synchronous_commit=off "
                            "-c full_page_writes=off -c max_connections=200";
  if (Uruchom({bin + "/pg_ctl", "-D", dane, "-o", opcje, "-l", log, "-w", "-t", "60", "start"}, uzytkownik,
              "/dev/null") != 0) {
    powod = "serwer nie wystartował (" + log + ")";
    return false;
  }
  return true;
}

void ZatrzymajKlasterPg(const std::string& katalog) {
  std::error_code ec;
  if (!std::filesystem::exists(katalog, ec)) return;
  const std::string bin = ZnajdzBin();
  // An immediate stop skips the shutdown checkpoint, which costs nothing because the data is
  // deleted next.
  if (!bin.empty() && std::filesystem::exists(katalog + "/dane/postmaster.pid", ec))
    Uruchom({bin + "/pg_ctl", "-D", katalog + "/dane", "-m", "immediate", "-w", "stop"}, UzytkownikSerwera(),
            "/dev/null");
  std::filesystem::remove_all(katalog, ec);
}

std::string AdresKlastraPg(const std::string& katalog, const std::string& baza) {
  return "postgresql:///" + baza + "?host=" + katalog + "&user=postgres";
}

void UtworzWzorPg(const std::string& katalog, const std::string& katalogSchematu) {
  // Two calls, because create database cannot run inside the transaction that one multi-statement
  // string forms.
  Polecenie(AdresKlastraPg(katalog, "postgres"), "drop database if exists trv_wzor");
  Polecenie(AdresKlastraPg(katalog, "postgres"), "create database trv_wzor template template0 encoding 'UTF8'");
  TRVUtworzBaze(AdresKlastraPg(katalog, "trv_wzor"), katalogSchematu);
}

PgKlaster& PgKlaster::Wspolny() {
  static PgKlaster klaster;
  return klaster;
}

PgKlaster::PgKlaster() {
  // The run's cluster, when it answers.
  const std::string wspolny = TRV_PG_KLASTER_DIR;
  // A killed server can leave its pid file behind, so only a working connection counts.
  if (std::filesystem::exists(wspolny + "/dane/postmaster.pid")) {
    // The copies' source must have no session: ask the maintenance database.
    PGconn* c = PQconnectdb(AdresKlastraPg(wspolny, "postgres").c_str());
    bool jest = false;
    if (PQstatus(c) == CONNECTION_OK) {
      PGresult* r = PQexec(c, "select 1 from pg_database where datname = 'trv_wzor'");
      jest = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
      PQclear(r);
    }
    PQfinish(c);
    if (jest) {
      katalog_ = wspolny;
      // Setting wzor_ keeps this process from dropping and rebuilding the template other programs
      // copy.
      dziala_ = wzor_ = true;
      return;
    }
  }
  char wzor[] = "/tmp/trvpg-XXXXXX";
  if (!mkdtemp(wzor)) {
    powod_ = "nie można utworzyć katalogu tymczasowego";
    return;
  }
  katalog_ = wzor;
  // Set before the start, so the destructor removes the folder even when the start fails.
  wlasny_ = true;
  dziala_ = UruchomKlasterPg(katalog_, powod_);
}

PgKlaster::~PgKlaster() {
  if (wlasny_) {
    ZatrzymajKlasterPg(katalog_);
    return;
  }
  // The run's cluster keeps only the databases of running programs.
  for (const std::string& b : bazy_) {
    // An exception leaving a destructor would end the program.
    try {
      Polecenie(AdresKlastraPg(katalog_, "postgres"), "drop database if exists " + b + " with (force)");
    } catch (const std::exception&) {
    }
  }
}

std::string PgKlaster::NowaBaza(const std::string& nazwa) {
  // Process 4321 turns abc into abc_4321, so parallel programs do not collide, but repeating a
  // name within one process replaces its earlier database. SQL folds the unquoted name to lower
  // case while the address keeps it as given, so nazwa must be lower case.
  const std::string baza = nazwa + "_" + std::to_string(getpid());
  Polecenie(AdresKlastraPg(katalog_, "postgres"), "drop database if exists " + baza + " with (force)");
  Polecenie(AdresKlastraPg(katalog_, "postgres"), "create database " + baza + " template template0 encoding 'UTF8'");
  bazy_.push_back(baza);
  return AdresKlastraPg(katalog_, baza);
}

std::string PgKlaster::NowaBazaZeSchematem(const std::string& nazwa) {
  TTRVBazaDanych::UstawZalogowanego("admin");
  if (!wzor_) {
    UtworzWzorPg(katalog_, (SourceDir() / "schema").string());
    // Reached only if the build did not throw, so a failed build is tried again on the next call.
    wzor_ = true;
  }
  const std::string baza = nazwa + "_" + std::to_string(getpid());
  Polecenie(AdresKlastraPg(katalog_, "postgres"), "drop database if exists " + baza + " with (force)");
  // The server refuses this copy while any session is connected to trv_wzor.
  Polecenie(AdresKlastraPg(katalog_, "postgres"), "create database " + baza + " template trv_wzor");
  bazy_.push_back(baza);
  return AdresKlastraPg(katalog_, baza);
}

}  // namespace trvtest
