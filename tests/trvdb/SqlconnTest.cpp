// The SQLite connection behind the database object: the server's functions,
// dates as day numbers, money comparisons, the collation PL and LIKE.
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "tests/support/LimitRozmiaruPlikow.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <sqlite3.h>

#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Fixture over the database that DbTest opens as baza. Scalar and Column read through TKMQuery, so
// a check on a value also passes through the translation of the SQL text, the statement cache and
// the query's fields.
class Sqlconn : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    TRV_TYLKO_PLIK("połączenie z plikiem SQLite (jego plik, teksty silnika, pamięć poleceń, zegar programu)");
  }
  // The first column of the first row.
  TMValue Scalar(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    // The caller picks the member of TMValue that fits the column: d for a real or a date, i for
    // an integer, s for a text.
    return q.GetField(0)->GetValue();
  }
  std::vector<std::string> Column(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    std::vector<std::string> out;
    // A query without rows gives an empty vector, which the tests compare like any other result.
    for (q.First(); !q.GetEof(); q.Next()) out.push_back(q.GetField(0)->GetAsString());
    return out;
  }
  void TearDown() override {
    // TearDown also runs after an assertion has ended a test early, so a clock fixed by a test is
    // taken off here and not at the end of the test body.
    SetClock(nullptr);
    DbTest::TearDown();
  }
};

TEST_F(Sqlconn, GetdateFollowsTheClock) {
  const TDateTime t = EncodeDateTime(2024, 5, 6, 7, 8, 9, 10);
  SetClock([t] { return t; });
  // The server's time is held to whole milliseconds, so the expected value is rounded the same
  // way; the comparison is exact and has no tolerance.
  EXPECT_EQ(Scalar("select GETDATE()").d, RoundToMSec(t));
  EXPECT_EQ(baza->PobierzCzasSerwera(), RoundToMSec(t));
  baza->ExecSQL("create table T (Zmiana REAL)");
  baza->ExecSQL("insert into T (Zmiana) values (getdate())");
  // The stored REAL and the ts literal have to come out as the very same double. The 10 passed to
  // EncodeDateTime is milliseconds, written .010 in the literal.
  EXPECT_EQ(Scalar("select count(*) from T where Zmiana = {ts '2024-05-06 07:08:09.010'}").i, 1);
}

TEST_F(Sqlconn, DatesAreDayNumbers) {
  baza->ExecSQL("create table D (Data REAL, DataDod REAL, TerminPlat INTEGER)");
  baza->ExecSQL("insert into D values ({ts '2024-01-31 15:30:00'}, {d '2024-01-30'}, 30)");
  // 2024 is a leap year: 30 days after 31 January is 1 March (29 days to 29 February, one more to
  // March). Adding a number to a date and dateadd by days must both keep the time 15:30.
  const TDateTime due = EncodeDate(2024, 3, 1) + EncodeTime(15, 30, 0, 0);
  EXPECT_DOUBLE_EQ(Scalar("select Data + TerminPlat from D").d, due);
  EXPECT_DOUBLE_EQ(Scalar("select dateadd(day, TerminPlat, Data) from D").d, due);
  EXPECT_DOUBLE_EQ(Scalar("select cast(Data as date) + TerminPlat from D").d, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Scalar("select datediff(day, DataDod, Data) from D").i, 1);
  // datediff counts midnights passed, not spans of 24 hours: from 31 January 15:30 to 2 February
  // 00:00:01 is under 33 hours, yet the answer is 2.
  EXPECT_EQ(Scalar("select datediff(day, Data, {ts '2024-02-02 00:00:01'}) from D").i, 2);
  // Months are counted by the calendar as well: 30 January to 1 March is 31 days but crosses two
  // month boundaries.
  EXPECT_EQ(Scalar("select datediff(month, DataDod, {d '2024-03-01'}) from D").i, 2);
  // February has no 31st, so the day is cut to the last one of the month, the 29th, and the time
  // of day stays.
  EXPECT_DOUBLE_EQ(Scalar("select dateadd(month, 1, Data) from D").d, EncodeDate(2024, 2, 29) + EncodeTime(15, 30, 0, 0));
  EXPECT_EQ(Scalar("select year(Data) * 10000 + month(Data) * 100 + day(Data) from D").i, 20240131);
  EXPECT_EQ(Scalar("select count(*) from D where Data >= {d '2024-01-31'} and DataDod < {d '2024-01-31'}").i, 1);
}

TEST_F(Sqlconn, MoneyEqualityThroughRound) {
  baza->ExecSQL("create table M (DoZaplaty REAL, Zaplacono REAL)");
  baza->ExecSQL("insert into M values (0.3, 0.1)");
  // As doubles, 0.1 + 0.2 gives 0.30000000000000004 and not the double nearest to 0.3. Rounded to
  // 4 places the difference becomes 0, which is how the two conditions with round compare amounts.
  baza->ExecSQL("update M set Zaplacono = Zaplacono + 0.2");
  // The sums differ in the last bit ...
  EXPECT_EQ(Scalar("select count(*) from M where DoZaplaty <> Zaplacono").i, 1);
  // ... and are equal as money.
  EXPECT_EQ(Scalar("select count(*) from M where round(DoZaplaty - Zaplacono, 4) <> 0").i, 0);
  EXPECT_EQ(Scalar("select count(*) from M where round(DoZaplaty - Zaplacono, 4) = 0").i, 1);
}

