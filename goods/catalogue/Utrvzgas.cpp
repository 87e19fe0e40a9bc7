/*
 * Keeps the component list of a gastronomy set in memory and moves it between the list and two
 * tables. UstawTowarWzorca empties the list and loads a pattern; edits then mark components as
 * changed or collect removed ids in Usuniete, and Zapisz writes what differs. The position in the
 * list is the stored order, for components and for the goods inside them. Both list classes hold
 * raw pointers they own, so an element has to be deleted when it leaves its list. Ids and stored
 * positions reach the components only after the commit, which lets a failed save be repeated.
 */
#include "goods/catalogue/Utrvzgas.h"

#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Stores v in pole; true when it differed.
template <class T>
bool Zmien(T& pole, const T& v) {
  // Exact comparison, for doubles as well: the smallest difference counts as a change.
  if (pole == v) return false;
  pole = v;
  return true;
}

// Below this many components the goods are read with an IN list.
constexpr int kNajwiecejWLiscieIn = 255;

AnsiString Liczba(double x) { return TxfTools::ToDBField(x, 1, 10); }

// A negative id means "none" throughout these classes and is stored as NULL.
AnsiString IdLubNull(int id) { return id < 0 ? AnsiString("NULL") : IntToStr(id); }

}  // namespace

// ---------------------------------------------------------------- TTRVSkladnik

TTRVSkladnik::TTRVSkladnik() : TVelList(100) {}

TTRVSkladnik::~TTRVSkladnik() { UsunTowary(); }

void TTRVSkladnik::UsunTowary() {
  // The objects go before Clear, which would drop the last pointers to them.
  for (int i = 0; i < GetCount(); ++i) delete Para(i);
  Clear();
}

void TTRVSkladnik::Wyczysc() {
  UsunTowary();
  // The same values as the member initialisers in the class; a default changed in one place has to
  // be changed in the other.
  FSkWzId = -1;
  FNazwa.clear();
  FTowIdWzorca = -1;
  FCena = 0;
  FIlosc = 1;
  FObowiazkowy = true;
  FKolejnoscZapisana = -1;
  FZmieniony = true;
}

TTowarNazwa* TTRVSkladnik::Para(int i) const {
  // The range check for the methods that take an index; they treat null as "no such pair".
  return i >= 0 && i < GetCount() ? static_cast<TTowarNazwa*>(Get(i)) : nullptr;
}

int TTRVSkladnik::GetTowId(int i) const {
  const TTowarNazwa* p = Para(i);
  return p ? p->TowId : -1;
}

void TTRVSkladnik::GetNazweTowaru(int i, AnsiString& nazwa) const {
  const TTowarNazwa* p = Para(i);
  nazwa = p ? p->Nazwa : AnsiString();
}

bool TTRVSkladnik::CzyDomyslny(int i) const {
  const TTowarNazwa* p = Para(i);
  return p && p->Domyslny;
}

void TTRVSkladnik::DodajTowar(int towId, const AnsiString& nazwa, bool domyslny) {
  auto* p = new TTowarNazwa;
  p->TowId = towId;
  p->Nazwa = nazwa;
  // Stored as given, without a look at the other pairs; UstawDomyslny is the method that moves the
  // mark from one pair to another.
  p->Domyslny = domyslny;
  Add(p);
  FZmieniony = true;
}

bool TTRVSkladnik::UsunTowar(int i) {
  TTowarNazwa* p = Para(i);
  if (!p) return false;
  // The pointer was fetched before the list let go of it, so the object can still be deleted
  // afterwards.
  Delete(i);
  delete p;
  FZmieniony = true;
  return true;
}

void TTRVSkladnik::ZamienTowary(int i, int j) {
  if (!Para(i) || !Para(j)) return;
  Exchange(i, j);
  FZmieniony = true;
}

bool TTRVSkladnik::UstawDomyslny(int i, bool domyslny) {
  TTowarNazwa* p = Para(i);
  if (!p || p->Domyslny == domyslny) return false;
  FZmieniony = true;
  p->Domyslny = domyslny;
  // Clearing a mark affects no other pair, so the caller has nothing more to repaint.
  if (!domyslny) return false;
  // The search stops at the first other marked pair, which is enough while at most one is marked.
  // With pair 0 the default, marking pair 2 clears pair 0 and returns true; with no default
  // before, it returns false.
  for (int k = 0; k < GetCount(); ++k) {
    if (k == i || !Para(k)->Domyslny) continue;
    Para(k)->Domyslny = false;
    return true;
  }
  return false;
}

