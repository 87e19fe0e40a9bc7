// The database layer on a PostgreSQL server beside the file database: the
// same statements of the programs' dialect give the same answers on both.
#include "tests/support/PgKlaster.h"
#include "tests/support/TestDb.h"
#include "tests/trvdb/LikeCases.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Pgconn.h"
#include "trvdb/Pgschema.h"
#include "trvdb/Plcoll.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvpolacz.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// One value as text: whole numbers without a point, others to 17 digits.
std::string Wartosc(TTRVBazaDanych& baza, const std::string& sql, const std::vector<TMValue>& wartosci = {}) {
  TMConnection* c = baza.GetPolaczenie();
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  auto st = c->Prepare(sql, !wartosci.empty());
  for (int i = 0; i < st->ParamCount() && i < static_cast<int>(wartosci.size()); ++i) st->Bind(i, wartosci[i]);
  if (!st->Step()) return "<brak wiersza>";
  TMValue v;
  st->Column(0, v);
  char buf[40];
  switch (v.kind) {
    case TMValue::Null: return "NULL";
    case TMValue::Integer: return std::to_string(v.i);
    case TMValue::Float: std::snprintf(buf, sizeof buf, "%.17g", v.d); return buf;
    default: return v.s;
  }
}

struct Wynik {
  const char* name;
  const char* sql;
  const char* wynik;
};

// Statements of the programs' dialect and their answers, on the warehouses
// 1 "Łódź Kaliska", 2 "łódź fabryczna", 3 "Zakopane", 4 "Ćmielów", 5 "Cieszyn".
const Wynik kWyniki[] = {
    {"top with order", "select top 1 Nazwa from Magazyn where MagId > 3 order by Nazwa", "Cieszyn"},
    {"top in a sub-query", "select (select top 1 MagId from Magazyn order by Nazwa desc) + 0", "3"},
    {"equality without case", "select count(*) from Magazyn where Nazwa = 'ZAKOPANE'", "1"},
    {"polish letters without case", "select MagId from Magazyn where Nazwa = N'ŁÓDŹ KALISKA'", "1"},
    {"like", "select count(*) from Magazyn where Nazwa like 'łódź%'", "2"},
    {"not like a range in the letter order", "select count(*) from Magazyn where Nazwa not like '[a-c]%'", "4"},
    {"like with an expression", "select count(*) from Magazyn M where M.Nazwa like 'Zako' + '%' and MagId = 3", "1"},
    {"polish order", "select top 1 Nazwa from Magazyn where Nazwa > 'Cieszyn' order by Nazwa", "Ćmielów"},
    {"dateadd day", "select dateadd(day, 3, {d '2024-01-31'})", "45325"},
    {"dateadd month to a shorter month", "select dateadd(month, 1, {ts '2024-01-31 10:30:00'})", "45351.4375"},
    {"dateadd hour", "select dateadd(hour, -12, {d '2024-01-31'})", "45321.5"},
    {"datediff day", "select datediff(day, {d '2024-01-01'}, {ts '2024-03-01 23:00:00'})", "60"},
    {"datediff month", "select datediff(month, {d '2023-12-31'}, {d '2024-01-01'})", "1"},
    {"datediff minute", "select datediff(minute, {ts '2024-01-01 10:00:59'}, {ts '2024-01-01 10:01:00'})", "1"},
    {"year month day", "select year({d '2024-02-29'}) * 10000 + month({d '2024-02-29'}) * 100 + day({d '2024-02-29'})",
     "20240229"},
    {"cast as date", "select cast({ts '2024-01-31 18:00:00'} as date)", "45322"},
    {"date arithmetic", "select {d '2024-01-31'} + 30", "45352"},
    {"isnull", "select isnull(null, 5)", "5"},
    {"text plus", "select Nazwa + ' (' + cast(MagId as varchar(5)) + ')' from Magazyn where MagId = 3", "Zakopane (3)"},
    {"text plus a text column", "select Nazwa + Nazwa from Magazyn where MagId = 3", "ZakopaneZakopane"},
    {"text plus a text function", "select upper(Nazwa) + lower(Nazwa) from Magazyn where MagId = 3",
     "ZAKOPANEzakopane"},
    {"text column with a table plus text", "select M.Nazwa + M.Nazwa from Magazyn M where M.MagId = 5",
     "CieszynCieszyn"},
    {"a cast to a shorter text cuts it", "select cast(Nazwa as varchar(3)) + '|' from Magazyn where MagId = 3", "Zak|"},
    {"newid", "select length(newid())", "36"},
    {"cast to a whole number truncates", "select cast(2.7 as int)", "2"},
    {"round to four places", "select round(2.34567, 4)", "2.3456999999999999"},
    {"money compared rounded", "select count(*) from Magazyn where round(0.1 + 0.2 - 0.3, 4) = 0", "5"},
    {"integer division", "select 7 / 2", "3"},
    {"negative integer division cuts toward zero", "select -7 / 2", "-3"},
    {"whole-number average", "select avg(MagId) from Magazyn where MagId in (1, 2)", "1"},
    {"whole-number sum divided", "select sum(MagId) / count(*) from Magazyn where MagId in (1, 2)", "1"},
    {"fractional average", "select avg(MagId * 0.5) from Magazyn where MagId in (1, 2)", "0.75"},
    {"average of nothing", "select avg(MagId) from Magazyn where MagId > 100", "NULL"},
    {"nulls first ascending", "select top 1 coalesce(Nazwa, 'brak') from (select Nazwa from Magazyn union all select null) x "
     "order by Nazwa", "brak"},
    {"nulls last descending", "select top 1 coalesce(Nazwa, 'brak') from (select Nazwa from Magazyn union all select null) x "
     "order by Nazwa desc", "Zakopane"},
};

