// The till server's weekly schedule: keys, rows, reading, adding, changing,
// deleting and the change log; the till server marking an entry.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvharm.h"
#include "devices/Utrvopka.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The fixed moment the schedule tests run at. Stored texts spell it as 20261218093015, to the
// second, so the milliseconds stay 0 and a value read back compares equal.
const TDateTime Chwila = EncodeDateTime(2026, 12, 18, 9, 30, 15, 0);

// Runs the schedule module on a temporary database with the clock held at Chwila. harm is built
// over wykazy, and wykazy over baza, so they are created in that order.
class Harmonogram : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    SetClock([] { return Chwila; });
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    harm = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
  }
  // The modules go in the reverse order of creation, before the base class takes the database
  // away. The clock is put back first so that no later test inherits the fixed time.
  void TearDown() override {
    SetClock(nullptr);
    harm.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  // The static_cast does no check: these helpers need the test database to be on the SQLite
  // connection.
  void Sql(const std::string& sql) { static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql); }
  std::string Jeden(const std::string& sql) { return trvtest::Jedno(*baza, sql); }
  // Every row of the schedule, "name=value" joined by ";".
  std::string Wiersze() {
    // The inner select does the sorting, because group_concat takes the rows as they come. Binary
    // order puts the N row (the entry) first, then P (parameters), then U (devices).
    return Jeden("select group_concat(ParNazwa || '=' || ParWartosc, ';') from (select * from Konfig"
                 " where ParGrupa = 'HarmonogramSerKas' order by ParNazwa collate binary)");
  }
  std::string OstatniLog() { return Jeden("select Kod || ' ' || Opis from RejestrZmian order by RzId desc limit 1"); }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVHarmonogramSerKas> harm;
};

TEST(KluczHarmonogramu, PartsAreTakenModuloTheirRange) {
  // The key is one digit for the day, two each for hour and minute, and one for the operation
  // type. In the next case 7, 25, 61 wrap modulo 7, 24 and 60 to 0, 01, 01, which gives 001011.
  EXPECT_EQ(KluczWpisuHarmonogramu(0, 8, 5, 3), "008053");
  EXPECT_EQ(KluczWpisuHarmonogramu(7, 25, 61, 1), "001011");
  EXPECT_EQ(NazwaWierszaHarmonogramu(" U", "008053 ", " 0001"), "U0080530001");
  bool a;
  TDateTime cz, ku;
  // The text holds the active flag, the time of the entry and the time the till server took it
  // into account, split by semicolons. An empty last field reads as 0.
  RozbierzTekstWpisuHarmonogramu("1;20261218093015;", a, cz, ku);
  EXPECT_TRUE(a);
  EXPECT_EQ(cz, Chwila);
  EXPECT_EQ(ku, 0);
  // Any bad time reads as 0 instead of raising an error: this one has 13 digits where 14 are
  // needed, and "x" is no time. The flag 7 still counts as active.
  RozbierzTekstWpisuHarmonogramu("7;2026121809301;x", a, cz, ku);
  EXPECT_TRUE(a);
  EXPECT_EQ(cz, 0);
  // Digits after the fourteenth are ignored, so the 999 does no harm, while a bare date of 8
  // digits is too short and gives 0.
  RozbierzTekstWpisuHarmonogramu("0;20261218093015999;20261218", a, cz, ku);
  EXPECT_FALSE(a);
  EXPECT_EQ(cz, Chwila);
  EXPECT_EQ(ku, 0);
}

