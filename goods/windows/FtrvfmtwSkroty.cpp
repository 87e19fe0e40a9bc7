// The goods card's speed buttons: the picks of the package, producer,
// assortment, article and goods set, the new unit and category, the central
// code, the preferred PLU, the picture, the delivery history, the price
// schedule and the gastronomy set pattern; Enter in the fields they fill.
#include "goods/windows/Ftrvfmtw.h"

#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvwykp.h"
#include "goods/catalogue/Ftrvzdj.h"
#include "goods/catalogue/Ftrvzgas.h"
#include "goods/catalogue/Utrvzgas.h"
#include "goods/classification/Ftrvhdst.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// The tag reports a finished choice: handlers clear it on entry, and SbAsortymentClick and
// SbKompletClick set it to 1 once a value has been taken. A null sender, or one that is no
// component, fails the cast and is passed over.
void ZerujTag(TObject* Sender) {
  if (auto* b = dynamic_cast<TComponent*>(Sender)) b->SetTag(0);
}

// The pick of a linked record from lista, its cursor on biezacy (without
// one, on the record wczytany holds); true when picked, id -1 for "bez".
bool WybierzPowiazany(TDmTRVListaElementow* lista, int biezacy, TDmTRVElement* wczytany, const char* bez, int& id) {
  // The cursor has to be set before the pick opens. With biezacy 12 it is 12; with biezacy -1 and
  // wczytany holding record 7 it is 7; with biezacy -1 and a new wczytany it is -1.
  lista->PozycjaKlucz2 = biezacy >= 0 ? biezacy : wczytany->CzyNowy() ? -1 : wczytany->GetId();
  bool pusty = false;
  id = -1;
  if (!lista->WybierzZWyszukaniem(pusty, bez, nullptr, &id)) return false;
  // The "none" row and a missing id both end as -1, so callers need a single test, id < 0, to
  // clear the link.
  if (pusty) id = -1;
  return true;
}

}  // namespace

// Ties each speed button to its handler through one table of member pointers. Buttons that exist
// on both price tabs, such as SbDostawy and SbEmpDostawy, share a handler, which is why those
// handlers reset both tags.
void TFmTRVFormularzTowaru::PodlaczPrzyciski() {
  const std::pair<TSpeedButton*, void (TFmTRVFormularzTowaru::*)(TObject*)> przyciski[] = {
      {SbPowiazanie, &TFmTRVFormularzTowaru::SbPowiazanieClick},
      {SbKasujPowiazanie, &TFmTRVFormularzTowaru::SbKasujPowiazanieClick},
      {SbAsortMarza, &TFmTRVFormularzTowaru::SbAsortMarzaClick},
      {SbDostawy, &TFmTRVFormularzTowaru::SbDostawyClick},
      {SbEmpDostawy, &TFmTRVFormularzTowaru::SbDostawyClick},
      {SbProducent, &TFmTRVFormularzTowaru::SbProducentClick},
      {SbKasujProducenta, &TFmTRVFormularzTowaru::SbKasujProducentaClick},
      {SbCKU, &TFmTRVFormularzTowaru::SbCKUClick},
      {SbPrefPLU, &TFmTRVFormularzTowaru::SbPrefPLUClick},
      {SbKomplet, &TFmTRVFormularzTowaru::SbKompletClick},
      {SbAsortyment, &TFmTRVFormularzTowaru::SbAsortymentClick},
      {SbNowaKategoria, &TFmTRVFormularzTowaru::SbNowaKategoriaClick},
      {SbNowaJM, &TFmTRVFormularzTowaru::SbNowaJMClick},
      {SbHZC, &TFmTRVFormularzTowaru::SbHZCClick},
      {SbEmpHZC, &TFmTRVFormularzTowaru::SbHZCClick},
      {SbZdjecie, &TFmTRVFormularzTowaru::SbZdjecieClick},
      {SbArtykul, &TFmTRVFormularzTowaru::SbArtykulClick},
      {SbPokazArtykul, &TFmTRVFormularzTowaru::SbPokazArtykulClick},
      {SbWzorzecZestawu, &TFmTRVFormularzTowaru::SbWzorzecZestawuClick},
  };
  // The init capture copies the member pointer into the lambda. The table is local and gone when
  // the method returns, so a reference to it would dangle. The lambda also keeps this, so it must
  // not be called after the form is destroyed.
  for (const auto& [przycisk, obsluga] : przyciski)
    przycisk->OnClick = [this, obsluga = obsluga](TObject* s) { (this->*obsluga)(s); };
  SbAsortMarza->SetHint("Ctrl+F5");
  for (TSpeedButton* b : {SbDostawy, SbEmpDostawy}) b->SetHint("Ctrl+F6");
  for (TSpeedButton* b : {SbHZC, SbEmpHZC}) b->SetHint("Ctrl+F12");
}

