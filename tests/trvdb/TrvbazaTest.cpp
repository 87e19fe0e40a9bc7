// The database object on a database built from schema/.
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataerr.h"
#include "qx7tools/Txtools.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/Registry.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Fixture for the tests that need a table of their own: each test starts with an empty T next to
// the schema's tables. The UNIQUE on Nazwa is what the tests use to make a statement fail on
// purpose, and Kwota may stay null, so an update of it that was undone can be told from one that
// was kept.
class Baza : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL("create table T (Id INTEGER PRIMARY KEY, Nazwa TEXT COLLATE PL UNIQUE, Kwota REAL)");
  }
  // The condition is pasted into the SQL as it stands, and the default 1 = 1 counts the whole
  // table. The query runs on the fixture's own connection, so inside an open transaction it also
  // counts rows not yet committed.
  int64_t Count(const std::string& where = "1 = 1") {
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select count(*) from T where " + where);
    return q.GetField(0)->GetAsInteger();
  }
  // A writer as the system's code writes: its own transaction only when none is open.
  void Writer(const std::string& nazwa, bool fail) {
    // When t opened the transaction itself, leaving the method without Zatwierdz rolls back;
    // inside a caller's transaction both Zatwierdz and the destructor leave the outcome to the
    // caller.
    TTRVTransakcja t(baza.get());
    baza->ExecSQL("insert into T (Nazwa) values ('" + nazwa + "')");
    // The same name a second time breaks the UNIQUE on Nazwa, and the exception skips Zatwierdz.
    // The first insert has already succeeded by then, so the row count afterwards shows who undid
    // it, if anyone.
    if (fail) baza->ExecSQL("insert into T (Nazwa) values ('" + nazwa + "')");
    t.Zatwierdz();
  }
};

TEST_F(Baza, AWriterThatOpensCommits) {
  Writer("a", false);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Count(), 1);
}

TEST_F(Baza, AWriterThatOpensRollsBackOnFailure) {
  EXPECT_THROW(Writer("a", true), ETRVExceptionBase);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // Zero, not one: the first insert of "a" went through and was undone together with the failed
  // one.
  EXPECT_EQ(Count(), 0);
}

TEST_F(Baza, AWriterInsideTheCallersTransactionNeitherCommitsNorRollsBack) {
  baza->StartTransakcji();
  Writer("a", false);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  // Just the second insert of "b" is undone by its own failure. The first one stays in the
  // caller's still open transaction, so the count is 2 until the caller's rollback brings it to 0.
  EXPECT_THROW(Writer("b", true), ETRVExceptionBase);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Count(), 2);  // "a", and "b" before the failing statement
  baza->WycofTransakcji();
  EXPECT_EQ(Count(), 0);
}

// A trigger's raise(rollback) ends the transaction inside the database: the
// rollback that follows in the caller's catch has nothing left to undo and
// must not replace the trigger's error with its own.
TEST_F(Baza, ARollbackAfterTheDatabaseEndedTheTransactionItselfLeavesTheFirstError) {
  // The trigger lets every name but 'zly' through, so the transaction already holds 'dobry' when
  // the database ends it.
  baza->ExecSQLSkrypt("create trigger Blokada before insert on T when new.Nazwa = 'zly'"
                " begin select raise(rollback, 'wiersz zablokowany'); end");
  std::string blad;
  try {
    baza->StartTransakcji();
    try {
      baza->ExecSQL("insert into T (Nazwa) values ('dobry')");
      baza->ExecSQL("insert into T (Nazwa) values ('zly')");
      baza->KoniecTransakcji();
    } catch (...) {
      // This call must return normally although no transaction is left in the database. If it
      // threw, the throw below would not be reached and blad would hold the rollback's error
      // instead of the trigger's text.
      baza->WycofTransakcji();
      throw;
    }
  } catch (const std::exception& e) {
    blad = e.what();
  }
  EXPECT_NE(blad.find("wiersz zablokowany"), std::string::npos) << blad;
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // 'dobry' is gone as well: raise(rollback) undoes the whole transaction, not just the statement
  // that fired the trigger.
  EXPECT_EQ(Count(), 0);
  // The connection is usable again.
  Writer("potem", false);
  EXPECT_EQ(Count(), 1);
}

TEST_F(Baza, AFailureLeavesTheDatabaseAsBeforeTheOpenersStart) {
  Writer("przed", false);
  try {
    // t opens the transaction here, so the two Writer calls below join it. The Zatwierdz inside
    // Writer("a") commits nothing, and the failure of "b" takes back "a" and the update together.
    TTRVTransakcja t(baza.get());
    baza->ExecSQL("update T set Kwota = 5");
    Writer("a", false);
    Writer("b", true);
    t.Zatwierdz();
    FAIL();
  } catch (const ETRVExceptionBase&) {
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Count(), 1);
  // The row from before the transaction has its null Kwota again, so the update to 5 was undone
  // too.
  EXPECT_EQ(Count("Kwota is null"), 1);
}

