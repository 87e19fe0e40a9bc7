/*
 * Sets up the plain assortment window: all its behaviour comes from the dictionary window base,
 * which gets the texts, two columns and the right check from here.
 */
#include "goods/catalogue/Ftrvwyas.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "goods/catalogue/Dtrvlias.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

namespace {

// Only "Nazwa" is also a search column, see kolumnyWyszukiwania below.
const TTRVKolumnaNaglowka Kolumny[] = {{"AsId", "Id", 100, maRightBottom, false},
                                       {"Nazwa", "Nazwa", 350, maLeftTop, true}};

}  // namespace

// Passed to the base class as prawoEdycji. A null KontrolaCentralna counts as not centrally
// managed, so right 7 alone decides then.
bool CzyZmianaAsortymentow(TDmTRVWDWykazy* wykazy) {
  return wykazy->Baza->GetUprawnienia()->Contains(7) &&
         !(wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK);
}

TFmTRVWykazAsortymentow::TFmTRVWykazAsortymentow(TComponent* owner, std::uint8_t tryb, TDmTRVListaAsortymentow* lista)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "Asortymenty",
                           .obraz = 4,
                           .tytul = "Asortymenty",
                           .wybierzJeden = "Wybierz asortyment",
                           .wybierzWiele = "Wybierz asortymenty",
                           .pytanieUsun = "Czy na pewno chcesz usunąć ten asortyment ?",
                           .prawoEdycji = CzyZmianaAsortymentow,
                           .kolumnyWyszukiwania = {"Nazwa"}},
                          Kolumny) {
  SetName("FmTRVWykazAsortymentow");
}
