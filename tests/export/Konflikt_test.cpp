// Two programs settling the same document: at once on a PostgreSQL server,
// one wins and the other hears that the data changed under it; one after
// the other on a database file, the second finds it paid. The paid amount
// is paid once.
#include "context/Dwykazy.h"
#include "export/FmainRozlicz.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/PgKlaster.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvpolacz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The shop's warehouse 2, supplier 77 and its unpaid invoice 10 of 100.50.
const char* const FakturaZaka =
    "insert into Magazyn (MagId, Nazwa) values (2, 'Sklep');"
    "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, Ulica, Kod, Miasto, Bank, Konto)"
    "  values (77, 'Hurtownia Żak', 'Hurtownia Żak', 'Polna 1', '00-950', 'Warszawa',"
    "  'PKO BP', '61 1090 1014 0000 0712 1981 2874');"
    "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
    "  DoZaplaty, Zaplacono) values (10, 1, 2, 45300, 45298, 14, 1, 'FV/1', 31, 1, -100.5, 0);"
    "insert into DokKontr (DokId, KontrId) values (10, 77);";

struct Program {
  explicit Program(const std::string& adres) : baza(std::make_unique<TTRVBazaDanych>(4, "test")) {
    baza->Polacz(adres, 3, "", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  ~Program() { wykazy.reset(); }
  std::string Wartosc(const std::string& sql) { return trvtest::Wartosc(*baza, sql); }
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

class KonfliktRozliczenia : public trvtest::TrvTest {
protected:
  void SetUp() override {
    TrvTest::SetUp();
    unsetenv("TRV_USER");
    TRV_WYMAGA_POSTGRESQL();
    adres = trvtest::PgKlaster::Wspolny().NowaBazaZeSchematem("trv_konflikt");
    TTRVBazaDanych b(4, "test");
    b.Polacz(adres, 3, "", "", false);
    static_cast<TTRVPolaczenie*>(b.GetPolaczenie())
        ->ExecuteNative(std::string("insert into Magazyn (MagId, Nazwa) values (1, 'Główny');") + FakturaZaka);
  }
  static TOpcjeRozliczenia Opcje() {
    TOpcjeRozliczenia o;
    o.DataPrzelewu = 45400;
    o.DataRozliczenia = 45320;
    return o;
  }
  // Waits until a session of this database waits for a lock (a bound of
  // 30 s only a hung session reaches).
  bool KtosCzeka(Program& p) {
    for (int i = 0; i < 1200; ++i) {
      if (p.Wartosc("select count(*) from pg_stat_activity where datname = current_database()"
                    " and wait_event_type = 'Lock'") != "0")
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }
  std::string adres;
};

TEST_F(KonfliktRozliczenia, OneWinsTheOtherHearsWhyAndTheDocumentIsPaidOnce) {
  Program a(adres), b(adres), obserwator(adres);
  // A settles inside its own open transaction; B settles the same document
  // meanwhile and waits for A's rows.
  a.baza->StartTransakcji();
  ASSERT_TRUE(RozliczDokument(a.wykazy.get(), Opcje(), -1, 10, 45310, -100.5L));
  std::string bladB;
  int kodB = 0;
  std::thread watek([&] {
    try {
      RozliczDokument(b.wykazy.get(), Opcje(), -1, 10, 45310, -100.5L);
    } catch (const ETRVBladBazy& e) {
      kodB = e.GetKod();
      bladB = e.VelMessage();
    } catch (const std::exception& e) {
      bladB = e.what();
    }
  });
  const bool czeka = KtosCzeka(obserwator);
  a.baza->KoniecTransakcji();
  watek.join();
  ASSERT_TRUE(czeka) << "B never waited for A";
  EXPECT_EQ(kodB, ETRVBladBazy::KonfliktZapisu) << bladB;
  EXPECT_EQ(bladB, "Te same dane zmienił w tym samym czasie inny program");
  EXPECT_FALSE(b.baza->GetCzyWTransakcji());

  EXPECT_EQ(obserwator.Wartosc("select count(*) from Dok where TypDok = 51"), "1");
  EXPECT_EQ(obserwator.Wartosc("select count(*) from Rozlicza"), "1");
  EXPECT_EQ(obserwator.Wartosc("select Zaplacono from Dok where DokId = 10"), "-100.5");
  // B can settle the next document as before.
  static_cast<TTRVPolaczenie*>(b.baza->GetPolaczenie())
      ->ExecuteNative(
          "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
          "  DoZaplaty, Zaplacono) values (20, 1, 2, 45300, 45298, 14, 2, 'FV/2', 31, 1, -40, 0);"
          "insert into DokKontr (DokId, KontrId) values (20, 77);");
  ASSERT_TRUE(RozliczDokument(b.wykazy.get(), Opcje(), -1, 20, 45310, -40));
  EXPECT_EQ(obserwator.Wartosc("select Zaplacono from Dok where DokId = 20"), "-40");
}


// The same on a database file: B read the unpaid document before A's
// settlement committed; B's settlement finds it paid and pays nothing.
TEST(KonfliktRozliczeniaPliku, ASettlementAfterAnotherProgramsCommitPaysNothingAndSaysWhy) {
  trvtest::TempDir tmp;
  const std::string plik = trvtest::CreateTestDatabase(tmp.Path());
  {
    TTRVBazaDanych b(4, "test");
    b.Polacz(plik, 3, "", "", false);
    // The default warehouse of the settings is there, as on the server.
    b.ExecSQLSkrypt(std::string("insert into Magazyn (MagId, Nazwa) values (1, 'Główny');") + FakturaZaka);
  }
  Program a(plik), b(plik);
  TOpcjeRozliczenia opcje;
  opcje.DataPrzelewu = 45400;
  opcje.DataRozliczenia = 45320;
  // Both see the document unpaid.
  EXPECT_EQ(b.Wartosc("select DoZaplaty - Zaplacono from Dok where DokId = 10"), "-100.5");
  ASSERT_TRUE(RozliczDokument(a.wykazy.get(), opcje, -1, 10, 45310, -100.5L));
  try {
    RozliczDokument(b.wykazy.get(), opcje, -1, 10, 45310, -100.5L);
    ADD_FAILURE() << "paid twice";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Dokument FV/1 rozliczył w międzyczasie inny program: do zapłaty 100,50, zapłacono 100,50.\r\n"
              "Dokument nie został rozliczony ponownie.");
  }
  EXPECT_FALSE(b.baza->GetCzyWTransakcji());
  EXPECT_EQ(b.Wartosc("select count(*) from Dok where TypDok = 51"), "1");
  EXPECT_EQ(b.Wartosc("select count(*) from Rozlicza"), "1");
  EXPECT_EQ(b.Wartosc("select Zaplacono from Dok where DokId = 10"), "-100.5");
  // A part still open is paid: half of a new document by A, the rest by B.
  b.baza->ExecSQLSkrypt(
      "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
      "  DoZaplaty, Zaplacono) values (20, 1, 2, 45300, 45298, 14, 2, 'FV/2', 31, 1, -40, 0);"
      "insert into DokKontr (DokId, KontrId) values (20, 77);");
  ASSERT_TRUE(RozliczDokument(a.wykazy.get(), opcje, -1, 20, 45310, -15));
  ASSERT_TRUE(RozliczDokument(b.wykazy.get(), opcje, -1, 20, 45310, -25));
  EXPECT_EQ(a.Wartosc("select Zaplacono from Dok where DokId = 20"), "-40");
}

}  // namespace
