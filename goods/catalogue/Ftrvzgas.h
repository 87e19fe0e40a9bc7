#pragma once
// TFmTRVEdytorZestawuGastro: the editor of a gastronomy set's pattern in
// memory: the components on the left (name, quantity, gross price, order),
// the goods that may fill the current component on the right (order, the
// default mark) and the value of the set on top. The caller saves the list
// when the editor ends with OK (EdytujZestawGastro).
#include "controls/Velgrid.h"
#include "framework/Ftrvwddg.h"
#include "vcl/core/DataModule.h"

class TDmTRVListaTowarow;
class TLabel;
class TMHeader;
class TMSection;
class TPanel;
class TSplitter;
class TTRVListaSkladnikowWzorcaGastro;
class TTRVSkladnik;
class TVelListOfIntegers;

class TFmTRVEdytorZestawuGastro : public TFmTRVWDDlgBase {
public:
  TFmTRVEdytorZestawuGastro(TComponent* owner, TTRVListaSkladnikowWzorcaGastro* lista, bool edytowalny);
  ~TFmTRVEdytorZestawuGastro() override;

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // The saved layout: the width of PanSkladniki, then the sizes of the
  // HSkladniki sections, then those of HTowary; values beyond them are ignored.
  void UstawParametry(TVelListOfIntegers* parametry);
  void PodajParametry(TVelListOfIntegers* parametry);

  void FormShow(TObject* Sender);
  void SplitterCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void PanTowaryResize(TObject* Sender);
  void HTowarySectionResize(TMMaster* Sender, TMSection* Section);

  void GSkladnikiKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GSkladnikiNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                            int& ATopRow, bool& EdMode, bool& Handled);
  void GSkladnikiAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value);
  void GSkladnikiGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GSkladnikiSelectCell(TObject* Sender);
  void GSkladnikiCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                           TShiftState Shift);
  void GSkladnikiGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GSkladnikiGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GSkladnikiGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                           bool Highlighted);

  void GTowaryKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GTowaryNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                         int& ATopRow, bool& EdMode, bool& Handled);
  void GTowaryButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GTowaryGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GTowaryGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GTowarySelectCell(TObject* Sender);
  void GTowaryCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                        TShiftState Shift);
  void GTowaryGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GTowaryGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                        bool Highlighted);

  // The first failure of the components' checks ("" when all pass).
  AnsiString SprawdzSkladniki();
  // True when nothing is changed, or the person agrees to drop the changes.
  bool CzyPorzucicZmiany();
  // "Anuluj" asked already: closing does not ask again.
  bool PorzucenieZatwierdzone = false;

  TTRVListaSkladnikowWzorcaGastro* Lista;
  bool Edytowalny;
  TDataModulePtr<TDmTRVListaTowarow> ListaTowarow;

  TPanel* PanTop = nullptr;
  TLabel* LblWartoscOpis = nullptr;
  TLabel* LblWartosc = nullptr;
  TPanel* PanGridy = nullptr;
  TPanel* PanSkladniki = nullptr;
  TMHeader* HSkladniki = nullptr;
  TMTextGrid* GSkladniki = nullptr;
  TSplitter* Splitter = nullptr;
  TPanel* PanTowary = nullptr;
  TMHeader* HTowary = nullptr;
  TMTextGrid* GTowary = nullptr;

private:
  // The name of the grid column's section ("" outside).
  static AnsiString Kolumna(TMCustomGrid* siatka, int kolumna);
  static int IndeksKolumny(TMCustomGrid* siatka, const AnsiString& nazwa);
  int IloscSkladnikow();
  // The component under the components cursor, or null (the add row).
  TTRVSkladnik* BiezacySkladnik();
  void PokazWartosc();
  void OdswiezGridy();
  // A new component at the end; the cursor goes to its column kolumna.
  void NowySkladnik(const AnsiString& kolumna);
  // Picks goods into the current component.
  void DodajTowar();
  void PrzesunSkladnik(int oIle);
  void PrzesunTowar(int oIle);
  void PrzelaczDomyslny(int wiersz, bool domyslny);
  // The focus to the other grid, on the components grid's column kolumna.
  void DoSkladnikow(const AnsiString& kolumna);
  void DoTowarow();
  TMCustomGrid* AktywnaSiatka();
};

// Edits the list in the dialog; the modal result (1 OK, 2 cancel; 0 when an
// error stopped the dialog before it ended). Errors are shown, not passed on.
int EdytujZestawGastro(TTRVListaSkladnikowWzorcaGastro* lista, bool edytowalny);
