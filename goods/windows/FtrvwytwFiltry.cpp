// The goods window's filter panels: each filter shown in its control and a
// changed control stored into the goods list, refreshing only on a real
// change; the pick and clear buttons beside the read-only fields.
#include "goods/windows/Ftrvwytw.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "framework/Ftrvprot.h"
#include "framework/Utrvvat.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Ftrvtypt.h"
#include "goods/windows/Dtrvlitw.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <vector>

namespace {

// The status of each item of CbFiltrStatusy, with setting 4 on and off.
const std::vector<std::uint8_t> StatusyZCenami = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Leaving out 5 and 6 shifts what a position means: position 5 gives status 7 here but status 5 in
// StatusyZCenami. The last entry is 10 in both tables, and DaneDoKontrolki relies on that when it
// finds no match.
const std::vector<std::uint8_t> StatusyBezCen = {0, 1, 2, 3, 4, 7, 8, 9, 10};

// The supplier kind of each item of CbDostawca by WariantFiltruDostawcy.
std::vector<std::uint8_t> RodzajeDostawcy(std::uint8_t wariant) {
  // The order of each row is the order of the items in CbDostawca, so an item's position leads to
  // its kind: with variant 2, position 1 means kind 4 and position 2 means kind 1.
  switch (wariant) {
    case 1:
      return {0, 1};
    case 2:
      return {0, 4, 1};
    case 3:
      return {0, 5, 1};
    // An empty row means there is no supplier filter: DaneDoKontrolki then selects no item and
    // KontrolkaDoDanych stores nothing.
    default:
      return {};
  }
}

}  // namespace

// Both directions of the status filter go through this table, so showing and storing agree as long
// as CbFiltrStatusy was filled under the same CenySpOdCenyZak.
const std::vector<std::uint8_t>& TFmTRVWykazTowarow::StatusyFiltru() {
  return GetListaTowarow()->CenySpOdCenyZak ? StatusyZCenami : StatusyBezCen;
}

// A parameter that is not found counts as switched off, the same as the value 0.
bool TFmTRVWykazTowarow::CzyArtykuly() {
  TMCfgParam* p = GetWykazy()->GetParam(59, false);
  return p && p->GetAsInteger() != 0;
}

// A group that is not there counts as empty. Otherwise one parameter condition or one category is
// enough to make the filter non-empty; TowaryBezKategorii alone is not counted here.
bool TFmTRVWykazTowarow::CzyFiltrGrupyNiepusty() {
  TDmTRVGrupa* g = GetListaTowarow()->FiltrGrupy;
  return g && (g->CzyWarunkiParametrow() || g->IleKategorii() > 0);
}

// A negative id means no assortment is chosen, so it answers false without a lookup. For the
// others SciezkaAsortymentu fills in the flag, and the name it also gives is dropped.
bool TFmTRVWykazTowarow::CzyMaPodasortymenty(int asId) {
  if (asId < 0) return false;
  bool ma = false;
  AnsiString nazwa;
  SciezkaAsortymentu(GetWykazy(), asId, ma, nazwa);
  return ma;
}

// ---------------------------------------------------------------- data to controls

