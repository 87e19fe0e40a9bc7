// Till-server orders: the header codec, writing with ids, reading with
// messages, the list's filters, invalidation, and the till server moving an
// order on.
#include "controls/Cfgparam.h"
#include "devices/Utrvzlec.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Tdttools.h"
#include "tests/devices/ZleceniaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "vcl/core/SysUtils.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Exercises orders kept as rows of KasPar, where the prefix of ParNazwa tells the header (_Z),
// parameters (_P), messages (_K) and a number (_W) of one order id apart. Tests either save
// through TTRVZlecenieSerKas or put headers straight into the table with Wstaw, then read back
// through the order object, the list or plain SQL. The fixture freezes the clock at this moment,
// which makes ids and change stamps predictable.
const TDateTime Chwila = EncodeDateTime(2026, 12, 18, 9, 30, 15, 250);
// Chwila as 17 digits, down to milliseconds. An order id is this stamp followed by a seven-digit
// counter.
const std::string Stempel = "20261218093015250";

class Zlecenia : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // With time standing still, orders saved in one test share a stamp and differ only in the
    // counter.
    SetClock([] { return Chwila; });
  }
  void TearDown() override {
    // The clock set above outlives the fixture object, so the default one is put back here.
    SetClock(nullptr);
    DbTest::TearDown();
  }
  void Sql(const std::string& sql) { static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql); }
  std::string Jeden(const std::string& sql) { return trvtest::Jedno(*baza, sql); }
  // Takes the id without its _Z prefix, as Wstaw and ZlecId give it.
  std::string Naglowek(const std::string& id) {
    return Jeden("select ParWartosc from KasPar where KasaId = 4 and ParNazwa = '_Z" + id + "'");
  }
  // An order of device 4 stored directly: id = the stamp and the counter.
  std::string Wstaw(int licznik, const std::string& naglowek) {
    char id[32];
    // Zero padding keeps the id at 24 characters, so text order equals counter order; with the
    // terminator it fits the buffer.
    std::snprintf(id, sizeof id, "%s%07d", Stempel.c_str(), licznik);
    Sql("insert into KasPar values (4, '_Z" + std::string(id) + "', '" + naglowek + "')");
    return id;
  }
};