// Statements the dialect refuses: both engines refuse them too.
const Wynik kOdmowy[] = {
    {"a condition without a comparison", "select count(*) from Magazyn where 1", nullptr},
    {"a column as a condition", "select count(*) from Magazyn where MagId = 1 or MagId", nullptr},
    {"division by zero", "select 1 / 0", nullptr},
    {"a text column plus a number", "select Nazwa + 1 from Magazyn where MagId = 3", nullptr},
    {"a number plus a text column", "select MagId + Nazwa from Magazyn where MagId = 3", nullptr},
    {"a text column compared with a number", "select count(*) from Magazyn where Nazwa = 3", nullptr},
    {"a number compared with a text column", "select count(*) from Magazyn M where 0 < M.Nazwa", nullptr},
    {"a text function compared with a number column", "select count(*) from Magazyn where upper(Nazwa) > MagId", nullptr},
    {"division by a zero column", "select sum(MagId / (MagId - 3)) from Magazyn", nullptr},
};

class Silniki : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    Wstaw(*baza);
  }
  static void Wstaw(TTRVBazaDanych& b) {
    b.ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Łódź Kaliska'); insert into Magazyn (MagId, Nazwa) values (2, "
        "'łódź fabryczna'); insert into Magazyn (MagId, Nazwa) values (3, 'Zakopane'); insert into Magazyn (MagId, "
        "Nazwa) values (4, 'Ćmielów'); insert into Magazyn (MagId, Nazwa) values (5, 'Cieszyn')");
  }
  // The database object on a fresh server database with the warehouses.
  std::unique_ptr<TTRVBazaDanych> Serwer(const std::string& nazwa = "trv_test") {
    auto b = std::make_unique<TTRVBazaDanych>(4, "test");
    b->Polacz(trvtest::PgKlaster::Wspolny().NowaBazaZeSchematem(nazwa), 3, "", "", false);
    Wstaw(*b);
    return b;
  }
};

TEST_F(Silniki, TheDialectGivesTheSameAnswersOnBoth) {
  for (const Wynik& w : kWyniki) EXPECT_EQ(Wartosc(*baza, w.sql), w.wynik) << "SQLite: " << w.name;
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  for (const Wynik& w : kWyniki) {
    try {
      EXPECT_EQ(Wartosc(*pg, w.sql), w.wynik) << "PostgreSQL: " << w.name;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "PostgreSQL: " << w.name << ": " << e.what();
    }
  }
}

TEST_F(Silniki, TheDialectsRefusalsAreRefusedOnBoth) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  for (TTRVBazaDanych* b : {baza.get(), pg.get()})
    for (const Wynik& w : kOdmowy)
      EXPECT_THROW(Wartosc(*b, w.sql), ETRVBladBazy) << (b == pg.get() ? "PostgreSQL: " : "SQLite: ") << w.name;
}