TEST_F(Sqlconn, CollationPL) {
  baza->ExecSQL("create table P (Nazwa TEXT COLLATE PL)");
  for (const char* n : {"Madryt", "Łódź", "Lodz", "Lublin", "ala", "Żaba", "Źrebię", "Zebra", "abc  "})
    baza->ExecSQL(std::string("insert into P values ('") + n + "')");
  // Lublin stands before Łódź although u comes after ó: the first letter decides, and Ł follows
  // every L. The same rule puts Źrebię and Żaba after Zebra.
  EXPECT_EQ(Column("select Nazwa from P order by Nazwa"),
            (std::vector<std::string>{"abc  ", "ala", "Lodz", "Lublin", "Łódź", "Madryt", "Zebra", "Źrebię", "Żaba"}));
  EXPECT_EQ(Column("select Nazwa from P where Nazwa = 'ALA'"), std::vector<std::string>{"ala"});
  // Trailing blanks do not count in the comparison but remain in the stored value, so the row
  // found still reads with its two blanks.
  EXPECT_EQ(Column("select Nazwa from P where Nazwa = 'abc'"), std::vector<std::string>{"abc  "});
  EXPECT_EQ(Column("select Nazwa from P where Nazwa = 'ŁÓDŹ'"), std::vector<std::string>{"Łódź"});
}

// The collation PL of files written before: ASCII by code, letters without
// case.
int PorzadekSprzed(void*, int na, const void* a, int nb, const void* b) {
  // Bytes are read as unsigned because std::toupper is undefined for negative values other than
  // EOF, and the UTF-8 bytes of Polish letters would be negative in a signed char.
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  for (int i = 0; i < na && i < nb; ++i) {
    const int cx = std::toupper(x[i]), cy = std::toupper(y[i]);
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  // When one text is the beginning of the other, the shorter sorts first; only equal lengths give
  // 0.
  return na == nb ? 0 : na < nb ? -1 : 1;
}

TEST_F(Sqlconn, AFileIndexedInTheOldPunctuationOrderIsReindexedOnceWhenOpened) {
  // The names differ in punctuation, where the two orders can disagree. By code, A-B < A/B < A_B,
  // and _a comes after the names starting with A, because _ is 0x5F and A is 0x41.
  const char* const nazwy[] = {"_a", "(a", "@a", "~a", "1a", "A/B", "A_B", "A-B", "Zakopane"};
  EXPECT_EQ(Scalar("PRAGMA user_version").i, 1) << "a new file is sorted in today's order";
  // The program's own connection is closed first, so that the file is changed below through a
  // plain SQLite handle that knows only the earlier order.
  baza.reset();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    // SQLite keeps only the name of a collation in the file; each connection has to supply the
    // function. Without it, REINDEX and the inserts into an index using PL would fail.
    sqlite3_create_collation(db, "PL", SQLITE_UTF8, nullptr, &PorzadekSprzed);
    // Version 0 marks the file as sorted the earlier way. REINDEX comes before the inserts, so the
    // index is built and then filled under PorzadekSprzed alone.
    std::string sql = "PRAGMA user_version = 0; REINDEX PL;";
    int id = 1;
    for (const char* n : nazwy)
      sql += "insert into Magazyn (MagId, Nazwa) values (" + std::to_string(id++) + ", '" + n + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  // The first pass opens a file marked 0, the second a file already marked 1. Both must find every
  // name and leave version 1 behind.
  for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    ASSERT_TRUE(baza->Polacz(dbPath, 3, "", "", false));
    // Every name is found through the unique index, and a second one the
    // collation calls equal is refused.
    for (const char* n : nazwy)
      EXPECT_EQ(Scalar(std::string("select count(*) from Magazyn where Nazwa = '") + n + "'").i, 1) << n;
    // Ids 1 to 9 are taken and 20 is free, so only the name can cause the refusal: _A equals _a
    // without case.
    EXPECT_THROW(baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (20, '_A')"), ETRVBladBazy);
    // integrity_check also verifies the order of index entries, so it would report an index still
    // sorted by another rule than the PL now registered.
    EXPECT_EQ(Scalar("PRAGMA integrity_check").s, "ok");
    EXPECT_EQ(Scalar("PRAGMA user_version").i, 1);
    baza.reset();
  }
}

TEST_F(Sqlconn, ASortedStringListFollowsTheCollationPL) {
  // Lists sorted in memory take the database's order, with or without case.
  const char* nazwy[] = {"Żaba",  "Zebra", "Łódź",   "Lublin", "Ćma",  "cebula", "Ślęża", "Sopot",
                         "Ósemka", "oliwa", "Ąbrowa", "Azja",   "Źrebię", "Ńxx",   "Nysa",  "ęta", "Ewa"};
  baza->ExecSQL("create table P (Nazwa TEXT COLLATE PL)");
  for (const char* n : nazwy) baza->ExecSQL(std::string("insert into P values ('") + n + "')");
  // The database's own ORDER BY is the expected result, so the list is tested against the engine
  // and not against an order typed in by hand.
  const std::vector<std::string> wzor = Column("select Nazwa from P order by Nazwa");
  for (bool wielkosc : {false, true}) {
    SCOPED_TRACE(wielkosc);
    TStringList l;
    l.SetCaseSensitive(wielkosc);
    for (const char* n : nazwy) l.Add(n);
    // Sorting is switched on after the names are in, so this line has to order a filled list; the
    // Add further down then has to insert into a list already sorted.
    l.SetSorted(true);
    std::vector<std::string> lista;
    for (int i = 0; i < l.GetCount(); ++i) lista.push_back(l[i]);
    EXPECT_EQ(lista, wzor);
    l.Add("Łąka");
    // Seven names come before it: Azja, Ąbrowa, cebula, Ćma, Ewa, ęta and Lublin. Łódź follows,
    // since ą sorts before ó.
    EXPECT_EQ(l.IndexOf("Łąka"), 7);
    // Case sensitivity decides whether IndexOf accepts another case, although it did not change
    // the order above.
    EXPECT_EQ(l.IndexOf("ŁĄKA"), wielkosc ? -1 : 7);
  }
}

TEST_F(Sqlconn, LikeWithServerRules) {
  baza->ExecSQL("create table P (Nazwa TEXT COLLATE PL)");
  for (const char* n : {"Łódź", "lodówka", "100%", "1000", "a_b", "axb", "[x]", "Bąk", "ćma"})
    baza->ExecSQL(std::string("insert into P values ('") + n + "')");
  // Ł is matched without case but is not an L, so lodówka stays out.
  EXPECT_EQ(Column("select Nazwa from P where Nazwa like 'ł%'"), std::vector<std::string>{"Łódź"});
  // Inside brackets % stands for itself. As a bare wildcard it would let 1000 through as well.
  EXPECT_EQ(Column("select Nazwa from P where Nazwa like '100[%]'"), std::vector<std::string>{"100%"});
  EXPECT_EQ(Column("select Nazwa from P where Nazwa like 'a[_]b'"), std::vector<std::string>{"a_b"});
  // The set [[] holds just the opening bracket; the ] after x is outside any set and is an
  // ordinary character.
  EXPECT_EQ(Column("select Nazwa from P where Nazwa like '[[]x]'"), std::vector<std::string>{"[x]"});
  // Ranges follow the collation: ą is not tested here, but the first letter is, and ć sorts after
  // c, so ćma lies outside a-c while Bąk lies inside it without regard to case.
  EXPECT_EQ(Column("select Nazwa from P where Nazwa like '[a-c]%' order by Nazwa"),
            (std::vector<std::string>{"a_b", "axb", "Bąk"}));
  // The three are 100%, 1000 and [x]. Łódź and ćma do not count, because Ł and ć fall between a
  // and z in the Polish order.
  EXPECT_EQ(Column("select count(*) from P where Nazwa like '[^a-z]%'"), std::vector<std::string>{"3"});
  EXPECT_EQ(Column("select Nazwa from P where Nazwa not like '%[0-9x]%' and Nazwa like 'L%'"),
            std::vector<std::string>{"lodówka"});
}

TEST_F(Sqlconn, NewIdAndIsnull) {
  const std::string a = Scalar("select newid()").s, b = Scalar("select newid()").s;
  EXPECT_EQ(a.size(), 36u);
  EXPECT_NE(a, b);
  // This is SQL Server's two-argument isnull; SQLite's own function of that kind is called ifnull.
  EXPECT_EQ(Scalar("select isnull(null, 7)").i, 7);
}

TEST_F(Sqlconn, MissingFileIsAClearErrorAndNoDatabaseIsMade) {
  const std::string missing = tmp.File("brak.db");
  try {
    TTRVPolaczenieSQLite c(missing);
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::BrakPlikuBazy);
    EXPECT_NE(e.VelDescription().find(missing), std::string::npos);
  }
  // sqlite3_open creates a missing file by default, so a mistyped path could leave an empty
  // database behind. The test checks that nothing was created.
  EXPECT_FALSE(std::filesystem::exists(missing));
  // SQLite opens a file without checking what is in it and notices the wrong content on the first
  // read. The error must nevertheless come from the constructor, not from a later query.
  trvtest::WriteFile(tmp.File("tekst.db"), "to nie jest baza danych, tylko tekst\n");
  try {
    TTRVPolaczenieSQLite c(tmp.File("tekst.db"));
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::NieBazaProgramu);
  }
}

