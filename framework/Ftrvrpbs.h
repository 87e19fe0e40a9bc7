#pragma once
// TFmTRVRapBase: the base of the windows that collect the parameters of a
// report or a printout. It keeps the protocol of the window base between
// controls and data (DaneDoKontrolki, KontrolkaDoDanych, GetTekstKontrolki,
// EnterWKontrolce, UstawPrzyciski, PrzyciskStatusu, embedded windows), with
// fewer operations, a class tree of its own and placement without hooks.
#include "vcl/ui/Forms.h"

#include <functional>
#include <vector>

class TMStatusButton;
class TMStatusButtonBar;
class TVelListOfIntegers;

class TFmTRVRapBase : public TForm {
public:
  explicit TFmTRVRapBase(TComponent* AOwner);
  ~TFmTRVRapBase() override;

  // A transfer between a control and the data runs.
  bool WTrakcieZmiany = false;

  // Forwards to an enclosing report window; nothing at top level.
  virtual void UstawStan();
  // Forwards; at top level commits every control in tab order, the first
  // refused value focusing its control and stopping the commit.
  virtual void ZatwierdzKontrolki();
  // Forwards; at top level shows the data in every control, then UstawStan.
  virtual void OdswiezKontrolki();
  // Delegates: a single-field editor's text to display or to edit.
  virtual void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia);
  // Delegates: stores the control's value into the data; raises to refuse it.
  virtual void KontrolkaDoDanych(TWinControl* kontrolka);
  // Delegates: Enter or Ctrl+Enter in a control.
  virtual void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter);
  // Delegates: shows the data's value in the control.
  virtual void DaneDoKontrolki(TControl* kontrolka);
  // Passes the bar to every directly embedded report window.
  virtual void UstawPrzyciski(TMStatusButtonBar* pasek);
  // Offers the button to the directly embedded report windows until one takes it.
  virtual bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony);

  // Shows the control's tab pages and focuses it.
  void AktywujKontrolke(TControl* kontrolka);
  // The outermost report window embedded in this one that holds the control.
  TFmTRVRapBase* ZnajdzFormeOsadzona(TControl* kontrolka);
  // The active control of the parent form (of this window when it has none).
  TWinControl* GetAktywnaKontrolka();
  // Placement under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz,
  // kept as the window base keeps it, without hooks.
  void WczytajUstawienia(AnsiString klucz, TVelListOfIntegers* parametry);
  void ZapiszUstawienia(AnsiString klucz, TVelListOfIntegers* parametry);

  // The change handler of plain controls; for a grid it only refreshes.
  void ZmianaKontrolki(TObject* Sender);
  // The OnAcceptText, OnGetEditText and OnGetText handlers of single-field editors.
  void MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  void MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt);
  void MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt);

  // Ctrl+Tab is swallowed; Up, Down and F2 to F10 go to the child controls.
  bool DialogKey(WORD Key, TShiftState Shift) override;

protected:
  // The active control changed: UstawStan.
  void FocusChanged(TWinControl* Control) override;
  // The enclosing report window this one is embedded in, or null.
  TFmTRVRapBase* OknoNadrzedne() const;
  // The report windows directly embedded in this one, in tab order.
  std::vector<TFmTRVRapBase*> OknaOsadzone() const;
  // Focuses the next (or previous) control of the parent form, checking tab stops.
  void PrzejdzDalej(bool naprzod);
};