TEST_F(Silniki, LikeFollowsTheSameRulesOnTheServer) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  for (const LikeCase& c : kLikeCases)
    EXPECT_EQ(Wartosc(*pg, "select case when :T like :P then 1 else 0 end",
                      {TMValue::OfText(c.text), TMValue::OfText(c.pattern)}),
              c.match ? "1" : "0")
        << c.pattern << " ~ " << c.text;
  EXPECT_EQ(Wartosc(*pg, "select case when '10%' like '10!%' escape '!' then 1 else 0 end"), "1");
  EXPECT_EQ(Wartosc(*pg, "select case when '100' like '10!%' escape '!' then 1 else 0 end"), "0");
}

TEST_F(Silniki, IdsContinueAboveTheHighestAndAutoIdAnswersTheLastInsert) {
  TRV_WYMAGA_POSTGRESQL();
  for (TTRVBazaDanych* b : {baza.get(), Serwer().release()}) {
    std::unique_ptr<TTRVBazaDanych> wlasna(b == baza.get() ? nullptr : b);
    b->ExecSQL("insert into Magazyn (MagId, Nazwa) values (40, 'Gdańsk')");
    EXPECT_EQ(b->PobierzAutoId(), 40);
    b->ExecSQL("insert into Magazyn (Nazwa) values ('Gdynia')");
    EXPECT_EQ(b->PobierzAutoId(), 41);
    TKMQuery q;
    b->PowiazQuery(&q);
    q.GetSQL()->SetText("insert into Magazyn (Nazwa) values ('Sopot')");
    q.ExecSQL();
    EXPECT_EQ(b->PobierzAutoId(), 42);
    EXPECT_EQ(Wartosc(*b, "select Nazwa from Magazyn where MagId = 42"), "Sopot");
  }
}

TEST_F(Silniki, BoundStatementsWriteAndCountTheSameRowsOnBoth) {
  TRV_WYMAGA_POSTGRESQL();
  for (TTRVBazaDanych* b : {baza.get(), Serwer().release()}) {
    std::unique_ptr<TTRVBazaDanych> wlasna(b == baza.get() ? nullptr : b);
    const long long przed = b->ZapisaneWiersze();
    b->ExecSQL("insert into Magazyn (MagId, Nazwa) values (:MagId, :Nazwa)",
               {{"MagId", TMValue::OfInteger(40)}, {"Nazwa", TRVWartoscLiteralu("'Gdańsk'")}});
    b->ExecSQL("insert into Magazyn (MagId, Nazwa) values (:MagId, :Nazwa)",
               {{"MagId", TMValue::OfInteger(41)}, {"Nazwa", TMValue::OfText("Sopot")}});
    b->ExecSQL("update Magazyn set Nazwa = :Nazwa where MagId = :MagId",
               {{"Nazwa", TMValue::OfText("Sopot Dolny")}, {"MagId", TMValue::OfInteger(41)}});
    int ile = 0;
    b->Zapytaj("select MagId from Magazyn where MagId >= :Od", {{"Od", TMValue::OfInteger(40)}},
               [&](TMStatement&) { ++ile; });
    EXPECT_EQ(ile, 2);
    EXPECT_EQ(b->ZapisaneWiersze() - przed, 3);
    EXPECT_EQ(Wartosc(*b, "select Nazwa from Magazyn where MagId = 40"), "Gdańsk");
  }
}

TEST_F(Silniki, QueriesGiveTheProgramsNamesAndTypes) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  TKMQuery q;
  pg->PowiazQuery(&q);
  q.GetSQL()->SetText("select MagId, Nazwa, MagId * 1.5 as Poltora, dateadd(day, 1, {d '2024-01-01'}) as Jutro from Magazyn "
           "where MagId = 3");
  q.Open();
  ASSERT_EQ(q.GetCount(), 1);
  EXPECT_EQ(q.FieldByName("MagId")->GetAsInteger(), 3);
  EXPECT_EQ(q.FieldByName("Nazwa")->GetAsString(), "Zakopane");
  EXPECT_DOUBLE_EQ(q.FieldByName("Poltora")->GetAsFloat(), 4.5);
  EXPECT_DOUBLE_EQ(q.FieldByName("Jutro")->GetAsFloat(), 45293);
}

TEST_F(Silniki, TheServersClockIsTheLocalTime) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  EXPECT_NEAR(pg->PobierzCzasSerwera(), Now(), 5.0 / 86400);
}