void TFmTRVWykazTowarow::DaneDoKontrolki(TControl* kontrolka) {
  TZajety zajety(this);
  // Values set here are not changes of the user's.
  TTRVFlaga zmiana(WTrakcieZmiany);
  TDmTRVListaTowarow* l = GetListaTowarow();
  auto wlacz = [](std::initializer_list<TControl*> kontrolki, bool wlaczony) {
    for (TControl* k : kontrolki) k->SetEnabled(wlaczony);
  };
  // A negative AsortymentFiltru means no filter and keeps the default text. With the tree present
  // the CbBezPodasortymentow branch below is skipped, so the exclusion of sub-assortments is
  // written into this text instead.
  if (kontrolka == EdFiltrAsortyment) {
    AnsiString tekst = "<wszystkie asortymenty>";
    if (l->AsortymentFiltru >= 0) {
      bool maPodasortymenty = false;
      AnsiString nazwa;
      tekst = Trim(SciezkaAsortymentu(GetWykazy(), l->AsortymentFiltru, maPodasortymenty, nazwa));
      if (Drzewko && maPodasortymenty && l->BezPodasortymentow) tekst += " <bez podasortymentów>";
    }
    EdFiltrAsortyment->SetText(tekst);
    EdFiltrAsortyment->SetTabStop(false);
    if (Drzewko)
      EdFiltrAsortyment->SetEnabled(true);
    else
      wlacz({EdFiltrAsortyment, LblFiltrAsortymentKlawisz, LblFiltrAsortyment}, l->ZmianaAsortymentuDozwolona);
  } else if (kontrolka == CbBezPodasortymentow) {
    if (!Drzewko) {
      // The box has a meaning only for a chosen assortment that has sub-assortments. Otherwise it
      // is disabled and gray, so that it reads neither as yes nor as no; once enabled, gray is not
      // allowed and a click goes between checked and unchecked.
      const bool wlaczony = l->ZmianaAsortymentuDozwolona && CzyMaPodasortymenty(l->AsortymentFiltru);
      wlacz({CbBezPodasortymentow, LblBezPodasortymentowKlawisz}, wlaczony);
      CbBezPodasortymentow->SetAllowGrayed(!wlaczony);
      CbBezPodasortymentow->SetState(!wlaczony                 ? cbGrayed
                                     : l->BezPodasortymentow ? cbChecked
                                                               : cbUnchecked);
      CbBezPodasortymentow->SetTabStop(false);
    }
  } else if (kontrolka == CbFiltrStatusy) {
    wlacz({CbFiltrStatusy, LblFiltrStatusyKlawisz, LblFiltrStatusy}, l->ZmianaStatusuDozwolona);
    TStrings* pozycje = CbFiltrStatusy->GetItems();
    // A list with more than two items counts as filled already and is not built again, so the
    // texts are added on the first showing and not on each refresh.
    if (pozycje->GetCount() <= 2) {
      pozycje->Clear();
      for (const char* p : {"aktywne", "ze stanem dodatnim i usługi", "ze stanem zerowym", "ze stanem ujemnym",
                            "zmiany ceny detalicznej"})
        pozycje->Add(p);
      // These two land on positions 5 and 6, matching statuses 5 and 6 of StatusyZCenami. Without
      // them the next text takes position 5, which StatusyBezCen maps to status 7. A text added or
      // moved here needs the same change in those tables.
      if (l->CenySpOdCenyZak) {
        pozycje->Add("zmiany ceny hurtowej");
        pozycje->Add("zmiany ceny nocnej");
      }
      for (const char* p : {"w promocji ceny zakupu", "w promocji ceny sprzedaży", "usunięte", "wszystkie"})
        pozycje->Add(p);
    }
    const std::vector<std::uint8_t>& statusy = StatusyFiltru();
    const std::uint8_t status = l->GetStatusFiltru();
    // Starts from the last position, "wszystkie", so a status missing from the table is shown as
    // that: status 5 with StatusyBezCen ends at position 8.
    int pozycja = static_cast<int>(statusy.size()) - 1;
    for (size_t i = 0; i < statusy.size(); ++i)
      if (statusy[i] == status) pozycja = static_cast<int>(i);
    CbFiltrStatusy->SetItemIndex(pozycja);
    CbFiltrStatusy->SetTabStop(false);
  } else if (kontrolka == CbUkrycNaKasach) {
    for (TControl* k : std::initializer_list<TControl*>{CbUkrycNaKasach, LblUkrycNaKasachKlawisz, LblUkrycNaKasach})
      k->SetVisible(true);
    wlacz({CbUkrycNaKasach, LblUkrycNaKasachKlawisz, LblUkrycNaKasach}, l->FiltrUkrycNaKasieDostepny);
    const int w = l->WidocznoscNaKasach;
    // Positions 1 and 2 equal the stored values; any other value is shown as position 0, the same
    // rule KontrolkaDoDanych uses when storing.
    CbUkrycNaKasach->SetItemIndex(w == 1 || w == 2 ? w : 0);
    CbUkrycNaKasach->SetTabStop(false);
  } else if (kontrolka == CbCentralne) {
    CbCentralne->SetChecked(l->CzyTylkoCentralne());
    const bool dostepny = l->CzyFiltrCentralnychDostepny();
    CbCentralne->SetVisible(dostepny);
    LblCentralneKlawisz->SetVisible(dostepny);
    CbCentralne->SetTabStop(false);
  } else if (kontrolka == CbStawka) {
    StawkiVat->Wczytaj(GetWykazy()->Baza);
    TStrings* pozycje = CbStawka->GetItems();
    // The list is rebuilt only when its texts differ from the rates just loaded. The count is
    // compared first: once it matches there is at least one item, so reading item 0 and the items
    // up to GetIlosc() stays in range.
    bool takieSame = pozycje->GetCount() == StawkiVat->GetIlosc() + 1 && pozycje->Get(0) == "wszystkie";
    for (int i = 0; takieSame && i < StawkiVat->GetIlosc(); ++i)
      takieSame = pozycje->Get(i + 1) == StawkaVatNaTekst(StawkiVat->GetStawka(i), true);
    if (!takieSame) {
      pozycje->Clear();
      pozycje->Add("wszystkie");
      for (int i = 0; i < StawkiVat->GetIlosc(); ++i) pozycje->Add(StawkaVatNaTekst(StawkiVat->GetStawka(i), true));
    }
    // Position 0 is "wszystkie", so rate i stands at position i + 1: the rate with index 2 is
    // shown at position 3, and KontrolkaDoDanych subtracts the 1 again.
    int pozycja = 0;
    if (l->CzyFiltrStawki) {
      const int i = StawkiVat->Indeks(l->StawkaFiltru);
      // A rate table Vat lacks shows "wszystkie" while the list still filters by it.
      if (i >= 0) pozycja = i + 1;
    }
    if (pozycja >= pozycje->GetCount()) {
      pozycja = 0;
      l->CzyFiltrStawki = false;
    }
    CbStawka->SetItemIndex(pozycja);
    CbStawka->SetTabStop(false);
  } else if (kontrolka == EdFiltrTpT) {
    // OpisTypowTowarow reports through zawezone whether the types are narrowed. If so, the text
    // turns red and its hint is switched on, the hint being the same text as in the field.
    bool zawezone = false;
    const AnsiString opis = OpisTypowTowarow(l, zawezone);
    EdFiltrTpT->SetText(opis);
    EdFiltrTpT->SetHint(opis);
    EdFiltrTpT->SetShowHint(zawezone);
    EdFiltrTpT->GetFont()->SetColor(zawezone ? clRed : clBlack);
    EdFiltrTpT->SetTabStop(false);
  } else if (kontrolka == CbDostawca) {
    const std::vector<std::uint8_t> rodzaje = RodzajeDostawcy(WariantFiltruDostawcy);
    // With no kinds on offer nothing is selected (-1); with some, an unknown kind falls back to
    // position 0. For variant 3 the row is {0, 5, 1}, so kind 1 gives position 2. The label is
    // gray unless the position is above 0, that is, unless a filter is in force.
    int pozycja = rodzaje.empty() ? -1 : 0;
    const std::uint8_t rodzaj = l->GetRodzajFiltruDostawcy();
    for (size_t i = 0; i < rodzaje.size(); ++i)
      if (rodzaje[i] == rodzaj) pozycja = static_cast<int>(i);
    CbDostawca->SetItemIndex(pozycja);
    CbDostawca->SetTabStop(false);
    StDostawca->GetFont()->SetColor(pozycja > 0 ? clWindowText : clGrayText);
  } else if (kontrolka == EdFiltrArtykul) {
    PanArtykul->SetVisible(CzyArtykuly());
    const int artId = l->GetArtykulFiltru();
    SbFiltrBezArtykulu->SetEnabled(artId >= 0);
    AnsiString tekst;
    if (artId >= 0) {
      TDmTRVArtykul* artykul = CreateDataModule<TDmTRVArtykul>(nullptr, GetWykazy());
      try {
        artykul->Wczytaj(artId);
        tekst = artykul->GetNazwa();
      } catch (const std::exception&) {
        tekst = "???";
      }
      FreeDataModule(artykul);
    }
    EdFiltrArtykul->SetText(tekst);
    EdFiltrArtykul->SetTabStop(false);
  } else if (kontrolka == EdFiltrGrupa) {
    const bool dostepny = l->CzyFiltrGrupyDostepny();
    const bool niepusty = CzyFiltrGrupyNiepusty();
    // A filter that is set keeps the panel in view even where it may not be changed; the controls
    // are then disabled, but the user can see what narrows the list.
    PanGrupa->SetVisible(dostepny || niepusty);
    wlacz({LblFiltrGrupaKlawisz, LblFiltrGrupa, EdFiltrGrupa, SbFiltrGrupa}, dostepny);
    SbFiltrBezGrupy->SetEnabled(dostepny && niepusty);
    AnsiString opis;
    if (l->FiltrGrupy && (niepusty || l->FiltrGrupy->TowaryBezKategorii)) l->FiltrGrupy->OpisFiltru(opis);
    EdFiltrGrupa->SetText(opis);
    EdFiltrGrupa->SetTabStop(false);
  } else if (kontrolka == EdFiltrProducent) {
    const bool dostepny = l->CzyFiltrProducentaDostepny();
    const int id = l->GetProducentFiltru();
    PanProducent->SetVisible(dostepny || id >= 0);
    wlacz({LblFiltrProducentKlawisz, LblFiltrProducent, EdFiltrProducent, SbFiltrProducent}, dostepny);
    SbFiltrBezProducenta->SetEnabled(dostepny && id >= 0);
    AnsiString tekst = "<bez filtrowania>";
    if (id >= 0) {
      // Producent is kept between calls, so showing the same producer again needs no new load.
      // Nowy() marks it as holding no record, which makes the first call load.
      if (!Producent) {
        Producent = CreateDataModule<TDmTRVKontrahent>(nullptr, GetWykazy());
        Producent->Nowy();
      }
      if (Producent->CzyNowy() || Producent->GetId() != id) {
        try {
          Producent->Wczytaj(id);
          tekst = Producent->GetNazwa();
        } catch (const std::exception&) {
          // Going back to a new record after a failed load makes CzyNowy() true, so the next
          // showing tries again instead of taking a name from a half-loaded module.
          Producent->Nowy();
          tekst = "???";
        }
      } else {
        tekst = Producent->GetNazwa();
      }
    }
    EdFiltrProducent->SetText(tekst);
    EdFiltrProducent->SetTabStop(false);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

// ---------------------------------------------------------------- controls to data

void TFmTRVWykazTowarow::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  // Stores the new value and refreshes, or only gives the focus back.
  auto zmien = [this](bool zmiana, const std::function<void()>& zapisz) {
    if (!zmiana) {
      PrzywrocFokus();
      return;
    }
    zapisz();
    Odswiez(true);
  };
  if (kontrolka == CbFiltrStatusy) {
    if (l->ZmianaStatusuDozwolona) {
      // The position is turned back into a status with the table used for showing. Nothing
      // selected (-1) or a position past the end gives 10, the status of "wszystkie".
      const std::vector<std::uint8_t>& statusy = StatusyFiltru();
      const int i = CbFiltrStatusy->GetItemIndex();
      const std::uint8_t status = i >= 0 && i < static_cast<int>(statusy.size()) ? statusy[i] : 10;
      zmien(status != l->GetStatusFiltru(), [&] { l->StatusFiltru = status; });
      // The goods-type description depends on the status.
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(EdFiltrTpT);
    }
  } else if (kontrolka == CbStawka) {
    const int i = CbStawka->GetItemIndex();
    // Position 0 and no selection both switch the filter off. Position 3 picks the rate with index
    // 2, provided the rate table has at least three.
    const bool wlaczony = i >= 1 && i - 1 < StawkiVat->GetIlosc();
    const StawkaVat stawka = wlaczony ? StawkiVat->GetStawka(i - 1) : -1;
    // Two rates are compared only while the filter is on; with it off before and after, a leftover
    // StawkaFiltru does not count as a change and causes no refresh.
    zmien(wlaczony != l->CzyFiltrStawki || (wlaczony && stawka != l->StawkaFiltru), [&] {
      l->CzyFiltrStawki = wlaczony;
      l->StawkaFiltru = static_cast<std::int16_t>(stawka);
    });
  } else if (kontrolka == CbCentralne) {
    if (l->CzyFiltrCentralnychDostepny()) {
      const bool tylko = CbCentralne->GetChecked();
      zmien(tylko != l->CzyTylkoCentralne(), [&] { l->TylkoCentralne = tylko; });
    }
  } else if (kontrolka == CbUkrycNaKasach) {
    if (l->FiltrUkrycNaKasieDostepny) {
      const int i = CbUkrycNaKasach->GetItemIndex();
      const std::uint8_t w = i == 1 || i == 2 ? static_cast<std::uint8_t>(i) : 0;
      zmien(w != l->WidocznoscNaKasach, [&] { l->WidocznoscNaKasach = w; });
    }
  } else if (kontrolka == CbBezPodasortymentow) {
    // Repeats the conditions under which the box is enabled, so a gray box stores nothing.
    if (!Drzewko && l->ZmianaAsortymentuDozwolona && l->AsortymentFiltru >= 0) {
      bool ma;
      {
        // The inner block ends zajety right after the lookup, before zmien refreshes the list or
        // gives the focus back.
        TZajety zajety(this);
        ma = CzyMaPodasortymenty(l->AsortymentFiltru);
      }
      if (ma) {
        const bool bez = CbBezPodasortymentow->GetState() == cbChecked;
        zmien(bez != l->BezPodasortymentow, [&] { l->BezPodasortymentow = bez; });
      }
    }
  } else if (kontrolka == CbDostawca) {
    const std::vector<std::uint8_t> rodzaje = RodzajeDostawcy(WariantFiltruDostawcy);
    if (!rodzaje.empty()) {
      const int i = CbDostawca->GetItemIndex();
      // A position outside the row falls back to kind 0. With variant 2, position 1 stores kind 4.
      const std::uint8_t rodzaj = i >= 0 && i < static_cast<int>(rodzaje.size()) ? rodzaje[i] : 0;
      zmien(rodzaj != l->GetRodzajFiltruDostawcy(), [&] { l->RodzajFiltruDostawcy = rodzaj; });
    }
  }
  TFmTRVWDBase::KontrolkaDoDanych(kontrolka);
}

// ---------------------------------------------------------------- the speed buttons

void TFmTRVWykazTowarow::SbFiltrGrupaClick(TObject*) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (!l->CzyFiltrGrupyDostepny()) return;
  bool zmiana = false;
  {
    TZajety zajety(this);
    // The user edits a copy, which goes back into the list's filter only when the edit reports a
    // change. Cancelling therefore leaves the filter in force as it was.
    auto kopia = MakeDataModule<TDmTRVGrupa>(nullptr, GetWykazy());
    kopia->KopiujZ(l->FiltrGrupy);
    zmiana = kopia->EdytujWOknieTowarow();
    if (zmiana) l->FiltrGrupy->KopiujZ(kopia.get());
  }
  // Without a change no refresh follows, so the focus is given back here. The field's text is set
  // again in both cases.
  if (!zmiana) PrzywrocFokus();
  DaneDoKontrolki(EdFiltrGrupa);
  if (zmiana) Odswiez(true);
}

