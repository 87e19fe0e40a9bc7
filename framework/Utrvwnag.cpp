/*
 * Creates a text grid, attaches the caller's header and switches off everything a user could act
 * on.
 */
#include "framework/Utrvwnag.h"

#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "framework/Utrvform.h"

TMTextGrid* NowyWierszNaglowka(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie,
                               TMHeader* naglowek) {
  auto* g = NowaSiatka<TMTextGrid>(wlasciciel, rodzic, nazwa, wyrownanie);
  g->SetHeader(naglowek);
  g->SetMode(mgmStatic);
  g->SetRows(1);
  g->SetEnabled(false);
  g->SetTabStop(false);
  g->SetScrollBars(ssNone);
  // A row height of 18 gives a grid 22 high.
  g->SetHeight(g->GetRowHeight() + 4);
  return g;
}