void TTRVSkladnik::SetId(int v) {
  if (Zmien(FSkWzId, v)) FZmieniony = true;
}

void TTRVSkladnik::SetNazwa(const AnsiString& v) {
  if (Zmien(FNazwa, v)) FZmieniony = true;
}

void TTRVSkladnik::SetTowIdWzorca(int v) {
  if (Zmien(FTowIdWzorca, v)) FZmieniony = true;
}

void TTRVSkladnik::SetCena(double v) {
  if (Zmien(FCena, v)) FZmieniony = true;
}

void TTRVSkladnik::SetIlosc(double v) {
  if (Zmien(FIlosc, v)) FZmieniony = true;
}

void TTRVSkladnik::SetObowiazkowy(bool v) {
  if (Zmien(FObowiazkowy, v)) FZmieniony = true;
}

// ---------------------------------------------------------------- the list

TTRVListaSkladnikowWzorcaGastro::TTRVListaSkladnikowWzorcaGastro(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy) {}

TTRVListaSkladnikowWzorcaGastro::~TTRVListaSkladnikowWzorcaGastro() {
  Wyczysc();
  delete FSkladniki;
}

void TTRVListaSkladnikowWzorcaGastro::Wyczysc() {
  if (!FSkladniki) return;
  for (int i = 0; i < FSkladniki->GetCount(); ++i) delete static_cast<TTRVSkladnik*>(FSkladniki->Get(i));
  FSkladniki->Clear();
}

TVelList* TTRVListaSkladnikowWzorcaGastro::GetSkladniki() {
  // Created on first use, so callers get a list and not null; Wyczysc and the destructor cope with
  // one that was never created.
  if (!FSkladniki) FSkladniki = new TVelList(100);
  return FSkladniki;
}

TTRVSkladnik* TTRVListaSkladnikowWzorcaGastro::GetSkladnik(int i) {
  TVelList* l = GetSkladniki();
  return i >= 0 && i < l->GetCount() ? static_cast<TTRVSkladnik*>(l->Get(i)) : nullptr;
}

void TTRVListaSkladnikowWzorcaGastro::UstawTowarWzorca(int towId) {
  Wyczysc();
  Usuniete.Clear();
  // Has to be set before Wczytaj, because DodajSkladnik copies it into each component it creates.
  // Wczytaj only appends, so the list is emptied first.
  TowIdWzorca = towId;
  if (towId >= 0) Wczytaj(towId);
}

TTRVSkladnik* TTRVListaSkladnikowWzorcaGastro::DodajSkladnik() {
  auto* s = new TTRVSkladnik;
  if (TowIdWzorca >= 0) s->SetTowIdWzorca(TowIdWzorca);
  // The count is taken before the new component is added: with two in the list the third is named
  // "Składnik_3".
  s->SetNazwa("Składnik_" + IntToStr(GetIloscSkladnikow() + 1));
  GetSkladniki()->Add(s);
  return s;
}

bool TTRVListaSkladnikowWzorcaGastro::UsunSkladnik(int i) {
  TTRVSkladnik* s = GetSkladnik(i);
  if (!s) return false;
  // Only a stored component has a row to switch off, and that waits for Zapisz. One that was never
  // saved just disappears.
  if (s->GetId() >= 0) Usuniete.Add(s->GetId());
  GetSkladniki()->Delete(i);
  delete s;
  return true;
}

void TTRVListaSkladnikowWzorcaGastro::ZamienSkladniki(int i, int j) {
  TTRVSkladnik* a = GetSkladnik(i);
  TTRVSkladnik* b = GetSkladnik(j);
  if (!a || !b) return;
  GetSkladniki()->Exchange(i, j);
  // The marks are needed although Zapisz compares positions itself: it returns early when
  // CzyZmieniona finds nothing, and CzyZmieniona does not look at positions.
  a->SetZmieniony(true);
  b->SetZmieniony(true);
}

bool TTRVListaSkladnikowWzorcaGastro::CzyZmieniona() {
  if (!Usuniete.GetIsEmpty()) return true;
  for (int i = 0; i < GetIloscSkladnikow(); ++i)
    if (GetSkladnik(i)->GetZmieniony()) return true;
  return false;
}

