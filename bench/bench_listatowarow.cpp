// The goods list's refresh over 100,000 buffered goods items: the list's
// conditions, the buffer's selection by status 0 and a name fragment with
// Polish letters, its sort by name in the collation PL and the rows handed
// to the list; the same with no fragment (every active item, by id, as a
// window opens). Baselines in the same run: the same selections asked of
// the database through a query, and a bare loop that finds the fragment in
// lower-cased byte strings and sorts them bytewise.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Utf8.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Ile = 100000;
const char* const Fragment = "ło";

struct Database : trvbench::TBazaBiegu {
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::vector<std::pair<std::string, int>> nazwy;

  Database() {
    // Names of three syllables (Polish letters among them) and a number;
    // every tenth item inactive; prices, rates, units and assortments.
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000),\r\n"
        "s(k, t) as (values (0,'Ka'),(1,'Ło'),(2,'mi'),(3,'śny'),(4,'Ża'),(5,'bo'),(6,'ró'),(7,'te'),\r\n"
        "  (8,'ąd'),(9,'ce'),(10,'ćwi'),(11,'pa'),(12,'go'),(13,'zu'),(14,'we'),(15,'ni'))\r\n"
        "insert into Towar (TowId, Nazwa, Kod, Skrot, Aktywny, TypTowaru, AsId, JMId, Stawka, CenaEw, CenaDet, "
        "CenaHurt, Zmiana)\r\n"
        "select i, (select t from s where k = i % 16) || (select t from s where k = (i / 16) % 16) ||\r\n"
        "  (select t from s where k = (i / 256) % 16) || ' ' || (i % 997), '590' || i, 'T' || i,\r\n"
        "  case when i % 10 = 0 then 0 else 1 end, case when i % 50 = 0 then 2 else 0 end, 1 + i % 20,\r\n"
        "  1 + i % 2, 2300, 1 + (i % 500) / 10.0, 2 + (i % 500) / 8.0, 1.8 + (i % 500) / 9.0, getdate() from n");
    baza.ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    TKMQuery q;
    baza.PowiazQuery(&q);
    q.GetSQL()->SetText("select Nazwa, TowId from Towar where Aktywny = 1");
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) nazwy.emplace_back(q.GetField(0)->GetAsString(), q.GetField(1)->GetAsInteger());
  }
};

Database& Db() {
  static Database db;
  return db;
}

void Odswiez(benchmark::State& state, const char* kontekst, const char* sortowanie) {
  Database& db = Db();
  auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, db.wykazy.get(), false);
  lista->TekstKontekstu = kontekst;
  lista->Sortowanie = sortowanie;
  for (int kod : {0, 11, 12, 18}) lista->KolumnyDoWyliczenia.set(kod);
  int wiersze = 0;
  for (auto _ : state) {
    lista->Odswiez();
    wiersze = lista->GetIlosc();
  }
  state.counters["rows"] = wiersze;
}

void BM_OdswiezListeTowarow(benchmark::State& state) { Odswiez(state, Fragment, "Nazwa"); }
BENCHMARK(BM_OdswiezListeTowarow)->Unit(benchmark::kMillisecond);

void BM_OdswiezListeTowarowWszystkie(benchmark::State& state) { Odswiez(state, "", "TowId"); }
BENCHMARK(BM_OdswiezListeTowarowWszystkie)->Unit(benchmark::kMillisecond);

// The same rows asked of the database through a query (its LIKE and
// collation PL when filtered), twelve columns.
void Zapytanie(benchmark::State& state, const std::string& warunki) {
  Database& db = Db();
  TKMQuery q;
  db.baza.PowiazQuery(&q);
  q.GetSQL()->SetText(
      "select TowId, AsId, JMId, Nazwa, Kod, Skrot, TypTowaru, Stawka, Aktywny, CenaDet, CenaHurt,\r\n"
      " (select Nazwa from JM where JM.JMId = Towar.JMId) as JM\r\n"
      "from Towar\r\nwhere Aktywny = 1" + warunki);
  int wiersze = 0;
  for (auto _ : state) {
    q.Close();
    q.Open();
    wiersze = q.GetCount();
  }
  state.counters["rows"] = wiersze;
}

