// The goods window's command bar: the buttons' captions, keys and states,
// what each button or key does, Enter in the filter fields, the arrows in
// the grids, and the answers about adding, deleting and restoring goods.
#include "goods/windows/Ftrvwytw.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Ftrvfntw.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Fkolkonf.h"
#include "framework/Ftrvprot.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvobrz.h"
#include "goods/Utrvprtw.h"
#include "goods/Utrvtow.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Ftrvpwlt.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"

#include <QImage>
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The first text of each row is the name by which UstawPrzyciski, PrzyciskStatusu and
// KolejnoscPrzyciskow find the button, so renaming one means changing it there too. Kasuj has no
// key of its own here: UstawPrzyciski lends it Delete while a focused filter field can be cleared.
const TTRVPrzyciskWykazu PrzyciskiOkna[] = {
    {"EtykietaSys", "EtykietaSys", VK_F3, {ssCtrl}, true},
    {"PrzeniesTen", "Przenieś", 'X', {ssCtrl}},
    {"PrzeniesTu", "Przenieś tu", 'V', {ssCtrl}},
    {"NastepnyZnaleziony", "Następny", 'N', {ssCtrl}},
    {"PoprzedniZnaleziony", "Poprzedni", 'P', {ssCtrl}},
    {"Magazyn", "Magazyn", 'M', {ssCtrl}},
    {"Parametry", "Parametry", 'R', {ssCtrl}},
    {"KontekstPKWiU", "PKWiU", VK_F9, {ssCtrl}},
    {"FiltrAsortyment", "Asortyment", VK_F5, {}, true},
    {"FiltrCentralne", "FiltrCentralne", 'C', {ssAlt}, true},
    {"FiltrStawka", "Stawka", 'V', {ssAlt}, true},
    {"FiltrStatusy", "Status towaru", VK_F6, {}, true},
    {"FiltrTpT", "Typy towarów", VK_F10, {}, true},
    {"FiltrDostawca", "Dostawca", VK_F2, {ssCtrl}, true},
    {"FiltrGrupa", "FiltrGrupa", VK_F5, {ssCtrl}, true},
    {"FiltrProducent", "FiltrProducent", VK_F7, {ssCtrl}, true},
    {"FiltrArtykul", "FiltrArtykul", VK_F6, {ssCtrl}, true},
    {"BezPodasortymentow", "BezPodasortymentow", VK_F5, {ssShift}, true},
    {"ZmienWyslijNaKasy", "Wysyłaj na urządzenia", 'W', {ssCtrl}},
    {"Kasuj", "Kasuj", 0, {}, true},
    {"FiltrUkrycNaKasie", "Ukryć na kasie", 'P', {ssAlt}, true},
};

// The order of the goods window's bar, its own buttons among those of the
// list windows; a button not named keeps its place.
const char* const KolejnoscPrzyciskow[] = {
    "OK",           "EtykietaSys",   "Wszystko",      "Anuluj",         "PrzeniesTen",      "PrzeniesTu",
    "NastepnyZnaleziony", "PoprzedniZnaleziony", "Drukuj", "Ins",      "Klonuj",           "Del",
    "Szczegoly",    "Magazyn",       "Parametry",     "Odswiez",        "Kontekst",         "KontekstPKWiU",
    "Kolumny",      "FiltrAsortyment", "FiltrCentralne", "FiltrStawka", "FiltrStatusy",     "FiltrTpT",
    "FiltrDostawca", "FiltrGrupa",   "FiltrProducent", "FiltrArtykul",  "BezPodasortymentow", "ZmienWyslijNaKasy",
    "Kasuj",        "FiltrUkrycNaKasie"};

}  // namespace

