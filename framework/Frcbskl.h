#pragma once
// The check-box dialog of a multi-choice list: PokazWyborSkladnikow shows the
// list's items in TFmTrvRapFiltrTypowDok, which works on a copy and hands the
// choice back only on OK. The dialog asks and sets its rows only through three
// closures (row query, row setter, defaults restorer).
#include "controls/Velgrid.h"
#include "framework/Ftrvrpdg.h"
#include "framework/Kskladn.h"

#include <functional>

class TMHeader;
class TPanel;

class TFmTrvRapFiltrTypowDok : public TFmTRVRapDlgBase {
public:
  explicit TFmTrvRapFiltrTypowDok(TComponent* AOwner);
  ~TFmTrvRapFiltrTypowDok() override;

  TPanel* PanDok = nullptr;
  TMHeader* HdDok = nullptr;
  TMTextGrid* GrDok = nullptr;

  // The working copy of the list.
  TLkSkladniki Skladniki;
  // Row query: row -> exists, checked, text.
  std::function<void(int wiersz, bool& istnieje, bool& zaznaczony, AnsiString& tekst)> PobierzWiersz;
  // Row setter: checked, row.
  std::function<void(bool zaznaczony, int wiersz)> UstawWiersz;
  // Defaults restorer.
  std::function<void()> PrzywrocDomyslne;

  // The grid's row count from the row query.
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  // "Enter" ("Zatw. pole") stays on the bar: it picks the current row alone.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // "Enter" goes straight to PrzyciskStatusu; the rest to the base's handler.
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);

  void GrDokKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrDokNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                       int& ATopRow, bool& EdMode, bool& Handled);
  void GrDokButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrDokGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrDokGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrDokGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);

  // The window keeps at least its minimum size (385 x 150).
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

private:
  // The row through the row query; a missing query gives no rows.
  bool Wiersz(int wiersz, bool& zaznaczony, AnsiString& tekst);
  bool Wiersz(int wiersz, bool& zaznaczony);
  int IloscWierszy();
  void Ustaw(bool zaznaczony, int wiersz);
  void OdswiezKolumne();
};

// Lets the user change the list's choice; true (with the list changed) on OK.
bool PokazWyborSkladnikow(TLkSkladniki& lista);
