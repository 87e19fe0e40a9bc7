/*
 * Holds a contractor's discounts in memory between Wczytaj and Zapisz: by goods, with fixed
 * prices, in Odbiorca, and by producer in OdbProd or DostProd. Edits change wiersze_ and raise
 * zmiany_; the tables are touched only in Zapisz, within a transaction. The goods class also
 * records which goods were loaded and which were taken off, because an Odbiorca row may carry an
 * order and cannot simply be replaced. The producer class deletes and inserts its whole set.
 * ZainstalujRabatyKontrahenta registers the function that creates either object already loaded.
 */
#include "prices/Utrvrabw.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace {

// Sends the number through TTRVRabatKontrahenta, so that stored and returned discounts both follow
// that type's rules instead of the raw input.
Extended Rabat(Extended x) {
  TTRVRabatKontrahenta r;
  r.SetWartosc(x);
  return r.GetWartosc();
}

// A price as the framework writes it: 4 decimals, 2006 beyond the range.
Extended Cena(Extended x) {
  // A data set with one field serves only to let UstawCene do the conversion; it needs an open set
  // and an appended record before the field can be written.
  TMDataSet ds;
  ds.GetFields()->Add("C", mftExtended);
  ds.Open();
  ds.Append();
  UstawCene(ds.FieldByName("C"), x);
  return ds.FieldByName("C")->GetAsExtended();
}

// An absent value becomes SQL null, which is kept apart from a stored 0.
std::string Liczba(const std::optional<Extended>& x) {
  return x ? TxfTools::ToDBField(*x, 0, 10) : std::string("null");
}

bool Ustawienie(TDmTRVWDWykazy* wykazy, int numer) {
  TMCfgParam* p = wykazy->GetParam(numer, true);
  // A parameter that does not exist counts as switched off.
  return p != nullptr && p->GetAsInteger() != 0;
}

}  // namespace

// ---------------------------------------------------------------- chosen goods

TTRVRabatyNaWybraneTowary::TTRVRabatyNaWybraneTowary(TDmTRVWDWykazy* wykazy, int kontrId)
    : Wykazy(wykazy), KontrId(kontrId), RabatyAktywne(Ustawienie(wykazy, 136)), CenyAktywne(Ustawienie(wykazy, 137)) {}

bool TTRVRabatyNaWybraneTowary::PodajRabat(int towId, Extended& rabat) const {
  // Cleared first, so the caller has 0 whenever the answer is false: unknown goods, no discount on
  // the row, or discounts switched off.
  rabat = 0;
  const auto it = wiersze_.find(towId);
  if (!RabatyAktywne || it == wiersze_.end() || !it->second.RabatTow) return false;
  rabat = Rabat(*it->second.RabatTow);
  return true;
}

bool TTRVRabatyNaWybraneTowary::PodajStalaCene(int towId, Extended& cena) const {
  cena = 0;
  const auto it = wiersze_.find(towId);
  if (!CenyAktywne || it == wiersze_.end() || !it->second.StalaCena) return false;
  // Rounded to 4 decimals and never below zero: 12.34567 gives 12.3457 and -1 gives 0.
  cena = std::max<Extended>(TxfTools::Round(*it->second.StalaCena, 4), 0);
  return true;
}

void TTRVRabatyNaWybraneTowary::PodajTowary(TVelSetOfIntegers* towary) const {
  towary->Clear();
  for (const auto& [towId, w] : wiersze_)
    if ((RabatyAktywne && w.RabatTow) || (CenyAktywne && w.StalaCena)) towary->Add(towId);
}

void TTRVRabatyNaWybraneTowary::Wyczysc() {
  if (wiersze_.empty()) return;
  // The ids are noted before the rows go, since Zapisz needs them to clear the table.
  for (const auto& [towId, w] : wiersze_) zdjete_.insert(towId);
  wiersze_.clear();
  zmiany_ = true;
}

// Unlike Wyczysc this records no removal, so a Zapisz right after it would clear nothing in the
// table.
void TTRVRabatyNaWybraneTowary::Zeruj() {
  wiersze_.clear();
  wczytane_.clear();
  zdjete_.clear();
  zmiany_ = false;
}

