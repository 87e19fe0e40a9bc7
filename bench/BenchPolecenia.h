#pragma once
// The statements a benchmark's side runs, counted on every SQLite
// connection the process opens after the start (the program's and the bare
// baselines' alike): reads, writes, transaction statements and the rows
// they change, printed beside each other so that a reader sees both sides
// do the same database work.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <utility>

namespace trvbench {

// The statements a side of a run steps and the rows they change (their
// triggers' included), counted on every connection the program opens: a
// trace installed into each new connection; Liczone names the side counted.
struct TPolecenia {
  long long odczyty = 0, zapisy = 0, transakcje = 0, wiersze = 0;
};
inline TPolecenia* Liczone = nullptr;
inline std::map<sqlite3*, sqlite3_int64> Zmiany;

inline int Sledz(unsigned, void*, void* p, void*) {
  auto* st = static_cast<sqlite3_stmt*>(p);
  sqlite3* db = sqlite3_db_handle(st);
  const sqlite3_int64 razem = sqlite3_total_changes64(db);
  const sqlite3_int64 delta = razem - Zmiany[db];
  Zmiany[db] = razem;
  if (!Liczone) return 0;
  Liczone->wiersze += delta;
  const char* sql = sqlite3_sql(st);
  if (sqlite3_strnicmp(sql, "begin", 5) == 0 || sqlite3_strnicmp(sql, "commit", 6) == 0)
    ++Liczone->transakcje;
  else if (sqlite3_stmt_readonly(st))
    ++Liczone->odczyty;
  else
    ++Liczone->zapisy;
  return 0;
}
inline const bool Sledzone = [] {
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* db, char**, const void*) {
    Zmiany[db] = 0;
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, Sledz, nullptr);
    return SQLITE_OK;
  }));
  return true;
}();

// The statements of one side counted while it lives.
struct TLiczenie {
  explicit TLiczenie(TPolecenia& p) {
    (void)Sledzone;
    Liczone = &p;
  }
  ~TLiczenie() { Liczone = nullptr; }
  TLiczenie(const TLiczenie&) = delete;
  TLiczenie& operator=(const TLiczenie&) = delete;
};

// The statements and rows of the program beside its bare baseline's: reads,
// writes, transaction statements and rows changed (triggers' included).
inline void PolecenieZBazowym(benchmark::State& state, const TPolecenia& program, const TPolecenia& bazowy) {
  using benchmark::Counter;
  for (auto [nazwa, p] : {std::pair{"", &program}, {"bare_", &bazowy}}) {
    const std::string n = nazwa;
    state.counters[n + "reads"] = Counter(static_cast<double>(p->odczyty), Counter::kAvgIterations);
    state.counters[n + "writes"] = Counter(static_cast<double>(p->zapisy), Counter::kAvgIterations);
    state.counters[n + "tx"] = Counter(static_cast<double>(p->transakcje), Counter::kAvgIterations);
    state.counters[n + "rows"] = Counter(static_cast<double>(p->wiersze), Counter::kAvgIterations);
  }
}

}  // namespace trvbench
