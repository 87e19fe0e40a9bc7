/*
 * Shows the currencies with their sale and purchase rates under a single filter for active,
 * deleted or all rows. The filter value lives in the list module: DaneDoKontrolki shows it, and
 * KontrolkaDoDanych stores a new choice through ZmienFiltr. F6 only drops the combo box down, so a
 * choice made from the keyboard takes the same way back. FiltrDozwolony on the list locks the
 * control, the button and the write together.
 */
#include "admin/Ftrvwywa.h"

#include "admin/Dtrvliwa.h"
#include "admin/Dtrvwal.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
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
    : TFmTRVWykazAktywnych(owner, lista, tryb, "Czy na pewno usunąć tą walutę z listy aktywnych ?",
                           "Czy na pewno przywrócić tą walutę ?", kTytul) {
  const TTRVPrzyciskWykazu filtr[] = {{"FiltrAktywne", "FiltrAktywne", VK_F6, {}, true}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), filtr);

  const TTRVKolumnaNaglowka kolumny[] = {{"WalId", "Id", 70, maRightBottom, false},
                                         {"Kod", "Kod", 100, maLeftTop, true},
                                         {"Nazwa", "Nazwa", 200, maLeftTop, true},
                                         {"Kurs", "Kurs dla sprzedaży", 130, maRightBottom, true},
                                         {"KursZak", "Kurs dla zakupów", 130, maRightBottom, true},
                                         {"Aktywny", "Aktywna", 90, maCenter, false},
                                         {"NrTabeli", "Nr tabeli sp.", 100, maLeftTop, false},
                                         {"NrTabeliZak", "Nr tabeli zak.", 100, maLeftTop, false}};
  Header->SetFloatingTitles(true);
  DodajKolumnyWykazu(Header, kolumny);

  PanFiltry->SetHeight(30);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  LblFiltrAktywne1 = filtry.Etykieta("LblFiltrAktywne1", "F6", 6, 6, true);
  LblFiltrAktywne2 = filtry.Etykieta("LblFiltrAktywne2", "Aktywne / nieaktywne:", 30, 6);
  // The combo box is placed by the label's measured width, so a longer caption moves it: a label
  // at 30 that is 130 wide puts it at 168.
  CbFiltrAktywne = filtry.Lista("CbFiltrAktywne", LblFiltrAktywne2->GetLeft() + LblFiltrAktywne2->GetWidth() + 8, 3,
                                120, 21, {"aktywne", "usunięte", "wszystkie"});
  // While the base constructors run, virtual calls do not reach this class's SetBounds, so the
  // minimum width is applied here by setting the present bounds once more.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TFmTRVWykazWalut::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // The minimum is a fixed number, so no control has to exist yet: a request for 500 becomes 640,
  // and 800 stays 800.
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, 640), AHeight);
}

TDmTRVListaWalut* TFmTRVWykazWalut::GetLista() { return static_cast<TDmTRVListaWalut*>(Lista); }

void TFmTRVWykazWalut::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbFiltrAktywne) {
    TDmTRVListaWalut* l = GetLista();
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne})
      c->SetEnabled(l->FiltrDozwolony);
    CbFiltrAktywne->SetTabStop(false);
    // Values other than 0 and 1 all appear as "wszystkie".
    CbFiltrAktywne->SetItemIndex(l->FiltrAktywnych == 0 ? 0 : l->FiltrAktywnych == 1 ? 1 : 2);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazWalut::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaWalut* l = GetLista();
  // A locked filter is left untouched, but the base call below still runs for the control.
  if (kontrolka == CbFiltrAktywne && l->FiltrDozwolony) {
    const int i = CbFiltrAktywne->GetItemIndex();
    // No selection, index -1, falls through to 2, so every currency is listed.
    const std::uint8_t f = i == 0 ? 0 : i == 1 ? 1 : 2;
    ZmienFiltr(l->FiltrAktywnych, f);
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazWalut::UstawPrzyciski(TMStatusButtonBar* pasek) {
  UstawPrzycisk(pasek->FindButton("FiltrAktywne"), false, GetLista()->FiltrDozwolony);
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazWalut::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("FiltrAktywne")) {
    // The list opens only if the button is allowed, the grid is active and the filter is not
    // locked; false tells the caller nothing was done.
    if (!dozwolony || GetAktywnaKontrolka() != GrDane || !GetLista()->FiltrDozwolony) return false;
    return RozwinListe(CbFiltrAktywne);
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazWalut::GetIkony(int& obraz, int& maska) {
  obraz = kIkonaWaluty;
  // The || is evaluated before the ?:, so an active row and the absence of a row both give -1, and
  // only an existing inactive row gives 0.
  maska = BiezacyAktywny() || Lista->GetIndeks() < 0 ? -1 : 0;
}

void TFmTRVWykazWalut::UstawTytul(bool pelny) { UstawTytulWykazu(pelny, kTytul, "Wybierz walutę", "Wybierz waluty"); }

bool TFmTRVWykazWalut::CzyPrawoEdycji() { return CzyPrawoEdycjiWalut(GetWykazy()); }
