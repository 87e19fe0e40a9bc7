#pragma once
// TDmTRVMarzownik: the margin calculator of one price level. It loads the
// level's price ranges with their allowed endings and rounding directions
// ("MarzownikDet", "MarzownikHurt", "MarzownikNoc") once, and brings every
// computed price to the nearest allowed ending (DociagnijCene).
#include "framework/Dtrvwdbs.h"
#include "framework/Utrvvat.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TMDataSet;
class TMCustomDataSet;
class TVelSetOfIntegers;

// Parses an ending text ("X.49;X.99") into koncowki (cleared first) and the
// common digit count; the number of values in the set. Lenient mode ends the
// list at a bad token and skips a token of another digit count; strict mode
// raises ETRVWDError 2408 for both.
int ParsujKoncowki(const AnsiString& tekst, bool lagodnie, int& cyfr, TVelSetOfIntegers* koncowki);
// One token: its digit count and its value in hundredths; false when invalid.
bool ParsujKoncowke(const AnsiString& tekst, int& cyfr, int& wartosc);
// The greatest allowed price of the ending not above cena (dolna) and the
// next one (gorna). True when cena itself is allowed (both are cena); else
// true when the lower candidate is above 0 (otherwise it is 0).
bool KandydaciKoncowki(int wartosc, Extended cena, int cyfr, Extended& dolna, Extended& gorna);

class TDmTRVMarzownik : public TDmTRVWDBase {
public:
  TDmTRVMarzownik(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen);
  ~TDmTRVMarzownik() override;

  // Loads the rules of the level; the ranges read before replace all others.
  void Wczytaj();
  // The net price cena brought to an allowed ending, never below the net
  // minimum with PilnowacMinCeny; stawkaVat in hundredths of a percent.
  Extended DociagnijCene(StawkaVat stawkaVat, Extended cena, Extended cenaMinimalna);
  // The lower and upper candidates of range i for cena.
  void SzukajWZakresie(int i, Extended cena, Extended& dolna, bool& maDolna, Extended& gorna, bool& maGorna);

  // Range accessors; harmless outside 0..count-1.
  int GetIloscZakresow() const;
  Extended GetOdCeny(int i) const;
  Extended GetDoCeny(int i) const;
  int GetZaokraglanie(int i) const;
  int GetCyfrKoncowki(int i) const;
  TVelSetOfIntegers* GetKoncowki(int i) const;

  TDmTRVWDWykazy* Wykazy;
  std::uint8_t PoziomCen;
  bool CenyBrutto = true;
  bool PilnowacMinCeny = true;
  TMDataSet* DSZakresy;

private:
  void DSZakresyDeleteData(TMCustomDataSet* Sender, void* Data);
  bool Wiersz(int i) const;
};

// A loaded calculator of the level, owned by the caller; a load that raises
// frees it and raises again.
TDmTRVMarzownik* UtworzMarzownik(TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen);

// Installs the calculators of this unit as the goods record's margin
// calculators (the goods record brings its recalculated prices to the
// endings of their levels through them).
void ZainstalujMarzownikiTowarow();
