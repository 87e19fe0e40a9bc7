// The amounts dialog's transfer-list printout ("Drukuj"): the firm, the
// title, the run's options, the chosen documents per contractor with the
// amounts as set in the dialog, the contractors' sums and the totals.
#include "export/Orxkwoty.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "export/Drukprz.h"
#include "qx7print/Mprinter.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Mexever.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"


#include <memory>

// The shared builder runs first and the two bands that belong to this dialog alone are added after
// it, owned by the form. BParams gets a placement handler because its text changes with the
// record; BWersja gets none, since PrzygotujWersje writes its whole content before the preview
// opens.
void TORXZmianaKwot::UtworzWydruk() {
  UtworzDrukListyPrzelewow(this);
  auto pasmo = [this](const char* nazwa) {
    auto* b = new TMPrintBand(this);
    b->SetName(nazwa);
    return b;
  };
  BWersja = pasmo("BWersja");
  BParams = pasmo("BParams");
  BParams->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BParamsPlacement(b, p); };
}

void TORXZmianaKwot::Drukuj() {
  {
    TMPrintProject projekt(nullptr);
    projekt.SetPath(SzablonWydruku);
    // Read into copies first, so that a template that fails leaves the
    // bands as they were.
    TMPrintBand firma, naglowek, stopka, linia, podsumowanie, parametry;
    projekt.ReadBand(&firma, "Firma", true);
    projekt.ReadBand(&naglowek, "Naglowek", true);
    projekt.ReadBand(&stopka, "Stopka", true);
    bool jest = false;
    // The shop variant of the line band is tried first and the plain LiniaRap is the fallback.
    // With KontoZeSklepu set and a template without LiniaRapSklepy2, jest stays false and LiniaRap
    // is read; LiniaRapSklepy is not tried in that case.
    if (KontoZeSklepu || AdresZeSklepu)
      jest = projekt.ReadBand(&linia, "LiniaRapSklepy2", false);
    else if (ZReplik)
      jest = projekt.ReadBand(&linia, "LiniaRapSklepy", false);
    if (!jest) projekt.ReadBand(&linia, "LiniaRap", true);
    projekt.ReadBand(&podsumowanie, "Podsumowanie", true);
    // This band is optional in a template. The flag outlives the method: DrukarkaBuildDoc reads
    // it, so a BParams left over from an earlier template is not printed.
    JestPasmoParametrow = projekt.ReadBand(&parametry, "Parametry", false);
    BFirma->CopyFrom(&firma);
    BNaglowek->CopyFrom(&naglowek);
    BStopka->CopyFrom(&stopka);
    BLiniaRap->CopyFrom(&linia);
    BPodsumowanie->CopyFrom(&podsumowanie);
    if (JestPasmoParametrow) BParams->CopyFrom(&parametry);
  }
  // Stored after the copying, so that the defaults are the widths of the template just read and
  // not those of the previous printout.
  for (TMPrintBand* b : {BFirma, BNaglowek, BLiniaRap, BStopka, BPodsumowanie}) b->StoreDefaultColumnWidths();
  PrzygotujWersje();
  Drukarka->ModalPreview();
}

void TORXZmianaKwot::PrzygotujWersje() {
  // Row, column, style and field are added anew on each call, so without the clearing a second
  // printout would carry them twice.
  BWersja->Clear();
  TMExeVersion wersja;
  AnsiString tekst = "Data wykonania: " + TdtTools::ToString(Now(), 6) + " " + wersja.GetFileDescription() +
                     " wersja: " + wersja.GetFileVersion();
  // The user and the workstation as the database knows them.
  TTRVBazaDanych* baza = Wykazy ? Wykazy->Baza : nullptr;
  tekst += " Autor: " + (baza ? baza->GetIdentyfikatorUzytkownika() : AnsiString());
  tekst += " Stanowisko: " + (baza ? baza->GetNazwaStanowiska() : AnsiString());

  TMPrintRow* wiersz = BWersja->GetRows()->Add();
  wiersz->SetName("RWersja");
  wiersz->SetActive(true);
  wiersz->SetHeight(40);
  wiersz->SetTextHeight(1);
  TMPrintColumn* kolumna = BWersja->GetColumns()->Add();
  kolumna->SetName("CWersja");
  kolumna->SetActive(true);
  kolumna->SetWidth(1950);
  kolumna->SetTextWidth(130);
  TMPrintStyle* styl = BWersja->GetStyles()->Add();
  styl->Name = "Arial";
  styl->FontName = "Arial";
  styl->FontSize = 9;
  styl->Color = clWindowText;
  styl->TextCondensed = true;
  TMPrintField* pole = BWersja->GetFields()->Add();
  pole->SetName("Wersja");
  // The same column and row as start and end make the field fill the single cell of the band.
  pole->SetBounds(kolumna, wiersz, kolumna, wiersz);
  pole->SetAlignmentH(mpaCenter);
  pole->SetAlignmentV(mpaCenter);
  pole->SetStyle(styl);
  pole->SetText(tekst);
}

