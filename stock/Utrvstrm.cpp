/*
 * Keeps the opening and closing quantities of a document in memory as a tree of goods items, their
 * lots and the document lines on each lot, and brings the document's allocation rows into line
 * with it. Wczytaj fills the tree from rows of kind 3 (opening) and 4 (closing), PodajRoznice and
 * PodajNastepnaRoznice hand out closing minus opening per line, and UzgodnijRozPrtMagDokumentu
 * writes the quantities back. The Wykorzystana mark is shared by the two difference methods, so a
 * line reported by the first is passed over by the second until WyczyscIlosci resets it.
 */
#include "stock/Utrvstrm.h"

#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "documents/Utrvprof.h"
#include "stock/Utrvprtm.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <unordered_set>

namespace {

// Three decimals after each sum or subtraction keep binary remainders out, so the comparisons with
// 0 can be exact.
Extended R3(Extended x) { return TxfTools::Round(x, 3); }

}  // namespace

// ---------------------------------------------------------------- a lot

TTRVStanRemPartia::TTRVStanRemPartia(int kolejnyWDniu, int pmId, TDateTime data, StawkaVat stawka, Extended cenaZak)
    : Data(data), KolejnyWDniu(kolejnyWDniu), PMId(pmId), Stawka(stawka), CenaZak(cenaZak) {}

TTRVStanRemPartia::~TTRVStanRemPartia() { Wyczysc(); }

TTRVStanRemPozycja* TTRVStanRemPartia::GetPozycja(int i) const {
  return i >= 0 && i < GetIlosc() ? Pozycje[i] : nullptr;
}

// The lot owns its lines; pointers got from GetPozycja or ZnajdzPozycje are dead after this.
void TTRVStanRemPartia::Wyczysc() {
  for (auto it = Pozycje.rbegin(); it != Pozycje.rend(); ++it) delete *it;
  Pozycje.clear();
}

TTRVStanRemPozycja* TTRVStanRemPartia::ZnajdzPozycje(int kolejnosc) const {
  for (TTRVStanRemPozycja* p : Pozycje)
    if (p->Kolejnosc == kolejnosc) return p;
  return nullptr;
}

// Does not look for an existing line with the same number, so callers try ZnajdzPozycje first; a
// duplicate would never be found, as the search stops at the first match.
TTRVStanRemPozycja* TTRVStanRemPartia::DodajPozycje(int kolejnosc) {
  auto* p = new TTRVStanRemPozycja;
  p->Kolejnosc = kolejnosc;
  Pozycje.push_back(p);
  return p;
}

// ---------------------------------------------------------------- an item

TTRVStanRemTowar::~TTRVStanRemTowar() {
  for (auto it = Partie.rbegin(); it != Partie.rend(); ++it) delete *it;
}

TTRVStanRemPartia* TTRVStanRemTowar::GetPartia(int i) const { return i >= 0 && i < GetIlosc() ? Partie[i] : nullptr; }

TTRVStanRemPartia* TTRVStanRemTowar::ZnajdzPartie(int pmId) const {
  for (TTRVStanRemPartia* p : Partie)
    if (p->PMId == pmId) return p;
  return nullptr;
}

// Keeps Partie ordered from the newest lot to the oldest: by Data, then KolejnyWDniu, then PMId,
// each descending. With lots of one day numbered 3 and 1, a lot numbered 2 goes between them.
// PodajNastepnaRoznice depends on this order to offer the newest lots first.
TTRVStanRemPartia* TTRVStanRemTowar::DodajPartie(int kolejnyWDniu, int pmId, TDateTime data, StawkaVat stawka,
                                                 Extended cenaZak) {
  auto* nowa = new TTRVStanRemPartia(kolejnyWDniu, pmId, data, stawka, cenaZak);
  auto it = Partie.begin();
  for (; it != Partie.end(); ++it) {
    const TTRVStanRemPartia* p = *it;
    if (p->Data < data || (p->Data == data && p->KolejnyWDniu < kolejnyWDniu) ||
        (p->Data == data && p->KolejnyWDniu == kolejnyWDniu && p->PMId < pmId))
      break;
  }
  Partie.insert(it, nowa);
  return nowa;
}

// Only the values are reset; lots and lines stay in the tree, and a line with quantity 0 counts as
// absent when the rows are reconciled.
void TTRVStanRemTowar::WyczyscIlosci(bool stanPocz, bool stanKonc, bool wykorzystanie) {
  for (TTRVStanRemPartia* p : Partie)
    for (TTRVStanRemPozycja* l : p->Pozycje) {
      if (stanPocz) l->StanPocz = 0;
      if (stanKonc) l->StanKonc = 0;
      if (wykorzystanie) l->Wykorzystana = false;
    }
}