void TTRVRabatyNaWybraneTowary::UstawRabat(int towId, Extended rabat) {
  // With discounts switched off the value becomes 0 and the call turns into a removal.
  rabat = RabatyAktywne ? Rabat(rabat) : 0;
  const auto it = wiersze_.find(towId);
  if (rabat > 0) {
    // Replaces the whole row, as a discount and a fixed price exclude each other: setting 5 on
    // goods priced 12.50 drops the price.
    wiersze_[towId] = Wiersz{rabat, std::nullopt};
    zmiany_ = true;
  } else if (it != wiersze_.end()) {
    it->second.RabatTow.reset();
    // A row that still has a fixed price stays; otherwise the goods leave the map and are noted
    // for Zapisz.
    if (!it->second.StalaCena) {
      zdjete_.insert(towId);
      wiersze_.erase(it);
    }
    zmiany_ = true;
  }
}

void TTRVRabatyNaWybraneTowary::UstawStalaCene(int towId, Extended cena) {
  const auto it = wiersze_.find(towId);
  // There is no test for zero as in UstawRabat, so a price of 0 still makes a row and drops the
  // discount. With fixed prices switched off the call only removes a price already held.
  if (CenyAktywne) {
    wiersze_[towId] = Wiersz{std::nullopt, Cena(cena)};
    zmiany_ = true;
  } else if (it != wiersze_.end()) {
    it->second.StalaCena.reset();
    if (!it->second.RabatTow) {
      zdjete_.insert(towId);
      wiersze_.erase(it);
    }
    zmiany_ = true;
  }
}

void TTRVRabatyNaWybraneTowary::UsunTowar(int towId) {
  if (wiersze_.erase(towId) == 0) return;
  zdjete_.insert(towId);
  zmiany_ = true;
}

void TTRVRabatyNaWybraneTowary::KopiujZ(const TTRVRabatyTowarowKth* inne) {
  // Notes the present goods as taken off, so those the source lacks are cleared by Zapisz. The
  // source has to be another object, as this empties the rows before they are read.
  Wyczysc();
  TVelSetOfIntegers towary;
  inne->PodajTowary(&towary);
  for (int i = 0; i < towary.GetCount(); ++i) {
    const int towId = towary.GetValues(i);
    Extended x = 0;
    if (inne->PodajRabat(towId, x)) UstawRabat(towId, x);
    // Done last, so for goods with both values the price replaces the discount when fixed prices
    // are active here; when they are not, the discount stays.
    if (inne->PodajStalaCene(towId, x)) UstawStalaCene(towId, x);
  }
  zmiany_ = true;
}

void TTRVRabatyNaWybraneTowary::Wczytaj() {
  Zeruj();
  if (KontrId < 0 || (!RabatyAktywne && !CenyAktywne)) return;
  const std::string kontr = std::to_string(KontrId);
  std::string sql = "select TowId";
  if (RabatyAktywne) sql += ", RabatTow";
  if (CenyAktywne) sql += ", StalaCena";
  sql += " from Odbiorca\r\nwhere KontrId = " + kontr + "\r\n";
  int nrSklepu = 0, iloscSklepow = 0;
  // Goods matched by this subquery are not loaded and so never enter wczytane_; Zapisz leaves
  // their rows alone unless they were set or taken off here.
  if (Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false))
    sql += "and not exists (select TowId from Towar\r\n"
           " where TowId = Odbiorca.TowId and CKU <> '' and BlokCenSp <> 0)\r\n";
  sql += "order by KontrId, TowId";
  try {
    auto q = OtworzZapytaniePrzewijane(Wykazy->Baza, sql);
    // A column is selected only when its feature is active, so the field is looked up on the same
    // condition and stays null otherwise.
    TMField* rabat = RabatyAktywne ? q->FieldByName("RabatTow") : nullptr;
    TMField* cena = CenyAktywne ? q->FieldByName("StalaCena") : nullptr;
    for (; !q->GetEof(); q->Next()) {
      Wiersz w;
      if (rabat && !rabat->GetIsNull()) w.RabatTow = rabat->GetAsExtended();
      if (cena && !cena->GetIsNull()) w.StalaCena = cena->GetAsExtended();
      const int towId = q->FieldByName("TowId")->GetAsInteger();
      wiersze_[towId] = w;
      wczytane_.insert(towId);
    }
  } catch (...) {
    // A failure halfway would leave part of the goods looking like the whole set, so the object is
    // emptied before the error goes on.
    Zeruj();
    throw;
  }
}

bool TTRVRabatyNaWybraneTowary::CzyZmieniony() const { return (RabatyAktywne || CenyAktywne) && zmiany_; }