// The bar's own buttons of the goods window, placed among those of the list windows.
void TFmTRVWykazTowarow::DodajPrzyciski() {
  // The buttons are added first and sorted afterwards, since the order covers the list windows'
  // buttons as well. Names in the order table that the bar lacks are skipped.
  TMStatusButtons* przyciski = StatBar->GetButtons();
  DodajPrzyciskiWykazu(przyciski, PrzyciskiOkna);
  // The places the named buttons hold take them in the table's order.
  std::vector<TMStatusButton*> uklad;
  // A copy of the present order, which the loop below fills in without moving buttons while their
  // indexes are still being read.
  for (int i = 0; i < przyciski->GetCount(); ++i) uklad.push_back(przyciski->GetButtons(i));
  std::vector<TMStatusButton*> wKolejnosci;
  std::vector<int> miejsca;
  for (const char* nazwa : KolejnoscPrzyciskow)
    if (TMStatusButton* b = StatBar->FindButton(nazwa)) {
      wKolejnosci.push_back(b);
      miejsca.push_back(b->GetIndex());
    }
  // The occupied places are sorted, then given out in the table's order. With Drukuj at 0, an
  // unnamed button at 1 and OK at 2, the places are 0 and 2: OK takes 0, Drukuj takes 2 and the
  // unnamed one stays at 1.
  std::sort(miejsca.begin(), miejsca.end());
  for (std::size_t i = 0; i < miejsca.size(); ++i) uklad[miejsca[i]] = wKolejnosci[i];
  przyciski->BeginUpdate();
  // Indexes are set from 0 upwards, so each button goes to its final place behind those already
  // placed and later moves do not disturb them.
  for (std::size_t i = 0; i < uklad.size(); ++i) uklad[i]->SetIndex(static_cast<int>(i));
  przyciski->EndUpdate();
}

bool TFmTRVWykazTowarow::CzyPrawo(int prawo) { return GetWykazy()->Baza->GetUprawnienia()->Contains(prawo); }

// Without a KontrolaCentralna object the answer is no. When it is yes, adding, deleting and
// restoring goods are refused in this window, and so are adding and deleting assortments in the
// tree.
bool TFmTRVWykazTowarow::CzyCentralaZarzadzaTowarami() {
  TDmTRVWDWykazy* w = GetWykazy();
  return w->KontrolaCentralna && w->KontrolaCentralna->ZarzTowK;
}

// A true answer also means that Drzewko exists, which is why callers use the pointer after this
// test without checking it again.
bool TFmTRVWykazTowarow::CzyDrzewkoAktywne() { return Drzewko && GetAktywnaKontrolka() == Drzewko->GrAsortymenty; }

// In this mode the Wszystko button serves as the label button; UstawPrzyciski changes its caption
// and PrzyciskStatusu prints instead of passing it on.
bool TFmTRVWykazTowarow::CzyTrybEtykiet() {
  return Tryb == 0 && GetListaTowarow()->RodzajWykazu == 0 && GetWykazy()->Etykiety;
}

bool TFmTRVWykazTowarow::CzyWykonanieDlaZaznaczonych() {
  return Tryb == 5 && GetListaTowarow()->RodzajWykazu == 1;
}

bool TFmTRVWykazTowarow::CzyPrawoEdycjiTowarow() { return CzyPrawo(PrawoEdycji); }

// ---------------------------------------------------------------- the bar's state

