#include "exchange/edi/Dtrvedi.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/edi/Utrvtedi.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

void DodajUstawienie(TMConfig* zbior, const AnsiString& nazwa, const AnsiString& wartosc) {
  TMCfgParam* p = zbior->GetParams()->Add();
  p->SetName(nazwa);
  p->SetValue(wartosc);
}

}  // namespace

TTRVUstawieniaTypowDokEDI::TTRVUstawieniaTypowDokEDI() : Ustawienia(new TMConfig(nullptr)) {
  for (int typ = 0; typ < IloscTypowEDI; ++typ) {
    const AnsiString kod = KodTypuEDI(static_cast<std::uint8_t>(typ), false);
    if (kod.empty()) continue;
    if (!CzyTypEDIHZC(static_cast<std::uint8_t>(typ))) DodajUstawienie(Ustawienia, kod + "_AutoEksportEDI", "0");
    std::uint8_t cel = 0;
    TypEDIDlaImportu(static_cast<std::uint8_t>(typ), cel);
    DodajUstawienie(Ustawienia, kod + "_ImportEDIJako", KodTypuEDI(cel, false));
  }
}

TTRVUstawieniaTypowDokEDI::~TTRVUstawieniaTypowDokEDI() { delete Ustawienia; }

void TTRVUstawieniaTypowDokEDI::Wczytaj(TDmTRVWDWykazy* wykazy) {
  auto zapisane = std::make_unique<TMConfig>(nullptr);
  wykazy->Baza->WczytajKonfiguracje(zapisane.get(), "TypyDokEDI");
  TMCfgParams* parametry = zapisane->GetParams();
  for (int i = 0; i < parametry->GetCount(); ++i) {
    TMCfgParam* z = parametry->GetParams(i);
    if (TMCfgParam* p = Ustawienia->FindParam(z->GetName())) p->SetValue(z->GetValue());
  }
}
