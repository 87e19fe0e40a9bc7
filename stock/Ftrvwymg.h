#pragma once
// TFmTRVWykazMagazynow: the window of the warehouse list: browse, pick one
// or many, add, edit and delete (right 1), and the context filter on names.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaMagazynow;

class TFmTRVWykazMagazynow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazMagazynow(TComponent* owner, std::uint8_t tryb, TDmTRVListaMagazynow* lista);

  TDmTRVListaMagazynow* GetLista();
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Magazyny"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 9;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyKontekst() override { return true; }
  bool EdytujKontekst() override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  // Asks first; No changes nothing.
  bool Usun() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
};