void TFmTRVWykazTowarow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  auto przycisk = [pasek](const char* nazwa) { return pasek->FindButton(nazwa); };
  // For commands kept off the bar: the button is not shown, but whether it is enabled still
  // follows the condition.
  auto ukryty = [&](const char* nazwa, bool dostepny) { UstawPrzycisk(przycisk(nazwa), false, dostepny); };
  if (TMStatusButton* b = przycisk("KontekstPKWiU")) {
    UstawPrzycisk(b, true, true);
    b->SetText("PKWiU");
  }
  ukryty("FiltrAsortyment", DrzewkoZLewej || l->ZmianaAsortymentuDozwolona);
  const bool drzewkoAktywne = CzyDrzewkoAktywne();
  {
    // The first argument true only asks whether there is a match in that direction;
    // PrzyciskStatusu passes false to really move. The tree's moving methods used further down
    // follow the same pattern.
    const bool szukanie = drzewkoAktywne && Drzewko->CzyWyszukiwanie();
    UstawPrzycisk(przycisk("NastepnyZnaleziony"), szukanie, szukanie && Drzewko->ZnajdzNastepny(true, true));
    UstawPrzycisk(przycisk("PoprzedniZnaleziony"), szukanie, szukanie && Drzewko->ZnajdzNastepny(true, false));
  }
  ukryty("FiltrCentralne", l->CzyFiltrCentralnychDostepny());
  ukryty("FiltrStatusy", l->ZmianaStatusuDozwolona);
  ukryty("FiltrDostawca", WariantFiltruDostawcy != 0);
  if (TMStatusButton* b = przycisk("ZmienWyslijNaKasy")) {
    // Three cases: in the other kinds of list the button is hidden, with no current row it is
    // shown disabled, and on a row its caption names the opposite of the present setting, which is
    // what a press will do.
    if (l->RodzajWykazu != 0) {
      UstawPrzycisk(b, false, false);
    } else if (Lista->GetIndeks() < 0) {
      b->SetText("Wysyłaj na kasy");
      UstawPrzycisk(b, true, false);
    } else {
      b->SetText(l->CzyWysylanyNaUrzadzenia() ? "Nie wysyłaj na kasy" : "Wysyłaj na kasy");
      UstawPrzycisk(b, true, CzyAktywny() && CzyPrawo(PrawoEdycji));
    }
  }
  ukryty("FiltrUkrycNaKasie", l->FiltrUkrycNaKasieDostepny);
  {
    const bool magazyn = CzyPrawo(PrawoStanow);
    UstawPrzycisk(przycisk("Magazyn"), magazyn, magazyn && CzyAktywny());
    UstawPrzycisk(przycisk("Parametry"), true, CzyAktywny());
  }
  ukryty("FiltrGrupa", l->CzyFiltrGrupyDostepny());
  ukryty("FiltrProducent", l->CzyFiltrProducentaDostepny());
  ukryty("FiltrArtykul", CzyArtykuly());
  TWinControl* aktywna = GetAktywnaKontrolka();
  // Kept as 0 or 1 rather than bool because the number also picks the image from ImLKasuj. It is 1
  // only when the filter may be changed, its field has the focus and it holds a value.
  const int kasujGrupy = l->CzyFiltrGrupyDostepny() && aktywna == EdFiltrGrupa && CzyFiltrGrupyNiepusty() ? 1 : 0;
  const int kasujProducenta =
      l->CzyFiltrProducentaDostepny() && aktywna == EdFiltrProducent && l->GetProducentFiltru() >= 0 ? 1 : 0;
  const int kasujArtykul = CzyArtykuly() && aktywna == EdFiltrArtykul && l->GetArtykulFiltru() >= 0 ? 1 : 0;
  // Del clears a focused filter field that holds a value, and deletes goods elsewhere.
  TMStatusButton* del = przycisk("Del");
  TMStatusButton* kasuj = przycisk("Kasuj");
  const bool czyscFiltr = kasujGrupy || kasujProducenta || kasujArtykul;
  if (del) {
    // Delete belongs to exactly one of the two buttons at a time. Holding it on both would leave
    // open whether a press clears the filter or deletes the goods.
    del->SetShortCut(czyscFiltr ? 0 : ShortCut(VK_DELETE, {}));
    del->SetShortCutText(czyscFiltr ? "Del" : "");
  }
  if (kasuj) {
    kasuj->SetShortCut(czyscFiltr ? ShortCut(VK_DELETE, {}) : 0);
    kasuj->SetShortCutText(czyscFiltr ? "" : "Del");
  }
  // The states last drawn are remembered, so an image is replaced only when its own state changes
  // and not at each update of the bar.
  if (kasujGrupy != StanKasujGrupy || kasujProducenta != StanKasujProducenta || kasujArtykul != StanKasujArtykulu) {
    if (kasujGrupy != StanKasujGrupy) UstawObrazZListy(SbFiltrBezGrupy, ImLKasuj, kasujGrupy);
    if (kasujProducenta != StanKasujProducenta) UstawObrazZListy(SbFiltrBezProducenta, ImLKasuj, kasujProducenta);
    if (kasujArtykul != StanKasujArtykulu) UstawObrazZListy(SbFiltrBezArtykulu, ImLKasuj, kasujArtykul);
    StanKasujGrupy = kasujGrupy;
    StanKasujProducenta = kasujProducenta;
    StanKasujArtykulu = kasujArtykul;
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
  if (TMStatusButton* b = przycisk("Porownanie")) {
    int ilosc = 0;
    // The comparison opens a list with RodzajWykazu 2, so the button is hidden inside that list
    // itself.
    b->SetVisible(l->RodzajWykazu != 2 && GetWykazy()->CzyCentralaSieci(ilosc, false));
    b->SetEnabled(CzyAktywny());
  }
  if (CzyTrybEtykiet()) {
    const bool wiersz = Lista->GetIndeks() >= 0;
    // EtykietaSys stays off the bar and Wszystko stands for both ways of printing, hence the two
    // keys in its text. Both need a current row.
    UstawPrzycisk(przycisk("EtykietaSys"), false, wiersz);
    if (TMStatusButton* b = przycisk("Wszystko")) {
      b->SetText("Etykieta");
      b->SetShortCutText("Ctrl+F3, F3");
      UstawPrzycisk(b, true, wiersz);
    }
  } else {
    UstawPrzycisk(przycisk("EtykietaSys"), false, false);
  }
  if (CzyWykonanieDlaZaznaczonych())
    if (TMStatusButton* ok = przycisk("OK")) {
      ok->SetText("Wykonaj dla zaznaczonych " + IntToStr(Zaznaczone->GetCount()) + "...");
      // Also with nothing marked: the group actions tell so.
      if (CzyZaznaczanie()) ok->SetEnabled(true);
    }
  // Skipped while the tree is refreshing. Otherwise the current node is first matched to the
  // grid's row, as the node read next decides the states; it can still be null, which disables the
  // three commands.
  if (drzewkoAktywne && !Drzewko->CzyWTrakcieOdswiezania()) {
    Drzewko->UstawAsortymentZWiersza(true);
    TTRVAsTreeNode* wezel = Drzewko->WezelBiezacy();
    const bool wolno = CzyPrawo(PrawoKlasyfikacji) && !CzyCentralaZarzadzaTowarami();
    UstawPrzycisk(przycisk("Klonuj"), false, false);
    if (TMStatusButton* b = przycisk("Ins")) {
      b->SetText("Dodaj asortyment");
      UstawPrzycisk(b, true, wolno && wezel && wezel->Rodzaj != 3);
    }
    if (TMStatusButton* b = przycisk("Del")) {
      b->SetText("Usuń asortyment");
      // Kind 1 leaves the button enabled although such an assortment cannot be deleted:
      // PrzyciskStatusu then answers with a message giving the reason.
      UstawPrzycisk(b, true, wolno && wezel && (wezel->Rodzaj == 1 || wezel->Rodzaj == 2));
    }
    if (TMStatusButton* b = przycisk("Szczegoly")) {
      b->SetText("Pokaż asortyment");
      UstawPrzycisk(b, true, wezel && wezel->Rodzaj != 3);
    }
  }
  // The two move buttons take turns. With no move pending PrzeniesTen is shown, and once something
  // is marked PrzeniesTu takes over; AnulujPrzeniesienie(true) tells whether a move is pending.
  // Either one also shows whenever its own action is possible.
  if (TMStatusButton* b = przycisk("PrzeniesTen")) {
    const bool dostepny = drzewkoAktywne && Drzewko->OznaczDoPrzeniesienia(true);
    UstawPrzycisk(b, Drzewko && (dostepny || !Drzewko->AnulujPrzeniesienie(true)), dostepny);
  }
  if (TMStatusButton* b = przycisk("PrzeniesTu")) {
    const bool dostepny = drzewkoAktywne && Drzewko->PrzeniesTu(true);
    UstawPrzycisk(b, Drzewko && (dostepny || Drzewko->AnulujPrzeniesienie(true)), dostepny);
  }
  if (Drzewko && Drzewko->AnulujPrzeniesienie(true))
    if (TMStatusButton* b = przycisk("Anuluj")) b->SetText("Nie przenoś");
}

