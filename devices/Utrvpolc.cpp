#include "devices/Utrvpolc.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "goods/classification/Dtrvwzor.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <memory>

void TTRVPoleceniaCentraliDlaSklepu::Wczytaj() {
  auto cfg = std::make_unique<TMConfig>();
  Wykazy->Baza->WczytajKonfiguracje(cfg.get(), "PoleceniaZCentrali");
  auto data = [&](const char* nazwa) {
    TMCfgParam* p = cfg->FindParam(nazwa);
    return p ? p->GetAsDateTime() : TDateTime(0);
  };
  auto flaga = [&](const char* nazwa, bool brak) {
    TMCfgParam* p = cfg->FindParam(nazwa);
    return p ? p->GetAsInteger() != 0 : brak;
  };
  auto liczba = [&](const char* nazwa) {
    TMCfgParam* p = cfg->FindParam(nazwa);
    return p ? p->GetAsInteger() : 0;
  };
  auto kwota = [&](const char* nazwa) {
    TMCfgParam* p = cfg->FindParam(nazwa);
    return p ? p->GetAsExtended() : 0.0L;
  };
  OstatniEksportZeSklepu = data("OstatniEksportZeSklepu");
  PotwierdzenieEksportuZeSklepu = data("PotwierdzenieEksportuZeSklepu");
  EksportPelny = flaga("EksportPelny", true);
  OstatniImportZCentrali = data("OstatniImportZCentrali");
  const int paragony = liczba("ReplikacjaParagonow");
  ReplikacjaParagonow = paragony == 1 || paragony == 2 ? paragony : 0;
  ReplikacjaSzablonowMenu = flaga("ReplikacjaSzablonowMenu", true);
  ReplikacjaRegulPunktowych = flaga("ReplikacjaRegulPunktowych", false);
  SumowaniePunktowWCentrali = flaga("SumowaniePunktowWCentrali", false);
  CentralnaObslugaReklamacji = flaga("CentralnaObslugaReklamacji", false);
  BlokadaWzorcowPrzesuniec = flaga("BlokadaWzorcowPrzesuniec", true);
  DokPrzesunieciaTylkoWzorce = flaga("DokPrzesunieciaTylkoWzorce", true);
  MarginesProcBlokCenyZak = kwota("MarginesProcBlokCenyZak");
  MarginesPLNBlokCenyZak = kwota("MarginesPLNBlokCenyZak");
  ReplikacjaTowarowWTrybieZgodnosci = flaga("ReplikacjaTowarowWTrybieZgodnosci", true);
  JakaBlokadaMarzy = std::clamp(liczba("JakaBlokadaMarzy"), 0, 1);
}

void ZainstalujBlokadeWzorcowPrzesuniec() {
  UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy* wykazy) {
    TTRVPoleceniaCentraliDlaSklepu polecenia(wykazy);
    polecenia.Wczytaj();
    return polecenia.BlokadaWzorcowPrzesuniec;
  });
}
