// The contractor's record checks: repeated tax numbers and card codes, the
// significant change and its kind text, the shop's role.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Dtrvelem.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <cmath>
#include <utility>
#include <functional>

namespace {

// Keeps only the ASCII digits, so "PL 123-45" becomes "12345". PorownajNIP relies on this to
// ignore country prefixes, dashes and spaces.
AnsiString Cyfry(const AnsiString& tekst) {
  AnsiString wynik;
  for (char c : tekst)
    if (c >= '0' && c <= '9') wynik += c;
  return wynik;
}

// Runs f when the scope ends, also on an exception.
struct NaKoniec {
  // Called unconditionally by the destructor, so it must hold a callable. An instance should be
  // created only once the thing it cleans up is ready.
  std::function<void()> f;
  ~NaKoniec() { f(); }
};

AnsiString Wielkie(const AnsiString& tekst) { return AnsiUpperCase(Trim(tekst)); }

}  // namespace

// Orders the digit strings as text, not as numbers: "9" comes after "10". Sorting and searching
// need only a consistent order in which equal digits give 0.
int PorownajNIP(const AnsiString& a, const AnsiString& b) { return AnsiCompareText(Cyfry(a), Cyfry(b)); }

// True as soon as one matching Konfig row exists. The value of the row is not looked at.
bool CzySaRegulyLojalnosciowe(TDmTRVWDWykazy* wykazy) {
  auto q = OtworzZapytaniePrzewijane(wykazy->Baza,
                                     "SELECT TOP 1 ParNazwa FROM Konfig WHERE ParGrupa LIKE 'KRB_RulesConfiguration%'");
  return !q->GetIsEmpty();
}

// Stores the current row's number as the pattern for QNIPyCompareCurrentValue. PoleNIPy must
// already point to the open query's NIP field.
void TDmTRVKontrahent::QNIPyCacheCurrentValue(TMCustomDataSet*) { WzorzecNIP = PoleNIPy->GetAsString(); }

// Turns the sign of PorownajNIP into the codes 0 for less, 1 for equal and 2 for greater than
// WzorzecNIP. SzukajNIPWPamieci tests for 1 when it walks a run of equal numbers.
void TDmTRVKontrahent::QNIPyCompareCurrentValue(TMCustomDataSet*, unsigned char& wynik) {
  const int p = PorownajNIP(PoleNIPy->GetAsString(), WzorzecNIP);
  wynik = p < 0 ? 0 : p == 0 ? 1 : 2;
}

// Looks for other active contractors with the same tax number. On true, kontrId and nazwa describe
// the match with the lowest KontrId and ilosc counts all matches. On false they stay at -1, empty
// and 0.
bool TDmTRVKontrahent::CzyPowtorzonyNIP(int& kontrId, AnsiString& nazwa, int& ilosc) {
  kontrId = -1;
  nazwa.clear();
  ilosc = 0;
  if (Trim(GetNIP()).empty()) return false;
  // A stored contractor whose number differs at most in case or outer spaces from the loaded one
  // is not searched for, so saving other fields raises no repeated-number result.
  if (!CzyNowy() && Wielkie(GetNIP()) == Wielkie(FNIP->GetPreviousString())) return false;
  const int rodzaj = Wykazy->Baza->RodzajSerwera();
  // Only server kinds 1 and 2 get the query with nested replace(); other kinds compare the numbers
  // on the client.
  if (rodzaj != 1 && rodzaj != 2) return SzukajNIPWPamieci(kontrId, nazwa, ilosc);
  QNIPy->Close();
  Wykazy->Baza->PowiazQuery(QNIPy);
  // Set up after the early returns, so the shared QNIPy is closed on each way out from here, also
  // when Open throws.
  NaKoniec zamknij{[this] { QNIPy->Close(); }};
  QNIPy->SetCachedUpdates(false);
  QNIPy->SetForwardOnly(true);
  // Must drop the same characters as the replace() calls in the query: "123-456 78" is looked for
  // as "12345678" and matches a row stored with other dashes or spaces.
  const AnsiString nip = TxTools::DelChars(GetNIP(), "- ");
  AnsiString sql = "select KontrId, Nazwa from Kontrahent\r\n"
                   "where Aktywny <> 0 and NIP <> ''\r\n"
                   "and   replace(replace(NIP, '-', ''), ' ', '') = " +
                   TxTools::ToDBField(nip, -1) + "\r\n";
  // A stored contractor would otherwise be found as its own duplicate.
  if (!CzyNowy()) sql += "and   KontrId <> " + IntToStr(GetId()) + "\r\n";
  sql += "order by KontrId\r\n";
  QNIPy->GetSQL()->SetText(sql);
  QNIPy->Open();
  for (QNIPy->First(); !QNIPy->GetEof(); QNIPy->Next()) {
    if (ilosc == 0) {
      kontrId = QNIPy->FieldByName("KontrId")->GetAsInteger();
      nazwa = Trim(QNIPy->FieldByName("Nazwa")->GetAsString());
    }
    ++ilosc;
  }
  return ilosc > 0;
}

