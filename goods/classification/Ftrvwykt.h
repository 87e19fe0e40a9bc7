#pragma once
// TFmTRVWykazKategorii: the window over the goods categories: browsing and
// picking them, adding and deleting them with right 7.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaKategorii;

class TFmTRVWykazKategorii : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazKategorii(TComponent* owner, std::uint8_t tryb, TDmTRVListaKategorii* lista);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Kategorie"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 18;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyMoznaUsunac() override;
  // Asks first; only Yes deletes.
  bool Usun() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
};
