// A reader's codes reach the window they were read for, one per poll.
#include "tests/support/CzytnikTestu.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvczyt.h"
#include "vcl/core/DateUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

class CzytnikKodow : public trvtest::DbTest {};

TEST_F(CzytnikKodow, WithoutAReaderNoCodeComes) {
  int okno = 0;
  // The text put in beforehand shows that a poll that finds nothing empties kod instead of leaving
  // the last code in it.
  AnsiString kod = "stary";
  // The span is a fraction of a day: 5.0 / 86400 is five seconds, the same length as EncodeTime(0,
  // 0, 5, 0) further down.
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "");
}

TEST_F(CzytnikKodow, OneCodeAPollForItsOwnWindow) {
  int okno1 = 0, okno2 = 0;
  // Codes the reader holds, each with the window it was read for.
  std::deque<std::pair<const void*, AnsiString>> kolejka = {
      {&okno1, "5901234123457"}, {&okno2, "0042"}, {&okno1, " 77 "}};
  // Stands in for a reader: it gives the first queued code whose window matches and takes it out
  // of the queue. Erasing invalidates the iterator, so the loop must be left at once.
  baza->UstawZrodloKodow([&](const void* okno, AnsiString& kod) {
    for (auto it = kolejka.begin(); it != kolejka.end(); ++it) {
      if (it->first != okno) continue;
      kod = it->second;
      kolejka.erase(it);
      return true;
    }
    return false;
  });
  AnsiString kod;
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "5901234123457");
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, 5.0 / 86400, true));
  // The blanks stay: a code from a source is passed on just as the source gave it.
  EXPECT_EQ(kod, " 77 ");
  // The code for okno2 is still queued here, but it is not given to okno1.
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "");
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno2, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "0042");
  EXPECT_TRUE(kolejka.empty());
}

TEST_F(CzytnikKodow, AReaderFaultPassesOnAndTheSourceCanBeTakenBack) {
  baza->UstawZrodloKodow([](const void*, AnsiString&) -> bool { throw std::runtime_error("COM3: brak odpowiedzi"); });
  int okno = 0;
  AnsiString kod;
  EXPECT_THROW(baza->PodajKodDlaOknaWTimerze(&okno, kod, 5.0 / 86400, true), std::runtime_error);
  // Setting a source returns the one it replaces. That it is still callable shows the exception
  // did not unset it; after nullptr the poll is back to finding nothing.
  TTRVZrodloKodow poprzednie = baza->UstawZrodloKodow(nullptr);
  EXPECT_TRUE(static_cast<bool>(poprzednie));
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno, kod, 5.0 / 86400, true));
}

// The user's scanner channel: codes by line for the window active at their
// arrival, dropped once older than the span the poll gives.
class KanalCzytnika : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // Local sockets and QProcess need an application object, and a process may hold just one. It
    // keeps references to argc and argv, so all three are static and outlive the test that happens
    // to create them.
    if (!QCoreApplication::instance()) {
      static int argc = 1;
      static char nazwa[] = "test_trvdb";
      static char* argv[] = {nazwa, nullptr};
      static QCoreApplication app(argc, argv);
    }
    czytnik.aktywne = &okno1;
    // The folder is dbPath up to its last slash: "/a/b/x.db" would give "/a/b". The variable goes
    // into the process environment, which the bridge started by Most inherits, so both ends look
    // in the same place.
    folder = dbPath.substr(0, dbPath.rfind('/'));
    setenv("TRV_CZYTNIK_DIR", folder.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TRV_CZYTNIK_DIR");
    DbTest::TearDown();
  }
  // Waits while still running the event loop. A plain sleep would stop the channel, which is
  // served in this same thread.
  static void Czekaj(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // The bridge program, fed with the lines.
  static int Most(const std::string& wejscie) {
    // Returns the bridge's exit code, or -1 when it does not start within 3 seconds or still runs
    // after 30.
    QProcess most;
    most.start(TRV_CZYTNIK, {});
    if (!most.waitForStarted(3000)) return -1;
    most.write(wejscie.data(), static_cast<qint64>(wejscie.size()));
    // Ends the bridge's input once the written data has gone out, so it can tell that no more
    // lines follow.
    most.closeWriteChannel();
    // The channel reads meanwhile; the bound only a hung bridge reaches.
    QElapsedTimer t;
    t.start();
    // Each turn gives the channel and the bridge a short go. One long waitForFinished would block
    // the thread that has to read what the bridge sends.
    while (most.state() != QProcess::NotRunning && t.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      most.waitForFinished(10);
    }
    return most.state() == QProcess::NotRunning ? most.exitCode() : -1;
  }
  // Just the addresses of these two matter, as the identities of two windows; their values are not
  // read.
  int okno1 = 0, okno2 = 0;
  trvtest::CzytnikTestu czytnik;
  std::string folder;
};

