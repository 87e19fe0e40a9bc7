/*
 * Turns each document of the contractors' lists into one transfer, and tests account numbers,
 * asking the user about a wrong one. For each list the walk loads the payee, tests it, then writes
 * and settles record by record, all through the callbacks in z. The account tests keep no state
 * and answer only by their result.
 */
#include "export/FmainPojedynczo.h"

#include "vcl/core/Utf8.h"

namespace {

int IloscZnakow(const AnsiString& tekst) { return static_cast<int>(vcl::utf8::Length(tekst)); }

}  // namespace

void EksportujKolejno(const std::vector<TListaDokumentow*>& listyFaktur, const TZdarzeniaPojedynczo& z) {
  int razem = 0;
  for (const TListaDokumentow* lista : listyFaktur) razem += lista ? lista->GetCount() : 0;
  // Also keeps postep from dividing by zero.
  if (razem == 0) return;
  int zrobione = 0, ostatniProcent = 0;
  auto postep = [&] {
    const int procent = zrobione * 100 / razem;
    if (procent != ostatniProcent) {
      ostatniProcent = procent;
      if (z.Procent) z.Procent(procent);
    }
  };
  for (TListaDokumentow* faktury : listyFaktur) {
    if (!faktury || faktury->GetCount() == 0) continue;
    // The first record stands for the whole list, so empty lists are skipped above.
    z.WczytajKontrahenta(faktury->GetRekord(0));
    if (z.SprawdzKontoKontrahenta && !z.SprawdzKontoKontrahenta()) {
      // The next written transfer's percent counts them.
      zrobione += faktury->GetCount();
      continue;
    }
    for (int i = 0; i < faktury->GetCount(); ++i) {
      if (z.CzyPrzerwano && z.CzyPrzerwano()) Abort();
      TRekordPomocniczy* r = faktury->GetRekord(i);
      z.ZapiszPrzelew(r->Tytul, r->Kwota, r);
      ++zrobione;
      postep();
      if (z.Rozlicz) {
        // The settlement shows its own line; the next transfer shows its
        // percent again.
        z.Rozlicz(r);
        // With 300 documents the third reports 1, and after this reset the fourth reports 1 again.
        ostatniProcent = 0;
      }
    }
  }
}

bool SprawdzKontoFirmy(const AnsiString& konto, const TPytanie& pytaj) {
  // Only the length is compared. The question asks whether to stop, so Yes turns into false.
  if (IloscZnakow(konto) == 26) return true;
  return !pytaj(konto.empty() ? AnsiString("Brak konta firmy\r\nCzy przerwać?")
                              : "Nieprawidłowe konto firmy: " + konto + "\r\nCzy przerwać?");
}

bool SprawdzKontoKontrahenta(const AnsiString& nazwa, const AnsiString& nrBanku, const AnsiString& konto,
                             const TPytanie& pytaj, bool pokazKonto) {
  if (CzyPoprawneNRB(konto)) return true;
  if (!nrBanku.empty())
    return pytaj("Nieprawidłowe konto kontrahenta:\r\n" + nazwa + "\r\n" + (pokazKonto ? konto : nrBanku) +
                 "\r\nCzy wysyłać?");
  return pytaj("Brak konta kontrahenta:\r\n" + nazwa + "\r\nCzy wysyłać?");
}

bool CzyPoprawneNRB(const AnsiString& konto) {
  if (konto.size() != 26) return false;
  for (char c : konto)
    if (c < '0' || c > '9') return false;
  // The account without its check digits, "PL" as 2521, then the check digits.
  const AnsiString ciag = konto.substr(2) + "2521" + konto.substr(0, 2);
  int reszta = 0;
  // The 30 digits exceed a 64-bit integer, so the remainder is carried digit by digit; from 96 the
  // next step computes at most 969.
  for (char c : ciag) reszta = (reszta * 10 + (c - '0')) % 97;
  return reszta == 1;
}
