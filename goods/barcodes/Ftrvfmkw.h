#pragma once
// TFmTRVFormularzKoduWazonego: the edit form of one weighed-barcode format.
// Every change of a control goes to the element at once and the pattern
// below shows what codes of the format look like; right 1 allows changes.
#include "framework/Ftrvfmnz.h"

class TDmTRVKodWazony;
class TEdit;
class TLabel;
class TMEditor;
class TTRVComboBox;
class TTrackBar;

class TFmTRVFormularzKoduWazonego : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzKoduWazonego(TComponent* owner, TDmTRVKodWazony* element);

  TDmTRVKodWazony* KodWazony() const;

  bool CzyEdycja() override;
  void UstawTytul() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;

  TEdit* EdNazwa = nullptr;
  TEdit* EdPrefix = nullptr;
  TTrackBar* TbCzescStala = nullptr;
  TTRVComboBox* CbGrupa = nullptr;
  TTRVComboBox* CbDodatkowaKontrola = nullptr;
  TTRVComboBox* CbWartoscWKodzie = nullptr;
  TTRVComboBox* CbPrecyzja = nullptr;
  TMEditor* MEdFormat = nullptr;
  TLabel* LblPrzypis = nullptr;

private:
  TTRVComboBox* Combo(const char* nazwa, const char* etykieta, int y, std::initializer_list<const char*> pozycje);
  TLabel* Etykieta(const char* tekst, int y);
  void OdswiezFormat();
};
