#include "admin/Ftrvwywa.h"

#include "admin/Dtrvliwa.h"
#include "admin/Dtrvwal.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "qx7data/Kmquery.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

const char* const kTytul = "Waluty";
constexpr int kIkonaWaluty = 22;

}  // namespace

TFmTRVWykazWalut::TFmTRVWykazWalut(TComponent* owner, std::uint8_t tryb, TDmTRVListaWalut* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  TMStatusButton* b = StatBar->GetButtons()->Add();
  b->SetName("FiltrAktywne");
  b->SetText("FiltrAktywne");
  b->SetVisible(false);
  b->SetShortCut(ShortCut(VK_F6, {}));

  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  } kolumny[] = {{"WalId", "Id", 70, maRightBottom, false},
                 {"Kod", "Kod", 100, maLeftTop, true},
                 {"Nazwa", "Nazwa", 200, maLeftTop, true},
                 {"Kurs", "Kurs dla sprzedaży", 130, maRightBottom, true},
                 {"KursZak", "Kurs dla zakupów", 130, maRightBottom, true},
                 {"Aktywny", "Aktywna", 90, maCenter, false},
                 {"NrTabeli", "Nr tabeli sp.", 100, maLeftTop, false},
                 {"NrTabeliZak", "Nr tabeli zak.", 100, maLeftTop, false}};
  Header->SetFloatingTitles(true);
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

  PanFiltry->SetHeight(30);
  auto etykieta = [this](const char* nazwa, const char* napis, int x, bool pogrubiona) {
    auto* l = new TLabel(this);
    l->SetName(nazwa);
    l->SetParent(PanFiltry);
    l->SetCaption(napis);
    l->SetBounds(x, 6, 0, 17);
    l->SetAutoSize(true);
    if (pogrubiona) l->GetFont()->SetStyle({fsBold});
    return l;
  };
  LblFiltrAktywne1 = etykieta("LblFiltrAktywne1", "F6", 6, true);
  LblFiltrAktywne2 = etykieta("LblFiltrAktywne2", "Aktywne / nieaktywne:", 30, false);
  CbFiltrAktywne = new TTRVComboBox(this);
  CbFiltrAktywne->SetName("CbFiltrAktywne");
  CbFiltrAktywne->SetParent(PanFiltry);
  CbFiltrAktywne->SetBounds(LblFiltrAktywne2->GetLeft() + LblFiltrAktywne2->GetWidth() + 8, 3, 120, 21);
  CbFiltrAktywne->SetTabStop(false);
  for (const char* p : {"aktywne", "usunięte", "wszystkie"}) CbFiltrAktywne->GetItems()->Add(p);
  CbFiltrAktywne->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  CbFiltrAktywne->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TFmTRVWykazWalut::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, 640), AHeight);
}

TDmTRVListaWalut* TFmTRVWykazWalut::GetLista() { return static_cast<TDmTRVListaWalut*>(Lista); }

bool TFmTRVWykazWalut::BiezacyAktywny() {
  return Lista->GetIndeks() >= 0 && Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0;
}

void TFmTRVWykazWalut::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbFiltrAktywne) {
    TDmTRVListaWalut* l = GetLista();
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne})
      c->SetEnabled(l->FiltrDozwolony);
    CbFiltrAktywne->SetTabStop(false);
    CbFiltrAktywne->SetItemIndex(l->FiltrAktywnych == 0 ? 0 : l->FiltrAktywnych == 1 ? 1 : 2);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazWalut::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaWalut* l = GetLista();
  if (kontrolka == CbFiltrAktywne && l->FiltrDozwolony) {
    const int i = CbFiltrAktywne->GetItemIndex();
    const std::uint8_t f = i == 0 ? 0 : i == 1 ? 1 : 2;
    if (f == l->FiltrAktywnych) {
      AktywujKontrolke(GrDane);
    } else {
      l->FiltrAktywnych = f;
      Odswiez(true);
    }
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazWalut::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* b = pasek->FindButton("FiltrAktywne")) {
    b->SetVisible(false);
    b->SetEnabled(GetLista()->FiltrDozwolony);
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazWalut::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("FiltrAktywne")) {
    if (!dozwolony || GetAktywnaKontrolka() != GrDane || !GetLista()->FiltrDozwolony) return false;
    AktywujKontrolke(CbFiltrAktywne);
    CbFiltrAktywne->SetDroppedDown(true);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazWalut::GetIkony(int& obraz, int& maska) {
  obraz = kIkonaWaluty;
  maska = BiezacyAktywny() || Lista->GetIndeks() < 0 ? -1 : 0;
}

void TFmTRVWykazWalut::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  const AnsiString tytul = Tryb == 0 ? "Waluty" : Tryb == 1 || Tryb == 2 ? "Wybierz walutę" : "Wybierz waluty";
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazWalut::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && CzyPrawoEdycjiWalut(GetWykazy());
}

bool TFmTRVWykazWalut::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && BiezacyAktywny() && CzyPrawoEdycjiWalut(GetWykazy());
}

bool TFmTRVWykazWalut::CzyMoznaPrzywrocic() {
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && Lista->GetIndeks() >= 0 && !BiezacyAktywny() &&
         CzyPrawoEdycjiWalut(GetWykazy());
}

bool TFmTRVWykazWalut::Usun() {
  if (Application->MessageBox("Czy na pewno usunąć tą walutę z listy aktywnych ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazWalut::Przywroc() {
  if (Application->MessageBox("Czy na pewno przywrócić tą walutę ?", kTytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
      IDYES)
    return false;
  return TFmTRVWykazZwykly::Przywroc();
}
