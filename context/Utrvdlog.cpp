#include "context/Utrvdlog.h"

#include "context/Dwykazy.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

namespace {

void WczytajListe(TTRVBazaDanych* baza, const char* konfiguracja, TStringList* lista) {
  TTRVParametryKonfiguracji zbior;
  baza->WczytajKonfiguracje(&zbior, konfiguracja);
  std::string tekst;
  for (const auto& p : zbior.Parametry) tekst += p.Wartosc;
  TStringList pola;
  TxTools::ParseLineFields(tekst, &pola, U';');
  for (int i = 0; i < pola.GetCount(); ++i) lista->Add(Trim(pola.GetStrings(i)));
}

AnsiString Wpis(const TStringList* lista, int i) { return i >= 0 && i < lista->GetCount() ? lista->GetStrings(i) : ""; }

}  // namespace

TTRVDaneLogistyczne::TTRVDaneLogistyczne(TDmTRVWDWykazy* wykazy)
    : Wykazy(wykazy), RodzajeWysylki(new TStringList), Kurierzy(new TStringList) {}

TTRVDaneLogistyczne::~TTRVDaneLogistyczne() {
  delete RodzajeWysylki;
  delete Kurierzy;
}

void TTRVDaneLogistyczne::Wczytaj() {
  RodzajeWysylki->Clear();
  Kurierzy->Clear();
  WczytajListe(Wykazy->Baza, "Dane_logistyczne_wysylki", RodzajeWysylki);
  WczytajListe(Wykazy->Baza, "Dane_logistyczne_kurierzy", Kurierzy);
}

AnsiString TTRVDaneLogistyczne::GetRodzajWysylki(int i) const { return Wpis(RodzajeWysylki, i); }
AnsiString TTRVDaneLogistyczne::GetKurier(int i) const { return Wpis(Kurierzy, i); }
