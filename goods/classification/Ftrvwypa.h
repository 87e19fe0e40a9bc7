#pragma once
// TFmTRVWykazParametrow: the window over the goods-description parameters
// with the category filter (F5); adding and deleting need right 7.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaKategorii;
class TDmTRVListaParametrow;
class TLabel;
class TTRVComboBox;

class TFmTRVWykazParametrow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazParametrow(TComponent* owner, std::uint8_t tryb, TDmTRVListaParametrow* lista);
  ~TFmTRVWykazParametrow() override;

  TDmTRVListaParametrow* GetLista();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Parametry"; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  // Asks first; only Yes deletes.
  bool Usun() override;
  // Only "Nazwa".
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  // Without a chosen column the list keeps its own order: all parameters by
  // id, a category's in the category's order.
  bool CzySortowacDomyslnie() override { return false; }

  TLabel* LblFiltrKategoria1 = nullptr;
  TLabel* LblFiltrKategoria2 = nullptr;
  TTRVComboBox* CbFiltrKategoria = nullptr;
  // The categories of the filter combo, read at its first display.
  TDmTRVListaKategorii* Kategorie = nullptr;

private:
  bool kategorieWczytane_ = false;
};
