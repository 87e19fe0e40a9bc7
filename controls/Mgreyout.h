#pragma once
// MGreyOut: the disabled look of a glyph drawn on a canvas.
#include "vcl/ui/Graphics.h"

// Every pixel of the w x h area but those of colour keep (the glyph's
// background) becomes the grey of its brightness.
inline void MGreyOut(TCanvas* c, int w, int h, TColor keep) {
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const TColor p = ColorToRGB(c->GetPixel(x, y));
      if (p == keep) continue;
      const int grey = (GetRValue(p) + GetGValue(p) + GetBValue(p)) / 3;
      c->SetPixel(x, y, static_cast<TColor>(grey * 0x010101));
    }
}
