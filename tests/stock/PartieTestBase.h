#pragma once
// A database built from schema/ with a context object, and small readers of
// single values for the lot tests.
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "tests/support/WykazyNaBazie.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trvtest {

class PartieTest : public WykazyNaBazieTest {
protected:
  // Lots are on, and the only profile (0, "Partie") keeps them in the open period.
  void PartieWszystkichTowarow() {
    baza->ExecSQL("insert into Upgrade (Nr) values (117)");
    baza->ExecSQL(
        "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Partie'),"
        " ('ProfilePrtMag', 'A00_PartieWOkresieOtwartym', '1')");
  }
  // Every row of the statement, its columns as texts ("NULL" for NULL) joined by "|".
  std::vector<std::string> Wiersze(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    std::vector<std::string> wynik;
    for (; !q.GetEof(); q.Next()) {
      std::string w;
      for (int i = 0; i < q.GetFieldCount(); ++i) {
        if (i) w += "|";
        TMField* f = q.GetField(i);
        w += f->GetIsNull() ? std::string("NULL") : f->GetAsString();
      }
      wynik.push_back(w);
    }
    return wynik;
  }
  // The first row's columns (one row expected).
  std::string Wiersz(const std::string& sql) {
    auto w = Wiersze(sql);
    EXPECT_EQ(w.size(), 1u) << sql;
    return w.empty() ? std::string() : w.front();
  }
  // The statements sent since the marker was sent.
  std::string PoZnaczniku(const std::string& znacznik) {
    const std::string dump = baza->KontekstDump();
    const size_t p = dump.rfind(znacznik);
    return p == std::string::npos ? std::string() : dump.substr(p + znacznik.size());
  }
};

}  // namespace trvtest