// What the person reads of the engine's usual faults: the cause in Polish;
// SQLite's result codes are told in Polish by the connection itself, a
// server's English stays as the description's last line.
TEST_F(Sqlconn, TheEnginesEnglishTextsAreToldInPolishWithTheOriginalAsADetail) {
  // Here the content is 4096 bytes long, enough for a full database header, so the file is
  // rejected for what it holds and not for being too short.
  trvtest::WriteFile(tmp.File("tekst.db"), std::string(4096, 'x'));
  try {
    TTRVPolaczenieSQLite c(tmp.File("tekst.db"));
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.VelMessage(), "Plik nie jest bazą danych programu");
    // The description is the path, a line break and the engine's text in Polish, the same text
    // GetKomunikatSilnika returns alone.
    EXPECT_EQ(e.VelDescription(), tmp.File("tekst.db") + "\r\nplik nie jest bazą danych");
    EXPECT_EQ(e.GetKomunikatSilnika(), "plik nie jest bazą danych");
  }
  // A write the disk refuses (the size limit stands in for a full disk).
  baza->ExecSQL("create table Duzo (Tekst TEXT)");
  trvtest::LimitRozmiaruPlikow limit;
  ASSERT_NO_FATAL_FAILURE(limit.Ustaw(1));
  // Filled only in the catch: if the insert went through, komunikat would stay empty and the
  // comparison below would fail.
  std::string komunikat, opis;
  try {
    // 100000 letters are more than SQLite's largest page of 65536 bytes, so the row cannot fit
    // into a single page.
    baza->ExecSQL("insert into Duzo (Tekst) values ('" + std::string(100000, 'a') + "')");
  } catch (const ETRVBladBazy& e) {
    komunikat = e.VelMessage();
    opis = e.VelDescription();
  }
  // The limit is lifted before the checks, so that reporting their results and the rest of the
  // test do not run under it.
  limit.Zdejmij();
  EXPECT_EQ(komunikat, "Błąd wykonania polecenia SQL: błąd odczytu lub zapisu dysku");
  EXPECT_EQ(opis.find("disk I/O error"), std::string::npos) << opis;
  // The server's texts likewise.
  const struct {
    int kod;
    const char* silnik;
    const char* polski;
  } przypadki[] = {
      {ETRVBladBazy::BladSQL, "database disk image is malformed", "plik bazy danych jest uszkodzony"},
      {ETRVBladBazy::BladSQL, "database or disk is full", "brak miejsca na dysku"},
      {ETRVBladBazy::BladSerwera, "FATAL:  password authentication failed for user \"kasjer\"",
       "nieprawidłowy użytkownik lub hasło serwera"},
  };
  for (const auto& p : przypadki) {
    const ETRVBladBazy e(p.kod, "select 1", p.silnik);
    // The Polish cause may stand in the message or in the description, depending on the code, so
    // both are joined and searched together.
    EXPECT_NE((e.VelMessage() + "\r\n" + e.VelDescription()).find(p.polski), std::string::npos) << p.silnik;
    EXPECT_EQ(e.VelMessage().find(p.silnik), std::string::npos) << "no English in the first line";
    EXPECT_NE(e.VelDescription().find(std::string("Komunikat bazy danych: ") + p.silnik), std::string::npos);
  }
  // For a write conflict the statement is left out: update Dok appears in neither text expected
  // below. The person is told that nothing was saved and that the operation is to be repeated.
  const ETRVBladBazy konflikt(ETRVBladBazy::KonfliktZapisu, "update Dok",
                              "ERROR:  could not serialize access due to concurrent update");
  EXPECT_EQ(konflikt.VelMessage(), "Te same dane zmienił w tym samym czasie inny program");
  EXPECT_EQ(konflikt.VelDescription(), "Nic z tej operacji nie zostało zapisane; należy ją powtórzyć.\r\n"
                                       "Komunikat bazy danych: ERROR:  could not serialize access due to concurrent update");
}

