#pragma once
// The group change of the kitchen printer of marked goods: the dialog
// TFmTRVGrupowaZmianaDrukarkiKuchennej chooses the number, AnalizaBlokad
// drops the goods whose number the chain's head office imposes,
// ZmianaNumerow writes Towar.NrDrukarki in batches of 100 ids, each
// committed, and GrupowaZmianaDrukarkiKuchennej runs it all.
#include "goods/classification/Ftrvgztw.h"

class TFmTRVProgress;
class TTRVComboBox;

class TFmTRVGrupowaZmianaDrukarkiKuchennej : public TFmTRVGrupowaZmianaTowarow {
public:
  // zaznaczone: the marked goods ids, the caller's.
  TFmTRVGrupowaZmianaDrukarkiKuchennej(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone);

  // "nie wybrano", "1" .. "8", the item of NrDrukarki chosen.
  void WypelnijNumery();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;

  // 0 = none, 1..8.
  int NrDrukarki = 1;
  int IleZablokowanych = 0;
  int IleZmienionych = 0;
  int IlePominietych = 0;

  TLabel* LblNumer = nullptr;
  TTRVComboBox* CbNumer = nullptr;

protected:
  // Asks and verifies the service password.
  bool PotwierdzZmiane() override;
};

// The first worker step: BezBlokady = the marked goods less, in a shop of a
// chain, the central goods whose printer number the head office imposes.
void AnalizaBlokad(TFmTRVGrupowaZmianaDrukarkiKuchennej* dialog, TFmTRVProgress* postep);
// The second worker step: writes the chosen number to the goods of
// BezBlokady that differ; counts the changed and the skipped.
void ZmianaNumerow(TFmTRVGrupowaZmianaDrukarkiKuchennej* dialog, TFmTRVProgress* postep);

// The whole group action; true when the dialog closed with OK. Without
// right 11 it answers false at once; a stopped analysis and all goods
// locked end with EAbort.
bool GrupowaZmianaDrukarkiKuchennej(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int towarBiezacy);
