#pragma once
// What a statement answers, as text a test compares at a glance.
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

// The first column of the first row as it reads; "<brak>" when there is no row.
inline std::string Jedno(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetIsEmpty() ? "<brak>" : q.GetFields()->GetField(0)->GetAsString();
}

// The first column of the first row as text; "" when there is no row.
inline std::string PierwszaWartosc(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetIsEmpty() ? "" : q.GetField(0)->GetAsString();
}

// The first column of the first row as text; "" for NULL or no row.
inline std::string Wartosc(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? std::string() : q.GetField(0)->GetAsString();
}

}  // namespace trvtest
