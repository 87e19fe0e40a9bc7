// The plain list window's type-ahead search: SzukajWKolumnie over 100,000
// names that the database sorted (collation PL), one typed prefix per
// iteration, the prefixes cycling through names spread over the list.
#include "bench/BenchBaza.h"
#include "framework/Ftrvwyk1.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Database : trvbench::TBazaBiegu {
  TKMQuery query;

  Database() {
    baza.ExecSQL("create table Nazwy (Id INTEGER PRIMARY KEY, Nazwa TEXT COLLATE PL)");
    // Names of two to four syllables, Polish letters among them.
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000),\r\n"
        "s(k, t) as (values (0,'ka'),(1,'Ło'),(2,'mi'),(3,'ś-ny'),(4,'Ża'),(5,'bo'),(6,'ró'),(7,'te'),\r\n"
        "  (8,'ąd'),(9,'ce'),(10,'Ćwi'),(11,'pa'),(12,'go'),(13,'zu'),(14,'we'),(15,'Ni'))\r\n"
        "insert into Nazwy (Nazwa)\r\n"
        "select (select t from s where k = i % 16) || (select t from s where k = (i / 16) % 16) ||\r\n"
        "  (select t from s where k = (i / 256) % 16) || ' ' || i from n");
    baza.PowiazQuery(&query);
    query.GetSQL()->SetText("select Id, Nazwa from Nazwy order by Nazwa");
    query.Open();
  }
  ~Database() { query.Close(); }
};

Database& Db() {
  static Database db;
  return db;
}

void BM_SzukajWKolumnie(benchmark::State& state) {
  Database& db = Db();
  const int prefiks = static_cast<int>(state.range(0));
  // Prefixes of names spread over the sorted list.
  std::vector<std::string> teksty;
  for (int r = 0; r < db.query.GetCount(); r += 997) {
    db.query.SetPosition(r);
    teksty.push_back(vcl::utf8::Left(db.query.FieldByName("Nazwa")->GetAsString(), prefiks));
  }
  TZnakiPomijane pomijane{};
  pomijane['-'] = true;
  size_t i = 0;
  for (auto _ : state) {
    AnsiString tekst = teksty[i++ % teksty.size()];
    db.query.BeginScrollUpdate();
    const int poz = SzukajWKolumnie(&db.query, "Nazwa", tekst, &pomijane);
    db.query.EndScrollUpdate();
    benchmark::DoNotOptimize(poz);
  }
  state.counters["rows"] = db.query.GetCount();
}
BENCHMARK(BM_SzukajWKolumnie)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
