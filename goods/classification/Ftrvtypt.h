#pragma once
// TFmTRVFiltrTypyTowarow: the borderless drop-down under the goods window's
// goods-type field, a small tree of check boxes (goods with their six kinds,
// services, packages, prepaid items); WybierzTypyTowarow runs it on a goods
// list and OpisTypowTowarow describes the list's choice in one line.
#include "framework/Ftrvdrpp.h"

#include <memory>

class QObject;
class TDmTRVListaTowarow;

class TFmTRVFiltrTypyTowarow : public TFmTRVDrzewkoPodPrzyciskiem {
public:
  // The choice rows, as in the expanded tree: 0 Towary, 1..6 its kinds
  // (zwykłe, prasa, paliwa, kartony, winiety, zestawy), then Usługi,
  // Opakowania, PrePaid.
  static constexpr int IleWyborow = 10;
  static constexpr int WyborUslugi = 7, WyborOpakowania = 8, WyborPrePaid = 9;
  // Check-box states.
  enum TStanWyboru { swNie, swTak, swCzesciowo };

  explicit TFmTRVFiltrTypyTowarow(TComponent* owner);
  ~TFmTRVFiltrTypyTowarow() override;

  // 4 collapsed, 10 expanded.
  int LiczbaWierszy() const override { return Zwiniete ? 4 : IleWyborow; }
  // The choice row (0..9) of a tree row; -1 outside the tree.
  int WyborWiersza(int wiersz) const;
  // Row 0 from its six kinds, the others from their flag.
  TStanWyboru StanWyboru(int wybor) const;
  bool CzyDostepny(int wybor) const;
  // Ticks or unticks a choice row as its box does (row 0: all six kinds);
  // a row not available stays.
  void UstawWybor(int wybor, bool zaznacz);

  void DaneDoKontrolki(TControl* kontrolka) override;

  void GrTreeGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrTreeExpandOrCollapseTreeBranch(TMCustomGrid* Sender, int ARow, int& ASelRow, bool AExpand) override;
  void GrTreeButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down) override;

  // Per choice row: chosen, available (row 0 is read from its kinds).
  bool Wybrane[IleWyborow] = {};
  bool Dostepne[IleWyborow] = {};
  bool Zwiniete = false;

protected:
  // The window is a popup: the clicks on its opener come to it too.
  void SyncWidget() override;

private:
  std::unique_ptr<QObject> filtrMyszy_;
  void UstawOknoWyskakujace();
};

// The goods-type choice of the list in the drop-down; true on "Zastosuj",
// which changes the list. zwiniete, gornyWiersz and biezacyWiersz (-1: none)
// go in and come back whether confirmed or not; przycisk is the opener's
// rectangle on the screen (null: none); szerokosc, gora and lewa place the
// drop-down on the screen.
bool WybierzTypyTowarow(TDmTRVListaTowarow* lista, bool& zwiniete, int& gornyWiersz, const TRect* przycisk,
                        int szerokosc, int gora, int lewa, int& biezacyWiersz);
// The one-line description of the list's goods-type choice (also into opis);
// zawezone: the choice narrows the list.
AnsiString OpisTypowTowarow(TDmTRVListaTowarow* lista, bool& zawezone, AnsiString* opis = nullptr);
