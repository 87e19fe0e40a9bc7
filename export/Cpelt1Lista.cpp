#include "export/Cpelt1Lista.h"

TListaDokumentow::~TListaDokumentow() { Zwolnij(); }

void TListaDokumentow::Zwolnij() {
  if (!ZGrupowania)
    for (int i = 0; i < GetCount(); ++i) delete GetRekord(i);
  Clear();
}

namespace {
int Znak(Extended roznica) { return roznica > 0 ? 1 : (roznica < 0 ? -1 : 0); }
}  // namespace

int PorownajKwotyRosnaco(void* a, void* b) {
  return Znak(static_cast<TRekordPomocniczy*>(a)->Kwota - static_cast<TRekordPomocniczy*>(b)->Kwota);
}

int PorownajKwotyMalejaco(void* a, void* b) {
  return Znak(static_cast<TRekordPomocniczy*>(b)->Kwota - static_cast<TRekordPomocniczy*>(a)->Kwota);
}
