#pragma once
// TFmTRVWykazMagazynow: the window of the warehouse list: browse, pick one
// or many, add, edit and delete (right 1), and the context filter on names.
#include "framework/Ftrvwysl.h"

#include <cstdint>

class TDmTRVListaMagazynow;

class TFmTRVWykazMagazynow : public TFmTRVWykazSlownika {
 public:
  TFmTRVWykazMagazynow(TComponent* owner, std::uint8_t tryb, TDmTRVListaMagazynow* lista);

  TDmTRVListaMagazynow* GetLista();
  bool CzyKontekst() override { return true; }
  bool EdytujKontekst() override;
};
