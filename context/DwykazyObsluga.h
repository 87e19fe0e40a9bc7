#pragma once
// The handlers a setting of the settings grid binds, as one record per kind
// of setting, and the designed display of one setting with the function
// that applies a table of them (shared by the two units that design the
// groups' display).
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"

#include <initializer_list>
#include <span>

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

// The designed display of one setting: its title, edit style, whether the
// text may be typed, EditLimit (-1 keeps the catalogue's), drop list
// (entries joined by "|") and handlers.
struct TWyglad {
  const char* Nazwa;
  const char* Tytul;
  TMEditStyle Styl;
  bool AllowEdit;
  int EditLimit;
  const char* Lista;
  const TObsluga* Obsluga;
};

// Gives every setting of the table found in one of the groups its display,
// its handlers bound to wykazy; a setting none of them has is passed over.
void UstawWyglad(W* wykazy, std::initializer_list<TMConfig*> grupy, std::span<const TWyglad> wyglad);

}  // namespace wykazy_obsluga
