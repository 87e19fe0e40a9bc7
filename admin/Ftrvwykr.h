#pragma once
// TFmTRVWykazKrajow: the window over the country list; adding and deleting
// need right 1, and deleting asks first.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TDmTRVListaKrajow;

class TFmTRVWykazKrajow : public TFmTRVWykazZwykly {
public:
  TFmTRVWykazKrajow(TComponent* owner, std::uint8_t tryb, TDmTRVListaKrajow* lista);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Kraje"; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  bool Usun() override;
};
