#pragma once
// What the windows built in code share when they make their controls: the
// command bar's extra buttons from a table, labels, edits, combo boxes, check
// boxes, panels, tab pages, column headers with their sections, grids and
// counts named and placed in one call, and the hooks that tie a field to the
// window's change handler (ZmianaKontrolki) and an editor to its text events.
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <span>

// One button of a command-bar table: name, caption, key and whether it shows.
struct TTRVPrzyciskPaska {
  const char* nazwa;
  const char* tekst;
  TShortCut klawisz;
  bool widoczny = true;
};

// Adds a button to the bar (the caller holds the bar's update).
TMStatusButton* DodajPrzyciskPaska(TMStatusButtons* przyciski, const char* nazwa, const char* tekst,
                                   TShortCut klawisz, bool widoczny = true);
// Adds the table's buttons in its order (the caller holds the bar's update);
// for a named table, where TMStatusButtons::AddRows takes a braced list.
void DodajPrzyciskiPaska(TMStatusButtons* przyciski, std::span<const TTRVPrzyciskPaska> tabela);

// A label sized to its text, its top at y.
TLabel* NowaEtykieta(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis, int x,
                     int y);
// The label of a field whose top is yPola: 3 px lower, so that the texts line up.
TLabel* NowaEtykietaPola(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis,
                         int x, int yPola);
// A label 17 px high of the given width (its text set first, then its bounds).
TLabel* NowaEtykieta(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis, int x,
                     int y, int szerokosc);
// A check box as wide as its caption needs.
TCheckBox* NowyWyborNaTekst(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const AnsiString& napis,
                            int x, int y);
// A column header aligned in its parent.
TMHeader* NowyNaglowek(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie);
// A grid of the given kind aligned in its parent.
template <class Siatka>
Siatka* NowaSiatka(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie) {
  auto* g = new Siatka(wlasciciel);
  g->SetName(nazwa);
  g->SetParent(rodzic);
  g->SetAlign(wyrownanie);
  return g;
}
// A section added to the header: name, title (centred), width and alignment;
// a section not klikalna does not answer a click on its title.
TMSection* DodajSekcje(TMHeader* naglowek, const char* nazwa, const AnsiString& tytul, int szerokosc,
                       TMAlignment wyrownanie, bool klikalna = true);
// A panel without a caption, aligned in its parent, with the outer bevel given.
TPanel* NowyPanel(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, TAlign wyrownanie, TBevelCut ramka);
// A page of the page control, in its order.
TTabSheet* NowaZakladka(TComponent* wlasciciel, TPageControl* strony, const char* nazwa, const AnsiString& napis);
// A count shown right-aligned, read-only and out of the tab order.
TMEditor* NowyLicznik(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int x, int y, int szerokosc,
                      int wysokosc);
// The four hidden buttons that move between a form's tabs: "PrevTab"
// (Shift+F11), "PrevTabInaczej" (Ctrl+Shift+Tab), "NextTab" (F11) and
// "NextTabInaczej" (Ctrl+Tab).
void DodajPrzyciskiZakladek(TMStatusButtons* przyciski);
// An edit; dlugosc > 0 limits its text.
TEdit* NowePole(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int x, int y, int szerokosc,
                int wysokosc = 23, int dlugosc = 0);

// The field's exit passes its value to the window's data.
template <class Okno>
void ZmianaPrzyWyjsciu(Okno* okno, TWinControl* pole) {
  pole->OnExit = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
}

// An edit of the window whose exit passes its value to the data.
template <class Okno>
TEdit* NowePoleOkna(Okno* okno, TWinControl* rodzic, const char* nazwa, int x, int y, int szerokosc, int wysokosc = 23,
                    int dlugosc = 0) {
  TEdit* e = NowePole(okno, rodzic, nazwa, x, y, szerokosc, wysokosc, dlugosc);
  ZmianaPrzyWyjsciu(okno, e);
  return e;
}

// A combo box of the window whose closed list and exit pass its value to the data.
template <class Okno>
TTRVComboBox* NowaListaOkna(Okno* okno, TWinControl* rodzic, const char* nazwa, int x, int y, int szerokosc,
                            int wysokosc = 23) {
  auto* c = new TTRVComboBox(okno);
  c->SetName(nazwa);
  c->SetParent(rodzic);
  c->SetBounds(x, y, szerokosc, wysokosc);
  c->OnCloseUp = [okno](TObject* s) { okno->ZmianaKontrolki(s); };
  ZmianaPrzyWyjsciu(okno, c);
  return c;
}

// The editor's texts come from and go to the window's data (MEditorGetText,
// MEditorGetEditText, MEditorAcceptText).
template <class Okno>
void PodlaczTekstyEdytora(Okno* okno, TMEditor* e) {
  e->OnAcceptText = [okno](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    okno->MEditorAcceptText(s, c, r, v, i);
  };
  e->OnGetEditText = [okno](TMCustomGrid* s, int c, int r, AnsiString& t) { okno->MEditorGetEditText(s, c, r, t); };
  e->OnGetText = [okno](TMCustomGrid* s, int c, int r, AnsiString& t) { okno->MEditorGetText(s, c, r, t); };
}
