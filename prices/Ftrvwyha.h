#pragma once
// TFmTRVWykazHarmWpisow: the window of price-schedule entries with the
// status filter (F6) and the choice of purchase (Ctrl+Z) or sales (Ctrl+S)
// entries; adding, deleting and restoring need right 65, and a head-office
// entry at a chain shop is neither deleted nor restored.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaHarmWpisow;
class TDmTRVTowar;
class TLabel;
class TRadioButton;
class TTRVComboBox;

class TFmTRVWykazHarmWpisow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazHarmWpisow(TComponent* owner, std::uint8_t tryb, TDmTRVListaHarmWpisow* lista);
  ~TFmTRVWykazHarmWpisow() override;

  TDmTRVListaHarmWpisow* GetLista();

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "WpisyHarmZmianCen"; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyKlonowanie() override { return true; }
  bool CzyUsuwanie() override { return true; }
  bool CzyPrzywracanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyMoznaUsunac() override;
  bool Usun() override;
  bool CzyMoznaPrzywrocic() override;
  bool Przywroc() override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void Odswiez(bool pozycjonuj) override;
  // Wide enough for the shown columns and the filters.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // The goods of the list's goods filter, for the caption.
  TDmTRVTowar* Towar = nullptr;

  TLabel* LblFiltrStatus1 = nullptr;
  TLabel* LblFiltrStatus2 = nullptr;
  TTRVComboBox* CbFiltrStatus = nullptr;
  TLabel* LblCenyZak = nullptr;
  TRadioButton* RbCenyZak = nullptr;
  TLabel* LblCenySp = nullptr;
  TRadioButton* RbCenySp = nullptr;

private:
  bool BiezacyAktywny();
  // The current row is the head office's entry seen at a chain shop.
  bool BiezacyZCentrali();
  bool Prawo65();
  void PokazFiltry();
};
