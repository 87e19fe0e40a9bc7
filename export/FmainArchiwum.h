#pragma once
// TKontrolkiArchiwum: the archive folder's row of the main windows that keep
// an archive copy of the export file (Brask, Dunmo): the label, the folder's
// edit and its "..." button below the file name; and the copy's name.
#include "export/PeltWspolne.h"

#include <functional>

struct TKontrolkiArchiwum {
  TLabel* Label6 = nullptr;
  TEdit* EdKatalogArchiwum = nullptr;
  TSpeedButton* SBKatalogArchiwum = nullptr;

  // The row, its label reading tekst, below the file name of k's file panel;
  // the Polish letters' row moves down under it. The button chooses the
  // folder in the folder window.
  void BudujWierszArchiwum(TComponent* wlasciciel, TKontrolkiEksportu& k, const char* tekst);
};

// The archive copy's name: "_YYYYMMDD_hhmmss" before the first dot (at the
// end of a name without one, expanded behind a dot, as the tokens at the
// very end are not), its tokens expanded by rozwin.
void DodajStempelArchiwum(AnsiString& nazwa, const std::function<void(AnsiString&)>& rozwin);
