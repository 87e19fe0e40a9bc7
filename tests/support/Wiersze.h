#pragma once
// What a statement answers, as text a test compares at a glance.
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <string>
#include <vector>

namespace trvtest {

// q bound to the database and open on the statement.
inline void Otworz(TKMQuery& q, TTRVBazaDanych& baza, const std::string& sql) {
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
}

// Columns joined by "|", rows by odstep; a NULL column reads as pusty.
inline std::string Wiersze(TTRVBazaDanych& baza, const std::string& sql, const std::string& odstep = "; ",
                           const std::string& pusty = "NULL") {
  TKMQuery q;
  Otworz(q, baza, sql);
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
  Otworz(q, baza, sql);
  return q.GetIsEmpty() ? "<brak>" : q.GetFields()->GetField(0)->GetAsString();
}

// The first column of the first row as text; "" when there is no row.
inline std::string PierwszaWartosc(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  Otworz(q, baza, sql);
  return q.GetIsEmpty() ? "" : q.GetField(0)->GetAsString();
}

// The first column of the first row as text; "" for NULL or no row.
inline std::string Wartosc(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  Otworz(q, baza, sql);
  return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? std::string() : q.GetField(0)->GetAsString();
}

// The first column of every row, as text; a NULL reads as pusty.
inline std::vector<std::string> Kolumna(TTRVBazaDanych& baza, const std::string& sql,
                                        const std::string& pusty = "NULL") {
  TKMQuery q;
  Otworz(q, baza, sql);
  std::vector<std::string> w;
  for (q.First(); !q.GetEof(); q.Next()) w.push_back(q.GetField(0)->GetIsNull() ? pusty : q.GetField(0)->GetAsString());
  return w;
}

}  // namespace trvtest
