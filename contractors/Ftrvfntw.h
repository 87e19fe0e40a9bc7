#pragma once
// TFmTRVFiltrNazwyTowaru: the small dialog of a list window's context search,
// a fragment of the name or the beginning of a PKWiU code; it only collects
// the text. PodajTekstKontekstu runs it for a list window.
#include "framework/Ftrvwddg.h"

#include <cstdint>

class TEdit;
class TLabel;

class TFmTRVFiltrNazwyTowaru : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVFiltrNazwyTowaru(TComponent* owner);

  // The caption and the label by PoPKWiU.
  void UstawNapisy();

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblFragment = nullptr;
  TEdit* EdFragment = nullptr;
  // 1: the PKWiU mode; any other value: the name mode.
  std::uint8_t PoPKWiU = 0;
};

// Lets the user edit tekst (the list window's context) in the dialog, placed
// as under "Wykazy\" + nazwaWykazu + "\Kontekst"; true with the new text on
// OK, false with tekst unchanged otherwise.
bool PodajTekstKontekstu(AnsiString& tekst, AnsiString nazwaWykazu, std::uint8_t poPKWiU);
