#pragma once
// TDmTRVMagazyn: one warehouse, a row of table Magazyn with its option row
// in Zasob (1088: which sale prices deliveries into the warehouse change).
// Beside it the stock rows of table Istw, kept one per warehouse and goods
// item, the delete of a warehouse and the date of its latest opening balance.
#include "framework/Dtrveltb.h"
#include "goods/Utrvtow.h"

#include <cstdint>

class TMField;
class TTRVBazaDanych;
class TVelSetOfIntegers;

class TDmTRVMagazyn : public TDmTRVElementTabeli {
public:
  TDmTRVMagazyn(TComponent* owner, TDmTRVWDWykazy* wykazy);

  TFmTRVFormularzElementu* UtworzFormularz() override;

  // Nazwa as stored, not trimmed.
  AnsiString GetNazwa();
  // Stores the trimmed text.
  void UstawNazwe(AnsiString nazwa);
  // Numer, -1 when NULL (the element's own load leaves it NULL).
  int GetNumer();
  // The option 0..3; any other stored value counts as 0.
  std::uint8_t GetCenySp();
  void UstawCenySp(std::uint8_t cenySp);

protected:
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The price option is read with the row.
  bool ZmianyPozaRekordem() override { return false; }
  void PrzygotujOdczytKopii() override;

private:
  // Refuses a blank name (2835) and another warehouse's name (2836).
  void SprawdzNazwe(int id);
  TMField* pMagId_ = nullptr;
  TMField* pNazwa_ = nullptr;
  TMField* pNumer_ = nullptr;
  TMField* pCenySp_ = nullptr;
};

// Stock rows of a new warehouse: one per goods item that has none there.
void DodajStanyMagazynu(TDmTRVWDWykazy* wykazy, int magId);
// DodajStanyTowaruWMagazynach, the stock rows of one goods item, lives with the goods.
// Deletes a warehouse without tills (2805) and documents (2806), not chosen
// in a setting (2946), not assigned to users (2947) and no shop's warehouse
// (2948), with its stock rows, counters and option row; in the caller's
// transaction or its own.
void UsunMagazyn(TTRVBazaDanych* baza, int magId);
// The warehouse's latest active opening balance: its DokId, or -1 with the
// zero date, -1 and "" when it has none.
int OstatniBilansOtwarcia(TDmTRVMagazyn* magazyn, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok);
// The date of the latest opening balance among the warehouses of the set
// (every warehouse for null), with the lowest and highest KolejnyWDniu of
// those latest ones that fall on it; false when no warehouse has one.
bool DataBilansuOtwarcia(TDmTRVWDWykazy* wykazy, TDateTime& data, int& kolejnyOd, TVelSetOfIntegers* magazyny,
                         int& kolejnyDo);
// "[nr N] name", or the name alone for a negative number.
AnsiString OpisZmianyMagazynu(AnsiString nazwa, int numer);

// The shop's warehouse of the contractor form: this element, its name and
// the warehouse list.
void ZainstalujMagazynKontrahenta();
// The warehouse and unit lists of the context's settings editors and the
// day of the latest opening balance it asks (UstawListeUstawien,
// UstawDateBilansuOtwarcia).
void ZainstalujUstawieniaMagazynu();
