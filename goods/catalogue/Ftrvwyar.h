#pragma once
// TFmTRVWykazArtykulow: the window of the article list: browsing, picking,
// adding (right 12, goods not managed by the head office), editing and
// deleting (right 11) articles, refreshed from the goods buffer keeping the
// current one; the columns of fields the sizes do not share are removed.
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
  // The computed columns of the active sections; true when they changed.
  bool PoZmianieKolumn() override;
  bool CzyKontekst() override { return true; }
  bool EdytujKontekst() override;
  bool CzyDodawanie() override { return true; }
  // Browsing only: the pick modes' command bar has no room for it.
  bool CzyKlonowanie() override { return Tryb == 0; }
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyMoznaUsunac() override;
  // Asks first; an article replicated from the head office is refused.
  bool Usun() override;

  // Removes the sections of goods fields the sizes do not share.
  void UsunKolumnyNiewspolne();
  // Removes the section of that name, if any.
  void UsunKolumne(const AnsiString& nazwa);

private:
  bool CzyPrawo(int numer);
};
