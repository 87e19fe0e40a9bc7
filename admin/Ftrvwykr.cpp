#include "admin/Ftrvwykr.h"

#include "admin/Dtrvlikr.h"
#include "admin/Dtrvwal.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "vcl/ui/ExtCtrls.h"

#include <string>

TFmTRVWykazKrajow::TFmTRVWykazKrajow(TComponent* owner, std::uint8_t tryb, TDmTRVListaKrajow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  } kolumny[] = {{"KrajId", "Id", 50, maRightBottom, false},
                 {"Kod", "Kod", 80, maLeftTop, true},
                 {"Nazwa", "Nazwa", 250, maLeftTop, true}};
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
  // No filters.
  PanFiltry->SetVisible(false);
}

void TFmTRVWykazKrajow::GetIkony(int& obraz, int& maska) {
  obraz = -1;
  maska = -1;
}

void TFmTRVWykazKrajow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Kraje");
    return;
  }
  const AnsiString tytul = Tryb == 0 ? "Kraje" : Tryb == 1 || Tryb == 2 ? "Wybierz kraj" : "Wybierz kraje";
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazKrajow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && CzyPrawoEdycjiWalut(GetWykazy());
}

bool TFmTRVWykazKrajow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && CzyPrawoEdycjiWalut(GetWykazy());
}

bool TFmTRVWykazKrajow::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście) ?", "Kraje",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}
