#pragma once
// TFmTRVDodajTowaryDoWybranych: what to set for goods being added to a
// customer's chosen goods: an extra discount or a fixed price taken from
// one of the goods' price levels. WybierzRabatLubStalaCene runs it.
#include "context/Utrvmod.h"
#include "framework/Ftrvwddg.h"

#include <cstdint>

class TComboBox;
class TEdit;
class TLabel;
class TRadioButton;

class TFmTRVDodajTowaryDoWybranych : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVDodajTowaryDoWybranych(TComponent* owner);

  void UstawStan() override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Settles the option as a click on a radio button does.
  void WybierzOpcje();

  TLabel* LblOpis = nullptr;
  TLabel* LblRabatSkrot = nullptr;
  TRadioButton* RbRabat = nullptr;
  TEdit* MEdRabat = nullptr;
  TLabel* LblCenaSkrot = nullptr;
  TRadioButton* RbCena = nullptr;
  TComboBox* CbCena = nullptr;

  TTRVRabatKontrahenta Rabat;
  // 1 retail, 2 wholesale, 3 night, 4 extra.
  std::uint8_t PoziomCen = 1;
  bool RabatDozwolony = true;
  bool CenaDozwolona = true;

private:
  bool wybieranie_ = false;
};

// rodzaj 5 with the discount fraction, or rodzaj 1..4 (the price level whose
// price becomes the fixed price) with wartosc 0; false on Cancel, and at once
// when neither is allowed.
bool WybierzRabatLubStalaCene(std::uint8_t& rodzaj, Extended& wartosc, int ileTowarow, bool rabatDozwolony,
                              bool cenaDozwolona);

// Gives the contractor form's price list its goods lists and this dialog.
void ZainstalujCennikKontrahenta();
