#pragma once
// TFmTRVPageRange: the dialog that asks for the first and last page of a
// printout. The range is held as page indexes from 0 within the page count;
// the fields show page numbers from 1.
#include "framework/Ftrvdlen.h"

class TEdit;
class TLabel;

class TFmTRVPageRange : public TFmTRVDialogEnterOK {
public:
  TFmTRVPageRange(TComponent* owner, int odStrony, int doStrony, int liczbaStron);

  // One end of the range, kept within the pages; the other end follows.
  void UstawOdStrony(int v);
  void UstawDoStrony(int v);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  int LiczbaStron = 1;
  int OdStrony = 0;
  int DoStrony = 0;

  TLabel* LblOdStrony = nullptr;
  TLabel* LblDoStrony = nullptr;
  TEdit* EdOdStrony = nullptr;
  TEdit* EdDoStrony = nullptr;

protected:
  // Enter in the last page's field.
  bool EnterZatwierdza(TWinControl* kontrolka) const override;
};

// Asks for the pages to print (export: to export); on OK writes the chosen
// indexes back and answers true, else leaves them and answers false.
bool ZapytajOZakresStron(int& odStrony, int& doStrony, int liczbaStron, bool eksport);