void BM_ZapytanieSQL(benchmark::State& state) {
  Zapytanie(state, " and Nazwa like '%" + std::string(Fragment) + "%'\r\norder by Nazwa, TowId");
}
BENCHMARK(BM_ZapytanieSQL)->Unit(benchmark::kMillisecond);

// Every active item by id: the baseline of the refresh of all rows.
void BM_ZapytanieSQLWszystkie(benchmark::State& state) { Zapytanie(state, "\r\norder by TowId"); }
BENCHMARK(BM_ZapytanieSQLWszystkie)->Unit(benchmark::kMillisecond);

// The same statement prepared and stepped with bare sqlite3 calls, every
// column of every row read (nothing kept): the database's own work.
void BM_BareSQLWszystkie(benchmark::State& state) {
  const char* const sql =
      "select TowId, AsId, JMId, Nazwa, Kod, Skrot, TypTowaru, Stawka, Aktywny, CenaDet, CenaHurt,"
      " (select Nazwa from JM where JM.JMId = Towar.JMId) as JM from Towar where Aktywny = 1 order by TowId";
  state.counters["rows"] = trvbench::CzytajGolo(state, Db().file, sql, 12);
}
BENCHMARK(BM_BareSQLWszystkie)->Unit(benchmark::kMillisecond);

// Bare: lower-cased names searched bytewise and sorted bytewise.
void BM_BareFiltrSort(benchmark::State& state) {
  Database& db = Db();
  const std::string fragment = vcl::utf8::Lower(Fragment);
  int wiersze = 0;
  for (auto _ : state) {
    std::vector<std::pair<std::string, int>> wynik;
    for (const auto& [nazwa, id] : db.nazwy) {
      std::string male = vcl::utf8::Lower(nazwa);
      if (male.find(fragment) != std::string::npos) wynik.emplace_back(std::move(male), id);
    }
    std::sort(wynik.begin(), wynik.end());
    wiersze = static_cast<int>(wynik.size());
    benchmark::DoNotOptimize(wynik.data());
  }
  state.counters["rows"] = wiersze;
}
BENCHMARK(BM_BareFiltrSort)->Unit(benchmark::kMillisecond);

// The statements a refresh prepared that take no parameters (the goods
// buffer's read of its changes), translated as the connection translates
// them, stepped on the bare connection reading every column.
int Odtworz(sqlite3* golo, const std::vector<std::string>& polecenia) {
  int polecen = 0;
  long long suma = 0;
  for (const std::string& sql : polecenia) {
    if (sql.find(':') != std::string::npos) continue;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(golo, TRVTlumaczSQL(sql, false).c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
    trvbench::CzytajWiersze(st, sqlite3_column_count(st), suma);
    sqlite3_finalize(st);
    ++polecen;
  }
  benchmark::DoNotOptimize(suma);
  return polecen;
}

// The bare statement of every active item by id, every column read.
int WszystkieGolo(sqlite3* golo) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(golo,
                     "select TowId, AsId, JMId, Nazwa, Kod, Skrot, TypTowaru, Stawka, Aktywny, CenaDet, CenaHurt,"
                     " (select Nazwa from JM where JM.JMId = Towar.JMId) as JM from Towar where Aktywny = 1"
                     " order by TowId",
                     -1, &st, nullptr);
  long long suma = 0;
  const int wiersze = trvbench::CzytajWiersze(st, 12, suma);
  sqlite3_finalize(st);
  benchmark::DoNotOptimize(suma);
  return wiersze;
}

// A query of the same rows through the program's connection.
struct Zapytanie12 {
  TKMQuery q;
  explicit Zapytanie12(const std::string& warunki) {
    Db().baza.PowiazQuery(&q);
    q.GetSQL()->SetText(
        "select TowId, AsId, JMId, Nazwa, Kod, Skrot, TypTowaru, Stawka, Aktywny, CenaDet, CenaHurt,\r\n"
        " (select Nazwa from JM where JM.JMId = Towar.JMId) as JM\r\n"
        "from Towar\r\nwhere Aktywny = 1" + warunki);
  }
  int operator()() {
    q.Close();
    q.Open();
    return q.GetCount();
  }
};

