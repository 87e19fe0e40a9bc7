#pragma once
// TFmTRVWykazWalut: the window over the currency list with the
// active/deleted filter (F6); adding, deleting and restoring need right 1,
// deleting and restoring ask first.
#include "framework/Ftrvwyak.h"

#include <cstdint>

class TDmTRVListaWalut;
class TLabel;
class TTRVComboBox;

class TFmTRVWykazWalut : public TFmTRVWykazAktywnych {
public:
  TFmTRVWykazWalut(TComponent* owner, std::uint8_t tryb, TDmTRVListaWalut* lista);

  TDmTRVListaWalut* GetLista();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Waluty"; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  // Wide enough for the shown columns.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  TLabel* LblFiltrAktywne1 = nullptr;
  TLabel* LblFiltrAktywne2 = nullptr;
  TTRVComboBox* CbFiltrAktywne = nullptr;

protected:
  // Right 1.
  bool CzyPrawoEdycji() override;
};
