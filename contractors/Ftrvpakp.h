#pragma once
// TFmTRVParametryKth: the parameter values of one contractor, embedded in a
// panel of the host's form: a label and a drop-down list of values per
// parameter of a kind. The host hands the contractor's chosen value ids in
// and takes them back through two events; without the writer the form is
// read-only.
#include "contractors/Dtrvlikp.h"
#include "framework/Ftrvwdbs.h"

#include <cstdint>
#include <functional>
#include <vector>

class TDmTRVWDWykazy;
class TLabel;
class TPanel;
class TTRVComboBox;
class TVelSetOfIntegers;

using TTRVWartosciKthEvent = std::function<void(TObject* Sender, TVelSetOfIntegers* wartosci)>;

class TFmTRVParametryKth : public TFmTRVWDBase {
public:
  // Fills panel; the parameters are those of kind rodzaj.
  TFmTRVParametryKth(TComponent* owner, TPanel* panel, TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj);
  ~TFmTRVParametryKth() override;

  // The labels and combo boxes, one pair per parameter in the stored order.
  void Zbuduj();
  void Wyczysc();
  // Installs the writer (empty: read-only); a writer given or taken away
  // refreshes the enclosing form's controls.
  void UstawOnUstawWartosci(TTRVWartosciKthEvent zdarzenie);
  // Some parameter has none of its values in the host's set.
  bool CzyBrakujeWartosci();
  // The index among the combo boxes; -1 for another control.
  int IndeksKontrolki(TControl* kontrolka);

  void DaneDoKontrolki(TControl* kontrolka) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;

  TTRVWartosciKthEvent OnPobierzWartosci;
  TTRVWartosciKthEvent OnUstawWartosci;

  TPanel* SBox = nullptr;
  std::vector<TLabel*> Etykiety;
  std::vector<TTRVComboBox*> Listy;
  TDataModulePtr<TDmTRVListaKthParam> Parametry;
  std::vector<TTRVParametrKth> Wartosci;
  bool Zbudowany = false;

private:
  void Pobierz(TVelSetOfIntegers& wartosci);
};

// Before a shop is saved: when some parameter has no value chosen, asks
// whether to go on (default No); true to go on.
bool CzyZapisacNiekompletneParametry(TFmTRVParametryKth* parametry, bool sklep);
