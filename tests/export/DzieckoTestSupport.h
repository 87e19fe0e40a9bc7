#pragma once
// A run in a child process killed at a point the parent orders: the order
// passed through the environment, the child's side that takes it, and the
// end of a child the kill missed.
#include "export/Przebieg.h"
#include "tests/support/Potomek.h"
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace trvtest {

// What the parent orders a child run: the point and the number at which it
// is killed, the kind of run and the database and folders it runs over, and
// the workstation it runs as (empty: this host).
struct TZlecenieDziecka {
  TPunktPrzebiegu punkt;
  int numer;
  bool laczac;
  std::string baza, wymiana, archiwum;
  std::string stanowisko = {};
  // The run settles what it writes.
  bool rozliczaj = true;
};

// Starts the test dziecko in a process of its own with the order; answers
// its exit status, its output in dziennik.
inline int UruchomDziecko(const std::string& dziecko, const TZlecenieDziecka& z, const std::string& dziennik) {
  std::vector<std::string> zmienne{
      "TRV_DZIECKO_PUNKT=" + std::string(z.punkt == TPunktPrzebiegu::Rozliczenie ? "1" : "0"),
      "TRV_DZIECKO_NUMER=" + std::to_string(z.numer), "TRV_DZIECKO_LACZAC=" + std::string(z.laczac ? "1" : "0"),
      "TRV_DZIECKO_BAZA=" + z.baza, "TRV_DZIECKO_WYMIANA=" + z.wymiana};
  if (!z.archiwum.empty()) zmienne.push_back("TRV_DZIECKO_ARCHIWUM=" + z.archiwum);
  if (!z.stanowisko.empty()) zmienne.push_back("TRV_DZIECKO_STANOWISKO=" + z.stanowisko);
  if (!z.rozliczaj) zmienne.push_back("TRV_DZIECKO_BEZ_ROZLICZENIA=1");
  return UruchomPotomka(dziecko, zmienne, dziennik);
}

// The child's side: the parent's order (none when the test runs on its
// own); TRV_DB names the ordered database and the run is killed at the
// ordered point from now on.
inline std::optional<TZlecenieDziecka> ZlecenieRodzica() {
  const char* punkt = std::getenv("TRV_DZIECKO_PUNKT");
  if (!punkt) return std::nullopt;
  const char* archiwum = std::getenv("TRV_DZIECKO_ARCHIWUM");
  const char* stanowisko = std::getenv("TRV_DZIECKO_STANOWISKO");
  TZlecenieDziecka z{std::string(punkt) == "1" ? TPunktPrzebiegu::Rozliczenie : TPunktPrzebiegu::Zapis,
                     std::atoi(std::getenv("TRV_DZIECKO_NUMER")),
                     std::string(std::getenv("TRV_DZIECKO_LACZAC")) == "1",
                     std::getenv("TRV_DZIECKO_BAZA"),
                     std::getenv("TRV_DZIECKO_WYMIANA"),
                     archiwum ? archiwum : "",
                     stanowisko ? stanowisko : "",
                     std::getenv("TRV_DZIECKO_BEZ_ROZLICZENIA") == nullptr};
  setenv("TRV_DB", z.baza.c_str(), 1);
  if (!z.stanowisko.empty()) ZrodloNazwyStanowiska = [s = z.stanowisko] { return AnsiString(s); };
  PunktPrzebiegu = [gdzie = z.punkt, ktory = z.numer](TPunktPrzebiegu p, int i) {
    if (p == gdzie && i == ktory) ::kill(::getpid(), SIGKILL);
  };
  return z;
}

// A child the kill missed: the parent sees what was shown and exit code 3.
[[noreturn]] inline void ZakonczDziecko(const std::vector<std::string>& teksty) {
  for (const std::string& t : teksty) std::printf("%s\n", t.c_str());
  std::fflush(stdout);
  std::_Exit(3);
}

// Every point a test stops a run at, traced: the write and the commit of
// each of its przelewow transfers (numbered from 1).
inline void KazdyPunktPrzebiegu(bool laczac, size_t przelewow,
                                const std::function<void(TPunktPrzebiegu punkt, int n)>& przypadek) {
  for (TPunktPrzebiegu punkt : {TPunktPrzebiegu::Zapis, TPunktPrzebiegu::Rozliczenie})
    for (int n = 1; n <= static_cast<int>(przelewow); ++n) {
      SCOPED_TRACE(std::string(laczac ? "combined" : "one by one") + ", point " +
                   std::to_string(static_cast<int>(punkt)) + ", number " + std::to_string(n));
      przypadek(punkt, n);
    }
}

// The transfers a kill at punkt of transfer n leaves settled: those before
// the n-th, and the n-th too when its settlement committed.
inline size_t RozliczonePrzedZabiciem(TPunktPrzebiegu punkt, int n) {
  return static_cast<size_t>(punkt == TPunktPrzebiegu::Rozliczenie ? n : n - 1);
}

// The next start (otworz) after a kill that left k transfers of the run of
// plik settled: with any settled it asks about the run once and is answered
// Yes, which finishes the file; with none it asks nothing.
inline void SprawdzStartPoZabiciu(UiScript& script, size_t k, const std::string& plik,
                                  const std::function<void()>& otworz) {
  script.Clear();
  if (k > 0) script.AnswerBox(IDYES);
  otworz();
  script.VerifyAllUsed();
  if (k > 0) {
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_NE(script.boxes[0].Text.find("nie został zakończony.\r\nPlik: " + plik + "\r\n"), std::string::npos)
        << script.boxes[0].Text;
  } else {
    EXPECT_TRUE(script.boxes.empty()) << "nothing settled, nothing to ask";
  }
}

}  // namespace trvtest
