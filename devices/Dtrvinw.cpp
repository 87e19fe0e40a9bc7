#include "devices/Dtrvinw.h"

#include "controls/Cfgparam.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlijm.h"
#include "vcl/core/Registry.h"

TDmTRVInwentaryzator::TDmTRVInwentaryzator(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy), Config(new TMConfig(this)) {
  Config->SetName("Config");
}

void TDmTRVInwentaryzator::WczytajUstawienia(bool tylkoParametry) {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  if (reg.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Inwentaryzator")) {
    if (!tylkoParametry) {
      int wartosc;
      if (reg.TryReadInteger("ImportZPliku", wartosc)) ImportZPliku = wartosc != 0;
      if (reg.TryReadInteger("ZbijacPozycje", wartosc))
        ZbijacPozycje = wartosc == 0 || wartosc == 1 ? static_cast<std::uint8_t>(wartosc) : 2;
    }
    reg.CloseKey();
  }
  PrzygotujParametry();
}

void TDmTRVInwentaryzator::PrzygotujParametry() { Config->GetParams()->Clear(); }

AnsiString NazwyJednostekZListyIdow(TDmTRVListaJednostek* lista, const AnsiString& idy) {
  TVelSetOfIntegers zbior;
  ParsujListeIdow(&zbior, idy);
  AnsiString nazwy;
  for (int i = 0; i < zbior.GetCount(); ++i) {
    if (i > 0) nazwy += ";";
    nazwy += lista->Znajdz(zbior.GetValues(i), -1) ? lista->GetNazwa() : AnsiString("?");
  }
  return nazwy;
}