// ---------------------------------------------------------------- the states

TTRVStanyRemanentu::TTRVStanyRemanentu(TDmTRVWDWykazy* wykazy, bool bezProfili)
    : Wykazy(wykazy), BezProfili(bezProfili) {}

TTRVStanyRemanentu::~TTRVStanyRemanentu() {
  ZwolnijListeProfiliPrtMag(Profile);
  Wyczysc();
}

// Deleting an item frees its lots and their lines too. Profile is kept, so a later load need not
// build the list again.
void TTRVStanyRemanentu::Wyczysc() {
  for (auto it = Towary.rbegin(); it != Towary.rend(); ++it) delete *it;
  Towary.clear();
}

TTRVStanRemTowar* TTRVStanyRemanentu::GetTowar(int i) const { return i >= 0 && i < GetIlosc() ? Towary[i] : nullptr; }

// Binary search over Towary, which must stay ascending by TowId. When the id is missing, the
// result is the index to insert it at: for ids 3, 7, 9 and a search for 8, lo moves to 2, the
// place before 9.
int TTRVStanyRemanentu::Szukaj(int towId, bool& znaleziono) const {
  int lo = 0, hi = GetIlosc() - 1;
  znaleziono = false;
  while (lo <= hi) {
    const int m = (lo + hi) / 2;
    const int t = Towary[m]->TowId;
    if (t == towId) {
      znaleziono = true;
      return m;
    }
    if (towId < t)
      hi = m - 1;
    else
      lo = m + 1;
  }
  return lo;
}

TTRVStanRemTowar* TTRVStanyRemanentu::ZnajdzTowar(int towId) {
  bool jest;
  const int i = Szukaj(towId, jest);
  return jest ? Towary[i] : nullptr;
}

// WPartiach is decided once, when the item is created, and an item already in the tree keeps it.
// With BezProfili each new item is tracked by lots; otherwise its profile decides, and without a
// profile list the answer is no.
TTRVStanRemTowar* TTRVStanyRemanentu::ZnajdzLubDodajTowar(int towId, bool& dodany) {
  bool jest;
  const int i = Szukaj(towId, jest);
  dodany = !jest;
  if (jest) return Towary[i];
  bool wPartiach = true;
  if (!BezProfili) {
    if (!Profile) Profile = UtworzListeProfiliPrtMag(Wykazy);
    if (!Profile) {
      wPartiach = false;
    } else {
      wPartiach = PodajProfilPrtMag(Profile, DanePartiiTowaru(Wykazy, towId).Profil)->PartieWOkresieOtwartym;
    }
  }
  auto* t = new TTRVStanRemTowar(towId, wPartiach);
  // Inserting at the index Szukaj gave keeps the ids ascending.
  Towary.insert(Towary.begin() + i, t);
  return t;
}

void TTRVStanyRemanentu::WyczyscIlosci(bool stanPocz, bool stanKonc, TVelSetOfIntegers* towary, bool wykorzystanie) {
  if (!stanPocz && !stanKonc && !wykorzystanie) return;
  // A null set means all items, while an empty set means none.
  if (towary && towary->GetCount() == 0) return;
  for (TTRVStanRemTowar* t : Towary)
    if (!towary || towary->Contains(t->TowId)) t->WyczyscIlosci(stanPocz, stanKonc, wykorzystanie);
}

void TTRVStanyRemanentu::Wczytaj(int dokId, bool stanPocz, bool stanKonc) {
  if (dokId < 0) return;
  if (stanPocz) WczytajZnaczenie(dokId, 3);
  if (stanKonc) WczytajZnaczenie(dokId, 4);
}

