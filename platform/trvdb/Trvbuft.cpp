/*
 * Keeps goods rows in one in-memory dataset, dane_, with an index from goods id to row position.
 * Two paths fill it: a bulk read that merges new and changed rows in portions, and a read of a
 * single item on demand. Merges, scans and readers share one recursive lock and one current
 * position, so code that moves the position for its own work puts it back, while the locking calls
 * leave it on the requested item. Rows read inside a transaction are remembered in niepewne_ and
 * read again if it rolls back.
 */
#include "trvdb/Trvbuft.h"

#include "qx7data/Kmquery.h"
#include "qx7data/Mdataerr.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Plcoll.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"

#include <algorithm>
#include <vector>

namespace {

// Rows merged under one hold of the lock; the progress is reported between.
constexpr int PorcjaWierszy = 500;

// The goods row with the names of its unit and assortment and the number of
// its extra codes.
const char* const SelectTowaru =
    "select Towar.*, (select Nazwa from JM where JM.JMId = Towar.JMId) as NazwaJM,\r\n"
    " (select Nazwa from Asort where Asort.AsId = Towar.AsId) as NazwaAsortymentu,\r\n"
    " (select count(*) from KodDod where KodDod.TowId = Towar.TowId) as IloscKodowDod\r\n"
    "from Towar\r\n";

}  // namespace

TTRVBuforTowarow::TTRVBuforTowarow(TComponent* owner, TTRVBazaDanych* baza)
    : TComponent(owner), baza_(baza), dane_(nullptr) {
  // Creates the empty row at position 0 before any goods arrive. It is never put into the index,
  // so a lookup that misses can stand there and read NULL.
  dane_.Open();
  dane_.Append();
}

TTRVBuforTowarow::~TTRVBuforTowarow() = default;

// Counts the index, not the dataset, so the empty row and the rows blanked by Usun are left out.
int TTRVBuforTowarow::GetIloscTowarow() const { return indeks_.GetIlosc(); }

void TTRVBuforTowarow::WczytajTowar(int towId, TDateTime zmiana) {
  if (towId < 0) return;
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  int rekord = 0;
  const bool jest = indeks_.Znajdz(towId, rekord);
  TMField* poleZmiana = dane_.FindField("Zmiana");
  if (jest && zmiana != 0 && poleZmiana) {
    // The lock is recursive, so the caller may already hold it and be reading another item's
    // fields. Each move here is therefore undone before returning.
    const int pozycja = dane_.GetPosition();
    dane_.SetPosition(rekord);
    // Both times are compared in their database form, so a difference that this form does not keep
    // causes no new read.
    const bool aktualny = !poleZmiana->GetIsNull() && MDateTimeToDB(poleZmiana->GetAsDateTime()) == MDateTimeToDB(zmiana);
    dane_.SetPosition(pozycja);
    if (aktualny) return;
  }
  TKMQuery q;
  baza_->PowiazQuery(&q);
  q.GetSQL()->SetText(AnsiString(SelectTowaru) + "where TowId = " + IntToStr(towId));
  q.Open();
  if (q.GetIsEmpty()) {
    if (jest) Usun(towId, rekord);
    return;
  }
  q.First();
  const int pozycja = dane_.GetPosition();
  dane_.BeginUpdate();
  if (jest) {
    dane_.SetPosition(rekord);
  } else {
    dane_.Append();
    indeks_.Dodaj(towId, dane_.GetPosition());
  }
  for (int c = 0; c < q.GetFieldCount(); ++c) {
    TMField* z = q.GetField(c);
    TMField* d = dane_.FindField(z->GetName());
    // Columns come from the query: the first row read adds those the dataset lacks, and later rows
    // match them by name.
    if (!d) d = dane_.GetFields()->Add(z->GetName(), z->GetType());
    d->SetValue(z->GetValue());
  }
  dane_.EndUpdate();
  dane_.SetPosition(pozycja);
  // Read inside a transaction: what a rollback puts back is read again.
  if (baza_->GetCzyWTransakcji()) {
    niepewne_.push_back(towId);
    poWycofaniu_.Ustaw(baza_, {}, [this] { CzytajPoWycofaniu(); });
  }
}

// Takes no lock itself; WczytajTowar calls it with blokada_ held.
void TTRVBuforTowarow::Usun(int towId, int rekord) {
  const int pozycja = dane_.GetPosition();
  dane_.BeginUpdate();
  dane_.SetPosition(rekord);
  // The row is blanked, not deleted, so the positions the index holds for other items stay valid.
  // Scans skip it by its NULL ids, and an item that comes back gets a new row at the end.
  for (int c = 0; c < dane_.GetFieldCount(); ++c) dane_.GetField(c)->SetNull();
  dane_.EndUpdate();
  dane_.SetPosition(pozycja);
  indeks_.Usun(towId);
}

