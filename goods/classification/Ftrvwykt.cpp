/*
 * Configures TFmTRVWykazSlownika for the goods categories and, through a callback, ties editing to
 * a user right.
 */
#include "goods/classification/Ftrvwykt.h"

#include "context/Dwykazy.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Dtrvlikt.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

namespace {

const TTRVKolumnaNaglowka Kolumny[] = {{"KatId", "KatId", 100, maRightBottom, false},
                                       {"Nazwa", "Nazwa", 300, maLeftTop, true}};

// Reads the rights from the database object at the time of the call, so wykazy and its Baza must
// exist by then.
bool CzyZmianaKategorii(TDmTRVWDWykazy* wykazy) {
  return wykazy->Baza->GetUprawnienia()->Contains(PrawoKlasyfikacji);
}

}  // namespace

// The check is passed as a function, not as a result, which leaves the moment of asking to the
// base class. Searching covers Nazwa alone.
TFmTRVWykazKategorii::TFmTRVWykazKategorii(TComponent* owner, std::uint8_t tryb, TDmTRVListaKategorii* lista)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "Kategorie",
                           .obraz = 18,
                           .tytul = "Kategorie",
                           .wybierzJeden = "Wybierz kategorię",
                           .wybierzWiele = "Wybierz kategorię",
                           .pytanieUsun = "Czy na pewno chcesz usunąć tą kategorię ?",
                           .prawoEdycji = CzyZmianaKategorii,
                           .kolumnyWyszukiwania = {"Nazwa"}},
                          Kolumny) {
  SetName("FmTRVWykazKategorii");
}
