#pragma once
// TFmTRVFormularzUzytkownika: the edit form of one user: login and name,
// the back-office login (right 60) and the till service (right 57), and on
// four pages the back-office role and rights, the cashier's data and tills,
// the warehouses and the shops. The grids keep no data: they ask the user
// element for every cell. Without the administrator right everything is
// shown read-only. A saved user's password can be replaced in an emergency,
// written at once after the person at the keyboard proved who he is.
#include "framework/Ftrvform.h"
#include "controls/Ucstgrid.h"
#include "vcl/ui/Graphics.h"

class TCheckBox;
class TDmTRVUzytkownik;
class TEdit;
class TImageList;
class TLabel;
class TMCustomGrid;
class TMHeader;
class TMTextGrid;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;
class TTRVComboBox;
class TVelListOfIntegers;

// The private message of the deferred page activation.
enum : UINT { WM_AKTYWUJ_ZAKLADKE = WM_USER + 401 };

class TFmTRVFormularzUzytkownika : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzUzytkownika(TComponent* owner, TDmTRVUzytkownik* uzytkownik);
  ~TFmTRVFormularzUzytkownika() override;

  TDmTRVUzytkownik* GetUzytkownik();

  // ---- the window protocol
  void OdswiezKontrolki() override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // A new user's initial password; the warning about a cashier number in use.
  void PrzedZapisem() override;
  // The administrator right.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Uzytkownik"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;
  void Dispatch(TMessage& Message) override;

  // ---- handlers
  void PgCtrlChange(TObject* Sender);
  // The emergency password change.
  void SbZmianaHaslaClick(TObject* Sender);
  void WMAktywujZakladke(TMessage& Message);

  void GrUprawnieniaGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrUprawnieniaGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrUprawnieniaGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrUprawnieniaButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrUprawnieniaKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrUprawnieniaNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                               int& ATopRow, bool& EdMode, bool& Handled);
  void GrUprawnieniaGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                              bool Highlighted);
  void GrUprawnieniaGetFirstColTab(TMCustomGrid* Sender, int ARow, int& FromLeft);

  void GrKasyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrKasyGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrKasyGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrKasyGetEditLimit(TMCustomGrid* Sender, int ACol, int ARow, int& Limit);
  void GrKasyAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx);
  void GrKasyGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrKasyButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrKasyKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrKasyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);
  void GrKasyChangeFont(TMCustomGrid* Sender, int ACol, int ARow, TFont* AFont);
  void GrKasyGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                       bool Highlighted);

  void GrMagUzGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrMagUzGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrMagUzGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrMagUzButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrMagUzKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrMagUzGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);
  void GrMagUzGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                        bool Highlighted);

  void GrSklepUzGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrSklepUzGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrSklepUzButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrSklepUzKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrSklepUzGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                          bool Highlighted);
  void GrSklepUzGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                          bool Highlighted);

  // The right numbers of the rights grid, one per row; owned.
  TVelListOfIntegers* KolejnoscUprawnien = nullptr;
  // The user held right 57 at opening or was made a cashier here.
  bool BylKasjerem = false;

  TLabel* LblIdentyfikator = nullptr;
  TEdit* EdIdentyfikator = nullptr;
  TLabel* LblNazwisko = nullptr;
  TEdit* EdNazwisko = nullptr;
  TSpeedButton* SbZmianaHasla = nullptr;
  TLabel* LblZmianaHasla = nullptr;
  TCheckBox* CbTarvik = nullptr;
  TCheckBox* CbKasy = nullptr;
  TImageList* ImLTabs = nullptr;
  TPageControl* PgCtrl = nullptr;
  TTabSheet* TsTarvik = nullptr;
  TLabel* LblRolaUzytkownika = nullptr;
  TTRVComboBox* CbRolaUzytkownika = nullptr;
  TMHeader* HdUprawnienia = nullptr;
  TMTextGrid* GrUprawnienia = nullptr;
  TTabSheet* TsKasy = nullptr;
  TLabel* LblNrKasjera = nullptr;
  TEdit* EdNrKasjera = nullptr;
  TLabel* LblKodKasjera = nullptr;
  TEdit* EdKodKasjera = nullptr;
  TLabel* LblRolaKasjera = nullptr;
  TTRVComboBox* CbRolaKasjera = nullptr;
  TLabel* LblKasy = nullptr;
  TPanel* PanKasy = nullptr;
  TMHeader* HdKasy = nullptr;
  TMTextGrid* GrKasy = nullptr;
  TTabSheet* TsMagUz = nullptr;
  TLabel* LblMagUz = nullptr;
  TMHeader* HdMagUz = nullptr;
  TMTextGrid* GrMagUz = nullptr;
  TTabSheet* TSSklepy = nullptr;
  TLabel* Label1 = nullptr;
  TMHeader* MHeader1 = nullptr;
  TMTextGrid* GRSklepUz = nullptr;

private:
  bool PrawoAdministratora();
  // A saved user who is the logged-in one.
  bool WlasnyRekord();
  int Przydzial158();
  // The right of row r of the rights grid; -1 outside the rows.
  int PrawoWiersza(int wiersz);
  // A row's check box may be changed right now.
  bool UprawnienieDostepne(int wiersz);
  // The check box of row wiersz of one of the three check-box grids set to stan, as a click does.
  void KliknijWiersz(TMTextGrid* siatka, int wiersz, bool stan);
  // The keypad keys of the four grids.
  void KlawiszSiatki(TMTextGrid* siatka, WORD& Key, TShiftState Shift);
  // Enter in the tills grid: commit, then the number of the next row (the login edit after the last).
  void KasyNastepnyWiersz();
  void RysujZakladki();
};
