#pragma once
// What the administration tests repeat: the rows a statement answers, one
// text a row.
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <string>
#include <vector>

namespace trvtest {

// Each row's columns joined by "|"; a NULL column reads as "NULL".
inline std::vector<std::string> ListaWierszy(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  std::vector<std::string> w;
  for (q.First(); !q.GetEof(); q.Next()) {
    std::string r;
    for (int i = 0; i < q.GetFieldCount(); ++i)
      r += (i ? "|" : "") + (q.GetField(i)->GetIsNull() ? std::string("NULL") : q.GetField(i)->GetAsString());
    w.push_back(r);
  }
  return w;
}

}  // namespace trvtest
