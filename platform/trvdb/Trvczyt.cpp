#include "trvdb/Trvbaza.h"

#include <utility>

bool TTRVBazaDanych::PodajKodDlaOknaWTimerze(const void* okno, AnsiString& kod, TDateTime czekanie, bool wTimerze) {
  (void)czekanie;
  (void)wTimerze;
  kod.clear();
  if (!zrodloKodow_) return false;
  AnsiString dostarczony;
  if (!zrodloKodow_(okno, dostarczony)) return false;
  kod = dostarczony;
  return true;
}

TTRVZrodloKodow TTRVBazaDanych::UstawZrodloKodow(TTRVZrodloKodow zrodlo) {
  std::swap(zrodloKodow_, zrodlo);
  return zrodlo;
}
