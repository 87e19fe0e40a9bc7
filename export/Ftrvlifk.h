#pragma once
// TFmTRVWykazFakturNierozliczonychFK: the window in which an export run's
// documents are marked. The unpaid documents window whose OK reads
// "Eksportuj zobowiązania" and takes documents of several contractors
// together; the list's own confirmation still runs when OK closes it.
// "Drukuj" with head-office documents marked prints the transfer list of the
// marked documents per contractor; otherwise it opens the print menu.
#include "documents/Ftrvlini.h"
#include "export/Drukprz.h"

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

class TFmTRVWykazFakturNierozliczonychFK : public TFmTRVWykazFakturNierozliczonych,
                                           public TDrukListyPrzelewow<Extended> {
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

  TDmTRVWDWykazy* Wykazy = nullptr;
  // Not 0 for the head office's own documents.
  int Centrala = 0;

  // The marked DokIds during a build of the transfer list, in the order of
  // KontrahenciDokumentow.
  TVelSetOfIntegers* IdyDokumentow = nullptr;
};