// ------------------------------------------------------------------ package and producer

void TFmTRVFormularzTowaru::PoOdswiezeniuOpakowan(TDmTRVListaElementow* lista, bool) {
  // Takes the edited item out of the package list, so that it can't be offered as its own package.
  // It runs after each refresh because a refresh brings the row back. A new item has no row to
  // remove.
  if (Element->CzyNowy()) return;
  if (lista->Znajdz(Element->GetId(), -1)) lista->UsunWiersz();
}

void TFmTRVFormularzTowaru::SbPowiazanieClick(TObject* Sender) {
  if (!CzyMoznaEdytowac() || CzyBlokadaCentrali(3)) return;
  TDmTRVTowar* t = GetTowar();
  AktywujKontrolke(EdPowiazanie);
  ZerujTag(Sender);
  try {
    // The list is created on the first pick and kept in the form, so later picks reuse it with its
    // settings. The callback set below captures this and therefore relies on the form outliving
    // the list's refreshes.
    if (!ListaTowarow) {
      ListaTowarow = CreateDataModule<TDmTRVListaTowarow>(nullptr, Wykazy, false);
      ListaTowarow->StatusFiltru = 0;
      ListaTowarow->ZmianaStatusuDozwolona = false;
      ListaTowarow->AsortymentFiltru = -1;
      ListaTowarow->ZmianaAsortymentuDozwolona = true;
      ListaTowarow->TypyTowarow = TTRVTypyTowarow(0x2);
      ListaTowarow->TypyDostepne = TTRVTypyTowarow(0x2);
      ListaTowarow->OnPoOdswiezeniu = [this](TDmTRVListaElementow* l, bool p) { PoOdswiezeniuOpakowan(l, p); };
    }
    int id = -1;
    if (WybierzPowiazany(ListaTowarow, t->GetOpakId(), TowarPomocniczy, "Bez opakowania", id)) {
      // An item can't be its own package: on card 15, picking 15 has the same effect as "Bez
      // opakowania" and stores -1. A new item has no id to compare, so that test is skipped for
      // it.
      if (id < 0 || (!Element->CzyNowy() && id == Element->GetId())) {
        t->SetOpakId(-1);
      } else {
        // The record is read before the link is set. If the read throws, the item keeps its former
        // package. After a good read TowarPomocniczy already holds the id, so NazwaPowiazania
        // needs no second read.
        TowarPomocniczy->Wczytaj(id);
        t->SetOpakId(id);
      }
    }
  } catch (...) {
    // The refresh is done on the error path as well, so the fields match the item whatever
    // happened. CbTandem and MEdIleWOpak go with the name because their state depends on whether
    // there is a package.
    Odswiez({EdPowiazanie, CbTandem, MEdIleWOpak});
    throw;
  }
  Odswiez({EdPowiazanie, CbTandem, MEdIleWOpak});
}

