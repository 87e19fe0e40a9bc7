#include "goods/barcodes/Ftrvwykw.h"

#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "vcl/ui/ExtCtrls.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace {

const char* const kTytul = "Formaty kodów ważonych";

struct TKolumna {
  const char* nazwa;
  const char* tytul;
  int szerokosc;
  TMAlignment wyrownanie;
  bool widoczna;
};

const TKolumna Kolumny[] = {
    {"KWId", "Id", 50, maRightBottom, false},
    {"Prefix", "Format", 130, maLeftTop, true},
    {"WartoscWKodzie", "W części zmiennej", 130, maCenter, true},
    {"PrecyzjaWKodzie", "Precyzja", 80, maRightBottom, true},
    {"Nazwa", "Nazwa", 150, maLeftTop, true},
};

}  // namespace

TFmTRVWykazKodowWazonych::TFmTRVWykazKodowWazonych(TComponent* owner, TDmTRVListaKodowWazonych* lista,
                                                   std::uint8_t tryb)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazKodowWazonych");
  PanFiltry->SetVisible(false);
  TMSections* sekcje = Header->GetSections();
  for (const TKolumna& k : Kolumny) {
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

void TFmTRVWykazKodowWazonych::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  AnsiString tytul;
  switch (Tryb) {
    case 0: tytul = kTytul; break;
    case 1:
    case 2: tytul = "Wybierz format kodu ważonego"; break;
    default: tytul = "Wybierz formaty kodów ważonych"; break;
  }
  SetCaption(tytul + " / znaleziono: " + std::to_string(Lista->GetIlosc()));
}

bool TFmTRVWykazKodowWazonych::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && GetWykazy()->Baza->GetUprawnienia()->Contains(1);
}

bool TFmTRVWykazKodowWazonych::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && GetWykazy()->Baza->GetUprawnienia()->Contains(1);
}

bool TFmTRVWykazKodowWazonych::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten format kodu ważonego ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}