double TTRVListaSkladnikowWzorcaGastro::SumaCen() {
  double suma = 0;
  for (int i = 0; i < GetIloscSkladnikow(); ++i) {
    const TTRVSkladnik* s = GetSkladnik(i);
    // Rounding each component first can differ from rounding the total: three components worth
    // 0.333 give 0.33 + 0.33 + 0.33 = 0.99, while 0.999 rounded once would be 1.00. Rounding the
    // running sum removes binary remainders.
    suma = TfTools::Round(suma + TfTools::Round(s->GetCena() * s->GetIlosc(), 2), 2);
  }
  return suma;
}

// Two queries fill the list: first the components in their stored order, then the goods of all of
// them at once, handed out through an index from SkWzId to list position.
void TTRVListaSkladnikowWzorcaGastro::Wczytaj(int towIdWzorca) {
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  // Kolejnosc as stored, so a save rewrites the positions that moved.
  q.GetSQL()->SetText("SELECT SkWzId, Nazwa, Ilosc, Cena, Obowiazkowy, Kolejnosc FROM SkladnikWzorca WHERE "
                      "TowIdWzorca = " +
                      (towIdWzorca < 0 ? AnsiString("NULL ") : IntToStr(towIdWzorca)) +
                      " AND Aktywny = 1 order by Kolejnosc asc");
  q.Open();
  TVelSetOfCoords indeks(200);  // (SkWzId, position)
  for (; !q.GetEof(); q.Next()) {
    TTRVSkladnik* s = DodajSkladnik();
    const int id = q.FieldByName("SkWzId")->GetAsInteger();
    s->SetId(id);
    s->SetNazwa(q.FieldByName("Nazwa")->GetAsString());
    s->SetIlosc(TfTools::Round(q.FieldByName("Ilosc")->GetAsFloat(), 3));
    s->SetCena(TfTools::Round(q.FieldByName("Cena")->GetAsFloat(), 4));
    s->SetObowiazkowy(q.FieldByName("Obowiazkowy")->GetAsInteger() != 0);
    TMField* kolejnosc = q.FieldByName("Kolejnosc");
    // A row without a position gets -1, which equals no list index, so the next save that runs
    // writes one.
    s->SetKolejnoscZapisana(kolejnosc->GetIsNull() ? -1 : kolejnosc->GetAsInteger());
    indeks.Add(id, GetIloscSkladnikow() - 1);
  }
  const int n = GetIloscSkladnikow();
  if (n > 0) {
    AnsiString sql = "SELECT TS.SkWzId, T.Nazwa, TS.TowId, TS.Kolejnosc, TS.Domyslny FROM Towar T, TowarSkladnika TS "
                     "WHERE T.TowId = TS.TowId ";
    // With 254 components the ids are listed; from 255 on the condition is left out, the goods of
    // other patterns come back too, and the index lookup below skips them.
    if (n < kNajwiecejWLiscieIn) {
      AnsiString ids;
      for (int i = 0; i < n; ++i) ids += (i ? ", " : "") + IntToStr(GetSkladnik(i)->GetId());
      sql += "AND TS.SkWzId IN (" + ids + ")";
    }
    q.Close();
    // DodajTowar appends, so the goods end up in the order of the rows; sorting by Kolejnosc
    // restores the saved order.
    q.GetSQL()->SetText(sql + " ORDER BY TS.SkWzId asc, TS.Kolejnosc asc");
    q.Open();
    TVelSetOfIntegers pozycje(1);
    for (; !q.GetEof(); q.Next()) {
      if (indeks.ExtractSetOfY(q.FieldByName("SkWzId")->GetAsInteger(), &pozycje) == 0) continue;
      // Zapisz writes 1 for the default and NULL for the others, so NULL has to read as "not
      // default".
      TMField* domyslny = q.FieldByName("Domyslny");
      GetSkladnik(pozycje.GetValues(0))
          ->DodajTowar(q.FieldByName("TowId")->GetAsInteger(), q.FieldByName("Nazwa")->GetAsString(),
                       !domyslny->GetIsNull() && domyslny->GetAsInteger() == 1);
    }
  }
  // The setters and DodajTowar have marked every component while loading. Clearing the marks last
  // makes only later edits count as changes.
  for (int i = 0; i < n; ++i) GetSkladnik(i)->SetZmieniony(false);
}

