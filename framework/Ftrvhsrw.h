#pragma once
// TFmTRVHasloSerwisowe: the dialog that asks the logged-in user for his own
// password before a service operation. ZainstalujPytanieOHaslo makes it the
// question the database layer asks through (trvdb/Trvhaslo), so the layer's
// WeryfikacjaHaslaPrzedOperacjaSerwisowa needs no window of its own.
#include "framework/Ftrvwddg.h"

class TEdit;
class TLabel;

class TFmTRVHasloSerwisowe : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVHasloSerwisowe(TComponent* owner);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblUzytkownik = nullptr;
  TLabel* LblHaslo = nullptr;
  TEdit* EdHaslo = nullptr;
};

// Asks the user named by login for his password; true with the text typed
// on OK, false on cancel. The placement is kept under "Okna\HasloSerwisowe".
bool PodajHasloSerwisowe(int operacja, const AnsiString& login, AnsiString& haslo);
// Installs PodajHasloSerwisowe as the database layer's question for the password.
void ZainstalujPytanieOHaslo();
