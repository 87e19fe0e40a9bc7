#pragma once
// A test that makes many runs gives each its own folder: a fresh database
// and exchange folder, so nothing of one run reaches the next.
#include "tests/support/TestDb.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace trvtest {

// The folder p<numer> under korzen for the next run: a database built from
// schema/ (dbPath, which TRV_DB names) and the exchange folder (wymiana,
// made). Answers the path of the archive folder, which the run makes.
inline std::string NowyFolderPrzebiegu(const std::filesystem::path& korzen, int numer, std::string& dbPath,
                                       std::string& wymiana) {
  const std::filesystem::path katalog = korzen / ("p" + std::to_string(numer));
  std::filesystem::create_directories(katalog / "Wymiana");
  dbPath = CreateTestDatabase(katalog);
  setenv("TRV_DB", dbPath.c_str(), 1);
  wymiana = (katalog / "Wymiana").string();
  return (katalog / "Archiwum").string();
}

}  // namespace trvtest
