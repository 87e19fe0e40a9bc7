#pragma once
// TFmTRVWykazKategorii: the window over the goods categories: browsing and
// picking them, adding and deleting them with right 7.
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaKategorii;

class TFmTRVWykazKategorii : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazKategorii(TComponent* owner, std::uint8_t tryb, TDmTRVListaKategorii* lista);
};
