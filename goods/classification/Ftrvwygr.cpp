#include "goods/classification/Ftrvwygr.h"

#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "goods/classification/Dtrvligr.h"
#include "qx7data/Mfield.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <string>

namespace {

const char* const kTytul = "Filtry / grupy towarowe";

}  // namespace

TFmTRVWykazGrup::TFmTRVWykazGrup(TComponent* owner, std::uint8_t tryb, TDmTRVListaGrup* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazGrup");
  PanFiltry->SetVisible(false);
  TMSections* sekcje = Header->GetSections();
  struct Kolumna {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  };
  for (const Kolumna& k : {Kolumna{"GrId", "Id", 80, maRightBottom, false}, Kolumna{"Nazwa", "Nazwa", 150, maLeftTop, true},
                           Kolumna{"Opis", "Opis", 300, maLeftTop, true}}) {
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

void TFmTRVWykazGrup::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  SetCaption(AnsiString(Tryb == 0 ? kTytul : "Wybierz filtr / grupę towarową") + " / znaleziono: " +
             std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazGrup::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten filtr / grupę ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazGrup::CzyKolumnaWyszukiwania(AnsiString pole) {
  return TMField::IsTheSameName(pole, "Nazwa") || TMField::IsTheSameName(pole, "Opis");
}
