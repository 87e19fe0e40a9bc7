#pragma once
// TDmTRVListaKas: the list of shop devices (table Kasa). Operation 0 lists
// tills (kind 1) only; FiltrAktywnych chooses active, inactive or all
// devices. Its window and its other operations come later: until then a pick
// window raises ETRVWDError 2010 and deleting 2029.
#include "framework/Dtrvlist.h"

#include <cstdint>
#include <set>

class TDmTRVDokument;
class TMConfig;
class TVelSetOfIntegers;

class TDmTRVListaKas : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaKas(TComponent* owner, TDmTRVWDWykazy* wykazy, int operacja = 0, bool bezCache = false);
  // The device list of one operation as the document windows make it: the
  // picked-receipts set, the document and the operation's parameters are
  // kept for the device operations, which come later.
  TDmTRVListaKas(TComponent* owner, TVelSetOfIntegers* wybrane, TDmTRVDokument* dokument, TMConfig* parametry,
                 std::uint8_t operacja, TDmTRVWDWykazy* wykazy);

  // "KasaId", "Numer" and "Nazwa", written back in the field's own form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // "Numer" and "Nazwa" sort equal values by KasaId ascending; any other
  // field gives KasaId order.
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Kasa"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "KasaId"; }
  // "(" number ") " name of the current row.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
  // A TDmTRVKasa; wzor is not used.
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override;

  // The device kind of the current row (1 till, 2 scale, 3 fiscal printer,
  // ...); 0 without a row.
  int GetRodzaj();

  // 0 active devices only, 1 inactive only, anything else all.
  std::uint8_t FiltrAktywnych = 0;
  // The window may change FiltrAktywnych.
  bool ZmianaFiltruAktywnych = true;
  int Operacja = 0;
  // The device kinds shown: those of the operation (0 tills, 3 fiscal
  // printers, 4 both; none, meaning every kind, for the others); a caller
  // may narrow them.
  std::set<int> Rodzaje;
  TVelSetOfIntegers* Wybrane = nullptr;
  TDmTRVDokument* Dokument = nullptr;
  TMConfig* Parametry = nullptr;

private:
  void UstawRodzaje();
};
