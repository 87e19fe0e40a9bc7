#pragma once
// The name a run keeps an earlier file under: the file's name, a dot and
// when it was last written (yyyymmdd_hhnnss).
#include <sys/stat.h>

#include <ctime>
#include <string>

namespace trvtest {

// Asked while the earlier file still stands at plik.
inline std::string NazwaZachowanego(const std::string& plik) {
  struct stat st {};
  std::time_t t = std::time(nullptr);
  if (::lstat(plik.c_str(), &st) == 0) t = st.st_mtime;
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char tekst[32];
  std::strftime(tekst, sizeof tekst, "%Y%m%d_%H%M%S", &tm);
  return plik + "." + tekst;
}

}  // namespace trvtest
