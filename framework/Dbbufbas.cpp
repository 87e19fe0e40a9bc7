/*
 * Keeps an owning list of records that callers hand in by copy: what Dodaj and Kopiuj store is a
 * fresh NowyRekord filled by KopiujRekord, so the caller's record is never held. Pobierz copies
 * out as well, while GetRekord lends the held record itself. LiczbaRekordow moves together with
 * Rekordy and has to match its count, since Kopiuj walks the other buffer by it.
 */
#include "framework/Dbbufbas.h"

DataRecBase::~DataRecBase() = default;

DataBufBase::DataBufBase() : Rekordy(std::make_unique<TList>()) {}

DataBufBase::~DataBufBase() { Wyczysc(); }

void DataBufBase::Wyczysc() {
  // The list holds plain pointers, so each record is deleted before the list forgets it.
  for (int i = 0; i < Rekordy->GetCount(); ++i) delete Rekord(i);
  Rekordy->Clear();
  LiczbaRekordow = 0;
}

void DataBufBase::Dodaj(const DataRecBase* r) {
  if (Unikalne) {
    for (int i = 0; i < Rekordy->GetCount(); ++i) {
      if (Porownaj(0, Rekord(i), r) == 0) {
        Polacz(Rekord(i), r);
        return;
      }
    }
  }
  std::unique_ptr<DataRecBase> nowy(NowyRekord());
  KopiujRekord(nowy.get(), r);
  Rekordy->Add(nowy.release());
  ++LiczbaRekordow;
}

bool DataBufBase::Pobierz(int indeks, DataRecBase* r) {
  if (indeks < 0 || indeks >= Rekordy->GetCount()) return false;
  KopiujRekord(r, Rekord(indeks));
  return true;
}

bool DataBufBase::GetRekord(int indeks, DataRecBase*& r) {
  if (indeks < 0 || indeks >= Rekordy->GetCount()) return false;
  r = Rekord(indeks);
  return true;
}

int DataBufBase::GetIlosc() const { return Rekordy->GetCount(); }

void DataBufBase::Kopiuj(const DataBufBase& inny) {
  // Copying a buffer onto itself would empty it first.
  if (&inny == this) return;
  Wyczysc();
  Unikalne = inny.Unikalne;
  LiczbaRekordow = inny.LiczbaRekordow;
  for (int i = 0; i < LiczbaRekordow; ++i) {
    std::unique_ptr<DataRecBase> nowy(NowyRekord());
    KopiujRekord(nowy.get(), inny.Rekord(i));
    Rekordy->Add(nowy.release());
  }
}

void DataBufBase::Polacz(DataRecBase* istniejacy, const DataRecBase* nowy) {
  (void)istniejacy;
  (void)nowy;
}

void DataBufBase::Sortuj(int klucz) {
  if (LiczbaRekordow <= 0) return;
  SortujZakres(klucz, 0, Rekordy->GetCount() - 1);
}

void DataBufBase::SortujZakres(int klucz, int lo, int hi) {
  // The smaller part recurses and the larger one loops, so the depth stays
  // logarithmic; the parts are disjoint, so their order does not matter.
  while (lo < hi) {
    int i = lo;
    int j = hi;
    // The pivot is the middle record, known only by its index. For keys 3, 1, 2 it is the 1 at
    // index 1: i stops at 0, j at 1, the exchange gives 1, 3, 2 and the pivot index becomes 0,
    // leaving 0..0 and 1..2.
    int m = (lo + hi) / 2;
    while (i <= j) {
      while (Porownaj(klucz, Rekord(i), Rekord(m)) < 0) ++i;
      while (Porownaj(klucz, Rekord(m), Rekord(j)) < 0) --j;
      if (i <= j) {
        // The pivot is followed by its index.
        if (m == i)
          m = j;
        else if (m == j)
          m = i;
        Rekordy->Exchange(i, j);
        ++i;
        --j;
      }
    }
    int lewyLo = lo, lewyHi = j, prawyLo = i, prawyHi = hi;
    if (lewyHi - lewyLo < prawyHi - prawyLo) {
      if (lewyLo < lewyHi) SortujZakres(klucz, lewyLo, lewyHi);
      lo = prawyLo;
      hi = prawyHi;
    } else {
      if (prawyLo < prawyHi) SortujZakres(klucz, prawyLo, prawyHi);
      lo = lewyLo;
      hi = lewyHi;
    }
  }
}
