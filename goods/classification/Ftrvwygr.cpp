/*
 * Configures TFmTRVWykazSlownika for the list of goods groups by handing it a column table, texts
 * and search fields.
 */
#include "goods/classification/Ftrvwygr.h"

#include "goods/classification/Dtrvligr.h"

namespace {

const TTRVKolumnaNaglowka Kolumny[] = {{"GrId", "Id", 80, maRightBottom, false},
                                       {"Nazwa", "Nazwa", 150, maLeftTop, true},
                                       {"Opis", "Opis", 300, maLeftTop, true}};

}  // namespace

// The search fields must match field names in Kolumny; GrId is shown but not searched. The null
// prawoEdycji supplies no permission check, so editing here does not depend on a user right.
TFmTRVWykazGrup::TFmTRVWykazGrup(TComponent* owner, std::uint8_t tryb, TDmTRVListaGrup* lista)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "GrupyTowarowe",
                           .obraz = 19,
                           .tytul = "Filtry / grupy towarowe",
                           .wybierzJeden = "Wybierz filtr / grupę towarową",
                           .wybierzWiele = "Wybierz filtr / grupę towarową",
                           .pytanieUsun = "Czy na pewno chcesz usunąć ten filtr / grupę ?",
                           .prawoEdycji = nullptr,
                           .kolumnyWyszukiwania = {"Nazwa", "Opis"}},
                          Kolumny) {
  SetName("FmTRVWykazGrup");
}