TEST(NaglowekZlecenia, RoundTripAndDefaults) {
  const TDateTime t = EncodeDateTime(2026, 5, 4, 12, 0, 1, 0);
  // State 4 is written as B and kind 7 as S. The semicolon separates fields, so the one inside the
  // description is dropped; otherwise the later fields would shift.
  const AnsiString tekst = ZlozTekstZlecenia(4, 7, 12, true, t, -3, "Raport; dobowy", true, "Kasa \"A\" - zmiana 2", 5);
  EXPECT_EQ(tekst, "B;S;12;1;20260504120001000;-3;Raport dobowy;1;Kasa \"A\" - zmiana 2;5");
  std::uint8_t s, typ;
  int numer, parametr, licznik;
  bool alarm, nieUsuwac;
  TDateTime zmiana;
  AnsiString opis, dodatkowy;
  RozbierzTekstZlecenia(tekst, s, typ, numer, alarm, zmiana, parametr, opis, nieUsuwac, dodatkowy, licznik);
  EXPECT_EQ(s, 4);
  EXPECT_EQ(typ, 7);
  EXPECT_EQ(numer, 12);
  EXPECT_TRUE(alarm);
  EXPECT_EQ(zmiana, t);
  EXPECT_EQ(parametr, -3);
  EXPECT_EQ(opis, "Raport dobowy");
  EXPECT_TRUE(nieUsuwac);
  EXPECT_EQ(dodatkowy, "Kasa \"A\" - zmiana 2");
  EXPECT_EQ(licznik, 5);

  // Missing or unreadable fields get defaults: state 6, kind 0, number -1 and counter 0. In
  // "w;e;3;2;x;1;;0;;-4" lower case is accepted, alarm 2 counts as true, the stamp "x" becomes 0
  // and the counter -4 becomes 0. Blanks around a code are ignored, as in "i ; p ; x".
  const struct {
    const char* tekst;
    int stan, typ, numer;
    bool alarm;
    int licznik;
  } odczyty[] = {{"K;T;;0", 6, 0, -1, false, 0},  {"", 6, 0, -1, false, 0},       {"w;e;3;2;x;1;;0;;-4", 1, 1, 3, true, 0},
                 {"i ; p ; x", 7, 3, -1, false, 0}, {"Q;Z;7;0;;;;;;9", 6, 0, 7, false, 9}, {"A;L", 2, 8, -1, false, 0}};
  for (const auto& o : odczyty) {
    RozbierzTekstZlecenia(o.tekst, s, typ, numer, alarm, zmiana, parametr, opis, nieUsuwac, dodatkowy, licznik);
    EXPECT_EQ(s, o.stan) << o.tekst;
    EXPECT_EQ(typ, o.typ) << o.tekst;
    EXPECT_EQ(numer, o.numer) << o.tekst;
    EXPECT_EQ(alarm, o.alarm) << o.tekst;
    EXPECT_EQ(zmiana, 0) << o.tekst;
    EXPECT_EQ(licznik, o.licznik) << o.tekst;
  }
  // Unknown codes are written W and T; long texts are cut.
  const AnsiString dlugi(200, 'x');
  const AnsiString t2 = ZlozTekstZlecenia(9, 12, -1, false, 0, 0, dlugi, false, dlugi, 0);
  RozbierzTekstZlecenia(t2, s, typ, numer, alarm, zmiana, parametr, opis, nieUsuwac, dodatkowy, licznik);
  // Number -1 is written as an empty field, which reads back as -1.
  EXPECT_EQ(t2.substr(0, 5), "W;T;;");
  EXPECT_EQ(opis.size(), 64u);
  EXPECT_EQ(dodatkowy.size(), 128u);
  EXPECT_EQ(OczyscOpisZlecenia("  Zmiana; cen  "), "Zmiana cen");
  EXPECT_EQ(OczyscTekstDodatkowyZlecenia("Ceny: 5% [promocja];"), "Ceny: 5% [promocja]");
}

TEST_F(Zlecenia, IdsCountWithinOneStampAndSkipWhatIsNoOrder) {
  // Two decoys: one name is too short, the other has the right length but a letter in its counter.
  // Neither may influence the next counter or appear in the list.
  Sql("insert into KasPar values (4, '_Z123', 'W;E'), (4, '_Z" + Stempel + "00000X9', 'W;E')");
  TTRVZlecenieSerKas z1(4, "Eksport towarów", 0, 1);
  z1.Zapisz(baza.get(), 1, nullptr);
  EXPECT_EQ(z1.ZlecId, Stempel + "0000000");
  EXPECT_EQ(z1.GetStatus(), 1);
  TTRVZlecenieSerKas z2(4, "Test połączenia", 0, 0);
  z2.Zapisz(baza.get(), 3, nullptr);
  EXPECT_EQ(z2.ZlecId, Stempel + "0000001");
  // The second argument of Zapisz is the starting state; 3 is stored as S.
  EXPECT_EQ(Naglowek(z2.ZlecId), "S;T;;0;" + Stempel + ";0;Test połączenia;0;;0");

  TTRVListaZlecenSerKas lista(baza.get());
  lista.KasaId = 4;
  lista.Filtr = 8;
  // Bit n of the mask stands for kind n, so 0x1FF admits kinds 0 to 8.
  lista.Typy = 0x1FF;
  lista.Odswiez();
  ASSERT_EQ(lista.GetIlosc(), 2);
  EXPECT_EQ(lista.GetZlecId(0), z1.ZlecId);
  // An index past the end gives an empty id instead of an error.
  EXPECT_EQ(lista.GetZlecId(2), "");

  try {
    // z2 already has its id, and a second save of the same object is refused with 2027.
    z2.Zapisz(baza.get(), 1, nullptr);
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2027);
    EXPECT_EQ(e.VelDescription(), "Próba wykonania nieprawidłowej operacji na obiekcie zlecenia dla Serwera Kasowego");
  }
  TTRVZlecenieSerKas z3(4, "", 0, 1);
  try {
    // A new order was accepted above in states 1 and 3; state 2 is refused with 2028.
    z3.Zapisz(baza.get(), 2, nullptr);
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2028);
  }
  // Two decoys and two orders: the refused saves left no row behind.
  EXPECT_EQ(Jeden("select count(*) from KasPar"), "4");
}

