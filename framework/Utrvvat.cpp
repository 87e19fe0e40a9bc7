/*
 * Converts VAT rates between text, database fields and numbers, computes net, VAT and gross
 * amounts, and keeps a set of known rates. A rate is an integer in hundredths of a percent, 2300
 * being 23 %, with -1 for exempt; valid rates run from -1 to 10000. Field values and calculation
 * inputs are clamped into that range, while typed text outside it raises an error.
 */
#include "framework/Utrvvat.h"

#include "framework/Utrvwder.h"
#include "qx7data/Mfield.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <memory>

namespace {

StawkaVat Normalizuj(int stawka) { return static_cast<StawkaVat>(std::clamp(stawka, -1, 10000)); }

// The factor of a rate above 0, else 0 (no VAT).
Extended Wspolczynnik(StawkaVat stawka) {
  // 2300 gives 0.23; both 0 and the exempt -1 give 0, so they calculate alike and differ only as
  // rates.
  StawkaVat s = Normalizuj(stawka);
  return s > 0 ? s * 0.0001L : 0.0L;
}

}  // namespace

AnsiString StawkaVatNaTekst(StawkaVat stawka, bool zProcentem) {
  StawkaVat s = Normalizuj(stawka);
  if (s == -1) return "ZW";
  AnsiString tekst = TxfTools::ToString(s / 100.0L, 0, 2);
  if (zProcentem) tekst += " %";
  return tekst;
}

StawkaVat StawkaVatZTekstu(const AnsiString& tekst, bool ulamkowe) {
  AnsiString t;
  for (char c : tekst)
    if (c != '%') t += c;
  t = Trim(t);
  // Only the first two letters count, in either case, so longer text beginning with them is exempt
  // as well.
  if (vcl::utf8::Upper(vcl::utf8::Left(t, 2)) == "ZW") return -1;
  Extended wartosc;
  bool ujemna;
  try {
    wartosc = TxfTools().FromString(t, ulamkowe ? 2 : 0, true).Value();
    // Parsed again with 18 places because the first parse may round a small negative to zero and
    // lose its sign.
    ujemna = TxfTools().FromString(t, 18, true).Value() < 0;
  } catch (const Exception& e) {
    throw ETRVWDError(2401, "", &e);
  } catch (const std::exception&) {
    throw ETRVWDError(2401, "", nullptr);
  }
  // Only "ZW" is the exempt rate: a negative number is refused, even one that
  // rounds to zero or to -1.
  if (ujemna) throw ETRVWDError(2401, "", nullptr);
  // 0.001 lifts values that lie just under a half.
  Extended stawka = TxfTools::Round(wartosc * 100 + 0.001L, 0);
  // Written as a negated range test so that a NaN is refused too.
  if (!(stawka >= 0 && stawka <= 10000)) throw ETRVWDError(2401, "", nullptr);
  return static_cast<StawkaVat>(stawka);
}

StawkaVat StawkaVatZPola(TMField* pole) {
  // Null becomes the 0 rate, not the exempt one.
  if (pole->GetIsNull()) return 0;
  return Normalizuj(pole->GetAsInteger());
}

StawkaVat PoprzedniaStawkaVatZPola(TMField* pole) {
  if (pole->GetWasNull()) return 0;
  return Normalizuj(pole->GetPreviousInteger());
}

Extended BruttoZNetto(StawkaVat stawka, Extended netto) { return netto * (1 + Wspolczynnik(stawka)); }

Extended NettoZBrutto(StawkaVat stawka, Extended brutto) { return brutto / (1 + Wspolczynnik(stawka)); }

Extended VatZNetto(StawkaVat stawka, Extended netto) { return netto * Wspolczynnik(stawka); }

Extended VatZBrutto(StawkaVat stawka, Extended brutto) {
  Extended c = Wspolczynnik(stawka);
  // A gross of 123 at 2300 gives 123 * 0.23 / 1.23 = 23.
  return brutto * c / (1 + c);
}

void ObliczWartosciVat(StawkaVat stawka, Extended cenaJednostkowa, Extended ilosc, bool zBrutto,
                       bool dwaMiejsca, Extended& wartoscNetto, Extended& wartoscVat) {
  const int d = dwaMiejsca ? 2 : 6;
  auto zaokraglij = [d](Extended x) { return TxfTools::Round(x, d); };
  if (!zBrutto) {
    Extended nettoJedn = zaokraglij(cenaJednostkowa);
    Extended vatJedn = zaokraglij(VatZNetto(stawka, nettoJedn));
    wartoscVat = zaokraglij(vatJedn * ilosc);
    wartoscNetto = zaokraglij(nettoJedn * ilosc);
  } else {
    Extended bruttoJedn = zaokraglij(BruttoZNetto(stawka, cenaJednostkowa));
    Extended vatJedn = zaokraglij(VatZBrutto(stawka, bruttoJedn));
    wartoscVat = zaokraglij(vatJedn * ilosc);
    // Net is what remains after the rounded VAT, so the two add up to the rounded gross: 12.29 * 3
    // = 36.87, less 6.90 is 29.97.
    wartoscNetto = zaokraglij(bruttoJedn * ilosc - wartoscVat);
  }
}

TTRVStawkiVat::TTRVStawkiVat() : stawki_(new TVelSetOfIntegers(100)) {}

TTRVStawkiVat::~TTRVStawkiVat() { delete stawki_; }

int TTRVStawkiVat::GetIlosc() const { return stawki_->GetCount(); }

StawkaVat TTRVStawkiVat::GetStawka(int indeks) const {
  // Indexes are mirrored: with four rates, index 0 reads the set's position 3. Usun mirrors the
  // same way, so an index from Indeks fits both.
  return static_cast<StawkaVat>(stawki_->GetValues(stawki_->GetCount() - 1 - indeks));
}

void TTRVStawkiVat::Dodaj(StawkaVat stawka) { stawki_->Add(Normalizuj(stawka)); }

void TTRVStawkiVat::Usun(int indeks) { stawki_->Delete(stawki_->GetCount() - 1 - indeks); }

void TTRVStawkiVat::Wyczysc() { stawki_->Clear(); }

bool TTRVStawkiVat::CzyZawiera(StawkaVat stawka) const { return stawki_->Contains(stawka); }

int TTRVStawkiVat::Indeks(StawkaVat stawka) const {
  for (int i = 0; i < GetIlosc(); ++i)
    if (GetStawka(i) == stawka) return i;
  return -1;
}

bool TTRVStawkiVat::CzyRowne(const TTRVStawkiVat* inne) const {
  // Counts are compared first, so the loop stays within both sets.
  if (!inne || inne->GetIlosc() != GetIlosc()) return false;
  for (int i = 0; i < GetIlosc(); ++i)
    if (inne->GetStawka(i) != GetStawka(i)) return false;
  return true;
}

void TTRVStawkiVat::Wczytaj(TTRVBazaDanych* baza) {
  auto zapytanie = std::make_unique<TKMQuery>(nullptr);
  baza->PowiazQuery(zapytanie.get());
  zapytanie->GetSQL()->SetText("select Stawka from Vat");
  zapytanie->Open();
  TMField* pole = zapytanie->FieldByName("Stawka");
  for (; !zapytanie->GetEof(); zapytanie->Next()) {
    int stawka = pole->GetAsInteger();
    // Rates out of range are skipped here, since Dodaj would clamp 12000 to 10000 and list a rate
    // the table does not hold. Rates already in the set stay.
    if (stawka >= -1 && stawka <= 10000) Dodaj(static_cast<StawkaVat>(stawka));
  }
}
