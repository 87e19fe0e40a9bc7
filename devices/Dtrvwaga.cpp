/*
 * Drives the scale at a till through a driver named in the machine registry, and asks for goods
 * weights in a modal dialog. The usual path is WczytajUstawienia, then CzyGotowa or Polacz, then
 * Zwaz, then WazenieNaWadzePrzyKasie, which ends in PrzerwijWazenie. The scale module passes
 * itself to the driver's functions, so the driver works on its Polaczenie and Config.
 * ZainstalujWageKoduTowaru wraps this path in callbacks, through which the goods code dialog
 * reaches the scale.
 */
#include "devices/Dtrvwaga.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Ftrvzwaz.h"
#include "devices/Utrvparst.h"
#include "framework/Dtrvlist.h"
#include "goods/windows/Ftrvkodt.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"

#include <memory>
#include <utility>

namespace {
const char* const KluczWagi = "SOFTWARE\\QUILLON\\TRVWin\\WagaPrzyKasie";
const char* const KluczOkna = "Okna\\Wazenie";
}  // namespace

TDmTRVWagaPrzyKasie::TDmTRVWagaPrzyKasie(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy), Config(new TMConfig(this)) {
  Config->SetName("Config");
}

TDmTRVWagaPrzyKasie::~TDmTRVWagaPrzyKasie() { Zakoncz(); }

bool TDmTRVWagaPrzyKasie::WczytajUstawienia(bool tylkoParametry) {
  {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (reg.OpenKeyReadOnly(KluczWagi)) {
      // With tylkoParametry, or when the key does not open, the driver and default code found
      // earlier stay as they are. A missing KodDomyslny value gives an empty code.
      if (!tylkoParametry) {
        Sterownik = SterownikZRejestru(reg, Wykazy->ListaSterownikow, 7);
        if (!reg.TryReadString("KodDomyslny", KodDomyslny)) KodDomyslny.clear();
        KodDomyslny = Trim(KodDomyslny);
      }
      reg.CloseKey();
    }
  }
  // The order matters: the driver must be known before its parameters are created, and the
  // parameters must exist before their stored values are read into them.
  UtworzParametry();
  if (Sterownik) WczytajWartosciParametrow(Sterownik, Config, KluczWagi);
  return Sterownik != nullptr;
}

bool TDmTRVWagaPrzyKasie::Polacz() { return Sterownik && OtworzSesjeWagi(Sterownik, this); }

void TDmTRVWagaPrzyKasie::Zwaz() {
  if (!Sterownik) Abort();
  ZapytajWage(Sterownik, this);
}

bool TDmTRVWagaPrzyKasie::OdczytajWynik(bool& koniec, long double& waga, AnsiString& kod) {
  if (!Sterownik) Abort();
  return SprawdzOdpowiedzWagi(Sterownik, this, koniec, waga, kod);
}

void TDmTRVWagaPrzyKasie::PrzerwijWazenie() {
  if (Sterownik) TrybJalowyWagi(Sterownik, this);
}

void TDmTRVWagaPrzyKasie::Zakoncz() {
  if (Sterownik) ZamknijSesjeWagi(Sterownik, this);
}

void TDmTRVWagaPrzyKasie::UtworzParametry() {
  // The old driver's parameters go first, so without a driver Config ends up empty.
  Config->GetParams()->Clear();
  if (Sterownik) WczytajParametrySterownika(Sterownik, Config, 701);
}

TDmTRVWyswietlaczKasowy::TDmTRVWyswietlaczKasowy(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy), Config(new TMConfig(this)) {
  Config->SetName("Config");
}

TDmTRVWyswietlaczKasowy::~TDmTRVWyswietlaczKasowy() {
  // The session is closed before Obiekt is freed, because the driver is handed this whole object
  // while closing.
  if (Sterownik && Polaczenie) ZamknijSesjeWyswietlacza(Sterownik, this);
  delete Obiekt;
}