void TFmTRVWykazTowarow::SbFiltrBezGrupyClick(TObject*) {
  SbFiltrBezGrupy->SetTag(0);
  PrzywrocFokus();
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (!l->CzyFiltrGrupyDostepny() || !CzyFiltrGrupyNiepusty()) return;
  // The filter object stays in place and is emptied with Nowy(), so pointers to it held by the
  // list remain valid.
  l->FiltrGrupy->Nowy();
  DaneDoKontrolki(EdFiltrGrupa);
  Odswiez(true);
}

// Returns false only when the user cancels. Choosing "Bez artykułu" is an answer too: it sets the
// filter to -1 and returns true, so the caller refreshes. Picking the same article again also
// returns true.
bool TFmTRVWykazTowarow::WybierzArtykulFiltru() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  bool bezArtykulu = false, wybrany = false;
  int artId = -1;
  {
    TZajety zajety(this);
    wybrany = GetListeArtykulow()->WybierzZWyszukaniem(bezArtykulu, "Bez artykułu", nullptr, &artId);
  }
  if (!wybrany) return false;
  if (bezArtykulu || artId < 0) {
    l->ArtykulFiltru = -1;
  } else {
    l->ArtykulFiltru = artId;
    // The list's position keys get the picked id, as they do in SbFiltrBezArtykuluClick with the
    // id being cleared.
    GetListeArtykulow()->PozycjaKlucz1 = -1;
    GetListeArtykulow()->PozycjaKlucz2 = artId;
  }
  return true;
}