// A database the program could not write is refused when it is opened,
// saying why, not at the first settlement with the statement in the box.
// Tried by a user without rights over it (root writes everything).
TEST_F(Sqlconn, ADatabaseThatCannotBeWrittenIsRefusedAtOnceWithItsCause) {
  const std::filesystem::path katalog = tmp.Path() / "tylko_odczyt";
  std::filesystem::create_directories(katalog);
  const std::string kopia = (katalog / "trv.db").string();
  // When the last connection closes, SQLite moves the contents of -wal into the main file, so
  // copying that one file takes the whole database.
  baza->Odlacz();
  std::filesystem::copy_file(dbPath, kopia);
  ::chmod(tmp.Path().c_str(), 0755);
  ::chmod(katalog.c_str(), 0755);
  // Each case takes away one right and leaves the other: first the file is read-only in a writable
  // folder, then a writable file lies in a folder where nothing can be created. The cause reported
  // must name the right one.
  const struct {
    const char* nazwa;
    mode_t plik, folder;
    std::string przyczyna;
  } przypadki[] = {
      {"0444 file", 0444, 0755, "Plik bazy danych nie ma prawa zapisu (tylko do odczytu)."},
      {"read-only folder", 0666, 0555, "Folder bazy danych nie ma prawa zapisu; baza potrzebuje w nim plików -wal i -shm."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ::chmod(kopia.c_str(), p.plik);
    ::chmod(katalog.c_str(), p.folder);
    // The child has its own copy of memory, so nothing it assigns is seen here; the pipe brings
    // its result back as text.
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    // Giving up root cannot be undone in a process, so it happens in a child. The child leaves
    // through _exit, which skips the exit handlers and buffered output it inherited from the test
    // program.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(rura[0]);
      // This is what the child reports if the database opens after all, and the comparison below
      // then shows it.
      std::string wynik = "otwarta";
      // The group is changed before the user, since a process that has stopped being root may no
      // longer change its group. When not run as root, the child keeps the user it has.
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) wynik = "setuid";
      else
        try {
          TTRVPolaczenieSQLite c(kopia);
        } catch (const ETRVBladBazy& e) {
          wynik = std::to_string(e.GetKod()) + "|" + e.VelMessage() + "|" + e.VelDescription();
        } catch (const std::exception& e) {
          wynik = e.what();
        }
      (void)!::write(rura[1], wynik.data(), wynik.size());
      ::_exit(0);
    }
    ::close(rura[1]);
    std::string wynik;
    char bufor[4096];
    // read returns 0 only when no write end is open any more. That is why the parent closes its
    // own copy first; otherwise this loop would wait forever.
    for (ssize_t n; (n = ::read(rura[0], bufor, sizeof bufor)) > 0;) wynik.append(bufor, static_cast<size_t>(n));
    ::close(rura[0]);
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    // The whole text is compared, starting with the numeric code, so an opened database, a failed
    // change of user and a different exception each show up as what they are.
    EXPECT_EQ(wynik, std::to_string(ETRVBladBazy::BazaTylkoDoOdczytu) + "|Baza danych jest tylko do odczytu: " + kopia +
                         "|" + p.przyczyna +
                         "\r\nProgramy zapisują w niej rozliczenia; należy ją otworzyć tam, gdzie można ją zapisywać.");
  }
  ::chmod(katalog.c_str(), 0755);
}

