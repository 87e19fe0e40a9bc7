#include "context/DwykazyObsluga.h"

#include <functional>

namespace wykazy_obsluga {

namespace {

// The entries of a "|"-joined list.
void UstawListe(TMCfgParam* p, const char* lista) {
  TStringList pozycje;
  const AnsiString t = lista;
  size_t poczatek = 0;
  while (true) {
    const size_t kreska = t.find('|', poczatek);
    pozycje.Add(t.substr(poczatek, kreska - poczatek));
    if (kreska == AnsiString::npos) break;
    poczatek = kreska + 1;
  }
  p->SetDropList(&pozycje);
}

}  // namespace

void UstawWyglad(W* wykazy, std::initializer_list<TMConfig*> grupy, std::span<const TWyglad> wyglad) {
  for (const TWyglad& w : wyglad) {
    TMCfgParam* p = nullptr;
    for (TMConfig* g : grupy)
      if ((p = g->FindParam(w.Nazwa))) break;
    if (!p) continue;
    p->SetTitle(w.Tytul);
    p->SetEditStyle(w.Styl);
    p->SetAllowEdit(w.AllowEdit);
    if (w.EditLimit >= 0) p->SetEditLimit(w.EditLimit);
    if (w.Lista) UstawListe(p, w.Lista);
    const TObsluga& o = *w.Obsluga;
    if (o.Tekst) p->OnGetText = std::bind_front(o.Tekst, wykazy);
    if (o.Ustaw) p->OnSetText = std::bind_front(o.Ustaw, wykazy);
    if (o.Przycisk) p->OnBtnClick = std::bind_front(o.Przycisk, wykazy);
    if (o.Lista) p->OnPrepareDropList = std::bind_front(o.Lista, wykazy);
    if (o.Kalendarz) p->OnPrepareCalendar = std::bind_front(o.Kalendarz, wykazy);
    if (o.Data) p->OnSetDateTime = std::bind_front(o.Data, wykazy);
    if (o.Dekoder) p->OnDecode = std::bind_front(o.Dekoder, wykazy);
  }
}

}  // namespace wykazy_obsluga
