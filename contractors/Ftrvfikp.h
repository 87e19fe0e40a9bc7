#pragma once
// TFmTRVFiltrKthParam: the shop filter by parameter values, a borderless
// popup under its host's filter box: the parameters and their values as a
// two-level tree with check boxes; "Zastosuj" makes the ticked values the
// active filter. The object lives with its host, keeps the filter and the
// collapsed branches between showings and stores the filter per user, host
// and database in the registry.
#include "contractors/Dtrvlikp.h"
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TBitmap;
class TDmTRVWDWykazy;
class TImageList;
class TMCustomGrid;
class TMTextGrid;
class TPanel;
class TTimer;

class TFmTRVFiltrKthParam : public TFmTRVWDDlgBase {
public:
  // Reads the parameters of kind rodzaj, in the stored order, once.
  TFmTRVFiltrKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj);
  ~TFmTRVFiltrKthParam() override;

  // Shows the tree modally at that place and width; true when a choice was
  // applied, which is then the active filter. przycisk: the opener in
  // screen coordinates.
  bool Pokaz(int left, int top, int width, const TRect& przycisk);
  // Value id -> parameter id for the parameters that filter.
  void PobierzIndeksFiltru(TVelIntegerIndex* indeks);
  // One line; "<bez filtrowania>" with aktywny false when nothing filters.
  AnsiString OpisFiltru(bool& aktywny);
  // The stored choice under the host's key becomes the filter.
  void WczytajFiltr(const AnsiString& klucz);
  // Stores the filter under the host's key unless it is stored already.
  void ZapiszFiltr(const AnsiString& klucz);
  // The stored value ids (integers of 0 or more); their number.
  int WczytajZapisaneWartosci(const AnsiString& klucz, TVelSetOfIntegers* wartosci);

  // Rows of the tree: per parameter its row and, unless collapsed, one per value.
  int LiczbaWierszy();
  // The parameter (index) of a row and the value's position (-1: the
  // parameter's own row); false outside the tree.
  bool ParametrWiersza(int wiersz, int& parametr, int& pozycja);
  // The row under a point of the grid in a cell (not on its lines); -1 else.
  int WierszPodKursorem(int x, int y);
  // The point of the form lies over the opener.
  bool CzyNadPrzyciskiem(int x, int y);

  void DaneDoKontrolki(TControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PanDrzewkoResize(TObject* Sender);
  void TimerTimer(TObject* Sender);
  void GrTreeExpandOrCollapseTreeBranch(TMCustomGrid* Sender, int ARow, int& ASelRow, bool AExpand);
  void GrTreeButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrTreeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void GrTreePaintCheckbox(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest, int ACol, int ARow, bool AChecked,
                           bool AEnabled, bool AGrayed);
  void GrTreePaintTreeStructure(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest, int ARow, bool ABranchUp,
                                bool ABranchDown, bool ABranchRight, bool AHasChildren, bool AIsExpanded,
                                bool AHighlighted, bool AFocused);

  TDmTRVWDWykazy* Wykazy;
  TDataModulePtr<TDmTRVListaKthParam> Lista;
  std::vector<TTRVParametrKth> Parametry;
  TVelSetOfIntegers Zwiniete{100};
  TVelSetOfIntegers Filtr{100};
  TVelSetOfIntegers Zaznaczone{100};
  std::optional<TRect> ObszarPrzycisku;
  int WierszPodswietlony = -1;
  bool WcisnietyNadPrzyciskiem = false;

  TPanel* PanDrzewko = nullptr;
  TMTextGrid* GrTree = nullptr;
  TTimer* Timer = nullptr;
  TImageList* ImLCheck = nullptr;

private:
  std::unique_ptr<TBitmap> checkBitmap_;
  // How many of parameter p's values the set holds.
  int IleWZbiorze(const TVelSetOfIntegers& zbior, int p) const;
  void OdejdzOdPrzycisku();
  static AnsiString KluczRejestru(const AnsiString& klucz, TDmTRVWDWykazy* wykazy);
};