// What a save marks in memory waits for the outermost transaction: at once
// without one, after its commit, or the other hook after its rollback or a
// commit that fails; a hook whose owner went away is forgotten.
TEST_F(Baza, TheHookAfterATransactionRunsOnceItsOutcomeIsKnown) {
  // Collects the hooks in the order they run; the comparison at the end checks both which hooks
  // ran and when.
  std::vector<std::string> slad;
  TTRVPoTransakcji zaczep;
  auto ustaw = [&](const std::string& kto) {
    // The hooks may run long after this call, so kto is captured by value: it is a reference to
    // the caller's temporary string, which is gone by then. slad outlives them and is captured by
    // reference.
    zaczep.Ustaw(baza.get(), [&slad, kto] { slad.push_back(kto + " zatwierdzony"); },
                 [&slad, kto] { slad.push_back(kto + " wycofany"); });
  };
  // With no transaction open the first hook runs inside Ustaw itself, so nothing is pending
  // afterwards.
  ustaw("bez transakcji");
  EXPECT_FALSE(zaczep.GetOczekuje());

  baza->StartTransakcji();
  {
    TTRVTransakcja wewnetrzna(baza.get());
    ustaw("wewnatrz");
    // The inner Zatwierdz settles nothing, because the outer transaction may still roll back. The
    // hook therefore keeps waiting and slad still has its single entry from the call without a
    // transaction.
    wewnetrzna.Zatwierdz();
  }
  EXPECT_TRUE(zaczep.GetOczekuje());
  EXPECT_EQ(slad.size(), 1u);
  baza->KoniecTransakcji();
  EXPECT_FALSE(zaczep.GetOczekuje());

  baza->StartTransakcji();
  ustaw("pierwszy");
  ustaw("drugi");  // replaces the first
  baza->WycofTransakcji();

  // A commit that the database refuses rolls back.
  auto* sqlite = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  sqlite->ExecuteNative(
      "create table R (Id INTEGER PRIMARY KEY, TId INTEGER REFERENCES T(Id) DEFERRABLE INITIALLY DEFERRED);"
      "pragma foreign_keys = on");
  baza->StartTransakcji();
  // T has no row 77. The insert succeeds all the same, and the hook set after it is still waiting
  // when the commit is refused.
  baza->ExecSQL("insert into R (TId) values (77)");
  ustaw("odmowa");
  EXPECT_THROW(baza->KoniecTransakcji(), ETRVExceptionBase);
  EXPECT_FALSE(baza->GetCzyWTransakcji());

  baza->StartTransakcji();
  {
    TTRVPoTransakcji krotki;
    // krotki goes out of scope before the commit, so its hook must be dropped with it. "krotki" is
    // missing from the expected list for that reason, just as "pierwszy" is missing because
    // "drugi" took its place.
    krotki.Ustaw(baza.get(), [&slad] { slad.push_back("krotki"); });
  }
  baza->KoniecTransakcji();
  EXPECT_EQ(slad, (std::vector<std::string>{"bez transakcji zatwierdzony", "wewnatrz zatwierdzony", "drugi wycofany",
                                            "odmowa wycofany"}));
}

// The schema's references hold on the file database as on the server: a shop
// needs its contractor and its country, and neither goes while the shop stands.
TEST_F(Baza, TheSchemasReferencesHoldOnBothEngines) {
  EXPECT_THROW(baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (9, 3)"), ETRVExceptionBase);
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (9, 'Sklep Rynek')");
  baza->ExecSQL("insert into Kraj (KrajId, Kod, Nazwa) values (2, 'DE', 'Niemcy')");
  // The contractor exists by now and country 5 does not, so this refusal can come from the country
  // alone. The same insert with country 2 goes through on the next line.
  EXPECT_THROW(baza->ExecSQL("insert into Sklep (SklepId, NrSklepu, KrajId) values (9, 3, 5)"), ETRVExceptionBase);
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu, KrajId) values (9, 3, 2)");
  EXPECT_THROW(baza->ExecSQL("delete from Kontrahent where KontrId = 9"), ETRVExceptionBase);
  EXPECT_THROW(baza->ExecSQL("delete from Kraj where KrajId = 2"), ETRVExceptionBase);
  EXPECT_EQ(trvtest::Liczba(*baza, "select count(*) from Kontrahent where KontrId = 9"), 1);
  EXPECT_EQ(trvtest::Liczba(*baza, "select count(*) from Kraj where KrajId = 2"), 1);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

TEST_F(Baza, TransactionCallsOutOfPlaceRaise) {
  EXPECT_THROW(baza->KoniecTransakcji(), ETRVBladBazy);
  EXPECT_THROW(baza->WycofTransakcji(), ETRVBladBazy);
  baza->StartTransakcji();
  // A second start raises instead of nesting; nesting goes through TTRVTransakcja. The refusal
  // leaves the first transaction open, and the KoniecTransakcji that follows commits it without an
  // error.
  EXPECT_THROW(baza->StartTransakcji(), ETRVBladBazy);
  baza->KoniecTransakcji();
}

TEST_F(Baza, AFailingStatementChangesNothingAndIsInTheDump) {
  baza->ExecSQL("insert into T (Nazwa) values ('x')");
  try {
    // The first statement is valid and the second repeats 'x'. The script counts as one unit, so
    // 'y' has to disappear as well and the count stays 1.
    baza->ExecSQLSkrypt("insert into T (Nazwa) values ('y');\r\ninsert into T (Nazwa) values ('x')");
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::BladSQL);
    // The text kept in the error is the script's first line, without the line break. It is not
    // necessarily the statement that failed: here it shows the insert of 'y', while the insert of
    // 'x' broke the constraint.
    EXPECT_EQ(e.GetTekst(), "insert into T (Nazwa) values ('y');");
    EXPECT_NE(e.GetKomunikatSilnika().find("UNIQUE"), std::string::npos);
    EXPECT_EQ(e.VelCode(), "DB1");
  }
  EXPECT_EQ(Count(), 1);
  try {
    // The single row has Id 1, so the update turns 'x' into 'x1' and the insert then adds a second
    // 'x1', which the UNIQUE refuses. Finding 'x' again afterwards proves that the update was
    // undone with it.
    baza->ExecSQLSkrypt("update T set Nazwa = 'x' || Id; insert into T (Nazwa) select Nazwa from T");
    FAIL();
  } catch (const ETRVBladBazy&) {
  }
  EXPECT_EQ(Count("Nazwa = 'x'"), 1);
  const std::string dump = baza->KontekstDump();
  EXPECT_NE(dump.find("BŁĄD: UNIQUE"), std::string::npos) << dump;
  EXPECT_NE(trvtest::ReadFile(baza->GetPlikLogu()).find("UNIQUE"), std::string::npos);
}

