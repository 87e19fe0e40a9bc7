// The goods buffer on a database built from schema/.
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class BuforTowarow : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    bufor = std::make_unique<TTRVBuforTowarow>(nullptr, baza.get());
  }
  void TearDown() override {
    bufor.reset();
    DbTest::TearDown();
  }
  // Goods 1..n named "T<id>", changed now.
  void Towary(int n) {
    baza->ExecSQL("with recursive N(i) as (select 1 union all select i + 1 from N where i < " + std::to_string(n) +
                  ")\r\ninsert into Towar (TowId, Nazwa, Kod, Zmiana) select i, 'T' || i, 'K' || i, getdate() from N");
  }
  std::string Nazwa(int towId) {
    bufor->ZablokujNaTowarze(towId);
    std::string s = bufor->FieldByName("Nazwa")->GetIsNull() ? "<null>" : bufor->FieldByName("Nazwa")->GetAsString();
    bufor->Odblokuj();
    return s;
  }
  struct Raport {
    int procent;
    std::string tekst;
  };
  std::vector<Raport> raporty;
  TTRVRaportPostepuBufora Zapisuj() {
    return [this](TObject*, int p, const AnsiString& t) { raporty.push_back({p, t}); };
  }
  std::unique_ptr<TTRVBuforTowarow> bufor;
};

TEST_F(BuforTowarow, TheFirstReadTakesEveryGoodsItemAndTheLockShowsOne) {
  Towary(3);
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(bufor->GetIloscTowarow(), 3);
  EXPECT_TRUE(bufor->ZablokujNaTowarze(2));
  EXPECT_EQ(bufor->FieldByName("Nazwa")->GetAsString(), "T2");
  EXPECT_EQ(bufor->FieldByName("Kod")->GetAsString(), "K2");
  EXPECT_EQ(bufor->FieldByName("Aktywny")->GetAsInteger(), 1);
  bufor->Odblokuj();
  // An id the buffer does not hold: every field reads NULL.
  EXPECT_FALSE(bufor->ZablokujNaTowarze(99));
  EXPECT_TRUE(bufor->FieldByName("Nazwa")->GetIsNull());
  EXPECT_TRUE(bufor->FieldByName("TowId")->GetIsNull());
  bufor->Odblokuj();
  EXPECT_EQ(bufor->FindField("Brak"), nullptr);
}

// Beside the goods row: its unit and assortment names and its extra codes'
// count, from both the full read and the read of one item.
TEST_F(BuforTowarow, AnItemCarriesItsUnitAssortmentAndExtraCodesCount) {
  Towary(3);
  baza->ExecSQL("insert into JM (JMId, Nazwa) values (1, 'szt.')");
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (7, 'Napoje')");
  baza->ExecSQL("update Towar set JMId = 1, AsId = 7 where TowId = 1");
  baza->ExecSQL("insert into KodDod (TowId, Kod, Kolejnosc) values (1, '111', 1), (1, '222', 2), (3, '333', 1)");
  auto pola = [this](int towId) {
    bufor->ZablokujNaTowarze(towId);
    auto tekst = [this](const char* n) {
      return bufor->FieldByName(n)->GetIsNull() ? std::string("<null>") : bufor->FieldByName(n)->GetAsString();
    };
    const std::string s = tekst("NazwaJM") + "|" + tekst("NazwaAsortymentu") + "|" + tekst("IloscKodowDod");
    bufor->Odblokuj();
    return s;
  };
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(pola(1), "szt.|Napoje|2");
  EXPECT_EQ(pola(2), "<null>|<null>|0");
  EXPECT_EQ(pola(3), "<null>|<null>|1");
  baza->ExecSQL("delete from KodDod where TowId = 3");
  bufor->WczytajTowar(3, 0);
  EXPECT_EQ(pola(3), "<null>|<null>|0");
}

TEST_F(BuforTowarow, ALaterReadTakesOnlyChangedAndNewRows) {
  // Goods written two minutes ago, the third changed one minute ago; then a
  // change and a new goods item.
  SetClock([] { return SystemNow() - 2.0 / 1440; });
  Towary(3);
  SetClock([] { return SystemNow() - 1.0 / 1440; });
  baza->ExecSQL("update Towar set Zmiana = getdate() where TowId = 3");
  SetClock(nullptr);
  bufor->WczytajZmiany(nullptr, nullptr);
  baza->ExecSQL("update Towar set Nazwa = 'Nowa', Zmiana = getdate() where TowId = 2");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Zmiana) values (4, 'T4', getdate())");
  // A change that does not stamp the row is seen too.
  baza->ExecSQL("update Towar set Nazwa = 'Cicha' where TowId = 1");
  bufor->WczytajZmiany(Zapisuj(), nullptr);
  EXPECT_EQ(bufor->GetIloscTowarow(), 4);
  EXPECT_EQ(Nazwa(1), "Cicha");
  EXPECT_EQ(Nazwa(2), "Nowa");
  EXPECT_EQ(Nazwa(3), "T3");
  EXPECT_EQ(Nazwa(4), "T4");
  // Rows 1, 2 and 4 only; on the server the window that covers the
  // transactions open at the last read (the cluster's, other databases'
  // too) may take row 3 again.
  ASSERT_GE(raporty.size(), 3u);
  const bool trzy = raporty[1].tekst.find("(3 z 3)") != std::string::npos;
  const bool cztery = raporty[1].tekst.find("(4 z 4)") != std::string::npos;
  EXPECT_TRUE(trzy || (trvtest::TestyNaSerwerze() && cztery)) << raporty[1].tekst;
}

