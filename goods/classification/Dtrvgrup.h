#pragma once
// TDmTRVGrupa: a goods filter (a row of GrupaTow) by categories, or goods
// without any category, and by parameter conditions (GrWartosc, edited in
// memory until the save); its categories in Zasob 1011 rows; the goods its
// conditions exclude (WyznaczTowary) and its one-line description.
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"
#include "qx7tools/Velcont.h"

#include <memory>
#include <vector>

class TDmTRVParametr;
class TKMQuery;
class TMField;
class TTRVBazaDanych;

// One parameter's condition while a filter is resolved.
struct TGrpParNode {
  int ParId = -1;
  bool CzyZakres = false;
  // The range of a range condition; 0 for a list condition.
  int Od = 0;
  int Do = 0;
  // The accepted numbers of a list condition; empty for a range.
  TVelSetOfIntegers Wartosci;
  // Goods whose stored value meets the condition.
  TVelSetOfIntegers Zgodne;
  // KatId -> WartDom of every category holding the parameter.
  TVelIntegerIndex Domyslne;

  bool Spelnia(int wartosc) const;
};

using TGrpParNodes = std::vector<std::unique_ptr<TGrpParNode>>;

class TDmTRVGrupa : public TDmTRVElementTabeli {
public:
  TDmTRVGrupa(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The filter form in its plain mode.
  TFmTRVFormularzElementu* UtworzFormularz() override;

  AnsiString GetNazwa();
  void UstawNazwe(const AnsiString& nazwa);
  AnsiString GetOpis();
  void UstawOpis(const AnsiString& opis);

  int IleKategorii() { return Kategorie.GetCount(); }
  // -1 out of range.
  int GetKategoria(int i);
  void GetKategorie(TVelSetOfIntegers* zbior);
  // A copy of the set without the ids no category has any more.
  void UstawKategorie(TVelSetOfIntegers* zbior);
  void UsunNieistniejaceKategorie();

  // Parameters with condition rows; their count.
  int GetParametry(TVelSetOfIntegers* parIdy);
  // The stored values of one parameter; their count.
  int GetWarunek(TVelSetOfIntegers* wartosci, int parId);
  // Replaces the parameter's condition rows by one row per value.
  void UstawWarunek(TVelSetOfIntegers* wartosci, int parId);
  void UsunWarunkiSpoza(TVelSetOfIntegers* parIdy);
  // The chosen categories (or goods without one) differ from those read.
  bool CzyKategorieZmienione() {
    return WybraneKategorie() != kategorieWczytane_ || TowaryBezKategorii != bezKategoriiWczytane_;
  }
  void WyczyscWarunki();
  bool CzyWarunkiParametrow();
  // False for an empty set.
  bool CzyWarunkiWsrodParametrow(TVelSetOfIntegers* parIdy);

  // This element becomes wzor's copy in memory (a copied GrId keeps the copy
  // a saved filter).
  void KopiujZ(TDmTRVGrupa* wzor);
  // The goods the parameter conditions exclude; their count.
  int WyznaczTowary(TVelSetOfIntegers* zbior);
  // The description, or the categories and conditions in one line.
  void OpisFiltru(AnsiString& opis);
  // The filter form in the goods-window mode on this filter; true when it
  // was applied ("Zastosuj filtr").
  bool EdytujWOknieTowarow();
  bool CzyNazwaZajeta(int& grId, const AnsiString& nazwa, int pomijanyGrId);

  // A node of the parameter's normalised condition, unless it is there
  // already or the filter has none.
  static void DodajWezelWarunku(TGrpParNodes& wezly, TDmTRVParametr* parametr, TDmTRVGrupa* filtr);
  static TGrpParNode* ZnajdzWezelWarunku(TGrpParNodes& wezly, int parId);
  static void UsunWezlyWarunkow(TGrpParNodes& wezly);

  TKMQuery* QWartosci = nullptr;
  // Goods without any category; the categories then do not count.
  bool TowaryBezKategorii = false;
  TVelSetOfIntegers Kategorie{100};

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The conditions or the chosen categories differ from those read.
  bool ZmianyPozaRekordem() override;
  void PoZapisaniu() override;
  void PoWycofaniu() override;

private:
  void WczytajZasoby();
  // The conditions as "ParId|Wartosc", in order, and the categories.
  std::vector<AnsiString> Warunki();
  std::vector<int> WybraneKategorie();
  void ZapamietajWczytane();
  void SprawdzNazwe(int pomijanyGrId);
  // The conditions the user changed against those read; nowy: all of them.
  void ZapiszWarunki(int grId, bool nowy);
  // The condition rows as read or last saved.
  TTRVPodzbior warunkiOdczytane_{"GrWartosc", "GrId", "ParId, Wartosc"};
  void ZapiszZasoby(int grId);
  std::vector<AnsiString> warunkiWczytane_;
  std::vector<int> kategorieWczytane_;
  bool bezKategoriiWczytane_ = false;
  TMField* FGrId = nullptr;
  TMField* FNazwa = nullptr;
  TMField* FOpis = nullptr;
};

// Deletes a saved filter's conditions and row (its Zasob rows stay); in the
// caller's transaction or its own.
void UsunFiltr(TTRVBazaDanych* baza, int grId);
