#pragma once
// TFmTRVPWD: the dialog asking for a new password of a shop's FTP account,
// typed twice into two masked edits; "OK" only while both hold the same text.
// PodajHasloFtp runs it.
#include "framework/Ftrvwddg.h"

class TEdit;
class TImage;
class TLabel;

class TFmTRVPWD : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVPWD(TComponent* owner);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblHaslo1 = nullptr;
  TLabel* LblHaslo2 = nullptr;
  TEdit* EdHaslo1 = nullptr;
  TEdit* EdHaslo2 = nullptr;
  // A key drawn at the left.
  TImage* Image = nullptr;

private:
  bool HaslaZgodne() const;
  void RysujKlucz();
};

// Runs the dialog placed as under "Okna\FTP_PWD"; on OK haslo receives the
// trimmed password and the answer is true, otherwise haslo stays as it was.
bool PodajHasloFtp(AnsiString& haslo);
