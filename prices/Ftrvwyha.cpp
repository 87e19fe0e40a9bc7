/*
 * Runs the list window of price-schedule entries, keeping the filter state in the list object
 * (CenySp, FiltrStatus, FiltrTowId) while the controls only mirror it. DaneDoKontrolki copies that
 * state to the controls; KontrolkaDoDanych takes a choice back and refreshes the list when the
 * value differs. The shortcut for a kind of prices checks its radio button and hands it to
 * ZmianaKontrolki. The permission methods add row state and right 65 to the base class's answer,
 * reading the row the query stands on.
 */
#include "prices/Ftrvwyha.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvstpr.h"
#include "goods/Dtrvtow.h"
#include "prices/Dtrvliha.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

const char* const kTytul = "Harmonogram Zmian Cen";
constexpr int kIkonaWpisu = 23;
constexpr int kPrawoHarmonogramu = 65;

}  // namespace

// Filter controls are laid out left to right, each placed from the right edge of the one before,
// so they have to be created in this order.
TFmTRVWykazHarmWpisow::TFmTRVWykazHarmWpisow(TComponent* owner, std::uint8_t tryb, TDmTRVListaHarmWpisow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  const TTRVPrzyciskWykazu przyciski[] = {{"FiltrStatus", "FiltrStatus", VK_F6, {}, true},
                                          {"CenyZak", "CenyZak", 'Z', {ssCtrl}, true},
                                          {"CenySp", "CenySp", 'S', {ssCtrl}, true}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), przyciski);

  const TTRVKolumnaNaglowka kolumny[] = {
      {"HarmId", "Id", 50, maRightBottom, false},    {"HarmTyp", "Typ", 160, maLeftTop, true},
      {"Nazwa", "Nazwa", 220, maLeftTop, true},      {"Uwzgledniony", "Status", 120, maCenter, true},
      {"WaznyOd", "Ważny od", 140, maLeftTop, true}, {"WaznyDo", "Ważny do", 140, maLeftTop, true}};
  Header->SetFloatingTitles(true);
  DodajKolumnyWykazu(Header, kolumny);

  PanFiltry->SetHeight(30);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  auto prawa = [](TControl* c) { return c->GetLeft() + c->GetWidth(); };
  LblFiltrStatus1 = filtry.Etykieta("LblFiltrStatus1", "F6", 6, 6, true);
  LblFiltrStatus2 = filtry.Etykieta("LblFiltrStatus2", "Status wpisów:", 30, 6);
  CbFiltrStatus = filtry.Lista(
      "CbFiltrStatus", prawa(LblFiltrStatus2) + 8, 3, 236, 21,
      {"planowane + trwające promocje", "planowane", "trwające promocje", "zakończone", "usunięte", "wszystkie"});
  LblCenyZak = filtry.Etykieta("LblCenyZak", "Ctrl+Z", prawa(CbFiltrStatus) + 16, 6, true);
  RbCenyZak = filtry.Radio("RbCenyZak", "Zmiany cen zakupu", prawa(LblCenyZak) + 6, 4, 170, 21);
  LblCenySp = filtry.Etykieta("LblCenySp", "Ctrl+S", prawa(RbCenyZak) + 10, 6, true);
  RbCenySp = filtry.Radio("RbCenySp", "Zmiany cen sprzedaży", prawa(LblCenySp) + 6, 4, 170, 21);
  // Applies the present size again: only now does RbCenySp exist, so only now can the minimum
  // width take the filter row into account.
  SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TFmTRVWykazHarmWpisow::~TFmTRVWykazHarmWpisow() {
  // Towar is created without an owner in UstawTytul, so it has to be freed here.
  if (Towar) FreeDataModule(Towar);
}

void TFmTRVWykazHarmWpisow::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // Calls made before the constructor has created RbCenySp get the plain minimum of 840. Later a
  // button at 700 with width 170 gives 894, which wins, while one at 600 gives 794 and 840 stands.
  const int minimum = RbCenySp ? std::max(RbCenySp->GetLeft() + RbCenySp->GetWidth() + 24, 840) : 840;
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, minimum), AHeight);
}

