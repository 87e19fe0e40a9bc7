#pragma once
// The group change of a parameter value of marked goods: the dialog
// TFmTRVGrupowaZmianaWartosciParametru with the one value editor,
// AnalizaKategorii keeps the goods whose category uses the parameter,
// ZmianaWartosci writes TowWartosc in committed batches of 100 goods, and
// GrupowaZmianaWartosciParametru runs it all.
#include "goods/classification/Ftrvgztw.h"

class TDmTRVParametr;
class TFmTRVParametry;
class TFmTRVProgress;
class TPanel;

class TFmTRVGrupowaZmianaWartosciParametru : public TFmTRVGrupowaZmianaTowarow {
public:
  // zaznaczone: the marked goods ids; parametr: loaded; both the caller's.
  TFmTRVGrupowaZmianaWartosciParametru(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone,
                                      TDmTRVParametr* parametr);
  ~TFmTRVGrupowaZmianaWartosciParametru() override;

  // The panel: its one editor built once, bound to NowaWartosc, shown.
  void DaneDoKontrolki(TControl* kontrolka) override;

  TDmTRVParametr* Parametr;
  TFmTRVParametry* Parametry = nullptr;
  int NowaWartosc = 0;
  // BezBlokady: the marked goods whose category uses the parameter.
  int IlePominietych = 0;
  int IleZmienionych = 0;

  TLabel* LblNowaWartosc = nullptr;
  TPanel* PanParametry = nullptr;

protected:
  // Asks and verifies the service password.
  bool PotwierdzZmiane() override;

private:
  void ZbudujEdytor();
};

// The first worker step: BezBlokady = the marked goods whose category (by
// the goods buffer) holds the parameter.
void AnalizaKategorii(TFmTRVGrupowaZmianaWartosciParametru* dialog, TFmTRVProgress* postep);
// The second worker step: the new value for the goods of BezBlokady that
// lack it, 100 goods per committed transaction; counts the changed and the
// skipped.
void ZmianaWartosci(TFmTRVGrupowaZmianaWartosciParametru* dialog, TFmTRVProgress* postep);

// The whole group action; true when the dialog closed with OK. Without
// right 11 it answers false at once; a stopped analysis and no goods of a
// category with the parameter end with EAbort.
bool GrupowaZmianaWartosciParametru(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, TDmTRVParametr* parametr);
