#pragma once
// TFmTRVWykazZwykly: the plain list window. The list's query shows in a data
// grid under a column header the user sorts by (a title click or Ctrl+digit),
// shows, hides, moves and resizes; a type-ahead search line above the grid
// moves to the first row that begins with the typed text, galloping over the
// rows the database sorted. The column layout, the sort and the search
// timeout are stored per user in the registry.
#include "controls/Mctltype.h"
#include "controls/Ucstgrid.h"
#include "framework/Ftrvwyk.h"

#include <array>
#include <cstdint>

class TCustomComboBox;
class TMCustomDataSet;
class TMDataGrid;
class TMHeader;
class TMSection;
class TMTextGrid;
class TPanel;
class TTimer;
class TVelSetOfIntegers;

// The deferred action after a row change, posted to the window itself.
enum : UINT { WM_ODROCZONA_AKCJA = WM_USER + 499 };

// The characters the search skips: one flag per Windows-1250 code.
using TZnakiPomijane = std::array<bool, 256>;

// Seconds without a key after which the search text clears; 1..59, shared by
// every list window and stored in the registry ("Wykazy", "Timeout").
extern int TimeoutWyszukiwania;

// Column layout under HKEY_CURRENT_USER "SOFTWARE\QUILLON\TRVWin\" + klucz:
// per named column "Index", "Size", "Active"; "Sort" and "Order" of the key.
// Columns without a name are neither read nor written. Reading also takes
// the search timeout; wymusKolumne shows the first column when none would be.
void WczytajUkladKolumn(TMHeader* naglowek, AnsiString klucz, AnsiString& sortowanie, bool& rosnaco,
                        bool wymusKolumne);
// bezWidocznosci: positions of columns whose visibility is not stored (may be null).
void ZapiszUkladKolumn(TMHeader* naglowek, AnsiString klucz, AnsiString sortowanie, bool rosnaco,
                       TVelSetOfIntegers* bezWidocznosci);
void ZapiszTimeoutWyszukiwania();

// The type-ahead search on a data set sorted by pole in the database's
// collation: the first row whose text begins with tekst (characters of
// pomijane skipped on both sides, letters compared by collation weight).
// tekst loses its unmatched tail; when not even its first character matches
// it becomes "" and the current position is answered. A missing field
// answers the current position and leaves tekst alone. pomijane may be null.
int SzukajWKolumnie(TMCustomDataSet* dane, AnsiString pole, AnsiString& tekst, const TZnakiPomijane* pomijane);

class TFmTRVWykazZwykly : public TFmTRVWykazElementow {
public:
  TFmTRVWykazZwykly(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb);
  ~TFmTRVWykazZwykly() override;

  TPanel* PanWszystko = nullptr;
  TPanel* PanDane = nullptr;
  TMHeader* Header = nullptr;
  TMTextGrid* GrZnajdz = nullptr;
  TMDataGrid* GrDane = nullptr;
  TTimer* TimerKasowaniePrzeszukiwarki = nullptr;

  int KolumnaWyszukiwania = -1;
  AnsiString TekstWyszukiwania;
  // Moments on the steady clock (SteadyMs).
  std::int64_t CzasOstatniegoZnaku = 0;
  std::int64_t CzasZmianyZaznaczenia = 0;
  bool KursorWidoczny = false;
  bool WTrakcieWyszukiwania = false;
  bool ZnakiPomijaneGotowe = false;
  TZnakiPomijane TablicaZnakowPomijanych{};
  TWinControl* KontrolkaFokusu = nullptr;