void TFmTRVWykazTowarow::SbFiltrArtykulClick(TObject*) {
  SbFiltrArtykul->SetTag(0);
  if (!WybierzArtykulFiltru()) return;
  DaneDoKontrolki(EdFiltrArtykul);
  Odswiez(true);
}

void TFmTRVWykazTowarow::SbFiltrBezArtykuluClick(TObject*) {
  SbFiltrBezArtykulu->SetTag(0);
  PrzywrocFokus();
  TDmTRVListaTowarow* l = GetListaTowarow();
  // The id is read before the filter is reset, because it is still needed for the list's position
  // keys.
  const int artId = l->GetArtykulFiltru();
  if (!CzyArtykuly() || artId < 0) return;
  GetListeArtykulow()->PozycjaKlucz1 = -1;
  GetListeArtykulow()->PozycjaKlucz2 = artId;
  l->ArtykulFiltru = -1;
  DaneDoKontrolki(EdFiltrArtykul);
  Odswiez(true);
}

// A pick from the list with search into filtr (the choice of none, or no id:
// -1); false when cancelled.
static bool WybierzDoFiltru(TDmTRVListaElementow* lista, const char* bezWyboru, int& filtr) {
  bool zadne = false;
  int id = -1;
  if (!lista->WybierzZWyszukaniem(zadne, bezWyboru, nullptr, &id)) return false;
  // filtr is written only after a confirmed pick, so the callers can pass the list's own field
  // directly and a cancelled pick leaves it unchanged. The choice of none wins over an id.
  filtr = zadne || id < 0 ? -1 : id;
  return true;
}

