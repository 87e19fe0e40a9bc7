#include "devices/Utrvurz.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvkasa.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "vcl/core/SysUtils.h"

namespace {

// Copies the parameters of zrodlo whose names the set lacks; the rows that
// only show a device's kept parameters stay behind.
void Dolacz(TMConfig* cel, TMConfig* zrodlo, const TDmTRVKasa* kasa = nullptr) {
  if (!zrodlo) return;
  for (int i = 0; i < zrodlo->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = zrodlo->GetParams()->GetParams(i);
    const AnsiString nazwa = Trim(p->GetName());
    if (nazwa.empty() || cel->FindParam(nazwa) || (kasa && kasa->CzyParametrObcy(p))) continue;
    cel->DodajParametr(nazwa, p->GetValue(), 0);
  }
}

}  // namespace

TTRVUrzadzenie::TTRVUrzadzenie(TDmTRVKasa* kasa, TMConfig* dodatkowa, const AnsiString& nazwa,
                               TTRVSterownik* sterownik) {
  Inicjuj(sterownik, nazwa);
  KasaId = kasa->GetId();
  Numer = kasa->GetNumer();
  Nazwa = kasa->GetNazwa();
  Rodzaj = kasa->GetRodzaj();
  Stanowisko = kasa->GetStanowisko();
  Konfiguracja->GetParams()->Clear();
  Dolacz(Konfiguracja, kasa->CfgWlasne, kasa);
  Dolacz(Konfiguracja, kasa->Wykazy->CfgUrzadzenia);
  Dolacz(Konfiguracja, dodatkowa);
  StawkiVat->Wyczysc();
  StawkiVat->Wczytaj(kasa->Wykazy->Baza);
  WzorceKodowWazonych->Clear();
  {
    TDataModulePtr<TDmTRVListaKodowWazonych> kody =
        MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, kasa->Wykazy, true);
    kody->Odswiez();
    for (int i = 0; i < kody->GetIlosc(); ++i) {
      kody->UstawIndeks(i);
      WzorceKodowWazonych->Add(kody->GetWzorzecKodu());
    }
  }
  ZasobDzielony = NazwaZasobuDzielonego(Sterownik, this);
}

TTRVUrzadzenie::~TTRVUrzadzenie() {
  delete StawkiVat;
  delete WzorceKodowWazonych;
  delete Konfiguracja;
}

void TTRVUrzadzenie::Inicjuj(TTRVSterownik* sterownik, const AnsiString& nazwa) {
  Sterownik = sterownik;
  NazwaObiektu = nazwa;
  KasaId = -1;
  Numer = 0;
  Nazwa.clear();
  Rodzaj = 1;
  Stanowisko.clear();
  ZasobDzielony.clear();
  if (!Konfiguracja) Konfiguracja = new TMConfig(nullptr);
  if (!WzorceKodowWazonych) WzorceKodowWazonych = new TStringList;
  if (!StawkiVat) StawkiVat = new TTRVStawkiVat;
}

void TTRVUrzadzenie::UstawParametr(const AnsiString& nazwa, const AnsiString& wartosc) {
  if (TMCfgParam* p = Konfiguracja->FindParam(nazwa))
    p->SetValue(wartosc);
  else
    Konfiguracja->DodajParametr(nazwa, wartosc, 0);
}

AnsiString TTRVUrzadzenie::OpisOstatniegoBledu() { return Trim(TekstUrzadzeniaSterownika(Sterownik, this, 1102)); }

int TTRVUrzadzenie::WykonajOperacje(RekordOperacjiSerKas* rekord, int a, int b) {
  const std::int32_t kod = rekord->Kod;
  const int wynik = OperacjaSterownika(Sterownik, this, rekord, a, b);
  if (rekord->Kod != kod) {
    rekord->Sterownik = Sterownik;
    rekord->Tekst = OpisOstatniegoBledu();
  }
  return wynik;
}

void TTRVUrzadzenie::NieZaimplementowane() { throw ETRVWDError(WD2029_BrakImplementacji, ClassName()); }

void TTRVUrzadzenie::FunkcjaZwrotna1() { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna2() { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna3() { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna4(int, int) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna5(int, const AnsiString&) { NieZaimplementowane(); }
bool TTRVUrzadzenie::ZapiszParametr(const AnsiString&, const AnsiString&) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna7() { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna8(const AnsiString&) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna9(const AnsiString&) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna10(const AnsiString&, int, const AnsiString&, int, const AnsiString&,
                                      const AnsiString&, const int (&)[15], const AnsiString&) {
  NieZaimplementowane();
}
void TTRVUrzadzenie::ObsluzWyjatek(Exception*) {}
void TTRVUrzadzenie::FunkcjaZwrotna12(int, const AnsiString&) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna13(int, const AnsiString&) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna14() { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna15(const AnsiString&, int) { NieZaimplementowane(); }
void TTRVUrzadzenie::FunkcjaZwrotna16() { NieZaimplementowane(); }

void TTRVKonwerterFiltrowParagonuSerKas::ObsluzWyjatek(Exception* e) { EMException::ShowExceptionNow(e); }

bool TTRVOknoUrzadzeniaSerKas::ZapiszParametr(const AnsiString& nazwa, const AnsiString& wartosc) {
  if (TMCfgParam* p = Kasa->CfgWlasne->FindParam(nazwa))
    p->SetValue(wartosc);
  else
    Kasa->CfgWlasne->DodajParametr(nazwa, wartosc, 0);
  UstawParametr(nazwa, wartosc);
  return true;
}

void TTRVOknoUrzadzeniaSerKas::ObsluzWyjatek(Exception* e) { EMException::ShowExceptionNow(e); }
