#pragma once
// The dialog of one goods set, TFmTRVKomplet: its name and its hint text.
// EdytujKomplet opens a new set, a clone of a stored one (saved as new under
// another name) or a stored set; PokazFormularzKompletu shows the dialog for
// a set object. Without right 11 the dialog is read-only.
#include "framework/Ftrvwddg.h"

class TDmTRVWDWykazy;
class TEdit;
class TLabel;
class TMemo;
class TTRVKomplet;

class TFmTRVKomplet : public TFmTRVWDDlgBase {
public:
  // komplet: the set shown, owned by the caller.
  TFmTRVKomplet(TComponent* owner, TTRVKomplet* komplet);

  // Right 11.
  bool CzyEdycja();

  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // "OK" saves (asking about the goods of a renamed set) and closes;
  // "Anuluj" closes without saving.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // "Nazwa:" turns red while the typed name differs from the stored one.
  void EdNazwaChange(TObject* Sender);

  TTRVKomplet* Komplet;

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblTekst = nullptr;
  TMemo* MemTekst = nullptr;

private:
  void Zapisz();
};

// nowy with a blank name: a new set; nowy with a name: a clone of that set;
// otherwise that set (a missing set raises ETRVWDError 2001). True when the
// dialog saved.
bool EdytujKomplet(TDmTRVWDWykazy* wykazy, bool nowy, const AnsiString& nazwa);
bool PokazFormularzKompletu(TTRVKomplet* komplet);
