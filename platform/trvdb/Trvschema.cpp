#include "trvdb/Trvschema.h"

#include "trvdb/Pgschema.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvexcep.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<std::string> TRVPlikiSchematu(const std::string& katalog) {
  std::vector<std::string> pliki;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(katalog, ec))
    if (e.is_regular_file() && e.path().extension() == ".sql") pliki.push_back(e.path().string());
  std::sort(pliki.begin(), pliki.end(), [](const std::string& a, const std::string& b) {
    return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
  });
  return pliki;
}

void TRVUtworzBaze(const std::string& plik, const std::string& katalogSchematu) {
  if (TRVCzyAdresSerwera(plik)) return TRVUtworzBazePostgreSQL(plik, katalogSchematu);
  const std::vector<std::string> pliki = TRVPlikiSchematu(katalogSchematu);
  if (pliki.empty()) throw ETRVBladBazy(ETRVBladBazy::BrakPlikuBazy, katalogSchematu + "/*.sql");
  bool utworzony = false;
  try {
    TTRVPolaczenieSQLite c(plik, true);
    utworzony = true;
    c.ExecuteNative("BEGIN");
    for (const std::string& p : pliki) {
      std::ifstream f(p, std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      c.ExecuteNative(s.str());
    }
    c.ExecuteNative("COMMIT");
  } catch (...) {
    if (utworzony) {
      std::error_code ec;
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(plik + suffix, ec);
    }
    throw;
  }
}
