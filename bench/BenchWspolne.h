#pragma once
// What the benchmarks share: an application on the offscreen platform, the
// clocks of a run, a bare SQLite connection for the baselines and the
// counters that compare a run with its baseline.
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace trvbench {

// The one application of the program, made at the first call.
inline TApplication* Aplikacja(const char* nazwa) {
  static TApplication* app = [nazwa] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static std::string imie = nazwa;
    static char* argv[] = {imie.data(), nullptr};
    auto* a = new TApplication(argc, argv);
    a->Initialize();
    return a;
  }();
  return app;
}

// The application of a run that drives the program's progress windows with
// no modal hook: they wait in their own event loops, as in the program (the
// hooks' loop polls and would count as work).
inline TApplication* AplikacjaBezSkryptu(const char* nazwa) {
  TApplication* app = Aplikacja(nazwa);
  app->Script.Clear();
  return app;
}

// The progress windows of the run's settings show themselves at once.
inline void PostepOdRazu() {
  TRegistry r;
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  if (r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true)) r.WriteInteger("ProgressDelay", 0);
}

inline double Sekundy(std::chrono::steady_clock::time_point od) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

// The process's processor time so far, in seconds: on a busy machine the
// wall time of a run says more about the others than about the run.
inline double CzasProcesora() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A value bound to a bare statement's parameter i (from 1); Null binds NULL.
struct Null {};
inline void Wiaz(sqlite3_stmt* s, int i, Null) { sqlite3_bind_null(s, i); }
inline void Wiaz(sqlite3_stmt* s, int i, int v) { sqlite3_bind_int(s, i, v); }
inline void Wiaz(sqlite3_stmt* s, int i, sqlite3_int64 v) { sqlite3_bind_int64(s, i, v); }
inline void Wiaz(sqlite3_stmt* s, int i, double v) { sqlite3_bind_double(s, i, v); }
inline void Wiaz(sqlite3_stmt* s, int i, const char* v) { sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT); }
inline void Wiaz(sqlite3_stmt* s, int i, const std::string& v) {
  sqlite3_bind_text(s, i, v.c_str(), -1, SQLITE_TRANSIENT);
}