void TFmTRVFormularzTowaru::SbKasujPowiazanieClick(TObject* Sender) {
  if (!CzyMoznaEdytowac() || CzyBlokadaCentrali(3)) return;
  ZerujTag(Sender);
  AktywujKontrolke(EdPowiazanie);
  // TowarPomocniczy is left as it was, so the next pick can still open on the package just
  // removed, through the fallback in WybierzPowiazany.
  GetTowar()->SetOpakId(-1);
  Odswiez({EdPowiazanie, CbTandem, MEdIleWOpak});
}

void TFmTRVFormularzTowaru::SbProducentClick(TObject* Sender) {
  TDmTRVTowar* t = GetTowar();
  AktywujKontrolke(EdProducent);
  ZerujTag(Sender);
  try {
    if (!ListaKontrahentow) {
      // Created once and kept, like the package list; SbKasujProducentaClick may be the one that
      // creates it, so both places must set it up alike.
      ListaKontrahentow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
      ListaKontrahentow->UstawRodzaj(4);
    }
    int id = -1;
    if (WybierzPowiazany(ListaKontrahentow, t->GetProducent(), Producent, "Bez producenta", id)) {
      if (id < 0) {
        t->SetProducent(-1);
      } else {
        // Read first, linked second, for the same reason as with the package: a failed read leaves
        // the old producer in the item.
        Producent->Wczytaj(id);
        t->SetProducent(id);
      }
    }
  } catch (...) {
    Odswiez({EdProducent});
    throw;
  }
  Odswiez({EdProducent});
}

void TFmTRVFormularzTowaru::SbKasujProducentaClick(TObject* Sender) {
  ZerujTag(Sender);
  TDmTRVTowar* t = GetTowar();
  AktywujKontrolke(EdProducent);
  if (t->GetProducent() >= 0) {
    if (!ListaKontrahentow) {
      ListaKontrahentow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
      ListaKontrahentow->UstawRodzaj(4);
    }
    ListaKontrahentow->PozycjaKlucz2 = t->GetProducent();
  }
  t->SetProducent(-1);
  Odswiez({EdProducent});
}

// ------------------------------------------------------------------ assortment, margins, category, unit

void TFmTRVFormularzTowaru::SbAsortMarzaClick(TObject* Sender) {
  ZerujTag(Sender);
  TDmTRVTowar* t = GetTowar();
  // On a new card the button works as a switch: margins follow the assortment only while it is
  // down. On a saved card its position doesn't matter and a click applies the assortment's margins
  // once.
  if (Element->CzyNowy() && !SbAsortMarza->GetDown()) return;
  // The same three conditions enable the button in DaneDoKontrolki. They are repeated because
  // SbAsortymentClick calls this handler directly, without going through the button's state.
  if (t->GetBlokCenSp() || !CzyMoznaZmieniacCeneDet() || !CzyPoleEdytowalne(22)) return;
  // Changing the margins and discounts affects the prices shown beside them, so the refresh covers
  // the net, gross and effective editors together.
  t->UstawModyfikatoryZAsortymentu();
  Odswiez({MEdMarza, MEdHurtRabat, MEdNocNarzut, MEdCenaDet, MEdCenaDet2, MEdCenaHurt, MEdCenaHurt2, MEdCenaNoc,
           MEdCenaNoc2, MEdMarzaEfektywna, MEdHurtRabatEfektywny, MEdNocNarzutEfektywny});
}