TEST_F(Zlecenia, ConcurrentWritersGetDifferentIds) {
  std::set<std::string> idy;
  std::mutex m;
  // Each thread opens its own connection, and the frozen clock makes both compete for counters of
  // the same stamp. A failed ASSERT leaves only this lambda, and the missing ids then show in the
  // count of 30.
  auto pisz = [&] {
    TTRVBazaDanych b(4, "test");
    ASSERT_TRUE(b.Polacz(dbPath, 3, "", "", false));
    for (int i = 0; i < 15; ++i) {
      TTRVZlecenieSerKas z(4, "Eksport", 0, 1);
      z.Zapisz(&b, 1, nullptr);
      // The mutex guards only the set. Zapisz runs outside it, so that the two writers can really
      // overlap.
      std::lock_guard<std::mutex> l(m);
      idy.insert(z.ZlecId);
    }
  };
  std::thread a(pisz), b(pisz);
  a.join();
  b.join();
  EXPECT_EQ(idy.size(), 30u);
  EXPECT_EQ(Jeden("select count(distinct ParNazwa) from KasPar where KasaId = 4"), "30");
}

TEST_F(Zlecenia, ParametersAndStaleRowsOfTheNewId) {
  const std::string id = Stempel + "0000000";
  // Leftovers under the id that the new order is about to get. Zapisz has to remove them, or the
  // order would start with a foreign parameter and an old error message.
  Sql("insert into KasPar values (4, '_P" + id + "_Stary', 'x'), (4, '_K" + id + "_001', 'EStary błąd')");
  TMConfig cfg;
  cfg.DodajParametr("RodzajTransmisji", "2", 0);
  cfg.DodajParametr("Ukryty", "1", 0);
  // Hidden parameters and those without a name are not stored with the order.
  cfg.FindParam("Ukryty")->SetVisible(false);
  cfg.GetParams()->Add()->SetValue("bez nazwy");
  TTRVZlecenieSerKas z(4, "Eksport", 0, 1);
  z.Zapisz(baza.get(), 1, &cfg);
  EXPECT_EQ(Jeden("select group_concat(ParNazwa || '=' || ParWartosc) from KasPar where ParNazwa not like '[_]Z%'"),
            "_P" + id + "_RodzajTransmisji=2");
}