// A replicated document is known only by its shop and document ids together, an ordinary one by
// its id. Both are loaded into the one DokumentWydruku, so each call overwrites the document
// loaded before.
void TORXZmianaKwot::WczytajDokumentWydruku(int j) {
  if (ZReplik) {
    int sklepId = 0, sklepDokId = 0;
    DokumentyReplik->GetValues(j, sklepId, sklepDokId);
    DokumentWydruku->WczytajKopie(sklepId, sklepDokId, false);
  } else {
    DokumentWydruku->Wczytaj(Dokumenty->GetValues(j));
  }
}

void TORXZmianaKwot::DrukarkaBuildDoc(TObject*, TMPrintDocument* dokument) {
  // The sums grow while the lines are being placed, so each build has to start them from zero.
  SumaZobowiazan = SumaKompensat = 0;
  TElementyListyPrzelewow elementy(DokumentWydruku, KontrahentWydruku, Wykazy);
  KontrahenciWydruku->Clear();
  KontrahenciDokumentow->Clear();

  const int ilosc = ZReplik ? (DokumentyReplik ? DokumentyReplik->GetCount() : 0) : (Dokumenty ? Dokumenty->GetCount() : 0);
  for (int j = 0; j < ilosc; ++j) {
    WczytajDokumentWydruku(j);
    KontrahenciDokumentow->Add(DokumentWydruku->GetKontrId());
    KontrahenciWydruku->Add(DokumentWydruku->GetKontrId());
  }

  DopasujPasmaListy(dokument);

  auto strona = [this](TMPrintPage* s) { NowaStrona(s); };
  // One record is added per option, and BParamsPlacement uses the record number as the index into
  // the same Parametry.
  if (JestPasmoParametrow && Parametry && !Parametry->empty())
    dokument->AddRecordsInOneColumnEx(BParams, static_cast<int>(Parametry->size()), strona, "");
  DodajLinieKontrahentow(dokument, strona);
  // The summary has to follow the contractors' lines, because BLiniaRapPlacement feeds the sums as
  // the lines are placed.
  dokument->AddRecordsInOneColumnEx(BPodsumowanie, 1, strona, "");
  dokument->CountAndModifyRecords(BStopka);
}

void TORXZmianaKwot::NowaStrona(TMPrintPage* strona) {
  if (strona->GetPageIndex() == 0) {
    strona->AddHeaderBandImage(BFirma);
    strona->AddHeaderBandImage(BNaglowek);
  }
  // One footer band serves every page, so the lines left in NrStrony are dropped before it is
  // placed again.
  BStopka->FieldByName("NrStrony")->GetLines()->Clear();
  strona->AddFooterBandImage(BWersja);
  strona->AddFooterBandImage(BStopka);
}

void TORXZmianaKwot::BFirmaPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  WypelnijFirmeListyPrzelewow(Wykazy->Baza, b);
}

void TORXZmianaKwot::BNaglowekPlacement(TMPrintBand* b, const TMPrintPlacement&) { WypelnijNaglowekListyPrzelewow(b); }

