#pragma once
// TDmTRVJednostka: one unit of measure, a row of table JM: a unique name and
// the precision of quantities in the unit (Precyzja: 0..3 decimal places, -1
// sold in halves, -2 in quarters). Units belong to the goods catalogue.
#include "framework/Dtrveltb.h"

#include <cstdint>

class TMField;
class TTRVBazaDanych;

class TDmTRVJednostka : public TDmTRVElementTabeli {
public:
  TDmTRVJednostka(TComponent* owner, TDmTRVWDWykazy* wykazy);

  TFmTRVFormularzElementu* UtworzFormularz() override;

  // Nazwa as stored, not trimmed.
  AnsiString GetNazwa();
  // Stores the trimmed text.
  void UstawNazwe(AnsiString nazwa);
  // Decoded decimal places, 0..3.
  int GetPrecyzja();
  // New places with the kind of sale it had.
  void UstawPrecyzje(int miejsca);
  // Decoded kind of sale: 0 plain, 1 halves, 2 quarters.
  std::uint8_t GetRodzajSprzedazy();
  // New kind of sale with the places it had.
  void UstawRodzajSprzedazy(std::uint8_t rodzaj);

protected:
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // Everything a unit writes is its row; an out-of-range Precyzja is
  // written back clamped.
  bool ZmianyPozaRekordem() override;

private:
  // Clamps an invalid precision, refuses a blank name (2837) and another
  // unit's name (2838).
  void PrzedZapisem(int id);
  TMField* pNazwa_ = nullptr;
  TMField* pPrecyzja_ = nullptr;
};

// Places and kind of sale of a stored precision; false for NULL and for
// values outside -2..3 (clamped: negatives to 0 places, above 3 to 3).
bool DekodujPrecyzje(TMField* pole, int& miejsca, std::uint8_t& rodzaj);
// Kind 1 stores -1, kind 2 stores -2, kind 0 the places limited to 0..3.
void ZakodujPrecyzje(TMField* pole, int miejsca, std::uint8_t rodzaj);
// Deletes a unit that no goods item uses (2810); in the caller's
// transaction or its own.
void UsunJednostke(TTRVBazaDanych* baza, int jmId);
// "'name'/precision" of the change log.
AnsiString OpisZmianyJednostki(AnsiString nazwa, int precyzja);
// Makes this unit element the one the goods record looks units up with.
void ZainstalujJednostkiTowarow();