TEST_F(Zlecenia, MessagesAreReadOnlyForOrdersTheServerWorkedOn) {
  // Three message rows are stored for every case, so a count of 0 means that the state kept them
  // from being read, not that there were none.
  const struct {
    const char* stan;
    size_t ile;
  } przypadki[] = {{"W", 0}, {"A", 0}, {"I", 0}, {"S", 3}, {"B", 3}, {"F", 3}, {"K", 3}};
  int licznik = 0;
  for (const auto& p : przypadki) {
    const std::string id = Wstaw(licznik++, std::string(p.stan) + ";E;;0;;0;Eksport;0;;0");
    Sql("insert into KasPar values (4, '_K" + id + "_001', 'eBrak połączenia'), (4, '_K" + id +
        "_002', 'W Pominięto 3 towary'), (4, '_K" + id + "_003', 'Iwysłano 120 towarów')");
    TTRVZlecenieSerKas z(4, "", 0, 0);
    // Starts at 5 to show that Wczytaj writes 0 when the order has no _W row.
    int w = 5;
    // Blanks around the id are tolerated.
    ASSERT_TRUE(z.Wczytaj(baza.get(), " " + id + " ", &w, true));
    EXPECT_EQ(w, 0);
    ASSERT_EQ(z.Komunikaty.size(), p.ile) << p.stan;
    if (p.ile) {
      EXPECT_EQ(z.Komunikaty[0].Rodzaj, 2);
      EXPECT_EQ(z.Komunikaty[0].Tekst, "Brak połączenia");
      EXPECT_EQ(z.Komunikaty[1].Rodzaj, 1);
      EXPECT_EQ(z.Komunikaty[1].Tekst, "Pominięto 3 towary");
      EXPECT_EQ(z.Komunikaty[2].Rodzaj, 0);
    }
  }
  // Counter 3 belongs to the fourth case, the one in state S.
  Sql("insert into KasPar values (4, '_W" + Stempel + "0000003', '17')");
  TTRVZlecenieSerKas z(4, "", 0, 0);
  int w = 0;
  ASSERT_TRUE(z.Wczytaj(baza.get(), Stempel + "0000003", &w, false));
  EXPECT_EQ(w, 17);
  // That order has three messages, but the last argument was false, so they are not read.
  EXPECT_TRUE(z.Komunikaty.empty());
  EXPECT_FALSE(z.Wczytaj(baza.get(), Stempel + "0000099", &w, false));
  // A failed load returns false and keeps the id of the order loaded before.
  EXPECT_EQ(z.ZlecId, Stempel + "0000003");
}

TEST_F(Zlecenia, TheFiltersKeepTheirOrders) {
  // 0 W export old, 1 W test new, 2 A export old, 3 A export new, 4 S sales,
  // 5 B N-kind, 6 F export, 7 K export kept, 8 I test, 9 W export counted,
  // 10 S alarm, 11 B no alarm, 12 A receipt import.
  const char* const naglowki[] = {
      "W;E;;0;" "20261218092000000" ";0;;0;;0", "W;T;;0;" "20261218093010000" ";0;;0;;0",
      "A;E;;0;" "20261218092000000" ";0;;0;;0", "A;E;;0;" "20261218093010000" ";0;;0;;0",
      "S;I;;0;;0;;0;;0",                     "B;N;;0;;0;;0;;0",
      "F;E;;0;;0;;0;;0",                     "K;E;;0;;0;;1;;0",
      "I;T;;0;" "20261218093015250" ";0;;0;;0", "W;E;;0;;0;;0;;2",
      "S;E;;1;;0;;0;;0",                     "B;E;;0;;0;;0;;0",
      "A;P;;0;;0;;0;;0"};
  std::vector<std::string> id;
  for (const char* n : naglowki) id.push_back(Wstaw(static_cast<int>(id.size()), n));
  // Filters 0 to 4, 6 and 11 return orders with an empty mask, so they do not look at kinds. Age
  // matters to filter 3: against 09:30:15.250 it keeps orders stamped 09:20:00 or not stamped at
  // all (0, 2, 9, 12) and drops those stamped 09:30:10 (1 and 3).
  const struct {
    int filtr;
    std::uint16_t typy;
    bool znane;
    const char* oczekiwane;
  } przypadki[] = {
      {0, 0, false, "4,5,10,11"},  {0, 0, true, "5,10,11"},   {1, 0, false, "4,10,11"}, {2, 0, false, "5"},
      {3, 0, false, "0,2,9,12"},      {4, 0, false, "6,8"},      {5, 0x1FF, false, "2,12"}, {5, 0x2, false, "2"},
      {6, 0, false, "0,1,9"},      {11, 0, false, "0,1,9"},   {7, 0x3, false, "0,1,2,3,9"},
      {8, 0x1, false, "1,8"},      {9, 0x2, false, "6,7"},    {10, 0x2, false, "7,9,10"},
      {10, 0x1FF, false, "7,9,10"}};
  for (const auto& p : przypadki) {
    TTRVListaZlecenSerKas lista(baza.get());
    lista.KasaId = 4;
    lista.Filtr = static_cast<std::uint8_t>(p.filtr);
    lista.Typy = p.typy;
    lista.CzasOdniesienia = Chwila;
    // An order already known to the caller is left out: filter 0 then gives 5,10,11 without 4.
    if (p.znane) lista.ZnaneZlecenia()->Add(id[4]);
    lista.Odswiez();
    std::string wynik;
    for (int i = 0; i < lista.GetIlosc(); ++i) {
      // Ids are turned back into positions in naglowki; an id that is not among them would show as
      // 13.
      const auto it = std::find(id.begin(), id.end(), lista.GetZlecId(i));
      wynik += (wynik.empty() ? "" : ",") + std::to_string(it - id.begin());
    }
    EXPECT_EQ(wynik, p.oczekiwane) << "filtr " << p.filtr << " typy " << p.typy;
  }
}

