#include "goods/classification/Ftrvwykt.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "goods/classification/Dtrvlikt.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <string>

namespace {

const char* const kTytul = "Kategorie";
constexpr int PrawoKlasyfikacji = 7;

}  // namespace

TFmTRVWykazKategorii::TFmTRVWykazKategorii(TComponent* owner, std::uint8_t tryb, TDmTRVListaKategorii* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazKategorii");
  PanFiltry->SetVisible(false);
  TMSections* sekcje = Header->GetSections();
  struct Kolumna {
    const char* nazwa;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  };
  for (const Kolumna& k : {Kolumna{"KatId", 100, maRightBottom, false}, Kolumna{"Nazwa", 300, maLeftTop, true}}) {
    TMSection* s = sekcje->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.nazwa);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    s->SetActive(k.widoczna);
  }
}

void TFmTRVWykazKategorii::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  SetCaption(AnsiString(Tryb == 0 ? kTytul : "Wybierz kategorię") + " / znaleziono: " +
             std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazKategorii::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && GetWykazy()->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

bool TFmTRVWykazKategorii::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && GetWykazy()->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

bool TFmTRVWykazKategorii::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć tą kategorię ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazKategorii::CzyKolumnaWyszukiwania(AnsiString pole) { return TMField::IsTheSameName(pole, "Nazwa"); }
