#pragma once
// The new-sizes wizard of an article: DodajRozmiaryArtykulu prepares one new
// goods item per value of the category's size parameter (copied from a model
// size of the article, named "article fragment size", with short names and
// automatic codes), lets the user name them (TFmTRVNoweRozmiary) and mark
// the sizes to create (TFmTRVNoweRozmiary2), then saves them one by one,
// opening the goods card of a size its checks refuse.
#include "framework/Ftrvwddg.h"

#include <vector>

class TDmTRVArtykul;
class TDmTRVKategoria;
class TDmTRVParametr;
class TDmTRVTowar;
class TDmTRVWDWykazy;
class TEdit;
class TFmTRVParametry;
class TLabel;
class TMCustomGrid;
class TMHeader;
class TMSection;
class TMTextGrid;
class TPanel;
class TVelSetOfIntegers;

// The prepared goods items of one run, one per size, in row order.
using TTRVNoweRozmiary = std::vector<TDmTRVTowar*>;

class TFmTRVNoweRozmiary : public TFmTRVWDDlgBase {
public:
  TFmTRVNoweRozmiary(TComponent* owner, TDmTRVArtykul* artykul, TDmTRVWDWykazy* wykazy);
  ~TFmTRVNoweRozmiary() override;

  // The first size (it holds the parameter values set on this page).
  TDmTRVTowar* GetPierwszyRozmiar();
  // A new empty row; its item.
  TDmTRVTowar* DodajRozmiar();

  int PodajWartoscParametru(int parId);
  void UstawWartoscParametru(int parId, int wartosc);
  // The frames of the category's parameters but the size parameter.
  void OdswiezParametry();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWDWykazy* Wykazy;
  TFmTRVParametry* Parametry = nullptr;
  TDmTRVArtykul* Artykul;
  TDmTRVKategoria* Kategoria = nullptr;
  TTRVNoweRozmiary Towary;
  AnsiString FragmentNazwy;

  TPanel* PanWszystko = nullptr;
  TLabel* LblKategoria = nullptr;
  TPanel* PanKategoria = nullptr;
  TLabel* LblProducent = nullptr;
  TPanel* PanProducent = nullptr;
  TLabel* LblParametry = nullptr;
  TPanel* PanParametry = nullptr;
  TLabel* LblNazwa1 = nullptr;
  TEdit* EdArtNazwa = nullptr;
  TLabel* LblNazwa2 = nullptr;
  TEdit* EdFragment = nullptr;
  TLabel* LblNazwa3 = nullptr;
  TPanel* PanRozmiar = nullptr;
};

class TFmTRVNoweRozmiary2 : public TFmTRVWDDlgBase {
public:
  TFmTRVNoweRozmiary2(TComponent* owner, TVelSetOfIntegers* wybrane, TDmTRVParametr* parametrRozmiaru,
                      TTRVNoweRozmiary* towary, TDmTRVArtykul* artykul);

  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void GrRozmiaryGetText(int ACol, int ARow, AnsiString& Txt);
  void GrRozmiaryAcceptText(int ACol, int ARow, const AnsiString& Value);
  void GrRozmiaryButtonClick(int ACol, int ARow, bool Down);
  void GrRozmiaryKeyDown(WORD& klawisz, TShiftState shift);

  TDmTRVArtykul* Artykul;
  TTRVNoweRozmiary* Towary;
  TDmTRVParametr* ParametrRozmiaru;
  TVelSetOfIntegers* Wybrane;

  TPanel* PanRozmiary = nullptr;
  TMHeader* HdRozmiary = nullptr;
  TMTextGrid* GrRozmiary = nullptr;

private:
  TMSection* Kolumna(int ACol);
  TDmTRVTowar* Towar(int ARow);
  void Zaznacz(int wiersz, bool zaznacz);
};

// Creates new sizes of the saved article; the number of goods items saved.
int DodajRozmiaryArtykulu(TDmTRVArtykul* artykul);
// The second page; true after "OK" with rows marked in wybrane.
bool WybierzRozmiaryDoZalozenia(TDmTRVArtykul* artykul, TTRVNoweRozmiary* towary, TDmTRVParametr* parametrRozmiaru,
                                TVelSetOfIntegers* wybrane);