TEST_F(Sqlconn, AStatementGivenBackIsReusedWithFreshValues) {
  // The cast holds only while baza works on a SQLite file; the cache counters are read through
  // this class.
  auto* c = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  baza->ExecSQL("create table T (Id INTEGER, Nazwa TEXT COLLATE PL)");
  const std::string wstaw = "insert into T (Id, Nazwa) values (:Id, :Nazwa)";
  // The counters already include the statements run while the database was set up, so the tests
  // compare differences and not totals.
  const std::size_t trafien = c->GetCacheHits();
  // Values bound, then a run that binds only the id: the name of the
  // earlier run must not stay bound.
  const struct {
    int id;
    const char* nazwa;
  } wiersze[] = {{1, "Łódź"}, {2, nullptr}, {3, "Gdańsk"}};
  for (const auto& w : wiersze) {
    // The connection is locked for the whole life of the statement. st is declared after gate, so
    // it is destroyed first and goes back to the cache while the lock is still held.
    std::lock_guard<std::recursive_mutex> gate(c->Gate());
    auto st = c->Prepare(wstaw, true);
    st->Bind(0, TMValue::OfInteger(w.id));
    // For id 2 nothing is bound, so the row must read NULL. If bindings survived the return to the
    // cache, it would get Łódź from the run before.
    if (w.nazwa) st->Bind(1, TMValue::OfText(w.nazwa));
    EXPECT_FALSE(st->Step());
    EXPECT_EQ(c->LastInsertId(), w.id) << "an insert kept notes its row";
  }
  // Three runs of one text: the first prepares, the other two are hits.
  EXPECT_EQ(c->GetCacheHits(), trafien + 2);
  EXPECT_EQ(Column("select coalesce(Nazwa, 'NULL') from T order by Id"),
            (std::vector<std::string>{"Łódź", "NULL", "Gdańsk"}));

  // A query opened again keeps its statement and reads the rows of now.
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select count(*) from T");
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 3);
  baza->ExecSQL("insert into T (Id) values (4)");
  // Read after the insert, which may prepare a statement of its own; only closing and opening the
  // query are measured.
  const std::size_t przygotowan = c->GetPrepares();
  q.Close();
  q.Open();
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 4);
  EXPECT_EQ(c->GetPrepares(), przygotowan) << "the open again prepared nothing";
  // Another text: prepared anew.
  q.Close();
  q.GetSQL()->SetText("select count(*) from T where Nazwa is null");
  q.Open();
  // The rows without a name are 2, from the unbound run, and 4, inserted with an id only.
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 2);
}

TEST_F(Sqlconn, LiteralsOfWritesAreBoundSoRowAfterRowSharesOneStatement) {
  auto* c = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  baza->ExecSQL("create table T (Id INTEGER, Kwota REAL, Nazwa TEXT COLLATE PL)");
  // Each group: statements of one shape with other values; the first of a
  // group is prepared, the others reuse its statement with their own values.
  const std::vector<std::vector<std::string>> grupy = {
      {"insert into T (Id, Kwota, Nazwa) values (1, 10.5, 'Łódź')",
       "insert into T (Id, Kwota, Nazwa) values (2, -3, 'O''Brien; sp. j.')",
       "insert into T (Id, Kwota, Nazwa) values (3, 0.25, N'Żółć')"},
      {"insert into T (Id, Kwota, Nazwa)\r\nselect 4, -45.5, 'Gdańsk'", "insert into T (Id, Kwota, Nazwa)\r\nselect 5, 7, 'Kraków'"},
      {"update T set Kwota = round(Kwota + 12.5, 4), Nazwa = 'Nowa' where Id = 1",
       "update T set Kwota = round(Kwota + 3, 4), Nazwa = 'Inna' where Id = 2"},
      {"delete from T where Id = 5 and Kwota > 6.5", "delete from T where Id = 4 and Kwota > 100"},
  };
  // The groups cover literals that are easy to cut wrongly: a negative number beside a positive
  // one, a doubled quote, a semicolon inside a text and the N prefix. All must reduce to the same
  // shape.
  for (const auto& grupa : grupy) {
    const std::size_t trafien = c->GetCacheHits();
    for (const std::string& sql : grupa) baza->ExecSQL(sql);
    // In a group of three the first statement prepares and two are hits, hence the size less one.
    EXPECT_EQ(c->GetCacheHits(), trafien + grupa.size() - 1) << grupa[0];
  }
  // Row 1 is 10.5 + 12.5 = 23, row 2 is -3 + 3 = 0. Row 5 is deleted, as 7 > 6.5; row 4 stays, as
  // -45.5 is not above 100. A value left from the previous run would change one of these.
  EXPECT_EQ(Column("select Id || ' ' || Kwota || ' ' || Nazwa from T order by Id"),
            (std::vector<std::string>{"1 23.0 Nowa", "2 0.0 Inna", "3 0.25 Żółć", "4 -45.5 Gdańsk"}));
  // The amount must be stored as a number to equal -45.5, and a bound text must still be compared
  // under the column's collation, since GDAŃSK has to find Gdańsk.
  EXPECT_EQ(Scalar("select count(*) from T where Kwota = -45.5 and Nazwa = 'GDAŃSK'").i, 1) << "stored as values";
  // An insert of a new row notes its id through a kept statement too.
  baza->ExecSQL("create table A (Id INTEGER PRIMARY KEY, Nazwa TEXT)");
  for (int i = 1; i <= 3; ++i) {
    baza->ExecSQL("insert into A (Nazwa) values ('wiersz " + std::to_string(i) + "')");
    // An INTEGER PRIMARY KEY is SQLite's rowid, so an empty table numbers its rows 1, 2, 3. An id
    // left over from the previous run would repeat a number.
    EXPECT_EQ(c->LastInsertId(), i);
  }
  // No statement runs nothing; a script the code owns runs every statement;
  // a failing one: as before.
  EXPECT_NO_THROW(c->Execute("  -- nic\r\n"));
  // ExecSQL accepts one statement per call; ExecSQLSkrypt is the way to run several.
  baza->ExecSQLSkrypt("insert into T (Id) values (7); insert into T (Id) values (8)");
  EXPECT_EQ(Scalar("select count(*) from T where Id in (7, 8)").i, 2);
  try {
    baza->ExecSQL("insert into Brak (Id) values (5)");
    ADD_FAILURE();
  } catch (const ETRVBladBazy& e) {
    // The error shows the statement with its own 5, as the caller wrote it, not the shared form
    // with a parameter in place of the value.
    EXPECT_NE(e.VelDescription().find("insert into Brak (Id) values (5)"), std::string::npos) << e.VelDescription();
  }
}

