#pragma once
// TDmTRVRozliczenia: the settlements printout of an unpaid-documents list on
// the template "Raporty/RZobNal.q7p" beside the program: the firm, a title
// block with the list's scope, one line per document and the total left to
// pay. DrukujRozliczenia prints it through the context's print module.
class TDmTRVWDWykazy;
class TDmTRVListaFakturNierozliczonych;
class TVelSetOfIntegers;

// Prints the rows of the list at the positions (from 0) in wiersze, or every
// row when wiersze is null, with the print module's modal preview. A handler
// of a list's OnWydrukWgSzablonu passes the list it got, cast to the unpaid
// list (the export's list derives from it).
void DrukujRozliczenia(TDmTRVWDWykazy* Wykazy, TDmTRVListaFakturNierozliczonych* Lista, TVelSetOfIntegers* Wiersze);
