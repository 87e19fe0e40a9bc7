#pragma once
// A contractor's special sales conditions, kept in memory and saved with the
// contractor: TTRVRabatyNaWybraneTowary, a customer's extra discount or
// fixed price per goods item (Odbiorca), and TTRVRabatyNaTowaryProducenta,
// a discount per producer for a customer (OdbProd) or from a supplier
// (DostProd).
#include "contractors/Dtrvkont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Classes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>

class TDmTRVWDWykazy;
class TVelSetOfIntegers;

class TTRVRabatyNaWybraneTowary : public TTRVRabatyTowarowKth {
public:
  // kontrId -1: a new contractor; the owner sets KontrId before Zapisz.
  TTRVRabatyNaWybraneTowary(TDmTRVWDWykazy* wykazy, int kontrId);

  bool PodajRabat(int towId, Extended& rabat) const override;
  bool PodajStalaCene(int towId, Extended& cena) const override;
  // Every goods item with an active discount or fixed price.
  void PodajTowary(TVelSetOfIntegers* towary) const override;
  // The user's clear: every row goes, and the save deletes what is stored
  // of them.
  void Wyczysc() override;
  // A discount clears the fixed price; 0 clears the discount (the row goes
  // when nothing is left).
  void UstawRabat(int towId, Extended rabat) override;
  // A fixed price clears the discount; with fixed prices off it clears the
  // fixed price instead. Raises ETRVWDError 2006 for a price out of range.
  void UstawStalaCene(int towId, Extended cena) override;
  void UsunTowar(int towId) override;
  void KopiujZ(const TTRVRabatyTowarowKth* inne) override;
  // The customer's stored rows; in a chain's shop without the goods whose
  // sales prices the head office locks.
  void Wczytaj();
  bool CzyZmieniony() const override;
  // Writes the rows: what the load brought or the user took off and is gone
  // now loses its conditions, stored rows the load left out and the columns
  // of a switched-off feature stay as stored.
  void Zapisz() override;
  void UstawKontrId(int kontrId) override { KontrId = kontrId; }
  bool CzyWlaczone() const override { return RabatyAktywne || CenyAktywne; }
  bool CzyRabatyAktywne() const override { return RabatyAktywne; }
  bool CzyStaleCenyAktywne() const override { return CenyAktywne; }

  TDmTRVWDWykazy* Wykazy;
  int KontrId;
  bool RabatyAktywne;
  bool CenyAktywne;

private:
  struct Wiersz {
    std::optional<Extended> RabatTow, StalaCena;
  };
  // Forgets everything, also what was loaded and taken off.
  void Zeruj();

  std::map<int, Wiersz> wiersze_;
  std::set<int> wczytane_;
  // Goods the user took off since the load or the last save.
  std::set<int> zdjete_;
  bool zmiany_ = false;
  TTRVPoTransakcji poZapisie_;
};

class TTRVRabatyNaTowaryProducenta : public TTRVRabatyProducentowKth {
public:
  // rodzaj 0: a customer's discounts (OdbProd, setting 135); 1: a supplier's
  // (DostProd, always active).
  TTRVRabatyNaTowaryProducenta(TDmTRVWDWykazy* wykazy, int kontrId, std::uint8_t rodzaj);

  bool PodajRabat(int prodId, Extended& rabat) const override;
  void PodajProducentow(TVelSetOfIntegers* producenci) const override;
  void Wyczysc() override;
  void UstawRabat(int prodId, Extended rabat) override;
  void UsunRabat(int prodId) override;
  void KopiujZ(const TTRVRabatyProducentowKth* inne) override;
  void Wczytaj();
  bool CzyZmieniony() const override;
  void Zapisz() override;
  void UstawKontrId(int kontrId) override { KontrId = kontrId; }
  bool CzyWlaczone() const override { return Aktywne; }

  TDmTRVWDWykazy* Wykazy;
  int KontrId;
  std::uint8_t Rodzaj;
  bool Aktywne;

private:
  std::map<int, Extended> wiersze_;
  bool zmiany_ = false;
  TTRVPoTransakcji poZapisie_;
};

// Makes the contractor's collections behind TDmTRVKontrahent's hook.
void ZainstalujRabatyKontrahenta();

// The contractor's collections, made for the contractor (-1 when new) and
// read on first use; the element owns and saves them.
inline TTRVRabatyNaTowaryProducenta* TDmTRVKontrahent::GetRabatyProducentowOdb() {
  if (!RabatyProducentowOdb) {
    std::unique_ptr<TTRVRabatyNaTowaryProducenta> r(new TTRVRabatyNaTowaryProducenta(Wykazy, GetId(), 0));
    r->Wczytaj();
    RabatyProducentowOdb = r.release();
  }
  return static_cast<TTRVRabatyNaTowaryProducenta*>(RabatyProducentowOdb);
}

inline TTRVRabatyNaTowaryProducenta* TDmTRVKontrahent::GetRabatyProducentowDost() {
  if (!RabatyProducentowDost) {
    std::unique_ptr<TTRVRabatyNaTowaryProducenta> r(new TTRVRabatyNaTowaryProducenta(Wykazy, GetId(), 1));
    r->Wczytaj();
    RabatyProducentowDost = r.release();
  }
  return static_cast<TTRVRabatyNaTowaryProducenta*>(RabatyProducentowDost);
}

inline TTRVRabatyNaWybraneTowary* TDmTRVKontrahent::GetRabatyNaWybraneTowary() {
  if (!RabatyNaWybraneTowary) {
    std::unique_ptr<TTRVRabatyNaWybraneTowary> r(new TTRVRabatyNaWybraneTowary(Wykazy, GetId()));
    r->Wczytaj();
    RabatyNaWybraneTowary = r.release();
  }
  return static_cast<TTRVRabatyNaWybraneTowary*>(RabatyNaWybraneTowary);
}

inline bool TDmTRVKontrahent::CzyRabatyNaTowary() {
  return GetRabatyProducentowOdb()->CzyWlaczone() || GetRabatyNaWybraneTowary()->CzyWlaczone();
}

inline bool TDmTRVKontrahent::CzyRabatyDodatkowe() { return CzyRabatyNaTowary(); }