TEST_F(KanalCzytnika, TheBridgeDeliversEachLineToTheWindowActiveAtItsArrival) {
  AnsiString kod;
  const TDateTime piecSekund = EncodeTime(0, 0, 5, 0);
  // This poll finds no code, but the channel is looked up only after it; the other tests of the
  // channel also poll once before they use it.
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true));
  ASSERT_NE(baza->GetKanalCzytnika(), nullptr);
  ASSERT_TRUE(baza->GetKanalCzytnika()->Otwarty());
  // Three lines give two codes: the blank one is skipped, and the carriage return before the line
  // feed is not part of the code.
  EXPECT_EQ(Most("  \n5901234123457\r\n0042\n"), 0);
  // Both codes must have arrived before the active window changes, or they could be counted for
  // okno2. The number is a running total, so one more code makes it 3 below.
  ASSERT_TRUE(czytnik.CzekajNaKody(2));
  czytnik.aktywne = &okno2;
  EXPECT_EQ(Most("77\n"), 0);
  ASSERT_TRUE(czytnik.CzekajNaKody(3));
  // Three codes are waiting, yet a null window gets none of them and uses none up.
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(nullptr, kod, piecSekund, true));
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true));
  EXPECT_EQ(kod, "5901234123457");
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno2, kod, piecSekund, true));
  EXPECT_EQ(kod, "77");
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true));
  // A window's codes come in order of arrival, undisturbed by the poll for okno2 between them, and
  // stay text: the leading zeros are kept.
  EXPECT_EQ(kod, "0042");
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true));
  EXPECT_EQ(kod, "");
}

// A code longer than any scanner gives cuts its peer off: nothing of it
// reaches a window, and a line that never ends is not gathered.
TEST_F(KanalCzytnika, AnOverlongCodeCutsItsPeerOff) {
  AnsiString kod;
  const TDateTime piecSekund = EncodeTime(0, 0, 5, 0);
  baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true);
  ASSERT_NE(baza->GetKanalCzytnika(), nullptr);
  // The test connects to the channel by its full name itself, without the bridge, so that it can
  // watch the state of the connection.
  const QString nazwa = QString::fromStdString(baza->GetKanalCzytnika()->PelnaNazwa());
  // First an overlong line that does end, then one without any line end, which must be cut off
  // before it is complete.
  for (bool zKoncemLinii : {true, false}) {
    SCOPED_TRACE(zKoncemLinii);
    QLocalSocket most;
    most.connectToServer(nazwa);
    ASSERT_TRUE(most.waitForConnected(3000));
    std::string dlugi(20 * 1024 * 1024, '7');
    if (zKoncemLinii) dlugi += "\n";
    most.write(dlugi.data(), static_cast<qint64>(dlugi.size()));
    // The gate: the channel closes the connection.
    QElapsedTimer t;
    t.start();
    // Both ends live in this thread: the wait pushes bytes out and the event loop lets the channel
    // read them. Ten seconds bound the loop should the connection stay open.
    while (most.state() != QLocalSocket::UnconnectedState && t.elapsed() < 10000) {
      most.waitForBytesWritten(5);
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(most.state(), QLocalSocket::UnconnectedState);
    EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true));
  }
  // The next peer's code comes whole.
  EXPECT_EQ(Most("5901234123457\n"), 0);
  QElapsedTimer t;
  t.start();
  bool jest = false;
  // The poll stands before the time check, so a code that comes in the last turn still ends the
  // loop with jest true.
  while (!(jest = baza->PodajKodDlaOknaWTimerze(&okno1, kod, piecSekund, true)) && t.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(jest);
  EXPECT_EQ(kod, "5901234123457");
}

TEST_F(KanalCzytnika, ACodeOlderThanTheSpanIsDropped) {
  AnsiString kod;
  // A span of 1 is a whole day.
  baza->PodajKodDlaOknaWTimerze(&okno1, kod, 1, true);
  EXPECT_EQ(Most("5901234123457\n"), 0);
  ASSERT_TRUE(czytnik.CzekajNaKody(1));
  Czekaj(300);
  // The code is at least 300 ms old and the span is 100 ms, so it is too old to be given.
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, EncodeTime(0, 0, 0, 100), true));
  EXPECT_EQ(Most("0042\n"), 0);
  ASSERT_TRUE(czytnik.CzekajNaKody(2));
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, EncodeTime(0, 0, 5, 0), true));
  // The poll with the longer span gives the new code first, which shows that the short one removed
  // the old code and did not just pass over it.
  EXPECT_EQ(kod, "0042");
}