void TFmTRVFormularzTowaru::SbAsortymentClick(TObject* Sender) {
  ZerujTag(Sender);
  if (!CzyMoznaEdytowac() || CzyBlokadaCentrali(3)) return;
  TDmTRVTowar* t = GetTowar();
  AktywujKontrolke(EdAsortyment);
  if (!ListaAsortymentow) {
    ListaAsortymentow = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, Wykazy, false);
    ListaAsortymentow->TowarKarty = t;
  }
  ListaAsortymentow->PozycjaKlucz2 = t->GetAsId();
  int id = -1;
  // A cancelled pick, or one without an id, leaves the item, the categories and the tag as they
  // are. Here there is no "none" row, so an assortment can be changed but not cleared.
  if (!ListaAsortymentow->Wybierz(nullptr, &id) || id < 0) return;
  t->SetAsId(id);
  Odswiez({EdAsortyment});
  SbAsortyment->SetTag(1);
  // The order matters: the category list is refilled first, because CbKategoria looks up its row
  // in it. PgCtrl then shows or hides the parameters by category, and the panel is matched to that
  // category last.
  WypelnijKategorie();
  Odswiez({CbKategoria, PgCtrl});
  OdswiezPanelParametrow();
  // A saved item keeps its margins when its assortment changes; only a new one takes them over
  // here, and then only with the switch down.
  if (Element->CzyNowy()) SbAsortMarzaClick(SbAsortMarza);
}

void TFmTRVFormularzTowaru::SbNowaKategoriaClick(TObject* Sender) {
  ZerujTag(Sender);
  if (!CzyMoznaEdytowac() || !Prawo(7)) return;
  AktywujKontrolke(CbKategoria);
  if (!GetTowar()->DodajNowaKategorie()) return;
  // The new category must be in the list before the combo box is refreshed, otherwise its row
  // wouldn't be found and "no category" would show.
  WypelnijKategorie();
  Odswiez({CbKategoria, PgCtrl});
  OdswiezPanelParametrow();
}

void TFmTRVFormularzTowaru::SbNowaJMClick(TObject* Sender) {
  ZerujTag(Sender);
  if (!CzyMoznaEdytowac() || !Prawo(1) || CentralaZarzadzaTowarami) return;
  AktywujKontrolke(CbJM);
  if (!GetTowar()->DodajNowaJM()) return;
  WypelnijJednostki();
  Odswiez({CbJM});
}

// ------------------------------------------------------------------ codes, goods set, picture

void TFmTRVFormularzTowaru::SbCKUClick(TObject* Sender) {
  TDmTRVTowar* t = GetTowar();
  // A code is given only to an item whose field is blank once trimmed, so a click can't replace an
  // existing one. EnterWKontrolce tests the same conditions before it presses the button.
  if (!CzyCentralaSieci() || !CzyMoznaEdytowac() || !Trim(t->GetCKU()).empty()) return;
  ZerujTag(Sender);
  AktywujKontrolke(EdCKU);
  AnsiString cku;
  t->PodajWolneCKU(cku);
  t->SetCKU(cku);
  Odswiez({EdCKU});
}

void TFmTRVFormularzTowaru::SbPrefPLUClick(TObject*) {
  if (!CzyMoznaEdytowac()) return;
  if (GetAktywnaKontrolka() != EdPrefPlu) AktywujKontrolke(EdPrefPlu);
  GetTowar()->SetPrefPLU(PierwszyWolnyPLU(-1));
  Odswiez({EdPrefPlu});
}

void TFmTRVFormularzTowaru::SbKompletClick(TObject* Sender) {
  ZerujTag(Sender);
  // PoleKompletu says which of the four descriptions takes the set's name; outside 1 to 4 there is
  // none. Field numbers follow as 9 + n, so description 2 is field 11, as in DaneDoKontrolki.
  const int n = PoleKompletu;
  if (!CzyMoznaEdytowac() || n < 1 || n > 4 || !CzyPoleEdytowalne(static_cast<std::uint8_t>(9 + n))) return;
  TDmTRVTowar* t = GetTowar();
  // The present description goes in as the starting value and nazwa comes back with the chosen
  // one, written to the same description below.
  AnsiString nazwa = n == 1 ? t->GetOpis1() : n == 2 ? t->GetOpis2() : n == 3 ? t->GetOpis3() : t->GetOpis4();
  if (!WybierzKomplet(Wykazy, nazwa)) return;
  TEdit* pole = EdOpis(n);
  if (GetAktywnaKontrolka() != pole) AktywujKontrolke(pole);
  switch (n) {
    case 1: t->SetOpis1(nazwa); break;
    case 2: t->SetOpis2(nazwa); break;
    case 3: t->SetOpis3(nazwa); break;
    default: t->SetOpis4(nazwa); break;
  }
  Odswiez({pole});
  SbKomplet->SetTag(1);
}

