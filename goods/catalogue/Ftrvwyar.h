#pragma once
// TFmTRVWykazArtykulow: the window of the article list: browsing and picking
// articles by name, refreshed from the goods buffer keeping the current one.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaArtykulow;

class TFmTRVWykazArtykulow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazArtykulow(TComponent* owner, std::uint8_t tryb, TDmTRVListaArtykulow* lista);

  TDmTRVListaArtykulow* GetLista();
  // The buffer's changes first, then the rows with the loading texts.
  void OdswiezZPozycjonowaniem(TFmTRVProgress* postep) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Artykuly"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 26;
    maska = -1;
  }
  void UstawTytul(bool pelny) override;
  void PrzedOdswiezeniem(int k1, int k2) override;
  int GetPozycjePoczatkowa() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  const TZnakiPomijane* ZnakiPomijane() override { return nullptr; }
};