TDmTRVListaHarmWpisow* TFmTRVWykazHarmWpisow::GetLista() { return static_cast<TDmTRVListaHarmWpisow*>(Lista); }

// False also when there is no current row, so a caller that negates the answer has to test the
// index itself, as GetIkony and CzyMoznaPrzywrocic do.
bool TFmTRVWykazHarmWpisow::BiezacyAktywny() {
  return Lista->GetIndeks() >= 0 && Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0;
}

bool TFmTRVWykazHarmWpisow::BiezacyZCentrali() {
  return Lista->GetIndeks() >= 0 && CzySklepemSieci(GetWykazy()) &&
         !Lista->Query->FieldByName("CentrHarmId")->GetIsNull();
}

bool TFmTRVWykazHarmWpisow::Prawo65() {
  const TVelSetOfIntegers* prawa = GetWykazy()->Baza->GetUprawnienia();
  // A missing set of rights counts as not having the right.
  return prawa && prawa->Contains(kPrawoHarmonogramu);
}

void TFmTRVWykazHarmWpisow::GetIkony(int& obraz, int& maska) {
  obraz = kIkonaWpisu;
  maska = Lista->GetIndeks() >= 0 && !BiezacyAktywny() ? 0 : -1;
}

void TFmTRVWykazHarmWpisow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  AnsiString tytul = kTytul;
  const int towId = GetLista()->FiltrTowId;
  // A goods filter takes precedence over Tryb in the caption, and id 0 counts as a filter; only a
  // negative id means none.
  if (towId >= 0) {
    if (!Towar) Towar = CreateDataModule<TDmTRVTowar>(nullptr, GetWykazy());
    // The goods are read again only when the filter's id differs from the loaded one, so repeated
    // refreshes cost no load. After a failed load the ids still differ, and the next caption tries
    // again.
    if (Towar->GetId() != towId) {
      try {
        Towar->Wczytaj(towId);
      } catch (const std::exception&) {
        // The load leaves a new empty goods item: the caption says so.
      }
    }
    tytul += " dla [" + std::to_string(towId) + "] " +
             (Towar->GetId() == towId ? Towar->GetNazwa() : AnsiString("<bład odczytu towaru>"));
  } else if (Tryb == 0) {
    tytul += " - wpisy";
  } else if (Tryb == 1 || Tryb == 2) {
    tytul += " - wybierz wpisy";
  } else {
    tytul += " wybierz wpis";
  }
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazHarmWpisow::CzyMoznaDodac() { return TFmTRVWykazZwykly::CzyMoznaDodac() && Prawo65(); }

bool TFmTRVWykazHarmWpisow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && BiezacyAktywny() && !BiezacyZCentrali() && Prawo65();
}

bool TFmTRVWykazHarmWpisow::CzyMoznaPrzywrocic() {
  // The index test is needed because BiezacyAktywny is false without a row, and its negation would
  // otherwise allow restoring nothing.
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && Lista->GetIndeks() >= 0 && !BiezacyAktywny() &&
         !BiezacyZCentrali() && Prawo65();
}

