/*
 * Shows the parameters in a list window with a category filter above it. The form keeps its own
 * category list, Kategorie, whose order matches the combo box: entry 0 means no filter and entry i
 * is category i - 1. DaneDoKontrolki carries the filter from the parameter list to the combo box
 * and KontrolkaDoDanych carries it back. FiltrKategoriiDozwolony on the parameter list decides
 * whether the filter can be used, and adding or deleting also needs a user right.
 */
#include "goods/classification/Ftrvwypa.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Dtrvlipa.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

const char* const kTytul = "Parametry";

}  // namespace

TFmTRVWykazParametrow::TFmTRVWykazParametrow(TComponent* owner, std::uint8_t tryb, TDmTRVListaParametrow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazParametrow");
  // Owned by this form and released in the destructor; the nullptr owner means no other component
  // frees it.
  Kategorie = CreateDataModule<TDmTRVListaKategorii>(nullptr, lista->Wykazy, false);
  Kategorie->UstawSortowanie("Nazwa");
  Kategorie->UstawRosnaco(true);

  const TTRVPrzyciskWykazu filtr[] = {{"FiltrKategoria", "FiltrKategoria", VK_F5, {}, true}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), filtr);

  const TTRVKolumnaNaglowka kolumny[] = {{"ParId", "Id", 70, maRightBottom, false},
                                         {"Nazwa", "Nazwa", 300, maLeftTop, true},
                                         {"TypPar", "Typ", 130, maCenter, true}};
  DodajKolumnyWykazu(Header, kolumny);

  PanFiltry->SetHeight(33);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  LblFiltrKategoria1 = filtry.Etykieta("LblFiltrKategoria1", "F5", 6, 8, true);
  LblFiltrKategoria1->GetFont()->SetName("Arial");
  LblFiltrKategoria1->GetFont()->SetHeight(-12);
  LblFiltrKategoria2 = filtry.Etykieta("LblFiltrKategoria2", "Tylko parametry dla kategorii:", 30, 8);
  // The combo box starts at 208 or further right if the caption needs it: a label 190 wide at 30
  // gives 30 + 190 + 8 = 228.
  CbFiltrKategoria =
      filtry.Lista("CbFiltrKategoria",
                   std::max(208, LblFiltrKategoria2->GetLeft() + LblFiltrKategoria2->GetWidth() + 8), 4, 193, 22);
}

TFmTRVWykazParametrow::~TFmTRVWykazParametrow() { FreeDataModule(Kategorie); }

// The cast holds because the constructor accepts no other list type.
TDmTRVListaParametrow* TFmTRVWykazParametrow::GetLista() { return static_cast<TDmTRVListaParametrow*>(Lista); }

void TFmTRVWykazParametrow::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbFiltrKategoria) {
    TDmTRVListaParametrow* l = GetLista();
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrKategoria1, LblFiltrKategoria2, CbFiltrKategoria})
      c->SetEnabled(l->FiltrKategoriiDozwolony);
    CbFiltrKategoria->SetTabStop(false);
    // Categories are read on the first refresh alone; later calls just select the entry.
    // Categories added while the window is open therefore do not appear in it.
    if (!kategorieWczytane_) {
      kategorieWczytane_ = true;
      Kategorie->UstawSortowanie("Nazwa");
      Kategorie->UstawRosnaco(true);
      Kategorie->Odswiez();
      TStrings* pozycje = CbFiltrKategoria->GetItems();
      pozycje->Clear();
      pozycje->Add("<wszystkie>");
      for (int i = 0; i < Kategorie->GetIlosc(); ++i) {
        Kategorie->UstawIndeks(i);
        AnsiString opis;
        Kategorie->GetOpis(opis);
        pozycje->Add(opis);
      }
    }
    // A FiltrKatId that matches no category leaves entry 0, "<wszystkie>", selected.
    int pozycja = 0;
    for (int i = 0; i < Kategorie->GetIlosc(); ++i) {
      Kategorie->UstawIndeks(i);
      if (Kategorie->GetId() == l->FiltrKatId) pozycja = i + 1;
    }
    CbFiltrKategoria->SetItemIndex(pozycja);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazParametrow::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaParametrow* l = GetLista();
  if (kontrolka == CbFiltrKategoria && l->FiltrKategoriiDozwolony) {
    const int i = CbFiltrKategoria->GetItemIndex();
    // Entry 0 or no selection gives -1, which clears the filter. Entry 3 reads category index 2.
    int katId = -1;
    if (i >= 1 && i <= Kategorie->GetIlosc()) {
      Kategorie->UstawIndeks(i - 1);
      katId = Kategorie->GetId();
    }
    ZmienFiltr(l->FiltrKatId, katId);
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazParametrow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  UstawPrzycisk(pasek->FindButton("FiltrKategoria"), false, GetLista()->FiltrKategoriiDozwolony);
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazParametrow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("FiltrKategoria")) {
    // The shortcut works from the data grid alone, so F5 pressed while another control is active
    // does not open the list.
    if (!dozwolony || GetAktywnaKontrolka() != GrDane || !GetLista()->FiltrKategoriiDozwolony) return false;
    return RozwinListe(CbFiltrKategoria);
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazParametrow::GetIkony(int& obraz, int& maska) {
  // The icon depends on the list's current row, which must already be set to the row being drawn.
  obraz = GetLista()->CzyZakres() ? 17 : 16;
  maska = -1;
}

void TFmTRVWykazParametrow::UstawTytul(bool pelny) {
  UstawTytulWykazu(pelny, kTytul, "Wybierz parametr", "Wybierz parametry");
}

// The right narrows what the base class allows and cannot widen it; CzyMoznaUsunac follows the
// same rule.
bool TFmTRVWykazParametrow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && GetWykazy()->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

bool TFmTRVWykazParametrow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && GetWykazy()->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

bool TFmTRVWykazParametrow::Usun() {
  // The question comes first, and a refusal returns false before the base class deletes anything.
  return CzyPotwierdzono("Czy na pewno chcesz usunąć ten parametr ?", kTytul) && TFmTRVWykazZwykly::Usun();
}

// Searching is limited to the name, although TypPar is displayed as well.
bool TFmTRVWykazParametrow::CzyKolumnaWyszukiwania(AnsiString pole) { return TMField::IsTheSameName(pole, "Nazwa"); }
