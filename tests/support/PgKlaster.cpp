#include "tests/support/PgKlaster.h"

#include "tests/support/TestSupport.h"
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
  std::sort(kandydaci.rbegin(), kandydaci.rend());
  for (const auto& k : kandydaci)
    if (std::filesystem::exists(k / "initdb") && std::filesystem::exists(k / "pg_ctl")) return k.string();
  return {};
}

void Polecenie(const std::string& adres, const std::string& sql) {
  PGconn* c = PQconnectdb(adres.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    std::string m = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error(m);
  }
  PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
  PGresult* r = PQexec(c, sql.c_str());
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
  std::string m = PQerrorMessage(c);
  PQclear(r);
  PQfinish(c);
  if (!ok) throw std::runtime_error(m);
}

}  // namespace

PgKlaster& PgKlaster::Wspolny() {
  static PgKlaster klaster;
  return klaster;
}

PgKlaster::PgKlaster() {
  bin_ = ZnajdzBin();
  if (bin_.empty()) {
    powod_ = "brak programów serwera (initdb, pg_ctl) w /usr/lib/postgresql/*/bin";
    return;
  }
  // The server refuses to run as root: an unprivileged user owns the folder.
  if (geteuid() == 0) {
    uzytkownik_ = "nobody";
    if (!getpwnam(uzytkownik_.c_str()) || !std::filesystem::exists("/usr/sbin/runuser")) {
      powod_ = "brak użytkownika nobody lub programu runuser do uruchomienia serwera";
      return;
    }
  }
  char wzor[] = "/tmp/trvpg-XXXXXX";
  if (!mkdtemp(wzor)) {
    powod_ = "nie można utworzyć katalogu tymczasowego";
    return;
  }
  katalog_ = wzor;
  if (!uzytkownik_.empty()) {
    const passwd* pw = getpwnam(uzytkownik_.c_str());
    if (chown(katalog_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
      powod_ = "nie można oddać katalogu " + katalog_ + " użytkownikowi " + uzytkownik_;
      return;
    }
  }
  const std::string dane = katalog_ + "/dane", log = katalog_ + "/serwer.log";
  if (Uruchom({bin_ + "/initdb", "-D", dane, "-U", "postgres", "--auth=trust", "-E", "UTF8", "--locale=C.UTF-8",
               "--no-sync"},
              uzytkownik_, "/dev/null") != 0) {
    powod_ = "initdb nie powiodło się";
    return;
  }
  const std::string opcje = "-k " + katalog_ + " -c listen_addresses= -c fsync=off -c synchronous_commit=off "
                            "-c full_page_writes=off -c max_connections=40";
  if (Uruchom({bin_ + "/pg_ctl", "-D", dane, "-o", opcje, "-l", log, "-w", "-t", "60", "start"}, uzytkownik_,
              "/dev/null") != 0) {
    powod_ = "serwer nie wystartował (" + log + ")";
    return;
  }
  dziala_ = true;
}

PgKlaster::~PgKlaster() {
  if (katalog_.empty()) return;
  if (dziala_)
    Uruchom({bin_ + "/pg_ctl", "-D", katalog_ + "/dane", "-m", "immediate", "-w", "stop"}, uzytkownik_, "/dev/null");
  std::error_code ec;
  std::filesystem::remove_all(katalog_, ec);
}

std::string PgKlaster::Adres(const std::string& baza) const {
  return "postgresql:///" + baza + "?host=" + katalog_ + "&user=postgres";
}

std::string PgKlaster::NowaBaza(const std::string& nazwa) {
  Polecenie(Adres("postgres"), "drop database if exists " + nazwa);
  Polecenie(Adres("postgres"), "create database " + nazwa + " template template0 encoding 'UTF8'");
  return Adres(nazwa);
}

std::string PgKlaster::NowaBazaZeSchematem(const std::string& nazwa) {
  // The schema is built once; every database is a copy of that one.
  if (!wzor_) {
    TRVUtworzBaze(NowaBaza("trv_wzor"), (SourceDir() / "schema").string());
    wzor_ = true;
  }
  Polecenie(Adres("postgres"), "drop database if exists " + nazwa);
  Polecenie(Adres("postgres"), "create database " + nazwa + " template trv_wzor");
  return Adres(nazwa);
}

}  // namespace trvtest
