// The unpaid-documents window of an export run over the 10,000, 100,000 and
// 1,000,000 documents of `trvadmin demo --documents N` (TRV_BENCH_DOKUMENTOW:
// one size of its own): the list as the run sets it up (every
// supplier, transfers), opened with its window (the statement, the rows,
// the window built and painted), then every row marked as the "*" key marks
// them. Baseline in the same run (`bare_ms`): the list's own statement,
// translated as the connection translates it, prepared and stepped on a
// bare sqlite3 connection reading every column of every row. `mark_ms` is
// the marking of all rows; `rows` the rows listed. The growth table at the
// end sets the times per row of each size against the smallest.
#include "bench/BenchWspolne.h"
#include "context/Dwykazy.h"
#include "export/Dtrvlifk.h"
#include "export/Ftrvlifk.h"
#include "export/PeltWspolne.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tools/Trvdemo.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {
using namespace trvbench;

struct Demo : TFolderRoboczy {
  std::string plik;
  int dokumentow;
  explicit Demo(int n) : TFolderRoboczy("trvbench-lifk-"), dokumentow(n) {
    plik = (dir / "demo.db").string();
    TRVUtworzBazeDemo(plik, TRV_SCHEMA_DIR, n);
  }
};

// One database at a time: the earlier size's goes first.
Demo& Baza(int n) {
  static std::unique_ptr<Demo> d;
  if (!d || d->dokumentow != n) {
    d.reset();
    d = std::make_unique<Demo>(n);
  }
  return *d;
}

// The statement stepped bare; answers its rows.
int Bazowy(const std::string& plik, const std::string& sql) {
  TGolaBaza b(plik);
  // The server's dateadd of days, as a bare function (days are whole
  // numbers of the dates' REAL).
  sqlite3_create_function(
      b.Uchwyt(), "dateadd", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
      [](sqlite3_context* c, int, sqlite3_value** v) {
        if (sqlite3_value_type(v[2]) == SQLITE_NULL) return sqlite3_result_null(c);
        sqlite3_result_double(c, sqlite3_value_double(v[2]) + sqlite3_value_double(v[1]));
      },
      nullptr, nullptr);
  const std::string natywny = TRVTlumaczSQL(sql, false);
  sqlite3_stmt* s = b.Przygotuj(natywny.c_str());
  int wierszy = 0;
  const int kolumn = sqlite3_column_count(s);
  while (sqlite3_step(s) == SQLITE_ROW) {
    for (int c = 0; c < kolumn; ++c) {
      switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(s, c)); break;
        case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(s, c)); break;
        default: break;
      }
    }
    ++wierszy;
  }
  return wierszy;
}

void BM_OtwarcieNierozliczonych(benchmark::State& state) {
  Aplikacja("bench_nierozliczone");
  Demo& demo = Baza(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    double otwarcie = 0, zaznaczenie = 0, procesor = 0;
    int wierszy = 0, zaznaczonych = 0;
    std::string sql;
    {
      TTRVBazaDanych baza(4, "bench");
      baza.Polacz(demo.plik, 3, "", "", false);
      auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
      wykazy->WczytajUstawienia();
      // The list's statement as the connection ran it.
      auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie());
      polaczenie->OnOperacja = [&sql](const std::string& s, const std::string& blad) {
        if (blad.empty() && s.rfind("/* Lista dokument", 0) == 0) sql = s;
      };
      auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, wykazy.get(), 1);
      // As a run sets it up: every supplier, not joined.
      UstawListeZobowiazan(lista.get(), -1, false);
      lista->RodzajePlatnosci.reset();
      lista->RodzajePlatnosci.set(1);
      const auto start = std::chrono::steady_clock::now();
      const double p0 = CzasProcesora();
      Application->Script.ModalHook = [&](TCustomForm* f) {
        // The refresh's progress window runs (its loop polls here).
        if (dynamic_cast<TFmTRVProgress*>(f)) return true;
        auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(f);
        if (!w) return false;
        otwarcie = Sekundy(start);
        polaczenie->OnOperacja = nullptr;
        wierszy = w->Lista->GetIlosc();
        const auto znaczenie = std::chrono::steady_clock::now();
        w->ZaznaczWszystkie();
        Application->ProcessMessages();
        zaznaczenie = Sekundy(znaczenie);
        procesor = CzasProcesora() - p0;
        zaznaczonych = w->Zaznaczone->GetCount();
        return false;
      };
      TVelSetOfIntegers wybrane(200);
      lista->WybierzWiele(&wybrane, false);
      Application->Script.Clear();
    }
    const auto start = std::chrono::steady_clock::now();
    const int bazowych = Bazowy(demo.plik, sql);
    const double bazowy = Sekundy(start);
    if (wierszy == 0 || wierszy != bazowych || zaznaczonych != wierszy) {
      state.SkipWithError(("rows " + std::to_string(wierszy) + ", bare " + std::to_string(bazowych) + ", marked " +
                           std::to_string(zaznaczonych))
                              .c_str());
      break;
    }
    Porownanie(state, otwarcie, bazowy, wierszy, procesor, "per_row_us");
    state.counters["mark_ms"] = benchmark::Counter(zaznaczenie * 1000, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = benchmark::Counter(wierszy, benchmark::Counter::kAvgIterations);
    TWzrost::Zapisz("unpaid list: open per row", wierszy, otwarcie * 1e6 / wierszy, "us");
    TWzrost::Zapisz("unpaid list: bare read per row", wierszy, bazowy * 1e6 / wierszy, "us");
    TWzrost::Zapisz("unpaid list: mark all per row", wierszy, zaznaczenie * 1e6 / wierszy, "us");
  }
}
void Rozmiary(benchmark::internal::Benchmark* b) {
  if (const int n = LiczbaZeSrodowiska("TRV_BENCH_DOKUMENTOW", 0); n > 0)
    b->Arg(n);
  else
    b->Arg(10000)->Arg(100000)->Arg(1000000);
}
BENCHMARK(BM_OtwarcieNierozliczonych)->Apply(Rozmiary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