TEST_F(BuforTowarow, ACommitStampedEarlierThanOneAlreadyReadIsSeen) {
  // The stamp of the later commit lies before the one read (a long
  // transaction stamped early, or the clock set back an hour).
  Towary(2);
  bufor->WczytajZmiany(nullptr, nullptr);
  baza->ExecSQL("update Towar set Nazwa = 'Pozniej', Zmiana = getdate() + 1.0 / 24 where TowId = 2");
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(2), "Pozniej");
  baza->ExecSQL("update Towar set Nazwa = 'Wczesniej', Zmiana = getdate() - 1.0 / 24 where TowId = 1");
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(1), "Wczesniej");
  // A transaction still open at a read is read again once it committed.
  TTRVBazaDanych druga(4, "test");
  ASSERT_TRUE(druga.Polacz(dbPath, 3, "", "", false));
  druga.StartTransakcji();
  druga.ExecSQL("update Towar set Nazwa = 'Otwarta', Zmiana = getdate() - 2.0 / 24 where TowId = 1");
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(1), "Wczesniej");
  druga.KoniecTransakcji();
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(1), "Otwarta");
}

// A read inside the connection's own transaction sees its uncommitted rows;
// after a rollback the next read puts back what is stored.
TEST_F(BuforTowarow, ARowReadInsideATransactionThatRollsBackIsReadAgain) {
  Towary(2);
  bufor->WczytajZmiany(nullptr, nullptr);
  baza->StartTransakcji();
  baza->ExecSQL("update Towar set Nazwa = 'Wycofana', Zmiana = getdate() where TowId = 1");
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(1), "Wycofana");
  baza->ExecSQL("update Towar set Nazwa = 'Wycofana 2', Zmiana = getdate() where TowId = 2");
  bufor->WczytajTowar(2, 0);
  EXPECT_EQ(Nazwa(2), "Wycofana 2");
  baza->WycofTransakcji();
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(1), "T1");
  EXPECT_EQ(Nazwa(2), "T2");
  // Later commits are still seen.
  baza->ExecSQL("update Towar set Nazwa = 'Nowa' where TowId = 2");
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(2), "Nowa");
}

// The rollback itself puts back what the buffer read inside the transaction,
// before any further read: a changed row as stored, an inserted one gone, a
// caller's failure after the first write included.
TEST_F(BuforTowarow, ARollbackPutsBackTheRowsReadInsideItsTransactionAtOnce) {
  Towary(2);
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_ANY_THROW({
    TTRVTransakcja transakcja(baza.get());
    baza->ExecSQL("update Towar set Nazwa = 'Wycofana', Zmiana = getdate() where TowId = 1");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Zmiana) values (3, 'Nowy', 'K3', getdate())");
    bufor->WczytajZmiany(nullptr, nullptr);
    baza->ExecSQL("update Towar set Nazwa = 'Wycofana 2', Zmiana = getdate() where TowId = 2");
    bufor->WczytajTowar(2, 0);
    EXPECT_EQ(Nazwa(1), "Wycofana");
    EXPECT_EQ(Nazwa(2), "Wycofana 2");
    EXPECT_EQ(bufor->GetIloscTowarow(), 3);
    baza->ExecSQL("update BrakTakiejTabeli set Kolumna = 1");
    transakcja.Zatwierdz();
  });
  ASSERT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Nazwa(1), "T1");
  EXPECT_EQ(Nazwa(2), "T2");
  EXPECT_EQ(bufor->GetIloscTowarow(), 2);
  EXPECT_FALSE(bufor->ZablokujNaTowarze(3));
  bufor->Odblokuj();
  TVelIntegerIndex slownik;
  bufor->SpiszSlownikTowId2KatId(&slownik);
  EXPECT_EQ(slownik.GetCount(), 2);
  // The next read is whole as before.
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(bufor->GetIloscTowarow(), 2);
  EXPECT_EQ(Nazwa(1), "T1");
}

TEST_F(BuforTowarow, ProgressRisesToAHundredAndAStopKeepsTheNextReadWhole) {
  SetClock([] { return SystemNow() - 1.0 / 1440; });
  Towary(1200);
  SetClock(nullptr);
  int procent = -1;
  bool rosnie = true;
  bufor->WczytajZmiany(
      [&](TObject* okno, int p, const AnsiString& t) {
        EXPECT_EQ(okno, bufor.get());
        EXPECT_FALSE(t.empty());
        rosnie = rosnie && p >= procent;
        procent = p;
      },
      bufor.get());
  EXPECT_TRUE(rosnie);
  EXPECT_EQ(procent, 100);

  // A stop after the first portion of a later read.
  baza->ExecSQL("update Towar set Nazwa = 'Z' || TowId, Zmiana = getdate()");
  int wywolania = 0;
  EXPECT_THROW(bufor->WczytajZmiany(
                   [&](TObject*, int, const AnsiString&) {
                     if (++wywolania == 2) Abort();
                   },
                   nullptr),
               EAbort);
  EXPECT_EQ(Nazwa(1), "Z1");      // merged before the stop
  EXPECT_EQ(Nazwa(1200), "T1200");  // not reached
  // The stopped read did not count: the next one takes every changed row.
  bufor->WczytajZmiany(nullptr, nullptr);
  EXPECT_EQ(Nazwa(1200), "Z1200");
}

