#pragma once
// What the two transfer-list printouts (of the amounts dialog and of the
// unpaid-documents window) fill alike on the bands of "Dunmo.q7p": the firm,
// the contractor's heading, a document's due date and amount, the sums.
#include "qx7print/Mprband.h"
#include "qx7print/Mprinter.h"
#include "vcl/core/Classes.h"

class TDmTRVDokument;
class TDmTRVKontrahent;
class TMPrintBand;
class TTRVBazaDanych;

// The template of the transfer lists: the programs' folder and "Dunmo.q7p".
AnsiString SciezkaSzablonuListyPrzelewow();

// The firm band: "Nazwa", "Adres" ("%s, %s %s" of street, postcode, city)
// and "NIP" ("NIP:" and the tax id) from the configuration "Firma", each
// value trimmed and taken only when its Tag is 0. A configuration that cannot
// be read leaves what was gathered until then. The fields must exist.
void WypelnijFirmeListyPrzelewow(TTRVBazaDanych* baza, TMPrintBand* band);

// The title band: "Nazwa" "Lista przelewów", row "VData" off.
void WypelnijNaglowekListyPrzelewow(TMPrintBand* band);

// "Kontrahent: %s (%s)" of the name and the kind text.
AnsiString OpisKontrahentaListy(TDmTRVKontrahent* kontrahent);

// The rows of a contractor's heading with its column titles, and of its sum.
void PokazNaglowekKontrahentaListy(TMPrintBand* band, bool widoczny);
void PokazSumeKontrahentaListy(TMPrintBand* band, bool widoczna);

// The due date: DataDod for types 31 and 32, else Data, plus the term, as
// "dd-mm-yyyy".
AnsiString TerminPlatnosciListy(TDmTRVDokument* dokument);
// What is left to pay to the contractor: Zaplacono + Kwota12 - DoZaplaty,
// positive for an obligation.
Extended KwotaDoZaplatyListy(TDmTRVDokument* dokument);
// An amount as "0.00": two decimals, the system's separator, no groups.
AnsiString KwotaListy(Extended kwota);

// Sets the field's text when the band has the field.
void UstawPoleListy(TMPrintBand* band, const char* pole, const AnsiString& tekst);

// The totals band: "Zobowiazania", "Kompensaty", "suma" (each skipped when
// missing).
void WypelnijPodsumowanieListy(TMPrintBand* band, Extended zobowiazania, Extended kompensaty);

// The printer "Drukarka" of a transfer list on the form f and its bands
// BFirma, BNaglowek, BLiniaRap, BStopka (completed once the page count is
// known) and BPodsumowanie, each placed by f's handler of its name.
template <class F>
void UtworzDrukListyPrzelewow(F* f) {
  f->Drukarka = new TMPrinter(f);
  f->Drukarka->SetName("Drukarka");
  f->Drukarka->SetPreviewTitle("Lista przelewów");
  f->Drukarka->SetJobTitle("Lista przelewów");
  f->Drukarka->OnBuildDoc = [f](TObject* s, TMPrintDocument* d) { f->DrukarkaBuildDoc(s, d); };
  auto pasmo = [f](const char* nazwa) {
    auto* b = new TMPrintBand(f);
    b->SetName(nazwa);
    return b;
  };
  f->BFirma = pasmo("BFirma");
  f->BNaglowek = pasmo("BNaglowek");
  f->BLiniaRap = pasmo("BLiniaRap");
  f->BStopka = pasmo("BStopka");
  f->BPodsumowanie = pasmo("BPodsumowanie");
  f->BFirma->OnPlacement = [f](TMPrintBand* b, const TMPrintPlacement& p) { f->BFirmaPlacement(b, p); };
  f->BNaglowek->OnPlacement = [f](TMPrintBand* b, const TMPrintPlacement& p) { f->BNaglowekPlacement(b, p); };
  f->BLiniaRap->OnPlacement = [f](TMPrintBand* b, const TMPrintPlacement& p) { f->BLiniaRapPlacement(b, p); };
  f->BStopka->OnPlacement = [f](TMPrintBand* b, const TMPrintPlacement& p) { f->BStopkaPlacement(b, p.Page); };
  f->BStopka->OnModification = [f](TMPrintBand* b, TMPrintPage* s) { f->BStopkaPlacement(b, s); };
  f->BPodsumowanie->OnPlacement = [f](TMPrintBand* b, const TMPrintPlacement& p) {
    f->BPodsumowaniePlacement(b, p);
  };
}

// Line y of the current contractor with amount kwota: counted in the sums
// only the first time it is placed (a line moved to the next page is placed
// again), and nastepna moves past it.
template <class T>
void DodajLinieDoSum(int y, T kwota, int& nastepna, T& zobowiazania, T& kompensaty, T& kontrahenta) {
  if (nastepna == y) {
    if (kwota >= 0)
      zobowiazania += kwota;
    else
      kompensaty += kwota;
    kontrahenta += kwota;
  }
  if (nastepna <= y) nastepna = y + 1;
}