// Switches off removed components, then inserts or updates the rest by position, all in one
// transaction. The list itself is changed only after the commit.
void TTRVListaSkladnikowWzorcaGastro::Zapisz() {
  if (!CzyZmieniona()) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  // What the commit hands to the components: new ids by position, and the
  // positions written.
  std::vector<std::pair<int, int>> noweId;
  std::vector<int> zapisane;
  baza->StartTransakcji();
  try {
    if (!Usuniete.GetIsEmpty()) {
      AnsiString ids;
      for (int i = 0; i < Usuniete.GetCount(); ++i) ids += (i ? ", " : "") + IntToStr(Usuniete.GetValues(i));
      // The rows stay in the table with Aktywny = 0, and Wczytaj reads only those with 1.
      baza->ExecSQL("UPDATE SkladnikWzorca SET Aktywny = 0, Zmiana = getDate() WHERE SkWzId in (" + ids + ")");
    }
    for (int j = 0; j < GetIloscSkladnikow(); ++j) {
      // With A, B, C stored at 0, 1, 2 and A removed, B is now at 0 and C at 1. Neither is marked,
      // but both differ from their stored position and are written.
      TTRVSkladnik* s = GetSkladnik(j);
      // A component that only moved is written too, so no two keep one position.
      if (!s->GetZmieniony() && s->GetKolejnoscZapisana() == j) continue;
      const AnsiString nazwa = TxTools::ToDBField(s->GetNazwa(), -1);
      const AnsiString obowiazkowy = s->GetObowiazkowy() ? "1" : "0";
      int id = s->GetId();
      if (id < 0) {
        baza->ExecSQL(
            "INSERT INTO SkladnikWzorca (TowIdWzorca, Nazwa, Kolejnosc, Ilosc, Cena, Obowiazkowy, Aktywny, Zmiana) "
            "VALUES (" +
            IdLubNull(s->GetTowIdWzorca()) + ", " + nazwa + ", " + IntToStr(j) + ", " + Liczba(s->GetIlosc()) + ", " +
            Liczba(s->GetCena()) + ", " + obowiazkowy + ", 1, getDate())");
        // Read right after its insert, before the goods rows below are inserted. The id is needed
        // for those rows, yet the component gets it only after the commit.
        id = baza->PobierzAutoId();
        noweId.emplace_back(j, id);
      } else {
        baza->ExecSQL("UPDATE SkladnikWzorca SET TowIdWzorca = " + IdLubNull(s->GetTowIdWzorca()) +
                      ", Nazwa = " + nazwa + ", Kolejnosc = " + IntToStr(j) + ", Ilosc = " + Liczba(s->GetIlosc()) +
                      ", Cena = " + Liczba(s->GetCena()) + ", Obowiazkowy = " + obowiazkowy +
                      ", Zmiana = getDate() WHERE SkWzId = " + IntToStr(id));
        // The goods are not compared one by one: the old rows go and the present list is inserted
        // again, with k as the order.
        baza->ExecSQL("DELETE TowarSkladnika WHERE SkWZId = " + IntToStr(id));
      }
      for (int k = 0; k < s->GetIloscTowarow(); ++k)
        baza->ExecSQL("INSERT INTO TowarSkladnika (SkWzId, TowId, Kolejnosc, Domyslny) VALUES (" + IntToStr(id) +
                      ", " + IntToStr(s->GetTowId(k)) + ", " + IntToStr(k) + ", " +
                      (s->CzyDomyslny(k) ? "1 " : "null ") + ")");
      zapisane.push_back(j);
    }
    baza->KoniecTransakcji();
  } catch (...) {
    // The error may have ended the transaction already. A rollback that fails is only logged, so
    // that the caller receives the first error and not the second.
    if (baza->GetCzyWTransakcji()) {
      try {
        baza->WycofTransakcji();
      } catch (const std::exception& e) {
        baza->LogujKomunikat(std::string("Wycofanie transakcji nie powiodło się: ") + e.what());
      }
    }
    throw;
  }
  // After a rollback these lines are not reached: a new component keeps its negative id and is
  // inserted again by the next save.
  for (const auto& [j, id] : noweId) GetSkladnik(j)->SetId(id);
  for (int j : zapisane) GetSkladnik(j)->SetKolejnoscZapisana(j);
  Usuniete.Clear();
}
