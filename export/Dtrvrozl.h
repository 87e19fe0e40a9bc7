#pragma once
// TDmTRVRozliczenia: the settlements printout of an unpaid-documents list on
// the template "Raporty/RZobNal.q7p" beside the program: the firm, a title
// block with the list's scope, one line per document and the total left to
// pay. DrukujRozliczenia prints it through the context's print module.
#include "framework/Dtrvprbs.h"
#include "vcl/core/DateUtils.h"

class TDmTRVWDWykazy;
class TDmTRVListaFakturNierozliczonych;
class TFmTRVProgress;
class TMPrintBand;
class TMPrintDocument;
class TMPrintPage;
class TVelSetOfIntegers;
struct TMPrintPlacement;

// Prints the rows of the list at the positions (from 0) in wiersze, or every
// row when wiersze is null, with the print module's modal preview. A handler
// of a list's OnWydrukWgSzablonu passes the list it got, cast to the unpaid
// list (the export's list derives from it).
void DrukujRozliczenia(TDmTRVWDWykazy* Wykazy, TDmTRVListaFakturNierozliczonych* Lista, TVelSetOfIntegers* Wiersze);

class TDmTRVRozliczenia : public TDmTRVPrintBase {
public:
  // The list and the rows stay the caller's; DataWydruku is today.
  TDmTRVRozliczenia(TComponent* owner, TDmTRVWDWykazy* wykazy, TDmTRVListaFakturNierozliczonych* lista,
                    TVelSetOfIntegers* wiersze);

  // The bands "Firma", "Tytul", "Rozliczenia" and "Strona" of the template.
  void WczytajSzablon();
  // The page builder: one record per printed row (at least one), then the
  // page count in every footer. Answers the records added.
  int BudujWydruk(TMPrintDocument* dokument, TFmTRVProgress* postep);

  void BFirmaPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BTytulPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BRozliczeniaPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BStronaModification(TMPrintBand* Sender, TMPrintPage* strona);

  // The template file: the programs' folder and "Raporty/RZobNal.q7p".
  static AnsiString SciezkaSzablonu();
  // The date scope of the list as the title block writes it.
  static AnsiString TekstZakresuDat(TDateTime od, TDateTime do_, bool wgTerminu);

  TMPrintBand* BRozliczenia;
  TMPrintBand* BFirma;
  TMPrintBand* BTytul;
  TMPrintBand* BStrona;

  TDmTRVWDWykazy* Wykazy;
  TDmTRVListaFakturNierozliczonych* Lista;
  TDateTime DataWydruku;
  TVelSetOfIntegers* Wiersze;

private:
  // The rows to print: the size of Wiersze, else the list's row count.
  int LiczbaWierszy();
  bool TekstDokumentu() const;
  TMPrintDocument* Dokument = nullptr;
};
