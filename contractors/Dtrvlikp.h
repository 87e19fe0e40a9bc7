#pragma once
// TDmTRVListaKthParam: the contractor parameters of one kind (kind 0: the
// shop parameters), and PrzesunKthParam, which moves one of them up or down
// in the stored order. Deleting a row is UsunKthParam.
#include "framework/Dtrvlitb.h"

#include <cstdint>
#include <vector>

class TDmTRVListaKthParam : public TDmTRVListaTabeli {
public:
  // Sorted by "KthParId", "Nazwa" or "Kolejnosc".
  TDmTRVListaKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t wymagany, bool bezCache);

  // The current row's name, trimmed.
  AnsiString GetNazwa();

  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;
  void GetOpis(AnsiString& opis) override { opis = GetNazwa(); }
  void KopiujZElementu(TDmTRVElement* element) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;

  const std::uint8_t Wymagany;
};

// The list sorted by "Kolejnosc" ascending: the parameter in row pozycja
// moves one place up (or down, wDol) and the whole kind is renumbered
// 0, 1, 2, ... in list order; only changed rows are written. Otherwise, or
// at the list's ends, nothing happens. The list is not refreshed.
void PrzesunKthParam(TDmTRVListaElementow* lista, int pozycja, bool wDol);

// One parameter of a list with its values in list order.
struct TTRVParametrKth {
  int Id = -1;
  AnsiString Nazwa;
  std::vector<int> IdyWartosci;
  std::vector<AnsiString> TekstyWartosci;
};
// The list's rows in its order, each with its element's values.
void PobierzParametryKth(TDmTRVListaKthParam* lista, std::vector<TTRVParametrKth>& parametry);
