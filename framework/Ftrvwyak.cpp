/*
 * Limits add, delete and restore to users with the edit right, and picks delete or restore by the
 * current row's state before the plain list does the work.
 */
#include "framework/Ftrvwyak.h"

#include "framework/Dtrvlist.h"
#include "qx7data/Kmquery.h"

TFmTRVWykazAktywnych::TFmTRVWykazAktywnych(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb,
                                           const char* pytanieUsun, const char* pytaniePrzywroc, const char* tytul)
    : TFmTRVWykazZwykly(owner, lista, tryb),
      pytanieUsun_(pytanieUsun),
      pytaniePrzywroc_(pytaniePrzywroc),
      tytul_(tytul) {}

bool TFmTRVWykazAktywnych::BiezacyAktywny() {
  // The index test comes first, so the field is not read without a row.
  return Lista->GetIndeks() >= 0 && Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0;
}

bool TFmTRVWykazAktywnych::CzyMoznaDodac() { return TFmTRVWykazZwykly::CzyMoznaDodac() && CzyPrawoEdycji(); }

bool TFmTRVWykazAktywnych::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && BiezacyAktywny() && CzyPrawoEdycji();
}

bool TFmTRVWykazAktywnych::CzyMoznaPrzywrocic() {
  // BiezacyAktywny is also false without a row, so the index test keeps an empty list from
  // offering a restore.
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && Lista->GetIndeks() >= 0 && !BiezacyAktywny() &&
         CzyPrawoEdycji();
}

bool TFmTRVWykazAktywnych::Usun() { return CzyPotwierdzono(pytanieUsun_, tytul_) && TFmTRVWykazZwykly::Usun(); }

bool TFmTRVWykazAktywnych::Przywroc() {
  return CzyPotwierdzono(pytaniePrzywroc_, tytul_) && TFmTRVWykazZwykly::Przywroc();
}
