/*
 * Keeps the lot allocations of a document line and the detail lists of lots, both in TLists whose
 * entries are freed here by hand. An allocation entry loads its lot lazily through callbacks that
 * UstawPartieRozPrtMag must have installed before the first GetPartia. DopasujRozPrtMagDoIlosci
 * then trims the entries to the quantity of the line.
 */
#include "documents/Utrvrozp.h"

#include "framework/Utrvipcw.h"
#include "framework/Utrvtlst.h"
#include "framework/Utrvzacz.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/SysUtils.h"

namespace {

// Shared by all entries; a lot is released through the callbacks installed at that moment, not
// those that created it.
TTRVZaczep<TTRVPartieRozPrtMag> PartieRozPrtMag;

}  // namespace

TTRVPartieRozPrtMag UstawPartieRozPrtMag(TTRVPartieRozPrtMag partie) {
  return PartieRozPrtMag.Ustaw(std::move(partie));
}

void UstawSzczegolPrtMag(TList* lista, std::int16_t typDanych, const AnsiString& tekst) {
  if (!lista) return;
  const AnsiString przyciety = Trim(tekst);
  for (int i = 0; i < lista->GetCount(); ++i) {
    auto* s = static_cast<TTRVSzczegPrtMag*>(lista->Get(i));
    if (s->TypDanych != typDanych) continue;
    if (przyciety.empty()) {
      // Delete takes only the pointer out of the list, so the object is freed separately. The
      // return below ends the loop, so the shifted indexes do no harm.
      lista->Delete(i);
      delete s;
    } else {
      s->Tekst = przyciety;
    }
    return;
  }
  if (przyciety.empty()) return;
  lista->Add(new TTRVSzczegPrtMag{typDanych, tekst});
}

AnsiString PodajSzczegolPrtMag(TList* lista, std::int16_t typDanych) {
  if (!lista) return {};
  for (int i = 0; i < lista->GetCount(); ++i) {
    auto* s = static_cast<TTRVSzczegPrtMag*>(lista->Get(i));
    if (s->TypDanych == typDanych) return s->Tekst;
  }
  return {};
}

bool PodajSzczegolPrtMagWgIndeksu(TList* lista, int indeks, std::int16_t& typDanych, AnsiString& tekst) {
  if (!lista || indeks < 0 || indeks >= lista->GetCount()) {
    typDanych = 0;
    tekst.clear();
    return false;
  }
  auto* s = static_cast<TTRVSzczegPrtMag*>(lista->Get(indeks));
  typDanych = s->TypDanych;
  tekst = s->Tekst;
  return true;
}

void WyczyscSzczegolyPrtMag(TList* lista) { UsunElementyListy<TTRVSzczegPrtMag>(lista); }

TTRVDaneNowejPrtMag::~TTRVDaneNowejPrtMag() {
  WyczyscSzczegolyPrtMag(Szczegoly);
  delete Szczegoly;
}

TList* SzczegolyNowejPrtMag(TList*& szczegoly, bool utworz) {
  if (!szczegoly && utworz) szczegoly = new TList;
  return szczegoly;
}

TTRVRozPrtMagJednejPoz::TTRVRozPrtMagJednejPoz(TDmTRVWDWykazy* wykazy, int towId, int pmId)
    : Wykazy(wykazy), TowId(towId), PMId(pmId) {}

TTRVRozPrtMagJednejPoz::~TTRVRozPrtMagJednejPoz() { ZwolnijPartie(); }

TTRVPrtMag* TTRVRozPrtMagJednejPoz::GetPartia() {
  if (partia_) return partia_;
  const TTRVPartieRozPrtMag& partie = PartieRozPrtMag();
  if (!partie.Utworz || !partie.Wczytaj || !partie.Zwolnij) throw Exception("Brak obsługi partii magazynowych");
  // The lot is stored before it is read, so if Wczytaj throws, the entry still owns the object and
  // frees it later. The next call returns it without another read.
  partia_ = partie.Utworz(Wykazy, TowId, PMId);
  partie.Wczytaj(partia_, SklepId, TowId, PMId);
  return partia_;
}

void TTRVRozPrtMagJednejPoz::ZwolnijPartie() {
  if (partia_) PartieRozPrtMag().Zwolnij(partia_);
  partia_ = nullptr;
}

int DodajRozPrtMagJednejPoz(TList* lista, TDmTRVWDWykazy* wykazy, int towId, int pmId) {
  return lista->Add(new TTRVRozPrtMagJednejPoz(wykazy, towId, pmId));
}

int DodajKopieRozPrtMagJednejPoz(TList* lista, TDmTRVWDWykazy* wykazy, int sklepId, int sklepTowId, int pmId) {
  auto* wpis = new TTRVRozPrtMagJednejPoz(wykazy, sklepTowId, pmId);
  // Has to be set before the first GetPartia, which passes it on to Wczytaj.
  wpis->SklepId = sklepId;
  return lista->Add(wpis);
}

void UsunRozPrtMagJednejPoz(TList* lista, int indeks) {
  if (!lista || indeks < 0 || indeks >= lista->GetCount()) return;
  auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(lista->Get(indeks));
  lista->Delete(indeks);
  delete wpis;
}

void ZwolnijListeRozPrtMag(TList* lista) {
  if (!lista) return;
  for (int i = lista->GetCount() - 1; i >= 0; --i) UsunRozPrtMagJednejPoz(lista, i);
}

// With ilosc 10 and entries 4, -1, 8, 3 the first stays (rest 6), -1 goes, 8 is cut to 6 (rest 0)
// and 3 goes. With the single entry 4 and resztaDoOstatniej set, that entry becomes 10 and ilosc
// 0.
void DopasujRozPrtMagDoIlosci(TList* lista, Extended& ilosc, bool resztaDoOstatniej) {
  // The direction is fixed before the loop, since ilosc shrinks to 0 on the way.
  const int znak = PorownajIlosci(3, ilosc, 0);
  for (int i = 0; i < lista->GetCount();) {
    auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(lista->Get(i));
    const Extended q = wpis->IloscPrt;
    if (q == 0 || znak == 0 || (znak > 0 && q < 0) || (znak < 0 && q > 0) || ilosc == 0) {
      // The index stays as it is, because the next entry has moved into this place.
      UsunRozPrtMagJednejPoz(lista, i);
      continue;
    }
    if ((znak > 0 && PorownajIlosci(3, q, ilosc) > 0) || (znak < 0 && PorownajIlosci(3, q, ilosc) < 0)) {
      wpis->IloscPrt = ilosc;
      ilosc = 0;
    } else {
      // Rounding to 3 decimals lets a used-up rest become exactly 0, which the test above relies
      // on.
      ilosc = TxfTools::Round(ilosc - q, 3);
    }
    ++i;
  }
  if (znak > 0 && ilosc > 0 && resztaDoOstatniej && lista->GetCount() > 0) {
    auto* ostatni = static_cast<TTRVRozPrtMagJednejPoz*>(lista->Last());
    ostatni->IloscPrt = TxfTools::Round(ostatni->IloscPrt + ilosc, 3);
    ilosc = 0;
  }
}