// A refresh against its baselines in the same run, both clocks (manual
// time: the refresh's wall time). The bare baseline (`bare_*`): the
// refresh's own statements stepped bare, then the database's rows of the
// list, from golo (the bare statement) or else from the query; the query of
// the same rows through the program's connection (`query_*`) beside it.
// `statements` and `bare_statements` count the statements of each side.
void OdswiezZBazowym(benchmark::State& state, const char* kontekst, const char* sortowanie, Zapytanie12& zapytanie,
                     sqlite3* golo, bool wierszeGolo) {
  using namespace trvbench;
  Database& db = Db();
  auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, db.wykazy.get(), false);
  lista->TekstKontekstu = kontekst;
  lista->Sortowanie = sortowanie;
  for (int kod : {0, 11, 12, 18}) lista->KolumnyDoWyliczenia.set(kod);
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(db.baza.GetPolaczenie());
  for (auto _ : state) {
    std::vector<std::string> polecenia;
    int wiersze = 0, bazowych = 0, bazowychPolecen = 0;
    auto dotad = polaczenie->OnOperacja;
    polaczenie->OnOperacja = [&polecenia, dotad](const std::string& sql, const std::string& blad) {
      if (dotad) dotad(sql, blad);
      if (blad.empty()) polecenia.push_back(sql);
    };
    const TCzasy program = Zmierz([&] {
      lista->Odswiez();
      wiersze = lista->GetIlosc();
    });
    polaczenie->OnOperacja = dotad;
    const TCzasy bazowy = Zmierz([&] {
      bazowychPolecen = Odtworz(golo, polecenia) + 1;
      bazowych = wierszeGolo ? WszystkieGolo(golo) : zapytanie();
    });
    const TCzasy zapytania = Zmierz([&] { zapytanie(); });
    PorownanieZBazowym(state, program, bazowy, wiersze, "per_row_us");
    using benchmark::Counter;
    state.counters["rows"] = Counter(wiersze, Counter::kAvgIterations);
    state.counters["bare_rows"] = Counter(bazowych, Counter::kAvgIterations);
    state.counters["statements"] = Counter(static_cast<double>(polecenia.size()), Counter::kAvgIterations);
    state.counters["bare_statements"] = Counter(bazowychPolecen, Counter::kAvgIterations);
    state.counters["query_cpu_ms"] = Counter(zapytania.procesor * 1000, Counter::kAvgIterations);
    state.counters["query_cpu_ratio"] = Counter(program.procesor / zapytania.procesor, Counter::kAvgIterations);
  }
}

void BM_OdswiezWszystkieZBazowym(benchmark::State& state) {
  sqlite3* golo = nullptr;
  sqlite3_open_v2(Db().file.c_str(), &golo, SQLITE_OPEN_READONLY, nullptr);
  Zapytanie12 zapytanie("\r\norder by TowId");
  OdswiezZBazowym(state, "", "TowId", zapytanie, golo, true);
  sqlite3_close(golo);
}
BENCHMARK(BM_OdswiezWszystkieZBazowym)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Of the fragment the database's rows come from the query: only the
// connection's LIKE and collation PL give the same rows.
void BM_OdswiezFragmentZBazowym(benchmark::State& state) {
  sqlite3* golo = nullptr;
  sqlite3_open_v2(Db().file.c_str(), &golo, SQLITE_OPEN_READONLY, nullptr);
  Zapytanie12 zapytanie(" and Nazwa like '%" + std::string(Fragment) + "%'\r\norder by Nazwa, TowId");
  OdswiezZBazowym(state, Fragment, "Nazwa", zapytanie, golo, false);
  sqlite3_close(golo);
}
BENCHMARK(BM_OdswiezFragmentZBazowym)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
