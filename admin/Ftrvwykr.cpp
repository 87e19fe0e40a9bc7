/*
 * Sets up the country window entirely through its base class: the constructor hands over the
 * texts, the rights check and the three columns, and then only turns on floating titles.
 */
#include "admin/Ftrvwykr.h"

#include "admin/Dtrvlikr.h"
#include "admin/Dtrvwal.h"
#include "controls/Umheader.h"

namespace {

const TTRVKolumnaNaglowka Kolumny[] = {{"KrajId", "Id", 50, maRightBottom, false},
                                       {"Kod", "Kod", 80, maLeftTop, true},
                                       {"Nazwa", "Nazwa", 250, maLeftTop, true}};

}  // namespace

// CzyPrawoEdycjiWalut is also what the currency window asks, so a change to that check alters who
// may edit in both windows.
TFmTRVWykazKrajow::TFmTRVWykazKrajow(TComponent* owner, std::uint8_t tryb, TDmTRVListaKrajow* lista)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "Kraje",
                           .obraz = -1,
                           .tytul = "Kraje",
                           .wybierzJeden = "Wybierz kraj",
                           .wybierzWiele = "Wybierz kraje",
                           .pytanieUsun = "Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście) ?",
                           .prawoEdycji = CzyPrawoEdycjiWalut},
                          Kolumny) {
  Header->SetFloatingTitles(true);
}