TEST_F(Silniki, TransactionsKeepTheOpenerOnlyRuleOnTheServer) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  {
    TTRVTransakcja t(pg.get());
    pg->ExecSQL("update Magazyn set Nazwa = 'Nowy Targ' where MagId = 3");
    {
      TTRVTransakcja wewnatrz(pg.get());
      EXPECT_FALSE(wewnatrz.GetOtwierajacy());
      wewnatrz.Zatwierdz();
    }
    EXPECT_TRUE(pg->GetCzyWTransakcji());
  }  // not committed: rolled back
  EXPECT_EQ(Wartosc(*pg, "select Nazwa from Magazyn where MagId = 3"), "Zakopane");
  // A failing statement ends the transaction: the commit refuses and nothing stays.
  pg->StartTransakcji();
  pg->ExecSQL("update Magazyn set Nazwa = 'Nowy Targ' where MagId = 3");
  EXPECT_THROW(pg->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Kraków')"), ETRVBladBazy);
  EXPECT_THROW(pg->KoniecTransakcji(), ETRVBladBazy);
  EXPECT_FALSE(pg->GetCzyWTransakcji());
  EXPECT_EQ(Wartosc(*pg, "select Nazwa from Magazyn where MagId = 3"), "Zakopane");
}

// Blanks, punctuation, digits and letters order alike on both engines, as
// the collation's own comparison orders them (the lists' search walks it).
TEST_F(Silniki, PunctuationOrdersAlikeOnBoth) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  const std::vector<std::string> kolejno = {"_", "(", "@", "~", "1", "a b", "A_B", "A-B", "A.B", "A/B", "AB"};
  std::vector<std::string> wedlugPL(kolejno.rbegin(), kolejno.rend());
  std::sort(wedlugPL.begin(), wedlugPL.end(), [](const std::string& a, const std::string& b) { return PorownajPL(a, b) < 0; });
  EXPECT_EQ(wedlugPL, kolejno);
  for (TTRVBazaDanych* b : {baza.get(), pg.get()}) {
    const char* silnik = b == pg.get() ? "PostgreSQL" : "SQLite";
    int id = 10;
    for (auto n = kolejno.rbegin(); n != kolejno.rend(); ++n)
      b->ExecSQL("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(++id) + ", '" + *n + "')");
    TKMQuery q;
    b->PowiazQuery(&q);
    q.GetSQL()->SetText("select Nazwa from Magazyn where MagId > 10 order by Nazwa");
    q.Open();
    std::vector<std::string> nazwy;
    for (q.First(); !q.GetEof(); q.Next()) nazwy.push_back(q.GetField(0)->GetAsString());
    EXPECT_EQ(nazwy, kolejno) << silnik;
    EXPECT_EQ(Wartosc(*b, "select count(*) from Magazyn where MagId > 10 and Nazwa < '0'"), "4") << silnik;
    EXPECT_EQ(Wartosc(*b, "select count(*) from Magazyn where MagId > 10 and Nazwa between 'A' and 'A.C'"), "4")
        << silnik;
  }
}

// A name unique in the dialect's comparison (trailing blanks ignored) is
// unique on both engines.
TEST_F(Silniki, ANameDifferingOnlyByTrailingBlanksIsRefusedOnBoth) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  for (TTRVBazaDanych* b : {baza.get(), pg.get()}) {
    const char* silnik = b == pg.get() ? "PostgreSQL" : "SQLite";
    EXPECT_THROW(b->ExecSQL("insert into Magazyn (MagId, Nazwa) values (6, 'Zakopane ')"), ETRVBladBazy) << silnik;
    b->ExecSQL("insert into JM (JMId, Nazwa) values (1, 'kg')");
    EXPECT_THROW(b->ExecSQL("insert into JM (JMId, Nazwa) values (2, 'KG  ')"), ETRVBladBazy) << silnik;
    b->ExecSQL("insert into Konfig (ParGrupa, ParNazwa) values ('Okno', 'Szerokosc')");
    EXPECT_THROW(b->ExecSQL("insert into Konfig (ParGrupa, ParNazwa) values ('Okno ', 'Szerokosc ')"), ETRVBladBazy)
        << silnik;
    EXPECT_EQ(Wartosc(*b, "select count(*) from Magazyn"), "5") << silnik;
  }
}