TEST_F(Sqlconn, ListsDatesAndSubqueriesShareOneStatementAndATextRunAgainKeepsItsOwnValues) {
  auto* c = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  baza->ExecSQL("create table T (Id INTEGER, Data REAL, Kwota REAL)");
  baza->ExecSQL("create table S (Id INTEGER, Znak INTEGER)");
  // Dates are written as day numbers here: 45306 is 15 January 2024 and 45306.5 is noon of that
  // day, which the ts literals below have to hit exactly.
  baza->ExecSQL("insert into T values (1, 45306, 10), (2, 45306.5, 20), (3, 45307, 30), (4, 45400, 40)");
  baza->ExecSQL("insert into S values (1, 7), (2, 8), (3, 7)");
  // Each group: the same shape with other values, then the first text once
  // more. Its statement was last run with the other values; it must give
  // its own rows again.
  const struct {
    std::vector<std::string> teksty;
    std::vector<std::string> wyniki;
  } grupy[] = {
      {{"select sum(Kwota) from T where Id in (1, 3)", "select sum(Kwota) from T where Id in (2, 4)"}, {"40", "60"}},
      {{"select sum(Kwota) from T where Data = {ts '2024-01-15 00:00:00'}",
        "select sum(Kwota) from T where Data = {ts '2024-01-15 12:00:00'}"},
       {"10", "20"}},
      {{"select sum(Kwota) from T where Id in (select Id from S where Znak = 7)",
        "select sum(Kwota) from T where Id in (select Id from S where Znak = 8)"},
       {"40", "20"}},
  };
  for (const auto& g : grupy) {
    SCOPED_TRACE(g.teksty[0]);
    const std::size_t trafien = c->GetCacheHits();
    for (size_t k = 0; k < g.teksty.size(); ++k) EXPECT_EQ(Column(g.teksty[k]), std::vector<std::string>{g.wyniki[k]});
    EXPECT_EQ(Column(g.teksty[0]), std::vector<std::string>{g.wyniki[0]}) << "the first text's own values";
    // Two texts and the first once more make three runs: one prepares and two are hits, which
    // equals the number of texts.
    EXPECT_EQ(c->GetCacheHits(), trafien + g.teksty.size()) << "one statement for the group";
  }
  // A date written by an insert and an update as the translation writes it.
  baza->ExecSQL("insert into T (Id, Data) values (5, {d '2024-01-18'})");
  baza->ExecSQL("insert into T (Id, Data) values (6, {ts '2024-01-18 06:00:00'})");
  baza->ExecSQL("update T set Data = {d '2024-01-19'} where Id = 5");
  // The same update with another date, run straight after. If the date of the 19th stayed bound,
  // row 5 would read 45310 and not 45309.
  baza->ExecSQL("update T set Data = {d '2024-01-18'} where Id = 5");
  EXPECT_EQ(Column("select Id || ' ' || Data from T where Id >= 5 order by Id"),
            (std::vector<std::string>{"5 45309.0", "6 45309.25"}));
  // A list that is not only numbers stays in the text; a wrong date still
  // fails as written.
  EXPECT_EQ(Column("select count(*) from T where Id in (1, 2 + 1)"), std::vector<std::string>{"2"});
  // February 2024 ends on the 29th. The 30th must raise an error and not roll over into March.
  EXPECT_THROW(Column("select count(*) from T where Data = {d '2024-02-30'}"), ETRVBladBazy);
}

TEST_F(Sqlconn, TheCacheKeepsTheRecentStatementsOnly) {
  auto* c = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  // The number stands in the result column, where it stays part of the text, so each n is a
  // separate statement in the cache.
  auto uruchom = [&](int n) {
    std::lock_guard<std::recursive_mutex> gate(c->Gate());
    auto st = c->Prepare("select " + std::to_string(n), false);
    EXPECT_TRUE(st->Step());
  };
  uruchom(0);
  // With 0 already there, this makes one statement more than the cache holds, so the oldest, 0,
  // has to give way.
  for (int n = 1; n <= static_cast<int>(TTRVPolaczenieSQLite::StatementCacheSize); ++n) uruchom(n);
  std::size_t trafien = c->GetCacheHits();
  uruchom(0);
  EXPECT_EQ(c->GetCacheHits(), trafien) << "the least recently used went";
  // The newest of the loop must still be held: bringing 0 back pushed out the oldest entry, not
  // this one.
  uruchom(static_cast<int>(TTRVPolaczenieSQLite::StatementCacheSize));
  EXPECT_EQ(c->GetCacheHits(), trafien + 1);
}

TEST_F(Sqlconn, AStatementOutlivingItsConnectionIsSafe) {
  // A connection of the test's own, beside baza, so that it can be destroyed while its statement
  // is alive.
  auto c = std::make_unique<TTRVPolaczenieSQLite>(dbPath);
  std::unique_ptr<TMStatement> st;
  {
    // The inner block ends the lock before the connection goes, so the guard does not unlock a
    // gate whose connection is already destroyed.
    std::lock_guard<std::recursive_mutex> gate(c->Gate());
    st = c->Prepare("select count(*) from Konfig", false);
    EXPECT_TRUE(st->Step());
  }
  // The statement has been stepped and not finished. sqlite3_close refuses to close a connection
  // with such statements, so the order of destruction has to be handled by the classes themselves.
  c.reset();
  st.reset();
  // The file is whole and opens again.
  TTRVPolaczenieSQLite znowu(dbPath);
  std::lock_guard<std::recursive_mutex> gate(znowu.Gate());
  EXPECT_TRUE(znowu.Prepare("select count(*) from Konfig", false)->Step());
}

