/*
 * Completes the fixed select given at construction with an order clause whenever the SQL is
 * prepared.
 */
#include "goods/classification/Dtrvlisl.h"

TDmTRVListaSlownika::TDmTRVListaSlownika(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache,
                                         const TTRVOpisListy& opis, const char* zapytanie)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, opis), zapytanie_(zapytanie) {}

void TDmTRVListaSlownika::PrzygotujSQL() {
  const AnsiString pole = KolumnaSortowania();
  AnsiString klucz;
  GetNazwePolaId(klucz);
  // Kierunek applies only to a chosen column; the key fallback is ascending regardless.
  const AnsiString porzadek = pole.empty() ? "order by " + klucz + " asc" : "order by " + pole + Kierunek();
  Query->GetSQL()->SetText(AnsiString(zapytanie_) + "\r\n" + porzadek);
}
