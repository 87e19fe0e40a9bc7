#pragma once
// A print band laid out as a single cell, and the field that fills it.
#include "qx7print/Mprband.h"

namespace trvtest {

// One column of szerokosc and one row of wysokosc on the band, and a new field
// over their cell.
inline TMPrintField* PoleNaCalymPasmie(TMPrintBand& pasmo, int szerokosc, int wysokosc) {
  auto* c = pasmo.GetColumns()->Add();
  c->SetWidth(szerokosc);
  auto* r = pasmo.GetRows()->Add();
  r->SetHeight(wysokosc);
  auto* f = pasmo.GetFields()->Add();
  f->SetBounds(c, r, c, r);
  return f;
}

}  // namespace trvtest
