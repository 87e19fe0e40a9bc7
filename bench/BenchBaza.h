#pragma once
// The benchmarks' databases built from schema/ (each program defines
// TRV_SCHEMA_DIR): one kept open for a whole run, or a pattern file filled
// once that the runs copy.
#include "bench/BenchWspolne.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"

#include <functional>
#include <string>

namespace trvbench {

// A database of the run in a folder of its own (TFolderRoboczy), connected
// as admin at database kind 3; disconnected and removed at the end.
struct TBazaBiegu : TFolderRoboczy {
  std::string file;
  TTRVBazaDanych baza{4, "bench"};

  explicit TBazaBiegu(const std::string& przedrostek = "trvbench-")
      : TFolderRoboczy(przedrostek), file((dir / "bench.db").string()) {
    TRVUtworzBaze(file, TRV_SCHEMA_DIR);
    baza.Polacz(file, 3, "admin", "", false);
  }
  ~TBazaBiegu() { baza.Odlacz(); }
};

// Runs sql as it stands, without the dialect's translation.
inline void Natywnie(TTRVBazaDanych& baza, const std::string& sql) {
  static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie())->ExecuteNative(sql);
}

// Builds the database plik from schema/ for the signed-in admin and fills it
// through a connection of kind 3 that is closed afterwards.
inline void UtworzWzor(const std::string& plik, const std::function<void(TTRVBazaDanych&)>& wypelnij) {
  TTRVBazaDanych::UstawZalogowanego("admin");
  TRVUtworzBaze(plik, TRV_SCHEMA_DIR);
  TTRVBazaDanych baza(4, "bench");
  baza.Polacz(plik, 3, "", "", false);
  wypelnij(baza);
}

}  // namespace trvbench
