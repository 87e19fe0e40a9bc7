#pragma once
// One integer a statement answers ("select count(*) ..."), for tests that
// count rows.
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace trvtest {

// The first column of the first row as an integer; brak when there is no row.
inline int Liczba(TTRVBazaDanych& baza, const std::string& sql, int brak = -1) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetIsEmpty() ? brak : q.GetField(0)->GetAsInteger();
}

}  // namespace trvtest
