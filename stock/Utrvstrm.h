#pragma once
// TTRVStanyRemanentu: the lot states of one stocktaking document in memory:
// per goods item (sorted by TowId) its lots (newest first) and per lot the
// document lines with their shares of the book state (RozPrtMag meaning 3)
// and of the counted state (meaning 4); the differences per lot and line for
// the settlement, and the stored rows reconciled with the memory.
#include "framework/Utrvvat.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <vector>

class TDmTRVWDWykazy;
class TVelSetOfIntegers;

struct TTRVStanRemPozycja {
  int Kolejnosc = 0;
  Extended StanPocz = 0;
  Extended StanKonc = 0;
  bool Wykorzystana = false;
  // Reconciliation: 0 the row matches, 1 its quantity differs, 2 no row.
  int Stan = 0;
};

class TTRVStanRemPartia : public TObject {
public:
  TTRVStanRemPartia(int kolejnyWDniu, int pmId, TDateTime data, StawkaVat stawka, Extended cenaZak);
  ~TTRVStanRemPartia() override;
  int GetIlosc() const { return static_cast<int>(Pozycje.size()); }
  TTRVStanRemPozycja* GetPozycja(int i) const;
  void Wyczysc();
  TTRVStanRemPozycja* ZnajdzPozycje(int kolejnosc) const;
  TTRVStanRemPozycja* DodajPozycje(int kolejnosc);

  std::vector<TTRVStanRemPozycja*> Pozycje;
  TDateTime Data;
  int KolejnyWDniu;
  int PMId;
  StawkaVat Stawka;
  Extended CenaZak;
};

class TTRVStanRemTowar : public TObject {
public:
  TTRVStanRemTowar(int towId, bool wPartiach) : TowId(towId), WPartiach(wPartiach) {}
  ~TTRVStanRemTowar() override;
  int GetIlosc() const { return static_cast<int>(Partie.size()); }
  TTRVStanRemPartia* GetPartia(int i) const;
  TTRVStanRemPartia* ZnajdzPartie(int pmId) const;
  // Inserted newest first (date, number within the day, PMId descending).
  TTRVStanRemPartia* DodajPartie(int kolejnyWDniu, int pmId, TDateTime data, StawkaVat stawka, Extended cenaZak);
  void WyczyscIlosci(bool stanPocz, bool stanKonc, bool wykorzystanie);

  std::vector<TTRVStanRemPartia*> Partie;
  int TowId;
  bool WPartiach;
};

class TTRVStanyRemanentu : public TObject {
public:
  // bezProfili: every item counts as tracked and new rows carry the day.
  TTRVStanyRemanentu(TDmTRVWDWykazy* wykazy, bool bezProfili);
  ~TTRVStanyRemanentu() override;

  void Wyczysc();
  int GetIlosc() const { return static_cast<int>(Towary.size()); }
  TTRVStanRemTowar* GetTowar(int i) const;
  TTRVStanRemTowar* ZnajdzTowar(int towId);
  TTRVStanRemTowar* ZnajdzLubDodajTowar(int towId, bool& dodany);
  // Clears the chosen quantities and marks of the items of the set (all for null).
  void WyczyscIlosci(bool stanPocz, bool stanKonc, TVelSetOfIntegers* towary, bool wykorzystanie);
  void Wczytaj(int dokId, bool stanPocz, bool stanKonc);
  void WczytajZnaczenie(int dokId, std::uint8_t znaczenie);
  // Counted minus book share of the lot on the line, marked used; true when not 0.
  bool PodajRoznice(int towId, int pmId, int kolejnosc, Extended& roznica);
  // The next lot (newest first) not yet used on the line with a difference.
  bool PodajNastepnaRoznice(int towId, int& pmId, int kolejnosc, Extended& roznica);
  bool UzgodnijRozPrtMagDokumentu(int dokId, int kolejnyWDniu, TDateTime data, int magId, bool stanPocz,
                                  bool stanKonc, TDateTime drugaData);
  bool UzgodnijRozPrtMag(std::uint8_t znaczenie, int dokId, TDateTime data);

  TDmTRVWDWykazy* Wykazy;
  bool BezProfili;
  TList* Profile = nullptr;
  std::vector<TTRVStanRemTowar*> Towary;

private:
  // The index of the item, or where it belongs (znaleziono false).
  int Szukaj(int towId, bool& znaleziono) const;
};
