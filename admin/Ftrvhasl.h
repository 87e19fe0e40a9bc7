#pragma once
// TFmTRVPierwszeHaslo: the dialog that asks for a password twice, for a new
// user's initial password or for a saved user's new one. "OK" is enabled only
// while both entries are equal exactly as typed. It only collects the text.
#include "framework/Ftrvwddg.h"

class TEdit;
class TImage;
class TLabel;

class TFmTRVPierwszeHaslo : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVPierwszeHaslo(TComponent* owner);

  // The captions for a new password of a saved user (noweHaslo) or the
  // initial password of a new one.
  void UstawNapisy(bool noweHaslo);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblHaslo1 = nullptr;
  TLabel* LblHaslo2 = nullptr;
  TImage* Image = nullptr;
  TEdit* EdHaslo1 = nullptr;
  TEdit* EdHaslo2 = nullptr;

private:
  void RysujKlucz();
};

// Asks for a password twice; true on OK with haslo set to the entry without
// blanks around it, false on cancel with haslo untouched. The placement is
// kept under "Okna\PierwszeHaslo" either way.
bool PodajPierwszeHaslo(AnsiString& haslo, bool noweHaslo);
