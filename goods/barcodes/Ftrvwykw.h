#pragma once
// TFmTRVWykazKodowWazonych: the window over the weighed-barcode formats:
// browsing and picking them, and adding and deleting them with right 1.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaKodowWazonych;

class TFmTRVWykazKodowWazonych : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazKodowWazonych(TComponent* owner, TDmTRVListaKodowWazonych* lista, std::uint8_t tryb);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "KodyWazone"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 10;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyMoznaUsunac() override;
  // Asks first; only Yes deletes.
  bool Usun() override;
};
