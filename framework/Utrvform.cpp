#include "framework/Utrvform.h"

#include "framework/Ftrvnowa.h"

TMStatusButton* DodajPrzyciskPaska(TMStatusButtons* przyciski, const char* nazwa, const char* tekst,
                                   TShortCut klawisz, bool widoczny) {
  TMStatusButton* b = przyciski->Add();
  b->SetName(nazwa);
  b->SetText(tekst);
  b->SetShortCut(klawisz);
  b->SetVisible(widoczny);
  return b;
}

void DodajPrzyciskiPaska(TMStatusButtons* przyciski, std::span<const TTRVPrzyciskPaska> tabela) {
  for (const TTRVPrzyciskPaska& p : tabela)
    DodajPrzyciskPaska(przyciski, p.nazwa, p.tekst, p.klawisz, p.widoczny);
}

TLabel* NowaEtykieta(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis, int x,
                     int y) {
  TLabel* l = NowaEtykieta(wlasciciel, rodzic, nazwa, napis, x, y, 0);
  l->SetAutoSize(true);
  return l;
}

TLabel* NowaEtykietaPola(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis,
                         int x, int yPola) {
  return NowaEtykieta(wlasciciel, rodzic, nazwa, napis, x, yPola + 3);
}

TLabel* NowaEtykieta(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis, int x,
                     int y, int szerokosc) {
  auto* l = NowaKontrolka<TLabel>(wlasciciel, rodzic, nazwa);
  l->SetCaption(napis);
  l->SetBounds(x, y, szerokosc, 17);
  return l;
}

TCheckBox* NowyWyborNaTekst(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis,
                            int x, int y) {
  auto* c = NowaKontrolka<TCheckBox>(wlasciciel, rodzic, nazwa);
  c->SetCaption(napis);
  c->SetBounds(x, y, 100, 21);
  c->SetWidth(CaptionsFitWidth(c) + 2);
  return c;
}

TMHeader* NowyNaglowek(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie) {
  return NowaSiatka<TMHeader>(wlasciciel, rodzic, nazwa, wyrownanie);
}

TMSection* DodajSekcje(TMHeader* naglowek, const char* nazwa, const AnsiString& tytul, int szerokosc,
                       TMAlignment wyrownanie, bool klikalna) {
  TMSection* s = naglowek->GetSections()->Add();
  s->SetName(nazwa);
  s->SetTitle(tytul);
  s->SetSize(szerokosc);
  s->SetAlignment(wyrownanie);
  s->SetTitleAlignment(maCenter);
  if (!klikalna) s->SetAllowClick(false);
  return s;
}

TPanel* NowyPanel(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie, TBevelCut ramka) {
  auto* p = NowaKontrolka<TPanel>(wlasciciel, rodzic, nazwa);
  p->SetAlign(wyrownanie);
  p->SetBevelOuter(ramka);
  p->SetCaption("");
  return p;
}

TTabSheet* NowaZakladka(TComponent* wlasciciel, TPageControl* strony, const char* nazwa, const AnsiString& napis) {
  auto* t = new TTabSheet(wlasciciel);
  t->SetName(nazwa);
  t->SetPageControl(strony);
  t->SetCaption(napis);
  return t;
}

TMEditor* NowyLicznik(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int x, int y, int szerokosc,
                      int wysokosc) {
  auto* e = NowaKontrolka<TMEditor>(wlasciciel, rodzic, nazwa);
  e->SetBounds(x, y, szerokosc, wysokosc);
  e->SetAlignment(maRightBottom);
  e->SetReadOnly(true);
  e->SetTabStop(false);
  return e;
}

void DodajPrzyciskiZakladek(TMStatusButtons* przyciski) {
  const TTRVPrzyciskPaska zakladki[] = {
      {"PrevTab", "Poprz. zakładka", ShortCut(VK_F11, {ssShift}), false},
      {"PrevTabInaczej", "Poprzednia zakładka", ShortCut(VK_TAB, {ssCtrl, ssShift}), false},
      {"NextTab", "Zmiana zakładki", ShortCut(VK_F11, {}), false},
      {"NextTabInaczej", "Następna zakładka", ShortCut(VK_TAB, {ssCtrl}), false},
  };
  DodajPrzyciskiPaska(przyciski, zakladki);
}

TEdit* NowePole(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int x, int y, int szerokosc,
                int wysokosc, int dlugosc) {
  auto* e = NowaKontrolka<TEdit>(wlasciciel, rodzic, nazwa);
  e->SetBounds(x, y, szerokosc, wysokosc);
  if (dlugosc > 0) e->SetMaxLength(dlugosc);
  return e;
}