// Fetches the active contractors with a number, sorts them and finds the run of equal ones. The
// outputs have the same meaning as in CzyPowtorzonyNIP, but equality here looks at digits alone.
bool TDmTRVKontrahent::SzukajNIPWPamieci(int& kontrId, AnsiString& nazwa, int& ilosc) {
  kontrId = -1;
  nazwa.clear();
  ilosc = 0;
  if (Trim(GetNIP()).empty()) return false;
  QNIPy->Close();
  Wykazy->Baza->PowiazQuery(QNIPy);
  // PoleNIPy belongs to the open query, so it is cleared together with the close and no handler
  // may run after that.
  NaKoniec zamknij{[this] {
    QNIPy->Close();
    PoleNIPy = nullptr;
  }};
  QNIPy->SetCachedUpdates(true);
  // The rows are visited by position and also backwards, which a forward-only query does not
  // allow.
  QNIPy->SetForwardOnly(false);
  AnsiString sql = "select KontrId, NIP, Nazwa from Kontrahent\r\n"
                   "where Aktywny <> 0 and NIP <> ''\r\n";
  if (!CzyNowy()) sql += "and   KontrId <> " + IntToStr(GetId()) + "\r\n";
  sql += "order by KontrId\r\n";
  QNIPy->GetSQL()->SetText(sql);
  QNIPy->Open();
  // Needed before the sort and the comparisons, because both QNIPy handlers read the row's number
  // through this pointer.
  PoleNIPy = QNIPy->FieldByName("NIP");
  QNIPy->FetchAll();
  QNIPy->QuickSort();
  // Set after the sort, as QNIPyCacheCurrentValue writes the same field, and before the search and
  // the loops below, which compare each row with it.
  WzorzecNIP = GetNIP();
  if (QNIPy->QuickFind() != 0) return false;
  unsigned char wynik = 1;
  // Back to the first of the equal run.
  int poz = QNIPy->GetPosition();
  // The search may land anywhere in a run. With equal rows 5 to 8 and a hit on 7, rows 6 and 5
  // match and row 4 stops the loop, leaving poz at 5; the next loop then counts four rows.
  while (poz > 0) {
    QNIPy->SetPosition(poz - 1);
    QNIPyCompareCurrentValue(QNIPy, wynik);
    if (wynik != 1) break;
    --poz;
  }
  for (int i = poz; i < QNIPy->GetCount(); ++i) {
    QNIPy->SetPosition(i);
    QNIPyCompareCurrentValue(QNIPy, wynik);
    // Equal numbers are adjacent after the sort, so the first different row ends the count.
    if (wynik != 1) break;
    if (ilosc == 0) {
      kontrId = QNIPy->FieldByName("KontrId")->GetAsInteger();
      nazwa = Trim(QNIPy->FieldByName("Nazwa")->GetAsString());
    }
    ++ilosc;
  }
  return ilosc > 0;
}

// Compares the card code in the query and reports one active holder, without a count. With no
// match kontrId keeps its -1, and that decides the result.
bool TDmTRVKontrahent::CzyPowtorzonyKodKarty(int& kontrId, AnsiString& nazwa) {
  kontrId = -1;
  nazwa.clear();
  if (Trim(GetKodKarty()).empty()) return false;
  if (!CzyNowy() && Wielkie(GetKodKarty()) == Wielkie(FKodKarty->GetPreviousString())) return false;
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  AnsiString sql = "select KontrId, Nazwa from Kontrahent\r\nwhere Aktywny <> 0 and KodKarty = " +
                   TxTools::ToDBField(GetKodKarty(), -1) + "\r\n";
  if (!CzyNowy()) sql += "and   KontrId <> " + IntToStr(GetId()) + "\r\n";
  q.GetSQL()->SetText(sql);
  q.Open();
  if (!q.GetIsEmpty()) {
    q.First();
    kontrId = q.FieldByName("KontrId")->GetAsInteger();
    nazwa = Trim(q.FieldByName("Nazwa")->GetAsString());
  }
  return kontrId >= 0;
}