TEST_F(Baza, ABlockedLogKeepsAProbesFailureOut) {
  baza->ZablokujLog();
  // Blocking the log hides the failure from the dump and the file, not from the caller: the
  // exception still arrives.
  EXPECT_THROW(baza->ExecSQL("select min(TypNumeru) from BrakTakiejTabeli"), ETRVBladBazy);
  baza->OdblokujLog();
  EXPECT_EQ(baza->KontekstDump().find("BŁĄD"), std::string::npos);
  // The file is not created before there is something to write, so its absence shows that nothing
  // was logged. The message written next shows that OdblokujLog ended the blocking.
  EXPECT_FALSE(std::filesystem::exists(baza->GetPlikLogu()));
  baza->LogujKomunikat("Zrzut ostatnich operacji");
  EXPECT_NE(trvtest::ReadFile(baza->GetPlikLogu()).find("Zrzut ostatnich operacji"), std::string::npos);
}

// Both threads share one connection object. Odd steps write a single statement outside a
// transaction, even steps run insert, id and update as one transaction. If the other thread could
// get in between, an id would be wrong or a statement would land in a foreign transaction.
TEST_F(Baza, TwoThreadsWritingLoseNothing) {
  constexpr int perThread = 200;
  std::atomic<int> failures{0};
  auto work = [&](int thread) {
    for (int i = 0; i < perThread; ++i) {
      try {
        if (i % 2) {
          baza->ExecSQL("insert into T (Nazwa) values ('t" + std::to_string(thread) + "-" + std::to_string(i) + "')");
        } else {
          TTRVTransakcja t(baza.get());
          baza->ExecSQL("insert into T (Nazwa) values ('t" + std::to_string(thread) + "-" + std::to_string(i) + "')");
          const int id = baza->PobierzAutoId();
          baza->ExecSQL("update T set Kwota = " + std::to_string(id) + " where Id = " + std::to_string(id));
          t.Zatwierdz();
        }
      } catch (...) {
        // Counted rather than passed on, because an exception that leaves a thread's function ends
        // the whole program.
        ++failures;
      }
    }
  };
  std::thread a(work, 1), b(work, 2);
  a.join();
  b.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Count(), 2 * perThread);
  // Each thread makes 100 even steps out of 200, so the two together leave 200 rows whose Kwota
  // equals their own Id. That number happens to be perThread. The other 200 rows have a null
  // Kwota.
  EXPECT_EQ(Count("Kwota = Id"), perThread);
}

TEST_F(Baza, AutoIdIsTheLastInsertOfTheThread) {
  baza->ExecSQL("insert into T (Nazwa) values ('a')");
  baza->ExecSQL("insert into T (Nazwa) values ('b')");
  EXPECT_EQ(baza->PobierzAutoId(), 2);
  int other = 0;
  // The thread is joined at once, so its insert surely gets Id 3 and other can be read without a
  // race. The main thread must still get 2, its own last insert, although the connection has
  // inserted a newer row since.
  std::thread([&] {
    baza->ExecSQL("insert into T (Nazwa) values ('c')");
    other = baza->PobierzAutoId();
  }).join();
  EXPECT_EQ(other, 3);
  EXPECT_EQ(baza->PobierzAutoId(), 2);
}