void TTRVBuforTowarow::CzytajPoWycofaniu() {
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  // Works on a copy because WczytajTowar can append to niepewne_ while the loop runs. Sorting and
  // unique make an item noted several times be read once.
  std::vector<int> idy = niepewne_;
  std::sort(idy.begin(), idy.end());
  idy.erase(std::unique(idy.begin(), idy.end()), idy.end());
  for (int towId : idy) WczytajTowar(towId, 0);
}

void TTRVBuforTowarow::WypelnijIlosciKodow(const int* asIdy, int* glownych, int* dodatkowych, int* opakowan,
                                           int* uslug, int* wazonych, int n) {
  for (int* t : {glownych, dodatkowych, opakowan, uslug, wazonych}) std::fill(t, t + n, 0);
  if (n <= 0) return;
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  TMField* asId = dane_.FindField("AsId");
  TMField* typ = dane_.FindField("TypTowaru");
  TMField* aktywny = dane_.FindField("Aktywny");
  if (!asId) return;
  const int pozycja = dane_.GetPosition();
  dane_.BeginScrollUpdate();
  // Position 0 is the empty row.
  for (int r = 1; r < dane_.GetCount(); ++r) {
    dane_.SetPosition(r);
    if (asId->GetIsNull() || (aktywny && aktywny->GetAsInteger() == 0)) continue;
    // Binary search, hence the ascending ids. With asIdy {3, 7, 9} a row of assortment 7 gives i =
    // 1; assortment 8 lands on 9, differs and is not counted.
    const int* it = std::lower_bound(asIdy, asIdy + n, asId->GetAsInteger());
    if (it == asIdy + n || *it != asId->GetAsInteger()) continue;
    const int i = static_cast<int>(it - asIdy);
    switch (typ ? typ->GetAsInteger() : 0) {
      case 0:
      case 3: ++glownych[i]; break;
      case 1: ++opakowan[i]; break;
      case 2: ++uslug[i]; break;
      default: break;
    }
  }
  dane_.EndScrollUpdate();
  dane_.SetPosition(pozycja);
}

void TTRVBuforTowarow::SpiszSlownikTowId2KatId(TVelIntegerIndex* slownik) {
  slownik->Clear();
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  TMField* towId = dane_.FindField("TowId");
  TMField* katId = dane_.FindField("KatId");
  if (!towId) return;
  const int pozycja = dane_.GetPosition();
  dane_.BeginScrollUpdate();
  // Position 0 is the empty row.
  for (int r = 1; r < dane_.GetCount(); ++r) {
    dane_.SetPosition(r);
    if (towId->GetIsNull()) continue;
    // An item without a category still gets an entry, with -1, so a lookup can tell it from an
    // item the buffer lacks.
    slownik->Add(towId->GetAsInteger(), !katId || katId->GetIsNull() ? -1 : katId->GetAsInteger());
  }
  dane_.EndScrollUpdate();
  dane_.SetPosition(pozycja);
}