void TFmTRVWykazTowarow::SbFiltrAsortymentClick(TObject*) {
  if (Drzewko) return;
  TDmTRVListaTowarow* l = GetListaTowarow();
  bool zmiana = false;
  {
    TZajety zajety(this);
    // Created at the first click and used again later; its position keys are set anew each time to
    // the assortment now filtered.
    if (!ListaWyboruAsortymentu)
      ListaWyboruAsortymentu = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, GetWykazy(), false);
    ListaWyboruAsortymentu->PozycjaKlucz1 = -1;
    ListaWyboruAsortymentu->PozycjaKlucz2 = l->AsortymentFiltru;
    zmiana = WybierzDoFiltru(ListaWyboruAsortymentu, "", l->AsortymentFiltru);
  }
  if (zmiana) {
    DaneDoKontrolki(EdFiltrAsortyment);
    // The box depends on the assortment just chosen, which may or may not have sub-assortments, so
    // it is shown again along with the name.
    DaneDoKontrolki(CbBezPodasortymentow);
    Odswiez(true);
  }
  PrzywrocFokus();
}

void TFmTRVWykazTowarow::SbFiltrTpTClick(TObject*) {
  const TPoint lewyDol = EdFiltrTpT->ClientToScreen(TPoint(0, EdFiltrTpT->GetHeight()));
  const TPoint przyciskLG = SbFiltrTpT->ClientToScreen(TPoint(0, 0));
  // The button's rectangle in screen coordinates. The width runs from the field's left edge to the
  // button's right edge: with the field starting at 100 and the button ending at 340 it is 240.
  // The vertical position is the field's bottom edge.
  const TRect przycisk(przyciskLG.X, przyciskLG.Y, przyciskLG.X + SbFiltrTpT->GetWidth(),
                       przyciskLG.Y + SbFiltrTpT->GetHeight());
  const int szerokosc = przycisk.Right - lewyDol.X;
  if (WybierzTypyTowarow(GetListaTowarow(), StanListyTypow.Zwiniete, StanListyTypow.GornyWiersz, &przycisk,
                         szerokosc, lewyDol.Y, lewyDol.X, StanListyTypow.BiezacyWiersz)) {
    DaneDoKontrolki(EdFiltrTpT);
    Odswiez(true);
  }
}