TEST_F(Baza, ConfigurationsByNameWithTheImposedMarker) {
  TTRVParametryKonfiguracji zbior;
  zbior.DodajParametr("NazwaPliku", "przelewy.pli", 0);
  zbior.DodajParametr("EksportDir", "/tmp/eksport", 0);
  baza->ZapiszKonfiguracje(&zbior, "Brask");
  // The marker is set directly in the table, since the saved parameters carry a Tag of 0. Loading
  // brings it back as Tag 1 for this parameter and 0 for the other.
  baza->ExecSQL("update Konfig set Narzucony = 1 where ParGrupa = 'Brask' and ParNazwa = 'EksportDir'");
  // The same parameter name under another group: neither loading nor saving "Brask" may touch it,
  // which the load of "Inna" checks at the end.
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Inna', 'NazwaPliku', 'x')");

  TTRVParametryKonfiguracji wczytany;
  wczytany.DodajParametr("Stary", "1", 0);
  baza->WczytajKonfiguracje(&wczytany, "Brask");
  ASSERT_EQ(wczytany.IloscParametrow(), 3);  // a load adds and sets, it does not clear
  EXPECT_EQ(wczytany.Znajdz("Stary")->Wartosc, "1");
  // Znajdz ignores letter case: the parameter was stored as NazwaPliku.
  EXPECT_EQ(wczytany.Znajdz("nazwapliku")->Wartosc, "przelewy.pli");
  EXPECT_EQ(wczytany.Znajdz("NazwaPliku")->Tag, 0);
  EXPECT_EQ(wczytany.Znajdz("EksportDir")->Tag, 1);

  // A save replaces everything under the name and keeps the markers.
  TTRVParametryKonfiguracji nowy;
  nowy.DodajParametr("EksportDir", "/srv", 0);
  nowy.DodajParametr("Kodowanie", "1250", 0);
  baza->ZapiszKonfiguracje(&nowy, "Brask");
  wczytany.WyczyscParametry();
  baza->WczytajKonfiguracje(&wczytany, "Brask");
  ASSERT_EQ(wczytany.IloscParametrow(), 2);
  EXPECT_EQ(wczytany.Znajdz("NazwaPliku"), nullptr);
  EXPECT_EQ(wczytany.Znajdz("EksportDir")->Wartosc, "/srv");
  // nowy was saved with Tag 0, yet the marker is still 1. It belongs to the row with that name in
  // the table, and a save does not take it from the parameters it is given.
  EXPECT_EQ(wczytany.Znajdz("EksportDir")->Tag, 1);
  wczytany.WyczyscParametry();
  baza->WczytajKonfiguracje(&wczytany, "Inna");
  EXPECT_EQ(wczytany.IloscParametrow(), 1);
  wczytany.WyczyscParametry();
  // A name with no rows is not an error; the set simply stays empty.
  baza->WczytajKonfiguracje(&wczytany, "Brak");
  EXPECT_EQ(wczytany.IloscParametrow(), 0);
}

TEST_F(Baza, ChangeLog) {
  // The quick form writes the same row as the ordinary one.
  const std::function<void()> zapisy[] = {
      [&] { baza->RejestrujZmiane(212, "Cena: 12.5000", 9, 77, -1, ""); },
      [&] { baza->RejestrujZmianeSzybko(212, "Cena: 12.5000", 9, 77, -1); },
  };
  for (const auto& zapisz : zapisy) {
    // Emptied before each form, so the count of 1 and the fields read below belong to the form
    // being tried.
    baza->ExecSQL("delete from RejestrZmian");
    SetClock([] { return EncodeDateTime(2024, 3, 4, 5, 6, 7, 0); });
    zapisz();
    // The clock is released before the checks, because a failing ASSERT leaves the test at once
    // and would otherwise leave the time fixed.
    SetClock(nullptr);
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas from RejestrZmian");
    ASSERT_EQ(q.GetCount(), 1);
    EXPECT_EQ(q.FieldByName("Kod")->GetAsInteger(), 212);
    EXPECT_EQ(q.FieldByName("Opis")->GetAsString(), "Cena: 12.5000");
    EXPECT_EQ(q.FieldByName("Tabela")->GetAsInteger(), 9);
    EXPECT_EQ(q.FieldByName("Id")->GetAsInteger(), 77);
    EXPECT_EQ(q.FieldByName("Id2")->GetAsInteger(), -1);
    EXPECT_EQ(q.FieldByName("Opis2")->GetAsString(), "");
    EXPECT_EQ(q.FieldByName("UzId")->GetAsInteger(), baza->GetUzId());
    EXPECT_DOUBLE_EQ(q.FieldByName("Czas")->GetAsDateTime(), EncodeDateTime(2024, 3, 4, 5, 6, 7, 0));
  }
}

TEST_F(Baza, TheAdministratorHoldsEveryRight) {
  EXPECT_EQ(baza->GetUzId(), 1);
  EXPECT_EQ(baza->GetIdentyfikatorUzytkownika(), "admin");
  EXPECT_EQ(baza->GetUprawnienia()->GetCount(), 95);
  EXPECT_EQ(baza->GetIleMagazynowUzytkownika(), 0);
  EXPECT_EQ(baza->RodzajSerwera(), 1);
  EXPECT_EQ(baza->RodzajProgramu(), 4);
}

TEST_F(Baza, ConnectionModeAndTheNewHeadOfficeTables) {
  EXPECT_EQ(baza->GetTrybBazy(), 3);
  EXPECT_TRUE(baza->SprawdzCzySaTabeleNowejCentrali(true));
  // Without this column the probe fails. The argument then decides how the caller learns of it:
  // false gives a plain false, true raises.
  baza->ExecSQL("alter table Sklep drop column Rola");
  EXPECT_FALSE(baza->SprawdzCzySaTabeleNowejCentrali(false));
  EXPECT_THROW(baza->SprawdzCzySaTabeleNowejCentrali(true), ETRVBladBazy);
  // The probe's failure is an answer, not a fault to log.
  EXPECT_EQ(baza->KontekstDump().find("BŁĄD"), std::string::npos);
  TTRVBazaDanych b(4, "");
  ASSERT_TRUE(b.Polacz(dbPath, 6, "", "", false));
  // The mode is the second argument of Polacz and belongs to the connection; after Odlacz it is 0
  // again.
  EXPECT_EQ(b.GetTrybBazy(), 6);
  b.Odlacz();
  EXPECT_EQ(b.GetTrybBazy(), 0);
}

