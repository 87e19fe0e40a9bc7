#pragma once
// Every table of a database file as typed rows (NULL, integer, real and text
// told apart, reals to the last digit), read on a connection of its own, so a
// test compares everything stored before and after an operation. The row
// versions and change counters, which every write raises, are left out
// unless asked for (a test that nothing was written at all).
#include "trvdb/Plcoll.h"

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace trvtest {

// Table name -> its rows in rowid order, each "rowid|value|value|...": a row
// deleted and inserted again shows under its new rowid.
using TZrzutBazy = std::map<std::string, std::vector<std::string>>;

inline TZrzutBazy ZrzutBazy(const std::string& plik, const std::set<std::string>& pominiete = {},
                            bool zWersjami = false) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(plik.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("ZrzutBazy: " + plik);
  }
  sqlite3_create_collation(db, "PL", SQLITE_UTF8, nullptr, [](void*, int na, const void* a, int nb, const void* b) {
    return PorownajPL(std::string_view(static_cast<const char*>(a), na), std::string_view(static_cast<const char*>(b), nb));
  });
  auto wiersze = [db](const std::string& sql, auto&& kazdy) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw std::runtime_error("ZrzutBazy: " + std::string(sqlite3_errmsg(db)) + " w " + sql);
    while (sqlite3_step(st) == SQLITE_ROW) kazdy(st);
    sqlite3_finalize(st);
  };
  std::vector<std::string> tabele;
  wiersze("select name from sqlite_master where type = 'table' and name not like 'sqlite_%' order by name",
          [&](sqlite3_stmt* st) { tabele.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
  TZrzutBazy zrzut;
  for (const std::string& t : tabele) {
    if (pominiete.count(t)) continue;
    std::vector<std::string>& w = zrzut[t];
    wiersze("select rowid, * from \"" + t + "\" order by rowid", [&](sqlite3_stmt* st) {
      std::string r;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        // The row's version and the change counter count writes, not values.
        const std::string kolumna = sqlite3_column_name(st, i);
        if (!zWersjami && (kolumna == "Wersja" || kolumna == "NrZmiany")) continue;
        if (i) r += "|";
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_NULL: r += "NULL"; break;
          case SQLITE_INTEGER: r += std::to_string(sqlite3_column_int64(st, i)); break;
          case SQLITE_FLOAT: {
            char b[40];
            std::snprintf(b, sizeof b, "%.17gR", sqlite3_column_double(st, i));
            r += b;
            break;
          }
          default: r += "'" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))) + "'";
        }
      }
      w.push_back(r);
    });
  }
  sqlite3_close(db);
  return zrzut;
}

// The rows that only one of the dumps holds, table by table ("" when equal).
inline std::string RoznicaZrzutow(const TZrzutBazy& przed, const TZrzutBazy& po) {
  std::string opis;
  std::set<std::string> tabele;
  for (const auto& [t, w] : przed) tabele.insert(t);
  for (const auto& [t, w] : po) tabele.insert(t);
  static const std::vector<std::string> brak;
  for (const std::string& t : tabele) {
    const auto a = przed.find(t);
    const auto b = po.find(t);
    const std::vector<std::string>& wa = a == przed.end() ? brak : a->second;
    const std::vector<std::string>& wb = b == po.end() ? brak : b->second;
    if (wa == wb) continue;
    const std::multiset<std::string> sa(wa.begin(), wa.end()), sb(wb.begin(), wb.end());
    opis += t + ":\n";
    for (const std::string& r : wa)
      if (!sb.count(r)) opis += "  - " + r + "\n";
    for (const std::string& r : wb)
      if (!sa.count(r)) opis += "  + " + r + "\n";
    if (sa == sb) opis += "  (kolejność wierszy)\n";
  }
  return opis;
}

}  // namespace trvtest
