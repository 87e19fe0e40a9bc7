#pragma once
// TFmTRVWykazAsortymentow: the plain window over the assortments (no tree),
// used to pick several; adding and deleting need the assortment right.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaAsortymentow;

class TFmTRVWykazAsortymentow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazAsortymentow(TComponent* owner, std::uint8_t tryb, TDmTRVListaAsortymentow* lista);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Asortymenty"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 4;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  // Asks first; only Yes deletes.
  bool Usun() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
};

// Right 7 and goods not managed by the head office.
bool CzyZmianaAsortymentow(TDmTRVWDWykazy* wykazy);
