#pragma once
// The euro's rate as the configuration of currency rates keeps it.
#include "trvdb/Trvbaza.h"

#include <string>

namespace trvtest {

// Stores kurs as the EURO rate of the set "KursyWalut".
inline void ZapiszKursEuro(TTRVBazaDanych& baza, const std::string& kurs) {
  TTRVParametryKonfiguracji zbior;
  zbior.DodajParametr("EURO", kurs, 0);
  baza.ZapiszKonfiguracje(&zbior, "KursyWalut");
}

}  // namespace trvtest
