#pragma once
// TFmTRVWykazSlownika: the plain list window over a small dictionary (units,
// warehouses, countries, categories and the like), described by
// TTRVOpisSlownika: its settings name, row picture and captions, and its rows
// added and deleted under one edit check, each delete asked first.
#include "framework/Ftrvwyk1.h"
#include "framework/Ftrvwykb.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TDmTRVWDWykazy;

struct TTRVOpisSlownika {
  // The window's settings name.
  const char* nazwaWykazu;
  // The row picture of the list images; -1 none.
  int obraz;
  // The caption when browsing, and when picking one and picking several.
  const char* tytul;
  const char* wybierzJeden;
  const char* wybierzWiele;
  // The question before a delete; the caption of its box is tytul.
  const char* pytanieUsun;
  // May the user add and delete here; null: everyone may.
  bool (*prawoEdycji)(TDmTRVWDWykazy* wykazy);
  // The sort columns the type-ahead search works on.
  std::vector<std::string> kolumnyWyszukiwania = {};
};

class TFmTRVWykazSlownika : public TFmTRVWykazZwykly {
 public:
  // The window without a filter panel, its header of kolumny.
  TFmTRVWykazSlownika(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb, TTRVOpisSlownika opis,
                      std::span<const TTRVKolumnaNaglowka> kolumny);

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = Opis.nazwaWykazu; }
  void GetIkony(int& obraz, int& maska) override;
  void UstawTytul(bool pelny) override;
  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  // Asks first; only Yes deletes.
  bool Usun() override;
  bool CzyKolumnaWyszukiwania(AnsiString pole) override;

  const TTRVOpisSlownika Opis;

 private:
  bool MoznaEdytowac();
};
