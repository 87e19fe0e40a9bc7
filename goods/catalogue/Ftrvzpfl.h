#pragma once
// Saved goods filters: ZapiszFiltrPodNazwa saves the current filter as a
// row of GrupaTow under a name (replacing a row of the same name, letter
// case and surrounding blanks aside, after a question) in the dialog
// TFmTRVZapisFiltraTowarow; WczytajFiltrZapisany replaces the current
// filter by a saved one picked from their list.
#include "framework/Ftrvwddg.h"

class TDmTRVGrupa;
class TDmTRVWDWykazy;
class TEdit;
class TLabel;
class TSpeedButton;

class TFmTRVZapisFiltraTowarow : public TFmTRVWDDlgBase {
public:
  // filtr: the filter being saved, not owned.
  TFmTRVZapisFiltraTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy, TDmTRVGrupa* filtr);

  // Picks one of the names already used; SbWybor's Tag is 1 when one was chosen.
  void SbWyborClick(TObject* Sender);

  // "OK" is enabled for a name that is not blank.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  // Enter in the name opens the list of used names; a name chosen there moves on.
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // "OK" saves (asking before it replaces a saved filter); "Anuluj" closes.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWDWykazy* Wykazy;
  TDmTRVGrupa* Filtr;

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TSpeedButton* SbWybor = nullptr;

private:
  bool Zapisz();
};

// True when the filter was saved; filtr then holds the saved row.
bool ZapiszFiltrPodNazwa(TDmTRVWDWykazy* wykazy, TDmTRVGrupa* filtr);
// True when the user picked a saved filter; filtr then holds it.
bool WczytajFiltrZapisany(TDmTRVWDWykazy* wykazy, TDmTRVGrupa* filtr);