TEST_F(Sqlconn, ComparedNumbersOfTheWhereClauseShareOneStatement) {
  auto* c = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  baza->ExecSQL("create table T (Id INTEGER, Kwota REAL, Nazwa TEXT COLLATE PL)");
  baza->ExecSQL("insert into T values (1, 10.5, 'Abc'), (2, -3, 'Ąbc'), (3, 0.25, 'Bcd')");
  // Rows for one id after another: one statement, each run its own value.
  std::size_t trafien = c->GetCacheHits();
  // Id 7 has no row and must give an empty result, not the row of the run before. Four runs give
  // one prepare and three hits.
  for (int id : {1, 2, 3, 7})
    EXPECT_EQ(Column("select Nazwa from T where Id = " + std::to_string(id)),
              id == 7 ? std::vector<std::string>{} : std::vector<std::string>{id == 1 ? "Abc" : id == 2 ? "Ąbc" : "Bcd"});
  EXPECT_EQ(c->GetCacheHits(), trafien + 3);
  const struct {
    const char* sql;
    std::vector<std::string> wynik;
  } przypadki[] = {
      {"select Nazwa from T where Kwota > 0.3 order by 1", {"Abc"}},
      {"select Nazwa from T where Kwota >= -3 and Id <> 3 order by 1 desc", {"Ąbc", "Abc"}},
      {"select Nazwa from T where Id = 2 or Kwota = 0.25 order by Id", {"Ąbc", "Bcd"}},
      {"select count(*) from T where Id in (1, 3) and Kwota < 100", {"2"}},
      {"select Id * 10 from T where Id = 3", {"30"}},
  };
  // The 1 in order by means the first column; bound as a value it would be a constant and sort
  // nothing. Descending, Ąbc must therefore come before Abc.
  for (const auto& p : przypadki) EXPECT_EQ(Column(p.sql), p.wynik) << p.sql;
  // Result columns keep the names they are written with.
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select Id + 1, 5 from T where Id = 1");
  // The name is made from the text Id + 1, with the two blanks and the plus each turned into an
  // underscore. A parameter in place of the 1 would change it.
  EXPECT_EQ(q.GetField(0)->GetName(), "Id___1");
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 2);
  EXPECT_EQ(q.GetField(1)->GetAsInteger(), 5);
  // Updates and deletes by id share theirs too.
  baza->ExecSQL("update T set Kwota = 1 where Id = 1");
  for (int id : {2, 3}) {
    TKMQuery u;
    // This time the update goes through a query object attached to the database, not through
    // ExecSQL of the database itself.
    baza->PowiazQuery(&u);
    u.GetSQL()->SetText("update T set Kwota = Kwota + 1 where Id = " + std::to_string(id));
    u.ExecSQL();
  }
  // Row 1 was set to 1, row 2 is -3 + 1 and row 3 is 0.25 + 1. Read through a field, a whole REAL
  // shows as 1, while text joined by the engine shows 23.0 for 23.
  EXPECT_EQ(Column("select Kwota from T order by Id"), (std::vector<std::string>{"1", "-2", "1.25"}));
}


TEST_F(Sqlconn, AQueryOpenedAgainWithOtherValuesOrColumnsReadsThemIntoTheRightFields) {
  // Uwagi has no declared type, so its field type can come only from the value read: a number for
  // row 2, a text for row 3.
  baza->ExecSQL("create table T (Id INTEGER, Kwota REAL, Nazwa TEXT COLLATE PL, Uwagi)");
  baza->ExecSQL("insert into T values (1, 10.5, 'Abc', null), (2, -3, 'Ąbc', 7.5), (3, 0.25, 'Bcd', 'tekst')");
  TKMQuery q;
  baza->PowiazQuery(&q);
  // Nazwa is declared before the first open, while the other fields arise from the columns. The
  // cases then move its column from second place to first and back.
  q.GetFields()->Add("Nazwa", mftString);
  // One query, one text after another: values, fields and the types of
  // undeclared columns are those of the open just made.
  const struct {
    const char* sql;
    const char* wynik;  // Nazwa, Id, Uwagi as text; "-" for a missing field
    TMFieldType uwagi;
  } przypadki[] = {
      {"select Id, Nazwa, Uwagi from T where Id = 1", "Abc 1 ", mftString},
      {"select Id, Nazwa, Uwagi from T where Id = 2", "Ąbc 2 7.5", mftExtended},
      {"select Id, Nazwa, Uwagi from T where Id = 3", "Bcd 3 tekst", mftString},
      {"select Nazwa, Id from T where Id = 2", "Ąbc 2 -", mftString},
      {"select Kwota as Id, Nazwa, Uwagi from T where Id = 1", "Abc 10.5 ", mftString},
      {"select Id, Nazwa, Uwagi from T where Id = 2", "Ąbc 2 7.5", mftExtended},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sql);
    q.Close();
    q.GetSQL()->SetText(p.sql);
    q.Open();
    // FindField gives null for a column the current text does not select, as in the fourth case; a
    // field left from the previous open would be found here.
    TMField* uwagi = q.FindField("Uwagi");
    EXPECT_EQ(q.FieldByName("Nazwa")->GetAsString() + " " + q.FieldByName("Id")->GetAsString() + " " +
                  (uwagi ? uwagi->GetAsString() : std::string("-")),
              p.wynik);
    if (uwagi) {
      EXPECT_EQ(uwagi->GetType(), p.uwagi);
    }
  }
  // A field declared between two opens of one text takes its column.
  q.Close();
  // The field is added while the query is closed. The two opens below differ only in the id, and
  // the second must read 10.5 of row 1 into the declared field.
  q.GetFields()->Add("Kwota", mftFloat);
  q.GetSQL()->SetText("select Id, Nazwa, Kwota from T where Id = 3");
  q.Open();
  q.Close();
  q.GetSQL()->SetText("select Id, Nazwa, Kwota from T where Id = 1");
  q.Open();
  EXPECT_EQ(q.FieldByName("Kwota")->GetAsString(), "10.5");
  EXPECT_TRUE(q.FieldByName("Kwota")->GetDeclared());
}