TEST_F(BuforTowarow, TheLockHoldsOtherThreadsUntilReleased) {
  Towary(2);
  bufor->WczytajZmiany(nullptr, nullptr);
  bufor->Odblokuj();  // without a lock: nothing
  ASSERT_TRUE(bufor->ZablokujNaTowarze(1));
  std::atomic<bool> wszedl{false};
  std::string nazwaWatku;
  std::thread w([&] {
    bufor->ZablokujNaTowarze(2);
    wszedl = true;
    nazwaWatku = bufor->FieldByName("Nazwa")->GetAsString();
    bufor->Odblokuj();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(wszedl);
  bufor->Odblokuj();
  w.join();
  EXPECT_TRUE(wszedl);
  EXPECT_EQ(nazwaWatku, "T2");
}

}  // namespace

namespace {

TEST_F(BuforTowarow, IndexFromGoodsToTheirCategories) {
  Towary(3);
  baza->ExecSQL("update Towar set KatId = 4 where TowId in (1, 3)");
  TVelIntegerIndex slownik;
  slownik.Add(99, 1);
  bufor->SpiszSlownikTowId2KatId(&slownik);
  EXPECT_EQ(slownik.GetCount(), 0);
  bufor->WczytajZmiany(nullptr, nullptr);
  bufor->SpiszSlownikTowId2KatId(&slownik);
  ASSERT_EQ(slownik.GetCount(), 3);
  for (const auto& [towId, katId] : {std::pair{1, 4}, {2, -1}, {3, 4}}) {
    int k = 0;
    EXPECT_TRUE(slownik.Contains(towId, k));
    EXPECT_EQ(k, katId) << towId;
  }
}

TEST_F(BuforTowarow, OneItemIsReadAgainUnlessItsChangeTimeIsAlreadyHeld) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Aktywny, Zmiana) values (1, 'Kawa Jacobs', 0, 45000.5)");
  bufor->WczytajZmiany(nullptr, nullptr);
  // Restored by another program without a new change time.
  baza->ExecSQL("update Towar set Nazwa = 'Kawa Jacobs Krönung', Aktywny = 1 where TowId = 1");
  bufor->WczytajTowar(1, 45000.5);
  EXPECT_EQ(Nazwa(1), "Kawa Jacobs");
  // A zero change time always reads it.
  bufor->WczytajTowar(1, 0);
  EXPECT_EQ(Nazwa(1), "Kawa Jacobs Krönung");
  bufor->ZablokujNaTowarze(1);
  EXPECT_EQ(bufor->FieldByName("Aktywny")->GetAsInteger(), 1);
  bufor->Odblokuj();
  // An item the buffer lacks joins it; a missing one changes nothing.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Zmiana) values (2, 'Herbata Lipton', 45000.5)");
  bufor->WczytajTowar(2, 0);
  bufor->WczytajTowar(7, 0);
  EXPECT_EQ(Nazwa(2), "Herbata Lipton");
  EXPECT_EQ(bufor->GetIloscTowarow(), 2);
}

TEST_F(BuforTowarow, TheLockFromTheDatabaseReadsAnItemTheBufferLacks) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Zmiana) values (1, 'Kawa Jacobs', 45000.5)");
  bufor->WczytajZmiany(nullptr, nullptr);
  // Written after the buffer's last read: it lacks the item until the next.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Stawka, Zmiana) values (2, 'Herbata Lipton', 2300, 45000.1)");
  EXPECT_EQ(Nazwa(2), "<null>");
  ASSERT_TRUE(bufor->ZablokujNaTowarzeZBazy(2));
  EXPECT_EQ(bufor->FieldByName("Nazwa")->GetAsString(), "Herbata Lipton");
  EXPECT_EQ(bufor->FieldByName("Stawka")->GetAsInteger(), 2300);
  bufor->Odblokuj();
  EXPECT_TRUE(bufor->ZablokujNaTowarzeZBazy(1));
  EXPECT_EQ(bufor->FieldByName("Nazwa")->GetAsString(), "Kawa Jacobs");
  bufor->Odblokuj();
  // Neither the buffer nor the database: the empty row.
  EXPECT_FALSE(bufor->ZablokujNaTowarzeZBazy(9));
  EXPECT_TRUE(bufor->FieldByName("TowId")->GetIsNull());
  bufor->Odblokuj();
  EXPECT_EQ(bufor->GetIloscTowarow(), 2);
}

}  // namespace