// A schema trigger that refuses a delete refuses it on both engines.
TEST_F(Silniki, ASchemaTriggerRefusesOnBoth) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  for (TTRVBazaDanych* b : {baza.get(), pg.get()}) {
    b->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (7, 'Sklep Kraków'), (8, 'Sklep Łódź')");
    b->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (7, 7)");
    b->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (8, 8)");
    b->ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId) values (7, 1, 1)");
    EXPECT_THROW(b->ExecSQL("delete from Sklep where SklepId = 7"), ETRVBladBazy);
    b->ExecSQL("delete from Sklep where SklepId = 8");
    EXPECT_EQ(Wartosc(*b, "select count(*) from Sklep"), "1");
  }
}

// Every write of an element's row, and of a row of its child sets, raises
// the row's version on both engines, whoever writes and whatever it sets.
TEST_F(Silniki, EveryWriteRaisesTheRowVersionOnBoth) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  for (TTRVBazaDanych* b : {baza.get(), pg.get()}) {
    const char* silnik = b == baza.get() ? "SQLite" : "PostgreSQL";
    auto wersja = [&] { return Wartosc(*b, "select Wersja from Waluta where WalId = 5"); };
    b->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs) values (5, 'EUR', 'Euro', 4.3)");
    EXPECT_EQ(wersja(), "0") << silnik;
    b->ExecSQL("update Waluta set Kurs = 4.35 where WalId = 5");
    EXPECT_EQ(wersja(), "1") << silnik;
    b->ExecSQL("update Waluta set Kurs = 4.35 where WalId = 5");
    EXPECT_EQ(wersja(), "2") << silnik << ": an unchanged value is a write too";
    b->ExecSQL("update Waluta set Kurs = 4.4, Wersja = 2 where WalId = 5");
    EXPECT_EQ(wersja(), "3") << silnik << ": a writer that puts back the version read still raises it";
    b->ExecSQL("insert into KursWaluty (WalId, Data, Kurs) values (5, 45300, 4.31)");
    EXPECT_EQ(wersja(), "4") << silnik;
    b->ExecSQL("update KursWaluty set Kurs = 4.32 where WalId = 5");
    EXPECT_EQ(wersja(), "5") << silnik;
    b->ExecSQL("delete from KursWaluty where WalId = 5");
    EXPECT_EQ(wersja(), "6") << silnik;
    b->ExecSQL("update Magazyn set Nazwa = 'Zakopane Górne' where MagId = 3");
    EXPECT_EQ(Wartosc(*b, "select Wersja from Magazyn where MagId = 3"), "1") << silnik;
    EXPECT_EQ(Wartosc(*b, "select Wersja from Magazyn where MagId = 2"), "0") << silnik;
  }
}

// The machine's setting "Baza" holding an address picks the server; the
// address is shown without its password and the log stays on this machine.
TEST_F(Silniki, TheMachineSettingPicksTheServer) {
  TRV_WYMAGA_POSTGRESQL();
  const std::string adres = trvtest::PgKlaster::Wspolny().NowaBazaZeSchematem("trv_ustawienie");
  {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    reg.WriteString("Baza", adres + "&password=tajne");
  }
  setenv("XDG_DATA_HOME", tmp.File("dane").c_str(), 1);
  TTRVBazaDanych b(4, "");
  ASSERT_TRUE(b.Polacz("", 3, "", "", false));
  EXPECT_EQ(b.GetNazwaPolaczenia(), adres + "&password=***");
  EXPECT_EQ(b.GetPlikLogu(), tmp.File("dane") + "/trvwin/serwer.log");
  EXPECT_EQ(Wartosc(b, "select count(*) from Uzytkownik where Identyfikator = 'ADMIN'"), "1");
  EXPECT_EQ(b.GetIdentyfikatorUzytkownika(), "admin");
}

