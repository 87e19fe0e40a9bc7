#pragma once
// TFmTRVKlonowanieTowarow: the loss percent of the retail price that the
// group cloning of goods cards into move patterns takes off the clones.
// PodajOpcjeKlonowania runs it.
#include "framework/Ftrvwddg.h"

class TEdit;
class TLabel;

class TFmTRVKlonowanieTowarow : public TFmTRVWDDlgBase {
public:
  TFmTRVKlonowanieTowarow(TComponent* owner, int procent, int ileTowarow);
  ~TFmTRVKlonowanieTowarow() override;

  // EdProcent: read with 2 decimals, the fraction dropped; a text that is no
  // number keeps the dialog open.
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblTowarow = nullptr;
  TLabel* LblOpisProcCeny = nullptr;
  TLabel* LblStrata = nullptr;
  TEdit* EdProcent = nullptr;
  TLabel* LblProc = nullptr;
  TLabel* LblUwaga = nullptr;
  TLabel* Label2 = nullptr;

  int IleTowarow = 0;
  int Procent = 0;
};

// The dialog with procent and the number of marked goods; true on OK, and
// procent then holds the entered percent; false leaves it.
bool PodajOpcjeKlonowania(int& procent, int ileTowarow);
