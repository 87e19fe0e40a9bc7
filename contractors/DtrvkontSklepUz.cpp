// The users of a shop at the chain's head office: the working rows of
// DSSklepUz, the accepted ids and their links in PowiazanieSklep.
#include "contractors/Dtrvkont.h"

#include "context/Dwykazy.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <utility>

namespace {

// The callbacks live in a function-local static built on first use, so code that runs during
// start-up can already install them. Each callback may be empty, and callers test it before the
// call.
TTRVUslugiUzytkownikowSklepu& Uslugi() {
  static TTRVUslugiUzytkownikowSklepu uslugi;
  return uslugi;
}

constexpr int kPowiazanieUzytkownika = 1;

}  // namespace

// Hands back the previous set of callbacks, so a caller can put it back later.
TTRVUslugiUzytkownikowSklepu UstawUslugiUzytkownikowSklepu(TTRVUslugiUzytkownikowSklepu uslugi) {
  return std::exchange(Uslugi(), std::move(uslugi));
}

namespace {

bool Centrala(TDmTRVWDWykazy* wykazy) {
  int ile = 0;
  return wykazy->CzyCentralaSieci(ile, false);
}

}  // namespace

// An open DSSklepUz means the load is done, so repeated calls cost nothing and keep the edited
// rows. UstawUzytkownikowSklepu at the end opens it.
void TDmTRVKontrahent::WczytajUzytkownikowSklepu() {
  if (!Centrala(Wykazy) || DSSklepUz->GetActive()) return;
  UzytkownicySklepu->Clear();
  if (!CzyNowy() && Uslugi().Wczytaj) Uslugi().Wczytaj(Wykazy, GetId(), UzytkownicySklepu);
  UzytkownicySklepuWczytani = true;
  // This copy of the ids as read is what UzytkownicySklepuZmienieni later compares with.
  UzytkownicySklepuZapisani.clear();
  for (int i = 0; i < UzytkownicySklepu->GetCount(); ++i) UzytkownicySklepuZapisani.insert(UzytkownicySklepu->GetValues(i));
  UstawUzytkownikowSklepu(UzytkownicySklepu);
}

void TDmTRVKontrahent::PobierzUzytkownikowSklepu(TVelSetOfIntegers* zbior) {
  if (!Centrala(Wykazy)) return;
  WczytajUzytkownikowSklepu();
  zbior->Clear();
  for (DSSklepUz->First(); !DSSklepUz->GetEof(); DSSklepUz->Next()) zbior->Add(SUUzId->GetAsInteger());
}

// The first call answers with the ids as read; later calls answer from the working rows, edits
// included.
void TDmTRVKontrahent::GetUzytkownicySklepu(TVelSetOfIntegers* zbior) {
  if (!Centrala(Wykazy)) return;
  if (UzytkownicySklepuWczytani) {
    PobierzUzytkownikowSklepu(zbior);
    return;
  }
  WczytajUzytkownikowSklepu();
  zbior->CopySet(UzytkownicySklepu);
}

// Makes the rows match the set by adding and deleting only the difference. With rows 1 and 2, a
// set of 2 and 3 and a list naming all three, it appends 3 and deletes 1. An id that Lista does
// not name gets no row.
void TDmTRVKontrahent::UstawUzytkownikowSklepu(TVelSetOfIntegers* zbior) {
  if (!Centrala(Wykazy)) return;
  // The set may be UzytkownicySklepu itself or the caller's; a copy keeps
  // it steady while the rows change.
  TVelSetOfIntegers docelowi(100);
  docelowi.CopySet(zbior);
  if (!DSSklepUz->GetActive()) DSSklepUz->Open();
  TVelSetOfIntegers obecni(100);
  for (DSSklepUz->First(); !DSSklepUz->GetEof(); DSSklepUz->Next()) obecni.Add(SUUzId->GetAsInteger());
  std::vector<std::pair<int, AnsiString>> uzytkownicy;
  if (Uslugi().Lista) Uslugi().Lista(Wykazy, uzytkownicy);
  for (const auto& [id, identyfikator] : uzytkownicy) {
    if (!docelowi.Contains(id) || obecni.Contains(id)) continue;
    DSSklepUz->Append();
    SUUzId->SetAsInteger(id);
    SUNazwa->SetAsString(identyfikator);
    obecni.Add(id);
  }
  // Goes from the last row down, because a deletion shifts only the rows after it.
  for (int i = DSSklepUz->GetCount() - 1; i >= 0; --i) {
    DSSklepUz->SetPosition(i);
    if (!docelowi.Contains(SUUzId->GetAsInteger())) DSSklepUz->Delete();
  }
  DSSklepUz->First();
}

// The dialog works on its own copy, so the rows stay as they are unless Wybierz returns true.
void TDmTRVKontrahent::WybierzUzytkownikowSklepu() {
  if (!Centrala(Wykazy) || !Uslugi().Wybierz) return;
  TVelSetOfIntegers wybrani(100);
  GetUzytkownicySklepu(&wybrani);
  if (Uslugi().Wybierz(Wykazy, &wybrani)) UstawUzytkownikowSklepu(&wybrani);
}

void TDmTRVKontrahent::UsunUzytkownikaSklepu(int wiersz) {
  if (!Centrala(Wykazy)) return;
  WczytajUzytkownikowSklepu();
  if (wiersz < 0 || !DSSklepUz->GetActive() || wiersz >= DSSklepUz->GetCount()) return;
  DSSklepUz->SetPosition(wiersz);
  DSSklepUz->Delete();
}

int TDmTRVKontrahent::GetIloscUzytkownikowSklepu() {
  if (!Centrala(Wykazy)) return 0;
  WczytajUzytkownikowSklepu();
  return DSSklepUz->GetActive() ? DSSklepUz->GetCount() : 0;
}

AnsiString TDmTRVKontrahent::GetNazwaUzytkownikaSklepu(int wiersz) {
  if (!Centrala(Wykazy)) return "";
  WczytajUzytkownikowSklepu();
  if (!DSSklepUz->GetActive() || wiersz < 0 || wiersz >= DSSklepUz->GetCount()) return "";
  DSSklepUz->SetPosition(wiersz);
  return Trim(SUNazwa->GetAsString());
}

// All user links of the shop are switched off first, then the accepted ids are assigned again, so
// a removed user keeps an inactive row.
void TDmTRVKontrahent::ZapiszUzytkownikowSklepu(int sklepId) {
  if (!Centrala(Wykazy)) return;
  Wykazy->Baza->ExecSQL("UPDATE PowiazanieSklep SET Aktywny=0,Zmiana=getDate() WHERE SklepId=" + IntToStr(sklepId) +
                        " AND Typ=" + IntToStr(kPowiazanieUzytkownika));
  if (!Uslugi().Przydziel) return;
  for (int i = 0; i < UzytkownicySklepu->GetCount(); ++i)
    Uslugi().Przydziel(Wykazy, UzytkownicySklepu->GetValues(i), sklepId);
}

// Without the loaded flag an unread, empty set would switch off every stored link.
void TDmTRVKontrahent::ZapiszPowiazaniaSklepu(int kontrId) {
  if (!Centrala(Wykazy) || !UzytkownicySklepuWczytani) return;
  ZapiszUzytkownikowSklepu(kontrId);
}
