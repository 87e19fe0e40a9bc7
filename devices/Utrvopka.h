#pragma once
// Helpers of the device operations: the short codes under which an export's
// transmission kind and a price level are written, the writer of till-server
// orders with its question about pending ones, the parameters the devices
// window shows for an operation, and the receipt lookups of a receipt import.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>

class TDmTRVListaKas;
class TDmTRVWDWykazy;
class TMCfgGrid;
class TMConfig;
class TVelSetOfIntegers;

// "RodzajTransmisji" of the set: 0 "OTW_ZM_F", 1 "ZAM_ZM_F", 2 "WSZYST_T",
// 3 "ZM_LISTY"; "" for a nil set, a missing parameter or another value.
AnsiString TekstRodzajuTransmisji(TMConfig* parametry);
// "PoziomCen" of the set: 0 "det.", 1 "hurt.", 2 "noc.", 3 "dod."; "" otherwise.
AnsiString TekstPoziomuCen(TMConfig* parametry);

// Writes one waiting order of kind typ per device (in the set's order) in one
// transaction, each with its change-log entry; zlecenia gets the order ids.
// First asks once what to do with pending orders of that kind: Yes cancels
// them for this and every later device, No keeps them, Cancel ends silently
// before anything is written.
void UtworzZleceniaSerKas(TDmTRVWDWykazy* wykazy, std::uint8_t typ, TVelSetOfIntegers* urzadzenia,
                          const AnsiString& tekst, int numer, TMConfig* parametry, TStringList* zlecenia);
// Shows in the grid's set (the list's CfgKontekst) the parameters of the
// list's operation for the marked devices; the grid stays on its parameter.
void PokazParametryOperacji(TDmTRVListaKas* lista, TMCfgGrid* siatka, TVelSetOfIntegers* zaznaczone);
// Some row of the list (with idy: only their rows) has that driver code.
bool CzyJestUrzadzenieZeSterownikiem(TDmTRVListaKas* lista, const AnsiString& kod, TVelSetOfIntegers* idy);
// The receipt documents (type 21) of that day carrying "RT;" + the till's
// number + ";" + the system number + ";" in their text 16.
void ZnajdzParagonyWgNumeruSystemowego(TDmTRVWDWykazy* wykazy, int numerSystemowy, TVelSetOfIntegers* wynik,
                                       int numerKasy, TDateTime data);
// The receipt documents of that day whose Param1 is the number.
void ZnajdzParagonyWgNumeru(TDmTRVWDWykazy* wykazy, int numer, TVelSetOfIntegers* wynik, TDateTime data);