// A login signs in only as it is written: two system accounts that differ in
// letter case are two users, and neither signs in as the other.
TEST_F(Baza, ALoginSignsInOnlyAsItIsWritten) {
  // All three users are active and hold right 60, so a refusal below can come from nothing but the
  // spelling of the login.
  baza->ExecSQLSkrypt("insert into Uzytkownik (UzId, Identyfikator, Aktywny) values (7, 'kasia', 1);"
                      "insert into Uzytkownik (UzId, Identyfikator, Aktywny) values (8, 'Kasia', 1);"
                      "insert into Uzytkownik (UzId, Identyfikator, Aktywny) values (9, 'Łucja', 1);"
                      "insert into Uprawnienie (UzId, Rodzaj) values (7, 60);"
                      "insert into Uprawnienie (UzId, Rodzaj) values (8, 60);"
                      "insert into Uprawnienie (UzId, Rodzaj) values (9, 60)");
  const struct {
    const char* login;
    int uzId;  // -1: refused
  } przypadki[] = {{"kasia", 7}, {"Kasia", 8}, {"KASIA", -1}, {"Łucja", 9}, {"łucja", -1}, {"ŁUCJA", -1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.login);
    // The login is static, shared by all database objects, and Polacz uses it when its own login
    // argument is empty.
    TTRVBazaDanych::UstawZalogowanego(p.login);
    TTRVBazaDanych b(4, "");
    if (p.uzId < 0) {
      try {
        b.Polacz(dbPath, 3, "", "", false);
        FAIL() << "signed in as " << b.GetIdentyfikatorUzytkownika();
      } catch (const ETRVBladBazy& e) {
        EXPECT_EQ(e.GetKod(), ETRVBladBazy::BrakUzytkownika);
      }
      continue;
    }
    ASSERT_TRUE(b.Polacz(dbPath, 3, "", "", false));
    EXPECT_EQ(b.GetUzId(), p.uzId);
    EXPECT_EQ(b.GetIdentyfikatorUzytkownika(), p.login);
  }
}

TEST_F(Baza, TheSignedInUserIsLookedUpByItsLogin) {
  baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) values (7, 'kasia', 'Katarzyna', 1)");
  baza->ExecSQLSkrypt("insert into Uprawnienie (UzId, Rodzaj) values (7, 60); insert into Uprawnienie (UzId, Rodzaj) values (7, 15)");
  // Two links of kind 2000 and one of kind 1. The user's warehouses are those of kind 2000, so 99
  // must not appear, and 30 comes before 10: the list is not sorted by number.
  baza->ExecSQLSkrypt("insert into PowiazanieUz (UzId, RodzajPow, Id) values (7, 2000, 30);"
                "insert into PowiazanieUz (UzId, RodzajPow, Id) values (7, 2000, 10);"
                "insert into PowiazanieUz (UzId, RodzajPow, Id) values (7, 1, 99)");
  // Each of these is refused for a different reason: 'usuniety' has the right but is not active,
  // 'kasjer' is active but has no right. The third login tried, 'nikt', has no row.
  baza->ExecSQLSkrypt("insert into Uzytkownik (UzId, Identyfikator, Aktywny) values (8, 'usuniety', 0);"
                "insert into Uprawnienie (UzId, Rodzaj) values (8, 60);"
                "insert into Uzytkownik (UzId, Identyfikator, Aktywny) values (9, 'kasjer', 1)");
  TTRVBazaDanych::UstawZalogowanego("kasia");
  TTRVBazaDanych b(4, "");
  ASSERT_TRUE(b.Polacz(dbPath, 3, "", "", false));
  EXPECT_EQ(b.GetUzId(), 7);
  EXPECT_EQ(b.GetIdentyfikatorUzytkownika(), "kasia");
  EXPECT_TRUE(b.GetUprawnienia()->Contains(15));
  EXPECT_FALSE(b.GetUprawnienia()->Contains(0));
  ASSERT_EQ(b.GetIleMagazynowUzytkownika(), 2);
  EXPECT_EQ(b.GetMagazynyUzytkownika(0), 30);
  EXPECT_EQ(b.GetMagazynyUzytkownika(1), 10);
  for (const char* login : {"usuniety", "kasjer", "nikt"}) {
    try {
      // b is still connected as kasia, and kasia is still the login set above. The login passed
      // here takes precedence, and the refused attempt leaves b without a connection instead of
      // keeping the old one.
      b.Polacz(dbPath, 3, login, "", false);
      FAIL() << login;
    } catch (const ETRVBladBazy& e) {
      EXPECT_EQ(e.GetKod(), ETRVBladBazy::BrakUzytkownika) << login;
    }
    EXPECT_FALSE(b.GetPolaczenieAktywne());
  }

  // Neither a setting nor the environment names the user any more, and
  // nobody falls back to the administrator.
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    reg.WriteString("Uzytkownik", "admin");
  }
  setenv("TRV_USER", "admin", 1);
  TTRVBazaDanych::UstawZalogowanego("nikt");
  try {
    b.Polacz(dbPath, 3, "", "", false);
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::BrakUzytkownika);
    // The message names the login that was tried, which shows that "admin" from the registry and
    // the environment was not even considered.
    EXPECT_EQ(e.VelMessage(), "Użytkownik nie może się zalogować: nikt");
  }
  unsetenv("TRV_USER");
  // Without a login set by a test, the operating system's user signs in: not
  // registered in a new database, it is refused.
  TTRVBazaDanych::UstawZalogowanego("");
  // A precondition: if the tests ran under a system account called admin, the next sign-in would
  // succeed and the refusal could not be tested.
  ASSERT_NE(TTRVBazaDanych::LoginSystemu(), "admin");
  try {
    b.Polacz(dbPath, 3, "", "", false);
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::BrakUzytkownika);
    EXPECT_NE(std::string(e.what()).find(TTRVBazaDanych::LoginSystemu()), std::string::npos) << e.what();
  }
  // ToDBField turns the login into an SQL literal, as it is whatever the system returns. Once user
  // 7 carries that login, the same call that was just refused signs in.
  baza->ExecSQL("update Uzytkownik set Identyfikator = " + TxTools::ToDBField(TTRVBazaDanych::LoginSystemu(), -1) +
                " where UzId = 7");
  ASSERT_TRUE(b.Polacz(dbPath, 3, "", "", false));
  EXPECT_EQ(b.GetUzId(), 7);
  // Static state outlives this test, so the login is put back for those that follow in the same
  // process.
  TTRVBazaDanych::UstawZalogowanego("admin");
}

