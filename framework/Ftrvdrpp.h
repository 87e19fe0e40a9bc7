#pragma once
// TFmTRVDrzewkoPodPrzyciskiem: the base of a borderless drop-down under its
// opener: a one-column tree of check boxes (PanDrzewko, GrTree) over the
// "Zastosuj"/"Rezygnacja" bar. It lights the row under the mouse, takes the
// mouse over the opener so that a second click there confirms, paints the
// check boxes and branches, and leaves the rows, their texts and states to
// the derived window.
#include "framework/Ftrvwddg.h"

#include <memory>
#include <optional>

class TBitmap;
class TImageList;
class TMCustomGrid;
class TMTextGrid;
class TPanel;
class TTimer;

class TFmTRVDrzewkoPodPrzyciskiem : public TFmTRVWDDlgBase {
public:
  // sekcja: the name of the grid's one column.
  TFmTRVDrzewkoPodPrzyciskiem(TComponent* owner, const AnsiString& sekcja);
  ~TFmTRVDrzewkoPodPrzyciskiem() override;

  // The rows the tree shows now.
  virtual int LiczbaWierszy() const = 0;
  // The row under a point of the grid in a cell (not on its lines); -1 else.
  int WierszPodKursorem(int x, int y);
  // The point of the form lies over the opener.
  bool CzyNadPrzyciskiem(int x, int y);

  // Enter in the tree stays there and does nothing.
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  // "OK" (Zastosuj) and "Anuluj" (Rezygnacja).
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PanDrzewkoResize(TObject* Sender);
  void TimerTimer(TObject* Sender);
  virtual void GrTreeExpandOrCollapseTreeBranch(TMCustomGrid* Sender, int ARow, int& ASelRow, bool AExpand) = 0;
  virtual void GrTreeButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down) = 0;
  void GrTreeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void GrTreePaintCheckbox(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest, int ACol, int ARow, bool AChecked,
                           bool AEnabled, bool AGrayed);
  void GrTreePaintTreeStructure(TMCustomGrid* Sender, TCanvas* CDest, const TRect& RDest, int ARow, bool ABranchUp,
                                bool ABranchDown, bool ABranchRight, bool AHasChildren, bool AIsExpanded,
                                bool AHighlighted, bool AFocused);

  // The opener in screen coordinates while the drop-down shows.
  std::optional<TRect> ObszarPrzycisku;
  // The row under the mouse, lit; -1: none.
  int WierszPodswietlony = -1;
  bool WcisnietyNadPrzyciskiem = false;

  TPanel* PanDrzewko = nullptr;
  TMTextGrid* GrTree = nullptr;
  TTimer* Timer = nullptr;
  TImageList* ImLCheck = nullptr;

protected:
  // The check boxes and branch areas on the grid's colour; false: on the cell's.
  bool TloSiatki = false;
  // The x of the vertical branch line in a branch area and where the line to
  // the right runs (from, to) for a node with or without children.
  virtual void UkladGalezi(const TRect& obszar, bool dzieci, int& srodek, int& od, int& doX) const;

private:
  std::unique_ptr<TBitmap> checkBitmap_;
  void OdejdzOdPrzycisku();
};