// A bare sqlite3 connection of its own, set up as the programs' connection
// (WAL, every commit synced); the schema's texts sort by PL, which the
// baselines' rows never compare, so it is bytewise here. Statements it
// prepares live as long as the connection.
class TGolaBaza {
public:
  explicit TGolaBaza(const std::string& plik) {
    if (sqlite3_open_v2(plik.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + plik);
    sqlite3_busy_timeout(db_, 10000);
    Wykonaj("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    sqlite3_create_collation(db_, "PL", SQLITE_UTF8, nullptr,
                             [](void*, int la, const void* a, int lb, const void* b) {
                               const int r = std::memcmp(a, b, static_cast<size_t>(std::min(la, lb)));
                               return r ? r : la - lb;
                             });
  }
  ~TGolaBaza() {
    for (sqlite3_stmt* s : polecenia_) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  TGolaBaza(const TGolaBaza&) = delete;
  TGolaBaza& operator=(const TGolaBaza&) = delete;

  sqlite3_stmt* Przygotuj(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
    polecenia_.push_back(s);
    return s;
  }
  // Steps a write once and resets it for the next values.
  void Krok(sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(s);
  }
  // Binds the values to the write's parameters in their order, then Krok.
  template <class... W>
  void Zapisz(sqlite3_stmt* s, const W&... wartosci) {
    int i = 0;
    (Wiaz(s, ++i, wartosci), ...);
    Krok(s);
  }
  void Wykonaj(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  sqlite3_int64 OstatnieId() const { return sqlite3_last_insert_rowid(db_); }
  sqlite3* Uchwyt() const { return db_; }

private:
  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> polecenia_;
};

// The program's time and the bare baseline's of one run, their ratio and
// the time per unit (naJednostke names that counter); the program's
// processor time beside.
inline void Porownanie(benchmark::State& state, double program, double bazowy, int jednostek, double procesor,
                       const char* naJednostke) {
  state.SetIterationTime(program);
  state.counters["cpu_ms"] = benchmark::Counter(procesor * 1000, benchmark::Counter::kAvgIterations);
  state.counters["bare_ms"] = benchmark::Counter(bazowy * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = benchmark::Counter(program / bazowy, benchmark::Counter::kAvgIterations);
  state.counters[naJednostke] = benchmark::Counter(program * 1e6 / jednostek, benchmark::Counter::kAvgIterations);
}

// Porownanie with cpu_ratio, the program's processor time against the bare
// baseline's time.
inline void PorownanieZProcesorem(benchmark::State& state, double program, double bazowy, int jednostek,
                                  double procesor, const char* naJednostke) {
  Porownanie(state, program, bazowy, jednostek, procesor, naJednostke);
  state.counters["cpu_ratio"] = benchmark::Counter(procesor / bazowy, benchmark::Counter::kAvgIterations);
}

// The wall time and the process's processor time of one side of a run, in
// seconds.
struct TCzasy {
  double sciana = 0;
  double procesor = 0;
};

// The times of f().
template <class F>
TCzasy Zmierz(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  const double p0 = CzasProcesora();
  f();
  return {Sekundy(start), CzasProcesora() - p0};
}

// The best of each side's times over repetitions of a run (the program,
// then its bare baseline, one after the other): another process or the
// disk's flushing only ever adds time, to either side.
struct TNajlepsze {
  TCzasy program, bazowy;
  bool puste = true;
  void Dodaj(TCzasy p, TCzasy b) {
    if (puste) {
      program = p;
      bazowy = b;
      puste = false;
      return;
    }
    program = {std::min(program.sciana, p.sciana), std::min(program.procesor, p.procesor)};
    bazowy = {std::min(bazowy.sciana, b.sciana), std::min(bazowy.procesor, b.procesor)};
  }
};

// The program's times against its bare baseline's in the same run: ratio is
// the wall times', cpu_ratio the processor times' (the fair one on a busy
// machine: a commit's wait for the disk counts in neither), and the time per
// unit (naJednostke names that counter).
inline void PorownanieZBazowym(benchmark::State& state, TCzasy program, TCzasy bazowy, int jednostek,
                               const char* naJednostke) {
  using benchmark::Counter;
  state.SetIterationTime(program.sciana);
  state.counters["cpu_ms"] = Counter(program.procesor * 1000, Counter::kAvgIterations);
  state.counters["bare_ms"] = Counter(bazowy.sciana * 1000, Counter::kAvgIterations);
  state.counters["bare_cpu_ms"] = Counter(bazowy.procesor * 1000, Counter::kAvgIterations);
  state.counters["ratio"] = Counter(program.sciana / bazowy.sciana, Counter::kAvgIterations);
  state.counters["cpu_ratio"] =
      Counter(bazowy.procesor > 0 ? program.procesor / bazowy.procesor : 0.0, Counter::kAvgIterations);
  state.counters[naJednostke] = Counter(program.sciana * 1e6 / jednostek, Counter::kAvgIterations);
}

// Steps through the statement's rows reading the first kolumn columns of
// each as a program would (numbers summed into suma, texts touched and
// their lengths summed); the rows read.
inline int CzytajWiersze(sqlite3_stmt* st, int kolumn, long long& suma) {
  int wiersze = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++wiersze;
    for (int c = 0; c < kolumn; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: suma += sqlite3_column_int64(st, c); break;
        case SQLITE_FLOAT: suma += static_cast<long long>(sqlite3_column_double(st, c)); break;
        case SQLITE_TEXT:
          benchmark::DoNotOptimize(sqlite3_column_text(st, c));
          suma += sqlite3_column_bytes(st, c);
          break;
        default: break;
      }
    }
  }
  return wiersze;
}

// The bare baseline of a read: every iteration prepares sql on a read-only
// connection of its own to plik (flagi added to its open) and steps
// through its rows (CzytajWiersze); the rows of the last iteration.
inline int CzytajGolo(benchmark::State& state, const std::string& plik, const char* sql, int kolumn,
                      int flagi = 0) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(plik.c_str(), &db, SQLITE_OPEN_READONLY | flagi, nullptr);
  int wiersze = 0;
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    long long suma = 0;
    wiersze = CzytajWiersze(st, kolumn, suma);
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(suma);
  }
  sqlite3_close(db);
  return wiersze;
}

