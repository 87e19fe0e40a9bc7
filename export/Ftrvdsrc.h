#pragma once
// TFmTRVZrodloDokumentow: the question at the start of an export run whether
// the documents to pay are the head office's own or the shops' replicas;
// WybierzZrodloDokumentow asks it and remembers the answer per user under
// "Okna\ZrodloDokRozliczanych" (Param1: 0 own, 1 replicas, -1 none).
#include "framework/Ftrvdg.h"

class TLabel;
class TRadioButton;

class TFmTRVZrodloDokumentow : public TFmTRVDlgBase {
public:
  explicit TFmTRVZrodloDokumentow(TComponent* AOwner);
  ~TFmTRVZrodloDokumentow() override;

  // Down on RbWlasne focuses RbRepliki, Up on RbRepliki focuses RbWlasne;
  // the two never leave the pair.
  bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) override;
  // A radio button refreshes the buttons.
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  // Enter on a radio button presses "OK".
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // "OK" only while one of the two is chosen.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // "OK" closes with mrOk when exactly one is chosen, "Anuluj" with mrCancel.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblPyt1 = nullptr;
  TLabel* LblPyt2 = nullptr;
  TRadioButton* RbWlasne = nullptr;
  TRadioButton* RbRepliki = nullptr;
};

// Asks for the source; true when the user confirmed one, which is then in
// repliki (false the head office's own documents, true the shops' replicas).
// Otherwise repliki stays as it was and the remembered choice too.
bool WybierzZrodloDokumentow(bool& repliki);
