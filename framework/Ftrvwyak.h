#pragma once
// TFmTRVWykazAktywnych: the plain list window over elements with an
// "Aktywny" field that adds, deletes and restores them under one edit right:
// a delete on an active row, a restore on a deleted one, each after its
// question.
#include "framework/Ftrvwyk1.h"

#include <cstdint>

class TFmTRVWykazAktywnych : public TFmTRVWykazZwykly {
public:
  // The questions before a delete and before a restore, asked under tytul.
  TFmTRVWykazAktywnych(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb, const char* pytanieUsun,
                       const char* pytaniePrzywroc, const char* tytul);

  bool CzyDodawanie() override { return true; }
  bool CzyMoznaDodac() override;
  bool CzyUsuwanie() override { return true; }
  bool CzyMoznaUsunac() override;
  bool Usun() override;
  bool CzyPrzywracanie() override { return true; }
  bool CzyMoznaPrzywrocic() override;
  bool Przywroc() override;

protected:
  // The logged-in user may add, delete and restore the list's elements.
  virtual bool CzyPrawoEdycji() = 0;
  // The current row's Aktywny; false without a row.
  bool BiezacyAktywny();

private:
  const char* pytanieUsun_;
  const char* pytaniePrzywroc_;
  const char* tytul_;
};
