#pragma once
// TFmTRVEdycjaFiltru: the condition of one goods-description parameter in a
// goods filter: the accepted list values ticked, or the limits of a range;
// EdytujWarunekParametru runs it on a copy of the caller's condition.
#include "controls/Velgrid.h"
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

class TDmTRVParametr;
class TEdit;
class TLabel;
class TMHeader;
class TPanel;

class TFmTRVEdycjaFiltru : public TFmTRVWDDlgBase {
public:
  TFmTRVEdycjaFiltru(TComponent* owner, TDmTRVParametr* parametr);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // Wszystko and Zadne only while the grid of a list is active.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void GrWartosciGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrWartosciGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrWartosciGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrWartosciButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrWartosciKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrWartosciNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                            int& ATopRow, bool& EdMode, bool& Handled);

  TDmTRVParametr* Parametr = nullptr;
  TVelSetOfIntegers Warunek;

  TPanel* PanParametr = nullptr;
  TPanel* PanZakres = nullptr;
  TLabel* LblOd = nullptr;
  TEdit* EdOd = nullptr;
  TLabel* LblDo = nullptr;
  TEdit* EdDo = nullptr;
  TPanel* PanLista = nullptr;
  TPanel* PanWartosci = nullptr;
  TMHeader* HdWartosci = nullptr;
  TMTextGrid* GrWartosci = nullptr;

private:
  bool Lista();
  // od and do of the condition, or the bounds when it is empty, within the bounds.
  void Granice(int& od, int& doW);
  void Zaznacz(int wiersz, bool zaznacz);
};

// The condition edited in the dialog; true on OK (warunek then holds the
// new condition). The caller's set is normalised first, also on cancel.
bool EdytujWarunekParametru(TVelSetOfIntegers* warunek, TDmTRVParametr* parametr);