TEST_F(Baza, AMissingDatabaseIsShownAndNeverCreated) {
  const std::string missing = tmp.File("brak/trv.db");
  std::vector<std::string> shown;
  EMException::SetDisplay([&](const std::exception* e) { shown.push_back(EMException::TextsOf(e).message); });
  TTRVBazaDanych b(4, "");
  // The last argument chooses how a failure is reported: true shows it and returns false, false
  // throws, as the call further down does.
  EXPECT_FALSE(b.Polacz(missing, 3, "", "", true));
  EMException::SetDisplay(nullptr);
  EXPECT_FALSE(b.GetPolaczenieAktywne());
  EXPECT_EQ(shown, std::vector<std::string>{"Brak pliku bazy danych"});
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_THROW(b.Polacz(missing, 3, "", "", false), ETRVBladBazy);
  EXPECT_THROW(b.ExecSQL("select 1"), ETRVBladBazy);
  EXPECT_THROW(trvtest::CreateTestDatabase(tmp.Path()), ETRVBladBazy);  // trv.db exists
}

// Three sources in rising order of precedence: the user's data folder, the machine-wide Baza
// setting, then TRV_DB. Each step adds a stronger one and expects it to win over those before it.
TEST_F(Baza, DefaultConnection) {
  setenv("XDG_DATA_HOME", tmp.File("dane").c_str(), 1);
  EXPECT_EQ(TTRVBazaDanych::WczytajDomyslnePolaczenie(), tmp.File("dane") + "/trvwin/trv.db");
  {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    reg.WriteString("Baza", dbPath);
  }
  EXPECT_EQ(TTRVBazaDanych::WczytajDomyslnePolaczenie(), dbPath);
  setenv("TRV_DB", "/inna/baza.db", 1);
  EXPECT_EQ(TTRVBazaDanych::WczytajDomyslnePolaczenie(), "/inna/baza.db");
  unsetenv("TRV_DB");
  TTRVBazaDanych b(4, "");
  // An empty path means the default connection. TRV_DB has just been removed, so the registry's
  // path is the one taken.
  EXPECT_TRUE(b.Polacz("", 3, "", "", false));
  EXPECT_EQ(b.GetNazwaPolaczenia(), dbPath);
}

TEST_F(Baza, UpgradesPicturesAndTheEarliestDocumentDate) {
  EXPECT_FALSE(baza->CzyUpgradeWykryty(117));
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  EXPECT_TRUE(baza->CzyUpgradeWykryty(117));
  // Starts non-empty to show that a missing setting clears the variable rather than leaving the
  // old text in it.
  AnsiString katalog = "x";
  baza->OdczytajKatalogZdjec(katalog);
  EXPECT_EQ(katalog, "");
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Baza', 'KatalogZdjec', '/srv/zdjecia')");
  baza->OdczytajKatalogZdjec(katalog);
  EXPECT_EQ(katalog, "/srv/zdjecia");
  baza->EwentualnieZapiszWczesniejszaDateDokWTransakcji(EncodeDate(2024, 5, 10), EncodeDate(2024, 5, 12));
  // Both dates, 1 June and 20 May, are later than the stored 10 May, so this call must change
  // nothing. The value is kept as text, the date 20240510 followed by nine zeros for the time.
  baza->EwentualnieZapiszWczesniejszaDateDokWTransakcji(EncodeDate(2024, 6, 1), EncodeDate(2024, 5, 20));
  TTRVParametryKonfiguracji z;
  baza->WczytajKonfiguracje(&z, "Baza");
  EXPECT_EQ(z.Znajdz("NajwczesniejszaZmianaDaty")->Wartosc, "20240510000000000");
}

TEST_F(Baza, ProgramsFolderAndMachineSettingsGuard) {
  const std::string dir = TTRVBazaDanych::WczytajSciezkeDoBinariow();
  // The file name is appended directly, so the returned folder has to end with a separator.
  EXPECT_TRUE(std::filesystem::exists(dir + "test_trvdb"));
  EXPECT_NO_THROW(baza->TestPrzedZapisemLocalMachine());
  // Nothing can be created under /proc, whatever rights the tests run with, so the guard has to
  // raise.
  setenv("TRV_MACHINE_CONFIG", "/proc/niedostepny/machine.ini", 1);
  EXPECT_THROW(baza->TestPrzedZapisemLocalMachine(), ETRVBladBazy);
}

// Its catalogue knows number 2003 alone. For other numbers GetTekstyBledu leaves both texts
// untouched, which makes the base class fall back on its own.
class Blad : public ETRVExceptionBase {
public:
  using ETRVExceptionBase::ETRVExceptionBase;
  void GetZrodlo(AnsiString& z) const override { z = "WD"; }
  void GetTekstyBledu(AnsiString& k, AnsiString& o) const override {
    if (GetKod() == 2003) {
      k = "Pozycja poza zakresem";
      o = "Wartość indeksu: 7";
    }
  }
};

