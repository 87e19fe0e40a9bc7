#pragma once
// TFmTRVWyszukiwarkaEDI: the pattern of the name search in the EDI goods
// identification: the text, whether a name begins with it or holds it, and
// whether the file's names, the linked goods' names or both are searched.
// The radio buttons are no Tab stops: after any change the focus goes back
// to the text, so the user types on.
#include "framework/Ftrvwddg.h"
#include "vcl/ui/Messages.h"

class TEdit;
class TLabel;
class TPanel;
class TRadioButton;

// Queued to the dialog itself: the focus back to the text.
constexpr UINT WM_TRV_WROC_DO_TEKSTU = 1515;

class TFmTRVWyszukiwarkaEDI : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVWyszukiwarkaEDI(TComponent* owner);

  // The radio buttons out of the Tab order; unless the controls are being
  // committed, queues the return to the text.
  void UstawFokus();
  void RbMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Dispatch(TMessage& Message) override;

  // Up and Down do not leave the text.
  bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // In the text Enter presses OK and the focus stays.
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // OK only with a text (blanks count).
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // OK, Anuluj, JakSzukac (F11: the other match mode) and GdzieSzukac (F12:
  // the next source).
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TLabel* LblJakSzukacS = nullptr;
  TLabel* LblJakSzukac = nullptr;
  TPanel* PanJakSzukac = nullptr;
  TRadioButton* RbPoczatek = nullptr;
  TRadioButton* RbFragment = nullptr;
  TLabel* LblGdzieSzukacS = nullptr;
  TLabel* LblGdzieSzukac = nullptr;
  TPanel* PanGdzieSzukac = nullptr;
  TRadioButton* RbEDI = nullptr;
  TRadioButton* RbBaza = nullptr;
  TRadioButton* RbOba = nullptr;
  TLabel* Lblfragment = nullptr;
  TEdit* EdFragment = nullptr;
  TLabel* LblUwaga1 = nullptr;
  TLabel* LblUwaga2 = nullptr;

private:
  // The handler of WM_TRV_WROC_DO_TEKSTU.
  void WrocDoTekstu(TMessage& Message);
};

// Asks for the name-search pattern (settings key "Okna\WyszukiwarkaEDI");
// true when the user asked for a search. The arguments carry the previous
// pattern in and the new one out, unchanged on false.
bool PodajWzorzecSzukaniaEDI(AnsiString& tekst, bool& odPoczatku, bool& wPliku, bool& wBazie);
