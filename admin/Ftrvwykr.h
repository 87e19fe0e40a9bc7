#pragma once
// TFmTRVWykazKrajow: the window over the country list; adding and deleting
// need right 1, and deleting asks first.
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaKrajow;

class TFmTRVWykazKrajow : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazKrajow(TComponent* owner, std::uint8_t tryb, TDmTRVListaKrajow* lista);
};
