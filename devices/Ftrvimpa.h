#pragma once
// The import of fiscal receipts' lines into a document (a return, a
// complaint or an invoice): the entry points, and TFmTRVImportParagonu, the
// window that holds the import set and, when the sales setting allows it,
// lets the user choose which lines go onto the document.
#include "framework/Ftrvwddg.h"
#include "framework/Utrvvat.h"
#include "controls/Velgrid.h"

class TDmTRVDokument;
class TVelSetOfIntegers;
class TMDataSet;
class TMField;
class TMHeader;
class TMEditor;
class TPanel;
class TLabel;
class TCheckBox;

class TFmTRVImportParagonu : public TFmTRVWDDlgBase {
public:
  TFmTRVImportParagonu(TComponent* owner, TDmTRVDokument* dokument);

  // ---- the import set
  // Adds one printer receipt (a document of type 21); false when the user
  // declined to pull it again.
  bool DodajParagonZDrukarki(int dokId, bool zbijac);
  // Fills the set from one till receipt, dropping the lines a later
  // negative line cancels.
  void WczytajParagonZKasy(int parId);
  void UstawWyborPoczatkowy();
  // Writes the taken rows onto the document in memory; false (with a
  // message) when none is taken.
  bool WciagnijPozycje();
  void WyczyscZestaw();

  int GetLiczbaWierszy();
  // Outside the rows: -1 for TowId, 0 for the others.
  int GetTowId(int i);
  int GetTypTowaru(int i);
  Extended GetIlosc(int i);
  StawkaVat GetStawka(int i);
  Extended GetCenaNetto(int i);
  Extended GetNetto(int i);
  Extended GetPodatek(int i);
  // Taken: quantity 0 or more and marked.
  bool CzyWybrana(int i);
  // A row with a negative quantity always stores 0.
  void UstawWybrana(int i, bool wybrana);

  // ---- showing (modes 1 and 2)
  void Przygotuj(bool wyborDozwolony, bool kasa, int kasaId);
  bool Pokaz();

  // ---- window operations
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void GrPozycjeGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrPozycjeButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrPozycjeGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrPozycjeNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                           int& ATopRow, bool& EdMode, bool& Handled);
  void GrPozycjeGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrPozycjeKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrPozycjeGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                          bool Highlighted);
  void GrPozycjeGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                          bool Highlighted);
  void CbFiltrTowaryClick(TObject* Sender);
  void CbFiltrSpOpakClick(TObject* Sender);

  // ---- the import state
  TDmTRVDokument* Dokument;
  TMDataSet* DSPozycje = nullptr;
  bool WyborDozwolony = false;
  bool ZDrukarki = false;
  TDateTime DataOd = 0;
  TDateTime DataDo = 0;
  AnsiString Numery;
  Extended MaxRabat = 0;
  AnsiString KartaKod;
  AnsiString KartaKod2;
  int KartaRodzaj = 0;
  TDateTime KartaData = 0;

  // ---- controls
  TPanel* PanOpis = nullptr;
  TLabel* LblUrzadzenie = nullptr;
  TLabel* StUrzadzenie = nullptr;
  TLabel* LblData = nullptr;
  TLabel* StData = nullptr;
  TLabel* LblCechy = nullptr;
  TLabel* StCechy = nullptr;
  TPanel* PanPozycje = nullptr;
  TMHeader* HdPozycje = nullptr;
  TMTextGrid* GrPozycje = nullptr;
  TPanel* PanFiltry = nullptr;
  TCheckBox* CbFiltrTowary = nullptr;
  TLabel* LblFiltrTowary = nullptr;
  TLabel* LblLicznikTow = nullptr;
  TCheckBox* CbFiltrSpOpak = nullptr;
  TLabel* LblFiltrSpOpak = nullptr;
  TLabel* LblLicznikSpOpak = nullptr;
  TLabel* LblFiltrZwOpak = nullptr;
  TLabel* LblLicznikZwOpak = nullptr;
  TCheckBox* CbZbijac = nullptr;
  TLabel* LblZbijac = nullptr;
  TLabel* LblRazem = nullptr;
  TMEditor* MEdRazem = nullptr;
  TLabel* LblWybrane = nullptr;
  TMEditor* MEdWybrane = nullptr;

private:
  bool Wiersz(int i);
  void DodajWiersz(int towId, int typTowaru, Extended ilosc, StawkaVat stawka, Extended cenaNetto, Extended netto,
                   Extended podatek);
  // 0 sales, 1 packaging, -1 neither (a negative quantity).
  int Grupa(int i);
  void PrzeliczFiltr(TCheckBox* filtr);
  void KliknietyFiltr(TCheckBox* filtr);
  void ZaznaczWszystkie(bool zaznacz);
  void OdswiezWybor();
  Extended Suma(bool tylkoWybrane);
  bool przeliczanie_ = false;
  TMField* fTowId_ = nullptr;
  TMField* fTypTowaru_ = nullptr;
  TMField* fIlosc_ = nullptr;
  TMField* fStawka_ = nullptr;
  TMField* fCenaNetto_ = nullptr;
  TMField* fNetto_ = nullptr;
  TMField* fPodatek_ = nullptr;
  TMField* fWybrana_ = nullptr;
};

// 0 lines go straight onto the document, 1 the window without a choice, 2
// with a choice (always for a complaint).
int TrybImportuParagonu(TDmTRVDokument* dokument);

// The lines of the printer receipts whose document ids paragony holds;
// every receipt the user declined to pull again leaves the set. kasaId the
// device shown, -1 for none. True when lines were written.
bool ImportujParagonNaDokument(TDmTRVDokument* dokument, TVelSetOfIntegers* paragony, int kasaId);
// One receipt: a printer receipt's document id (zDrukarki) or a till
// receipt's ParId. A declined re-import aborts silently.
bool ImportujParagonNaDokumentZKasy(TDmTRVDokument* dokument, int id, bool zDrukarki, int kasaId);
// Installs the two imports above as the document lists' receipt import.
void ZainstalujImportParagonow();
