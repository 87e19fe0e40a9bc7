#pragma once
// TFmTRVKursWaluty: the two-step dialog that stores the selling or the
// buying side of one day of a currency's rate history: first the day
// ("Dalej"), then the rate of that day, proposed from the nearest stored
// day. It changes the history in memory and marks the day; the currency's
// save writes it.
#include "framework/Ftrvwddg.h"

class TCheckBox;
class TDateTimePicker;
class TDmTRVWaluta;
class TEdit;
class TLabel;
class TPanel;

class TFmTRVKursWaluty : public TFmTRVWDDlgBase {
public:
  TFmTRVKursWaluty(TComponent* owner, TDmTRVWaluta* waluta, bool sprzedaz);

  void PokazEtapDaty();
  // The day chosen: the proposal from the history.
  void PokazEtapKursu();
  // Writes the entry into the history (or empties the side) and marks the day.
  void ZapiszKurs();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWaluta* Waluta;
  bool Sprzedaz;
  TDateTime DataKursu = 0;
  bool JestKurs = false;
  Extended KursZr = 0;
  Extended Spread = 0;
  Extended Kurs = 0;
  AnsiString NrTabeli;

  TPanel* PanData = nullptr;
  TLabel* LblData = nullptr;
  TDateTimePicker* DtpData = nullptr;
  TPanel* PanKurs = nullptr;
  TCheckBox* CbJestKurs = nullptr;
  TLabel* LblKursZr = nullptr;
  TEdit* MEdKursZr = nullptr;
  TLabel* LblSpread = nullptr;
  TEdit* MEdSpread = nullptr;
  TLabel* LblKurs = nullptr;
  TEdit* MEdKurs = nullptr;
  TLabel* LblNrTabeli = nullptr;
  TEdit* EdNrTabeli = nullptr;

private:
  // The four history fields of the dialog's side.
  const char* PoleStrony(int i) const;
};

// The dialog for the side of the currency; true when a rate was stored.
// Its placement is kept under "Okna\KursWaluty".
bool EdytujKursWaluty(TDmTRVWaluta* waluta, bool sprzedaz);
