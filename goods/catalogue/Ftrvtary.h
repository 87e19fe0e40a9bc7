#pragma once
// The tare of a weighed goods item: WybierzTare reads the item's tare list
// (the Opis column that setting 144 names, tares separated by ";") and,
// when it holds several, lets the user pick one in TFmTRVTary.
#include "framework/Ftrvwddg.h"

class TDmTRVWDWykazy;
class TMDataGrid;
class TMDataSet;
class TMField;
class TMHeader;
class TPanel;

class TFmTRVTary : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVTary(TComponent* owner);

  // Empties DSTary and appends one row per word of tekst; the row count.
  int WczytajTary(const AnsiString& tekst);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // "OK" takes the current row's tare and closes; "Anuluj" closes.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // The tare of the current row, as a quantity text with 3 decimals.
  void DSTaryFieldsTaraGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // The tare chosen with OK.
  Extended WybranaTara = 0;

  TPanel* PanTary = nullptr;
  TMHeader* HdTary = nullptr;
  TMDataGrid* GrTary = nullptr;
  TMDataSet* DSTary = nullptr;
  TMField* DSTaryTara = nullptr;
};

// tara: 0 with no list (or with setting 144 outside 1..4), the only tare of
// a one-tare list, else the tare chosen in the dialog. False only when the
// user cancelled the dialog (tara then keeps what the caller passed).
bool WybierzTare(TDmTRVWDWykazy* wykazy, int towId, Extended& tara);