TEST(ExceptionBase, TextsComeFromSourceAndCatalogue) {
  Blad known(2003);
  EXPECT_EQ(known.VelCode(), "WD2003");
  EXPECT_EQ(known.VelMessage(), "Pozycja poza zakresem");
  EXPECT_EQ(known.VelDescription(), "Wartość indeksu: 7");
  Exception inner("przyczyna");
  // 2999 has no text here, so the message is built from the source and number, WD2999, and the
  // description comes from the inner exception.
  Blad unknown(2999, &inner);
  EXPECT_EQ(unknown.VelMessage(), "Błąd nr WD2999");
  EXPECT_EQ(unknown.VelDescription(), "przyczyna");
  EXPECT_NE(std::string(unknown.what()).find("WD2999"), std::string::npos);
  ETRVBladBazy sql(ETRVBladBazy::BladSQL, "select x", "no such column: x");
  // The caller owns the clone, hence the unique_ptr.
  std::unique_ptr<EMException> copy(sql.Clone());
  EXPECT_EQ(copy->VelMessage(), sql.VelMessage());
  EXPECT_EQ(EMException::TextsOf(&sql).code, "DB1");
}

TEST_F(Baza, ABoundLiteralStoresWhatTheLiteralInTheTextStores) {
  // A column without a type keeps each value as it comes: the stored value
  // and its kind show what the connection made of it.
  baza->ExecSQL("create table W (Id INTEGER PRIMARY KEY, V)");
  const char* const literaly[] = {"12",     "-7",          "2.5000",           "-0.0001",
                                  "0.0",    "'Łódź ''Bałuty'''", "N'Żółć'",  "{d '2024-03-15'}",
                                  "{ts '2024-03-15 10:30:00.250'}", "null", "NULL"};
  int id = 0;
  for (const char* literal : literaly) {
    ++id;
    baza->ExecSQL("insert into W (Id, V) values (" + std::to_string(id) + ", " + literal + ")");
    // Literal number n is stored twice: written into the text as row n, and bound as a value in
    // row 100 + n. There are eleven literals, so the two ranges do not meet.
    baza->ExecSQL("insert into W (Id, V) values (:Id, :V)",
                  {{"Id", TMValue::OfInteger(100 + id)}, {"V", TRVWartoscLiteralu(literal)}});
    TKMQuery q;
    baza->PowiazQuery(&q);
    // typeof is compared along with quote so that the kind counts too: the integer 12 and the text
    // '12' must not pass as equal. The self-join puts both rows of a pair side by side.
    q.GetSQL()->SetText("select typeof(A.V) || ' ' || quote(A.V), typeof(B.V) || ' ' || quote(B.V) from W A, W B"
                        " where A.Id = " + std::to_string(id) + " and B.Id = " + std::to_string(100 + id));
    q.Open();
    ASSERT_FALSE(q.GetEof()) << literal;
    EXPECT_EQ(q.GetField(1)->GetAsString(), q.GetField(0)->GetAsString()) << literal;
  }
  // What is not a plain literal is refused: a function call, an expression, a column name, a date
  // with month 13 and an empty text.
  for (const char* zle : {"getdate()", "12 + 1", "Kwota", "{d '2024-13-45'}", ""})
    EXPECT_THROW(TRVWartoscLiteralu(zle), ETRVBladBazy) << zle;
}

