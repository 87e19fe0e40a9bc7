#pragma once
// TFmTRVFormularzStalegoKlienta: the short edit form of a regular customer:
// name, address, tax number, contact data, the customer discount and the
// loyalty card, with the date and shop of the first transaction. Each field
// is open as its contractor attribute allows (in a chain's shop the head
// office keeps some); Ctrl+F7 switches to the full contractor form (modal
// result 4), and a card reader's code lands in the card-code field.
#include "context/Utrvrepl.h"
#include "framework/Ftrvform.h"

class TDateTimePicker;
class TDmTRVKontrahent;
class TEdit;
class TLabel;
class TMEditor;
class TSpeedButton;
class TTimer;
class TTRVComboBox;

class TFmTRVFormularzStalegoKlienta : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzStalegoKlienta(TComponent* owner, TDmTRVKontrahent* kontrahent);

  TDmTRVKontrahent* GetKontrahent();
  // May the control of contractor attribute nr be edited?
  bool CzyPoleEdytowalne(int nr);

  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // "FormularzZwykly" presses SbFormularzZwykly.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // The NIP question (setting 42), then SprawdzKodKarty(true); a refusal
  // leaves the reader timer on.
  void PrzedZapisem() override;
  // Right 14 for a stored contractor; 14, 15 or 84 for a new one.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "StalyKlient"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;

  // Marks the contractor a customer; an empty card code is refused (zapis)
  // or, on the switch to the full form, let through when the user agrees;
  // a code another active contractor holds is asked about (setting 43).
  // Refusals focus the field where it matters and end with the silent abort.
  void SprawdzKodKarty(bool zapis);

  void SbFormularzZwyklyClick(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void TimerCzytnikaTimer(TObject* Sender);

  TDateTime DataPierwTrans = 0;
  bool PierwTransEdycja = false;
  bool PierwTransWidoczna = false;
  int PierwSklepId = -1;
  int PierwSklepNr = 0;
  AnsiString PierwSklepNazwa;
  TTRVAtrybutyReplKth AtrybutyZCentrali;
  bool SklepSieci = false;
  bool PierwszePokazanie = true;

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblUlica = nullptr;
  TEdit* EdUlica = nullptr;
  TLabel* LblKod = nullptr;
  TEdit* EdKod = nullptr;
  TLabel* LblMiasto = nullptr;
  TEdit* EdMiasto = nullptr;
  TLabel* LblNIP = nullptr;
  TEdit* EdNIP = nullptr;
  TLabel* LblEMail = nullptr;
  TEdit* EdEMail = nullptr;
  TLabel* LblTelefon = nullptr;
  TEdit* EdTelefon = nullptr;
  TLabel* LblRabatOdbiorcy = nullptr;
  TMEditor* MEdRabatOdbiorcy = nullptr;
  TLabel* LblKodKarty = nullptr;
  TEdit* EdKodKarty = nullptr;
  TLabel* LblKartaAktywna = nullptr;
  TTRVComboBox* CbKartaAktywna = nullptr;
  TLabel* LblTermWaznKarty = nullptr;
  TDateTimePicker* DtTermWaznKarty = nullptr;
  TLabel* LblPoziomRabatu = nullptr;
  TTRVComboBox* CbPoziomRabatu = nullptr;
  TLabel* LblWiek = nullptr;
  TEdit* EdWiek = nullptr;
  TLabel* LblKartaMatka = nullptr;
  TEdit* EdKartaMatka = nullptr;
  TLabel* LblPierwTrans = nullptr;
  TDateTimePicker* DtPierwTrans = nullptr;
  TLabel* LblPierwSklep = nullptr;
  TEdit* EdPierwSklep = nullptr;
  TLabel* LblFormularzZwykly = nullptr;
  TSpeedButton* SbFormularzZwykly = nullptr;
  TTimer* TimerCzytnika = nullptr;

private:
  // The contractor attribute behind a control; -1 for none.
  int AtrybutKontrolki(TControl* kontrolka) const;
};

// Makes this form the contractor's regular-customer form.
void ZainstalujFormularzStalegoKlienta();
