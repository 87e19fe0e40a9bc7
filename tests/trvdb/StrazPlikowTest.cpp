// The database's files under an open connection: a commit goes only into the
// files the connection has open while they are still the database's; when
// another program has deleted or replaced them the commit is refused and
// rolled back. And with real processes: a program whose file dialog lists
// the database's folder keeps its locks, so another program that opens and
// closes the database takes no log away from it; a settlement is seen by the
// next reader or refused, never lost.
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/DbFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

extern char** environ;

namespace {

using trvtest::CreateTestDatabase;

int Wierszy(TTRVBazaDanych& baza, const std::string& grupa) {
  TKMQuery q;
  trvtest::Otworz(q, baza, "select count(*) from Konfig where ParGrupa = '" + grupa + "'");
  return static_cast<int>(q.GetField(0)->GetValue().i);
}

class StrazPlikow : public trvtest::TrvTest {
protected:
  void SetUp() override {
    TrvTest::SetUp();
    unsetenv("TRV_DB");
  }
};

// What another program may do to the files under the connection.
const struct {
  const char* nazwa;
  std::function<void(const std::string& plik)> zrob;
} kZmianyPlikow[] = {
    {"usunięty dziennik", [](const std::string& plik) { std::filesystem::remove(plik + "-wal"); }},
    {"nowy dziennik",
     [](const std::string& plik) {
       std::filesystem::remove(plik + "-wal");
       trvtest::WriteFile(plik + "-wal", "");
     }},
    {"podmieniony plik bazy",
     [](const std::string& plik) {
       std::filesystem::copy_file(plik, plik + ".kopia");
       std::filesystem::rename(plik + ".kopia", plik);
     }},
    {"usunięty plik bazy", [](const std::string& plik) { std::filesystem::remove(plik); }},
};

TEST_F(StrazPlikow, ACommitIntoFilesNoLongerTheDatabasesIsRefusedAndRolledBack) {
  for (const auto& zmiana : kZmianyPlikow) {
    SCOPED_TRACE(zmiana.nazwa);
    const std::filesystem::path katalog = tmp.Path() / std::to_string(&zmiana - kZmianyPlikow);
    std::filesystem::create_directories(katalog);
    const std::string plik = CreateTestDatabase(katalog);
    TTRVBazaDanych baza(4, "test");
    baza.Polacz(plik, 4, "", "", false);
    baza.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Przed', 'A', '1')");
    zmiana.zrob(plik);

    baza.StartTransakcji();
    baza.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Rozliczenie', 'A', '1')");
    try {
      baza.KoniecTransakcji();
      ADD_FAILURE() << "the commit went through";
    } catch (const ETRVBladBazy& e) {
      EXPECT_EQ(e.GetKod(), ETRVBladBazy::BazaPodmieniona);
      EXPECT_EQ(e.VelMessage(), "Baza danych została zmieniona pod działającym programem");
      EXPECT_NE(e.VelDescription().find("Program trzeba zamknąć i uruchomić ponownie."), std::string::npos);
      EXPECT_NE(e.VelDescription().find(plik), std::string::npos);
    }
    EXPECT_FALSE(baza.GetCzyWTransakcji());
    EXPECT_EQ(Wierszy(baza, "Rozliczenie"), 0) << "rolled back";
    // A statement outside a transaction commits on its own: refused alike.
    EXPECT_THROW(baza.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Rozliczenie', 'B', '1')"),
                 ETRVBladBazy);
    EXPECT_EQ(Wierszy(baza, "Rozliczenie"), 0);
  }
}

TEST_F(StrazPlikow, CommitsGoOnWhileTheFilesStayTheDatabases) {
  const std::string plik = CreateTestDatabase(tmp.Path());
  TTRVBazaDanych baza(4, "test");
  baza.Polacz(plik, 4, "", "", false);
  // Another connection opened and closed meanwhile takes nothing away.
  {
    TTRVBazaDanych inna(4, "test");
    inna.Polacz(plik, 4, "", "", false);
    inna.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Rozliczenie', 'Inna', '1')");
  }
  for (int i = 0; i < 3; ++i) {
    TTRVTransakcja t(&baza);
    baza.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Rozliczenie', 'D" + std::to_string(i) +
                 "', '1')");
    t.Zatwierdz();
  }
  EXPECT_EQ(Wierszy(baza, "Rozliczenie"), 4);
  // The files the rest of the program must leave alone, while it is open.
  EXPECT_TRUE(IsDatabaseFile(plik));
  EXPECT_TRUE(IsDatabaseFile(plik + "-wal"));
  EXPECT_FALSE(IsDatabaseFile(plik + ".log"));
  baza.Odlacz();
  EXPECT_FALSE(IsDatabaseFile(plik));
}

// ---------------------------------------------------------------- other processes

