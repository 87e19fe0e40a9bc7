#pragma once
// The handlers a setting of the settings grid binds, as one record per kind
// of setting (shared by the two units that design the groups' display).
#include "context/Dwykazy.h"

namespace wykazy_obsluga {

using W = TDmTRVWDWykazy;
using TTekst = void (W::*)(TMCfgParam*, AnsiString&, bool);
using TUstaw = void (W::*)(TMCfgParam*, const AnsiString&, int);
using TPrzycisk = void (W::*)(TMCfgParam*, bool&);
using TLista = void (W::*)(TMCfgParam*);
using TKalendarz = void (W::*)(TMCfgParam*, TMCalendarData&);
using TData = void (W::*)(TMCfgParam*, TDateTime);
using TDekoder = void (W::*)(TMCfgParam*, TMFieldType, AnsiString&, int&, double&, long double&, TDateTime&);

// The display and editing handlers of one kind of setting.
struct TObsluga {
  TTekst Tekst = nullptr;
  TUstaw Ustaw = nullptr;
  TPrzycisk Przycisk = nullptr;
  TLista Lista = nullptr;
  TKalendarz Kalendarz = nullptr;
  TData Data = nullptr;
  TDekoder Dekoder = nullptr;
};

inline const TObsluga Zwykla{};
inline const TObsluga Rozwijana{&W::CfgParamsReadOnlyDropGetText, &W::CfgParamsReadOnlyDropSetText};

}  // namespace wykazy_obsluga
