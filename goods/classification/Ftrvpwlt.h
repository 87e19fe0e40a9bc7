#pragma once
// TFmTRVParametryWWykazieTowarow: the parameters whose values the goods list
// shows in its five parameter columns; WybierzParametryWLiscieTowarow runs it
// and stores the changed columns in the goods buffer.
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

class TDmTRVWDWykazy;
class TLabel;
class TTRVComboBox;

class TFmTRVParametryWWykazieTowarow : public TFmTRVWDDlgBase {
public:
  TFmTRVParametryWWykazieTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TFmTRVParametryWWykazieTowarow() override;

  // The combo box of column i (0..4), null otherwise.
  TTRVComboBox* GetListeKolumny(int i) const;
  void WypelnijListy();
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWDWykazy* Wykazy = nullptr;
  // Entry k of every combo box is parameter Idy[k]; entry 0 is -1.
  TVelListOfIntegers Idy{100};
  TLabel* LblParam[5] = {};
  TTRVComboBox* CbParam[5] = {};
};

// True when at least one column got another parameter.
bool WybierzParametryWLiscieTowarow(TDmTRVWDWykazy* Wykazy);