TEST_F(Zlecenia, OnlyPendingOrdersAreInvalidated) {
  const std::string s = Wstaw(0, "S;E;;0;;0;Eksport;0;;0");
  std::uint8_t typ = 99;
  // An order in state S is refused, and neither the kind variable nor the header is touched.
  EXPECT_FALSE(UniewaznijZlecenie(baza.get(), 4, s, typ));
  EXPECT_EQ(typ, 99);
  EXPECT_EQ(Naglowek(s), "S;E;;0;;0;Eksport;0;;0");
  const std::string w = Wstaw(1, "A;P;7;1;;0;Import paragonu;0;;3");
  EXPECT_TRUE(UniewaznijZlecenie(baza.get(), 4, w, typ));
  EXPECT_EQ(typ, 3);
  // Only the state letter and the change stamp differ from what was stored; the counter stays at 3
  // for this connection.
  EXPECT_EQ(Naglowek(w), "I;P;7;1;" + Stempel + ";0;Import paragonu;0;;3");

  // A program of kind 7 counts the invalidation.
  const std::string w2 = Wstaw(2, "W;E;;0;;0;;0;;0");
  TTRVBazaDanych b7(7, "test");
  ASSERT_TRUE(b7.Polacz(dbPath, 3, "", "", false));
  EXPECT_TRUE(UniewaznijZlecenie(&b7, 4, w2, typ));
  // Compares the last field, the counter, which went from 0 to 2.
  EXPECT_EQ(Naglowek(w2).substr(Naglowek(w2).rfind(';')), ";2");
}

TEST_F(Zlecenia, InvalidationCommitsEveryTwentyOrders) {
  std::vector<std::string> id;
  for (int i = 0; i < 45; ++i) id.push_back(Wstaw(i, "W;E;;0;;0;;0;;0"));
  // The 41st order cannot be written.
  Sql("create trigger Blokada before update on KasPar when old.ParNazwa = '_Z" + id[40] +
      "' begin select raise(abort, 'zablokowane'); end");
  TTRVListaZlecenSerKas lista(baza.get());
  lista.KasaId = 4;
  lista.Odswiez();
  ASSERT_EQ(lista.GetIlosc(), 45);
  // Orders 0 to 19 and 20 to 39 are committed before the trigger stops order 40, so 40 stay
  // invalidated and the unfinished batch is rolled back.
  EXPECT_ANY_THROW(lista.Uniewaznij());
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Jeden("select count(*) from KasPar where ParWartosc like 'I;%'"), "40");
  Sql("drop trigger Blokada");
  // The list must be refreshed before the retry, so that it holds just the 5 orders still waiting.
  lista.Odswiez();
  ASSERT_EQ(lista.GetIlosc(), 5);
  lista.Uniewaznij();
  EXPECT_EQ(Jeden("select count(*) from KasPar where ParWartosc like 'I;%'"), "45");
}

