#pragma once
// TFmTRVFormularzKraju: the edit form of a country: name, code, the basic
// currency picked from the currency list, and the VAT rates in a grid whose
// last row "<nowa>" takes a new rate. Without right 1 it is read-only.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvform.h"

class TDmTRVKraj;
class TDmTRVListaWalut;
class TEdit;
class TLabel;
class TMHeader;
class TMTextGrid;
class TPanel;
class TSpeedButton;

// The private message that puts the rates grid on a row (lParam).
enum : UINT { WM_POKAZ_WIERSZ_STAWKI = WM_USER + 401 };

class TFmTRVFormularzKraju : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzKraju(TComponent* owner, TDmTRVKraj* kraj);
  ~TFmTRVFormularzKraju() override;

  TDmTRVKraj* GetKraj();

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  // Right 1.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Kraj"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  void Dispatch(TMessage& Message) override;

  // The currency pick; the Tag of SbWaluta tells whether one was picked.
  void SbWalutaClick(TObject* Sender);
  // Puts the grid on the row after the current event.
  void PokazWierszStawki(int wiersz);

  void GrStawkiGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrStawkiGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrStawkiGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrStawkiGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrStawkiAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);

  // Made at the first pick and kept.
  TDmTRVListaWalut* ListaWalut = nullptr;

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TLabel* LblKod = nullptr;
  TEdit* EdKod = nullptr;
  TLabel* LblWaluta = nullptr;
  TPanel* PanWaluta = nullptr;
  TEdit* EdWaluta = nullptr;
  TSpeedButton* SbWaluta = nullptr;
  TPanel* PanDolny = nullptr;
  TLabel* LblStawki = nullptr;
  TMHeader* HdStawki = nullptr;
  TMTextGrid* GrStawki = nullptr;
};
