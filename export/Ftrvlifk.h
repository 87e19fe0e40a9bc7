#pragma once
// TFmTRVWykazFakturNierozliczonychFK: the window in which an export run's
// documents are marked. The unpaid documents window whose OK reads
// "Eksportuj zobowiązania" and takes documents of several contractors
// together; the list's own confirmation still runs when OK closes it.
#include "documents/Ftrvlini.h"

class TDmTRVListaFakturNierozliczonychFK;
class TDmTRVWDWykazy;

class TFmTRVWykazFakturNierozliczonychFK : public TFmTRVWykazFakturNierozliczonych {
public:
  TFmTRVWykazFakturNierozliczonychFK(TComponent* owner, TDmTRVListaFakturNierozliczonychFK* lista, std::uint8_t tryb,
                                     TDmTRVWDWykazy* wykazy, int centrala);
  ~TFmTRVWykazFakturNierozliczonychFK() override;

  // The document window's buttons; OK reads "Eksportuj zobowiązania".
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // The document window's handling: no one-contractor check on OK.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVWDWykazy* Wykazy = nullptr;
  // Not 0 for the head office's own documents.
  int Centrala = 0;
};
