#pragma once
// TFmTRVFormularzKthParam: the edit form of one contractor parameter: its
// name and its values, typed, changed, deleted and moved up or down in a
// grid whose last row takes a new value. Right 1 allows changes.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvfmnz.h"

class TDmTRVKthParam;
class TEdit;
class TLabel;
class TMHeader;
class TMStatusButton;
class TMStatusButtonBar;
class TMTextGrid;
class TPanel;

class TFmTRVFormularzKthParam : public TFmTRVFormularzNazwany {
public:
  TFmTRVFormularzKthParam(TComponent* owner, TDmTRVKthParam* element);

  TDmTRVKthParam* GetKthParam() const;

  bool CzyEdycja() override;
  void UstawTytul() override;
  void UstawStan() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;

  void GrWartosciGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrWartosciGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrWartosciGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrWartosciGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrWartosciGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                           bool Highlighted);
  void GrWartosciAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value);
  void SBarListaButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TPanel* PanWartosci = nullptr;
  TMHeader* HdWartosci = nullptr;
  TMTextGrid* GrWartosci = nullptr;
  TMStatusButtonBar* SBarLista = nullptr;

private:
  // The grid is active and on a value (not the new-value row): its row, else -1.
  int WierszWartosci();
};
