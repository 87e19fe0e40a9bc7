#pragma once
// TFmTRVWykazFakturNierozliczonychFK: the window in which an export run's
// documents are marked. The unpaid documents window whose OK reads
// "Eksportuj zobowiązania" and takes documents of several contractors
// together; the list's own confirmation still runs when OK closes it.
// "Drukuj" with head-office documents marked prints the transfer list of the
// marked documents per contractor; otherwise it opens the print menu.
#include "documents/Ftrvlini.h"

class TDmTRVDokument;
class TDmTRVKontrahent;
class TDmTRVListaFakturNierozliczonychFK;
class TDmTRVWDWykazy;
class TMPrintBand;
class TMPrintDocument;
class TMPrintPage;
class TMPrinter;
class TVelListOfIntegers;
class TVelSetOfIntegers;
struct TMPrintPlacement;

class TFmTRVWykazFakturNierozliczonychFK : public TFmTRVWykazFakturNierozliczonych {
public:
  TFmTRVWykazFakturNierozliczonychFK(TComponent* owner, TDmTRVListaFakturNierozliczonychFK* lista, std::uint8_t tryb,
                                     TDmTRVWDWykazy* wykazy, int centrala);
  ~TFmTRVWykazFakturNierozliczonychFK() override;

  // The document window's buttons; OK reads "Eksportuj zobowiązania".
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // The document window's handling: no one-contractor check on OK; "Drukuj"
  // with head-office documents marked prints the transfer list.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Reads the bands of "Dunmo.q7p" and shows the transfer list's preview.
  void DrukujListePrzelewow();
  void DrukarkaBuildDoc(TObject* Sender, TMPrintDocument* Document);
  void BFirmaPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BNaglowekPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BLiniaRapPlacement(TMPrintBand* Sender, const TMPrintPlacement& p);
  void BStopkaPlacement(TMPrintBand* Sender, TMPrintPage* strona);
  void BPodsumowaniePlacement(TMPrintBand* Sender, const TMPrintPlacement& p);

  TDmTRVWDWykazy* Wykazy = nullptr;
  // Not 0 for the head office's own documents.
  int Centrala = 0;

  // ---- transfer-list printout
  TMPrinter* Drukarka = nullptr;
  TMPrintBand* BFirma = nullptr;
  TMPrintBand* BNaglowek = nullptr;
  TMPrintBand* BLiniaRap = nullptr;
  TMPrintBand* BStopka = nullptr;
  TMPrintBand* BPodsumowanie = nullptr;
  // The template file ("Dunmo.q7p" beside the program).
  AnsiString SzablonWydruku;
  // During a build: the contractor of every marked document (in the order
  // of IdyDokumentow), the marked DokIds and the distinct contractors.
  TVelListOfIntegers* KontrahenciDokumentow = nullptr;
  TVelSetOfIntegers* IdyDokumentow = nullptr;
  TVelSetOfIntegers* KontrahenciWydruku = nullptr;
  TDmTRVDokument* DokumentWydruku = nullptr;
  TDmTRVKontrahent* KontrahentWydruku = nullptr;
  int IloscKontrahenta = 0;
  int NastepnaPozycja = 0;
  Extended SumaKontrahenta = 0;
  Extended SumaZobowiazan = 0;
  Extended SumaKompensat = 0;
};
