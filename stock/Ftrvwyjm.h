#pragma once
// TFmTRVWykazJednostek: the window of the unit list: browse, pick, and add,
// edit and delete while the user holds right 1 and the head office does not
// manage the goods catalogue.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaJednostek;

class TFmTRVWykazJednostek : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazJednostek(TComponent* owner, std::uint8_t tryb, TDmTRVListaJednostek* lista);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Jednostki"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 8;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  // Asks first; No changes nothing.
  bool Usun() override;
};
