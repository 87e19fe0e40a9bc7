#pragma once
// TFmTRVWDBase: the base of every window. Its controls keep no data: the
// window moves each value between a control and its data through virtual
// operations a derived window overrides for its own controls (DaneDoKontrolki,
// KontrolkaDoDanych, GetTekstKontrolki, EnterWKontrolce, UstawPrzyciski,
// PrzyciskStatusu); the base decides when they run, guards against re-entry,
// puts a refused value back and focuses its control, hands controls of
// embedded windows to those windows, and keeps the window's placement per
// user in the registry.
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <functional>
#include <vector>

class TMGridWindowLink;
class TMStatusButton;
class TMStatusButtonBar;
class TSpeedButton;
class TVelListOfIntegers;

class TFmTRVWDBase : public TForm {
public:
  explicit TFmTRVWDBase(TComponent* AOwner);
  ~TFmTRVWDBase() override;

  // A transfer between a control and the data runs; the change events it
  // causes itself are ignored meanwhile.
  bool WTrakcieZmiany = false;
  // ZatwierdzKontrolki is committing every control.
  bool WTrakcieZatwierdzania = false;

  // Forwards to the enclosing window; nothing at top level.
  virtual void UstawStan();
  // Delegates: may PrevCtrl/NextCtrl leave this grid (pozwol comes in true).
  virtual void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod);
  // Delegates: moves the focus itself for PrevCtrl/NextCtrl; true when it did.
  virtual bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod);
  // Forwards; at top level commits every control in tab order, the first
  // refused value focusing its control and stopping the commit.
  virtual void ZatwierdzKontrolki();
  // Forwards; at top level shows the data in every control.
  virtual void OdswiezKontrolki();
  // Hooks for further values of the window's registry key.
  virtual void WczytajZRejestru(TRegistry* rejestr, AnsiString klucz);
  virtual void ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz);
  // Delegates: a single-field editor's text to display (doWyswietlenia) or to edit.
  virtual void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia);
  // Delegates: stores the control's value into the data; raises to refuse it.
  virtual void KontrolkaDoDanych(TWinControl* kontrolka);
  // Delegates: Enter or Ctrl+Enter in a control; przejdzDalej true lets the focus move on.
  virtual void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter);
  // Delegates: shows the data's value (and the enabled state) in the control.
  virtual void DaneDoKontrolki(TControl* kontrolka);
  // Passes the bar to every directly embedded window.
  virtual void UstawPrzyciski(TMStatusButtonBar* pasek);
  // Offers the button to the directly embedded windows in tab order until
  // one takes it; false when none does.
  virtual bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony);

  // Shows the control's tab pages and focuses it.
  void AktywujKontrolke(TControl* kontrolka);
  // Focuses the next (or previous) control in tab order, checking tab stops.
  void PrzejdzDoNastepnej(bool naprzod);
  // Presses the button visibly and runs its click handler; true when it ran
  // and the button's Tag is not 0.
  bool KliknijPrzycisk(TSpeedButton* przycisk);
  // Commits the active control alone.
  void ZatwierdzBiezacaKontrolke();
  // The outermost window embedded in this one that holds the control; null when none.
  TFmTRVWDBase* ZnajdzFormeOsadzona(TControl* kontrolka);
  // The active control of the parent form (of this window when it has none).
  TWinControl* GetAktywnaKontrolka();
  // Placement under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz:
  // "Param1".., "Maximized", "Left", "Top", "Width", "Height" (32-bit
  // integers); parametry may be null. Reading answers whether anything was found.
  bool WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry);
  void ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry);

  // The change handler of plain controls (OnExit, OnClick, OnCloseUp,
  // OnChange); for a grid it only refreshes.
  void ZmianaKontrolki(TObject* Sender);
  // The OnAcceptText, OnGetEditText and OnGetText handlers of single-field editors.
  void MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  void MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt);
  void MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt);

  // The window's dialog keys: Ctrl+Tab is swallowed, Up and Down and F2 to
  // F10 go to the child controls instead of moving the focus.
  bool DialogKey(WORD Key, TShiftState Shift) override;

  // The grid side of a control (a grid or single-field editor of the library), or null.
  static TMGridWindowLink* Siatka(TControl* kontrolka);
  // The registry key of the window settings, without the root's leading "\".
  static AnsiString KluczUstawien(const AnsiString& klucz);

protected:
  // The active control changed: UstawStan.
  void FocusChanged(TWinControl* Control) override;
  // The enclosing TFmTRVWDBase window this one is embedded in, or null.
  TFmTRVWDBase* OknoNadrzedne() const;
  // The TFmTRVWDBase windows among this window's controls whose nearest
  // enclosing TFmTRVWDBase window is this one, in tab order.
  std::vector<TFmTRVWDBase*> OknaOsadzone() const;
};
