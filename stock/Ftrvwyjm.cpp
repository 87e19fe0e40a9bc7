/*
 * Sets up the unit list window by handing the dictionary base class its texts, columns and the
 * same permission test that the unit's edit form uses, so that the list and the form allow changes
 * under one condition.
 */
#include "stock/Ftrvwyjm.h"

#include "stock/Dtrvlijm.h"
#include "stock/Ftrvfmjm.h"
#include "vcl/ui/ExtCtrls.h"

namespace {

const TTRVKolumnaNaglowka Kolumny[] = {{"JMId", "Id", 50, maRightBottom, false},
                                       {"Nazwa", "Nazwa", 220, maLeftTop, true},
                                       {"Precyzja", "Precyzja", 150, maRightBottom, true}};

}  // namespace

TFmTRVWykazJednostek::TFmTRVWykazJednostek(TComponent* owner, std::uint8_t tryb, TDmTRVListaJednostek* lista)
    : TFmTRVWykazSlownika(owner, lista, tryb,
                          {.nazwaWykazu = "Jednostki",
                           .obraz = 8,
                           .tytul = "Jednostki miary",
                           .wybierzJeden = "Wybierz jednostkę miary",
                           .wybierzWiele = "Wybierz jednostki miary",
                           .pytanieUsun = "Czy na pewno chcesz usunąć tą jednostkę miary ?",
                           .prawoEdycji = CzyEdycjaJednostek},
                          Kolumny) {
  SetName("FmTRVWykazJednostek");
  // The filter panel stays in the window but takes up no room.
  PanFiltry->SetHeight(0);
}
