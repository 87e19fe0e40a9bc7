// The Goniec table writer's hot path: appending records to "Przelewy.dbf".
// BM_DbfAppend fills 20 fields of each record by name and appends it through
// DbfCtrl (a read of the count, two writes and a count update per record);
// BM_BareAppend writes the same bytes with one fwrite per record and the
// count once at the end. per_rec is the time per record.
#include "editions/hollin/Dbfctrl.h"
#include "editions/hollin/Fmain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string Sciezka(const char* nazwa) {
  return (std::filesystem::temp_directory_path() / (std::string("bench_dbf_") + nazwa)).string();
}

const char* const Pola[][2] = {
    {"BENE1", "Hurtownia Zak"},     {"BENE2", "Spolka z o.o."},     {"BENE3", "ul. Dluga Kolejowa 123/45"},
    {"BENE4", "00-950 Warszawa"},   {"BANK1", "PKO BP"},            {"RACHUNEK", "95 102010260000050201234567"},
    {"KWOTA", "1234.50"},           {"WALUTA", "PLN"},              {"DATA_OBC", "20240313"},
    {"TYTULEM1", "FV/2024/0000001"}, {"TYTULEM2", ""},              {"TYTULEM3", ""},
    {"TYTULEM4", ""},               {"KOSZTY", "OUR"},              {"Z_RACH", "61 109010140000071219812874"},
    {"KOD", "PZ"},                  {"STAN", "0"},                  {"NR_KOM", ""},
    {"REFERENCJE", ""},             {"ZMIANA", ""},
};

void BM_DbfAppend(benchmark::State& state) {
  const std::string plik = Sciezka("dbfctrl.dbf");
  const int rekordow = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DbfCtrl d;
    d.Utworz(plik, hollin::TFrmMain::PolaGonca());
    d.Otworz(plik);
    for (int i = 0; i < rekordow; ++i) {
      d.WyczyscRekord();
      for (const auto& p : Pola) d.UstawPole(p[0], p[1]);
      d.ZapiszRekord(0, false);
    }
    d.Zamknij();
  }
  std::filesystem::remove(plik);
  state.counters["per_rec"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * rekordow,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DbfAppend)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BareAppend(benchmark::State& state) {
  const std::string plik = Sciezka("bare.dbf");
  const int rekordow = static_cast<int>(state.range(0));
  const std::string naglowek(1121, '\0');
  std::string rekord(1114, ' ');
  for (auto _ : state) {
    std::FILE* f = std::fopen(plik.c_str(), "wb");
    std::fwrite(naglowek.data(), 1, naglowek.size(), f);
    for (int i = 0; i < rekordow; ++i) {
      rekord[1] = static_cast<char>('0' + i % 10);
      std::fwrite(rekord.data(), 1, rekord.size(), f);
    }
    std::fputc(0x1A, f);
    std::fseek(f, 4, SEEK_SET);
    const unsigned char ile[4] = {static_cast<unsigned char>(rekordow & 0xFF),
                                  static_cast<unsigned char>((rekordow >> 8) & 0xFF), 0, 0};
    std::fwrite(ile, 1, 4, f);
    std::fclose(f);
  }
  std::filesystem::remove(plik);
  state.counters["per_rec"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * rekordow,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareAppend)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
