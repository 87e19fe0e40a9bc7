// The goods card's controls: the item's value in each control and the
// control's state (rights, the head office's locks and imposed prices, the
// settings, the goods type, an item sent to tills), and the parameters panel
// kept in step with the category.
#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "contractors/Dtrvliko.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/windows/Ftrvfmtw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <string>

namespace {

// Full width of a description field. The field with SbKomplet beside it gives up the button's
// width, so the right edges stay in line.
constexpr int SzerokoscOpisu = 289;
const char* const BladOdczytu = "<błąd odczytu>";

// A parameter that isn't found counts as 0, that is, as switched off.
int Ustawienie(TDmTRVWDWykazy* wykazy, int numer) {
  TMCfgParam* p = wykazy->GetParam(numer, false);
  return p ? p->GetAsInteger() : 0;
}

// Zero and negative numbers mean "not set" and show as an empty field: 0 gives "", 12 gives "12".
AnsiString LiczbaDodatnia(int n) { return n > 0 ? std::to_string(n) : AnsiString(); }

// The name of record id, read into element unless it holds it already;
// BladOdczytu when the read fails.
template <class TElement>
AnsiString NazwaWczytanego(TElement* element, int id) {
  // A failed read becomes text in the field instead of an exception, so one broken link doesn't
  // stop the rest of the card from being filled.
  try {
    // The element doubles as a one-record cache: repeated refreshes with the same id cost no read,
    // and another id replaces what it held.
    if (element->CzyNowy() || element->GetId() != id) element->Wczytaj(id);
    return element->GetNazwa();
  } catch (...) {
    return BladOdczytu;
  }
}

}  // namespace

// Sets the state of an editor that draws its own value: nothing is put into it here, the repaint
// fetches it. With porzuc set, text still being typed is thrown away before the state changes.
void TFmTRVFormularzTowaru::StanEdytora(TMEditor* e, bool wlaczony, bool porzuc) {
  if (porzuc) e->DiscardEditor();
  e->SetEnabled(wlaczony);
  // The parent's font is copied first each time; otherwise the grey of an earlier disabled state
  // would remain after the editor is enabled again.
  e->GetFont()->Assign(e->GetParent()->GetFont());
  if (!wlaczony) e->GetFont()->SetColor(clGrayText);
  e->Invalidate();
}

// Reads into TowarPomocniczy, the same element SbPowiazanieClick loads, so a refresh also decides
// where the next pick can open.
AnsiString TFmTRVFormularzTowaru::NazwaPowiazania(int opakId) { return NazwaWczytanego(TowarPomocniczy, opakId); }

AnsiString TFmTRVFormularzTowaru::NazwaProducenta(int kontrId) { return NazwaWczytanego(Producent, kontrId); }

void TFmTRVFormularzTowaru::PanelParametrowGetWartosc(TObject*, int ParId, int& Wartosc) {
  Wartosc = GetTowar()->GetWartoscParametru(ParId);
}

// Values go straight into the item in memory. OdswiezPanelParametrow connects this only when the
// parameters may be changed.
void TFmTRVFormularzTowaru::PanelParametrowSetWartosc(TObject*, int ParId, int Wartosc) {
  GetTowar()->SetWartoscParametru(ParId, Wartosc);
}