void TFmTRVWykazTowarow::SbFiltrProducentClick(TObject*) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (!l->CzyFiltrProducentaDostepny()) return;
  bool zmiana = false;
  {
    TZajety zajety(this);
    if (!ListaProducentow) ListaProducentow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
    ListaProducentow->UstawRodzaj(4);
    const int id = l->GetProducentFiltru();
    // The position keys are set only when a producer is filtered; with none they keep the values
    // they had.
    if (id >= 0) {
      ListaProducentow->PozycjaKlucz1 = -1;
      ListaProducentow->PozycjaKlucz2 = id;
    }
    zmiana = WybierzDoFiltru(ListaProducentow, "Bez wyboru", l->ProducentFiltru);
  }
  if (zmiana) {
    DaneDoKontrolki(EdFiltrProducent);
    Odswiez(true);
  }
  PrzywrocFokus();
}

void TFmTRVWykazTowarow::SbFiltrBezProducentaClick(TObject*) {
  SbFiltrBezProducenta->SetTag(0);
  PrzywrocFokus();
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (!l->CzyFiltrProducentaDostepny() || l->GetProducentFiltru() < 0) return;
  l->ProducentFiltru = -1;
  DaneDoKontrolki(EdFiltrProducent);
  Odswiez(true);
}

// The goods list's own article list comes first; failing that, the window creates one and keeps
// it. Repeated calls thus give the same object, which callers count on when they set its two
// position keys in separate calls.
TDmTRVListaArtykulow* TFmTRVWykazTowarow::GetListeArtykulow() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (l->ListaArtykulow) return l->ListaArtykulow;
  if (!ListaArtykulowOkna) ListaArtykulowOkna = CreateDataModule<TDmTRVListaArtykulow>(nullptr, GetWykazy(), false);
  return ListaArtykulowOkna;
}