// Does nothing until the bar exists. With the tree focused its current node is matched to the row
// first, so that the base class works with the assortment the user sees.
void TFmTRVWykazTowarow::UstawSkrotyPrzyciskow() {
  if (!StatBar) return;
  if (CzyDrzewkoAktywne() && !Drzewko->CzyWTrakcieOdswiezania()) Drzewko->UstawAsortymentZWiersza(true);
  TFmTRVWykazZwykly::UstawSkrotyPrzyciskow();
}

// ---------------------------------------------------------------- the actions

bool TFmTRVWykazTowarow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  TWinControl* aktywna = GetAktywnaKontrolka();
  const bool drzewkoAktywne = CzyDrzewkoAktywne();
  auto nazwa = [przycisk](const char* n) { return przycisk->HasName(n); };
  // Toggles a check box and stores it.
  auto przelacz = [this](TCheckBox* pole) {
    pole->SetChecked(!pole->GetChecked());
    TRVZmienJednaKontrolke(*this, pole, [&] { KontrolkaDoDanych(pole); });
    return true;
  };

  if (nazwa("KontekstPKWiU")) {
    KasujWyszukiwanie(false);
    if (EdytujKontekstPKWiU()) Odswiez(true);
    return true;
  }
  if (nazwa("FiltrAsortyment")) {
    if (!CzyAktywny() || !(DrzewkoZLewej || l->ZmianaAsortymentuDozwolona)) return false;
    // With the tree the key switches the focus back and forth between the tree and the goods grid.
    // Without it the same key opens the assortment choice.
    if (Drzewko)
      AktywujKontrolke(drzewkoAktywne ? static_cast<TWinControl*>(GrDane) : Drzewko->GrAsortymenty);
    else
      KliknijPrzycisk(SbFiltrAsortyment);
    return true;
  }
  if (nazwa("PrzeniesTen") || nazwa("PrzeniesTu")) {
    if (!dozwolony || !drzewkoAktywne) return false;
    const bool ok = nazwa("PrzeniesTen") ? Drzewko->OznaczDoPrzeniesienia(false) : Drzewko->PrzeniesTu(false);
    if (!ok) return false;
    UstawStan();
    return true;
  }
  // With the tree focused and a move pending, Anuluj drops just the move and stops here. A further
  // press finds nothing pending and goes on to the base class.
  if (nazwa("Anuluj") && drzewkoAktywne && Drzewko->AnulujPrzeniesienie(true)) {
    if (!dozwolony) return false;
    Drzewko->AnulujPrzeniesienie(false);
    UstawStan();
    return true;
  }
  // There is no return here: a pending move is ended and the button then goes on to its usual
  // handling below.
  if (Drzewko && (nazwa("OK") || nazwa("Wszystko") || nazwa("Anuluj"))) Drzewko->PrzerwijPrzenoszenie();
  // The group actions' OK reaches the list also with nothing marked.
  if (nazwa("OK") && CzyWykonanieDlaZaznaczonych() && CzyZaznaczanie() && Zaznaczone->GetCount() == 0) {
    if (!dozwolony) return false;
    Lista->ZatwierdzWybor(this, Zaznaczone);
    return true;
  }
  if (nazwa("NastepnyZnaleziony") || nazwa("PoprzedniZnaleziony")) {
    if (!drzewkoAktywne || !dozwolony) return false;
    Drzewko->ZnajdzNastepny(false, nazwa("NastepnyZnaleziony"));
    return true;
  }
  if (nazwa("FiltrStawka")) return CzyAktywny() && RozwinListe(CbStawka);
  if (nazwa("FiltrStatusy")) return CzyAktywny() && l->ZmianaStatusuDozwolona && RozwinListe(CbFiltrStatusy);
  if (nazwa("FiltrUkrycNaKasie")) return CzyAktywny() && l->FiltrUkrycNaKasieDostepny && RozwinListe(CbUkrycNaKasach);
  if (nazwa("FiltrDostawca")) return CzyAktywny() && WariantFiltruDostawcy != 0 && RozwinListe(CbDostawca);
  if (nazwa("FiltrTpT")) {
    if (!dozwolony) return false;
    KliknijPrzycisk(SbFiltrTpT);
    return true;
  }
  // The toggle stands last in the condition, so the box is not touched when the command is
  // refused.
  if (nazwa("FiltrCentralne")) return dozwolony && l->CzyFiltrCentralnychDostepny() && przelacz(CbCentralne);
  if (nazwa("FiltrGrupa")) {
    if (!dozwolony || !l->CzyFiltrGrupyDostepny()) return false;
    // A filter that holds a value takes two presses: the first puts the focus in its field, where
    // Delete can clear it, and the second opens the choice. An empty filter opens the choice at
    // once.
    if (aktywna != EdFiltrGrupa && CzyFiltrGrupyNiepusty())
      AktywujKontrolke(EdFiltrGrupa);
    else
      KliknijPrzycisk(SbFiltrGrupa);
    return true;
  }
  if (nazwa("FiltrProducent")) {
    if (!dozwolony || !l->CzyFiltrProducentaDostepny()) return false;
    // The same two steps as for the group filter, with a negative id meaning that no producer is
    // set.
    if (aktywna == EdFiltrProducent || l->GetProducentFiltru() < 0)
      KliknijPrzycisk(SbFiltrProducent);
    else
      AktywujKontrolke(EdFiltrProducent);
    return true;
  }
  if (nazwa("FiltrArtykul")) {
    if (!dozwolony || !CzyArtykuly()) return false;
    if (aktywna == EdFiltrArtykul || l->GetArtykulFiltru() < 0)
      KliknijPrzycisk(SbFiltrArtykul);
    else
      AktywujKontrolke(EdFiltrArtykul);
    return true;
  }
  if (nazwa("BezPodasortymentow")) return !Drzewko && CzyAktywny() && przelacz(CbBezPodasortymentow);
  if (nazwa("Kasuj")) {
    if (!dozwolony) return false;
    // Each case repeats the conditions that gave Kasuj the Delete key in UstawPrzyciski, as the
    // focus or the filter may have changed since the bar was last updated.
    if (aktywna == EdFiltrGrupa && l->CzyFiltrGrupyDostepny() && CzyFiltrGrupyNiepusty()) {
      KliknijPrzycisk(SbFiltrBezGrupy);
      return true;
    }
    if (aktywna == EdFiltrProducent && l->CzyFiltrProducentaDostepny() && l->GetProducentFiltru() >= 0) {
      KliknijPrzycisk(SbFiltrBezProducenta);
      return true;
    }
    if (aktywna == EdFiltrArtykul && CzyArtykuly() && l->GetArtykulFiltru() >= 0) {
      KliknijPrzycisk(SbFiltrBezArtykulu);
      return true;
    }
    return false;
  }
  if (nazwa("ZmienWyslijNaKasy")) {
    if (!dozwolony || Lista->GetIndeks() < 0 || !CzyAktywny() || !CzyPrawo(PrawoEdycji)) return false;
    // The new setting is fixed before the question is asked, so the text, the title and the call
    // after a yes all speak of the same change.
    const bool wlaczyc = !l->CzyWysylanyNaUrzadzenia();
    const AnsiString pytanie = AnsiString("Czy na pewno ") + (wlaczyc ? "włączyć" : "wyłączyć") +
                               " opcję 'wysyłaj na urządzenia' ?";
    if (Application->MessageBox(pytanie, wlaczyc ? "Towar nie wysyłany" : "Towar wysyłany",
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) == IDYES) {
      {
        TZajety zajety(this);
        // UstawWysylanieNaUrzadzenia takes a set of goods; here it holds just the current row's
        // id.
        TVelSetOfIntegers towary(1);
        towary.Add(Lista->GetId());
        UstawWysylanieNaUrzadzenia(GetWykazy(), wlaczyc, &towary);
      }
      Odswiez(true);
    }
    return true;
  }
  if (nazwa("EtykietaSys") || nazwa("Wszystko")) {
    // In mode 0 both names print a label for the current row. In the other modes EtykietaSys is
    // refused, while Wszystko runs on to the base class with its ordinary meaning.
    if (Tryb == 0) {
      if (!CzyTrybEtykiet() || Lista->GetIndeks() < 0) return false;
      const bool systemowa = nazwa("EtykietaSys");
      // EtykietaSys is not on the bar, so its press is shown on the visible Wszystko button, which
      // carries both keys in its text.
      if (systemowa)
        if (TMStatusButton* b = StatBar->FindButton("Wszystko")) StatBar->EmulateButtonPressed(b);
      TZajety zajety(this);
      // The printing routine is reached through a pointer that may be unset; the command then
      // counts as handled and nothing is printed.
      if (DrukujEtykieteZWykazuTowarow) DrukujEtykieteZWykazuTowarow(GetWykazy(), Lista->GetId(), systemowa);
      return true;
    }
    if (nazwa("EtykietaSys")) return false;
  }
  if (nazwa("Magazyn")) {
    if (!dozwolony || !CzyAktywny() || !CzyPrawo(PrawoStanow)) return false;
    // Declared outside the block so that zajety ends before the list is refreshed; the same shape
    // is used for the parameters and for the assortment's details.
    bool zmiana;
    {
      TZajety zajety(this);
      zmiana = WybierzMagazynyStanow(l);
    }
    if (zmiana) Odswiez(true);
    return true;
  }
  if (nazwa("Parametry")) {
    if (!dozwolony || !CzyAktywny()) return false;
    bool zmiana;
    {
      TZajety zajety(this);
      zmiana = WybierzParametryWLiscieTowarow(GetWykazy());
    }
    if (zmiana) Odswiez(true);
    return true;
  }
  if (nazwa("Kolumny")) {
    if (!dozwolony) return false;
    KasujWyszukiwanie(false);
    TMSections* kolumny = Header->GetSections();
    bool zmiana;
    // Each BeginUpdate needs its EndUpdate, also when the dialog throws. The catch restores the
    // header and passes the exception on, and the normal path calls EndUpdate after the try.
    kolumny->BeginUpdate();
    try {
      TZajety zajety(this);
      // A fresh window of the same kind still has the designed columns.
      std::unique_ptr<TFmTRVWykazElementow> wzor(Lista->UtworzWykaz(Tryb));
      // If the new window is of another class the cast gives null, and the dialog is called
      // without designed columns. The window itself is freed by wzor at the end of the try block.
      auto* zwykly = dynamic_cast<TFmTRVWykazZwykly*>(wzor.get());
      zmiana = KonfigurujKolumnyWykazu(kolumny, zwykly ? zwykly->Header->GetSections() : nullptr, "", nullptr,
                                        &DrzewkoZLewej);
    } catch (...) {
      kolumny->EndUpdate();
      throw;
    }
    kolumny->EndUpdate();
    if (zmiana) {
      // PoZmianieKolumn() runs first and its result decides how Odswiez refreshes. The dialog also
      // receives DrzewkoZLewej and may change it, so the sub-assortments box is shown again, as it
      // depends on the tree.
      Odswiez(PoZmianieKolumn());
      DaneDoKontrolki(CbBezPodasortymentow);
    }
    return true;
  }
  // From here the commands mean assortments rather than goods. While the tree is refreshing the
  // block is passed over and its nodes are not read.
  if (drzewkoAktywne && !Drzewko->CzyWTrakcieOdswiezania()) {
    if (nazwa("Klonuj")) return false;
    if (nazwa("Ins") || nazwa("Del")) {
      if (!dozwolony || !CzyPrawo(PrawoKlasyfikacji) || CzyCentralaZarzadzaTowarami()) return false;
      Drzewko->UstawAsortymentZWiersza(true);
      TTRVAsTreeNode* wezel = Drzewko->WezelBiezacy();
      // Answers true though nothing is done: with no usable node the key is used up here and does
      // not reach the base class, which would act on goods.
      if (!wezel || wezel->Rodzaj == 3) return true;
      if (nazwa("Ins")) {
        Drzewko->PrzerwijPrzenoszenie();
        auto asortyment = MakeDataModule<TDmTRVAsortyment>(nullptr, GetWykazy());
        asortyment->Nowy();
        asortyment->UstawRodzica(wezel->AsId);
        asortyment->Edytuj();
        // A record that is still new after the edit was not saved, so there is nothing to show. A
        // saved one gets its id into the position keys before the refresh, so that the tree can
        // find it.
        if (!asortyment->CzyNowy()) {
          ListaDrzewka->PozycjaKlucz1 = -1;
          ListaDrzewka->PozycjaKlucz2 = asortyment->GetId();
          Odswiez(true);
        }
        return true;
      }
      if (wezel->Rodzaj == 0) return false;
      Drzewko->PrzerwijPrzenoszenie();
      // An assortment containing others is refused with a message before the question is asked.
      // Deletion of the rest has No as the default button, so a stray Enter deletes nothing.
      if (wezel->Rodzaj == 1) {
        Application->MessageBox("Nie można usuwać asortymentów zawierających inne asortymenty",
                                "Usuwanie asortymentu", MB_OK | MB_ICONERROR);
        return true;
      }
      KasujWyszukiwanie(false);
      if (Application->MessageBox("Czy na pewno usunąć asortyment \"" + wezel->Nazwa + "\" ?",
                                  "Usuwanie asortymentu", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        UsunAsortyment(GetWykazy()->Baza, wezel->AsId);
        Odswiez(true);
      }
      return true;
    }
    if (nazwa("Szczegoly")) {
      if (!dozwolony) return false;
      Drzewko->UstawAsortymentZWiersza(true);
      TTRVAsTreeNode* wezel = Drzewko->WezelBiezacy();
      if (!wezel || wezel->Rodzaj == 0) return false;
      Drzewko->PrzerwijPrzenoszenie();
      bool zmiana;
      {
        TZajety zajety(this);
        auto asortyment = MakeDataModule<TDmTRVAsortyment>(nullptr, GetWykazy());
        // The record is loaded afresh by the node's id, and the tree is refreshed only if the edit
        // reports a change.
        asortyment->Wczytaj(wezel->AsId);
        zmiana = asortyment->Edytuj();
      }
      if (zmiana) Odswiez(true);
      return true;
    }
  }
  if (nazwa("Porownanie")) {
    int ilosc = 0;
    // Checks again what UstawPrzyciski used for showing the button, as the command can also arrive
    // from a key.
    if (!dozwolony || !przycisk->GetVisible() || l->RodzajWykazu == 2 || !GetWykazy()->CzyCentralaSieci(ilosc, false))
      return false;
    // A goods list of its own in browse mode, as the comparison.
    auto porownanie = MakeDataModule<TDmTRVListaTowarow>(nullptr, GetWykazy(), false);
    porownanie->RodzajWykazu = 2;
    porownanie->Przegladaj();
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// Enter in a filter field clicks that field's pick button, if the filter may be changed. The
// assortment field does so only without the tree. In the remaining cases the base class decides.
void TFmTRVWykazTowarow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  TSpeedButton* przycisk = nullptr;
  if (kontrolka == EdFiltrGrupa && l->CzyFiltrGrupyDostepny())
    przycisk = SbFiltrGrupa;
  else if (kontrolka == EdFiltrProducent && l->CzyFiltrProducentaDostepny())
    przycisk = SbFiltrProducent;
  else if (kontrolka == EdFiltrArtykul && CzyArtykuly())
    przycisk = SbFiltrArtykul;
  else if (kontrolka == EdFiltrAsortyment && !Drzewko && l->ZmianaAsortymentuDozwolona)
    przycisk = SbFiltrAsortyment;
  if (!przycisk) {
    TFmTRVWykazZwykly::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  // Keeps the focus from moving on to the next control, so after the choice the user is not
  // carried past the field.
  przejdzDalej = false;
  KliknijPrzycisk(przycisk);
}

// The base class answers first and its answer is then overruled for the goods grid and the tree's
// grid. In the opposite order the base could allow leaving them again.
void TFmTRVWykazTowarow::CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) {
  TFmTRVWykazZwykly::CzyOpuscicSiatke(pozwol, siatka, naprzod);
  if (siatka == GrDane || (Drzewko && siatka == Drzewko->GrAsortymenty)) pozwol = false;
}

// ---------------------------------------------------------------- the framework's questions

bool TFmTRVWykazTowarow::CzyBezFiltraDostawcyIProducenta() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  return l->GetRodzajFiltruDostawcy() == 0 && l->GetProducentFiltru() < 0;
}

