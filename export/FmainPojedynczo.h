#pragma once
// One transfer per document: the walk over the contractors' invoice lists,
// and the account tests every export operation starts with. Plain code
// driven through TZdarzeniaPojedynczo, so it runs without a window or file.
#include "export/Cpelt1Lista.h"

#include <functional>
#include <vector>

struct TZdarzeniaPojedynczo {
  // Loads the payee of a contractor from its first invoice (for replicas the
  // caller may first replace the record's KontrId); answers its name.
  std::function<AnsiString(TRekordPomocniczy* rekord)> WczytajKontrahenta;
  // The payee-account test of the loaded payee; false skips the contractor.
  std::function<bool()> SprawdzKontoKontrahenta;
  // Writes one transfer: title, amount in grosze, record.
  std::function<void(const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord)> ZapiszPrzelew;
  // Settles the document of a written transfer, showing percent 0 (the next
  // transfer shows its own percent again). Empty when settlement is off.
  std::function<void(TRekordPomocniczy* rekord)> Rozlicz;
  // A stop was asked for.
  std::function<bool()> CzyPrzerwano;
  // A new percent of the walk.
  std::function<void(int procent)> Procent;
};

// Every invoice of every list (one list per contractor, in order), one
// transfer each, each settled right after it is written. A stop request is
// tested before a transfer is written and raises the silent abort, so no
// transfer stays without its settlement. Corrections are never exported one
// by one.
void EksportujKolejno(const std::vector<TListaDokumentow*>& listyFaktur, const TZdarzeniaPojedynczo& z);

// The Yes/No question of the export (caption "Uwaga"); true on Yes.
using TPytanie = std::function<bool(const AnsiString& tekst)>;

// The firm's account: true to go on, false when the user chose to stop.
bool SprawdzKontoFirmy(const AnsiString& konto, const TPytanie& pytaj);

// The payee's split account (bank sort code and account): true to export
// the contractor's documents, false to skip it. An account that is not 26
// digits with right NRB check digits is asked about; the question names the
// sort code, or the account itself with pokazKonto.
bool SprawdzKontoKontrahenta(const AnsiString& nazwa, const AnsiString& nrBanku, const AnsiString& konto,
                             const TPytanie& pytaj, bool pokazKonto = false);

// 26 digits whose check digits are right (ISO 7064 mod 97-10 over the
// account with the country code PL).
bool CzyPoprawneNRB(const AnsiString& konto);
