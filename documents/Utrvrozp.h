#pragma once
// The split of one document line over lots: a line's list of allocation
// entries (a lot and the line's signed quantity on it, or the data of a lot
// still to be created), the list operations and the fitting of the entries
// to the line's quantity; the detail lists of lots.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>

class TDmTRVWDWykazy;
class TTRVPrtMag;

// One detail of a lot in memory.
struct TTRVSzczegPrtMag {
  std::int16_t TypDanych = 0;
  AnsiString Tekst;
};

// Detail lists: TLists of TTRVSzczegPrtMag* that own their entries.
// Sets the first entry of the kind to the trimmed text, or takes it out when
// that is empty; without one appends (typ, tekst) unless tekst is blank.
void UstawSzczegolPrtMag(TList* lista, std::int16_t typDanych, const AnsiString& tekst);
// The text of the first entry of the kind; "" when none (or no list).
AnsiString PodajSzczegolPrtMag(TList* lista, std::int16_t typDanych);
// The entry at indeks; outside the list false with 0 and "".
bool PodajSzczegolPrtMagWgIndeksu(TList* lista, int indeks, std::int16_t& typDanych, AnsiString& tekst);
// Frees every entry, last first; the list stays, empty.
void WyczyscSzczegolyPrtMag(TList* lista);

// How an entry makes, reads and frees its lot; stock installs it when the
// program starts (ZainstalujPartieRozPrtMag).
struct TTRVPartieRozPrtMag {
  // A new, unread lot object.
  std::function<TTRVPrtMag*(TDmTRVWDWykazy* wykazy, int towId, int pmId)> Utworz;
  // Reads the head office's lot (sklepId below 0) or a shop's replica.
  std::function<void(TTRVPrtMag* partia, int sklepId, int towId, int pmId)> Wczytaj;
  std::function<void(TTRVPrtMag* partia)> Zwolnij;
};
// Sets them; answers the ones set before.
TTRVPartieRozPrtMag UstawPartieRozPrtMag(TTRVPartieRozPrtMag partie);

// The data of a lot that a receipt line will create.
struct TTRVDaneNowejPrtMag {
  TTRVDaneNowejPrtMag() = default;
  ~TTRVDaneNowejPrtMag();
  TTRVDaneNowejPrtMag(const TTRVDaneNowejPrtMag&) = delete;
  TTRVDaneNowejPrtMag& operator=(const TTRVDaneNowejPrtMag&) = delete;

  // The details of the new lot (TTRVSzczegPrtMag*); null until needed; owned.
  TList* Szczegoly = nullptr;
  AnsiString NrPartii;
  TDateTime DataWazn = 0;
  // 0 or less: the line's price is taken.
  Extended CenaZak = 0;
};

// The details list of new-lot data, created empty when missing and utworz
// is set; otherwise a missing list stays null.
TList* SzczegolyNowejPrtMag(TList*& szczegoly, bool utworz);

// One allocation entry of one document line.
class TTRVRozPrtMagJednejPoz : public TObject {
public:
  TTRVRozPrtMagJednejPoz(TDmTRVWDWykazy* wykazy, int towId, int pmId);
  ~TTRVRozPrtMagJednejPoz() override;

  // The lot, created and read on first use (a replica for a shop's entry);
  // a lot that is missing raises ETRVWDError 2048 and stays kept, empty.
  TTRVPrtMag* GetPartia();
  void ZwolnijPartie();

  TDmTRVWDWykazy* Wykazy;
  // -1: the head office's own document; else the shop of a replica entry.
  int SklepId = -1;
  int TowId;
  // Negative: a lot to be created from DaneNowejPrtMag.
  int PMId;
  Extended IloscPrt = 0;
  TDateTime Dzien = 0;
  TTRVDaneNowejPrtMag DaneNowejPrtMag;

private:
  TTRVPrtMag* partia_ = nullptr;
};

// Lists of TTRVRozPrtMagJednejPoz* own their entries.
// Appends a head-office entry; answers its index.
int DodajRozPrtMagJednejPoz(TList* lista, TDmTRVWDWykazy* wykazy, int towId, int pmId);
// Appends a replica entry of shop sklepId; answers its index.
int DodajKopieRozPrtMagJednejPoz(TList* lista, TDmTRVWDWykazy* wykazy, int sklepId, int sklepTowId, int pmId);
// Takes out and frees the entry; an index outside the list does nothing.
void UsunRozPrtMagJednejPoz(TList* lista, int indeks);
// Frees every entry, last first; the list stays, empty.
void ZwolnijListeRozPrtMag(TList* lista);
// Fits the entries in list order to the quantity (signed as the stock
// moves): entries of quantity 0, of the other sign, or left once the
// quantity is used up are removed, an entry larger than the rest is cut to
// it. Afterwards ilosc holds what no entry took; with resztaDoOstatniej a
// positive rest goes to the last entry.
void DopasujRozPrtMagDoIlosci(TList* lista, Extended& ilosc, bool resztaDoOstatniej);
