#pragma once
// A command bar along the bottom of a panel, its button clicks passed to a
// handler of the window that owns it.
#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"

template <class Okno>
TMStatusButtonBar* NowyPasekPanelu(Okno* okno, TWinControl* rodzic, const char* nazwa,
                                   void (Okno::*klik)(TMStatusButtonBar*, TMStatusButton*, bool&)) {
  auto* pasek = new TMStatusButtonBar(okno);
  pasek->SetName(nazwa);
  pasek->SetParent(rodzic);
  pasek->SetAlign(alBottom);
  pasek->OnButtonClick = [okno, klik](TMStatusButtonBar* s, TMStatusButton* b, bool& h) {
    // The command takes what the user typed, as the window's own bar does;
    // an open editor of a grid in normal mode keeps the keys it edits with.
    TMGridWindowLink* siatka = TRVSiatka(okno->GetAktywnaKontrolka());
    if (!TRVPrzyciskEdytora(b, siatka && siatka->GridEditingInNormalMode())) okno->BeforeCommand();
    (okno->*klik)(s, b, h);
  };
  return pasek;
}