TEST_F(KanalCzytnika, ALiveChannelIsNotTakenOverAndWithoutTheHookNoneOpens) {
  AnsiString kod;
  baza->PodajKodDlaOknaWTimerze(&okno1, kod, 1, true);
  TTRVKanalCzytnika drugi;
  // The second channel looks in the same folder, finds the first one listening and gives up; the
  // first must stay open.
  EXPECT_FALSE(drugi.Otworz([] { return nullptr; }));
  EXPECT_TRUE(baza->GetKanalCzytnika()->Otwarty());
  UstawAktywneOknoCzytnika(nullptr);
  auto inna = std::make_unique<TTRVBazaDanych>(4, "test");
  EXPECT_FALSE(inna->PodajKodDlaOknaWTimerze(&okno1, kod, 1, true));
  EXPECT_EQ(inna->GetKanalCzytnika(), nullptr);
  // The bridge says so when no program listens.
  baza.reset();
  // With the database object its channel is gone too. Exit code 1 is the bridge's own answer,
  // distinct from the -1 by which Most reports that it did not start or finish.
  EXPECT_EQ(Most("0042\n"), 1);
}

// Without a folder set for it the channel lives in the user's runtime folder,
// else in a folder of the temporary folder only the user may enter; a folder
// others may enter is never used.
class FolderKanaluCzytnika : public KanalCzytnika {
protected:
  void SetUp() override {
    KanalCzytnika::SetUp();
    // The base class has just set this variable; it must go, or it would decide the folder in
    // place of the rules tested here.
    unsetenv("TRV_CZYTNIK_DIR");
    if (const char* x = std::getenv("XDG_RUNTIME_DIR")) xdg = x;
    if (const char* t = std::getenv("TMPDIR")) tmpdir = t;
    setenv("TMPDIR", tmp.Folder("tmp").c_str(), 1);
  }
  void TearDown() override {
    if (xdg) setenv("XDG_RUNTIME_DIR", xdg->c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
    if (tmpdir) setenv("TMPDIR", tmpdir->c_str(), 1); else unsetenv("TMPDIR");
    KanalCzytnika::TearDown();
  }
  // The values found before the test. An empty optional means the variable was not set, so
  // TearDown unsets it again instead of leaving it as an empty text.
  std::optional<std::string> xdg, tmpdir;
};

TEST_F(FolderKanaluCzytnika, TheChannelIsInAFolderOfTheUserOnly) {
  const std::string wlasny = tmp.Folder("run"), otwarty = tmp.Folder("run-otwarty");
  ::chmod(wlasny.c_str(), 0700);
  ::chmod(otwarty.c_str(), 0755);
  // The fallback folder carries the effective user id: for user 1000 it is "trv-1000" under the
  // folder that SetUp put into TMPDIR.
  const std::string zapasowy = tmp.File("tmp") + "/trv-" + std::to_string(geteuid());
  struct Przypadek {
    const char* opis;
    const char* xdg;       // nullptr: not set
    int zapasowyTryb;      // the temporary folder's own folder made first with this mode (0: not made)
    std::string folder;    // where the channel listens ("": it does not open)
  } przypadki[] = {
      {"runtime folder", wlasny.c_str(), 0, wlasny},
      {"no runtime folder", nullptr, 0, zapasowy},
      {"runtime folder others may enter", otwarty.c_str(), 0, zapasowy},
      {"own folder left private", nullptr, 0700, zapasowy},
      {"own folder others may enter", nullptr, 0777, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each case starts without the fallback folder, since one left by the case before would change
    // what is tested.
    std::filesystem::remove_all(zapasowy);
    if (p.zapasowyTryb) {
      // The mode is set by chmod afterwards because mkdir applies the umask: with 022, a wanted
      // 0777 would become 0755.
      ASSERT_EQ(::mkdir(zapasowy.c_str(), 0700), 0);
      ::chmod(zapasowy.c_str(), p.zapasowyTryb);
    }
    if (p.xdg) setenv("XDG_RUNTIME_DIR", p.xdg, 1); else unsetenv("XDG_RUNTIME_DIR");
    TTRVKanalCzytnika kanal;
    const bool otwarte = kanal.Otworz([] { return nullptr; });
    if (p.folder.empty()) {
      EXPECT_FALSE(otwarte);
      // A refused folder leaves no name either, so nobody is pointed to a channel there.
      EXPECT_EQ(NazwaKanaluCzytnika(), "");
      continue;
    }
    ASSERT_TRUE(otwarte);
    EXPECT_EQ(kanal.PelnaNazwa(), p.folder + "/" + NazwaKanaluCzytnika().substr(NazwaKanaluCzytnika().rfind('/') + 1));
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(NazwaKanaluCzytnika().rfind(p.folder + "/trvczytnik-", 0), 0u);
    struct stat st {};
    // lstat does not follow a symbolic link, so the mode is that of the entry itself. Where the
    // case made no folder beforehand, this also checks the mode the channel gave it.
    ASSERT_EQ(::lstat(p.folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
}

}  // namespace
