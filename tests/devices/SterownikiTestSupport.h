#pragma once
// The stand-in drivers the device tests load: a till with a daily report
// parameter of its import, a fiscal printer with two of its own.
#include "devices/Utrvster.h"

namespace trvtest {

inline void UstawKaseElzab(TTRVSterownik& kasa) {
  kasa.Nazwa = "Elzab Mera";
  kasa.NazwaKodowa = "ELZAB";
  kasa.KontekstBiblioteki = 3;
  kasa.TRVDLLParametr = [](int konfiguracja, int nr, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                           AnsiString& minimum, AnsiString& maksimum, int& tag) {
    if (konfiguracja != 104 || nr != 0) return 0;
    nazwa = "RaportDobowy";
    tytul = "Pobierz raport dobowy";
    domyslna = "1";
    minimum = "0";
    maksimum = "1";
    tag = 1;
    return 4;
  };
}

inline void UstawDrukarkePosnet(TTRVSterownik& drukarka) {
  drukarka.Nazwa = "Posnet Thermal HD";
  drukarka.NazwaKodowa = "DF_POSNET";
  drukarka.LiczbaStawek = 8;
  drukarka.KontekstBiblioteki = 5;
  drukarka.TRVDLLParametr = [](int konfiguracja, int nr, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                               AnsiString& minimum, AnsiString& maksimum, int& tag) {
    if (konfiguracja != 501 || nr > 1) return 0;
    nazwa = nr == 0 ? "KopiaParagonu" : "Szuflada";
    tytul = nr == 0 ? "Drukuj kopię paragonu" : "Otwieraj szufladę po paragonie";
    domyslna = "1";
    minimum = "0";
    maksimum = "1";
    tag = 1;
    return 4;
  };
}

}  // namespace trvtest