// Clears only the quantity of its own kind, so opening and closing can be loaded one after the
// other into the same lines. The Wykorzystana marks are left as they were.
void TTRVStanyRemanentu::WczytajZnaczenie(int dokId, std::uint8_t znaczenie) {
  WyczyscIlosci(znaczenie == 3, znaczenie == 4, nullptr, false);
  auto q = OtworzZapytanie(
      Wykazy->Baza,
      "select RPM.TowId, RPM.PMId, RPM.Kolejnosc, RPM.IloscPrt, PM.Data, PM.KolejnyWDniu, PM.Stawka, PM.CenaZak,\r\n"
      " (select top 1 TypTowaru from PozDok where DokId = RPM.DokId and Kolejnosc = RPM.Kolejnosc) as TypTowaru,\r\n"
      " (select top 1 Stawka from PozDok where DokId = RPM.DokId and Kolejnosc = RPM.Kolejnosc) as StawkaWPoz\r\n"
      "from RozPrtMag RPM, PrtMag PM\r\n"
      "where RPM.DokId = " +
          IntToStr(dokId) + " and RPM.Znaczenie = " + IntToStr(znaczenie) +
          "\r\nand   PM.TowId = RPM.TowId and PM.PMId = RPM.PMId\r\n"
          "order by RPM.DokId, RPM.Kolejnosc, RPM.Znaczenie, RPM.PMId");
  for (; !q->GetEof(); q->Next()) {
    const int towId = q->FieldByName("TowId")->GetAsInteger();
    const int pmId = q->FieldByName("PMId")->GetAsInteger();
    if (towId < 0 || pmId < 0) continue;
    // A row whose document line is gone yields NULL here, becomes -1 and is skipped below.
    const int typTowaru = q->FieldByName("TypTowaru")->GetIsNull() ? -1 : q->FieldByName("TypTowaru")->GetAsInteger();
    if (typTowaru != 0 && typTowaru != 1) continue;
    Extended ilosc = IloscZPola(q->FieldByName("IloscPrt"), true);
    // A negative closing quantity counts as nothing, while a negative opening one is kept.
    if (znaczenie == 4 && ilosc < 0) ilosc = 0;
    if (ilosc == 0) continue;
    const StawkaVat stawka = StawkaVatZPola(q->FieldByName("Stawka"));
    // The row counts only if the lot's VAT rate equals the rate on the document line.
    if (stawka != StawkaVatZPola(q->FieldByName("StawkaWPoz"))) continue;
    bool dodany;
    TTRVStanRemTowar* t = ZnajdzLubDodajTowar(towId, dodany);
    // The item stays in the tree without lots, which spares looking up its profile again for its
    // next row.
    if (!t->WPartiach) continue;
    TTRVStanRemPartia* p = t->ZnajdzPartie(pmId);
    if (!p)
      p = t->DodajPartie(q->FieldByName("KolejnyWDniu")->GetAsInteger(), pmId,
                         q->FieldByName("Data")->GetIsNull() ? 0 : q->FieldByName("Data")->GetAsDateTime(), stawka,
                         CenaZPola(q->FieldByName("CenaZak")));
    TTRVStanRemPozycja* l = p->ZnajdzPozycje(q->FieldByName("Kolejnosc")->GetAsInteger());
    if (!l) l = p->DodajPozycje(q->FieldByName("Kolejnosc")->GetAsInteger());
    // Rows of the same line and lot add up: 2 and 1.5 give 3.5.
    if (znaczenie == 3)
      l->StanPocz = R3(l->StanPocz + ilosc);
    else
      l->StanKonc = R3(l->StanKonc + ilosc);
  }
}

// The line is marked as used even when the difference is 0 and the answer is false, so
// PodajNastepnaRoznice will not return to it.
bool TTRVStanyRemanentu::PodajRoznice(int towId, int pmId, int kolejnosc, Extended& roznica) {
  roznica = 0;
  TTRVStanRemTowar* t = ZnajdzTowar(towId);
  TTRVStanRemPartia* p = t ? t->ZnajdzPartie(pmId) : nullptr;
  TTRVStanRemPozycja* l = p ? p->ZnajdzPozycje(kolejnosc) : nullptr;
  if (!l) return false;
  l->Wykorzystana = true;
  roznica = R3(l->StanKonc - l->StanPocz);
  return roznica != 0;
}

// Gives the next unused line of this number among the item's lots, one per call. Lines with no
// difference are marked and passed over, so repeated calls end with false.
bool TTRVStanyRemanentu::PodajNastepnaRoznice(int towId, int& pmId, int kolejnosc, Extended& roznica) {
  roznica = 0;
  TTRVStanRemTowar* t = ZnajdzTowar(towId);
  if (!t) return false;
  for (TTRVStanRemPartia* p : t->Partie) {
    pmId = p->PMId;
    if (p->PMId < 0) continue;
    TTRVStanRemPozycja* l = p->ZnajdzPozycje(kolejnosc);
    if (!l || l->Wykorzystana) continue;
    l->Wykorzystana = true;
    roznica = R3(l->StanKonc - l->StanPocz);
    if (roznica != 0) return true;
  }
  return false;
}

bool TTRVStanyRemanentu::UzgodnijRozPrtMagDokumentu(int dokId, int kolejnyWDniu, TDateTime data, int magId,
                                                    bool stanPocz, bool stanKonc, TDateTime drugaData) {
  (void)kolejnyWDniu;
  (void)magId;
  (void)drugaData;
  if (dokId < 0) return false;
  bool zmiana = false;
  // The call stands left of || so that it runs even when zmiana is already true; the other way
  // round, a change in the opening rows would skip the closing ones.
  if (stanPocz) zmiana = UzgodnijRozPrtMag(3, dokId, data) || zmiana;
  if (stanKonc) zmiana = UzgodnijRozPrtMag(4, dokId, data) || zmiana;
  return zmiana;
}