// Matches the panel to the item's category. Frames are rebuilt only if the parameters differ, so a
// plain refresh keeps the frames and the focus.
void TFmTRVFormularzTowaru::OdswiezPanelParametrow() {
  TDmTRVTowar* t = GetTowar();
  TDmTRVListaParametrow* parametry = nullptr;
  const int katId = t->GetKatId();
  // Znajdz also moves the list's cursor, and ElementBiezacy relies on that. Without a category, or
  // with one missing from the list, parametry stays null and the panel ends up empty.
  if (katId >= 0 && ListaKategorii->Znajdz(katId, -1))
    parametry = static_cast<TDmTRVKategoria*>(ListaKategorii->ElementBiezacy())->GetListaParametrow();
  const int n = parametry ? parametry->GetIlosc() : 0;

  // The counts are compared first, which keeps GetParametr(j) in range in the loop. Ids are then
  // compared by position, so the same parameters in another order also cause a rebuild.
  bool przebuduj = PanelParametrow->GetIlosc() != n;
  for (int j = 0; !przebuduj && j < n; ++j) {
    parametry->UstawIndeks(j);
    przebuduj = PanelParametrow->GetParametr(j)->ParId != parametry->GetId();
  }

  // Both handlers are detached while frames are removed and added, so that building them can't
  // read from the item or write half-built values into it.
  PanelParametrow->OnGetWartosc = nullptr;
  PanelParametrow->OnSetWartosc = nullptr;
  if (przebuduj) {
    // Must be read before the frames are removed, since afterwards no frame is active.
    const int aktywny = PanelParametrow->IndeksAktywnego();
    PanelParametrow->UsunWszystkie();
    for (int j = 0; j < n; ++j) {
      parametry->UstawIndeks(j);
      DodajParametrTowaru(PanelParametrow, parametry, t);
    }
    // Laid out first: the layout hides the frames for a moment. The focus
    // goes back to a frame only when one had it.
    PanelParametrow->UlozParametry(false);
    if (aktywny >= 0) PanelParametrow->PokazParametr(aktywny);
  }
  PanelParametrow->OnGetWartosc = [this](TObject* s, int p, int& w) { PanelParametrowGetWartosc(s, p, w); };
  // For a central item in a network's shop, or without the edit right, the write handler stays
  // null, and the panel can show values but not store them.
  if (CzyMoznaEdytowac() && (!CzyCentralny() || !SklepSieci))
    PanelParametrow->OnSetWartosc = [this](TObject* s, int p, int w) { PanelParametrowSetWartosc(s, p, w); };
  // Comes after the handlers are attached, because the frames take their values through
  // OnGetWartosc.
  PanelParametrow->OdswiezParametry();
}

