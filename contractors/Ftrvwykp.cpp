/*
 * Extends the shared list window with commands of its own: moving the selected parameter up or
 * down in the stored order, and setting one parameter's value for a group of shops. The
 * constructor creates the buttons by name, UstawPrzyciski finds them again by those names to show
 * and enable them, and PrzyciskStatusu matches a pressed button by name, so the names must agree
 * in all three places. Rights are read from the database's permission set. Commands the window
 * does not know go on to the base class.
 */
#include "contractors/Ftrvwykp.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Dtrvlikp.h"
#include "contractors/Dtrvliko.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvstpr.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"

#include <string>

namespace {

// The field name Kolejnosc is also the sort that CzyPrzesuwanie tests for; renaming it here alone
// would disable moving.
const TTRVKolumnaNaglowka Kolumny[] = {
    {"KthParId", "Id", 100, maRightBottom, false},
    {"Kolejnosc", "Kolejność", 100, maRightBottom, true},
    {"Nazwa", "Nazwa", 250, maLeftTop, true},
};

const char* const kUstaw = "Grupowe ustawianie wartości";

AnsiString SlowoRodzaju(int rodzaj) { return rodzaj == 0 ? "sklepów" : "???"; }

}  // namespace

TFmTRVWykazKthParam::TFmTRVWykazKthParam(TComponent* owner, TDmTRVListaKthParam* lista, std::uint8_t tryb)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazKthParam");
  // Wide enough for the whole command bar.
  SetClientWidth(1240);
  PanFiltry->SetVisible(false);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  TMStatusButton* ustaw = przyciski->Add();
  ustaw->SetName("Ustaw");
  ustaw->SetText(kUstaw);
  ustaw->SetShortCut(ShortCut(VK_F5, {}));
  // Goes right behind Anuluj; if the bar has no such button, it stays where Add put it.
  if (TMStatusButton* anuluj = przyciski->Find("Anuluj")) ustaw->SetIndex(anuluj->GetIndex() + 1);
  for (const auto& [nazwa, tekst, klawisz] :
       {std::tuple{"WGore", "Shift+w górę", VK_UP}, std::tuple{"WDol", "Shift+w dół", VK_DOWN}}) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(nazwa);
    b->SetText("przesuń");
    b->SetShortCutText(tekst);
    b->SetShortCut(ShortCut(static_cast<WORD>(klawisz), TShiftState{ssShift}));
  }
  przyciski->EndUpdate();

  DodajKolumnyWykazu(Header, Kolumny);
}

TDmTRVListaKthParam* TFmTRVWykazKthParam::GetLista() const { return static_cast<TDmTRVListaKthParam*>(Lista); }

bool TFmTRVWykazKthParam::Prawo(int prawo) { return GetWykazy()->Baza->GetUprawnienia()->Contains(prawo); }

void TFmTRVWykazKthParam::UstawTytul(bool zLiczba) {
  const AnsiString rodzaj = SlowoRodzaju(GetLista()->Wymagany);
  UstawTytulWykazu(zLiczba, "Parametry " + rodzaj, "Wybierz parametr " + rodzaj, "Wybierz parametry " + rodzaj);
}

bool TFmTRVWykazKthParam::CzyMoznaDodac() { return TFmTRVWykazZwykly::CzyMoznaDodac() && Prawo(1); }

bool TFmTRVWykazKthParam::CzyMoznaUsunac() { return TFmTRVWykazZwykly::CzyMoznaUsunac() && Prawo(1); }

bool TFmTRVWykazKthParam::Usun() {
  return CzyPotwierdzono("Czy na pewno chcesz usunąć ten parametr sklepów ?", "Parametry sklepów") &&
         TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazKthParam::CzyKolumnaWyszukiwania(AnsiString pole) { return pole == "Nazwa"; }

// A grid neighbour is the neighbour in the stored order only under this ascending sort, so moving
// is refused under another one.
bool TFmTRVWykazKthParam::CzyPrzesuwanie() { return Lista->Sortowanie == "Kolejnosc" && Lista->Rosnaco; }

// With three rows, row 0 can only go down, row 2 only up and row 1 both ways. An index of -1 or an
// empty list fails both range tests.
bool TFmTRVWykazKthParam::MoznaPrzesunac(bool wDol) {
  if (!CzyPrzesuwanie() || !Prawo(1)) return false;
  const int i = Lista->GetIndeks();
  const int n = Lista->GetIlosc();
  return wDol ? i >= 0 && i < n - 1 : i > 0 && i <= n - 1;
}

void TFmTRVWykazKthParam::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool przesuwanie = CzyPrzesuwanie();
  for (const auto& [nazwa, wDol] : {std::pair{"WGore", false}, std::pair{"WDol", true}})
    UstawPrzyciskPaska(pasek, nazwa, MoznaPrzesunac(wDol), przesuwanie);
  if (TMStatusButton* b = pasek->FindButton("Ustaw")) {
    const int i = Lista->GetIndeks();
    b->SetVisible(true);
    b->SetEnabled(Prawo(14) && i >= 0 && i < Lista->GetIlosc());
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

bool TFmTRVWykazKthParam::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  for (const auto& [nazwa, wDol] : {std::pair{"WGore", false}, std::pair{"WDol", true}})
    if (przycisk->HasName(nazwa)) {
      // The conditions are tested again here, so a press does not rely on the button's enabled
      // state being up to date.
      if (!dozwolony || !MoznaPrzesunac(wDol)) return false;
      PrzesunKthParam(Lista, Lista->GetIndeks(), wDol);
      Odswiez(true);
      return true;
    }
  if (przycisk->HasName("Ustaw")) {
    const int i = Lista->GetIndeks();
    if (!dozwolony || !Prawo(14) || i < 0 || i >= Lista->GetIlosc()) return false;
    UstawWartosciGrupowo();
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// The inner block ends both data modules before the list is refreshed. The contractor list only
// borrows the parameter through a raw pointer, so the parameter has to live until WybierzWiele
// returns.
void TFmTRVWykazKthParam::UstawWartosciGrupowo() {
  {
    auto kontrahenci = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
    auto parametr = MakeDataModule<TDmTRVKthParam>(nullptr, GetWykazy());
    parametr->Wczytaj(Lista->GetId());
    // Without values there is nothing to choose from, so the user is told and the refresh is
    // skipped too.
    if (parametr->GetIloscWartosci() == 0) {
      Application->MessageBox("Wybrany parametr ma pustą listę wartości.", kUstaw, MB_OK | MB_ICONWARNING);
      return;
    }
    kontrahenci->UstawRodzaj(5);
    kontrahenci->UstawianyParametr = parametr.get();
    kontrahenci->Tytul = "Grupowa zmiana wartości parametru \"" + parametr->GetNazwa() + "\"";
    TVelSetOfIntegers wybrani(100);
    kontrahenci->WybierzWiele(&wybrani, false);
  }
  Odswiez(true);
}
