#pragma once
// TFmTRVWykazKthParam: the window over the contractor parameters of one
// kind: browsing and picking them, adding and deleting them and moving them
// in the stored order (right 1), and setting one parameter's value for many
// shops at once (right 14).
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaKthParam;

class TFmTRVWykazKthParam : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazKthParam(TComponent* owner, TDmTRVListaKthParam* lista, std::uint8_t tryb);

  TDmTRVListaKthParam* GetLista() const;

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "WykazKthParam"; }
  void GetIkony(int& obraz, int& maska) override {
    obraz = 16;
    maska = -1;
  }
  void UstawTytul(bool zLiczba) override;
  bool CzyDodawanie() override { return true; }
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyMoznaUsunac() override;
  // Asks first; only Yes deletes.
  bool Usun() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

private:
  bool Prawo(int prawo);
  bool CzyPrzesuwanie();
  bool MoznaPrzesunac(bool wDol);
  void UstawWartosciGrupowo();
};
