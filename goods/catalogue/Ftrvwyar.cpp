#include "goods/catalogue/Ftrvwyar.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Ftrvprgr.h"
#include "goods/catalogue/Dtrvliar.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"

TFmTRVWykazArtykulow::TFmTRVWykazArtykulow(TComponent* owner, std::uint8_t tryb, TDmTRVListaArtykulow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazArtykulow");
  SetWidth(700);
  PanFiltry->SetVisible(false);
  struct Kolumna {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  };
  for (const Kolumna& k :
       {Kolumna{"ArtId", "ID", 90, maRightBottom, false}, Kolumna{"ArtNazwa", "Nazwa", 400, maLeftTop, true}}) {
    TMSection* s = Header->GetSections()->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    s->SetActive(k.widoczna);
  }
}

TDmTRVListaArtykulow* TFmTRVWykazArtykulow::GetLista() { return static_cast<TDmTRVListaArtykulow*>(Lista); }

void TFmTRVWykazArtykulow::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  if (postep) postep->UstawTekst1("Odświeżanie bufora towarów");
  GetWykazy()->BuforTowarow->WczytajZmiany(RaportPostepuBufora, postep);
  TDmTRVListaArtykulow* l = GetLista();
  l->UstawPostep(postep);
  try {
    TFmTRVWykazZwykly::OdswiezZPozycjonowaniem(postep);
  } catch (...) {
    l->UstawPostep(nullptr);
    throw;
  }
  l->UstawPostep(nullptr);
}

void TFmTRVWykazArtykulow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Artykuły");
    return;
  }
  AnsiString t = Tryb == 0 ? "Artykuły" : Tryb == 1 || Tryb == 2 ? "Wybierz artykuł" : "Wybierz artykuły";
  if (!GetLista()->FiltrNazwy.empty()) t += " \"" + GetLista()->FiltrNazwy + "\"";
  SetCaption(t + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

void TFmTRVWykazArtykulow::PrzedOdswiezeniem(int k1, int k2) { GetLista()->SzukanyId = k1 < 0 ? k2 : -1; }

int TFmTRVWykazArtykulow::GetPozycjePoczatkowa() { return GetLista()->Warunki.WierszPozycji; }

bool TFmTRVWykazArtykulow::CzyKolumnaWyszukiwania(AnsiString pole) {
  for (const char* n : {"ArtNazwa", "Indeks1", "Indeks2", "Opis1", "Opis2", "Opis3", "Opis4", "NazwaProducenta",
                        "Asortyment", "Kategoria"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return false;
}
