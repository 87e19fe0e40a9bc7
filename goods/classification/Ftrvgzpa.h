#pragma once
// The group change of a parameter value of marked goods: the dialog
// TFmTRVGrupowaZmianaWartosciParametru with the one value editor,
// AnalizaKategorii keeps the goods whose category uses the parameter,
// ZmianaWartosci writes TowWartosc in committed batches of 100 goods, and
// GrupowaZmianaWartosciParametru runs it all.
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

class TDmTRVParametr;
class TDmTRVWDWykazy;
class TFmTRVParametry;
class TFmTRVProgress;
class TLabel;
class TMEditor;
class TPanel;

class TFmTRVGrupowaZmianaWartosciParametru : public TFmTRVWDDlgBase {
public:
  // zaznaczone: the marked goods ids; parametr: loaded; both the caller's.
  TFmTRVGrupowaZmianaWartosciParametru(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone,
                                      TDmTRVParametr* parametr);
  ~TFmTRVGrupowaZmianaWartosciParametru() override;

  // The panel: its one editor built once, bound to NowaWartosc, shown.
  void DaneDoKontrolki(TControl* kontrolka) override;
  // "OK" asks, verifies the service password and closes; "Anuluj" closes.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWDWykazy* Wykazy;
  TVelSetOfIntegers* Zaznaczone;
  TDmTRVParametr* Parametr;
  TFmTRVParametry* Parametry = nullptr;
  int NowaWartosc = 0;
  // The marked goods whose category uses the parameter.
  TVelSetOfIntegers BezBlokady{100};
  int IlePominietych = 0;
  int IleZmienionych = 0;

  TLabel* LblTowarow = nullptr;
  TMEditor* MEdTowarow = nullptr;
  TLabel* LblBezBlokady1 = nullptr;
  TMEditor* MEdBezBlokady = nullptr;
  TLabel* LblNowaWartosc = nullptr;
  TPanel* PanParametry = nullptr;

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
