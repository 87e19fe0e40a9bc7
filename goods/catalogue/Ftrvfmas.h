#pragma once
// TFmTRVFormularzAsortymentu: the edit form of one assortment: its name,
// its parent, the three default price modifiers and the goods categories
// assigned to it; changes need right 7 and goods not managed by the head
// office.
#include "framework/Ftrvfmnz.h"

class TBevel;
class TDmTRVAsortyment;
class TEdit;
class TLabel;
class TMEditor;
class TSpeedButton;

class TFmTRVFormularzAsortymentu : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzAsortymentu(TComponent* owner, TDmTRVAsortyment* asortyment);

  TDmTRVAsortyment* GetAsortyment() const;

  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // Right 7 and goods not managed by the head office.
  bool CzyEdycja() override;
  void UstawTytul() override;
  void SbPrzydzialKategoriiClick(TObject* Sender);

  // Setting 61: the categories may be assigned to assortments.
  bool ZmianaKategorii = false;

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblRodzic = nullptr;
  TEdit* EdRodzic = nullptr;
  TBevel* BvRodzic = nullptr;
  TLabel* LblMarza = nullptr;
  TMEditor* MEdMarza = nullptr;
  TLabel* LblHurtRabat = nullptr;
  TMEditor* MEdHurtRabat = nullptr;
  TLabel* LblNocNarzut = nullptr;
  TMEditor* MEdNocNarzut = nullptr;
  TLabel* LblPrzydzialKategorii = nullptr;
  TSpeedButton* SbPrzydzialKategorii = nullptr;
  TLabel* LblUwaga1 = nullptr;
  TLabel* LblUwaga2 = nullptr;
  TLabel* LblUwaga3 = nullptr;

private:
  bool CzyModyfikator(TControl* kontrolka) const;
  // The editor's value in its modifier, of the kind and form it shows.
  void Modyfikator(TWinControl* kontrolka, Extended& wartosc, unsigned char& opcja, int& rodzaj);
  void ZapiszModyfikator(TWinControl* kontrolka, Extended wartosc);
};