TEST_F(Zlecenia, AnInvalidationWhoseRollbackFailsShowsTheFirstError) {
  std::vector<std::string> id;
  for (int i = 0; i < 25; ++i) id.push_back(Wstaw(i, "W;E;;0;;0;;0;;0"));
  // The database ends the transaction itself, so the rollback after it fails too.
  Sql("create trigger Blokada before update on KasPar when old.ParNazwa = '_Z" + id[22] +
      "' begin select raise(rollback, 'zlecenie zablokowane'); end");
  TTRVListaZlecenSerKas lista(baza.get());
  lista.KasaId = 4;
  lista.Odswiez();
  ASSERT_EQ(lista.GetIlosc(), 25);
  try {
    lista.Uniewaznij();
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // The caller must see the trigger's text, not the error of the rollback that failed after it.
    EXPECT_NE(std::string(e.what()).find("zlecenie zablokowane"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Jeden("select count(*) from KasPar where ParWartosc like 'I;%'"), "20");
}

TEST_F(Zlecenia, TheTillServerEndsAnExportWithItsMessages) {
  // The peer is a separate process that the frozen clock does not reach, so this test uses the
  // default clock.
  SetClock(nullptr);
  const std::string skrypt = tmp.File("serkas.json");
  trvtest::WriteFile(skrypt, R"({"kasa": 4, "kroki": [{"czekaj": true}, {"stan": "A"},
    {"komunikaty": ["ENie wysłano 2 towarów", "WKasa pracuje w trybie awaryjnym"]}, {"stan": "K"}]})");
  QProcess serwer;
  serwer.start(QString(TRV_PEERS_DIR) + "/trv_serkas",
               {"--baza", QString::fromStdString(dbPath), "--skrypt", QString::fromStdString(skrypt)});
  // The peer is up before the order exists; its script begins with a waiting step.
  ASSERT_TRUE(serwer.waitForStarted(5000));
  TTRVZlecenieSerKas z(4, "Eksport towarów", 0, 1);
  TMConfig cfg;
  cfg.DodajParametr("RodzajTransmisji", "2", 0);
  z.Zapisz(baza.get(), 1, &cfg);
  // Reading starts only after the peer has exited, when its last state and messages are written.
  ASSERT_TRUE(serwer.waitForFinished(15000));
  EXPECT_EQ(serwer.exitCode(), 0);

  TTRVListaZlecenSerKas lista(baza.get());
  // Filter 9 with kind 1 picks finished exports; status 6 below is the script's final K.
  trvtest::OdswiezZlecenia(lista, 4, 1, 9);
  ASSERT_EQ(lista.GetIlosc(), 1);
  EXPECT_EQ(lista.GetZlecId(0), z.ZlecId);
  EXPECT_EQ(lista.Dane->FieldByName("Status")->GetAsInteger(), 6);
  TTRVZlecenieSerKas odczytane(4, "", 0, 0);
  // A null third argument means that the number is not wanted.
  ASSERT_TRUE(odczytane.Wczytaj(baza.get(), z.ZlecId, nullptr, true));
  ASSERT_EQ(odczytane.Komunikaty.size(), 2u);
  EXPECT_EQ(odczytane.Komunikaty[0].Rodzaj, 2);
  EXPECT_EQ(odczytane.Komunikaty[0].Tekst, "Nie wysłano 2 towarów");
  EXPECT_EQ(odczytane.Komunikaty[1].Rodzaj, 1);
  EXPECT_EQ(odczytane.Komunikaty[1].Tekst, "Kasa pracuje w trybie awaryjnym");
}

}  // namespace