// Fills one control from the item and sets its state. The chain compares pointers, so a call
// touches the branch of the given control; branches that also set neighbours, such as a field's
// pick button, keep the pair consistent.
void TFmTRVFormularzTowaru::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVTowar* t = GetTowar();
  // The rule operations, read afresh on every call.
  const auto E = [this] { return CzyMoznaEdytowac(); };
  // The two tests have opposite senses: HQ is true when the head office blocks the field, P is
  // true when the field may be edited.
  const auto HQ = [this](std::uint8_t k) { return CzyBlokadaCentrali(k); };
  const auto P = [this](std::uint8_t n) { return CzyPoleEdytowalne(n); };
  const auto centralny = [this] { return CzyCentralny(); };
  const auto tekst = [](TEdit* e, const AnsiString& s, bool wlaczony) {
    e->SetText(s);
    e->SetEnabled(wlaczony);
  };
  const auto pstryczek = [](TCheckBox* c, bool zaznaczony, bool wlaczony) {
    c->SetChecked(zaznaczony);
    c->SetEnabled(wlaczony);
  };
  const auto notatka = [](TMemo* m, const AnsiString& s, bool zapis) {
    // Memos are made read-only rather than disabled, so long text can still be scrolled and
    // copied.
    m->SetText(s);
    m->SetReadOnly(!zapis);
  };
  // The head office's sale-price record: the price lock and the margin lock.
  const auto kcCenySp = [t](bool& blokadaCeny, bool& blokadaMarzy) {
    // An imposed price locks both price and margin. Without it, a false czescNieT locks the
    // margin, and flaga1 as well is needed to lock the price. So flaga1 false and czescNieT false
    // lock the margin alone, and a record not in force locks nothing.
    bool narzucone = false, flaga1 = false, czescNieT = false;
    Extended mMin = 0, mMax = 0, marza = 0;
    const bool wMocy = t->GetKCCenySp(narzucone, mMin, mMax, flaga1, marza, czescNieT);
    const bool flaga2 = !czescNieT;
    blokadaCeny = wMocy && (narzucone || (flaga1 && flaga2));
    blokadaMarzy = wMocy && (narzucone || flaga2);
  };
  // Used below to keep the retail price of such an item from being typed in.
  const bool zestaw = t->GetTypTowaru() == 0 && t->GetRodzajTowaru() == 5;

  // ---- header
  if (kontrolka == PanBlokady) {
    // The panel appears only for a central item in a network's shop. Its boxes are always
    // disabled, as they report locks rather than set them.
    PanBlokady->SetVisible(centralny() && SklepSieci);
    pstryczek(CbBlokDostawcow, t->GetBlokDostawcow(), false);
    pstryczek(CbBlokCenyZak, t->GetBlokCenyZak(), false);
    pstryczek(CbBlokCenSp, t->GetBlokCenSp(), false);
    pstryczek(CbBlokZmian, t->GetBlokZmian(), false);
  } else if (kontrolka == EdNazwa) {
    UstawPanelArtykulu();
  } else if (kontrolka == EdSkrot) {
    // Once the item has been sent to tills, the setting BlokadaSkrotu freezes the short name; the
    // main code and the VAT rate below have settings of their own for the same case.
    tekst(EdSkrot, t->GetSkrot(), E() && !HQ(3) && !(WyslanyNaKasy && BlokadaSkrotu));
  } else if (kontrolka == EdKodGlowny) {
    tekst(EdKodGlowny, t->GetKod(), E() && !HQ(7) && !(WyslanyNaKasy && BlokadaKodu));
  } else if (kontrolka == EdIndeks1) {
    tekst(EdIndeks1, t->GetIndeks1(), P(2) && E());
  } else if (kontrolka == EdIndeks2) {
    tekst(EdIndeks2, t->GetIndeks2(), P(3) && E());
  } else if (kontrolka == CbJM) {
    // The loop stops at the first match, and its position is used as the combo box row, so the box
    // must keep the order of ListaJednostek. A unit that isn't found gives -1, nothing selected.
    int indeks = -1;
    for (int i = 0; i < ListaJednostek->GetIlosc() && indeks < 0; ++i) {
      ListaJednostek->UstawIndeks(i);
      if (ListaJednostek->GetId() == t->GetJMId()) indeks = i;
    }
    CbJM->SetItemIndex(indeks);
    CbJM->SetEnabled(P(4) && E());
  } else if (kontrolka == EdCKU) {
    const bool wlaczony = CzyCentralaSieci() && E();
    tekst(EdCKU, t->GetCKU(), wlaczony);
    // Narrower than the field's own state: for a central item the code can be typed at the head
    // office, but not fetched with the button.
    SbCKU->SetEnabled(wlaczony && !centralny());
  } else if (kontrolka == CbTypTowaru) {
    CbTypTowaru->SetItemIndex(TypNaStatus(t->GetTypTowaru(), t->GetRodzajTowaru()));
    // The type is fixed once the item has been sent to tills. Before that, a central item's type
    // may be changed only at the head office.
    CbTypTowaru->SetEnabled(E() && !HQ(0) && !WyslanyNaKasy && (!centralny() || CzyCentralaSieci()));
  } else if (kontrolka == EdAsortyment) {
    // The field has room for the assortment's own name, so the whole path goes into the hint.
    // Without an assortment the hint says so and the name stays empty.
    AnsiString nazwa, sciezka = "nie wybrano asortymentu";
    if (t->GetAsId() >= 0) {
      bool maPodasortymenty = false;
      sciezka = SciezkaAsortymentu(Wykazy, t->GetAsId(), maPodasortymenty, nazwa);
    }
    EdAsortyment->SetText(nazwa);
    EdAsortyment->SetHint(sciezka);
    EdAsortyment->SetShowHint(true);
    // Read-only yet enabled: nothing can be typed, but the field can take the focus, and Enter
    // there opens the pick.
    EdAsortyment->SetReadOnly(true);
    EdAsortyment->SetEnabled(E() && !HQ(3));
    SbAsortyment->SetEnabled(EdAsortyment->GetEnabled());
    // Doesn't follow the assortment field: this button changes prices, so it answers to the price
    // right, the sale-price lock and field 22, as SbAsortMarzaClick does.
    SbAsortMarza->SetEnabled(CzyMoznaZmieniacCeneDet() && !t->GetBlokCenSp() && P(22));
  } else if (kontrolka == CbKategoria) {
    // Row 0 stands for no category, so list positions shift by one: a category at index 2 is row
    // 3. One that isn't in the list falls back to row 0.
    int indeks = 0;
    if (t->GetKatId() >= 0 && ListaKategorii->Znajdz(t->GetKatId(), -1)) indeks = ListaKategorii->GetIndeks() + 1;
    CbKategoria->SetItemIndex(indeks);
    CbKategoria->SetEnabled(E() && (!centralny() || !SklepSieci));
  } else if (kontrolka == CbStawka) {
    // An item without a rate shows no selection, which is distinct from any real rate.
    CbStawka->SetItemIndex(t->CzyJestStawka() ? StawkiVat->Indeks(t->GetStawka()) : -1);
    CbStawka->SetEnabled(P(0) && CzyMoznaZmieniacStawke() && !(WyslanyNaKasy && BlokadaStawki));
  } else if (kontrolka == MEdCenaEw) {
    // A promotional purchase price on display is locked while an old one is kept. The last
    // argument leaves text being typed in place.
    StanEdytora(MEdCenaEw,
                !t->GetBlokCenyZak() && CzyMoznaZmieniacCeneEw() && !(JestStaraCenaZak && PokazCeneEwPromocyjna),
                false);
  } else if (kontrolka == PanelParametrow) {
    OdswiezPanelParametrow();

    // ---- "Ceny sp."
  } else if (kontrolka == MEdMarza || kontrolka == MEdHurtRabat || kontrolka == MEdNocNarzut) {
    // The three margins share one rule and differ only in the price right they need; Prawo(13) is
    // required on top of it.
    const bool prawo = kontrolka == MEdMarza       ? CzyMoznaZmieniacCeneDet()
                       : kontrolka == MEdHurtRabat ? CzyMoznaZmieniacCeneHurt()
                                                   : CzyMoznaZmieniacCeneNoc();
    StanEdytora(static_cast<TMEditor*>(kontrolka), !t->GetBlokCenSp() && prawo && Prawo(13) && P(22), true);
  } else if (kontrolka == MEdCenaDet || kontrolka == MEdCenaHurt || kontrolka == MEdCenaNoc ||
             kontrolka == MEdCenaDod) {
    const bool prawo = kontrolka == MEdCenaDet    ? CzyMoznaZmieniacCeneDet()
                       : kontrolka == MEdCenaHurt ? CzyMoznaZmieniacCeneHurt()
                       : kontrolka == MEdCenaNoc  ? CzyMoznaZmieniacCeneNoc()
                                                  : CzyMoznaZmieniacCeneDod();
    // Locked while promotional prices are shown in place of the kept old ones. The set's lock
    // concerns the retail price alone; its other prices stay open to the usual rights.
    const bool wylaczony = t->GetBlokCenSp() || !prawo || (SaStareCeny && PokazCenyPromocyjne) ||
                           (kontrolka == MEdCenaDet && zestaw);
    StanEdytora(static_cast<TMEditor*>(kontrolka), !wylaczony, true);
  } else if (kontrolka == CbWysylacNaKasy || kontrolka == CbEmpWysylacNaKasy) {
    // The same setting has a box on both price tabs, so either control refreshes the pair and they
    // can't drift apart.
    const bool wlaczony = CzyMoznaZmieniacWysylanie();
    pstryczek(CbWysylacNaKasy, t->GetWysylacNaKasy(), wlaczony);
    pstryczek(CbEmpWysylacNaKasy, t->GetWysylacNaKasy(), wlaczony);
  } else if (kontrolka == CbCenaOtwarta || kontrolka == CbEmpCenaOtwarta) {
    const bool wlaczony = P(1);
    for (TTRVComboBox* c : {CbCenaOtwarta, CbEmpCenaOtwarta}) {
      c->SetItemIndex(t->GetCenaOtwarta());
      c->SetEnabled(wlaczony);
    }
  } else if (kontrolka == MEdRabatKasowy) {
    // Left untouched when the head office manages the goods: its tab is then hidden and
    // MEdEmpRabatKasowy takes over.
    if (!CentralaZarzadzaTowarami) StanEdytora(MEdRabatKasowy, P(8) && E(), false);
  } else if (kontrolka == MEdMinRb || kontrolka == MEdMaxRb) {
    if (!CentralaZarzadzaTowarami) StanEdytora(static_cast<TMEditor*>(kontrolka), P(7) && E(), false);
  } else if (kontrolka == CbAkcyzowy) {
    CbAkcyzowy->SetVisible(true);
    pstryczek(CbAkcyzowy, t->GetAkcyzowy(), P(20) && E());
  } else if (kontrolka == CbPrzeznaczenieUE || kontrolka == CbPrzeznaczenieNonUE) {
    auto* c = static_cast<TCheckBox*>(kontrolka);
    c->SetVisible(true);
    pstryczek(c, c == CbPrzeznaczenieUE ? t->GetPrzeznaczenieUE() : t->GetPrzeznaczenieNonUE(), P(21) && E());
  } else if (kontrolka == CbUkrycNaKasie) {
    pstryczek(CbUkrycNaKasie, t->GetUkrycNaKasie(), P(15) && E());

    // ---- "Ceny sp." of the head office
  } else if (kontrolka == CbEmpStatusZak) {
    // Without head-office management there is no status to show, so the box is cleared and the
    // label hidden.
    if (!CentralaZarzadzaTowarami) {
      CbEmpStatusZak->SetItemIndex(-1);
      CbEmpStatusZak->SetEnabled(false);
      LblEmpStatusTow->SetCaption("");
      LblEmpStatusTow->SetVisible(false);
    } else {
      int stan = 0;
      TDateTime data = 0;
      bool centralnyStatus = false, zweryfikowany = false, c2 = false;
      t->GetKCStatus(stan, data, centralnyStatus, zweryfikowany, c2);
      // Three rows cover the whole range: below zero gives row 0, zero row 1, above zero row 2.
      CbEmpStatusZak->SetItemIndex(stan < 0 ? 0 : stan == 0 ? 1 : 2);
      CbEmpStatusZak->SetEnabled(E() && !centralnyStatus);
      LblEmpStatusTow->SetCaption(AnsiString("Pochodzenie: ") + (centralnyStatus ? "centralny" : "lokalny") +
                                  ", zweryfikowany: " + (zweryfikowany ? "tak" : "nie") + ".");
      LblEmpStatusTow->SetVisible(true);
    }
  } else if (kontrolka == MEdEmpMarza || kontrolka == MEdEmpMarzaMin || kontrolka == MEdEmpMarzaMax ||
             kontrolka == MEdEmpCenaSpNetto || kontrolka == MEdEmpCenaSpBrutto ||
             kontrolka == MEdEmpCenaPoPromNetto || kontrolka == MEdEmpCenaPoPromBrutto) {
    bool blokadaCeny = false, blokadaMarzy = false;
    kcCenySp(blokadaCeny, blokadaMarzy);
    // What the seven editors have in common; each then adds its own lock from the head office's
    // record.
    const bool b = CentralaZarzadzaTowarami && !t->GetBlokCenSp() && CzyMoznaZmieniacCeneDet();
    auto* e = static_cast<TMEditor*>(kontrolka);
    if (e == MEdEmpMarza) {
      // The margin itself obeys the price lock, while the minimum and maximum obey the margin
      // lock, so one may be open while the other is closed.
      StanEdytora(e, b && Prawo(13) && !blokadaCeny, true);
    } else if (e == MEdEmpMarzaMin || e == MEdEmpMarzaMax) {
      StanEdytora(e, b && Prawo(13) && !blokadaMarzy, false);
    } else {
      const bool poPromocji = e == MEdEmpCenaPoPromNetto || e == MEdEmpCenaPoPromBrutto;
      const bool brutto = e == MEdEmpCenaSpBrutto || e == MEdEmpCenaPoPromBrutto;
      if (poPromocji) e->SetVisible(SaStareCeny);
      // At most one of the four price editors can be edited: SaStareCeny picks the pair and
      // CenyBrutto the side. With both true it is MEdEmpCenaPoPromBrutto, and the other three only
      // display.
      StanEdytora(e, b && SaStareCeny == poPromocji && CenyBrutto == brutto && !blokadaCeny, true);
    }
  } else if (kontrolka == MEdEmpRabatKasowy) {
    if (CentralaZarzadzaTowarami) StanEdytora(MEdEmpRabatKasowy, P(8) && E(), false);

    // ---- "Opis dod."
  } else if (kontrolka == EdOpis1 || kontrolka == EdOpis2 || kontrolka == EdOpis3 || kontrolka == EdOpis4) {
    const int nr = kontrolka == EdOpis1 ? 1 : kontrolka == EdOpis2 ? 2 : kontrolka == EdOpis3 ? 3 : 4;
    TEdit* e = EdOpis(nr);
    const AnsiString opisy[] = {t->GetOpis1(), t->GetOpis2(), t->GetOpis3(), t->GetOpis4()};
    // Descriptions 1 to 4 are fields 10 to 13, the numbering SbKompletClick uses as well.
    tekst(e, opisy[nr - 1], P(static_cast<std::uint8_t>(9 + nr)) && E());
    if (PoleKompletu == nr) {
      // With a button 23 wide the field becomes 266 wide and the button starts where it ends, so
      // together they fill 289.
      const int w = SzerokoscOpisu - SbKomplet->GetWidth();
      e->SetWidth(w);
      SbKomplet->SetBounds(e->GetLeft() + w, e->GetTop(), SbKomplet->GetWidth(), e->GetHeight());
      SbKomplet->SetVisible(true);
      SbKomplet->SetEnabled(e->GetEnabled());
    } else {
      e->SetWidth(SzerokoscOpisu);
      // When PoleKompletu names no description, one of the four has to hide the button; the first
      // does it.
      if (nr == 1 && (PoleKompletu < 1 || PoleKompletu > 4)) {
        SbKomplet->SetVisible(false);
        SbKomplet->SetEnabled(false);
      }
    }
  } else if (kontrolka == EdTermWazn) {
    tekst(EdTermWazn, LiczbaDodatnia(t->GetTermWazn()), P(14) && E());
  } else if (kontrolka == EdPowiazanie) {
    const int opakId = t->GetOpakId();
    // A negative id means no package, so nothing is read. Otherwise the name comes through the
    // cached element.
    EdPowiazanie->SetText(opakId < 0 ? AnsiString() : NazwaPowiazania(opakId));
    EdPowiazanie->SetReadOnly(true);
    EdPowiazanie->SetEnabled(E() && !HQ(3));
    SbPowiazanie->SetEnabled(EdPowiazanie->GetEnabled());
    SbKasujPowiazanie->SetEnabled(opakId >= 0 && EdPowiazanie->GetEnabled());
  } else if (kontrolka == CbTandem) {
    const bool opakowanie = t->GetOpakId() >= 0;
    // A tandem makes sense only with a package, so without one the box shows unchecked whatever
    // the item's flag says.
    pstryczek(CbTandem, opakowanie && t->GetTandem(), opakowanie && E());
  } else if (kontrolka == MEdIleWOpak) {
    const bool opakowanie = t->GetOpakId() >= 0;
    const bool tandem = opakowanie && t->GetTandem();
    const bool wlaczony = opakowanie && !tandem && E();
    MEdIleWOpak->SetEnabled(wlaczony);
    LblIleWOpak->SetEnabled(wlaczony);
    MEdIleWOpak->GetFont()->Assign(MEdIleWOpak->GetParent()->GetFont());
    // The two reasons for being locked look different: a grey background says the quantity doesn't
    // apply, without a package or in a tandem, while grey text on white says only the edit right
    // is missing.
    if (!opakowanie || tandem) {
      MEdIleWOpak->SetColor(clBtnFace);
    } else {
      MEdIleWOpak->SetColor(clWindow);
      if (!E()) MEdIleWOpak->GetFont()->SetColor(clGrayText);
    }
    MEdIleWOpak->Invalidate();
  } else if (kontrolka == MEdIleWZgrzewce) {
    StanEdytora(MEdIleWZgrzewce, P(5) && E(), false);
  } else if (kontrolka == MEdIleWCalosci) {
    StanEdytora(MEdIleWCalosci, P(9) && E(), false);
  } else if (kontrolka == EdPrefPlu) {
    tekst(EdPrefPlu, LiczbaDodatnia(t->GetPrefPLU()), E());
    SbPrefPLU->SetEnabled(E());
  } else if (kontrolka == MemNotatki) {
    AnsiString s;
    t->GetNotatki(s);
    notatka(MemNotatki, s, P(18) && E());
  } else if (kontrolka == MEdUbytki) {
    MEdUbytki->SetVisible(SprzedazUbytki);
    LblUbytki->SetVisible(SprzedazUbytki);
    // With the setting off the editor is hidden, so its state isn't worked out.
    if (SprzedazUbytki) StanEdytora(MEdUbytki, P(6) && E(), false);
  } else if (kontrolka == CbObslugaPartii) {
    const int n = CbObslugaPartii->GetItems()->GetCount();
    const int w = t->GetObslugaPartii();
    // A value outside the list falls back to the first row: with 3 rows, both 5 and -1 give 0. An
    // empty list allows no row, hence -1.
    CbObslugaPartii->SetItemIndex(n == 0 ? -1 : (w < 0 || w >= n ? 0 : w));
    CbObslugaPartii->SetEnabled(E());

    // ---- "Stan w mag."
  } else if (kontrolka == GrStany) {
    GrStany->GetFont()->Assign(GrStany->GetParent()->GetFont());
    // Either right opens the grid for editing; the columns below then decide which figures may be
    // changed.
    const bool edycja = E() && (Prawo(87) || Prawo(88));
    GrStany->SetReadOnly(!edycja);
    GrStany->SetMode(edycja ? mgmPreferEdit : mgmStatic);
    if (!edycja) GrStany->GetFont()->SetColor(clGrayText);
    // The stock price by right 87, the limits by right 88.
    TMCustomDataSet* stany = GrStany->GetDataSet();
    // The grid may have no data set yet, and then there are no columns to restrict.
    if (stany) {
      stany->FieldByName("CenaMag")->SetReadOnly(!Prawo(87));
      for (const char* nazwa : {"StanMin", "StanMax"}) stany->FieldByName(nazwa)->SetReadOnly(!Prawo(88));
    }
    GrStany->Invalidate();
  } else if (kontrolka == GrStanyRazem) {
    GrStanyRazem->Invalidate();

    // ---- "Kody dod."
  } else if (kontrolka == GrDodKody) {
    // The right to change codes opens this grid even without the general edit right.
    const bool edycja = E() || CzyMoznaZmieniacKody();
    GrDodKody->GetFont()->Assign(GrDodKody->GetParent()->GetFont());
    // An editable grid gets one blank row for a new code: 2 codes make 3 rows. Row numbers up to
    // the code count therefore match the item's codes, and the last row has none.
    GrDodKody->SetRows(t->GetIloscKodowDod() + (edycja ? 1 : 0));
    GrDodKody->SetReadOnly(!edycja);
    GrDodKody->SetMode(edycja ? mgmPreferEdit : mgmStatic);
    if (!edycja) GrDodKody->GetFont()->SetColor(clGrayText);
    GrDodKody->Invalidate();
  } else if (kontrolka == CbKodDlaZamowien) {
    // Built anew on each refresh, because codes may have been added or removed in the grid.
    TStrings* pozycje = CbKodDlaZamowien->GetItems();
    pozycje->Clear();
    pozycje->Add("< główny >");
    AnsiString kodDlaZamowien;
    t->GetKodDlaZamowien(kodDlaZamowien);
    int indeks = 0;
    for (int i = 0; i < t->GetIloscKodowDod(); ++i) {
      AnsiString kod;
      t->GetKodDod(i, kod);
      pozycje->Add(kod);
      // Row 0 is the main code, so extra code i sits in row i + 1. The first match wins; an empty
      // or vanished order code leaves the main one selected.
      if (indeks == 0 && !kodDlaZamowien.empty() && kod == kodDlaZamowien) indeks = i + 1;
    }
    CbKodDlaZamowien->SetItemIndex(indeks);
    CbKodDlaZamowien->SetEnabled(E());

    // ---- "Dostawcy"
  } else if (kontrolka == EdProducent) {
    const int kontrId = t->GetProducent();
    EdProducent->SetText(kontrId < 0 ? AnsiString() : NazwaProducenta(kontrId));
    EdProducent->SetReadOnly(true);
    EdProducent->SetEnabled(P(17) && E());
    SbProducent->SetEnabled(EdProducent->GetEnabled());
    // Removal needs a producer to remove as well as the rights of the field itself.
    SbKasujProducenta->SetEnabled(EdProducent->GetEnabled() && kontrId >= 0);
  } else if (kontrolka == GrDostawcy) {
    // Suppliers are locked by the item's own lock, by the head office running the sources of
    // supply, or by a missing edit right.
    const bool edycja = !t->GetBlokDostawcow() && !CentralaZarzadzaZrodlamiDostaw && E();
    GrDostawcy->GetFont()->Assign(GrDostawcy->GetParent()->GetFont());
    if (!edycja) GrDostawcy->GetFont()->SetColor(clGrayText);
    // The blank row added here is the one where Enter in EnterWKontrolce starts a new supplier.
    GrDostawcy->SetRows(t->GetDostawcy()->GetIlosc() + (edycja ? 1 : 0));
    if (TMSection* status = HdDostawcy->GetSections()->Find("Status")) status->SetActive(CentralaZarzadzaZrodlamiDostaw);
    if (CentralaZarzadzaZrodlamiDostaw) {
      HdDostawcy->SetAutoHeight(true);
      HdDostawcy->SetLastSectionAdjust(false);
    } else {
      // Automatic height goes off first, since it would override the one-pixel height that
      // practically hides the header.
      HdDostawcy->SetAutoHeight(false);
      HdDostawcy->SetHeight(1);
      HdDostawcy->SetLastSectionAdjust(true);
    }
    HdDostawcy->SetBounds(HdDostawcy->GetLeft(), HdDostawcy->GetTop(), HdDostawcy->GetWidth(),
                          HdDostawcy->GetHeight());
    GrDostawcy->Invalidate();
  } else if (kontrolka == MemUwagiDoDostaw) {
    AnsiString s;
    t->GetUwagiDoDostaw(s);
    notatka(MemUwagiDoDostaw, s, E());

    // ---- "Gastronomia"
  } else if (kontrolka == EdNrDrukarki) {
    EdNrDrukarki->SetVisible(true);
    LblNrDrukarki->SetVisible(true);
    tekst(EdNrDrukarki, LiczbaDodatnia(t->GetNrDrukarki()), P(15) && E());
  } else if (kontrolka == MemAtrybuty) {
    AnsiString s;
    t->GetAtrybuty(s);
    notatka(MemAtrybuty, s, P(15) && E());

    // ---- "Parametry"
  } else if (kontrolka == MEdWaga || kontrolka == MEdSzerokosc || kontrolka == MEdWysokosc ||
             kontrolka == MEdGlebokosc || kontrolka == MEdIleNaPalecie) {
    StanEdytora(static_cast<TMEditor*>(kontrolka), P(16) && E(), false);
  } else if (kontrolka == CbSkladowanie) {
    CbSkladowanie->SetItemIndex(t->GetSkladowanie());
    CbSkladowanie->SetEnabled(P(16) && E());
  } else if (kontrolka == MEdKosztTransportu || kontrolka == MEdKosztPrzechowywania ||
             kontrolka == MEdKosztyInne) {
    // Costs depend on the edit right alone, with no field number of their own.
    StanEdytora(static_cast<TMEditor*>(kontrolka), E(), false);

    // ---- the tabs
  } else if (kontrolka == PgCtrl) {
    // Decides which tabs and panels suit the item's type, category and the settings. It has to be
    // refreshed after a change of category, as the pick handlers do.
    const std::uint8_t typ = t->GetTypTowaru();
    const bool logistyczne = DaneLogistyczne && (typ == 0 || typ == 1);
    const bool parametryzacja = t->GetKatId() >= 0;
    PanLogistyczne->SetVisible(logistyczne);
    PanParametryzacja->SetVisible(parametryzacja);
    // The dividing line is needed only when both panels stand on the tab.
    BvParametry->SetVisible(logistyczne && parametryzacja);
    TsParametry->SetTabVisible(logistyczne || parametryzacja);
    TsGastro->SetTabVisible(true);
    // Exactly one of the two price tabs is visible, which is why the paired controls above are
    // kept equal or skipped by the same setting.
    TsCeny->SetTabVisible(!CentralaZarzadzaTowarami);
    TsCenyEmp->SetTabVisible(CentralaZarzadzaTowarami);
    TsStany->SetTabVisible(typ == 0 || typ == 1);
    TsDodKody->SetTabVisible(typ == 0 || typ == 3);
    TsDostawcy->SetTabVisible(typ == 0);
    // The conditions of SbDostawyClick, so the button is enabled just when a click would open the
    // history.
    SbDostawy->SetEnabled(!Element->CzyNowy() && (typ == 0 || typ == 1) && Prawo(13) && Prawo(26));
    SbEmpDostawy->SetEnabled(SbDostawy->GetEnabled());
    SbHZC->SetEnabled(!Element->CzyNowy());
    SbEmpHZC->SetEnabled(SbHZC->GetEnabled());
    PanKoszty->SetVisible(Ustawienie(Wykazy, 45) != 0);
    BKoszty->SetVisible(PanKoszty->GetVisible());

    // ---- display-only editors
  } else if (auto* e = dynamic_cast<TMEditor*>(kontrolka)) {
    e->Invalidate();
  }
  // Reached after each branch above too, so the base form gets its turn with controls already
  // handled here.
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}