// The helper program with a pipe to its input and one from its output.
class Pomocnik {
public:
  Pomocnik(const std::string& plik, const std::string& tryb, const std::string& dziennik) {
    int wejscie[2], wyjscie[2];
    if (::pipe2(wejscie, O_CLOEXEC) != 0 || ::pipe2(wyjscie, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, wejscie[0], 0);
    posix_spawn_file_actions_adddup2(&akcje, wyjscie[1], 1);
    posix_spawn_file_actions_addopen(&akcje, 2, dziennik.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = TRV_BAZA_Z_OKNEM;
    std::string p = plik, t = tryb;
    char* argv[] = {program.data(), p.data(), t.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &akcje, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&akcje);
    ::close(wejscie[0]);
    ::close(wyjscie[1]);
    do_ = wejscie[1];
    z_ = wyjscie[0];
  }
  ~Pomocnik() {
    Zabij();
    if (do_ >= 0) ::close(do_);
    if (z_ >= 0) ::close(z_);
  }
  pid_t Pid() const { return pid_; }
  // The next line it printed (empty after 60 s or at its end).
  std::string Linia() {
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      const size_t nl = bufor_.find('\n');
      if (nl != std::string::npos) {
        std::string l = bufor_.substr(0, nl);
        bufor_.erase(0, nl + 1);
        return l;
      }
      const auto zostalo =
          std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now()).count();
      if (zostalo <= 0) return {};
      pollfd p{z_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(zostalo)) <= 0) return {};
      char b[512];
      const ssize_t n = ::read(z_, b, sizeof b);
      if (n <= 0) return {};
      bufor_.append(b, static_cast<size_t>(n));
    }
  }
  void Napisz(const std::string& linia) {
    const std::string l = linia + "\n";
    EXPECT_EQ(::write(do_, l.data(), l.size()), static_cast<ssize_t>(l.size()));
  }
  void Zabij() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int stan = 0;
    ::waitpid(pid_, &stan, 0);
    pid_ = -1;
  }

private:
  pid_t pid_ = -1;
  int do_ = -1, z_ = -1;
  std::string bufor_;
};

// The process that holds a lock conflicting with a write lock on the bytes,
// as another process's lock attempt finds it (0: none).
pid_t KtoTrzymaZamek(const std::string& plik, off_t od, off_t ile) {
  const int fd = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct flock l = {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  l.l_start = od;
  l.l_len = ile;
  const int rc = ::fcntl(fd, F_GETLK, &l);
  ::close(fd);
  if (rc != 0) return -1;
  return l.l_type == F_UNLCK ? 0 : l.l_pid;
}

TEST_F(StrazPlikow, ASettlementAfterAnotherProgramOpenedAndClosedTheDatabaseIsSeenOrRefusedNeverLost) {
  const struct {
    const char* tryb;
    bool zapisane;  // seen by the reader; else refused
  } przypadki[] = {
      {"okno", true},
      {"deskryptor", false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.tryb);
    const std::filesystem::path katalog = tmp.Path() / c.tryb;
    std::filesystem::create_directories(katalog);
    const std::string plik = CreateTestDatabase(katalog);
    Pomocnik program(plik, c.tryb, (tmp.Path() / (std::string(c.tryb) + ".log")).string());
    ASSERT_GT(program.Pid(), 0);
    ASSERT_EQ(program.Linia(), "GOTOWE");
    if (c.zapisane) {
      // Its shared lock on the database (SQLite's shared bytes) and on the
      // log index are still there after the dialog listed them.
      EXPECT_EQ(KtoTrzymaZamek(plik, 0x40000002, 510), program.Pid());
      EXPECT_EQ(KtoTrzymaZamek(plik + "-shm", 128, 1), program.Pid());
    }
    // Another program opens the database and closes it.
    {
      TTRVBazaDanych inna(4, "test");
      inna.Polacz(plik, 4, "", "", false);
      EXPECT_EQ(Wierszy(inna, "Rozliczenie"), 0);
    }
    program.Napisz("ROZLICZ");
    const std::string odpowiedz = program.Linia();
    program.Zabij();
    TTRVBazaDanych czytelnik(4, "test");
    czytelnik.Polacz(plik, 4, "", "", false);
    const int widac = Wierszy(czytelnik, "Rozliczenie");
    if (odpowiedz == "ZAPISANO") {
      EXPECT_EQ(widac, 1) << "settled, then lost";
    } else {
      EXPECT_EQ(odpowiedz.rfind("ODMOWA DB15 Baza danych została zmieniona pod działającym programem", 0), 0u)
          << odpowiedz;
      EXPECT_EQ(widac, 0);
    }
    EXPECT_EQ(odpowiedz == "ZAPISANO", c.zapisane) << odpowiedz;
  }
}

}  // namespace
