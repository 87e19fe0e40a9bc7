#pragma once
// A code the database does not hold, matched by the user to a goods item:
// ZmienKodTowaru asks in TFmTRVZmianaKodu whether the new code replaces the
// item's main code (the old one dropped or kept as an additional code), is
// added as an additional code, or changes nothing.
#include "framework/Ftrvwddg.h"

class TDmTRVWDWykazy;
class TLabel;
class TPanel;
class TRadioButton;

class TFmTRVZmianaKodu : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVZmianaKodu(TComponent* owner);

  // Up and Down move between the enabled options 1..4, without wrapping.
  bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) override;
  // Enter on an option clicks "OK".
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // Keys 1..4 select their option when it is enabled; "OK" and "Anuluj" close.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Option i (0..3), and its index among the options (-1 for another control).
  TRadioButton* Opcja(int i) const;
  int IndeksOpcji(TWinControl* kontrolka) const;
  // Enables option i with its number label.
  void UstawDostepnosc(int i, bool dostepna);

  TLabel* LblNowyKod = nullptr;
  TPanel* PanNowyKod = nullptr;
  TLabel* LblTowar = nullptr;
  TPanel* PanTowar = nullptr;
  TLabel* LblStatusTowaru = nullptr;
  TPanel* PanStatus = nullptr;
  TLabel* LblStaryKod = nullptr;
  TPanel* PanStaryKod = nullptr;
  TLabel* LblOpis1 = nullptr;
  TLabel* LblGlownyNadpisac = nullptr;
  TRadioButton* RbGlownyNadpisac = nullptr;
  TLabel* LblGlownyDoDodatkowych = nullptr;
  TRadioButton* RbGlownyDoDodatkowych = nullptr;
  TLabel* LblOpis2 = nullptr;
  TLabel* LblOpis3 = nullptr;
  TLabel* LblNowyDoDodatkowych = nullptr;
  TRadioButton* RbNowyDoDodatkowych = nullptr;
  TLabel* LblOpis4 = nullptr;
  TLabel* LblNieZmieniac = nullptr;
  TRadioButton* RbNieZmieniac = nullptr;
  TLabel* LblUwaga1 = nullptr;
  TLabel* LblUwaga2 = nullptr;
};

// True when the user confirmed the goods item (OK with any option); the
// chosen change is saved through the goods element and the goods buffer
// reads the item again. ilosc > 0 becomes the pieces of a new additional
// code. False after "Rezygnacja": nothing changes, nothing is read again.
bool ZmienKodTowaru(TDmTRVWDWykazy* wykazy, int towId, const AnsiString& nowyKod, Extended ilosc);
