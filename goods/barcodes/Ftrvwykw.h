#pragma once
// TFmTRVWykazKodowWazonych: the window over the weighed-barcode formats:
// browsing and picking them, and adding and deleting them with right 1.
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaKodowWazonych;

class TFmTRVWykazKodowWazonych : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazKodowWazonych(TComponent* owner, TDmTRVListaKodowWazonych* lista, std::uint8_t tryb);
};
