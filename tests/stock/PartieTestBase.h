#pragma once
// A database built from schema/ with a context object, and small readers of
// single values for the lot tests.
#include "context/Dwykazy.h"
#include "tests/support/ListaWierszy.h"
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
  std::vector<std::string> Wiersze(const std::string& sql) { return ListaWierszy(*baza, sql); }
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
