#pragma once
// TFmTRVZakresDat: the dialog in which the user chooses one date range of a
// document list: all documents, today's, the last n days, from a date, a
// period and, where the caller allows payment kinds, payable until today
// plus n days or payable until a date. It edits a working copy and gives it
// back only on OK; "Zapisz" stores the copy as the default of the range's
// name while the dialog stays open. EdytujZakresDat is the way in.
#include "documents/Utrvzdat.h"
#include "framework/Ftrvwddg.h"

class TBevel;
class TCheckBox;
class TDateTimePicker;
class TLabel;
class TMCustomGrid;
class TMEditor;
class TRadioButton;

class TFmTRVZakresDat : public TFmTRVWDDlgBase {
public:
  TFmTRVZakresDat(TComponent* owner, TTRVZakresDat* zakres, AnsiString nazwa, bool platnosci);
  ~TFmTRVZakresDat() override;

  void UstawStan() override;
  bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // The up (Down false) and down buttons of the two number editors.
  void MEdIleDniButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void MEdTerminButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);

  TLabel* LblWybor = nullptr;
  TLabel* LblWszystkie = nullptr;
  TRadioButton* RbWszystkie = nullptr;
  TLabel* LblDzisiaj = nullptr;
  TRadioButton* RbDzisiaj = nullptr;
  TLabel* LblOstatnieDni = nullptr;
  TRadioButton* RbOstatnieDni = nullptr;
  TMEditor* MEdIleDni = nullptr;
  TLabel* LblOstatnichDni = nullptr;
  TLabel* LblOdDaty = nullptr;
  TRadioButton* RbOdDaty = nullptr;
  TDateTimePicker* DtpOdDaty = nullptr;
  TLabel* LblDoDzisiaj = nullptr;
  TLabel* LblZakres = nullptr;
  TRadioButton* RbZakres = nullptr;
  TDateTimePicker* DtpPoczatek = nullptr;
  TLabel* LblKoniec = nullptr;
  TDateTimePicker* DtpKoniec = nullptr;
  TLabel* LblPlatneDoTerminu = nullptr;
  TRadioButton* RbPlatneDoTerminu = nullptr;
  TMEditor* MEdTermin = nullptr;
  TLabel* LblPlatne = nullptr;
  TLabel* LblPlatneDoDaty = nullptr;
  TRadioButton* RbPlatneDoDaty = nullptr;
  TDateTimePicker* DtpDataPlat = nullptr;
  TBevel* BvPrzyszlosc = nullptr;
  TLabel* LblPrzyszlosc = nullptr;
  TCheckBox* CbPrzyszlosc = nullptr;

  // The last value editor that had the focus; null at first.
  TWinControl* OstatniEdytor = nullptr;
  // The working copy.
  TTRVZakresDat Zakres;
  AnsiString NazwaZakresu;
  // The payment kinds 5 and 6 are offered.
  bool Platnosci = false;

private:
  // The radio button of a kind 0..6.
  TRadioButton* Przycisk(int rodzaj) const;
  // A number editor's text as an integer: blanks and a leading "+" dropped;
  // false when it is no integer.
  static bool LiczbaZTekstu(AnsiString tekst, int& liczba);
};

// Shows the dialog on a copy of zakres (placement under "Okna\" + nazwa) and
// copies the result back when the user confirmed; true then.
bool EdytujZakresDat(TTRVZakresDat* zakres, AnsiString nazwa, bool platnosci);
