#pragma once
// TFmTRVFormularzParametru: the edit form of one goods-description
// parameter: its name, kind, the list of values (numbers and texts in
// order, a new one typed into the entry row) or the bounds of a range; it
// warns before a save leaves a category default or a goods value outside.
#include "controls/Velgrid.h"
#include "framework/Ftrvform.h"

class TBevel;
class TDmTRVParametr;
class TEdit;
class TLabel;
class TMHeader;
class TMStatusButtonBar;
class TPanel;
class TTRVComboBox;

class TFmTRVFormularzParametru : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzParametru(TComponent* owner, TDmTRVParametr* parametr);

  TDmTRVParametr* GetParametr() const;

  void UstawStan() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void PrzedZapisem() override;
  // Right 7.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Parametr"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;

  void GrWartosciGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrWartosciGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrWartosciGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrWartosciGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted);
  void GrWartosciGetEditLimit(TMCustomGrid* Sender, int ACol, int ARow, int& Limit);
  void GrWartosciGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrWartosciAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value, int SelIdx);
  void GrWartosciNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                            int& ATopRow, bool& EdMode, bool& Handled);
  void SBarListaButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblTyp = nullptr;
  TTRVComboBox* CbTyp = nullptr;
  TBevel* BvLista = nullptr;
  TLabel* LblLista = nullptr;
  TPanel* PanWartosci = nullptr;
  TMHeader* HdWartosci = nullptr;
  TMTextGrid* GrWartosci = nullptr;
  TMStatusButtonBar* SBarLista = nullptr;
  TBevel* BvZakres = nullptr;
  TLabel* LblZakres = nullptr;
  TLabel* LblWartoscMin = nullptr;
  TEdit* EdWartoscMin = nullptr;
  TLabel* LblWartoscMax = nullptr;
  TEdit* EdWartoscMax = nullptr;

private:
  // The grid column's section name.
  AnsiString Kolumna(int ACol);
  int IndeksKolumny(const AnsiString& nazwa);
  // Values can be edited: right 7 and a list.
  bool EdycjaListy();
  int Ile();
};
