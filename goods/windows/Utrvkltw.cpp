#include "goods/windows/Utrvkltw.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "qx7tools/Velcont.h"

TTRVKolumnyListyTowarow KodyWidocznychKolumn(TMHeader* naglowek, std::span<const TTRVKolumnaTowarow> kolumny,
                                              const TVelSetOfIntegers* prawa) {
  TTRVKolumnyListyTowarow kody;
  for (const TTRVKolumnaTowarow& k : kolumny) {
    if (k.Kod < 0) continue;
    TMSection* s = naglowek->FindSection(k.Naglowek.nazwa);
    if (!s || !s->GetActive()) continue;
    if (k.Prawo && !prawa->Contains(k.Prawo)) continue;
    kody.set(k.Kod);
  }
  return kody;
}
