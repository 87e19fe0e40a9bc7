#include "prices/Dtrvrkas.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "trvdb/Trvbaza.h"

#include <memory>

TDmTRVRabatyKasowe::TDmTRVRabatyKasowe(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  Wczytaj();
}

void TDmTRVRabatyKasowe::Wczytaj() {
  ZasadySpecjalne = false;
  auto config = std::make_unique<TMConfig>(nullptr);
  Wykazy->Baza->WczytajKonfiguracje(config.get(), "Harvellin");
  if (TMCfgParam* p = config->FindParam("ZasadySpecjalne")) ZasadySpecjalne = StrToIntDef(Trim(p->GetAsString()), 0) != 0;
}
