#pragma once
// TFmTRVPrzedWydrukiemEtykiet: the dialog before labels are printed: the
// label printer, the number of labels (1..999, with up and down buttons) and
// whether the counts come from the document lines, each on a panel shown
// only when the label action asks for it. ZapytajOWydrukEtykiet decides
// whether to ask at all.
#include "framework/Ftrvdlen.h"

class TCheckBox;
class TLabel;
class TMCustomGrid;
class TMEditor;
class TPanel;
class TTRVComboBox;
class TTRVEtykiety;

class TFmTRVPrzedWydrukiemEtykiet : public TFmTRVDialogEnterOK {
public:
  TFmTRVPrzedWydrukiemEtykiet(TComponent* owner, TTRVEtykiety* zestaw);

  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  // The count typed, held within 1..999; a count out of the bounds is
  // corrected and the focus stays in the field (silent abort).
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // "OK" commits and refuses a missing printer; "Anuluj" cancels.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void MEdIleSztukButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void CBIloscZPozycjiClick(TObject* Sender);

  // Shows the panels asked for and sets the window's height to match.
  void UstawPanele(bool drukarka, bool ileSztuk, bool iloscZPozycji);

  TTRVEtykiety* Zestaw = nullptr;
  int IleSztuk = 1;
  bool IloscZPozycji = false;

  TPanel* PanOdstep = nullptr;
  TPanel* PanDrukarka = nullptr;
  TLabel* LblDrukarka = nullptr;
  TTRVComboBox* CbDrukarka = nullptr;
  TPanel* PanIleSztuk = nullptr;
  TLabel* LblIleSztuk = nullptr;
  TMEditor* MEdIleSztuk = nullptr;
  TPanel* PanelIloscZPozycji = nullptr;
  TCheckBox* CBIloscZPozycji = nullptr;

private:
  // In the count field, or anywhere when only one of the printer and count
  // panels is shown.
  bool EnterZatwierdza(TWinControl* kontrolka) const override;
};

// Asks which printer of the set (indeks, -1 none) and how many labels
// (ilosc, 1..999) to print, with only the panels the action asks for;
// without either question no dialog: a valid printer gives true, for a
// series only after the Yes/No question. True when printing is to go on.
bool ZapytajOWydrukEtykiet(TTRVEtykiety* zestaw, int& indeks, int& ilosc, bool pytajODrukarke, bool pytajOIlosc,
                           bool seria, bool& iloscZPozycji, bool pokazIloscZPozycji);
