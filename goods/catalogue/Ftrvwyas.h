#pragma once
// TFmTRVWykazAsortymentow: the plain window over the assortments (no tree),
// used to pick several; adding and deleting need the assortment right.
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaAsortymentow;

class TFmTRVWykazAsortymentow : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazAsortymentow(TComponent* owner, std::uint8_t tryb, TDmTRVListaAsortymentow* lista);
};

// Right 7 and goods not managed by the head office.
bool CzyZmianaAsortymentow(TDmTRVWDWykazy* wykazy);
