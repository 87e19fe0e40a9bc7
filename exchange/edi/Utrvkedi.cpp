#include "exchange/edi/Utrvkedi.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"

void DodajKolumnyEDI(TMHeader* naglowek, std::span<const TTRVKolumnaEDI> kolumny) {
  for (const TTRVKolumnaEDI& d : kolumny) {
    TMSection* s = naglowek->GetSections()->Add();
    s->SetName(d.nazwa);
    s->SetTitle(d.tytul);
    // Set before the alignment: a header without floating titles aligns its titles with the cells.
    s->SetTitleAlignment(maCenter);
    s->SetAlignment(d.wyrownanie);
    s->SetSize(d.szerokosc);
    s->SetMinSize(d.minimum);
    s->SetAllowClick(d.klik);
    s->SetActive(d.widoczna);
  }
}
