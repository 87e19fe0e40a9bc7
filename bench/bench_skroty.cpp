// The goods' short names over 100,000 goods items: filling the in-memory
// index of database kind 6 (two reads and a sort), a lookup answered by the
// index, the same lookup asked of the database (other kinds), and numbering
// a taken stem with the index. The baseline sorts and searches the same
// names as plain byte strings.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "goods/classification/Dtrvnskr.h"
#include "trvdb/Trvbaza.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Ile = 100000;

// The run's database at kind 3 (baza) and a second connection to it at kind 6.
struct Database : trvbench::TBazaBiegu {
  TTRVBazaDanych baza6{4, "bench"};
  TDataModulePtr<TDmTRVWDWykazy> wykazy6, wykazy3;
  std::vector<std::string> skroty;

  Database() {
    // Short names of two or three syllables and a number, Polish letters among them.
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 100000),\r\n"
        "s(k, t) as (values (0,'KA'),(1,'ŁO'),(2,'MI'),(3,'ŚNY'),(4,'ŻA'),(5,'BO'),(6,'RÓ'),(7,'TE'),\r\n"
        "  (8,'ĄD'),(9,'CE'),(10,'ĆWI'),(11,'PA'),(12,'GO'),(13,'ZU'),(14,'WE'),(15,'NI'))\r\n"
        "insert into Towar (TowId, Nazwa, Skrot)\r\n"
        "select i, 'Towar ' || i, (select t from s where k = i % 16) || (select t from s where k = (i / 16) % 16) ||\r\n"
        "  (select t from s where k = (i / 256) % 16) || ' ' || (i / 4096) from n");
    baza.ExecSQL("insert into KodDod (TowId, Kod, Skrot) select TowId, TowId, 'D' || TowId from Towar where TowId % 10 = 0");
    baza6.Polacz(file, 6, "admin", "", false);
    wykazy6 = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza6, nullptr);
    wykazy3 = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    for (int i = 1; i <= Ile; i += Ile / 1000) {
      static const char* s[] = {"KA", "ŁO", "MI", "ŚNY", "ŻA", "BO", "RÓ", "TE",
                                "ĄD", "CE", "ĆWI", "PA", "GO", "ZU", "WE", "NI"};
      skroty.push_back(std::string(s[i % 16]) + s[(i / 16) % 16] + s[(i / 256) % 16] + " " + std::to_string(i / 4096));
    }
  }
  ~Database() {
    wykazy6.reset();
    wykazy3.reset();
    baza6.Odlacz();
  }
};

Database& Db() {
  static Database db;
  return db;
}

void BM_WypelnijIndeks(benchmark::State& state) {
  Database& db = Db();
  for (auto _ : state) {
    auto modul = MakeDataModule<TDmTRVNazwySkrocone>(nullptr, db.wykazy6.get());
    AnsiString komunikat;
    benchmark::DoNotOptimize(modul->SprawdzUnikalnosc("WOLNY", komunikat, -1, false));
  }
}
BENCHMARK(BM_WypelnijIndeks)->Unit(benchmark::kMillisecond);

// One thousand taken names per iteration.
void BM_SprawdzUnikalnosc(benchmark::State& state) {
  Database& db = Db();
  auto modul = MakeDataModule<TDmTRVNazwySkrocone>(nullptr, state.range(0) == 6 ? db.wykazy6.get() : db.wykazy3.get());
  AnsiString komunikat;
  modul->SprawdzUnikalnosc("WOLNY", komunikat, -1, false);
  for (auto _ : state)
    for (const std::string& s : db.skroty) benchmark::DoNotOptimize(modul->SprawdzUnikalnosc(s, komunikat, -1, false));
}
BENCHMARK(BM_SprawdzUnikalnosc)->Arg(6)->Arg(3)->Unit(benchmark::kMillisecond);

// A stem taken with 1,000 numbers: the index jumps over them.
void BM_UtworzSkrotZajetegoPoczatku(benchmark::State& state) {
  Database& db = Db();
  auto modul = MakeDataModule<TDmTRVNazwySkrocone>(nullptr, db.wykazy6.get());
  AnsiString komunikat, skrot;
  modul->SprawdzUnikalnosc("KAKAKA", komunikat, -1, false);
  modul->IndeksSkrotow->ZapamietajNumer("KAKAKA", 1000);
  for (auto _ : state) benchmark::DoNotOptimize(modul->UtworzSkrot("KAKAKA", nullptr, skrot, nullptr, -1, true, 0));
}
BENCHMARK(BM_UtworzSkrotZajetegoPoczatku)->Unit(benchmark::kMicrosecond);

// Baseline: the same names sorted as byte strings and one thousand found by halving.
void BM_BareSortSearch(benchmark::State& state) {
  Database& db = Db();
  std::vector<std::string> nazwy;
  nazwy.reserve(Ile);
  static const char* s[] = {"KA", "ŁO", "MI", "ŚNY", "ŻA", "BO", "RÓ", "TE",
                            "ĄD", "CE", "ĆWI", "PA", "GO", "ZU", "WE", "NI"};
  for (int i = 1; i <= Ile; ++i)
    nazwy.push_back(std::string(s[i % 16]) + s[(i / 16) % 16] + s[(i / 256) % 16] + " " + std::to_string(i / 4096));
  for (auto _ : state) {
    std::vector<std::string> kopia = nazwy;
    std::sort(kopia.begin(), kopia.end());
    int trafione = 0;
    for (const std::string& n : db.skroty) trafione += std::binary_search(kopia.begin(), kopia.end(), n);
    benchmark::DoNotOptimize(trafione);
  }
}
BENCHMARK(BM_BareSortSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
