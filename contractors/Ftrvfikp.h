#pragma once
// TFmTRVFiltrKthParam: the shop filter by parameter values, a borderless
// drop-down (TFmTRVDrzewkoPodPrzyciskiem) under its host's filter box: the parameters and their values as a
// two-level tree with check boxes; "Zastosuj" makes the ticked values the
// active filter. The object lives with its host, keeps the filter and the
// collapsed branches between showings and stores the filter per user, host
// and database in the registry.
#include "contractors/Dtrvlikp.h"
#include "framework/Ftrvdrpp.h"
#include "qx7tools/Velcont.h"

#include <cstdint>
#include <vector>

class TDmTRVWDWykazy;

class TFmTRVFiltrKthParam : public TFmTRVDrzewkoPodPrzyciskiem {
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
  int LiczbaWierszy() const override;
  // The parameter (index) of a row and the value's position (-1: the
  // parameter's own row); false outside the tree.
  bool ParametrWiersza(int wiersz, int& parametr, int& pozycja);

  void DaneDoKontrolki(TControl* kontrolka) override;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void GrTreeExpandOrCollapseTreeBranch(TMCustomGrid* Sender, int ARow, int& ASelRow, bool AExpand) override;
  void GrTreeButtonClick(TMCustomGrid* Sender, int ACol, int ARow, bool& Down) override;

  TDmTRVWDWykazy* Wykazy;
  TDataModulePtr<TDmTRVListaKthParam> Lista;
  std::vector<TTRVParametrKth> Parametry;
  TVelSetOfIntegers Zwiniete{100};
  TVelSetOfIntegers Filtr{100};
  TVelSetOfIntegers Zaznaczone{100};

protected:
  void UkladGalezi(const TRect& obszar, bool dzieci, int& srodek, int& od, int& doX) const override;

private:
  // How many of parameter p's values the set holds.
  int IleWZbiorze(const TVelSetOfIntegers& zbior, int p) const;
  // The filter from the chosen values: only parameters with some but not
  // all of their values chosen restrict it.
  void UstawFiltr(const TVelSetOfIntegers& wybrane);
  static AnsiString KluczRejestru(const AnsiString& klucz, TDmTRVWDWykazy* wykazy);
};
