#pragma once
// The members the three window families share, over the family's own window
// type (TOkno derives from them): TTRVOkno holds the protocol between controls
// and data every family runs (the report base too), TTRVOknoEdycji adds what
// the window base and the older window base have beyond it (leaving a grid,
// the commit flag, the registry hooks of the placement). A family forwards and
// delegates only to windows of its own type. The members are instantiated for
// the three families in Ftrvokno.cpp.
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <vector>

class TMStatusButton;
class TMStatusButtonBar;
class TVelListOfIntegers;

template <class TOkno>
class TTRVOkno : public TForm {
public:
  // The window's font is Arial of the given height (in pixels, negative).
  TTRVOkno(TComponent* AOwner, int wysokoscCzcionki);

  // A transfer between a control and the data runs; the change events it
  // causes itself are ignored meanwhile.
  bool WTrakcieZmiany = false;

  // Forwards to the enclosing window; nothing at top level.
  virtual void UstawStan();
  // Forwards; at top level shows the data in every control, then UstawStan.
  virtual void OdswiezKontrolki();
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
  // The outermost window embedded in this one that holds the control; null when none.
  TOkno* ZnajdzFormeOsadzona(TControl* kontrolka);
  // The active control of the parent form (of this window when it has none).
  TWinControl* GetAktywnaKontrolka();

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
  // The focused control's pending edit is accepted before a command of the
  // bar, a speed button, a popup menu, a menu bar or a button
  // (TRVPrzyjmijEdycje); a window may add what the command needs to stop on.
  void BeforeCommand() override;

protected:
  // The active control changed: UstawStan.
  void FocusChanged(TWinControl* Control) override;
  // The enclosing window of the family this one is embedded in, or null.
  TOkno* OknoNadrzedne() const;
  // The windows of the family among this window's controls whose nearest
  // enclosing window of the family is this one, in tab order.
  std::vector<TOkno*> OknaOsadzone() const;
  // Focuses the next (or previous) control of the parent form, checking tab stops.
  void PrzejdzDalej(bool naprzod);

private:
  TOkno& oknoRodziny() { return static_cast<TOkno&>(*this); }
  const TOkno* oknoRodzinyPtr() const { return static_cast<const TOkno*>(this); }
};

template <class TOkno>
class TTRVOknoEdycji : public TTRVOkno<TOkno> {
public:
  explicit TTRVOknoEdycji(TComponent* AOwner) : TTRVOkno<TOkno>(AOwner, -13) {}

  // ZatwierdzKontrolki is committing every control.
  bool WTrakcieZatwierdzania = false;

  // Delegates: may PrevCtrl/NextCtrl leave this grid (pozwol comes in true).
  virtual void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod);
  // Delegates: moves the focus itself for PrevCtrl/NextCtrl; true when it did.
  virtual bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod);
  // Forwards; at top level commits every control in tab order, the first
  // refused value focusing its control and stopping the commit.
  virtual void ZatwierdzKontrolki();
  // Hooks for further values of the window's registry key.
  virtual void WczytajZRejestru(TRegistry* rejestr, AnsiString klucz);
  virtual void ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz);

  // Commits the active control alone.
  void ZatwierdzBiezacaKontrolke();
  // Placement under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz:
  // "Param1".., "Maximized", "Left", "Top", "Width", "Height" (32-bit
  // integers), then the hooks WczytajZRejestru and ZapiszDoRejestru;
  // parametry may be null. Reading answers whether anything was found.
  bool WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry);
  void ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry);

private:
  TOkno& oknoRodziny() { return static_cast<TOkno&>(*this); }
};
