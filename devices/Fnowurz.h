#pragma once
// TFmTRVNoweUrzadzenie: the dialog that asks which kind of simple shop device
// is added: a scale (2), a price checker (4), electronic labels (6) or a
// customer counter (5). Enter in a chosen radio button confirms at once.
#include "framework/Ftrvwddg.h"

#include <cstdint>

class TDmTRVWDWykazy;
class TRadioButton;

class TFmTRVNoweUrzadzenie : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVNoweUrzadzenie(TComponent* owner);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // "OK" ("F2, Enter") only while a kind is chosen.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // The chosen kind; 0 for none.
  int Rodzaj();

  TRadioButton* RbWaga = nullptr;
  TRadioButton* RbSprawdzarka = nullptr;
  TRadioButton* RbElektroEtykiety = nullptr;
  TRadioButton* RbLicznik = nullptr;
};

// Opens the dialog on rodzaj (a scale when it is not 2, 4, 5 or 6); true with
// the chosen kind after OK. The placement is kept under "Okna\NoweUrzadzenie".
bool WybierzRodzajNowegoUrzadzenia(std::uint8_t& rodzaj, TDmTRVWDWykazy* wykazy = nullptr);
