#pragma once
// TFmTRVWykazGrup: the window over the saved goods filters: browsing,
// picking, adding and deleting them (no right needed).
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaGrup;

class TFmTRVWykazGrup : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazGrup(TComponent* owner, std::uint8_t tryb, TDmTRVListaGrup* lista);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "GrupyTowarowe"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 19;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyUsuwanie() override { return true; }
  // Asks first; only Yes deletes.
  bool Usun() override;
  // "Nazwa" and "Opis".
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
};
