#include "goods/classification/Ftrvwypa.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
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
constexpr int PrawoKlasyfikacji = 7;

}  // namespace

TFmTRVWykazParametrow::TFmTRVWykazParametrow(TComponent* owner, std::uint8_t tryb, TDmTRVListaParametrow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazParametrow");
  Kategorie = CreateDataModule<TDmTRVListaKategorii>(nullptr, lista->Wykazy, false);
  Kategorie->UstawSortowanie("Nazwa");
  Kategorie->UstawRosnaco(true);

  TMStatusButton* b = StatBar->GetButtons()->Add();
  b->SetName("FiltrKategoria");
  b->SetText("FiltrKategoria");
  b->SetVisible(false);
  b->SetShortCut(ShortCut(VK_F5, {}));

  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  } kolumny[] = {{"ParId", "Id", 70, maRightBottom, false},
                 {"Nazwa", "Nazwa", 300, maLeftTop, true},
                 {"TypPar", "Typ", 130, maCenter, true}};
  for (const auto& k : kolumny) {
    TMSection* s = Header->GetSections()->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    s->SetActive(k.widoczna);
  }

  PanFiltry->SetHeight(33);
  auto etykieta = [this](const char* nazwa, const char* napis, int x, bool pogrubiona) {
    auto* l = new TLabel(this);
    l->SetName(nazwa);
    l->SetParent(PanFiltry);
    l->SetCaption(napis);
    l->SetBounds(x, 8, 0, 17);
    l->SetAutoSize(true);
    if (pogrubiona) {
      l->GetFont()->SetName("Arial");
      l->GetFont()->SetHeight(-12);
      l->GetFont()->SetStyle({fsBold});
    }
    return l;
  };
  LblFiltrKategoria1 = etykieta("LblFiltrKategoria1", "F5", 6, true);
  LblFiltrKategoria2 = etykieta("LblFiltrKategoria2", "Tylko parametry dla kategorii:", 30, false);
  CbFiltrKategoria = new TTRVComboBox(this);
  CbFiltrKategoria->SetName("CbFiltrKategoria");
  CbFiltrKategoria->SetParent(PanFiltry);
  CbFiltrKategoria->SetBounds(
      std::max(208, LblFiltrKategoria2->GetLeft() + LblFiltrKategoria2->GetWidth() + 8), 4, 193, 22);
  CbFiltrKategoria->SetTabStop(false);
  CbFiltrKategoria->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  CbFiltrKategoria->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
}

TFmTRVWykazParametrow::~TFmTRVWykazParametrow() { FreeDataModule(Kategorie); }

TDmTRVListaParametrow* TFmTRVWykazParametrow::GetLista() { return static_cast<TDmTRVListaParametrow*>(Lista); }

void TFmTRVWykazParametrow::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbFiltrKategoria) {
    TDmTRVListaParametrow* l = GetLista();
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrKategoria1, LblFiltrKategoria2, CbFiltrKategoria})
      c->SetEnabled(l->FiltrKategoriiDozwolony);
    CbFiltrKategoria->SetTabStop(false);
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
    int katId = -1;
    if (i >= 1 && i <= Kategorie->GetIlosc()) {
      Kategorie->UstawIndeks(i - 1);
      katId = Kategorie->GetId();
    }
    if (katId == l->FiltrKatId) {
      AktywujKontrolke(GrDane);
    } else {
      l->FiltrKatId = katId;
      Odswiez(true);
    }
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazParametrow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* b = pasek->FindButton("FiltrKategoria")) {
    b->SetVisible(false);
    b->SetEnabled(GetLista()->FiltrKategoriiDozwolony);
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazParametrow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("FiltrKategoria")) {
    if (!dozwolony || GetAktywnaKontrolka() != GrDane || !GetLista()->FiltrKategoriiDozwolony) return false;
    AktywujKontrolke(CbFiltrKategoria);
    CbFiltrKategoria->SetDroppedDown(true);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazParametrow::GetIkony(int& obraz, int& maska) {
  obraz = GetLista()->CzyZakres() ? 17 : 16;
  maska = -1;
}

void TFmTRVWykazParametrow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  const AnsiString tytul = Tryb == 0 ? kTytul : Tryb == 1 || Tryb == 2 ? "Wybierz parametr" : "Wybierz parametry";
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazParametrow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && GetWykazy()->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

bool TFmTRVWykazParametrow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && GetWykazy()->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

bool TFmTRVWykazParametrow::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten parametr ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazParametrow::CzyKolumnaWyszukiwania(AnsiString pole) { return TMField::IsTheSameName(pole, "Nazwa"); }
