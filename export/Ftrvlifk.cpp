#include "export/Ftrvlifk.h"

#include "controls/Velstbtn.h"
#include "export/Dtrvlifk.h"

TFmTRVWykazFakturNierozliczonychFK::TFmTRVWykazFakturNierozliczonychFK(TComponent* owner,
                                                                       TDmTRVListaFakturNierozliczonychFK* lista,
                                                                       std::uint8_t tryb, TDmTRVWDWykazy* wykazy,
                                                                       int centrala)
    : TFmTRVWykazFakturNierozliczonych(owner, lista, tryb), Wykazy(wykazy), Centrala(centrala) {
  SetName("FmTRVWykazFakturNierozliczonychFK");
}

TFmTRVWykazFakturNierozliczonychFK::~TFmTRVWykazFakturNierozliczonychFK() = default;

void TFmTRVWykazFakturNierozliczonychFK::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TFmTRVWykazDokumentowBase::UstawPrzyciski(pasek);
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetText("Eksportuj zobowiązania");
}

bool TFmTRVWykazFakturNierozliczonychFK::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                         bool dozwolony) {
  return TFmTRVWykazDokumentowBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}