void TFmTRVFormularzTowaru::SbZdjecieClick(TObject*) {
  TDmTRVTowar* t = GetTowar();
  AnsiString plik;
  t->GetZdjecie(plik);
  // The picture window opens without the edit right too; this flag tells it whether a change is
  // allowed.
  const bool zmiana = CzyMoznaEdytowac() && CzyPoleEdytowalne(19);
  if (WybierzZdjecie(Wykazy, plik, zmiana)) {
    t->SetZdjecie(plik);
    RysujIkone();
  }
}

// ------------------------------------------------------------------ article

void TFmTRVFormularzTowaru::SbArtykulClick(TObject*) {
  TDmTRVTowar* t = GetTowar();
  if (!Artykuly || !CzyMoznaEdytowac() || CzyBlokadaCentrali(3)) return;
  // An item run by the head office may change its article only at the head office itself.
  if (CzyCentralny() && !CzyCentralaSieci()) return;
  AktywujKontrolke(EdNazwa);
  bool pusty = false;
  int id = -1;
  bool wybrano = false;
  {
    // The inner block ends the list's life before the panel is refreshed; unlike the package list
    // it is built anew for each pick.
    auto lista = MakeDataModule<TDmTRVListaArtykulow>(nullptr, Wykazy, false);
    lista->PozycjaKlucz2 = t->GetArtId();
    wybrano = lista->WybierzZWyszukaniem(pusty, "Bez wyboru", nullptr, &id);
  }
  // A picked "Bez wyboru" clears the link and a valid id sets it, while a pick without an id
  // leaves at once. A cancelled pick changes nothing but still refreshes the panel.
  if (wybrano) {
    if (pusty)
      t->SetArtId(-1);
    else if (id >= 0)
      t->SetArtId(id);
    else
      return;
  }
  UstawPanelArtykulu();
}

// Opens the item's article for editing and notices when the item was taken out of it there. Say
// the article holds items 5 and 9 and this is card 9: if only 5 remains after saving, the card's
// link becomes -1.
void TFmTRVFormularzTowaru::SbPokazArtykulClick(TObject*) {
  TDmTRVTowar* t = GetTowar();
  if (!Artykuly || t->GetArtId() < 0) return;
  AktywujKontrolke(EdNazwa);
  const bool istniejacy = !Element->CzyNowy();
  bool bylWArtykule = false, jestWArtykule = false, zapisany = false;
  {
    auto artykul = MakeDataModule<TDmTRVArtykul>(nullptr, Wykazy);
    artykul->Wczytaj(t->GetArtId());
    TVelSetOfIntegers idy(100);
    if (istniejacy) {
      artykul->WczytajTowary(&idy);
      bylWArtykule = idy.Contains(Element->GetId());
    }
    zapisany = artykul->Edytuj();
    if (zapisany && istniejacy) {
      // Emptied so that ids from the first read can't pass for membership after the edit.
      idy.Clear();
      artykul->WczytajTowary(&idy);
      jestWArtykule = idy.Contains(Element->GetId());
    }
  }
  // The membership beforehand counts too: an article chosen on the card but not yet saved doesn't
  // list the item, and its absence afterwards must not drop that choice.
  if (zapisany && istniejacy && bylWArtykule && !jestWArtykule) t->SetArtId(-1);
  UstawPanelArtykulu();
}

// ------------------------------------------------------------------ delivery history, price schedule

