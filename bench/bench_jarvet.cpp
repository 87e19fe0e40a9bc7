// The MiniBank transfer lines of Jarvet's export: for n transfers the record
// is filled, its control sum computed and its line written to the export file
// and the archive file (ObliczSumeKontrolna and ZapiszPrzelew). The bare
// baseline formats the same 17 fields with one snprintf and writes them with
// fwrite to two files, without a control sum.
#include "editions/jarvet/FmainMiniBank.h"
#include "qx7files/Mfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Both benchmarks write into this directory under different file names, so neither overwrites the
// other's output.
const std::string Katalog = (std::filesystem::temp_directory_path() / "bench_jarvet").string();

struct Przelew {
  std::string tytul, kwota, nazwa;
};

// Builds the varying texts from the index alone, so both benchmarks get identical data. For i = 2
// the title is "FZ/1002/2024, FZ/2002/2024" and the amount "102.74"; the names repeat after 20
// transfers. Both call it inside the timed loop, so its cost, TekstRekordu included, is part of
// both results.
Przelew Dane(int i) {
  char kwota[32];
  std::snprintf(kwota, sizeof kwota, "%.2f", 100 + i * 1.37);
  return {"FZ/" + std::to_string(1000 + i) + "/2024, FZ/" + std::to_string(2000 + i) + "/2024", kwota,
          TekstRekordu("Hurtownia Spożywcza Żak nr " + std::to_string(i % 20) + " Polna 1 00-950 Warszawa", 0, 1,
                       140)};
}

void BM_ZapiszPrzelewMiniBank(benchmark::State& stan) {
  // Does nothing when the directory exists, so either benchmark can run alone or after the other.
  std::filesystem::create_directories(Katalog);
  const int n = static_cast<int>(stan.range(0));
  TRekordMiniBank rekord;
  TKomunikatyKonta cicho;
  // Both account calls run once, before timing starts, so their cost stays out of the result.
  RozbijKontoWlasne("61109010140000071219812874", rekord, cicho);
  RozbijKontoKontrahenta("", "95102010260000050201234567", rekord, cicho);
  int waga = 1;
  for (auto _ : stan) {
    // The file objects live for one iteration, so opening and destroying them is timed too.
    TMFile eksport, archiwum;
    eksport.SetPath(Katalog + "/Przelewy.unl");
    eksport.Open();
    eksport.SetEof();
    archiwum.SetPath(Katalog + "/minibank.arc");
    archiwum.Open();
    archiwum.SetEof();
    for (int i = 0; i < n; ++i) {
      const Przelew p = Dane(i);
      rekord.Ustaw(1, "1");
      // Keeps the number within 1 to 999: i = 998 gives 999 and i = 999 starts again at 1.
      rekord.Ustaw(2, std::to_string(i % 999 + 1));
      rekord.Ustaw(13, p.tytul);
      rekord.Ustaw(14, p.kwota);
      rekord.Ustaw(15, "PLN");
      rekord.Ustaw(16, p.nazwa);
      // Has to follow the Ustaw calls and precede the write, because the sum covers this
      // transfer's fields.
      ObliczSumeKontrolna(rekord, waga);
      if (!ZapiszPrzelew(&eksport, &archiwum, rekord)) stan.SkipWithError("write failed");
    }
  }
  // The rate multiplies n by the iterations and divides by the time; kInvert turns that into
  // seconds per transfer. With n = 1000 and 2 ms per iteration it shows 2 microseconds.
  stan.counters["per_doc"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZapiszPrzelewMiniBank)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BareLinia(benchmark::State& stan) {
  std::filesystem::create_directories(Katalog);
  const int n = static_cast<int>(stan.range(0));
  for (auto _ : stan) {
    // Mode "wb" empties the file on each iteration, so it never holds more than n lines.
    std::FILE* eksport = std::fopen((Katalog + "/bare.unl").c_str(), "wb");
    std::FILE* archiwum = std::fopen((Katalog + "/bare.arc").c_str(), "wb");
    char linia[1024];
    for (int i = 0; i < n; ++i) {
      const Przelew p = Dane(i);
      // The returned length excludes the terminating zero, so fwrite puts only the text in the
      // files.
      const int dlugosc = std::snprintf(
          linia, sizeof linia, "%s,%d,|%s|,|%s|,|%s|,|%s|,||,|%s|,|%s|,|%s|,|%s|,||,|%s|,%s,|PLN|,|%s|,%s\r\n", "1",
          i % 999 + 1, "10901014", "PL61", "000007121981", "2874", "10201026", "PL95", "000005020123", "4567",
          p.tytul.c_str(), p.kwota.c_str(), p.nazwa.c_str(), "123456789");
      std::fwrite(linia, 1, static_cast<size_t>(dlugosc), eksport);
      std::fwrite(linia, 1, static_cast<size_t>(dlugosc), archiwum);
    }
    // Closing flushes the stdio buffers, and doing it inside the loop keeps that cost in the
    // measurement.
    std::fclose(eksport);
    std::fclose(archiwum);
  }
  stan.counters["per_doc"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}
// Same sizes and unit as the benchmark above, so the results compare row by row.
BENCHMARK(BM_BareLinia)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
