/*
 * Builds the parts of a list window from tables and short calls: header columns, command buttons
 * and filter panel controls. Each factory method of TTRVKontrolkiFiltrow creates a control owned
 * by okno_ and parented to rodzic_, so callers use the returned pointer without deleting it. A
 * change the user makes in a list, check box or radio button ends in the window's ZmianaKontrolki,
 * with the control itself as the argument. Labels, description fields and speed buttons get no
 * handler here.
 */
#include "framework/Ftrvwykb.h"

#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwdbs.h"
#include "framework/Utrvform.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

TMSection* DodajKolumneWykazu(TMHeader* naglowek, const TTRVKolumnaNaglowka& kolumna) {
  TMSection* s = naglowek->GetSections()->Add();
  // The stored column layout is keyed by this name, so a renamed column loses the user's saved
  // place, width and visibility.
  s->SetName(kolumna.nazwa);
  s->SetTitle(kolumna.tytul);
  s->SetSize(kolumna.szerokosc);
  s->SetAlignment(kolumna.wyrownanie);
  s->SetTitleAlignment(maCenter);
  s->SetAllowClick(true);
  s->SetActive(kolumna.widoczna);
  return s;
}

void DodajKolumnyWykazu(TMHeader* naglowek, std::span<const TTRVKolumnaNaglowka> kolumny) {
  for (const TTRVKolumnaNaglowka& k : kolumny) DodajKolumneWykazu(naglowek, k);
}

void DodajPrzyciskiWykazu(TMStatusButtons* przyciski, std::span<const TTRVPrzyciskWykazu> tabela) {
  przyciski->BeginUpdate();
  // The table marks hidden buttons while the call takes visibility, hence the negation.
  for (const TTRVPrzyciskWykazu& p : tabela)
    DodajPrzyciskPaska(przyciski, p.nazwa, p.tekst, ShortCut(p.klawisz, p.shift), !p.ukryty);
  przyciski->EndUpdate();
}

void UstawPrzycisk(TMStatusButton* przycisk, bool widoczny, bool dostepny) {
  if (!przycisk) return;
  przycisk->SetVisible(widoczny);
  przycisk->SetEnabled(dostepny);
}

TLabel* TTRVKontrolkiFiltrow::Etykieta(const char* nazwa, const char* napis, int x, int y, bool pogrubiona) const {
  auto* l = new TLabel(okno_);
  l->SetName(nazwa);
  l->SetParent(rodzic_);
  l->SetCaption(napis);
  // Width 0 is a placeholder: with the caption already set, auto-sizing gives the label the width
  // of its text.
  l->SetBounds(x, y, 0, 17);
  l->SetAutoSize(true);
  if (pogrubiona) l->GetFont()->SetStyle({fsBold});
  return l;
}

namespace {

// A template because TTRVComboBox and TComboBox are wired alike. Picking an item and then leaving
// the list reports twice, at close-up and at exit, so ZmianaKontrolki has to cope with a value
// that has not changed.
template <class TLista>
void PodlaczListe(TFmTRVWDBase* okno, TLista* c, std::initializer_list<const char*> pozycje) {
  c->SetTabStop(false);
  for (const char* p : pozycje) c->GetItems()->Add(p);
  c->OnCloseUp = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
  c->OnExit = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
}

}  // namespace

TTRVComboBox* TTRVKontrolkiFiltrow::Lista(const char* nazwa, int x, int y, int szerokosc, int wysokosc,
                                          std::initializer_list<const char*> pozycje) const {
  auto* c = new TTRVComboBox(okno_);
  c->SetName(nazwa);
  c->SetParent(rodzic_);
  c->SetBounds(x, y, szerokosc, wysokosc);
  // The parent must be set by now: a VCL combo box needs its window before items can be added.
  PodlaczListe(okno_, c, pozycje);
  return c;
}

TComboBox* TTRVKontrolkiFiltrow::ListaStala(const char* nazwa, int x, int y, int szerokosc,
                                            std::initializer_list<const char*> pozycje) const {
  auto* c = new TComboBox(okno_);
  c->SetName(nazwa);
  c->SetParent(rodzic_);
  c->SetStyle(csDropDownList);
  c->SetBounds(x, y, szerokosc, 21);
  PodlaczListe(okno_, c, pozycje);
  return c;
}

TCheckBox* TTRVKontrolkiFiltrow::Pole(const char* nazwa, const char* napis, int x, int y, int szerokosc, int wysokosc,
                                      bool przyWyjsciu) const {
  auto* c = new TCheckBox(okno_);
  c->SetName(nazwa);
  c->SetParent(rodzic_);
  c->SetCaption(napis);
  c->SetBounds(x, y, szerokosc, wysokosc);
  c->SetTabStop(false);
  // The handlers capture this copy of the window pointer, not the factory, so they keep working
  // after the factory object is gone.
  TFmTRVWDBase* okno = okno_;
  c->OnClick = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
  if (przyWyjsciu) c->OnExit = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
  return c;
}

TRadioButton* TTRVKontrolkiFiltrow::Radio(const char* nazwa, const char* napis, int x, int y, int szerokosc,
                                          int wysokosc) const {
  auto* r = new TRadioButton(okno_);
  r->SetName(nazwa);
  r->SetParent(rodzic_);
  r->SetCaption(napis);
  r->SetBounds(x, y, szerokosc, wysokosc);
  r->SetTabStop(false);
  TFmTRVWDBase* okno = okno_;
  r->OnClick = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
  return r;
}

TEdit* TTRVKontrolkiFiltrow::PoleOpisu(const char* nazwa, int x, int y, int szerokosc) const {
  auto* e = new TEdit(okno_);
  e->SetName(nazwa);
  e->SetParent(rodzic_);
  e->SetBounds(x, y, szerokosc, 21);
  e->SetReadOnly(true);
  e->SetTabStop(false);
  return e;
}

TSpeedButton* TTRVKontrolkiFiltrow::Przycisk(const char* nazwa, const char* napis, const char* podpowiedz, int x, int y,
                                             int szerokosc, int wysokosc) const {
  auto* b = new TSpeedButton(okno_);
  b->SetName(nazwa);
  b->SetParent(rodzic_);
  b->SetBounds(x, y, szerokosc, wysokosc);
  b->SetCaption(napis);
  // An empty string means no hint; null is not accepted, as the first character is read.
  if (*podpowiedz) {
    b->SetHint(podpowiedz);
    b->SetShowHint(true);
  }
  return b;
}
