#pragma once
// TFmTRVPodwojneHaslo: the base of the dialogs asking for a password typed
// twice into two masked edits beside a drawn key; "OK" only while both hold
// the same text, Enter in the second entry presses it.
// TFmTRVPWD: that dialog for a new password of a shop's FTP account;
// PodajHasloFtp runs it.
#include "framework/Ftrvwddg.h"

class TEdit;
class TImage;
class TLabel;

class TFmTRVPodwojneHaslo : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVPodwojneHaslo(TComponent* owner) : TFmTRVWDDlgBase(owner) {}

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Runs the dialog with both entries empty, placed as under klucz (kept
  // there either way); on OK haslo receives the first entry trimmed and the
  // answer is true, otherwise haslo stays as it was.
  bool PodajHaslo(const AnsiString& klucz, AnsiString& haslo);

  TLabel* LblHaslo1 = nullptr;
  TLabel* LblHaslo2 = nullptr;
  TEdit* EdHaslo1 = nullptr;
  TEdit* EdHaslo2 = nullptr;
  // A key drawn at the left.
  TImage* Image = nullptr;

protected:
  // Makes Image at the top left and draws the key; the derived constructor
  // makes the labels and the edits.
  void DodajKlucz();
  // One of the two masked entries at (x, y), 21 px high, at most 16
  // characters; a change and the exit go to ZmianaKontrolki.
  TEdit* NoweHaslo(const char* nazwa, int x, int y, int szerokosc);
  bool HaslaZgodne() const;
};

class TFmTRVPWD : public TFmTRVPodwojneHaslo {
public:
  explicit TFmTRVPWD(TComponent* owner);
};

// Runs the dialog placed as under "Okna\FTP_PWD"; on OK haslo receives the
// trimmed password and the answer is true, otherwise haslo stays as it was.
bool PodajHasloFtp(AnsiString& haslo);
