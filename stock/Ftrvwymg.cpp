#include "stock/Ftrvwymg.h"

#include "context/Dwykazy.h"
#include "contractors/Ftrvfntw.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlimg.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"

namespace {

const char* const kTytul = "Magazyny";

bool PrawoEdycji(TDmTRVWDWykazy* wykazy) { return wykazy->Baza->GetUprawnienia()->Contains(1); }

}  // namespace

TFmTRVWykazMagazynow::TFmTRVWykazMagazynow(TComponent* owner, std::uint8_t tryb, TDmTRVListaMagazynow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazMagazynow");
  // Wide enough for the command bar.
  SetWidth(580);
  PanFiltry->SetHeight(0);
  PanFiltry->SetVisible(false);
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool widoczna;
  } kolumny[] = {{"MagId", "Id", 50, maRightBottom, false}, {"Nazwa", "Nazwa", 300, maLeftTop, true}};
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

TDmTRVListaMagazynow* TFmTRVWykazMagazynow::GetLista() { return static_cast<TDmTRVListaMagazynow*>(Lista); }

void TFmTRVWykazMagazynow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption(kTytul);
    return;
  }
  const char* tytul = Tryb == 0 ? kTytul : Tryb <= 2 ? "Wybierz magazyn" : "Wybierz magazyny";
  SetCaption(AnsiString(tytul) + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

bool TFmTRVWykazMagazynow::EdytujKontekst() {
  AnsiString tekst = GetLista()->TekstWNazwie;
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  if (!PodajTekstKontekstu(tekst, nazwa, 0)) return false;
  GetLista()->TekstWNazwie = tekst;
  return true;
}

bool TFmTRVWykazMagazynow::CzyMoznaDodac() {
  return TFmTRVWykazZwykly::CzyMoznaDodac() && PrawoEdycji(GetWykazy());
}

bool TFmTRVWykazMagazynow::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && PrawoEdycji(GetWykazy());
}

bool TFmTRVWykazMagazynow::Usun() {
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten magazyn ?", kTytul,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazMagazynow::CzyKolumnaWyszukiwania(AnsiString pole) { return TMField::IsTheSameName(pole, "Nazwa"); }
