#pragma once
// What a window opened and closed many times in one process leaves behind:
// the growth of the heap in use per open.
#include "vcl/ui/Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace trvtest {

// The bytes in use in the main thread's arena and in mapped blocks. Qt's
// painting threads keep freed blocks of their own arenas for reuse (up to
// a bound per thread), which the total in use would count as growth.
inline long long StertaWUzyciu() {
  char* bufor = nullptr;
  std::size_t dlugosc = 0;
  FILE* f = open_memstream(&bufor, &dlugosc);
  if (!f) return 0;
  malloc_info(0, f);
  std::fclose(f);
  const std::string xml(bufor, dlugosc);
  std::free(bufor);
  // A size="..." attribute of the element that starts with poczatek, at or
  // after od; 0 when there is none.
  auto rozmiar = [&xml](const std::string& poczatek, std::size_t od) -> long long {
    const std::size_t e = xml.find(poczatek, od);
    if (e == std::string::npos) return 0;
    const std::size_t a = xml.find("size=\"", e);
    return a == std::string::npos ? 0 : std::atoll(xml.c_str() + a + 6);
  };
  const std::size_t glowna = xml.find("<heap nr=\"0\">");
  if (glowna == std::string::npos) return 0;
  const long long wolne = rozmiar("<total type=\"fast\"", glowna) + rozmiar("<total type=\"rest\"", glowna);
  const long long system = rozmiar("<system type=\"current\"", glowna);
  // The totals of every arena close the report, mapped blocks among them.
  const long long mapowane = rozmiar("<total type=\"mmap\"", xml.rfind("</heap>"));
  return system - wolne + mapowane;
}

// otworz opens a window and closes it; the event loop frees it after each
// open, as between the person's actions. After the warm-up (the caches of
// the first opens), rounds of opens are measured each alone, with Qt's
// pixmap cache (bounded) emptied at both ends; answers the median bytes per
// open of the rounds, so one round the machine disturbed counts for nothing.
inline double WzrostStertyNaOtwarcie(const std::function<void()>& otworz, int rozgrzewka = 10, int rund = 7,
                                     int naRunde = 10) {
  auto raz = [&] {
    otworz();
    Application->ProcessMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  for (int i = 0; i < rozgrzewka; ++i) raz();
  std::vector<double> wzrosty;
  for (int r = 0; r < rund; ++r) {
    QPixmapCache::clear();
    const long long przed = StertaWUzyciu();
    for (int i = 0; i < naRunde; ++i) raz();
    QPixmapCache::clear();
    wzrosty.push_back(static_cast<double>(StertaWUzyciu() - przed) / naRunde);
  }
  std::sort(wzrosty.begin(), wzrosty.end());
  return wzrosty[wzrosty.size() / 2];
}

}  // namespace trvtest
