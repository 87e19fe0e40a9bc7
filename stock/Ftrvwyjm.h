#pragma once
// TFmTRVWykazJednostek: the window of the unit list: browse, pick, and add,
// edit and delete while the user holds right 1 and the head office does not
// manage the goods catalogue.
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaJednostek;

class TFmTRVWykazJednostek : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazJednostek(TComponent* owner, std::uint8_t tryb, TDmTRVListaJednostek* lista);
};
