#pragma once
// What a built print document holds, image by image: the band, the page,
// the texts of its fields and which of its rows were on, as they were placed.
#include "qx7print/Mprdoc.h"

#include <map>
#include <string>
#include <vector>

namespace trvtest {

struct Obraz {
  std::string pasmo;
  int strona = 0;
  std::map<std::string, std::string> pola;
  std::map<std::string, bool> wiersze;

  std::string Pole(const std::string& n) const {
    auto it = pola.find(n);
    return it == pola.end() ? "<brak pola " + n + ">" : it->second;
  }
  bool Wiersz(const std::string& n) const {
    auto it = wiersze.find(n);
    return it != wiersze.end() && it->second;
  }
};

// Every image of the document in page order (headers, records, footers);
// the lines of a field are joined with "\n".
inline std::vector<Obraz> Obrazy(TMPrintDocument* d) {
  std::vector<Obraz> w;
  for (int s = 0; s < d->GetPageCount(); ++s) {
    TMPrintPage* strona = d->GetPage(s);
    for (int i = 0; i < strona->GetImageCount(); ++i) {
      TMPrintBandImage* img = strona->GetImage(i);
      img->Restore();
      TMPrintBand* b = img->GetBand();
      Obraz o;
      o.pasmo = b->GetName();
      o.strona = s;
      for (int k = 0; k < b->GetFields()->GetCount(); ++k) {
        TMPrintField* f = b->GetFields()->GetItems(k);
        std::string t;
        for (int l = 0; l < f->GetLines()->GetCount(); ++l) t += (l ? "\n" : "") + f->GetLines()->Get(l);
        o.pola[f->GetName()] = t;
      }
      for (int k = 0; k < b->GetRows()->GetCount(); ++k) {
        TMPrintRow* r = b->GetRows()->GetItems(k);
        o.wiersze[r->GetName()] = r->GetActive();
      }
      w.push_back(std::move(o));
    }
  }
  return w;
}

inline std::vector<Obraz> Pasma(const std::vector<Obraz>& obrazy, const std::string& pasmo) {
  std::vector<Obraz> w;
  for (const Obraz& o : obrazy)
    if (o.pasmo == pasmo) w.push_back(o);
  return w;
}

}  // namespace trvtest
