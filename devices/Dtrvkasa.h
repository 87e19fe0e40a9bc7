#pragma once
// TDmTRVKasa: one shop device (a till, a scale, a fiscal printer, ...), a row
// of table Kasa, loaded by id. Only what lists and filters show is here: the
// device's number and name.
#include "framework/Dtrvelem.h"

class TMField;

class TDmTRVKasa : public TDmTRVElement {
public:
  TDmTRVKasa(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The edit form is not built yet: raises ETRVWDError 2029.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "KasaId"; }

  AnsiString GetNazwa();
  int GetNumer();
  // "(" number ") " name.
  AnsiString GetOpis();
  // The name in memory only.
  void UstawNazwe(const AnsiString& nazwa);

protected:
  void PrzygotujOdczyt(int id) override;
  void Inicjuj(bool nowy, int id) override;
  // Saving is not built yet: raise ETRVWDError 2029.
  int Dodaj() override;
  void Popraw(int id) override;

private:
  TMField* pNumer_ = nullptr;
  TMField* pNazwa_ = nullptr;
};
