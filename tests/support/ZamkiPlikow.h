#pragma once
// The POSIX locks this process holds on a file, as /proc/locks lists them.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace trvtest {

// /proc/locks is read in pieces while other processes lock and unlock, so a
// line can come twice or be passed over; one process's locks on a file never
// overlap, so its distinct ranges over several reads are its locks (this
// process's own do not change meanwhile). -1: no such file.
inline int ZamkiProcesuNaPliku(const std::string& plik) {
  struct stat st;
  if (::stat(plik.c_str(), &st) != 0) return -1;
  const std::string pid = std::to_string(::getpid());
  const std::string wezel = ":" + std::to_string(st.st_ino);
  std::set<std::string> zakresy;
  for (int odczyt = 0; odczyt < 10; ++odczyt) {
    std::ifstream f("/proc/locks");
    std::string linia;
    while (std::getline(f, linia)) {
      std::istringstream s(linia);
      std::string nr, rodzaj, tryb, dostep, p, urzadzenie, od, doKonca;
      s >> nr >> rodzaj;
      if (rodzaj == "->") s >> rodzaj;
      s >> tryb >> dostep >> p >> urzadzenie >> od >> doKonca;
      if (rodzaj == "POSIX" && p == pid && urzadzenie.size() > wezel.size() &&
          urzadzenie.compare(urzadzenie.size() - wezel.size(), wezel.size(), wezel) == 0)
        zakresy.insert(od + " " + doKonca);
    }
  }
  return static_cast<int>(zakresy.size());
}

}  // namespace trvtest
