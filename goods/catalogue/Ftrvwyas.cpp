#include "goods/catalogue/Ftrvwyas.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "goods/catalogue/Dtrvlias.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <string>

namespace {

const char* const kTytul = "Asortymenty";

}  // namespace

bool CzyZmianaAsortymentow(TDmTRVWDWykazy* wykazy) {
  return wykazy->Baza->GetUprawnienia()->Contains(7) &&
         !(wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK);
}

TFmTRVWykazAsortymentow::TFmTRVWykazAsortymentow(TComponent* owner, std::uint8_t tryb,
                                                 TDmTRVListaAsortymentow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazAsortymentow");
  PanFiltry->SetVisible(false);
  struct Kolumna {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  };
  for (const Kolumna& k : {Kolumna{"AsId", "Id", 100, maRightBottom, false}, Kolumna{"Nazwa", "Nazwa", 350, maLeftTop, true}}) {
    TMSection* s = Header->GetSections()->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    s->SetActive(k.widoczna);
  }
}

void TFmTRVWykazAsortymentow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  const AnsiString tytul = Tryb == 0 ? kTytul : Tryb == 1 || Tryb == 2 ? "Wybierz asortyment" : "Wybierz asortymenty";
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazAsortymentow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && CzyZmianaAsortymentow(GetWykazy());
}

bool TFmTRVWykazAsortymentow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && CzyZmianaAsortymentow(GetWykazy());
}

bool TFmTRVWykazAsortymentow::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten asortyment ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazAsortymentow::CzyKolumnaWyszukiwania(AnsiString pole) { return TMField::IsTheSameName(pole, "Nazwa"); }
