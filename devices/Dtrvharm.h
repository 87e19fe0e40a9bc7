#pragma once
// The till server's weekly schedule: entries in Konfig, group
// "HarmonogramSerKas", each a row "N" + key (Aktywny;CzasZmiany;KiedyUwzgl),
// one row "U" + key + position per device and one row "P" + key + name per
// parameter. The key is the weekday 0..6, hour and minute on two digits each
// and the operation type: weekday 0, 08:05, type 3 gives "008053". Every
// change is recorded in the change log (191 added, 192 changed, 193 deleted).
#include "framework/Dtrvwdbs.h"
#include "vcl/core/DateUtils.h"

class TDmTRVWDWykazy;
class TMConfig;
class TVelSetOfIntegers;

class TDmTRVHarmonogramSerKas : public TDmTRVWDBase {
public:
  TDmTRVHarmonogramSerKas(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVWDBase(owner), Wykazy(wykazy) {}
  TDmTRVWDWykazy* Wykazy;
};

AnsiString KluczWpisuHarmonogramu(int dzien, int godzina, int minuta, int typ);
// rodzaj "N", "U" or "P", then the key and the rest, each trimmed.
AnsiString NazwaWierszaHarmonogramu(const AnsiString& rodzaj, const AnsiString& klucz, const AnsiString& reszta);
// "1;<stamp>;<stamp or nothing>" (stamps: 14 digits of date format 13).
AnsiString TekstWpisuHarmonogramu(bool aktywny, TDateTime czasZmiany, TDateTime kiedyUwzgl);
void RozbierzTekstWpisuHarmonogramu(const AnsiString& tekst, bool& aktywny, TDateTime& czasZmiany,
                                    TDateTime& kiedyUwzgl);
// The server time with its weekday index 0..6 (Monday 0), hour and minute.
TDateTime CzasSerweraWgHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int& dzien, int& godzina, int& minuta);
// The change-log entry: "poniedziałek:08:05/eksp. (WSZYST_T)/2/T"; no device
// count when ile is negative.
void ZapiszZmianeHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int kod, int dzien, int godzina, int minuta,
                              int typ, int ile, bool aktywny, TMConfig* parametry);

// False when the entry does not exist. urzadzenia and parametry may be nil;
// with pelne the set is emptied and takes every stored parameter, else only
// the parameters it has are set.
bool WczytajWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                             bool& aktywny, TDateTime& czasZmiany, TDateTime& kiedyUwzgl, bool& uwzgledniony,
                             TVelSetOfIntegers* urzadzenia, TMConfig* parametry, bool pelne);
// A new entry (ETRVWDError 2912 when one of that key exists).
void DodajWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                           bool aktywny, TVelSetOfIntegers* urzadzenia, TMConfig* parametry);
// Rewrites an existing entry (nothing when there is none); without parametry
// the stored parameters stay. The till server's KiedyUwzgl is kept.
void ZmienWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                           bool aktywny, TVelSetOfIntegers* urzadzenia, TMConfig* parametry);
void UsunWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                          bool wewnetrzne);