void TFmTRVFormularzTowaru::SbDostawyClick(TObject*) {
  SbDostawy->SetTag(0);
  SbEmpDostawy->SetTag(0);
  TDmTRVTowar* t = GetTowar();
  if (Element->CzyNowy() || t->GetTypTowaru() > 1 || !Prawo(13) || !Prawo(26)) return;
  PokazHistorieDostaw(t);
}

namespace {

// The schedule window is reached through a function registered from outside, so this code needs no
// dependency on it. While nothing is registered, SbHZCClick does nothing.
TTRVZaczep<TTRVHarmonogramKartyTowaru> HarmonogramKarty;

}  // namespace

TTRVHarmonogramKartyTowaru UstawHarmonogramKartyTowaru(TTRVHarmonogramKartyTowaru harmonogram) {
  return HarmonogramKarty.Ustaw(std::move(harmonogram));
}

void TFmTRVFormularzTowaru::SbHZCClick(TObject*) {
  SbHZC->SetTag(0);
  SbEmpHZC->SetTag(0);
  if (Element->CzyNowy()) return;
  if (const TTRVHarmonogramKartyTowaru& harmonogram = HarmonogramKarty()) harmonogram(Wykazy, Element->GetId());
}

// ------------------------------------------------------------------ gastronomy set pattern

void TFmTRVFormularzTowaru::SbWzorzecZestawuClick(TObject*) {
  // The pattern is stored under the item's id, so an unsaved item has to be saved first; the user
  // is asked before that happens.
  if (Element->CzyNowy()) {
    if (Application->MessageBox("Przed edycją wzorca należy zapisać towar.\r\nWykonać zapis towaru i wejść do edycji "
                                "wzorca?",
                                "Uwaga", MB_YESNO | MB_ICONWARNING) == IDYES) {
      // Saving goes through the card's own OK button. A form's modal result would close the card,
      // so it is reset right after the click to keep the card open for the pattern.
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
      SetModalResult(mrNone);
      // The item has an id only if the save succeeded. It is then read back and the controls are
      // refilled; if it is still new, the method gives up below.
      if (!Element->CzyNowy()) {
        Element->Wczytaj(Element->GetId());
        OdswiezKontrolki();
      }
    }
    if (Element->CzyNowy()) return;
  }
  TTRVListaSkladnikowWzorcaGastro lista(Wykazy);
  lista.UstawTowarWzorca(Element->GetId());
  if (EdytujZestawGastro(&lista, CzyMoznaEdytowac()) != 1) return;

  // A second copy of the item is read to carry the new price, so that saving it doesn't also save
  // edits still pending on the card.
  auto drugi = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
  drugi->Wczytaj(Element->GetId());
  // The pattern is saved before the price is considered, so it stays saved even when the price
  // turns out equal or may not be changed.
  lista.Zapisz();
  // The components' total is a gross price; the stored price is net.
  const Extended suma = lista.SumaCen();
  // For example, components worth 12.30 gross at a 23% rate give 10.00 net.
  const Extended netto = NettoZBrutto(drugi->GetStawka(), suma);
  // While old prices are kept, the price compared and rewritten is the one in that record, not the
  // item's current one.
  TTRVTowStareCeny* stare = SaStareCeny ? drugi->GetStareCeny() : nullptr;
  const Extended obecna = stare ? stare->CenaDet : drugi->GetCenaDet();
  // Prices are compared in whole grosze: 10.004 against 10.00 counts as equal and nothing is
  // written, while 10.006 rounds to 10.01 and differs. The small tolerance absorbs binary
  // rounding.
  auto grosze = [](Extended x) { return std::round(x * 100) / 100; };
  if (std::fabs(grosze(netto) - grosze(obecna)) < 0.0001) return;
  // A rewrite of the retail price needs the right to it and no lock of sale prices.
  if (!CzyMoznaZmieniacCeneDet() || drugi->GetBlokCenSp()) return;
  TDmTRVTowar* t = GetTowar();
  if (stare) {
    stare->CenaDet = netto;
    t->GetStareCeny()->CenaDet = netto;
    // While the card is open the element holds the regular prices.
    if (CenyZamienione) t->SetCenaDet(netto);
  } else {
    // Both copies get the price: drugi for the save below, the card's item so that a later save of
    // the card doesn't bring the former price back.
    drugi->SetCenaDet(netto);
    t->SetCenaDet(netto);
    AktualnaCenaDet = t->GetCenaDet();
  }
  if (CentralaZarzadzaTowarami)
    Odswiez({MEdEmpCenaSpNetto, MEdEmpCenaSpBrutto});
  else
    Odswiez({MEdCenaDet, MEdCenaDet2});
  drugi->Zapisz();
  if (stare) stare->Zapisz(Wykazy, Element->GetId(), true);
}

