#include "context/Dwykazy.h"

#include "framework/Utrvwder.h"

TDmTRVWDWykazy::TDmTRVWDWykazy(TComponent* owner, TList* sterowniki, TTRVBazaDanych* baza, TTRVBuforTowarow* bufor)
    : TDmTRVWDBase(owner), ListaSterownikow(sterowniki), Baza(baza), BuforTowarow(bufor), BuforTowarowObcy(bufor != nullptr) {}

TDmTRVWDWykazy::~TDmTRVWDWykazy() = default;

TMCfgParam* TDmTRVWDWykazy::GetParam(int numer, bool wymagany) {
  (void)numer;
  // The catalogue holds no parameter yet.
  if (wymagany) throw ETRVWDError(WD2008_BrakParametru);
  return nullptr;
}

TDateTime SekundyNaCzas(int sekundy) {
  if (sekundy < 0) sekundy = 0;
  const int godziny = sekundy / 3600;
  const int minuty = (sekundy / 60) % 60;
  return godziny / 24.0 + EncodeTime(0, minuty, sekundy % 60, 0);
}