bool TFmTRVWykazHarmWpisow::Usun() {
  // The question comes first, so a refusal stops before the base class deletes; the caller gets
  // false then, just as when the deletion itself returns false.
  return CzyPotwierdzono("Czy na pewno usunąć ten wpis z harmonogramu ?", kTytul) && TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazHarmWpisow::Przywroc() {
  return CzyPotwierdzono("Czy na pewno przywrócić ten wpis harmonogramu ?", kTytul) && TFmTRVWykazZwykly::Przywroc();
}

void TFmTRVWykazHarmWpisow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  for (const char* nazwa : {"FiltrStatus", "CenyZak", "CenySp"}) UstawPrzyciskPaska(pasek, nazwa, true, false);
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazHarmWpisow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("FiltrStatus")) {
    if (!dozwolony || GetAktywnaKontrolka() != GrDane) return false;
    return RozwinListe(CbFiltrStatus);
  }
  // With sales entries shown (CenySp true) only Ctrl+Z gets through, and with purchase entries
  // only Ctrl+S; the shortcut for the kind already shown returns false.
  const bool zakup = przycisk->HasName("CenyZak");
  if (zakup || przycisk->HasName("CenySp")) {
    // Only a switch to the other kind of entries.
    if (!dozwolony || GetAktywnaKontrolka() != GrDane || GetLista()->CenySp != zakup) return false;
    TRadioButton* r = zakup ? RbCenyZak : RbCenySp;
    {
      // The inner block keeps the flag to the SetChecked call alone, so ZmianaKontrolki below runs
      // after it has been released.
      TTRVFlaga flaga(WTrakcieZmiany);
      r->SetChecked(true);
    }
    ZmianaKontrolki(r);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazHarmWpisow::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVListaHarmWpisow* l = GetLista();
  // Either radio button stands for the pair: both are set from CenySp, whichever one was passed.
  if (kontrolka == RbCenyZak || kontrolka == RbCenySp) {
    TTRVFlaga flaga(WTrakcieZmiany);
    for (TRadioButton* r : {RbCenyZak, RbCenySp}) r->SetEnabled(true);
    (l->CenySp ? RbCenySp : RbCenyZak)->SetChecked(true);
    // Has to follow SetChecked, because checking a VCL radio button also turns its TabStop on.
    for (TRadioButton* r : {RbCenyZak, RbCenySp}) r->SetTabStop(false);
    TWinControl* aktywna = GetAktywnaKontrolka();
    // Focus must not stay on a radio button, since the shortcuts in PrzyciskStatusu work only
    // while the grid is active.
    if (aktywna == RbCenyZak || aktywna == RbCenySp) AktywujKontrolke(GrDane);
  } else if (kontrolka == CbFiltrStatus) {
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrStatus1, LblFiltrStatus2, CbFiltrStatus})
      c->SetEnabled(true);
    CbFiltrStatus->SetTabStop(false);
    // Values 0 to 4 are the item indexes themselves; anything higher shows the last item, so 5 and
    // 200 both give item 5.
    CbFiltrStatus->SetItemIndex(l->FiltrStatus <= 4 ? l->FiltrStatus : 5);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazHarmWpisow::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaHarmWpisow* l = GetLista();
  // A filter set to nowy: the list refreshed when it changes, else the
  // control shown again and the grid focused.
  auto ustaw = [this](auto& filtr, auto nowy, TControl* pokaz) {
    if (nowy == filtr) {
      DaneDoKontrolki(pokaz);
      AktywujKontrolke(GrDane);
    } else {
      // The filter is a reference to the list's own field and is set before Odswiez, which shows
      // the filter controls from it and then refreshes.
      filtr = nowy;
      Odswiez(true);
    }
  };
  if (kontrolka == RbCenyZak || kontrolka == RbCenySp) {
    // Starts from the present value, so with neither button checked the filter counts as
    // unchanged.
    bool cenySp = l->CenySp;
    if (RbCenyZak->GetChecked())
      cenySp = false;
    else if (RbCenySp->GetChecked())
      cenySp = true;
    ustaw(l->CenySp, cenySp, RbCenySp);
  } else if (kontrolka == CbFiltrStatus) {
    const int i = CbFiltrStatus->GetItemIndex();
    // An index outside 0 to 5, such as -1 for no selection, keeps the present filter and so only
    // shows the control again.
    ustaw(l->FiltrStatus, i >= 0 && i <= 5 ? static_cast<std::uint8_t>(i) : l->FiltrStatus, CbFiltrStatus);
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazHarmWpisow::PokazFiltry() {
  // One radio button is enough here, as DaneDoKontrolki sets both.
  DaneDoKontrolki(RbCenySp);
  DaneDoKontrolki(CbFiltrStatus);
}

void TFmTRVWykazHarmWpisow::Odswiez(bool pozycjonuj) {
  // Controls are brought in line with the list first, so a filter changed from code is shown too.
  PokazFiltry();
  TFmTRVWykazZwykly::Odswiez(pozycjonuj);
}
