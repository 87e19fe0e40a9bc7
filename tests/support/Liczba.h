#pragma once
// One value a statement answers: an integer ("select count(*) ...") or a
// text where NULL reads as no value.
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

// The first column of the first row as it reads; "<brak>" when there is no row or it is NULL.
inline std::string JednoBezNull(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? "<brak>" : q.GetField(0)->GetAsString();
}

}  // namespace trvtest
