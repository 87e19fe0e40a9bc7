#pragma once
// TFmTRVFormularzKategorii: the edit form of one goods category: its name,
// its parameters in order with their default values (the parameter panel,
// with the letters of the code format when articles are in use), the size
// parameter and the automatic code format.
#include "framework/Ftrvfmnz.h"

class TDmTRVKategoria;
class TDmTRVListaElementow;
class TDmTRVListaParametrow;
class TEdit;
class TFmTRVParametry;
class TLabel;
class TMStatusButtonBar;
class TPanel;
class TTRVComboBox;

class TFmTRVFormularzKategorii : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzKategorii(TComponent* owner, TDmTRVKategoria* kategoria);
  ~TFmTRVFormularzKategorii() override;

  TDmTRVKategoria* GetKategoria() const;

  void UstawStan() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // The goods' values rebuilt in the save's transaction when the
  // parameters are written.
  void ZapiszElement(bool bylNowy) override;
  // Right 7.
  bool CzyEdycja() override;
  void UstawTytul() override;

  void SBarListaButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);
  void CbParRozmiarDropDown(TObject* Sender);
  void PodajWartoscDomyslna(TObject* Sender, int parId, int& wartosc);
  void UstawWartoscDomyslna(TObject* Sender, int parId, int wartosc);
  void PominParametryKategorii(TDmTRVListaElementow* lista, bool pelne);

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblParametry = nullptr;
  TPanel* PanWartosci = nullptr;
  TMStatusButtonBar* SBarLista = nullptr;
  TLabel* LblDlaArtykulu = nullptr;
  TLabel* LblParRozmiar = nullptr;
  TTRVComboBox* CbParRozmiar = nullptr;
  TLabel* LblFormatKodu = nullptr;
  TEdit* EdFormatKodu = nullptr;
  TLabel* LblOpisTytul = nullptr;
  TLabel* LblOpis[6] = {};
  TLabel* LblOpisFinito1 = nullptr;
  TLabel* LblOpisFinito2 = nullptr;

  TDmTRVListaParametrow* WszystkieParametry = nullptr;
  TFmTRVParametry* PanelParametrow = nullptr;
  bool CzyArtykuly = false;

private:
  void OdswiezListeRozmiarow();
};
