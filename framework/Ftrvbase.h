#pragma once
// TFmTRVBase: the older window base. It carries the same protocol between
// controls and data as TFmTRVWDBase (DaneDoKontrolki, KontrolkaDoDanych,
// GetTekstKontrolki, EnterWKontrolce, UstawPrzyciski, PrzyciskStatusu, the
// commits and refreshes, embedded windows, dialog keys, placement per user)
// and adds a lock on the command buttons, counted by the dialog it sits in.
// The families stay apart: this window delegates to and forwards to
// TFmTRVBase windows only.
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <functional>
#include <vector>

class TMGridWindowLink;
class TMStatusButton;
class TMStatusButtonBar;
class TVelListOfIntegers;

class TFmTRVBase : public TForm {
public:
  explicit TFmTRVBase(TComponent* AOwner);
  ~TFmTRVBase() override;

  // A transfer between a control and the data runs.
  bool WTrakcieZmiany = false;
  // ZatwierdzKontrolki is committing every control.
  bool WTrakcieZatwierdzania = false;

  // The button lock: forwarded to the enclosing window; at top level nothing
  // happens and the buttons are never locked.
  virtual void ZablokujPrzyciski();
  virtual void OdblokujPrzyciski();
  virtual bool CzyPrzyciskiZablokowane();
  // Forwards to the enclosing window; nothing at top level.
  virtual void UstawStan();
  // Delegates: may PrevCtrl/NextCtrl leave this grid (pozwol comes in true).
  virtual void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod);
  // Delegates: moves the focus itself for PrevCtrl/NextCtrl; true when it did.
  virtual bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod);
  // Forwards; at top level commits every control in tab order.
  virtual void ZatwierdzKontrolki();
  // Forwards; at top level shows the data in every control, then UstawStan.
  virtual void OdswiezKontrolki();
  // Hooks for further values of the window's registry key.
  virtual void WczytajZRejestru(TRegistry* rejestr, AnsiString klucz);
  virtual void ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz);
  // Delegates: a single-field editor's text to display or to edit.
  virtual void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia);
  // Delegates: stores the control's value into the data; raises to refuse it.
  virtual void KontrolkaDoDanych(TWinControl* kontrolka);
  // Delegates: Enter or Ctrl+Enter in a control (null: none active).
  virtual void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter);
  // Delegates: shows the data's value in the control.
  virtual void DaneDoKontrolki(TControl* kontrolka);
  // Passes the bar to every directly embedded window.
  virtual void UstawPrzyciski(TMStatusButtonBar* pasek);
  // Offers the button to the directly embedded windows until one takes it.
  virtual bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony);
  // The command bar of the nearest dialog among this window and the windows around it; null when none.
  virtual TMStatusButtonBar* GetStatBar();

  // Shows the control's tab pages and focuses it.
  void AktywujKontrolke(TControl* kontrolka);
  // Commits the active control alone.
  void ZatwierdzBiezacaKontrolke();
  // The outermost TFmTRVBase window embedded in this one that holds the control.
  TFmTRVBase* ZnajdzFormeOsadzona(TControl* kontrolka);
  // The active control of the parent form (of this window when it has none).
  TWinControl* GetAktywnaKontrolka();
  // Placement under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz,
  // as the newer window base keeps it, with the hooks WczytajZRejestru and
  // ZapiszDoRejestru.
  bool WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry);
  void ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry);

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
  // The enclosing TFmTRVBase window this one is embedded in, or null.
  TFmTRVBase* OknoNadrzedne() const;
  // The TFmTRVBase windows directly embedded in this one, in tab order.
  std::vector<TFmTRVBase*> OknaOsadzone() const;
  // Focuses the next (or previous) control of the parent form, checking tab stops.
  void PrzejdzDalej(bool naprzod);
};