// The keyword form reaches the server too, and a password spelled as libpq
// also reads it never reaches the connection's name (the settings' keys).
TEST_F(Silniki, EveryFormOfTheAddressReachesTheServerAndItsNameHidesThePassword) {
  TRV_WYMAGA_POSTGRESQL();
  const std::string adres = trvtest::PgKlaster::Wspolny().NowaBazaZeSchematem("trv_formy");
  const size_t h = adres.find("?host=") + 6;
  const std::string katalog = adres.substr(h, adres.find('&', h) - h);
  const std::string baza = adres.substr(14, adres.find('?') - 14);
  for (const std::string& a : {"host=" + katalog + " dbname=" + baza + " user=postgres password=tajne",
                               adres + "&%70assword=tajne", adres + "&password=%74ajne"}) {
    SCOPED_TRACE(a);
    EXPECT_TRUE(TRVCzyAdresSerwera(a));
    TTRVBazaDanych b(4, "");
    ASSERT_TRUE(b.Polacz(a, 3, "", "", false));
    EXPECT_EQ(Wartosc(b, "select count(*) from Uzytkownik where Identyfikator = 'ADMIN'"), "1");
    EXPECT_EQ(b.GetNazwaPolaczenia().find("tajne"), std::string::npos) << b.GetNazwaPolaczenia();
    EXPECT_EQ(b.GetNazwaPolaczenia().find("%74ajne"), std::string::npos) << b.GetNazwaPolaczenia();
    EXPECT_NE(b.GetNazwaPolaczenia().find("***"), std::string::npos) << b.GetNazwaPolaczenia();
  }
}

// A write the database refuses is told in Polish on both engines, the
// engine's own words kept as the detail; so is any other refusal of the
// server.
TEST_F(Silniki, ARefusedWriteIsToldInPolishWithTheEnginesWords) {
  TRV_WYMAGA_POSTGRESQL();
  auto pg = Serwer();
  auto blad = [](TTRVBazaDanych& b, const std::string& sql) {
    try {
      b.ExecSQL(sql);
    } catch (const ETRVBladBazy& e) {
      return std::pair<std::string, std::string>{e.VelMessage(), e.VelDescription()};
    }
    return std::pair<std::string, std::string>{"(zapisano)", ""};
  };
  for (TTRVBazaDanych* b : {baza.get(), pg.get()}) {
    const auto [komunikat, opis] = blad(*b, "insert into Magazyn (MagId, Nazwa) values (1, 'Drugi')");
    EXPECT_EQ(komunikat, "Błąd wykonania polecenia SQL: taki sam wpis już jest w bazie danych");
    EXPECT_NE(opis.find("Komunikat bazy danych: "), std::string::npos) << opis;
  }
  // A text column with a width, as a server database made before had.
  dynamic_cast<TTRVPolaczenie*>(pg->GetPolaczenie())
      ->ExecuteNative("alter table eksportprzebieg alter column plik type varchar(10)");
  const auto [komunikat, opis] =
      blad(*pg, "insert into EksportPrzebieg (Program, Plik, Rozpoczety) values ('BRASK', '/home/kasa/przelewy.pli', 0)");
  EXPECT_EQ(komunikat, "Błąd wykonania polecenia SQL: tekst jest dłuższy, niż mieści kolumna bazy danych");
  EXPECT_NE(opis.find("Komunikat bazy danych: ERROR:  value too long for type character varying(10)"),
            std::string::npos)
      << opis;
  const auto [inny, opisInnego] = blad(*pg, "update Magazyn set Nazwa = 'x' where MagId / 0 = 1");
  EXPECT_EQ(inny, "Błąd wykonania polecenia SQL: serwer bazy danych odmówił wykonania polecenia");
  EXPECT_NE(opisInnego.find("Komunikat bazy danych: ERROR:  division by zero"), std::string::npos) << opisInnego;
}

TEST(Pgconn, TheAddressIsShownWithoutItsPassword) {
  EXPECT_TRUE(TRVCzyAdresSerwera("postgresql://host/baza"));
  EXPECT_TRUE(TRVCzyAdresSerwera(" PostgreSQL://host/baza"));
  EXPECT_FALSE(TRVCzyAdresSerwera("/home/u/trv.db"));
  EXPECT_EQ(TRVPolaczenieDoPokazania("postgresql://jan:tajne@serwer:5432/trv"), "postgresql://jan:***@serwer:5432/trv");
  EXPECT_EQ(TRVPolaczenieDoPokazania("postgresql:///trv?host=/tmp&password=tajne&user=jan"),
            "postgresql:///trv?host=/tmp&password=***&user=jan");
  EXPECT_EQ(TRVPolaczenieDoPokazania("postgresql://jan@serwer/trv"), "postgresql://jan@serwer/trv");
}