// Collects the values from before the edit. The null flags are kept apart from the integers so
// that a null can be told from a stored value.
TDmTRVKontrahent::TStanKontrahenta TDmTRVKontrahent::StanWczytany() {
  TStanKontrahenta s;
  s.producentNull = FProducent->GetWasNull();
  s.dostawcaNull = FDostawca->GetWasNull();
  s.odbiorcaNull = FOdbiorca->GetWasNull();
  s.sklepIdNull = FSklepId->GetWasNull();
  s.producent = FProducent->GetPreviousInteger();
  s.dostawca = FDostawca->GetPreviousInteger();
  s.odbiorca = FOdbiorca->GetPreviousInteger();
  s.sklepId = FSklepId->GetPreviousInteger();
  s.nrSklepu = FNrSklepu->GetPreviousInteger();
  s.nrSeryjny = FNrSeryjny->GetPreviousString();
  s.kodKarty = FKodKarty->GetPreviousString();
  s.kartaAktywna = FKartaAktywna->GetPreviousInteger();
  s.termWaznKarty = FTermWaznKarty->GetPreviousDateTime();
  s.aktywny = FAktywny->GetPreviousInteger();
  s.nazwa = FNazwa->GetPreviousString();
  s.nip = FNIP->GetPreviousString();
  return s;
}

bool TDmTRVKontrahent::CzyIstotnaZmiana() { return CzyIstotnaZmianaOd(StanWczytany()); }

// Compares the current fields with the given state and stops at the first difference. The state's
// aktywny, nazwa and nip take no part in the decision.
bool TDmTRVKontrahent::CzyIstotnaZmianaOd(const TStanKontrahenta& stan) {
  const std::pair<TMField*, std::pair<bool, int>> pola[] = {{FProducent, {stan.producentNull, stan.producent}},
                                                          {FDostawca, {stan.dostawcaNull, stan.dostawca}},
                                                          {FOdbiorca, {stan.odbiorcaNull, stan.odbiorca}},
                                                          {FSklepId, {stan.sklepIdNull, stan.sklepId}}};
  for (const auto& [pole, poprzednia] : pola) {
    // A move between null and a value counts as a change even when both read as the same integer.
    if (pole->GetIsNull() != poprzednia.first) return true;
    if (pole->GetAsInteger() != poprzednia.second) return true;
  }
  // Shop number and serial number matter only while the contractor is a shop now.
  if (CzySklep()) {
    if (FNrSklepu->GetAsInteger() != stan.nrSklepu) return true;
    if (Trim(FNrSeryjny->GetAsString()) != Trim(stan.nrSeryjny)) return true;
  }
  const AnsiString kod = Trim(FKodKarty->GetAsString());
  if (kod != Trim(stan.kodKarty)) return true;
  // Both codes are empty here, so the card's active flag and expiry date have no meaning and are
  // not compared.
  if (kod.empty()) return false;
  if (FKartaAktywna->GetAsInteger() != stan.kartaAktywna) return true;
  // Only the whole days count: a changed time within the same date is no change.
  return std::trunc(static_cast<double>(FTermWaznKarty->GetAsDateTime())) !=
         std::trunc(static_cast<double>(stan.termWaznKarty));
}

// Joins the role letters and the card part. A supplier and customer that is also shop 5 with
// serial number X1 gives "DOS(5/X1)"; a card adds its code, A or N for active or not, and the
// first 8 characters of the expiry date.
AnsiString TDmTRVKontrahent::GetOpisRodzaju() {
  AnsiString tekst;
  if (GetProducent()) tekst += "P";
  if (GetDostawca()) tekst += "D";
  if (GetOdbiorca()) tekst += "O";
  if (CzySklep()) tekst += "S(" + IntToStr(GetNrSklepu()) + "/" + GetNrSeryjny() + ")";
  const AnsiString kod = Trim(GetKodKarty());
  if (!kod.empty())
    tekst += "K('" + kod + "'" + (GetKartaAktywna() ? "A" : "N") +
             vcl::utf8::Left(TdtTools::ToString(GetTermWaznKarty(), 13), 8) + ")";
  return tekst;
}

// Compares with the role in the database, not with the loaded field. A shop without a row yet
// counts as unchanged.
bool TDmTRVKontrahent::CzyZmienionoRole() {
  auto q = OtworzZapytaniePrzewijane(Wykazy->Baza, "select Rola from Sklep where SklepId = " + IntToStr(GetSklepId()));
  if (q->GetIsEmpty()) return false;
  q->First();
  return GetRola() != q->GetField(0)->GetAsInteger();
}
