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

TFmTRVWykazFakturNierozliczonychFK::TFmTRVWykazFakturNierozliczonychFK(TComponent* owner,
                                                                       TDmTRVListaFakturNierozliczonychFK* lista,
                                                                       std::uint8_t tryb, TDmTRVWDWykazy* wykazy,
                                                                       int centrala)
    : TFmTRVWykazFakturNierozliczonych(owner, lista, tryb),
      Wykazy(wykazy),
      Centrala(centrala),
      SzablonWydruku(SciezkaSzablonuListyPrzelewow()),
      KontrahenciDokumentow(new TVelListOfIntegers(100)),
      IdyDokumentow(new TVelSetOfIntegers(100)),
      KontrahenciWydruku(new TVelSetOfIntegers(100)) {
  SetName("FmTRVWykazFakturNierozliczonychFK");
  UtworzDrukListyPrzelewow(this);
}

TFmTRVWykazFakturNierozliczonychFK::~TFmTRVWykazFakturNierozliczonychFK() {
  delete KontrahenciDokumentow;
  delete IdyDokumentow;
  delete KontrahenciWydruku;
}

void TFmTRVWykazFakturNierozliczonychFK::UstawPrzyciski(TMStatusButtonBar* pasek) {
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
  SumaZobowiazan = SumaKompensat = 0;
  KontrahenciWydruku->Clear();
  IdyDokumentow->Clear();
  for (int i = 0; i < Zaznaczone->GetCount(); ++i) {
    int x = 0, y = 0;
    Zaznaczone->GetValues(i, x, y);
    IdyDokumentow->Add(y);
  }
  auto dokumentWydruku = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
  auto kontrahentWydruku = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  struct Zwolnij {
    TFmTRVWykazFakturNierozliczonychFK* w;
    ~Zwolnij() {
      w->DokumentWydruku = nullptr;
      w->KontrahentWydruku = nullptr;
    }
  } zwolnij{this};
  DokumentWydruku = dokumentWydruku.get();
  KontrahentWydruku = kontrahentWydruku.get();
  DokumentWydruku->Nowy();
  KontrahenciDokumentow->Clear();
  for (int i = 0; i < IdyDokumentow->GetCount(); ++i) {
    DokumentWydruku->Wczytaj(IdyDokumentow->GetValues(i));
    KontrahenciDokumentow->Add(DokumentWydruku->GetKontrId());
    KontrahenciWydruku->Add(DokumentWydruku->GetKontrId());
  }

  BNaglowek->RestoreDefaultColumnWidths();
  BStopka->RestoreDefaultColumnWidths();
  for (TMPrintBand* b : {BNaglowek, BStopka, BLiniaRap, BPodsumowanie}) b->AdjustColumnsToNewWidth(dokument->GetWidth());

  auto strona = [this](TMPrintPage* s) { s->AddFooterBandImage(BStopka); };
  dokument->AddRecordsInOneColumnEx(BFirma, 1, strona, "");
  dokument->AddRecordsInOneColumnEx(BNaglowek, 1, strona, "Pierwsza Połowa");
  for (int k = 0; k < KontrahenciWydruku->GetCount(); ++k) {
    const int kontrId = KontrahenciWydruku->GetValues(k);
    IloscKontrahenta = 0;
    for (int j = 0; j < KontrahenciDokumentow->GetCount(); ++j)
      if (KontrahenciDokumentow->GetValues(j) == kontrId) ++IloscKontrahenta;
    SumaKontrahenta = 0;
    NastepnaPozycja = 0;
    dokument->AddRecordsInOneColumnEx(BLiniaRap, IloscKontrahenta, strona, std::to_string(kontrId));
  }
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
  const int kontrId = std::stoi(p.Key);
  const int i = p.Record;
  PokazNaglowekKontrahentaListy(b, p.PageRecord == 0);
  if (p.PageRecord == 0) {
    KontrahentWydruku->Wczytaj(kontrId);
    UstawPoleListy(b, "Opis", OpisKontrahentaListy(KontrahentWydruku));
  }
  b->RowByName("VSLinia")->SetActive(true);

  int j = -1;
  for (int k = 0, n = 0; k < KontrahenciDokumentow->GetCount(); ++k)
    if (KontrahenciDokumentow->GetValues(k) == kontrId && n++ == i) {
      j = k;
      break;
    }
  AnsiString nrDok, termin;
  Extended kwota = 0;
  if (j >= 0) {
    DokumentWydruku->Wczytaj(IdyDokumentow->GetValues(j));
    nrDok = DokumentWydruku->GetNrDok();
    kwota = KwotaDoZaplatyListy(DokumentWydruku);
    termin = TerminPlatnosciListy(DokumentWydruku);
    DodajLinieDoSum<Extended>(i, kwota, NastepnaPozycja, SumaZobowiazan, SumaKompensat, SumaKontrahenta);
  }
  UstawPoleListy(b, "Lp", std::to_string(i + 1));
  UstawPoleListy(b, "Data", termin);
  UstawPoleListy(b, "NrDok", nrDok);
  UstawPoleListy(b, "WKwota", KwotaListy(kwota));
  const bool ostatnia = i + 1 == IloscKontrahenta;
  PokazSumeKontrahentaListy(b, ostatnia);
  if (ostatnia) UstawPoleListy(b, "SKwota", KwotaListy(SumaKontrahenta));
}

void TFmTRVWykazFakturNierozliczonychFK::BStopkaPlacement(TMPrintBand* b, TMPrintPage* strona) {
  if (!strona) return;
  b->FieldByName("NrStrony")->SetText("Strona " + std::to_string(strona->GetPageIndex() + 1) + " / " +
                                      std::to_string(strona->GetDocument()->GetPageCount()));
}

void TFmTRVWykazFakturNierozliczonychFK::BPodsumowaniePlacement(TMPrintBand* b, const TMPrintPlacement&) {
  WypelnijPodsumowanieListy(b, SumaZobowiazan, SumaKompensat);
}