void TORXZmianaKwot::BParamsPlacement(TMPrintBand* b, const TMPrintPlacement& p) {
  const int d = p.Record;
  const bool jest = Parametry && d >= 0 && d < static_cast<int>(Parametry->size());
  auto wiersz = [b](const char* n, bool aktywny) {
    if (TMPrintRow* r = b->FindRow(n)) r->SetActive(aktywny);
  };
  // The margin and the heading go with the first record only: three options give records 0, 1 and
  // 2, and just record 0 shows them. A record out of range switches the three rows off and returns
  // before Parametry is indexed.
  wiersz("RowMargin", jest && d == 0);
  wiersz("RowNaglowek", jest && d == 0);
  wiersz("RowRekord", jest);
  if (!jest) return;
  UstawPoleListy(b, "NazwaParam", (*Parametry)[d]->Nazwa);
  UstawPoleListy(b, "WartoscParamDluga", (*Parametry)[d]->Wartosc);
}

void TORXZmianaKwot::BLiniaRapPlacement(TMPrintBand* b, const TMPrintPlacement& p) {
  // The key is the contractor's id as text, and std::stoi throws when it is not a number. The
  // record counts the lines within that contractor, from 0.
  const int kontrId = std::stoi(p.Key);
  const int y = p.Record;
  ZacznijLinieListy(b, p, kontrId, [this] {
    AnsiString opis = OpisKontrahentaListy(KontrahentWydruku);
    if (!(ZReplik && KontoUznawaneZReplik)) {
      if (!KontrahentWydruku->GetNIP().empty()) opis += ", NIP: " + KontrahentWydruku->GetNIP();
      if (!KontrahentWydruku->GetKonto().empty()) opis += ", Konto: " + KontrahentWydruku->GetKonto();
      const AnsiString adres = KontrahentWydruku->GetAdres();
      if (!adres.empty()) opis += ", Adres: " + adres;
    }
    return opis;
  });

  // The (y+1)-th chosen document of the contractor.
  const int j = DokumentKontrahenta(kontrId, y);
  AnsiString nrDok, termin, konto, nip, adres, kontrahent, sklep, adresSklepu, kontoSklepu;
  Extended kwota = 0;
  if (j >= 0) {
    WczytajDokumentWydruku(j);
    nrDok = DokumentWydruku->GetNrDok();
    // This is the document's own amount, kept when the dialog has no row for it; a matching row
    // below replaces it with Wyplacic.
    kwota = KwotaDoZaplatyListy(DokumentWydruku);
    int sklepId = -1, dokId = 0;
    if (ZReplik)
      DokumentyReplik->GetValues(j, sklepId, dokId);
    else
      dokId = DokumentWydruku->GetId();
    for (int r = 0; r < Faktury->GetIlosc(); ++r) {
      const ZKFakturaRec* w = Faktury->Wiersz(r);
      // For replicas the document id alone is not enough: document 5 of shop 2 and document 5 of
      // shop 3 are different rows, so the shop must match too.
      if (w->DokId != dokId || (ZReplik && w->SklepId != sklepId)) continue;
      kwota = w->Wyplacic;
      konto = w->Konto;
      nip = w->NIP;
      adres = w->Adres;
      kontrahent = w->Kontrahent;
      if (ZReplik) {
        sklep = w->Sklep;
        adresSklepu = w->AdresSklepu;
        kontoSklepu = w->KontoSklepu;
      }
      break;
    }
    termin = TerminPlatnosciListy(DokumentWydruku);
    // Added after the search, so the sums take the amount set in the dialog, and only when a
    // document was found.
    DodajLinieDoSumListy(y, static_cast<double>(kwota));
  }
  WypelnijLinieListy(b, y, termin, nrDok, kwota);
  // The fields are set for every line, empty texts included, because the band is reused and would
  // otherwise keep the values of the line before.
  UstawPoleListy(b, "Konto", konto);
  UstawPoleListy(b, "NIP", nip);
  UstawPoleListy(b, "Adres", adres);
  UstawPoleListy(b, "Kontrahent", kontrahent);
  UstawPoleListy(b, "Sklep", sklep);
  UstawPoleListy(b, "AdresSklepu", adresSklepu);
  UstawPoleListy(b, "KontoSklepu", kontoSklepu);
}
