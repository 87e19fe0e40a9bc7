/*
 * Describes the window over the weighed-barcode formats by data alone: the constructor hands
 * texts, columns and the test of the editing right to TFmTRVWykazSlownika, which does the work.
 */
#include "goods/barcodes/Ftrvwykw.h"

#include "context/Dwykazy.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

namespace {

// The first text of each row is a field name, and all five are names the list can sort by. The
// column headed "Format" is bound to Prefix.
const TTRVKolumnaNaglowka Kolumny[] = {
    {"KWId", "Id", 50, maRightBottom, false},
    {"Prefix", "Format", 130, maLeftTop, true},
    {"WartoscWKodzie", "W części zmiennej", 130, maCenter, true},
    {"PrecyzjaWKodzie", "Precyzja", 80, maRightBottom, true},
    {"Nazwa", "Nazwa", 150, maLeftTop, true},
};

// A free function, because it is passed to the base constructor before this window exists.
bool PrawoEdycji(TDmTRVWDWykazy* wykazy) { return wykazy->Baza->GetUprawnienia()->Contains(1); }

}  // namespace

TFmTRVWykazKodowWazonych::TFmTRVWykazKodowWazonych(TComponent* owner, TDmTRVListaKodowWazonych* lista,
                                                   std::uint8_t tryb)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "KodyWazone",
                           .obraz = 10,
                           .tytul = "Formaty kodów ważonych",
                           .wybierzJeden = "Wybierz format kodu ważonego",
                           .wybierzWiele = "Wybierz formaty kodów ważonych",
                           .pytanieUsun = "Czy na pewno chcesz usunąć ten format kodu ważonego ?",
                           .prawoEdycji = PrawoEdycji},
                          Kolumny) {
  SetName("FmTRVWykazKodowWazonych");
}
