#pragma once
// TFmTRVZwaz: the weighing dialog. From its first show it asks the scale
// for its answer every 200 ms and shows the current weight; a final weight
// closes it with OK, Esc or a failed read with cancel.
#include "framework/Ftrvwddg.h"

class TDmTRVWagaPrzyKasie;
class TLabel;
class TPanel;
class TTimer;

class TFmTRVZwaz : public TFmTRVWDDlgBase {
public:
  TFmTRVZwaz(TComponent* owner, TDmTRVWagaPrzyKasie* waga);

  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void FormShow();
  void TimerTimer();

  TLabel* LblMasa = nullptr;
  TPanel* PanMasa = nullptr;
  TTimer* Timer = nullptr;
  TDmTRVWagaPrzyKasie* Waga;
  long double OstatniaWaga = 0;
  bool JestWaga = false;
  AnsiString Kod;

protected:
  void DoShow() override;

private:
  bool pierwszePokazanie_ = true;
};