bool CzyTowarWazony(TDmTRVWDWykazy* wykazy, int towId) {
  const AnsiString jednostki = Trim(wykazy->GetParam(33, true)->GetValue());
  // An empty setting allows weighing of everything. With "3;7" an item in unit 7 is weighed and
  // one in unit 5 is not.
  if (jednostki.empty()) return true;
  // The unit as stored now, not as a buffer last read it.
  int jmId = -1;
  if (wykazy->Baza)
    wykazy->Baza->Zapytaj("select JMId from Towar where TowId = :TowId", {{"TowId", TMValue::OfInteger(towId)}},
                          [&](TMStatement& st) {
                            TMValue v;
                            st.Column(0, v);
                            if (v.kind == TMValue::Integer) jmId = static_cast<int>(v.i);
                          });
  // -1 is left when there is no database, no such item or no unit; none of these forbids weighing.
  if (jmId < 0) return true;
  TVelSetOfIntegers idy;
  ParsujListeIdow(&idy, jednostki);
  if (idy.GetCount() == 0) return true;
  return idy.Contains(jmId);
}

bool WazenieNaWadzePrzyKasie(long double& waga, AnsiString& kod, TDmTRVWagaPrzyKasie* skala) {
  // The results are cleared first, so a cancelled or failed weighing leaves 0 and an empty code.
  waga = 0;
  kod.clear();
  bool wynik = false;
  try {
    auto okno = std::make_unique<TFmTRVZwaz>(nullptr, skala);
    okno->WczytajUstawieniaOkna(KluczOkna, nullptr);
    okno->OdswiezKontrolki();
    const bool ok = okno->ShowModal() == mrOk;
    okno->ZapiszUstawieniaOkna(KluczOkna, nullptr);
    // OK alone is not enough: the window must also hold a weight, and one above zero.
    if (ok && okno->JestWaga && okno->OstatniaWaga > 0) {
      waga = okno->OstatniaWaga;
      kod = okno->Kod;
      wynik = true;
    }
  } catch (...) {
    // An end of the weighing that fails too is added to the first error.
    CleanUpAndRethrow([skala] { skala->PrzerwijWazenie(); });
  }
  // The dialog is already destroyed here. On an error the handler above has put the scale in idle
  // mode instead.
  skala->PrzerwijWazenie();
  return wynik;
}

void ZainstalujWageKoduTowaru() {
  TTRVWagaKoduTowaru waga;
  waga.Utworz = [](TDmTRVWDWykazy* wykazy) -> TDmTRVWagaPrzyKasie* {
    auto w = MakeDataModule<TDmTRVWagaPrzyKasie>(nullptr, wykazy);
    // The module is handed over only when a driver was found; otherwise its holder frees it and
    // the caller gets null.
    return w->WczytajUstawienia(false) ? w.release() : nullptr;
  };
  waga.Zwolnij = [](TDmTRVWagaPrzyKasie* w) { FreeDataModule(w); };
  waga.CzySkonfigurowana = [](TDmTRVWagaPrzyKasie* w) { return w->CzySkonfigurowana(); };
  waga.CzyGotowa = [](TDmTRVWagaPrzyKasie* w) { return w->CzyGotowa(); };
  waga.Zwaz = [](TDmTRVWagaPrzyKasie* w, long double& ile, AnsiString& kod) {
    try {
      w->Zwaz();
    } catch (...) {
      // A weighing that did not start closes the session before the error goes on.
      w->Zakoncz();
      throw;
    }
    if (!WazenieNaWadzePrzyKasie(ile, kod, w)) return false;
    kod = Trim(kod);
    // The scale's own code comes first; the default from the settings is used only when that is
    // blank.
    if (kod.empty()) kod = Trim(w->KodDomyslny);
    return true;
  };
  waga.CzyTowarWazony = CzyJMPozwalaNaWazenie;
  UstawWageKoduTowaru(std::move(waga));
}
