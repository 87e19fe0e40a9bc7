#pragma once
// The import side of an EDI file read into the line data set DSLinie: the
// checks before the pull, the goods search of the lines, the pull of the
// chosen lines through the caller's line callback, and the summary.
#include "framework/Utrvvat.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"

#include <functional>

class TDmTRVWDWykazy;
class TDmTRVListaKodowWazonych;
class TFmTRVProgress;
class TMCustomDataSet;
class TStringList;
class TTRVBuforTowarow;

// The goods item of a pulled line; TowId -1 for a deleted item.
struct TTRVTowarEDI {
  int TowId = -1;
  StawkaVat Stawka = 0;
};

// One line as it goes to the target: net prices, quantities in units.
struct TTRVPozycjaEDI {
  int IdxLinii = -1;
  StawkaVat Stawka = 0;
  bool IloscPodana = false;
  Extended Ilosc = 0;
  Extended IleWZgrzewce = 0;
  bool CenaPodana = false;
  bool CenaBrutto = false;
  bool WartoscPodana = false;
  Extended Cena = 0;
  Extended Wartosc = 0;
  bool CenaSpPodana = false, CenaSpBrutto = false;
  Extended CenaSp = 0;
  bool StanPoczPodany = false;
  Extended StanPocz = 0;
  int NrWyd = 0;
  AnsiString Dodatek;
  bool CenaHurtPodana = false, CenaHurtBrutto = false;
  Extended CenaHurt = 0;
  bool CenaDodPodana = false, CenaDodBrutto = false;
  Extended CenaDod = 0;
  bool CenaNocPodana = false, CenaNocBrutto = false;
  Extended CenaNoc = 0;
};

class TTRVImportLiniiEDI;

// The caller's line callback: an exception refuses the line.
using TTRVLiniaEDIEvent = std::function<void(TTRVImportLiniiEDI* edi, TTRVTowarEDI* towar, TTRVPozycjaEDI* pozycja)>;

// The goods identification of the lines: fills wybrane, answers whether they
// are to be pulled.
using TTRVIdentyfikacjaEDIEvent = std::function<bool(TDmTRVWDWykazy* wykazy, TTRVImportLiniiEDI* edi,
                                                     TMCustomDataSet* linie, TVelSetOfIntegers* wybrane,
                                                     const AnsiString& plik)>;

// Declares the fields of DSLinie, in their order, on an empty closed set.
void UtworzPolaLiniiEDI(TMCustomDataSet* linie);

// The line record of the current DSLinie record for the goods item towar.
void ZbudujPozycjeEDI(TMCustomDataSet* linie, const TTRVTowarEDI& towar, TTRVPozycjaEDI& pozycja);

class TTRVImportLiniiEDI;

// The display text of a DSLinie field on the current record ("" for an
// unknown field): quantities, rates and prices in the form edi's gross
// flags choose, codes cut after the first.
AnsiString TekstPolaLiniiEDI(TMCustomDataSet* linie, const AnsiString& pole, const TTRVImportLiniiEDI* edi);

class TTRVImportLiniiEDI : public TObject {
public:
  // wykazy and linie are not owned.
  TTRVImportLiniiEDI(TDmTRVWDWykazy* wykazy, TMCustomDataSet* linie);
  ~TTRVImportLiniiEDI() override;

  // Checks the file against the target (EDI type typCelu), links the lines,
  // lets the user choose them and pulls them through onLinia. pobrane: the
  // names of the files already pulled into the target (may be null).
  // False when nothing was pulled; komunikat receives the summary.
  bool SprawdzImport(std::uint8_t typCelu, TStringList* pobrane, TTRVLiniaEDIEvent onLinia, bool pytac,
                     AnsiString& komunikat);

  // Links the lines that have no goods yet: by central index, then by the
  // lines' codes. okno may be null (no progress, no stop).
  void WyszukajTowaryLiniiEDI(TFmTRVProgress* okno);
  // Brings the goods buffer up to date before the pull.
  void PrzygotujImportLiniiEDI(TFmTRVProgress* okno);
  // One tick of the pull: up to 20 chosen lines; koniec set after the last.
  void ImportujLinieEDI(TFmTRVProgress* okno, bool& koniec);

  TDmTRVWDWykazy* Wykazy;
  TMCustomDataSet* DSLinie;
  // The chosen file's full name, its TypDok text and whether it uses the
  // central index (Indeks1).
  AnsiString Plik;
  AnsiString TypDok;
  bool IndeksCentralny = false;
  // Chosen lines (positions in DSLinie).
  TVelSetOfIntegers Wybrane{100};
  int PozycjaImportu = 0;
  int WciagnietoLinii = 0;
  TTRVLiniaEDIEvent OnLiniaEDI;
  // The identification window; by default IdentyfikujTowaryEDI.
  TTRVIdentyfikacjaEDIEvent OnIdentyfikuj;
  // Whether the file's purchase prices, values and sale prices are shown
  // gross (the identification window's header switches them).
  bool CenyBrutto = false;
  bool WartosciBrutto = false;
  bool CenySpBrutto = true;
  // The code lookup; created on demand when not given (not owned when given).
  TDmTRVListaKodowWazonych* ListaKodow = nullptr;

private:
  TTRVBuforTowarow* Bufor() const;
};