  // ---- new virtual operations
  virtual void OdswiezWyszukiwarke();
  // GrDane is the window's active control; dokladnie: it has the focus too.
  virtual bool CzySiatkaAktywna(bool dokladnie);
  // A header column in a printout: its title, kind and alignment; false: not printed.
  virtual bool KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ, std::uint8_t& wyrownanie,
                              std::uint8_t cel);
  // The same for the column's summary; false: none.
  virtual bool KolumnaPodsumowania(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                   std::uint8_t& wyrownanie, std::uint8_t cel);
  virtual void ZapamietajFokus();
  // May the search work on this sort column.
  virtual bool CzyKolumnaWyszukiwania(AnsiString pole) {
    (void)pole;
    return false;
  }
  // True: the search line shows only while there is a search column.
  virtual bool CzyWyszukiwarkaWidoczna() { return true; }
  // True: a list without a sort column is sorted by the first sortable
  // column at refresh; false keeps the list's own order.
  virtual bool CzySortowacDomyslnie() { return true; }
  // The characters of setting 50, read once.
  virtual const TZnakiPomijane* ZnakiPomijane();
  // Colours of a data cell.
  virtual void KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) {
    (void)kol;
    (void)wiersz;
    (void)tlo;
    (void)tekst;
    (void)podswietlony;
  }
  virtual void UstawObrazki();
  // True for a column whose ascending order (Rosnaco) shows the greatest
  // values first (the documents' dates): its header mark points down then.
  virtual bool CzyRosnacoOdKonca(const AnsiString& pole) {
    (void)pole;
    return false;
  }
  // The column that takes the grid's free width while the user has stored
  // no width of it ("" none).
  virtual AnsiString KolumnaWypelniajaca() { return {}; }
  virtual bool CzyZapisywacWidocznosc(AnsiString pole) {
    (void)pole;
    return true;
  }
  // After navigation, cell selection and refresh; siatka is GrDane or a
  // second grid the window binds to the GrDane handlers.
  virtual void PoZmianieWiersza(TMCustomGrid* siatka) { (void)siatka; }
  // True asks for a deferred action with parametr.
  virtual bool CzyOdroczonaAkcja(int& parametr, TMCustomGrid* siatka) {
    (void)siatka;
    parametr = 0;
    return false;
  }
  virtual void OdroczonaAkcja(int parametr) { (void)parametr; }
  virtual void PoNawigacji(TMCustomGrid* siatka, TMGridNavigation nav, int nowaKol, int nowaLewaKol, int staraKol,
                           int staraLewaKol) {
    (void)siatka;
    (void)nav;
    (void)nowaKol;
    (void)nowaLewaKol;
    (void)staraKol;
    (void)staraLewaKol;
  }
  virtual void OdswiezWiersz(int wiersz);

  // A filter the user set on the panel: an unchanged value gives the focus
  // back to the grid; a new one is stored and the list refreshed.
  template <class T, class W>
  void ZmienFiltr(T& filtr, const W& wartosc) {
    const bool zmieniony = !(filtr == wartosc);
    if (zmieniony) filtr = wartosc;
    PoZmianieFiltru(zmieniony);
  }
  void PoZmianieFiltru(bool zmieniony);
  // A filter's shortcut: its list takes the focus and drops down; true.
  bool RozwinListe(TCustomComboBox* lista);

  // ---- overrides
  void UstawStan() override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void KasujWyszukiwanie(bool wszystko) override;
  void WczytajUstawienia(AnsiString klucz) override;
  // KolumnaWypelniajaca, without a stored width, takes the grid's free
  // width (never less than its design width), also when the window's size changes.
  void WypelnijSzerokosc(const AnsiString& klucz);
  void DopasujWypelniana();
  AnsiString wypelniana_;
  int szerokoscProjektu_ = 0;
  void ZapiszUstawienia(AnsiString klucz) override;
  void PrzedZamknieciem() override;
  void DefiniujKolumnyWydruku(TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny,
                              std::uint8_t cel) override;
  void PowiazKolumneWydruku(TTRVDaneKolumnyTabeli* dane) override;
  void WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita, long double& liczba,
                             TDateTime& data) override;
  void PrzedWydrukiem() override;
  void PoWydruku() override;
  void ZaznaczWszystkie() override;
  void OdznaczWszystkie() override;
  void OdwrocZaznaczenie() override;
  void ZaznaczTylkoBiezacy() override;
  bool CzyAktywny() override;
  void PrzywrocFokus() override;
  void Odswiez(bool pozycjonuj) override;
  void PoZmianieZaznaczenia(bool odswiezSiatke) override;

  // The window keeps at least 500 x 250 pixels.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void Dispatch(TMessage& Message) override;
  void WMOdroczonaAkcja(TMessage& Message);

  // ---- handlers
  void FormShow(TObject* Sender);
  void HeaderSectionClick(TMMaster* Sender, TMSection* kolumna, TMouseButton Button, TShiftState Shift);
  void GrDaneExit(TObject* Sender);
  void GrDaneKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrDaneKeyPress(TObject* Sender, char32_t& Key);
  void GrDaneNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                        int& ATopRow, bool& EdMode, bool& Handled);
  void GrDaneButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down);
  void GrDaneGetCheckState(TMCustomGrid* Sender, int ACol, int ARow, bool& Checked, bool& Enabled);
  void GrDaneTopLeftChanged(TObject* Sender);
  void GrDaneGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrDaneSelectCell(TObject* Sender);
  void GrDaneCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                       TShiftState Shift);
  void GrDaneGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                       bool Highlighted);
  void GrDaneGetImages(TMCustomGrid* Sender, int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask,
                       bool Highlighted);
  void GrDaneCanProcessKeyDown(TMCustomGrid* Sender, bool& AResult, WORD AKey, TShiftState AShift);
  void GrZnajdzGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrZnajdzGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor, TColor& FGColor,
                         bool Highlighted);
  void TimerKasowaniePrzeszukiwarkiTimer(TObject* Sender);

private:
  // A click on the n-th active column as the user's sort request.
  void SortujWgKolumny(TMSection* kolumna);
  // The header scrolled so that the column is wholly visible.
  void PokazKolumne(TMSection* kolumna);
};
