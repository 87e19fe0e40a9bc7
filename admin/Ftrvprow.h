#pragma once
// TFmTRVZapisGrupySklepow: the modal dialog of the stored shop groups. In
// save mode the user types or picks a name and the arrangement of a
// TTRVGrupaSklepow is stored under it; in read mode a stored group is picked
// and applied to it. Groups can be deleted from the list in both modes.
#include "controls/Ucstgrid.h"
#include "framework/Ftrvwddg.h"

class TEdit;
class TImage;
class TImageList;
class TLabel;
class TMHeader;
class TMTextGrid;
class TPanel;
class TStringList;
class TTRVGrupaSklepow;

class TFmTRVZapisGrupySklepow : public TFmTRVWDDlgBase {
public:
  TFmTRVZapisGrupySklepow(TComponent* owner, bool zapis, TTRVGrupaSklepow* grupa);
  ~TFmTRVZapisGrupySklepow() override;

  void OdswiezListe();
  bool WezNazweZSiatki();
  bool CzyGrupaIstnieje(const AnsiString& nazwa);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void GrGrupyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrGrupySelectCell(TObject* Sender);
  void GrGrupyNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol, int& ATopRow,
                         bool& EdMode, bool& Handled);
  void GrGrupyCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                        TShiftState Shift);
  void EdNazwaKeyPress(TObject* Sender, char32_t& Key);
  void EdNazwaChange(TObject* Sender);
  void FormShow(TObject* Sender);

  bool Zapis;
  TTRVGrupaSklepow* Grupa;
  AnsiString Nazwa;
  TStringList* Grupy;
  bool PierwszePokazanie = true;

  TImage* Img = nullptr;
  TImageList* ImgList = nullptr;
  TPanel* PanGrupy = nullptr;
  TMHeader* HdGrupy = nullptr;
  TMTextGrid* GrGrupy = nullptr;
  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;

private:
  void Nacisnij(const char* nazwa);
  bool NaWierszu() const;
};

// Runs the dialog: true when a group was stored (zapis) or read. nazwa comes
// back normalised, and with the chosen name when the answer is true. Read
// mode with no stored group answers true with an empty name and shows nothing.
bool ZapiszGrupeSklepow(AnsiString& nazwa, TTRVGrupaSklepow* grupa, bool zapis);
// Makes this dialog the price schedule form's choice of a shop group.
void ZainstalujWyborGrupySklepow();
