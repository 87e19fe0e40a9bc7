#include "devices/Utrvopka.h"

#include "controls/Cfgparam.h"
#include "vcl/core/SysUtils.h"

namespace {

AnsiString Kod(TMConfig* parametry, const char* nazwa, const char* const (&kody)[4]) {
  if (!parametry) return {};
  TMCfgParam* p = parametry->FindParam(nazwa);
  if (!p) return {};
  const int v = StrToIntDef(Trim(p->GetValue()), -1);
  return v >= 0 && v <= 3 ? AnsiString(kody[v]) : AnsiString();
}

}  // namespace

AnsiString TekstRodzajuTransmisji(TMConfig* parametry) {
  static const char* const kody[4] = {"OTW_ZM_F", "ZAM_ZM_F", "WSZYST_T", "ZM_LISTY"};
  return Kod(parametry, "RodzajTransmisji", kody);
}

AnsiString TekstPoziomuCen(TMConfig* parametry) {
  static const char* const kody[4] = {"det.", "hurt.", "noc.", "dod."};
  return Kod(parametry, "PoziomCen", kody);
}
