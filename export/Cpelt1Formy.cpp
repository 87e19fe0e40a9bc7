/*
 * Adds two pieces to the option panel and keeps a read-only summary text in step with the
 * payment-form filter. The group must be built before either filter method runs, since both write
 * straight into EdFormyPlatnosci.
 */
#include "export/Cpelt1Formy.h"

#include "export/Cpelt1Opcje.h"
#include "framework/Frcbskl.h"

void TKontrolkiFormPlatnosci::BudujKompensaty(TBudowaOpcji& b) {
  PanKompensaty = b.Wiersz("PanKompensaty", 24);
  CBKompensaty =
      b.CheckBox(PanKompensaty, "CBKompensaty", "Pokaż dokumenty do kompensaty kiedy wszyscy kontrahenci", 8, 3, 560);
  CBKompensaty->SetChecked(true);
}

TGroupBox* TKontrolkiFormPlatnosci::BudujFormyPlatnosci(TBudowaOpcji& b, const char* nazwa, const char* tekst) {
  TGroupBox* grupa = b.Grupa(nazwa, tekst, 52);
  EdFormyPlatnosci = b.Edycja(grupa, "EdFormyPlatnosci", 10, 20, 542);
  EdFormyPlatnosci->SetReadOnly(true);
  EdFormyPlatnosci->SetTabStop(false);
  SbFormyPlatnosci = b.Przycisk(grupa, "SbFormyPlatnosci", 556, 20);
  return grupa;
}

// The refill empties the filter first, so states chosen earlier are lost; stored options have to
// be read after this call, not before.
void TKontrolkiFormPlatnosci::OdswiezFormyPlatnosci(TLkSkladniki& filtr, TDmTRVWDWykazy* wykazy) {
  WypelnijFiltrFormPlatnosci(filtr, wykazy);
  EdFormyPlatnosci->SetText(filtr.GetPodsumowanie());
}

void TKontrolkiFormPlatnosci::WybierzFormyPlatnosci(TLkSkladniki& filtr) {
  PokazWyborSkladnikow(filtr);
  EdFormyPlatnosci->SetText(filtr.GetPodsumowanie());
}
