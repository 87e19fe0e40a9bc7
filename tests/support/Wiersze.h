#pragma once
// The rows a statement answers, as one text a test compares at a glance.
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace trvtest {

// Columns joined by "|", rows by odstep; a NULL column reads as pusty.
inline std::string Wiersze(TTRVBazaDanych& baza, const std::string& sql, const std::string& odstep = "; ",
                           const std::string& pusty = "NULL") {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  std::string wynik;
  for (q.First(); !q.GetEof(); q.Next()) {
    if (!wynik.empty()) wynik += odstep;
    for (int i = 0; i < q.GetFieldCount(); ++i) {
      if (i) wynik += "|";
      wynik += q.GetField(i)->GetIsNull() ? pusty : q.GetField(i)->GetAsString();
    }
  }
  return wynik;
}

}  // namespace trvtest