void TTRVBuforTowarow::WczytajZmiany(const TTRVRaportPostepuBufora& raport, TObject* okno) {
  const AnsiString tekst = "Wczytywanie zmian kartoteki towarów";
  if (raport) raport(okno, 0, tekst);

  // Taken before the read: every row committed after it lies at or above it.
  // Inside a transaction the read sees its uncommitted rows, which a
  // rollback may put back below any horizon: the horizon stays and those
  // goods are read again next time.
  const bool wTransakcji = baza_->GetCzyWTransakcji();
  const long long horyzont = TRVHoryzontZmian(*baza_, "Towar");
  TKMQuery q;
  baza_->PowiazQuery(&q);
  AnsiString sql = SelectTowaru;
  constexpr size_t MaxNiepewnych = 1000;
  // The first read, or one with more than 1000 uncertain goods, takes the whole table instead of
  // building a very long id list.
  if (wczytany_ && niepewne_.size() <= MaxNiepewnych) {
    sql += "where NrZmiany >= " + std::to_string(horyzont_);
    // With horizon 50 and uncertain goods 7 and 9 the condition reads: NrZmiany >= 50 or TowId in
    // (7, 9).
    for (size_t i = 0; i < niepewne_.size(); ++i)
      sql += (i == 0 ? " or TowId in (" : ", ") + std::to_string(niepewne_[i]);
    sql += niepewne_.empty() ? "\r\n" : ")\r\n";
  }
  sql += "order by TowId";
  q.GetSQL()->SetText(sql);
  q.Open();

  TMField* poleId = q.FindField("TowId");
  if (!poleId) throw EMDataError("Tabela Towar nie ma kolumny TowId");
  const int ilosc = q.GetCount();
  int wiersz = 0;
  std::vector<std::pair<TMField*, TMField*>> kolumny;

  q.First();
  while (!q.GetEof()) {
    {
      // Held for one portion only, so other threads can reach the buffer between portions, and the
      // progress callback runs without the lock.
      std::lock_guard<std::recursive_mutex> lock(blokada_);
      const int pozycja = dane_.GetPosition();
      if (kolumny.empty()) {
        for (int c = 0; c < q.GetFieldCount(); ++c) {
          TMField* z = q.GetField(c);
          TMField* d = dane_.FindField(z->GetName());
          if (!d) d = dane_.GetFields()->Add(z->GetName(), z->GetType());
          kolumny.emplace_back(z, d);
        }
      }
      // The position is put back also when a row fails.
      struct Przywroc {
        TMDataSet& d;
        int p;
        ~Przywroc() {
          d.EndUpdate();
          d.SetPosition(p);
        }
      } przywroc{dane_, pozycja};
      dane_.BeginUpdate();
      for (int n = 0; n < PorcjaWierszy && !q.GetEof(); ++n, ++wiersz, q.Next()) {
        const int towId = poleId->GetAsInteger();
        int rekord;
        if (indeks_.Znajdz(towId, rekord)) {
          dane_.SetPosition(rekord);
        } else {
          dane_.Append();
          indeks_.Dodaj(towId, dane_.GetPosition());
        }
        for (auto& [z, d] : kolumny) d->SetValue(z->GetValue());
        // Collecting stops at 1001 ids, one above the limit, which is enough to make the next read
        // a full one.
        if (wTransakcji && niepewne_.size() <= MaxNiepewnych) niepewne_.push_back(towId);
      }
      // Set in every portion, so rows already merged are covered even when a later portion or the
      // progress callback raises.
      if (wTransakcji) poWycofaniu_.Ustaw(baza_, {}, [this] { CzytajPoWycofaniu(); });
    }
    if (raport && ilosc > 0)
      raport(okno, wiersz * 100 / ilosc, tekst + " (" + IntToStr(wiersz) + " z " + IntToStr(ilosc) + ")");
  }
  // Reached only when all rows were merged; after an exception the old horizon stands and the next
  // read covers the same changes again.
  if (!wTransakcji) {
    horyzont_ = horyzont;
    niepewne_.clear();
  }
  wczytany_ = true;
  if (raport) raport(okno, 100, tekst);
}

// The owner and depth are written only after the mutex is taken. A nested call for another item
// moves the shared position, and Odblokuj does not move it back.
bool TTRVBuforTowarow::ZablokujNaTowarze(int towId) {
  blokada_.lock();
  wlasciciel_ = std::this_thread::get_id();
  ++glebokosc_;
  int rekord;
  if (indeks_.Znajdz(towId, rekord)) {
    dane_.SetPosition(rekord);
    return true;
  }
  dane_.SetPosition(0);
  return false;
}

bool TTRVBuforTowarow::ZablokujNaTowarzeZBazy(int towId) {
  if (ZablokujNaTowarze(towId)) return true;
  try {
    // Runs with the lock from the failed lookup still held and enters it recursively. It restores
    // position 0, so the item must be looked up and positioned on again afterwards.
    WczytajTowar(towId, 0);
  } catch (...) {
    // A caller that gets an exception has no lock to release: the destructor of TTRVBlokadaTowaru
    // does not run when its constructor raises.
    Odblokuj();
    throw;
  }
  int rekord;
  if (!indeks_.Znajdz(towId, rekord)) return false;
  dane_.SetPosition(rekord);
  return true;
}

void TTRVBuforTowarow::Odblokuj() {
  // The owner is tested first, so glebokosc_ is read only by the thread that holds the lock.
  if (wlasciciel_ != std::this_thread::get_id() || glebokosc_ <= 0) return;
  // Cleared before the unlock; done after it, this could erase the id of the thread that locked
  // next.
  if (--glebokosc_ == 0) wlasciciel_ = std::thread::id();
  blokada_.unlock();
}

long long TTRVBuforTowarow::WartoscZnakuDoPorownania(char32_t znak) { return KluczZnakuPL(znak); }