void TTRVRabatyNaWybraneTowary::Zapisz() {
  // Also ensures that the update statements below have at least one column to set.
  if (!RabatyAktywne && !CenyAktywne) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  const std::string kontr = std::to_string(KontrId);
  // The goods that have a row in the table now, whatever was loaded earlier; this decides between
  // update and insert.
  std::set<int> zapisane;
  {
    auto q = OtworzZapytaniePrzewijane(
        baza, "select TowId, Zamowil from Odbiorca\r\nwhere KontrId = " + kontr + " order by KontrId, TowId");
    for (; !q->GetEof(); q->Next()) zapisane.insert(q->GetField(0)->GetAsInteger());
  }
  const auto gdzie = [&](int towId) {
    return "where KontrId = " + kontr + "\r\nand   TowId = " + std::to_string(towId);
  };
  // Clears the active features' values; a row left with nothing and not
  // ordered goes.
  const auto wyczysc = [&](int towId) {
    std::string zestaw;
    if (RabatyAktywne) zestaw += "RabatTow = null";
    if (CenyAktywne) zestaw += std::string(zestaw.empty() ? "" : ", ") + "StalaCena = null";
    baza->ExecSQL("update Odbiorca set " + zestaw + "\r\n" + gdzie(towId));
    // With only discounts active, a row holding StalaCena 12.50 loses its discount but stays,
    // because the fixed price is not null.
    baza->ExecSQL("delete from Odbiorca\r\n" + gdzie(towId) +
                  "\r\nand   Zamowil = 0 and RabatTow is null and StalaCena is null");
  };
  // What the user took off goes, whether the load brought it or not.
  std::set<int> zdjete = zdjete_;
  zdjete.insert(wczytane_.begin(), wczytane_.end());
  // Goods taken off and then set again are in both collections and are skipped here. With 1 and 2
  // loaded, 2 removed and 3 added, this clears 2, and the loop below updates 1 and inserts 3 if it
  // has no row yet.
  for (int towId : zdjete)
    if (zapisane.count(towId) && !wiersze_.count(towId)) wyczysc(towId);
  for (const auto& [towId, w] : wiersze_) {
    // A value of an inactive feature is treated as absent: an insert writes null for it, and an
    // update does not name its column.
    const std::optional<Extended> rabat = RabatyAktywne ? w.RabatTow : std::nullopt;
    const std::optional<Extended> cena = CenyAktywne ? w.StalaCena : std::nullopt;
    if (!rabat && !cena) {
      if (zapisane.count(towId)) wyczysc(towId);
    } else if (zapisane.count(towId)) {
      std::string zestaw;
      if (RabatyAktywne) zestaw += " RabatTow = " + Liczba(rabat);
      if (CenyAktywne) zestaw += std::string(zestaw.empty() ? "" : ",\r\n") + " StalaCena = " + Liczba(cena);
      baza->ExecSQL("update Odbiorca set\r\n" + zestaw + "\r\n" + gdzie(towId));
    } else {
      baza->ExecSQL("insert into Odbiorca (KontrId, TowId, Zamowil, RabatTow, StalaCena)\r\nvalues (" + kontr + ", " +
                    std::to_string(towId) + ", 0, " + Liczba(rabat) + ", " + Liczba(cena) + ")");
    }
  }
  // What was written is the state read once the outermost transaction holds.
  std::set<int> zapisaneTowary;
  for (const auto& [towId, w] : wiersze_) zapisaneTowary.insert(towId);
  // The ids are captured as a copy, so later edits of wiersze_ do not change what is recorded as
  // written. It is set before Zatwierdz, whose commit it waits for.
  poZapisie_.Ustaw(baza, [this, zapisaneTowary] {
    wczytane_ = zapisaneTowary;
    zdjete_.clear();
    zmiany_ = false;
  });
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- producers

TTRVRabatyNaTowaryProducenta::TTRVRabatyNaTowaryProducenta(TDmTRVWDWykazy* wykazy, int kontrId, std::uint8_t rodzaj)
    : Wykazy(wykazy), KontrId(kontrId), Rodzaj(rodzaj), Aktywne(rodzaj == 1 || (rodzaj == 0 && Ustawienie(wykazy, 135))) {}

bool TTRVRabatyNaTowaryProducenta::PodajRabat(int prodId, Extended& rabat) const {
  rabat = 0;
  const auto it = wiersze_.find(prodId);
  // A stored discount of 0 still gives true; only a missing producer or an inactive set gives
  // false.
  if (!Aktywne || it == wiersze_.end()) return false;
  rabat = Rabat(it->second);
  return true;
}

void TTRVRabatyNaTowaryProducenta::PodajProducentow(TVelSetOfIntegers* producenci) const {
  producenci->Clear();
  if (Aktywne)
    for (const auto& [prodId, rabat] : wiersze_) producenci->Add(prodId);
}

void TTRVRabatyNaTowaryProducenta::Wyczysc() {
  if (wiersze_.empty()) return;
  wiersze_.clear();
  zmiany_ = true;
}

void TTRVRabatyNaTowaryProducenta::UstawRabat(int prodId, Extended rabat) {
  if (!Aktywne) return;
  wiersze_[prodId] = Rabat(rabat);
  zmiany_ = true;
}

void TTRVRabatyNaTowaryProducenta::UsunRabat(int prodId) {
  if (wiersze_.erase(prodId) > 0) zmiany_ = true;
}

void TTRVRabatyNaTowaryProducenta::KopiujZ(const TTRVRabatyProducentowKth* inne) {
  // As with goods, the source must be another object, since the rows are emptied before it is
  // read.
  Wyczysc();
  TVelSetOfIntegers producenci;
  inne->PodajProducentow(&producenci);
  for (int i = 0; i < producenci.GetCount(); ++i) {
    Extended x = 0;
    if (inne->PodajRabat(producenci.GetValues(i), x)) UstawRabat(producenci.GetValues(i), x);
  }
  zmiany_ = true;
}

void TTRVRabatyNaTowaryProducenta::Wczytaj() {
  wiersze_.clear();
  zmiany_ = false;
  // Rodzaj 0 reads OdbProd and needs its setting switched on; Rodzaj 1 reads DostProd and is
  // active without one.
  if (!Aktywne || KontrId < 0) return;
  const bool odbiorca = Rodzaj == 0;
  try {
    auto q = OtworzZapytaniePrzewijane(
        Wykazy->Baza, std::string("select ProdId, RabatProd from ") + (odbiorca ? "OdbProd" : "DostProd") +
                          "\r\nwhere " + (odbiorca ? "OdbId" : "DostId") + " = " + std::to_string(KontrId) +
                          " order by " + (odbiorca ? "OdbId" : "DostId") + ", ProdId");
    for (; !q->GetEof(); q->Next()) wiersze_[q->GetField(0)->GetAsInteger()] = q->GetField(1)->GetAsExtended();
  } catch (...) {
    wiersze_.clear();
    throw;
  }
}

bool TTRVRabatyNaTowaryProducenta::CzyZmieniony() const { return Aktywne && zmiany_; }

void TTRVRabatyNaTowaryProducenta::Zapisz() {
  if (!Aktywne) return;
  const std::string tabela = Rodzaj == 0 ? "OdbProd" : "DostProd";
  const std::string kolumna = Rodzaj == 0 ? "OdbId" : "DostId";
  const std::string kontr = std::to_string(KontrId);
  TTRVTransakcja transakcja(Wykazy->Baza);
  // Deleting the whole set first means removed producers need no tracking, and each insert meets
  // no earlier row of this contractor.
  Wykazy->Baza->ExecSQL("delete from " + tabela + " where " + kolumna + " = " + kontr);
  for (const auto& [prodId, rabat] : wiersze_)
    Wykazy->Baza->ExecSQL("insert into " + tabela + " (" + kolumna + ", ProdId, RabatProd)\r\nvalues (" + kontr +
                          ", " + std::to_string(prodId) + ", " + TxfTools::ToDBField(rabat, 0, 10) + ")");
  poZapisie_.Ustaw(Wykazy->Baza, [this] { zmiany_ = false; });
  transakcja.Zatwierdz();
}

void ZainstalujRabatyKontrahenta() {
  // Kind 2 gives the goods class, any other number the producer class. Loading comes before
  // release, so when Wczytaj throws the unique_ptr still frees the object; after that the caller
  // holds the only pointer to it.
  UstawRabatyKontrahenta([](TDmTRVWDWykazy* wykazy, int kontrId, int rodzaj) -> TTRVRabatyKontrahenta* {
    if (rodzaj == 2) {
      auto r = std::make_unique<TTRVRabatyNaWybraneTowary>(wykazy, kontrId);
      r->Wczytaj();
      return r.release();
    }
    auto r = std::make_unique<TTRVRabatyNaTowaryProducenta>(wykazy, kontrId, static_cast<std::uint8_t>(rodzaj));
    r->Wczytaj();
    return r.release();
  });
}
