#pragma once
// TFmTRVWykazGrup: the window over the saved goods filters: browsing,
// picking, adding and deleting them (no right needed).
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaGrup;

class TFmTRVWykazGrup : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazGrup(TComponent* owner, std::uint8_t tryb, TDmTRVListaGrup* lista);
};
