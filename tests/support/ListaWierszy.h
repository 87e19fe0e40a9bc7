#pragma once
// What a statement answers as text, for tests that compare lists and values (Kolumna: Wiersze.h).
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "Wiersze.h"

#include <string>
#include <vector>

namespace trvtest {

// Each row's columns joined by "|"; a NULL column reads as pusty.
inline std::vector<std::string> ListaWierszy(TTRVBazaDanych& baza, const std::string& sql,
                                             const std::string& pusty = "NULL") {
  TKMQuery q;
  Otworz(q, baza, sql);
  std::vector<std::string> w;
  for (q.First(); !q.GetEof(); q.Next()) {
    std::string r;
    for (int i = 0; i < q.GetFieldCount(); ++i)
      r += (i ? "|" : "") + (q.GetField(i)->GetIsNull() ? pusty : q.GetField(i)->GetAsString());
    w.push_back(r);
  }
  return w;
}

// The first column of the first row; "<brak>" when there is no row, pusty for NULL.
inline std::string Tekst(TTRVBazaDanych& baza, const std::string& sql, const std::string& pusty = "NULL") {
  TKMQuery q;
  Otworz(q, baza, sql);
  return q.GetIsEmpty() ? "<brak>" : q.GetField(0)->GetIsNull() ? pusty : q.GetField(0)->GetAsString();
}

}  // namespace trvtest
