#pragma once
// What the two transfer-list printouts (of the amounts dialog and of the
// unpaid-documents window) fill alike on the bands of "Dunmo.q7p": the firm,
// the contractor's heading, a document's due date and amount, the sums.
#include "qx7print/Mprband.h"
#include "qx7print/Mprinter.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"

#include <functional>
#include <string>

class TDmTRVDokument;
class TDmTRVKontrahent;
class TDmTRVWDWykazy;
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

// Contractor kontrId read into kontrahent, for the heading of its lines.
void WczytajKontrahentaListy(TDmTRVKontrahent* kontrahent, int kontrId);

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

// The working document and contractor of one build of a transfer list: made
// (the document new) for the build, freed and their pointers cleared when it ends.
class TElementyListyPrzelewow {
public:
  TElementyListyPrzelewow(TDmTRVDokument*& dokument, TDmTRVKontrahent*& kontrahent, TDmTRVWDWykazy* wykazy);
  ~TElementyListyPrzelewow();
  TElementyListyPrzelewow(const TElementyListyPrzelewow&) = delete;
  TElementyListyPrzelewow& operator=(const TElementyListyPrzelewow&) = delete;

private:
  TDmTRVDokument*& dokument_;
  TDmTRVKontrahent*& kontrahent_;
};

// The printer, the bands and the working state of a transfer list, for the
// forms that print one (UtworzDrukListyPrzelewow makes the printer and the
// bands); T is the type of the sums.
template <class T>
class TDrukListyPrzelewow {
public:
  TDrukListyPrzelewow() = default;
  ~TDrukListyPrzelewow() {
    delete KontrahenciDokumentow;
    delete KontrahenciWydruku;
  }
  TDrukListyPrzelewow(const TDrukListyPrzelewow&) = delete;
  TDrukListyPrzelewow& operator=(const TDrukListyPrzelewow&) = delete;

  TMPrinter* Drukarka = nullptr;
  TMPrintBand* BFirma = nullptr;
  TMPrintBand* BNaglowek = nullptr;
  TMPrintBand* BLiniaRap = nullptr;
  TMPrintBand* BStopka = nullptr;
  TMPrintBand* BPodsumowanie = nullptr;
  // The template file ("Dunmo.q7p" beside the program).
  AnsiString SzablonWydruku = SciezkaSzablonuListyPrzelewow();
  // During a build: the contractor of every printed document in its order,
  // and the distinct contractors.
  TVelListOfIntegers* KontrahenciDokumentow = new TVelListOfIntegers(100);
  TVelSetOfIntegers* KontrahenciWydruku = new TVelSetOfIntegers(100);
  TDmTRVDokument* DokumentWydruku = nullptr;
  TDmTRVKontrahent* KontrahentWydruku = nullptr;
  int IloscKontrahenta = 0;
  int NastepnaPozycja = 0;
  T SumaKontrahenta = 0;
  T SumaZobowiazan = 0;
  T SumaKompensat = 0;

  // The footer's page number "Strona n / m"; nothing without a page.
  void BStopkaPlacement(TMPrintBand* b, TMPrintPage* strona) {
    if (!strona) return;
    b->FieldByName("NrStrony")->SetText("Strona " + std::to_string(strona->GetPageIndex() + 1) + " / " +
                                        std::to_string(strona->GetDocument()->GetPageCount()));
  }
  void BPodsumowaniePlacement(TMPrintBand* b, const TMPrintPlacement&) {
    WypelnijPodsumowanieListy(b, SumaZobowiazan, SumaKompensat);
  }

protected:
  // The bands' columns back to the template's widths, fitted to the page.
  void DopasujPasmaListy(TMPrintDocument* dokument) {
    BNaglowek->RestoreDefaultColumnWidths();
    BStopka->RestoreDefaultColumnWidths();
    for (TMPrintBand* b : {BNaglowek, BStopka, BLiniaRap, BPodsumowanie})
      b->AdjustColumnsToNewWidth(dokument->GetWidth());
  }
  // A run of BLiniaRap for every contractor of KontrahenciWydruku, keyed by
  // its id, of as many lines as it has documents; each starts its sum anew.
  void DodajLinieKontrahentow(TMPrintDocument* dokument, const std::function<void(TMPrintPage*)>& strona) {
    for (int k = 0; k < KontrahenciWydruku->GetCount(); ++k) {
      const int kontrId = KontrahenciWydruku->GetValues(k);
      IloscKontrahenta = 0;
      for (int j = 0; j < KontrahenciDokumentow->GetCount(); ++j)
        if (KontrahenciDokumentow->GetValues(j) == kontrId) ++IloscKontrahenta;
      SumaKontrahenta = 0;
      NastepnaPozycja = 0;
      dokument->AddRecordsInOneColumnEx(BLiniaRap, IloscKontrahenta, strona, std::to_string(kontrId));
    }
  }
  // The place in KontrahenciDokumentow of the contractor's (y+1)-th document; -1 when none.
  int DokumentKontrahenta(int kontrId, int y) const {
    for (int i = 0, n = 0; i < KontrahenciDokumentow->GetCount(); ++i)
      if (KontrahenciDokumentow->GetValues(i) == kontrId && n++ == y) return i;
    return -1;
  }
  // The head of a line of contractor kontrId: on the first line of a page the
  // contractor's heading, read into KontrahentWydruku, with "Opis" from opis;
  // the row "VSLinia" shown.
  void ZacznijLinieListy(TMPrintBand* b, const TMPrintPlacement& p, int kontrId,
                         const std::function<AnsiString()>& opis) {
    PokazNaglowekKontrahentaListy(b, p.PageRecord == 0);
    if (p.PageRecord == 0) {
      WczytajKontrahentaListy(KontrahentWydruku, kontrId);
      UstawPoleListy(b, "Opis", opis());
    }
    b->RowByName("VSLinia")->SetActive(true);
  }
  // Line y of the current contractor with amount kwota into the sums (see DodajLinieDoSum).
  void DodajLinieDoSumListy(int y, T kwota) {
    DodajLinieDoSum<T>(y, kwota, NastepnaPozycja, SumaZobowiazan, SumaKompensat, SumaKontrahenta);
  }
  // Line y of the current contractor: its number, due date, document and
  // amount, and the contractor's sum under the last one.
  void WypelnijLinieListy(TMPrintBand* b, int y, const AnsiString& termin, const AnsiString& nrDok, Extended kwota) {
    UstawPoleListy(b, "Lp", std::to_string(y + 1));
    UstawPoleListy(b, "Data", termin);
    UstawPoleListy(b, "NrDok", nrDok);
    UstawPoleListy(b, "WKwota", KwotaListy(kwota));
    const bool ostatnia = y + 1 == IloscKontrahenta;
    PokazSumeKontrahentaListy(b, ostatnia);
    if (ostatnia) UstawPoleListy(b, "SKwota", KwotaListy(SumaKontrahenta));
  }
};