// ------------------------------------------------------------------ Enter

void TFmTRVFormularzTowaru::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  // The branches below handle fields with a pick or a grid and return. When a field's conditions
  // fail, for instance without the edit right, Enter falls through to the price fields and then to
  // the base form.
  TDmTRVTowar* t = GetTowar();
  const bool e = CzyMoznaEdytowac();
  // A pick button pressed for the field; the focus moves on after a choice made with Enter.
  auto wybor = [&](TSpeedButton* przycisk) { przejdzDalej = KliknijPrzycisk(przycisk) && !ctrlEnter; };

  if (kontrolka == EdAsortyment && e && !CzyBlokadaCentrali(3)) return wybor(SbAsortyment);
  if (kontrolka == EdCKU && Trim(t->GetCKU()).empty() && CzyCentralaSieci() && e) return wybor(SbCKU);
  if (kontrolka == EdPowiazanie && e && !CzyBlokadaCentrali(3)) return wybor(SbPowiazanie);
  // Plain Enter only moves on, leaving the number as typed; Ctrl+Enter fetches a free PLU and
  // stays in the field.
  if (kontrolka == EdPrefPlu) {
    if (ctrlEnter) {
      KliknijPrzycisk(SbPrefPLU);
      przejdzDalej = false;
    } else {
      przejdzDalej = true;
    }
    return;
  }
  for (int n = 1; n <= 4; ++n)
    if (kontrolka == EdOpis(n) && PoleKompletu == n) return wybor(SbKomplet);
  if (kontrolka == EdProducent) return wybor(SbProducent);
  if (kontrolka == GrDostawcy) {
    // The grid shows one blank row after the last supplier when it can be edited. With 3 suppliers
    // the rows are 0 to 2, and Enter on row 3 adds a new one.
    if (e && !t->GetBlokDostawcow() && !CentralaZarzadzaZrodlamiDostaw &&
        GrDostawcy->GetSelRow() == t->GetDostawcy()->GetIlosc())
      DodajDostawce();
    przejdzDalej = false;
    return;
  }
  if (kontrolka == GrStany) {
    // Enter walks through the cells here, so the focus must stay in the grid.
    GrStany->HideEditorGoForward();
    przejdzDalej = false;
    return;
  }
  if (kontrolka == GrDodKody) {
    const int r = GrDodKody->GetSelRow();
    const int c = GrDodKody->GetSelCol();
    // The button in column 2 answers Ctrl+Enter only on rows that hold a code, not on the blank
    // last one. Without the edit right, the right to change codes is enough for codes not saved
    // yet.
    if (ctrlEnter && r >= 0 && r < t->GetIloscKodowDod() && c == 2 &&
        (e || (CzyMoznaZmieniacKody() && !t->CzyKodDodZapisany(r)))) {
      bool wcisniety = false;
      GrDodKodyButtonClick(GrDodKody, c, r, wcisniety);
    } else {
      GrDodKody->HideEditorGoForward();
    }
    przejdzDalej = false;
    return;
  }
  if (EnterWKontrolceCeny(kontrolka)) return;
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}
