#pragma once
// Lot profiles: how lots are handled for a goods item (Towar.ObslugaPartii
// names its profile by number). The numbered list is read from the
// configuration set "ProfilePrtMag": profile nr has the parameters "A",
// nr in two digits, "_" and the key (A00_Nazwa, A12_Nazwa, ...); profiles
// are numbered without gaps from 0 and profile 0 is "Domyślny" unless named.
#include "vcl/core/Classes.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TMConfig;
class TMCfgParam;

struct TTRVProfilPrtMag {
  AnsiString Nazwa;
  // Lots are settled when documents are saved (in the open period), not
  // only when the day is closed; switches automatic lot numbers on.
  bool PartieWOkresieOtwartym = false;
  bool FormatkaNowejPartii = false;
  // Check of an entered lot number: 0 none, 1 warn on a repeat, 2 refuse it.
  std::uint8_t UnikalnyNrPartii = 1;
  // Captions of the free descriptions 101..104; empty: not used.
  AnsiString DodOpisPartii1, DodOpisPartii2, DodOpisPartii3, DodOpisPartii4;
  bool WyborPartiiNaKorekcieDostawy = false;
  bool WyborPartiiNaDokRozchodowym = false;
};

// The name of profile 0 when the settings give none.
extern const char* const NazwaDomyslnegoProfiluPrtMag;

// A new list read from the settings, or null when warehouse lots are not in
// use. The caller frees it with ZwolnijListeProfiliPrtMag.
TList* UtworzListeProfiliPrtMag(TDmTRVWDWykazy* wykazy);
// Refills the list from the settings; answers the number of profiles.
int WczytajProfilePrtMag(TList* lista, TDmTRVWDWykazy* wykazy);
// Profile nr; an empty list first gets the default profile, a number outside
// the list gives profile 0.
TTRVProfilPrtMag* PodajProfilPrtMag(TList* lista, int nr);
// Frees the profiles and the list (null allowed).
void ZwolnijListeProfiliPrtMag(TList* lista);
// Frees every profile, last first; the list stays, empty.
void WyczyscListeProfiliPrtMag(TList* lista);
// Every field but Nazwa to its default.
void UstawDomyslnyProfilPrtMag(TTRVProfilPrtMag* profil);
// Fills the profile from the parameters of number nr; false (nothing
// changed) when its Nazwa parameter is missing.
bool WczytajProfilPrtMag(TTRVProfilPrtMag* profil, TMConfig* config, int nr);
// The parameter "A" + nr in two digits + "_" + the trimmed key; null when missing.
TMCfgParam* ParametrProfiluPrtMag(TMConfig* config, int nr, const AnsiString& klucz);

// What the lots take from a goods item: its lot profile number
// (ObslugaPartii, NULL 0), shelf life in days (TermWazn, NULL 0) and
// purchase price (CenaEw).
struct TTRVDanePartiiTowaru {
  int Profil = 0;
  int TerminWaznosci = 0;
  Extended CenaEw = 0;
};
// From the goods buffer when it holds the item, else from Towar; a goods id
// found in neither raises an Exception naming it.
TTRVDanePartiiTowaru DanePartiiTowaru(TDmTRVWDWykazy* wykazy, int towId);
