#pragma once
// TDmTRVParametr: one goods-description parameter (a row of Parametr) with
// its list values (ParWartosc) edited in memory until the save; the checks
// that keep category defaults, goods values and filter conditions in line
// with it; ZnajdzKategorieParametru and UsunParametr.
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"

#include <optional>
#include <set>

class TKMQuery;
class TMField;
class TTRVBazaDanych;
class TVelIntegerIndex;
class TVelSetOfIntegers;

class TDmTRVParametr : public TDmTRVElementTabeli {
public:
  TDmTRVParametr(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The parameter's edit form.
  TFmTRVFormularzElementu* UtworzFormularz() override;

  AnsiString GetNazwa();
  // Stores the trimmed text.
  void UstawNazwe(const AnsiString& nazwa);
  bool CzyZakres();
  void UstawZakres(bool zakres);
  int GetWartMin();
  int GetWartMax();
  // Each bound drags the other along so that WartMin <= WartMax.
  void UstawWartMin(int w);
  void UstawWartMax(int w);

  // List values by row (list order); 0 values for a range.
  int IleWartosci();
  int GetWartosc(int i);
  AnsiString GetTekstWartosci(int i);
  // The row of the number with its trimmed text; -1 and "" without one.
  int ZnajdzWartosc(AnsiString& tekst, int wartosc);
  // 2871 when another row has the number.
  void UstawWartosc(int i, int wartosc);
  // 2872 when another row has the text (trimmed, any letter case).
  void UstawTekstWartosci(int i, const AnsiString& tekst);
  // A list only: the smallest number 0, 1, ... that no row of the list has
  // and that no goods item, category default or saved filter of the stored
  // parameter names (a removed value's number is not handed to a new text).
  void DodajWartosc(const AnsiString& tekst);
  void UsunWartosc(int i);
  void ZamienWartosci(int i, int j);
  // Trimmed, at most 40 characters.
  static AnsiString PrzytnijTekst(const AnsiString& tekst);
  void GetWartosci(TVelSetOfIntegers* zbior);

  // Another parameter of the name (trimmed) other than pomijanyParId.
  bool CzyNazwaZajeta(int& parId, const AnsiString& nazwa, int pomijanyParId);
  // KatId -> WartDom of every category holding the parameter; the count.
  int PobierzWartosciDomyslne(TVelIntegerIndex* wartosci);
  // A goods item (of a category holding the parameter) whose value the
  // current settings no longer allow.
  bool ZnajdzWartoscNiedozwolona(int& towId, int& wartosc);
  // A filter condition brought into line with the parameter, in place.
  void NormalizujWarunek(TVelSetOfIntegers* warunek);

  TKMQuery* QWartosci = nullptr;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The values differ from those read.
  bool ZmianyPozaRekordem() override;
  // The values written become those read.
  void PoZapisaniu() override;

private:
  void SprawdzPrzedZapisem(int pomijanyParId);
  // The values the user changed against those read; nowy: all of them.
  void WstawWartosci(int parId, bool nowy);
  bool WartosciZmienione();
  // The list's values as WstawWartosci writes them, by value (none for a range).
  TTRVWierszePodzbioru WierszeWartosci();
  TTRVPodzbior wartosciOdczytane_{"ParWartosc", "ParId", "Wartosc, KolejnoscListy, Tekst"};
  void PoprawWartosciDomyslne(int parId);
  bool WRzedzie(int i);
  // The numbers of the stored parameter named outside its list, read once per load.
  const std::set<int>& NumeryUzyteGdzieIndziej();
  std::optional<std::set<int>> NumeryUzyte;
  TMField* FParId = nullptr;
  TMField* FNazwa = nullptr;
  TMField* FTypPar = nullptr;
  TMField* FWartMin = nullptr;
  TMField* FWartMax = nullptr;
};

// The first category holding the parameter, with its trimmed name; false
// and katId -1 without one.
bool ZnajdzKategorieParametru(TTRVBazaDanych* baza, int parId, int& katId, AnsiString& nazwa);
// Deletes a parameter no category holds, with its goods values, filter
// conditions and list values (2876 before anything is deleted); in the
// caller's transaction or its own.
void UsunParametr(TTRVBazaDanych* baza, int parId);