TEST_F(Harmonogram, AnEntryIsStoredUnderItsKeyOnce) {
  TVelSetOfIntegers urz;
  urz.Add(4);
  urz.Add(9);
  TMConfig cfg;
  cfg.DodajParametr("RodzajTransmisji", "2", 0);
  cfg.DodajParametr("Ukryty", "1", 0);
  // A hidden parameter must not reach the database, so the expected rows have no P row for Ukryty.
  cfg.FindParam("Ukryty")->SetVisible(false);
  // Day 7, 25:61 wraps to day 0, 01:01, so with type 3 the rows get the key 001013. The devices
  // are numbered from 0000 after the key.
  DodajWpisHarmonogramu(harm.get(), 7, 25, 61, 3, true, &urz, &cfg);
  EXPECT_EQ(Wiersze(), "N001013=1;20261218093015;;P001013RodzajTransmisji=2;U0010130000=4;U0010130001=9");
  // The log text gives the day, the time, the operation with its short code, the number of devices
  // (2) and T for an active entry. Day 0 is Monday.
  EXPECT_EQ(OstatniLog(), "191 poniedziałek:01:01/eksp. (WSZYST_T)/2/T");

  const std::string przed = Wiersze();
  try {
    // 0, 1, 1 gives the same key as 7, 25, 61 above, so this is a duplicate even though the
    // arguments differ.
    DodajWpisHarmonogramu(harm.get(), 0, 1, 1, 3, false, nullptr, nullptr);
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2912);
    EXPECT_EQ(e.VelDescription(),
              "W harmonogramie nie może się znaleźć drugi wpis w tym samym dniu, z tą samą godziną i typem operacji.");
  }
  // The refusal comes before any write: the rows of the first entry and the count of log entries
  // stay as they were.
  EXPECT_EQ(Wiersze(), przed);
  EXPECT_EQ(Jeden("select count(*) from RejestrZmian"), "1");

  bool aktywny, uwzgledniony;
  TDateTime czas, kiedy;
  TVelSetOfIntegers odczytane;
  TMConfig pelna;
  // Stary is there to be removed: with the last argument true the set is rebuilt from the stored
  // rows, so one parameter is left and it is RodzajTransmisji.
  pelna.DodajParametr("Stary", "x", 0);
  ASSERT_TRUE(WczytajWpisHarmonogramu(harm.get(), 0, 1, 1, 3, aktywny, czas, kiedy, uwzgledniony, &odczytane, &pelna,
                                      true));
  EXPECT_TRUE(aktywny);
  EXPECT_EQ(czas, Chwila);
  EXPECT_FALSE(uwzgledniony);
  EXPECT_EQ(odczytane.GetCount(), 2);
  EXPECT_EQ(pelna.GetParams()->GetCount(), 1);
  EXPECT_EQ(pelna.FindParam("RodzajTransmisji")->GetValue(), "2");
  EXPECT_EQ(TekstRodzajuTransmisji(&pelna), "WSZYST_T");
  // Without pelne only the parameters the set has are filled.
  TMConfig czesciowa;
  czesciowa.DodajParametr("PoziomCen", "1", 0);
  ASSERT_TRUE(WczytajWpisHarmonogramu(harm.get(), 0, 1, 1, 3, aktywny, czas, kiedy, uwzgledniony, nullptr,
                                      &czesciowa, false));
  EXPECT_EQ(czesciowa.GetParams()->GetCount(), 1);
  // The operation type is part of the key, so the same day and time with type 4 is another entry,
  // and reading it returns false.
  EXPECT_FALSE(WczytajWpisHarmonogramu(harm.get(), 0, 1, 1, 4, aktywny, czas, kiedy, uwzgledniony, nullptr, nullptr,
                                       false));

  UsunWpisHarmonogramu(harm.get(), 0, 1, 1, 3, false);
  EXPECT_EQ(Wiersze(), "");
  EXPECT_EQ(OstatniLog(), "193 poniedziałek:01:01/eksp.");
}

TEST_F(Harmonogram, StrayRowsOfAKeyAreReplacedByANewEntry) {
  // These rows have the key 214004 but no N row, so they do not count as an entry and adding one
  // is not refused. They must go, or device 77 and price level 3 would mix with the new values.
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('HarmonogramSerKas', 'U2140040000', '77'),"
      " ('HarmonogramSerKas', 'P214004PoziomCen', '3')");
  TVelSetOfIntegers urz;
  urz.Add(5);
  TMConfig cfg;
  cfg.DodajParametr("PoziomCen", "1", 0);
  DodajWpisHarmonogramu(harm.get(), 2, 14, 0, 4, false, &urz, &cfg);
  EXPECT_EQ(Wiersze(), "N214004=0;20261218093015;;P214004PoziomCen=1;U2140040000=5");
  EXPECT_EQ(OstatniLog(), "191 środa:14:00/zm. poziomu cen (hurt.)/1/N");
}

