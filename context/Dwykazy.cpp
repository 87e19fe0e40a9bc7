#include "context/Dwykazy.h"

#include "controls/Cfgparam.h"
#include "exchange/print/Dtrvdruk.h"
#include "framework/Utrvwder.h"

TDmTRVWDWykazy::TDmTRVWDWykazy(TComponent* owner, TList* sterowniki, TTRVBazaDanych* baza, TTRVBuforTowarow* bufor)
    : TDmTRVWDBase(owner), ListaSterownikow(sterowniki), Baza(baza), BuforTowarow(bufor), BuforTowarowObcy(bufor != nullptr) {}

TDmTRVWDWykazy::~TDmTRVWDWykazy() = default;

TMCfgParam* TDmTRVWDWykazy::GetParam(int numer, bool wymagany) {
  auto testowy = parametryTestoweWgNumeru_.find(numer);
  if (testowy != parametryTestoweWgNumeru_.end()) return testowy->second;
  // The catalogue holds no parameter yet.
  if (wymagany) throw ETRVWDError(WD2008_BrakParametru);
  return nullptr;
}

TDmTRVDrukarka* TDmTRVWDWykazy::GetDrukarka() {
  if (!drukarka_) drukarka_.reset(CreateDataModule<TDmTRVDrukarka>(nullptr, this));
  return drukarka_.get();
}

void TDmTRVWDWykazy::UstawParametrTestowy(int numer, const AnsiString& wartosc) {
  if (!parametryTestowe_) parametryTestowe_ = std::make_unique<TMConfig>();
  TMCfgParam*& p = parametryTestoweWgNumeru_[numer];
  if (!p) {
    p = parametryTestowe_->GetParams()->Add();
    p->SetName("P" + std::to_string(numer));
  }
  p->SetValue(wartosc);
}

TDateTime SekundyNaCzas(int sekundy) {
  if (sekundy < 0) sekundy = 0;
  const int godziny = sekundy / 3600;
  const int minuty = (sekundy / 60) % 60;
  return godziny / 24.0 + EncodeTime(0, minuty, sekundy % 60, 0);
}