// Both forms libpq takes are a server's address; its password never shows,
// however it is spelled or whatever it holds.
TEST(Pgconn, EveryFormOfTheAddressHidesItsPassword) {
  struct Przypadek {
    const char* adres;
    const char* pokaz;
  } przypadki[] = {
      {"host=serwer dbname=trv user=kasjer password=tajne", "host=serwer dbname=trv user=kasjer password=***"},
      {"host = serwer password = 'taj ne' dbname=trv", "host = serwer password = *** dbname=trv"},
      {"host=serwer password=taj ne dbname=trv", "host=serwer password=*** dbname=trv"},
      {"dbname=trv PASSWORD=tajne", "dbname=trv PASSWORD=***"},
      {"postgresql://jan:taj/ne@serwer/trv", "postgresql://jan:***@serwer/trv"},
      {"postgresql://jan:taj@ne@serwer/trv", "postgresql://jan:***@serwer/trv"},
      {"postgresql://serwer/trv?PASSWORD=tajne", "postgresql://serwer/trv?PASSWORD=***"},
      {"postgresql://serwer/trv?%70assword=tajne&user=jan", "postgresql://serwer/trv?%70assword=***&user=jan"},
      {"postgresql://serwer/trv?password=taj&ne&user=jan", "postgresql://serwer/trv?password=***&user=jan"},
      {"postgresql://serwer/trv?sslpassword=tajne", "postgresql://serwer/trv?sslpassword=***"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.adres);
    EXPECT_TRUE(TRVCzyAdresSerwera(p.adres));
    EXPECT_EQ(TRVPolaczenieDoPokazania(p.adres), p.pokaz);
  }
  // Nothing reaches a server with an address libpq would read otherwise than
  // shown, and no refusal quotes the password (no server at that folder).
  for (const char* adres : {"host=/brak/trv dbname=trv password=taj ne", "host=/brak/trv password='taj ne'",
                            "postgresql://jan:taj/ne@%2Fbrak%2Ftrv/trv", "postgresql://jan:taj@ne@%2Fbrak%2Ftrv/trv",
                            "postgresql://%2Fbrak%2Ftrv/trv?PASSWORD=tajne", "postgresql://%2Fbrak%2Ftrv/trv?password=taj&ne",
                            "postgresql://%2Fbrak%2Ftrv/trv?password=%zztajne", "postgresql://jan:taj%2Fne@%2Fbrak%2Ftrv/trv"}) {
    SCOPED_TRACE(adres);
    try {
      TTRVPolaczeniePostgreSQL c(adres);
      ADD_FAILURE() << "połączono";
    } catch (const ETRVBladBazy& e) {
      const std::string tekst = e.VelMessage() + "\n" + e.VelDescription();
      EXPECT_EQ(e.GetKod(), ETRVBladBazy::BladSerwera);
      for (const char* czesc : {"taj", "ne@", "/ne", "%2Fne"}) EXPECT_EQ(tekst.find(czesc), std::string::npos) << tekst;
    }
  }
  for (const char* plik : {"/home/u/trv.db", "trv.db", "/tmp/a=b.db", "./host=serwer"}) EXPECT_FALSE(TRVCzyAdresSerwera(plik)) << plik;
}

TEST(Pgconn, ANamelessServerIsAClearError) {
  try {
    TTRVPolaczeniePostgreSQL c("postgresql:///trv?host=/nonexistent-trv&password=tajne");
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::BladSerwera);
    EXPECT_EQ(std::string(e.what()).find("tajne"), std::string::npos);
  }
}

TEST(Pgconn, TheSchemaFilesBecomeTheServersDdl) {
  std::vector<std::string> nazwy;
  const std::string ddl = TRVSchematPostgreSQL(
      "CREATE TABLE Przebieg (\n  PrzebiegId INTEGER PRIMARY KEY AUTOINCREMENT,\n  Kwota REAL,\n"
      "  Nazwa TEXT COLLATE PL\n);\nCREATE TABLE PowiazanieUz (UzId INTEGER, Id INTEGER, PRIMARY KEY (UzId, Id));\n",
      &nazwy);
  EXPECT_NE(ddl.find("PrzebiegId bigint PRIMARY KEY ,"), std::string::npos) << ddl;
  EXPECT_NE(ddl.find("Kwota double precision"), std::string::npos);
  EXPECT_NE(ddl.find("create trigger trv_id_przebieg before insert on przebieg"), std::string::npos);
  EXPECT_NE(ddl.find("PRIMARY KEY (UzId, Id),\n  rowid bigserial)"), std::string::npos) << ddl;
  EXPECT_EQ(nazwy, (std::vector<std::string>{"Przebieg", "PrzebiegId", "Kwota", "Nazwa", "PowiazanieUz", "UzId", "Id"}));
}

}  // namespace
