// The database layer's hot paths: TKMQuery::Open of 100,000 rows of ten
// columns against a bare sqlite3 step loop over the same statement, and the
// translation of 10,000 statements.
#include "bench/BenchBaza.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Dialekt.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>


namespace {

// Three of the four timings read one shared table, which Db() fills on first use, before their
// timed loops start. Both TKMQuery timings run through Otwieraj and differ only in whether Close
// falls inside the clock, while the bare reader takes the same Select from the same database file.
// The translation timing uses no database and works on string literals alone. Rates are reported
// as items per second, an item being a row or a statement.
constexpr int Rows = 100000;
const char* const Select = "select Id, Kod, MagId, Cena, Ilosc, Wartosc, Nazwa, Opis, Data, Aktywny from Pozycja";

// One database for the whole run, removed at exit.
struct Database : trvbench::TBazaBiegu {
  Database() {
    // Select neither sorts nor compares text, so the PL collation plays no part in the reads being
    // timed.
    baza.ExecSQL(
        "create table Pozycja (Id INTEGER PRIMARY KEY, Kod INTEGER, MagId INTEGER, Cena REAL, Ilosc REAL,"
        " Wartosc REAL, Nazwa TEXT COLLATE PL, Opis TEXT COLLATE PL, Data REAL, Aktywny INTEGER)");
    // The literal 100000 has to equal Rows, or the count checks report an error. Id is left out,
    // so SQLite assigns it. For i = 100 the row gets Kod 700, MagId 4, Cena 37.0, Ilosc 0.5,
    // Wartosc 18.5, Data 45001.0 and Aktywny 0.
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000)\r\n"
        "insert into Pozycja (Kod, MagId, Cena, Ilosc, Wartosc, Nazwa, Opis, Data, Aktywny)\r\n"
        "select i * 7, i % 12, i * 0.37, i % 100 + 0.5, round(i * 0.37 * (i % 100 + 0.5), 4),\r\n"
        "  'Towar ' || i, 'Opis pozycji numer ' || i || ' z magazynu w Łodzi', 45000 + i / 100.0, i % 2\r\n"
        "from n");
  }
};

Database& Db() {
  static Database db;
  return db;
}

// TKMQuery::Open of the rows once per iteration; with zamykanie the Close
// is timed too, else the count is checked and the rows freed outside it.
void Otwieraj(benchmark::State& state, bool zamykanie) {
  TKMQuery q;
  // This first call to Db() may build the whole table, so it has to stay ahead of the timed loop.
  Db().baza.PowiazQuery(&q);
  q.GetSQL()->SetText(Select);
  for (auto _ : state) {
    q.Open();
    benchmark::DoNotOptimize(q.GetCount());
    if (zamykanie) {
      q.Close();
      // The clock was not paused on this path, so the pause and resume below are skipped.
      continue;
    }
    state.PauseTiming();
    // The count is read before Close, while the rows are still held.
    if (q.GetCount() != Rows) state.SkipWithError("wrong row count");
    q.Close();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_TKMQueryOpen(benchmark::State& state) { Otwieraj(state, false); }

// Open and Close: reading the rows and freeing them again.
void BM_TKMQueryOpenClose(benchmark::State& state) { Otwieraj(state, true); }

void BM_BareSqliteStep(benchmark::State& state) {
  // 10 matches the number of columns in Select.
  const int rows = trvbench::CzytajGolo(state, Db().file, Select, 10, SQLITE_OPEN_FULLMUTEX);
  if (rows != Rows) state.SkipWithError("wrong row count");
  state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_Translate10000(benchmark::State& state) {
  const char* const statements[] = {
      "select top 1 Sciezka from Zasob where Tabela = 1088 and Id = 12 and Typ = ''",
      "select D.DokId, D.NrDok, D.Data, D.DoZaplaty - D.Zaplacono as Pozostalo,\r\n"
      "  dateadd(day, D.TerminPlat, D.DataDod) as DataPlat\r\n"
      "from Dok D\r\n"
      "where D.TypDok in (31, 32, 15)\r\n"
      "and   round(D.DoZaplaty - D.Zaplacono, 4) <> 0\r\n"
      "and   D.Data >= {d '2024-01-01'}\r\n"
      "order by D.Data, D.KolejnyWDniu",
      "update Dok set Zaplacono = Zaplacono + 12.5, Zmiana = getdate() where DokId = 17",
      "delete Konfig where ParGrupa = 'Brask' and ParNazwa like 'Kurierzy[_]%'",
      "select K.KontrId, K.Nazwa + ' (' + K.Skrot + ')' as Opis,\r\n"
      "  (select top 1 R.Numer from RachBank R where R.KontrId = K.KontrId order by R.Domyslny desc) as Rachunek\r\n"
      "from Kontrahent K where K.Aktywny <> 0 and isnull(K.Dostawca, 0) <> 0",
      "select count(*) from Dok D where exists (select top 1 * from PozDok P where P.DokId = D.DokId)\r\n"
      "and cast(D.DataDod as date) + D.TerminPlat < {ts '2024-03-31 23:59:59'}\r\n"
      "and -datediff(day, D.DataDod, getdate()) > 30 -- overdue",
  };
  // Six statements, so 10,000 calls make 1,666 full rounds plus the first four again.
  constexpr int n = sizeof statements / sizeof statements[0];
  for (auto _ : state) {
    size_t total = 0;
    // Adding up the lengths gives each translation a used result, which keeps the compiler from
    // dropping the work.
    for (int i = 0; i < 10000; ++i) total += TRVTlumaczSQL(statements[i % n]).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

BENCHMARK(BM_TKMQueryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TKMQueryOpenClose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqliteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Translate10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
