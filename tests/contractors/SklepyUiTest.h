#pragma once
// The fixture of the shop windows: a database from schema/ with ten shops of
// a chain, a wholesaler that is no shop, the shop parameters with their
// values and the shops' choices, users, and the context object on it.
#include "context/Dwykazy.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trvtest {

class SklepyUiTest : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    const char* miasta[] = {"Gdańsk", "Kraków", "Łódź", "Poznań", "Wrocław",
                            "Szczecin", "Lublin", "Białystok", "Toruń", "Żywiec"};
    baza->StartTransakcji();
    for (int i = 1; i <= 10; ++i) {
      const std::string id = std::to_string(100 + i);
      baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Miasto, Aktywny) values (" + id + ", 'Sklep " +
                    miasta[i - 1] + "', '" + miasta[i - 1] + "', 1)");
      baza->ExecSQL("insert into Sklep (SklepId, NrSklepu, NrSeryjny, PelnyImport) values (" + id + ", " +
                    std::to_string(i) + ", 'SN-" + std::to_string(i) + "', 1)");
    }
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Miasto, Dostawca, Aktywny) values "
                  "(120, 'Hurtownia Mąki Łódź', 'Łódź', 1, 1)");
    // Region with five values, size with two, a format with one value and
    // a parameter without values; one of another kind.
    baza->ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values "
                  "(1, 0, 'Region', 0), (2, 1, 'Wielkość sklepu', 0), (3, 2, 'Format', 0), "
                  "(4, 3, 'Strefa dostaw', 0), (5, 0, 'Branża', 1)");
    baza->ExecSQL("insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values "
                  "(11, 1, 0, 'Północ'), (12, 1, 1, 'Południe'), (13, 1, 2, 'Wschód'), (14, 1, 3, 'Zachód'), "
                  "(15, 1, 4, 'Centrum'), (21, 2, 0, 'Duży'), (22, 2, 1, 'Mały'), (31, 3, 0, 'Market'), "
                  "(51, 5, 0, 'Spożywcza')");
    // Gdańsk: north, large; Kraków: south, small; Łódź: north and south.
    baza->ExecSQL("insert into KthWartosc (KontrId, KPWId) values "
                  "(101, 11), (101, 21), (102, 12), (102, 22), (103, 11), (103, 12), (104, 13), (105, 14)");
    baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) values "
                  "(21, 'akowalska', 'Kowalska Anna', 1), (22, 'bnowak', 'Nowak Bartosz', 1), "
                  "(23, 'cwisniewski', 'Wiśniewski Cezary', 1), (24, 'dzielinska', 'Zielińska Dorota', 1)");
    baza->KoniecTransakcji();
    UtworzWykazy();
  }
  // The rows of a statement, columns joined by "|", rows by "; ".
  std::string Wiersze(const std::string& sql) { return trvtest::Wiersze(*baza, sql, "; ", "<null>"); }
  // The value ids a contractor carries, ascending, joined by ",".
  std::string Wartosci(int kontrId) {
    std::string wynik;
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select KPWId from KthWartosc where KontrId = " + std::to_string(kontrId) +
                        " order by KPWId");
    for (q.First(); !q.GetEof(); q.Next()) wynik += (wynik.empty() ? "" : ",") + q.GetField(0)->GetAsString();
    return wynik;
  }
};

}  // namespace trvtest
