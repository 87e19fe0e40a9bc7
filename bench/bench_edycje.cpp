// The second-generation editions' record writers: N BGZ ";" records built
// from a payee with Polish letters (cut, cleaned, converted to Latin II) and
// written with CR LF, against a bare baseline that joins the same texts with
// ";" and writes them unconverted.
#include "editions/feltra/Fmain.h"
#include "qx7files/Mfile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const feltra::TOdbiorcaBGZ Odbiorca{"HURT;ŻAK", "Hurtownia Spożywcza „Żak” Spółka z o.o.", "",
                                    "Aleja Niepodległości 1234 lokal 56 piętro 7", "00-950",
                                    "Konstancin-Jeziorna Wielkopolska"};
const AnsiString Konto = "95102010260000050201234567";

struct Plik {
  TMFile f;
  Plik() {
    f.SetPath((std::filesystem::temp_directory_path() / "bench_bgz.csv").string());
    f.Open();
  }
  void Obetnij() {
    f.SetPointer(0);
    f.SetEof();
  }
};

void BM_RekordBGZ(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plik plik;
  for (auto _ : state) {
    plik.Obetnij();
    for (int i = 0; i < n; ++i)
      plik.f.WriteLine(feltra::ZbudujRekordBGZ(Odbiorca, Konto, "FZ/2024/" + std::to_string(i), 12345 + i, 0, 1),
                       "\r\n");
  }
  state.counters["per_doc"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RekordBGZ)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RekordBGZBaseline(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plik plik;
  for (auto _ : state) {
    plik.Obetnij();
    for (int i = 0; i < n; ++i)
      plik.f.WriteLine(Odbiorca.Skrot + ";" + Konto + ";" + Odbiorca.Nazwa + ";" + Odbiorca.Ulica + ";" +
                           Odbiorca.Kod + " " + Odbiorca.Miasto + ";;FZ/2024/" + std::to_string(i) + ";" +
                           std::to_string(12345 + i),
                       "\r\n");
  }
  state.counters["per_doc"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RekordBGZBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
