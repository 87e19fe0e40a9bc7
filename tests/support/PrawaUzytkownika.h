#pragma once
// The logged-in user's rights set in the database; other users keep theirs.
#include "trvdb/Trvbaza.h"

#include <string>
#include <vector>

namespace trvtest {

// The logged-in user's rights are exactly prawa.
inline void PrawaZalogowanego(TTRVBazaDanych& baza, const std::vector<int>& prawa) {
  const std::string uzId = std::to_string(baza.GetUzId());
  baza.ExecSQL("delete from Uprawnienie where UzId = " + uzId);
  for (int p : prawa)
    baza.ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + uzId + ", " + std::to_string(p) + ")");
  baza.OdswiezDaneUzytkownika();
}

}  // namespace trvtest