// One of the three rights is enough to add goods, whereas deleting and restoring both ask for
// PrawoEdycji.
bool TFmTRVWykazTowarow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && !CzyCentralaZarzadzaTowarami() &&
         (CzyPrawo(PrawoEdycji) || CzyPrawo(PrawoDodawania) || CzyPrawo(PrawoPrasy));
}

// The mirror of CzyMoznaPrzywrocic: Aktywny differs from 0 here and equals 0 there, so for one row
// at most one of the two is possible. The field is read only after the base class has agreed.
bool TFmTRVWykazTowarow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && !CzyCentralaZarzadzaTowarami() &&
         Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0 && CzyPrawo(PrawoEdycji);
}

bool TFmTRVWykazTowarow::CzyMoznaPrzywrocic() {
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && !CzyCentralaZarzadzaTowarami() &&
         Lista->Query->FieldByName("Aktywny")->GetAsInteger() == 0 && CzyPrawo(PrawoEdycji);
}

// Asks first, with No as the default, so a cancelled deletion costs no lookup in the shops.
bool TFmTRVWykazTowarow::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten towar ?", "Towary",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  {
    TZajety zajety(this);
    int ilosc = 0;
    if (GetWykazy()->CzyCentralaSieci(ilosc, false)) {
      const int typ = Lista->Query->FieldByName("TypTowaru")->GetAsInteger();
      // The shops' stocks are looked at only in a network's head office, and only for goods of
      // type 0 or 1 with a CKU that is not blank. It happens before the base class deletes, while
      // the row is still there to read.
      if (!Trim(Lista->Query->FieldByName("CKU")->GetAsString()).empty() && (typ == 0 || typ == 1))
        SprawdzStanySklepowTowaru(GetWykazy(), Lista->GetId());
    }
  }
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazTowarow::Przywroc() {
  // The base class restores only after a yes, since the second part is not evaluated when the
  // first is false.
  return CzyPotwierdzono("Czy na pewno chcesz przywrócić ten towar ?", "Towary") && TFmTRVWykazZwykly::Przywroc();
}

// The dialog works on a copy of the text, so cancelling leaves the list's context as it was. True
// means the text was confirmed, even if it is the same as before.
bool TFmTRVWykazTowarow::EdytujKontekst() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  AnsiString tekst = l->TekstKontekstu, nazwa;
  GetNazweWykazu(nazwa);
  if (!PodajTekstKontekstu(tekst, nazwa, 0)) return false;
  l->TekstKontekstu = tekst;
  return true;
}

// Works like EdytujKontekst on a text of its own, with 1 as the dialog's last argument. The text
// is trimmed on the way in and out, so an entry of spaces is stored as empty.
bool TFmTRVWykazTowarow::EdytujKontekstPKWiU() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  AnsiString tekst = Trim(l->TekstKontekstuPKWiU), nazwa;
  GetNazweWykazu(nazwa);
  if (!PodajTekstKontekstu(tekst, nazwa, 1)) return false;
  l->TekstKontekstuPKWiU = Trim(tekst);
  return true;
}