TEST_F(Sqlconn, AFailingFunctionIsAnSqlErrorAndTheConnectionStaysUsable) {
  baza->ExecSQL("create table D (Data REAL)");
  baza->ExecSQL("insert into D values ({d '2024-01-31'})");
  const char* const bledne[] = {
      "select dateadd(month, 2000000, Data) from D",   "select dateadd(year, 1000000000, Data) from D",
      "select dateadd(day, 1e300, Data) from D",       "select dateadd(day, 5000000, Data) from D",
      "select dateadd(hour, -1e18, Data) from D",      "select dateadd(day, 1, 1e300) from D",
      "select datediff(day, Data, 1e300) from D",      "select year(-1e12) from D",
      "select cast(1e300 as date) from D",
  };
  // Each call leads outside the supported dates: 5000000 days, for instance, is over 13000 years,
  // well past 9999.
  for (const char* sql : bledne) {
    EXPECT_THROW(Scalar(sql), ETRVBladBazy) << sql;
    // Another thread gets the connection at once.
    auto wynik = std::make_shared<std::promise<long long>>();
    // A second thread is needed because the gate is a recursive mutex: the thread that failed
    // could take it again even if the error had left it locked. The promise is shared, so it still
    // exists if the wait runs out before the detached thread ends.
    std::future<long long> gotowy = wynik->get_future();
    std::thread([this, wynik] {
      try {
        wynik->set_value(Scalar("select count(*) from D").i);
      } catch (...) {
        wynik->set_exception(std::current_exception());
      }
    }).detach();
    ASSERT_EQ(gotowy.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "zablokowane po: " << sql;
    EXPECT_EQ(gotowy.get(), 1);
  }
  // 2024 + 7975 = 9999, so a date in the last accepted year must still be computed after all the
  // errors above.
  EXPECT_DOUBLE_EQ(Scalar("select dateadd(year, 7975, Data) from D").d, EncodeDate(9999, 1, 31));
  EXPECT_DOUBLE_EQ(Scalar("select dateadd(day, -1, Data) from D").d, EncodeDate(2024, 1, 30));
}


TEST_F(Sqlconn, AFilterTextFindsItselfAndOnlyItsEquals) {
  baza->ExecSQL("create table P (Nazwa TEXT COLLATE PL)");
  std::vector<std::string> teksty;
  // The closing bracket keeps the tested character from being last: a blank would otherwise be
  // ignored as trailing, and [ gets a ] that could close a set.
  for (char c = 0x20; c < 0x7F; ++c) teksty.push_back(std::string("x") + c + "]");
  for (const char* p : {"ą", "Ą", "ł", "Ł", "ż", "Ż", "ź"}) teksty.push_back(std::string("x") + p + "]");
  // ToDBField writes the text as an SQL literal, which matters for the apostrophe among the
  // characters.
  for (const std::string& t : teksty) baza->ExecSQL("insert into P values (" + TxTools::ToDBField(t, -1) + ")");
  for (const std::string& t : teksty) {
    const std::string wzorzec = TxTools::ToDBField(TxTools::ToLikePattern(t), -1);
    // Both counts are taken over all rows, so xa] counts 2 each way, because xA] is stored too. A
    // pattern that is too wide or too narrow makes them differ.
    EXPECT_EQ(Column("select count(*) from P where Nazwa like " + wzorzec),
              Column("select count(*) from P where Nazwa = " + TxTools::ToDBField(t, -1)))
        << t;
    // Two zeros would also be equal, so the text must be found at least once.
    EXPECT_NE(Column("select count(*) from P where Nazwa like " + wzorzec), std::vector<std::string>{"0"}) << t;
  }
}


TEST_F(Sqlconn, ExecSQLRunsExactlyOneStatement) {
  baza->ExecSQL("create table T (Id INTEGER, Nazwa TEXT COLLATE PL)");
  // A semicolon at the very end is allowed, as no second statement follows it.
  baza->ExecSQL("insert into T values (1, 'a');");
  // A value closing its literal to add a statement of its own: none runs.
  const char* const dwa[] = {
      "insert into T values (2, 'x'); delete from T",
      "update T set Nazwa = 'x' where Id = 1; drop table T",
      "delete from T where Id = 5;\r\n insert into T values (9, 'z')",
  };
  for (const char* sql : dwa) {
    try {
      baza->ExecSQL(sql);
      ADD_FAILURE() << sql;
    } catch (const ETRVBladBazy& e) {
      EXPECT_EQ(e.GetKod(), ETRVBladBazy::BladSQL) << sql;
      EXPECT_EQ(e.GetKomunikatSilnika(), "więcej niż jedno polecenie") << sql;
    }
  }
  // The one row is unchanged, so the first statement of each pair did not run either; the text is
  // refused before anything is executed.
  EXPECT_EQ(Column("select Id || Nazwa from T"), std::vector<std::string>{"1a"});
  // The engines' own parameter forms are no way round the guard either.
  EXPECT_THROW(baza->ExecSQL("update T set Nazwa = ? where Id = 1"), ETRVBladBazy);
  // A parameter written in the text has no value from the caller. SQLite would take it as NULL and
  // run the statement, so an error is expected instead.
  EXPECT_THROW(baza->ExecSQL("update T set Nazwa = 'b' where Id = 1 and Nazwa <> @x"), ETRVBladBazy);
  EXPECT_EQ(Column("select Id || Nazwa from T"), std::vector<std::string>{"1a"});
}

}  // namespace
