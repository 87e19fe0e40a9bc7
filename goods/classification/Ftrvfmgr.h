#pragma once
// TFmTRVFormularzGrupy: the edit form of one goods filter, in two modes. The
// goods-window mode edits a copy of the goods window's filter (categories or
// goods without any category, conditions on the parameters they share, the
// settings saved under a name or read from a saved filter) and applies it
// with "Zastosuj filtr"; the plain mode edits a saved filter with its name.
#include "framework/Ftrvfmnz.h"

class TDmTRVGrupa;
class TDmTRVListaKategorii;
class TDmTRVListaParametrow;
class TEdit;
class TFmTRVParametry;
class TLabel;
class TPanel;
class TRadioButton;
class TSpeedButton;
class TVelSetOfIntegers;

class TFmTRVFormularzGrupy : public TFmTRVFormularzNazwany {
public:
  // ModalResult of "Zastosuj filtr" in the goods-window mode.
  static constexpr int WynikZastosuj = 6;

  TFmTRVFormularzGrupy(TComponent* owner, TDmTRVGrupa* filtr, bool trybOkna);
  ~TFmTRVFormularzGrupy() override;

  TDmTRVGrupa* GetFiltr() const;

  void OdswiezKontrolki() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void PrzedZapisem() override;
  // Conditions on parameters the chosen categories do not all offer go,
  // once the categories differ from those read.
  void UsunWarunkiNieoferowane();
  bool CzyEdycja() override { return true; }
  void UstawTytul() override;
  bool CzyZastosujWidoczny(bool& zmieniony) override;

  void SbKategorieClick(TObject* Sender);
  void SbOdczytClick(TObject* Sender);
  void SbZapisClick(TObject* Sender);
  void PodajTekstWarunku(TObject* Sender, int parId, AnsiString& tekst);
  void EdytujWarunek(TObject* Sender, int parId, bool& zmieniono);

  bool TrybOkna = false;
  TDmTRVListaParametrow* Parametry = nullptr;
  TFmTRVParametry* PanelParametrow = nullptr;
  TDmTRVListaKategorii* ListaKategorii = nullptr;

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblOpis = nullptr;
  TEdit* EdOpis = nullptr;
  TRadioButton* RbKat = nullptr;
  TRadioButton* RbNieKat = nullptr;
  TLabel* LblKategorie = nullptr;
  TEdit* EdKategorie = nullptr;
  TSpeedButton* SbKategorie = nullptr;
  TLabel* LblParametry = nullptr;
  TLabel* LblParWszystkie = nullptr;
  TLabel* LblParWspolne1 = nullptr;
  TLabel* LblParWspolne2 = nullptr;
  TLabel* LblParWspolne3 = nullptr;
  TPanel* PanWartosci = nullptr;
  TLabel* LblZapis = nullptr;
  TSpeedButton* SbZapis = nullptr;
  TLabel* LblOdczyt = nullptr;
  TSpeedButton* SbOdczyt = nullptr;

private:
  // Goods without category chosen in the goods-window mode.
  bool BezKategorii();
  // The ids of the offered parameters (the rows of Parametry).
  void OferowaneParametry(TVelSetOfIntegers* idy);
};
