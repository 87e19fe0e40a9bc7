#include "stock/Ftrvwyjm.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "stock/Dtrvlijm.h"
#include "stock/Ftrvfmjm.h"
#include "vcl/ui/ExtCtrls.h"

namespace {

const char* const kTytul = "Jednostki miary";

}  // namespace

TFmTRVWykazJednostek::TFmTRVWykazJednostek(TComponent* owner, std::uint8_t tryb, TDmTRVListaJednostek* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazJednostek");
  PanFiltry->SetHeight(0);
  PanFiltry->SetVisible(false);
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  } kolumny[] = {{"JMId", "Id", 50, maRightBottom, false},
                 {"Nazwa", "Nazwa", 220, maLeftTop, true},
                 {"Precyzja", "Precyzja", 150, maRightBottom, true}};
  TMSections* sekcje = Header->GetSections();
  for (const auto& k : kolumny) {
    TMSection* s = sekcje->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    s->SetActive(k.widoczna);
  }
}

void TFmTRVWykazJednostek::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  const char* tytul = Tryb == 0 ? kTytul : Tryb <= 2 ? "Wybierz jednostkę miary" : "Wybierz jednostki miary";
  SetCaption(AnsiString(tytul) + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

bool TFmTRVWykazJednostek::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && CzyEdycjaJednostek(GetWykazy());
}

bool TFmTRVWykazJednostek::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && CzyEdycjaJednostek(GetWykazy());
}

bool TFmTRVWykazJednostek::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć tą jednostkę miary ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}