// Compares stored rows with the tree, deletes what has no counterpart, then updates or inserts the
// rest. Stan holds the outcome per line: 0 the row agrees, 1 its quantity must change, 2 a row
// must be inserted. No transaction is opened here; the row writers use the caller's if there is
// one.
bool TTRVStanyRemanentu::UzgodnijRozPrtMag(std::uint8_t znaczenie, int dokId, TDateTime data) {
  auto ilosc = [znaczenie](const TTRVStanRemPozycja* l) { return znaczenie == 3 ? l->StanPocz : l->StanKonc; };
  for (TTRVStanRemTowar* t : Towary)
    for (TTRVStanRemPartia* p : t->Partie)
      for (TTRVStanRemPozycja* l : p->Pozycje) l->Stan = 2;
  TVelSetOfCoords dotkniete(200);
  // Remembers lines already met in the query. Stan alone can't tell, since it returns to 2 once
  // duplicate rows are deleted, and a third row must not delete again.
  std::unordered_set<const TTRVStanRemPozycja*> dopasowane;
  bool zmiana = false;
  {
    auto q = OtworzZapytaniePrzewijane(
        Wykazy->Baza, "select Kolejnosc, TowId, PMId, IloscPrt from RozPrtMag\r\nwhere DokId = " + IntToStr(dokId) +
                          " and Znaczenie = " + IntToStr(znaczenie) + "\r\norder by DokId, Kolejnosc, Znaczenie, PMId");
    for (q->First(); !q->GetEof(); q->Next()) {
      const int kolejnosc = q->GetField(0)->GetAsInteger();
      const int towId = q->GetField(1)->GetAsInteger();
      const int pmId = q->GetField(2)->GetAsInteger();
      TTRVStanRemTowar* t = ZnajdzTowar(towId);
      TTRVStanRemPartia* p = t && t->WPartiach ? t->ZnajdzPartie(pmId) : nullptr;
      TTRVStanRemPozycja* l = p ? p->ZnajdzPozycje(kolejnosc) : nullptr;
      if (l && ilosc(l) != 0) {
        if (!dopasowane.insert(l).second) {
          // A further row of the line on the lot: the loading added them up,
          // so the line's rows go and one row of the sum is written instead.
          if (l->Stan != 2) {
            UsunRozPrtMag(Wykazy, towId, pmId, znaczenie, dokId, kolejnosc);
            l->Stan = 2;
            dotkniete.Add(towId, pmId);
            zmiana = true;
          }
          continue;
        }
        // With 5 in memory, stored rows of 2 and 3 first give Stan 1 here; the second row then
        // deletes both and sets 2, so a single row of 5 is inserted later.
        l->Stan = PorownajIlosci(3, IloscZPola(q->GetField(3), true), ilosc(l)) == 0 ? 0 : 1;
        continue;
      }
      // Reached when the tree has no such line, its quantity is 0 or the item is not tracked by
      // lots.
      UsunRozPrtMag(Wykazy, towId, pmId, znaczenie, dokId, kolejnosc);
      dotkniete.Add(towId, pmId);
      zmiana = true;
    }
  }
  for (TTRVStanRemTowar* t : Towary) {
    if (!t->WPartiach) continue;
    for (TTRVStanRemPartia* p : t->Partie)
      for (TTRVStanRemPozycja* l : p->Pozycje) {
        // A line with quantity 0 gets no row; any stored one was deleted above.
        if (l->Stan == 0 || ilosc(l) == 0) continue;
        if (l->Stan == 1)
          UstawIloscRozPrtMag(Wykazy, t->TowId, p->PMId, znaczenie, dokId, l->Kolejnosc, ilosc(l));
        else
          DodajRozPrtMag(Wykazy, t->TowId, p->PMId, znaczenie, dokId, l->Kolejnosc, ilosc(l), BezProfili ? data : 0);
        dotkniete.Add(t->TowId, p->PMId);
        zmiana = true;
      }
  }
  // Runs after all row changes, because the remaining quantity is computed from the rows. The
  // three false flags leave origin data, delivered quantity and status alone.
  for (int i = 0; i < dotkniete.GetCount(); ++i) {
    int towId, pmId;
    dotkniete.GetValues(i, towId, pmId);
    PrzeliczPartie(Wykazy, towId, pmId, false, false, false);
  }
  return zmiana;
}
