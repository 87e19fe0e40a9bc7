// The unpaid-documents window of an export run over the 10,000, 100,000 and
// 1,000,000 documents of `trvadmin demo --documents N` (TRV_BENCH_DOKUMENTOW:
// one size of its own): the list as the run sets it up (every
// supplier, transfers), opened with its window (the statement, the rows,
// the window built and painted), then every row marked as the "*" key marks
// them. Baseline in the same run (Bazowy): the open's statements stepped
// bare; `statements` counts the statements the open prepared,
// `bare_statements` the baseline's. `mark_ms` is the marking of all rows;
// `rows` the rows listed. The growth table at the end sets the times per
// row of each size against the smallest.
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

#include <QCoreApplication>
#include <QEventLoop>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// The bare baseline: the statements of the open without parameters (the
// list's own, the payment forms and the warehouses), translated as the
// connection translates them, prepared and stepped bare reading every
// column; answers the list's rows and sets the statements stepped.
int Bazowy(const std::string& plik, const std::vector<std::string>& polecenia, int& polecen) {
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
  int wierszy = 0;
  polecen = 0;
  long long suma = 0;
  for (const std::string& sql : polecenia) {
    if (sql.find(':') != std::string::npos) continue;
    sqlite3_stmt* s = b.Przygotuj(TRVTlumaczSQL(sql, false).c_str());
    const int w = CzytajWiersze(s, sqlite3_column_count(s), suma);
    ++polecen;
    if (sql.rfind("/* Lista dokument", 0) == 0) wierszy = w;
  }
  benchmark::DoNotOptimize(suma);
  return wierszy;
}

void BM_OtwarcieNierozliczonych(benchmark::State& state) {
  Aplikacja("bench_nierozliczone");
  Demo& demo = Baza(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TCzasy otwarcie;
    double zaznaczenie = 0;
    int wierszy = 0, zaznaczonych = 0;
    std::vector<std::string> polecenia;
    {
      TTRVBazaDanych baza(4, "bench");
      baza.Polacz(demo.plik, 3, "", "", false);
      auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
      wykazy->WczytajUstawienia();
      // The list's statement as the connection ran it, and the statements
      // the open prepared.
      auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie());
      auto dotad = polaczenie->OnOperacja;
      polaczenie->OnOperacja = [&polecenia, dotad](const std::string& s, const std::string& blad) {
        if (dotad) dotad(s, blad);
        if (blad.empty()) polecenia.push_back(s);
      };
      auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, wykazy.get(), 1);
      // As a run sets it up: every supplier, not joined.
      UstawListeZobowiazan(lista.get(), -1, false);
      lista->RodzajePlatnosci.reset();
      lista->RodzajePlatnosci.set(1);
      const auto start = std::chrono::steady_clock::now();
      const double p0 = CzasProcesora();
      Application->Script.ModalHook = [&](TCustomForm* f) {
        // The refresh's progress window waits for its next event, as its
        // own loop would.
        if (dynamic_cast<TFmTRVProgress*>(f)) {
          QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
          return true;
        }
        auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(f);
        if (!w) return false;
        otwarcie = {Sekundy(start), CzasProcesora() - p0};
        polaczenie->OnOperacja = dotad;
        wierszy = w->Lista->GetIlosc();
        const auto znaczenie = std::chrono::steady_clock::now();
        w->ZaznaczWszystkie();
        Application->ProcessMessages();
        zaznaczenie = Sekundy(znaczenie);
        zaznaczonych = w->Zaznaczone->GetCount();
        return false;
      };
      TVelSetOfIntegers wybrane(200);
      lista->WybierzWiele(&wybrane, false);
      Application->Script.Clear();
    }
    int bazowych = 0, bazowychPolecen = 0;
    const TCzasy bazowy = Zmierz([&] { bazowych = Bazowy(demo.plik, polecenia, bazowychPolecen); });
    if (wierszy == 0 || wierszy != bazowych || zaznaczonych != wierszy) {
      state.SkipWithError(("rows " + std::to_string(wierszy) + ", bare " + std::to_string(bazowych) + ", marked " +
                           std::to_string(zaznaczonych))
                              .c_str());
      break;
    }
    PorownanieZBazowym(state, otwarcie, bazowy, wierszy, "per_row_us");
    state.counters["mark_ms"] = benchmark::Counter(zaznaczenie * 1000, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = benchmark::Counter(wierszy, benchmark::Counter::kAvgIterations);
    state.counters["statements"] =
        benchmark::Counter(static_cast<double>(polecenia.size()), benchmark::Counter::kAvgIterations);
    state.counters["bare_statements"] = benchmark::Counter(bazowychPolecen, benchmark::Counter::kAvgIterations);
    TWzrost::Zapisz("unpaid list: open per row", wierszy, otwarcie.sciana * 1e6 / wierszy, "us");
    TWzrost::Zapisz("unpaid list: bare read per row", wierszy, bazowy.sciana * 1e6 / wierszy, "us");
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
