/*
 * Sets up the warehouse list window through the dictionary base class and adds a text filter on
 * names. EdytujKontekst passes a copy of the filter text to the prompt and stores the result in
 * the list when the prompt returns true. Right 1 alone allows changes here.
 */
#include "stock/Ftrvwymg.h"

#include "context/Dwykazy.h"
#include "contractors/Ftrvfntw.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlimg.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"

namespace {

const TTRVKolumnaNaglowka Kolumny[] = {{"MagId", "Id", 50, maRightBottom, false},
                                       {"Nazwa", "Nazwa", 300, maLeftTop, true}};

bool PrawoEdycji(TDmTRVWDWykazy* wykazy) { return wykazy->Baza->GetUprawnienia()->Contains(1); }

}  // namespace

TFmTRVWykazMagazynow::TFmTRVWykazMagazynow(TComponent* owner, std::uint8_t tryb, TDmTRVListaMagazynow* lista)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "Magazyny",
                           .obraz = 9,
                           .tytul = "Magazyny",
                           .wybierzJeden = "Wybierz magazyn",
                           .wybierzWiele = "Wybierz magazyny",
                           .pytanieUsun = "Czy na pewno chcesz usunąć ten magazyn ?",
                           .prawoEdycji = PrawoEdycji,
                           .kolumnyWyszukiwania = {"Nazwa"}},
                          Kolumny) {
  SetName("FmTRVWykazMagazynow");
  // Wide enough for the command bar.
  SetWidth(580);
  PanFiltry->SetHeight(0);
}

// The cast is unchecked; it relies on Lista being the TDmTRVListaMagazynow that the constructor
// passed to the base class.
TDmTRVListaMagazynow* TFmTRVWykazMagazynow::GetLista() { return static_cast<TDmTRVListaMagazynow*>(Lista); }

bool TFmTRVWykazMagazynow::EdytujKontekst() {
  AnsiString tekst = GetLista()->TekstWNazwie;
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  // On false the list keeps the filter it had, since only the local copy was handed out.
  if (!PodajTekstKontekstu(tekst, nazwa, 0)) return false;
  GetLista()->TekstWNazwie = tekst;
  return true;
}
