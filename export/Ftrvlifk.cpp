/*
 * Lets the user mark documents for export and prints a transfer list of the marked ones, grouped
 * by contractor. DrukujListePrzelewow loads the bands and opens the preview; DrukarkaBuildDoc
 * collects the marked documents with their contractors and adds the records; the placement methods
 * fill the bands. The line placement works from the lists the build has filled, so these have to
 * stay unchanged while lines are being placed.
 */
#include "export/Ftrvlifk.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvdok.h"
#include "export/Drukprz.h"
#include "export/Dtrvlifk.h"
#include "qx7print/Mprinter.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/DataModule.h"

#include <utility>
#include <vector>

TFmTRVWykazFakturNierozliczonychFK::TFmTRVWykazFakturNierozliczonychFK(TComponent* owner,
                                                                       TDmTRVListaFakturNierozliczonychFK* lista,
                                                                       std::uint8_t tryb, TDmTRVWDWykazy* wykazy,
                                                                       int centrala)
    : TFmTRVWykazFakturNierozliczonych(owner, lista, tryb),
      Wykazy(wykazy),
      Centrala(centrala),
      IdyDokumentow(new TVelSetOfIntegers(100)) {
  SetName("FmTRVWykazFakturNierozliczonychFK");
  UtworzDrukListyPrzelewow(this);
}

TFmTRVWykazFakturNierozliczonychFK::~TFmTRVWykazFakturNierozliczonychFK() {
  delete IdyDokumentow;
}

void TFmTRVWykazFakturNierozliczonychFK::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // The call names TFmTRVWykazDokumentowBase, not the direct parent, so the parent's own override
  // is skipped; PrzyciskStatusu does the same. The OK text is set afterwards, on top of what that
  // class has done.
  TFmTRVWykazDokumentowBase::UstawPrzyciski(pasek);
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetText("Eksportuj zobowiązania");
}

bool TFmTRVWykazFakturNierozliczonychFK::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                         bool dozwolony) {
  if (!Zaznaczone->GetIsEmpty() && przycisk->HasName("Drukuj") && Centrala != 0) {
    DrukujListePrzelewow();
    return true;
  }
  return TFmTRVWykazDokumentowBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazFakturNierozliczonychFK::DrukujListePrzelewow() {
  {
    // The project lives just for this block and is gone before the preview opens; the bands it
    // fills are members and stay.
    TMPrintProject projekt(nullptr);
    projekt.SetPath(SzablonWydruku);
    projekt.ReadBand(BFirma, "Firma", true);
    projekt.ReadBand(BNaglowek, "Naglowek", true);
    projekt.ReadBand(BStopka, "Stopka", true);
    projekt.ReadBand(BLiniaRap, "LiniaRap", true);
    projekt.ReadBand(BPodsumowanie, "Podsumowanie", true);
  }
  for (TMPrintBand* b : {BFirma, BNaglowek, BStopka, BLiniaRap, BPodsumowanie}) b->StoreDefaultColumnWidths();
  Drukarka->ModalPreview();
}

void TFmTRVWykazFakturNierozliczonychFK::DrukarkaBuildDoc(TObject*, TMPrintDocument* dokument) {
  // Each build starts from zero and from empty lists. Without this a second build would add its
  // lines to the totals of the first.
  SumaZobowiazan = SumaKompensat = 0;
  KontrahenciWydruku->Clear();
  IdyDokumentow->Clear();
  std::vector<int> idy;
  idy.reserve(static_cast<size_t>(Zaznaczone->GetCount()));
  for (int i = 0; i < Zaznaczone->GetCount(); ++i) {
    int x = 0, y = 0;
    Zaznaczone->GetValues(i, x, y);
    // The mark's second number alone serves as the DokId, which is enough because PrzyciskStatusu
    // prints only when Centrala is not 0.
    idy.push_back(y);
  }
  IdyDokumentow->AddMany(std::move(idy));
  // Declared before the first use of DokumentWydruku in the loop below, and kept until the build
  // returns.
  TElementyListyPrzelewow elementy(DokumentWydruku, KontrahentWydruku, Wykazy);
  KontrahenciDokumentow->Clear();
  for (int i = 0; i < IdyDokumentow->GetCount(); ++i) {
    DokumentWydruku->Wczytaj(IdyDokumentow->GetValues(i));
    // Added once for every document, in step with IdyDokumentow: entry 2 here is the contractor of
    // document 2 there. BLiniaRapPlacement relies on this pairing.
    KontrahenciDokumentow->Add(DokumentWydruku->GetKontrId());
    KontrahenciWydruku->Add(DokumentWydruku->GetKontrId());
  }

  DopasujPasmaListy(dokument);

  auto strona = [this](TMPrintPage* s) { s->AddFooterBandImage(BStopka); };
  dokument->AddRecordsInOneColumnEx(BFirma, 1, strona, "");
  dokument->AddRecordsInOneColumnEx(BNaglowek, 1, strona, "Pierwsza Połowa");
  DodajLinieKontrahentow(dokument, strona);
  dokument->AddRecordsInOneColumnEx(BPodsumowanie, 1, strona, "");
  dokument->CountAndModifyRecords(BStopka);
}

void TFmTRVWykazFakturNierozliczonychFK::BFirmaPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  WypelnijFirmeListyPrzelewow(Wykazy->Baza, b);
}

void TFmTRVWykazFakturNierozliczonychFK::BNaglowekPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  WypelnijNaglowekListyPrzelewow(b);
}

void TFmTRVWykazFakturNierozliczonychFK::BLiniaRapPlacement(TMPrintBand* b, const TMPrintPlacement& p) {
  // The record's key must be the contractor's number as text; std::stoi throws on anything else.
  const int kontrId = std::stoi(p.Key);
  const int i = p.Record;
  ZacznijLinieListy(b, p, kontrId, [this] { return OpisKontrahentaListy(KontrahentWydruku); });

  // j is a position in IdyDokumentow, not a DokId. When it is negative the line is still filled,
  // with empty texts and a zero amount, and the sums are left alone.
  const int j = DokumentKontrahenta(kontrId, i);
  AnsiString nrDok, termin;
  Extended kwota = 0;
  if (j >= 0) {
    DokumentWydruku->Wczytaj(IdyDokumentow->GetValues(j));
    nrDok = DokumentWydruku->GetNrDok();
    kwota = KwotaDoZaplatyListy(DokumentWydruku);
    termin = TerminPlatnosciListy(DokumentWydruku);
    DodajLinieDoSumListy(i, kwota);
  }
  WypelnijLinieListy(b, i, termin, nrDok, kwota);
}
