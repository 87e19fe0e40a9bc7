#pragma once
// TDmTRVWzorzec: a document pattern (a row of Wzorzec) with its lines (PozWz)
// edited in memory until the save: a recipe (signed quantities) or a move
// pattern (pairs of an issue and a receipt). ZnajdzWzorzecPoNazwie,
// ZnajdzWzorzecZTowarem and CzyWzorcePrzesuniecDozwolone.
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"

#include <functional>
#include <vector>

class TKMQuery;
class TMCustomDataSet;
class TMField;
class TDmTRVTowar;

class TDmTRVWzorzec : public TDmTRVElementTabeli {
public:
  TDmTRVWzorzec(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVWzorzec() override;

  // The pattern form.
  TFmTRVFormularzElementu* UtworzFormularz() override;

  AnsiString GetNazwa();
  // Trimmed; empty takes the default name; at most 120 characters.
  void UstawNazwe(const AnsiString& nazwa);
  // 0 recipe, 1 move pattern.
  unsigned char GetTypWzorca();
  void UstawTypWzorca(signed char typ);
  // The loss percent of a move pattern; NULL reads 0. A value that reads
  // as the stored one of a loaded pattern leaves it as it is.
  Extended GetParam1();
  void UstawParam1(Extended param);

  // Reads the lines once; every line operation calls it first.
  void WczytajPozycje();
  int GetIloscPozycji();
  // Lines by index (0 ..); an index out of range raises 2026.
  int GetTowId(int i);
  Extended GetIloscPlus(int i);
  Extended GetIloscMinus(int i);
  // IloscPlus - IloscMinus.
  Extended GetIlosc(int i);
  // One quantity; in a move pattern the partner line takes it too.
  void UstawIloscPlus(int i, Extended x);
  void UstawIloscMinus(int i, Extended x);
  // The signed net quantity of a recipe line.
  void UstawIlosci(int i, Extended x);
  // 2883 without lines, 2884 for a line without quantity.
  void SprawdzPozycje();
  bool CzyJestTowar(int towId);
  // Appends a line (kolejnosc below 0: NULL); its row. 2885 for goods already
  // on the pattern.
  int DodajPozycje(int towId, int kolejnosc);
  // In a move pattern the whole pair.
  void UsunPozycje(int i);
  // One place up or down (a move pattern: one pair); tylkoSprawdz only asks.
  bool PrzesunPozycje(int i, bool wDol, bool tylkoSprawdz);
  // Line i's goods name, unit name and unit decimals; false (empty, 0) for
  // an index not below the line count.
  bool GetDaneTowaru(AnsiString& nazwa, AnsiString& nazwaJM, int i, int& precyzja);
  // Recipe: the first line's goods, " x " and its quantity; move pattern: the
  // second line's goods; "" without that line.
  AnsiString GetDomyslnaNazwa();

  // QPozWz's order key (Kolejnosc, NULL as -1).
  void QPozWzCacheCurrentValue(TMCustomDataSet* Sender);
  void QPozWzCompareCurrentValue(TMCustomDataSet* Sender, unsigned char& Result);

  TKMQuery* QPozWz = nullptr;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The positions differ from those read.
  bool ZmianyPozaRekordem() override;
  // The positions written become those read.
  void PoZapisaniu() override;

private:
  void SprawdzIndeks(int i);
  bool CzyNazwaDomyslna();
  // The recipe line rule; false (after the "UWAGA" box) when refused.
  bool RegulaPozycji(int i, int rodzaj, Extended x);
  // The positions the user changed against those read; nowy: all of them.
  void ZapiszPozycje(int wzId, bool nowy);
  bool PozycjeZmienione();
  // The positions by number: as a save numbers them, or (odczytane) by the
  // numbers they were read with.
  TTRVWierszePodzbioru WierszePozycji(bool odczytane);
  void Sprawdz(int pomijanyWzId);
  int KolejnoscBiezacego();

  TMField* FWzId = nullptr;
  TMField* FTypWzorca = nullptr;
  TMField* FNazwa = nullptr;
  TMField* FParam1 = nullptr;
  TMField* FParam2 = nullptr;
  TDmTRVTowar* towar_ = nullptr;
  int zapamietanaKolejnosc_ = -1;
  TTRVPodzbior pozycjeOdczytane_{"PozWz", "WzId", "Kolejnosc, TowId, IloscPlus, IloscMinus"};
  // The positions' values in their order, without their numbers, as read.
  std::vector<AnsiString> Kolejno(const TTRVWierszePodzbioru& wiersze) const;
  std::vector<AnsiString> kolejnoOdczytane_;
};

// Another pattern of kind typ with the (trimmed) name, other than
// pomijanyWzId (below 0: none); wzId its id or -1.
bool ZnajdzWzorzecPoNazwie(TDmTRVWDWykazy* wykazy, int& wzId, const AnsiString& nazwa, int typ, int pomijanyWzId);
// The content pattern of a carton: the first valid one (poprawny), else the
// first issuing exactly one carton, else the first starting with it; -1
// without one. ile counts the recipes that start with the carton.
int ZnajdzWzorzecZTowarem(TDmTRVWDWykazy* wykazy, int towId, int& ile, bool& poprawny);
// Move patterns may be edited here: not at a shop whose head office locks
// them.
bool CzyWzorcePrzesuniecDozwolone(TDmTRVWDWykazy* wykazy);
// Whether the head office locks move patterns at this shop (the head-office
// commands of the devices folder install it; without one they are locked,
// the commands' default). The previous hook.
using TTRVBlokadaWzorcowPrzesuniec = std::function<bool(TDmTRVWDWykazy* wykazy)>;
TTRVBlokadaWzorcowPrzesuniec UstawBlokadeWzorcowPrzesuniec(TTRVBlokadaWzorcowPrzesuniec hook);
