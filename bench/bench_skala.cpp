// The goods list at 10,000, 100,000 and 1,000,000 goods (TRV_BENCH_TOWAROW:
// one size of its own): the window opened in mode 5 sorted by name (the
// list's buffer read, its sort and the window shown with its rows), then
// every row marked as the "*" key marks them (`mark_ms`), whose keys come in
// the order of the names, not of the ids. Baselines in the same run: the
// same rows stepped bare from the database in name order (`bare_ms`), and
// their keys sorted bare (`bare_mark_ms`). The growth table at the end sets
// the time per row of each size against the smallest.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
using namespace trvbench;

struct Towary : TBazaBiegu {
  int ile;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;

  explicit Towary(int n) : TBazaBiegu("trvbench-skala-"), ile(n) {
    // Names of three syllables and a number, so the name order is not the
    // id order.
    baza.ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(n) +
        "),\r\n"
        "s(k, t) as (values (0,'Ka'),(1,'Ło'),(2,'mi'),(3,'śny'),(4,'Ża'),(5,'bo'),(6,'ró'),(7,'te'),\r\n"
        "  (8,'ąd'),(9,'ce'),(10,'ćwi'),(11,'pa'),(12,'go'),(13,'zu'),(14,'we'),(15,'ni'))\r\n"
        "insert into Towar (TowId, Nazwa, Kod, Aktywny, TypTowaru, JMId, Stawka, CenaEw, CenaDet, Zmiana)\r\n"
        "select i, (select t from s where k = i % 16) || (select t from s where k = (i / 16) % 16) ||\r\n"
        "  (select t from s where k = (i / 256) % 16) || ' ' || (i % 997), '590' || i, 1, 0, 1, 2300,\r\n"
        "  1 + (i % 500) / 10.0, 2 + (i % 500) / 8.0, getdate() from n");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
  }
};

// One database at a time: the earlier size's goes first.
Towary& Baza(int n) {
  static std::unique_ptr<Towary> t;
  if (!t || t->ile != n) {
    t.reset();
    t = std::make_unique<Towary>(n);
  }
  return *t;
}

void BM_ListaTowarowZaznaczWszystkie(benchmark::State& state) {
  Aplikacja("bench_skala");
  const int n = static_cast<int>(state.range(0));
  Towary& db = Baza(n);
  for (auto _ : state) {
    double otwarcie = 0, zaznaczenie = 0;
    int wierszy = 0, zaznaczonych = 0;
    {
      auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, db.wykazy.get(), false);
      lista->Sortowanie = "Nazwa";
      const auto start = std::chrono::steady_clock::now();
      Application->Script.ModalHook = [&](TCustomForm* f) {
        if (dynamic_cast<TFmTRVProgress*>(f)) return true;
        auto* w = dynamic_cast<TFmTRVWykazElementow*>(f);
        if (!w) return false;
        otwarcie = Sekundy(start);
        wierszy = w->Lista->GetIlosc();
        const auto znaczenie = std::chrono::steady_clock::now();
        w->ZaznaczWszystkie();
        zaznaczenie = Sekundy(znaczenie);
        zaznaczonych = w->Zaznaczone->GetCount();
        w->SetModalResult(mrCancel);
        return true;
      };
      TVelSetOfIntegers wybrane(10);
      lista->WybierzWiele(&wybrane, true);
      Application->Script.Clear();
    }
    // The bare baselines: the rows in name order, then their keys sorted.
    double bazowy = 0, bazoweZnaczenie = 0;
    {
      TGolaBaza gola(db.file);
      const auto start = std::chrono::steady_clock::now();
      sqlite3_stmt* s = gola.Przygotuj("select TowId, Nazwa, Kod, CenaDet from Towar where Aktywny = 1 order by Nazwa");
      std::vector<std::pair<int, int>> klucze;
      while (sqlite3_step(s) == SQLITE_ROW) {
        klucze.emplace_back(-1, sqlite3_column_int(s, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
        benchmark::DoNotOptimize(sqlite3_column_text(s, 2));
        benchmark::DoNotOptimize(sqlite3_column_double(s, 3));
      }
      bazowy = Sekundy(start);
      const auto znaczenie = std::chrono::steady_clock::now();
      std::sort(klucze.begin(), klucze.end());
      benchmark::DoNotOptimize(klucze.data());
      bazoweZnaczenie = Sekundy(znaczenie);
    }
    if (wierszy != n || zaznaczonych != n) {
      state.SkipWithError(("rows " + std::to_string(wierszy) + ", marked " + std::to_string(zaznaczonych)).c_str());
      break;
    }
    Porownanie(state, otwarcie, bazowy, n, otwarcie, "per_row_us");
    state.counters["mark_ms"] = benchmark::Counter(zaznaczenie * 1000, benchmark::Counter::kAvgIterations);
    state.counters["bare_mark_ms"] = benchmark::Counter(bazoweZnaczenie * 1000, benchmark::Counter::kAvgIterations);
    TWzrost::Zapisz("goods list: open per row", n, otwarcie * 1e6 / n, "us");
    TWzrost::Zapisz("goods list: bare read per row", n, bazowy * 1e6 / n, "us");
    TWzrost::Zapisz("goods list: mark all per row", n, zaznaczenie * 1e6 / n, "us");
    TWzrost::Zapisz("goods list: bare key sort per row", n, bazoweZnaczenie * 1e6 / n, "us");
  }
}

void Rozmiary(benchmark::internal::Benchmark* b) {
  if (const int n = LiczbaZeSrodowiska("TRV_BENCH_TOWAROW", 0); n > 0)
    b->Arg(n);
  else
    b->Arg(10000)->Arg(100000)->Arg(1000000);
}
BENCHMARK(BM_ListaTowarowZaznaczWszystkie)
    ->Apply(Rozmiary)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
