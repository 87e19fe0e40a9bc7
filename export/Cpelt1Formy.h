#pragma once
// TKontrolkiFormPlatnosci: what the two bases that gather the chosen
// documents per contractor (TFCPeltBase, pelt1::TFPeltBase) add alike to the
// option panel: the compensation row and the payment forms' group, whose
// read-only summary follows the payment-form filter.
#include "export/PeltWspolne.h"

class TDmTRVWDWykazy;

struct TKontrolkiFormPlatnosci {
  TPanel* PanKompensaty = nullptr;
  TCheckBox* CBKompensaty = nullptr;
  TEdit* EdFormyPlatnosci = nullptr;
  TSpeedButton* SbFormyPlatnosci = nullptr;

  // The row "Pokaż dokumenty do kompensaty kiedy wszyscy kontrahenci", ticked.
  void BudujKompensaty(TBudowaOpcji& b);
  // The group (named nazwa, captioned tekst) of the summary and its button.
  TGroupBox* BudujFormyPlatnosci(TBudowaOpcji& b, const char* nazwa, const char* tekst);
  // The filter rebuilt from the database's payment forms, or chosen by the
  // user, and shown in the summary.
  void OdswiezFormyPlatnosci(TLkSkladniki& filtr, TDmTRVWDWykazy* wykazy);
  void WybierzFormyPlatnosci(TLkSkladniki& filtr);
};
