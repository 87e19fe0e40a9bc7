#pragma once
// TFmTRVPorownanieEDI: the goods identification of an imported EDI file. Each
// grid row shows a line of the file above the data of the goods item it is
// linked to; the user chooses the lines pulled onto the schedule entry.
#include "controls/Ucstgrid.h"
#include "controls/Msection.h"
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

#include <map>

class TDmTRVWDWykazy;
class TImageList;
class TLabel;
class TMCustomDataSet;
class TMHeader;
class TMTextGrid;
class TPanel;
class TTRVImportLiniiEDI;

class TFmTRVPorownanieEDI : public TFmTRVWDDlgBase {
public:
  // Nothing is owned but the window's own parts.
  TFmTRVPorownanieEDI(TComponent* owner, TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi, TMCustomDataSet* linie,
                      TVelSetOfIntegers* wybrane, const AnsiString& plik);
  ~TFmTRVPorownanieEDI() override;

  // Sorts every line into its state and shows the counters.
  void SprawdzPozycje();
  // Chooses every line linked to an active goods item.
  void ZaznaczWszystkie();
  // A line linked to an active goods item (the only lines that can be chosen).
  bool CzyMoznaWybrac(int linia) const;

  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void GrLinieGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrLinieGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);
  void GrLinieGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                        bool Highlighted);
  void GrLinieGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void GrLinieGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrLinieGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrLinieButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrLinieGetEditedLine(TMCustomGrid* Sender, int ACol, int ARow, int& Limit);
  void GrLinieSelectCell(TObject* Sender);
  void HdLinieSectionClick(TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  TVelSetOfIntegers Niepowiazane{100};
  TVelSetOfIntegers PowiazaneZUsunietymi{100};
  TVelSetOfIntegers InneStawki{100};
  TVelSetOfIntegers* Wybrane;
  bool UkryjCeny = false;
  TDmTRVWDWykazy* Wykazy;
  TTRVImportLiniiEDI* Edi;
  TMCustomDataSet* Linie;
  AnsiString Plik;

  TPanel* PanLinie = nullptr;
  TMHeader* HdLinie = nullptr;
  TMTextGrid* GrLinie = nullptr;
  TPanel* PanPrzyciski = nullptr;
  TLabel* LblNiepowiazanych = nullptr;
  TPanel* PanNiepowiazanych = nullptr;
  TLabel* LblUsunietych = nullptr;
  TPanel* PanUsunietych = nullptr;
  TLabel* LblInnychStawek = nullptr;
  TPanel* PanInnychStawek = nullptr;
  TLabel* LblWybranych = nullptr;
  TPanel* PanWybranych = nullptr;
  TLabel* LblLegenda = nullptr;
  TPanel* PanPlik = nullptr;
  TPanel* PanBaza = nullptr;
  TImageList* ImLHD = nullptr;
  TImageList* ImLStatus = nullptr;

private:
  // The linked goods id of a line, -1 for none.
  int TowarLinii(int linia) const;
  AnsiString NazwaSekcji(int kolumna) const;
  void PokazLiczniki();
  bool ZamykanieOK = false;
  std::map<int, AnsiString> jm_, asortymenty_;
  std::map<int, int> kodyDodatkowe_;
};

// The identification of the lines of an EDI import (settings key
// "Okna\PorownanieEDI"): true when the lines now in wybrane are to be pulled.
// edi is the import the lines belong to. The links set in the window stay.
bool IdentyfikujTowaryEDI(TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi, TMCustomDataSet* linie,
                          TVelSetOfIntegers* wybrane, const AnsiString& plik);