// A fresh folder of a run with its own settings, so nothing of the run
// reaches the real ones; the database comes from no environment.
inline std::filesystem::path FolderBiegu(const std::string& przedrostek) {
  const auto dir =
      std::filesystem::temp_directory_path() / (przedrostek + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir / "config");
  setenv("TRV_CONFIG_HOME", (dir / "config").c_str(), 1);
  setenv("TRV_MACHINE_CONFIG", (dir / "machine.ini").c_str(), 1);
  unsetenv("TRV_USER");
  unsetenv("TRV_DB");
  return dir;
}

// The folder of a run (FolderBiegu), removed with all it holds at the end.
struct TFolderRoboczy {
  std::filesystem::path dir;
  explicit TFolderRoboczy(const std::string& przedrostek) : dir(FolderBiegu(przedrostek)) {}
  ~TFolderRoboczy() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TFolderRoboczy(const TFolderRoboczy&) = delete;
  TFolderRoboczy& operator=(const TFolderRoboczy&) = delete;
};

// A fresh copy of the file wzor beside it as nazwa (no journal of an
// earlier copy left).
inline std::string KopiaPliku(const std::string& wzor, const std::filesystem::path& dir, const char* nazwa) {
  const std::string kopia = (dir / nazwa).string();
  for (const char* koniec : {"", "-wal", "-shm"}) std::filesystem::remove(kopia + koniec);
  std::filesystem::copy_file(wzor, kopia);
  return kopia;
}

// The growth of a run over its sizes: Zapisz keeps one figure per unit (a
// time or a memory per row) of a measure at a size; at the program's end
// each measure's figures are printed by size, with each one's ratio to the
// figure of the smallest size (1.0 all along: cost in proportion to the work).
class TWzrost {
public:
  static void Zapisz(const std::string& miara, int rozmiar, double naJednostke, const char* jednostka) {
    static TWzrost w;
    w.figury_.push_back({miara, rozmiar, naJednostke, jednostka});
  }
  ~TWzrost() {
    if (figury_.empty()) return;
    std::stable_sort(figury_.begin(), figury_.end(), [](const Figura& a, const Figura& b) {
      return a.miara != b.miara ? a.miara < b.miara : a.rozmiar < b.rozmiar;
    });
    std::printf("\n%-40s %10s %14s %8s\n", "growth", "size", "per unit", "ratio");
    for (size_t i = 0; i < figury_.size(); ++i) {
      const Figura& f = figury_[i];
      size_t pierwsza = i;
      while (pierwsza > 0 && figury_[pierwsza - 1].miara == f.miara) --pierwsza;
      const double baza = figury_[pierwsza].naJednostke;
      std::printf("%-40s %10d %10.3f %-3s %8.2f\n", f.miara.c_str(), f.rozmiar, f.naJednostke, f.jednostka,
                  baza > 0 ? f.naJednostke / baza : 0.0);
    }
    std::fflush(stdout);
  }

private:
  struct Figura {
    std::string miara;
    int rozmiar;
    double naJednostke;
    const char* jednostka;
  };
  std::vector<Figura> figury_;
};

// A memory line of /proc/self/status ("VmHWM:", "VmRSS:"), in bytes.
inline long long PamiecProcesu(const char* pole) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char linia[256];
  long long kb = 0;
  const size_t dlugosc = std::strlen(pole);
  while (std::fgets(linia, sizeof linia, f))
    if (std::strncmp(linia, pole, dlugosc) == 0) kb = std::atoll(linia + dlugosc);
  std::fclose(f);
  return kb * 1024;
}

// The process's peak resident memory since the last ResetujSzczytPamieci.
inline long long SzczytPamieci() { return PamiecProcesu("VmHWM:"); }

// The peak becomes the present resident memory.
inline void ResetujSzczytPamieci() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// The bytes of the heap in use (malloc's arena and its mapped blocks).
inline long long StertaWUzyciu() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// A positive number from the environment variable, else domyslna.
inline int LiczbaZeSrodowiska(const char* zmienna, int domyslna) {
  const char* env = std::getenv(zmienna);
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : domyslna;
}

}  // namespace trvbench