TEST_F(Harmonogram, AChangeKeepsParametersWithoutASetAndTheServersTime) {
  TVelSetOfIntegers urz;
  urz.Add(4);
  TMConfig cfg;
  cfg.DodajParametr("RodzajTransmisji", "0", 0);
  DodajWpisHarmonogramu(harm.get(), 4, 22, 30, 3, true, &urz, &cfg);

  // The till server takes the entry into account.
  const std::string skrypt = tmp.File("serkas.json");
  trvtest::WriteFile(skrypt, R"({"kasa": 4, "kroki": [{"uwzglednij": "N422303"}]})");
  // The till server runs as a separate process on the same database file, so the clock fixed in
  // this process has no effect on it.
  QProcess serwer;
  serwer.start(QString(TRV_PEERS_DIR) + "/trv_serkas",
               {"--baza", QString::fromStdString(dbPath), "--skrypt", QString::fromStdString(skrypt)});
  ASSERT_TRUE(serwer.waitForFinished(15000));
  ASSERT_EQ(serwer.exitCode(), 0);
  // The text before the server's time is "1;20261218093015;", which is 1 + 1 + 14 + 1 = 17
  // characters. Without a mark the rest would be empty and the length check below would fail.
  const std::string uwzgl = Jeden("select ParWartosc from Konfig where ParNazwa = 'N422303'").substr(17);
  EXPECT_EQ(uwzgl.size(), 14u);

  TVelSetOfIntegers inne;
  inne.Add(6);
  inne.Add(8);
  // A null parameter set means "leave the P rows", while the device list given replaces the old
  // one: 4 goes, 6 and 8 come. The flag turns to 0 and the server's time stays in the third field.
  ZmienWpisHarmonogramu(harm.get(), 4, 22, 30, 3, false, &inne, nullptr);
  EXPECT_EQ(Wiersze(), "N422303=0;20261218093015;" + uwzgl +
                           ";P422303RodzajTransmisji=0;U4223030000=6;U4223030001=8");
  EXPECT_EQ(OstatniLog(), "192 piątek:22:30/eksp./2/N");
  bool aktywny, uwzgledniony;
  TDateTime czas, kiedy;
  SetClock(nullptr);
  ASSERT_TRUE(WczytajWpisHarmonogramu(harm.get(), 4, 22, 30, 3, aktywny, czas, kiedy, uwzgledniony, nullptr, nullptr,
                                      false));
  EXPECT_TRUE(uwzgledniony);

  // A change of an entry that does not exist does nothing.
  ZmienWpisHarmonogramu(harm.get(), 4, 22, 31, 3, false, &inne, &cfg);
  // The underscore in LIKE stands for any one character, so the pattern finds N, P and U rows
  // alike for Friday 22:31.
  EXPECT_EQ(Jeden("select count(*) from Konfig where ParNazwa like '_42231%'"), "0");
}

TEST(KodyOperacji, ShortCodesOfTransmissionAndPriceLevel) {
  TMConfig cfg;
  // A null set and a set without the parameter both give an empty text, so callers need not check
  // first.
  EXPECT_EQ(TekstRodzajuTransmisji(nullptr), "");
  EXPECT_EQ(TekstPoziomuCen(&cfg), "");
  cfg.DodajParametr("PoziomCen", "4", 0);
  cfg.DodajParametr("RodzajTransmisji", "3", 0);
  // Level 4 has no short code and gives an empty text. Both parameters are in one set here, which
  // shows that each function looks up its own.
  EXPECT_EQ(TekstPoziomuCen(&cfg), "");
  EXPECT_EQ(TekstRodzajuTransmisji(&cfg), "ZM_LISTY");
  cfg.FindParam("PoziomCen")->SetValue("2");
  EXPECT_EQ(TekstPoziomuCen(&cfg), "noc.");
}

}  // namespace