TEST_F(Baza, ABoundStatementNeedsAValueForEveryParameterAndCountsItsRows) {
  const long long przed = baza->ZapisaneWiersze();
  baza->ExecSQL("insert into T (Nazwa, Kwota) values (:Nazwa, :Kwota)",
                {{"Nazwa", TMValue::OfText("a")}, {"Kwota", TMValue::OfFloat(1.5)}});
  baza->ExecSQL("insert into T (Nazwa, Kwota) values (:Nazwa, :Kwota)",
                {{"Nazwa", TMValue::OfText("b")}, {"Kwota", TMValue::OfFloat(2.5)}});
  // Nazwa has no value here, so the statement is refused before it changes or counts any row.
  EXPECT_THROW(baza->ExecSQL("update T set Kwota = :Kwota where Nazwa = :Nazwa", {{"Kwota", TMValue::OfFloat(3)}}),
               ETRVBladBazy);
  // A default TMValue binds null. Both rows, 1.5 and 2.5, are above 0, so two rows are written.
  baza->ExecSQL("update T set Kwota = :Kwota where Kwota > :Od", {{"Kwota", TMValue()}, {"Od", TMValue::OfInteger(0)}});
  // The counter runs on over the connection's life, so the difference is taken: 1 + 1 for the
  // inserts, 0 for the refused update, 2 for the last one.
  EXPECT_EQ(baza->ZapisaneWiersze() - przed, 4);
  std::vector<std::string> nazwy;
  baza->Zapytaj("select Nazwa from T where Kwota is null and Nazwa >= :Od order by Nazwa",
                {{"Od", TMValue::OfText("a")}}, [&](TMStatement& st) {
                  TMValue v;
                  st.Column(0, v);
                  nazwy.push_back(v.s);
                });
  EXPECT_EQ(nazwy, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Baza, LotIdsAreNewPerGoodsItemAndTakenInsideATransaction) {
  bool pierwsza = false;
  EXPECT_THROW(baza->GenerujPMIdWTransakcji(pierwsza, 1), ETRVBladBazy);
  baza->ExecSQL("insert into PrtMag (TowId, PMId) values (1, 1), (1, 4), (2, 9)");
  baza->StartTransakcji();
  // Item 1 has lots 1 and 4, so the next is 5; lot 9 belongs to item 2 and does not count. Item 3
  // has none, so it starts at 1 and pierwsza becomes true.
  EXPECT_EQ(baza->GenerujPMIdWTransakcji(pierwsza, 1), 5);
  EXPECT_FALSE(pierwsza);
  EXPECT_EQ(baza->GenerujPMIdWTransakcji(pierwsza, 3), 1);
  EXPECT_TRUE(pierwsza);
  baza->WycofTransakcji();
}

TEST_F(Baza, IdsAndCountersBeyondTheIntRangeAreRefusedNotCut) {
  // A row id above 2^31: the id is refused, not read as a negative one.
  baza->ExecSQL("insert into T (Id, Nazwa) values (2147483653, 'duzy')");
  EXPECT_THROW(baza->PobierzAutoId(), EMDataError);
  baza->ExecSQL("insert into T (Id, Nazwa) values (2147483647, 'najwiekszy')");
  // The largest int is still accepted, so the limit is exact. It is also the last insert although
  // its Id is smaller than the one before.
  EXPECT_EQ(baza->PobierzAutoId(), 2147483647);
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select Id, cast(Id as real) as R, '' || Id as N from T order by Id");
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 2147483647);
  q.Next();
  // The same number as an integer, a real and a text: each way of reading it as an int must
  // refuse. Reading it as text still gives all its digits.
  for (int i = 0; i < 3; ++i) EXPECT_THROW(q.GetField(i)->GetAsInteger(), EMDataError) << i;
  EXPECT_EQ(q.GetField(0)->GetAsString(), "2147483653");
  // The next lot after one numbered INT_MAX does not wrap round.
  baza->ExecSQL("insert into PrtMag (TowId, PMId) values (7, 2147483647)");
  bool pierwsza = true;
  // Without an open transaction the call would raise ETRVBladBazy before it looked at any number.
  // t is never confirmed, so it rolls back at the end.
  TTRVTransakcja t(baza.get());
  EXPECT_THROW(baza->GenerujPMIdWTransakcji(pierwsza, 7), EMDataError);
}

}  // namespace

namespace {

using std::filesystem::perms;

// symlink_status looks at the entry itself and not at what a link points to; the mask keeps just
// the read, write and execute bits.
perms Prawa(const std::string& plik) {
  return std::filesystem::symlink_status(plik).permissions() & perms::all;
}

// Built on the plain fixture without a ready database, since these tests choose the folder and the
// umask before the database is created.
class PlikiBazy : public trvtest::TrvTest {};

TEST_F(PlikiBazy, TheDatabaseItsLogAndTheirFolderAreTheOwnersOnly) {
  // With this umask new files would by default get 0644 and folders 0755, so the stricter rights
  // found below must come from the program. The umask holds for the whole process and is put back
  // afterwards.
  const mode_t umaska = ::umask(022);
  const std::filesystem::path katalog = tmp.Path() / "dane" / "trvwin";
  const std::string plik = trvtest::CreateTestDatabase(katalog);
  {
    TTRVBazaDanych baza(4, "test");
    ASSERT_TRUE(baza.Polacz(plik, 3, "", "", false));
    baza.ExecSQL("create table T (Konto TEXT COLLATE PL UNIQUE)");
    baza.ExecSQL("insert into T values ('61 1090 1014 0000 0712 1981 2874')");
    // The failure is wanted: it is what brings the log file into being, with an account number in
    // the statement.
    EXPECT_THROW(baza.ExecSQL("insert into T values ('61 1090 1014 0000 0712 1981 2874')"), ETRVBladBazy);
    // Checked while the connection is open, because SQLite removes the -wal and -shm files when
    // the last connection closes.
    for (const char* koncowka : {"", "-wal", "-shm", ".log"}) {
      const std::string p = koncowka == std::string(".log") ? baza.GetPlikLogu() : plik + koncowka;
      ASSERT_TRUE(std::filesystem::exists(p)) << p;
      EXPECT_EQ(Prawa(p), perms::owner_read | perms::owner_write) << p;
    }
    // The failed statement is in the log without its values.
    const std::string log = trvtest::ReadFile(baza.GetPlikLogu());
    EXPECT_NE(log.find("insert into T values ('***')"), std::string::npos) << log;
    EXPECT_EQ(log.find("1090"), std::string::npos) << log;
  }
  ::umask(umaska);
  EXPECT_EQ(Prawa(katalog.string()), perms::owner_all);
}

TEST_F(PlikiBazy, TheLogIsNotWrittenThroughALink) {
  const std::string plik = trvtest::CreateTestDatabase(tmp.Path());
  TTRVBazaDanych baza(4, "test");
  ASSERT_TRUE(baza.Polacz(plik, 3, "", "", false));
  const std::string cudzy = tmp.File("cudzy.txt");
  trvtest::WriteFile(cudzy, "cudze\n");
  // The link has to be in place before the first message, while no log file exists yet; otherwise
  // create_symlink would fail.
  std::filesystem::create_symlink(cudzy, baza.GetPlikLogu());
  baza.LogujKomunikat("komunikat");
  EXPECT_EQ(trvtest::ReadFile(cudzy), "cudze\n");
}

}  // namespace
